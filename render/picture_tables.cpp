/*
 * Fills the experiment area's picture, caption and name tables from the carried assets at
 * start-up, and gives the drawing box size of each component picture slot. The slot sizes must
 * agree with the sizes the drawing code passes, such as slot 32, the multimeter body that
 * DrawMultimeter draws at 140 x 251.
 */
#include "render/picture_tables.h"

#include "assets/assets.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/picture.h"

namespace {

// The carried pictures are known to decode; most are not drawn until parts are placed or a
// close-up opens, so they are decoded on first use.
int Decode(AssetTable table, int index) { return LoadPictureDeferred(AssetBytes(table, index)); }

}  // namespace

void ComponentPictureSize(int slot, int& width, int& height) {
  struct Box {
    int first, last, width, height;
  };
  // Each box covers an inclusive range of slots with one size. The ranges ascend, do not overlap
  // and together cover 1..66, so the first match is the only match.
  static const Box kBoxes[] = {
      {1, 2, 75, 110},    {3, 4, 153, 80},    {5, 10, 153, 113},  {11, 11, 119, 24},  {12, 12, 208, 73},
      {13, 13, 33, 32},   {14, 17, 165, 118}, {18, 22, 149, 180}, {23, 23, 72, 34},   {24, 24, 144, 34},
      {25, 25, 216, 34},  {26, 26, 288, 34},  {27, 27, 72, 34},   {28, 28, 144, 34},  {29, 29, 216, 34},
      {30, 30, 288, 34},  {31, 31, 175, 112}, {32, 32, 140, 251}, {33, 36, 206, 80},  {37, 37, 154, 121},
      {38, 49, 100, 158}, {50, 55, 200, 200}, {56, 56, 140, 75},  {57, 62, 153, 113}, {63, 63, 578, 48},
      {64, 64, 36, 48},   {65, 65, 40, 48},   {66, 66, 150, 45},
  };
  for (const Box& box : kBoxes) {
    if (slot >= box.first && slot <= box.last) {
      width = box.width;
      height = box.height;
      return;
    }
  }
  // Slots below 1 or above 66 match no box.
  width = 0;
  height = 0;
}

void LoadExperimentImages() {
  ProgramState& s = State();
  // Toolbox captions (kept undecoded), the page arrows and the start-up tool.
  for (int i = 1; i <= 17; ++i) s.ToolboxCaptionPictures[i - 1] = AssetBytes(AssetTable::ToolboxCaptionPictures, i);
  for (int i = 1; i <= 2; ++i) s.PageArrowPictures[i - 1] = AssetBytes(AssetTable::PageArrowPictures, i);
  s.CurrentTool = kKindPowerSource;
  // Seventeen kind names, matching index for index the 17 toolbox captions loaded above.
  static const char* const kKinds[17] = {"电源",   "开关",   "双掷",   "电灯",   "电铃",   "电阻",
                                         "电阻箱", "变阻器", "电动机", "流计单", "流表双", "压表双",
                                         "多用表", "二极管", "接线柱", "温变电灯", "电阻测试"};
  for (int i = 0; i < 17; ++i) s.ToolboxKindNames[i] = kKinds[i];

  s.ManualZeroMarker = Decode(AssetTable::ManualZeroMarker, 1);
  s.ScrewHoverPictures[1] = Decode(AssetTable::ScrewHoverPictures, 2);
  s.ScrewHoverPictures[0] = Decode(AssetTable::ScrewHoverPictures, 1);
  // One loop over the 66 component slots also fills the 20 dial frames and the three 10-entry
  // screw tables by index.
  for (int i = 1; i <= 66; ++i) {
    s.ComponentPictures[i - 1] = Decode(AssetTable::ComponentPictures, i);
    if (i <= 20) s.MultimeterDialPictures[i - 1] = Decode(AssetTable::MultimeterDialPictures, i);
    if (i <= 10) {
      s.MultimeterScrewPictures[i - 1] = Decode(AssetTable::MultimeterScrewPictures, i);
      s.MeterScrewPictures[i - 1] = Decode(AssetTable::MeterScrewPictures, i);
      s.CloseUpScrewPictures[i - 1] = Decode(AssetTable::CloseUpScrewPictures, i);
    }
  }
  s.ProbePictures[1] = Decode(AssetTable::ProbePictures, 2);
  s.ProbePictures[0] = Decode(AssetTable::ProbePictures, 1);
  s.FlamePicture = Decode(AssetTable::FlamePicture, 1);
  for (int i = 1; i <= 3; ++i) s.CloseUpFacePictures[i - 1] = Decode(AssetTable::CloseUpFacePictures, i);

  ProbeLeadShapeSet& cords = s.ProbeLeadShapes;
  // Each count is the number of stored value pairs, so DrawCord's limit takes in the whole shape.
  // Index 2 gives the red cord and index 1 the black one.
  cords.redPoints = ProbeLeadShapes(2);
  cords.redCount = static_cast<int32_t>(cords.redPoints.size() / 2);
  cords.blackPoints = ProbeLeadShapes(1);
  cords.blackCount = static_cast<int32_t>(cords.blackPoints.size() / 2);

  // DrawMultimeter multiplies needle degrees by this state value to get radians.
  s.DegreesToRadians = kDegreesToRadians;
}

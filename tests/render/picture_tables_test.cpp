// The start-up tables: every entry decoded from its asset at its stated size, the cords, the
// names, the tool. (Whether every asset exists is the assets' own test.)
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "render_fixture.h"

using renderfixture::RenderTest;

namespace {
// Expects the picture to have the stated size when the asset table holds bytes for that index, and
// a 0 by 0 size when the bytes are empty. The table name and index are printed with any failure.
void ExpectEntry(int picture, AssetTable table, int index, int width, int height) {
  const bool present = !AssetBytes(table, index).empty();
  EXPECT_EQ(PictureWidth(picture), present ? width : 0) << AssetTableName(table) << " " << index;
  EXPECT_EQ(PictureHeight(picture), present ? height : 0) << AssetTableName(table) << " " << index;
}
}  // namespace

// Table slots are numbered from 1 here, while the state's arrays are indexed from 0, so every
// check reads element slot - 1 or i - 1.
TEST_F(RenderTest, LoadExperimentImagesFillsEveryTable) {
  LoadExperimentImages();
  const ProgramState& s = State();
  for (int slot = 1; slot <= 66; ++slot) {
    int w = 0, h = 0;
    // The expected component sizes come from ComponentPictureSize, slot by slot, and are not
    // listed in the test.
    ComponentPictureSize(slot, w, h);
    ExpectEntry(s.ComponentPictures[slot - 1], AssetTable::ComponentPictures, slot, w, h);
  }
  for (int i = 1; i <= 20; ++i) ExpectEntry(s.MultimeterDialPictures[i - 1], AssetTable::MultimeterDialPictures, i, 65, 64);
  for (int i = 1; i <= 10; ++i) {
    ExpectEntry(s.MultimeterScrewPictures[i - 1], AssetTable::MultimeterScrewPictures, i, 17, 16);
    ExpectEntry(s.MeterScrewPictures[i - 1], AssetTable::MeterScrewPictures, i, 13, 13);
    ExpectEntry(s.CloseUpScrewPictures[i - 1], AssetTable::CloseUpScrewPictures, i, 47, 47);
  }
  for (int i = 1; i <= 2; ++i) {
    ExpectEntry(s.ProbePictures[i - 1], AssetTable::ProbePictures, i, 81, 81);
    ExpectEntry(s.ScrewHoverPictures[i - 1], AssetTable::ScrewHoverPictures, i, 87, 77);
    // Page arrows and toolbox captions are compared as raw asset bytes rather than as decoded
    // pictures, so the state must hold the bytes themselves.
    EXPECT_EQ(s.PageArrowPictures[i - 1], AssetBytes(AssetTable::PageArrowPictures, i));
  }
  for (int i = 1; i <= 3; ++i) ExpectEntry(s.CloseUpFacePictures[i - 1], AssetTable::CloseUpFacePictures, i, 441, 232);
  ExpectEntry(s.FlamePicture, AssetTable::FlamePicture, 1, 35, 57);
  ExpectEntry(s.ManualZeroMarker, AssetTable::ManualZeroMarker, 1, 5, 5);
  for (int i = 1; i <= 17; ++i) {
    EXPECT_EQ(s.ToolboxCaptionPictures[i - 1], AssetBytes(AssetTable::ToolboxCaptionPictures, i));
  }

  // Counts are points, not integers.
  EXPECT_EQ(s.ProbeLeadShapes.blackCount, 295);
  EXPECT_EQ(s.ProbeLeadShapes.redCount, 285);
  // The black cord's point vector holds two numbers for each point: 295 points give 590 entries.
  EXPECT_EQ(s.ProbeLeadShapes.blackPoints.size(), 590u);

  EXPECT_EQ(s.CurrentTool, Text("电源"));
  EXPECT_EQ(s.ToolboxKindNames[0], Text("电源"));
  EXPECT_EQ(s.ToolboxKindNames[12], Text("多用表"));
  EXPECT_EQ(s.ToolboxKindNames[16], Text("电阻测试"));
  // Exact equality: the stored factor must be this 14-digit literal, not pi / 180, which differs
  // in its later digits.
  EXPECT_EQ(s.DegreesToRadians, 0.01745329251944);
}

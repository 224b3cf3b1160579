// Pixel probes of the experiment drawing on plain pictures: which picture lies where for every
// kind and state, flames, the test stand, wires, the multimeter, the marker, and the copy.
#include <gtest/gtest.h>

#include "model/builder.h"
#include "render/meter_drawing.h"
#include "render_fixture.h"

using renderfixture::DialColour;
using renderfixture::kFlameColour;
using renderfixture::kMarkerColour;
using renderfixture::MeterScrewColour;
using renderfixture::MultimeterScrewColour;
using renderfixture::RenderTest;
using renderfixture::SlotColour;

namespace {
constexpr int kWhite = 0xFFFFFF;

Component& Add(const Text& kind, int x, int y, int state = 0, int state2 = 0) {
  Component& part = testbuild::Place(kind, x, y);
  part.state = state;
  part.state2 = state2;
  return part;
}
}  // namespace

TEST_F(RenderTest, OnePicturePartsByKindAndState) {
  UsePlainPictures();
  struct Case {
    const char* kind;
    int state, state2, inCircuit;
    double voltage;
    int picture;
    int slot;       // expected picture at the probe, 0 for the background
    int keptState;  // the record's state after drawing
  };
  const Case cases[] = {
      {"开关", 0, 0, 1, 0, 0, 3, 0},     {"开关", 1, 0, 1, 0, 0, 4, 1},      {"开关", 9, 0, 1, 0, 0, 0, 9},
      {"双掷", 2, 0, 1, 0, 0, 35, 2},    {"电灯", 4, 0, 1, 0, 0, 9, 4},      {"电灯", 3, 0, 0, 0, 0, 5, 0},
      {"电灯", 5, 0, 0, 0, 0, 10, 5},    {"温变电灯", 2, 0, 1, 0, 0, 59, 2}, {"温变电灯", 2, 0, 0, 0, 0, 57, 0},
      {"电铃", 1, 0, 1, 0, 0, 37, 1},    {"电阻", 0, 0, 1, 0, 0, 11, 0},     {"电阻", 1, 0, 1, 0, 0, 66, 1},
      {"电阻箱", 0, 0, 1, 0, 0, 31, 0},  {"电动机", 3, 1, 1, 0, 16, 16, 3},  {"电动机", 3, 1, 1, 0, 40, 0, 3},
      {"二极管", 1, 1, 1, 1, 0, 45, 1},  {"二极管", 0, 0, 1, 2, 0, 46, 0},   {"二极管", 1, 0, 1, 5, 0, 0, 1},
      {"接线柱", 0, 0, 1, 0, 0, 56, 0},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    UsePlainPictures();
    Component& part = Add(c.kind, 100, 100, c.state, c.state2);
    part.inCircuit = c.inCircuit;
    part.voltage = c.voltage;
    part.picture = c.picture;
    RedrawExperiment(0);
    const int expected = c.slot == 0 ? kWhite : static_cast<int>(SlotColour(c.slot));
    EXPECT_EQ(Pixel(110, 110), expected) << Cp936ToUtf8(c.kind) << " state " << c.state;
    EXPECT_EQ(State().Experiment.Parts()[0].state, c.keptState) << Cp936ToUtf8(c.kind);
    EXPECT_EQ(Pixel(99, 110), kWhite);
  }
}

TEST_F(RenderTest, PowerSourcesWithAndWithoutFlames) {
  struct Flame {
    int dx, dy;
  };
  struct Case {
    int state, width, height;
    bool flamesFirst;
    Flame flames[2][2];  // by state2 0 / other
  };
  const Case cases[] = {
      {0, 75, 110, false, {{{4, -52}, {37, -52}}, {{4, -52}, {37, -52}}}},
      {1, 72, 34, true, {{{-17, -38}, {55, -38}}, {{-17, -38}, {55, -38}}}},
      {2, 144, 34, true, {{{-17, -38}, {127, -38}}, {{-17, -38}, {127, -38}}}},
      {3, 216, 34, true, {{{-17, -38}, {199, -38}}, {{-17, -38}, {199, -38}}}},
      {4, 288, 34, true, {{{-17, -38}, {272, -38}}, {{-17, -38}, {272, -38}}}},
      {5, 200, 200, false, {{{98, 3}, {21, -9}}, {{22, -6}, {99, 6}}}},
      {6, 200, 200, false, {{{99, 3}, {121, -10}}, {{120, -8}, {99, 7}}}},
      {7, 200, 200, false, {{{98, 3}, {67, -36}}, {{68, -34}, {98, 6}}}},
  };
  const int x = 150;
  const int y = 120;
  for (const Case& c : cases) {
    for (int state2 = 0; state2 <= 1; ++state2) {
      for (int textOnly = 0; textOnly <= 1; ++textOnly) {
        ResetProgramState();
        UsePlainPictures();
        Add("电源", x, y, c.state, state2);
        State().ShortCircuit = 1;
        State().ShortHintTextOnly = textOnly;
        RedrawExperiment(0);
        const int slot = PowerSourcePictureSlot(c.state, state2);
        const std::string what = "state " + std::to_string(c.state) + "/" + std::to_string(state2) +
                                 (textOnly ? " text only" : " flames");
        EXPECT_EQ(Pixel(x + c.width / 2, y + c.height - 2), static_cast<int>(SlotColour(slot))) << what;
        for (const Flame& f : c.flames[state2]) {
          const int fx = x + f.dx;
          const int fy = y + f.dy;
          // Inside the flame, clear of its white left column; beside it where no picture lies.
          const int probeX = fx + 17;
          const int probeY = fy + 20;
          const bool underPicture = probeX >= x && probeX < x + c.width && probeY >= y && probeY < y + c.height;
          int expected = kWhite;
          if (!textOnly && !(underPicture && c.flamesFirst)) {
            expected = static_cast<int>(kFlameColour);
          } else if (underPicture) {
            expected = static_cast<int>(SlotColour(slot));
          }
          EXPECT_EQ(Pixel(probeX, probeY), expected) << what << " flame at " << f.dx << "," << f.dy;
        }
        if (c.flamesFirst && !textOnly) {
          // The cells cover the flames where they overlap.
          EXPECT_EQ(Pixel(x + 5, y + 10), static_cast<int>(SlotColour(slot))) << what;
          EXPECT_EQ(Pixel(x - 10, y + 10), static_cast<int>(kFlameColour)) << what;
        }
      }
    }
  }
}

TEST_F(RenderTest, UnknownCellCodeDrawsNothing) {
  UsePlainPictures();
  Add("电源", 100, 100, 8, 0);
  State().ShortCircuit = 1;
  RedrawExperiment(0);
  for (int y = 0; y < kExperimentCanvasHeight; y += 7) {
    for (int x = 0; x < kExperimentCanvasWidth; x += 7) ASSERT_EQ(Pixel(x, y), kWhite) << x << "," << y;
  }
}

TEST_F(RenderTest, TestStandBenchClipsAndWire) {
  UsePlainPictures();
  Component& t = Add("电阻测试", 20, 200, 106, 428);
  t.ratedCurrent = 2.5;
  t.voltage = 5;
  RedrawExperiment(0);
  const int x = 20, y = 200;
  EXPECT_EQ(Pixel(x + 300, y + 40), static_cast<int>(SlotColour(63)));
  EXPECT_EQ(Pixel(x + 428 + 20, y + 40), static_cast<int>(SlotColour(65)));
  EXPECT_EQ(Pixel(x + 106 + 10, y + 17), static_cast<int>(SlotColour(64)));
  EXPECT_EQ(Pixel(x + 106 + 35, y + 17), static_cast<int>(SlotColour(64)));  // the clip covers the wire's end
  EXPECT_EQ(Pixel(x + 106 + 36, y + 17), 0x6C8DBE);
  EXPECT_EQ(Pixel(x + 250, y + 16), 0x6C8DBE);  // 2 pixels wide: rows 16 and 17
  EXPECT_EQ(Pixel(x + 250, y + 18), static_cast<int>(SlotColour(63)));
  EXPECT_EQ(Pixel(x + 428 + 7, y + 17), 0x6C8DBE);  // over the right clip's jaw
  EXPECT_EQ(Pixel(x + 428 + 10, y + 17), static_cast<int>(SlotColour(65)));

  // Thin and thick wires by diameter; an unknown material keeps the previous pen colour.
  struct Case {
    double diameter, material;
    int colour;
    int rowsPainted;
  };
  const Case cases[] = {{0.1, 1, 0x6E6260, 1}, {2.0, 2, 0x7D8B9D, 1}, {4.0, 3, 0x9C928B, 2},
                        {4.5, 4, 0xD0CCCB, 3}, {6.0, 1, 0x6E6260, 3}};
  for (const Case& c : cases) {
    State().Experiment.EditParts()[0].ratedCurrent = c.diameter;
    State().Experiment.EditParts()[0].voltage = c.material;
    RedrawExperiment(0);
    int rows = 0;
    for (int dy = -3; dy <= 3; ++dy) rows += Pixel(x + 250, y + 17 + dy) == c.colour ? 1 : 0;
    EXPECT_EQ(rows, c.rowsPainted) << c.diameter;
  }
}

TEST_F(RenderTest, RheostatMetersAndScrews) {
  UsePlainPictures();
  Add("变阻器", 10, 10, 50, 0);
  Component& a = Add("流表双", 300, 10, 0, 7);
  a.voltage = 230.8;
  RedrawExperiment(0);
  EXPECT_EQ(Pixel(10 + 5, 10 + 72), static_cast<int>(SlotColour(12)));
  EXPECT_EQ(Pixel(10 + 5, 10 + 73), kWhite);  // the 74-row box does not stretch the picture
  EXPECT_EQ(Pixel(10 + 86, 10 + 5), static_cast<int>(SlotColour(13)));  // slider at x + 86
  EXPECT_EQ(Pixel(10 + 85, 10 + 5), static_cast<int>(SlotColour(12)));
  EXPECT_EQ(Pixel(10 + 86 + 33, 10 + 5), static_cast<int>(SlotColour(12)));
  EXPECT_EQ(Pixel(300 + 5, 10 + 170), static_cast<int>(SlotColour(21)));
  EXPECT_EQ(Pixel(300 + 65, 10 + 95 + 12), static_cast<int>(MeterScrewColour(7)));
  EXPECT_EQ(Pixel(300 + 78, 10 + 95 + 12), static_cast<int>(SlotColour(21)));

  // A screw frame outside 1..10 skips the screw; the body and needle still draw.
  State().Experiment.EditParts()[1].state2 = 11;
  RedrawExperiment(0);
  EXPECT_EQ(Pixel(300 + 70, 10 + 100), static_cast<int>(SlotColour(21)));
  EXPECT_EQ(Pixel(300 + 5, 10 + 170), static_cast<int>(SlotColour(21)));
}

TEST_F(RenderTest, WiresOverPartsAndTheWireBeingDrawn) {
  UsePlainPictures();
  Add("电阻箱", 100, 100);
  State().WireThickness = 4;
  Wire first;
  first.colour = 0x00FF00;
  first.points = {{50, 150}, {350, 150}, {350, 300}};
  State().Experiment.EditWires().push_back(first);
  Wire probe;  // a probe contact: no points, colour 0; passes over without touching the pen
  probe.startLabel = "多用表1∧";
  probe.endLabel = "电阻箱1∧";
  State().Experiment.EditWires().push_back(probe);
  Wire single;
  single.colour = 0xFF0000;
  single.points = {{400, 400}};
  State().Experiment.EditWires().push_back(single);
  State().WireDrawing = 1;
  State().WireColour = 0x00FFFF;
  State().WireInProgressPoints = {{20, 450}, {200, 450}};
  RedrawExperiment(0);
  EXPECT_EQ(Pixel(150, 150), 0x00FF00);  // over the resistance box
  EXPECT_EQ(Pixel(150, 148), 0x00FF00);  // width 4: rows 148..151
  EXPECT_EQ(Pixel(150, 151), 0x00FF00);
  EXPECT_EQ(Pixel(150, 152), static_cast<int>(SlotColour(31)));
  EXPECT_EQ(Pixel(350, 250), 0x00FF00);
  EXPECT_EQ(Pixel(400, 400), kWhite);  // one point draws nothing
  EXPECT_EQ(Pixel(100, 450), 0x00FFFF);
  EXPECT_EQ(CanvasPixel(ExperimentBackCanvas(), 100, 450), 0x00FFFF);
  EXPECT_EQ(ExperimentBackCanvas().pixels, ExperimentDisplayCanvas().pixels);

  // A wire without points leaves the colour of the wire before it for nothing; the pen is set
  // again by the next wire with points.
  State().WireDrawing = 0;
  RedrawExperiment(0);
  EXPECT_EQ(Pixel(100, 450), kWhite);
}

TEST_F(RenderTest, LaterPartsCoverEarlierOnes) {
  UsePlainPictures();
  Add("电阻箱", 100, 100);
  Add("接线柱", 150, 150);
  RedrawExperiment(0);
  EXPECT_EQ(Pixel(160, 160), static_cast<int>(SlotColour(56)));
  EXPECT_EQ(Pixel(110, 110), static_cast<int>(SlotColour(31)));
}

TEST_F(RenderTest, MultimeterBodyDialScrewProbesAndCords) {
  UsePlainPictures();
  ProbeLeadShapeSet& cords = State().ProbeLeadShapes;
  cords.blackCount = 2;
  cords.blackPoints = {0, 0, -40, 83};
  cords.redCount = 2;
  cords.redPoints = {0, 0, -23, 86};
  State().WireThickness = 3;
  Component& mm = testbuild::Place("多用表", 100, 20);
  mm.state = 14;
  mm.state2 = 4;
  mm.voltage = 225;
  RedrawExperiment(0);
  const int x = 100, y = 20;
  EXPECT_EQ(Pixel(x + 5, y + 240), static_cast<int>(SlotColour(32)));
  EXPECT_EQ(Pixel(x + 40, y + 130), static_cast<int>(DialColour(14)));
  EXPECT_EQ(Pixel(x + 65, y + 92), static_cast<int>(MultimeterScrewColour(4)));
  // Probes rest below the body: the black one drawn from (x - 3, y + 268), the red one over it
  // from (x - 1, y + 268); their left columns are white, so transparent.
  EXPECT_EQ(Pixel(x - 3, y + 300), kWhite);
  EXPECT_EQ(Pixel(x - 2, y + 300), static_cast<int>(renderfixture::kBlackProbeColour));
  EXPECT_EQ(Pixel(x - 1, y + 300), static_cast<int>(renderfixture::kBlackProbeColour));
  EXPECT_EQ(Pixel(x + 40, y + 300), static_cast<int>(renderfixture::kRedProbeColour));
  // The black cord runs from its socket (x + 41, y + 211); at rest it is stretched by dy = -22.
  EXPECT_EQ(Pixel(x + 41, y + 211), 0x000000);
  EXPECT_EQ(Pixel(x + 98, y + 211), 0x0000FF);

  // Dial and screw out of range skip only those pictures.
  State().Experiment.EditParts()[0].state = 25;
  State().Experiment.EditParts()[0].state2 = 0;
  RedrawExperiment(0);
  EXPECT_EQ(Pixel(x + 40, y + 130), static_cast<int>(SlotColour(32)));
  EXPECT_EQ(Pixel(x + 65, y + 92), static_cast<int>(SlotColour(32)));

  // A multimeter index beyond the list (damaged document) draws no multimeter.
  State().MultimeterIndex = 5;
  RedrawExperiment(1);
  EXPECT_EQ(Pixel(x + 5, y + 240), kWhite);
}

TEST_F(RenderTest, ManualZeroMarkerAndEmptyExperiment) {
  UsePlainPictures();
  State().ManualZeroing = 1;
  SetHintBoxText("kept");
  RedrawExperiment(1);
  EXPECT_EQ(Pixel(3, 3), static_cast<int>(kMarkerColour));
  EXPECT_EQ(Pixel(2, 3), kWhite);  // white column transparent
  EXPECT_EQ(Pixel(7, 3), kWhite);
  EXPECT_EQ(HintBoxText(), Text("kept"));

  Add("电阻箱", 0, 0);
  RedrawExperiment(0);
  EXPECT_EQ(Pixel(3, 3), static_cast<int>(kMarkerColour));  // over the parts
  EXPECT_EQ(Pixel(2, 3), static_cast<int>(SlotColour(31)));

  // The last part gone: the area is cleared, only the marker stays.
  State().Experiment.EditParts().clear();
  RedrawExperiment(0);
  EXPECT_EQ(Pixel(50, 50), kWhite);
  EXPECT_EQ(Pixel(3, 3), static_cast<int>(kMarkerColour));
  State().ManualZeroing = 0;
  RedrawExperiment(0);
  EXPECT_EQ(Pixel(3, 3), kWhite);
}

TEST_F(RenderTest, LabelsDrawnOnlyWhenShown) {
  UsePlainPictures();
  Add("电阻箱", 100, 100);
  RedrawExperiment(0);
  auto inked = [] {
    int count = 0;
    for (int y = 87; y < 100; ++y)
      for (int x = 100; x < 140; ++x) count += Pixel(x, y) != kWhite ? 1 : 0;
    return count;
  };
  EXPECT_EQ(inked(), 0);
  State().ShowPartLabels = 1;
  RedrawExperiment(0);
  EXPECT_GT(inked(), 10);
}

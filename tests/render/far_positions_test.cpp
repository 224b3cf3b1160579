// Parts, wires and probes as far out as a stored position reaches (a document or a long pan can
// put them there): drawing stays defined, brings nothing onto the area, and a line that starts
// beyond the int range still crosses the area where it should.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "model/document_kinds.h"
#include "render/needle_geometry.h"
#include "render_fixture.h"

using renderfixture::RenderTest;
using renderfixture::SlotColour;

namespace {

constexpr int kWhite = 0xFFFFFF;

bool AllWhite() {
  const Canvas& c = ExperimentDisplayCanvas();
  for (uint32_t p : c.pixels)
    if (p != static_cast<uint32_t>(kWhite)) return false;
  return true;
}

}  // namespace

TEST_F(RenderTest, PartsFarOffLeaveTheAreaBlank) {
  ASSERT_EQ(testbuild::MissingDocumentKinds(), "");
  UsePlainPictures();
  ProgramState& s = State();
  s.ShowPartLabels = 1;
  s.ShortCircuit = 1;  // flames on
  s.ShortHintTextOnly = 0;
  s.WireThickness = 3;
  ProbeLeadShapeSet& cords = s.ProbeLeadShapes;
  cords.blackCount = cords.redCount = 3;
  cords.blackPoints = cords.redPoints = {0, 0, -40, 83, 5, 5};
  const int coordinates[] = {INT_MIN, INT_MIN + 1, -1000000000, 100, 1000000000, INT_MAX - 1, INT_MAX};
  for (int x : coordinates) {
    for (int y : coordinates) {
      if (x == 100 && y == 100) continue;
      const bool yFar = y != 100;
      s.Experiment.EditParts().clear();
      s.Experiment.EditWires().clear();
      s.MultimeterIndex = 0;
      for (const testbuild::KindCase& k : testbuild::DocumentKindCases()) {
        Component& part = testbuild::PlaceKindCase(k);
        part.x = x;
        part.y = y;
        part.label = "R12";  // a head and a subscript
        // Clip and slider offsets as far as the position, the same way out.
        const int away = x < 0 ? INT_MIN : INT_MAX;
        if (part.kind == kKindTestStand) {
          part.state = away;
          part.state2 = away;
        }
        if (part.kind == kKindRheostat) part.state = away;
        // A needle zero near level sends the needle's start out past any int.
        const bool needleMeter = part.kind == kKindGalvanometer || part.kind == kKindDualAmmeter ||
                                 part.kind == kKindDualVoltmeter || part.kind == kKindSingleAmmeter ||
                                 part.kind == kKindSingleVoltmeter;
        if (yFar && needleMeter) part.voltage = 180.0;
        if (part.kind == kKindMultimeter) {
          part.probePlusX = part.probeMinusX = x;
          part.probePlusY = part.probeMinusY = y;
        }
      }
      Wire wire;
      wire.points = {{x, y}, {x, y}, {x == INT_MAX ? x : x + 1, y}};
      s.Experiment.EditWires().push_back(wire);
      RedrawExperiment(1);
      EXPECT_TRUE(AllWhite()) << "parts at " << x << ", " << y;
    }
  }
}

TEST_F(RenderTest, LinesFromBeyondTheIntRangeCrossTheAreaOnTheirCourse) {
  UsePlainPictures();
  ProgramState& s = State();
  s.WireThickness = 1;
  // The left clip past the int range to the right: the metal wire runs from the right clip
  // (x 300) out to the right, over the bench, and not to the left of the clip.
  Component& stand = testbuild::Place("电阻测试", 0, 200);
  stand.state = INT_MAX;
  stand.state2 = 300;
  stand.voltage = 1;       // the first material's colour
  stand.ratedCurrent = 1;  // one pixel wide
  // A multimeter far to the left with its probes on the area: each cord comes in from its
  // socket far out and ends just short of its probe, level to within a pixel on the area.
  Component& meter = testbuild::Place("多用表", 0, 0);
  meter.x = INT_MIN;
  meter.probeMinusX = 300;
  meter.probeMinusY = 400;
  meter.probePlusX = 400;
  meter.probePlusY = 400;
  ProbeLeadShapeSet& cords = s.ProbeLeadShapes;
  cords.blackCount = cords.redCount = 3;
  cords.blackPoints = cords.redPoints = {0, 0, 0, 0, 0, 0};
  RedrawExperiment(0);

  const int metal = 0x6E6260;
  EXPECT_EQ(Pixel(100, 217), static_cast<int>(SlotColour(63)));  // bench, no wire
  EXPECT_EQ(Pixel(320, 210), static_cast<int>(SlotColour(65)));  // right clip
  EXPECT_EQ(Pixel(450, 217), metal);
  EXPECT_EQ(Pixel(610, 217), metal);  // beyond the bench
  // The black cord ends at (probe x - 36, probe y - 159), the red one at (probe x + 99,
  // probe y - 162); both run level over the bench from the left edge.
  for (int x : {0, 100, 263}) EXPECT_EQ(Pixel(x, 241), 0x000000) << x;
  EXPECT_EQ(Pixel(264, 241), static_cast<int>(SlotColour(63)));
  for (int x : {0, 300, 498}) EXPECT_EQ(Pixel(x, 238), 0x0000FF) << x;
  EXPECT_EQ(Pixel(300 - 40, 400 - 40), static_cast<int>(renderfixture::kBlackProbeColour));
  EXPECT_EQ(Pixel(400 + 40, 400 - 40), static_cast<int>(renderfixture::kRedProbeColour));
}

TEST(NeedleLines, MetersAtTheEndsOfTheIntRangeKeepTheirShape) {
  const double d = kDegreesToRadians;
  const struct {
    long long x, y;
  } places[] = {{100, 100}, {INT_MAX, INT_MAX}, {1000000000, INT_MAX - 1}};
  // Within a pixel: far from the origin a double keeps fewer fraction digits.
  for (const auto& p : places) {
    const NeedleLine meter = MeterNeedleLine(p.x, p.y, 308.5 * d);
    EXPECT_NEAR(meter.startX - p.x, 94, 1);
    EXPECT_EQ(meter.startY - p.y, 68);
    EXPECT_NEAR(meter.tipX - p.x, 120, 1);
    EXPECT_NEAR(meter.tipY - p.y, 35, 1);
    const NeedleLine multimeter = MultimeterNeedleLine(p.x, p.y, 315 * d);
    EXPECT_NEAR(multimeter.startX - p.x, 80, 1);
    EXPECT_EQ(multimeter.startY - p.y, 73);
    EXPECT_NEAR(multimeter.tipX - p.x, 114, 1);
    EXPECT_NEAR(multimeter.tipY - p.y, 39, 1);
  }
  // Level: the start lies out to the side, far beyond any area, without overflowing.
  const NeedleLine level = MeterNeedleLine(INT_MAX, 0, 180 * d);
  EXPECT_GT(level.startX, static_cast<long long>(INT_MAX) + 1000000);
}

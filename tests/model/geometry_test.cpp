// Body boxes and the test stand's metal wire.
#include <gtest/gtest.h>

#include <cmath>

#include "builder.h"
#include "model/geometry.h"
#include "platform/numbers.h"

namespace {

struct HitCase {
  const char* kind;
  int state;
  int px, py;  // part position
  int x, y;    // probe point
  bool hit;
};

// Each pair of probes sits one pixel either side of an edge. For the resistor at (10,10) in state
// 0, the points 129 and 34 are inside but 130 or 35 are not, so the far edges are exclusive. The
// near corner (10,10) is inside and 9 is outside. A state outside a kind's pictures (resistor 2,
// power source 8 or -1) and an unknown kind hit nothing.
TEST(HitTestComponentTest, BoxEdgesOnBothSides) {
  const HitCase cases[] = {
      {kKindResistor, 0, 10, 10, 129, 34, true},   {kKindResistor, 0, 10, 10, 130, 34, false},
      {kKindResistor, 0, 10, 10, 129, 35, false},  {kKindResistor, 0, 10, 10, 10, 10, true},
      {kKindResistor, 0, 10, 10, 9, 10, false},    {kKindResistor, 1, 10, 10, 160, 55, true},
      {kKindResistor, 2, 10, 10, 20, 20, false},   {kKindPowerSource, 5, 0, 0, 10, 20, false},
      {kKindPowerSource, 5, 0, 0, 10, 30, true},   {kKindPowerSource, 4, 0, 0, 288, 34, true},
      {kKindPowerSource, 4, 0, 0, 289, 34, false}, {kKindPowerSource, 8, 0, 0, 1, 1, false},
      {kKindPowerSource, -1, 0, 0, 1, 1, false},   {kKindPowerSource, 6, 0, 0, 171, 19, false},
      {kKindMultimeter, 0, 0, 0, 140, 251, true},  {kKindMultimeter, 0, 0, 0, 141, 251, false},
      {kKindSingleVoltmeter, 0, 5, 5, 154, 185, true}, {kKindTestStand, 0, 0, 0, 578, 48, true},
      {kKindTemperatureLamp, 0, 0, 0, 153, 113, true}, {kKindTerminalPost, 0, 0, 0, 140, 76, false},
      {"灯泡", 0, 0, 0, 1, 1, false},
  };
  // Each case resets the program state first, so the placed part is always the only one in the
  // list and is addressed as index 1.
  for (const HitCase& c : cases) {
    ResetProgramState();
    Component part;
    part.kind = c.kind;
    part.state = c.state;
    part.x = c.px;
    part.y = c.py;
    State().Experiment.EditParts().push_back(part);
    EXPECT_EQ(HitTestComponent(1, c.x, c.y), c.hit) << c.kind << " state " << c.state << " at " << c.x << "," << c.y;
  }
  // With one part listed, both index 0 and index 2 are expected to miss. The index counts from 1,
  // and an index past the end answers false instead of reading outside the list.
  EXPECT_FALSE(HitTestComponent(0, 1, 1));
  EXPECT_FALSE(HitTestComponent(2, 1, 1));
}

// The part's x and the probe's x lie 2^32-1 apart, which is more than an int holds. The hit test
// must still report a miss, so the distance must not wrap round to a small number.
TEST(HitTestComponentTest, FarCoordinatesDoNotOverflow) {
  ResetProgramState();
  Component part;
  part.kind = kKindSwitch;
  part.x = INT32_MIN;
  State().Experiment.EditParts().push_back(part);
  EXPECT_FALSE(HitTestComponent(1, INT32_MAX, 0));
}

// ToText prints thirteen significant digits. Material numbers 0 and 6 give a resistance of 0 for
// this length and diameter.
TEST(WireResistanceTest, MaterialsAndRounding) {
  EXPECT_EQ(ToText(WireResistance(1, 50.0, 0.1)), "63.66197723858");
  EXPECT_EQ(ToText(WireResistance(5, 50.0, 0.1)), "1.114084601675");
  EXPECT_EQ(WireResistance(0, 50.0, 0.1), 0.0);
  EXPECT_EQ(WireResistance(6, 50.0, 0.1), 0.0);
  EXPECT_EQ(WireResistance(6, 50.0, 0.0), 0.0);
}

// A zero diameter reads as an open stand with the infinite value, even when the length is zero as
// well. A vast length over a tiny diameter must still come out finite.
TEST(WireResistanceTest, ZeroDiameterIsAnOpenStand) {
  EXPECT_EQ(WireResistance(1, 50.0, 0.0), kInfiniteValue);
  EXPECT_EQ(WireResistance(3, 0.0, 0.0), kInfiniteValue);  // 0 / 0
  EXPECT_TRUE(std::isfinite(WireResistance(2, 1e308, 1e-300)));
}

// The two clip positions differ by 293, which is the pixel count for length 50. Length 0 maps to 0
// pixels.
TEST(BenchScaleTest, PixelsAndClips) {
  EXPECT_EQ(LengthToPixels(50), 293);
  EXPECT_EQ(LengthToPixels(10), 59);
  EXPECT_EQ(LengthToPixels(12), 70);
  EXPECT_EQ(LengthToPixels(0), 0);
  EXPECT_EQ(TestStandClipX(50, 106), 428);
  EXPECT_EQ(TestStandClipX(0, 106), 135);
}

}  // namespace

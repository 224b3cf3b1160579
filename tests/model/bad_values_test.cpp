// Values outside the rules the passes are written for: where a zero, a negative or a NaN would
// meet a division, the reduction makes the physical choice (a join or an open), never NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "builder.h"
#include "model/reduction.h"
#include "platform/numbers.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

Component Part(const char* name, double resistance, int state = 0) {
  Component part;
  part.name = name;
  part.kind = kKindResistor;
  part.resistance = resistance;
  part.state = state;
  return part;
}

double Parallel(double a, double b) { return a * b / (a + b); }

TEST(BadValuesTest, PartResistancesAreOpenOrJoin) {
  struct Case {
    double value;
    double taken;
  } cases[] = {{kNaN, kInfiniteValue}, {kInf, kInfiniteValue}, {-kInf, kInfiniteValue}, {-5.0, 0.0}, {0.0, 0.0},
               {12.5, 12.5}};
  for (const Case& c : cases) {
    double r = -1;
    EXPECT_EQ(ResistanceOfElement({Part("电阻1", c.value)}, {}, "电阻1", r), -1);
    EXPECT_EQ(r, c.taken) << c.value;
  }
}

TEST(BadValuesTest, RheostatSliderBeyondTheEnds) {
  struct Case {
    int slider;
    double left, right;
  } cases[] = {{150, 50.0, 0.0}, {-10, 0.0, 50.0}, {100, 50.0, 0.0}, {0, 0.0, 50.0}, {30, 15.0, 35.0}};
  for (const Case& c : cases) {
    ComponentList parts = {Part("变阻器1", 50.0, c.slider)};
    double left = -1, right = -1;
    ResistanceOfElement(parts, {}, "变阻器1左", left);
    ResistanceOfElement(parts, {}, "变阻器1右", right);
    EXPECT_EQ(left, c.left) << c.slider;
    EXPECT_EQ(right, c.right) << c.slider;
  }
}

TEST(BadValuesTest, ParallelBranchOfNoResistanceIsAJoin) {
  ComponentList parts = {Part("电阻1", 10.0), Part("电阻2", 0.0), Part("电阻3", -4.0), Part("电阻4", 30.0)};
  EXPECT_EQ(EquivalentResistance(parts, {}, {"电阻1∧", "电阻2∧"}, "|"), 0.0);
  EXPECT_EQ(EquivalentResistance(parts, {}, {"电阻2∧", "电阻3∨"}, "|"), 0.0);  // never 1/0
  EXPECT_EQ(EquivalentResistance(parts, {}, {"电阻1∧", "电阻4∧"}, "|"), 7.5);  // positive values as written
  EXPECT_EQ(EquivalentResistance(parts, {}, {}, "|"), kInfiniteValue);
  // Series sums only resistances above 1e-7: a negative member adds nothing.
  EXPECT_EQ(EquivalentResistance(parts, {}, {"电阻1∧", "电阻3∧", "电阻4∨"}, "-"), 40.0);
  EXPECT_EQ(EquivalentResistance({Part("电阻1", kNaN)}, {}, {"电阻1∧"}, "-"), kInfiniteValue);
}

TEST(BadValuesTest, BridgeWithJoinedMembers) {
  const double r1 = 10, r2 = 20, r3 = 30, r4 = 40, r5 = 50, u = 6;
  double v[5];
  // The middle part of no resistance joins P and Q.
  double r = SolveBridge(r1, r2, 0.0, r4, r5, u, v[0], v[1], v[2], v[3], v[4]);
  double expected = Parallel(r1, r4) + Parallel(r2, r5);
  EXPECT_NEAR(r, expected, 1e-12);
  EXPECT_NEAR(v[0], u * Parallel(r1, r4) / expected, 1e-12);
  EXPECT_NEAR(v[3], v[0], 1e-12);
  EXPECT_EQ(v[2], 0.0);
  EXPECT_NEAR(v[1], u - v[0], 1e-12);
  EXPECT_NEAR(v[4], u - v[3], 1e-12);

  // X-P joined: r2 straight from X to Y, beside (r3 || r4) + r5.
  r = SolveBridge(0.0, r2, r3, r4, r5, u, v[0], v[1], v[2], v[3], v[4]);
  EXPECT_NEAR(r, Parallel(r2, Parallel(r3, r4) + r5), 1e-12);
  EXPECT_EQ(v[0], 0.0);
  EXPECT_NEAR(v[1], u, 1e-12);
  EXPECT_NEAR(v[2], v[3], 1e-12);

  // A negative value counts as a join too.
  EXPECT_NEAR(SolveBridge(r1, r2, -3.0, r4, r5, u, v[0], v[1], v[2], v[3], v[4]), expected, 1e-12);

  // Joins from X to Y short the bridge.
  r = SolveBridge(0.0, 0.0, r3, r4, r5, u, v[0], v[1], v[2], v[3], v[4]);
  EXPECT_EQ(r, 0.0);
  for (double value : v) EXPECT_EQ(value, 0.0);

  // An undefined middle part is open: two paths side by side.
  r = SolveBridge(r1, r2, kNaN, r4, r5, u, v[0], v[1], v[2], v[3], v[4]);
  EXPECT_NEAR(r, Parallel(r1 + r2, r4 + r5), 1e-6);
  for (double value : v) EXPECT_TRUE(std::isfinite(value));
}

TEST(BadValuesTest, BridgePassWithAZeroOhmPart) {
  ComponentList parts = {Part("电阻1", 10), Part("电阻2", 20), Part("电阻3", 0), Part("电阻4", 40), Part("电阻5", 50)};
  NetList nets = testbuild::Nets({{"电源1∧", "电阻1∧", "电阻4∧"},
                                  {"电阻1∨", "电阻2∧", "电阻3∧"},
                                  {"电阻3∨", "电阻4∨", "电阻5∧"},
                                  {"电阻2∨", "电阻5∨", "电源1∨"}});
  PseudoPartList pseudo;
  int counter = 0;
  EXPECT_EQ(ReplaceBridge(nets, 1, 0, parts, pseudo, counter), 1);
  EXPECT_NEAR(pseudo[0].resistance, Parallel(10, 40) + Parallel(20, 50), 1e-12);
}

TEST(BadValuesTest, OutOfRangeStatesAreOpen) {
  struct Case {
    const char* kind;
    const char* name;
    int state;
  } cases[] = {{kKindSwitch, "开关1", 2}, {kKindSwitch, "开关1", -1}, {kKindDiode, "二极管1", 3},
               {kKindMultimeter, "多用表1", 25}, {kKindMultimeter, "多用表1", -2}};
  for (const Case& c : cases) {
    Component part;
    part.kind = c.kind;
    part.name = c.name;
    part.state = c.state;
    for (int mode : {1, 3}) {
      NetList nets = {Net{{Text(c.name) + kPlusMark, "x∧"}}, Net{{Text(c.name) + kMinusMark, "x∨"}}};
      RemoveOpenPartLabels(mode, {part}, nets);
      EXPECT_EQ(testbuild::Labels(nets), testbuild::Labels({{"x∧"}, {"x∨"}})) << c.name << " " << c.state;
    }
  }
}

}  // namespace

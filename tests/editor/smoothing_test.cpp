#include <gtest/gtest.h>

#include "editor/smoothing.h"

namespace {

using Points = std::vector<WirePoint>;

Points Smooth(const Points& in) {
  Points out = {WirePoint{999, 999}};  // must be replaced
  SmoothWirePoints(in, out);
  return out;
}

bool Same(const Points& a, const Points& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

TEST(WireSmoothing, ShortInputs) {
  EXPECT_TRUE(Smooth({}).empty());
  EXPECT_TRUE(Same(Smooth({{5, -3}}), Points{{5, -3}}));
  EXPECT_TRUE(Same(Smooth({{0, 0}, {7, 3}}), Points{{0, 0}, {7, 3}}));  // shorter than 10 pixels
}

TEST(WireSmoothing, StraightSegmentFallsOneShortOfTheFives) {
  Points c1, c2;
  BezierControlPoints({{0, 0}, {100, 0}}, c1, c2);
  ASSERT_EQ(c1.size(), 1u);
  EXPECT_EQ(c1[0].x, 33);
  EXPECT_EQ(c2[0].x, 66);
  const Points out = Smooth({{0, 0}, {100, 0}});
  ASSERT_EQ(out.size(), 21u);
  EXPECT_EQ(out[0].x, 0);
  EXPECT_EQ(out[1].x, 4);
  EXPECT_EQ(out[2].x, 9);
  EXPECT_EQ(out[19].x, 94);
  EXPECT_EQ(out[20].x, 100);
  for (const WirePoint& p : out) EXPECT_EQ(p.y, 0);
}

TEST(WireSmoothing, ThreeKnotsGiveTheNaturalSpline) {
  Points c1, c2;
  BezierControlPoints({{0, 0}, {60, 0}, {100, 40}}, c1, c2);
  ASSERT_EQ(c1.size(), 2u);
  EXPECT_TRUE(Same(c1, Points{{21, -3}, {76, 6}}));
  EXPECT_TRUE(Same(c2, Points{{43, -6}, {88, 23}}));
  const Points out = Smooth({{0, 0}, {60, 0}, {100, 40}});
  ASSERT_GE(out.size(), 5u);
  EXPECT_TRUE(Same(Points(out.begin(), out.begin() + 5), Points{{0, 0}, {5, 0}, {10, -1}, {15, -2}, {21, -2}}));
  EXPECT_EQ(out.back().x, 100);
  EXPECT_EQ(out.back().y, 40);
}

TEST(WireSmoothing, ThinningMeasuresFromTheLastKeptPoint) {
  // Inner points within 40 pixels of the first are dropped; 41 away is kept; the last always.
  Points in = {{0, 0}, {10, 0}, {20, 0}, {40, 0}, {41, 0}, {45, 0}};
  Points out = Smooth(in);
  // Knots (0,0), (41,0), (45,0): the 4-pixel last segment adds only its end.
  EXPECT_EQ(out.front().x, 0);
  EXPECT_EQ(out.back().x, 45);
  bool has41 = false;
  for (const WirePoint& p : out) has41 = has41 || p.x == 41;
  EXPECT_TRUE(has41);
  // Every inner point near the start: only the first and last remain as knots.
  EXPECT_TRUE(Same(Smooth({{0, 0}, {30, 20}, {-20, 30}, {6, 7}}), Points{{0, 0}, {6, 7}}));
}

TEST(WireSmoothing, NegativeValuesTruncateTowardZero) {
  // A segment from (0, 0) to (0, -100): inner y values are truncated toward zero (-4, -9, ...).
  const Points out = Smooth({{0, 0}, {0, -100}});
  ASSERT_EQ(out.size(), 21u);
  EXPECT_EQ(out[1].y, -4);
  EXPECT_EQ(out[2].y, -9);
}

TEST(WireSmoothing, ResampleKeepsOutputForBadStepOrNoKnots) {
  Points out = {{1, 2}};
  BezierResample({}, 5.0, out);
  EXPECT_TRUE(Same(out, Points{{1, 2}}));
  BezierResample({{0, 0}, {50, 0}}, 0.05, out);
  EXPECT_TRUE(Same(out, Points{{1, 2}}));
  BezierResample({{0, 0}, {50, 0}}, 0.1, out);  // the bound itself is accepted
  EXPECT_GE(out.size(), 500u);
}

// Up to kMostSamplesPerWire steps a segment is sampled every 5 pixels; a longer one (a part
// far out) gets that many samples, evenly spread, instead of one every 5 pixels (20 million
// here).
TEST(WireSmoothing, ASegmentGetsAtMostItsShareOfSamples) {
  const int most = kMostSamplesPerWire;
  const struct {
    int length;
    size_t points;
  } cases[] = {{5 * most, static_cast<size_t>(most) + 1}, {5 * most + 5, static_cast<size_t>(most) + 1},
               {100000000, static_cast<size_t>(most) + 1}};
  for (const auto& c : cases) {
    const Points out = Smooth({{0, 0}, {c.length, 0}});
    ASSERT_EQ(out.size(), c.points) << c.length;
    EXPECT_EQ(out.back().x, c.length);
    bool even = true;
    for (size_t i = 1; i + 1 < out.size(); ++i) {
      const long long step = static_cast<long long>(out[i].x) - out[i - 1].x;
      even = even && step >= c.length / most - 1 && step <= c.length / most + 1;
    }
    EXPECT_TRUE(even) << c.length;
  }
}

TEST(WireSmoothing, SolverMatchesTheTridiagonalSystem) {
  const std::vector<double> x = SolveControlPointSystem({120.0, 10.0, 290.0});
  // 2 x1 + x2 = 120; x1 + 4 x2 + x3 = 10; x2 + 3.5 x3 = 290
  EXPECT_NEAR(2 * x[0] + x[1], 120.0, 1e-9);
  EXPECT_NEAR(x[0] + 4 * x[1] + x[2], 10.0, 1e-9);
  EXPECT_NEAR(x[1] + 3.5 * x[2], 290.0, 1e-9);
  EXPECT_DOUBLE_EQ(SolveControlPointSystem({7.0})[0], 3.5);
}

}  // namespace

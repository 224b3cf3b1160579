#include <gtest/gtest.h>

#include <algorithm>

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

// A wire of one segment: up to kMostSamplesPerWire steps it is sampled every 5 pixels; a longer
// one (a part far out) gets the whole budget, evenly spread, instead of one every 5 pixels (20
// million here).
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

// The curve through knots, sampled every 5 pixels within the wire's budget: every knot stays on
// it, in order; while the steps of the whole curve fit the budget each segment has its start knot
// and one point per step (its points 4 to 6 pixels apart on a straight line), and past it the
// segments share the budget by length, each within one sample of its due, never denser than
// every 5 pixels, at most the budget in all (the last knot on top) unless there are more
// segments than that.
TEST(WireSmoothing, AWireSharesOneBudgetOfSamplesByLength) {
  const int most = kMostSamplesPerWire;
  auto line = [](Points knots, int count, int dx, int dy) {
    for (int i = 0; i < count; ++i) knots.push_back({knots.back().x + dx, knots.back().y + dy});
    return knots;
  };
  auto zigzag = [](int count) {
    Points knots;
    for (int k = 0; k < count; ++k) knots.push_back({k % 2 == 1 ? 2000000000 : 0, 200 + (k % 3) * 50});
    return knots;
  };
  const struct {
    const char* what;
    Points knots;
    size_t points;  // 0: within the budget, every segment sampled every 5 pixels
  } cases[] = {
      {"a bent wire", {{0, 0}, {300, 20}, {420, 400}, {-100, 380}, {-60, 30}}, 0},
      {"exactly the budget in steps", {{0, 0}, {250000, 0}, {500000, 0}}, 0},
      {"one step more", {{0, 0}, {250000, 0}, {500005, 0}}, most + 1},
      {"200 knots 2,000,000,000 apart", zigzag(200), most + 1},
      {"2,000 knots 2,000,000,000 apart", zigzag(2000), most + 1},
      {"a far segment, then 1,000 of 50 pixels", line({{0, 0}, {1000000000, 0}}, 1000, 0, 50), most + 1},
      // The running share gives a 3-pixel segment a second sample, which its one step holds back.
      {"a far segment, then 300 of 3 pixels", line({{0, 0}, {1000000000, 0}}, 300, 0, 3), most},
      {"as many segments as the budget", line({{0, 0}}, most, 50, 0), most + 1},
      {"more segments than the budget", line({{0, 0}}, most + 1, 50, 0), most + 2},
  };
  for (const auto& c : cases) {
    Points out;
    BezierResample(c.knots, 5.0, out);
    const size_t segments = c.knots.size() - 1;
    // Where each knot lies in the output, found in order.
    std::vector<size_t> at;
    for (size_t i = 0, k = 0; i < out.size() && k < c.knots.size(); ++i)
      if (out[i].x == c.knots[k].x && out[i].y == c.knots[k].y) at.push_back(i), ++k;
    ASSERT_EQ(at.size(), c.knots.size()) << c.what;
    ASSERT_EQ(at.back(), out.size() - 1) << c.what;
    double whole = 0.0;
    for (size_t k = 0; k < segments; ++k) whole += PointDistance(c.knots[k], c.knots[k + 1]);
    const double spare = static_cast<double>(most) - static_cast<double>(segments);
    for (size_t k = 0; k < segments; ++k) {
      const double length = PointDistance(c.knots[k], c.knots[k + 1]);
      const size_t steps = static_cast<size_t>(length / 5.0);
      const size_t got = at[k + 1] - at[k];
      ASSERT_LE(got, std::max<size_t>(steps, 1)) << c.what << ", segment " << k + 1;
      if (c.points == 0) {
        ASSERT_EQ(got, std::max<size_t>(steps, 1)) << c.what << ", segment " << k + 1;
      } else if (spare <= 0.0) {
        ASSERT_EQ(got, 1u) << c.what << ", segment " << k + 1;
      } else if (std::max<size_t>(steps, 1) > got) {  // held by the budget, not by its steps
        ASSERT_NEAR(static_cast<double>(got), 1.0 + spare * length / whole, 1.0) << c.what << ", segment " << k + 1;
      }
    }
    EXPECT_LE(out.size(), std::max<size_t>(most, segments) + 1) << c.what;
    if (c.points > 0) {
      EXPECT_EQ(out.size(), c.points) << c.what;
    }
  }
  // On a straight line within the budget the points lie every 5 pixels, truncated.
  Points out;
  BezierResample({{0, 0}, {250000, 0}, {500000, 0}}, 5.0, out);
  for (size_t i = 1; i < out.size(); ++i) {
    ASSERT_EQ(out[i].y, 0);
    ASSERT_GE(out[i].x - out[i - 1].x, 4) << i;
    ASSERT_LE(out[i].x - out[i - 1].x, 6) << i;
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

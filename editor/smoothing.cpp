/*
 * Turns a freehand point list into a smooth wire. SmoothWirePoints thins the points to knots.
 * BezierControlPoints gets each segment's two control points by solving a tridiagonal system per
 * axis with SolveControlPointSystem. SegmentSamples sets each segment's point count under the
 * kMostSamplesPerWire budget, and BezierResample evaluates the cubic segments at those counts.
 * Nothing is shared between calls, and control points and samples are rounded to ints with ToInt.
 */
#include "editor/smoothing.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

void SmoothWirePoints(const PointList& in, PointList& out) {
  // Out is cleared first, so with no input points BezierResample's early return leaves it empty.
  out.clear();
  PointList knots;
  const size_t n = in.size();
  if (n >= 1) knots.push_back(in[0]);
  // Only interior points are thinned. A point 30,30 from the last knot (1800 squared) is kept, and
  // one 20,30 away (1300) is dropped.
  for (size_t i = 1; i + 1 < n; ++i) {
    const double dx = static_cast<double>(in[i].x) - knots.back().x;
    const double dy = static_cast<double>(in[i].y) - knots.back().y;
    if (RealGreater(dx * dx + dy * dy, 1600.0)) knots.push_back(in[i]);
  }
  // The last input point always becomes a knot, even within 40 pixels of the knot before it. A
  // single input point gives one knot and a one-point result.
  if (n >= 2) knots.push_back(in[n - 1]);
  BezierResample(knots, 5.0, out);
}

void BezierResample(const PointList& knots, double step, PointList& out) {
  if (RealLess(step, 0.1) || knots.empty()) return;
  PointList c1;
  PointList c2;
  BezierControlPoints(knots, c1, c2);
  const std::vector<int> samples = SegmentSamples(knots, step);
  // Room for each segment's points (a 0 still counts its start knot) plus the final knot.
  size_t total = 1;
  for (int q : samples) total += static_cast<size_t>(std::max(q, 1));
  PointList result;
  result.reserve(total);
  const size_t m = knots.size();
  for (size_t k = 0; k + 1 < m; ++k) {
    const WirePoint& a = knots[k];
    const WirePoint& b = knots[k + 1];
    const int q = samples[k];
    result.push_back(a);
    // j runs 2..q, giving t = 1/q .. (q-1)/q. The start knot was just pushed, and t = 1 is the
    // next segment's start. A 23-pixel chord with step 5 has q = 4, with inner points at t = 0.25,
    // 0.5, 0.75.
    for (int j = 2; j <= q; ++j) {
      const double t = static_cast<double>(j - 1) / q;
      const double u = 1.0 - t;
      const double u3 = Power(u, 3.0), u2 = Power(u, 2.0), t2 = Power(t, 2.0), t3 = Power(t, 3.0);
      const double x = u3 * a.x + 3.0 * t * u2 * c1[k].x + 3.0 * u * t2 * c2[k].x + t3 * b.x;
      const double y = u3 * a.y + 3.0 * t * u2 * c1[k].y + 3.0 * u * t2 * c2[k].y + t3 * b.y;
      result.push_back(WirePoint{ToInt(x), ToInt(y)});
    }
  }
  result.push_back(knots[m - 1]);
  out = std::move(result);
}

std::vector<int> SegmentSamples(const PointList& knots, double step) {
  const size_t segments = knots.empty() ? 0 : knots.size() - 1;
  std::vector<double> lengths(segments);
  std::vector<double> steps(segments);  // in doubles: a far segment has more than an int holds
  double whole = 0.0;
  double natural = 0.0;
  for (size_t k = 0; k < segments; ++k) {
    lengths[k] = PointDistance(knots[k], knots[k + 1]);
    // Truncated: a 12-pixel chord with step 5 gets 2. One shorter than a step gets 0, which is
    // still counted as 1 in natural.
    steps[k] = std::trunc(lengths[k] / step);
    whole += lengths[k];
    natural += std::max(steps[k], 1.0);
  }
  std::vector<int> samples(segments, 1);
  if (RealLessEq(natural, kMostSamplesPerWire)) {
    for (size_t k = 0; k < segments; ++k) samples[k] = static_cast<int>(steps[k]);
    return samples;
  }
  const double spare = static_cast<double>(kMostSamplesPerWire) - static_cast<double>(segments);
  if (RealLessEq(spare, 0.0)) return samples;
  // The running length is summed as `whole` was, so it ends at the whole and the shares at spare;
  // its truncated share never falls as it grows.
  double upTo = 0.0;
  double dealt = 0.0;
  for (size_t k = 0; k < segments; ++k) {
    upTo += lengths[k];
    // due is the running total owed so far, and its rise over dealt is this segment's extra share,
    // capped by its own steps. dealt still takes due when the cap bites, so the held-back part is
    // not passed on. Spare 10 with chords 3 and 1 gives dues 7 and 10, so min(8, steps) and min(4,
    // steps).
    const double due = std::floor(spare * (upTo / whole));
    samples[k] = static_cast<int>(std::min(1.0 + due - dealt, std::max(steps[k], 1.0)));
    dealt = due;
  }
  return samples;
}

void BezierControlPoints(const PointList& knots, PointList& firstControls, PointList& secondControls) {
  const int segments = static_cast<int>(knots.size()) - 1;
  if (segments <= 0) return;
  firstControls.assign(segments, WirePoint{});
  secondControls.assign(segments, WirePoint{});
  // A single segment becomes a straight line, with controls one and two thirds of the way along.
  // For a = (0,0) and b = (30,60) they are (10,20) and (20,40).
  if (segments == 1) {
    const WirePoint& a = knots[0];
    const WirePoint& b = knots[1];
    firstControls[0] = WirePoint{ToInt((2.0 * a.x + b.x) / 3.0), ToInt((2.0 * a.y + b.y) / 3.0)};
    secondControls[0] = WirePoint{ToInt(2.0 * firstControls[0].x - a.x), ToInt(2.0 * firstControls[0].y - a.y)};
    return;
  }
  // Right-hand sides per axis; knots are 0-based here, so K[i] of the formulas is knots[i-1].
  std::vector<double> rx(segments), ry(segments);
  // The first row is the start condition, the middle rows join inner knots with matching first and
  // second derivatives, and the last row is the end condition. Their coefficients must match the
  // solver's diagonals 2, 4..., 3.5.
  rx[0] = knots[0].x + 2.0 * knots[1].x;
  ry[0] = knots[0].y + 2.0 * knots[1].y;
  for (int i = 1; i < segments - 1; ++i) {
    rx[i] = 4.0 * knots[i].x + 2.0 * knots[i + 1].x;
    ry[i] = 4.0 * knots[i].y + 2.0 * knots[i + 1].y;
  }
  rx[segments - 1] = (8.0 * knots[segments - 1].x + knots[segments].x) / 2.0;
  ry[segments - 1] = (8.0 * knots[segments - 1].y + knots[segments].y) / 2.0;
  const std::vector<double> xs = SolveControlPointSystem(rx);
  const std::vector<double> ys = SolveControlPointSystem(ry);
  for (int k = 0; k < segments; ++k) {
    firstControls[k] = WirePoint{ToInt(xs[k]), ToInt(ys[k])};
    if (k < segments - 1) {
      // An inner segment's second control mirrors the next segment's first control through their
      // shared knot, keeping the tangent continuous there.
      secondControls[k] = WirePoint{ToInt(2.0 * knots[k + 1].x - xs[k + 1]), ToInt(2.0 * knots[k + 1].y - ys[k + 1])};
    } else {
      // The last segment's second control lies halfway between its first control and the end knot.
      secondControls[k] = WirePoint{ToInt((knots[segments].x + xs[k]) / 2.0), ToInt((knots[segments].y + ys[k]) / 2.0)};
    }
  }
}

std::vector<double> SolveControlPointSystem(const std::vector<double>& rhs) {
  const size_t n = rhs.size();
  std::vector<double> x(n, 0.0);
  std::vector<double> tmp(n, 0.0);
  if (n == 0) return x;
  // Forward elimination with every off-diagonal 1: b is the current pivot and tmp[i] holds 1/b of
  // the row above. For n = 2: x0 = r0/2, then b = 3.5 - 0.5 = 3 and x1 = (r1 - x0)/3, and
  // back-substitution gives x0 -= 0.5 * x1.
  double b = 2.0;
  x[0] = rhs[0] / b;
  for (size_t i = 1; i < n; ++i) {
    tmp[i] = 1.0 / b;
    b = (i < n - 1 ? 4.0 : 3.5) - tmp[i];
    x[i] = (rhs[i] - x[i - 1]) / b;
  }
  for (size_t i = 1; i < n; ++i) x[n - 1 - i] -= tmp[n - i] * x[n - i];
  return x;
}

double PointDistance(const WirePoint& a, const WirePoint& b) {
  // Differences are taken in doubles, so far-apart int coordinates cannot overflow.
  const double dx = static_cast<double>(a.x) - b.x;
  const double dy = static_cast<double>(a.y) - b.y;
  return Power(dx * dx + dy * dy, 0.5);
}

// Smoothing of freehand wire shapes: thinning to knots more than 40 pixels apart, then the
// natural cubic spline through the knots as Bezier segments, sampled about every 5 pixels.
// Pure computation on point lists.
#pragma once
#include <vector>

#include "model/component.h"

using PointList = std::vector<WirePoint>;

// out := the smoothed shape of in (in is not changed; in and out may not be the same list).
// The first and last output points are exactly the first and last input points.
void SmoothWirePoints(const PointList& in, PointList& out);
// out := the curve through knots sampled every `step` pixels of chord; left as it was when the
// step is below 0.1 or there are no knots.
void BezierResample(const PointList& knots, double step, PointList& out);
// A segment gets at most this many samples, spread evenly along it as ever: a segment longer
// than that many steps (only a part far out, from a document, makes one) is sampled more
// sparsely instead of with billions of points.
inline constexpr int kMostSamplesPerSegment = 100000;
// The control points of every segment (m knots give m - 1 segments); with fewer than two knots
// both lists are left as they were.
void BezierControlPoints(const PointList& knots, PointList& firstControls, PointList& secondControls);
// Solves the tridiagonal system of the natural spline (diagonal 2, 4..., 3.5; off-diagonals 1).
std::vector<double> SolveControlPointSystem(const std::vector<double>& rhs);
double PointDistance(const WirePoint& a, const WirePoint& b);

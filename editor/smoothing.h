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
// A wire's segments get at most this many samples in all. A segment's samples are its start
// knot and the points inside it (one per step of chord, at least the knot), so the curve has at
// most this many points plus its last knot. While the segments' samples add up to no more than
// this, every segment is sampled as ever and the curve is unchanged. A longer curve (only a part
// far out, from a document, makes one) shares the budget by chord length: each segment keeps its
// start knot, and the rest R (the budget less one per segment) is dealt out by running length,
// segment k getting floor(R * L(k) / L) - floor(R * L(k-1) / L) more, where L(k) is the chord
// length up to the end of segment k and L the whole. These shares add up to R exactly, each
// within one sample of its length's due; a segment never gets more than its own steps, so the
// total may fall a sample or two short. With more segments than the budget, every segment keeps
// its start knot alone, and the curve is its knots.
inline constexpr int kMostSamplesPerWire = 100000;
// The number of samples of each segment of the curve through the knots (m knots give m - 1
// numbers), the budget above applied; 0 and 1 both mean the start knot alone.
std::vector<int> SegmentSamples(const PointList& knots, double step);
// The control points of every segment (m knots give m - 1 segments); with fewer than two knots
// both lists are left as they were.
void BezierControlPoints(const PointList& knots, PointList& firstControls, PointList& secondControls);
// Solves the tridiagonal system of the natural spline (diagonal 2, 4..., 3.5; off-diagonals 1).
std::vector<double> SolveControlPointSystem(const std::vector<double>& rhs);
double PointDistance(const WirePoint& a, const WirePoint& b);

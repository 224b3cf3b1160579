// Part body boxes on the experiment canvas and the resistance test stand's metal wire.
#pragma once
#include <algorithm>
#include <cstdint>

// A position or offset computed in 64 bits, held at the ends of the range a record stores.
inline int32_t StoredPosition(long long position) {
  return static_cast<int32_t>(std::clamp<long long>(position, INT32_MIN, INT32_MAX));
}
// A stored position moved by an offset, held at the ends of its range: a pan or a drag beside
// parts that lie far out must not wrap them round.
inline int32_t OffsetPosition(int32_t position, long long offset) { return StoredPosition(position + offset); }

// Whether (x, y) lies in the body box of part `index` (1-based, Experiment.Parts()), both
// box edges included. An index outside the list, or a kind/state without a box, gives false.
bool HitTestComponent(int index, int x, int y);
// Ohms of a wire of material 1..5, length in cm, diameter in mm; 0.0 for another material.
// A diameter of 0 (or a non-finite result) gives kInfiniteValue: the stand is open.
double WireResistance(int material, double lengthCm, double diameterMm);
// Length in whole cm to pixels on the bench (5.8625 px/cm, rounded).
int LengthToPixels(int lengthCm);
// The right clip offset that clamps lengthCm with the left clip at leftClipX.
int TestStandClipX(int lengthCm, int leftClipX);

inline constexpr double kBenchPixelsPerCm = 5.8625;

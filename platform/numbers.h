// Numbers as the program sees them: tolerant comparisons, the text conversions used by
// readings, settings and documents, rounding, and the never-seeded random generator.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Every comparison between two reals uses this tolerance.
constexpr double kTolerance = 1e-7;
// Stands for an infinite current or resistance.
constexpr double kInfiniteValue = 91929394959.0;

inline bool RealLess(double a, double b) { return a - b < -kTolerance; }
inline bool RealLessEq(double a, double b) { return a - b <= kTolerance; }
inline bool RealGreater(double a, double b) { return a - b > kTolerance; }
inline bool RealGreaterEq(double a, double b) { return a - b >= -kTolerance; }
inline bool RealEqual(double a, double b) { return (a - b <= kTolerance) && (b - a <= kTolerance); }
inline bool RealNotEqual(double a, double b) { return !RealEqual(a, b); }

// Reals: 13 significant digits, rounded half-up from the 17-digit expansion, trailing zeros
// dropped, exponent form ("2e-005", "1e+013") below 1e-4 or from 1e13 on; -0 is "0".
// NaN gives "NaN" and infinities "Infinity" / "-Infinity" (never produced by the program's
// own arithmetic; documented so a reading can never crash the conversion).
std::string ToText(double value);
std::string ToText(int value);
std::string ToText(long value);
std::string ToText(long long value);
// "真" or "假".
std::string TruthText(bool value);
// The text "真" is true; anything else is false.
bool TextToTruth(const std::string& text);

// Skips leading white space, reads full-width characters as half-width, an optional sign,
// digits with at most one point and an optional exponent (e, E, d or D); stops at the first
// other character. Text without digits gives 0.
double ToNumber(const std::string& text);

// Truncation toward zero. Saturates to the 32-bit range; NaN gives 0.
int ToInt(double value);
// Floor, after a fraction beyond 0.999999999999 snaps to the next whole number away from
// zero. Saturates to the 32-bit range; NaN gives 0.
int FloorToInt(double value);
// How far from the origin a drawing position is taken as given: the canvas draws ends this
// close exactly and brings farther ones in to this distance. Sums of stored (32-bit) positions
// and offsets lie well inside, and the difference of two such ends cannot overflow.
constexpr long long kFarthestPosition = 1LL << 40;
// A position or offset computed in 64 bits or as a real, as the canvas takes it: floored as
// FloorToInt floors (NaN gives 0) but in 64 bits, and held within kFarthestPosition of the
// origin. The one conversion for positions that need not fit an int.
long long FloorPosition(double value);
// To n decimals, halves away from zero after adding 1e-12 to the scaled magnitude.
double RoundNumber(double value, int decimals = 0);

double AbsoluteValue(double value);
double Power(double base, double exponent);
double Sine(double radians);
double Cosine(double radians);
double Tangent(double radians);

// A whole number from min to max inclusive. The generator is never seeded, so every start
// gives the same sequence. Tests may replace the source or restart the sequence.
int GetRandomNumber(int min, int max);
void ResetRandomGenerator();
void SetRandomSource(std::function<int(int, int)> source);  // empty function restores the default

/*
 * Implements the program's number handling: integer and real text conversion, reading numbers from
 * code-page-936 text, truncation, flooring and rounding, and a linear congruential random
 * generator. ToText for reals takes its digits from ThirteenDigits and picks plain or exponent
 * layout by the first digit's exponent. ToInt and FloorToInt share Saturate, and FloorToInt and
 * FloorPosition share SnappedFloor. The random state and the replacement source are file-wide
 * globals shared by GetRandomNumber, ResetRandomGenerator and SetRandomSource.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/text.h"

namespace {

std::string IntText(long long v) { return std::to_string(v); }

// The 13 significant digits of a finite non-zero magnitude, rounded half-up from the 17-digit
// expansion, with the decimal exponent of the first digit.
void ThirteenDigits(double magnitude, char digits[14], int& exponent) {
  char buffer[40];
  // "%.16e" gives 17 significant digits: one before the point and 16 after.
  std::snprintf(buffer, sizeof buffer, "%.16e", magnitude);  // d.dddddddddddddddde±x
  char all[18];
  int n = 0;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') all[n++] = *p;
  }
  exponent = std::atoi(p + 1);
  // Only the 14th digit decides the rounding: 0.1 prints as 1.0000000000000001e-01, its 14th digit
  // is 0, so the digits stay 1000000000000 with exponent -1.
  bool up = all[13] >= '5';
  for (int i = 0; i < 13; ++i) digits[i] = all[i];
  digits[13] = 0;
  if (up) {
    int i = 12;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits[0] = '1';
      for (int k = 1; k < 13; ++k) digits[k] = '0';
      ++exponent;
    }
  }
}

}  // namespace

std::string ToText(int value) { return IntText(value); }
std::string ToText(long value) { return IntText(value); }
std::string ToText(long long value) { return IntText(value); }

std::string ToText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Catches -0 too, so it never prints a sign.
  if (value == 0.0) return "0";
  char digits[14];
  int exponent = 0;
  ThirteenDigits(std::fabs(value), digits, exponent);
  int significant = 13;
  while (significant > 1 && digits[significant - 1] == '0') --significant;
  std::string out = value < 0 ? "-" : "";
  // Exponent layout, padded to three digits: 2e-5 gives "2e-005" and 1e13 gives "1e+013".
  if (exponent < -4 || exponent >= 13) {
    out += digits[0];
    if (significant > 1) {
      out += '.';
      out.append(digits + 1, significant - 1);
    }
    char e[16];
    std::snprintf(e, sizeof e, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += e;
  } else if (exponent < 0) {
    // Below 1 the exponent counts the leading zeros: 0.00125 has exponent -3, so two zeros follow
    // "0." and give "0.00125".
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out.append(digits, significant);
  } else {
    // whole is the count of digits before the point: 1250 has exponent 3 and digits "125", so one
    // zero is padded; 12.5 splits into "12", "." and "5".
    int whole = exponent + 1;
    if (significant <= whole) {
      out.append(digits, significant);
      out.append(static_cast<size_t>(whole - significant), '0');
    } else {
      out.append(digits, whole);
      out += '.';
      out.append(digits + whole, significant - whole);
    }
  }
  return out;
}

std::string TruthText(bool value) { return value ? "真" : "假"; }
bool TextToTruth(const std::string& text) { return text == "真"; }

double ToNumber(const std::string& text) {
  // Full-width characters (0xA3A1..0xA3FE) to half-width, the full-width space to a space.
  std::string half;
  half.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A lead byte at the very end has no second byte, so it is copied as a single byte.
    if (IsLeadByte(c) && i + 1 < text.size()) {
      unsigned char t = static_cast<unsigned char>(text[i + 1]);
      // The trail byte minus 0x80 lands in 0x21..0x7E, the half-width form: the full-width '1' (A3
      // B1) becomes 0x31.
      if (c == 0xA3 && t >= 0xA1 && t <= 0xFE) {
        half += static_cast<char>(t - 0x80);
      } else if (c == 0xA1 && t == 0xA1) {
        half += ' ';
      } else {
        half += static_cast<char>(c);
        half += static_cast<char>(t);
      }
      ++i;
    } else {
      half += static_cast<char>(c);
    }
  }
  size_t i = 0;
  while (i < half.size() && (half[i] == ' ' || half[i] == '\t' || half[i] == '\r' || half[i] == '\n' ||
                             half[i] == '\v' || half[i] == '\f'))
    ++i;
  std::string number;
  if (i < half.size() && (half[i] == '+' || half[i] == '-')) number += half[i++];
  bool digits = false, point = false;
  for (; i < half.size(); ++i) {
    char c = half[i];
    if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  // Text with only a sign, only a point or nothing readable, as in "-", "." or "abc", gives 0.
  if (!digits) return 0.0;
  // The exponent letter is passed on as 'e', so strtod reads "1.5d2" as 150. A letter with no
  // digits after it, as in "12e", is dropped and gives 12.
  if (i < half.size() && (half[i] == 'e' || half[i] == 'E' || half[i] == 'd' || half[i] == 'D')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < half.size() && (half[j] == '+' || half[j] == '-')) exp += half[j++];
    bool expDigits = false;
    for (; j < half.size() && half[j] >= '0' && half[j] <= '9'; ++j) {
      exp += half[j];
      expDigits = true;
    }
    if (expDigits) number += exp;
  }
  return std::strtod(number.c_str(), nullptr);
}

namespace {
int Saturate(double v) {
  if (std::isnan(v)) return 0;
  // The bounds are checked before the cast, since casting an out-of-range double to int is
  // undefined.
  if (v >= 2147483647.0) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
}  // namespace

int ToInt(double value) { return Saturate(std::trunc(value)); }

namespace {
// Floor, after a fraction beyond 0.999999999999 snaps to the next whole number away from zero.
// NaN and the infinities come back as they are.
double SnappedFloor(double value) {
  double magnitude = std::fabs(value);
  const double whole = std::floor(magnitude);
  // For example, 2.9999999999995 snaps to 3 and -2.9999999999995 to -3, while -2.0000000000001
  // still floors to -3. NaN and the infinities fail this test and pass through floor unchanged.
  if (magnitude - whole > 0.999999999999) {
    magnitude = whole + 1.0;
    value = value < 0 ? -magnitude : magnitude;
  }
  return std::floor(value);
}
}  // namespace

int FloorToInt(double value) { return Saturate(SnappedFloor(value)); }

long long FloorPosition(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kFar = static_cast<double>(kFarthestPosition);
  // The infinities clamp to the bound; NaN was caught above because clamp cannot order it.
  return static_cast<long long>(std::clamp(SnappedFloor(value), -kFar, kFar));
}

double RoundNumber(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  double scale = std::pow(10.0, decimals);
  // The 1e-12 lifts a half that binary storage put just below it. At two decimals, 1.005 scales to
  // 100.49999999999999, is nudged to about 100.500000000001, and gives 1.01. At zero decimals, 2.5
  // gives 3 and -2.5 gives -3.
  double scaled = std::fabs(value) * scale + 1e-12;
  double rounded = std::floor(scaled + 0.5) / scale;
  return value < 0 ? -rounded : rounded;
}

double AbsoluteValue(double value) { return std::fabs(value); }
double Power(double base, double exponent) { return std::pow(base, exponent); }
double Sine(double radians) { return std::sin(radians); }
double Cosine(double radians) { return std::cos(radians); }
double Tangent(double radians) { return std::tan(radians); }

namespace {
unsigned int g_randomState = 1;
std::function<int(int, int)> g_randomSource;
}  // namespace

void ResetRandomGenerator() { g_randomState = 1; }
void SetRandomSource(std::function<int(int, int)> source) { g_randomSource = std::move(source); }

int GetRandomNumber(int min, int max) {
  // A replacement source gets min and max as passed, unswapped.
  if (g_randomSource) return g_randomSource(min, max);
  if (max < min) std::swap(min, max);
  // The result is bits 16 to 30 of the state, so 0..32767. From the reset state 1 the next state
  // is 2745024, which gives 41, so GetRandomNumber(1, 6) first returns 1 + 41 % 6 = 6.
  g_randomState = g_randomState * 214013u + 2531011u;
  // The span is taken in 64 bits, so the full int range of 2^32 values does not overflow.
  long long span = static_cast<long long>(max) - min + 1;
  long long r = static_cast<long long>((g_randomState >> 16) & 0x7FFF);
  return static_cast<int>(min + r % span);
}

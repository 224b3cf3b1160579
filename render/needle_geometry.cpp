/*
 * Turns meter readings into needle angles and needle segments. The scale-fraction and deflection
 * functions map readings to a fraction of full scale or to degrees. The degree functions add the
 * zero angle, replace undefined results and hold the angle at the stops. The line functions turn
 * an angle in radians into a segment that runs from a fixed row above the pivot out to the tip.
 */
#include "render/needle_geometry.h"

#include <cmath>

#include "platform/numbers.h"

namespace {

// A needle end truncated toward zero, as ToInt takes it, but in 64 bits: the meter may stand
// anywhere a stored position reaches, and a needle near level sends its start far out.
long long TruncatedEnd(double value) { return FloorPosition(std::trunc(value)); }

}  // namespace

double MeterScaleFraction(const Text& kind, double current, double voltage, double ratedCurrent,
                          double ratedVoltage) {
  const bool galvanometer = kind == "流计单";
  const bool ammeter = kind == "流表单" || kind == "流表双";
  const bool voltmeter = kind == "压表单" || kind == "压表双";
  if (!galvanometer && !ammeter && !voltmeter) return 0.0;
  // Where the needle rests with no reading: 0.5 for the centre-zero galvanometer kind, otherwise
  // 0.
  const double rest = galvanometer ? 0.5 : 0.0;
  const double range = voltmeter ? ratedVoltage : ratedCurrent;
  // A zero range has no scale: the needle rests instead of taking 0/0 or x/0.
  if (std::isnan(range) || !RealGreater(range, 0.0)) return rest;
  double fraction;
  if (galvanometer) {
    // With a centre zero, a current equal to range gives 1, -range gives 0 and no current gives
    // 0.5. The result is not clamped here; MeterNeedleDegrees holds the angle at the stops.
    fraction = current / range / 2 + 0.5;
  } else if (ammeter) {
    fraction = current / range;
  } else {
    fraction = voltage / range;
  }
  // NaN can still come from a NaN reading or from dividing an infinite reading by an infinite
  // range.
  if (std::isnan(fraction)) return rest;
  return fraction;
}

double MeterNeedleDegrees(double zero, double fraction) {
  if (!std::isfinite(zero)) zero = kMeterTrueZero;
  // Example with the fallback zero 230.8: full scale gives 308.5, anything past 315.5 is held at
  // 315.5, and the low stop is 223.8.
  double angle = zero + 77.7 * fraction;
  if (std::isnan(angle)) angle = zero;
  if (RealLess(angle, zero - 7)) {
    angle = zero - 7;
  } else if (RealGreater(angle, (zero + 77.7) + 7)) {
    angle = (zero + 77.7) + 7;
  }
  return angle;
}

NeedleLine MeterNeedleLine(long long x, long long y, double radians) {
  const long long px = x + 73;
  const long long py = y + 95;
  NeedleLine line;
  line.tipX = TruncatedEnd(Cosine(radians) * 76 + px);
  line.tipY = TruncatedEnd(Sine(radians) * 76 + py);
  // The start is where the needle line crosses row py - 27, which is y + 68. Moving 27 rows up
  // along a line at this angle shifts x by 27 / tan.
  line.startX = TruncatedEnd(px - 27 / Tangent(radians));
  line.startY = y + 68;
  return line;
}

double MultimeterDeflection(int dial, double ohmKnob, double current, double voltage, double resistance) {
  static const double kOhmCentres[5] = {200000.0, 20000.0, 2000.0, 200.0, 20.0};
  static const double kVoltRanges[5] = {500.0, 250.0, 50.0, 10.0, 2.5};
  static const double kCurrentRanges[3] = {0.001, 0.01, 0.1};
  double deflection = 0.0;
  if (dial >= 2 && dial <= 6) {
    const double centre = kOhmCentres[dial - 2];
    // An infinite resistance leaves the needle at zero, and a short gives the full knob angle. A
    // resistance equal to the range's centre gives half: dial 4 (centre 2000) with 2000 ohms and
    // the knob at 90 gives 45.
    const double fraction = RealEqual(resistance, kInfiniteValue) ? 0.0 : centre / (resistance + centre);
    deflection = ohmKnob * fraction;
  } else if (dial >= 12 && dial <= 16) {
    // 90 degrees is full scale: dial 14 (range 50) with 25 volts gives 45. Dial positions 1 and
    // 7..11 give 0.
    deflection = voltage / kVoltRanges[dial - 12] * 90;
  } else if (dial >= 17 && dial <= 19) {
    deflection = current / kCurrentRanges[dial - 17] * 90;
  } else if (dial == 20) {
    deflection = current * 90;
  }
  // Values read from a damaged document must not make the needle angle undefined.
  if (std::isnan(deflection)) deflection = 0.0;
  return deflection;
}

double MultimeterNeedleDegrees(double zero, double deflection) {
  double angle = zero + deflection;
  // An infinite zero with a finite deflection stays infinite rather than NaN, and the stops below
  // then hold it at 219 or 321.
  if (std::isnan(angle)) angle = std::isfinite(zero) ? zero : kMultimeterNominalZero;
  if (RealLess(angle, 219)) {
    angle = 219;
  } else if (RealGreater(angle, 321)) {
    angle = 321;
  }
  return angle;
}

NeedleLine MultimeterNeedleLine(long long x, long long y, double radians) {
  NeedleLine line;
  line.tipX = TruncatedEnd(Cosine(radians) * 65 + x + 69);
  line.tipY = TruncatedEnd(Sine(radians) * 65 + y + 85);
  // Same construction as MeterNeedleLine, with row y + 73 lying 12 above the pivot row y + 85.
  line.startX = TruncatedEnd(x + 69 - 12 / Tangent(radians));
  line.startY = y + 73;
  return line;
}

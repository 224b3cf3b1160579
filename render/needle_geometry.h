// Needle angles and needle lines of the needle meters and of the multimeter on the
// experiment area. Angles are screen degrees growing clockwise (y down, 270 straight up);
// a needle is drawn from where it crosses a line a fixed height above its pivot to its tip,
// every coordinate truncated from the whole real sum.
#pragma once
#include "platform/text.h"

struct NeedleLine {
  long long startX = 0;
  long long startY = 0;
  long long tipX = 0;
  long long tipY = 0;
};

// Zero angle used in place of a needle zero that is not a finite number (a damaged document).
constexpr double kMeterTrueZero = 230.8;
constexpr double kMultimeterNominalZero = 225.0;

// Fraction of full scale a needle meter shows. A range that is not above 0 (or not a
// number) and a reading that is not a number leave the needle where it rests without
// current: 0, or mid-scale (0.5) for the centre-zero galvanometer. Unknown kinds give 0.
double MeterScaleFraction(const Text& kind, double current, double voltage, double ratedCurrent,
                          double ratedVoltage);
// Degrees after the stops: zero + 77.7 f, held between zero - 7 and zero + 84.7.
double MeterNeedleDegrees(double zero, double fraction);
// Needle of a meter whose body stands at (x, y): pivot (x + 73, y + 95), 76 long, drawn
// from the line y + 68.
NeedleLine MeterNeedleLine(long long x, long long y, double radians);

// Deflection in degrees for a dial position (ohm ranges scale by the ohm-zero knob angle).
double MultimeterDeflection(int dial, double ohmKnob, double current, double voltage, double resistance);
// Degrees, zero + deflection held between 219 and 321.
double MultimeterNeedleDegrees(double zero, double deflection);
// Needle of a multimeter whose body stands at (x, y): pivot (x + 69, y + 85), 65 long,
// drawn from the line y + 73.
NeedleLine MultimeterNeedleLine(long long x, long long y, double radians);

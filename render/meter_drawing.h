// Needle meters, the rheostat and part labels on the experiment area.
#pragma once
#include <vector>

#include "platform/text.h"

struct Canvas;

// Draws the needle meter at `index` (1-based in Experiment.Parts()) on BackCanvas: body,
// zero screw and the red needle. Returns the needle angle in radians after the stops. The
// needle zero and range come from the record; a range that is not above 0 leaves the needle
// where it rests without current, and the result is always a finite number.
double DrawMeter(int index);

// A single-range meter's face carries no printed numbers: its range is the user's to set, so
// the numbers are written at run time, 0 to the range at the scale's six long marks.
// ScaleNumberText is a number as the face shows it: at most 3 significant digits (whole
// numbers in full), no trailing zeros, an exponent only below 1e-4 or from 1e7 on.
Text ScaleNumberText(double value);
// The six numbers for a range; none when the range is not above 0 or not a number.
std::vector<Text> SingleRangeScaleTexts(double range);
// Where the number of long mark m (0..5) is centred, relative to the meter's top-left.
struct ScalePoint {
  double x = 0.0;
  double y = 0.0;
};
ScalePoint SingleRangeScalePoint(int mark);
// Writes the numbers on canvas for a single-range meter whose top-left is at (x, y). Where
// the six do not fit side by side only the two ends are written. Canvas font and text colour
// are left as they were. 64-bit: the meter may lie anywhere a stored position reaches.
void DrawSingleRangeScale(Canvas& canvas, long long x, long long y, double range);

// The rheostat at (x, y) with its slider at `slider` pixels (0..100) from the left stop.
void DrawRheostat(long long x, long long y, int slider);

// A label split for writing: head in the large (or small) font, the tail from the first
// ASCII digit on as a subscript, offset pixels from x.
struct LabelLayout {
  Text head;
  Text tail;
  bool hasTail = false;
  int offset = 0;
};
LabelLayout LayoutComponentLabel(const Text& text, int big);

// Writes a part label on canvas with its top-left at (x, y): big 1 uses 14 pt bold for the
// head, anything else 11 pt; the tail is 10 pt regular. Leaves the canvas font size and
// boldness as last set; face and text colour are the canvas's own.
void DrawComponentLabel(Canvas& canvas, const Text& text, int big, long long x, long long y);

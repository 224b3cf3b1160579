// Needle meters, the rheostat and part labels on the experiment area.
#pragma once
#include "platform/text.h"

struct Canvas;

// Draws the needle meter at `index` (1-based in ExperimentComponents) on BackCanvas: body,
// zero screw and the red needle. Returns the needle angle in radians after the stops. The
// needle zero and range come from the record; a range that is not above 0 leaves the needle
// where it rests without current, and the result is always a finite number.
double DrawMeter(int index);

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

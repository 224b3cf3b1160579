// What every layout uses: the frame's quantities of one call and the drawing steps, each
// truncating its coordinates toward zero and honouring the test recording.
#pragma once
#include "diagram/layouts/layout_notation.h"

struct LayoutFrame {
  const LayoutCall& call;
  double x;
  double y;
  double W;
  double H;
  double U;
  double V;
  double cw;
  double ch;
  Text E;
  const TextList& members;
  const TextList& orientation;
};

LayoutFrame MakeLayoutFrame(const LayoutCall& call);

// Member k (1-based) or the empty text when the record has fewer members; likewise Ok.
const Text& LayoutMember(const LayoutFrame& frame, int k);
const Text& LayoutOrientation(const LayoutFrame& frame, int k);
// uk and vk of a member label: its part name's size in grid units (1.0 for a real part).
double LayoutMemberWidth(const LayoutFrame& frame, const Text& label);
double LayoutMemberHeight(const LayoutFrame& frame, const Text& label);

void LayoutPenWidth(int width);
void LayoutHLine(double x1, double x2, double y);
void LayoutVLine(double x, double y1, double y2);
void LayoutDot(double x, double y);
// The recursive call: element label in the box (X, Y) truncated, w by h, with the call's own
// floating nets, parts, pseudo parts and mark style.
void LayoutDraw(const LayoutFrame& frame, const Text& label, double X, double Y, double w, double h,
                const Text& orientation = Text(), int thirdSide = 0);

// The layouts written as code; each returns false for a kind mark it does not hold.
bool DrawSeriesParallelOrSource(const LayoutFrame& frame);
bool DrawDanglingBranches(const LayoutFrame& frame);
bool DrawThreeTerminalGroup(const LayoutFrame& frame);

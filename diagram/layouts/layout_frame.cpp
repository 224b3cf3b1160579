/*
 * Builds the frame of quantities that every layout reads for one call, and supplies the drawing
 * steps the layouts use. Each step first truncates its coordinates to whole pixels. It then either
 * appends a step to the vector set by SetLayoutRecording or draws on the diagram canvas, so that
 * one switch redirects every layout at once. The frame holds references to the call and to its
 * record's lists, so it must not outlive the call.
 */
#include "diagram/layouts/layout_frame.h"

#include "platform/numbers.h"

namespace {
// This pointer is shared by all the steps, and while it is non-null nothing is drawn. The caller
// owns the vector and must keep it alive until it passes nullptr again.
std::vector<LayoutStep>* g_recording = nullptr;

LayoutStep Step(LayoutStepKind kind, int a, int b = 0, int c = 0) {
  LayoutStep step;
  step.kind = kind;
  step.a = a;
  step.b = b;
  step.c = c;
  return step;
}
const Text kNoText;
}  // namespace

void SetLayoutRecording(std::vector<LayoutStep>* steps) { g_recording = steps; }

LayoutFrame MakeLayoutFrame(const LayoutCall& call) {
  const PseudoPart& record = call.record;
  // U and V are the record's size in grid units, and cw and ch are pixels per unit. For example, a
  // call 192 pixels wide over a record 2 units wide gives cw = 96.
  double U = record.width;
  double V = record.height;
  return LayoutFrame{call,
                     static_cast<double>(call.x),
                     static_cast<double>(call.y),
                     call.width,
                     call.height,
                     U,
                     V,
                     call.width / U,
                     call.height / V,
                     TextRight(call.label, 2),
                     record.members,
                     record.orientation};
}

const Text& LayoutMember(const LayoutFrame& frame, int k) {
  // k is 1-based: 0, negative values and indexes past the end all return the shared empty text.
  if (k < 1 || static_cast<size_t>(k) > frame.members.size()) return kNoText;
  return frame.members[k - 1];
}

const Text& LayoutOrientation(const LayoutFrame& frame, int k) {
  if (k < 1 || static_cast<size_t>(k) > frame.orientation.size()) return kNoText;
  return frame.orientation[k - 1];
}

double LayoutMemberWidth(const LayoutFrame& frame, const Text& label) {
  return LayoutWidthOf(StripTerminalSuffix(label), frame.call.pseudoParts);
}

double LayoutMemberHeight(const LayoutFrame& frame, const Text& label) {
  return LayoutHeightOf(StripTerminalSuffix(label), frame.call.pseudoParts);
}

void LayoutPenWidth(int width) {
  if (g_recording) {
    g_recording->push_back(Step(LayoutStepKind::kPenWidth, width));
    return;
  }
  DiagramPenWidth(width);
}

void LayoutHLine(double x1, double x2, double y) {
  int a = ToInt(x1), b = ToInt(x2), c = ToInt(y);
  if (g_recording) {
    g_recording->push_back(Step(LayoutStepKind::kHLine, a, b, c));
    return;
  }
  DiagramHLine(a, b, c);
}

void LayoutVLine(double x, double y1, double y2) {
  int a = ToInt(x), b = ToInt(y1), c = ToInt(y2);
  if (g_recording) {
    g_recording->push_back(Step(LayoutStepKind::kVLine, a, b, c));
    return;
  }
  DiagramVLine(a, b, c);
}

void LayoutDot(double x, double y) {
  int a = ToInt(x), b = ToInt(y);
  if (g_recording) {
    g_recording->push_back(Step(LayoutStepKind::kDot, a, b));
    return;
  }
  DiagramDot(a, b);
}

void LayoutDraw(const LayoutFrame& frame, const Text& label, double X, double Y, double w, double h,
                const Text& orientation, int thirdSide) {
  int left = ToInt(X), top = ToInt(Y);
  if (g_recording) {
    // Only the box's corner is truncated here; w and h stay fractional in the recorded step.
    g_recording->push_back(
        LayoutStep{LayoutStepKind::kDraw, left, top, 0, w, h, label, orientation, thirdSide});
    return;
  }
  const LayoutCall& call = frame.call;
  DrawPseudoPart(label, call.floatingNets, call.parts, call.pseudoParts, left, top, w, h, call.markStyle,
                 thirdSide, orientation);
}

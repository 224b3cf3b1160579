// The series chain "-", the parallel group "|" and the pseudo source "*": their members come
// in lists of any length, so they are written as loops rather than in the notation.
#include "diagram/layouts/layout_frame.h"
#include "model/program_state.h"

namespace {

void DrawSeries(const LayoutFrame& f) {
  int n = static_cast<int>(f.members.size());
  // Each left edge is x plus the running real sum, so rounding does not accumulate.
  double a = 0.0;
  if (f.E == "∧") {
    for (int k = 1; k <= n; ++k) {
      const Text& member = LayoutMember(f, k);
      double wk = LayoutMemberWidth(f, member) * f.cw;
      LayoutDraw(f, member, f.x + a, f.y, wk, f.H);
      a = a + wk;
    }
  } else if (f.E == "∨") {
    for (int k = n; k >= 1; --k) {
      const Text& member = LayoutMember(f, k);
      double wk = LayoutMemberWidth(f, member) * f.cw;
      LayoutDraw(f, OppositeTerminalLabel(member), f.x + a, f.y, wk, f.H);
      a = a + wk;
    }
  }
}

void DrawParallel(const LayoutFrame& f) {
  int n = static_cast<int>(f.members.size());
  double b = 0.0, h1 = 0.0, hn = 0.0;
  for (int k = 1; k <= n; ++k) {
    const Text& member = LayoutMember(f, k);
    double hk = LayoutMemberHeight(f, member) * f.ch;
    if (k == 1) h1 = hk;
    if (k == n && n > 1) hn = hk;
    double Yk = f.y + b;
    b = b + hk;
    if (f.E == "∧") {
      LayoutDraw(f, member, f.x + f.cw / 4, Yk, f.W - f.cw / 2, hk);
    } else if (f.E == "∨") {
      LayoutDraw(f, OppositeTerminalLabel(member), f.x + f.cw / 4, Yk, f.W - f.cw / 2, hk);
    }
  }
  LayoutPenWidth(0);
  LayoutHLine(f.x, f.x + f.cw / 4, f.y + f.H / 2);
  LayoutHLine(f.x + f.W - f.cw / 4, f.x + f.W + 1, f.y + f.H / 2);
  LayoutVLine(f.x + f.cw / 4, f.y + h1 / 2, f.y + f.H - hn / 2);
  LayoutVLine(f.x + f.W - f.cw / 4, f.y + h1 / 2, f.y + f.H - hn / 2);
  LayoutPenWidth(5);
  LayoutDot(f.x + f.cw / 4, f.y + f.H / 2);
  LayoutDot(f.x + f.W - f.cw / 4, f.y + f.H / 2);
  LayoutPenWidth(0);
}

// Follows the power-direction setting, not the entering end; empty entries are switches that
// were not folded and take no cell.
void DrawPseudoSource(const LayoutFrame& f) {
  double a = 0.0;
  int side = State().DiagramSourcePlusSide;
  if (side == 0) {
    for (int k = 1; k <= 3; ++k) {
      const Text& member = LayoutMember(f, k);
      if (member.empty()) continue;
      LayoutDraw(f, member, f.x + a, f.y, f.cw, f.H);
      a = a + f.cw;
    }
  } else if (side == 1) {
    for (int k = 3; k >= 1; --k) {
      const Text& member = LayoutMember(f, k);
      if (member.empty()) continue;
      LayoutDraw(f, OppositeTerminalLabel(member), f.x + a, f.y, f.cw, f.H);
      a = a + f.cw;
    }
  }
}

}  // namespace

bool DrawSeriesParallelOrSource(const LayoutFrame& frame) {
  const Text& kind = frame.call.record.kindMark;
  if (kind == "-") {
    DrawSeries(frame);
  } else if (kind == "|") {
    DrawParallel(frame);
  } else if (kind == "*") {
    DrawPseudoSource(frame);
  } else {
    return false;
  }
  return true;
}

// The shorted part "@" (in the notation) and the dangling branches "&" (a loop over any number
// of members, so written as code). Both meet the rest of the diagram at their left end only.
#include "diagram/layouts/layout_frame.h"

std::span<const LayoutText> ShortedPartLayoutTexts() {
  static const LayoutText table[] = {
      {"@", u8R"(
1. Draw(M1; x + cw/4, y + ch/16; W − cw/4, H − ch/8)
2. Pen width 0.
3. HL(x, x + cw/4, y + H/2)
4. VL(x + cw/4, y + H/2, y + H − ch/32)
5. VL(x + W, y + H/2, y + H − ch/32)
6. HL(x + cw/4, x + W, y + H − ch/32)
7. Pen width 5; Dot(x + cw/4, y + H/2); pen width 0.
)"},
  };
  return table;
}

// Only the "∧" label of a dangling group is ever put in the nets; entered otherwise it shows
// its lead, bus and dot without members.
bool DrawDanglingBranches(const LayoutFrame& f) {
  if (f.call.record.kindMark != "&") return false;
  int n = static_cast<int>(f.members.size());
  double b = 0.0, h1 = 0.0, hn = 0.0;
  for (int k = 1; k <= n; ++k) {
    const Text& member = LayoutMember(f, k);
    double hk = LayoutMemberHeight(f, member) * f.ch;
    if (k == 1) h1 = hk;
    if (k == n && n > 1) hn = hk;
    double Yk = f.y + b;
    b = b + hk;
    if (f.E == "∧") LayoutDraw(f, member, f.x + f.cw / 4, Yk, f.W - f.cw / 4, hk);
  }
  LayoutPenWidth(0);
  LayoutHLine(f.x, f.x + f.cw / 4, f.y + f.H / 2);
  LayoutVLine(f.x + f.cw / 4, f.y + h1 / 2, f.y + f.H - hn / 2);
  LayoutPenWidth(5);
  LayoutDot(f.x + f.cw / 4, f.y + f.H / 2);
  LayoutPenWidth(0);
  return true;
}

// The staircases of three-terminal members with like ends joined: "≡", "\", "/", "∴" and
// "∵". Their members come in lists of any length and carry an orientation from member to
// member, so they are written as code.
#include "diagram/layouts/layout_frame.h"
#include "platform/numbers.h"

namespace {

// True only for the two texts "左" and "右". NextOrientation uses it so that a rule applies only
// when the orientation it starts from is one of these two.
bool IsSideText(const Text& text) { return text == "左" || text == "右"; }

// The orientation of member k by its kind's rule; o keeps the value of the member before when
// the rule does not apply (or the member's end is neither "○" nor "●").
void NextOrientation(const LayoutFrame& f, const Text& kind, const Text& member, Text& o) {
  // The rule keys on TextRight(member, 2). "○" selects the first choice in each branch below and
  // "●" the second. Any other result returns at once, so o keeps the value it had after the member
  // before.
  Text m = TextRight(member, 2);
  bool left = m == "○", right = m == "●";
  if (!left && !right) return;
  const Text& O1 = LayoutOrientation(f, 1);
  // "≡" takes its side from the call's orientation instead of O1, the same for every member: "○"
  // keeps that side text and "●" gets SwapLeftRight of it. If the call's orientation is not a side
  // text, o stays as it was.
  if (kind == "≡") {
    const Text& R = f.call.orientation;
    if (IsSideText(R)) o = left ? R : SwapLeftRight(R);
  } else if (kind == "\\") {
    // "\\" applies only when O1 is exactly "左". Under "∧" a "○" end gets "左" and a "●" end "右",
    // and "∨" gives the reverse. An E that is neither leaves o unchanged.
    if (O1 != "左") return;
    if (f.E == "∧") o = left ? "左" : "右";
    if (f.E == "∨") o = left ? "右" : "左";
  } else if (kind == "/") {
    // "/" works the same way but relative to O1 and for either side text: under "∧" "○" keeps O1
    // and "●" swaps it, and under "∨" it is the other way round.
    if (!IsSideText(O1)) return;
    if (f.E == "∧") o = left ? O1 : SwapLeftRight(O1);
    if (f.E == "∨") o = left ? SwapLeftRight(O1) : O1;
  } else if (IsSideText(O1)) {  // "∴", "∵"
    o = left ? O1 : SwapLeftRight(O1);
  }
}

// Steps 4 to 9 of the staircase with its third-terminal bus above (lower false) or below.
void DrawStaircase(const LayoutFrame& f, const Text& kind, bool lower, bool rightEnd, int memberSide) {
  double x = f.x, y = f.y, W = f.W, H = f.H, cw = f.cw, ch = f.ch;
  int n = static_cast<int>(f.members.size());
  // With the bus above, oy moves every member down by ch/4 to make room for it. Either way the bus
  // lies ch/4 inside the box's top or bottom edge and is tied to that edge at x + W/2.
  double oy = lower ? 0.0 : ch / 4;
  double busY = lower ? y + H - ch / 4 : y + ch / 4;
  if (lower) {
    LayoutVLine(x + W / 2, y + H, y + H - ch / 4);
    LayoutHLine(x + 3 * cw / 4, x + W - 3 * cw / 4, y + H - ch / 4);
    LayoutVLine(x + cw / 4, y + ch / 2, y + H - 3 * ch / 4);
    LayoutVLine(x + W - cw / 4, y + ch / 2, y + H - 3 * ch / 4);
  } else {
    LayoutVLine(x + W / 2, y, y + ch / 4);
    LayoutHLine(x + 3 * cw / 4, x + W - 3 * cw / 4, y + ch / 4);
    LayoutVLine(x + cw / 4, y + 3 * ch / 4, y + n * ch - ch / 4);
    LayoutVLine(x + W - cw / 4, y + 3 * ch / 4, y + n * ch - ch / 4);
  }
  Text o;
  double a = 0.0, b = 0.0;
  for (int k = 1; k <= n; ++k) {
    const Text& member = LayoutMember(f, k);
    // Member k sits on a diagonal, one cw by ch cell per step. For cw = 20, ch = 16 and the bus
    // above, member 3 lands at ToInt(x + 5 + 40), ToInt(y + 4 + 32).
    double Xk = ToInt(x + cw / 4 + a), Yk = ToInt(y + oy + b);
    a = a + cw;
    b = b + ch;
    NextOrientation(f, kind, member, o);
    LayoutPenWidth(0);
    LayoutDraw(f, member, Xk, Yk, cw, ch, o, memberSide);
    if (lower) {
      // When the bus is below, the middle stub leaves from the member's bottom edge Yk + ch; when
      // it is above, it leaves from the top edge.
      LayoutVLine(Xk + cw / 2, Yk + ch, y + H - ch / 4);
    } else {
      LayoutVLine(Xk + cw / 2, Yk, y + ch / 4);
    }
    // Both ends of the member run out to the side verticals at its own middle height.
    LayoutHLine(Xk, x + cw / 4, Yk + ch / 2);
    LayoutHLine(Xk + cw, x + W - cw / 4, Yk + ch / 2);
    // With the bus above, member 1's middle is y + 3ch/4 and member n's is y + n·ch − ch/4,
    // exactly the ends of the side verticals drawn above. Those joints are corners, so only inner
    // members get junction dots.
    if (1 < k && k < n) {
      LayoutPenWidth(5);
      LayoutDot(Xk + cw / 2, busY);
      LayoutDot(x + cw / 4, Yk + ch / 2);
      LayoutDot(x + W - cw / 4, Yk + ch / 2);
      LayoutPenWidth(0);
    }
  }
  // Closing dots go on the bus's tie point and the near lead's joint, and on the far lead's joint
  // only when rightEnd; "∴" passes false because it has no right lead.
  LayoutPenWidth(5);
  LayoutDot(x + W / 2, busY);
  LayoutDot(x + cw / 4, y + H / 2);
  if (rightEnd) LayoutDot(x + W - cw / 4, y + H / 2);
  LayoutPenWidth(0);
}

// Steps 1 to 7 of "/" (and "∵") entering at "∧": the third-terminal bus tied to the left
// lead over the top.
void DrawTiedFromLeft(const LayoutFrame& f, const Text& kind) {
  double x = f.x, y = f.y, W = f.W, H = f.H, cw = f.cw, ch = f.ch;
  int n = static_cast<int>(f.members.size());
  LayoutVLine(x + cw / 4, y + H / 2, y + ch / 8);
  // The near lead climbs to y + ch/8 and runs right to x + cw(n+1)/2, the midpoint between the
  // first stub at x + cw and the last at x + n·cw before rounding. For n = 3 that is x + 2cw,
  // member 2's stub. From there it drops to the bus at y + 3ch/8.
  LayoutHLine(x + cw / 4, x + cw * (n + 1) / 2, y + ch / 8);
  LayoutVLine(x + cw * (n + 1) / 2, y + ch / 8, y + 3 * (ch / 8));
  LayoutHLine(x + cw, x + W - 3 * cw / 4, y + 3 * (ch / 8));
  // These verticals stand at x + cw/2 and x + W − cw/4 and run from member 1's middle, y + 3ch/8 +
  // ch/2, down to member n's.
  LayoutVLine(x + cw / 2, y + 7 * ch / 8, y + n * ch - ch / 8);
  LayoutVLine(x + W - cw / 4, y + 7 * ch / 8, y + n * ch - ch / 8);
  Text o;
  double a = 0.0, b = 0.0;
  for (int k = 1; k <= n; ++k) {
    const Text& member = LayoutMember(f, k);
    double Xk = ToInt(x + cw / 2 + a), Yk = ToInt(y + 3 * (ch / 8) + b);
    a = a + cw;
    b = b + ch;
    NextOrientation(f, kind, member, o);
    LayoutPenWidth(0);
    LayoutDraw(f, member, Xk, Yk, cw, ch, o);
    LayoutVLine(Xk + cw / 2, Yk, y + 3 * (ch / 8));
    LayoutHLine(Xk, x + cw / 2, Yk + ch / 2);
    LayoutHLine(Xk + cw, x + W - cw / 4, Yk + ch / 2);
    // As in the staircase, the first and last members meet the verticals at their ends. The
    // closing dots are left to DrawThreeTerminalGroup.
    if (1 < k && k < n) {
      LayoutPenWidth(5);
      LayoutDot(Xk + cw / 2, y + 3 * (ch / 8));
      LayoutDot(x + cw / 2, Yk + ch / 2);
      LayoutDot(x + W - cw / 4, Yk + ch / 2);
      LayoutPenWidth(0);
    }
  }
}

// "/" entering at "∨": the mirror image, tied to the right lead.
void DrawTiedFromRight(const LayoutFrame& f) {
  double x = f.x, y = f.y, W = f.W, H = f.H, cw = f.cw, ch = f.ch;
  int n = static_cast<int>(f.members.size());
  LayoutVLine(x + W - cw / 4, y + H / 2, y + ch / 8);
  // Stubs here run from x + 3cw/4 to x + n·cw − cw/4, so the drop at x + cw/4 + n·cw/2 again sits
  // at their midpoint. The far lead climbs over the top and runs left to it.
  LayoutHLine(x + W - cw / 4, x + cw / 4 + cw * n / 2, y + ch / 8);
  LayoutVLine(x + cw / 4 + cw * n / 2, y + ch / 8, y + 3 * (ch / 8));
  LayoutHLine(x + 3 * cw / 4, x + W - cw, y + 3 * (ch / 8));
  LayoutVLine(x + cw / 4, y + 7 * ch / 8, y + n * ch - ch / 8);
  LayoutVLine(x + W - cw / 2, y + 7 * ch / 8, y + n * ch - ch / 8);
  Text o;
  double a = 0.0, b = 0.0;
  for (int k = 1; k <= n; ++k) {
    const Text& member = LayoutMember(f, k);
    double Xk = ToInt(x + cw / 4 + a), Yk = ToInt(y + 3 * (ch / 8) + b);
    a = a + cw;
    b = b + ch;
    // Only the "/" branch below calls this function, so the kind is fixed.
    NextOrientation(f, "/", member, o);
    LayoutPenWidth(0);
    LayoutDraw(f, member, Xk, Yk, cw, ch, o);
    LayoutVLine(Xk + cw / 2, Yk, y + 3 * (ch / 8));
    LayoutHLine(Xk, x + cw / 4, Yk + ch / 2);
    LayoutHLine(Xk + cw, x + W - cw / 2, Yk + ch / 2);
    if (1 < k && k < n) {
      LayoutPenWidth(5);
      LayoutDot(Xk + cw / 2, y + 3 * (ch / 8));
      LayoutDot(x + cw / 4, Yk + ch / 2);
      LayoutDot(x + W - cw / 2, Yk + ch / 2);
      LayoutPenWidth(0);
    }
  }
  // This function draws its own closing dots, on the drop point and the near lead's joint; no
  // far-lead dot is drawn on this path.
  LayoutPenWidth(5);
  LayoutDot(x + cw / 4 + cw * n / 2, y + 3 * (ch / 8));
  LayoutDot(x + cw / 4, y + H / 2);
  LayoutPenWidth(0);
}

// The near lead is always drawn; the far lead only when rightLead is set, which "∴" and "∵" leave
// false.
void DrawLeads(const LayoutFrame& f, bool rightLead) {
  LayoutPenWidth(0);
  LayoutHLine(f.x, f.x + f.cw / 4, f.y + f.H / 2);
  if (rightLead) LayoutHLine(f.x + f.W, f.x + f.W - f.cw / 4, f.y + f.H / 2);
}

}  // namespace

// Returns false only when the kind mark is none of the five handled here. A handled kind returns
// true even when it draws nothing, as "∴" and "∵" do for any E but "∧". It also returns true when
// it draws only leads, as "/" does for an E that is neither "∧" nor "∨" and "≡" does for a
// thirdSide other than 0 or 1.
bool DrawThreeTerminalGroup(const LayoutFrame& f) {
  const Text& kind = f.call.record.kindMark;
  int n = static_cast<int>(f.members.size());
  if (kind == "≡") {
    // Chosen by the third side handed down, like a three-terminal part; E is not looked at.
    DrawLeads(f, true);
    if (f.call.thirdSide == 0) DrawStaircase(f, kind, false, true, 0);
    if (f.call.thirdSide == 1) DrawStaircase(f, kind, true, true, 1);
  } else if (kind == "\\") {
    DrawLeads(f, true);
    // "\\" draws the same staircase for either E; E reaches it only through NextOrientation.
    DrawStaircase(f, kind, false, true, 0);
  } else if (kind == "∴") {
    if (f.E != "∧") return true;
    DrawLeads(f, false);
    DrawStaircase(f, kind, false, false, 0);
  } else if (kind == "/") {
    DrawLeads(f, true);
    if (f.E == "∧") {
      DrawTiedFromLeft(f, kind);
      // DrawTiedFromLeft leaves its closing dots to the caller: the bus's drop point here, plus
      // the far lead's joint, which "∵" below omits.
      LayoutPenWidth(5);
      LayoutDot(f.x + f.cw * (n + 1) / 2, f.y + 3 * (f.ch / 8));
      LayoutDot(f.x + f.W - f.cw / 4, f.y + f.H / 2);
      LayoutPenWidth(0);
    } else if (f.E == "∨") {
      DrawTiedFromRight(f);
    }
  } else if (kind == "∵") {
    if (f.E != "∧") return true;
    DrawLeads(f, false);
    DrawTiedFromLeft(f, kind);
    LayoutPenWidth(5);
    LayoutDot(f.x + f.cw * (n + 1) / 2, f.y + 3 * (f.ch / 8));
    LayoutPenWidth(0);
  } else {
    return false;
  }
  return true;
}

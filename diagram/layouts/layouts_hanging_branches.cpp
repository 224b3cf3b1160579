// A three-terminal element M1 with members hanging at its ends: "$", "!", "^" and "~". M1 gets
// O1 (swapped when entered at "∨"); the hanging members keep their own labels. No dots.
#include "diagram/layouts/layout_notation.h"

std::span<const LayoutText> HangingBranchLayoutTexts() {
  static const LayoutText table[] = {
      // X1 and Y1 are the whole-pixel corner M1 receives; they are named before the branches
      // so that the steps after them still have a value when the entering end is neither
      // mark and M1 is not drawn.
      {"$", u8R"(
X1 = ⌊x + cw/4⌋; Y1 = ⌊y + h2⌋
Before the test of E:
1. Pen width 0.
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
4. VL(x + cw/4, y + H/2, y + h2 + h1/2)
5. VL(x + W − cw/4, y + H/2, y + h2 + h1/2)
Entering "∧":
6. Draw(M1; x + cw/4, y + h2; w1, h1; O1)
Entering "∨":
6. Draw(M1; x + cw/4, y + h2; w1, h1; swap(O1))
After the test of E:
7. VL(X1 + w1/2, Y1, y + h2/2)
8. HL(X1 + w1/2, X1 + w1, y + h2/2)
9. HL(X1 + w1, x + W − cw/4, Y1 + h1/2)
10. Draw(M2; x + cw/4 + w1, y; w2, h2)
)"},
      {"!", u8R"(
wm = max(u1, u2)·cw
Before the test of E:
pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, y + ch/8)
2. HL(x + cw/4, x + cw/2 + wm/2, y + ch/8)
3. Draw(M1; x + cw/2, y + ch/8; wm, h1; O1)
4. HL(x + cw/2 + wm, x + W − cw/4, y + ch/8 + h1/2)
5. VL(x + W − cw/4, y + ch/8 + h1/2, y + H/2)
6. Draw(M2; x + cw/2, y + ch/8 + h1; wm, h2)
7. VL(x + cw/2, y + ch/8 + h1/2, y + ch/8 + h1 + h2/2)
Entering "∨":
1. VL(x + cw/4, y + H/2, y + ch/8 + h1/2)
2. HL(x + cw/4, x + cw/2, y + ch/8 + h1/2)
3. Draw(M1; x + cw/2, y + ch/8; wm, h1; swap(O1))
4. HL(x + cw/2 + wm/2, x + W − cw/4, y + ch/8)
5. VL(x + W − cw/4, y + ch/8, y + H/2)
6. Draw(M2; x + cw/2, y + ch/4 + h1; wm, h2)
7. VL(x + W − cw/2, y + ch/8 + h1/2, y + 3·(ch/16) + h1)
8. HL(x + cw/2, x + W − cw/2, y + 3·(ch/16) + h1)
9. VL(x + cw/2, y + 3·(ch/16) + h1, y + ch/4 + h1 + h2/2)
)"},
      {"^", u8R"(
hm = max(v1, v3)·ch; w2′ = max(u2·cw, u1·cw + u3·cw)
Entering "∧":
1. Pen width 0.
2. HL(x, x + cw/4, y + H/2)
3. VL(x + cw/4, y + H/2, y + ch/8)
4. HL(x + cw/4, x + cw/2 + w1/2, y + ch/8)
5. Draw(M1; x + cw/2, y + ch/8; w1, hm; O1)
6. Draw(M3; x + cw/2 + w1, y + ch/8; w3, hm)
7. VL(x + cw/2, y + ch/8 + hm/2, y + ch/8 + hm + h2/2)
8. Draw(M2; x + cw/2, y + ch/8 + hm; w2′, h2)
)"},
      {"~", u8R"(
hm = max(v1, v3)·ch; w23 = max(u2, u3)·cw
Entering "∧":
1. Pen width 0.
2. HL(x, x + cw/4, y + H/2)
3. VL(x + cw/4, y + H/2, y + h2 + hm/2)
4. Draw(M1; x + cw/4, y + h2; w1, hm; O1)
5. VL(x + cw/4 + w1/2, y + h2/2, y + h2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h2/2)
7. Draw(M2; x + cw/4 + w1, y; w23, h2)
8. Draw(M3; x + cw/4 + w1, y + h2; w23, hm)
)"},
  };
  return table;
}

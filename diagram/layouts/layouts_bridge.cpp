// The five-branch bridge "#": two rows joined by two buses, the cross branch in a middle band
// with its left end tied up to the upper wire and its right end down to the lower wire.
#include "diagram/layouts/layout_notation.h"

std::span<const LayoutText> BridgeLayoutTexts() {
  // Y3 and Y4 are the whole-pixel tops the cross branch and the lower row receive; the lower
  // row's wire and the cross branch's verticals are measured from them.
  static const LayoutText table[] = {
      {"#", u8R"(
Before the test of E:
1. Pen width 0.
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W − cw/4, x + W, y + H/2)
Entering "∧":
hT = max(v1, v2)·ch; hB = max(v4, v5)·ch; wL = max(u1, u4)·cw; wR = max(u2, u5)·cw
X3 = x + cw/2 + wL; Y3 = ⌊y + hT/2 + ch/2⌋; Y4 = ⌊y + V·ch − hB⌋
4. Draw(M1; x + cw/4, y; wL, hT)
5. Draw(M2; x + U·cw − cw/4 − wR, y; wR, hT)
6. HL(x + cw/4 + wL, x + U·cw − cw/4 − wR, y + hT/2)
7. Draw(M3; X3, Y3; w3, h3)
8. VL(x + cw/2 + wL, y + hT/2, Y3 + h3/2)
9. VL(x + cw/2 + wL + w3, Y3 + h3/2, y + V·ch − hB/2)
10. Draw(M4; x + cw/4, Y4; wL, hB)
11. Draw(M5; x + U·cw − cw/4 − wR, Y4; wR, hB)
12. HL(x + cw/4 + wL, x + U·cw − cw/4 − wR, Y4 + hB/2)
13. VL(x + cw/4, y + hT/2, y + H − hB/2)
14. VL(x + W − cw/4, y + hT/2, y + H − hB/2)
15. Pen width 5.
16. Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2)
17. Dot(x + cw/2 + wL, y + hT/2)
18. Dot(x + cw/2 + wL + w3, y + V·ch − hB/2)
19. Pen width 0.
Entering "∨":
hT = max(v2, v1)·ch; hB = max(v4, v5)·ch; wL = max(u2, u5)·cw; wR = max(u1, u4)·cw
X3 = x + cw/2 + wL; Y3 = ⌊y + hT/2 + ch/2⌋; Y4 = ⌊y + V·ch − hB⌋
4. Draw(opp(M2); x + cw/4, y; wL, hT)
5. Draw(opp(M1); x + U·cw − cw/4 − wR, y; wR, hT)
6. HL(x + cw/4 + wL, x + U·cw − cw/4 − wR, y + hT/2)
7. Draw(M3; X3, Y3; w3, h3)
8. VL(x + cw/2 + wL, y + hT/2, Y3 + h3/2)
9. VL(x + cw/2 + wL + w3, Y3 + h3/2, y + V·ch − hB/2)
10. Draw(opp(M5); x + cw/4, Y4; wL, hB)
11. Draw(opp(M4); x + U·cw − cw/4 − wR, Y4; wR, hB)
12. HL(x + cw/4 + wL, x + U·cw − cw/4 − wR, Y4 + hB/2)
13. VL(x + cw/4, y + hT/2, y + H − hB/2)
14. VL(x + W − cw/4, y + hT/2, y + H − hB/2)
15. Pen width 5.
16. Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2)
17. Dot(x + cw/2 + wL, y + hT/2)
18. Dot(x + cw/2 + wL + w3, y + V·ch − hB/2)
19. Pen width 0.
)"},
  };
  return table;
}

// Single three-terminal kinds whose M1 sits in the upper row with its third terminal on a rail
// along the box's top line y + ch/8 that runs to the far vertical.
#include "diagram/layouts/layout_notation.h"

// Returns a span over the static table below, so callers read its four entries without a copy and
// in the order written. Each entry pairs a mark string with a raw UTF-8 layout text. In every text
// M1 is drawn at y + ch/8, so its top lies on the rail, and the rail ends at M1's top middle. The
// vertical on the rail's side starts at y + ch/8, while the other starts lower, at y + ch/8 +
// R1/2, the middle of M1's row. For ≮ with ch = 16, R1 = 30, R2 = 40 under "∧", the rail and the
// far vertical start at y + 2, and the near vertical runs from y + 17 to y + H − 20.
std::span<const LayoutText> SingleTopRailLayoutTexts() {
  // The static local is built on the first call and outlives it, so the returned span stays valid.
  // Under "∨" every text reverses the column order, draws each member other than M1 through opp(
  // ), gives M1 swap(O1) and moves the rail to the near side. In "≯" under "∧" the rail's end is
  // measured back from the far vertical by w4 + Wc/2 instead of forward from M1's left edge.
  static const LayoutText table[] = {
      {"≮", u8R"(
R1 = h1; R2 = max(v2, v3)·ch; Wc = max(u1, u2)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8 + R1/2, y + H − R2/2)
2. VL(x + W − cw/4, y + ch/8, y + H − R2/2)
3. Draw(M1; x + cw/4, y + ch/8; Wc, R1; O1)
4. Draw(M2; x + cw/4, y + ch/8 + R1; Wc, R2)
5. Draw(M3; x + cw/4 + Wc, y + ch/8 + R1; w3, R2)
6. HL(x + cw/4 + Wc/2, x + W − cw/4, y + ch/8)
7. VL(x + cw/4 + Wc, y + ch/8 + R1/2, y + H − R2/2)
8. pen width 5
9. Dot(x + cw/4, y + H/2)
10. Dot(x + W − cw/4, y + H/2)
11. Dot(x + cw/4 + Wc, y + H − R2/2)
12. pen width 0
Entering "∨":
1. VL(x + cw/4, y + ch/8, y + H − R2/2)
2. VL(x + W − cw/4, y + ch/8 + R1/2, y + H − R2/2)
3. Draw(opp(M3); x + cw/4, y + ch/8 + R1; w3, R2)
4. Draw(M1; x + cw/4 + w3, y + ch/8; Wc, R1; swap(O1))
5. Draw(opp(M2); x + cw/4 + w3, y + ch/8 + R1; Wc, R2)
6. HL(x + cw/4, x + cw/4 + w3 + Wc/2, y + ch/8)
7. VL(x + cw/4 + w3, y + ch/8 + R1/2, y + H − R2/2)
8. pen width 5
9. Dot(x + cw/4, y + H/2)
10. Dot(x + W − cw/4, y + H/2)
11. Dot(x + cw/4 + w3, y + H − R2/2)
12. pen width 0
)"},
      {"∪", u8R"(
R1 = max(v1, v2)·ch; R2 = max(v3, v4)·ch; Wc = max(u2, u3)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8 + R1/2, y + H − R2/2)
2. VL(x + W − cw/4, y + ch/8, y + H − R2/2)
3. Draw(M3; x + cw/4, y + ch/8 + R1; Wc, R2)
4. Draw(M2; x + cw/4, y + ch/8; Wc, R1)
5. Draw(M1; x + cw/4 + Wc, y + ch/8; w1, R1; O1)
6. Draw(M4; x + cw/4 + Wc + w1, y + ch/8 + R1; w4, R2)
7. HL(x + cw/4 + Wc, x + cw/4 + Wc + w1, y + H − R2/2)
8. HL(x + W − cw/4, x + cw/4 + Wc + w1/2, y + ch/8)
9. VL(x + cw/4 + Wc + w1, y + ch/8 + R1/2, y + H − R2/2)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. Dot(x + cw/4 + Wc + w1, y + H − R2/2)
14. pen width 0
Entering "∨":
1. VL(x + cw/4, y + ch/8, y + H − R2/2)
2. VL(x + W − cw/4, y + ch/8 + R1/2, y + H − R2/2)
3. Draw(opp(M4); x + cw/4, y + ch/8 + R1; w4, R2)
4. Draw(M1; x + cw/4 + w4, y + ch/8; w1, R1; swap(O1))
5. Draw(opp(M3); x + cw/4 + w4 + w1, y + ch/8 + R1; Wc, R2)
6. Draw(opp(M2); x + cw/4 + w4 + w1, y + ch/8; Wc, R1)
7. HL(x + cw/4 + w4, x + cw/4 + w4 + w1, y + H − R2/2)
8. HL(x + cw/4, x + cw/4 + w4 + w1/2, y + ch/8)
9. VL(x + cw/4 + w4, y + ch/8 + R1/2, y + H − R2/2)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. Dot(x + cw/4 + w4, y + H − R2/2)
14. pen width 0
)"},
      {"≯", u8R"(
R1 = h1; R2 = h2; R3 = max(v3, v4)·ch; Wc = max(u1, u2)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8 + R1/2, y + H − R3/2)
2. VL(x + W − cw/4, y + ch/8, y + H − R3/2)
3. Draw(M3; x + cw/4, y + ch/8 + R1 + R2; w3, R3)
4. Draw(M2; x + cw/4 + w3, y + ch/8 + R1; Wc, R2)
5. Draw(M1; x + cw/4 + w3, y + ch/8; Wc, R1; O1)
6. Draw(M4; x + cw/4 + w3 + Wc, y + ch/8 + R1 + R2; w4, R3)
7. HL(x + cw/4, x + cw/4 + w3, y + ch/8 + R1/2)
8. HL(x + W − cw/4, x + W − cw/4 − w4 − Wc/2, y + ch/8)
9. VL(x + cw/4 + w3 + Wc, y + ch/8 + R1/2, y + ch/8 + R1 + R2/2)
10. VL(x + cw/4 + w3, y + ch/8 + R1 + R2/2, y + H − R3/2)
11. HL(x + cw/4 + w3, x + cw/4 + w3 + Wc, y + H − R3/2)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W − cw/4, y + H/2)
15. Dot(x + cw/4 + w3, y + H − R3/2)
16. pen width 0
Entering "∨":
1. VL(x + cw/4, y + ch/8, y + H − R3/2)
2. VL(x + W − cw/4, y + ch/8 + R1/2, y + H − R3/2)
3. Draw(opp(M4); x + cw/4, y + ch/8 + R1 + R2; w4, R3)
4. Draw(opp(M2); x + cw/4 + w4, y + ch/8 + R1; Wc, R2)
5. Draw(M1; x + cw/4 + w4, y + ch/8; Wc, R1; swap(O1))
6. Draw(opp(M3); x + cw/4 + w4 + Wc, y + ch/8 + R1 + R2; w3, R3)
7. HL(x + cw/4, x + cw/4 + w4 + Wc/2, y + ch/8)
8. VL(x + cw/4 + w4, y + ch/8 + R1/2, y + ch/8 + R1 + R2/2)
9. VL(x + cw/4 + w4 + Wc, y + ch/8 + R1 + R2/2, y + H − R3/2)
10. HL(x + W − cw/4, x + W − cw/4 − w3, y + ch/8 + R1/2)
11. HL(x + cw/4 + w4, x + cw/4 + w4 + Wc, y + H − R3/2)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W − cw/4, y + H/2)
15. Dot(x + cw/4 + w4 + Wc, y + H − R3/2)
16. pen width 0
)"},
      {"∩", u8R"(
R1 = max(v1, v3)·ch; R2 = h2; R3 = max(v4, v5)·ch; Wc1 = max(u3, u4)·cw; Wc = max(u1, u2)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8 + R1/2, y + H − R3/2)
2. VL(x + W − cw/4, y + ch/8, y + H − R3/2)
3. Draw(M4; x + cw/4, y + ch/8 + R1 + R2; Wc1, R3)
4. Draw(M3; x + cw/4, y + ch/8; Wc1, R1)
5. Draw(M2; x + cw/4 + Wc1, y + ch/8 + R1; Wc, R2)
6. Draw(M1; x + cw/4 + Wc1, y + ch/8; Wc, R1; O1)
7. Draw(M5; x + cw/4 + Wc1 + Wc, y + ch/8 + R1 + R2; w5, R3)
8. HL(x + cw/4 + Wc1, x + cw/4 + Wc1 + Wc, y + H − R3/2)
9. HL(x + W − cw/4, x + cw/4 + Wc1 + Wc/2, y + ch/8)
10. VL(x + cw/4 + Wc1 + Wc, y + ch/8 + R1/2, y + ch/8 + R1 + R2/2)
11. VL(x + cw/4 + Wc1, y + ch/8 + R1 + R2/2, y + H − R3/2)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W − cw/4, y + H/2)
15. Dot(x + cw/4 + Wc1, y + H − R3/2)
16. pen width 0
Entering "∨":
1. VL(x + cw/4, y + ch/8, y + H − R3/2)
2. VL(x + W − cw/4, y + ch/8 + R1/2, y + H − R3/2)
3. Draw(opp(M5); x + cw/4, y + ch/8 + R1 + R2; w5, R3)
4. Draw(opp(M2); x + cw/4 + w5, y + ch/8 + R1; Wc, R2)
5. Draw(M1; x + cw/4 + w5, y + ch/8; Wc, R1; swap(O1))
6. Draw(opp(M4); x + cw/4 + w5 + Wc, y + ch/8 + R1 + R2; Wc1, R3)
7. Draw(opp(M3); x + cw/4 + w5 + Wc, y + ch/8; Wc1, R1)
8. HL(x + cw/4 + w5, x + cw/4 + w5 + Wc, y + H − R3/2)
9. VL(x + cw/4 + w5 + Wc, y + ch/8 + R1 + R2/2, y + H − R3/2)
10. VL(x + cw/4 + w5, y + ch/8 + R1/2, y + ch/8 + R1 + R2/2)
11. HL(x + cw/4, x + cw/4 + w5 + Wc/2, y + ch/8)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W − cw/4, y + H/2)
15. Dot(x + cw/4 + w5 + Wc, y + H − R3/2)
16. pen width 0
)"},
  };
  // The array converts to a span of its four entries. Each list draws exactly three dots, all at
  // pen width 5: the near and far leads' joints at y + H/2, and the junction where the bottom-row
  // wire meets a vertical at half the bottom row's height above y + H. Each list then returns the
  // pen to width 0.
  return table;
}

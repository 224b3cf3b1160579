// Single three-terminal kinds drawn as a ladder: two rails carry the element's ends, the outer
// chain runs along the top row and M1 lies in the bottom row between the rails.
#include "diagram/layouts/layout_notation.h"

// Returns a view over the six kinds "☆", "△", "◇", "★", "▲" and "◆". They are held in a
// function-local static array built on the first call, so the span stays valid. R1 is the
// upper-row height. The rails run from y + R1/2 to the midline of M1's row: y + R1 + R2/2 in the
// two-row kinds and y + R1 + R2 + R3/2 in "★", "▲" and "◆". For "☆" with ch = 20, v2 = 1, v3 = 2
// and h1 = 30, R1 = 40 and R2 = 30, so the rails span y + 20 to y + 55.
std::span<const LayoutText> SingleLadderLayoutTexts() {
  // In the two-row kinds M1 sits in the lower row under the upper-row gap between the outer
  // members. The HL at y + R1/2 across w1 and the VL at M1's centre from y + R1/2 to y + R1 meet
  // at the third Dot, step 13. In "☆" that Dot is at x + cw/4 + w2 + w1/2 entering "∧" and at x +
  // cw/4 + w3 + w1/2 entering "∨", because "∨" mirrors the columns. "☆" adds two HL steps at y +
  // R1 + R2/2, one for each outer width, and "△" adds one for w4. "◇" needs none, because its
  // columns Wc1 and Wc2 fill both rows.
  static const LayoutText table[] = {
      {"☆", u8R"(
R1 = max(v2, v3)·ch; R2 = h1
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + R1 + R2/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2/2)
3. Draw(M2; x + cw/4, y; w2, R1)
4. Draw(M1; x + cw/4 + w2, y + R1; w1, R2; O1)
5. Draw(M3; x + cw/4 + w2 + w1, y; w3, R1)
6. HL(x + cw/4 + w2, x + cw/4 + w2 + w1, y + R1/2)
7. HL(x + cw/4, x + cw/4 + w2, y + R1 + R2/2)
8. HL(x + W − cw/4, x + W − cw/4 − w3, y + R1 + R2/2)
9. VL(x + cw/4 + w2 + w1/2, y + R1/2, y + R1)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. Dot(x + cw/4 + w2 + w1/2, y + R1/2)
14. pen width 0
Entering "∨":
1. VL(x + cw/4, y + R1/2, y + R1 + R2/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2/2)
3. Draw(opp(M3); x + cw/4, y; w3, R1)
4. Draw(M1; x + cw/4 + w3, y + R1; w1, R2; swap(O1))
5. Draw(opp(M2); x + cw/4 + w3 + w1, y; w2, R1)
6. HL(x + cw/4 + w3, x + cw/4 + w3 + w1, y + R1/2)
7. HL(x + cw/4, x + cw/4 + w3, y + R1 + R2/2)
8. HL(x + W − cw/4, x + W − cw/4 − w2, y + R1 + R2/2)
9. VL(x + cw/4 + w3 + w1/2, y + R1/2, y + R1)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. Dot(x + cw/4 + w3 + w1/2, y + R1/2)
14. pen width 0
)"},
      // M3 is drawn at its column's width Wc and the top row is placed after Wc: placed after
      // M3's own width w3, the top row would stop short of the far rail and miss M1's third
      // terminal whenever M2 is wider than M3. With M3 at least as wide as M2, Wc is w3.
      {"△", u8R"(
R1 = max(v3, v4)·ch; R2 = max(v1, v2)·ch; Wc = max(u2, u3)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + R1 + R2/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2/2)
3. Draw(M3; x + cw/4, y; Wc, R1)
4. Draw(M2; x + cw/4, y + R1; Wc, R2)
5. Draw(M1; x + cw/4 + Wc, y + R1; w1, R2; O1)
6. Draw(M4; x + cw/4 + Wc + w1, y; w4, R1)
7. HL(x + cw/4 + Wc, x + cw/4 + Wc + w1, y + R1/2)
8. HL(x + W − cw/4, x + W − cw/4 − w4, y + R1 + R2/2)
9. VL(x + cw/4 + Wc + w1/2, y + R1/2, y + R1)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. Dot(x + cw/4 + Wc + w1/2, y + R1/2)
14. pen width 0
Entering "∨":
1. VL(x + cw/4, y + R1/2, y + R1 + R2/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2/2)
3. Draw(opp(M4); x + cw/4, y; w4, R1)
4. Draw(M1; x + cw/4 + w4, y + R1; w1, R2; swap(O1))
5. Draw(opp(M3); x + cw/4 + w4 + w1, y; Wc, R1)
6. Draw(opp(M2); x + cw/4 + w4 + w1, y + R1; Wc, R2)
7. HL(x + cw/4 + w4, x + cw/4 + w4 + w1, y + R1/2)
8. HL(x + cw/4, x + cw/4 + w4, y + R1 + R2/2)
9. VL(x + cw/4 + w4 + w1/2, y + R1/2, y + R1)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. Dot(x + cw/4 + w4 + w1/2, y + R1/2)
14. pen width 0
)"},
      {"◇", u8R"(
R1 = max(v4, v5)·ch; R2 = max(v1, max(v2, v3))·ch; Wc1 = max(u2, u4)·cw; Wc2 = max(u3, u5)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + R1 + R2/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2/2)
3. Draw(M4; x + cw/4, y; Wc1, R1)
4. Draw(M2; x + cw/4, y + R1; Wc1, R2)
5. Draw(M1; x + cw/4 + Wc1, y + R1; w1, R2; O1)
6. Draw(M5; x + cw/4 + Wc1 + w1, y; Wc2, R1)
7. Draw(M3; x + cw/4 + Wc1 + w1, y + R1; Wc2, R2)
8. HL(x + cw/4 + Wc1, x + cw/4 + Wc1 + w1, y + R1/2)
9. VL(x + cw/4 + Wc1 + w1/2, y + R1/2, y + R1)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. Dot(x + cw/4 + Wc1 + w1/2, y + R1/2)
14. pen width 0
Entering "∨":
1. VL(x + cw/4, y + R1/2, y + R1 + R2/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2/2)
3. Draw(opp(M5); x + cw/4, y; Wc2, R1)
4. Draw(opp(M3); x + cw/4, y + R1; Wc2, R2)
5. Draw(M1; x + cw/4 + Wc2, y + R1; w1, R2; swap(O1))
6. Draw(opp(M4); x + cw/4 + Wc2 + w1, y; Wc1, R1)
7. Draw(opp(M2); x + cw/4 + Wc2 + w1, y + R1; Wc1, R2)
8. HL(x + cw/4 + Wc2, x + cw/4 + Wc2 + w1, y + R1/2)
9. VL(x + cw/4 + Wc2 + w1/2, y + R1/2, y + R1)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. Dot(x + cw/4 + Wc2 + w1/2, y + R1/2)
14. pen width 0
)"},
      {"★", u8R"(
R1 = max(v3, v4)·ch; R2 = h2; R3 = h1
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + R1 + R2 + R3/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2 + R3/2)
3. Draw(M3; x + cw/4, y; w3, R1)
4. Draw(M2; x + cw/4 + w3, y + R1; w2, R2)
5. Draw(M1; x + cw/4 + w3 + w2, y + R1 + R2; w1, R3; O1)
6. Draw(M4; x + cw/4 + w3 + w2 + w1, y; w4, R1)
7. HL(x + cw/4 + w3, x + cw/4 + w3 + w2 + w1, y + R1/2)
8. VL(x + cw/4 + w3, y + R1/2, y + R1 + R2/2)
9. HL(x + cw/4 + w3 + w2, x + cw/4 + w3 + w2 + w1/2, y + R1 + R2/2)
10. VL(x + cw/4 + w3 + w2 + w1/2, y + R1 + R2/2, y + R1 + R2)
11. HL(x + cw/4, x + cw/4 + w3 + w2, y + R1 + R2 + R3/2)
12. HL(x + W − cw/4, x + W − cw/4 − w4, y + R1 + R2 + R3/2)
13. pen width 5
14. Dot(x + cw/4, y + H/2)
15. Dot(x + W − cw/4, y + H/2)
16. Dot(x + cw/4 + w3, y + R1/2)
17. pen width 0
Entering "∨":
1. VL(x + cw/4, y + R1/2, y + R1 + R2 + R3/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2 + R3/2)
3. Draw(opp(M4); x + cw/4, y; w4, R1)
4. Draw(M2; x + cw/4 + w4, y + R1; w2, R2)
5. Draw(M1; x + cw/4 + w4 + w2, y + R1 + R2; w1, R3; swap(O1))
6. Draw(opp(M3); x + cw/4 + w4 + w2 + w1, y; w3, R1)
7. HL(x + cw/4 + w4, x + cw/4 + w4 + w2 + w1, y + R1/2)
8. VL(x + cw/4 + w4, y + R1/2, y + R1 + R2/2)
9. HL(x + cw/4 + w4 + w2, x + cw/4 + w4 + w2 + w1/2, y + R1 + R2/2)
10. VL(x + cw/4 + w4 + w2 + w1/2, y + R1 + R2/2, y + R1 + R2)
11. HL(x + cw/4, x + cw/4 + w4 + w2, y + R1 + R2 + R3/2)
12. HL(x + W − cw/4, x + W − cw/4 − w3, y + R1 + R2 + R3/2)
13. pen width 5
14. Dot(x + cw/4, y + H/2)
15. Dot(x + W − cw/4, y + H/2)
16. Dot(x + cw/4 + w4, y + R1/2)
17. pen width 0
)"},
      {"▲", u8R"(
R1 = max(v4, v5)·ch; R2 = h2; R3 = max(v1, v3)·ch; Wc = max(u3, u4)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + R1 + R2 + R3/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2 + R3/2)
3. Draw(M4; x + cw/4, y; Wc, R1)
4. Draw(M3; x + cw/4, y + R1 + R2; Wc, R3)
5. Draw(M2; x + cw/4 + Wc, y + R1; w2, R2)
6. Draw(M1; x + cw/4 + Wc + w2, y + R1 + R2; w1, R3; O1)
7. Draw(M5; x + cw/4 + Wc + w2 + w1, y; w5, R1)
8. HL(x + cw/4 + Wc, x + cw/4 + Wc + w2 + w1, y + R1/2)
9. VL(x + cw/4 + Wc, y + R1/2, y + R1 + R2/2)
10. HL(x + cw/4 + Wc + w2, x + cw/4 + Wc + w2 + w1/2, y + R1 + R2/2)
11. HL(x + cw/4 + Wc, x + cw/4 + Wc + w2, y + R1 + R2 + R3/2)
12. VL(x + cw/4 + Wc + w2 + w1/2, y + R1 + R2/2, y + R1 + R2)
13. HL(x + W − cw/4, x + W − cw/4 − w5, y + R1 + R2 + R3/2)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. Dot(x + W − cw/4, y + H/2)
17. Dot(x + cw/4 + Wc, y + R1/2)
18. pen width 0
Entering "∨":
1. VL(x + cw/4, y + R1/2, y + R1 + R2 + R3/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2 + R3/2)
3. Draw(opp(M5); x + cw/4, y; w5, R1)
4. Draw(M2; x + cw/4 + w5, y + R1; w2, R2)
5. Draw(M1; x + cw/4 + w5 + w2, y + R1 + R2; w1, R3; swap(O1))
6. Draw(opp(M4); x + cw/4 + w5 + w2 + w1, y; Wc, R1)
7. Draw(opp(M3); x + cw/4 + w5 + w2 + w1, y + R1 + R2; Wc, R3)
8. HL(x + cw/4 + w5, x + cw/4 + w5 + w2 + w1, y + R1/2)
9. VL(x + cw/4 + w5, y + R1/2, y + R1 + R2/2)
10. HL(x + cw/4 + w5 + w2, x + cw/4 + w5 + w2 + w1/2, y + R1 + R2/2)
11. VL(x + cw/4 + w5 + w2 + w1/2, y + R1 + R2/2, y + R1 + R2)
12. HL(x + cw/4, x + cw/4 + w5 + w2, y + R1 + R2 + R3/2)
13. pen width 5
14. Dot(x + cw/4, y + H/2)
15. Dot(x + W − cw/4, y + H/2)
16. Dot(x + cw/4 + w5, y + R1/2)
17. pen width 0
)"},
      {"◆", u8R"(
R1 = max(v5, v6)·ch; R2 = h2; R3 = max(v1, max(v3, v4))·ch; Wc1 = max(u3, u5)·cw; Wc2 = max(u4, u6)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + R1 + R2 + R3/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2 + R3/2)
3. Draw(M5; x + cw/4, y; Wc1, R1)
4. Draw(M3; x + cw/4, y + R1 + R2; Wc1, R3)
5. Draw(M2; x + cw/4 + Wc1, y + R1; w2, R2)
6. Draw(M1; x + cw/4 + Wc1 + w2, y + R1 + R2; w1, R3; O1)
7. Draw(M6; x + cw/4 + Wc1 + w2 + w1, y; Wc2, R1)
8. Draw(M4; x + cw/4 + Wc1 + w2 + w1, y + R1 + R2; Wc2, R3)
9. HL(x + cw/4 + Wc1, x + cw/4 + Wc1 + w2 + w1, y + R1/2)
10. VL(x + cw/4 + Wc1, y + R1/2, y + R1 + R2/2)
11. HL(x + cw/4 + Wc1 + w2, x + cw/4 + Wc1 + w2 + w1/2, y + R1 + R2/2)
12. VL(x + cw/4 + Wc1 + w2 + w1/2, y + R1 + R2/2, y + R1 + R2)
13. HL(x + cw/4 + Wc1, x + cw/4 + Wc1 + w2, y + R1 + R2 + R3/2)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. Dot(x + W − cw/4, y + H/2)
17. Dot(x + cw/4 + Wc1, y + R1/2)
18. pen width 0
Entering "∨":
1. VL(x + cw/4, y + R1/2, y + R1 + R2 + R3/2)
2. VL(x + W − cw/4, y + R1/2, y + R1 + R2 + R3/2)
3. Draw(opp(M6); x + cw/4, y; Wc2, R1)
4. Draw(opp(M4); x + cw/4, y + R1 + R2; Wc2, R3)
5. Draw(M2; x + cw/4 + Wc2, y + R1; w2, R2)
6. Draw(M1; x + cw/4 + Wc2 + w2, y + R1 + R2; w1, R3; swap(O1))
7. Draw(opp(M5); x + cw/4 + Wc2 + w2 + w1, y; Wc1, R1)
8. Draw(opp(M3); x + cw/4 + Wc2 + w2 + w1, y + R1 + R2; Wc1, R3)
9. HL(x + cw/4 + Wc2, x + cw/4 + Wc2 + w2 + w1, y + R1/2)
10. VL(x + cw/4 + Wc2, y + R1/2, y + R1 + R2/2)
11. HL(x + cw/4 + Wc2 + w2, x + cw/4 + Wc2 + w2 + w1/2, y + R1 + R2/2)
12. VL(x + cw/4 + Wc2 + w2 + w1/2, y + R1 + R2/2, y + R1 + R2)
13. HL(x + cw/4 + Wc2, x + cw/4 + Wc2 + w2, y + R1 + R2 + R3/2)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. Dot(x + W − cw/4, y + H/2)
17. Dot(x + cw/4 + Wc2, y + R1/2)
18. pen width 0
)"},
  };
  // The array converts to a span of its six entries. In the three-row kinds M2 takes the middle
  // row with R2 = h2, and M1 takes the lowest row. The third Dot sits at the column edge where the
  // upper-row HL meets the VL down to M2's midline. In "★" that edge is x + cw/4 + w3 entering "∧"
  // and x + cw/4 + w4 entering "∨". Entering "∧", "▲" and "◆" move that edge to Wc or Wc1, so the
  // upper cell and the cell in M1's row share one column. In "◆", R3 = max(v1, max(v3, v4))·ch
  // equals the maximum of all three.
  return table;
}

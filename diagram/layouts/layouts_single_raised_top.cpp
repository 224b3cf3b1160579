// Single three-terminal kinds with one member raised in a top row of its own above the far
// column; the near vertical starts at M1's row middle or at the wire, whichever lies lower.
#include "diagram/layouts/layout_notation.h"

// Returns a span over the static table below, so callers read its entries without a copy and in
// the order written. Each entry pairs a mark string with a raw UTF-8 layout text. In every text
// the test R1 + R2/2 ≤ H/2 starts the near vertical (the far one under "∨") at the smaller of M1's
// row middle and the wire height H/2, and puts the dot at the larger. For H = 100, R1 = 20, R2 =
// 30 the middle is 35 ≤ 50, so the line starts at y + 35 and the dot sits at y + 50. With R1 = 40
// the middle is 55, so the line starts at y + 50 and the dot goes to y + 55.
std::span<const LayoutText> SingleRaisedTopLayoutTexts() {
  // The static local is built on the first call and lives until the program ends, so the returned
  // span stays valid. Each text first derives its row heights R and column widths. A Wc takes the
  // larger of two u values times cw, so the two members stacked in that column share one width.
  // Under "∨" the columns are laid out in reverse order, every member except M1 is drawn through
  // opp( ), and M1 gets swap(O1). In both lists only one member is drawn at y, with height R1, and
  // M1 sits just below it at y + R1.
  static const LayoutText table[] = {
      {"∝", u8R"(
R1 = h2; R2 = h1; R3 = max(v3, v4)·ch; Wc1 = max(u1, u3)·cw; Wc2 = max(u2, u4)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. if R1 + R2/2 ≤ H/2: VL(x + cw/4, y + R1 + R2/2, y + H − R3/2); otherwise VL(x + cw/4, y + H/2, y + H − R3/2)
2. VL(x + W − cw/4, y + R1/2, y + H − R3/2)
3. Draw(M3; x + cw/4, y + R1 + R2; Wc1, R3)
4. Draw(M1; x + cw/4, y + R1; Wc1, R2; O1)
5. Draw(M4; x + cw/4 + Wc1, y + R1 + R2; Wc2, R3)
6. Draw(M2; x + cw/4 + Wc1, y; Wc2, R1)
7. HL(x + cw/4 + Wc1/2, x + cw/4 + Wc1, y + R1/2)
8. VL(x + cw/4 + Wc1/2, y + R1/2, y + R1)
9. VL(x + cw/4 + Wc1, y + R1 + R2/2, y + H − R3/2)
10. pen width 5
11. if R1 + R2/2 ≤ H/2: Dot(x + cw/4, y + H/2); otherwise Dot(x + cw/4, y + R1 + R2/2)
12. Dot(x + W − cw/4, y + H/2)
13. Dot(x + cw/4 + Wc1, y + H − R3/2)
14. pen width 0
Entering "∨":
1. VL(x + cw/4, y + R1/2, y + H − R3/2)
2. if R1 + R2/2 ≤ H/2: VL(x + W − cw/4, y + R1 + R2/2, y + H − R3/2); otherwise VL(x + W − cw/4, y + H/2, y + H − R3/2)
3. Draw(opp(M4); x + cw/4, y + R1 + R2; Wc2, R3)
4. Draw(opp(M2); x + cw/4, y; Wc2, R1)
5. Draw(M1; x + cw/4 + Wc2, y + R1; Wc1, R2; swap(O1))
6. Draw(opp(M3); x + cw/4 + Wc2, y + R1 + R2; Wc1, R3)
7. HL(x + cw/4 + Wc2, x + cw/4 + Wc2 + Wc1/2, y + R1/2)
8. VL(x + cw/4 + Wc2 + Wc1/2, y + R1/2, y + R1)
9. VL(x + cw/4 + Wc2, y + R1 + R2/2, y + H − R3/2)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. if R1 + R2/2 ≤ H/2: Dot(x + W − cw/4, y + H/2); otherwise Dot(x + W − cw/4, y + R1 + R2/2)
13. Dot(x + cw/4 + Wc2, y + H − R3/2)
14. pen width 0
)"},
      {"≌", u8R"(
R1 = h3; R2 = max(v1, v2)·ch; R3 = max(v4, v5)·ch; Wc1 = max(u2, u4)·cw; Wc2 = max(u3, u5)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. if R1 + R2/2 ≤ H/2: VL(x + cw/4, y + R1 + R2/2, y + H − R3/2); otherwise VL(x + cw/4, y + H/2, y + H − R3/2)
2. VL(x + W − cw/4, y + R1/2, y + H − R3/2)
3. Draw(M4; x + cw/4, y + R1 + R2; Wc1, R3)
4. Draw(M2; x + cw/4, y + R1; Wc1, R2)
5. Draw(M1; x + cw/4 + Wc1, y + R1; w1, R2; O1)
6. Draw(M5; x + cw/4 + Wc1 + w1, y + R1 + R2; Wc2, R3)
7. Draw(M3; x + cw/4 + Wc1 + w1, y; Wc2, R1)
8. HL(x + cw/4 + Wc1, x + cw/4 + Wc1 + w1, y + H − R3/2)
9. HL(x + cw/4 + Wc1 + w1/2, x + cw/4 + Wc1 + w1, y + R1/2)
10. VL(x + cw/4 + Wc1 + w1/2, y + R1/2, y + R1)
11. VL(x + cw/4 + Wc1 + w1, y + R1 + R2/2, y + H − R3/2)
12. pen width 5
13. if R1 + R2/2 ≤ H/2: Dot(x + cw/4, y + H/2); otherwise Dot(x + cw/4, y + R1 + R2/2)
14. Dot(x + W − cw/4, y + H/2)
15. Dot(x + cw/4 + Wc1 + w1, y + H − R3/2)
16. pen width 0
Entering "∨":
1. VL(x + cw/4, y + R1/2, y + H − R3/2)
2. if R1 + R2/2 ≤ H/2: VL(x + W − cw/4, y + R1 + R2/2, y + H − R3/2); otherwise VL(x + W − cw/4, y + H/2, y + H − R3/2)
3. Draw(opp(M5); x + cw/4, y + R1 + R2; Wc2, R3)
4. Draw(opp(M3); x + cw/4, y; Wc2, R1)
5. Draw(M1; x + cw/4 + Wc2, y + R1; w1, R2; swap(O1))
6. Draw(opp(M4); x + cw/4 + Wc2 + w1, y + R1 + R2; Wc1, R3)
7. Draw(opp(M2); x + cw/4 + Wc2 + w1, y + R1; Wc1, R2)
8. HL(x + cw/4 + Wc2, x + cw/4 + Wc2 + w1, y + H − R3/2)
9. HL(x + cw/4 + Wc2, x + cw/4 + Wc2 + w1/2, y + R1/2)
10. VL(x + cw/4 + Wc2 + w1/2, y + R1/2, y + R1)
11. VL(x + cw/4 + Wc2, y + R1 + R2/2, y + H − R3/2)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. if R1 + R2/2 ≤ H/2: Dot(x + W − cw/4, y + H/2); otherwise Dot(x + W − cw/4, y + R1 + R2/2)
15. Dot(x + cw/4 + Wc2, y + H − R3/2)
16. pen width 0
)"},
      {"∞", u8R"(
R1 = h3; R2 = h1; R3 = h2; R4 = max(v4, v5)·ch; Wc = max(u1, u2)·cw; Wc2 = max(u3, u5)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. if R1 + R2/2 ≤ H/2: VL(x + cw/4, y + R1 + R2/2, y + H − R4/2); otherwise VL(x + cw/4, y + H/2, y + H − R4/2)
2. VL(x + W − cw/4, y + R1/2, y + H − R4/2)
3. Draw(M4; x + cw/4, y + R1 + R2 + R3; w4, R4)
4. Draw(M2; x + cw/4 + w4, y + R1 + R2; Wc, R3)
5. Draw(M1; x + cw/4 + w4, y + R1; Wc, R2; O1)
6. Draw(M5; x + cw/4 + w4 + Wc, y + R1 + R2 + R3; Wc2, R4)
7. Draw(M3; x + cw/4 + w4 + Wc, y; Wc2, R1)
8. HL(x + cw/4 + w4, x + cw/4 + w4 + Wc, y + H − R4/2)
9. HL(x + cw/4, x + cw/4 + w4, y + R1 + R2/2)
10. VL(x + cw/4 + w4 + Wc/2, y + R1/2, y + R1)
11. HL(x + cw/4 + w4 + Wc/2, x + cw/4 + w4 + Wc, y + R1/2)
12. VL(x + cw/4 + w4 + Wc, y + R1 + R2/2, y + R1 + R2 + R3/2)
13. VL(x + cw/4 + w4, y + R1 + R2 + R3/2, y + H − R4/2)
14. pen width 5
15. if R1 + R2/2 ≤ H/2: Dot(x + cw/4, y + H/2); otherwise Dot(x + cw/4, y + R1 + R2/2)
16. Dot(x + W − cw/4, y + H/2)
17. Dot(x + cw/4 + w4, y + H − R4/2)
18. pen width 0
Entering "∨":
1. VL(x + cw/4, y + R1/2, y + H − R4/2)
2. if R1 + R2/2 ≤ H/2: VL(x + W − cw/4, y + R1 + R2/2, y + H − R4/2); otherwise VL(x + W − cw/4, y + H/2, y + H − R4/2)
3. Draw(opp(M5); x + cw/4, y + R1 + R2 + R3; Wc2, R4)
4. Draw(opp(M3); x + cw/4, y; Wc2, R1)
5. Draw(opp(M2); x + cw/4 + Wc2, y + R1 + R2; Wc, R3)
6. Draw(M1; x + cw/4 + Wc2, y + R1; Wc, R2; swap(O1))
7. Draw(opp(M4); x + cw/4 + Wc2 + Wc, y + R1 + R2 + R3; w4, R4)
8. HL(x + cw/4 + Wc2, x + cw/4 + Wc2 + Wc, y + H − R4/2)
9. VL(x + cw/4 + Wc2 + Wc, y + R1 + R2 + R3/2, y + H − R4/2)
10. VL(x + cw/4 + Wc2, y + R1 + R2/2, y + R1 + R2 + R3/2)
11. HL(x + W − cw/4, x + W − cw/4 − w4, y + R1 + R2/2)
12. VL(x + cw/4 + Wc2 + Wc/2, y + R1/2, y + R1)
13. HL(x + cw/4 + Wc2, x + cw/4 + Wc2 + Wc/2, y + R1/2)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. if R1 + R2/2 ≤ H/2: Dot(x + W − cw/4, y + H/2); otherwise Dot(x + W − cw/4, y + R1 + R2/2)
17. Dot(x + cw/4 + Wc2 + Wc, y + H − R4/2)
18. pen width 0
)"},
      {"∽", u8R"(
R1 = h4; R2 = max(v1, v3)·ch; R3 = h2; R4 = max(v5, v6)·ch; Wc1 = max(u3, u5)·cw; Wc = max(u1, u2)·cw; Wc2 = max(u4, u6)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. if R1 + R2/2 ≤ H/2: VL(x + cw/4, y + R1 + R2/2, y + H − R4/2); otherwise VL(x + cw/4, y + H/2, y + H − R4/2)
2. VL(x + W − cw/4, y + R1/2, y + H − R4/2)
3. Draw(M5; x + cw/4, y + R1 + R2 + R3; Wc1, R4)
4. Draw(M3; x + cw/4, y + R1; Wc1, R2)
5. Draw(M2; x + cw/4 + Wc1, y + R1 + R2; Wc, R3)
6. Draw(M1; x + cw/4 + Wc1, y + R1; Wc, R2; O1)
7. Draw(M6; x + cw/4 + Wc1 + Wc, y + R1 + R2 + R3; Wc2, R4)
8. Draw(M4; x + cw/4 + Wc1 + Wc, y; Wc2, R1)
9. HL(x + cw/4 + Wc1, x + cw/4 + Wc1 + Wc, y + H − R4/2)
10. HL(x + cw/4 + Wc1 + Wc/2, x + cw/4 + Wc1 + Wc, y + R1/2)
11. VL(x + cw/4 + Wc1 + Wc/2, y + R1/2, y + R1)
12. VL(x + cw/4 + Wc1 + Wc, y + R1 + R2/2, y + R1 + R2 + R3/2)
13. VL(x + cw/4 + Wc1, y + R1 + R2 + R3/2, y + H − R4/2)
14. pen width 5
15. if R1 + R2/2 ≤ H/2: Dot(x + cw/4, y + H/2); otherwise Dot(x + cw/4, y + R1 + R2/2)
16. Dot(x + W − cw/4, y + H/2)
17. Dot(x + cw/4 + Wc1, y + H − R4/2)
18. pen width 0
Entering "∨":
1. VL(x + cw/4, y + R1/2, y + H − R4/2)
2. if R1 + R2/2 ≤ H/2: VL(x + W − cw/4, y + R1 + R2/2, y + H − R4/2); otherwise VL(x + W − cw/4, y + H/2, y + H − R4/2)
3. Draw(opp(M6); x + cw/4, y + R1 + R2 + R3; Wc2, R4)
4. Draw(opp(M4); x + cw/4, y; Wc2, R1)
5. Draw(opp(M2); x + cw/4 + Wc2, y + R1 + R2; Wc, R3)
6. Draw(M1; x + cw/4 + Wc2, y + R1; Wc, R2; swap(O1))
7. Draw(opp(M5); x + cw/4 + Wc2 + Wc, y + R1 + R2 + R3; Wc1, R4)
8. Draw(opp(M3); x + cw/4 + Wc2 + Wc, y + R1; Wc1, R2)
9. HL(x + cw/4 + Wc2, x + cw/4 + Wc2 + Wc, y + H − R4/2)
10. VL(x + cw/4 + Wc2 + Wc, y + R1 + R2 + R3/2, y + H − R4/2)
11. VL(x + cw/4 + Wc2, y + R1 + R2/2, y + R1 + R2 + R3/2)
12. HL(x + cw/4 + Wc2, x + cw/4 + Wc2 + Wc/2, y + R1/2)
13. VL(x + cw/4 + Wc2 + Wc/2, y + R1/2, y + R1)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. if R1 + R2/2 ≤ H/2: Dot(x + W − cw/4, y + H/2); otherwise Dot(x + W − cw/4, y + R1 + R2/2)
17. Dot(x + cw/4 + Wc2 + Wc, y + H − R4/2)
18. pen width 0
)"},
  };
  // The array converts to a span whose size comes from the initializer, four entries here. In each
  // text M1's third terminal rises from its top middle at y + R1 to height R1/2 and turns sideways
  // to the edge of the member drawn at y beside it: rightward under "∧" and leftward under "∨".
  // Pen width 5 is set only around the Dot steps, and every list ends by setting it back to 0.
  return table;
}

// Single three-terminal kinds drawn in one or two rows: M1 is the three-terminal member,
// its third terminal led up; entered at "∨", M1 keeps its label with the swapped orientation and
// the other members are entered from their other ends.
#include "diagram/layouts/layout_notation.h"

// Returns a span over the static table below, so callers read its five entries without a copy and
// in the order written. Each entry pairs a mark string with a raw UTF-8 layout text. Texts that
// set Hr = H − ch/4 draw their members at y + ch/8 with that height, which leaves ch/8 clear above
// and below. M1's third-terminal stub rises from its top middle to a rail at y + ch/16, and the
// return wire runs at y + H − ch/16 in the gap below.
std::span<const LayoutText> SingleRowLayoutTexts() {
  // The static local is built on the first call and outlives it, so the returned span stays valid.
  // Where a step writes ⌊x + …⌋ + w1/2, only the member's left edge is floored before the half
  // width is added; the Draw step for that member uses the unfloored edge. "γ" draws M1 at x
  // itself under "∧", with only the far lead, and under "∨" draws only the near lead. In "ζ", R2 =
  // max(h1, h2) and Wc = max(w2, w3) let M3 sit above M2 in one shared column beside M1.
  static const LayoutText table[] = {
      {"α", u8R"(
Hr = H − ch/4
Entering "∧":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. VL(x + cw/4, y + H/2, y + ch/16)
4. Draw(M1; x + cw/2, y + ch/8; w1, Hr; O1)
5. HL(x + cw/4, x + cw/2 + w1/2, y + ch/16)
6. VL(x + cw/2 + w1/2, y + ch/16, y + ch/8)
7. Draw(M2; x + cw/2 + w1, y + ch/8; w2, Hr)
8. HL(x + W − cw/4, x + W, y + H/2)
9. VL(x + cw/2, y + H/2, y + H − ch/16)
10. VL(x + W − cw/4, y + H/2, y + H − ch/16)
11. HL(x + cw/2, x + W − cw/4, y + H − ch/16)
12. pen width 5
13. Dot(x + W − cw/4, y + H/2)
14. pen width 0
Entering "∨":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. Draw(opp(M2); x + cw/4, y + ch/8; w2, Hr)
4. Draw(M1; x + cw/4 + w2, y + ch/8; w1, Hr; swap(O1))
5. VL(⌊x + cw/4 + w2⌋ + w1/2, y + ch/16, y + ch/8)
6. HL(⌊x + cw/4 + w2⌋ + w1/2, x + W − cw/4, y + ch/16)
7. VL(x + W − cw/4, y + ch/16, y + H/2)
8. HL(x + W − cw/4, x + W, y + H/2)
9. VL(x + cw/4, y + H/2, y + H − ch/16)
10. VL(x + W − cw/2, y + H/2, y + H − ch/16)
11. HL(x + cw/4, x + W − cw/2, y + H − ch/16)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. pen width 0
)"},
      {"γ", u8R"(
Hr = H − ch/4
Before the test of E:
1. pen width 0
Entering "∧":
1. Draw(M1; x, y + ch/8; w1, Hr; O1)
2. Draw(M2; x + w1, y + ch/8; w2, Hr)
3. VL(x + w1/2, y + ch/16, y + ch/8)
4. HL(x + w1/2, x + w1 + w2, y + ch/16)
5. VL(x + w1 + w2, y + ch/16, y + H/2)
6. HL(x + W − cw/4, x + W, y + H/2)
7. pen width 5
8. Dot(x + w1 + w2, y + H/2)
9. pen width 0
Entering "∨":
1. HL(x, x + cw/4, y + H/2)
2. Draw(opp(M2); x + cw/4, y + ch/8; w2, Hr)
3. Draw(M1; x + cw/4 + w2, y + ch/8; w1, Hr; swap(O1))
4. VL(x + cw/4, y + ch/16, y + H/2)
5. VL(x + cw/4 + w2 + w1/2, y + ch/16, y + ch/8)
6. HL(x + cw/4, x + cw/4 + w2 + w1/2, y + ch/16)
7. pen width 5
8. Dot(x + cw/4, y + H/2)
9. pen width 0
)"},
      {"β", u8R"(
Hr = H − ch/4
Entering "∧":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. VL(x + cw/4, y + H/2, y + ch/16)
4. Draw(M2; x + cw/2, y + ch/8; w2, Hr)
5. VL(x + cw/2, y + H/2, y + H − ch/16)
6. Draw(M1; x + cw/2 + w2, y + ch/8; w1, Hr; O1)
7. VL(⌊x + cw/2 + w2⌋ + w1/2, y + ch/16, y + ch/8)
8. HL(x + cw/4, ⌊x + cw/2 + w2⌋ + w1/2, y + ch/16)
9. Draw(M3; x + cw/2 + w2 + w1, y + ch/8; w3, Hr)
10. VL(x + W − cw/4, y + H/2, y + H − ch/16)
11. HL(x + cw/2, x + W − cw/4, y + H − ch/16)
12. HL(x + W − cw/4, x + W, y + H/2)
13. pen width 5
14. Dot(x + W − cw/4, y + H/2)
15. pen width 0
Entering "∨":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. VL(x + cw/4, y + H/2, y + H − ch/16)
4. Draw(opp(M3); x + cw/4, y + ch/8; w3, Hr)
5. Draw(M1; x + cw/4 + w3, y + ch/8; w1, Hr; swap(O1))
6. VL(⌊x + cw/4 + w3⌋ + w1/2, y + ch/16, y + ch/8)
7. HL(x + W − cw/4, ⌊x + cw/4 + w3⌋ + w1/2, y + ch/16)
8. Draw(opp(M2); x + cw/4 + w3 + w1, y + ch/8; w2, Hr)
9. VL(x + W − cw/4, y + H/2, y + ch/16)
10. VL(x + W − cw/2, y + H/2, y + H − ch/16)
11. HL(x + cw/4, x + W − cw/2, y + H − ch/16)
12. HL(x + W − cw/4, x + W, y + H/2)
13. pen width 5
14. Dot(x + cw/4, y + H/2)
15. pen width 0
)"},
      {"ε", u8R"(
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W − cw/4, x + W, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, y + h2 + h1/2)
2. Draw(M1; x + cw/4, y + h2; w1, h1; O1)
3. VL(x + cw/4 + w1/2, y + h2/2, y + h2)
4. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h2/2)
5. Draw(M2; x + cw/4 + w1, y; w2, h2)
6. VL(x + cw/4 + w1 + w2, y + h2/2, y + h2 + h1/2)
7. HL(x + cw/4 + w1, x + cw/4 + w1 + w2, y + h2 + h1/2)
8. pen width 5
9. Dot(x + W − cw/4, y + H/2)
10. pen width 0
Entering "∨":
1. VL(x + cw/4, y + h2/2, y + h2 + h1/2)
2. Draw(opp(M2); x + cw/4, y; w2, h2)
3. HL(x + cw/4, x + cw/4 + w2, y + h2 + h1/2)
4. Draw(M1; x + cw/4 + w2, y + h2; w1, h1; swap(O1))
5. HL(x + cw/4 + w2, x + cw/4 + w2 + w1/2, y + h2/2)
6. VL(x + cw/4 + w2 + w1/2, y + h2/2, y + h2)
7. VL(x + cw/4 + w2 + w1, y + H/2, y + h2 + h1/2)
8. pen width 5
9. Dot(x + cw/4, y + H/2)
10. pen width 0
)"},
      {"ζ", u8R"(
R1 = h3; R2 = max(h1, h2); Wc = max(w2, w3)
Entering "∧":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. VL(x + cw/4, y + H/2, y + R1 + R2/2)
4. Draw(M1; x + cw/4, y + R1; w1, R2; O1)
5. VL(⌊x + cw/4⌋ + w1/2, y + R1/2, y + R1)
6. HL(⌊x + cw/4⌋ + w1/2, ⌊x + cw/4⌋ + w1, y + R1/2)
7. Draw(M3; x + cw/4 + w1, y; Wc, R1)
8. Draw(M2; x + cw/4 + w1, y + R1; Wc, R2)
9. VL(x + W − cw/4, y + R1/2, y + R1 + R2/2)
10. HL(x + W − cw/4, x + W, y + H/2)
11. pen width 5
12. Dot(x + W − cw/4, y + H/2)
13. pen width 0
Entering "∨":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. VL(x + cw/4, y + R1/2, y + R1 + R2/2)
4. Draw(opp(M3); x + cw/4, y; Wc, R1)
5. Draw(opp(M2); x + cw/4, y + R1; Wc, R2)
6. Draw(M1; x + cw/4 + Wc, y + R1; w1, R2; swap(O1))
7. VL(⌊x + cw/4 + Wc⌋ + w1/2, y + R1/2, y + R1)
8. HL(⌊x + cw/4 + Wc⌋ + w1/2, x + cw/4 + Wc, y + R1/2)
9. VL(x + W − cw/4, y + H/2, y + R1 + R2/2)
10. HL(x + W − cw/4, x + W, y + H/2)
11. pen width 5
12. Dot(x + cw/4, y + H/2)
13. pen width 0
)"},
  };
  // The array converts to a span of its five entries. "ε" draws both leads in its steps before the
  // test of E, so neither branch draws them again. Its rows take h2 for the top row, holding M2 at
  // y, and h1 for M1 below at y + h2, with no Hr. In every "∨" list M1 keeps its label with
  // swap(O1), and each other member is drawn through opp( ).
  return table;
}

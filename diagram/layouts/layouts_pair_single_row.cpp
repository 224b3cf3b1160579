// Pairs whose members stand side by side in one row ch/8 below the top edge; the third
// terminals reach the rails by a wire along the row's top edge and one along its bottom
// edge. "ㄍ", "ㄧ", "ㄕ" and "ㄠ" follow one rule over their row orders, written out here
// kind by kind; "ㄊ" entered at "∨" follows the same rule with the row B, A.
#include "diagram/layouts/layout_pair_tables.h"

// Returns a view over the six entries below, in the order they are written. The array is a
// function-local static whose storage outlives every call, so the span never dangles. In "ㄍ", "ㄧ",
// "ㄕ", "ㄠ" and "ㄊ", every part is drawn R tall starting at y + ch/8. The top wire therefore runs
// at y + ch/8 and the bottom wire at y + ch/8 + R. At "∧" the left rail climbs from y + H/2 to the
// top wire and the right rail drops to the bottom wire. At "∨" the two rails trade these roles.
std::span<const LayoutText> PairSingleRowLayoutTexts() {
  // R is the largest part height times ch, which keeps all parts in one row with matching edges.
  // For "ㄊ" with v1 = 2, v2 = 1 and ch = 16, R = 32, so the row spans y + 2 to y + 34. At "∧" the
  // top wire runs from x + cw/4 to M2's middle at x + cw/4 + w1 + w2/2. The bottom wire runs from
  // M1's middle to the right rail. M1 is the only part given the trailing "1" in these five kinds,
  // while "ㄑ" gives it to whichever part is drawn at x + cw/4.
  static const LayoutText table[] = {
      {"ㄍ", u8R"(
R = max(v1, v2, v3)·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M2; x + cw/4, y + ch/8; w2, R)
2. Draw(M1; x + cw/4 + w2, y + ch/8; w1, R; O1; 1)
3. Draw(M3; x + cw/4 + w2 + w1, y + ch/8; w3, R; O2)
4. VL(x + cw/4, y + ch/8, y + H/2)
5. VL(x + W − cw/4, y + H/2, y + ch/8 + R)
6. HL(x + cw/4, x + cw/4 + w2 + w1 + w3/2, y + ch/8)
7. HL(x + cw/4 + w2 + w1/2, x + W − cw/4, y + ch/8 + R)
8. pen width 5
9. Dot(x + cw/4, y + H/2)
10. Dot(x + W − cw/4, y + H/2)
11. pen width 0
Entering "∨":
1. Draw(M3; x + cw/4, y + ch/8; w3, R; swap(O2))
2. Draw(M1; x + cw/4 + w3, y + ch/8; w1, R; swap(O1); 1)
3. Draw(opp(M2); x + cw/4 + w3 + w1, y + ch/8; w2, R)
4. VL(x + cw/4, y + H/2, y + ch/8 + R)
5. VL(x + W − cw/4, y + ch/8, y + H/2)
6. HL(x + cw/4, x + cw/4 + w3 + w1/2, y + ch/8 + R)
7. HL(x + cw/4 + w3/2, x + W − cw/4, y + ch/8)
8. pen width 5
9. Dot(x + cw/4, y + H/2)
10. Dot(x + W − cw/4, y + H/2)
11. pen width 0
)"},
      {"ㄧ", u8R"(
R = max(v1, v2, v3, v4)·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M2; x + cw/4, y + ch/8; w2, R)
2. Draw(M1; x + cw/4 + w2, y + ch/8; w1, R; O1; 1)
3. Draw(M4; x + cw/4 + w2 + w1, y + ch/8; w4, R; O2)
4. Draw(M3; x + cw/4 + w2 + w1 + w4, y + ch/8; w3, R)
5. VL(x + cw/4, y + ch/8, y + H/2)
6. VL(x + W − cw/4, y + H/2, y + ch/8 + R)
7. HL(x + cw/4, x + cw/4 + w2 + w1 + w4/2, y + ch/8)
8. HL(x + cw/4 + w2 + w1/2, x + W − cw/4, y + ch/8 + R)
9. pen width 5
10. Dot(x + cw/4, y + H/2)
11. Dot(x + W − cw/4, y + H/2)
12. pen width 0
Entering "∨":
1. Draw(opp(M3); x + cw/4, y + ch/8; w3, R)
2. Draw(M4; x + cw/4 + w3, y + ch/8; w4, R; swap(O2))
3. Draw(M1; x + cw/4 + w3 + w4, y + ch/8; w1, R; swap(O1); 1)
4. Draw(opp(M2); x + cw/4 + w3 + w4 + w1, y + ch/8; w2, R)
5. VL(x + cw/4, y + H/2, y + ch/8 + R)
6. VL(x + W − cw/4, y + ch/8, y + H/2)
7. HL(x + cw/4, x + cw/4 + w3 + w4 + w1/2, y + ch/8 + R)
8. HL(x + cw/4 + w3 + w4/2, x + W − cw/4, y + ch/8)
9. pen width 5
10. Dot(x + cw/4, y + H/2)
11. Dot(x + W − cw/4, y + H/2)
12. pen width 0
)"},
      {"ㄕ", u8R"(
R = max(v1, v2, v3, v4)·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M3; x + cw/4, y + ch/8; w3, R)
2. Draw(M1; x + cw/4 + w3, y + ch/8; w1, R; O1; 1)
3. Draw(M2; x + cw/4 + w3 + w1, y + ch/8; w2, R)
4. Draw(M4; x + cw/4 + w3 + w1 + w2, y + ch/8; w4, R; O2)
5. VL(x + cw/4, y + ch/8, y + H/2)
6. VL(x + W − cw/4, y + H/2, y + ch/8 + R)
7. HL(x + cw/4, x + cw/4 + w3 + w1 + w2 + w4/2, y + ch/8)
8. HL(x + cw/4 + w3 + w1/2, x + W − cw/4, y + ch/8 + R)
9. pen width 5
10. Dot(x + cw/4, y + H/2)
11. Dot(x + W − cw/4, y + H/2)
12. pen width 0
Entering "∨":
1. Draw(M4; x + cw/4, y + ch/8; w4, R; swap(O2))
2. Draw(opp(M2); x + cw/4 + w4, y + ch/8; w2, R)
3. Draw(M1; x + cw/4 + w4 + w2, y + ch/8; w1, R; swap(O1); 1)
4. Draw(opp(M3); x + cw/4 + w4 + w2 + w1, y + ch/8; w3, R)
5. VL(x + cw/4, y + H/2, y + ch/8 + R)
6. VL(x + W − cw/4, y + ch/8, y + H/2)
7. HL(x + cw/4, x + cw/4 + w4 + w2 + w1/2, y + ch/8 + R)
8. HL(x + cw/4 + w4/2, x + W − cw/4, y + ch/8)
9. pen width 5
10. Dot(x + cw/4, y + H/2)
11. Dot(x + W − cw/4, y + H/2)
12. pen width 0
)"},
      {"ㄠ", u8R"(
R = max(v1, v2, v3, v4, v5)·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M3; x + cw/4, y + ch/8; w3, R)
2. Draw(M1; x + cw/4 + w3, y + ch/8; w1, R; O1; 1)
3. Draw(M2; x + cw/4 + w3 + w1, y + ch/8; w2, R)
4. Draw(M5; x + cw/4 + w3 + w1 + w2, y + ch/8; w5, R; O2)
5. Draw(M4; x + cw/4 + w3 + w1 + w2 + w5, y + ch/8; w4, R)
6. VL(x + cw/4, y + ch/8, y + H/2)
7. VL(x + W − cw/4, y + H/2, y + ch/8 + R)
8. HL(x + cw/4, x + cw/4 + w3 + w1 + w2 + w5/2, y + ch/8)
9. HL(x + cw/4 + w3 + w1/2, x + W − cw/4, y + ch/8 + R)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. pen width 0
Entering "∨":
1. Draw(opp(M4); x + cw/4, y + ch/8; w4, R)
2. Draw(M5; x + cw/4 + w4, y + ch/8; w5, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w4 + w5, y + ch/8; w2, R)
4. Draw(M1; x + cw/4 + w4 + w5 + w2, y + ch/8; w1, R; swap(O1); 1)
5. Draw(opp(M3); x + cw/4 + w4 + w5 + w2 + w1, y + ch/8; w3, R)
6. VL(x + cw/4, y + H/2, y + ch/8 + R)
7. VL(x + W − cw/4, y + ch/8, y + H/2)
8. HL(x + cw/4, x + cw/4 + w4 + w5 + w2 + w1/2, y + ch/8 + R)
9. HL(x + cw/4 + w4 + w5/2, x + W − cw/4, y + ch/8)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. pen width 0
)"},
      {"ㄊ", u8R"(
R = max(v1, v2)·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H/2)
2. VL(x + W − cw/4, y + ch/8 + R, y + H/2)
3. Draw(M1; x + cw/4, y + ch/8; w1, R; O1; 1)
4. Draw(M2; x + cw/4 + w1, y + ch/8; w2, R; O2)
5. HL(x + cw/4, x + cw/4 + w1 + w2/2, y + ch/8)
6. HL(x + cw/4 + w1/2, x + W − cw/4, y + ch/8 + R)
7. pen width 5
8. Dot(x + cw/4, y + H/2)
9. Dot(x + W − cw/4, y + H/2)
10. pen width 0
Entering "∨":
1. Draw(M2; x + cw/4, y + ch/8; w2, R; swap(O2))
2. Draw(M1; x + cw/4 + w2, y + ch/8; w1, R; swap(O1); 1)
3. VL(x + cw/4, y + H/2, y + ch/8 + R)
4. VL(x + W − cw/4, y + ch/8, y + H/2)
5. HL(x + cw/4, x + cw/4 + w2 + w1/2, y + ch/8 + R)
6. HL(x + cw/4 + w2/2, x + W − cw/4, y + ch/8)
7. pen width 5
8. Dot(x + cw/4, y + H/2)
9. Dot(x + W − cw/4, y + H/2)
10. pen width 0
)"},
      {"ㄑ", u8R"(
R = max(v2, max(v1, v3))·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + ch/8 + R/2)
2. VL(x + W − cw/4, y + H − ch/8, y + ch/8 + R/2)
3. Draw(M1; x + cw/4 + w2 + w3, y + ch/8; w1, R; O1)
4. HL(x + cw/4, x + cw/4 + w3 + w2 + w1/2, y + ch/8)
5. Draw(M2; x + cw/4 + w3, y + ch/8; w2, R)
6. Draw(M3; x + cw/4, y + ch/8; w3, R; O2; 1)
7. HL(x + W − cw/4, x + cw/4 + w3/2, y + H − ch/8)
8. pen width 5
9. Dot(x + cw/4, y + H/2)
10. Dot(x + W − cw/4, y + H/2)
11. pen width 0
Entering "∨":
1. VL(x + cw/4, y + ch/8, y + ch/8 + R/2)
2. VL(x + W − cw/4, y + H − ch/8, y + ch/8 + R/2)
3. Draw(M3; x + cw/4 + w2 + w1, y + ch/8; w3, R; swap(O2))
4. HL(x + cw/4, x + cw/4 + w1 + w2 + w3/2, y + ch/8)
5. Draw(opp(M2); x + cw/4 + w1, y + ch/8; w2, R)
6. Draw(M1; x + cw/4, y + ch/8; w1, R; swap(O1); 1)
7. HL(x + W − cw/4, x + cw/4 + w1/2, y + H − ch/8)
8. pen width 5
9. Dot(x + cw/4, y + H/2)
10. Dot(x + W − cw/4, y + H/2)
11. pen width 0
)"},
  };
  // "ㄑ" differs from the others. Its left rail stops at the row's middle, y + ch/8 + R/2. Its
  // right rail and lower wire use y + H − ch/8 instead of y + ch/8 + R. Here R = max(v2, max(v1,
  // v3))·ch, which equals the largest of the three heights. Both branches place the part carrying
  // the trailing "1" at x + cw/4. They draw the top wire from x + cw/4 to the middle of the part
  // on the far right. Both dots stay at y + H/2 in every entry of this table.
  return table;
}

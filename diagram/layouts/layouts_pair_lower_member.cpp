// Pairs in a top row ch/8 below the top edge with one lower member under the part of the
// row right of the first three-terminal part (the shared column).
#include "diagram/layouts/layout_pair_tables.h"

// Returns the six layout texts keyed "ㄐ", "ㄔ", "ㄇ", "ㄘ", "ㄨ" and "ㄌ". Each text opens with size
// formulas such as R = max(v1, v3)·ch, then shared steps, then one step list per entering mark.
// The "∨" list repeats the "∧" list mirrored left to right: parts come in reverse order and take
// opp() or swap() on their arguments. Both lists end by widening the pen to 5 for the two dots and
// setting it back to 0.
std::span<const LayoutText> PairLowerMemberLayoutTexts() {
  // The array is static, so it is built once and shared by every call. Each entry pairs a key with
  // a raw u8 literal, so newlines, "∧", "∨" and "·" are kept exactly as written, and every text
  // starts with the newline that follows the opening parenthesis. In "ㄐ", with ch = 16, v1 = 2 and
  // v3 = 3, R = 48: the top row runs from y + 2 to y + 50, and M2 is drawn from y + 50 downward.
  static const LayoutText table[] = {
      {"ㄐ", u8R"(
R = max(v1, v3)·ch; Wc = max(u2, u3)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M1; x + cw/4, y + ch/8; w1, R; O1; 1)
2. Draw(M3; x + cw/4 + w1, y + ch/8; Wc, R; O2)
3. Draw(M2; x + cw/4 + w1, y + ch/8 + R; Wc, h2)
4. VL(x + cw/4, y + ch/8, y + H/2)
5. VL(x + W − cw/4, y + ch/8 + R + h2/2, y + ch/8 + R/2)
6. HL(x + cw/4, x + cw/4 + w1 + Wc/2, y + ch/8)
7. VL(x + cw/4 + w1/2, y + ch/8 + R, y + ch/8 + R + h2/2)
8. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + ch/8 + R + h2/2)
9. pen width 5
10. Dot(x + cw/4, y + ch/8 + R/2)
11. Dot(x + W − cw/4, y + H/2)
12. pen width 0
Entering "∨":
1. Draw(M3; x + cw/4, y + ch/8; Wc, R; swap(O2))
2. Draw(opp(M2); x + cw/4, y + ch/8 + R; Wc, h2)
3. Draw(M1; x + cw/4 + Wc, y + ch/8; w1, R; swap(O1); 1)
4. VL(x + cw/4, y + ch/8 + R/2, y + ch/8 + R + h2/2)
5. VL(x + W − cw/4, y + ch/8, y + H/2)
6. HL(x + cw/4 + Wc, x + cw/4 + Wc + w1/2, y + ch/8 + R + h2/2)
7. VL(x + cw/4 + Wc + w1/2, y + ch/8 + R + h2/2, y + ch/8 + R)
8. HL(x + cw/4 + Wc/2, x + W − cw/4, y + ch/8)
9. pen width 5
10. Dot(x + cw/4, y + H/2)
11. Dot(x + W − cw/4, y + ch/8 + R/2)
12. pen width 0
)"},
      {"ㄔ", u8R"(
R = max(v1, v2, v4)·ch; Wc = max(u3, u4)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M2; x + cw/4, y + ch/8; w2, R)
2. Draw(M1; x + cw/4 + w2, y + ch/8; w1, R; O1; 1)
3. Draw(M4; x + cw/4 + w2 + w1, y + ch/8; Wc, R; O2)
4. Draw(M3; x + cw/4 + w2 + w1, y + ch/8 + R; Wc, h3)
5. VL(x + cw/4, y + ch/8, y + H/2)
6. VL(x + W − cw/4, y + ch/8 + R/2, y + ch/8 + R + h3/2)
7. HL(x + cw/4, x + cw/4 + w2 + w1 + Wc/2, y + ch/8)
8. VL(x + cw/4 + w2 + w1/2, y + ch/8 + R, y + ch/8 + R + h3/2)
9. HL(x + cw/4 + w2 + w1/2, x + cw/4 + w2 + w1, y + ch/8 + R + h3/2)
10. pen width 5
11. Dot(x + cw/4, y + ch/8 + R/2)
12. Dot(x + W − cw/4, y + H/2)
13. pen width 0
Entering "∨":
1. Draw(M4; x + cw/4, y + ch/8; Wc, R; swap(O2))
2. Draw(opp(M3); x + cw/4, y + ch/8 + R; Wc, h3)
3. Draw(M1; x + cw/4 + Wc, y + ch/8; w1, R; swap(O1); 1)
4. Draw(opp(M2); x + cw/4 + Wc + w1, y + ch/8; w2, R)
5. VL(x + cw/4, y + ch/8 + R/2, y + ch/8 + R + h3/2)
6. VL(x + W − cw/4, y + ch/8, y + H/2)
7. VL(x + cw/4 + Wc + w1/2, y + ch/8 + R, y + ch/8 + R + h3/2)
8. HL(x + cw/4 + Wc + w1/2, x + cw/4 + Wc, y + ch/8 + R + h3/2)
9. HL(x + cw/4 + Wc/2, x + W − cw/4, y + ch/8)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + ch/8 + R/2)
13. pen width 0
)"},
      {"ㄇ", u8R"(
R = max(v1, v2, v4, v5)·ch; Wc = max(u3, u5 + u4)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M2; x + cw/4, y + ch/8; w2, R)
2. Draw(M1; x + cw/4 + w2, y + ch/8; w1, R; O1; 1)
3. Draw(M5; x + cw/4 + w2 + w1, y + ch/8; w5, R; O2)
4. Draw(M4; x + cw/4 + w2 + w1 + w5, y + ch/8; w4, R)
5. Draw(M3; x + cw/4 + w2 + w1, y + ch/8 + R; Wc, h3)
6. Only if w4 + w5 < Wc: HL(x + cw/4 + w2 + w1 + w5 + w4, x + W − cw/4, y + ch/8 + R/2)
7. VL(x + cw/4, y + ch/8, y + H/2)
8. VL(x + W − cw/4, y + ch/8 + R/2, y + ch/8 + R + h3/2)
9. HL(x + cw/4, x + cw/4 + w2 + w1 + w5/2, y + ch/8)
10. VL(x + cw/4 + w2 + w1/2, y + ch/8 + R, y + ch/8 + R + h3/2)
11. HL(x + cw/4 + w2 + w1/2, x + cw/4 + w2 + w1, y + ch/8 + R + h3/2)
12. pen width 5
13. Dot(x + cw/4, y + ch/8 + R/2)
14. Dot(x + W − cw/4, y + H/2)
15. pen width 0
Entering "∨":
1. Draw(opp(M4); x + cw/4, y + ch/8; w4, R)
2. Draw(M5; x + cw/4 + w4, y + ch/8; w5, R; swap(O2))
3. Draw(opp(M3); x + cw/4, y + ch/8 + R; Wc, h3)
4. Only if w4 + w5 < Wc: HL(x + cw/4 + w4 + w5, x + cw/4 + Wc, y + ch/8 + R/2)
5. Draw(M1; x + cw/4 + Wc, y + ch/8; w1, R; swap(O1); 1)
6. Draw(opp(M2); x + cw/4 + Wc + w1, y + ch/8; w2, R)
7. VL(x + cw/4, y + ch/8 + R/2, y + ch/8 + R + h3/2)
8. VL(x + W − cw/4, y + ch/8, y + H/2)
9. VL(x + cw/4 + Wc + w1/2, y + ch/8 + R, y + ch/8 + R + h3/2)
10. HL(x + cw/4 + Wc + w1/2, x + cw/4 + Wc, y + ch/8 + R + h3/2)
11. HL(x + cw/4 + w4 + w5/2, x + W − cw/4, y + ch/8)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W − cw/4, y + ch/8 + R/2)
15. pen width 0
)"},
      {"ㄘ", u8R"(
R = max(v1, v2, v4)·ch; Wc = max(u3, u2 + u4)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M1; x + cw/4, y + ch/8; w1, R; O1; 1)
2. Draw(M2; x + cw/4 + w1, y + ch/8; w2, R)
3. Draw(M4; x + cw/4 + w1 + w2, y + ch/8; w4, R; O2)
4. Draw(M3; x + cw/4 + w1, y + ch/8 + R; Wc, h3)
5. Only if w2 + w4 < Wc: HL(x + cw/4 + w1 + w2 + w4, x + W − cw/4, y + ch/8 + R/2)
6. VL(x + cw/4, y + ch/8, y + H/2)
7. VL(x + W − cw/4, y + ch/8 + R + h3/2, y + ch/8 + R/2)
8. HL(x + cw/4, x + cw/4 + w1 + w2 + w4/2, y + ch/8)
9. VL(x + cw/4 + w1/2, y + ch/8 + R, y + ch/8 + R + h3/2)
10. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + ch/8 + R + h3/2)
11. pen width 5
12. Dot(x + cw/4, y + ch/8 + R/2)
13. Dot(x + W − cw/4, y + H/2)
14. pen width 0
Entering "∨":
1. Draw(M4; x + cw/4, y + ch/8; w4, R; swap(O2))
2. Draw(opp(M2); x + cw/4 + w4, y + ch/8; w2, R)
3. Draw(opp(M3); x + cw/4, y + ch/8 + R; Wc, h3)
4. Only if w2 + w4 < Wc: HL(x + cw/4 + w4 + w2, x + cw/4 + Wc, y + ch/8 + R/2)
5. Draw(M1; x + cw/4 + Wc, y + ch/8; w1, R; swap(O1); 1)
6. VL(x + cw/4, y + ch/8 + R/2, y + ch/8 + R + h3/2)
7. VL(x + W − cw/4, y + ch/8, y + H/2)
8. HL(x + cw/4 + Wc, x + cw/4 + Wc + w1/2, y + ch/8 + R + h3/2)
9. VL(x + cw/4 + Wc + w1/2, y + ch/8 + R + h3/2, y + ch/8 + R)
10. HL(x + cw/4 + w4/2, x + W − cw/4, y + ch/8)
11. pen width 5
12. Dot(x + cw/4, y + H/2)
13. Dot(x + W − cw/4, y + ch/8 + R/2)
14. pen width 0
)"},
      {"ㄨ", u8R"(
R = max(v1, v2, v3, v5)·ch; Wc = max(u4, u2 + u5)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M3; x + cw/4, y + ch/8; w3, R)
2. Draw(M1; x + cw/4 + w3, y + ch/8; w1, R; O1; 1)
3. Draw(M2; x + cw/4 + w3 + w1, y + ch/8; w2, R)
4. Draw(M5; x + cw/4 + w3 + w1 + w2, y + ch/8; w5, R; O2)
5. Draw(M4; x + cw/4 + w3 + w1, y + ch/8 + R; Wc, h4)
6. Only if w2 + w5 < Wc: HL(x + cw/4 + w3 + w1 + w2 + w5, x + W − cw/4, y + ch/8 + R/2)
7. VL(x + cw/4, y + ch/8, y + H/2)
8. VL(x + W − cw/4, y + ch/8 + R/2, y + ch/8 + R + h4/2)
9. HL(x + cw/4, x + cw/4 + w3 + w1 + w2 + w5/2, y + ch/8)
10. VL(x + cw/4 + w3 + w1/2, y + ch/8 + R, y + ch/8 + R + h4/2)
11. HL(x + cw/4 + w3 + w1/2, x + cw/4 + w3 + w1, y + ch/8 + R + h4/2)
12. pen width 5
13. Dot(x + cw/4, y + ch/8 + R/2)
14. Dot(x + W − cw/4, y + H/2)
15. pen width 0
Entering "∨":
1. Draw(M5; x + cw/4, y + ch/8; w5, R; swap(O2))
2. Draw(opp(M2); x + cw/4 + w5, y + ch/8; w2, R)
3. Draw(opp(M4); x + cw/4, y + ch/8 + R; Wc, h4)
4. Only if w2 + w5 < Wc: HL(x + cw/4 + w5 + w2, x + cw/4 + Wc, y + ch/8 + R/2)
5. Draw(M1; x + cw/4 + Wc, y + ch/8; w1, R; swap(O1); 1)
6. Draw(opp(M3); x + cw/4 + Wc + w1, y + ch/8; w3, R)
7. VL(x + cw/4, y + ch/8 + R/2, y + ch/8 + R + h4/2)
8. VL(x + W − cw/4, y + ch/8, y + H/2)
9. VL(x + cw/4 + Wc + w1/2, y + ch/8 + R, y + ch/8 + R + h4/2)
10. HL(x + cw/4 + Wc + w1/2, x + cw/4 + Wc, y + ch/8 + R + h4/2)
11. HL(x + cw/4 + w5/2, x + W − cw/4, y + ch/8)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W − cw/4, y + ch/8 + R/2)
15. pen width 0
)"},
      {"ㄌ", u8R"(
R = max(v1, v2, v3, v5, v6)·ch; Wc = max(u4, u2 + u6 + u5)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M3; x + cw/4, y + ch/8; w3, R)
2. Draw(M1; x + cw/4 + w3, y + ch/8; w1, R; O1; 1)
3. Draw(M2; x + cw/4 + w3 + w1, y + ch/8; w2, R)
4. Draw(M6; x + cw/4 + w3 + w1 + w2, y + ch/8; w6, R; O2)
5. Draw(M5; x + cw/4 + w3 + w1 + w2 + w6, y + ch/8; w5, R)
6. Draw(M4; x + cw/4 + w3 + w1, y + ch/8 + R; Wc, h4)
7. Only if w2 + w5 + w6 < Wc: HL(x + cw/4 + w3 + w1 + w2 + w6 + w5, x + W − cw/4, y + ch/8 + R/2)
8. VL(x + cw/4, y + ch/8, y + H/2)
9. VL(x + W − cw/4, y + ch/8 + R/2, y + ch/8 + R + h4/2)
10. HL(x + cw/4, x + cw/4 + w3 + w1 + w2 + w6/2, y + ch/8)
11. VL(x + cw/4 + w3 + w1/2, y + ch/8 + R, y + ch/8 + R + h4/2)
12. HL(x + cw/4 + w3 + w1/2, x + cw/4 + w3 + w1, y + ch/8 + R + h4/2)
13. pen width 5
14. Dot(x + cw/4, y + ch/8 + R/2)
15. Dot(x + W − cw/4, y + H/2)
16. pen width 0
Entering "∨":
1. Draw(opp(M5); x + cw/4, y + ch/8; w5, R)
2. Draw(M6; x + cw/4 + w5, y + ch/8; w6, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w5 + w6, y + ch/8; w2, R)
4. Draw(opp(M4); x + cw/4, y + ch/8 + R; Wc, h4)
5. Only if w5 + w6 + w2 < Wc: HL(x + cw/4 + w5 + w6 + w2, x + cw/4 + Wc, y + ch/8 + R/2)
6. Draw(M1; x + cw/4 + Wc, y + ch/8; w1, R; swap(O1); 1)
7. Draw(opp(M3); x + cw/4 + Wc + w1, y + ch/8; w3, R)
8. VL(x + cw/4, y + ch/8 + R/2, y + ch/8 + R + h4/2)
9. VL(x + W − cw/4, y + ch/8, y + H/2)
10. VL(x + cw/4 + Wc + w1/2, y + ch/8 + R, y + ch/8 + R + h4/2)
11. HL(x + cw/4 + Wc + w1/2, x + cw/4 + Wc, y + ch/8 + R + h4/2)
12. HL(x + cw/4 + w5 + w6/2, x + W − cw/4, y + ch/8)
13. pen width 5
14. Dot(x + cw/4, y + H/2)
15. Dot(x + W − cw/4, y + ch/8 + R/2)
16. pen width 0
)"},
  };
  // The array converts to a span whose size is taken from the initializer count. Because the
  // storage is static, the span stays valid after the function returns. In "ㄇ", step 6 of "∧"
  // draws only when M4 and M5 together are narrower than the shared column. For example, with Wc =
  // 40 and w4 + w5 = 30, a line fills the remaining 10 units out to the right rail at y + ch/8 +
  // R/2.
  return table;
}

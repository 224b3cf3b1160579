// Pair kinds in three rows between end rails: A in the top row, B in the bottom row and M2
// alone in the middle row linking their third terminals. "й", "к" and "л" draw their stubs
// inside each branch, so an entering end that is neither mark draws nothing at all.
#include "diagram/layouts/layout_notation.h"

// Returns the seven layout texts keyed "ё", "ж", "з", "и", "й", "к" and "л". In every text, both
// rails run from y + Ht/2 to y + Ht + h2 + Hb/2, which is from the middle of the top row to the
// middle of the bottom row. For example, in "ё" with h1 = 20, h2 = 10 and h3 = 30, each rail spans
// y + 10 to y + 45. The "∨" list mirrors "∧": the bottom-row member comes first, M2 is drawn
// through opp(), and M1 moves to the right with swap(O1).
std::span<const LayoutText> PairMiddleLinkLayoutTexts() {
  // The array is built once and shared by every call. Each text is a raw u8 literal that keeps its
  // line breaks and symbols verbatim. Widths named Wr and Wl are maxima over a row member and the
  // parts beside it. For example, in "з" with w4 = 30, w2 = 10 and w5 = 12, Wr = 30. Because w2 +
  // w5 = 22 is less than 30, step 11 adds an 8-unit line along the bottom row's mid-height up to
  // the right rail.
  static const LayoutText table[] = {
      {"ё", u8R"(
Ht = h1; Hb = h3
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(M1; x + cw/4, y; w1, h1; O1; 1)
2. HL(x + cw/4 + w1, x + W − cw/4, y + h1/2)
3. VL(x + cw/4 + w1/2, y + h1, y + h1 + h2/2)
4. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h1 + h2/2)
5. Draw(M2; x + cw/4 + w1, y + h1; w2, h2)
6. HL(x + cw/4 + w1 + w2 + w3/2, x + cw/4 + w1 + w2, y + h1 + h2/2)
7. VL(x + W − cw/4 − w3/2, y + h1 + h2, y + h1 + h2/2)
8. Draw(M3; x + cw/4 + w1 + w2, y + h1 + h2; w3, h3; O2)
9. HL(x + cw/4, x + W − cw/4 − w3, y + h1 + h2 + h3/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(M3; x + cw/4, y + h1 + h2; w3, h3; swap(O2))
2. HL(x + cw/4 + w3, x + W − cw/4, y + h1 + h2 + h3/2)
3. VL(x + cw/4 + w3/2, y + h1 + h2, y + h1 + h2/2)
4. HL(x + cw/4 + w3/2, x + cw/4 + w3, y + h1 + h2/2)
5. Draw(opp(M2); x + cw/4 + w3, y + h1; w2, h2)
6. HL(x + cw/4 + w3 + w2 + w1/2, x + cw/4 + w3 + w2, y + h1 + h2/2)
7. VL(x + W − cw/4 − w1/2, y + h1 + h2/2, y + h1)
8. Draw(M1; x + cw/4 + w3 + w2, y; w1, h1; swap(O1); 1)
9. HL(x + cw/4, x + W − cw/4 − w1, y + h1/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"ж", u8R"(
Ht = max(v1, v3)·ch; Hb = h4
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(M3; x + cw/4, y; w3, Ht)
2. Draw(M1; x + cw/4 + w3, y; w1, Ht; O1; 1)
3. HL(x + cw/4 + w1 + w3, x + W − cw/4, y + Ht/2)
4. VL(x + cw/4 + w3 + w1/2, y + Ht, y + Ht + h2/2)
5. HL(x + cw/4 + w3 + w1/2, x + cw/4 + w3 + w1, y + Ht + h2/2)
6. Draw(M2; x + cw/4 + w1 + w3, y + Ht; w2, h2)
7. HL(x + cw/4 + w1 + w2 + w3, x + cw/4 + w1 + w2 + w3 + w4/2, y + Ht + h2/2)
8. VL(x + W − cw/4 − w4/2, y + Ht + h2/2, y + Ht + h2)
9. Draw(M4; x + cw/4 + w1 + w2 + w3, y + Ht + h2; w4, h4; O2)
10. HL(x + cw/4, x + W − cw/4 − w4, y + Ht + h2 + h4/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(M4; x + cw/4, y + Ht + h2; w4, h4; swap(O2))
2. HL(x + cw/4 + w4, x + W − cw/4, y + Ht + h2 + h4/2)
3. VL(x + cw/4 + w4/2, y + Ht + h2/2, y + Ht + h2)
4. HL(x + cw/4 + w4/2, x + cw/4 + w4, y + Ht + h2/2)
5. Draw(opp(M2); x + cw/4 + w4, y + Ht; w2, h2)
6. HL(x + cw/4 + w4 + w2 + w1/2, x + cw/4 + w4 + w2, y + Ht + h2/2)
7. VL(x + cw/4 + w4 + w2 + w1/2, y + Ht + h2/2, y + Ht)
8. Draw(M1; x + cw/4 + w4 + w2, y; w1, Ht; swap(O1); 1)
9. Draw(opp(M3); x + W − cw/4 − w3, y; w3, Ht)
10. HL(x + cw/4, x + cw/4 + w4 + w2, y + Ht/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"з", u8R"(
Ht = max(v1, v3, v4)·ch; Hb = h5; Wr = max(w4, w2 + w5)
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(M3; x + cw/4, y; w3, Ht)
2. Draw(M1; x + cw/4 + w3, y; w1, Ht; O1; 1)
3. Draw(M4; x + cw/4 + w1 + w3, y; Wr, Ht)
4. VL(x + cw/4 + w3 + w1/2, y + Ht, y + Ht + h2/2)
5. HL(x + cw/4 + w3 + w1/2, x + cw/4 + w3 + w1, y + Ht + h2/2)
6. Draw(M2; x + cw/4 + w1 + w3, y + Ht; w2, h2)
7. HL(x + cw/4 + w1 + w2 + w3, x + cw/4 + w1 + w2 + w3 + w5/2, y + Ht + h2/2)
8. VL(x + cw/4 + w1 + w2 + w3 + w5/2, y + Ht + h2/2, y + Ht + h2)
9. Draw(M5; x + cw/4 + w1 + w2 + w3, y + Ht + h2; w5, h5; O2)
10. HL(x + cw/4, x + cw/4 + w1 + w2 + w3, y + Ht + h2 + h5/2)
11. Only if w2 + w5 < Wr: HL(x + cw/4 + w3 + w1 + w2 + w5, x + W − cw/4, y + Ht + h2 + h5/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(opp(M4); x + cw/4, y; Wr, Ht)
2. Draw(M5; x + cw/4, y + Ht + h2; w5, h5; swap(O2))
3. HL(x + cw/4 + w5, x + W − cw/4, y + Ht + h2 + h5/2)
4. VL(x + cw/4 + w5/2, y + Ht + h2, y + Ht + h2/2)
5. HL(x + cw/4 + w5/2, x + cw/4 + w5, y + Ht + h2/2)
6. Draw(opp(M2); x + cw/4 + w5, y + Ht; w2, h2)
7. HL(x + cw/4 + Wr + w1/2, x + cw/4 + w5 + w2, y + Ht + h2/2)
8. VL(x + cw/4 + Wr + w1/2, y + Ht + h2/2, y + Ht)
9. Draw(M1; x + cw/4 + Wr, y; w1, Ht; swap(O1); 1)
10. Draw(opp(M3); x + W − cw/4 − w3, y; w3, Ht)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"и", u8R"(
Ht = max(v1, v3)·ch; Hb = max(v4, v5)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(M3; x + cw/4, y; w3, Ht)
2. Draw(M1; x + cw/4 + w3, y; w1, Ht; O1; 1)
3. HL(x + cw/4 + w1 + w3, x + W − cw/4, y + Ht/2)
4. VL(x + cw/4 + w3 + w1/2, y + Ht, y + Ht + h2/2)
5. HL(x + cw/4 + w3 + w1/2, x + cw/4 + w3 + w1, y + Ht + h2/2)
6. Draw(M2; x + cw/4 + w3 + w1, y + Ht; w2, h2)
7. HL(x + cw/4 + w3 + w1 + w2, x + cw/4 + w3 + w1 + w2 + w5/2, y + Ht + h2/2)
8. VL(x + W − cw/4 − w5/2, y + Ht + h2/2, y + Ht + h2)
9. Draw(M4; x + cw/4, y + Ht + h2; w3 + w1, Hb)
10. Draw(M5; x + cw/4 + w3 + w1 + w2, y + Ht + h2; w5, Hb; O2)
11. HL(x + cw/4 + w3 + w1, x + W − cw/4 − w5, y + Ht + h2 + Hb/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(M5; x + cw/4, y + Ht + h2; w5, Hb; swap(O2))
2. HL(x + cw/4 + w5, x + W − cw/4 − w3 − w1, y + Ht + h2 + Hb/2)
3. VL(x + cw/4 + w5/2, y + Ht + h2/2, y + Ht + h2)
4. HL(x + cw/4 + w5/2, x + cw/4 + w5, y + Ht + h2/2)
5. Draw(opp(M2); x + cw/4 + w5, y + Ht; w2, h2)
6. HL(x + cw/4 + w5 + w2 + w1/2, x + cw/4 + w5 + w2, y + Ht + h2/2)
7. VL(x + cw/4 + w5 + w2 + w1/2, y + Ht + h2/2, y + Ht)
8. Draw(M1; x + cw/4 + w5 + w2, y; w1, Ht; swap(O1); 1)
9. Draw(opp(M3); x + cw/4 + w5 + w2 + w1, y; w3, Ht)
10. Draw(opp(M4); x + W − cw/4 − w3 − w1, y + Ht + h2; w3 + w1, Hb)
11. HL(x + cw/4 + w5, x + cw/4 + w5 + w2, y + Ht + h2 + Hb/2)
12. HL(x + cw/4, x + cw/4 + w5 + w2, y + Ht/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"й", u8R"(
Ht = max(v1, v3)·ch; Hb = max(v4, v5)·ch
Entering "∧":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(M3; x + cw/4, y; w3, Ht)
2. Draw(M1; x + cw/4 + w3, y; w1, Ht; O1; 1)
3. HL(x + cw/4 + w1 + w3, x + W − cw/4, y + Ht/2)
4. VL(x + cw/4 + w3 + w1/2, y + Ht, y + Ht + h2/2)
5. HL(x + cw/4 + w3 + w1/2, x + cw/4 + w3 + w1, y + Ht + h2/2)
6. Draw(M2; x + cw/4 + w1 + w3, y + Ht; w2, h2)
7. HL(x + cw/4 + w1 + w2 + w3, x + cw/4 + w1 + w2 + w3 + w5/2, y + Ht + h2/2)
8. VL(x + cw/4 + w1 + w2 + w3 + w5/2, y + Ht + h2/2, y + Ht + h2)
9. Draw(M5; x + cw/4 + w1 + w2 + w3, y + Ht + h2; w5, Hb; O2)
10. Draw(M4; x + W − cw/4 − w4, y + Ht + h2; w4, Hb)
11. HL(x + cw/4, x + cw/4 + w1 + w2 + w3, y + Ht + h2 + Hb/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(opp(M4); x + cw/4, y + Ht + h2; w4, Hb)
2. Draw(M5; x + cw/4 + w4, y + Ht + h2; w5, Hb; swap(O2))
3. HL(x + cw/4 + w4 + w5, x + W − cw/4, y + Ht + h2 + Hb/2)
4. VL(x + cw/4 + w4 + w5/2, y + Ht + h2/2, y + Ht + h2)
5. HL(x + cw/4 + w4 + w5/2, x + cw/4 + w4 + w5, y + Ht + h2/2)
6. Draw(opp(M2); x + cw/4 + w4 + w5, y + Ht; w2, h2)
7. HL(x + cw/4 + w4 + w5 + w2 + w1/2, x + cw/4 + w4 + w5 + w2, y + Ht + h2/2)
8. VL(x + cw/4 + w4 + w5 + w2 + w1/2, y + Ht + h2/2, y + Ht)
9. Draw(M1; x + cw/4 + w4 + w5 + w2, y; w1, Ht; swap(O1); 1)
10. Draw(opp(M3); x + W − cw/4 − w3, y; w3, Ht)
11. HL(x + cw/4, x + cw/4 + w4 + w5 + w2, y + Ht/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"к", u8R"(
Ht = max(v1, v3, v4)·ch; Hb = max(v5, v6)·ch; Wr = max(w4, w2 + w6); Wl = max(w5, w3 + w1)
Entering "∧":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(M3; x + cw/4, y; w3, Ht)
2. Draw(M1; x + cw/4 + w3, y; w1, Ht; O1; 1)
3. Only if w1 + w3 < Wl: HL(x + cw/4 + w3 + w1, x + cw/4 + Wl, y + Ht/2)
4. Draw(M5; x + cw/4, y + Ht + h2; Wl, Hb)
5. Draw(M4; x + cw/4 + Wl, y; Wr, Ht)
6. VL(x + cw/4 + w3 + w1/2, y + Ht, y + Ht + h2/2)
7. HL(x + cw/4 + w3 + w1/2, x + cw/4 + Wl, y + Ht + h2/2)
8. Draw(M2; x + cw/4 + Wl, y + Ht; w2, h2)
9. HL(x + cw/4 + Wl + w2, x + cw/4 + Wl + w2 + w6/2, y + Ht + h2/2)
10. VL(x + cw/4 + Wl + w2 + w6/2, y + Ht + h2/2, y + Ht + h2)
11. Draw(M6; x + cw/4 + Wl + w2, y + Ht + h2; w6, Hb; O2)
12. HL(x + cw/4 + Wl, x + cw/4 + Wl + w2, y + Ht + h2 + Hb/2)
13. Only if w2 + w6 < Wr: HL(x + cw/4 + Wl + w2 + w6, x + W − cw/4, y + Ht + h2 + Hb/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(opp(M4); x + cw/4, y; Wr, Ht)
2. Draw(M6; x + cw/4, y + Ht + h2; w6, Hb; swap(O2))
3. HL(x + cw/4 + w6, x + W − cw/4 − Wl, y + Ht + h2 + Hb/2)
4. VL(x + cw/4 + w6/2, y + Ht + h2, y + Ht + h2/2)
5. HL(x + cw/4 + w6/2, x + cw/4 + w6, y + Ht + h2/2)
6. Draw(opp(M2); x + cw/4 + w6, y + Ht; w2, h2)
7. HL(x + cw/4 + w6 + w2, x + cw/4 + Wr + w1/2, y + Ht + h2/2)
8. VL(x + cw/4 + Wr + w1/2, y + Ht + h2/2, y + Ht)
9. Draw(M1; x + cw/4 + Wr, y; w1, Ht; swap(O1); 1)
10. Draw(opp(M3); x + cw/4 + Wr + w1, y; w3, Ht)
11. Draw(opp(M5); x + cw/4 + Wr, y + Ht + h2; Wl, Hb)
12. Only if w1 + w3 < Wl: HL(x + cw/4 + Wr + w1 + w3, x + W − cw/4, y + Ht/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"л", u8R"(
Ht = max(v1, v3, v4)·ch; Hb = max(v5, v6, v7)·ch; Wr = max(w4, w2 + w6 + w7); Wl = max(w5, w3 + w1)
Entering "∧":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(M3; x + cw/4, y; w3, Ht)
2. Draw(M1; x + cw/4 + w3, y; w1, Ht; O1; 1)
3. Only if w1 + w3 < Wl: HL(x + cw/4 + w3 + w1, x + cw/4 + Wl, y + Ht/2)
4. Draw(M5; x + cw/4, y + Ht + h2; Wl, Hb)
5. Draw(M4; x + cw/4 + Wl, y; Wr, Ht)
6. VL(x + cw/4 + w3 + w1/2, y + Ht, y + Ht + h2/2)
7. HL(x + cw/4 + w3 + w1/2, x + cw/4 + Wl, y + Ht + h2/2)
8. Draw(M2; x + cw/4 + Wl, y + Ht; w2, h2)
9. HL(x + cw/4 + Wl + w2, x + cw/4 + Wl + w2 + w7/2, y + Ht + h2/2)
10. VL(x + cw/4 + Wl + w2 + w7/2, y + Ht + h2/2, y + Ht + h2)
11. Draw(M7; x + cw/4 + Wl + w2, y + Ht + h2; w7, Hb; O2)
12. Draw(M6; x + cw/4 + Wl + w2 + w7, y + Ht + h2; w6, Hb)
13. HL(x + cw/4 + Wl, x + cw/4 + Wl + w2, y + Ht + h2 + Hb/2)
14. Only if w2 + w6 + w7 < Wr: HL(x + cw/4 + Wl + w2 + w6 + w7, x + W − cw/4, y + Ht + h2 + Hb/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
VL(x + cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + h2 + Hb/2)
1. Draw(opp(M4); x + cw/4, y; Wr, Ht)
2. Draw(opp(M6); x + cw/4, y + Ht + h2; w6, Hb)
3. Draw(M7; x + cw/4 + w6, y + Ht + h2; w7, Hb; swap(O2))
4. HL(x + cw/4 + w6 + w7, x + W − cw/4 − Wl, y + Ht + h2 + Hb/2)
5. VL(x + cw/4 + w6 + w7/2, y + Ht + h2, y + Ht + h2/2)
6. HL(x + cw/4 + w6 + w7/2, x + cw/4 + w6 + w7, y + Ht + h2/2)
7. Draw(opp(M2); x + cw/4 + w6 + w7, y + Ht; w2, h2)
8. HL(x + cw/4 + w6 + w7 + w2, x + cw/4 + Wr + w1/2, y + Ht + h2/2)
9. VL(x + cw/4 + Wr + w1/2, y + Ht + h2/2, y + Ht)
10. Draw(M1; x + cw/4 + Wr, y; w1, Ht; swap(O1); 1)
11. Draw(opp(M3); x + cw/4 + Wr + w1, y; w3, Ht)
12. Draw(opp(M5); x + cw/4 + Wr, y + Ht + h2; Wl, Hb)
13. Only if w1 + w3 < Wl: HL(x + cw/4 + Wr + w1 + w3, x + W − cw/4, y + Ht/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
  };
  // Returns a span over the static array, so it stays valid after return and every call sees the
  // same seven entries. In "к" and "л", each row may be narrower than the other row's width, which
  // is why there are two conditional lines. The one tied to Wl fills the top row when w1 + w3 <
  // Wl. The one tied to Wr fills the bottom row when the right-hand parts sum to less than Wr. In
  // the "∨" list, the Wl filler moves to the right rail because the left block is mirrored there.
  return table;
}

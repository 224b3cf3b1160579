// Pairs in two rows under a top wire, with M2 standing before the second element in the
// upper row, so the top wire passes over it. Rails and dots as in the top-wire kinds.
#include "diagram/layouts/layout_pair_tables.h"

// Returns a view over the five kinds "ㄅ", "ㄉ", "ˋ", "ˊ" and "ㄞ", built once into a function-local
// static array that outlives every caller. R includes v2 because M2 shares the upper row with the
// second element. In "ㄅ", R = max(v2, v3, v4)·ch. With ch = 16, v2 = 3 and v3 = v4 = 1, the upper
// row is 48 tall and M1's row starts at y + 50. Entering "∧", M2 stands at x + cw/4 + w1 in "ㄅ",
// and the second element follows it.
std::span<const LayoutText> PairUnderTopWirePastNeighbourLayoutTexts() {
  // Entering "∧", the top-wire HL ends at the second element's centre, which lies past M2; in "ㄅ"
  // that is x + cw/4 + w1 + w2 + w4/2. Entering "∨", M2 is drawn as opp(M2) after the second
  // element. M1 then starts at x + cw/4 + w2 + w3 + w4 in "ㄅ", and HL step 5 there runs between
  // that point and M1's centre at y + ch/8 + R/2.
  static const LayoutText table[] = {
      {"ㄅ", u8R"(
R = max(v2, v3, v4)·ch; Rb = h1
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + ch/8, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8 + R/2, y + H − Rb/2)
1. Draw(M1; x + cw/4, y + ch/8 + R; w1, h1; O1)
2. HL(x + cw/4 + w1, x + W − cw/4, y + H − h1/2)
3. VL(x + cw/4 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
4. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + ch/8 + R/2)
5. Draw(M2; x + cw/4 + w1, y + ch/8; w2, R)
6. Draw(M4; x + cw/4 + w1 + w2, y + ch/8; w4, R; O2)
7. Draw(M3; x + cw/4 + w1 + w2 + w4, y + ch/8; w3, R)
8. HL(x + cw/4, x + cw/4 + w1 + w2 + w4/2, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
Entering "∨":
F1. VL(x + cw/4, y + ch/8 + R/2, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8, y + H − Rb/2)
1. Draw(opp(M3); x + cw/4, y + ch/8; w3, R)
2. Draw(M4; x + cw/4 + w3, y + ch/8; w4, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w3 + w4, y + ch/8; w2, R)
4. HL(x + cw/4 + w3 + w4/2, x + W − cw/4, y + ch/8)
5. HL(x + cw/4 + w2 + w3 + w4 + w1/2, x + cw/4 + w2 + w3 + w4, y + ch/8 + R/2)
6. VL(x + cw/4 + w2 + w3 + w4 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
7. Draw(M1; x + cw/4 + w2 + w3 + w4, y + ch/8 + R; w1, h1; swap(O1))
8. HL(x + cw/4, x + cw/4 + w2 + w3 + w4, y + H − h1/2)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ㄉ", u8R"(
R = max(v2, v5)·ch; Rb = max(v1, v3, v4)·ch; Wb = max(u4, u2 + u5)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + ch/8, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8 + R/2, y + H − Rb/2)
1. Draw(M3; x + cw/4, y + ch/8 + R; w3, Rb)
2. Draw(M1; x + cw/4 + w3, y + ch/8 + R; w1, Rb; O1)
3. Draw(M4; x + cw/4 + w1 + w3, y + ch/8 + R; Wb, Rb)
4. VL(x + cw/4 + w3 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
5. HL(x + cw/4 + w3 + w1/2, x + cw/4 + w3 + w1, y + ch/8 + R/2)
6. Draw(M2; x + cw/4 + w3 + w1, y + ch/8; w2, R)
7. Draw(M5; x + cw/4 + w2 + w1 + w3, y + ch/8; w5, R; O2)
8. Only if w2 + w5 < Wb: HL(x + cw/4 + w1 + w2 + w3 + w5, x + W − cw/4, y + ch/8 + R/2)
9. HL(x + cw/4, x + cw/4 + w1 + w2 + w3 + w5/2, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
Entering "∨":
F1. VL(x + cw/4, y + ch/8 + R/2, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8, y + H − Rb/2)
1. Draw(opp(M4); x + cw/4, y + ch/8 + R; Wb, Rb)
2. Draw(M5; x + cw/4, y + ch/8; w5, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w5, y + ch/8; w2, R)
4. HL(x + cw/4 + w5/2, x + W − cw/4, y + ch/8)
5. HL(x + cw/4 + w5 + w2, x + cw/4 + Wb + w1/2, y + ch/8 + R/2)
6. VL(x + cw/4 + Wb + w1/2, y + ch/8 + R/2, y + ch/8 + R)
7. Draw(M1; x + cw/4 + Wb, y + ch/8 + R; w1, Rb; swap(O1))
8. Draw(opp(M3); x + cw/4 + Wb + w1, y + ch/8 + R; w3, Rb)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ˋ", u8R"(
R = max(v2, v4, v5)·ch; Rb = max(v1, v3)·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + ch/8, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8 + R/2, y + H − Rb/2)
1. Draw(M3; x + cw/4, y + ch/8 + R; w3, Rb)
2. Draw(M1; x + cw/4 + w3, y + ch/8 + R; w1, Rb; O1)
3. HL(x + cw/4 + w1 + w3, x + W − cw/4, y + H − Rb/2)
4. VL(x + cw/4 + w3 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
5. HL(x + cw/4 + w3 + w1/2, x + cw/4 + w3 + w1, y + ch/8 + R/2)
6. Draw(M2; x + cw/4 + w1 + w3, y + ch/8; w2, R)
7. Draw(M5; x + cw/4 + w1 + w3 + w2, y + ch/8; w5, R; O2)
8. HL(x + cw/4, x + cw/4 + w1 + w3 + w2 + w5/2, y + ch/8)
9. Draw(M4; x + cw/4 + w1 + w3 + w2 + w5, y + ch/8; w4, R)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
Entering "∨":
F1. VL(x + cw/4, y + ch/8 + R/2, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8, y + H − Rb/2)
1. Draw(opp(M4); x + cw/4, y + ch/8; w4, R)
2. Draw(M5; x + cw/4 + w4, y + ch/8; w5, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w4 + w5, y + ch/8; w2, R)
4. HL(x + cw/4 + w4 + w5/2, x + W − cw/4, y + ch/8)
5. HL(x + cw/4 + w4 + w5 + w2, x + cw/4 + w4 + w5 + w2 + w1/2, y + ch/8 + R/2)
6. VL(x + cw/4 + w4 + w5 + w2 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
7. Draw(M1; x + cw/4 + w4 + w5 + w2, y + ch/8 + R; w1, Rb; swap(O1))
8. Draw(opp(M3); x + cw/4 + w4 + w5 + w2 + w1, y + ch/8 + R; w3, Rb)
9. HL(x + cw/4, x + cw/4 + w4 + w5 + w2, y + H − Rb/2)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ˊ", u8R"(
R = max(v2, v4, v5)·ch; Rb = max(v1, v3)·ch; Wb = max(u3, u2 + u4 + u5)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + ch/8, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8 + R/2, y + H − Rb/2)
1. Draw(M1; x + cw/4, y + ch/8 + R; w1, Rb; O1)
2. Draw(M3; x + cw/4 + w1, y + ch/8 + R; Wb, Rb)
3. VL(x + cw/4 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
4. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + ch/8 + R/2)
5. Draw(M2; x + cw/4 + w1, y + ch/8; w2, R)
6. Draw(M5; x + cw/4 + w1 + w2, y + ch/8; w5, R; O2)
7. Draw(M4; x + cw/4 + w1 + w2 + w5, y + ch/8; w4, R)
8. Only if Wb > w2 + w4 + w5: HL(x + cw/4 + w1 + w2 + w4 + w5, x + W − cw/4, y + ch/8 + R/2)
9. HL(x + cw/4, x + cw/4 + w1 + w2 + w5/2, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
Entering "∨":
F1. VL(x + cw/4, y + ch/8 + R/2, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8, y + H − Rb/2)
1. Draw(opp(M4); x + cw/4, y + ch/8; w4, R)
2. Draw(M5; x + cw/4 + w4, y + ch/8; w5, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w4 + w5, y + ch/8; w2, R)
4. HL(x + cw/4 + w4 + w5/2, x + W − cw/4, y + ch/8)
5. HL(x + cw/4 + w4 + w5 + w2, x + cw/4 + Wb + w1/2, y + ch/8 + R/2)
6. VL(x + cw/4 + Wb + w1/2, y + ch/8 + R/2, y + ch/8 + R)
7. Draw(opp(M3); x + cw/4, y + ch/8 + R; Wb, Rb)
8. Draw(M1; x + cw/4 + Wb, y + ch/8 + R; w1, Rb; swap(O1))
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ㄞ", u8R"(
R = max(v2, v5, v6)·ch; Rb = max(v1, v3, v4)·ch; Wb = max(u4, u2 + u5 + u6)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + ch/8, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8 + R/2, y + H − Rb/2)
1. Draw(M3; x + cw/4, y + ch/8 + R; w3, Rb)
2. Draw(M1; x + cw/4 + w3, y + ch/8 + R; w1, Rb; O1)
3. Draw(M4; x + cw/4 + w1 + w3, y + ch/8 + R; Wb, Rb)
4. VL(x + cw/4 + w3 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
5. HL(x + cw/4 + w3 + w1/2, x + cw/4 + w3 + w1, y + ch/8 + R/2)
6. Draw(M2; x + cw/4 + w1 + w3, y + ch/8; w2, R)
7. Draw(M6; x + cw/4 + w1 + w3 + w2, y + ch/8; w6, R; O2)
8. Draw(M5; x + cw/4 + w1 + w3 + w2 + w6, y + ch/8; w5, R)
9. Only if Wb > w2 + w5 + w6: HL(x + cw/4 + w1 + w3 + w2 + w6 + w5, x + W − cw/4, y + ch/8 + R/2)
10. HL(x + cw/4, x + cw/4 + w1 + w3 + w2 + w6/2, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
Entering "∨":
F1. VL(x + cw/4, y + ch/8 + R/2, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8, y + H − Rb/2)
1. Draw(opp(M4); x + cw/4, y + ch/8 + R; Wb, Rb)
2. Draw(opp(M5); x + cw/4, y + ch/8; w5, R)
3. Draw(M6; x + cw/4 + w5, y + ch/8; w6, R; swap(O2))
4. Draw(opp(M2); x + cw/4 + w5 + w6, y + ch/8; w2, R)
5. HL(x + cw/4 + w5 + w6/2, x + W − cw/4, y + ch/8)
6. HL(x + cw/4 + w6 + w5 + w2, x + cw/4 + Wb + w1/2, y + ch/8 + R/2)
7. VL(x + cw/4 + Wb + w1/2, y + ch/8 + R/2, y + ch/8 + R)
8. Draw(M1; x + cw/4 + Wb, y + ch/8 + R; w1, Rb; swap(O1))
9. Draw(opp(M3); x + cw/4 + Wb + w1, y + ch/8 + R; w3, Rb)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
  };
  // The array converts to a span of its five entries. "ㄉ", "ˊ" and "ㄞ" size the lower-row member
  // beside M1 to Wb. Wb is the larger of that member's own width and the summed upper-row widths
  // past M1. Those kinds draw the "Only if" HL at y + ch/8 + R/2 only when Wb exceeds that sum. In
  // "ㄞ" with u4 = 6, u2 + u5 + u6 = 4 and cw = 10, Wb = 60, and the step runs whenever w2 + w5 +
  // w6 is under 60. "ㄅ" and "ˋ" have neither Wb nor such a step.
  return table;
}

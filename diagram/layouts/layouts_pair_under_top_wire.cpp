// Pairs in two rows between two rails under a top wire ch/8 below the box's top edge: the
// wire feeds the second element's third terminal from the entry rail. Every kind shares
// the rails (F1, F2) and the dots (D1 to D4), written out in each kind.
#include "diagram/layouts/layout_pair_tables.h"

// Returns a view over the six kinds "у", "х", "ш", "ь", "э" and "ю". The function-local static
// array is built once on the first call and outlives every caller, so the span stays valid. In
// these texts R is the upper-row height and Rb the lower-row height. The upper row begins at y +
// ch/8 and the lower row at y + ch/8 + R. Take "у" with ch = 16, v3 = 2 and v4 = 1: R = 32, so the
// lower row starts at y + 34. The short VL step in M1's centre column then runs from y + 18 to y +
// 34.
std::span<const LayoutText> PairUnderTopWireLayoutTexts() {
  // F1 and F2 differ by branch. Entering "∧", the rail at x + cw/4 starts at the top wire level y
  // + ch/8 and the far rail starts at y + ch/8 + R/2. Entering "∨", the two start points trade
  // places. Both always end at y + H − Rb/2. Kinds "х", "ш" and "ю" give the lower member a shared
  // width Wb and add an "Only if" step. In "х" with u2 = 5, u3 = 1, u4 = 2 and cw = 10, Wb = 50.
  // If w3 + w4 is 30, that HL runs at y + ch/8 + R/2 from x + cw/4 + w1 + 30 to x + W − cw/4. When
  // Wb equals w3 + w4, the step is skipped.
  static const LayoutText table[] = {
      {"у", u8R"(
R = max(v3, v4)·ch; Rb = max(v1, v2)·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + ch/8, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8 + R/2, y + H − Rb/2)
1. Draw(M2; x + cw/4, y + ch/8 + R; w2, Rb)
2. Draw(M1; x + cw/4 + w2, y + ch/8 + R; w1, Rb; O1)
3. HL(x + cw/4 + w2 + w1, x + W − cw/4, y + H − Rb/2)
4. VL(x + cw/4 + w2 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
5. HL(x + cw/4 + w2 + w1/2, x + cw/4 + w2 + w1, y + ch/8 + R/2)
6. Draw(M4; x + cw/4 + w1 + w2, y + ch/8; w4, R; O2)
7. HL(x + cw/4, x + cw/4 + w1 + w2 + w4/2, y + ch/8)
8. Draw(M3; x + cw/4 + w1 + w2 + w4, y + ch/8; w3, R)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
Entering "∨":
F1. VL(x + cw/4, y + ch/8 + R/2, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8, y + H − Rb/2)
1. Draw(opp(M3); x + cw/4, y + ch/8; w3, R)
2. Draw(M4; x + cw/4 + w3, y + ch/8; w4, R; swap(O2))
3. HL(x + cw/4 + w3 + w4/2, x + W − cw/4, y + ch/8)
4. HL(x + cw/4 + w3 + w4, x + cw/4 + w3 + w4 + w1/2, y + ch/8 + R/2)
5. VL(x + cw/4 + w3 + w4 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
6. Draw(M1; x + cw/4 + w3 + w4, y + ch/8 + R; w1, Rb; swap(O1))
7. Draw(opp(M2); x + cw/4 + w3 + w4 + w1, y + ch/8 + R; w2, Rb)
8. HL(x + cw/4, x + cw/4 + w3 + w4, y + H − Rb/2)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"х", u8R"(
R = max(v3, v4)·ch; Rb = max(v1, v2)·ch; Wb = max(u2, u3 + u4)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + ch/8, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8 + R/2, y + H − Rb/2)
1. Draw(M1; x + cw/4, y + ch/8 + R; w1, Rb; O1)
2. Draw(M2; x + cw/4 + w1, y + ch/8 + R; Wb, Rb)
3. VL(x + cw/4 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
4. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + ch/8 + R/2)
5. Draw(M4; x + cw/4 + w1, y + ch/8; w4, R; O2)
6. Draw(M3; x + cw/4 + w1 + w4, y + ch/8; w3, R)
7. Only if Wb > w3 + w4: HL(x + cw/4 + w1 + w3 + w4, x + W − cw/4, y + ch/8 + R/2)
8. HL(x + cw/4, x + cw/4 + w1 + w4/2, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
Entering "∨":
F1. VL(x + cw/4, y + ch/8 + R/2, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8, y + H − Rb/2)
1. Draw(opp(M3); x + cw/4, y + ch/8; w3, R)
2. Draw(M4; x + cw/4 + w3, y + ch/8; w4, R; swap(O2))
3. HL(x + cw/4 + w3 + w4/2, x + W − cw/4, y + ch/8)
4. HL(x + cw/4 + w3 + w4, x + cw/4 + Wb + w1/2, y + ch/8 + R/2)
5. VL(x + cw/4 + Wb + w1/2, y + ch/8 + R/2, y + ch/8 + R)
6. Draw(opp(M2); x + cw/4, y + ch/8 + R; Wb, Rb)
7. Draw(M1; x + cw/4 + Wb, y + ch/8 + R; w1, Rb; swap(O1))
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ш", u8R"(
R = max(v4, v5)·ch; Rb = max(v1, v2, v3)·ch; Wb = max(u3, u4 + u5)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + ch/8, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8 + R/2, y + H − Rb/2)
1. Draw(M2; x + cw/4, y + ch/8 + R; w2, Rb)
2. Draw(M1; x + cw/4 + w2, y + ch/8 + R; w1, Rb; O1)
3. Draw(M3; x + cw/4 + w1 + w2, y + ch/8 + R; Wb, Rb)
4. VL(x + cw/4 + w2 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
5. HL(x + cw/4 + w2 + w1/2, x + cw/4 + w2 + w1, y + ch/8 + R/2)
6. Draw(M5; x + cw/4 + w1 + w2, y + ch/8; w5, R; O2)
7. Draw(M4; x + cw/4 + w1 + w2 + w5, y + ch/8; w4, R)
8. Only if Wb > w4 + w5: HL(x + cw/4 + w1 + w2 + w5 + w4, x + W − cw/4, y + ch/8 + R/2)
9. HL(x + cw/4, x + cw/4 + w1 + w2 + w5/2, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
Entering "∨":
F1. VL(x + cw/4, y + ch/8 + R/2, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8, y + H − Rb/2)
1. Draw(opp(M3); x + cw/4, y + ch/8 + R; Wb, Rb)
2. Draw(opp(M4); x + cw/4, y + ch/8; w4, R)
3. Draw(M5; x + cw/4 + w4, y + ch/8; w5, R; swap(O2))
4. HL(x + cw/4 + w4 + w5/2, x + W − cw/4, y + ch/8)
5. HL(x + cw/4 + w5 + w4, x + cw/4 + Wb + w1/2, y + ch/8 + R/2)
6. VL(x + cw/4 + Wb + w1/2, y + ch/8 + R/2, y + ch/8 + R)
7. Draw(M1; x + cw/4 + Wb, y + ch/8 + R; w1, Rb; swap(O1))
8. Draw(opp(M2); x + cw/4 + Wb + w1, y + ch/8 + R; w2, Rb)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ь", u8R"(
R = max(v2, v3)·ch; Rb = h1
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
6. Draw(M3; x + cw/4 + w1 + w2, y + ch/8; w3, R; O2)
7. HL(x + cw/4, x + W − cw/4 − w3/2, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
Entering "∨":
F1. VL(x + cw/4, y + ch/8 + R/2, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8, y + H − Rb/2)
1. Draw(M3; x + cw/4, y + ch/8; w3, R; swap(O2))
2. Draw(opp(M2); x + cw/4 + w3, y + ch/8; w2, R)
3. HL(x + cw/4 + w3 + w2, x + cw/4 + w3 + w2 + w1/2, y + ch/8 + R/2)
4. VL(x + W − cw/4 − w1/2, y + ch/8 + R/2, y + ch/8 + R)
5. Draw(M1; x + cw/4 + w3 + w2, y + ch/8 + R; w1, h1; swap(O1))
6. HL(x + cw/4, x + W − cw/4 − w1, y + H − h1/2)
7. HL(x + cw/4 + w3/2, x + W − cw/4, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"э", u8R"(
R = max(v2, v4)·ch; Rb = max(v1, v3)·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + ch/8, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8 + R/2, y + H − Rb/2)
1. Draw(M3; x + cw/4, y + ch/8 + R; w3, Rb)
2. Draw(M1; x + cw/4 + w3, y + ch/8 + R; w1, Rb; O1)
3. HL(x + cw/4 + w3 + w1, x + W − cw/4, y + H − Rb/2)
4. VL(x + cw/4 + w3 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
5. HL(x + cw/4 + w3 + w1/2, x + cw/4 + w3 + w1, y + ch/8 + R/2)
6. Draw(M2; x + cw/4 + w1 + w3, y + ch/8; w2, R)
7. Draw(M4; x + cw/4 + w3 + w1 + w2, y + ch/8; w4, R; O2)
8. HL(x + cw/4, x + W − cw/4 − w4/2, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
Entering "∨":
F1. VL(x + cw/4, y + ch/8 + R/2, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8, y + H − Rb/2)
1. Draw(M4; x + cw/4, y + ch/8; w4, R; swap(O2))
2. Draw(opp(M2); x + cw/4 + w4, y + ch/8; w2, R)
3. HL(x + cw/4 + w4 + w2, x + cw/4 + w4 + w2 + w1/2, y + ch/8 + R/2)
4. VL(x + cw/4 + w4 + w2 + w1/2, y + ch/8 + R/2, y + ch/8 + R)
5. Draw(M1; x + cw/4 + w4 + w2, y + ch/8 + R; w1, Rb; swap(O1))
6. Draw(opp(M3); x + cw/4 + w4 + w2 + w1, y + ch/8 + R; w3, Rb)
7. HL(x + cw/4, x + cw/4 + w4 + w2, y + H − Rb/2)
8. HL(x + cw/4 + w4/2, x + W − cw/4, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ю", u8R"(
R = max(v2, v4)·ch; Rb = max(v1, v3)·ch; Wb = max(w3, w2 + w4)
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
6. Draw(M4; x + cw/4 + w1 + w2, y + ch/8; w4, R; O2)
7. Only if w2 + w4 < Wb: HL(x + cw/4 + w1 + w2 + w4, x + W − cw/4, y + ch/8 + R/2)
8. HL(x + cw/4, x + cw/4 + w1 + w2 + w4/2, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
Entering "∨":
F1. VL(x + cw/4, y + ch/8 + R/2, y + H − Rb/2)
F2. VL(x + W − cw/4, y + ch/8, y + H − Rb/2)
1. Draw(opp(M3); x + cw/4, y + ch/8 + R; Wb, Rb)
2. Draw(M4; x + cw/4, y + ch/8; w4, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w4, y + ch/8; w2, R)
4. HL(x + cw/4 + w4 + w2, x + cw/4 + Wb + w1/2, y + ch/8 + R/2)
5. VL(x + W − cw/4 − w1/2, y + ch/8 + R/2, y + ch/8 + R)
6. Draw(M1; x + cw/4 + Wb, y + ch/8 + R; w1, Rb; swap(O1))
7. HL(x + cw/4 + w4/2, x + W − cw/4, y + ch/8)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
  };
  // The array converts to a span of its six entries. Every "∨" branch draws the second element
  // with swap(O2) and M1 with swap(O1). Its HL step at the top wire level starts at the second
  // element's centre and runs to x + W − cw/4; in "у" that centre is x + cw/4 + w3 + w4/2. In "у"
  // entering "∧", the matching HL instead starts at x + cw/4 and ends at that element's centre, x
  // + cw/4 + w1 + w2 + w4/2.
  return table;
}

// Pairs in three rows like the top-member kinds, with a two-terminal member left of the
// second element in the middle row, so the top member's wire runs past it to the
// element's third terminal. Rails (F1, F2) and dots (D1 to D4) as in the top-member kinds.
#include "diagram/layouts/layout_pair_tables.h"

// Returns a view over six layout recipes for the three-row pairs. In each recipe, hT names the top
// member's height and Rb the bottom row's height, either a single member's h or a max of v values
// times ch. The rail steps F1 and F2 come before the numbered steps, and each F step ends at y + H
// − Rb/2, the middle line of the bottom row. The numbered steps then place the bottom row, the
// middle row and the top member. The "∨" branch mirrors "∧" with opp(M) and swap(O).
std::span<const LayoutText> PairTopMemberPastNeighbourLayoutTexts() {
  // Stored as a function-local static, so it is built once and the span handed out stays valid for
  // every later call. The side test here is hT + R/2 ≤ H/2 with ≤, so an exact tie takes the first
  // arm. For example, with hT = 20, R = 32 and H = 100, 36 ≤ 50. In "∧", F2 then runs the right
  // rail from y + 36 down to y + H − Rb/2 and D3 dots (x + W − cw/4, y + H/2). With H = 60
  // instead, 36 > 30, so the rail runs from y + H − Rb/2 up to y + 30 and the dot moves to y + 36.
  static const LayoutText table[] = {
      {"я", u8R"(
hT = h3; R = max(v2, v4)·ch; Rb = h1; Wa = max(u1, u3)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M1; x + cw/4, y + h3 + R; Wa, h1; O1)
2. HL(x + cw/4 + Wa, x + W − cw/4, y + H − h1/2)
3. VL(x + cw/4 + Wa/2, y + h3 + R/2, y + h3 + R)
4. HL(x + cw/4 + Wa/2, x + cw/4 + Wa, y + h3 + R/2)
5. Draw(M2; x + cw/4 + Wa, y + h3; w2, R)
6. Draw(M4; x + cw/4 + Wa + w2, y + h3; w4, R; O2)
7. Draw(M3; x + cw/4, y; Wa, h3)
8. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w4/2, y + h3/2)
9. VL(x + cw/4 + Wa + w2 + w4/2, y + h3/2, y + h3)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. HL(x + cw/4, x + cw/4 + w4 + w2, y + H − h1/2)
2. Draw(M4; x + cw/4, y + h3; w4, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w4, y + h3; w2, R)
4. VL(x + cw/4 + w4/2, y + h3/2, y + h3)
5. HL(x + cw/4 + w4/2, x + cw/4 + w4 + w2, y + h3/2)
6. HL(x + cw/4 + w4 + w2 + Wa/2, x + cw/4 + w4 + w2, y + h3 + R/2)
7. VL(x + cw/4 + w4 + w2 + Wa/2, y + h3 + R/2, y + h3 + R)
8. Draw(M1; x + cw/4 + w4 + w2, y + h3 + R; Wa, h1; swap(O1))
9. Draw(opp(M3); x + cw/4 + w4 + w2, y; Wa, h3)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ˇ", u8R"(
hT = h4; R = max(v2, v5)·ch; Rb = max(v1, v3)·ch; Wa = max(w4, w1 + w3)
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M3; x + cw/4, y + h4 + R; w3, Rb)
2. Draw(M1; x + cw/4 + w3, y + h4 + R; w1, Rb; O1)
3. HL(x + cw/4 + w3 + w1, x + W − cw/4, y + H − Rb/2)
4. VL(x + cw/4 + w3 + w1/2, y + h4 + R/2, y + h4 + R)
5. HL(x + cw/4 + w3 + w1/2, x + cw/4 + Wa, y + h4 + R/2)
6. Draw(M2; x + cw/4 + Wa, y + h4; w2, R)
7. Draw(M5; x + cw/4 + Wa + w2, y + h4; w5, R; O2)
8. Draw(M4; x + cw/4, y; Wa, h4)
9. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w5/2, y + h4/2)
10. VL(x + cw/4 + Wa + w2 + w5/2, y + h4/2, y + h4)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. Draw(M5; x + cw/4, y + h4; w5, R; swap(O2))
2. Draw(opp(M2); x + cw/4 + w5, y + h4; w2, R)
3. Draw(opp(M4); x + cw/4 + w5 + w2, y; Wa, h4)
4. VL(x + cw/4 + w5/2, y + h4/2, y + h4)
5. HL(x + cw/4 + w5/2, x + cw/4 + w5 + w2, y + h4/2)
6. HL(x + cw/4 + w5 + w2, x + cw/4 + w5 + w2 + w1/2, y + h4 + R/2)
7. VL(x + cw/4 + w5 + w2 + w1/2, y + h4 + R/2, y + h4 + R)
8. Draw(M1; x + cw/4 + w5 + w2, y + h4 + R; w1, Rb; swap(O1))
9. Draw(opp(M3); x + cw/4 + w5 + w2 + w1, y + h4 + R; w3, Rb)
10. Only if w1 + w3 < Wa: HL(x + cw/4 + w5 + w2 + w1 + w3, x + W − cw/4, y + H − Rb/2)
11. HL(x + cw/4, x + cw/4 + w5 + w2, y + H − Rb/2)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ㄓ", u8R"(
hT = h4; R = max(v2, v5)·ch; Rb = max(v1, v3)·ch; Wa = max(u1, u4)·cw; Wb = max(u3, u2 + u5)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M1; x + cw/4, y + h4 + R; Wa, Rb; O1)
2. Draw(M3; x + cw/4 + Wa, y + h4 + R; Wb, Rb)
3. VL(x + cw/4 + Wa/2, y + h4 + R/2, y + h4 + R)
4. HL(x + cw/4 + Wa/2, x + cw/4 + Wa, y + h4 + R/2)
5. Draw(M2; x + cw/4 + Wa, y + h4; w2, R)
6. Draw(M5; x + cw/4 + Wa + w2, y + h4; w5, R; O2)
7. Only if Wb > w2 + w5: HL(x + cw/4 + Wa + w2 + w5, x + W − cw/4, y + h4 + R/2)
8. Draw(M4; x + cw/4, y; Wa, h4)
9. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w5/2, y + h4/2)
10. VL(x + cw/4 + Wa + w2 + w5/2, y + h4/2, y + h4)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. Draw(opp(M3); x + cw/4, y + h4 + R; Wb, Rb)
2. Draw(M5; x + cw/4, y + h4; w5, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w5, y + h4; w2, R)
4. VL(x + cw/4 + w5/2, y + h4/2, y + h4)
5. HL(x + cw/4 + w5/2, x + cw/4 + Wb, y + h4/2)
6. HL(x + cw/4 + w5 + w2, x + cw/4 + Wb + Wa/2, y + h4 + R/2)
7. VL(x + cw/4 + Wb + Wa/2, y + h4 + R/2, y + h4 + R)
8. Draw(M1; x + cw/4 + Wb, y + h4 + R; Wa, Rb; swap(O1))
9. Draw(opp(M4); x + cw/4 + Wb, y; Wa, h4)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"˙", u8R"(
hT = h3; R = max(v2, v4, v5)·ch; Rb = h1; Wa = max(u1, u3)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M1; x + cw/4, y + h3 + R; Wa, h1; O1)
2. HL(x + cw/4 + Wa, x + W − cw/4, y + H − h1/2)
3. VL(x + cw/4 + Wa/2, y + h3 + R/2, y + h3 + R)
4. HL(x + cw/4 + Wa/2, x + cw/4 + Wa, y + h3 + R/2)
5. Draw(M2; x + cw/4 + Wa, y + h3; w2, R)
6. Draw(M5; x + cw/4 + Wa + w2, y + h3; w5, R; O2)
7. Draw(M4; x + cw/4 + Wa + w2 + w5, y + h3; w4, R)
8. Draw(M3; x + cw/4, y; Wa, h3)
9. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w5/2, y + h3/2)
10. VL(x + cw/4 + Wa + w2 + w5/2, y + h3/2, y + h3)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. HL(x + cw/4, x + cw/4 + w4 + w5 + w2, y + H − h1/2)
2. Draw(opp(M4); x + cw/4, y + h3; w4, R)
3. Draw(M5; x + cw/4 + w4, y + h3; w5, R; swap(O2))
4. Draw(opp(M2); x + cw/4 + w4 + w5, y + h3; w2, R)
5. VL(x + cw/4 + w4 + w5/2, y + h3/2, y + h3)
6. HL(x + cw/4 + w4 + w5/2, x + cw/4 + w4 + w5 + w2, y + h3/2)
7. HL(x + cw/4 + w4 + w5 + w2, x + cw/4 + w4 + w5 + w2 + Wa/2, y + h3 + R/2)
8. VL(x + cw/4 + w4 + w5 + w2 + Wa/2, y + h3 + R/2, y + h3 + R)
9. Draw(M1; x + cw/4 + w4 + w5 + w2, y + h3 + R; Wa, h1; swap(O1))
10. Draw(opp(M3); x + cw/4 + w4 + w5 + w2, y; Wa, h3)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ㄚ", u8R"(
hT = h5; R = max(v2, v6)·ch; Rb = max(v1, v3, v4)·ch; Wa = max(w5, w1 + w3); Wb = max(u4, u2 + u6)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M3; x + cw/4, y + h5 + R; w3, Rb)
2. Draw(M1; x + cw/4 + w3, y + h5 + R; w1, Rb; O1)
3. Only if w1 + w3 < Wa: HL(x + cw/4 + w1 + w3, x + cw/4 + Wa, y + H − Rb/2)
4. Draw(M4; x + cw/4 + Wa, y + h5 + R; Wb, Rb)
5. VL(x + cw/4 + w3 + w1/2, y + h5 + R/2, y + h5 + R)
6. HL(x + cw/4 + w3 + w1/2, x + cw/4 + Wa, y + h5 + R/2)
7. Draw(M2; x + cw/4 + Wa, y + h5; w2, R)
8. Draw(M6; x + cw/4 + Wa + w2, y + h5; w6, R; O2)
9. Only if w2 + w6 < Wb: HL(x + cw/4 + Wa + w2 + w6, x + W − cw/4, y + h5 + R/2)
10. Draw(M5; x + cw/4, y; Wa, h5)
11. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w6/2, y + h5/2)
12. VL(x + cw/4 + Wa + w2 + w6/2, y + h5/2, y + h5)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. Draw(opp(M4); x + cw/4, y + h5 + R; Wb, Rb)
2. Draw(M6; x + cw/4, y + h5; w6, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w6, y + h5; w2, R)
4. Draw(opp(M5); x + cw/4 + Wb, y; Wa, h5)
5. VL(x + cw/4 + w6/2, y + h5/2, y + h5)
6. HL(x + cw/4 + w6/2, x + cw/4 + Wb, y + h5/2)
7. HL(x + cw/4 + w6 + w2, x + cw/4 + Wb + w1/2, y + h5 + R/2)
8. VL(x + cw/4 + Wb + w1/2, y + h5 + R/2, y + h5 + R)
9. Draw(M1; x + cw/4 + Wb, y + h5 + R; w1, Rb; swap(O1))
10. Draw(opp(M3); x + cw/4 + Wb + w1, y + h5 + R; w3, Rb)
11. Only if w1 + w3 < Wa: HL(x + cw/4 + Wb + w1 + w3, x + W − cw/4, y + H − Rb/2)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ㄢ", u8R"(
hT = h4; R = max(v2, v5, v6)·ch; Rb = max(v1, v3)·ch; Wa = max(w4, w1 + w3)
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M3; x + cw/4, y + h4 + R; w3, Rb)
2. Draw(M1; x + cw/4 + w3, y + h4 + R; w1, Rb; O1)
3. HL(x + cw/4 + w1 + w3, x + W − cw/4, y + H − Rb/2)
4. VL(x + cw/4 + w3 + w1/2, y + h4 + R/2, y + h4 + R)
5. HL(x + cw/4 + w3 + w1/2, x + cw/4 + Wa, y + h4 + R/2)
6. Draw(M2; x + cw/4 + Wa, y + h4; w2, R)
7. Draw(M6; x + cw/4 + Wa + w2, y + h4; w6, R; O2)
8. Draw(M5; x + cw/4 + Wa + w2 + w6, y + h4; w5, R)
9. Draw(M4; x + cw/4, y; Wa, h4)
10. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w6/2, y + h4/2)
11. VL(x + cw/4 + Wa + w2 + w6/2, y + h4/2, y + h4)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. Draw(opp(M5); x + cw/4, y + h4; w5, R)
2. Draw(M6; x + cw/4 + w5, y + h4; w6, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w5 + w6, y + h4; w2, R)
4. Draw(opp(M4); x + cw/4 + w5 + w6 + w2, y; Wa, h4)
5. VL(x + cw/4 + w5 + w6/2, y + h4/2, y + h4)
6. HL(x + cw/4 + w5 + w6/2, x + cw/4 + w5 + w6 + w2, y + h4/2)
7. HL(x + cw/4 + w5 + w6 + w2, x + cw/4 + w5 + w6 + w2 + w1/2, y + h4 + R/2)
8. VL(x + cw/4 + w5 + w6 + w2 + w1/2, y + h4 + R/2, y + h4 + R)
9. Draw(M1; x + cw/4 + w5 + w6 + w2, y + h4 + R; w1, Rb; swap(O1))
10. Draw(opp(M3); x + cw/4 + w5 + w6 + w2 + w1, y + h4 + R; w3, Rb)
11. Only if w1 + w3 < Wa: HL(x + cw/4 + w5 + w6 + w2 + w1 + w3, x + W − cw/4, y + H − Rb/2)
12. HL(x + cw/4, x + cw/4 + w5 + w6 + w2, y + H − Rb/2)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
  };
  // The array converts to a span of its six entries in declaration order. In "∧", the middle row's
  // first member starts at x + cw/4 + Wa, right of the column that holds the top and bottom
  // members. A step from the bottom member's centre rises to y + hT + R/2, then runs right to the
  // column edge at x + cw/4 + Wa. For example, with cw = 16 and Wa = 40, that run goes from x + 24
  // to x + 44. "∨" starts the middle row at x + cw/4 and moves that column right past the middle
  // row.
  return table;
}

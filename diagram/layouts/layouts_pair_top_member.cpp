// Pairs in three rows between two rails: a member alone in the top row, the second
// three-terminal element with its neighbours in the middle row, the first one with its
// neighbours in the bottom row. Every kind shares the two rails (F1, F2) and the dots
// (D1 to D4); they are written out in each kind so that each text reads on its own.
#include "diagram/layouts/layout_pair_tables.h"

// Returns the seven top-member layout texts as a read-only view over one table built on first use.
// Each text first sets hT (the height of the row drawn at y), R (the middle row's height), Rb (the
// bottom row's height) and the column width Wa, plus Wb where the kind has a second column. It
// then lists the lead-in, the "∧" steps and the "∨" steps, each in drawing order. In every branch,
// the test hT + R/2 ≤ H/2 picks one rail segment and one dot position, and that test decides
// whether the rail starts at the middle row's centre line.
std::span<const LayoutText> PairTopMemberLayoutTexts() {
  // The test hT + R/2 ≤ H/2 asks whether the middle row's centre lies at or above mid-height. With
  // hT = 20, R = 24 and H = 80, 32 ≤ 40 holds: under "∧", F2 runs from y + 32 down to y + H − Rb/2
  // and the right dot sits at y + 40. With hT = 40 the centre is y + 52, so F2 runs from y + H −
  // Rb/2 to y + H/2 and the dot moves to y + 52. Under "∨" the same test governs the left rail F1
  // and dot D2 instead.
  static const LayoutText table[] = {
      {"т", u8R"(
hT = h3; R = h4; Rb = max(v1, v2)·ch; Wa = max(w3, w1 + w2)
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + h3/2, y + h3 + h4 + Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M4; x + cw/4 + Wa, y + h3; w4, h4; O2)
2. Draw(M2; x + cw/4, y + h3 + h4; w2, Rb)
3. Draw(M1; x + cw/4 + w2, y + h3 + h4; w1, Rb; O1)
4. HL(x + cw/4 + w2 + w1, x + W − cw/4, y + H − Rb/2)
5. VL(x + cw/4 + w2 + w1/2, y + h3 + h4/2, y + h3 + h4)
6. HL(x + cw/4 + w2 + w1/2, x + cw/4 + Wa, y + h3 + h4/2)
7. Draw(M3; x + cw/4, y; Wa, h3)
8. HL(x + cw/4 + Wa, x + cw/4 + Wa + w4/2, y + h3/2)
9. VL(x + cw/4 + Wa + w4/2, y + h3/2, y + h3)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. Draw(M4; x + cw/4, y + h3; w4, h4; swap(O2))
2. Draw(opp(M3); x + cw/4 + w4, y; Wa, h3)
3. VL(x + cw/4 + w4/2, y + h3/2, y + h3)
4. HL(x + cw/4 + w4/2, x + cw/4 + w4, y + h3/2)
5. HL(x + cw/4 + w4, x + cw/4 + w4 + w1/2, y + h3 + h4/2)
6. VL(x + cw/4 + w4 + w1/2, y + h3 + h4/2, y + h3 + h4)
7. Draw(M1; x + cw/4 + w4, y + h3 + h4; w1, Rb; swap(O1))
8. Draw(opp(M2); x + cw/4 + w4 + w1, y + h3 + h4; w2, Rb)
9. Only if w1 + w2 < Wa: HL(x + cw/4 + w4 + w1 + w2, x + W − cw/4, y + H − Rb/2)
10. HL(x + cw/4, x + cw/4 + w4, y + H − Rb/2)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ф", u8R"(
hT = h3; R = h4; Rb = max(v1, v2)·ch; Wa = max(u1, u3)·cw; Wb = max(u2, u4)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M1; x + cw/4, y + h3 + h4; Wa, Rb; O1)
2. Draw(M2; x + cw/4 + Wa, y + h3 + h4; Wb, Rb)
3. VL(x + cw/4 + Wa/2, y + h3 + h4/2, y + h3 + h4)
4. HL(x + cw/4 + Wa/2, x + cw/4 + Wa, y + h3 + h4/2)
5. Draw(M4; x + cw/4 + Wa, y + h3; Wb, h4; O2)
6. Draw(M3; x + cw/4, y; Wa, h3)
7. HL(x + cw/4 + Wa, x + cw/4 + Wa + Wb/2, y + h3/2)
8. VL(x + cw/4 + Wa + Wb/2, y + h3/2, y + h3)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. Draw(opp(M2); x + cw/4, y + h3 + h4; Wb, Rb)
2. Draw(M4; x + cw/4, y + h3; Wb, h4; swap(O2))
3. VL(x + cw/4 + Wb/2, y + h3/2, y + h3)
4. HL(x + cw/4 + Wb/2, x + cw/4 + Wb, y + h3/2)
5. HL(x + cw/4 + Wb, x + cw/4 + Wb + Wa/2, y + h3 + h4/2)
6. VL(x + cw/4 + Wb + Wa/2, y + h3 + h4/2, y + h3 + h4)
7. Draw(M1; x + cw/4 + Wb, y + h3 + h4; Wa, Rb; swap(O1))
8. Draw(opp(M3); x + cw/4 + Wb, y; Wa, h3)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ц", u8R"(
hT = h2; R = max(v3, v4)·ch; Rb = h1; Wa = max(u1, u2)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M2; x + cw/4, y; Wa, h2)
2. Draw(M1; x + cw/4, y + h2 + R; Wa, h1; O1)
3. HL(x + cw/4 + Wa, x + W − cw/4, y + H − h1/2)
4. VL(x + cw/4 + Wa/2, y + h2 + R/2, y + h2 + R)
5. HL(x + cw/4 + Wa/2, x + cw/4 + Wa, y + h2 + R/2)
6. Draw(M4; x + cw/4 + Wa, y + h2; w4, R; O2)
7. Draw(M3; x + cw/4 + Wa + w4, y + h2; w3, R)
8. HL(x + cw/4 + Wa, x + cw/4 + Wa + w4/2, y + h2/2)
9. VL(x + cw/4 + Wa + w4/2, y + h2/2, y + h2)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. HL(x + cw/4, x + cw/4 + w3 + w4, y + H − h1/2)
2. Draw(opp(M3); x + cw/4, y + h2; w3, R)
3. Draw(M4; x + cw/4 + w3, y + h2; w4, R; swap(O2))
4. VL(x + cw/4 + w3 + w4/2, y + h2, y + h2/2)
5. HL(x + cw/4 + w3 + w4/2, x + cw/4 + w3 + w4, y + h2/2)
6. HL(x + cw/4 + w3 + w4, x + cw/4 + w3 + w4 + Wa/2, y + h2 + R/2)
7. VL(x + cw/4 + w3 + w4 + Wa/2, y + h2 + R/2, y + h2 + R)
8. Draw(M1; x + cw/4 + w3 + w4, y + h2 + R; Wa, h1; swap(O1))
9. Draw(opp(M2); x + cw/4 + w3 + w4, y; Wa, h2)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ч", u8R"(
hT = h4; R = h5; Rb = max(v1, v2, v3)·ch; Wa = max(w4, w1 + w2); Wb = max(u3, u5)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M2; x + cw/4, y + h4 + h5; w2, Rb)
2. Draw(M1; x + cw/4 + w2, y + h4 + h5; w1, Rb; O1)
3. Only if w1 + w2 < Wa: HL(x + cw/4 + w1 + w2, x + cw/4 + Wa, y + H − Rb/2)
4. Draw(M3; x + cw/4 + Wa, y + h4 + h5; Wb, Rb)
5. VL(x + cw/4 + w2 + w1/2, y + h4 + h5/2, y + h4 + h5)
6. HL(x + cw/4 + w2 + w1/2, x + cw/4 + Wa, y + h4 + h5/2)
7. Draw(M5; x + cw/4 + Wa, y + h4; Wb, h5; O2)
8. Draw(M4; x + cw/4, y; Wa, h4)
9. HL(x + cw/4 + Wa, x + cw/4 + Wa + Wb/2, y + h4/2)
10. VL(x + cw/4 + Wa + Wb/2, y + h4/2, y + h4)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. Draw(opp(M3); x + cw/4, y + h4 + h5; Wb, Rb)
2. Draw(M5; x + cw/4, y + h4; Wb, h5; swap(O2))
3. Draw(opp(M4); x + cw/4 + Wb, y; Wa, h4)
4. VL(x + cw/4 + Wb/2, y + h4/2, y + h4)
5. HL(x + cw/4 + Wb/2, x + cw/4 + Wb, y + h4/2)
6. HL(x + cw/4 + Wb, x + cw/4 + Wb + w1/2, y + h4 + h5/2)
7. VL(x + cw/4 + Wb + w1/2, y + h4 + h5/2, y + h4 + h5)
8. Draw(M1; x + cw/4 + Wb, y + h4 + h5; w1, Rb; swap(O1))
9. Draw(opp(M2); x + cw/4 + Wb + w1, y + h4 + h5; w2, Rb)
10. Only if w1 + w2 < Wa: HL(x + cw/4 + Wb + w1 + w2, x + cw/4 + Wb + Wa, y + H − Rb/2)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"щ", u8R"(
hT = h3; R = max(v4, v5)·ch; Rb = max(v1, v2)·ch; Wa = max(w3, w1 + w2)
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M2; x + cw/4, y + h3 + R; w2, Rb)
2. Draw(M1; x + cw/4 + w2, y + h3 + R; w1, Rb; O1)
3. HL(x + cw/4 + w1 + w2, x + W − cw/4, y + H − Rb/2)
4. VL(x + cw/4 + w2 + w1/2, y + h3 + R/2, y + h3 + R)
5. HL(x + cw/4 + w2 + w1/2, x + cw/4 + Wa, y + h3 + R/2)
6. Draw(M5; x + cw/4 + Wa, y + h3; w5, R; O2)
7. Draw(M3; x + cw/4, y; Wa, h3)
8. Draw(M4; x + cw/4 + Wa + w5, y + h3; w4, R)
9. HL(x + cw/4 + Wa, x + cw/4 + Wa + w5/2, y + h3/2)
10. VL(x + cw/4 + Wa + w5/2, y + h3/2, y + h3)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. Draw(opp(M4); x + cw/4, y + h3; w4, R)
2. Draw(M5; x + cw/4 + w4, y + h3; w5, R; swap(O2))
3. Draw(opp(M3); x + cw/4 + w4 + w5, y; Wa, h3)
4. VL(x + cw/4 + w4 + w5/2, y + h3/2, y + h3)
5. HL(x + cw/4 + w4 + w5/2, x + cw/4 + w4 + w5, y + h3/2)
6. HL(x + cw/4 + w4 + w5, x + cw/4 + w4 + w5 + w1/2, y + h3 + R/2)
7. VL(x + cw/4 + w4 + w5 + w1/2, y + h3 + R/2, y + h3 + R)
8. Draw(M1; x + cw/4 + w4 + w5, y + h3 + R; w1, Rb; swap(O1))
9. Draw(opp(M2); x + cw/4 + w4 + w5 + w1, y + h3 + R; w2, Rb)
10. Only if w1 + w2 < Wa: HL(x + cw/4 + w4 + w5 + w1 + w2, x + W − cw/4, y + H − Rb/2)
11. HL(x + cw/4, x + cw/4 + w4 + w5, y + H − Rb/2)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ъ", u8R"(
hT = h3; R = max(v4, v5)·ch; Rb = max(v1, v2)·ch; Wa = max(u1, u3)·cw; Wb = max(u2, u4 + u5)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M1; x + cw/4, y + h3 + R; Wa, Rb; O1)
2. Draw(M2; x + cw/4 + Wa, y + h3 + R; Wb, Rb)
3. VL(x + cw/4 + Wa/2, y + h3 + R/2, y + h3 + R)
4. HL(x + cw/4 + Wa/2, x + cw/4 + Wa, y + h3 + R/2)
5. Draw(M5; x + cw/4 + Wa, y + h3; w5, R; O2)
6. Draw(M3; x + cw/4, y; Wa, h3)
7. Draw(M4; x + cw/4 + Wa + w5, y + h3; w4, R)
8. Only if Wb > w4 + w5: HL(x + cw/4 + Wa + w4 + w5, x + W − cw/4, y + h3 + R/2)
9. HL(x + cw/4 + Wa, x + cw/4 + Wa + w5/2, y + h3/2)
10. VL(x + cw/4 + Wa + w5/2, y + h3/2, y + h3)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. Draw(opp(M2); x + cw/4, y + h3 + R; Wb, Rb)
2. Draw(opp(M4); x + cw/4, y + h3; w4, R)
3. Draw(M5; x + cw/4 + w4, y + h3; w5, R; swap(O2))
4. VL(x + cw/4 + w4 + w5/2, y + h3/2, y + h3)
5. HL(x + cw/4 + w4 + w5/2, x + cw/4 + Wb, y + h3/2)
6. HL(x + cw/4 + w4 + w5, x + cw/4 + Wb + Wa/2, y + h3 + R/2)
7. VL(x + cw/4 + Wb + Wa/2, y + h3 + R/2, y + h3 + R)
8. Draw(M1; x + cw/4 + Wb, y + h3 + R; Wa, Rb; swap(O1))
9. Draw(opp(M3); x + cw/4 + Wb, y; Wa, h3)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
      {"ы", u8R"(
hT = h4; R = max(v5, v6)·ch; Rb = max(v1, v2, v3)·ch; Wa = max(w4, w1 + w2); Wb = max(u3, u5 + u6)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
F1. VL(x + cw/4, y + hT/2, y + H − Rb/2)
F2. If hT + R/2 ≤ H/2: VL(x + W − cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
1. Draw(M2; x + cw/4, y + h4 + R; w2, Rb)
2. Draw(M1; x + cw/4 + w2, y + h4 + R; w1, Rb; O1)
3. Only if w1 + w2 < Wa: HL(x + cw/4 + w1 + w2, x + cw/4 + Wa, y + H − Rb/2)
4. Draw(M3; x + cw/4 + Wa, y + h4 + R; Wb, Rb)
5. VL(x + cw/4 + w2 + w1/2, y + h4 + R/2, y + h4 + R)
6. HL(x + cw/4 + w2 + w1/2, x + cw/4 + Wa, y + h4 + R/2)
7. Draw(M6; x + cw/4 + Wa, y + h4; w6, R; O2)
8. Draw(M4; x + cw/4, y; Wa, h4)
9. HL(x + cw/4 + Wa, x + cw/4 + Wa + w6/2, y + h4/2)
10. VL(x + cw/4 + Wa + w6/2, y + h4/2, y + h4)
11. Draw(M5; x + cw/4 + Wa + w6, y + h4; w5, R)
12. Only if w5 + w6 < Wb: HL(x + cw/4 + Wa + w6 + w5, x + W − cw/4, y + h4 + R/2)
D1. pen width 5
D2. Dot(x + cw/4, y + H/2)
D3. If hT + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + hT + R/2)
D4. pen width 0
Entering "∨":
F1. If hT + R/2 ≤ H/2: VL(x + cw/4, y + hT + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
F2. VL(x + W − cw/4, y + hT/2, y + H − Rb/2)
1. Draw(opp(M3); x + cw/4, y + h4 + R; Wb, Rb)
2. Draw(opp(M5); x + cw/4, y + h4; w5, R)
3. Draw(M6; x + cw/4 + w5, y + h4; w6, R; swap(O2))
4. Draw(opp(M4); x + cw/4 + Wb, y; Wa, h4)
5. VL(x + cw/4 + w5 + w6/2, y + h4/2, y + h4)
6. HL(x + cw/4 + w5 + w6/2, x + cw/4 + Wb, y + h4/2)
7. HL(x + cw/4 + w5 + w6, x + cw/4 + Wb + w1/2, y + h4 + R/2)
8. VL(x + cw/4 + Wb + w1/2, y + h4 + R/2, y + h4 + R)
9. Draw(M1; x + cw/4 + Wb, y + h4 + R; w1, Rb; swap(O1))
10. Draw(opp(M2); x + cw/4 + Wb + w1, y + h4 + R; w2, Rb)
11. Only if w1 + w2 < Wa: HL(x + cw/4 + Wb + w1 + w2, x + W − cw/4, y + H − Rb/2)
D1. pen width 5
D2. If hT + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + hT + R/2)
D3. Dot(x + W − cw/4, y + H/2)
D4. pen width 0
)"},
  };
  // Returns all seven entries in table order as a view over the static array, which outlives every
  // call. Wa is a max of pixel widths in "т", "ч", "щ" and "ы", but a max of character counts
  // times cw in "ф", "ц" and "ъ". In "ч", "Only if w1 + w2 < Wa" fills the space under a wider top
  // member: with w4 = 40, w1 = 16 and w2 = 8, Wa = 40, so step 3 runs from x + cw/4 + 24 to x +
  // cw/4 + 40.
  return table;
}

// Pairs in two columns between two rails, with one member alone in a top row (first group).
// A's third terminal leads down in "ㄗ", "ㄛ" and "ㄣ", up in the others.
#include "diagram/layouts/layout_pair_tables.h"

// Returns this group's five layout texts as a read-only view over one table built on first use.
// Each text defines its column widths and row heights (a kind may omit Wb or Rb), then gives the
// shared lead-in and the "∧" and "∨" step lists in drawing order. The top member always sits at y
// with its own height, and the lower rows start at y plus that height. Under "∨" the two columns
// trade sides, so a member drawn at x + cw/4 under "∧" moves right by the other column's width.
// Rails and dots here are plain numbered steps.
std::span<const LayoutText> PairTopMemberColumnLayoutTexts() {
  // Only "ㄗ", "ㄛ" and "ㄣ" pass a trailing 1 to M1's Draw, and they do so in both branches. "ㄛ" and
  // "ㄣ" test h + R/2 < H/2 strictly, whereas "ㄦ" and "ㄆ" use ≤, so the equal case goes different
  // ways. For example, with h3 = 16, R = 48 and H = 80, 16 + 24 = 40 is not below 40. "ㄛ"
  // therefore takes the Otherwise branch: under "∧" the left rail runs from y + 8 to y + 40, and
  // both dots land at y + 40.
  static const LayoutText table[] = {
      {"ㄦ", u8R"(
Wa = max(u1, u4)·cw; Wb = max(u3, u2 + u5 + u6)·cw; R = max(v2, v6, v5)·ch; Rb = max(v1, v3)·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + h4/2, y + H − Rb/2)
2. If h4 + R/2 ≤ H/2: VL(x + W − cw/4, y + h4 + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M1; x + cw/4, y + h4 + R; Wa, Rb; O1)
4. Draw(M3; x + cw/4 + Wa, y + h4 + R; Wb, Rb)
5. VL(x + cw/4 + Wa/2, y + h4 + R/2, y + h4 + R)
6. HL(x + cw/4 + Wa/2, x + cw/4 + Wa, y + h4 + R/2)
7. Draw(M2; x + cw/4 + Wa, y + h4; w2, R)
8. Draw(M6; x + cw/4 + Wa + w2, y + h4; w6, R; O2)
9. Draw(M5; x + cw/4 + Wa + w2 + w6, y + h4; w5, R)
10. Draw(M4; x + cw/4, y; Wa, h4)
11. Only if Wb > w2 + w5 + w6: HL(x + cw/4 + Wa + w2 + w6 + w5, x + W − cw/4, y + h4 + R/2)
12. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w6/2, y + h4/2)
13. VL(x + cw/4 + Wa + w2 + w6/2, y + h4/2, y + h4)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. If h4 + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + h4 + R/2)
17. pen width 0
Entering "∨":
1. If h4 + R/2 ≤ H/2: VL(x + cw/4, y + h4 + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + h4/2, y + H − Rb/2)
3. Draw(opp(M3); x + cw/4, y + h4 + R; Wb, Rb)
4. Draw(opp(M5); x + cw/4, y + h4; w5, R)
5. Draw(M6; x + cw/4 + w5, y + h4; w6, R; swap(O2))
6. Draw(opp(M2); x + cw/4 + w5 + w6, y + h4; w2, R)
7. VL(x + cw/4 + w5 + w6/2, y + h4/2, y + h4)
8. HL(x + cw/4 + w5 + w6/2, x + cw/4 + Wb, y + h4/2)
9. HL(x + cw/4 + w5 + w6 + w2, x + cw/4 + Wb + Wa/2, y + h4 + R/2)
10. VL(x + cw/4 + Wb + Wa/2, y + h4 + R/2, y + h4 + R)
11. Draw(M1; x + cw/4 + Wb, y + h4 + R; Wa, Rb; swap(O1))
12. Draw(opp(M4); x + cw/4 + Wb, y; Wa, h4)
13. pen width 5
14. If h4 + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + h4 + R/2)
15. Dot(x + W − cw/4, y + H/2)
16. pen width 0
)"},
      {"ㄆ", u8R"(
Wa = max(w5, w1 + w3); Wb = max(u4, u2 + u6 + u7)·cw; R = max(v2, v6, v7)·ch; Rb = max(v1, v3, v4)·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + h5/2, y + H − Rb/2)
2. If h5 + R/2 ≤ H/2: VL(x + W − cw/4, y + h5 + R/2, y + H − Rb/2). Otherwise: VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M3; x + cw/4, y + h5 + R; w3, Rb)
4. Draw(M1; x + cw/4 + w3, y + h5 + R; w1, Rb; O1)
5. Only if w1 + w3 < Wa: HL(x + cw/4 + w1 + w3, x + cw/4 + Wa, y + H − Rb/2)
6. Draw(M4; x + cw/4 + Wa, y + h5 + R; Wb, Rb)
7. VL(x + cw/4 + w3 + w1/2, y + h5 + R/2, y + h5 + R)
8. HL(x + cw/4 + w3 + w1/2, x + cw/4 + Wa, y + h5 + R/2)
9. Draw(M2; x + cw/4 + Wa, y + h5; w2, R)
10. Draw(M7; x + cw/4 + Wa + w2, y + h5; w7, R; O2)
11. Draw(M5; x + cw/4, y; Wa, h5)
12. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w7/2, y + h5/2)
13. VL(x + cw/4 + Wa + w2 + w7/2, y + h5/2, y + h5)
14. Draw(M6; x + cw/4 + Wa + w2 + w7, y + h5; w6, R)
15. Only if w6 + w7 + w2 < Wb: HL(x + cw/4 + Wa + w2 + w7 + w6, x + W − cw/4, y + h5 + R/2)
16. pen width 5
17. Dot(x + cw/4, y + H/2)
18. If h5 + R/2 ≤ H/2: Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + h5 + R/2)
19. pen width 0
Entering "∨":
1. If h5 + R/2 ≤ H/2: VL(x + cw/4, y + h5 + R/2, y + H − Rb/2). Otherwise: VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + h5/2, y + H − Rb/2)
3. Draw(opp(M4); x + cw/4, y + h5 + R; Wb, Rb)
4. Draw(opp(M6); x + cw/4, y + h5; w6, R)
5. Draw(M7; x + cw/4 + w6, y + h5; w7, R; swap(O2))
6. Draw(opp(M2); x + cw/4 + w6 + w7, y + h5; w2, R)
7. Draw(opp(M5); x + cw/4 + Wb, y; Wa, h5)
8. VL(x + cw/4 + w6 + w7/2, y + h5/2, y + h5)
9. HL(x + cw/4 + w6 + w7/2, x + cw/4 + Wb, y + h5/2)
10. HL(x + cw/4 + w6 + w7 + w2, x + cw/4 + Wb + w1/2, y + h5 + R/2)
11. VL(x + cw/4 + Wb + w1/2, y + h5 + R/2, y + h5 + R)
12. Draw(M1; x + cw/4 + Wb, y + h5 + R; w1, Rb; swap(O1))
13. Draw(opp(M3); x + cw/4 + Wb + w1, y + h5 + R; w3, Rb)
14. Only if w1 + w3 < Wa: HL(x + cw/4 + Wb + w1 + w3, x + W − cw/4, y + H − Rb/2)
15. pen width 5
16. If h5 + R/2 ≤ H/2: Dot(x + cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + h5 + R/2)
17. Dot(x + W − cw/4, y + H/2)
18. pen width 0
)"},
      {"ㄗ", u8R"(
R = max(v1, v2, v4)·ch; Wa = max(w3, w1 + w2)
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M3; x + cw/4, y; Wa, h3)
2. Draw(M2; x + cw/4, y + h3; w2, R)
3. Draw(M1; x + cw/4 + w2, y + h3; w1, R; O1; 1)
4. Only if Wa > w1 + w2: HL(x + cw/4 + w2 + w1, x + cw/4 + Wa, y + h3 + R/2)
5. Draw(M4; x + cw/4 + Wa, y + h3; w4, R; O2)
6. VL(x + cw/4, y + h3/2, y + h3 + R/2)
7. VL(x + W − cw/4, y + H/2, y + h3 + R)
8. HL(x + cw/4 + Wa, x + cw/4 + Wa + w4/2, y + h3/2)
9. VL(x + cw/4 + Wa + w4/2, y + h3/2, y + h3)
10. HL(x + cw/4 + w2 + w1/2, x + W − cw/4, y + h3 + R)
11. pen width 5
12. Dot(x + cw/4, y + H/2)
13. Dot(x + W − cw/4, y + h3 + R/2)
14. pen width 0
Entering "∨":
1. Draw(M4; x + cw/4, y + h3; w4, R; swap(O2))
2. Draw(M1; x + cw/4 + w4, y + h3; w1, R; swap(O1); 1)
3. Draw(opp(M2); x + cw/4 + w4 + w1, y + h3; w2, R)
4. Only if w1 + w2 < Wa: HL(x + cw/4 + w4 + w1 + w2, x + W − cw/4, y + h3 + R/2)
5. Draw(opp(M3); x + cw/4 + w4, y; Wa, h3)
6. VL(x + cw/4, y + H/2, y + h3 + R)
7. VL(x + W − cw/4, y + h3/2, y + h3 + R/2)
8. HL(x + cw/4 + w4/2, x + cw/4 + w4, y + h3/2)
9. VL(x + cw/4 + w4/2, y + h3/2, y + h3)
10. HL(x + cw/4, x + cw/4 + w4 + w1/2, y + h3 + R)
11. pen width 5
12. Dot(x + cw/4, y + h3 + R/2)
13. Dot(x + W − cw/4, y + H/2)
14. pen width 0
)"},
      {"ㄛ", u8R"(
Wa = max(u1, u3)·cw; Wb = max(u2, u4)·cw; R = max(v1, v4)·ch
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M3; x + cw/4, y; Wa, h3)
2. Draw(M1; x + cw/4, y + h3; Wa, R; O1; 1)
3. Draw(M4; x + cw/4 + Wa, y + h3; Wb, R; O2)
4. Draw(M2; x + cw/4 + Wa, y + h3 + R; Wb, h2)
5. If h3 + R/2 < H/2: VL(x + cw/4, y + h3/2, y + H/2); VL(x + W − cw/4, y + h3 + R + h2/2, y + h3 + R/2). Otherwise: VL(x + cw/4, y + h3/2, y + h3 + R/2); VL(x + W − cw/4, y + h3 + R + h2/2, y + H/2)
6. HL(x + cw/4 + Wa, x + cw/4 + Wa + Wb/2, y + h3/2)
7. VL(x + cw/4 + Wa + Wb/2, y + h3/2, y + h3)
8. VL(x + cw/4 + Wa/2, y + h3 + R, y + h3 + R + h2/2)
9. HL(x + cw/4 + Wa/2, x + cw/4 + Wa, y + h3 + R + h2/2)
10. pen width 5
11. If h3 + R/2 < H/2: Dot(x + cw/4, y + h3 + R/2); Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + h3 + R/2)
12. pen width 0
Entering "∨":
1. Draw(M4; x + cw/4, y + h3; Wb, R; swap(O2))
2. Draw(opp(M2); x + cw/4, y + h3 + R; Wb, h2)
3. Draw(opp(M3); x + cw/4 + Wb, y; Wa, h3)
4. Draw(M1; x + cw/4 + Wb, y + h3; Wa, R; swap(O1); 1)
5. If h3 + R/2 < H/2: VL(x + W − cw/4, y + h3/2, y + H/2); VL(x + cw/4, y + h3 + R + h2/2, y + h3 + R/2). Otherwise: VL(x + W − cw/4, y + h3/2, y + h3 + R/2); VL(x + cw/4, y + h3 + R + h2/2, y + H/2)
6. HL(x + cw/4 + Wb, x + cw/4 + Wb + Wa/2, y + h3 + R + h2/2)
7. VL(x + cw/4 + Wb + Wa/2, y + h3 + R + h2/2, y + h3 + R)
8. VL(x + cw/4 + Wb/2, y + h3/2, y + h3)
9. HL(x + cw/4 + Wb/2, x + cw/4 + Wb, y + h3/2)
10. pen width 5
11. If h3 + R/2 < H/2: Dot(x + W − cw/4, y + h3 + R/2); Dot(x + cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + H/2); Dot(x + cw/4, y + h3 + R/2)
12. pen width 0
)"},
      {"ㄣ", u8R"(
R = max(v1, v2, v5)·ch; Wa = max(w4, w1 + w2); Wb = max(u3, u5)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M4; x + cw/4, y; Wa, h4)
2. Draw(M2; x + cw/4, y + h4; w2, R)
3. Draw(M1; x + cw/4 + w2, y + h4; w1, R; O1; 1)
4. Only if w2 + w1 < Wa: HL(x + cw/4 + w2 + w1, x + cw/4 + Wa, y + h4 + R/2)
5. Draw(M5; x + cw/4 + Wa, y + h4; Wb, R; O2)
6. Draw(M3; x + cw/4 + Wa, y + h4 + R; Wb, h3)
7. If h4 + R/2 < H/2: VL(x + cw/4, y + h4/2, y + H/2); VL(x + W − cw/4, y + h4 + R + h3/2, y + h4 + R/2). Otherwise: VL(x + cw/4, y + h4/2, y + h4 + R/2); VL(x + W − cw/4, y + h4 + R + h3/2, y + H/2)
8. HL(x + cw/4 + Wa, x + cw/4 + Wa + Wb/2, y + h4/2)
9. VL(x + cw/4 + Wa + Wb/2, y + h4/2, y + h4)
10. VL(x + cw/4 + w2 + w1/2, y + h4 + R, y + h4 + R + h3/2)
11. HL(x + cw/4 + w2 + w1/2, x + cw/4 + Wa, y + h4 + R + h3/2)
12. pen width 5
13. If h4 + R/2 < H/2: Dot(x + cw/4, y + h4 + R/2); Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + h4 + R/2)
14. pen width 0
Entering "∨":
1. Draw(M5; x + cw/4, y + h4; Wb, R; swap(O2))
2. Draw(opp(M3); x + cw/4, y + h4 + R; Wb, h3)
3. Draw(opp(M4); x + cw/4 + Wb, y; Wa, h4)
4. Draw(M1; x + cw/4 + Wb, y + h4; w1, R; swap(O1); 1)
5. Draw(opp(M2); x + cw/4 + Wb + w1, y + h4; w2, R)
6. Only if Wa > w1 + w2: HL(x + cw/4 + Wb + w1 + w2, x + W − cw/4, y + h4 + R/2)
7. If h4 + R/2 < H/2: VL(x + W − cw/4, y + h4/2, y + H/2); VL(x + cw/4, y + h4 + R + h3/2, y + h4 + R/2). Otherwise: VL(x + W − cw/4, y + h4/2, y + h4 + R/2); VL(x + cw/4, y + h4 + R + h3/2, y + H/2)
8. HL(x + cw/4 + Wb, x + cw/4 + Wb + w1/2, y + h4 + R + h3/2)
9. VL(x + cw/4 + Wb + w1/2, y + h4 + R + h3/2, y + h4 + R)
10. VL(x + cw/4 + Wb/2, y + h4/2, y + h4)
11. HL(x + cw/4 + Wb/2, x + cw/4 + Wb, y + h4/2)
12. pen width 5
13. If h4 + R/2 < H/2: Dot(x + W − cw/4, y + h4 + R/2); Dot(x + cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + H/2); Dot(x + cw/4, y + h4 + R/2)
14. pen width 0
)"},
  };
  // Returns all five entries in table order; the span points into the static array, so it stays
  // valid after this call. In "ㄆ", Wb = max(u4, u2 + u6 + u7)·cw. With cw = 8, u4 = 10 and u2 + u6
  // + u7 = 7, Wb = 80. If w2 + w6 + w7 = 48, step 15 then fills the middle row from x + cw/4 + Wa
  // + 48 to x + W − cw/4.
  return table;
}

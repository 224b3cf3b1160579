// Stacked pairs under a top member: A's third terminal is led up to the top member, B's
// straight to the entry rail by a wire along the bottom edge of its row. One shared list
// over a grid of cells, written out kind by kind.
// Yt1, Yt2 and Yt3 are the row tops, reals: after a Draw of Mk the notation's Yk is that
// member's whole-pixel top, so the row tops go by other names.
#include "diagram/layouts/layout_pair_tables.h"

// Returns a view over a table that is built on the first call and shared by every later call. Only
// a top member is added above the pair, so each list sets Rt but no Rb, and the stack ends at Yt3
// = y + Rt + R1 + R2. The bottom-edge wire runs along Yt3 from the entry rail to the middle of the
// Cp column. The entry rail runs from the top member's centre, y + Rt/2, down to ch/8 above y + H.
// In "∨" the columns run Cr, Cp, Cm and then Cl from x + cw/4, so the top member sits at Xl on the
// right.
std::span<const LayoutText> PairStackedTopMemberLayoutTexts() {
  // Only a = Rt + R1/2 is tested, and it moves the exit rail and its dot together. With Rt = 30,
  // R1 = 20, R2 = 20 and H = 70, a = 40 > 35. The rail then runs from y + 35 to Yt2 + R2/2 = y +
  // 60, and the dot sits at row 1's centre, y + 40. With Rt = 10 instead, a = 20 ≤ 35. The rail
  // then starts at row 1's centre, y + 20, ends at y + 40, and the dot stays at y + 35. When a
  // equals H/2, Yt1 + R1/2 equals y + H/2, so either branch gives the same points.
  static const LayoutText table[] = {
      {"ㄝ", u8R"(
Cl = w2; Cm = 0; Cp = max(u1, u4)·cw; Cr = w3; Rt = h2; R1 = h1; R2 = max(v3, v4)·ch; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − ch/8)
2. If a > H/2: VL(x + W − cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + W − cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(M2; x + cw/4, y; Cl, Rt)
4. Draw(M1; Xp, Yt1; Cp, R1; O1)
5. Draw(M4; Xp, Yt2; Cp, R2; O2; 1)
6. Draw(M3; Xr, Yt2; Cr, R2)
7. HL(Xm, Xp + Cp/2, y + Rt/2)
8. VL(Xp + Cp/2, y + Rt/2, Yt1)
9. HL(Xr, x + W − cw/4, Yt1 + R1/2)
10. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
11. HL(x + cw/4, Xp + Cp/2, Yt3)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. If a > H/2: Dot(x + W − cw/4, Yt1 + R1/2). Otherwise: Dot(x + W − cw/4, y + H/2)
15. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. If a > H/2: VL(x + cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + cw/4, Yt1 + R1/2, Yt2 + R2/2)
2. VL(x + W − cw/4, y + Rt/2, y + H − ch/8)
3. Draw(opp(M3); x + cw/4, Yt2; Cr, R2)
4. Draw(M4; Xp, Yt2; Cp, R2; swap(O2); 1)
5. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
6. Draw(opp(M2); Xl, y; Cl, Rt)
7. HL(x + cw/4, Xp, Yt1 + R1/2)
8. HL(Xp + Cp/2, Xl, y + Rt/2)
9. VL(Xp + Cp/2, y + Rt/2, Yt1)
10. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
11. HL(Xp + Cp/2, x + W − cw/4, Yt3)
12. pen width 5
13. Dot(x + W − cw/4, y + H/2)
14. If a > H/2: Dot(x + cw/4, Yt1 + R1/2). Otherwise: Dot(x + cw/4, y + H/2)
15. pen width 0
)"},
      {"φ", u8R"(
Cl = w2; Cm = 0; Cp = max(u1, u5)·cw; Cr = max(u3, u4)·cw; Rt = h2; R1 = max(v1, v3)·ch; R2 = max(v4, v5)·ch; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − ch/8)
2. If a > H/2: VL(x + W − cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + W − cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(M2; x + cw/4, y; Cl, Rt)
4. Draw(M1; Xp, Yt1; Cp, R1; O1)
5. Draw(M3; Xr, Yt1; Cr, R1)
6. Draw(M5; Xp, Yt2; Cp, R2; O2; 1)
7. Draw(M4; Xr, Yt2; Cr, R2)
8. HL(Xm, Xp + Cp/2, y + Rt/2)
9. VL(Xp + Cp/2, y + Rt/2, Yt1)
10. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
11. HL(x + cw/4, Xp + Cp/2, Yt3)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. If a > H/2: Dot(x + W − cw/4, Yt1 + R1/2). Otherwise: Dot(x + W − cw/4, y + H/2)
15. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. If a > H/2: VL(x + cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + cw/4, Yt1 + R1/2, Yt2 + R2/2)
2. VL(x + W − cw/4, y + Rt/2, y + H − ch/8)
3. Draw(opp(M3); x + cw/4, Yt1; Cr, R1)
4. Draw(opp(M4); x + cw/4, Yt2; Cr, R2)
5. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
6. Draw(M5; Xp, Yt2; Cp, R2; swap(O2); 1)
7. Draw(opp(M2); Xl, y; Cl, Rt)
8. HL(Xp + Cp/2, Xl, y + Rt/2)
9. VL(Xp + Cp/2, y + Rt/2, Yt1)
10. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
11. HL(Xp + Cp/2, x + W − cw/4, Yt3)
12. pen width 5
13. Dot(x + W − cw/4, y + H/2)
14. If a > H/2: Dot(x + cw/4, Yt1 + R1/2). Otherwise: Dot(x + cw/4, y + H/2)
15. pen width 0
)"},
      {"└", u8R"(
Cl = w3; Cm = w2; Cp = max(u1, u4)·cw; Cr = 0; Rt = h3; R1 = h1; R2 = max(v2, v4)·ch; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − ch/8)
2. If a > H/2: VL(x + W − cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + W − cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. HL(Xm, Xp, Yt1 + R1/2)
4. Draw(M3; x + cw/4, y; Cl, Rt)
5. Draw(M2; Xm, Yt2; Cm, R2)
6. Draw(M1; Xp, Yt1; Cp, R1; O1)
7. Draw(M4; Xp, Yt2; Cp, R2; O2; 1)
8. HL(Xm, Xp + Cp/2, y + Rt/2)
9. VL(Xp + Cp/2, y + Rt/2, Yt1)
10. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
11. HL(x + cw/4, Xp + Cp/2, Yt3)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. If a > H/2: Dot(x + W − cw/4, Yt1 + R1/2). Otherwise: Dot(x + W − cw/4, y + H/2)
15. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. If a > H/2: VL(x + cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + cw/4, Yt1 + R1/2, Yt2 + R2/2)
2. VL(x + W − cw/4, y + Rt/2, y + H − ch/8)
3. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
4. Draw(M4; Xp, Yt2; Cp, R2; swap(O2); 1)
5. Draw(opp(M2); Xm, Yt2; Cm, R2)
6. Draw(opp(M3); Xl, y; Cl, Rt)
7. HL(Xm, Xl, Yt1 + R1/2)
8. HL(Xp + Cp/2, Xl, y + Rt/2)
9. VL(Xp + Cp/2, y + Rt/2, Yt1)
10. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
11. HL(Xp + Cp/2, x + W − cw/4, Yt3)
12. pen width 5
13. Dot(x + W − cw/4, y + H/2)
14. If a > H/2: Dot(x + cw/4, Yt1 + R1/2). Otherwise: Dot(x + cw/4, y + H/2)
15. pen width 0
)"},
      {"┕", u8R"(
Cl = w3; Cm = w2; Cp = max(u1, u5)·cw; Cr = w4; Rt = h3; R1 = max(v1, v4)·ch; R2 = max(v2, v5)·ch; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − ch/8)
2. If a > H/2: VL(x + W − cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + W − cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(M3; x + cw/4, y; Cl, Rt)
4. Draw(M2; Xm, Yt2; Cm, R2)
5. Draw(M1; Xp, Yt1; Cp, R1; O1)
6. Draw(M4; Xr, Yt1; Cr, R1)
7. Draw(M5; Xp, Yt2; Cp, R2; O2; 1)
8. HL(Xm, Xp, Yt1 + R1/2)
9. HL(Xm, Xp + Cp/2, y + Rt/2)
10. VL(Xp + Cp/2, y + Rt/2, Yt1)
11. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
12. HL(x + cw/4, Xp + Cp/2, Yt3)
13. HL(Xr, x + W − cw/4, Yt2 + R2/2)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. If a > H/2: Dot(x + W − cw/4, Yt1 + R1/2). Otherwise: Dot(x + W − cw/4, y + H/2)
17. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. If a > H/2: VL(x + cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + cw/4, Yt1 + R1/2, Yt2 + R2/2)
2. VL(x + W − cw/4, y + Rt/2, y + H − ch/8)
3. Draw(opp(M4); x + cw/4, Yt1; Cr, R1)
4. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
5. Draw(M5; Xp, Yt2; Cp, R2; swap(O2); 1)
6. Draw(opp(M2); Xm, Yt2; Cm, R2)
7. Draw(opp(M3); Xl, y; Cl, Rt)
8. HL(Xm, Xl, Yt1 + R1/2)
9. HL(Xp + Cp/2, Xl, y + Rt/2)
10. VL(Xp + Cp/2, y + Rt/2, Yt1)
11. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
12. HL(Xp + Cp/2, x + W − cw/4, Yt3)
13. HL(x + cw/4, Xp, Yt2 + R2/2)
14. pen width 5
15. Dot(x + W − cw/4, y + H/2)
16. If a > H/2: Dot(x + cw/4, Yt1 + R1/2). Otherwise: Dot(x + cw/4, y + H/2)
17. pen width 0
)"},
      {"┖", u8R"(
Cl = w3; Cm = w2; Cp = max(u1, u5)·cw; Cr = w4; Rt = h3; R1 = h1; R2 = max(v2, v4, v5)·ch; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − ch/8)
2. If a > H/2: VL(x + W − cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + W − cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(M3; x + cw/4, y; Cl, Rt)
4. Draw(M2; Xm, Yt2; Cm, R2)
5. Draw(M1; Xp, Yt1; Cp, R1; O1)
6. Draw(M5; Xp, Yt2; Cp, R2; O2; 1)
7. Draw(M4; Xr, Yt2; Cr, R2)
8. HL(Xm, Xp, Yt1 + R1/2)
9. HL(Xm, Xp + Cp/2, y + Rt/2)
10. VL(Xp + Cp/2, y + Rt/2, Yt1)
11. HL(Xr, x + W − cw/4, Yt1 + R1/2)
12. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
13. HL(x + cw/4, Xp + Cp/2, Yt3)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. If a > H/2: Dot(x + W − cw/4, Yt1 + R1/2). Otherwise: Dot(x + W − cw/4, y + H/2)
17. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. If a > H/2: VL(x + cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + cw/4, Yt1 + R1/2, Yt2 + R2/2)
2. VL(x + W − cw/4, y + Rt/2, y + H − ch/8)
3. Draw(opp(M4); x + cw/4, Yt2; Cr, R2)
4. Draw(M5; Xp, Yt2; Cp, R2; swap(O2); 1)
5. Draw(opp(M2); Xm, Yt2; Cm, R2)
6. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
7. Draw(opp(M3); Xl, y; Cl, Rt)
8. HL(Xm, Xl, Yt1 + R1/2)
9. HL(x + cw/4, Xp, Yt1 + R1/2)
10. HL(Xp + Cp/2, Xl, y + Rt/2)
11. VL(Xp + Cp/2, y + Rt/2, Yt1)
12. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
13. HL(Xp + Cp/2, x + W − cw/4, Yt3)
14. pen width 5
15. Dot(x + W − cw/4, y + H/2)
16. If a > H/2: Dot(x + cw/4, Yt1 + R1/2). Otherwise: Dot(x + cw/4, y + H/2)
17. pen width 0
)"},
      {"┏", u8R"(
Cl = w3; Cm = w2; Cp = max(u1, u6)·cw; Cr = max(u4, u5)·cw; Rt = h3; R1 = max(v1, v4)·ch; R2 = max(v2, v5, v6)·ch; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − ch/8)
2. If a > H/2: VL(x + W − cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + W − cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(M3; x + cw/4, y; Cl, Rt)
4. Draw(M1; Xp, Yt1; Cp, R1; O1)
5. Draw(M4; Xr, Yt1; Cr, R1)
6. Draw(M2; Xm, Yt2; Cm, R2)
7. Draw(M6; Xp, Yt2; Cp, R2; O2; 1)
8. Draw(M5; Xr, Yt2; Cr, R2)
9. HL(Xm, Xp, Yt1 + R1/2)
10. HL(Xm, Xp + Cp/2, y + Rt/2)
11. VL(Xp + Cp/2, y + Rt/2, Yt1)
12. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
13. HL(x + cw/4, Xp + Cp/2, Yt3)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. If a > H/2: Dot(x + W − cw/4, Yt1 + R1/2). Otherwise: Dot(x + W − cw/4, y + H/2)
17. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. If a > H/2: VL(x + cw/4, y + H/2, Yt2 + R2/2). Otherwise: VL(x + cw/4, Yt1 + R1/2, Yt2 + R2/2)
2. VL(x + W − cw/4, y + Rt/2, y + H − ch/8)
3. Draw(opp(M4); x + cw/4, Yt1; Cr, R1)
4. Draw(opp(M5); x + cw/4, Yt2; Cr, R2)
5. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
6. Draw(M6; Xp, Yt2; Cp, R2; swap(O2); 1)
7. Draw(opp(M2); Xm, Yt2; Cm, R2)
8. Draw(opp(M3); Xl, y; Cl, Rt)
9. HL(Xm, Xl, Yt1 + R1/2)
10. HL(Xp + Cp/2, Xl, y + Rt/2)
11. VL(Xp + Cp/2, y + Rt/2, Yt1)
12. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
13. HL(Xp + Cp/2, x + W − cw/4, Yt3)
14. pen width 5
15. Dot(x + W − cw/4, y + H/2)
16. If a > H/2: Dot(x + cw/4, Yt1 + R1/2). Otherwise: Dot(x + cw/4, y + H/2)
17. pen width 0
)"},
  };
  // Converts the six-entry array to a span. The array's static storage keeps the view valid once
  // the function returns.
  return table;
}

// Pairs around a parallel block of three rows. The block kinds draw every member alike from
// both ends (no opp, no swap); only their first four strokes, which attach the top and
// bottom wires to the rails, depend on the entering end. "┤" and "├" have lists of their
// own; their two dots sit inside a pen width of 5.
// Yt1, Yt2 and Yt3 are the row tops, reals: after a Draw of Mk the notation's Yk is that
// member's whole-pixel top, so the row tops go by other names.
#include "diagram/layouts/layout_pair_tables.h"

// Hands out seven scripts for pairs around a three-row parallel block, as a span over one static
// table. The five block kinds ┐ ┙ ┑ ┛ ┓ share one header pattern: side widths Cl and Cr, a middle
// width Wm, and row heights R1 to R3. From these come row tops chained down from Yt1 = y + ch/8, a
// column start X0 = x + cw/2 + Cl, and Xr = X0 + Wm. Where Cl or Cr is 0, the script draws no
// member on that side. "┤" and "├" instead place one member, wB wide, beside the block. Their ∧
// list draws it to the right at X0 + Wm. Their ∨ list draws it first at x + cw/4 and moves X0 to x
// + cw/4 + wB.
std::span<const LayoutText> PairParallelBlockLayoutTexts() {
  // Worked example for "┙": with ch = 16 the rows start at Yt1 = y + 2, and R1 = 32 with R2 = 16
  // gives Yt2 = y + 34 and Yt3 = y + 50. With cw = 8 and w3 = 16, X0 = x + 4 + 16 = x + 20. So M3,
  // drawn from x + cw/2 with width Cl, ends where M1 begins, and the lower rows bridge that empty
  // side column with HL from x + cw/2 to X0. "├" sizes Wm as max(u2, u1 + u3)·cw, so M1 and M3
  // side by side can be narrower than the block. Its ∨ step 9 then fills the gap: w1 + w3 = 24
  // with Wm = 40 draws from X0 + 24 to X0 + 40.
  static const LayoutText table[] = {
      {"┐", u8R"(
Cl = 0; Wm = max(u1, u2, u3)·cw; Cr = 0; R1 = h1; R2 = h2; R3 = h3; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; X0 = x + cw/2 + Cl; Xr = X0 + Wm
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H/2)
2. VL(x + W − cw/4, y + H − ch/8, y + H/2)
3. HL(x + cw/4, X0 + Wm/2, y + ch/8)
4. HL(x + W − cw/4, X0 + Wm/2, y + H − ch/8)
5. Draw(M1; X0, Yt1; Wm, R1; O1)
6. VL(x + cw/2, Yt1 + R1/2, Yt3 + R3/2)
7. VL(x + W − cw/2, Yt1 + R1/2, Yt3 + R3/2)
8. Draw(M2; X0, Yt2; Wm, R2)
9. Draw(M3; X0, Yt3; Wm, R3; O2; 1)
10. pen width 5
11. Dot(x + cw/2, Yt2 + R2/2)
12. Dot(x + W − cw/2, Yt2 + R2/2)
13. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − ch/8, y + H/2)
2. VL(x + W − cw/4, y + ch/8, y + H/2)
3. HL(x + W − cw/4, X0 + Wm/2, y + ch/8)
4. HL(x + cw/4, X0 + Wm/2, y + H − ch/8)
5. Draw(M1; X0, Yt1; Wm, R1; O1)
6. VL(x + cw/2, Yt1 + R1/2, Yt3 + R3/2)
7. VL(x + W − cw/2, Yt1 + R1/2, Yt3 + R3/2)
8. Draw(M2; X0, Yt2; Wm, R2)
9. Draw(M3; X0, Yt3; Wm, R3; O2; 1)
10. pen width 5
11. Dot(x + cw/2, Yt2 + R2/2)
12. Dot(x + W − cw/2, Yt2 + R2/2)
13. pen width 0
)"},
      {"┙", u8R"(
Cl = w3; Wm = max(u1, u2, u4)·cw; Cr = 0; R1 = max(v1, v3)·ch; R2 = h2; R3 = h4; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; X0 = x + cw/2 + Cl; Xr = X0 + Wm
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H/2)
2. VL(x + W − cw/4, y + H − ch/8, y + H/2)
3. HL(x + cw/4, X0 + Wm/2, y + ch/8)
4. HL(x + W − cw/4, X0 + Wm/2, y + H − ch/8)
5. Draw(M3; x + cw/2, Yt1; Cl, R1)
6. Draw(M1; X0, Yt1; Wm, R1; O1)
7. VL(x + cw/2, Yt1 + R1/2, Yt3 + R3/2)
8. VL(x + W − cw/2, Yt1 + R1/2, Yt3 + R3/2)
9. Draw(M2; X0, Yt2; Wm, R2)
10. HL(x + cw/2, X0, Yt2 + R2/2)
11. Draw(M4; X0, Yt3; Wm, R3; O2; 1)
12. HL(x + cw/2, X0, Yt3 + R3/2)
13. pen width 5
14. Dot(x + cw/2, Yt2 + R2/2)
15. Dot(x + W − cw/2, Yt2 + R2/2)
16. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − ch/8, y + H/2)
2. VL(x + W − cw/4, y + ch/8, y + H/2)
3. HL(x + W − cw/4, X0 + Wm/2, y + ch/8)
4. HL(x + cw/4, X0 + Wm/2, y + H − ch/8)
5. Draw(M3; x + cw/2, Yt1; Cl, R1)
6. Draw(M1; X0, Yt1; Wm, R1; O1)
7. VL(x + cw/2, Yt1 + R1/2, Yt3 + R3/2)
8. VL(x + W − cw/2, Yt1 + R1/2, Yt3 + R3/2)
9. Draw(M2; X0, Yt2; Wm, R2)
10. HL(x + cw/2, X0, Yt2 + R2/2)
11. Draw(M4; X0, Yt3; Wm, R3; O2; 1)
12. HL(x + cw/2, X0, Yt3 + R3/2)
13. pen width 5
14. Dot(x + cw/2, Yt2 + R2/2)
15. Dot(x + W − cw/2, Yt2 + R2/2)
16. pen width 0
)"},
      {"┑", u8R"(
Cl = w3; Wm = max(u1, u2, u5)·cw; Cr = w4; R1 = max(v1, v3, v4)·ch; R2 = h2; R3 = h5; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; X0 = x + cw/2 + Cl; Xr = X0 + Wm
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H/2)
2. VL(x + W − cw/4, y + H − ch/8, y + H/2)
3. HL(x + cw/4, X0 + Wm/2, y + ch/8)
4. HL(x + W − cw/4, X0 + Wm/2, y + H − ch/8)
5. Draw(M3; x + cw/2, Yt1; Cl, R1)
6. Draw(M1; X0, Yt1; Wm, R1; O1)
7. Draw(M4; Xr, Yt1; Cr, R1)
8. VL(x + cw/2, Yt1 + R1/2, Yt3 + R3/2)
9. VL(x + W − cw/2, Yt1 + R1/2, Yt3 + R3/2)
10. Draw(M2; X0, Yt2; Wm, R2)
11. HL(x + cw/2, X0, Yt2 + R2/2)
12. HL(x + W − cw/2, x + W − cw/2 − Cr, Yt2 + R2/2)
13. Draw(M5; X0, Yt3; Wm, R3; O2; 1)
14. HL(x + cw/2, X0, Yt3 + R3/2)
15. HL(x + W − cw/2, x + W − cw/2 − Cr, Yt3 + R3/2)
16. pen width 5
17. Dot(x + cw/2, Yt2 + R2/2)
18. Dot(x + W − cw/2, Yt2 + R2/2)
19. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − ch/8, y + H/2)
2. VL(x + W − cw/4, y + ch/8, y + H/2)
3. HL(x + W − cw/4, X0 + Wm/2, y + ch/8)
4. HL(x + cw/4, X0 + Wm/2, y + H − ch/8)
5. Draw(M3; x + cw/2, Yt1; Cl, R1)
6. Draw(M1; X0, Yt1; Wm, R1; O1)
7. Draw(M4; Xr, Yt1; Cr, R1)
8. VL(x + cw/2, Yt1 + R1/2, Yt3 + R3/2)
9. VL(x + W − cw/2, Yt1 + R1/2, Yt3 + R3/2)
10. Draw(M2; X0, Yt2; Wm, R2)
11. HL(x + cw/2, X0, Yt2 + R2/2)
12. HL(x + W − cw/2, x + W − cw/2 − Cr, Yt2 + R2/2)
13. Draw(M5; X0, Yt3; Wm, R3; O2; 1)
14. HL(x + cw/2, X0, Yt3 + R3/2)
15. HL(x + W − cw/2, x + W − cw/2 − Cr, Yt3 + R3/2)
16. pen width 5
17. Dot(x + cw/2, Yt2 + R2/2)
18. Dot(x + W − cw/2, Yt2 + R2/2)
19. pen width 0
)"},
      {"┛", u8R"(
Cl = max(u3, u5)·cw; Wm = max(u1, u2, u6)·cw; Cr = w4; R1 = max(v1, v3, v4)·ch; R2 = h2; R3 = max(v5, v6)·ch; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; X0 = x + cw/2 + Cl; Xr = X0 + Wm
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H/2)
2. VL(x + W − cw/4, y + H − ch/8, y + H/2)
3. HL(x + cw/4, X0 + Wm/2, y + ch/8)
4. HL(x + W − cw/4, X0 + Wm/2, y + H − ch/8)
5. Draw(M3; x + cw/2, Yt1; Cl, R1)
6. Draw(M1; X0, Yt1; Wm, R1; O1)
7. Draw(M4; Xr, Yt1; Cr, R1)
8. VL(x + cw/2, Yt1 + R1/2, Yt3 + R3/2)
9. VL(x + W − cw/2, Yt1 + R1/2, Yt3 + R3/2)
10. Draw(M2; X0, Yt2; Wm, R2)
11. HL(x + cw/2, X0, Yt2 + R2/2)
12. HL(x + W − cw/2, x + W − cw/2 − Cr, Yt2 + R2/2)
13. Draw(M5; x + cw/2, Yt3; Cl, R3)
14. Draw(M6; X0, Yt3; Wm, R3; O2; 1)
15. HL(x + W − cw/2, x + W − cw/2 − Cr, Yt3 + R3/2)
16. pen width 5
17. Dot(x + cw/2, Yt2 + R2/2)
18. Dot(x + W − cw/2, Yt2 + R2/2)
19. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − ch/8, y + H/2)
2. VL(x + W − cw/4, y + ch/8, y + H/2)
3. HL(x + W − cw/4, X0 + Wm/2, y + ch/8)
4. HL(x + cw/4, X0 + Wm/2, y + H − ch/8)
5. Draw(M3; x + cw/2, Yt1; Cl, R1)
6. Draw(M1; X0, Yt1; Wm, R1; O1)
7. Draw(M4; Xr, Yt1; Cr, R1)
8. VL(x + cw/2, Yt1 + R1/2, Yt3 + R3/2)
9. VL(x + W − cw/2, Yt1 + R1/2, Yt3 + R3/2)
10. Draw(M2; X0, Yt2; Wm, R2)
11. HL(x + cw/2, X0, Yt2 + R2/2)
12. HL(x + W − cw/2, x + W − cw/2 − Cr, Yt2 + R2/2)
13. Draw(M5; x + cw/2, Yt3; Cl, R3)
14. Draw(M6; X0, Yt3; Wm, R3; O2; 1)
15. HL(x + W − cw/2, x + W − cw/2 − Cr, Yt3 + R3/2)
16. pen width 5
17. Dot(x + cw/2, Yt2 + R2/2)
18. Dot(x + W − cw/2, Yt2 + R2/2)
19. pen width 0
)"},
      {"┓", u8R"(
Cl = max(u3, u5)·cw; Wm = max(u1, u2, u7)·cw; Cr = max(u4, u6)·cw; R1 = max(v1, v3, v4)·ch; R2 = h2; R3 = max(v5, v6, v7)·ch; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; X0 = x + cw/2 + Cl; Xr = X0 + Wm
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H/2)
2. VL(x + W − cw/4, y + H − ch/8, y + H/2)
3. HL(x + cw/4, X0 + Wm/2, y + ch/8)
4. HL(x + W − cw/4, X0 + Wm/2, y + H − ch/8)
5. Draw(M3; x + cw/2, Yt1; Cl, R1)
6. Draw(M1; X0, Yt1; Wm, R1; O1)
7. Draw(M4; Xr, Yt1; Cr, R1)
8. VL(x + cw/2, Yt1 + R1/2, Yt3 + R3/2)
9. VL(x + W − cw/2, Yt1 + R1/2, Yt3 + R3/2)
10. Draw(M2; X0, Yt2; Wm, R2)
11. HL(x + cw/2, X0, Yt2 + R2/2)
12. HL(x + W − cw/2, x + W − cw/2 − Cr, Yt2 + R2/2)
13. Draw(M5; x + cw/2, Yt3; Cl, R3)
14. Draw(M7; X0, Yt3; Wm, R3; O2; 1)
15. Draw(M6; Xr, Yt3; Cr, R3)
16. pen width 5
17. Dot(x + cw/2, Yt2 + R2/2)
18. Dot(x + W − cw/2, Yt2 + R2/2)
19. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − ch/8, y + H/2)
2. VL(x + W − cw/4, y + ch/8, y + H/2)
3. HL(x + W − cw/4, X0 + Wm/2, y + ch/8)
4. HL(x + cw/4, X0 + Wm/2, y + H − ch/8)
5. Draw(M3; x + cw/2, Yt1; Cl, R1)
6. Draw(M1; X0, Yt1; Wm, R1; O1)
7. Draw(M4; Xr, Yt1; Cr, R1)
8. VL(x + cw/2, Yt1 + R1/2, Yt3 + R3/2)
9. VL(x + W − cw/2, Yt1 + R1/2, Yt3 + R3/2)
10. Draw(M2; X0, Yt2; Wm, R2)
11. HL(x + cw/2, X0, Yt2 + R2/2)
12. HL(x + W − cw/2, x + W − cw/2 − Cr, Yt2 + R2/2)
13. Draw(M5; x + cw/2, Yt3; Cl, R3)
14. Draw(M7; X0, Yt3; Wm, R3; O2; 1)
15. Draw(M6; Xr, Yt3; Cr, R3)
16. pen width 5
17. Dot(x + cw/2, Yt2 + R2/2)
18. Dot(x + W − cw/2, Yt2 + R2/2)
19. pen width 0
)"},
      {"┤", u8R"(
R1 = h1; R2 = h2; R3 = h3; Wm = max(u1, u2)·cw; wB = w3; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
X0 = x + cw/2
1. VL(x + cw/4, Yt1, y + H/2)
2. VL(x + W − cw/4, y + H − R3/2, y + H/2)
3. HL(x + cw/4, X0 + Wm/2, Yt1)
4. Draw(M1; X0, Yt1; Wm, R1; O1)
5. HL(X0 + Wm, X0 + Wm + wB/2, Yt1 + R1/2)
6. VL(X0, Yt1 + R1/2, Yt3 + R3/2)
7. VL(X0 + Wm + wB/2, Yt1 + R1/2, Yt3)
8. Draw(M2; X0, Yt2; Wm, R2; "")
9. HL(X0 + Wm, X0 + Wm + wB/2, Yt2 + R2/2)
10. Draw(M3; X0 + Wm, Yt3; wB, R3; O2)
11. HL(X0, X0 + Wm, Yt3 + R3/2)
12. pen width 5
13. Dot(X0, Yt2 + R2/2)
14. Dot(X0 + Wm + wB/2, Yt2 + R2/2)
15. pen width 0
Entering "∨":
X0 = x + cw/4 + wB
1. VL(x + cw/4, y + H − R3/2, y + H/2)
2. VL(x + W − cw/4, Yt1, y + H/2)
3. HL(x + W − cw/4, X0 + Wm/2, Yt1)
4. Draw(M3; x + cw/4, Yt3; wB, R3; swap(O2))
5. HL(X0, x + W − cw/2, Yt3 + R3/2)
6. Draw(M1; X0, Yt1; Wm, R1; swap(O1))
7. HL(x + cw/4 + wB/2, X0, Yt1 + R1/2)
8. VL(x + cw/4 + wB/2, Yt1 + R1/2, Yt3)
9. VL(x + W − cw/2, Yt1 + R1/2, Yt3 + R3/2)
10. Draw(opp(M2); X0, Yt2; Wm, R2; "")
11. HL(x + cw/4 + wB/2, X0, Yt2 + R2/2)
12. pen width 5
13. Dot(x + cw/4 + wB/2, Yt2 + R2/2)
14. Dot(x + W − cw/2, Yt2 + R2/2)
15. pen width 0
)"},
      {"├", u8R"(
R1 = max(v1, v3)·ch; R2 = h2; R3 = h4; Wm = max(u2, u1 + u3)·cw; wB = w4; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
X0 = x + cw/2
1. VL(x + cw/4, Yt1, y + H/2)
2. VL(x + W − cw/4, y + H − R3/2, y + H/2)
3. HL(x + cw/4, X0 + w3 + w1/2, Yt1)
4. Draw(M3; X0, Yt1; w3, R1; "")
5. Draw(M1; X0 + w3, Yt1; w1, R1; O1)
6. HL(X0 + w3 + w1, X0 + Wm + wB/2, Yt1 + R1/2)
7. VL(X0, Yt1 + R1/2, Yt3 + R3/2)
8. VL(X0 + Wm + wB/2, Yt1 + R1/2, Yt3)
9. Draw(M2; X0, Yt2; Wm, R2; "")
10. HL(X0 + Wm, X0 + Wm + wB/2, Yt2 + R2/2)
11. Draw(M4; X0 + Wm, Yt3; wB, R3; O2)
12. HL(X0, X0 + Wm, Yt3 + R3/2)
13. pen width 5
14. Dot(X0, Yt2 + R2/2)
15. Dot(X0 + Wm + wB/2, Yt2 + R2/2)
16. pen width 0
Entering "∨":
X0 = x + cw/4 + wB
1. VL(x + cw/4, y + H − R3/2, y + H/2)
2. VL(x + W − cw/4, Yt1, y + H/2)
3. HL(x + W − cw/4, X0 + w1/2, Yt1)
4. Draw(M4; x + cw/4, Yt3; wB, R3; swap(O2))
5. HL(X0, x + W − cw/2, Yt3 + R3/2)
6. Draw(M1; X0, Yt1; w1, R1; swap(O1))
7. Draw(opp(M3); X0 + w1, Yt1; w3, R1; "")
8. HL(x + cw/4 + wB/2, X0, Yt1 + R1/2)
9. Only if w1 + w3 < Wm: HL(X0 + w1 + w3, X0 + Wm, Yt1 + R1/2)
10. VL(x + cw/4 + wB/2, Yt1 + R1/2, Yt3)
11. VL(x + W − cw/2, Yt1 + R1/2, y + H − R3/2)
12. Draw(opp(M2); X0, Yt2; Wm, R2; "")
13. HL(x + cw/4 + wB/2, X0, Yt2 + R2/2)
14. pen width 5
15. Dot(x + cw/4 + wB/2, Yt2 + R2/2)
16. Dot(x + W − cw/2, Yt2 + R2/2)
17. pen width 0
)"},
  };
  // Returns a span over all seven entries of the static array. The text is shared by every call
  // and stays valid for the whole run.
  return table;
}

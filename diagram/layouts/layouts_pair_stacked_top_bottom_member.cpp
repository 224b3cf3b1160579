// Stacked pairs between a top and a bottom member: A's third terminal is led up to the top
// member, B's down to the bottom member. The kinds share one list over a grid of cells;
// each kind's list is written out here with its own cells and members in its draw order.
// The exit rail and its dot choose among three cases by two tests (a and b); the notation
// tests one comparison at a time, so the chosen ends are held in named values first.
// Yt1, Yt2 and Yt3 are the row tops, reals: after a Draw of Mk the notation's Yk is that
// member's whole-pixel top, so the row tops go by other names.
#include "diagram/layouts/layout_pair_tables.h"

// Takes no input and returns a read-only view over one table that is built on the first call.
// Later calls view the same storage, so a caller may keep the span for the life of the program.
// Every list first sets the column widths Cl, Cm, Cp and Cr and the row heights Rt, R1, R2 and Rb.
// It then builds the three row tops as running sums from y, so the bottom row starts at Yt3 = y +
// Rt + R1 + R2. The "∨" half mirrors "∧" by laying out Cr, Cp, Cm and then Cl from x + cw/4, which
// puts the top and bottom members at Xl on the right.
std::span<const LayoutText> PairStackedTopBottomMemberLayoutTexts() {
  // a and b are the centre offsets of rows 1 and 2 below y, since Yt1 + R1/2 = y + a and Yt2 +
  // R2/2 = y + b. With Rt = 10, R1 = 20, R2 = 20 and H = 80, a = 20 and b = 40 = H/2, so the rail
  // runs from y + 20 to y + 40 and the dot sits at y + 40. With Rt = 50 and H = 100, a = 60 > 50,
  // so the rail runs from y + 50 to y + 80 and the dot moves to row 1's centre, y + 60. For
  // non-negative R1 and R2, a or b equal to H/2 gives the same coordinates in either branch.
  static const LayoutText table[] = {
      {"ㄩ", u8R"(
Cl = max(u2, u3)·cw; Cm = 0; Cp = max(u1, u4)·cw; Cr = 0; Rt = h2; R1 = h1; R2 = h4; Rb = h3; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2; b = Rt + R1 + R2/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + W − cw/4, railTop, railEnd)
5. Draw(M2; x + cw/4, y; Cl, Rt)
6. Draw(M3; x + cw/4, Yt3; Cl, Rb)
7. Draw(M1; Xp, Yt1; Cp, R1; O1)
8. Draw(M4; Xp, Yt2; Cp, R2; O2; 1)
9. HL(Xm, Xp + Cp/2, y + Rt/2)
10. VL(Xp + Cp/2, y + Rt/2, Yt1)
11. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
12. HL(Xm, Xp + Cp/2, Yt3 + Rb/2)
13. VL(Xp + Cp/2, Yt3, Yt3 + Rb/2)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
17. if a > H/2: dotY = Yt1 + R1/2
18. Dot(x + W − cw/4, dotY)
19. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. VL(x + W − cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + cw/4, railTop, railEnd)
5. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
6. Draw(M4; Xp, Yt2; Cp, R2; swap(O2); 1)
7. Draw(opp(M2); Xl, y; Cl, Rt)
8. Draw(opp(M3); Xl, Yt3; Cl, Rb)
9. HL(Xp + Cp/2, Xl, y + Rt/2)
10. VL(Xp + Cp/2, y + Rt/2, Yt1)
11. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
12. HL(Xp + Cp/2, Xl, Yt3 + Rb/2)
13. VL(Xp + Cp/2, y + H − Rb/2, y + H − Rb)
14. pen width 5
15. Dot(x + W − cw/4, y + H/2)
16. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
17. if a > H/2: dotY = Yt1 + R1/2
18. Dot(x + cw/4, dotY)
19. pen width 0
)"},
      {"ㄥ", u8R"(
Cl = max(u2, u4)·cw; Cm = 0; Cp = max(u1, u5)·cw; Cr = w3; Rt = h2; R1 = max(v1, v3)·ch; R2 = h5; Rb = h4; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2; b = Rt + R1 + R2/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + W − cw/4, railTop, railEnd)
5. Draw(M2; x + cw/4, y; Cl, Rt)
6. Draw(M4; x + cw/4, Yt3; Cl, Rb)
7. Draw(M1; Xp, Yt1; Cp, R1; O1)
8. Draw(M3; Xr, Yt1; Cr, R1)
9. Draw(M5; Xp, Yt2; Cp, R2; O2; 1)
10. HL(Xm, Xp + Cp/2, y + Rt/2)
11. VL(Xp + Cp/2, y + Rt/2, Yt1)
12. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
13. HL(Xm, Xp + Cp/2, Yt3 + Rb/2)
14. VL(Xp + Cp/2, Yt3, Yt3 + Rb/2)
15. HL(Xr, x + W − cw/4, Yt2 + R2/2)
16. pen width 5
17. Dot(x + cw/4, y + H/2)
18. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
19. if a > H/2: dotY = Yt1 + R1/2
20. Dot(x + W − cw/4, dotY)
21. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. VL(x + W − cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + cw/4, railTop, railEnd)
5. Draw(opp(M3); x + cw/4, Yt1; Cr, R1)
6. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
7. Draw(M5; Xp, Yt2; Cp, R2; swap(O2); 1)
8. Draw(opp(M2); Xl, y; Cl, Rt)
9. Draw(opp(M4); Xl, Yt3; Cl, Rb)
10. HL(x + cw/4, Xp, Yt2 + R2/2)
11. HL(Xp + Cp/2, Xl, y + Rt/2)
12. VL(Xp + Cp/2, y + Rt/2, Yt1)
13. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
14. HL(Xp + Cp/2, Xl, Yt3 + Rb/2)
15. VL(Xp + Cp/2, y + H − Rb/2, y + H − Rb)
16. pen width 5
17. Dot(x + W − cw/4, y + H/2)
18. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
19. if a > H/2: dotY = Yt1 + R1/2
20. Dot(x + cw/4, dotY)
21. pen width 0
)"},
      {"ψ", u8R"(
Cl = max(u2, u4)·cw; Cm = 0; Cp = max(u1, u6)·cw; Cr = max(u3, u5)·cw; Rt = h2; R1 = max(v1, v3)·ch; R2 = max(v5, v6)·ch; Rb = h4; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2; b = Rt + R1 + R2/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + W − cw/4, railTop, railEnd)
5. Draw(M2; x + cw/4, y; Cl, Rt)
6. Draw(M4; x + cw/4, Yt3; Cl, Rb)
7. Draw(M1; Xp, Yt1; Cp, R1; O1)
8. Draw(M3; Xr, Yt1; Cr, R1)
9. Draw(M6; Xp, Yt2; Cp, R2; O2; 1)
10. Draw(M5; Xr, Yt2; Cr, R2)
11. HL(Xm, Xp + Cp/2, y + Rt/2)
12. VL(Xp + Cp/2, y + Rt/2, Yt1)
13. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
14. HL(Xm, Xp + Cp/2, Yt3 + Rb/2)
15. VL(Xp + Cp/2, Yt3, Yt3 + Rb/2)
16. pen width 5
17. Dot(x + cw/4, y + H/2)
18. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
19. if a > H/2: dotY = Yt1 + R1/2
20. Dot(x + W − cw/4, dotY)
21. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. VL(x + W − cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + cw/4, railTop, railEnd)
5. Draw(opp(M3); x + cw/4, Yt1; Cr, R1)
6. Draw(opp(M5); x + cw/4, Yt2; Cr, R2)
7. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
8. Draw(M6; Xp, Yt2; Cp, R2; swap(O2); 1)
9. Draw(opp(M2); Xl, y; Cl, Rt)
10. Draw(opp(M4); Xl, Yt3; Cl, Rb)
11. HL(Xp + Cp/2, Xl, y + Rt/2)
12. VL(Xp + Cp/2, y + Rt/2, Yt1)
13. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
14. HL(Xp + Cp/2, Xl, Yt3 + Rb/2)
15. VL(Xp + Cp/2, y + H − Rb/2, y + H − Rb)
16. pen width 5
17. Dot(x + W − cw/4, y + H/2)
18. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
19. if a > H/2: dotY = Yt1 + R1/2
20. Dot(x + cw/4, dotY)
21. pen width 0
)"},
      {"┍", u8R"(
Cl = max(u3, u4)·cw; Cm = w2; Cp = max(u1, u5)·cw; Cr = 0; Rt = h3; R1 = h1; R2 = max(v2, v5)·ch; Rb = h4; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2; b = Rt + R1 + R2/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + W − cw/4, railTop, railEnd)
5. Draw(M3; x + cw/4, y; Cl, Rt)
6. Draw(M4; x + cw/4, Yt3; Cl, Rb)
7. Draw(M2; Xm, Yt2; Cm, R2)
8. Draw(M1; Xp, Yt1; Cp, R1; O1)
9. Draw(M5; Xp, Yt2; Cp, R2; O2; 1)
10. HL(Xm, Xp, Yt1 + R1/2)
11. HL(Xm, Xp + Cp/2, y + Rt/2)
12. VL(Xp + Cp/2, y + Rt/2, Yt1)
13. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
14. HL(Xm, Xp + Cp/2, Yt3 + Rb/2)
15. VL(Xp + Cp/2, Yt3, Yt3 + Rb/2)
16. pen width 5
17. Dot(x + cw/4, y + H/2)
18. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
19. if a > H/2: dotY = Yt1 + R1/2
20. Dot(x + W − cw/4, dotY)
21. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. VL(x + W − cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + cw/4, railTop, railEnd)
5. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
6. Draw(M5; Xp, Yt2; Cp, R2; swap(O2); 1)
7. Draw(opp(M2); Xm, Yt2; Cm, R2)
8. Draw(opp(M3); Xl, y; Cl, Rt)
9. Draw(opp(M4); Xl, Yt3; Cl, Rb)
10. HL(Xm, Xl, Yt1 + R1/2)
11. HL(Xp + Cp/2, Xl, y + Rt/2)
12. VL(Xp + Cp/2, y + Rt/2, Yt1)
13. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
14. HL(Xp + Cp/2, Xl, Yt3 + Rb/2)
15. VL(Xp + Cp/2, y + H − Rb/2, y + H − Rb)
16. pen width 5
17. Dot(x + W − cw/4, y + H/2)
18. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
19. if a > H/2: dotY = Yt1 + R1/2
20. Dot(x + cw/4, dotY)
21. pen width 0
)"},
      {"┗", u8R"(
Cl = max(u3, u5)·cw; Cm = w2; Cp = max(u1, u6)·cw; Cr = w4; Rt = h3; R1 = max(v1, v4)·ch; R2 = max(v2, v6)·ch; Rb = h5; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2; b = Rt + R1 + R2/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + W − cw/4, railTop, railEnd)
5. Draw(M3; x + cw/4, y; Cl, Rt)
6. Draw(M5; x + cw/4, Yt3; Cl, Rb)
7. Draw(M1; Xp, Yt1; Cp, R1; O1)
8. Draw(M4; Xr, Yt1; Cr, R1)
9. Draw(M2; Xm, Yt2; Cm, R2)
10. Draw(M6; Xp, Yt2; Cp, R2; O2; 1)
11. HL(Xm, Xp, Yt1 + R1/2)
12. HL(Xm, Xp + Cp/2, y + Rt/2)
13. VL(Xp + Cp/2, y + Rt/2, Yt1)
14. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
15. HL(Xm, Xp + Cp/2, Yt3 + Rb/2)
16. VL(Xp + Cp/2, Yt3, Yt3 + Rb/2)
17. HL(Xr, x + W − cw/4, Yt2 + R2/2)
18. pen width 5
19. Dot(x + cw/4, y + H/2)
20. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
21. if a > H/2: dotY = Yt1 + R1/2
22. Dot(x + W − cw/4, dotY)
23. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. VL(x + W − cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + cw/4, railTop, railEnd)
5. Draw(opp(M4); x + cw/4, Yt1; Cr, R1)
6. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
7. Draw(M6; Xp, Yt2; Cp, R2; swap(O2); 1)
8. Draw(opp(M2); Xm, Yt2; Cm, R2)
9. Draw(opp(M3); Xl, y; Cl, Rt)
10. Draw(opp(M5); Xl, Yt3; Cl, Rb)
11. HL(Xm, Xl, Yt1 + R1/2)
12. HL(x + cw/4, Xp, Yt2 + R2/2)
13. HL(Xp + Cp/2, Xl, y + Rt/2)
14. VL(Xp + Cp/2, y + Rt/2, Yt1)
15. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
16. HL(Xp + Cp/2, Xl, Yt3 + Rb/2)
17. VL(Xp + Cp/2, y + H − Rb/2, y + H − Rb)
18. pen width 5
19. Dot(x + W − cw/4, y + H/2)
20. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
21. if a > H/2: dotY = Yt1 + R1/2
22. Dot(x + cw/4, dotY)
23. pen width 0
)"},
      {"┘", u8R"(
Cl = max(u3, u5)·cw; Cm = w2; Cp = max(u1, u7)·cw; Cr = max(u4, u6)·cw; Rt = h3; R1 = max(v1, v4)·ch; R2 = max(v2, v6, v7)·ch; Rb = h5; Yt1 = y + Rt; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2; a = Rt + R1/2; b = Rt + R1 + R2/2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/4 + Cl
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + W − cw/4, railTop, railEnd)
5. Draw(M3; x + cw/4, y; Cl, Rt)
6. Draw(M5; x + cw/4, Yt3; Cl, Rb)
7. Draw(M1; Xp, Yt1; Cp, R1; O1)
8. Draw(M4; Xr, Yt1; Cr, R1)
9. Draw(M2; Xm, Yt2; Cm, R2)
10. Draw(M7; Xp, Yt2; Cp, R2; O2; 1)
11. Draw(M6; Xr, Yt2; Cr, R2)
12. HL(Xm, Xp, Yt1 + R1/2)
13. HL(Xm, Xp + Cp/2, y + Rt/2)
14. VL(Xp + Cp/2, y + Rt/2, Yt1)
15. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
16. HL(Xm, Xp + Cp/2, Yt3 + Rb/2)
17. VL(Xp + Cp/2, Yt3, Yt3 + Rb/2)
18. pen width 5
19. Dot(x + cw/4, y + H/2)
20. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
21. if a > H/2: dotY = Yt1 + R1/2
22. Dot(x + W − cw/4, dotY)
23. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. VL(x + W − cw/4, y + Rt/2, y + H − Rb/2)
2. if b ≤ H/2: lowEnd = y + H/2; otherwise lowEnd = Yt2 + R2/2
3. if a < H/2: railTop = Yt1 + R1/2; railEnd = lowEnd; otherwise railTop = y + H/2; railEnd = Yt2 + R2/2
4. VL(x + cw/4, railTop, railEnd)
5. Draw(opp(M4); x + cw/4, Yt1; Cr, R1)
6. Draw(opp(M6); x + cw/4, Yt2; Cr, R2)
7. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
8. Draw(M7; Xp, Yt2; Cp, R2; swap(O2); 1)
9. Draw(opp(M2); Xm, Yt2; Cm, R2)
10. Draw(opp(M3); Xl, y; Cl, Rt)
11. Draw(opp(M5); Xl, Yt3; Cl, Rb)
12. HL(Xm, Xl, Yt1 + R1/2)
13. HL(Xp + Cp/2, Xl, y + Rt/2)
14. VL(Xp + Cp/2, y + Rt/2, Yt1)
15. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
16. HL(Xp + Cp/2, Xl, Yt3 + Rb/2)
17. VL(Xp + Cp/2, y + H − Rb/2, y + H − Rb)
18. pen width 5
19. Dot(x + W − cw/4, y + H/2)
20. if b < H/2: dotY = Yt2 + R2/2; otherwise dotY = y + H/2
21. if a > H/2: dotY = Yt1 + R1/2
22. Dot(x + cw/4, dotY)
23. pen width 0
)"},
  };
  // The array converts to a span of its six entries, in the order written above. Because the array
  // has static storage, the span stays valid after the function returns.
  return table;
}

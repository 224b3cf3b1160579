// Pairs in three rows of members (second group); X0 is the main column's left edge.
// Yt1, Yt2 and Yt3 are the row tops, reals: after a Draw of Mk the notation's Yk is that
// member's whole-pixel top, so the row tops go by other names.
#include "diagram/layouts/layout_pair_tables.h"

// Returns this group's seven layout texts as a read-only view over one table built on first use.
// Each entry pairs a one-character key with a raw UTF-8 text. That text first defines the row
// heights R1 to R3, the main-column width Wm, the side widths and the row tops Yt1 to Yt3. It then
// gives a lead-in shared by both branches, followed by one numbered step list under "∧" and one
// under "∨". Within each list, the order of the lines is the drawing order. The "∨" list places
// the members in mirror order from x + cw/4, so X0 moves right by the side widths.
std::span<const LayoutText> PairThreeRowSecondLayoutTexts() {
  // The array is a function-local static, so it is built once on the first call and lives until
  // program exit; the span returned below therefore never dangles. Worked row tops: with ch = 16,
  // Yt1 = y + 2. If max(v1, v3) = 3, then R1 = 48 and Yt2 = y + 50; if max(v2, v4) = 2, then R2 =
  // 32 and Yt3 = y + 82. The "Only if" steps fill the gap left when the top-row members are
  // narrower than Wm. With w1 = 16, w3 = 8 and Wm = 40, step 6 of "┠" runs from X0 + 24 to X0 +
  // 40.
  static const LayoutText table[] = {
      {"┠", u8R"(
R1 = max(v1, v3)·ch; R2 = max(v2, v4)·ch; R3 = h5; Wm = max(u1 + u3, u2)·cw; wD = w4; wB = w5; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
X0 = x + cw/2
1. VL(x + cw/4, Yt1, y + H/2)
2. VL(x + W − cw/4, y + H − R3/2, y + H/2)
3. HL(x + cw/4, X0 + w1/2, Yt1)
4. Draw(M1; X0, Yt1; w1, R1; O1)
5. Draw(M3; X0 + w1, Yt1; w3, R1)
6. Only if w1 + w3 < Wm: HL(X0 + w3 + w1, X0 + Wm, Yt1 + R1/2)
7. VL(X0, Yt1 + R1/2, y + H − R3/2)
8. VL(X0 + Wm, Yt1 + R1/2, Yt2 + R2/2)
9. Draw(M2; X0, Yt2; Wm, R2)
10. Draw(M4; X0 + Wm, Yt2; wD, R2)
11. HL(X0 + Wm + wD, X0 + Wm + wD + wB/2, Yt2 + R2/2)
12. VL(X0 + Wm + wD + wB/2, Yt2 + R2/2, Yt3)
13. Draw(M5; X0 + Wm + wD, Yt3; wB, R3; O2)
14. HL(X0, X0 + Wm + wD, Yt3 + R3/2)
15. pen width 5
16. Dot(X0, Yt2 + R2/2)
17. Dot(X0 + Wm, Yt2 + R2/2)
18. pen width 0
Entering "∨":
X0 = x + cw/4 + wB + wD
1. VL(x + cw/4, y + H − R3/2, y + H/2)
2. VL(x + W − cw/4, Yt1, y + H/2)
3. HL(x + W − cw/4, X0 + w3 + w1/2, Yt1)
4. Draw(M5; x + cw/4, Yt3; wB, R3; swap(O2))
5. HL(x + cw/4 + wB, x + W − cw/2, Yt3 + R3/2)
6. Draw(opp(M4); x + cw/4 + wB, Yt2; wD, R2)
7. Draw(opp(M3); X0, Yt1; w3, R1)
8. Draw(M1; X0 + w3, Yt1; w1, R1; swap(O1))
9. Only if w1 + w3 < Wm: HL(X0 + w1 + w3, X0 + Wm, Yt1 + R1/2)
10. VL(X0, Yt1 + R1/2, Yt2 + R2/2)
11. VL(x + W − cw/2, Yt1 + R1/2, y + H − R3/2)
12. Draw(opp(M2); X0, Yt2; Wm, R2)
13. HL(x + cw/4 + wB/2, x + cw/4 + wB, Yt2 + R2/2)
14. VL(x + cw/4 + wB/2, Yt2 + R2/2, Yt3)
15. pen width 5
16. Dot(X0, Yt2 + R2/2)
17. Dot(x + W − cw/2, Yt2 + R2/2)
18. pen width 0
)"},
      {"┩", u8R"(
R1 = h1; R2 = max(v2, v4)·ch; R3 = max(v3, v5)·ch; Wm = max(u1, u2, u3)·cw; wD = w4; wB = w5; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
X0 = x + cw/2
1. VL(x + cw/4, Yt1, y + H/2)
2. VL(x + W − cw/4, y + H − R3/2, y + H/2)
3. HL(x + cw/4, X0 + Wm/2, Yt1)
4. Draw(M1; X0, Yt1; Wm, R1; O1)
5. VL(X0, Yt1 + R1/2, y + H − R3/2)
6. VL(X0 + Wm, Yt1 + R1/2, Yt2 + R2/2)
7. Draw(M2; X0, Yt2; Wm, R2)
8. Draw(M3; X0, Yt3; Wm, R3)
9. HL(X0 + Wm, X0 + Wm + wD, y + H − R3/2)
10. Draw(M4; X0 + Wm, Yt2; wD, R2)
11. HL(X0 + Wm + wD, X0 + Wm + wD + wB/2, Yt2 + R2/2)
12. VL(X0 + Wm + wD + wB/2, Yt2 + R2/2, Yt3)
13. Draw(M5; X0 + Wm + wD, Yt3; wB, R3; O2)
14. pen width 5
15. Dot(X0, Yt2 + R2/2)
16. Dot(X0 + Wm, Yt2 + R2/2)
17. pen width 0
Entering "∨":
X0 = x + cw/4 + wB + wD
1. VL(x + cw/4, y + H − R3/2, y + H/2)
2. VL(x + W − cw/4, Yt1, y + H/2)
3. HL(x + W − cw/4, X0 + Wm/2, Yt1)
4. Draw(M5; x + cw/4, Yt3; wB, R3; swap(O2))
5. HL(x + cw/4 + wB, X0, y + H − R3/2)
6. Draw(opp(M3); X0, Yt3; Wm, R3)
7. Draw(opp(M4); x + cw/4 + wB, Yt2; wD, R2)
8. Draw(M1; X0, Yt1; Wm, R1; swap(O1))
9. VL(X0, Yt1 + R1/2, Yt2 + R2/2)
10. VL(x + W − cw/2, Yt1 + R1/2, y + H − R3/2)
11. Draw(opp(M2); X0, Yt2; Wm, R2)
12. HL(x + cw/4 + wB/2, x + cw/4 + wB, Yt2 + R2/2)
13. VL(x + cw/4 + wB/2, Yt2 + R2/2, Yt3)
14. pen width 5
15. Dot(X0, Yt2 + R2/2)
16. Dot(x + W − cw/2, Yt2 + R2/2)
17. pen width 0
)"},
      {"┡", u8R"(
R1 = max(v1, v3, v4)·ch; R2 = h2; R3 = max(v5, v6)·ch; Wm = max(u1 + u3 + u4, u2, u5)·cw; wB = w6; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
X0 = x + cw/2
1. VL(x + cw/4, Yt1, y + H/2)
2. VL(x + W − cw/4, y + H − R3/2, y + H/2)
3. HL(x + cw/4, X0 + w3 + w1/2, Yt1)
4. Draw(M3; X0, Yt1; w3, R1)
5. Draw(M1; X0 + w3, Yt1; w1, R1; O1)
6. Draw(M4; X0 + w3 + w1, Yt1; w4, R1)
7. HL(X0 + w3 + w1 + w4, X0 + Wm + wB/2, Yt1 + R1/2)
8. VL(X0, Yt1 + R1/2, y + H − R3/2)
9. VL(X0 + Wm + wB/2, Yt1 + R1/2, Yt3)
10. Draw(M2; X0, Yt2; Wm, R2)
11. HL(X0 + Wm, X0 + Wm + wB/2, Yt2 + R2/2)
12. Draw(M5; X0, Yt3; Wm, R3)
13. Draw(M6; X0 + Wm, Yt3; wB, R3; O2)
14. pen width 5
15. Dot(X0, Yt2 + R2/2)
16. Dot(X0 + Wm + wB/2, Yt2 + R2/2)
17. pen width 0
Entering "∨":
X0 = x + cw/4 + wB
1. VL(x + cw/4, y + H − R3/2, y + H/2)
2. VL(x + W − cw/4, Yt1, y + H/2)
3. HL(x + W − cw/4, X0 + w4 + w1/2, Yt1)
4. Draw(M6; x + cw/4, Yt3; wB, R3; swap(O2))
5. Draw(opp(M5); X0, Yt3; Wm, R3)
6. Draw(opp(M4); X0, Yt1; w4, R1)
7. Draw(M1; X0 + w4, Yt1; w1, R1; swap(O1))
8. Draw(opp(M3); X0 + w4 + w1, Yt1; w3, R1)
9. HL(x + cw/4 + wB/2, X0, Yt1 + R1/2)
10. Only if w1 + w3 + w4 < Wm: HL(X0 + w1 + w3 + w4, X0 + Wm, Yt1 + R1/2)
11. VL(x + cw/4 + wB/2, Yt1 + R1/2, Yt3)
12. VL(x + W − cw/2, Yt1 + R1/2, y + H − R3/2)
13. Draw(opp(M2); X0, Yt2; Wm, R2)
14. HL(x + cw/4 + wB/2, X0, Yt2 + R2/2)
15. pen width 5
16. Dot(x + cw/4 + wB/2, Yt2 + R2/2)
17. Dot(x + W − cw/2, Yt2 + R2/2)
18. pen width 0
)"},
      {"┪", u8R"(
R1 = max(v1, v3, v4)·ch; R2 = max(v2, v5)·ch; R3 = h6; Wm = max(u1 + u3 + u4, u2)·cw; wD = w5; wB = w6; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
X0 = x + cw/2
1. VL(x + cw/4, Yt1, y + H/2)
2. VL(x + W − cw/4, y + H − R3/2, y + H/2)
3. HL(x + cw/4, X0 + w3 + w1/2, Yt1)
4. Draw(M3; X0, Yt1; w3, R1)
5. Draw(M1; X0 + w3, Yt1; w1, R1; O1)
6. Draw(M4; X0 + w3 + w1, Yt1; w4, R1)
7. Only if w1 + w3 + w4 < Wm: HL(X0 + w3 + w1 + w4, X0 + Wm, Yt1 + R1/2)
8. VL(X0, Yt1 + R1/2, y + H − R3/2)
9. VL(X0 + Wm, Yt1 + R1/2, Yt2 + R2/2)
10. Draw(M2; X0, Yt2; Wm, R2)
11. Draw(M5; X0 + Wm, Yt2; wD, R2)
12. HL(X0 + Wm + wD, X0 + Wm + wD + wB/2, Yt2 + R2/2)
13. VL(X0 + Wm + wD + wB/2, Yt2 + R2/2, Yt3)
14. Draw(M6; X0 + Wm + wD, Yt3; wB, R3; O2)
15. HL(X0, X0 + Wm + wD, y + H − R3/2)
16. pen width 5
17. Dot(X0, Yt2 + R2/2)
18. Dot(X0 + Wm, Yt2 + R2/2)
19. pen width 0
Entering "∨":
X0 = x + cw/4 + wB + wD
1. VL(x + cw/4, y + H − R3/2, y + H/2)
2. VL(x + W − cw/4, Yt1, y + H/2)
3. HL(x + W − cw/4, X0 + w4 + w1/2, Yt1)
4. Draw(M6; x + cw/4, Yt3; wB, R3; swap(O2))
5. HL(x + cw/4 + wB, x + W − cw/2, y + H − R3/2)
6. Draw(opp(M5); x + cw/4 + wB, Yt2; wD, R2)
7. Draw(opp(M4); X0, Yt1; w4, R1)
8. Draw(M1; X0 + w4, Yt1; w1, R1; swap(O1))
9. Draw(opp(M3); X0 + w4 + w1, Yt1; w3, R1)
10. Only if w1 + w3 + w4 < Wm: HL(X0 + w4 + w1 + w3, X0 + Wm, Yt1 + R1/2)
11. VL(X0, Yt1 + R1/2, Yt2 + R2/2)
12. VL(x + W − cw/2, Yt1 + R1/2, y + H − R3/2)
13. Draw(opp(M2); X0, Yt2; Wm, R2)
14. HL(x + cw/4 + wB/2, x + cw/4 + wB, Yt2 + R2/2)
15. VL(x + cw/4 + wB/2, Yt2 + R2/2, Yt3)
16. pen width 5
17. Dot(X0, Yt2 + R2/2)
18. Dot(x + W − cw/2, Yt2 + R2/2)
19. pen width 0
)"},
      {"┢", u8R"(
R1 = max(v1, v3)·ch; R2 = max(v2, v5)·ch; R3 = max(v4, v6)·ch; Wm = max(u1 + u3, u2, u4)·cw; wD = w5; wB = w6; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
X0 = x + cw/2
1. VL(x + cw/4, Yt1, y + H/2)
2. VL(x + W − cw/4, y + H − R3/2, y + H/2)
3. HL(x + cw/4, X0 + w3 + w1/2, Yt1)
4. Draw(M3; X0, Yt1; w3, R1)
5. Draw(M1; X0 + w3, Yt1; w1, R1; O1)
6. Only if w1 + w3 < Wm: HL(X0 + w3 + w1, X0 + Wm, Yt1 + R1/2)
7. VL(X0, Yt1 + R1/2, y + H − R3/2)
8. VL(X0 + Wm, Yt1 + R1/2, Yt2 + R2/2)
9. Draw(M2; X0, Yt2; Wm, R2)
10. Draw(M5; X0 + Wm, Yt2; wD, R2)
11. HL(X0 + Wm + wD, X0 + Wm + wD + wB/2, Yt2 + R2/2)
12. VL(X0 + Wm + wD + wB/2, Yt2 + R2/2, Yt3)
13. Draw(M4; X0, Yt3; Wm, R3)
14. Draw(M6; X0 + Wm + wD, Yt3; wB, R3; O2)
15. HL(X0 + Wm, X0 + Wm + wD, Yt3 + R3/2)
16. pen width 5
17. Dot(X0, Yt2 + R2/2)
18. Dot(X0 + Wm, Yt2 + R2/2)
19. pen width 0
Entering "∨":
X0 = x + cw/4 + wB + wD
1. VL(x + cw/4, y + H − R3/2, y + H/2)
2. VL(x + W − cw/4, Yt1, y + H/2)
3. HL(x + W − cw/4, X0 + w1/2, Yt1)
4. Draw(M6; x + cw/4, Yt3; wB, R3; swap(O2))
5. HL(x + cw/4 + wB, X0, y + H − R3/2)
6. Draw(opp(M4); X0, Yt3; Wm, R3)
7. Draw(opp(M5); x + cw/4 + wB, Yt2; wD, R2)
8. Draw(M1; X0, Yt1; w1, R1; swap(O1))
9. Draw(opp(M3); X0 + w1, Yt1; w3, R1)
10. Only if w1 + w3 < Wm: HL(X0 + w1 + w3, X0 + Wm, Yt1 + R1/2)
11. VL(X0, Yt1 + R1/2, Yt2 + R2/2)
12. VL(x + W − cw/2, Yt1 + R1/2, y + H − R3/2)
13. Draw(opp(M2); X0, Yt2; Wm, R2)
14. HL(x + cw/4 + wB/2, x + cw/4 + wB, Yt2 + R2/2)
15. VL(x + cw/4 + wB/2, Yt2 + R2/2, Yt3)
16. pen width 5
17. Dot(X0, Yt2 + R2/2)
18. Dot(x + W − cw/2, Yt2 + R2/2)
19. pen width 0
)"},
      {"┫", u8R"(
R1 = max(v1, v3)·ch; R2 = max(v2, v5)·ch; R3 = max(v4, v6)·ch; Wm = max(u1 + u3, u2, u4)·cw; wD = w5; wB = w6; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
X0 = x + cw/2
1. VL(x + cw/4, Yt1, y + H/2)
2. VL(x + W − cw/4, y + H − R3/2, y + H/2)
3. HL(x + cw/4, X0 + w1/2, Yt1)
4. Draw(M1; X0, Yt1; w1, R1; O1)
5. Draw(M3; X0 + w1, Yt1; w3, R1)
6. Only if w1 + w3 < Wm: HL(X0 + w3 + w1, X0 + Wm, Yt1 + R1/2)
7. VL(X0, Yt1 + R1/2, y + H − R3/2)
8. VL(X0 + Wm, Yt1 + R1/2, Yt2 + R2/2)
9. Draw(M2; X0, Yt2; Wm, R2)
10. Draw(M5; X0 + Wm, Yt2; wD, R2)
11. HL(X0 + Wm + wD, X0 + Wm + wD + wB/2, Yt2 + R2/2)
12. VL(X0 + Wm + wD + wB/2, Yt2 + R2/2, Yt3)
13. Draw(M4; X0, Yt3; Wm, R3)
14. Draw(M6; X0 + Wm + wD, Yt3; wB, R3; O2)
15. HL(X0 + Wm, X0 + Wm + wD, Yt3 + R3/2)
16. pen width 5
17. Dot(X0, Yt2 + R2/2)
18. Dot(X0 + Wm, Yt2 + R2/2)
19. pen width 0
Entering "∨":
X0 = x + cw/4 + wB + wD
1. VL(x + cw/4, y + H − R3/2, y + H/2)
2. VL(x + W − cw/4, Yt1, y + H/2)
3. HL(x + W − cw/4, X0 + w3 + w1/2, Yt1)
4. Draw(M6; x + cw/4, Yt3; wB, R3; swap(O2))
5. HL(x + cw/4 + wB, X0, y + H − R3/2)
6. Draw(opp(M4); X0, Yt3; Wm, R3)
7. Draw(opp(M5); x + cw/4 + wB, Yt2; wD, R2)
8. Draw(opp(M3); X0, Yt1; w3, R1)
9. Draw(M1; X0 + w3, Yt1; w1, R1; swap(O1))
10. Only if w1 + w3 < Wm: HL(X0 + w1 + w3, X0 + Wm, Yt1 + R1/2)
11. VL(X0, Yt1 + R1/2, Yt2 + R2/2)
12. VL(x + W − cw/2, Yt1 + R1/2, y + H − R3/2)
13. Draw(opp(M2); X0, Yt2; Wm, R2)
14. HL(x + cw/4 + wB/2, x + cw/4 + wB, Yt2 + R2/2)
15. VL(x + cw/4 + wB/2, Yt2 + R2/2, Yt3)
16. pen width 5
17. Dot(X0, Yt2 + R2/2)
18. Dot(x + W − cw/2, Yt2 + R2/2)
19. pen width 0
)"},
      {"┣", u8R"(
R1 = max(v1, v3, v4)·ch; R2 = max(v2, v6)·ch; R3 = max(v5, v7)·ch; Wm = max(u1 + u3 + u4, u2, u5)·cw; wD = w6; wB = w7; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
X0 = x + cw/2
1. VL(x + cw/4, Yt1, y + H/2)
2. VL(x + W − cw/4, y + H − R3/2, y + H/2)
3. HL(x + cw/4, X0 + w3 + w1/2, Yt1)
4. Draw(M3; X0, Yt1; w3, R1)
5. Draw(M1; X0 + w3, Yt1; w1, R1; O1)
6. Draw(M4; X0 + w3 + w1, Yt1; w4, R1)
7. Only if w1 + w3 + w4 < Wm: HL(X0 + w3 + w1 + w4, X0 + Wm, Yt1 + R1/2)
8. VL(X0, Yt1 + R1/2, y + H − R3/2)
9. VL(X0 + Wm, Yt1 + R1/2, Yt2 + R2/2)
10. Draw(M2; X0, Yt2; Wm, R2)
11. Draw(M6; X0 + Wm, Yt2; wD, R2)
12. HL(X0 + Wm + wD, X0 + Wm + wD + wB/2, Yt2 + R2/2)
13. VL(X0 + Wm + wD + wB/2, Yt2 + R2/2, Yt3)
14. Draw(M5; X0, Yt3; Wm, R3)
15. Draw(M7; X0 + Wm + wD, Yt3; wB, R3; O2)
16. HL(X0 + Wm, X0 + Wm + wD, y + H − R3/2)
17. pen width 5
18. Dot(X0, Yt2 + R2/2)
19. Dot(X0 + Wm, Yt2 + R2/2)
20. pen width 0
Entering "∨":
X0 = x + cw/4 + wB + wD
1. VL(x + cw/4, y + H − R3/2, y + H/2)
2. VL(x + W − cw/4, Yt1, y + H/2)
3. HL(x + W − cw/4, X0 + w4 + w1/2, Yt1)
4. Draw(M7; x + cw/4, Yt3; wB, R3; swap(O2))
5. HL(x + cw/4 + wB, X0, y + H − R3/2)
6. Draw(opp(M5); X0, Yt3; Wm, R3)
7. Draw(opp(M6); x + cw/4 + wB, Yt2; wD, R2)
8. Draw(opp(M4); X0, Yt1; w4, R1)
9. Draw(M1; X0 + w4, Yt1; w1, R1; swap(O1))
10. Draw(opp(M3); X0 + w4 + w1, Yt1; w3, R1)
11. Only if w1 + w3 + w4 < Wm: HL(X0 + w4 + w1 + w3, X0 + Wm, Yt1 + R1/2)
12. VL(X0, Yt1 + R1/2, Yt2 + R2/2)
13. VL(x + W − cw/2, Yt1 + R1/2, y + H − R3/2)
14. Draw(opp(M2); X0, Yt2; Wm, R2)
15. HL(x + cw/4 + wB/2, x + cw/4 + wB, Yt2 + R2/2)
16. VL(x + cw/4 + wB/2, Yt2 + R2/2, Yt3)
17. pen width 5
18. Dot(X0, Yt2 + R2/2)
19. Dot(x + W − cw/2, Yt2 + R2/2)
20. pen width 0
)"},
  };
  // The array converts to a span over all seven entries, in table order, and each call returns a
  // view over the same const storage. "┢" and "┫" share an identical definition line and differ
  // only in the top row. Under "∧", "┢" draws M3 to the left of M1 and "┫" draws M1 first; their
  // "∨" lists reverse those orders.
  return table;
}

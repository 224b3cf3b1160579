// Pairs with the two three-terminal parts on the outer rows (second group).
#include "diagram/layouts/layout_pair_tables.h"

// Hands out a fixed table of six pair kinds, each a one-character box-drawing label joined to a
// drawing script written as text in the layout notation. Each script starts with a line of shared
// sizes, each size a max of several entries times ch or cw. A step list follows for before the
// test of E, then one numbered list for entering at "∧" and one for "∨". The caller gets a span
// over static storage, so the text is built once and read in place. Nothing here parses or checks
// it.
std::span<const LayoutText> PairOuterRowSecondLayoutTexts() {
  // Static local array: it is initialised once, on first call, and kept for the whole run, which
  // lets the returned span outlive the call. Each raw literal opens and closes with a newline. In
  // each script the ∧ list draws M1 first at x + cw/4, y. The ∨ list starts from the
  // highest-numbered member, ends with M1, wraps O1 and O2 in swap and wraps the middle members in
  // opp. Shared sizes give a column one width. In "┻", u2 = 3, u3 = 1, u4 = 2 and cw = 8 give Wc =
  // 24, and M3, M2 and M4 are all drawn 24 wide. Every list ends by raising the pen width to 5 for
  // two Dot steps and dropping it back to 0.
  static const LayoutText table[] = {
      {"┻", u8R"(
R1 = max(v1, v3)·ch; R3 = max(v4, v5)·ch; Wc = max(u2, u3, u4)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + H/2)
2. VL(x + W - cw/4, y + H - R3/2, y + H/2)
3. Draw(M1; x + cw/4, y; w1, R1; O1; 1)
4. VL(x + cw/4 + w1/2, y + R1, y + R1 + h2 + R3/2)
5. Draw(M3; x + cw/4 + w1, y; Wc, R1)
6. HL(x + cw/4 + w1 + Wc, x + W - cw/4 - w5/2, y + R1/2)
7. Draw(M2; x + cw/4 + w1, y + R1; Wc, h2)
8. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + R1 + h2/2)
9. HL(x + cw/4 + w1 + Wc, x + cw/4 + w1 + Wc + w5/2, y + R1 + h2/2)
10. Draw(M4; x + cw/4 + w1, y + R1 + h2; Wc, R3)
11. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + H - R3/2)
12. Draw(M5; x + cw/4 + w1 + Wc, y + R1 + h2; w5, R3; O2)
13. VL(x + W - cw/4 - w5/2, y + R1/2, y + R1 + h2)
14. pen width 5
15. Dot(x + cw/4 + w1/2, y + R1 + h2/2)
16. Dot(x + W - cw/4 - w5/2, y + R1 + h2/2)
17. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - R3/2, y + H/2)
2. VL(x + W - cw/4, y + R1/2, y + H/2)
3. Draw(M5; x + cw/4, y + R1 + h2; w5, R3; swap(O2))
4. VL(x + cw/4 + w5/2, y + R1/2, y + R1 + h2)
5. Draw(opp(M4); x + cw/4 + w5, y + R1 + h2; Wc, R3)
6. HL(x + W - cw/4 - w1, x + W - cw/4 - w1/2, y + R1 + h2 + R3/2)
7. Draw(opp(M2); x + cw/4 + w5, y + R1; Wc, h2)
8. HL(x + cw/4 + w5/2, x + cw/4 + w5, y + R1 + h2/2)
9. HL(x + cw/4 + w5 + Wc, x + W - cw/4 - w1/2, y + R1 + h2/2)
10. Draw(opp(M3); x + cw/4 + w5, y; Wc, R1)
11. Draw(M1; x + cw/4 + w5 + Wc, y; w1, R1; swap(O1); 1)
12. VL(x + W - cw/4 - w1/2, y + R1, y + H - R3/2)
13. HL(x + cw/4 + w5/2, x + cw/4 + w5, y + R1/2)
14. pen width 5
15. Dot(x + cw/4 + w5/2, y + R1 + h2/2)
16. Dot(x + W - cw/4 - w1/2, y + R1 + h2/2)
17. pen width 0
)"},
      {"┳", u8R"(
R1 = max(v1, v3)·ch; R2 = max(v2, v4)·ch; Wc = max(u2, u3)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + H/2)
2. VL(x + W - cw/4, y + H - h5/2, y + H/2)
3. Draw(M1; x + cw/4, y; w1, R1; O1; 1)
4. VL(x + cw/4 + w1/2, y + R1, y + R1 + R2 + h5/2)
5. Draw(M3; x + cw/4 + w1, y; Wc, R1)
6. VL(x + cw/4 + w1 + Wc, y + R1/2, y + R1 + R2/2)
7. Draw(M2; x + cw/4 + w1, y + R1; Wc, R2)
8. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + R1 + R2/2)
9. Draw(M4; x + cw/4 + w1 + Wc, y + R1; w4, R2)
10. HL(x + W - cw/4 - w5/2, x + W - cw/4 - w5, y + R1 + R2/2)
11. Draw(M5; x + cw/4 + w1 + Wc + w4, y + R1 + R2; w5, h5; O2)
12. VL(x + W - cw/4 - w5/2, y + R1 + R2/2, y + R1 + R2)
13. HL(x + cw/4 + w1/2, x + W - cw/4 - w5, y + H - h5/2)
14. pen width 5
15. Dot(x + cw/4 + w1/2, y + R1 + R2/2)
16. Dot(x + W - cw/4 - w5 - w4, y + R1 + R2/2)
17. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - h5/2, y + H/2)
2. VL(x + W - cw/4, y + R1/2, y + H/2)
3. Draw(M5; x + cw/4, y + R1 + R2; w5, h5; swap(O2))
4. VL(x + cw/4 + w5/2, y + R1 + R2/2, y + R1 + R2)
5. HL(x + cw/4 + w5, x + W - cw/4 - w1/2, y + H - h5/2)
6. Draw(opp(M4); x + cw/4 + w5, y + R1; w4, R2)
7. HL(x + cw/4 + w5/2, x + cw/4 + w5, y + R1 + R2/2)
8. Draw(opp(M2); x + cw/4 + w5 + w4, y + R1; Wc, R2)
9. HL(x + cw/4 + w5 + w4 + Wc, x + W - cw/4 - w1/2, y + R1 + R2/2)
10. Draw(opp(M3); x + cw/4 + w5 + w4, y; Wc, R1)
11. VL(x + cw/4 + w5 + w4, y + R1/2, y + R1 + R2/2)
12. Draw(M1; x + cw/4 + w5 + w4 + Wc, y; w1, R1; swap(O1); 1)
13. VL(x + W - cw/4 - w1/2, y + R1, y + H - h5/2)
14. pen width 5
15. Dot(x + cw/4 + w5 + w4, y + R1 + R2/2)
16. Dot(x + W - cw/4 - w1/2, y + R1 + R2/2)
17. pen width 0
)"},
      {"╄", u8R"(
R2 = max(v2, v3, v4)·ch
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + h1/2, y + H/2)
2. VL(x + W - cw/4, y + H - h5/2, y + H/2)
3. Draw(M1; x + cw/4, y; w1, h1; O1; 1)
4. VL(x + cw/4 + w1/2, y + h1, y + h1 + R2/2)
5. HL(x + cw/4 + w1, x + cw/4 + w1 + w3 + w2, y + h1/2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h1 + R2/2)
7. Draw(M3; x + cw/4 + w1, y + h1; w3, R2)
8. Draw(M2; x + cw/4 + w1 + w3, y + h1; w2, R2)
9. VL(x + cw/4 + w1 + w3, y + h1 + R2/2, y + H - h5/2)
10. Draw(M4; x + cw/4 + w1 + w3 + w2, y + h1; w4, R2)
11. VL(x + cw/4 + w1 + w3 + w2, y + h1/2, y + h1 + R2/2)
12. HL(x + W - cw/4 - w5, x + W - cw/4 - w5/2, y + h1 + R2/2)
13. Draw(M5; x + cw/4 + w1 + w3 + w2 + w4, y + h1 + R2; w5, h5; O2)
14. VL(x + W - cw/4 - w5/2, y + h1 + R2/2, y + h1 + R2)
15. HL(x + cw/4 + w1 + w3, x + W - cw/4 - w5, y + H - h5/2)
16. pen width 5
17. Dot(x + cw/4 + w1 + w3, y + h1 + R2/2)
18. Dot(x + W - cw/4 - w5 - w4, y + h1 + R2/2)
19. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - h5/2, y + H/2)
2. VL(x + W - cw/4, y + h1/2, y + H/2)
3. Draw(M5; x + cw/4, y + h1 + R2; w5, h5; swap(O2))
4. VL(x + cw/4 + w5/2, y + h1 + R2/2, y + h1 + R2)
5. HL(x + cw/4 + w5, x + cw/4 + w5 + w4 + w2, y + H - h5/2)
6. Draw(opp(M4); x + cw/4 + w5, y + h1; w4, R2)
7. HL(x + cw/4 + w5/2, x + cw/4 + w5, y + h1 + R2/2)
8. VL(x + cw/4 + w5 + w4, y + h1/2, y + h1 + R2/2)
9. Draw(opp(M2); x + cw/4 + w5 + w4, y + h1; w2, R2)
10. VL(x + cw/4 + w5 + w4 + w2, y + h1 + R2/2, y + H - h5/2)
11. Draw(opp(M3); x + cw/4 + w5 + w4 + w2, y + h1; w3, R2)
12. HL(x + W - cw/4 - w1, x + W - cw/4 - w1/2, y + h1 + R2/2)
13. Draw(M1; x + cw/4 + w5 + w4 + w2 + w3, y; w1, h1; swap(O1); 1)
14. VL(x + W - cw/4 - w1/2, y + h1, y + h1 + R2/2)
15. HL(x + cw/4 + w5 + w4, x + W - cw/4 - w1, y + h1/2)
16. pen width 5
17. Dot(x + cw/4 + w5 + w4, y + h1 + R2/2)
18. Dot(x + W - cw/4 - w1 - w3, y + h1 + R2/2)
19. pen width 0
)"},
      {"┼", u8R"(
R1 = max(v1, v3)·ch; R2 = max(v2, v4)·ch; R3 = max(v5, v6)·ch; Wc = max(u2, u3, u5)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + H/2)
2. VL(x + W - cw/4, y + H - R3/2, y + H/2)
3. Draw(M1; x + cw/4, y; w1, R1; O1; 1)
4. VL(x + cw/4 + w1/2, y + R1, y + R1 + R2/2)
5. HL(x + cw/4 + w1, x + cw/4 + w1 + w4, y + R1/2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + R1 + R2/2)
7. Draw(M3; x + cw/4 + w1 + w4, y; Wc, R1)
8. HL(x + cw/4 + w1 + w4 + Wc, x + W - cw/4 - w6/2, y + R1/2)
9. Draw(M4; x + cw/4 + w1, y + R1; w4, R2)
10. Draw(M2; x + cw/4 + w1 + w4, y + R1; Wc, R2)
11. VL(x + cw/4 + w1 + w4, y + R1 + R2/2, y + H - R3/2)
12. HL(x + cw/4 + w1 + w4 + Wc, x + W - cw/4 - w6/2, y + R1 + R2/2)
13. Draw(M5; x + cw/4 + w1 + w4, y + R1 + R2; Wc, R3)
14. Draw(M6; x + cw/4 + w1 + w4 + Wc, y + R1 + R2; w6, R3; O2)
15. VL(x + W - cw/4 - w6/2, y + R1/2, y + R1 + R2)
16. pen width 5
17. Dot(x + cw/4 + w1 + w4, y + R1 + R2/2)
18. Dot(x + W - cw/4 - w6/2, y + R1 + R2/2)
19. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - R3/2, y + H/2)
2. VL(x + W - cw/4, y + R1/2, y + H/2)
3. Draw(M6; x + cw/4, y + R1 + R2; w6, R3; swap(O2))
4. VL(x + cw/4 + w6/2, y + R1/2, y + R1 + R2)
5. HL(x + cw/4 + w6/2, x + cw/4 + w6, y + R1/2)
6. Draw(opp(M5); x + cw/4 + w6, y + R1 + R2; Wc, R3)
7. Draw(opp(M2); x + cw/4 + w6, y + R1; Wc, R2)
8. HL(x + cw/4 + w6/2, x + cw/4 + w6, y + R1 + R2/2)
9. VL(x + cw/4 + w6 + Wc, y + R1 + R2/2, y + H - R3/2)
10. Draw(opp(M3); x + cw/4 + w6, y; Wc, R1)
11. HL(x + cw/4 + w6 + Wc, x + cw/4 + w6 + Wc + w4, y + R1/2)
12. Draw(opp(M4); x + cw/4 + w6 + Wc, y + R1; w4, R2)
13. HL(x + cw/4 + w6 + Wc + w4, x + W - cw/4 - w1/2, y + R1 + R2/2)
14. Draw(M1; x + cw/4 + w6 + Wc + w4, y; w1, R1; swap(O1); 1)
15. VL(x + W - cw/4 - w1/2, y + R1, y + R1 + R2/2)
16. pen width 5
17. Dot(x + cw/4 + w6/2, y + R1 + R2/2)
18. Dot(x + W - cw/4 - w1 - w4, y + R1 + R2/2)
19. pen width 0
)"},
      {"╅", u8R"(
R1 = max(v1, v3)·ch; R2 = max(v2, v4, v5)·ch; Wc = max(u2, u3)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + H/2)
2. VL(x + W - cw/4, y + H - h6/2, y + H/2)
3. Draw(M1; x + cw/4, y; w1, R1; O1; 1)
4. VL(x + cw/4 + w1/2, y + R1, y + R1 + R2/2)
5. HL(x + cw/4 + w1, x + cw/4 + w1 + w4, y + R1/2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + R1 + R2/2)
7. Draw(M3; x + cw/4 + w1 + w4, y; Wc, R1)
8. Draw(M4; x + cw/4 + w1, y + R1; w4, R2)
9. Draw(M2; x + cw/4 + w1 + w4, y + R1; Wc, R2)
10. VL(x + cw/4 + w1 + w4, y + R1 + R2/2, y + H - h6/2)
11. Draw(M5; x + cw/4 + w1 + w4 + Wc, y + R1; w5, R2)
12. VL(x + cw/4 + w1 + w4 + Wc, y + R1/2, y + R1 + R2/2)
13. HL(x + W - cw/4 - w6, x + W - cw/4 - w6/2, y + R1 + R2/2)
14. Draw(M6; x + cw/4 + w1 + w4 + Wc + w5, y + R1 + R2; w6, h6; O2)
15. VL(x + W - cw/4 - w6/2, y + R1 + R2/2, y + R1 + R2)
16. HL(x + cw/4 + w1 + w4, x + W - cw/4 - w6, y + H - h6/2)
17. pen width 5
18. Dot(x + cw/4 + w1 + w4, y + R1 + R2/2)
19. Dot(x + W - cw/4 - w6 - w5, y + R1 + R2/2)
20. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - h6/2, y + H/2)
2. VL(x + W - cw/4, y + R1/2, y + H/2)
3. Draw(M6; x + cw/4, y + R1 + R2; w6, h6; swap(O2))
4. VL(x + cw/4 + w6/2, y + R1 + R2/2, y + R1 + R2)
5. HL(x + cw/4 + w6, x + cw/4 + w6 + w5 + Wc, y + H - h6/2)
6. Draw(opp(M5); x + cw/4 + w6, y + R1; w5, R2)
7. HL(x + cw/4 + w6/2, x + cw/4 + w6, y + R1 + R2/2)
8. VL(x + cw/4 + w6 + w5, y + R1/2, y + R1 + R2/2)
9. Draw(opp(M2); x + cw/4 + w6 + w5, y + R1; Wc, R2)
10. VL(x + cw/4 + w6 + w5 + Wc, y + R1 + R2/2, y + H - h6/2)
11. Draw(opp(M3); x + cw/4 + w6 + w5, y; Wc, R1)
12. Draw(opp(M4); x + cw/4 + w6 + w5 + Wc, y + R1; w4, R2)
13. HL(x + W - cw/4 - w1, x + W - cw/4 - w1/2, y + R1 + R2/2)
14. Draw(M1; x + cw/4 + w6 + w5 + Wc + w4, y; w1, R1; swap(O1); 1)
15. VL(x + W - cw/4 - w1/2, y + R1, y + R1 + R2/2)
16. HL(x + cw/4 + w6 + w5 + Wc, x + W - cw/4 - w1, y + R1/2)
17. pen width 5
18. Dot(x + cw/4 + w6 + w5, y + R1 + R2/2)
19. Dot(x + W - cw/4 - w1 - w4, y + R1 + R2/2)
20. pen width 0
)"},
      {"┽", u8R"(
R1 = max(v1, v3)·ch; R2 = max(v2, v4, v6)·ch; R3 = max(v5, v7)·ch; Wc = max(u2, u3, u5)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + H/2)
2. VL(x + W - cw/4, y + H - R3/2, y + H/2)
3. Draw(M1; x + cw/4, y; w1, R1; O1; 1)
4. VL(x + cw/4 + w1/2, y + R1, y + R1 + R2/2)
5. HL(x + cw/4 + w1, x + cw/4 + w1 + w4, y + R1/2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + R1 + R2/2)
7. Draw(M3; x + cw/4 + w1 + w4, y; Wc, R1)
8. Draw(M4; x + cw/4 + w1, y + R1; w4, R2)
9. Draw(M2; x + cw/4 + w1 + w4, y + R1; Wc, R2)
10. VL(x + cw/4 + w1 + w4, y + R1 + R2/2, y + H - R3/2)
11. Draw(M5; x + cw/4 + w1 + w4, y + R1 + R2; Wc, R3)
12. Draw(M6; x + cw/4 + w1 + w4 + Wc, y + R1; w6, R2)
13. VL(x + cw/4 + w1 + w4 + Wc, y + R1/2, y + R1 + R2/2)
14. HL(x + W - cw/4 - w7, x + W - cw/4 - w7/2, y + R1 + R2/2)
15. Draw(M7; x + cw/4 + w1 + w4 + Wc + w6, y + R1 + R2; w7, R3; O2)
16. VL(x + W - cw/4 - w7/2, y + R1 + R2/2, y + R1 + R2)
17. HL(x + cw/4 + w1 + w4 + Wc, x + W - cw/4 - w7, y + H - R3/2)
18. pen width 5
19. Dot(x + cw/4 + w1 + w4, y + R1 + R2/2)
20. Dot(x + W - cw/4 - w7 - w6, y + R1 + R2/2)
21. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - R3/2, y + H/2)
2. VL(x + W - cw/4, y + R1/2, y + H/2)
3. Draw(M7; x + cw/4, y + R1 + R2; w7, R3; swap(O2))
4. VL(x + cw/4 + w7/2, y + R1 + R2/2, y + R1 + R2)
5. HL(x + cw/4 + w7, x + cw/4 + w7 + w6, y + H - R3/2)
6. Draw(opp(M6); x + cw/4 + w7, y + R1; w6, R2)
7. HL(x + cw/4 + w7/2, x + cw/4 + w7, y + R1 + R2/2)
8. VL(x + cw/4 + w7 + w6, y + R1/2, y + R1 + R2/2)
9. Draw(opp(M5); x + cw/4 + w7 + w6, y + R1 + R2; Wc, R3)
10. Draw(opp(M2); x + cw/4 + w7 + w6, y + R1; Wc, R2)
11. VL(x + cw/4 + w7 + w6 + Wc, y + R1 + R2/2, y + H - R3/2)
12. Draw(opp(M3); x + cw/4 + w7 + w6, y; Wc, R1)
13. Draw(opp(M4); x + cw/4 + w7 + w6 + Wc, y + R1; w4, R2)
14. HL(x + W - cw/4 - w1, x + W - cw/4 - w1/2, y + R1 + R2/2)
15. Draw(M1; x + cw/4 + w7 + w6 + Wc + w4, y; w1, R1; swap(O1); 1)
16. VL(x + W - cw/4 - w1/2, y + R1, y + R1 + R2/2)
17. HL(x + cw/4 + w7 + w6 + Wc, x + W - cw/4 - w1, y + R1/2)
18. pen width 5
19. Dot(x + cw/4 + w7 + w6, y + R1 + R2/2)
20. Dot(x + W - cw/4 - w1 - w4, y + R1 + R2/2)
21. pen width 0
)"},
  };
  // The array converts to a span over all six entries. Because the storage is static, every call
  // returns a view of the same const text, valid for the whole run.
  return table;
}

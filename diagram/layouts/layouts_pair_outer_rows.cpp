// Pairs with the two three-terminal parts on the outer rows (first group).
#include "diagram/layouts/layout_pair_tables.h"

// Returns the six layout texts keyed "┸", "┰", "┹", "┱", "┺" and "┲". Vertical positions are built
// by stacking row heights. In "┸", for example, M4 fills the top row of height h4, M2 sits at y +
// h4, and the bottom row of height R3 starts at y + h4 + h2. With h4 = 20 and h2 = 10, that bottom
// row starts at y + 30. The dots drawn at pen width 5 mark junctions where a vertical link meets a
// horizontal line, and each list ends by setting the pen back to 0.
std::span<const LayoutText> PairOuterRowLayoutTexts() {
  // The array is built once and shared by every call. Each entry keeps its text verbatim through a
  // raw u8 literal. "┰" uses two shared column widths: Wc1 = max(u3, u4)·cw for M3 and M4, and Wc2
  // = max(u5, u6)·cw for M5 and M6. For example, with cw = 8, u3 = 2 and u4 = 3, Wc1 = 24, and M2
  // starts at x + cw/4 + w1 + 24 in the "∧" list. "┹" has no size line, so it uses only the part
  // sizes such as h1 and w3 directly.
  static const LayoutText table[] = {
      {"┸", u8R"(
R3 = max(v1, v3, v5, v6)·ch; Wc = max(u3, u4)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H - R3/2, y + H/2)
2. VL(x + W - cw/4, y + H - R3/2, y + H/2)
3. Draw(M1; x + cw/4, y + h4 + h2; w1, R3; O1)
4. VL(x + cw/4 + w1/2, y + h4/2, y + h4 + h2)
5. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h4/2)
6. Draw(M3; x + cw/4 + w1, y + h4 + h2; Wc, R3)
7. Draw(M4; x + cw/4 + w1, y; Wc, h4)
8. Draw(M2; x + cw/4 + w1 + Wc, y + h4; w2, h2)
9. VL(x + cw/4 + w1 + Wc, y + h4/2, y + h4 + h2/2)
10. VL(x + cw/4 + w1 + w2 + Wc, y + H - R3/2, y + h4 + h2/2)
11. Draw(M5; x + cw/4 + w1 + Wc + w2, y + h4 + h2; w5, R3)
12. Draw(M6; x + cw/4 + w1 + Wc + w2 + w5, y + h4 + h2; w6, R3; O2)
13. VL(x + W - cw/4 - w6/2, y + h4/2, y + h4 + h2)
14. HL(x + cw/4 + w1 + Wc, x + W - cw/4 - w6/2, y + h4/2)
15. HL(x + cw/4 + w1 + Wc, x + W - cw/4 - w6 - w5, y + H - R3/2)
16. pen width 5
17. Dot(x + cw/4 + w1 + Wc, y + h4/2)
18. Dot(x + W - cw/4 - w6 - w5, y + H - R3/2)
19. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - R3/2, y + H/2)
2. VL(x + W - cw/4, y + H - R3/2, y + H/2)
3. Draw(M6; x + cw/4, y + h4 + h2; w6, R3; swap(O2))
4. VL(x + cw/4 + w6/2, y + h4/2, y + h4 + h2)
5. Draw(opp(M5); x + cw/4 + w6, y + h4 + h2; w5, R3)
6. Draw(opp(M2); x + cw/4 + w6 + w5, y + h4; w2, h2)
7. VL(x + cw/4 + w6 + w5 + w2, y + h4/2, y + h4 + h2/2)
8. VL(x + cw/4 + w6 + w5, y + H - R3/2, y + h4 + h2/2)
9. Draw(opp(M4); x + cw/4 + w6 + w5 + w2, y; Wc, h4)
10. Draw(opp(M3); x + cw/4 + w6 + w5 + w2, y + h4 + h2; Wc, R3)
11. Draw(M1; x + cw/4 + w6 + w5 + w2 + Wc, y + h4 + h2; w1, R3; swap(O1))
12. VL(x + W - cw/4 - w1/2, y + h4/2, y + h4 + h2)
13. HL(x + W - cw/4 - w1/2, x + W - cw/4 - w1, y + h4/2)
14. HL(x + cw/4 + w6/2, x + W - cw/4 - w1 - Wc, y + h4/2)
15. HL(x + cw/4 + w6 + w5, x + W - cw/4 - w1 - Wc, y + H - R3/2)
16. pen width 5
17. Dot(x + cw/4 + w6 + w5 + w2, y + h4/2)
18. Dot(x + cw/4 + w6 + w5, y + H - R3/2)
19. pen width 0
)"},
      {"┰", u8R"(
R1 = max(v4, v5)·ch; R3 = max(v1, v3, v6, v7)·ch; Wc1 = max(u3, u4)·cw; Wc2 = max(u5, u6)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H - R3/2, y + H/2)
2. VL(x + W - cw/4, y + H - R3/2, y + H/2)
3. Draw(M1; x + cw/4, y + R1 + h2; w1, R3; O1)
4. VL(x + cw/4 + w1/2, y + R1/2, y + R1 + h2)
5. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + R1/2)
6. Draw(M3; x + cw/4 + w1, y + R1 + h2; Wc1, R3)
7. Draw(M4; x + cw/4 + w1, y; Wc1, R1)
8. Draw(M2; x + cw/4 + w1 + Wc1, y + R1; w2, h2)
9. VL(x + cw/4 + w1 + Wc1, y + R1/2, y + R1 + h2/2)
10. VL(x + cw/4 + w1 + Wc1 + w2, y + H - R3/2, y + R1 + h2/2)
11. Draw(M5; x + cw/4 + w1 + Wc1 + w2, y; Wc2, R1)
12. HL(x + cw/4 + w1 + Wc1, x + cw/4 + w1 + Wc1 + w2, y + R1/2)
13. Draw(M6; x + cw/4 + w1 + Wc1 + w2, y + R1 + h2; Wc2, R3)
14. Draw(M7; x + cw/4 + w1 + Wc1 + w2 + Wc2, y + R1 + h2; w7, R3; O2)
15. VL(x + W - cw/4 - w7/2, y + R1/2, y + R1 + h2)
16. HL(x + W - cw/4 - w7/2, x + W - cw/4 - w7, y + R1/2)
17. HL(x + cw/4 + w1 + Wc1, x + W - cw/4 - w7 - Wc2, y + H - R3/2)
18. pen width 5
19. Dot(x + cw/4 + w1 + Wc1, y + R1/2)
20. Dot(x + W - cw/4 - w7 - Wc2, y + H - R3/2)
21. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - R3/2, y + H/2)
2. VL(x + W - cw/4, y + H - R3/2, y + H/2)
3. Draw(M7; x + cw/4, y + R1 + h2; w7, R3; swap(O2))
4. VL(x + cw/4 + w7/2, y + R1/2, y + R1 + h2)
5. HL(x + cw/4 + w7/2, x + cw/4 + w7, y + R1/2)
6. Draw(opp(M6); x + cw/4 + w7, y + R1 + h2; Wc2, R3)
7. Draw(opp(M5); x + cw/4 + w7, y; Wc2, R1)
8. Draw(opp(M2); x + cw/4 + w7 + Wc2, y + R1; w2, h2)
9. VL(x + cw/4 + w7 + Wc2 + w2, y + R1/2, y + R1 + h2/2)
10. VL(x + cw/4 + w7 + Wc2, y + H - R3/2, y + R1 + h2/2)
11. Draw(opp(M4); x + cw/4 + w7 + Wc2 + w2, y; Wc1, R1)
12. HL(x + cw/4 + w7 + Wc2, x + cw/4 + w7 + Wc2 + w2, y + R1/2)
13. Draw(opp(M3); x + cw/4 + w7 + Wc2 + w2, y + R1 + h2; Wc1, R3)
14. Draw(M1; x + cw/4 + w7 + Wc2 + w2 + Wc1, y + R1 + h2; w1, R3; swap(O1))
15. VL(x + W - cw/4 - w1/2, y + R1/2, y + R1 + h2)
16. HL(x + W - cw/4 - w1/2, x + W - cw/4 - w1, y + R1/2)
17. HL(x + cw/4 + w7 + Wc2, x + W - cw/4 - w1 - Wc1, y + H - R3/2)
18. pen width 5
19. Dot(x + cw/4 + w7 + Wc2 + w2, y + R1/2)
20. Dot(x + cw/4 + w7 + Wc2, y + H - R3/2)
21. pen width 0
)"},
      {"┹", u8R"(
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + h1/2, y + H/2)
2. VL(x + W - cw/4, y + H - h3/2, y + H/2)
3. Draw(M1; x + cw/4, y; w1, h1; O1; 1)
4. VL(x + cw/4 + w1/2, y + h1, y + h1 + h2 + h3/2)
5. HL(x + cw/4 + w1, x + W - cw/4 - w3/2, y + h1/2)
6. Draw(M2; x + cw/4 + w1, y + h1; w2, h2)
7. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h1 + h2/2)
8. HL(x + cw/4 + w1 + w2, x + cw/4 + w1 + w2 + w3/2, y + h1 + h2/2)
9. Draw(M3; x + cw/4 + w1 + w2, y + h1 + h2; w3, h3; O2)
10. VL(x + W - cw/4 - w3/2, y + h1/2, y + h1 + h2)
11. HL(x + cw/4 + w1/2, x + W - cw/4 - w3, y + H - h3/2)
12. pen width 5
13. Dot(x + cw/4 + w1/2, y + h1 + h2/2)
14. Dot(x + W - cw/4 - w3/2, y + h1 + h2/2)
15. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - h3/2, y + H/2)
2. VL(x + W - cw/4, y + h1/2, y + H/2)
3. Draw(M3; x + cw/4, y + h1 + h2; w3, h3; swap(O2))
4. VL(x + cw/4 + w3/2, y + h1/2, y + h1 + h2)
5. HL(x + cw/4 + w3, x + W - cw/4 - w1/2, y + h1 + h2 + h3/2)
6. Draw(opp(M2); x + cw/4 + w3, y + h1; w2, h2)
7. HL(x + cw/4 + w3/2, x + cw/4 + w3, y + h1 + h2/2)
8. HL(x + cw/4 + w3 + w2, x + W - cw/4 - w1/2, y + h1 + h2/2)
9. Draw(M1; x + cw/4 + w3 + w2, y; w1, h1; swap(O1); 1)
10. VL(x + W - cw/4 - w1/2, y + h1, y + H - h3/2)
11. HL(x + cw/4 + w3/2, x + W - cw/4 - w1, y + h1/2)
12. pen width 5
13. Dot(x + cw/4 + w3/2, y + h1 + h2/2)
14. Dot(x + W - cw/4 - w1/2, y + h1 + h2/2)
15. pen width 0
)"},
      {"┱", u8R"(
R1 = max(v1, v3)·ch; Wc = max(u2, u3)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + H/2)
2. VL(x + W - cw/4, y + H - h4/2, y + H/2)
3. Draw(M1; x + cw/4, y; w1, R1; O1; 1)
4. VL(x + cw/4 + w1/2, y + R1, y + R1 + h2 + h4/2)
5. Draw(M3; x + cw/4 + w1, y; Wc, R1)
6. HL(x + cw/4 + w1 + Wc, x + W - cw/4 - w4/2, y + R1/2)
7. Draw(M2; x + cw/4 + w1, y + R1; Wc, h2)
8. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + R1 + h2/2)
9. HL(x + cw/4 + w1 + Wc, x + cw/4 + w1 + Wc + w4/2, y + R1 + h2/2)
10. Draw(M4; x + cw/4 + w1 + Wc, y + R1 + h2; w4, h4; O2)
11. VL(x + W - cw/4 - w4/2, y + R1/2, y + R1 + h2)
12. HL(x + cw/4 + w1/2, x + W - cw/4 - w4, y + H - h4/2)
13. pen width 5
14. Dot(x + cw/4 + w1/2, y + R1 + h2/2)
15. Dot(x + W - cw/4 - w4/2, y + R1 + h2/2)
16. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - h4/2, y + H/2)
2. VL(x + W - cw/4, y + R1/2, y + H/2)
3. Draw(M4; x + cw/4, y + R1 + h2; w4, h4; swap(O2))
4. VL(x + cw/4 + w4/2, y + R1/2, y + R1 + h2)
5. HL(x + cw/4 + w4, x + W - cw/4 - w1/2, y + R1 + h2 + h4/2)
6. Draw(opp(M2); x + cw/4 + w4, y + R1; Wc, h2)
7. HL(x + cw/4 + w4/2, x + cw/4 + w4, y + R1 + h2/2)
8. HL(x + cw/4 + w4 + Wc, x + W - cw/4 - w1/2, y + R1 + h2/2)
9. Draw(opp(M3); x + cw/4 + w4, y; Wc, R1)
10. Draw(M1; x + cw/4 + w4 + Wc, y; w1, R1; swap(O1); 1)
11. VL(x + W - cw/4 - w1/2, y + R1, y + H - h4/2)
12. HL(x + cw/4 + w4/2, x + cw/4 + w4, y + R1/2)
13. pen width 5
14. Dot(x + cw/4 + w4/2, y + R1 + h2/2)
15. Dot(x + W - cw/4 - w1/2, y + R1 + h2/2)
16. pen width 0
)"},
      {"┺", u8R"(
R2 = max(v2, v3)·ch
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + h1/2, y + H/2)
2. VL(x + W - cw/4, y + H - h4/2, y + H/2)
3. Draw(M1; x + cw/4, y; w1, h1; O1; 1)
4. VL(x + cw/4 + w1/2, y + h1, y + h1 + R2/2)
5. HL(x + cw/4 + w1, x + W - cw/4 - w4/2, y + h1/2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h1 + R2/2)
7. Draw(M3; x + cw/4 + w1, y + h1; w3, R2)
8. Draw(M2; x + cw/4 + w1 + w3, y + h1; w2, R2)
9. VL(x + cw/4 + w1 + w3, y + h1 + R2/2, y + H - h4/2)
10. HL(x + cw/4 + w1 + w3 + w2, x + W - cw/4 - w4/2, y + h1 + R2/2)
11. Draw(M4; x + cw/4 + w1 + w3 + w2, y + h1 + R2; w4, h4; O2)
12. VL(x + W - cw/4 - w4/2, y + h1/2, y + h1 + R2)
13. HL(x + cw/4 + w1 + w3, x + W - cw/4 - w4, y + H - h4/2)
14. pen width 5
15. Dot(x + cw/4 + w1 + w3, y + h1 + R2/2)
16. Dot(x + W - cw/4 - w4/2, y + h1 + R2/2)
17. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - h4/2, y + H/2)
2. VL(x + W - cw/4, y + h1/2, y + H/2)
3. Draw(M4; x + cw/4, y + h1 + R2; w4, h4; swap(O2))
4. VL(x + cw/4 + w4/2, y + h1/2, y + h1 + R2)
5. HL(x + cw/4 + w4, x + cw/4 + w4 + w2, y + h1 + R2 + h4/2)
6. Draw(opp(M2); x + cw/4 + w4, y + h1; w2, R2)
7. HL(x + cw/4 + w4/2, x + cw/4 + w4, y + h1 + R2/2)
8. VL(x + cw/4 + w4 + w2, y + h1 + R2/2, y + H - h4/2)
9. Draw(opp(M3); x + cw/4 + w4 + w2, y + h1; w3, R2)
10. HL(x + cw/4 + w4 + w2 + w3, x + W - cw/4 - w1/2, y + h1 + R2/2)
11. Draw(M1; x + cw/4 + w4 + w2 + w3, y; w1, h1; swap(O1); 1)
12. VL(x + W - cw/4 - w1/2, y + h1, y + h1 + R2/2)
13. HL(x + cw/4 + w4/2, x + W - cw/4 - w1, y + h1/2)
14. pen width 5
15. Dot(x + cw/4 + w4/2, y + h1 + R2/2)
16. Dot(x + W - cw/4 - w1 - w3, y + h1 + R2/2)
17. pen width 0
)"},
      {"┲", u8R"(
R1 = max(v1, v3)·ch; R2 = max(v2, v4)·ch; Wc = max(u2, u3)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + R1/2, y + H/2)
2. VL(x + W - cw/4, y + H - h5/2, y + H/2)
3. Draw(M1; x + cw/4, y; w1, R1; O1; 1)
4. VL(x + cw/4 + w1/2, y + R1, y + R1 + R2/2)
5. HL(x + cw/4 + w1, x + cw/4 + w1 + w4, y + R1/2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + R1 + R2/2)
7. Draw(M3; x + cw/4 + w1 + w4, y; Wc, R1)
8. HL(x + cw/4 + w1 + w4 + Wc, x + W - cw/4 - w5/2, y + R1/2)
9. Draw(M4; x + cw/4 + w1, y + R1; w4, R2)
10. Draw(M2; x + cw/4 + w1 + w4, y + R1; Wc, R2)
11. VL(x + cw/4 + w1 + w4, y + R1 + R2/2, y + H - h5/2)
12. HL(x + cw/4 + w1 + w4 + Wc, x + W - cw/4 - w5/2, y + R1 + R2/2)
13. Draw(M5; x + cw/4 + w1 + w4 + Wc, y + R1 + R2; w5, h5; O2)
14. VL(x + W - cw/4 - w5/2, y + R1/2, y + R1 + R2)
15. HL(x + cw/4 + w1 + w4, x + W - cw/4 - w5, y + H - h5/2)
16. pen width 5
17. Dot(x + cw/4 + w1 + w4, y + R1 + R2/2)
18. Dot(x + W - cw/4 - w5/2, y + R1 + R2/2)
19. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H - h5/2, y + H/2)
2. VL(x + W - cw/4, y + R1/2, y + H/2)
3. Draw(M5; x + cw/4, y + R1 + R2; w5, h5; swap(O2))
4. VL(x + cw/4 + w5/2, y + R1/2, y + R1 + R2)
5. HL(x + cw/4 + w5, x + cw/4 + w5 + Wc, y + R1 + R2 + h5/2)
6. HL(x + cw/4 + w5/2, x + cw/4 + w5, y + R1/2)
7. Draw(opp(M2); x + cw/4 + w5, y + R1; Wc, R2)
8. HL(x + cw/4 + w5/2, x + cw/4 + w5, y + R1 + R2/2)
9. VL(x + cw/4 + w5 + Wc, y + R1 + R2/2, y + H - h5/2)
10. Draw(opp(M3); x + cw/4 + w5, y; Wc, R1)
11. HL(x + cw/4 + w5 + Wc, x + cw/4 + w5 + Wc + w4, y + R1/2)
12. Draw(opp(M4); x + cw/4 + w5 + Wc, y + R1; w4, R2)
13. HL(x + cw/4 + w5 + Wc + w4, x + W - cw/4 - w1/2, y + R1 + R2/2)
14. Draw(M1; x + cw/4 + w5 + Wc + w4, y; w1, R1; swap(O1); 1)
15. VL(x + W - cw/4 - w1/2, y + R1, y + R1 + R2/2)
16. pen width 5
17. Dot(x + cw/4 + w5/2, y + R1 + R2/2)
18. Dot(x + W - cw/4 - w1 - w4, y + R1 + R2/2)
19. pen width 0
)"},
  };
  // The array converts to a span sized from its six initializers. Because the storage is static,
  // the span remains valid for the whole program. In the "∨" lists here, the first drawn part is
  // the one that sat at the far right in "∧", placed at x + cw/4 with swap(O2). Every later x
  // offset then adds widths in that reversed order, so the two lists fill the same width W.
  return table;
}

// The three-ended kinds: the seven junction kinds (a three-terminal element with
// two-terminal parts across its ends) and the pair "〓". They choose their list by the
// third side and the orientation handed down, never by the entering end; any other pair
// of values leaves the two stubs alone. Lists given as exchanges of another list (the
// "右" lists of "┿" and "╀", all of "╆" and "╉") are written out.
#include "diagram/layouts/layout_pair_tables.h"

// The table is a function-local static array of eight entries: ┿, ┾, ╆, ╀, ╁, ╉, ╂ and 〓. It is
// built once, on the first call, and C++ makes that first initialisation safe even if two threads
// call at the same time. Each entry pairs a kind key with a raw UTF-8 text. The text opens with
// any derived sizes, then the shared "Before the test of E" step, then four lists keyed by
// `thirdSide` 0 or 1 and `orientation` "左" or "右".
std::span<const LayoutText> JunctionLayoutTexts() {
  // The derived sizes let stacked members line up with each other. For ┿, Wm = max(u1, u2)·cw.
  // With u1 = 2, u2 = 3 and cw = 10, Wm = 30, so M1 and M2 are both drawn 30 wide. For ╁, Wt =
  // max(u2, u1 + u3)·cw: u2 = 4, u1 = 1, u3 = 2 gives 40. The "only if w3 + w1 < Wt" step then
  // draws a wire across any gap. If w3 + w1 is 30, that wire is 10 pixels long, and if there is no
  // gap it is skipped.
  static const LayoutText table[] = {
      {"┿", u8R"(
Wm = max(u1, u2)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
`thirdSide` 0, `orientation` "左":
1. VL(x + cw/4, y + h1/2, y + H - h2/2)
2. VL(x + W - cw/4, y + h1/2, y + H - h2/2)
3. Draw(M1; x + cw/4, y; Wm, h1; `orientation`)
4. Draw(M2; x + cw/4, y + h1; Wm, h2)
5. pen width 5
6. Dot(x + cw/4, y + H/2)
7. Dot(x + W - cw/4, y + H/2)
8. pen width 0
`thirdSide` 0, `orientation` "右":
1. VL(x + cw/4, y + h1/2, y + H - h2/2)
2. VL(x + W - cw/4, y + h1/2, y + H - h2/2)
3. Draw(M1; x + cw/4, y; Wm, h1; `orientation`)
4. Draw(opp(M2); x + cw/4, y + h1; Wm, h2)
5. pen width 5
6. Dot(x + cw/4, y + H/2)
7. Dot(x + W - cw/4, y + H/2)
8. pen width 0
`thirdSide` 1, `orientation` "左":
1. VL(x + cw/4, y + h2/2, y + H - h1/2)
2. VL(x + W - cw/4, y + h2/2, y + H - h1/2)
3. Draw(M2; x + cw/4, y; Wm, h2)
4. Draw(M1; x + cw/4, y + h2; Wm, h1; `orientation`; 1)
5. pen width 5
6. Dot(x + cw/4, y + H/2)
7. Dot(x + W - cw/4, y + H/2)
8. pen width 0
`thirdSide` 1, `orientation` "右":
1. VL(x + cw/4, y + h2/2, y + H - h1/2)
2. VL(x + W - cw/4, y + h2/2, y + H - h1/2)
3. Draw(opp(M2); x + cw/4, y; Wm, h2)
4. Draw(M1; x + cw/4, y + h2; Wm, h1; `orientation`; 1)
5. pen width 5
6. Dot(x + cw/4, y + H/2)
7. Dot(x + W - cw/4, y + H/2)
8. pen width 0
)"},
      {"┾", u8R"(
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
`thirdSide` 0, `orientation` "左":
1. VL(x + cw/4, y + 3·(ch/8) + h2/2, y + H - h1/2)
2. VL(x + W - cw/4, y + H - h1/2, y + H/2)
3. Draw(M2; x + cw/4, y + 3·(ch/8); w2, h2)
4. HL(x + cw/4 + w2, x + cw/4 + w2 + w1/2, y + 3·(ch/8) + h2/2)
5. Draw(M1; x + cw/4 + w2, y + 3·(ch/8) + h2; w1, h1; `orientation`)
6. HL(x + cw/4, x + cw/4 + w2, y + 3·(ch/8) + h2 + h1/2)
7. VL(x + cw/4 + w2 + w1/2, y + ch/4, y + 3·(ch/8) + h2)
8. HL(x + W/2, x + cw/4 + w2 + w1/2, y + ch/4)
9. VL(x + W/2, y, y + ch/4)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + cw/4 + w2 + w1/2, y + 3·(ch/8) + h2/2)
13. pen width 0
`thirdSide` 0, `orientation` "右":
1. VL(x + cw/4, y + H - h1/2, y + H/2)
2. VL(x + W - cw/4, y + 3·(ch/8) + h2/2, y + H - h1/2)
3. Draw(M1; x + cw/4, y + 3·(ch/8) + h2; w1, h1; `orientation`)
4. HL(x + cw/4 + w1, x + cw/4 + w1 + w2, y + 3·(ch/8) + h2 + h1/2)
5. Draw(opp(M2); x + cw/4 + w1, y + 3·(ch/8); w2, h2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + 3·(ch/8) + h2/2)
7. VL(x + cw/4 + w1/2, y + ch/4, y + 3·(ch/8) + h2)
8. HL(x + W/2, x + cw/4 + w1/2, y + ch/4)
9. VL(x + W/2, y, y + ch/4)
10. pen width 5
11. Dot(x + W - cw/4, y + H/2)
12. Dot(x + cw/4 + w1/2, y + 3·(ch/8) + h2/2)
13. pen width 0
`thirdSide` 1, `orientation` "左":
1. VL(x + cw/4, y + h1/2, y + h1 + h2/2)
2. VL(x + W - cw/4, y + h1/2, y + H/2)
3. Draw(M1; x + cw/4 + w2, y; w1, h1; `orientation`; 1)
4. HL(x + cw/4, x + cw/4 + w2, y + h1/2)
5. Draw(M2; x + cw/4, y + h1; w2, h2)
6. HL(x + cw/4 + w2, x + cw/4 + w2 + w1/2, y + h1 + h2/2)
7. VL(x + cw/4 + w2 + w1/2, y + H - ch/4, y + h1)
8. HL(x + W/2, x + cw/4 + w2 + w1/2, y + H - ch/4)
9. VL(x + W/2, y + H + 1, y + H - ch/4)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + cw/4 + w2 + w1/2, y + h1 + h2/2)
13. pen width 0
`thirdSide` 1, `orientation` "右":
1. VL(x + cw/4, y + h1/2, y + H/2)
2. VL(x + W - cw/4, y + h1/2, y + h1 + h2/2)
3. Draw(M1; x + cw/4, y; w1, h1; `orientation`; 1)
4. HL(x + cw/4 + w1, x + cw/4 + w1 + w2, y + h1/2)
5. Draw(opp(M2); x + cw/4 + w1, y + h1; w2, h2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h1 + h2/2)
7. VL(x + cw/4 + w1/2, y + H - ch/4, y + h1)
8. HL(x + W/2, x + cw/4 + w1/2, y + H - ch/4)
9. VL(x + W/2, y + H + 1, y + H - ch/4)
10. pen width 5
11. Dot(x + W - cw/4, y + H/2)
12. Dot(x + cw/4 + w1/2, y + h1 + h2/2)
13. pen width 0
)"},
      {"╆", u8R"(
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
`thirdSide` 0, `orientation` "左":
1. VL(x + cw/4, y + H - h1/2, y + H/2)
2. VL(x + W - cw/4, y + 3·(ch/8) + h2/2, y + H - h1/2)
3. Draw(M1; x + cw/4, y + 3·(ch/8) + h2; w1, h1; `orientation`)
4. HL(x + cw/4 + w1, x + cw/4 + w1 + w2, y + 3·(ch/8) + h2 + h1/2)
5. Draw(M2; x + cw/4 + w1, y + 3·(ch/8); w2, h2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + 3·(ch/8) + h2/2)
7. VL(x + cw/4 + w1/2, y + ch/4, y + 3·(ch/8) + h2)
8. HL(x + W/2, x + cw/4 + w1/2, y + ch/4)
9. VL(x + W/2, y, y + ch/4)
10. pen width 5
11. Dot(x + W - cw/4, y + H/2)
12. Dot(x + cw/4 + w1/2, y + 3·(ch/8) + h2/2)
13. pen width 0
`thirdSide` 0, `orientation` "右":
1. VL(x + cw/4, y + 3·(ch/8) + h2/2, y + H - h1/2)
2. VL(x + W - cw/4, y + H - h1/2, y + H/2)
3. Draw(opp(M2); x + cw/4, y + 3·(ch/8); w2, h2)
4. HL(x + cw/4 + w2, x + cw/4 + w2 + w1/2, y + 3·(ch/8) + h2/2)
5. Draw(M1; x + cw/4 + w2, y + 3·(ch/8) + h2; w1, h1; `orientation`)
6. HL(x + cw/4, x + cw/4 + w2, y + 3·(ch/8) + h2 + h1/2)
7. VL(x + cw/4 + w2 + w1/2, y + ch/4, y + 3·(ch/8) + h2)
8. HL(x + W/2, x + cw/4 + w2 + w1/2, y + ch/4)
9. VL(x + W/2, y, y + ch/4)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + cw/4 + w2 + w1/2, y + 3·(ch/8) + h2/2)
13. pen width 0
`thirdSide` 1, `orientation` "左":
1. VL(x + cw/4, y + h1/2, y + H/2)
2. VL(x + W - cw/4, y + h1/2, y + h1 + h2/2)
3. Draw(M1; x + cw/4, y; w1, h1; `orientation`; 1)
4. HL(x + cw/4 + w1, x + cw/4 + w1 + w2, y + h1/2)
5. Draw(M2; x + cw/4 + w1, y + h1; w2, h2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h1 + h2/2)
7. VL(x + cw/4 + w1/2, y + H - ch/4, y + h1)
8. HL(x + W/2, x + cw/4 + w1/2, y + H - ch/4)
9. VL(x + W/2, y + H + 1, y + H - ch/4)
10. pen width 5
11. Dot(x + W - cw/4, y + H/2)
12. Dot(x + cw/4 + w1/2, y + h1 + h2/2)
13. pen width 0
`thirdSide` 1, `orientation` "右":
1. VL(x + cw/4, y + h1/2, y + h1 + h2/2)
2. VL(x + W - cw/4, y + h1/2, y + H/2)
3. Draw(M1; x + cw/4 + w2, y; w1, h1; `orientation`; 1)
4. HL(x + cw/4, x + cw/4 + w2, y + h1/2)
5. Draw(opp(M2); x + cw/4, y + h1; w2, h2)
6. HL(x + cw/4 + w2, x + cw/4 + w2 + w1/2, y + h1 + h2/2)
7. VL(x + cw/4 + w2 + w1/2, y + H - ch/4, y + h1)
8. HL(x + W/2, x + cw/4 + w2 + w1/2, y + H - ch/4)
9. VL(x + W/2, y + H + 1, y + H - ch/4)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + cw/4 + w2 + w1/2, y + h1 + h2/2)
13. pen width 0
)"},
      {"╀", u8R"(
Hs = max(v2, v3)·ch
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
`thirdSide` 0, `orientation` "左":
1. VL(x + cw/4, y + 3·(ch/8) + Hs/2, y + H - h1/2)
2. VL(x + W - cw/4, y + 3·(ch/8) + Hs/2, y + H - h1/2)
3. Draw(M2; x + cw/4, y + 3·(ch/8); w2, Hs)
4. Draw(M1; x + cw/4 + w2, y + 3·(ch/8) + Hs; w1, h1; `orientation`)
5. Draw(M3; x + cw/4 + w2 + w1, y + 3·(ch/8); w3, Hs)
6. HL(x + cw/4 + w2, x + cw/4 + w2 + w1, y + 3·(ch/8) + Hs/2)
7. HL(x + cw/4, x + cw/4 + w2, y + 3·(ch/8) + Hs + h1/2)
8. HL(x + W - cw/4, x + W - cw/4 - w3, y + 3·(ch/8) + Hs + h1/2)
9. VL(x + cw/4 + w2 + w1/2, y + ch/4, y + 3·(ch/8) + Hs)
10. HL(x + cw/4 + w2 + w1/2, x + W/2, y + ch/4)
11. VL(x + W/2, y + ch/4, y)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W - cw/4, y + H/2)
15. Dot(x + cw/4 + w2 + w1/2, y + 3·(ch/8) + Hs/2)
16. pen width 0
`thirdSide` 0, `orientation` "右":
1. VL(x + cw/4, y + 3·(ch/8) + Hs/2, y + H - h1/2)
2. VL(x + W - cw/4, y + 3·(ch/8) + Hs/2, y + H - h1/2)
3. Draw(opp(M3); x + cw/4, y + 3·(ch/8); w3, Hs)
4. Draw(M1; x + cw/4 + w3, y + 3·(ch/8) + Hs; w1, h1; `orientation`)
5. Draw(opp(M2); x + cw/4 + w3 + w1, y + 3·(ch/8); w2, Hs)
6. HL(x + cw/4 + w3, x + cw/4 + w3 + w1, y + 3·(ch/8) + Hs/2)
7. HL(x + cw/4, x + cw/4 + w3, y + 3·(ch/8) + Hs + h1/2)
8. HL(x + W - cw/4, x + W - cw/4 - w2, y + 3·(ch/8) + Hs + h1/2)
9. VL(x + cw/4 + w3 + w1/2, y + ch/4, y + 3·(ch/8) + Hs)
10. HL(x + cw/4 + w3 + w1/2, x + W/2, y + ch/4)
11. VL(x + W/2, y + ch/4, y)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W - cw/4, y + H/2)
15. Dot(x + cw/4 + w3 + w1/2, y + 3·(ch/8) + Hs/2)
16. pen width 0
`thirdSide` 1, `orientation` "左":
1. VL(x + cw/4, y + h1/2, y + h1 + Hs/2)
2. VL(x + W - cw/4, y + h1/2, y + h1 + Hs/2)
3. Draw(M1; x + cw/4 + w2, y; w1, h1; `orientation`; 1)
4. Draw(M2; x + cw/4, y + h1; w2, Hs)
5. Draw(M3; x + cw/4 + w2 + w1, y + h1; w3, Hs)
6. HL(x + cw/4 + w2, x + cw/4 + w2 + w1, y + h1 + Hs/2)
7. HL(x + cw/4, x + cw/4 + w2, y + h1/2)
8. HL(x + W - cw/4, x + W - cw/4 - w3, y + h1/2)
9. VL(x + cw/4 + w2 + w1/2, y + h1, y + H - ch/4)
10. HL(x + cw/4 + w2 + w1/2, x + W/2, y + H - ch/4)
11. VL(x + W/2, y + H - ch/4, y + H + 1)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W - cw/4, y + H/2)
15. Dot(x + cw/4 + w2 + w1/2, y + h1 + Hs/2)
16. pen width 0
`thirdSide` 1, `orientation` "右":
1. VL(x + cw/4, y + h1/2, y + h1 + Hs/2)
2. VL(x + W - cw/4, y + h1/2, y + h1 + Hs/2)
3. Draw(opp(M3); x + cw/4, y + h1; w3, Hs)
4. Draw(M1; x + cw/4 + w3, y; w1, h1; `orientation`; 1)
5. Draw(opp(M2); x + cw/4 + w3 + w1, y + h1; w2, Hs)
6. HL(x + cw/4 + w3, x + cw/4 + w3 + w1, y + h1 + Hs/2)
7. HL(x + cw/4, x + cw/4 + w3, y + h1/2)
8. HL(x + W - cw/4, x + W - cw/4 - w2, y + h1/2)
9. VL(x + cw/4 + w3 + w1/2, y + h1, y + H - ch/4)
10. HL(x + cw/4 + w3 + w1/2, x + W/2, y + H - ch/4)
11. VL(x + W/2, y + H - ch/4, y + H + 1)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W - cw/4, y + H/2)
15. Dot(x + cw/4 + w3 + w1/2, y + h1 + Hs/2)
16. pen width 0
)"},
      {"╁", u8R"(
Wt = max(u2, u1 + u3)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
`thirdSide` 0, `orientation` "左":
1. VL(x + cw/4, y + 3·(ch/8) + h3/2, y + H - h2/2)
2. only if 3·(ch/8) + h3 + h1/2 <= H/2: VL(x + W - cw/4, y + 3·(ch/8) + h3 + h1/2, y + H - h2/2)
3. only if 3·(ch/8) + h3 + h1/2 > H/2: VL(x + W - cw/4, y + H/2, y + H - h2/2)
4. Draw(M3; x + cw/4, y + 3·(ch/8); w3, h3)
5. Draw(M1; x + cw/4 + w3, y + 3·(ch/8) + h3; w1, h1; `orientation`)
6. HL(x + cw/4, x + cw/4 + w3, y + 3·(ch/8) + h3 + h1/2)
7. only if w3 + w1 < Wt: HL(x + cw/4 + w3 + w1, x + cw/4 + Wt, y + 3·(ch/8) + h3 + h1/2)
8. Draw(M2; x + cw/4, y + 3·(ch/8) + h3 + h1; Wt, h2)
9. HL(x + cw/4 + w3, x + cw/4 + w3 + w1/2, y + 3·(ch/8) + h3/2)
10. VL(x + cw/4 + w3 + w1/2, y + ch/4, y + 3·(ch/8) + h3)
11. HL(x + cw/4 + w3 + w1/2, x + W/2, y + ch/4)
12. VL(x + W/2, y + ch/4, y)
13. pen width 5
14. Dot(x + cw/4, y + H/2)
15. only if 3·(ch/8) + h3 + h1/2 <= H/2: Dot(x + W - cw/4, y + H/2)
16. only if 3·(ch/8) + h3 + h1/2 > H/2: Dot(x + W - cw/4, y + 3·(ch/8) + h3 + h1/2)
17. Dot(x + cw/4, y + 3·(ch/8) + h3 + h1/2)
18. Dot(x + cw/4 + w3 + w1/2, y + 3·(ch/8) + h3/2)
19. pen width 0
`thirdSide` 0, `orientation` "右":
1. VL(x + W - cw/4, y + 3·(ch/8) + h3/2, y + H - h2/2)
2. only if 3·(ch/8) + h3 + h1/2 <= H/2: VL(x + cw/4, y + 3·(ch/8) + h3 + h1/2, y + H - h2/2)
3. only if 3·(ch/8) + h3 + h1/2 > H/2: VL(x + cw/4, y + H/2, y + H - h2/2)
4. Draw(opp(M3); x + cw/4 + w1, y + 3·(ch/8); w3, h3)
5. only if w3 + w1 < Wt: HL(x + cw/4 + w3 + w1, x + cw/4 + Wt, y + 3·(ch/8) + h3/2)
6. Draw(M1; x + cw/4, y + 3·(ch/8) + h3; w1, h1; `orientation`)
7. HL(x + cw/4 + w1, x + cw/4 + Wt, y + 3·(ch/8) + h3 + h1/2)
8. Draw(opp(M2); x + cw/4, y + 3·(ch/8) + h3 + h1; Wt, h2)
9. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + 3·(ch/8) + h3/2)
10. VL(x + cw/4 + w1/2, y + ch/4, y + 3·(ch/8) + h3)
11. HL(x + cw/4 + w1/2, x + W/2, y + ch/4)
12. VL(x + W/2, y + ch/4, y)
13. pen width 5
14. Dot(x + W - cw/4, y + H/2)
15. only if 3·(ch/8) + h3 + h1/2 <= H/2: Dot(x + cw/4, y + H/2)
16. only if 3·(ch/8) + h3 + h1/2 > H/2: Dot(x + cw/4, y + 3·(ch/8) + h3 + h1/2)
17. Dot(x + W - cw/4, y + 3·(ch/8) + h3 + h1/2)
18. Dot(x + cw/4 + w1/2, y + 3·(ch/8) + h3/2)
19. pen width 0
`thirdSide` 1, `orientation` "左":
1. VL(x + cw/4, y + h2/2, y + h2 + h1 + h3/2)
2. only if h2 + h1/2 >= H/2: VL(x + W - cw/4, y + h2 + h1/2, y + h2/2)
3. only if h2 + h1/2 < H/2: VL(x + W - cw/4, y + H/2, y + h2/2)
4. Draw(M2; x + cw/4, y; Wt, h2)
5. Draw(M1; x + cw/4 + w3, y + h2; w1, h1; `orientation`; 1)
6. HL(x + cw/4, x + cw/4 + w3, y + h2 + h1/2)
7. only if w3 + w1 < Wt: HL(x + cw/4 + w3 + w1, x + cw/4 + Wt, y + h2 + h1/2)
8. Draw(M3; x + cw/4, y + h2 + h1; w3, h3)
9. HL(x + cw/4 + w3, x + cw/4 + w3 + w1/2, y + h2 + h1 + h3/2)
10. VL(x + cw/4 + w3 + w1/2, y + H - ch/4, y + h2 + h1)
11. HL(x + cw/4 + w3 + w1/2, x + W/2, y + H - ch/4)
12. VL(x + W/2, y + H - ch/4, y + H + 1)
13. pen width 5
14. Dot(x + cw/4, y + H/2)
15. only if h2 + h1/2 >= H/2: Dot(x + W - cw/4, y + H/2)
16. only if h2 + h1/2 < H/2: Dot(x + W - cw/4, y + h2 + h1/2)
17. Dot(x + cw/4, y + h2 + h1/2)
18. Dot(x + cw/4 + w3 + w1/2, y + h2 + h1 + h3/2)
19. pen width 0
`thirdSide` 1, `orientation` "右":
1. VL(x + W - cw/4, y + h2/2, y + h2 + h1 + h3/2)
2. only if h2 + h1/2 >= H/2: VL(x + cw/4, y + h2 + h1/2, y + h2/2)
3. only if h2 + h1/2 < H/2: VL(x + cw/4, y + H/2, y + h2/2)
4. Draw(opp(M2); x + cw/4, y; Wt, h2)
5. Draw(M1; x + cw/4, y + h2; w1, h1; `orientation`; 1)
6. HL(x + cw/4 + w1, x + cw/4 + Wt, y + h2 + h1/2)
7. Draw(opp(M3); x + cw/4 + w1, y + h2 + h1; w3, h3)
8. only if w3 + w1 < Wt: HL(x + cw/4 + w3 + w1, x + cw/4 + Wt, y + h2 + h1 + h3/2)
9. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h2 + h1 + h3/2)
10. VL(x + cw/4 + w1/2, y + H - ch/4, y + h2 + h1)
11. HL(x + cw/4 + w1/2, x + W/2, y + H - ch/4)
12. VL(x + W/2, y + H - ch/4, y + H + 1)
13. pen width 5
14. Dot(x + W - cw/4, y + H/2)
15. only if h2 + h1/2 >= H/2: Dot(x + cw/4, y + H/2)
16. only if h2 + h1/2 < H/2: Dot(x + cw/4, y + h2 + h1/2)
17. Dot(x + W - cw/4, y + h2 + h1/2)
18. Dot(x + cw/4 + w1/2, y + h2 + h1 + h3/2)
19. pen width 0
)"},
      {"╉", u8R"(
Wt = max(u2, u1 + u3)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
`thirdSide` 0, `orientation` "左":
1. VL(x + W - cw/4, y + 3·(ch/8) + h3/2, y + H - h2/2)
2. only if 3·(ch/8) + h3 + h1/2 <= H/2: VL(x + cw/4, y + 3·(ch/8) + h3 + h1/2, y + H - h2/2)
3. only if 3·(ch/8) + h3 + h1/2 > H/2: VL(x + cw/4, y + H/2, y + H - h2/2)
4. Draw(M3; x + cw/4 + w1, y + 3·(ch/8); w3, h3)
5. only if w3 + w1 < Wt: HL(x + cw/4 + w3 + w1, x + cw/4 + Wt, y + 3·(ch/8) + h3/2)
6. Draw(M1; x + cw/4, y + 3·(ch/8) + h3; w1, h1; `orientation`)
7. HL(x + cw/4 + w1, x + cw/4 + Wt, y + 3·(ch/8) + h3 + h1/2)
8. Draw(M2; x + cw/4, y + 3·(ch/8) + h3 + h1; Wt, h2)
9. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + 3·(ch/8) + h3/2)
10. VL(x + cw/4 + w1/2, y + ch/4, y + 3·(ch/8) + h3)
11. HL(x + cw/4 + w1/2, x + W/2, y + ch/4)
12. VL(x + W/2, y + ch/4, y)
13. pen width 5
14. Dot(x + W - cw/4, y + H/2)
15. only if 3·(ch/8) + h3 + h1/2 <= H/2: Dot(x + cw/4, y + H/2)
16. only if 3·(ch/8) + h3 + h1/2 > H/2: Dot(x + cw/4, y + 3·(ch/8) + h3 + h1/2)
17. Dot(x + W - cw/4, y + 3·(ch/8) + h3 + h1/2)
18. Dot(x + cw/4 + w1/2, y + 3·(ch/8) + h3/2)
19. pen width 0
`thirdSide` 0, `orientation` "右":
1. VL(x + cw/4, y + 3·(ch/8) + h3/2, y + H - h2/2)
2. only if 3·(ch/8) + h3 + h1/2 <= H/2: VL(x + W - cw/4, y + 3·(ch/8) + h3 + h1/2, y + H - h2/2)
3. only if 3·(ch/8) + h3 + h1/2 > H/2: VL(x + W - cw/4, y + H/2, y + H - h2/2)
4. Draw(opp(M3); x + cw/4, y + 3·(ch/8); w3, h3)
5. Draw(M1; x + cw/4 + w3, y + 3·(ch/8) + h3; w1, h1; `orientation`)
6. HL(x + cw/4, x + cw/4 + w3, y + 3·(ch/8) + h3 + h1/2)
7. only if w3 + w1 < Wt: HL(x + cw/4 + w3 + w1, x + cw/4 + Wt, y + 3·(ch/8) + h3 + h1/2)
8. Draw(opp(M2); x + cw/4, y + 3·(ch/8) + h3 + h1; Wt, h2)
9. HL(x + cw/4 + w3, x + cw/4 + w3 + w1/2, y + 3·(ch/8) + h3/2)
10. VL(x + cw/4 + w3 + w1/2, y + ch/4, y + 3·(ch/8) + h3)
11. HL(x + cw/4 + w3 + w1/2, x + W/2, y + ch/4)
12. VL(x + W/2, y + ch/4, y)
13. pen width 5
14. Dot(x + cw/4, y + H/2)
15. only if 3·(ch/8) + h3 + h1/2 <= H/2: Dot(x + W - cw/4, y + H/2)
16. only if 3·(ch/8) + h3 + h1/2 > H/2: Dot(x + W - cw/4, y + 3·(ch/8) + h3 + h1/2)
17. Dot(x + cw/4, y + 3·(ch/8) + h3 + h1/2)
18. Dot(x + cw/4 + w3 + w1/2, y + 3·(ch/8) + h3/2)
19. pen width 0
`thirdSide` 1, `orientation` "左":
1. VL(x + W - cw/4, y + h2/2, y + h2 + h1 + h3/2)
2. only if h2 + h1/2 >= H/2: VL(x + cw/4, y + h2 + h1/2, y + h2/2)
3. only if h2 + h1/2 < H/2: VL(x + cw/4, y + H/2, y + h2/2)
4. Draw(M2; x + cw/4, y; Wt, h2)
5. Draw(M1; x + cw/4, y + h2; w1, h1; `orientation`; 1)
6. HL(x + cw/4 + w1, x + cw/4 + Wt, y + h2 + h1/2)
7. Draw(M3; x + cw/4 + w1, y + h2 + h1; w3, h3)
8. only if w3 + w1 < Wt: HL(x + cw/4 + w3 + w1, x + cw/4 + Wt, y + h2 + h1 + h3/2)
9. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h2 + h1 + h3/2)
10. VL(x + cw/4 + w1/2, y + H - ch/4, y + h2 + h1)
11. HL(x + cw/4 + w1/2, x + W/2, y + H - ch/4)
12. VL(x + W/2, y + H - ch/4, y + H + 1)
13. pen width 5
14. Dot(x + W - cw/4, y + H/2)
15. only if h2 + h1/2 >= H/2: Dot(x + cw/4, y + H/2)
16. only if h2 + h1/2 < H/2: Dot(x + cw/4, y + h2 + h1/2)
17. Dot(x + W - cw/4, y + h2 + h1/2)
18. Dot(x + cw/4 + w1/2, y + h2 + h1 + h3/2)
19. pen width 0
`thirdSide` 1, `orientation` "右":
1. VL(x + cw/4, y + h2/2, y + h2 + h1 + h3/2)
2. only if h2 + h1/2 >= H/2: VL(x + W - cw/4, y + h2 + h1/2, y + h2/2)
3. only if h2 + h1/2 < H/2: VL(x + W - cw/4, y + H/2, y + h2/2)
4. Draw(opp(M2); x + cw/4, y; Wt, h2)
5. Draw(M1; x + cw/4 + w3, y + h2; w1, h1; `orientation`; 1)
6. HL(x + cw/4, x + cw/4 + w3, y + h2 + h1/2)
7. only if w3 + w1 < Wt: HL(x + cw/4 + w3 + w1, x + cw/4 + Wt, y + h2 + h1/2)
8. Draw(opp(M3); x + cw/4, y + h2 + h1; w3, h3)
9. HL(x + cw/4 + w3, x + cw/4 + w3 + w1/2, y + h2 + h1 + h3/2)
10. VL(x + cw/4 + w3 + w1/2, y + H - ch/4, y + h2 + h1)
11. HL(x + cw/4 + w3 + w1/2, x + W/2, y + H - ch/4)
12. VL(x + W/2, y + H - ch/4, y + H + 1)
13. pen width 5
14. Dot(x + cw/4, y + H/2)
15. only if h2 + h1/2 >= H/2: Dot(x + W - cw/4, y + H/2)
16. only if h2 + h1/2 < H/2: Dot(x + W - cw/4, y + h2 + h1/2)
17. Dot(x + cw/4, y + h2 + h1/2)
18. Dot(x + cw/4 + w3 + w1/2, y + h2 + h1 + h3/2)
19. pen width 0
)"},
      {"╂", u8R"(
Hs = max(v3, v4)·ch; Wt = max(u2, u1 + u3 + u4)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
`thirdSide` 0, `orientation` "左":
1. VL(x + cw/4, y + 3·(ch/8) + Hs/2, y + H - h2/2)
2. VL(x + W - cw/4, y + 3·(ch/8) + Hs/2, y + H - h2/2)
3. Draw(M3; x + cw/4, y + 3·(ch/8); w3, Hs)
4. Draw(M1; x + cw/4 + w3, y + 3·(ch/8) + Hs; w1, h1; `orientation`)
5. Draw(M4; x + cw/4 + w3 + w1, y + 3·(ch/8); w4, Hs)
6. Draw(M2; x + cw/4, y + 3·(ch/8) + h1 + Hs; Wt, h2)
7. HL(x + cw/4 + w3, x + cw/4 + w3 + w1, y + 3·(ch/8) + Hs/2)
8. only if w3 + w1 + w4 < Wt: HL(x + cw/4 + w3 + w1 + w4, x + cw/4 + Wt, y + 3·(ch/8) + Hs/2)
9. HL(x + cw/4, x + cw/4 + w3, y + 3·(ch/8) + Hs + h1/2)
10. HL(x + cw/4 + Wt, x + cw/4 + w1 + w3, y + 3·(ch/8) + Hs + h1/2)
11. VL(x + cw/4 + w3 + w1/2, y + ch/4, y + 3·(ch/8) + Hs)
12. HL(x + cw/4 + w3 + w1/2, x + W/2, y + ch/4)
13. VL(x + W/2, y + ch/4, y)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. Dot(x + W - cw/4, y + H/2)
17. Dot(x + cw/4 + w3 + w1/2, y + 3·(ch/8) + Hs/2)
18. Dot(x + cw/4, y + 3·(ch/8) + Hs + h1/2)
19. Dot(x + W - cw/4, y + 3·(ch/8) + Hs + h1/2)
20. pen width 0
`thirdSide` 0, `orientation` "右":
1. VL(x + cw/4, y + 3·(ch/8) + Hs/2, y + H - h2/2)
2. VL(x + W - cw/4, y + 3·(ch/8) + Hs/2, y + H - h2/2)
3. Draw(opp(M4); x + cw/4, y + 3·(ch/8); w4, Hs)
4. Draw(M1; x + cw/4 + w4, y + 3·(ch/8) + Hs; w1, h1; `orientation`)
5. Draw(opp(M3); x + cw/4 + w4 + w1, y + 3·(ch/8); w3, Hs)
6. Draw(opp(M2); x + cw/4, y + 3·(ch/8) + h1 + Hs; Wt, h2)
7. HL(x + cw/4 + w4, x + cw/4 + w4 + w1, y + 3·(ch/8) + Hs/2)
8. only if w3 + w1 + w4 < Wt: HL(x + cw/4 + w4 + w1 + w3, x + cw/4 + Wt, y + 3·(ch/8) + Hs/2)
9. HL(x + cw/4, x + cw/4 + w4, y + 3·(ch/8) + Hs + h1/2)
10. HL(x + cw/4 + Wt, x + cw/4 + w4 + w1, y + 3·(ch/8) + Hs + h1/2)
11. VL(x + cw/4 + w4 + w1/2, y + ch/4, y + 3·(ch/8) + Hs)
12. HL(x + cw/4 + w4 + w1/2, x + W/2, y + ch/4)
13. VL(x + W/2, y + ch/4, y)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. Dot(x + W - cw/4, y + H/2)
17. Dot(x + cw/4 + w4 + w1/2, y + 3·(ch/8) + Hs/2)
18. Dot(x + cw/4, y + 3·(ch/8) + Hs + h1/2)
19. Dot(x + W - cw/4, y + 3·(ch/8) + Hs + h1/2)
20. pen width 0
`thirdSide` 1, `orientation` "左":
1. VL(x + cw/4, y + h2/2, y + h2 + h1 + Hs/2)
2. VL(x + W - cw/4, y + h2/2, y + h2 + h1 + Hs/2)
3. Draw(M2; x + cw/4, y; Wt, h2)
4. Draw(M1; x + cw/4 + w3, y + h2; w1, h1; `orientation`; 1)
5. Draw(M3; x + cw/4, y + h1 + h2; w3, Hs)
6. Draw(M4; x + cw/4 + w3 + w1, y + h1 + h2; w4, Hs)
7. HL(x + cw/4 + w3, x + cw/4 + w3 + w1, y + h2 + h1 + Hs/2)
8. only if w1 + w3 + w4 < Wt: HL(x + cw/4 + w3 + w1 + w4, x + cw/4 + Wt, y + h2 + h1 + Hs/2)
9. HL(x + cw/4, x + cw/4 + w3, y + h2 + h1/2)
10. HL(x + cw/4 + Wt, x + cw/4 + w3 + w1, y + h2 + h1/2)
11. VL(x + cw/4 + w3 + w1/2, y + h2 + h1, y + H - ch/4)
12. HL(x + cw/4 + w3 + w1/2, x + W/2, y + H - ch/4)
13. VL(x + W/2, y + H - ch/4, y + H + 1)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. Dot(x + W - cw/4, y + H/2)
17. Dot(x + cw/4 + w3 + w1/2, y + h2 + h1 + Hs/2)
18. Dot(x + cw/4, y + h2 + h1/2)
19. Dot(x + W - cw/4, y + h2 + h1/2)
20. pen width 0
`thirdSide` 1, `orientation` "右":
1. VL(x + cw/4, y + h2/2, y + h2 + h1 + Hs/2)
2. VL(x + W - cw/4, y + h2/2, y + h2 + h1 + Hs/2)
3. Draw(opp(M2); x + cw/4, y; Wt, h2)
4. Draw(opp(M4); x + cw/4, y + h1 + h2; w4, Hs)
5. Draw(M1; x + cw/4 + w4, y + h2; w1, h1; `orientation`; 1)
6. Draw(opp(M3); x + cw/4 + w4 + w1, y + h1 + h2; w3, Hs)
7. HL(x + cw/4 + w4, x + cw/4 + w4 + w1, y + h2 + h1 + Hs/2)
8. only if w1 + w3 + w4 < Wt: HL(x + cw/4 + Wt, x + cw/4 + w4 + w1 + w3, y + h2 + h1 + Hs/2)
9. HL(x + cw/4, x + cw/4 + w4, y + h2 + h1/2)
10. HL(x + cw/4 + Wt, x + cw/4 + w4 + w1, y + h2 + h1/2)
11. VL(x + cw/4 + w4 + w1/2, y + h2 + h1, y + H - ch/4)
12. HL(x + cw/4 + w4 + w1/2, x + W/2, y + H - ch/4)
13. VL(x + W/2, y + H - ch/4, y + H + 1)
14. pen width 5
15. Dot(x + cw/4, y + H/2)
16. Dot(x + W - cw/4, y + H/2)
17. Dot(x + cw/4 + w4 + w1/2, y + h2 + h1 + Hs/2)
18. Dot(x + cw/4, y + h2 + h1/2)
19. Dot(x + W - cw/4, y + h2 + h1/2)
20. pen width 0
)"},
      {"〓", u8R"(
Wm = max(u1, u2)·cw
Before the test of E:
2. pen width 0; HL(x, x + cw/4, y + H/2); HL(x + W, x + W - cw/4, y + H/2)
`thirdSide` 0, `orientation` "左":
1. VL(x + cw/4, y + ch/4 + h1/2, y + ch/4 + h1 + h2/2)
2. VL(x + W - cw/4, y + ch/4 + h1/2, y + ch/4 + h1 + h2)
3. VL(x + W/2, y, y + ch/4)
4. HL(x + cw/4 + Wm/2, x + cw/4 + Wm, y + ch/4)
5. HL(x + cw/4 + Wm, x + W - cw/4, y + ch/4 + h1/2)
6. Draw(M1; x + cw/4, y + ch/4; Wm, h1; O1)
7. Draw(M2; x + cw/4, y + ch/4 + h1; Wm, h2; O2; 1)
8. HL(x + cw/4 + Wm/2, x + W - cw/4, y + H - ch/8)
9. VL(x + cw/4 + Wm, y + ch/4, y + ch/4 + h1 + h2/2)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W - cw/4, y + H/2)
13. Dot(x + W/2, y + ch/4)
14. pen width 0
`thirdSide` 0, `orientation` "右":
1. VL(x + W - cw/4, y + ch/4 + h1/2, y + ch/4 + h1 + h2/2)
2. VL(x + cw/4, y + ch/4 + h1/2, y + ch/4 + h1 + h2)
3. VL(x + W/2, y, y + ch/4)
4. HL(x + cw/2 + Wm/2, x + cw/2, y + ch/4)
5. HL(x + cw/4, x + cw/2, y + ch/4 + h1/2)
6. Draw(M1; x + cw/2, y + ch/4; Wm, h1; swap(O1))
7. Draw(M2; x + cw/2, y + ch/4 + h1; Wm, h2; swap(O2); 1)
8. HL(x + cw/4, x + cw/2 + Wm/2, y + H - ch/8)
9. VL(x + cw/2, y + ch/4, y + ch/4 + h1 + h2/2)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W - cw/4, y + H/2)
13. Dot(x + W/2, y + ch/4)
14. pen width 0
`thirdSide` 1, `orientation` "左":
1. VL(x + cw/4, y + ch/8 + h2/2, y + ch/8 + h2 + h1/2)
2. VL(x + W - cw/4, y + ch/8, y + ch/8 + h2 + h1/2)
3. VL(x + W/2, y + H, y + H - ch/4)
4. HL(x + cw/4 + Wm/2, x + cw/4 + Wm, y + H - ch/4)
5. HL(x + cw/4 + Wm, x + W - cw/4, y + H - ch/4 - h1/2)
6. Draw(M2; x + cw/4, y + ch/8; Wm, h2; O2)
7. Draw(M1; x + cw/4, y + ch/8 + h2; Wm, h1; O1; 1)
8. HL(x + cw/4 + Wm/2, x + W - cw/4, y + ch/8)
9. VL(x + cw/4 + Wm, y + H - ch/4, y + ch/8 + h2/2)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W - cw/4, y + H/2)
13. Dot(x + W/2, y + H - ch/4)
14. pen width 0
`thirdSide` 1, `orientation` "右":
1. VL(x + W - cw/4, y + ch/8 + h2/2, y + ch/8 + h2 + h1/2)
2. VL(x + cw/4, y + ch/8, y + ch/8 + h2 + h1/2)
3. VL(x + W/2, y + H, y + H - ch/4)
4. HL(x + cw/2, x + cw/2 + Wm/2, y + H - ch/4)
5. HL(x + cw/4, x + cw/2, y + H - ch/4 - h1/2)
6. Draw(M2; x + cw/2, y + ch/8; Wm, h2; swap(O2))
7. Draw(M1; x + cw/2, y + ch/8 + h2; Wm, h1; swap(O1); 1)
8. HL(x + cw/2 + Wm/2, x + cw/4, y + ch/8)
9. VL(x + cw/2, y + H - ch/4, y + ch/8 + h2/2)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W - cw/4, y + H/2)
13. Dot(x + W/2, y + H - ch/4)
14. pen width 0
)"},
  };
  // The static array converts to a std::span<const LayoutText> covering all eight entries. Because
  // the array has static storage, the span stays valid after the function returns.
  return table;
}

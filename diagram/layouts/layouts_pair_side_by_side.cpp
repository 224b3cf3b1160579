// Pairs whose two three-terminal parts stand side by side in the bottom row, their third
// terminals joined by a top wire, with M2 bridging the top and the bottom wire.
#include "diagram/layouts/layout_pair_tables.h"

// Returns a view over the eight entries below, in the order they are written. The array is a
// function-local static, so the span stays valid for the program's lifetime, and repeated calls
// return the same storage. Every text follows one pattern. Two short rails run from the wire
// height y + H/2 down to the bottom wire at y + H − Rb/2. The outer parts, M1 and the
// last-numbered part, are drawn in the bottom row starting at Yb. Vertical wires lead from their
// middles up to the top wire.
std::span<const LayoutText> PairSideBySideLayoutTexts() {
  // In every entry, Rb is the tallest bottom-row height, so all bottom parts share one row and one
  // bottom wire. For "┴" with v1 = 2, v3 = 3 and ch = 16, Rb = 48 and Yb = y + 2 + h2. The bottom
  // wire then lies at y + H − 24. "┵", "┭", "┶", "┷" and "┯" put parts above the row, so their Yb
  // starts from h3, h4 or Rt rather than ch/8. In "┷" and "┯", Rt makes the two raised parts equal
  // in height, so the wire at y + Rt/2 passes through both middles.
  static const LayoutText table[] = {
      {"┴", u8R"(
Rb = max(v1, v3)·ch; Yb = y + ch/8 + h2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M1; x + cw/4, Yb; w1, Rb; O1)
4. VL(x + cw/4 + w1/2, y + ch/8, Yb)
5. Draw(M3; x + cw/4 + w1 + w2, Yb; w3, Rb; O2)
6. VL(x + cw/4 + w1 + w2 + w3/2, y + ch/8, Yb)
7. Draw(M2; x + cw/4 + w1, y + ch/8; w2, h2)
8. VL(x + cw/4 + w1, y + ch/8, y + ch/8 + h2/2)
9. VL(x + cw/4 + w1 + w2, y + H − Rb/2, y + ch/8 + h2/2)
10. HL(x + cw/4 + w1/2, x + W − cw/4 − w3/2, y + ch/8)
11. HL(x + cw/4 + w1, x + W − cw/4 − w3, y + H − Rb/2)
12. pen width 5
13. Dot(x + cw/4 + w1, y + ch/8)
14. Dot(x + W − cw/4 − w3, y + H − Rb/2)
15. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M3; x + cw/4, Yb; w3, Rb; swap(O2))
4. VL(x + cw/4 + w3/2, y + ch/8, Yb)
5. Draw(M1; x + cw/4 + w3 + w2, Yb; w1, Rb; swap(O1))
6. VL(x + cw/4 + w3 + w2 + w1/2, y + ch/8, Yb)
7. Draw(opp(M2); x + cw/4 + w3, y + ch/8; w2, h2)
8. VL(x + cw/4 + w3 + w2, y + ch/8, y + ch/8 + h2/2)
9. VL(x + cw/4 + w3, y + H − Rb/2, y + ch/8 + h2/2)
10. HL(x + cw/4 + w3/2, x + W − cw/4 − w1/2, y + ch/8)
11. HL(x + cw/4 + w3, x + W − cw/4 − w1, y + H − Rb/2)
12. pen width 5
13. Dot(x + cw/4 + w3 + w2, y + ch/8)
14. Dot(x + cw/4 + w3, y + H − Rb/2)
15. pen width 0
)"},
      {"┬", u8R"(
Rb = max(v1, v3, v4)·ch; Yb = y + ch/8 + h2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M1; x + cw/4, Yb; w1, Rb; O1)
4. VL(x + cw/4 + w1/2, y + ch/8, Yb)
5. Draw(M3; x + cw/4 + w1, Yb; w3, Rb)
6. Draw(M4; x + cw/4 + w1 + w2 + w3, Yb; w4, Rb; O2)
7. VL(x + cw/4 + w1 + w2 + w3 + w4/2, y + ch/8, Yb)
8. Draw(M2; x + cw/4 + w1 + w3, y + ch/8; w2, h2)
9. VL(x + cw/4 + w1 + w3, y + ch/8, y + ch/8 + h2/2)
10. VL(x + cw/4 + w1 + w3 + w2, y + H − Rb/2, y + ch/8 + h2/2)
11. HL(x + cw/4 + w1/2, x + W − cw/4 − w4/2, y + ch/8)
12. HL(x + cw/4 + w1 + w3, x + W − cw/4 − w4, y + H − Rb/2)
13. pen width 5
14. Dot(x + cw/4 + w1 + w3, y + ch/8)
15. Dot(x + W − cw/4 − w4, y + H − Rb/2)
16. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M4; x + cw/4, Yb; w4, Rb; swap(O2))
4. VL(x + cw/4 + w4/2, y + ch/8, Yb)
5. Draw(opp(M3); x + cw/4 + w4 + w2, Yb; w3, Rb)
6. Draw(M1; x + cw/4 + w4 + w2 + w3, Yb; w1, Rb; swap(O1))
7. VL(x + cw/4 + w4 + w2 + w3 + w1/2, y + ch/8, Yb)
8. Draw(opp(M2); x + cw/4 + w4, y + ch/8; w2, h2)
9. VL(x + cw/4 + w4 + w2, y + ch/8, y + ch/8 + h2/2)
10. VL(x + cw/4 + w4, y + H − Rb/2, y + ch/8 + h2/2)
11. HL(x + cw/4 + w4/2, x + W − cw/4 − w1/2, y + ch/8)
12. HL(x + cw/4 + w4, x + cw/4 + w4 + w2, y + H − Rb/2)
13. pen width 5
14. Dot(x + cw/4 + w4 + w2, y + ch/8)
15. Dot(x + cw/4 + w4, y + H − Rb/2)
16. pen width 0
)"},
      {"┵", u8R"(
Rb = max(v1, v4)·ch; Yb = y + h3 + h2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M3; x + cw/4 + w1, y; w3, h3)
4. Draw(M1; x + cw/4, Yb; w1, Rb; O1)
5. VL(x + cw/4 + w1/2, y + h3/2, Yb)
6. Draw(M4; x + cw/4 + w1 + w2 + w3, Yb; w4, Rb; O2)
7. VL(x + cw/4 + w1 + w2 + w3 + w4/2, y + h3/2, Yb)
8. Draw(M2; x + cw/4 + w1 + w3, y + h3; w2, h2)
9. VL(x + cw/4 + w1 + w3, y + h3/2, y + h3 + h2/2)
10. VL(x + cw/4 + w1 + w2 + w3, y + H − Rb/2, y + h3 + h2/2)
11. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h3/2)
12. HL(x + cw/4 + w1 + w3, x + W − cw/4 − w4/2, y + h3/2)
13. HL(x + cw/4 + w1, x + W − cw/4 − w4, y + H − Rb/2)
14. pen width 5
15. Dot(x + cw/4 + w1 + w3, y + h3/2)
16. Dot(x + W − cw/4 − w4, y + H − Rb/2)
17. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M4; x + cw/4, Yb; w4, Rb; swap(O2))
4. VL(x + cw/4 + w4/2, y + h3/2, Yb)
5. Draw(opp(M3); x + cw/4 + w4 + w2, y; w3, h3)
6. Draw(M1; x + cw/4 + w4 + w3 + w2, Yb; w1, Rb; swap(O1))
7. VL(x + W − cw/4 − w1/2, y + h3/2, Yb)
8. Draw(opp(M2); x + cw/4 + w4, y + h3; w2, h2)
9. VL(x + cw/4 + w4 + w2, y + h3/2, y + h3 + h2/2)
10. VL(x + cw/4 + w4, y + H − Rb/2, y + h3 + h2/2)
11. HL(x + cw/4 + w4/2, x + W − cw/4 − w1 − w3, y + h3/2)
12. HL(x + W − cw/4 − w1/2, x + W − cw/4 − w1, y + h3/2)
13. HL(x + cw/4 + w4, x + W − cw/4 − w1, y + H − Rb/2)
14. pen width 5
15. Dot(x + cw/4 + w4 + w2, y + h3/2)
16. Dot(x + cw/4 + w4, y + H − Rb/2)
17. pen width 0
)"},
      {"┭", u8R"(
Rb = max(v1, v3, v5)·ch; Ws = max(u3, u4)·cw; Yb = y + h4 + h2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M1; x + cw/4, Yb; w1, Rb; O1)
4. VL(x + cw/4 + w1/2, y + h4/2, Yb)
5. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h4/2)
6. Draw(M3; x + cw/4 + w1, Yb; Ws, Rb)
7. Draw(M4; x + cw/4 + w1, y; Ws, h4)
8. Draw(M5; x + cw/4 + w1 + w2 + Ws, Yb; w5, Rb; O2)
9. VL(x + cw/4 + w1 + w2 + Ws + w5/2, y + h4/2, Yb)
10. Draw(M2; x + cw/4 + w1 + Ws, y + h4; w2, h2)
11. VL(x + cw/4 + w1 + Ws, y + h4/2, y + h4 + h2/2)
12. VL(x + cw/4 + w1 + w2 + Ws, y + H − Rb/2, y + h4 + h2/2)
13. HL(x + cw/4 + w1 + Ws, x + W − cw/4 − w5/2, y + h4/2)
14. HL(x + cw/4 + w1 + Ws, x + W − cw/4 − w5, y + H − Rb/2)
15. pen width 5
16. Dot(x + cw/4 + w1 + Ws, y + h4/2)
17. Dot(x + W − cw/4 − w5, y + H − Rb/2)
18. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M5; x + cw/4, Yb; w5, Rb; swap(O2))
4. VL(x + cw/4 + w5/2, y + h4/2, Yb)
5. Draw(opp(M2); x + cw/4 + w5, y + h4; w2, h2)
6. VL(x + cw/4 + w5 + w2, y + h4/2, y + h4 + h2/2)
7. VL(x + cw/4 + w5, y + H − Rb/2, y + h4 + h2/2)
8. Draw(opp(M4); x + cw/4 + w5 + w2, y; Ws, h4)
9. Draw(opp(M3); x + cw/4 + w5 + w2, Yb; Ws, Rb)
10. Draw(M1; x + cw/4 + w5 + Ws + w2, Yb; w1, Rb; swap(O1))
11. VL(x + W − cw/4 − w1/2, y + h4/2, Yb)
12. HL(x + cw/4 + w5/2, x + W − cw/4 − w1 − Ws, y + h4/2)
13. HL(x + W − cw/4 − w1/2, x + W − cw/4 − w1, y + h4/2)
14. HL(x + cw/4 + w5, x + W − cw/4 − w1 − Ws, y + H − Rb/2)
15. pen width 5
16. Dot(x + cw/4 + w5 + w2, y + h4/2)
17. Dot(x + cw/4 + w5, y + H − Rb/2)
18. pen width 0
)"},
      {"┶", u8R"(
Rb = max(v1, v3, v5)·ch; Yb = y + h4 + h2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M1; x + cw/4, Yb; w1, Rb; O1)
4. VL(x + cw/4 + w1/2, y + h4/2, Yb)
5. HL(x + cw/4 + w1/2, x + cw/4 + w1 + w3 + w2, y + h4/2)
6. Draw(M3; x + cw/4 + w1, Yb; w3, Rb)
7. Draw(M2; x + cw/4 + w1 + w3, y + h4; w2, h2)
8. VL(x + cw/4 + w1 + w3, y + h4/2, y + h4 + h2/2)
9. VL(x + cw/4 + w1 + w2 + w3, y + H − Rb/2, y + h4 + h2/2)
10. Draw(M4; x + cw/4 + w1 + w3 + w2, y; w4, h4)
11. Draw(M5; x + cw/4 + w1 + w3 + w2 + w4, Yb; w5, Rb; O2)
12. VL(x + W − cw/4 − w5/2, y + h4/2, Yb)
13. HL(x + W − cw/4 − w5, x + W − cw/4 − w5/2, y + h4/2)
14. HL(x + cw/4 + w1 + w3, x + W − cw/4 − w5, y + H − Rb/2)
15. pen width 5
16. Dot(x + cw/4 + w1 + w3, y + h4/2)
17. Dot(x + W − cw/4 − w5 − w4, y + H − Rb/2)
18. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M5; x + cw/4, Yb; w5, Rb; swap(O2))
4. VL(x + cw/4 + w5/2, y + h4/2, Yb)
5. HL(x + cw/4 + w5/2, x + cw/4 + w5, y + h4/2)
6. Draw(opp(M4); x + cw/4 + w5, y; w4, h4)
7. Draw(opp(M2); x + cw/4 + w5 + w4, y + h4; w2, h2)
8. VL(x + cw/4 + w5 + w4 + w2, y + h4/2, y + h4 + h2/2)
9. VL(x + cw/4 + w5 + w4, y + H − Rb/2, y + h4 + h2/2)
10. Draw(opp(M3); x + cw/4 + w5 + w4 + w2, Yb; w3, Rb)
11. Draw(M1; x + cw/4 + w5 + w4 + w2 + w3, Yb; w1, Rb; swap(O1))
12. VL(x + W − cw/4 − w1/2, y + h4/2, Yb)
13. HL(x + cw/4 + w5 + w4, x + W − cw/4 − w1/2, y + h4/2)
14. HL(x + cw/4 + w5, x + W − cw/4 − w1 − w3, y + H − Rb/2)
15. pen width 5
16. Dot(x + cw/4 + w5 + w4 + w2, y + h4/2)
17. Dot(x + cw/4 + w5 + w4, y + H − Rb/2)
18. pen width 0
)"},
      {"┮", u8R"(
Rb = max(v1, v3, v4, v5)·ch; Yb = y + ch/8 + h2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M1; x + cw/4, Yb; w1, Rb; O1)
4. VL(x + cw/4 + w1/2, y + ch/8, Yb)
5. Draw(M3; x + cw/4 + w1, Yb; w3, Rb)
6. Draw(M2; x + cw/4 + w1 + w3, y + ch/8; w2, h2)
7. VL(x + cw/4 + w1 + w3, y + ch/8, y + ch/8 + h2/2)
8. VL(x + cw/4 + w1 + w3 + w2, y + H − Rb/2, y + ch/8 + h2/2)
9. Draw(M4; x + cw/4 + w1 + w3 + w2, Yb; w4, Rb)
10. Draw(M5; x + cw/4 + w1 + w2 + w3 + w4, Yb; w5, Rb; O2)
11. VL(x + W − cw/4 − w5/2, y + ch/8, Yb)
12. HL(x + cw/4 + w1/2, x + W − cw/4 − w5/2, y + ch/8)
13. HL(x + cw/4 + w1 + w3, x + W − cw/4 − w5 − w4, y + H − Rb/2)
14. pen width 5
15. Dot(x + cw/4 + w1 + w3, y + ch/8)
16. Dot(x + W − cw/4 − w4 − w5, y + H − Rb/2)
17. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M5; x + cw/4, Yb; w5, Rb; swap(O2))
4. VL(x + cw/4 + w5/2, y + ch/8, Yb)
5. Draw(opp(M4); x + cw/4 + w5, Yb; w4, Rb)
6. Draw(opp(M2); x + cw/4 + w5 + w4, y + ch/8; w2, h2)
7. VL(x + cw/4 + w5 + w4 + w2, y + ch/8, y + ch/8 + h2/2)
8. VL(x + cw/4 + w5 + w4, y + H − Rb/2, y + ch/8 + h2/2)
9. Draw(opp(M3); x + cw/4 + w5 + w4 + w2, Yb; w3, Rb)
10. Draw(M1; x + cw/4 + w5 + w4 + w2 + w3, Yb; w1, Rb; swap(O1))
11. VL(x + W − cw/4 − w1/2, y + ch/8, Yb)
12. HL(x + cw/4 + w5/2, x + W − cw/4 − w1/2, y + ch/8)
13. HL(x + cw/4 + w5 + w4, x + cw/4 + w5 + w4 + w2, y + H − Rb/2)
14. pen width 5
15. Dot(x + cw/4 + w5 + w4 + w2, y + ch/8)
16. Dot(x + cw/4 + w5 + w4, y + H − Rb/2)
17. pen width 0
)"},
      {"┷", u8R"(
Rb = max(v1, v5)·ch; Rt = max(v3, v4)·ch; Yb = y + Rt + h2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M1; x + cw/4, Yb; w1, Rb; O1)
4. VL(x + cw/4 + w1/2, y + Rt/2, Yb)
5. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + Rt/2)
6. Draw(M3; x + cw/4 + w1, y; w3, Rt)
7. Draw(M2; x + cw/4 + w1 + w3, y + Rt; w2, h2)
8. VL(x + cw/4 + w1 + w3, y + Rt/2, y + Rt + h2/2)
9. VL(x + cw/4 + w1 + w3 + w2, y + H − Rb/2, y + Rt + h2/2)
10. Draw(M4; x + cw/4 + w1 + w3 + w2, y; w4, Rt)
11. HL(x + cw/4 + w1 + w3, x + cw/4 + w1 + w3 + w2, y + Rt/2)
12. Draw(M5; x + cw/4 + w1 + w3 + w2 + w4, Yb; w5, Rb; O2)
13. VL(x + W − cw/4 − w5/2, y + Rt/2, Yb)
14. HL(x + W − cw/4 − w5/2, x + W − cw/4 − w5, y + Rt/2)
15. HL(x + cw/4 + w1, x + W − cw/4 − w5, y + H − Rb/2)
16. pen width 5
17. Dot(x + cw/4 + w1 + w3, y + Rt/2)
18. Dot(x + W − cw/4 − w5 − w4, y + H − Rb/2)
19. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M5; x + cw/4, Yb; w5, Rb; swap(O2))
4. VL(x + cw/4 + w5/2, y + Rt/2, Yb)
5. HL(x + cw/4 + w5/2, x + cw/4 + w5, y + Rt/2)
6. Draw(opp(M4); x + cw/4 + w5, y; w4, Rt)
7. Draw(opp(M2); x + cw/4 + w5 + w4, y + Rt; w2, h2)
8. VL(x + cw/4 + w5 + w4 + w2, y + Rt/2, y + Rt + h2/2)
9. VL(x + cw/4 + w5 + w4, y + H − Rb/2, y + Rt + h2/2)
10. Draw(opp(M3); x + cw/4 + w5 + w4 + w2, y; w3, Rt)
11. HL(x + cw/4 + w5 + w4, x + cw/4 + w5 + w4 + w2, y + Rt/2)
12. Draw(M1; x + cw/4 + w5 + w4 + w2 + w3, Yb; w1, Rb; swap(O1))
13. VL(x + W − cw/4 − w1/2, y + Rt/2, Yb)
14. HL(x + W − cw/4 − w1/2, x + W − cw/4 − w1, y + Rt/2)
15. HL(x + cw/4 + w5, x + W − cw/4 − w1, y + H − Rb/2)
16. pen width 5
17. Dot(x + cw/4 + w5 + w4 + w2, y + Rt/2)
18. Dot(x + cw/4 + w5 + w4, y + H − Rb/2)
19. pen width 0
)"},
      {"┯", u8R"(
Rb = max(v1, v3, v6)·ch; Rt = max(v4, v5)·ch; Ws = max(u3, u4)·cw; Yb = y + Rt + h2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M1; x + cw/4, Yb; w1, Rb; O1)
4. VL(x + cw/4 + w1/2, y + Rt/2, Yb)
5. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + Rt/2)
6. Draw(M3; x + cw/4 + w1, Yb; Ws, Rb)
7. Draw(M4; x + cw/4 + w1, y; Ws, Rt)
8. Draw(M2; x + cw/4 + w1 + Ws, y + Rt; w2, h2)
9. VL(x + cw/4 + w1 + Ws, y + Rt/2, y + Rt + h2/2)
10. VL(x + cw/4 + w1 + Ws + w2, y + H − Rb/2, y + Rt + h2/2)
11. Draw(M5; x + cw/4 + w1 + Ws + w2, y; w5, Rt)
12. HL(x + cw/4 + w1 + Ws, x + cw/4 + w1 + Ws + w2, y + Rt/2)
13. Draw(M6; x + cw/4 + w1 + Ws + w2 + w5, Yb; w6, Rb; O2)
14. VL(x + W − cw/4 − w6/2, y + Rt/2, Yb)
15. HL(x + W − cw/4 − w6/2, x + W − cw/4 − w6, y + Rt/2)
16. HL(x + cw/4 + w1 + Ws, x + W − cw/4 − w6, y + H − Rb/2)
17. pen width 5
18. Dot(x + cw/4 + w1 + Ws, y + Rt/2)
19. Dot(x + W − cw/4 − w6 − w5, y + H − Rb/2)
20. pen width 0
Entering "∨":
1. VL(x + cw/4, y + H − Rb/2, y + H/2)
2. VL(x + W − cw/4, y + H − Rb/2, y + H/2)
3. Draw(M6; x + cw/4, Yb; w6, Rb; swap(O2))
4. VL(x + cw/4 + w6/2, y + Rt/2, Yb)
5. HL(x + cw/4 + w6/2, x + cw/4 + w6, y + Rt/2)
6. Draw(opp(M5); x + cw/4 + w6, y; w5, Rt)
7. Draw(opp(M2); x + cw/4 + w6 + w5, y + Rt; w2, h2)
8. VL(x + cw/4 + w6 + w5 + w2, y + Rt/2, y + Rt + h2/2)
9. VL(x + cw/4 + w6 + w5, y + H − Rb/2, y + Rt + h2/2)
10. Draw(opp(M4); x + cw/4 + w6 + w5 + w2, y; Ws, Rt)
11. HL(x + cw/4 + w6 + w5, x + cw/4 + w6 + w5 + w2, y + Rt/2)
12. Draw(opp(M3); x + cw/4 + w6 + w5 + w2, Yb; Ws, Rb)
13. Draw(M1; x + cw/4 + w6 + w5 + w2 + Ws, Yb; w1, Rb; swap(O1))
14. VL(x + W − cw/4 − w1/2, y + Rt/2, Yb)
15. HL(x + W − cw/4 − w1/2, x + W − cw/4 − w1, y + Rt/2)
16. HL(x + cw/4 + w6, x + W − cw/4 − w1 − Ws, y + H − Rb/2)
17. pen width 5
18. Dot(x + cw/4 + w6 + w5 + w2, y + Rt/2)
19. Dot(x + cw/4 + w6 + w5, y + H − Rb/2)
20. pen width 0
)"},
  };
  // Ws in "┭" and "┯" gives the stacked M3 and M4 one common width. For example, with u3 = 2, u4 =
  // 3 and cw = 10, Ws = 30, and in "┭" M5 starts at x + cw/4 + w1 + w2 + 30. Two dots in each
  // branch mark where M2's wires join the top and bottom wires. The pen width goes to 5 for the
  // dots and back to 0 afterwards, so later steps draw at width 0 again. The span's length is
  // taken from the array, eight here.
  return table;
}

// Pairs whose two three-terminal parts stand one above the other in a column of their own,
// their near ends joined by a short vertical wire.
#include "diagram/layouts/layout_pair_tables.h"

// Returns a view over the three entries below, in the order they are written. The array is a
// function-local static, so the span stays valid after the call returns. In each kind, M1 sits
// directly above the part carrying the trailing "1", and the two share the column width Wc. A
// vertical wire at the column's edge joins their middles.
std::span<const LayoutText> PairStackedLayoutTexts() {
  // For "ㄒ", Wc = max(u1, u3)·cw. With u1 = 2, u3 = 4 and cw = 10, Wc = 40, and both column parts
  // are drawn 40 wide. The test h2 + h1/2 > H/2 picks where the side rail starts and where its dot
  // sits. With h2 = 20, h1 = 20 and H = 50, 30 > 25, so the rail starts at y + 25 and the dot is
  // placed at y + 30. When the sum is at or below H/2, the rail starts at y + h2 + h1/2 and the
  // dot stays at y + H/2.
  static const LayoutText table[] = {
      {"ㄒ", u8R"(
Wc = max(u1, u3)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + h2/2, y + H − ch/8)
2. If h2 + h1/2 > H/2: VL(x + W − cw/4, y + H/2, y + h2 + h1 + h3/2). Otherwise: VL(x + W − cw/4, y + h2 + h1/2, y + h2 + h1 + h3/2)
3. Draw(M2; x + cw/4, y; w2, h2)
4. Draw(M1; x + cw/4 + w2, y + h2; Wc, h1; O1)
5. Draw(M3; x + cw/4 + w2, y + h2 + h1; Wc, h3; O2; 1)
6. HL(x + cw/4 + w2, x + cw/4 + w2 + Wc/2, y + h2/2)
7. VL(x + cw/4 + w2 + Wc/2, y + h2/2, y + h2)
8. VL(x + cw/4 + w2, y + h2 + h1/2, y + h2 + h1 + h3/2)
9. HL(x + cw/4, x + cw/4 + w2 + Wc/2, y + h2 + h1 + h3)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. If h2 + h1/2 > H/2: Dot(x + W − cw/4, y + h2 + h1/2). Otherwise: Dot(x + W − cw/4, y + H/2)
13. pen width 0
Entering "∨":
1. If h2 + h1/2 > H/2: VL(x + cw/4, y + H/2, y + h2 + h1 + h3/2). Otherwise: VL(x + cw/4, y + h2 + h1/2, y + h2 + h1 + h3/2)
2. VL(x + W − cw/4, y + h2/2, y + H − ch/8)
3. Draw(M1; x + cw/4, y + h2; Wc, h1; swap(O1))
4. Draw(M3; x + cw/4, y + h2 + h1; Wc, h3; swap(O2); 1)
5. Draw(opp(M2); x + cw/4 + Wc, y; w2, h2)
6. HL(x + cw/4 + Wc/2, x + cw/4 + Wc, y + h2/2)
7. VL(x + cw/4 + Wc/2, y + h2/2, y + h2)
8. VL(x + cw/4 + Wc, y + h2 + h1/2, y + h2 + h1 + h3/2)
9. HL(x + cw/4 + Wc/2, x + W − cw/4, y + h2 + h1 + h3)
10. pen width 5
11. Dot(x + W − cw/4, y + H/2)
12. If h2 + h1/2 > H/2: Dot(x + cw/4, y + h2 + h1/2). Otherwise: Dot(x + cw/4, y + H/2)
13. pen width 0
)"},
      {"ㄖ", u8R"(
R = max(v1, v2)·ch; Wc = max(u1, u3)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H − ch/8)
2. VL(x + W − cw/4, y + ch/8 + R/2, y + ch/8 + R + h3/2)
3. Draw(M1; x + cw/2, y + ch/8; Wc, R; O1)
4. Draw(M2; x + cw/2 + Wc, y + ch/8; w2, R)
5. Draw(M3; x + cw/2, y + ch/8 + R; Wc, h3; O2; 1)
6. HL(x + cw/4, x + cw/2 + Wc/2, y + ch/8)
7. HL(x + cw/4, x + cw/2 + Wc/2, y + ch/8 + R + h3)
8. VL(x + cw/2, y + ch/8 + R/2, y + ch/8 + R + h3/2)
9. HL(x + cw/2 + Wc, x + W − cw/4, y + ch/8 + R + h3/2)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. pen width 0
Entering "∨":
1. VL(x + W − cw/4, y + ch/8, y + H − ch/8)
2. VL(x + cw/4, y + ch/8 + R/2, y + ch/8 + R + h3/2)
3. Draw(opp(M2); x + cw/4, y + ch/8; w2, R)
4. Draw(M1; x + cw/4 + w2, y + ch/8; Wc, R; swap(O1))
5. Draw(M3; x + cw/4 + w2, y + ch/8 + R; Wc, h3; swap(O2); 1)
6. HL(x + cw/4 + w2 + Wc/2, x + W − cw/4, y + ch/8)
7. HL(x + cw/4 + w2 + Wc/2, x + W − cw/4, y + ch/8 + R + h3)
8. VL(x + cw/4 + w2 + Wc, y + ch/8 + R/2, y + ch/8 + R + h3/2)
9. HL(x + cw/4, x + cw/4 + w2, y + ch/8 + R + h3/2)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. pen width 0
)"},
      {"ㄙ", u8R"(
R = max(v1, v3)·ch; Wc = max(u1, u4)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + h2/2, y + H − ch/8)
2. If h2 + R/2 > H/2: VL(x + W − cw/4, y + H/2, y + h2 + R + h4/2). Otherwise: VL(x + W − cw/4, y + h2 + R/2, y + h2 + R + h4/2)
3. Draw(M2; x + cw/4, y; w2, h2)
4. Draw(M1; x + cw/4 + w2, y + h2; Wc, R; O1)
5. Draw(M3; x + cw/4 + w2 + Wc, y + h2; w3, R)
6. Draw(M4; x + cw/4 + w2, y + h2 + R; Wc, h4; O2; 1)
7. HL(x + cw/4 + w2, x + cw/4 + w2 + Wc/2, y + h2/2)
8. VL(x + cw/4 + w2 + Wc/2, y + h2/2, y + h2)
9. VL(x + cw/4 + w2, y + h2 + R/2, y + h2 + R + h4/2)
10. HL(x + cw/4, x + cw/4 + w2 + Wc/2, y + h2 + R + h4)
11. HL(x + cw/4 + w2 + Wc, x + W − cw/4, y + h2 + R + h4/2)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. If h2 + R/2 > H/2: Dot(x + W − cw/4, y + h2 + R/2). Otherwise: Dot(x + W − cw/4, y + H/2)
15. pen width 0
Entering "∨":
1. If h2 + R/2 > H/2: VL(x + cw/4, y + H/2, y + h2 + R + h4/2). Otherwise: VL(x + cw/4, y + h2 + R/2, y + h2 + R + h4/2)
2. VL(x + W − cw/4, y + h2/2, y + H − ch/8)
3. Draw(opp(M3); x + cw/4, y + h2; w3, R)
4. Draw(M1; x + cw/4 + w3, y + h2; Wc, R; swap(O1))
5. Draw(M4; x + cw/4 + w3, y + h2 + R; Wc, h4; swap(O2); 1)
6. Draw(opp(M2); x + cw/4 + Wc + w3, y; w2, h2)
7. HL(x + cw/4 + w3 + Wc/2, x + cw/4 + w3 + Wc, y + h2/2)
8. VL(x + cw/4 + w3 + Wc/2, y + h2/2, y + h2)
9. VL(x + cw/4 + w3 + Wc, y + h2 + R/2, y + h2 + R + h4/2)
10. HL(x + cw/4 + w3 + Wc/2, x + W − cw/4, y + h2 + R + h4)
11. HL(x + cw/4, x + cw/4 + w3, y + h2 + R + h4/2)
12. pen width 5
13. Dot(x + W − cw/4, y + H/2)
14. If h2 + R/2 > H/2: Dot(x + cw/4, y + h2 + R/2). Otherwise: Dot(x + cw/4, y + H/2)
15. pen width 0
)"},
  };
  // "ㄙ" applies the same test with R = max(v1, v3)·ch in place of h1, since M1 and M3 share one
  // row of height R. "ㄖ" has no test: both its dots stay at y + H/2. At "∧" it starts the column
  // at x + cw/2 instead of x + cw/4, with M2 to the right of M1.
  return table;
}

// Pair kinds hung from a wire along the top of the box at Yt = y + ch/8, which meets a
// three-terminal element's third terminal from above.
#include "diagram/layouts/layout_notation.h"

// Returns a view over seven recipes that hang pairs from the line at Yt. With ch = 16, Yt is y +
// 2. In the first three entries, both branches first raise each outer rail from y + H/2 to Yt. In
// the other four, "∧" raises only the left rail. The right rail instead drops from the lower row's
// middle line to y + H/2, and "∨" reverses which rail is raised. Members in the top row have their
// top edge at Yt, so the line at Yt runs into the third terminal from above.
std::span<const LayoutText> PairTopWireLayoutTexts() {
  // A function-local static, built once, so the span stays valid for the program's lifetime. In
  // the first entry, step 9 draws its bottom line at y + Hm + 3·(ch/16). With ch = 16, that is y +
  // Hm + 3, one unit below the members' bottom edge at Yt + Hm = y + Hm + 2. The entries that set
  // Wb size the lower member to Wb, the larger of its own width and the width of the row above, so
  // both rows end at the same x.
  static const LayoutText table[] = {
      {"η", u8R"(
Yt = y + ch/8; Hm = max(v1, v2)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, Yt)
2. VL(x + W − cw/4, y + H/2, Yt)
3. Draw(M1; x + cw/2, Yt; w1, Hm; O1)
4. Draw(M2; x + cw/2 + w1, Yt; w2, Hm; O2)
5. HL(x + cw/4, x + cw/2 + w1/2, Yt)
6. HL(x + W − cw/4, x + W − cw/2 − w2/2, Yt)
7. VL(x + cw/2, Yt + Hm/2, y + Hm + 3·(ch/16))
8. VL(x + W − cw/2, Yt + Hm/2, y + Hm + 3·(ch/16))
9. HL(x + cw/2, x + W − cw/2, y + Hm + 3·(ch/16))
Entering "∨":
1. VL(x + cw/4, y + H/2, Yt)
2. VL(x + W − cw/4, y + H/2, Yt)
3. Draw(M2; x + cw/2, Yt; w2, Hm; swap(O2))
4. Draw(M1; x + cw/2 + w2, Yt; w1, Hm; swap(O1))
5. HL(x + cw/4, x + cw/2 + w2/2, Yt)
6. HL(x + W − cw/4, x + W − cw/2 − w1/2, Yt)
7. VL(x + cw/2, Yt + Hm/2, y + 3·(ch/16) + Hm)
8. VL(x + W − cw/2, Yt + Hm/2, y + 3·(ch/16) + Hm)
9. HL(x + cw/2, x + W − cw/2, y + 3·(ch/16) + Hm)
)"},
      {"λ", u8R"(
Yt = y + ch/8; Hm = max(v1, v3)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, Yt)
2. VL(x + W − cw/4, y + H/2, Yt)
3. Draw(M1; x + cw/2, Yt; w1, Hm; O1)
4. Draw(M2; x + cw/2 + w1, Yt + Hm; w2, h2)
5. Draw(M3; x + cw/2 + w1 + w2, Yt; w3, Hm; O2)
6. HL(x + cw/4, x + cw/2 + w1/2, Yt)
7. HL(x + cw/2 + w1, x + cw/2 + w1 + w2, Yt + Hm/2)
8. HL(x + W − cw/4, x + W − cw/2 − w3/2, Yt)
9. VL(x + cw/2, Yt + Hm/2, Yt + Hm + h2/2)
10. VL(x + W − cw/2, Yt + Hm/2, Yt + Hm + h2/2)
11. HL(x + cw/2, x + cw/2 + w1, Yt + Hm + h2/2)
12. HL(x + W − cw/2, x + W − cw/2 − w3, Yt + Hm + h2/2)
Entering "∨":
1. VL(x + cw/4, y + H/2, Yt)
2. VL(x + W − cw/4, y + H/2, Yt)
3. Draw(M3; x + cw/2, Yt; w3, Hm; swap(O2))
4. Draw(opp(M2); x + cw/2 + w3, Yt + Hm; w2, h2)
5. Draw(M1; x + cw/2 + w3 + w2, Yt; w1, Hm; swap(O1))
6. HL(x + cw/4, x + cw/2 + w3/2, Yt)
7. HL(x + cw/2 + w3, x + cw/2 + w3 + w2, Yt + Hm/2)
8. HL(x + W − cw/4, x + W − cw/2 − w1/2, Yt)
9. VL(x + cw/2, Yt + Hm/2, Yt + Hm + h2/2)
10. VL(x + W − cw/2, Yt + Hm/2, Yt + Hm + h2/2)
11. HL(x + cw/2, x + cw/2 + w3, Yt + Hm + h2/2)
12. HL(x + W − cw/2, x + W − cw/2 − w1, Yt + Hm + h2/2)
)"},
      {"ρ", u8R"(
Yt = y + ch/8; Ht = max(v1, v2, v4)·ch; Wb = max(w3, w1 + w2 + w4)
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, Yt)
2. VL(x + W − cw/4, y + H/2, Yt)
3. Draw(M1; x + cw/2, Yt; w1, Ht; O1)
4. Draw(M2; x + cw/2 + w1, Yt; w2, Ht)
5. Draw(M4; x + cw/2 + w1 + w2, Yt; w4, Ht; O2)
6. Draw(M3; x + cw/2, Yt + Ht; Wb, h3)
7. HL(x + cw/4, x + cw/2 + w1/2, Yt)
8. HL(x + W − cw/4, x + cw/2 + w1 + w2 + w4/2, Yt)
9. HL(x + W − cw/2, x + cw/2 + w1 + w2 + w4, Yt + Ht/2)
10. VL(x + cw/2, Yt + Ht/2, Yt + Ht + h3/2)
11. VL(x + W − cw/2, Yt + Ht/2, Yt + Ht + h3/2)
Entering "∨" (the row is placed from the right edge):
1. VL(x + cw/4, y + H/2, Yt)
2. VL(x + W − cw/4, y + H/2, Yt)
3. Draw(M4; x + W − cw/2 − w1 − w2 − w4, Yt; w4, Ht; swap(O2))
4. Draw(opp(M2); x + W − cw/2 − w1 − w2, Yt; w2, Ht)
5. Draw(M1; x + W − cw/2 − w1, Yt; w1, Ht; swap(O1))
6. Draw(opp(M3); x + cw/2, Yt + Ht; Wb, h3)
7. HL(x + cw/4, x + W − cw/2 − w1 − w2 − w4/2, Yt)
8. HL(x + W − cw/4, x + W − cw/2 − w1/2, Yt)
9. HL(x + cw/2, x + W − cw/2 − w1 − w2 − w4, Yt + Ht/2)
10. VL(x + cw/2, Yt + Ht/2, Yt + Ht + h3/2)
11. VL(x + W − cw/2, Yt + Ht/2, Yt + Ht + h3/2)
)"},
      {"κ", u8R"(
Yt = y + ch/8
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, Yt)
2. Draw(M1; x + cw/2, Yt; w1, h1; O1)
3. Draw(M2; x + cw/2 + w1, Yt + h1; w2, h2; O2)
4. HL(x + cw/4, x + cw/2 + w1/2, Yt)
5. VL(x + cw/2, Yt + h1/2, Yt + h1 + h2/2)
6. HL(x + cw/2, x + cw/2 + w1, Yt + h1 + h2/2)
7. HL(x + cw/2 + w1, x + W − cw/4 − w2/2, Yt + h1/2)
8. VL(x + W − cw/4 − w2/2, Yt + h1/2, Yt + h1)
9. VL(x + W − cw/4, Yt + h1 + h2/2, y + H/2)
Entering "∨":
1. VL(x + cw/4, y + H/2, Yt + h1 + h2/2)
2. Draw(M2; x + cw/4, Yt + h1; w2, h2; swap(O2))
3. Draw(M1; x + cw/4 + w2, Yt; w1, h1; swap(O1))
4. VL(x + cw/4 + w2/2, Yt + h1/2, Yt + h1)
5. HL(x + cw/4 + w2/2, x + cw/4 + w2, Yt + h1/2)
6. HL(x + cw/4 + w2, x + W − cw/2, Yt + h1 + h2/2)
7. VL(x + W − cw/2, Yt + h1 + h2/2, Yt + h1/2)
8. HL(x + W − cw/2 − w1/2, x + W − cw/4, Yt)
9. VL(x + W − cw/4, y + H/2, Yt)
)"},
      {"π", u8R"(
Yt = y + ch/8; Ht = max(v1, v2)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, Yt)
2. Draw(M1; x + cw/2, Yt; w1, Ht; O1)
3. Draw(M2; x + cw/2 + w1, Yt; w2, Ht)
4. Draw(M3; x + cw/2 + w1 + w2, Yt + Ht; w3, h3; O2)
5. HL(x + cw/4, x + cw/2 + w1/2, Yt)
6. VL(x + cw/2, Yt + Ht/2, Yt + Ht + h3/2)
7. HL(x + cw/2, x + cw/2 + w1 + w2, Yt + Ht + h3/2)
8. HL(x + cw/2 + w1 + w2, x + W − cw/4 − w3/2, Yt + Ht/2)
9. VL(x + W − cw/4 − w3/2, Yt + Ht/2, Yt + Ht)
10. VL(x + W − cw/4, Yt + Ht + h3/2, y + H/2)
Entering "∨":
1. VL(x + cw/4, y + H/2, Yt + Ht + h3/2)
2. Draw(M3; x + cw/4, Yt + Ht; w3, h3; swap(O2))
3. Draw(opp(M2); x + cw/4 + w3, Yt; w2, Ht)
4. Draw(M1; x + cw/4 + w3 + w2, Yt; w1, Ht; swap(O1))
5. VL(x + cw/4 + w3/2, Yt + Ht/2, Yt + Ht)
6. HL(x + cw/4 + w3/2, x + cw/4 + w3, Yt + Ht/2)
7. HL(x + cw/4 + w3, x + W − cw/2, Yt + Ht + h3/2)
8. VL(x + W − cw/2, Yt + Ht + h3/2, Yt + Ht/2)
9. HL(x + W − cw/2 − w1/2, x + W − cw/4, Yt)
10. VL(x + W − cw/4, y + H/2, Yt)
)"},
      {"ο", u8R"(
Yt = y + ch/8; Hb = max(v2, v3)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, Yt)
2. Draw(M1; x + cw/2, Yt; w1, h1; O1)
3. Draw(M2; x + cw/2 + w1, Yt + h1; w2, Hb)
4. Draw(M3; x + cw/2 + w1 + w2, Yt + h1; w3, Hb; O2)
5. HL(x + cw/4, x + cw/2 + w1/2, Yt)
6. VL(x + cw/2, Yt + h1/2, Yt + h1 + Hb/2)
7. HL(x + cw/2, x + cw/2 + w1, Yt + h1 + Hb/2)
8. HL(x + cw/2 + w1, x + W − cw/4 − w3/2, Yt + h1/2)
9. VL(x + W − cw/4 − w3/2, Yt + h1/2, Yt + h1)
10. VL(x + W − cw/4, Yt + h1 + Hb/2, y + H/2)
Entering "∨":
1. VL(x + cw/4, y + H/2, Yt + h1 + Hb/2)
2. Draw(M3; x + cw/4, Yt + h1; w3, Hb; swap(O2))
3. Draw(opp(M2); x + cw/4 + w3, Yt + h1; w2, Hb)
4. Draw(M1; x + cw/4 + w3 + w2, Yt; w1, h1; swap(O1))
5. VL(x + cw/4 + w3/2, Yt + h1/2, Yt + h1)
6. HL(x + cw/4 + w3/2, x + cw/4 + w2 + w3, Yt + h1/2)
7. HL(x + cw/4 + w3 + w2, x + W − cw/2, Yt + h1 + Hb/2)
8. VL(x + W − cw/2, Yt + h1 + Hb/2, Yt + h1/2)
9. HL(x + W − cw/2 − w1/2, x + W − cw/4, Yt)
10. VL(x + W − cw/4, y + H/2, Yt)
)"},
      {"υ", u8R"(
Yt = y + ch/8; Ht = max(v1, v2)·ch; Hb = max(v3, v4)·ch; Wb = max(w3, w1 + w2)
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, Yt)
2. Draw(M1; x + cw/2, Yt; w1, Ht; O1)
3. Draw(M2; x + cw/2 + w1, Yt; w2, Ht)
4. Draw(M3; x + cw/2, Yt + Ht; Wb, Hb)
5. Draw(M4; x + cw/2 + Wb, Yt + Ht; w4, Hb; O2)
6. HL(x + cw/4, x + cw/2 + w1/2, Yt)
7. VL(x + cw/2, Yt + Ht/2, Yt + Ht + Hb/2)
8. HL(x + cw/2 + w1 + w2, x + W − cw/4 − w4/2, Yt + Ht/2)
9. VL(x + W − cw/4 − w4/2, Yt + Ht/2, Yt + Ht)
10. VL(x + W − cw/4, Yt + Ht + Hb/2, y + H/2)
Entering "∨" (the upper row is placed from the right edge):
1. VL(x + cw/4, y + H/2, Yt + Ht + Hb/2)
2. Draw(M4; x + cw/4, Yt + Ht; w4, Hb; swap(O2))
3. Draw(opp(M3); x + cw/4 + w4, Yt + Ht; Wb, Hb)
4. Draw(opp(M2); x + W − cw/2 − w1 − w2, Yt; w2, Ht)
5. Draw(M1; x + W − cw/2 − w1, Yt; w1, Ht; swap(O1))
6. VL(x + cw/4 + w4/2, Yt + Ht/2, Yt + Ht)
7. HL(x + cw/4 + w4/2, x + W − cw/2 − w1 − w2, Yt + Ht/2)
8. VL(x + W − cw/2, Yt + Ht + Hb/2, Yt + Ht/2)
9. HL(x + W − cw/2 − w1/2, x + W − cw/4, Yt)
10. VL(x + W − cw/4, y + H/2, Yt)
)"},
  };
  // The array converts to a span of seven entries in declaration order. In the two "∨" branches
  // marked as placed from the right edge, member x positions count back from x + W − cw/2 instead
  // of forward from x + cw/2. This keeps the member next to each outer rail at the same end as in
  // "∧". For example, with W = 200, cw = 16, w1 = 20, w2 = 30 and w4 = 10, the third entry's M4
  // starts at x + 200 − 8 − 60 = x + 132.
  return table;
}

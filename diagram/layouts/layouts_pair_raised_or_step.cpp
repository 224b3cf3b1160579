// Pair kinds with both three-terminal elements in one row ("θ", "μ": they touch no pen
// setting and draw no stubs), with a raised member between them, or in a step of two rows.
#include "diagram/layouts/layout_notation.h"

// Hands out seven scripts as a span over one static table. Two are single-row kinds, "θ" and "μ":
// they stretch every member to one height Hm and place all members at Y0 = y + ch/16. The other
// five place their members on two levels, joined by short VL and HL runs, and share the same
// three-step run before the test of E. In each script the ∧ list draws M1 first. The ∨ list draws
// the members in reverse order, wraps O1 and O2 in swap, and wraps any middle members in opp.
std::span<const LayoutText> PairRaisedOrStepLayoutTexts() {
  // With v1 = 2, v2 = 3 and ch = 16, "θ" gets Hm = 48 and Y0 = y + 1, and both members are drawn
  // 48 high. Its HL at Y0 runs from the centre of M1's span, x + w1/2, to the centre of M2's, x +
  // w1 + w2/2. "ι" has no size line and draws each member at its own h1 or h2. In "ξ" and "τ" the
  // top-row members share Ht. So v1 = 1, v2 = 2 and ch = 16 make both top members 32 high, and the
  // lower row starts at y + 32.
  static const LayoutText table[] = {
      {"θ", u8R"(
Hm = max(v1, v2)·ch; Y0 = y + ch/16
Entering "∧":
1. Draw(M1; x, Y0; w1, Hm; O1)
2. Draw(M2; x + w1, Y0; w2, Hm; O2)
3. HL(x + w1/2, x + w1 + w2/2, Y0)
Entering "∨":
1. Draw(M2; x, Y0; w2, Hm; swap(O2))
2. Draw(M1; x + w2, Y0; w1, Hm; swap(O1))
3. HL(x + w2/2, x + w2 + w1/2, Y0)
)"},
      {"μ", u8R"(
Hm = max(v1, v2, v3)·ch; Y0 = y + ch/16
Entering "∧":
1. Draw(M1; x, Y0; w1, Hm; O1)
2. Draw(M2; x + w1, Y0; w2, Hm)
3. Draw(M3; x + w1 + w2, Y0; w3, Hm; O2)
4. HL(x + w1/2, x + w1 + w2 + w3/2, Y0)
Entering "∨":
1. Draw(M3; x, Y0; w3, Hm; swap(O2))
2. Draw(opp(M2); x + w3, Y0; w2, Hm)
3. Draw(M1; x + w3 + w2, Y0; w1, Hm; swap(O1))
4. HL(x + w3/2, x + w3 + w2 + w1/2, Y0)
)"},
      {"ν", u8R"(
Hr = max(v1, v3)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, y + h2 + Hr/2)
2. VL(x + W − cw/4, y + H/2, y + h2 + Hr/2)
3. Draw(M1; x + cw/4, y + h2; w1, Hr; O1)
4. VL(X1 + w1/2, y + h2/2, y + h2)
5. HL(X1 + w1/2, X1 + w1, y + h2/2)
6. Draw(M2; x + cw/4 + w1, y; w2, h2)
7. Draw(M3; x + cw/4 + w1 + w2, y + h2; w3, Hr; O2)
8. VL(X3 + w3/2, y + h2/2, y + h2)
9. HL(X3 + w3/2, x + cw/4 + w1 + w2, y + h2/2)
10. HL(x + cw/4 + w1, x + cw/4 + w1 + w2, y + h2 + Hr/2)
Entering "∨":
1. VL(x + cw/4, y + H/2, y + h2 + Hr/2)
2. VL(x + W − cw/4, y + H/2, y + h2 + Hr/2)
3. Draw(M3; x + cw/4, y + h2; w3, Hr; swap(O2))
4. VL(X3 + w3/2, y + h2/2, y + h2)
5. HL(X3 + w3/2, X3 + w3, y + h2/2)
6. Draw(opp(M2); x + cw/4 + w3, y; w2, h2)
7. Draw(M1; x + cw/4 + w3 + w2, y + h2; w1, Hr; swap(O1))
8. VL(X1 + w1/2, y + h2/2, y + h2)
9. HL(X1 + w1/2, x + cw/4 + w3 + w2, y + h2/2)
10. HL(x + cw/4 + w3, x + cw/4 + w3 + w2, y + h2 + Hr/2)
)"},
      {"σ", u8R"(
Hr = max(v1, v3, v4)·ch; Wc = max(u2, u3)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, y + h2 + Hr/2)
2. VL(x + W − cw/4, y + H/2, y + h2 + Hr/2)
3. Draw(M1; x + cw/4, y + h2; w1, Hr; O1)
4. VL(X1 + w1/2, y + h2/2, y + h2)
5. HL(X1 + w1/2, X1 + w1, y + h2/2)
6. Draw(M2; x + cw/4 + w1, y; Wc, h2)
7. Draw(M3; x + cw/4 + w1, y + h2; Wc, Hr)
8. Draw(M4; x + cw/4 + w1 + Wc, y + h2; w4, Hr; O2)
9. VL(X4 + w4/2, y + h2/2, y + h2)
10. HL(X4 + w4/2, x + cw/4 + w1 + Wc, y + h2/2)
Entering "∨":
1. VL(x + cw/4, y + H/2, y + h2 + Hr/2)
2. VL(x + W − cw/4, y + H/2, y + h2 + Hr/2)
3. Draw(M4; x + cw/4, y + h2; w4, Hr; swap(O2))
4. VL(X4 + w4/2, y + h2/2, y + h2)
5. HL(X4 + w4/2, X4 + w4, y + h2/2)
6. Draw(opp(M3); x + cw/4 + w4, y + h2; Wc, Hr)
7. Draw(opp(M2); x + cw/4 + w4, y; Wc, h2)
8. Draw(M1; x + cw/4 + w4 + Wc, y + h2; w1, Hr; swap(O1))
9. VL(X1 + w1/2, y + h2/2, y + h2)
10. HL(X1 + w1/2, x + cw/4 + w4 + Wc, y + h2/2)
)"},
      {"ι", u8R"(
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, y + h1/2)
2. VL(x + W − cw/4, y + H/2, y + h1 + h2/2)
3. Draw(M1; x + cw/4, y; w1, h1; O1; 1)
4. Draw(M2; x + cw/4 + w1, y + h1; w2, h2; O2)
5. VL(x + cw/4 + w1/2, y + h1, y + h1 + h2/2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + h1 + h2/2)
7. HL(x + cw/4 + w1, x + cw/4 + w1 + w2/2, y + h1/2)
8. VL(x + cw/4 + w1 + w2/2, y + h1/2, y + h1)
Entering "∨":
1. VL(x + cw/4, y + H/2, y + h1 + h2/2)
2. VL(x + W − cw/4, y + H/2, y + h1/2)
3. Draw(M2; x + cw/4, y + h1; w2, h2; swap(O2))
4. Draw(M1; x + cw/4 + w2, y; w1, h1; swap(O1); 1)
5. VL(x + cw/4 + w2/2, y + h1/2, y + h1)
6. HL(x + cw/4 + w2/2, x + cw/4 + w2, y + h1/2)
7. HL(x + cw/4 + w2, x + cw/4 + w2 + w1/2, y + h1 + h2/2)
8. VL(x + cw/4 + w2 + w1/2, y + h1, y + h1 + h2/2)
)"},
      {"ξ", u8R"(
Ht = max(v1, v2)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, y + Ht/2)
2. VL(x + W − cw/4, y + H/2, y + Ht + h3/2)
3. Draw(M1; x + cw/4, y; w1, Ht; O1; 1)
4. Draw(M2; x + cw/4 + w1, y; w2, Ht)
5. Draw(M3; x + cw/4 + w1 + w2, y + Ht; w3, h3; O2)
6. VL(x + cw/4 + w1/2, y + Ht, y + Ht + h3/2)
7. HL(x + cw/4 + w1/2, x + cw/4 + w1 + w2, y + Ht + h3/2)
8. HL(x + cw/4 + w1 + w2, x + cw/4 + w1 + w2 + w3/2, y + Ht/2)
9. VL(x + cw/4 + w1 + w2 + w3/2, y + Ht/2, y + Ht)
Entering "∨":
1. VL(x + cw/4, y + H/2, y + Ht + h3/2)
2. VL(x + W − cw/4, y + H/2, y + Ht/2)
3. Draw(M3; x + cw/4, y + Ht; w3, h3; swap(O2))
4. Draw(opp(M2); x + cw/4 + w3, y; w2, Ht)
5. Draw(M1; x + cw/4 + w3 + w2, y; w1, Ht; swap(O1); 1)
6. VL(x + cw/4 + w3/2, y + Ht/2, y + Ht)
7. HL(x + cw/4 + w3/2, x + cw/4 + w3, y + Ht/2)
8. HL(x + cw/4 + w3, x + cw/4 + w3 + w2 + w1/2, y + Ht + h3/2)
9. VL(x + cw/4 + w3 + w2 + w1/2, y + Ht, y + Ht + h3/2)
)"},
      {"τ", u8R"(
Ht = max(v1, v2)·ch; Hb = max(v3, v4)·ch; Wc = max(u2, u3)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + H/2, y + Ht/2)
2. VL(x + W − cw/4, y + H/2, y + Ht + Hb/2)
3. Draw(M1; x + cw/4, y; w1, Ht; O1; 1)
4. Draw(M2; x + cw/4 + w1, y; Wc, Ht)
5. Draw(M3; x + cw/4 + w1, y + Ht; Wc, Hb)
6. Draw(M4; x + cw/4 + w1 + Wc, y + Ht; w4, Hb; O2)
7. VL(x + cw/4 + w1/2, y + Ht, y + Ht + Hb/2)
8. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + Ht + Hb/2)
9. HL(x + cw/4 + w1 + Wc, x + cw/4 + w1 + Wc + w4/2, y + Ht/2)
10. VL(x + cw/4 + w1 + Wc + w4/2, y + Ht/2, y + Ht)
Entering "∨":
1. VL(x + cw/4, y + H/2, y + Ht + Hb/2)
2. VL(x + W − cw/4, y + H/2, y + Ht/2)
3. Draw(M4; x + cw/4, y + Ht; w4, Hb; swap(O2))
4. Draw(opp(M3); x + cw/4 + w4, y + Ht; Wc, Hb)
5. Draw(opp(M2); x + cw/4 + w4, y; Wc, Ht)
6. Draw(M1; x + cw/4 + w4 + Wc, y; w1, Ht; swap(O1); 1)
7. VL(x + cw/4 + w4/2, y + Ht/2, y + Ht)
8. HL(x + cw/4 + w4/2, x + cw/4 + w4, y + Ht/2)
9. HL(x + cw/4 + w4 + Wc, x + cw/4 + w4 + Wc + w1/2, y + Ht + Hb/2)
10. VL(x + cw/4 + w4 + Wc + w1/2, y + Ht, y + Ht + Hb/2)
)"},
  };
  // Returns a span over all seven entries. The static storage makes the returned view valid after
  // the call and the same on every call.
  return table;
}

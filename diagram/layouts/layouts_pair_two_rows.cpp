// Pair kinds in two rows between end rails: A over B in one column, A's third terminal led
// down and B's up. Each branch opens with the two rails and closes with the two rail dots.
#include "diagram/layouts/layout_notation.h"

// Returns a view over the six pair kinds "а" to "е". The array is a function-local static, so it
// is built once on the first call and lasts until the program ends. The returned span therefore
// stays valid and may be kept by the caller. Every kind keeps the same frame: the rail steps at x
// + cw/4 and x + W − cw/4 run from y + Ht/2 to y + Ht + Hb/2. With Ht = 40 and Hb = 30 they span y
// + 20 to y + 55. The upper row takes height Ht and the lower row Hb.
std::span<const LayoutText> PairTwoRowLayoutTexts() {
  // Each entry pairs a kind mark with a raw UTF-8 text, so the line breaks and symbols such as "·"
  // and "−" stay as written, and each text opens with the newline that follows "(". Entering "∧",
  // side members are drawn as given, M1 carries O1 and a trailing 1, and the lower element carries
  // O2. Entering "∨", the columns are mirrored, each side member is wrapped in opp(...) and O1, O2
  // become swap(O1), swap(O2). M1 and the element with O2 are never wrapped in opp. For "а" with
  // w2 = 16 and cw = 8, M1 starts at x + 18 entering "∧" and at x + 2 entering "∨".
  static const LayoutText table[] = {
      {"а", u8R"(
Wa = max(u1, u3)·cw; Ht = max(v1, v2)·ch; Hb = h3
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. Draw(M2; x + cw/4, y; w2, Ht)
2. Draw(M1; x + cw/4 + w2, y; Wa, Ht; O1; 1)
3. Draw(M3; x + cw/4 + w2, y + Ht; Wa, h3; O2)
4. HL(x + cw/4, x + cw/4 + w2, y + Ht + h3/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. Draw(opp(M2); x + cw/4 + Wa, y; w2, Ht)
2. Draw(M1; x + cw/4, y; Wa, Ht; swap(O1); 1)
3. Draw(M3; x + cw/4, y + Ht; Wa, h3; swap(O2))
4. HL(x + W − cw/4, x + W − cw/4 − w2, y + Ht + h3/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"б", u8R"(
Wa = max(u1, u4)·cw; Ht = max(v1, v2, v3)·ch; Hb = h4
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. Draw(M2; x + cw/4, y; w2, Ht)
2. Draw(M1; x + cw/4 + w2, y; Wa, Ht; O1; 1)
3. Draw(M3; x + cw/4 + w2 + Wa, y; w3, Ht)
4. Draw(M4; x + cw/4 + w2, y + Ht; Wa, h4; O2)
5. HL(x + cw/4, x + cw/4 + w2, y + Ht + h4/2)
6. HL(x + W − cw/4, x + W − cw/4 − w3, y + Ht + h4/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. Draw(opp(M3); x + cw/4, y; w3, Ht)
2. Draw(M1; x + cw/4 + w3, y; Wa, Ht; swap(O1); 1)
3. Draw(opp(M2); x + cw/4 + w3 + Wa, y; w2, Ht)
4. Draw(M4; x + cw/4 + w3, y + Ht; Wa, h4; swap(O2))
5. HL(x + cw/4, x + cw/4 + w3, y + Ht + h4/2)
6. HL(x + W − cw/4, x + W − cw/4 − w2, y + Ht + h4/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"в", u8R"(
Wa = max(u1, u4)·cw; Wc = max(u2, u3)·cw; Ht = max(v1, v2)·ch; Hb = max(v3, v4)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. Draw(M2; x + cw/4, y; Wc, Ht)
2. Draw(M1; x + cw/4 + Wc, y; Wa, Ht; O1; 1)
3. Draw(M3; x + cw/4, y + Ht; Wc, Hb)
4. Draw(M4; x + cw/4 + Wc, y + Ht; Wa, Hb; O2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. Draw(M1; x + cw/4, y; Wa, Ht; swap(O1); 1)
2. Draw(opp(M2); x + cw/4 + Wa, y; Wc, Ht)
3. Draw(M4; x + cw/4, y + Ht; Wa, Hb; swap(O2))
4. Draw(opp(M3); x + cw/4 + Wa, y + Ht; Wc, Hb)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"г", u8R"(
Wa = max(u1, u4)·cw; Ht = max(v1, v2)·ch; Hb = max(v3, v4)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. Draw(M2; x + cw/4, y; w2, Ht)
2. Draw(M1; x + cw/4 + w2, y; Wa, Ht; O1; 1)
3. Draw(M4; x + cw/4 + w2, y + Ht; Wa, Hb; O2)
4. Draw(M3; x + cw/4 + w2 + Wa, y + Ht; w3, Hb)
5. HL(x + cw/4, x + cw/4 + w2, y + Ht + Hb/2)
6. HL(x + W − cw/4, x + W − cw/4 − w3, y + Ht/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. HL(x + cw/4, x + cw/4 + w3, y + Ht/2)
2. Draw(M1; x + cw/4 + w3, y; Wa, Ht; swap(O1); 1)
3. Draw(opp(M2); x + cw/4 + Wa + w3, y; w2, Ht)
4. Draw(M4; x + cw/4 + w3, y + Ht; Wa, Hb; swap(O2))
5. Draw(opp(M3); x + cw/4, y + Ht; w3, Hb)
6. HL(x + W − cw/4, x + W − cw/4 − w2, y + Ht + Hb/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"д", u8R"(
Wa = max(u1, u5)·cw; Wc = max(u2, u4)·cw; Ht = max(v1, v2, v3)·ch; Hb = max(v4, v5)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. Draw(M2; x + cw/4, y; Wc, Ht)
2. Draw(M1; x + cw/4 + Wc, y; Wa, Ht; O1; 1)
3. Draw(M3; x + cw/4 + Wc + Wa, y; w3, Ht)
4. Draw(M4; x + cw/4, y + Ht; Wc, Hb)
5. Draw(M5; x + cw/4 + Wc, y + Ht; Wa, Hb; O2)
6. HL(x + W − cw/4, x + W − cw/4 − w3, y + Ht + Hb/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. Draw(opp(M3); x + cw/4, y; w3, Ht)
2. Draw(M1; x + cw/4 + w3, y; Wa, Ht; swap(O1); 1)
3. Draw(opp(M2); x + cw/4 + w3 + Wa, y; Wc, Ht)
4. Draw(M5; x + cw/4 + w3, y + Ht; Wa, Hb; swap(O2))
5. Draw(opp(M4); x + cw/4 + w3 + Wa, y + Ht; Wc, Hb)
6. HL(x + cw/4, x + cw/4 + w3, y + Ht + Hb/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"е", u8R"(
Wa = max(u1, u6)·cw; Wc = max(u2, u4)·cw; Wd = max(u3, u5)·cw; Ht = max(v1, v2, v3)·ch; Hb = max(v4, v5, v6)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. Draw(M2; x + cw/4, y; Wc, Ht)
2. Draw(M1; x + cw/4 + Wc, y; Wa, Ht; O1; 1)
3. Draw(M3; x + cw/4 + Wc + Wa, y; Wd, Ht)
4. Draw(M4; x + cw/4, y + Ht; Wc, Hb)
5. Draw(M6; x + cw/4 + Wc, y + Ht; Wa, Hb; O2)
6. Draw(M5; x + cw/4 + Wc + Wa, y + Ht; Wd, Hb)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
VL(x + cw/4, y + Ht/2, y + Ht + Hb/2)
VL(x + W − cw/4, y + Ht/2, y + Ht + Hb/2)
1. Draw(opp(M3); x + cw/4, y; Wd, Ht)
2. Draw(M1; x + cw/4 + Wd, y; Wa, Ht; swap(O1); 1)
3. Draw(opp(M2); x + cw/4 + Wd + Wa, y; Wc, Ht)
4. Draw(opp(M5); x + cw/4, y + Ht; Wd, Hb)
5. Draw(M6; x + cw/4 + Wd, y + Ht; Wa, Hb; swap(O2))
6. Draw(opp(M4); x + cw/4 + Wd + Wa, y + Ht; Wc, Hb)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
  };
  // The array converts to a span of its six entries, so an entry added to the table is counted
  // without other changes. In "в" and "е" the shared column widths Wa, Wc and Wd keep upper and
  // lower cells aligned, so those kinds have no HL steps. "а", "б", "г" and "д" add HL steps at a
  // row midline across each width that one row leaves empty beside its neighbour. For example, "а"
  // covers w2 at y + Ht + h3/2, and "г" covers w3 at y + Ht/2.
  return table;
}

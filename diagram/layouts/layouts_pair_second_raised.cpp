// Pair kinds with A in the bottom row and B raised beyond A's far end, both third terminals
// led up. "п" tests whether B's middle, h2 + h3/2, lies at or above the element's wire H/2
// (within 1e-7), and starts its rail and places its dot on B's side by that test.
#include "diagram/layouts/layout_notation.h"

// Returns a view over the six layout entries below, in the order they are written. The array is a
// function-local static, so the span stays valid for the rest of the program and every call sees
// the same storage. Callers get the same return type from the other pair tables in this directory,
// so each table can be looked up the same way. Each raw string begins with a line break right
// after its opening delimiter. Its "−" and "·" are kept as written, since raw strings do no escape
// processing.
std::span<const LayoutText> PairSecondRaisedLayoutTexts() {
  // Each entry pairs a kind key with its layout text. A text first names its derived sizes, such
  // as Hb or Wc, then the steps shared before the test of E, then an "∧" branch and an "∨" branch.
  // The "∨" branch lays the same parts out in mirror order, swapping the O argument and writing
  // some M as opp(M). For "н" with v1 = 2, v2 = 3 and ch = 16, Hb = 3·16 = 48, so M2 and M1 are
  // both drawn 48 tall and the bottom wire runs at y + H − 24.
  static const LayoutText table[] = {
      {"м", u8R"(
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H − h1/2)
2. VL(x + W − cw/4, y + ch/8 + h2/2, y + H − h1/2)
3. Draw(M1; x + cw/4, y + ch/8 + h2; w1, h1; O1)
4. HL(x + cw/4 + w1, x + W − cw/4, y + H − h1/2)
5. VL(x + cw/4 + w1/2, y + ch/8 + h2/2, y + ch/8 + h2)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + ch/8 + h2/2)
7. Draw(M2; x + cw/4 + w1, y + ch/8; w2, h2; O2)
8. HL(x + cw/4, x + W − cw/4 − w2/2, y + ch/8)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
1. VL(x + cw/4, y + ch/8 + h2/2, y + H − h1/2)
2. VL(x + W − cw/4, y + ch/8, y + H − h1/2)
3. Draw(M2; x + cw/4, y + ch/8; w2, h2; swap(O2))
4. HL(x + cw/4 + w2/2, x + W − cw/4, y + ch/8)
5. HL(x + cw/4 + w2, x + cw/4 + w2 + w1/2, y + ch/8 + h2/2)
6. VL(x + W − cw/4 − w1/2, y + ch/8 + h2/2, y + ch/8 + h2)
7. Draw(M1; x + cw/4 + w2, y + ch/8 + h2; w1, h1; swap(O1))
8. HL(x + cw/4, x + W − cw/4 − w1, y + H − h1/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"н", u8R"(
Hb = max(v1, v2)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H − Hb/2)
2. VL(x + W − cw/4, y + ch/8 + h3/2, y + H − Hb/2)
3. Draw(M2; x + cw/4, y + ch/8 + h3; w2, Hb)
4. Draw(M1; x + cw/4 + w2, y + ch/8 + h3; w1, Hb; O1)
5. HL(x + cw/4 + w2 + w1, x + W − cw/4, y + H − Hb/2)
6. VL(x + cw/4 + w2 + w1/2, y + ch/8 + h3/2, y + ch/8 + h3)
7. HL(x + cw/4 + w2 + w1/2, x + cw/4 + w2 + w1, y + ch/8 + h3/2)
8. Draw(M3; x + cw/4 + w2 + w1, y + ch/8; w3, h3; O2)
9. HL(x + cw/4, x + W − cw/4 − w3/2, y + ch/8)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
1. VL(x + cw/4, y + ch/8 + h3/2, y + H − Hb/2)
2. VL(x + W − cw/4, y + ch/8, y + H − Hb/2)
3. Draw(M3; x + cw/4, y + ch/8; w3, h3; swap(O2))
4. HL(x + cw/4 + w3/2, x + W − cw/4, y + ch/8)
5. HL(x + cw/4 + w3 + w1/2, x + cw/4 + w3, y + ch/8 + h3/2)
6. VL(x + cw/4 + w3 + w1/2, y + ch/8 + h3/2, y + ch/8 + h3)
7. Draw(M1; x + cw/4 + w3, y + ch/8 + h3; w1, Hb; swap(O1))
8. Draw(opp(M2); x + cw/4 + w3 + w1, y + ch/8 + h3; w2, Hb)
9. HL(x + cw/4, x + cw/4 + w3, y + H − Hb/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"о", u8R"(
Hb = max(v1, v2)·ch; Wc = max(u2, u3)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H − Hb/2)
2. VL(x + W − cw/4, y + ch/8 + h3/2, y + H − Hb/2)
3. Draw(M1; x + cw/4, y + ch/8 + h3; w1, Hb; O1)
4. Draw(M2; x + cw/4 + w1, y + ch/8 + h3; Wc, Hb)
5. VL(x + cw/4 + w1/2, y + ch/8 + h3/2, y + ch/8 + h3)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + ch/8 + h3/2)
7. Draw(M3; x + cw/4 + w1, y + ch/8; Wc, h3; O2)
8. HL(x + cw/4, x + W − cw/4 − Wc/2, y + ch/8)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
1. VL(x + cw/4, y + ch/8 + h3/2, y + H − Hb/2)
2. VL(x + W − cw/4, y + ch/8, y + H − Hb/2)
3. Draw(M3; x + cw/4, y + ch/8; Wc, h3; swap(O2))
4. HL(x + cw/4 + Wc/2, x + W − cw/4, y + ch/8)
5. HL(x + cw/4 + Wc + w1/2, x + cw/4 + Wc, y + ch/8 + h3/2)
6. VL(x + cw/4 + Wc + w1/2, y + ch/8 + h3/2, y + ch/8 + h3)
7. Draw(opp(M2); x + cw/4, y + ch/8 + h3; Wc, Hb)
8. Draw(M1; x + cw/4 + Wc, y + ch/8 + h3; w1, Hb; swap(O1))
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"п", u8R"(
Wc = max(u1, u2)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + h2/2, y + H − h1/2)
2. If h2 + h3/2 ≤ H/2: VL(x + W − cw/4, y + h2 + h3/2, y + H − h1/2); otherwise VL(x + W − cw/4, y + H/2, y + H − h1/2)
3. Draw(M1; x + cw/4, y + h2 + h3; Wc, h1; O1)
4. HL(x + cw/4 + Wc, x + W − cw/4, y + H − h1/2)
5. VL(x + cw/4 + Wc/2, y + h2 + h3/2, y + h2 + h3)
6. HL(x + cw/4 + Wc/2, x + cw/4 + Wc, y + h2 + h3/2)
7. Draw(M3; x + cw/4 + Wc, y + h2; w3, h3; O2)
8. Draw(M2; x + cw/4, y; Wc, h2)
9. HL(x + cw/4 + Wc, x + cw/4 + Wc + w3/2, y + h2/2)
10. VL(x + cw/4 + Wc + w3/2, y + h2/2, y + h2)
11. pen width 5
11. Dot(x + cw/4, y + H/2)
11. if h2 + h3/2 ≤ H/2: Dot(x + W − cw/4, y + H/2); otherwise Dot(x + W − cw/4, y + h2 + h3/2)
11. pen width 0
Entering "∨":
1. If h2 + h3/2 ≤ H/2: VL(x + cw/4, y + h2 + h3/2, y + H − h1/2); otherwise VL(x + cw/4, y + H − h1/2, y + H/2)
2. VL(x + W − cw/4, y + h2/2, y + H − h1/2)
3. HL(x + cw/4, x + cw/4 + w3, y + H − h1/2)
4. Draw(M3; x + cw/4, y + h2; w3, h3; swap(O2))
5. VL(x + cw/4 + w3/2, y + h2/2, y + h2)
6. HL(x + cw/4 + w3/2, x + cw/4 + w3, y + h2/2)
7. HL(x + cw/4 + w3 + Wc/2, x + cw/4 + w3, y + h2 + h3/2)
8. VL(x + cw/4 + w3 + Wc/2, y + h2 + h3/2, y + h2 + h3)
9. Draw(M1; x + cw/4 + w3, y + h2 + h3; Wc, h1; swap(O1))
10. Draw(opp(M2); x + cw/4 + w3, y; Wc, h2)
11. pen width 5
11. if h2 + h3/2 ≤ H/2: Dot(x + cw/4, y + H/2); otherwise Dot(x + cw/4, y + h2 + h3/2)
11. Dot(x + W − cw/4, y + H/2)
11. pen width 0
)"},
      {"р", u8R"(
Ht = max(v2, v3)·ch
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H − h1/2)
2. VL(x + W − cw/4, y + ch/8 + Ht/2, y + H − h1/2)
3. Draw(M1; x + cw/4, y + ch/8 + Ht; w1, h1; O1)
4. HL(x + cw/4 + w1, x + W − cw/4, y + H − h1/2)
5. VL(x + cw/4 + w1/2, y + ch/8 + Ht/2, y + ch/8 + Ht)
6. HL(x + cw/4 + w1/2, x + cw/4 + w1, y + ch/8 + Ht/2)
7. Draw(M3; x + cw/4 + w1, y + ch/8; w3, Ht; O2)
8. Draw(M2; x + cw/4 + w1 + w3, y + ch/8; w2, Ht)
9. HL(x + cw/4, x + cw/4 + w1 + w3/2, y + ch/8)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
1. VL(x + cw/4, y + ch/8 + Ht/2, y + H − h1/2)
2. VL(x + W − cw/4, y + ch/8, y + H − h1/2)
3. Draw(opp(M2); x + cw/4, y + ch/8; w2, Ht)
4. Draw(M3; x + cw/4 + w2, y + ch/8; w3, Ht; swap(O2))
5. HL(x + cw/4 + w2 + w3/2, x + W − cw/4, y + ch/8)
6. HL(x + cw/4 + w2 + w3 + w1/2, x + cw/4 + w2 + w3, y + ch/8 + Ht/2)
7. VL(x + cw/4 + w2 + w3 + w1/2, y + ch/8 + Ht/2, y + ch/8 + Ht)
8. Draw(M1; x + cw/4 + w2 + w3, y + ch/8 + Ht; w1, h1; swap(O1))
9. HL(x + cw/4, x + cw/4 + w2 + w3, y + H − h1/2)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
      {"с", u8R"(
Hb = max(v1, v2, v3)·ch; Wc = max(u3, u4)·cw
Before the test of E:
1. pen width 0
2. HL(x, x + cw/4, y + H/2)
3. HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, y + ch/8, y + H − Hb/2)
2. VL(x + W − cw/4, y + ch/8 + h4/2, y + H − Hb/2)
3. Draw(M2; x + cw/4, y + ch/8 + h4; w2, Hb)
4. Draw(M1; x + cw/4 + w2, y + ch/8 + h4; w1, Hb; O1)
5. Draw(M3; x + cw/4 + w1 + w2, y + ch/8 + h4; Wc, Hb)
6. VL(x + cw/4 + w2 + w1/2, y + ch/8 + h4/2, y + ch/8 + h4)
7. HL(x + cw/4 + w2 + w1/2, x + cw/4 + w2 + w1, y + ch/8 + h4/2)
8. Draw(M4; x + cw/4 + w2 + w1, y + ch/8; Wc, h4; O2)
9. HL(x + cw/4, x + cw/4 + w1 + w2 + Wc/2, y + ch/8)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
Entering "∨":
1. VL(x + cw/4, y + ch/8 + h4/2, y + H − Hb/2)
2. VL(x + W − cw/4, y + ch/8, y + H − Hb/2)
3. Draw(M4; x + cw/4, y + ch/8; Wc, h4; swap(O2))
4. HL(x + cw/4 + Wc/2, x + W − cw/4, y + ch/8)
5. HL(x + cw/4 + Wc, x + cw/4 + Wc + w1/2, y + ch/8 + h4/2)
6. VL(x + cw/4 + Wc + w1/2, y + ch/8 + h4/2, y + ch/8 + h4)
7. Draw(opp(M3); x + cw/4, y + ch/8 + h4; Wc, Hb)
8. Draw(M1; x + cw/4 + Wc, y + ch/8 + h4; w1, Hb; swap(O1))
9. Draw(opp(M2); x + cw/4 + Wc + w1, y + ch/8 + h4; w2, Hb)
pen width 5; Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + H/2); pen width 0
)"},
  };
  // Worked case for the test in "п", entered at "∧". With h2 = 20, h3 = 10 and H = 60, h2 + h3/2 =
  // 25 ≤ 30. The right rail therefore starts at y + 25, and its dot stays at y + H/2 = y + 30.
  // With h2 = 40 instead, 45 > 30. The rail then starts at y + 30 and the dot moves to y + 45,
  // where B's middle meets the rail. The returned span's size comes from the array itself, so
  // adding or removing an entry needs no separate count.
  return table;
}

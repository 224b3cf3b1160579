// Stacked pairs between a top and a bottom wire: both third terminals are led straight to
// the entry rail. "ㄡ", "┌" and "┎" share one list over a grid of cells (written out kind
// by kind); "ω" has lists of its own.
// Yt1, Yt2 and Yt3 are the row tops, reals: after a Draw of Mk the notation's Yk is that
// member's whole-pixel top, so the row tops go by other names.
#include "diagram/layouts/layout_pair_tables.h"

// Returns a view over a table that is built on the first call and shared by every later call. No
// member row sits above or below the pair. Row 1 starts ch/8 below y, and the bottom wire runs
// ch/8 above y + H. Both ends of the entry rail are therefore fixed by the cell height, not by
// member sizes. With ch = 16, for example, the rail runs from y + 2 to y + H − 2.
std::span<const LayoutText> PairStackedTopBottomWireLayoutTexts() {
  // No list here tests a or b, and all four place both dots at y + H/2. In every "∧" half, and in
  // the "∨" halves of the three shared-grid kinds, the exit rail spans the two row centres, Yt1 +
  // R1/2 to Yt2 + R2/2. The "ω" list computes no X names. Its "∧" half places columns from the
  // fixed offset x + cw/2, and its "∨" half measures back from x + W − cw/2. With x = 0, cw = 8
  // and Cp = 40, for example, the "∧" half draws M1 at 4 and starts the row 1 exit wire at 44.
  static const LayoutText table[] = {
      {"ㄡ", u8R"(
Cm = 0; Cp = max(u1, u4)·cw; Cr = max(u2, u3)·cw; R1 = max(v1, v2)·ch; R2 = max(v3, v4)·ch; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/2
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, Yt1, y + H − ch/8)
2. VL(x + W − cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(M1; Xp, Yt1; Cp, R1; O1)
4. Draw(M2; Xr, Yt1; Cr, R1)
5. Draw(M4; Xp, Yt2; Cp, R2; O2; 1)
6. Draw(M3; Xr, Yt2; Cr, R2)
7. HL(x + cw/4, Xp + Cp/2, Yt1)
8. HL(x + cw/4, Xp + Cp/2, Yt3)
9. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. VL(x + W − cw/4, Yt1, y + H − ch/8)
2. VL(x + cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(opp(M2); x + cw/4, Yt1; Cr, R1)
4. Draw(opp(M3); x + cw/4, Yt2; Cr, R2)
5. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
6. Draw(M4; Xp, Yt2; Cp, R2; swap(O2); 1)
7. HL(Xp + Cp/2, x + W − cw/4, Yt1)
8. HL(Xp + Cp/2, x + W − cw/4, y + H − ch/8)
9. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. pen width 0
)"},
      {"┌", u8R"(
Cm = w2; Cp = max(u1, u4)·cw; Cr = w3; R1 = max(v1, v3)·ch; R2 = max(v2, v4)·ch; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/2
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, Yt1, y + H − ch/8)
2. VL(x + W − cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(M2; Xm, Yt2; Cm, R2)
4. Draw(M1; Xp, Yt1; Cp, R1; O1)
5. Draw(M3; Xr, Yt1; Cr, R1)
6. Draw(M4; Xp, Yt2; Cp, R2; O2; 1)
7. HL(Xm, Xp, Yt1 + R1/2)
8. HL(x + cw/4, Xp + Cp/2, Yt1)
9. HL(x + cw/4, Xp + Cp/2, Yt3)
10. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
11. HL(Xr, x + W − cw/4, Yt2 + R2/2)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W − cw/4, y + H/2)
15. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. VL(x + W − cw/4, Yt1, y + H − ch/8)
2. VL(x + cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(opp(M3); x + cw/4, Yt1; Cr, R1)
4. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
5. Draw(M4; Xp, Yt2; Cp, R2; swap(O2); 1)
6. Draw(opp(M2); Xm, Yt2; Cm, R2)
7. HL(Xm, Xl, Yt1 + R1/2)
8. HL(Xp + Cp/2, x + W − cw/4, Yt1)
9. HL(Xp + Cp/2, x + W − cw/4, Yt3)
10. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
11. HL(x + cw/4, Xp, Yt2 + R2/2)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W − cw/4, y + H/2)
15. pen width 0
)"},
      {"┎", u8R"(
Cm = w2; Cp = max(u1, u5)·cw; Cr = max(u3, u4)·cw; R1 = max(v1, v3)·ch; R2 = max(v2, v4, v5)·ch; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
Xm = x + cw/2
Xp = Xm + Cm
Xr = Xp + Cp
1. VL(x + cw/4, Yt1, y + H − ch/8)
2. VL(x + W − cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(M1; Xp, Yt1; Cp, R1; O1)
4. Draw(M3; Xr, Yt1; Cr, R1)
5. Draw(M2; Xm, Yt2; Cm, R2)
6. Draw(M5; Xp, Yt2; Cp, R2; O2; 1)
7. Draw(M4; Xr, Yt2; Cr, R2)
8. HL(Xm, Xp, Yt1 + R1/2)
9. HL(x + cw/4, Xp + Cp/2, Yt1)
10. HL(x + cw/4, Xp + Cp/2, Yt3)
11. VL(Xm, Yt1 + R1/2, Yt2 + R2/2)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W − cw/4, y + H/2)
15. pen width 0
Entering "∨":
Xp = x + cw/4 + Cr
Xm = Xp + Cp
Xl = Xm + Cm
1. VL(x + W − cw/4, Yt1, y + H − ch/8)
2. VL(x + cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(opp(M3); x + cw/4, Yt1; Cr, R1)
4. Draw(opp(M4); x + cw/4, Yt2; Cr, R2)
5. Draw(M1; Xp, Yt1; Cp, R1; swap(O1))
6. Draw(M5; Xp, Yt2; Cp, R2; swap(O2); 1)
7. Draw(opp(M2); Xm, Yt2; Cm, R2)
8. HL(Xm, Xl, Yt1 + R1/2)
9. HL(Xp + Cp/2, x + W − cw/4, Yt1)
10. HL(Xp + Cp/2, x + W − cw/4, y + H − ch/8)
11. VL(Xl, Yt1 + R1/2, Yt2 + R2/2)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W − cw/4, y + H/2)
15. pen width 0
)"},
      {"ω", u8R"(
R1 = h1; R2 = max(v2, v3)·ch; Cp = max(u1, u2)·cw; Cr = w3; Yt1 = y + ch/8; Yt2 = Yt1 + R1; Yt3 = Yt2 + R2
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. VL(x + cw/4, Yt1, y + H − ch/8)
2. VL(x + W − cw/4, Yt1 + R1/2, Yt2 + R2/2)
3. Draw(M1; x + cw/2, Yt1; Cp, R1; O1)
4. HL(x + cw/4, x + cw/2 + Cp/2, Yt1)
5. HL(x + cw/2 + Cp, x + W − cw/4, Yt1 + R1/2)
6. VL(x + cw/2, Yt1 + R1/2, Yt2 + R2/2)
7. Draw(M2; x + cw/2, Yt2; Cp, R2; "")
8. Draw(M3; x + cw/2 + Cp, Yt2; Cr, R2; O2; 1)
9. HL(x + cw/4, x + W − cw/4 − Cr/2, y + H − ch/8)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. pen width 0
Entering "∨":
1. VL(x + cw/4, Yt1 + R1/2, y + H − ch/8 − R2/2)
2. VL(x + W − cw/4, Yt1, y + H − ch/8)
3. Draw(M1; x + cw/4 + Cr, Yt1; Cp, R1; swap(O1))
4. HL(x + W − cw/4, x + W − cw/2 − Cp/2, Yt1)
5. HL(x + cw/4, x + W − cw/2 − Cp, Yt1 + R1/2)
6. VL(x + W − cw/2, Yt1 + R1/2, Yt2 + R2/2)
7. Draw(opp(M2); x + cw/4 + Cr, Yt2; Cp, R2; "")
8. Draw(M3; x + cw/4, Yt2; Cr, R2; swap(O2); 1)
9. HL(x + cw/4 + Cr/2, x + W − cw/4, y + H − ch/8)
10. pen width 5
11. Dot(x + cw/4, y + H/2)
12. Dot(x + W − cw/4, y + H/2)
13. pen width 0
)"},
  };
  // Converts the four-entry array to a span. The array's static storage keeps the view valid once
  // the function returns.
  return table;
}

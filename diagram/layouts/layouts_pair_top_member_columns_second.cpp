// Pairs in two columns between two rails with a member alone in a top row (second group).
#include "diagram/layouts/layout_pair_tables.h"

// Returns a view over a fixed table of layout recipes, one per key, for pairs set in two columns
// between rails with one member alone in a row above. Each recipe is plain text with four parts: a
// line of derived sizes, a short preamble run before E is tested, an "∧" branch and an "∨" branch.
// The "∨" branch places the same members in mirrored order. It passes opp(M) or swap(O) where "∧"
// passes M or O, and its rail and dot steps trade x + cw/4 with x + W − cw/4.
std::span<const LayoutText> PairTopMemberColumnSecondLayoutTexts() {
  // Built once on first call as a function-local static, so the returned span stays valid for the
  // rest of the program and every call shares the same storage. Sizes in each header follow one
  // pattern. In the first entry, with v1 = 1, v2 = 2, v5 = v6 = 1 and ch = 16, R = max(1, 2, 1,
  // 1)·16 = 32. With w4 = 60, w1 = 20 and w2 = 30, Wa = max(60, 50) = 60, so step 4 fills the gap
  // from x + cw/4 + 50 to x + cw/4 + 60 at y + h4 + R/2.
  static const LayoutText table[] = {
      {"ㄋ", u8R"(
R = max(v1, v2, v5, v6)·ch; Wa = max(w4, w1 + w2); Wb = max(u3, u5 + u6)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M4; x + cw/4, y; Wa, h4)
2. Draw(M2; x + cw/4, y + h4; w2, R)
3. Draw(M1; x + cw/4 + w2, y + h4; w1, R; O1; 1)
4. Only if w2 + w1 < Wa: HL(x + cw/4 + w2 + w1, x + cw/4 + Wa, y + h4 + R/2)
5. Draw(M6; x + cw/4 + Wa, y + h4; w6, R; O2)
6. Draw(M5; x + cw/4 + Wa + w6, y + h4; w5, R)
7. Draw(M3; x + cw/4 + Wa, y + h4 + R; Wb, h3)
8. Only if w5 + w6 < Wb: HL(x + cw/4 + Wa + w5 + w6, x + W − cw/4, y + h4 + R/2)
9. If h4 + R/2 < H/2: VL(x + cw/4, y + h4/2, y + H/2); VL(x + W − cw/4, y + h4 + R + h3/2, y + h4 + R/2). Otherwise: VL(x + cw/4, y + h4/2, y + h4 + R/2); VL(x + W − cw/4, y + h4 + R + h3/2, y + H/2)
10. HL(x + cw/4 + Wa, x + cw/4 + Wa + w6/2, y + h4/2)
11. VL(x + cw/4 + Wa + w6/2, y + h4/2, y + h4)
12. VL(x + cw/4 + w2 + w1/2, y + h4 + R, y + h4 + R + h3/2)
13. HL(x + cw/4 + w2 + w1/2, x + cw/4 + Wa, y + h4 + R + h3/2)
14. pen width 5
15. If h4 + R/2 < H/2: Dot(x + cw/4, y + h4 + R/2); Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + h4 + R/2)
16. pen width 0
Entering "∨":
1. Draw(opp(M5); x + cw/4, y + h4; w5, R)
2. Draw(M6; x + cw/4 + w5, y + h4; w6, R; swap(O2))
3. Draw(opp(M3); x + cw/4, y + h4 + R; Wb, h3)
4. Only if w5 + w6 < Wb: HL(x + cw/4 + w5 + w6, x + cw/4 + Wb, y + h4 + R/2)
5. Draw(opp(M4); x + cw/4 + Wb, y; Wa, h4)
6. Draw(M1; x + cw/4 + Wb, y + h4; w1, R; swap(O1); 1)
7. Draw(opp(M2); x + cw/4 + Wb + w1, y + h4; w2, R)
8. Only if Wa > w1 + w2: HL(x + cw/4 + Wb + w1 + w2, x + W − cw/4, y + h4 + R/2)
9. If h4 + R/2 < H/2: VL(x + W − cw/4, y + h4/2, y + H/2); VL(x + cw/4, y + h4 + R + h3/2, y + h4 + R/2). Otherwise: VL(x + W − cw/4, y + h4/2, y + h4 + R/2); VL(x + cw/4, y + h4 + R + h3/2, y + H/2)
10. HL(x + cw/4 + Wb, x + cw/4 + Wb + w1/2, y + h4 + R + h3/2)
11. VL(x + cw/4 + Wb + w1/2, y + h4 + R + h3/2, y + h4 + R)
12. VL(x + cw/4 + w5 + w6/2, y + h4/2, y + h4)
13. HL(x + cw/4 + w5 + w6/2, x + cw/4 + Wb, y + h4/2)
14. pen width 5
15. If h4 + R/2 < H/2: Dot(x + W − cw/4, y + h4 + R/2); Dot(x + cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + H/2); Dot(x + cw/4, y + h4 + R/2)
16. pen width 0
)"},
      {"ㄜ", u8R"(
R = max(v1, v2, v3, v5)·ch; Wa = max(w4, w1 + w3)
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M4; x + cw/4, y; Wa, h4)
2. Draw(M3; x + cw/4, y + h4; w3, R)
3. Draw(M1; x + cw/4 + w3, y + h4; w1, R; O1; 1)
4. Only if Wa > w1 + w3: HL(x + cw/4 + w3 + w1, x + cw/4 + Wa, y + h4 + R/2)
5. Draw(M2; x + cw/4 + Wa, y + h4; w2, R)
6. Draw(M5; x + cw/4 + Wa + w2, y + h4; w5, R; O2)
7. VL(x + cw/4, y + h4/2, y + h4 + R/2)
8. VL(x + W − cw/4, y + H/2, y + h4 + R)
9. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w5/2, y + h4/2)
10. VL(x + cw/4 + Wa + w2 + w5/2, y + h4/2, y + h4)
11. HL(x + cw/4 + w3 + w1/2, x + W − cw/4, y + h4 + R)
12. pen width 5
13. Dot(x + cw/4, y + H/2)
14. Dot(x + W − cw/4, y + h4 + R/2)
15. pen width 0
Entering "∨":
1. Draw(M5; x + cw/4, y + h4; w5, R; swap(O2))
2. Draw(opp(M2); x + cw/4 + w5, y + h4; w2, R)
3. Draw(M1; x + cw/4 + w5 + w2, y + h4; w1, R; swap(O1); 1)
4. Draw(opp(M3); x + cw/4 + w5 + w2 + w1, y + h4; w3, R)
5. Only if w1 + w3 < Wa: HL(x + cw/4 + w5 + w2 + w1 + w3, x + W − cw/4, y + h4 + R/2)
6. Draw(opp(M4); x + cw/4 + w5 + w2, y; Wa, h4)
7. VL(x + cw/4, y + H/2, y + h4 + R)
8. VL(x + W − cw/4, y + h4/2, y + h4 + R/2)
9. HL(x + cw/4 + w5/2, x + cw/4 + w5 + w2, y + h4/2)
10. VL(x + cw/4 + w5/2, y + h4/2, y + h4)
11. HL(x + cw/4, x + cw/4 + w5 + w2 + w1/2, y + h4 + R)
12. pen width 5
13. Dot(x + cw/4, y + h4 + R/2)
14. Dot(x + W − cw/4, y + H/2)
15. pen width 0
)"},
      {"ㄤ", u8R"(
R = max(v1, v2, v5)·ch; Wa = max(u1, u4)·cw; Wb = max(u3, u2 + u5)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M4; x + cw/4, y; Wa, h4)
2. Draw(M1; x + cw/4, y + h4; Wa, R; O1; 1)
3. Draw(M2; x + cw/4 + Wa, y + h4; w2, R)
4. Draw(M5; x + cw/4 + Wa + w2, y + h4; w5, R; O2)
5. Draw(M3; x + cw/4 + Wa, y + h4 + R; Wb, h3)
6. Only if w2 + w5 < Wb: HL(x + cw/4 + Wa + w2 + w5, x + W − cw/4, y + h4 + R/2)
7. If h4 + R/2 < H/2: VL(x + cw/4, y + h4/2, y + H/2); VL(x + W − cw/4, y + h4 + R + h3/2, y + h4 + R/2). Otherwise: VL(x + cw/4, y + h4/2, y + h4 + R/2); VL(x + W − cw/4, y + h4 + R + h3/2, y + H/2)
8. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w5/2, y + h4/2)
9. VL(x + cw/4 + Wa + w2 + w5/2, y + h4/2, y + h4)
10. VL(x + cw/4 + Wa/2, y + h4 + R, y + h4 + R + h3/2)
11. HL(x + cw/4 + Wa/2, x + cw/4 + Wa, y + h4 + R + h3/2)
12. pen width 5
13. If h4 + R/2 < H/2: Dot(x + cw/4, y + h4 + R/2); Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + h4 + R/2)
14. pen width 0
Entering "∨":
1. Draw(M5; x + cw/4, y + h4; w5, R; swap(O2))
2. Draw(opp(M2); x + cw/4 + w5, y + h4; w2, R)
3. Draw(opp(M3); x + cw/4, y + h4 + R; Wb, h3)
4. Only if w5 + w2 < Wb: HL(x + cw/4 + w5 + w2, x + cw/4 + Wb, y + h4 + R/2)
5. Draw(opp(M4); x + cw/4 + Wb, y; Wa, h4)
6. Draw(M1; x + cw/4 + Wb, y + h4; Wa, R; swap(O1); 1)
7. If h4 + R/2 < H/2: VL(x + W − cw/4, y + h4/2, y + H/2); VL(x + cw/4, y + h4 + R + h3/2, y + h4 + R/2). Otherwise: VL(x + W − cw/4, y + h4/2, y + h4 + R/2); VL(x + cw/4, y + h4 + R + h3/2, y + H/2)
8. HL(x + cw/4 + Wb, x + cw/4 + Wb + Wa/2, y + h4 + R + h3/2)
9. VL(x + cw/4 + Wb + Wa/2, y + h4 + R + h3/2, y + h4 + R)
10. VL(x + cw/4 + w5/2, y + h4/2, y + h4)
11. HL(x + cw/4 + w5/2, x + cw/4 + Wb, y + h4/2)
12. pen width 5
13. If h4 + R/2 < H/2: Dot(x + W − cw/4, y + h4 + R/2); Dot(x + cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + H/2); Dot(x + cw/4, y + h4 + R/2)
14. pen width 0
)"},
      {"ㄈ", u8R"(
R = max(v1, v2, v3, v6)·ch; Wa = max(w5, w1 + w3); Wb = max(u4, u2 + u6)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M5; x + cw/4, y; Wa, h5)
2. Draw(M3; x + cw/4, y + h5; w3, R)
3. Draw(M1; x + cw/4 + w3, y + h5; w1, R; O1; 1)
4. Only if w3 + w1 < Wa: HL(x + cw/4 + w3 + w1, x + cw/4 + Wa, y + h5 + R/2)
5. Draw(M2; x + cw/4 + Wa, y + h5; w2, R)
6. Draw(M6; x + cw/4 + Wa + w2, y + h5; w6, R; O2)
7. Draw(M4; x + cw/4 + Wa, y + h5 + R; Wb, h4)
8. Only if w2 + w6 < Wb: HL(x + cw/4 + Wa + w2 + w6, x + W − cw/4, y + h5 + R/2)
9. If h5 + R/2 < H/2: VL(x + cw/4, y + h5/2, y + H/2); VL(x + W − cw/4, y + h5 + R + h4/2, y + h5 + R/2). Otherwise: VL(x + cw/4, y + h5/2, y + h5 + R/2); VL(x + W − cw/4, y + h5 + R + h4/2, y + H/2)
10. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w6/2, y + h5/2)
11. VL(x + cw/4 + Wa + w2 + w6/2, y + h5/2, y + h5)
12. VL(x + cw/4 + w3 + w1/2, y + h5 + R, y + h5 + R + h4/2)
13. HL(x + cw/4 + w3 + w1/2, x + cw/4 + Wa, y + h5 + R + h4/2)
14. pen width 5
15. If h5 + R/2 < H/2: Dot(x + cw/4, y + h5 + R/2); Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + h5 + R/2)
16. pen width 0
Entering "∨":
1. Draw(M6; x + cw/4, y + h5; w6, R; swap(O2))
2. Draw(opp(M2); x + cw/4 + w6, y + h5; w2, R)
3. Draw(opp(M4); x + cw/4, y + h5 + R; Wb, h4)
4. Only if w2 + w6 < Wb: HL(x + cw/4 + w6 + w2, x + cw/4 + Wb, y + h5 + R/2)
5. Draw(opp(M5); x + cw/4 + Wb, y; Wa, h5)
6. Draw(M1; x + cw/4 + Wb, y + h5; w1, R; swap(O1); 1)
7. Draw(opp(M3); x + cw/4 + Wb + w1, y + h5; w3, R)
8. Only if Wa > w1 + w3: HL(x + cw/4 + Wb + w1 + w3, x + W − cw/4, y + h5 + R/2)
9. If h5 + R/2 < H/2: VL(x + W − cw/4, y + h5/2, y + H/2); VL(x + cw/4, y + h5 + R + h4/2, y + h5 + R/2). Otherwise: VL(x + W − cw/4, y + h5/2, y + h5 + R/2); VL(x + cw/4, y + h5 + R + h4/2, y + H/2)
10. HL(x + cw/4 + Wb, x + cw/4 + Wb + w1/2, y + h5 + R + h4/2)
11. VL(x + cw/4 + Wb + w1/2, y + h5 + R + h4/2, y + h5 + R)
12. VL(x + cw/4 + w6/2, y + h5/2, y + h5)
13. HL(x + cw/4 + w6/2, x + cw/4 + Wb, y + h5/2)
14. pen width 5
15. If h5 + R/2 < H/2: Dot(x + W − cw/4, y + h5 + R/2); Dot(x + cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + H/2); Dot(x + cw/4, y + h5 + R/2)
16. pen width 0
)"},
      {"ㄏ", u8R"(
R = max(v1, v2, v3, v6, v7)·ch; Wa = max(w5, w1 + w3); Wb = max(u4, u2 + u6 + u7)·cw
Before the test of E:
2. pen width 0
3. HL(x, x + cw/4, y + H/2); HL(x + W, x + W − cw/4, y + H/2)
Entering "∧":
1. Draw(M5; x + cw/4, y; Wa, h5)
2. Draw(M3; x + cw/4, y + h5; w3, R)
3. Draw(M1; x + cw/4 + w3, y + h5; w1, R; O1; 1)
4. Only if w3 + w1 < Wa: HL(x + cw/4 + w3 + w1, x + cw/4 + Wa, y + h5 + R/2)
5. Draw(M2; x + cw/4 + Wa, y + h5; w2, R)
6. Draw(M7; x + cw/4 + Wa + w2, y + h5; w7, R; O2)
7. Draw(M6; x + cw/4 + Wa + w2 + w7, y + h5; w6, R)
8. Draw(M4; x + cw/4 + Wa, y + h5 + R; Wb, h4)
9. Only if w2 + w6 + w7 < Wb: HL(x + cw/4 + Wa + w2 + w6 + w7, x + W − cw/4, y + h5 + R/2)
10. If h5 + R/2 < H/2: VL(x + cw/4, y + h5/2, y + H/2); VL(x + W − cw/4, y + h5 + R + h4/2, y + h5 + R/2). Otherwise: VL(x + cw/4, y + h5/2, y + h5 + R/2); VL(x + W − cw/4, y + h5 + R + h4/2, y + H/2)
11. HL(x + cw/4 + Wa, x + cw/4 + Wa + w2 + w7/2, y + h5/2)
12. VL(x + cw/4 + Wa + w2 + w7/2, y + h5/2, y + h5)
13. VL(x + cw/4 + w3 + w1/2, y + h5 + R, y + h5 + R + h4/2)
14. HL(x + cw/4 + w3 + w1/2, x + cw/4 + Wa, y + h5 + R + h4/2)
15. pen width 5
16. If h5 + R/2 < H/2: Dot(x + cw/4, y + h5 + R/2); Dot(x + W − cw/4, y + H/2). Otherwise: Dot(x + cw/4, y + H/2); Dot(x + W − cw/4, y + h5 + R/2)
17. pen width 0
Entering "∨":
1. Draw(opp(M6); x + cw/4, y + h5; w6, R)
2. Draw(M7; x + cw/4 + w6, y + h5; w7, R; swap(O2))
3. Draw(opp(M2); x + cw/4 + w6 + w7, y + h5; w2, R)
4. Draw(opp(M4); x + cw/4, y + h5 + R; Wb, h4)
5. Only if w6 + w7 + w2 < Wb: HL(x + cw/4 + w6 + w7 + w2, x + cw/4 + Wb, y + h5 + R/2)
6. Draw(opp(M5); x + cw/4 + Wb, y; Wa, h5)
7. Draw(M1; x + cw/4 + Wb, y + h5; w1, R; swap(O1); 1)
8. Draw(opp(M3); x + cw/4 + Wb + w1, y + h5; w3, R)
9. Only if Wa > w1 + w3: HL(x + cw/4 + Wb + w1 + w3, x + W − cw/4, y + h5 + R/2)
10. If h5 + R/2 < H/2: VL(x + W − cw/4, y + h5/2, y + H/2); VL(x + cw/4, y + h5 + R + h4/2, y + h5 + R/2). Otherwise: VL(x + W − cw/4, y + h5/2, y + h5 + R/2); VL(x + cw/4, y + h5 + R + h4/2, y + H/2)
11. HL(x + cw/4 + Wb, x + cw/4 + Wb + w1/2, y + h5 + R + h4/2)
12. VL(x + cw/4 + Wb + w1/2, y + h5 + R + h4/2, y + h5 + R)
13. VL(x + cw/4 + w6 + w7/2, y + h5/2, y + h5)
14. HL(x + cw/4 + w6 + w7/2, x + cw/4 + Wb, y + h5/2)
15. pen width 5
16. If h5 + R/2 < H/2: Dot(x + W − cw/4, y + h5 + R/2); Dot(x + cw/4, y + H/2). Otherwise: Dot(x + W − cw/4, y + H/2); Dot(x + cw/4, y + h5 + R/2)
17. pen width 0
)"},
  };
  // The array converts to a span of all five entries in declaration order. Inside each recipe,
  // "Only if" steps use a strict <, so a row exactly as wide as its column gets no filler segment.
  // The test h4 + R/2 < H/2 (h5 in the last two entries) picks which rail runs to the box middle
  // and where the pen-width-5 dots go. For example, with h4 = 20, R = 32 and H = 100, 36 < 50, so
  // "∧" runs the left rail from y + 10 to y + 50 and dots (x + cw/4, y + 36) and (x + W − cw/4, y
  // + 50).
  return table;
}

// Pixel-exact drawings of the pair, junction and three-ended pair layouts for worked boxes,
// and the tests at their boundaries (rails, dots and filler wires chosen by a comparison).
#include <gtest/gtest.h>

#include <algorithm>

#include "diagram/layout_bench.h"
#include "diagram/renderer.h"

namespace {

const double kCw = 96.0;
const double kCh = 56.0;

// Member k is "拟组件(k+1)" with the given end mark: "○" for the first three-terminal element,
// "●" for the second, "∧" for the two-terminal members.
std::vector<Text> PairEnds(int n) {
  std::vector<Text> ends(n, "∧");
  ends.front() = "○";
  ends.back() = "●";
  return ends;
}
std::vector<Text> JunctionEnds(int n) {
  std::vector<Text> ends(n, "∧");
  ends.front() = "○";
  return ends;
}
std::vector<double> Ones(int n) { return std::vector<double>(n, 1.0); }
std::vector<double> With(std::vector<double> sizes, int k, double size) {
  sizes[k - 1] = size;
  return sizes;
}

// The element in a box of U by V cells of 96 by 56 pixels at (x, y).
struct Case {
  const char* kind;
  std::vector<Text> ends;
  std::vector<double> us;
  std::vector<double> vs;
  double U;
  double V;
  TextList orientation = {"左", "右"};

  std::vector<Text> Steps(const Text& end, int x, int y, int thirdSide = 0, const Text& orient = Text()) const {
    LayoutElement element = MakeLayoutElement(kind, ends, us, vs, orientation, U, V);
    return StepTexts(RecordLayout(element, end, x, y, U * kCw, V * kCh, thirdSide, orient));
  }
};

Case Pair(const char* kind, int n, double U, double V) { return {kind, PairEnds(n), Ones(n), Ones(n), U, V}; }

void ExpectHas(const std::vector<Text>& steps, const std::vector<Text>& wanted) {
  for (const Text& w : wanted)
    EXPECT_NE(std::find(steps.begin(), steps.end(), w), steps.end())
        << "missing " << Cp936ToUtf8(w) << " in\n" << StepListing(steps);
}
void ExpectLacks(const std::vector<Text>& steps, const Text& unwanted) {
  EXPECT_EQ(std::find(steps.begin(), steps.end(), unwanted), steps.end())
      << "unexpected " << Cp936ToUtf8(unwanted) << " in\n" << StepListing(steps);
}
void ExpectSteps(const std::vector<Text>& steps, const std::vector<Text>& wanted) {
  EXPECT_EQ(steps, wanted) << "got\n" << StepListing(steps) << "wanted\n" << StepListing(wanted);
}

std::vector<Text> Draws(const std::vector<Text>& steps) {
  std::vector<Text> draws;
  for (const Text& s : steps)
    if (s.rfind("Draw ", 0) == 0) draws.push_back(s);
  return draws;
}

// --- three rows under a top member ------------------------------------------------------

TEST(PairLayoutTableExamples, TopMemberOverTwoRows) {
  // "т" with four equal members in a 336 by 168 box at (30, 30): the whole "∧" list.
  ExpectSteps(Pair("т", 4, 3.5, 3.0).Steps("∧", 30, 30),
              {"pen 0", "HL 30 54 114", "HL 366 342 114", "VL 54 58 170", "VL 342 114 170",
               "Draw 拟组件5● 246 86 96x56 右", "Draw 拟组件3∧ 54 142 96x56", "Draw 拟组件2○ 150 142 96x56 左",
               "HL 246 342 170", "VL 198 114 142", "HL 198 246 114", "Draw 拟组件4∧ 54 30 192x56",
               "HL 246 294 58", "VL 294 58 86", "pen 5", "Dot 54 114", "Dot 342 114", "pen 0"});
}

TEST(PairLayoutTableExamples, TallTopMemberMovesTheFarRailTest) {
  // "ц" with its top member two rows tall: the middle row's centre lies below the entry
  // height, so the far rail rises from the bottom row to y + H/2 and its dot sits on the
  // middle row; entering at "∨" the test moves to the left rail.
  Case c{"ц", PairEnds(4), Ones(4), With(Ones(4), 2, 2.0), 3.5, 4.0};
  ExpectHas(c.Steps("∧", 30, 30), {"VL 342 226 142", "Dot 342 170", "Dot 54 142"});
  ExpectHas(c.Steps("∨", 30, 30), {"VL 54 226 142", "Dot 54 170", "VL 342 86 226", "Dot 342 142"});
}

TEST(PairLayoutTableExamples, TopMemberWirePassesOverAMiddleRowNeighbour) {
  // "˙" with five equal members in a 432 by 168 box at (30, 30).
  Case c = Pair("˙", 5, 4.5, 3.0);
  std::vector<Text> up = c.Steps("∧", 30, 30);
  ExpectHas(up, {"VL 438 114 170", "Draw 拟组件3∧ 150 86 96x56", "Draw 拟组件6● 246 86 96x56 右",
                 "Draw 拟组件5∧ 342 86 96x56", "HL 150 294 58", "VL 294 58 86"});
  ExpectHas(c.Steps("∨", 30, 30), {"Draw 拟组件2○ 342 142 96x56 右", "HL 54 342 170"});
  // M2 two cells wide: each middle-row member keeps a box of its own width.
  Case wide{"˙", PairEnds(5), With(Ones(5), 2, 2.0), Ones(5), 5.5, 3.0};
  ExpectHas(wide.Steps("∧", 30, 30),
            {"Draw 拟组件3∧ 150 86 192x56", "Draw 拟组件6● 342 86 96x56 右", "Draw 拟组件5∧ 438 86 96x56"});
  ExpectHas(wide.Steps("∨", 30, 30), {"Draw 拟组件5∨ 54 86 96x56", "Draw 拟组件6● 150 86 96x56 左",
                                       "Draw 拟组件3∨ 246 86 192x56", "Draw 拟组件2○ 438 142 96x56 右",
                                       "Draw 拟组件4∨ 438 30 96x56"});
}

TEST(PairLayoutTableExamples, NoBottomFillerWhenTheRowFillsItsColumn) {
  // "ч" and "ы" with equal members: w1 + w2 equals Wa, so no zero-length filler is drawn.
  for (Case c : {Pair("ч", 5, 3.5, 3.0), Pair("ы", 6, 4.5, 3.0)})
    for (const char* end : {"∧", "∨"})
      for (const Text& s : c.Steps(end, 30, 30)) {
        int a = 0, b = 0, y = 0;
        if (std::sscanf(s.c_str(), "HL %d %d %d", &a, &b, &y) == 3) { EXPECT_NE(a, b) << Cp936ToUtf8(s); }
      }
}

// --- two rows under a top wire ----------------------------------------------------------

TEST(PairLayoutTableExamples, UnderATopWire) {
  // "у" with four equal members in a 432 by 119 box at (30, 30): the whole "∧" list.
  ExpectSteps(Pair("у", 4, 4.5, 2.125).Steps("∧", 30, 30),
              {"pen 0", "HL 30 54 89", "HL 462 438 89", "VL 54 37 121", "VL 438 65 121",
               "Draw 拟组件3∧ 54 93 96x56", "Draw 拟组件2○ 150 93 96x56 左", "HL 246 438 121", "VL 198 65 93",
               "HL 198 246 65", "Draw 拟组件5● 246 37 96x56 右", "HL 54 294 37", "Draw 拟组件4∧ 342 37 96x56",
               "pen 5", "Dot 54 89", "Dot 438 89", "pen 0"});
}

TEST(PairLayoutTableExamples, UpperRowFillerOnlyWhenTheColumnIsWider) {
  // "ㄉ": M4 spans the upper row's column; with equal members the row fills it exactly.
  Case equal = Pair("ㄉ", 5, 4.5, 2.125);
  std::vector<Text> up = equal.Steps("∧", 30, 30);
  ExpectHas(up, {"Draw 拟组件5∧ 246 93 192x56"});
  ExpectLacks(up, "HL 438 438 65");
  // M4 three cells wide: the filler runs from B's right end to the right rail.
  Case wide{"ㄉ", PairEnds(5), With(Ones(5), 4, 3.0), Ones(5), 5.5, 2.125};
  ExpectHas(wide.Steps("∧", 30, 30), {"Draw 拟组件5∧ 246 93 288x56", "HL 438 534 65"});
}

// --- tests at equality, with the 1e-7 tolerance -----------------------------------------

TEST(PairLayoutTableExamples, RailTestsAtEqualityFollowTheirOwnComparison) {
  // "ㄦ" tests h4 + R/2 ≤ H/2: a top member 5.6e-8 pixels too tall still counts as equal, so
  // the right rail runs down from the middle row's centre line.
  Case er{"ㄦ", PairEnds(6), Ones(6), With(Ones(6), 4, 1.0 + 1e-9), 4.5, 3.0};
  std::vector<Text> up = er.Steps("∧", 0, 0);
  ExpectHas(up, {"VL 24 28 140", "VL 408 84 140", "Dot 408 84"});
  ExpectLacks(up, "VL 408 140 84");
  // "ㄛ" tests h3 + R/2 < H/2: a top member 5.6e-8 pixels too short still counts as equal, so
  // the strokes after Otherwise are drawn (the rails end 1 pixel apart from the other choice).
  Case o{"ㄛ", PairEnds(4), Ones(4), With(Ones(4), 3, 1.0 - 1e-9), 2.5, 3.0};
  std::vector<Text> oUp = o.Steps("∧", 0, 0);
  ExpectHas(oUp, {"VL 24 27 83", "VL 216 139 84"});
  ExpectLacks(oUp, "VL 24 27 84");
}

// --- one row --------------------------------------------------------------------------

TEST(PairLayoutTableExamples, SingleRowRails) {
  // "ㄊ" entering at "∧" draws both rails before its members, the right one upwards.
  std::vector<Text> up = Pair("ㄊ", 2, 2.5, 1.25).Steps("∧", 0, 0);
  ASSERT_GE(up.size(), 6u);
  EXPECT_EQ(up[3], "VL 24 7 35");
  EXPECT_EQ(up[4], "VL 216 63 35");
  EXPECT_EQ(up[5].rfind("Draw ", 0), 0u);
  // "ㄑ": the rails end on the row's centre line, the dots sit at y + H/2 whatever H is.
  std::vector<Text> q = Pair("ㄑ", 3, 3.5, 1.5).Steps("∧", 0, 0);
  ExpectHas(q, {"VL 24 7 35", "VL 312 77 35", "Dot 24 42", "Dot 312 42"});
}

// --- stacked pairs ----------------------------------------------------------------------

TEST(PairLayoutTableExamples, StackedBetweenTopAndBottomMember) {
  // "ㄩ" (A, top member, bottom member, B) with equal members in a 240 by 224 box at (0, 0).
  std::vector<Text> up = Pair("ㄩ", 4, 2.5, 4.0).Steps("∧", 0, 0);
  ExpectHas(up, {"VL 24 28 196", "Draw 拟组件2○ 120 56 96x56 左", "Draw 拟组件5● 120 112 96x56 右 side1",
                 "VL 216 84 140", "Dot 216 112"});
}

TEST(PairLayoutTableExamples, StackedExitRailChoosesAmongThreeCases) {
  auto sized = [](int k, double v, double V) {
    return Case{"ㄩ", PairEnds(4), Ones(4), With(Ones(4), k, v), 2.5, V};
  };
  // Tall top member: pair row 1 lies below the centre line; rail from y + H/2, dot on row 1.
  ExpectHas(sized(2, 3.0, 6.0).Steps("∧", 0, 0), {"VL 216 168 252", "Dot 216 196"});
  ExpectHas(sized(2, 3.0, 6.0).Steps("∨", 0, 0), {"VL 24 168 252", "Dot 24 196"});
  // Row 1's centre exactly on the centre line: the rail from y + H/2, the dot at y + H/2.
  ExpectHas(sized(2, 2.0, 5.0).Steps("∧", 0, 0), {"VL 216 140 196", "Dot 216 140"});
  // Tall bottom member: pair row 2 lies above the centre line; rail down to y + H/2, dot on row 2.
  ExpectHas(sized(3, 3.0, 6.0).Steps("∧", 0, 0), {"VL 216 84 168", "Dot 216 140"});
}

TEST(PairLayoutTableExamples, StackedUnderATopMember) {
  // "ㄝ" (A, top member, M3 right of B, B) in a 336 by 175 box at (0, 0).
  ExpectHas(Pair("ㄝ", 4, 3.5, 3.125).Steps("∧", 0, 0),
            {"VL 24 28 168", "Draw 拟组件3∧ 24 0 96x56", "Draw 拟组件2○ 120 56 96x56 左",
             "Draw 拟组件5● 120 112 96x56 右 side1", "Draw 拟组件4∧ 216 112 96x56", "VL 312 84 140", "Dot 312 87",
             "HL 24 168 168", "HL 216 312 84"});
  // The top member three rows tall: pair row 1's centre lies below y + H/2.
  Case tall{"ㄝ", PairEnds(4), Ones(4), With(Ones(4), 2, 3.0), 3.5, 5.125};
  ExpectHas(tall.Steps("∧", 0, 0), {"VL 312 143 252", "Dot 312 196"});
}

TEST(PairLayoutTableExamples, StackedBetweenTopAndBottomWire) {
  // "ㄡ" (A, M2 right of A, M3 right of B, B) in a 264 by 126 box at (0, 0).
  ExpectHas(Pair("ㄡ", 4, 2.75, 2.25).Steps("∧", 0, 0),
            {"VL 24 7 119", "VL 240 35 91", "Draw 拟组件2○ 48 7 96x56 左", "Draw 拟组件3∧ 144 7 96x56",
             "Draw 拟组件5● 48 63 96x56 右 side1", "Draw 拟组件4∧ 144 63 96x56", "HL 24 96 7", "HL 24 96 119",
             "Dot 24 63", "Dot 240 63"});
  // "ω" entered at "∨", measured partly from the right edge.
  ExpectHas(Pair("ω", 3, 2.75, 2.25).Steps("∨", 0, 0),
            {"Draw 拟组件2○ 120 7 96x56 右", "Draw 拟组件3∨ 120 63 96x56", "Draw 拟组件4● 24 63 96x56 左 side1",
             "HL 240 168 7", "HL 24 120 35", "HL 72 240 119"});
}

// --- around a parallel block ------------------------------------------------------------

TEST(PairLayoutTableExamples, ParallelBlockIsTheSameFromBothEnds) {
  // "┐" in a 192 by 182 box at (0, 0): only the rails and the wires to them change.
  Case c = Pair("┐", 3, 2.0, 3.25);
  std::vector<Text> up = c.Steps("∧", 0, 0), down = c.Steps("∨", 0, 0);
  std::vector<Text> block = {"Draw 拟组件2○ 48 7 96x56 左", "Draw 拟组件3∧ 48 63 96x56",
                             "Draw 拟组件4● 48 119 96x56 右 side1", "VL 48 35 147", "VL 144 35 147", "Dot 48 91",
                             "Dot 144 91"};
  ExpectHas(up, block);
  ExpectHas(down, block);
  EXPECT_EQ(Draws(up), Draws(down));
  ExpectHas(up, {"VL 24 7 91", "HL 24 96 7", "VL 168 175 91", "HL 168 96 175"});
  ExpectHas(down, {"VL 24 175 91", "VL 168 7 91", "HL 168 96 7", "HL 24 96 175"});
}

TEST(PairLayoutTableExamples, SideKindFillerOnlyEnteringAtTheRightEnd) {
  // "├" with M2 three cells wide (W = 456, H = 175 at (0, 0)): Wm = 288.
  Case c{"├", PairEnds(4), With(Ones(4), 2, 3.0), Ones(4), 4.75, 3.125};
  ExpectHas(c.Steps("∨", 0, 0), {"Draw 拟组件2○ 120 7 96x56 右", "Draw 拟组件4∨ 216 7 96x56", "HL 312 408 35"});
  ExpectHas(c.Steps("∧", 0, 0), {"Draw 拟组件4∧ 48 7 96x56", "Draw 拟组件2○ 144 7 96x56 左", "HL 240 384 35"});
}

// --- three-ended kinds ------------------------------------------------------------------

TEST(PairLayoutTableExamples, ThirdEndStubs) {
  // With the third end down the junction kinds' stub runs from y + H + 1, the pair "〓"'s
  // from y + H.
  Case junction{"┾", JunctionEnds(2), Ones(2), Ones(2), 2.5, 2.375, {"左"}};
  ExpectHas(junction.Steps("∧", 0, 0, 1, "左"), {"VL 120 134 119"});
  Case pair{"〓", {"○", "●"}, Ones(2), Ones(2), 1.75, 2.375};
  ExpectHas(pair.Steps("∧", 0, 0, 1, "左"), {"VL 84 133 119"});
  ExpectHas(pair.Steps("∧", 0, 0, 0, "左"), {"VL 84 0 14", "Draw 拟组件3● 24 70 96x56 右 side1"});
  // "┿" with the third end up draws no stub: M1's own third lead is the element's third end.
  Case plus{"┿", JunctionEnds(2), Ones(2), Ones(2), 1.5, 2.0, {"左"}};
  std::vector<Text> steps = plus.Steps("∧", 0, 0, 0, "左");
  ExpectHas(steps, {"Draw 拟组件2○ 24 0 96x56 左"});
  for (const Text& s : steps) {
    int x = 0, y1 = 1, y2 = 1;
    if (std::sscanf(s.c_str(), "VL %d %d %d", &x, &y1, &y2) == 3) { EXPECT_TRUE(y1 != 0 && y2 != 0) << s; }
  }
}

TEST(PairLayoutTableExamples, JunctionRailFollowsTheMiddleRow) {
  // "╁" with the third end up and "左": M1's wire (y + 105) lies below y + H/2 with equal
  // members, so the right rail starts at y + H/2 and the dot sits on M1's wire ...
  Case equal{"╁", JunctionEnds(3), Ones(3), Ones(3), 2.5, 3.375, {"左"}};
  ExpectHas(equal.Steps("∧", 0, 0, 0, "左"), {"VL 216 94 161", "Dot 216 105"});
  // ... and with M2 three rows tall it lies above: the rail starts at M1's wire.
  Case tall{"╁", JunctionEnds(3), Ones(3), With(Ones(3), 2, 3.0), 2.5, 5.375, {"左"}};
  ExpectHas(tall.Steps("∧", 0, 0, 0, "左"), {"VL 216 105 217", "Dot 216 150"});
  // The filler right of M1's row only where the bottom member is wider than the row.
  ExpectLacks(equal.Steps("∧", 0, 0, 0, "左"), "HL 216 216 105");
  Case wide{"╁", JunctionEnds(3), With(Ones(3), 2, 3.0), Ones(3), 3.5, 3.375, {"左"}};
  ExpectHas(wide.Steps("∧", 0, 0, 0, "左"), {"HL 216 312 105"});
}

TEST(PairLayoutTableExamples, MirroredJunctionKindsDrawTheSamePicture) {
  // "╆" and "┾" with the same members and opposite orientations differ only in the end from
  // which the two-terminal member is entered; likewise "╉" and "╁".
  struct Twin {
    const char* a;
    const char* b;
    int n;
    double U, V;
  };
  for (Twin t : {Twin{"┾", "╆", 2, 2.5, 2.375}, Twin{"╁", "╉", 3, 2.5, 3.375}})
    for (int side : {0, 1})
      for (const char* orient : {"左", "右"}) {
        SCOPED_TRACE(Cp936ToUtf8(t.a) + " side " + std::to_string(side) + " " + Cp936ToUtf8(orient));
        Case a{t.a, JunctionEnds(t.n), Ones(t.n), Ones(t.n), t.U, t.V, {"左"}};
        Case b{t.b, JunctionEnds(t.n), Ones(t.n), Ones(t.n), t.U, t.V, {"左"}};
        std::vector<Text> mine = a.Steps("∧", 0, 0, side, orient);
        std::vector<Text> twin = b.Steps("∧", 0, 0, side, Text(orient) == "左" ? "右" : "左");
        for (Text& s : twin) {
          s = ReplaceText(s, "∧", "\x01");
          s = ReplaceText(s, "∨", "∧");
          s = ReplaceText(s, "\x01", "∨");
        }
        // M1's orientation is the call's own, so it differs too.
        for (Text& s : twin) {
          if (s.find("拟组件2○") == std::string::npos) continue;
          s = ReplaceText(s, " 左", " \x01");
          s = ReplaceText(s, " 右", " 左");
          s = ReplaceText(s, " \x01", " 右");
        }
        ExpectSteps(mine, twin);
      }
}

// --- rows and columns given a box larger than a member --------------------------------

TEST(PairLayoutTableExamples, TopWireMeasuredFromTheRail) {
  // "ь" in a box a cell wider than its columns: B is placed from the left, the top wire's far
  // end from the right rail, so the wire ends right of B's middle (x = 264).
  std::vector<Text> up = Pair("ь", 3, 4.5, 2.125).Steps("∧", 0, 0);
  ExpectHas(up, {"Draw 拟组件4● 216 7 96x56 右", "HL 24 360 7"});
}

TEST(PairLayoutTableExamples, WireToTheTopMemberRunsToTheColumnEdge) {
  // "ㄤ" with its bottom member three cells wide: entering at "∨" the wire from B's third
  // terminal runs to x + cw/4 + Wb, and the filler closes the middle row up to Wb.
  Case c{"ㄤ", PairEnds(5), With(Ones(5), 3, 3.0), Ones(5), 4.5, 3.0};
  ExpectHas(c.Steps("∨", 0, 0), {"HL 72 312 28", "HL 216 312 84"});
}

TEST(PairLayoutTableExamples, StackedColumnStartsAQuarterCellInside) {
  // "ㄖ" entering at "∧": A and B start at x + cw/2, joined by a wire there.
  ExpectHas(Pair("ㄖ", 3, 2.75, 2.25).Steps("∧", 0, 0),
            {"Draw 拟组件2○ 48 7 96x56 左", "Draw 拟组件4● 48 63 96x56 右 side1", "VL 48 35 91"});
}

TEST(PairLayoutTableExamples, SideBySideTopWire) {
  // "┴": no top row; the top wire and M2's box both start at y + ch/8, and M2's upper end
  // reaches the wire by a wire h2/2 long.
  ExpectHas(Pair("┴", 3, 3.5, 2.125).Steps("∧", 0, 0), {"Draw 拟组件3∧ 120 7 96x56", "VL 120 7 35", "HL 72 264 7"});
  // "┵": the single top-row member's box starts at y, the top wire runs at h3/2.
  ExpectHas(Pair("┵", 4, 4.5, 3.0).Steps("∧", 0, 0),
            {"Draw 拟组件4∧ 120 0 96x56", "HL 72 120 28", "HL 216 360 28", "Dot 216 28"});
}

TEST(PairLayoutTableExamples, ColumnMembersTakeTheColumnWidth) {
  // "┸" with M4 two cells wide: M3 below it is drawn as wide, not shifted.
  Case c{"┸", PairEnds(6), With(Ones(6), 4, 2.0), Ones(6), 6.5, 3.0};
  ExpectHas(c.Steps("∧", 0, 0), {"Draw 拟组件4∧ 120 112 192x56", "Draw 拟组件5∧ 120 0 192x56"});
}

TEST(PairLayoutTableExamples, ThreeRowTopFillerOnlyWhenTheRowIsNarrower) {
  // "┥" entering at "∨": the top row (A, M3) is packed from X0; with M2 three cells wide a
  // filler closes it up to Wm, with equal members it fills Wm and none is drawn.
  Case wide{"┥", PairEnds(4), With(Ones(4), 2, 3.0), Ones(4), 4.75, 3.125};
  ExpectHas(wide.Steps("∨", 0, 0), {"HL 312 408 35"});
  ExpectLacks(Pair("┥", 4, 3.75, 3.125).Steps("∨", 0, 0), "HL 312 312 35");
}

}  // namespace

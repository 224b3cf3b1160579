// The layouts of the generator's own kinds: series, parallel, pseudo source, bridge, shorted
// part, dangling branches, three-terminal staircases and hanging branches.
#include <gtest/gtest.h>

#include "layout_bench.h"
#include "model/program_state.h"

namespace {

// Each cell is 288/3 = 96 by 56 pixels, so members are laid left to right by the running sum of
// their widths. R1 takes 96 pixels from x = 30, and the two-cell member starts at 30 + 96 = 126
// and takes 192.
TEST(SeriesLayout, PlacesMembersByRunningWidthAndMirrorsFromTheOtherEnd) {
  LayoutBench bench;
  Text wide = bench.Sized(2.0, 1.0);
  Text chain = bench.Add("-", {"R1∧", wide + "∧"}, 3.0, 1.0);
  EXPECT_EQ(bench.Record(chain + "∧", 30, 30, 288, 56),
            (std::vector<LayoutStep>{Drawn("R1∧", 30, 30, 96, 56), Drawn(wide + "∧", 126, 30, 192, 56)}));
  // Entering at "∨" reverses the order and flips each member's end mark. The wide member now
  // starts at 30 and R1 at 30 + 192 = 222.
  EXPECT_EQ(bench.Record(chain + "∨", 30, 30, 288, 56),
            (std::vector<LayoutStep>{Drawn(wide + "∨", 30, 30, 192, 56), Drawn("R1∨", 222, 30, 96, 56)}));
  // An end mark that is neither "∧" nor "∨" gives no steps at all.
  EXPECT_TRUE(bench.Record(chain + "○", 30, 30, 288, 56).empty());
}

TEST(ParallelLayout, StacksMembersBetweenTwoBusesFromEitherEnd) {
  LayoutBench bench;
  Text group = bench.Add("|", {"R1∧", "R2∨"}, 1.5, 2.0);
  // The frame is the same from either end. The leads run at y + H/2 = 86 and the buses at x + cw/4
  // = 54 and 150, each spanning the two row centres 58 and 114. The junction dots are drawn at pen
  // width 5, and the pen then returns to 0.
  std::vector<LayoutStep> frame = {Pen(0),         HL(30, 54, 86),  HL(150, 175, 86), VL(54, 58, 114),
                                   VL(150, 58, 114), Pen(5),        Dot(54, 86),      Dot(150, 86),
                                   Pen(0)};
  // The members are recorded before the frame. Entering at "∨" keeps their order but flips each
  // label.
  std::vector<LayoutStep> up = {Drawn("R1∧", 54, 30, 96, 56), Drawn("R2∨", 54, 86, 96, 56)};
  up.insert(up.end(), frame.begin(), frame.end());
  EXPECT_EQ(bench.Record(group + "∧", 30, 30, 144, 112), up);
  std::vector<LayoutStep> down = {Drawn("R1∨", 54, 30, 96, 56), Drawn("R2∧", 54, 86, 96, 56)};
  down.insert(down.end(), frame.begin(), frame.end());
  EXPECT_EQ(bench.Record(group + "∨", 30, 30, 144, 112), down);
  // "◎" draws the frame alone, with no members.
  EXPECT_EQ(bench.Record(group + "◎", 30, 30, 144, 112), frame);
}

TEST(PseudoSourceLayout, FollowsThePowerDirectionAndSkipsEmptyEntries) {
  struct Case {
    TextList members;
    int side;
    std::vector<LayoutStep> expected;
  };
  // Side 0 keeps the entries' order and labels, side 1 reverses the order and flips each end mark,
  // and side 2 draws nothing. Empty entries take no box.
  const Case cases[] = {
      {{"", "电源1∧", ""}, 0, {Drawn("电源1∧", 30, 86, 192, 56)}},
      {{"", "电源1∧", ""}, 1, {Drawn("电源1∨", 30, 86, 192, 56)}},
      {{"K1∨", "电源1∧", ""}, 0, {Drawn("K1∨", 30, 86, 96, 56), Drawn("电源1∧", 126, 86, 96, 56)}},
      {{"K1∨", "电源1∧", ""}, 1, {Drawn("电源1∨", 30, 86, 96, 56), Drawn("K1∧", 126, 86, 96, 56)}},
      {{"K1∨", "电源1∧", "K2∧"}, 2, {}},
  };
  for (const Case& c : cases) {
    LayoutBench bench;
    bench.records[0].members = c.members;
    // With one real entry the width is one cell, so the source fills the 192-pixel box. With two
    // entries each gets 96.
    bench.records[0].width = c.members[0].empty() ? 1.0 : 2.0;
    // The side is read from the shared program state, so it is reset after the loop to keep later
    // tests on side 0.
    State().DiagramSourcePlusSide = c.side;
    // The entering end does not matter.
    EXPECT_EQ(bench.Record("拟电源1∨", 30, 86, 192, 56), c.expected) << c.side;
  }
  State().DiagramSourcePlusSide = 0;
}

TEST(BridgeLayout, DrawsTheWorkedBridgeFromBothEnds) {
  LayoutBench bench;
  Text bridge = bench.Add("#", {"R1∧", "R2∧", "R3∧", "R4∧", "R5∧"}, 4.0, 3.0);
  // With 96 by 56 cells, R1 and R2 sit on the top row and R4 and R5 on the bottom row. R3 sits on
  // the middle row and joins the upper wire at x = 174 to the lower wire at x = 270. Dots mark
  // both bus midpoints and both cross ends.
  auto expected = [](const Text& a, const Text& b, const Text& c, const Text& d, const Text& e) {
    return std::vector<LayoutStep>{
        Pen(0),          HL(30, 54, 114),   HL(390, 414, 114), Drawn(a, 54, 30, 96, 56), Drawn(b, 294, 30, 96, 56),
        HL(150, 294, 58), Drawn(c, 174, 86, 96, 56), VL(174, 58, 114), VL(270, 114, 170),
        Drawn(d, 54, 142, 96, 56), Drawn(e, 294, 142, 96, 56), HL(150, 294, 170), VL(54, 58, 170),
        VL(390, 58, 170), Pen(5), Dot(54, 114), Dot(390, 114), Dot(174, 58), Dot(270, 170), Pen(0)};
  };
  // Entering at "∨" swaps the members of each outer pair and flips their labels.
  EXPECT_EQ(bench.Record(bridge + "∧", 30, 30, 384, 168), expected("R1∧", "R2∧", "R3∧", "R4∧", "R5∧"));
  // The cross branch keeps its own label: its left end stays on the upper wire.
  EXPECT_EQ(bench.Record(bridge + "∨", 30, 30, 384, 168), expected("R2∨", "R1∨", "R3∧", "R5∨", "R4∨"));
  // "●" draws only the two leads at y + H/2.
  EXPECT_EQ(bench.Record(bridge + "●", 30, 30, 384, 168),
            (std::vector<LayoutStep>{Pen(0), HL(30, 54, 114), HL(390, 414, 114)}));
}

TEST(ShortedPartLayout, DrawsTheSamePictureFromEitherEnd) {
  LayoutBench bench;
  Text shorted = bench.Add("@", {"R1∧"}, 1.25, 1.125);
  // Cells are 120/1.25 = 96 by 63/1.125 = 56. The part sits at y = 33, and its two ends are joined
  // by a loop along y = 91 under it, with a single dot at the lead.
  std::vector<LayoutStep> expected = {Drawn("R1∧", 54, 33, 96, 56), Pen(0), HL(30, 54, 61), VL(54, 61, 91),
                                      VL(150, 61, 91), HL(54, 150, 91), Pen(5), Dot(54, 61), Pen(0)};
  EXPECT_EQ(bench.Record(shorted + "∧", 30, 30, 120, 63), expected);
  // The label stays "R1∧" from either end.
  EXPECT_EQ(bench.Record(shorted + "∨", 30, 30, 120, 63), expected);
}

TEST(DanglingBranchLayout, DrawsMembersOnlyFromItsOwnEnd) {
  LayoutBench bench;
  Text tall = bench.Sized(1.0, 2.0);
  Text dangling = bench.Add("&", {"R1∧", tall + "∨"}, 1.25, 3.0);
  // The frame is one lead at y + H/2 = 114 and one wire at x = 54 joining the row centres 58 and
  // 142, with a dot where they meet.
  std::vector<LayoutStep> frame = {Pen(0), HL(30, 54, 114), VL(54, 58, 142), Pen(5), Dot(54, 114), Pen(0)};
  // The tall member is drawn 96 by 112, as two rows.
  std::vector<LayoutStep> up = {Drawn("R1∧", 54, 30, 96, 56), Drawn(tall + "∨", 54, 86, 96, 112)};
  up.insert(up.end(), frame.begin(), frame.end());
  EXPECT_EQ(bench.Record(dangling + "∧", 30, 30, 120, 168), up);
  // Entering at "∨", the members are skipped and only the frame is recorded.
  EXPECT_EQ(bench.Record(dangling + "∨", 30, 30, 120, 168), frame);
}

TEST(StaircaseLayout, DrawsTheWorkedGroupWithTheBusAboveOrBelow) {
  LayoutBench bench;
  Text group = bench.Add("≡", {"P1○", "P2●"}, 2.5, 2.25, {"左"});
  // With third side 0 the stub runs from y down to the bus at y + ch/4 = 44, at x + W/2 = 150. P1
  // takes the call's "左" and P2 the opposite.
  EXPECT_EQ(bench.Record(group + "∧", 30, 30, 240, 126, 0, "左"),
            (std::vector<LayoutStep>{
                Pen(0), HL(30, 54, 93), HL(270, 246, 93), VL(150, 30, 44), HL(102, 198, 44), VL(54, 72, 128),
                VL(246, 72, 128), Pen(0), Drawn("P1○", 54, 44, 96, 56, "左"), VL(102, 44, 44), HL(54, 54, 72),
                HL(150, 246, 72), Pen(0), Drawn("P2●", 150, 100, 96, 56, "右"), VL(198, 100, 44),
                HL(150, 54, 128), HL(246, 246, 128), Pen(5), Dot(150, 44), Dot(54, 93), Dot(246, 93), Pen(0)}));
  // With third side 1 and "右", the members rise to y = 30 and 86 and their orientations swap. Each
  // draw carries side 1, and the stub runs from y + H = 156 up to a bus at 142 below them.
  std::vector<LayoutStep> lower = bench.Record(group + "∧", 30, 30, 240, 126, 1, "右");
  std::vector<LayoutStep> draws = OnlyOf(lower, LayoutStepKind::kDraw);
  EXPECT_EQ(draws, (std::vector<LayoutStep>{Drawn("P1○", 54, 30, 96, 56, "右", 1),
                                             Drawn("P2●", 150, 86, 96, 56, "左", 1)}));
  EXPECT_EQ(lower[3], VL(150, 156, 142));
  EXPECT_EQ(lower[4], HL(102, 198, 142));
  // Any other third side: only the two leads.
  EXPECT_EQ(bench.Record(group + "∧", 30, 30, 240, 126, 2, "左").size(), 3u);
}

TEST(StaircaseLayout, DotsOnlyInnerMembersAndCarriesTheOrientationOver) {
  LayoutBench bench;
  Text group = bench.Add("≡", {"P1●", "P2◎", "P3○"}, 3.5, 3.25, {"左"});
  // At x = y = 0 the box gives 96 by 56 cells.
  std::vector<LayoutStep> steps = bench.Record(group + "∨", 0, 0, 336, 182, 0, "左");
  std::vector<LayoutStep> draws = OnlyOf(steps, LayoutStepKind::kDraw);
  // This guards the indexed checks below.
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].orientation, "右");  // "●" under "左"
  EXPECT_EQ(draws[1].orientation, "右");  // neither end mark: the member before's
  EXPECT_EQ(draws[2].orientation, "左");
  // Three junction dots for the middle member, three at the buses' ends.
  EXPECT_EQ(OnlyOf(steps, LayoutStepKind::kDot).size(), 6u);
  // The first dot is the stub's junction with the bus, at x + W/2 = 168 and y + ch/4 = 14.
  EXPECT_EQ(OnlyOf(steps, LayoutStepKind::kDot)[0], Dot(168, 14));
}

TEST(StaircaseLayout, TiedKindsFollowTheirEnteringEnd) {
  LayoutBench bench;
  Text tied = bench.Add("/", {"P1○", "P2●"}, 2.5, 2.25, {"左"});
  // The default third side 0 and empty orientation apply here.
  std::vector<LayoutStep> down = bench.Record(tied + "∨", 30, 30, 240, 126);
  // The tie leaves from the right lead over the top; the members' orientations follow "∨".
  EXPECT_EQ(down[3], VL(246, 93, 37));
  EXPECT_EQ(down[4], HL(246, 150, 37));
  std::vector<LayoutStep> draws = OnlyOf(down, LayoutStepKind::kDraw);
  EXPECT_EQ(draws, (std::vector<LayoutStep>{Drawn("P1○", 54, 51, 96, 56, "右"), Drawn("P2●", 150, 107, 96, 56, "左")}));
  // Entering at "∧" the first member starts at x = 78 instead of 54.
  EXPECT_EQ(OnlyOf(bench.Record(tied + "∧", 30, 30, 240, 126), LayoutStepKind::kDraw)[0].a, 78);
  Text open = bench.Add("∴", {"P1○", "P2●"}, 2.5, 2.25, {"左"});
  Text openTied = bench.Add("∵", {"P1○", "P2●"}, 2.5, 2.25, {"左"});
  // The open kinds draw nothing entering at "∨".
  EXPECT_TRUE(bench.Record(open + "∨", 30, 30, 240, 126).empty());
  EXPECT_TRUE(bench.Record(openTied + "∨", 30, 30, 240, 126).empty());
  // Without a right end: no right lead and no right dot.
  for (const LayoutStep& step : bench.Record(openTied + "∧", 30, 30, 240, 126)) EXPECT_NE(step, HL(270, 246, 93));
  // Entering at "∧", the open kind still ends by returning the pen to 0.
  EXPECT_EQ(bench.Record(open + "∧", 30, 30, 240, 126).back(), Pen(0));
}

TEST(HangingBranchLayout, EntersHangingMembersAtTheirOwnLabels) {
  LayoutBench bench;
  Text third = bench.Add("$", {"P1○", "R1∧"}, 2.5, 2.0, {"左"});
  std::vector<LayoutStep> up = bench.Record(third + "∧", 30, 30, 240, 112);
  std::vector<LayoutStep> down = bench.Record(third + "∨", 30, 30, 240, 112);
  // Both ends give step lists of the same length.
  ASSERT_EQ(up.size(), down.size());
  // Only P1's orientation differs between the ends. It is overwritten before the full comparison,
  // so every other step must match exactly.
  for (size_t i = 0; i < up.size(); ++i) {
    if (up[i].kind == LayoutStepKind::kDraw && up[i].label == "P1○") {
      EXPECT_EQ(up[i].orientation, "左");
      EXPECT_EQ(down[i].orientation, "右");
      down[i].orientation = "左";
    }
    EXPECT_EQ(up[i], down[i]) << i;
  }
  // R1 is entered at its own "∧" from both ends.
  EXPECT_EQ(OnlyOf(up, LayoutStepKind::kDraw)[1], Drawn("R1∧", 150, 30, 96, 56));

  Text side = bench.Add("!", {"P1○", "R1∧"}, 2.0, 2.25, {"右"});
  std::vector<LayoutStep> sideUp = OnlyOf(bench.Record(side + "∧", 30, 30, 192, 126), LayoutStepKind::kDraw);
  std::vector<LayoutStep> sideDown = OnlyOf(bench.Record(side + "∨", 30, 30, 192, 126), LayoutStepKind::kDraw);
  // Under "右", P1 keeps "右" entering at "∧" and turns "左" entering at "∨". R1 sits under it at y =
  // 93 or 100 respectively.
  EXPECT_EQ(sideUp, (std::vector<LayoutStep>{Drawn("P1○", 78, 37, 96, 56, "右"), Drawn("R1∧", 78, 93, 96, 56)}));
  EXPECT_EQ(sideDown, (std::vector<LayoutStep>{Drawn("P1○", 78, 37, 96, 56, "左"), Drawn("R1∧", 78, 100, 96, 56)}));

  Text raised = bench.Add("^", {"P1○", "R1∧", "R2∧"}, 2.5, 2.125, {"左"});
  Text tilde = bench.Add("~", {"P1○", "R1∧", "R2∧"}, 2.25, 2.0, {"左"});
  // Both hanging kinds draw nothing entering at "∨".
  EXPECT_TRUE(bench.Record(raised + "∨", 30, 30, 240, 119).empty());
  EXPECT_TRUE(bench.Record(tilde + "∨", 30, 30, 216, 112).empty());
}

}  // namespace

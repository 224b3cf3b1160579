// Dragging parts, wire ends and vertices, and panning: every step from the press.
#include <climits>
#include <cstdlib>

#include "editor/smoothing.h"
#include "editor_fixture.h"

namespace {

using DragTest = EditorTest;

std::vector<WirePoint> Points(std::initializer_list<WirePoint> list) { return list; }

Wire MakeWire(const Text& start, const Text& end, std::vector<WirePoint> points) {
  Wire w;
  w.points = std::move(points);
  w.startLabel = start;
  w.endLabel = end;
  return w;
}

std::vector<WirePoint> Smoothed(const std::vector<WirePoint>& in) {
  std::vector<WirePoint> out;
  SmoothWirePoints(in, out);
  return out;
}

bool Same(const std::vector<WirePoint>& a, const std::vector<WirePoint>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

TEST(ProportionalOffset, RoundsDownAndMovesOnePointWiresWhole) {
  // A start-moving wire of four points: dx 2 moves them by 2, 1, 0, 0; dx -2 by -2, -2, -1, 0.
  const int n = 4;
  const int plus[] = {2, 1, 0, 0};
  const int minus[] = {-2, -2, -1, 0};
  for (int k = 1; k <= n; ++k) {
    EXPECT_EQ(ProportionalOffset(2, n - k, n - 1), plus[k - 1]);
    EXPECT_EQ(ProportionalOffset(-2, n - k, n - 1), minus[k - 1]);
  }
  EXPECT_EQ(ProportionalOffset(17, 0, 0), 17);
}

TEST_F(DragTest, LampDragBendsWiresToOtherPartsAndMovesFreeOnesWhole) {
  ProgramState& s = S();
  Place("电灯", 177, 157);  // at (100, 100): "∨" terminal (228, 196)
  Place("开关", 477, 440);  // at (400, 400)
  const std::vector<WirePoint> bent = {{228, 196}, {300, 260}, {380, 330}, {423, 462}};
  s.Experiment.EditWires().push_back(MakeWire("电灯1∨", "开关1∧", bent));
  s.Experiment.EditWires().push_back(MakeWire("电灯1∧", "", Points({{122, 196}, {60, 300}})));
  s.Experiment.EditWires().push_back(MakeWire("开关1∨", "", Points({{529, 462}, {580, 300}})));
  ChooseSelectTool();
  Press(150, 150);
  EXPECT_EQ(s.ComponentDragging, 1);
  EXPECT_EQ(s.SelectedComponentIndex, 1);
  ResetCalls();
  Move(160, 145);
  Move(170, 140);
  EXPECT_EQ(Part(1).x, 120);
  EXPECT_EQ(Part(1).y, 90);
  // From the saved points and the total offset (20, -10), blended then smoothed.
  std::vector<WirePoint> blended = bent;
  for (int k = 1; k <= 4; ++k) {
    blended[k - 1].x += ProportionalOffset(20, 4 - k, 3);
    blended[k - 1].y += ProportionalOffset(-10, 4 - k, 3);
  }
  EXPECT_TRUE(Same(WireAt(1).points, Smoothed(blended)));
  EXPECT_EQ(WireAt(1).points.front().x, 248);
  EXPECT_EQ(WireAt(1).points.back().x, 423);
  EXPECT_TRUE(Same(WireAt(2).points, Points({{142, 186}, {80, 290}})));  // whole, not smoothed
  EXPECT_TRUE(Same(WireAt(3).points, Points({{529, 462}, {580, 300}})));  // another part's
  EXPECT_EQ(Calls().plainRedraws, 2);
  EXPECT_EQ(Calls().analyses, 0);
  Move(150, 150);  // back at the press point
  EXPECT_EQ(Part(1).x, 100);
  EXPECT_TRUE(Same(WireAt(2).points, Points({{122, 196}, {60, 300}})));
  EXPECT_TRUE(Same(WireAt(1).points, Smoothed(bent)));
  Release(150, 150);
  EXPECT_EQ(s.ComponentDragging, 0);
  EXPECT_TRUE(s.DragWiresStartMoving.empty());
}

TEST_F(DragTest, WiresBetweenTwoTerminalsOfOnePartMoveWhole) {
  Place("变阻器", 204, 137);  // at (100, 100)
  S().Experiment.EditWires().push_back(MakeWire("变阻器1左∧", "变阻器1右∨", Points({{159, 140}, {200, 200}, {264, 140}})));
  ChooseSelectTool();
  Press(130, 160);
  Move(140, 170);
  EXPECT_TRUE(Same(WireAt(1).points, Points({{169, 150}, {210, 210}, {274, 150}})));
}

TEST_F(DragTest, OnePointWiresFollowWhole) {
  Place("电灯", 177, 157);  // at (100, 100)
  Place("开关", 477, 440);
  S().Experiment.EditWires().push_back(MakeWire("电灯1∨", "开关1∧", Points({{228, 196}})));
  ChooseSelectTool();
  Press(150, 150);
  Move(153, 157);
  ASSERT_EQ(WireAt(1).points.size(), 1u);
  EXPECT_EQ(WireAt(1).points[0].x, 231);
  EXPECT_EQ(WireAt(1).points[0].y, 203);
  Release(153, 157);
  // The same one-point wire pulled off by its end and dragged.
  ChooseSelectTool();
  Click(231, 203);  // selects it
  EXPECT_EQ(S().SelectedWireIndex, 1);
  Press(231, 203);  // both ends attached: the start is pulled off
  EXPECT_EQ(S().WireEndDragging, 1);
  Move(241, 213);
  ASSERT_EQ(WireAt(1).points.size(), 1u);
  EXPECT_EQ(WireAt(1).points[0].x, 241);
}

TEST_F(DragTest, PanMovesEverythingFromThePressAndBack) {
  Place("电阻", 100, 100);   // at (40, 88)
  Place("多用表", 400, 200);  // at (330, 74)
  S().Experiment.EditWires().push_back(MakeWire("电阻1∨", "", Points({{158, 98}, {250, 400}})));
  ChooseSelectTool();
  const Component meter = Part(2);
  Press(250, 50);  // empty canvas
  ResetCalls();
  Move(280, 30);
  EXPECT_EQ(Part(1).x, 70);
  EXPECT_EQ(Part(1).y, 68);
  EXPECT_EQ(Part(2).probePlusX, meter.probePlusX + 30);
  EXPECT_EQ(Part(2).probeMinusY, meter.probeMinusY - 20);
  EXPECT_TRUE(Same(WireAt(1).points, Points({{188, 78}, {280, 380}})));
  EXPECT_EQ(Calls().plainRedraws, 1);
  EXPECT_EQ(Calls().analyses, 0);
  Move(250, 50);
  EXPECT_EQ(Part(1).x, 40);
  EXPECT_EQ(Part(2).probePlusX, meter.probePlusX);
  EXPECT_TRUE(Same(WireAt(1).points, Points({{158, 98}, {250, 400}})));
  Release(250, 50);
  Move(300, 100);  // no button held: nothing moves
  EXPECT_EQ(Part(1).x, 40);
}

// Panning stops at the ends of the position range instead of wrapping round; what lies well
// inside moves as usual, and moving back to the press point restores everything.
TEST_F(DragTest, PanStopsAtTheEndsOfThePositionRange) {
  ProgramState& s = S();
  Place("电阻", 100, 100);  // at (40, 88)
  Place("多用表", 400, 200);
  Component& far = s.Experiment.EditParts()[1];
  far.x = INT_MAX - 10;
  far.y = INT_MIN + 10;
  far.probePlusX = INT_MAX;
  far.probePlusY = INT_MIN;
  far.probeMinusX = INT_MAX - 40;
  far.probeMinusY = INT_MIN + 5;
  s.Experiment.EditWires().push_back(MakeWire("", "", Points({{INT_MAX - 5, INT_MIN + 5}, {300, 300}})));
  ChooseSelectTool();
  const Component saved = Part(2);
  Press(250, 50);  // empty canvas
  Move(280, 30);   // +30, -20
  EXPECT_EQ(Part(1).x, 70);
  EXPECT_EQ(Part(1).y, 68);
  EXPECT_EQ(Part(2).x, INT_MAX);
  EXPECT_EQ(Part(2).y, INT_MIN);
  EXPECT_EQ(Part(2).probePlusX, INT_MAX);
  EXPECT_EQ(Part(2).probePlusY, INT_MIN);
  EXPECT_EQ(Part(2).probeMinusX, INT_MAX - 10);
  EXPECT_EQ(Part(2).probeMinusY, INT_MIN);
  EXPECT_TRUE(Same(WireAt(1).points, Points({{INT_MAX, INT_MIN}, {330, 280}})));
  Move(220, 70);  // -30, +20 from the press
  EXPECT_EQ(Part(2).x, INT_MAX - 40);
  EXPECT_EQ(Part(2).y, INT_MIN + 30);
  EXPECT_TRUE(Same(WireAt(1).points, Points({{INT_MAX - 35, INT_MIN + 25}, {270, 320}})));
  Move(250, 50);
  EXPECT_EQ(Part(2).x, saved.x);
  EXPECT_EQ(Part(2).probeMinusY, saved.probeMinusY);
  EXPECT_TRUE(Same(WireAt(1).points, Points({{INT_MAX - 5, INT_MIN + 5}, {300, 300}})));
  Release(250, 50);
}

TEST_F(DragTest, APressThatOnlySelectsAWireMovesNothing) {
  S().Experiment.EditWires().push_back(MakeWire("", "", Points({{100, 100}, {200, 100}, {300, 100}})));
  Place("电阻", 500, 400);
  ChooseSelectTool();
  Press(200, 105);
  EXPECT_EQ(S().SelectedWireIndex, 1);
  ResetCalls();
  Move(250, 150);
  EXPECT_EQ(WireAt(1).points[1].x, 200);
  EXPECT_EQ(Calls().plainRedraws, 0);
}

TEST_F(DragTest, PanAfterAPressThatRemovedAWireKeepsTheOthersAligned) {
  ProgramState& s = S();
  Place("电阻", 100, 100);  // at (40, 88); "∨" at (158, 98)
  s.Experiment.EditWires().push_back(MakeWire("电阻1∨", "", Points({{158, 98}, {300, 300}})));
  s.Experiment.EditWires().push_back(MakeWire("", "", Points({{400, 50}, {500, 50}})));
  ChooseSelectTool();
  Click(300, 300);  // selects wire 1
  EXPECT_EQ(s.SelectedWireIndex, 1);
  Press(158, 113);  // its attached end, other end free: the wire goes; empty canvas below
  ASSERT_EQ(s.Experiment.Wires().size(), 1u);
  EXPECT_EQ(s.SelectButtonHeld, 1);
  Move(168, 123);  // pans; the remaining wire moves from its own snapshot
  EXPECT_TRUE(Same(WireAt(1).points, Points({{410, 60}, {510, 60}})));
  EXPECT_EQ(Part(1).x, 50);
}

TEST_F(DragTest, GrabbingEndsPullsOffDropsAndCleansUp) {
  ProgramState& s = S();
  Place("电阻", 100, 100);  // at (40, 88): "∧" (41, 100), "∨" (158, 98)
  Place("电阻", 400, 400);  // at (340, 388): "∧" (341, 400), "∨" (458, 398)
  Place("接线柱", 470, 137);  // at (400, 100): (472, 135)
  s.Experiment.EditWires().push_back(MakeWire("电阻1∨", "电阻2∧", Points({{158, 98}, {250, 250}, {341, 400}})));
  ChooseSelectTool();
  Click(250, 250);
  ASSERT_EQ(s.SelectedWireIndex, 1);
  ResetCalls();
  Press(341, 400);  // the attached finish end: pulled off at once and analysed
  EXPECT_EQ(WireAt(1).endLabel, "");
  EXPECT_EQ(s.WireEndDragging, 1);
  EXPECT_EQ(Calls().analyses, 1);
  Move(400, 200);
  EXPECT_EQ(WireAt(1).points.back().x, 400);
  EXPECT_EQ(WireAt(1).points.front().x, 158);
  Release(472, 140);  // onto the terminal post
  EXPECT_EQ(WireAt(1).endLabel, "接线柱1∧");
  EXPECT_EQ(WireAt(1).points.back().x, 472);
  EXPECT_EQ(WireAt(1).points.back().y, 135);
  EXPECT_EQ(s.SelectedWireIndex, 0);
  EXPECT_EQ(Calls().analyses, 2);

  // Dropping the end on the wire's own fixed terminal removes the wire.
  Click(472, 135 + 0);  // selects it (its end point)
  ASSERT_EQ(s.SelectedWireIndex, 1);
  Press(472, 135);
  Move(160, 100);
  Release(160, 100);
  EXPECT_TRUE(s.Experiment.Wires().empty());
}

TEST_F(DragTest, DroppedEndsPushedBackFromABusyPostAndAProbeTip) {
  ProgramState& s = S();
  Place("电阻", 100, 100);         // at (40, 88): "∧" (41, 100), "∨" (158, 98)
  Place("压表双", 374, 190);       // at (300, 100): middle "∧" post (374, 239)
  Place("多用表", 570, 126);       // at (500, 0): "∧" tip (499, 348), "∨" tip (577, 348)
  Component& meter = Part(2);
  meter.state = 2;  // the high-range post holds the first wire
  meter.ratedVoltage = 15.0;
  s.Experiment.EditWires().push_back(MakeWire("电阻1∨", meter.name + "∧", Points({{158, 98}, {421, 239}})));
  std::vector<WirePoint> line;
  for (int i = 0; i <= 12; ++i) line.push_back({41 + 20 * i, 100 + 10 * i});
  s.Experiment.EditWires().push_back(MakeWire("电阻1∧", "", line));  // free end at (281, 220)
  ChooseSelectTool();

  // Onto the busy middle post: the end stays free and the points near the post go.
  Click(141, 150);
  ASSERT_EQ(s.SelectedWireIndex, 2);
  Press(281, 220);
  ASSERT_EQ(s.WireEndDragging, 1);
  Move(374, 239);
  ResetCalls();
  ResetDialogs();
  Release(374, 239);
  ASSERT_EQ(s.Experiment.Wires().size(), 2u);
  EXPECT_EQ(WireAt(2).endLabel, "");
  for (const WirePoint& p : WireAt(2).points)
    EXPECT_FALSE(std::abs(p.x - 367) <= 80 && std::abs(p.y - 231) <= 80) << p.x << "," << p.y;
  EXPECT_EQ(meter.state, 2);
  EXPECT_EQ(Calls().analyses, 0);
  EXPECT_TRUE(Asked().empty());

  // Onto the "∧" probe tip: pushed back 30 pixels, with the probe message.
  const WirePoint end = WireAt(2).points.back();
  Click(141, 150);
  ASSERT_EQ(s.SelectedWireIndex, 2);
  Press(end.x, end.y);
  ASSERT_EQ(s.WireEndDragging, 1);
  Move(490, 340);
  Release(490, 340);
  ASSERT_EQ(s.Experiment.Wires().size(), 2u);
  for (const WirePoint& p : WireAt(2).points)
    EXPECT_FALSE(std::abs(p.x - 499) <= 30 && std::abs(p.y - 348) <= 30) << p.x << "," << p.y;
  ASSERT_EQ(Asked().size(), 1u);
  EXPECT_EQ(Asked()[0].text, kWireEndOntoProbeMessage);
  EXPECT_EQ(Asked()[0].title, "提示：");
}

TEST_F(DragTest, AWireHangingFromAProbeGoesWhenItsEndIsDroppedOffATerminal) {
  ProgramState& s = S();
  Place("多用表", 570, 126);
  s.Experiment.EditWires().push_back(MakeWire("多用表1∧", "", Points({{499, 348}, {300, 300}, {200, 250}})));
  ChooseSelectTool();
  Click(300, 300);
  ASSERT_EQ(s.SelectedWireIndex, 1);
  Press(200, 250);
  ASSERT_EQ(s.WireEndDragging, 1);
  Move(100, 250);
  Release(100, 250);
  EXPECT_TRUE(s.Experiment.Wires().empty());
}

TEST_F(DragTest, ReleasedFreeEndsNearTheirStartAreCleanedUp) {
  ProgramState& s = S();
  Place("电阻", 100, 100);  // "∨" at (158, 98)
  s.Experiment.EditWires().push_back(MakeWire("电阻1∨", "", Points({{158, 98}, {300, 300}})));
  // Other free wires the clean-up looks at: ends less than 70 apart go, also far out; ends at
  // the two ends of the position range lie as far apart as ends can.
  const struct {
    std::vector<WirePoint> points;
    bool goes;
  } others[] = {
      {Points({{400, 50}, {460, 110}}), true},
      {Points({{INT_MAX, 20}, {INT_MIN, 20}}), false},
      {Points({{INT_MIN, 30}, {INT_MAX, 30}}), false},
      {Points({{500, INT_MAX}, {500, INT_MIN}}), false},
      {Points({{INT_MIN, INT_MIN}, {INT_MIN + 69, INT_MIN + 69}}), true},
      {Points({{INT_MAX, INT_MAX}, {INT_MAX - 70, INT_MAX}}), false},
  };
  for (const auto& other : others) s.Experiment.EditWires().push_back(MakeWire("", "", other.points));
  ChooseSelectTool();
  Click(300, 300);
  Press(300, 300);  // grabs the free end
  EXPECT_EQ(s.WireEndDragging, 1);
  Move(220, 160);
  ResetCalls();
  Release(220, 160);  // 62 and 62 from the start: removed by the clean-up
  std::vector<const std::vector<WirePoint>*> stay;
  for (const auto& other : others)
    if (!other.goes) stay.push_back(&other.points);
  ASSERT_EQ(s.Experiment.Wires().size(), stay.size());
  for (size_t i = 0; i < stay.size(); ++i) EXPECT_TRUE(Same(s.Experiment.Wires()[i].points, *stay[i])) << i;
  EXPECT_EQ(Calls().analyses, 0);
  EXPECT_EQ(Calls().plainRedraws, 1);
}

TEST_F(DragTest, AttachedEndWithAFreeOtherEndRemovesTheWireAtThePress) {
  Place("电阻", 100, 100);
  S().Experiment.EditWires().push_back(MakeWire("电阻1∨", "", Points({{158, 98}, {300, 300}})));
  ChooseSelectTool();
  Click(300, 300);
  Press(160, 100);
  EXPECT_TRUE(S().Experiment.Wires().empty());
  EXPECT_EQ(S().SelectedWireIndex, 0);
}

TEST_F(DragTest, RightPressDuringAnEndDragLeavesNoWireToDrop) {
  ProgramState& s = S();
  Place("电阻", 100, 100);
  Place("电阻", 400, 400);
  s.Experiment.EditWires().push_back(MakeWire("电阻1∨", "电阻2∧", Points({{158, 98}, {250, 250}, {341, 400}})));
  ChooseSelectTool();
  Click(250, 250);
  Press(341, 400);
  Move(350, 420);
  RightPress(350, 420);
  EXPECT_EQ(s.SelectedWireIndex, 0);
  EXPECT_EQ(s.WireEndDragging, 1);
  ResetDialogs();
  Release(458, 398);  // over a terminal: nothing may be attached to a wire 0
  EXPECT_EQ(s.WireEndDragging, 0);
  ASSERT_EQ(s.Experiment.Wires().size(), 1u);
  EXPECT_EQ(WireAt(1).startLabel, "电阻1∨");
  EXPECT_EQ(WireAt(1).endLabel, "");
}

TEST_F(DragTest, VertexDragKeepsBothEnds) {
  ProgramState& s = S();
  std::vector<WirePoint> saved;
  for (int i = 0; i <= 18; ++i) saved.push_back({100 + 10 * i, 300});
  saved.push_back({400, 300});  // 20 points; the last but one lies far from the last
  s.Experiment.EditWires().push_back(MakeWire("", "", saved));
  Place("电阻", 500, 100);
  ChooseSelectTool();
  Click(200, 300);
  ASSERT_EQ(s.SelectedWireIndex, 1);
  // A press and release on a vertex without a move keeps the wire selected.
  Click(200, 300);
  EXPECT_EQ(s.SelectedWireIndex, 1);
  EXPECT_EQ(s.GrabbedWireVertex, 0);
  Press(285, 302);  // vertex 19 of 20
  EXPECT_EQ(s.GrabbedWireVertex, 19);
  ResetCalls();
  Move(285, 352);
  EXPECT_EQ(s.WireVertexMoved, 1);
  EXPECT_EQ(WireAt(1).points.front().x, 100);
  EXPECT_EQ(WireAt(1).points.front().y, 300);
  EXPECT_EQ(WireAt(1).points.back().x, 400);
  EXPECT_EQ(WireAt(1).points.back().y, 300);
  EXPECT_EQ(Calls().plainRedraws, 1);
  // The grabbed vertex moved by the whole offset before smoothing.
  std::vector<WirePoint> moved = saved;
  for (int i = 1; i <= 19; ++i) moved[i - 1].y += ProportionalOffset(50, i - 1, 18);
  EXPECT_TRUE(Same(WireAt(1).points, Smoothed(moved)));
  Release(285, 352);
  EXPECT_EQ(s.GrabbedWireVertex, 0);
  EXPECT_EQ(s.SelectedWireIndex, 0);
  EXPECT_EQ(Calls().analyses, 0);
}

}  // namespace

// What the editor holds about wires while wires and parts are deleted. Deleting a wire or a
// part with its wires renumbers the list: the selection must follow its wire (or go with it),
// or the next press on a wire end acts on another wire. A wire being drawn from a deleted part
// must end, or it is finished later from a terminal that no longer exists.
#include "editor_fixture.h"

namespace {

using WireSelectionTest = EditorTest;

// A wire from a terminal to a free end at (500, y).
Wire Line(const Text& from, int y) {
  Wire w;
  w.points = {{400, y}, {450, y}, {500, y}};
  w.startLabel = from;
  return w;
}

// Three wires at y 100, 200 and 300 from 电阻2∧ (the last from 电阻3∧); the select tool has
// selected the one at `selectedY`.
void ThreeWiresWithOneSelected(int selectedY) {
  for (int y : {100, 200, 300}) State().ExperimentWires.push_back(Line(y == 300 ? "电阻3∧" : "电阻2∧", y));
  DeliverClick(Toolbox().selectTool);
  DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftPressed, 450, selectedY);
  DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftReleased, 450, selectedY);
}

TEST_F(WireSelectionTest, DeletingAnEarlierWireKeepsTheSelectionOnItsWire) {
  for (int y : {100, 250, 400}) Place("电阻", 200, y);
  ThreeWiresWithOneSelected(300);
  ASSERT_EQ(S().SelectedWireIndex, 3);
  ChooseDeleteTool();
  Press(450, 100);
  Release(450, 100);
  ASSERT_EQ(S().ExperimentWires.size(), 2u);
  ASSERT_EQ(S().SelectedWireIndex, 2);
  EXPECT_EQ(WireAt(2).points[0].y, 300);
  // The selected wire's end is taken by the next press, as before the delete.
  ChooseSelectTool();
  Drag(500, 300, {{510, 320}, {520, 340}});
  EXPECT_EQ(WireAt(2).points.back().y, 340);
  EXPECT_EQ(WireAt(1).points.back().y, 200);
}

TEST_F(WireSelectionTest, DeletingTheSelectedWireClearsTheSelection) {
  for (int y : {100, 250, 400}) Place("电阻", 200, y);
  ThreeWiresWithOneSelected(200);
  ASSERT_EQ(S().SelectedWireIndex, 2);
  ChooseDeleteTool();
  Press(450, 200);
  Release(450, 200);
  ASSERT_EQ(S().ExperimentWires.size(), 2u);
  EXPECT_EQ(S().SelectedWireIndex, 0);
  // The wire that moved into its place is not taken by a press on its end: that press selects.
  ChooseSelectTool();
  Drag(500, 300, {{510, 320}, {520, 340}});
  EXPECT_EQ(WireAt(2).points.back().y, 300);
  EXPECT_EQ(S().SelectedWireIndex, 2);
}

TEST_F(WireSelectionTest, DeletingAPartWithItsWiresKeepsTheSelectionOnItsWire) {
  for (int y : {100, 250, 400}) Place("电阻", 200, y);
  S().ExperimentWires.push_back(Line("电阻1∨", 50));
  ThreeWiresWithOneSelected(200);
  ASSERT_EQ(S().SelectedWireIndex, 3);
  DeleteComponentWithWires(1);
  ASSERT_EQ(S().ExperimentWires.size(), 3u);
  ASSERT_EQ(S().SelectedWireIndex, 2);
  EXPECT_EQ(WireAt(2).points[0].y, 200);
  // The selected wire goes with its part (电阻2, now the first): nothing stays selected.
  DeleteComponentWithWires(1);
  ASSERT_EQ(S().ExperimentWires.size(), 1u);
  EXPECT_EQ(S().SelectedWireIndex, 0);
}

}  // namespace

// Tools chosen from the keyboard: no mouse move over the toolbox ends the wire being drawn.
// Deleting the part it starts from must not leave it to be finished later from a terminal
// that no longer exists.
TEST_F(WireSelectionTest, DeletingThePartAWireIsDrawnFromEndsThatWire) {
  Place("电阻", 200, 100);  // 电阻1 at (140, 88): its ∧ terminal point at (141, 100)
  Place("电阻", 200, 300);  // 电阻2 at (140, 288)
  DeliverClick(Toolbox().wireTool);
  Click(141, 100);
  ASSERT_EQ(S().WireDrawing, 1);
  DeliverClick(Toolbox().deleteTool);
  Click(200, 100);
  ASSERT_EQ(S().ExperimentComponents.size(), 1u);
  EXPECT_EQ(S().WireDrawing, 0);
  EXPECT_TRUE(S().WireStartTerminal.empty());
  DeliverClick(Toolbox().wireTool);
  Click(141, 300);
  Move(300, 400);
  Click(258, 298);
  for (const Wire& w : S().ExperimentWires) {
    EXPECT_NE(w.startLabel, "电阻1∧");
    EXPECT_NE(w.endLabel, "电阻1∧");
  }
}

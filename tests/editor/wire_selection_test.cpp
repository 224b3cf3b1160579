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
  for (int y : {100, 200, 300}) State().Experiment.EditWires().push_back(Line(y == 300 ? "电阻3∧" : "电阻2∧", y));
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
  ASSERT_EQ(S().Experiment.Wires().size(), 2u);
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
  ASSERT_EQ(S().Experiment.Wires().size(), 2u);
  EXPECT_EQ(S().SelectedWireIndex, 0);
  // The wire that moved into its place is not taken by a press on its end: that press selects.
  ChooseSelectTool();
  Drag(500, 300, {{510, 320}, {520, 340}});
  EXPECT_EQ(WireAt(2).points.back().y, 300);
  EXPECT_EQ(S().SelectedWireIndex, 2);
}

TEST_F(WireSelectionTest, DeletingAPartWithItsWiresKeepsTheSelectionOnItsWire) {
  for (int y : {100, 250, 400}) Place("电阻", 200, y);
  S().Experiment.EditWires().push_back(Line("电阻1∨", 50));
  ThreeWiresWithOneSelected(200);
  ASSERT_EQ(S().SelectedWireIndex, 3);
  DeleteComponentWithWires(1);
  ASSERT_EQ(S().Experiment.Wires().size(), 3u);
  ASSERT_EQ(S().SelectedWireIndex, 2);
  EXPECT_EQ(WireAt(2).points[0].y, 200);
  // The selected wire goes with its part (电阻2, now the first): nothing stays selected.
  DeleteComponentWithWires(1);
  ASSERT_EQ(S().Experiment.Wires().size(), 1u);
  EXPECT_EQ(S().SelectedWireIndex, 0);
}

// Gestures that take probe contacts out of the list while a wire is selected: the selection
// stays on its own wire (the contacts came before it), or goes when its wire goes with them.
// The wire is selected by the very press that starts the drag, as a press on a wire lying over
// a part does. Multimeter pressed at (400, 126): at (330, 0), tips (329, 348) and (407, 348);
// resistor pressed at (100, 300): at (40, 288), its "∨" at (158, 298); source pressed at
// (300, 460): at (190, 443).
TEST_F(WireSelectionTest, LiftedProbesLeaveTheSelectionOnItsWire) {
  const struct Row {
    const char* what;
    int pressX, pressY;  // a point of the selected wire, on the part the press drags
    const char* selectedEnd;  // the selected wire's end label
    bool ohmmeter;        // the probes lie across the source and the analysis lifts them
    int selectedAfter;
  } rows[] = {
      {"dragging the part a probe touches", 100, 300, "", false, 1},
      {"dragging the multimeter", 400, 100, "", false, 1},
      {"dragging the part: the wire the probe held goes too", 100, 300, "多用表1∧", false, 0},
      {"an analysis that lifts the ohmmeter's probes", 100, 300, "", true, 1},
  };
  for (const Row& row : rows) {
    TearDown();
    SetUp();
    SCOPED_TRACE(row.what);
    ProgramState& s = S();
    Place("多用表", 400, 126);
    Place("电阻", 100, 300);
    Place("电源", 300, 460);
    if (row.ohmmeter) {
      Part(1).state = 4;  // an ohm range
      s.Experiment.EditWires().push_back(Wire{0, {}, 0, "多用表1∧", "电源1∧"});
      s.Experiment.EditWires().push_back(Wire{0, {}, 0, "多用表1∨", "电源1∨"});
    } else {
      s.Experiment.EditWires().push_back(Wire{0, {}, 0, "多用表1∧", "电阻1∨"});
    }
    const int x = row.pressX, y = row.pressY;
    s.Experiment.EditWires().push_back(Wire{0, {{x - 40, y}, {x, y}, {x + 40, y}}, 0, "", row.selectedEnd});
    const size_t before = s.Experiment.Wires().size();
    ChooseSelectTool();
    Press(x, y);
    ASSERT_EQ(s.SelectedWireIndex, static_cast<int>(before));
    if (row.ohmmeter) {
      Release(x, y);
      AnalyzeCircuit();
    } else {
      ASSERT_EQ(s.ComponentDragging, 1);
      Move(x + 10, y);
      Release(x + 10, y);
    }
    ASSERT_LT(s.Experiment.Wires().size(), before);
    EXPECT_EQ(s.SelectedWireIndex, row.selectedAfter);
    if (row.selectedAfter > 0) {
      EXPECT_EQ(WireAt(row.selectedAfter).points[1].y, y);
    }
  }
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
  ASSERT_EQ(S().Experiment.Parts().size(), 1u);
  EXPECT_EQ(S().WireDrawing, 0);
  EXPECT_TRUE(S().WireStartTerminal.empty());
  DeliverClick(Toolbox().wireTool);
  Click(141, 300);
  Move(300, 400);
  Click(258, 298);
  for (const Wire& w : S().Experiment.Wires()) {
    EXPECT_NE(w.startLabel, "电阻1∧");
    EXPECT_NE(w.endLabel, "电阻1∧");
  }
}

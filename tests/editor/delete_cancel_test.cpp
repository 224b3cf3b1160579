// Deleting, recolouring, and ending gestures by the right press or the controls around.
#include "editor_fixture.h"
#include "render/instrument_windows.h"

namespace {

using DeleteTest = EditorTest;

// Builds a three-point wire whose middle point is the integer midpoint of the ends: (145, 239) to
// (300, 400) gives (222, 319). An empty label leaves that end free.
Wire Line(const Text& start, const Text& end, int x1, int y1, int x2, int y2) {
  Wire w;
  w.points = {{x1, y1}, {(x1 + x2) / 2, (y1 + y2) / 2}, {x2, y2}};
  w.startLabel = start;
  w.endLabel = end;
  return w;
}

// Deleting the only part clears every wire, including ones attached to no part, and closes both
// instrument windows. It returns the tool, the first slot and the settings group to their start-up
// look without analysing the empty experiment.
TEST_F(DeleteTest, DeletingTheLastPartStartsANewExperiment) {
  Place("电灯", 200, 200);  // at (123, 143)
  S().Experiment.EditWires().push_back(Line("电灯1∧", "", 145, 239, 300, 400));
  S().Experiment.EditWires().push_back(Line("", "", 400, 50, 500, 50));  // a free wire of nobody
  // Both windows are opened by hand so the test can see that the delete closes them.
  S().ResistanceBoxWindowOpen = 1;
  S().MultimeterWindowOpen = 1;
  ChooseDeleteTool();
  // Calls are reset after placing, so only the delete press is counted.
  ResetCalls();
  Press(200, 200);
  EXPECT_TRUE(S().Experiment.Parts().empty());
  EXPECT_TRUE(S().Experiment.Wires().empty());
  EXPECT_EQ(S().ResistanceBoxWindowOpen, 0);
  EXPECT_EQ(S().MultimeterWindowOpen, 0);
  EXPECT_EQ(S().CurrentTool, "电源");
  EXPECT_TRUE(RadioChecked(Toolbox().slots[0]));
  EXPECT_EQ(EditText(SettingsGroup().nameEdit), "");
  EXPECT_EQ(UnitCaption(SettingsGroup().voltageLabel), "电压(Ⅴ)：");
  EXPECT_EQ(S().SelectedComponentIndex, 0);
  EXPECT_EQ(Calls().analyses, 0);
}

TEST_F(DeleteTest, DeletingAPartShiftsIndexesAndKeepsCounters) {
  // Parts pushed directly skip placing, so no counter is bumped and only part 2's index matters.
  for (int i = 0; i < 6; ++i) S().Experiment.EditParts().push_back(Component());
  S().Experiment.EditParts()[1].kind = "电阻";
  S().Experiment.EditParts()[1].name = "电阻1";
  S().Experiment.EditParts()[1].x = 100;
  S().Experiment.EditParts()[1].y = 100;
  S().SelectedComponentIndex = 5;
  S().MultimeterIndex = 3;
  S().PartCounters[3] = 4;
  ResetCalls();
  // Both the selected part (5) and the multimeter (3) lie after part 2, so each index drops by
  // one. Counter slot 3 keeps its value, and the deletion runs one analysis.
  DeleteComponentWithWires(2);
  EXPECT_EQ(S().SelectedComponentIndex, 4);
  EXPECT_EQ(S().MultimeterIndex, 2);
  EXPECT_EQ(S().PartCounters[3], 4);
  EXPECT_EQ(Calls().analyses, 1);
}

// A wire goes when either label names the part once its half and mark are stripped. Counter slots
// 10 and 0 are reset when their part is deleted, and the next source is numbered 1 again.
TEST_F(DeleteTest, DeletingAPartRemovesAllItsWiresAndResetsLimitedCounters) {
  Place("变阻器", 200, 100);     // at (96, 63)
  Place("多用表", 450, 200);     // at (380, 74)
  Place("电源", 150, 450);       // at (40, 433)
  auto& w = S().Experiment.EditWires();
  w.push_back(Line("变阻器1左∧", "电源1∧", 1, 1, 100, 100));
  w.push_back(Line("变阻器1右∨", "", 1, 1, 100, 100));
  w.push_back(Line("电源1∨", "变阻器1左∨", 1, 1, 100, 100));
  // These wires have no points, so removal is decided by the labels alone.
  w.push_back(Wire{0, {}, 0, "多用表1∧", "变阻器1右∧"});
  w.push_back(Wire{0, {}, 0, "多用表1∨", "电源1∨"});
  DeleteComponentWithWires(1);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].startLabel, "多用表1∨");
  // The multimeter was part 2. Removing part 1 moves it to index 1.
  EXPECT_EQ(S().MultimeterIndex, 1);
  S().MultimeterWindowOpen = 1;
  // A picked probe and an open window must both be dropped when the multimeter itself goes.
  S().PickedProbe = 2;
  DeleteComponentWithWires(1);  // the multimeter
  EXPECT_TRUE(w.empty());
  EXPECT_EQ(S().MultimeterIndex, 0);
  EXPECT_EQ(S().PickedProbe, 0);
  EXPECT_EQ(S().PartCounters[10], 0);
  EXPECT_EQ(S().MultimeterWindowOpen, 0);
  Place("电阻", 300, 300);
  DeleteComponentWithWires(1);  // the source
  EXPECT_EQ(S().PartCounters[0], 0);
  Place("电源", 300, 100);
  EXPECT_EQ(S().Experiment.Parts().back().name, "电源1");
}

// Of two overlapping resistors the later one is taken, leaving the first. A wire is only taken
// when no part is hit and the press lies close enough to a wire point.
TEST_F(DeleteTest, DeleteToolTakesTheTopmostPartThenWires) {
  Place("电阻", 200, 100);  // at (140, 88)
  Place("电阻", 210, 105);  // overlapping, later
  S().Experiment.EditWires().push_back(Line("", "", 400, 300, 500, 300));
  ChooseDeleteTool();
  Press(200, 100);
  ASSERT_EQ(S().Experiment.Parts().size(), 1u);
  EXPECT_EQ(Part(1).name, "电阻1");
  Press(450, 312);  // 12 pixels beside a wire point: nothing
  EXPECT_EQ(S().Experiment.Wires().size(), 1u);
  // Ten pixels below the midpoint (450, 300) is close enough to delete the wire.
  Press(450, 310);
  EXPECT_TRUE(S().Experiment.Wires().empty());
  EXPECT_EQ(S().CurrentTool, "删除元件及导线");  // the tool stays
}

// Recolouring reaches a wire point from 15 pixels away but not 16. It changes only the colour, so
// it redraws without analysing, even when the colour is unchanged.
TEST_F(DeleteTest, RecolourReachesFifteenPixelsAndOnlyRedraws) {
  Place("电阻", 200, 100);
  S().Experiment.EditWires().push_back(Line("", "", 400, 300, 500, 300));
  S().WireColour = 0x0000FF;
  S().CurrentTool = "染色";
  ResetCalls();
  Press(450, 315);
  EXPECT_EQ(WireAt(1).colour, 0x0000FF);
  EXPECT_EQ(Calls().plainRedraws, 1);
  EXPECT_EQ(Calls().analyses, 0);
  Press(450, 316);
  EXPECT_EQ(Calls().plainRedraws, 1);
  Press(450, 300);  // the same colour again still redraws
  EXPECT_EQ(Calls().plainRedraws, 2);
}

// Strips the trailing mark and any half character, keeping the part name with its number. A mark
// alone or an empty text gives an empty name.
TEST(TerminalToComponentName, StripsMarkAndHalves) {
  EXPECT_EQ(TerminalToComponentName("变阻器1左∧"), "变阻器1");
  EXPECT_EQ(TerminalToComponentName("变阻器12右∨"), "变阻器12");
  EXPECT_EQ(TerminalToComponentName("多用表1∧"), "多用表1");
  EXPECT_EQ(TerminalToComponentName(""), "");
  EXPECT_EQ(TerminalToComponentName("∧"), "");
}

using CancelTest = EditorTest;

// A gesture of every kind in progress at once, to see what each way of ending clears.
void PrepareGestures() {
  // Each flag gets a distinct nonzero value so GesturesUntouched can tell a change from a reset.
  // The slider drag and pending wire drag are set only to see that cancelling keeps them.
  ProgramState& s = State();
  s.SelectButtonHeld = 1;
  s.PickedProbe = 2;
  s.WireDrawing = 1;
  s.WireStartTerminal = "电灯1∧";
  s.WireInProgressPoints = {{1, 1}, {2, 2}};
  s.ComponentDragging = 1;
  s.WireEndDragging = 1;
  s.GrabbedWireVertex = 3;
  s.WireVertexMoved = 1;
  s.SelectedWireIndex = 1;
  s.GrabbedWirePoints = {{1, 1}};
  s.RheostatSliderDragging = 1;
  s.DragWiresPending = 1;
}

// Every gesture field must be back to zero or empty, except the slider drag and pending wire drag,
// which are checked on their own.
bool GesturesCleared() {
  const ProgramState& s = State();
  return s.SelectButtonHeld == 0 && s.PickedProbe == 0 && s.WireDrawing == 0 && s.WireStartTerminal.empty() &&
         s.WireInProgressPoints.empty() && s.ComponentDragging == 0 && s.WireEndDragging == 0 &&
         s.GrabbedWireVertex == 0 && s.WireVertexMoved == 0 && s.SelectedWireIndex == 0 &&
         s.GrabbedWirePoints.empty();
}

// Only seven fields are compared, each against the value PrepareGestures gave it.
bool GesturesUntouched() {
  const ProgramState& s = State();
  return s.SelectButtonHeld == 1 && s.PickedProbe == 2 && s.WireDrawing == 1 && s.ComponentDragging == 1 &&
         s.WireEndDragging == 1 && s.GrabbedWireVertex == 3 && s.SelectedWireIndex == 1;
}

// Moving over any of the 31 controls cancels a gesture, except the resistance label, which cancels
// only on a right release. Moving over the resistance label, like every other listed control,
// leaves all gestures as they were.
TEST_F(CancelTest, TheThirtyOneControlsEndAGestureAndTheOthersDoNot) {
  const ToolboxUnits& t = Toolbox();
  const SettingsGroupUnits& g = SettingsGroup();
  const MainWindowUnits& m = MainWindow();
  struct Case {
    int unit;
    MouseAction action;
  };
  const MouseAction moved = MouseAction::Moved;
  const Case cancelling[] = {
      {m.window, moved},          {m.experimentToolbar, moved}, {m.hintBox, moved},
      {t.titleLabel, moved},      {t.backLabel, moved},         {t.selectTool, moved},
      {t.deleteTool, moved},      {t.wireTool, moved},          {t.partsTitleLabel, moved},
      {t.partsBackLabel, moved},  {t.slots[0], moved},          {t.slots[1], moved},
      {t.slots[3], moved},        {t.slots[5], moved},          {t.slots[6], moved},
      {t.slots[7], moved},        {t.slots[8], moved},          {t.slots[9], moved},
      {t.slots[10], moved},       {t.slots[11], moved},         {g.group, moved},
      {g.titleLabel, moved},      {g.nameLabel, moved},         {g.categoryLabel, moved},
      {g.voltageLabel, moved},    {g.contactLabel, moved},      {g.ratedVoltageLabel, moved},
      {g.ratedCurrentLabel, moved}, {g.descriptionTitleLabel, moved}, {g.descriptionLabel, moved},
      {g.resistanceLabel, MouseAction::RightReleased},
  };
  // Keeps the list length in step with the count in the test name.
  ASSERT_EQ(std::size(cancelling), 31u);
  for (const Case& c : cancelling) {
    // A zero unit stops the test rather than delivering the event to no control.
    ASSERT_NE(c.unit, 0);
    PrepareGestures();
    // Counts are reset per case so each redraw is checked alone.
    ResetCalls();
    DeliverMouse(c.unit, c.action, 1, 1);
    // The trace also covers the expectations below, naming the control that failed.
    SCOPED_TRACE(UnitName(c.unit));
    EXPECT_TRUE(GesturesCleared());
    EXPECT_EQ(Calls().plainRedraws, 1);  // the abandoned wire disappears
    EXPECT_EQ(Calls().analyses, 0);
    EXPECT_EQ(S().RheostatSliderDragging, 1);  // a slider drag survives
    EXPECT_EQ(S().DragWiresPending, 1);
  }
  const Case others[] = {
      {t.slots[2], moved},        {t.slots[4], moved},         {t.slots[12], moved},
      {t.slots[13], moved},       {t.pageToggle, moved},       {t.wireColourStrip, moved},
      {m.menuToolbar, moved},     {g.nameEdit, moved},         {g.categoryEdit, moved},
      {g.voltageEdit, moved},     {g.resistanceEdit, moved},   {g.contactEdit, moved},
      {g.ratedVoltageEdit, moved}, {g.ratedCurrentEdit, moved}, {g.resistanceLabel, moved},
      {g.visibilityMark, moved},  {t.colourBar, moved},        {g.separatorLabel, moved},
  };
  // Only the state is checked here, so calls are not reset.
  for (const Case& c : others) {
    PrepareGestures();
    DeliverMouse(c.unit, c.action, 1, 1);
    SCOPED_TRACE(UnitName(c.unit));
    EXPECT_TRUE(GesturesUntouched());
  }
}

// With nothing in progress, cancelling, even twice in a row, must neither redraw nor analyse.
TEST_F(CancelTest, CancellingNothingRedrawsNothing) {
  CancelPendingCanvasAction();
  CancelPendingCanvasAction();
  EXPECT_EQ(Calls().plainRedraws + Calls().analyses, 0);
}

// A vertex grabbed but never moved is let go while its wire stays selected. In PrepareGestures the
// vertex had moved, so the wire is deselected there.
TEST_F(CancelTest, AnUnmovedVertexStaysSelected) {
  S().SelectedWireIndex = 2;
  S().GrabbedWireVertex = 4;
  S().WireVertexMoved = 0;
  CancelPendingCanvasAction();
  EXPECT_EQ(S().SelectedWireIndex, 2);
  EXPECT_EQ(S().GrabbedWireVertex, 0);
}

// A right press with a part kind chosen clears the wire selection and goes back to the select
// tool.
TEST_F(CancelTest, RightPressDeselectsAndReturnsToSelect) {
  ChooseKind("电阻");
  S().SelectedWireIndex = 1;
  RightPress(5, 5);
  EXPECT_EQ(S().SelectedWireIndex, 0);
  EXPECT_EQ(S().CurrentTool, "");
  EXPECT_TRUE(RadioChecked(Toolbox().selectTool));
  // With a wire being drawn (and the wire tool) the wire goes, the tool stays, and a selected
  // wire is deselected all the same.
  ChooseWireTool();
  // This time a wire is being drawn while the wire tool is active.
  PrepareGestures();
  ResetCalls();
  RightPress(5, 5);
  EXPECT_EQ(S().WireDrawing, 0);
  EXPECT_EQ(S().SelectedWireIndex, 0);
  EXPECT_EQ(S().CurrentTool, "导线");
  EXPECT_EQ(S().PickedProbe, 2);  // a picked-up probe stays picked up
  // One plain redraw removes the abandoned wire from the canvas.
  EXPECT_EQ(Calls().plainRedraws, 1);
}

}  // namespace

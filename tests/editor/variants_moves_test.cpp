// Double-click variants, the hint and hover work of every canvas move, and the settings locks.
#include "editor_fixture.h"

namespace {

class VariantTest : public EditorTest {
 protected:
  int AddPart(const Text& kind, const Text& name, int x, int y, int state = 0) {
    Component p;
    p.kind = kind;
    p.name = name;
    p.label = name;
    p.x = x;
    p.y = y;
    p.state = state;
    p.state2 = 1;
    S().Experiment.EditParts().push_back(p);
    return static_cast<int>(S().Experiment.Parts().size());
  }
  void DoubleClickOnly(int x, int y) { DeliverMouse(Canvas(), MouseAction::DoubleClicked, x, y); }
};

TEST_F(VariantTest, SwitchesAndLampsToggleAndAnalyse) {
  ChooseSelectTool();
  const int sw = AddPart("开关", "开关1", 0, 0, 1);
  const int dt = AddPart("双掷", "双掷开关1", 100, 200, 0);
  const int lamp = AddPart("电灯", "电灯1", 300, 0, 5);
  struct Step {
    int part, x, y, state;
  };
  for (const Step& step : {Step{sw, 50, 40, 0}, Step{sw, 50, 40, 1}, Step{dt, 203, 240, 1}, Step{dt, 203, 240, 0},
                           Step{dt, 204, 240, 3}, Step{dt, 204, 240, 2}, Step{dt, 203, 240, 1},
                           Step{dt, 204, 240, 3}, Step{lamp, 350, 50, 0}, Step{lamp, 350, 50, 5}}) {
    ResetCalls();
    DoubleClickOnly(step.x, step.y);
    EXPECT_EQ(Part(step.part).state, step.state);
    EXPECT_EQ(S().SelectedComponentIndex, step.part);
    EXPECT_EQ(Calls().analyses, 1);
  }
  Part(sw).state = 2;
  DoubleClickOnly(50, 40);
  EXPECT_EQ(Part(sw).state, 0);
}

TEST_F(VariantTest, OnlyTheSelectToolWithNoWireInProgress) {
  const int sw = AddPart("开关", "开关1", 0, 0, 0);
  ChooseWireTool();
  DoubleClickOnly(50, 40);
  EXPECT_EQ(Part(sw).state, 0);
  ChooseSelectTool();
  S().WireDrawing = 1;
  DoubleClickOnly(50, 40);
  EXPECT_EQ(Part(sw).state, 0);
  S().WireDrawing = 0;
  SetRadioChecked(Toolbox().selectTool, false);  // the recolour tool leaves nothing checked
  DoubleClickOnly(50, 40);
  EXPECT_EQ(Part(sw).state, 0);
}

TEST_F(VariantTest, UnwiredMetersConvertAndOnlyRedraw) {
  ChooseSelectTool();
  const int meter = AddPart("流表单", "电流表1", 0, 0);
  Part(meter).resistance = 0.1;
  S().ManualZeroing = 1;
  SetRandomSource([](int, int) { return 1; });
  ResetCalls();
  DoubleClickOnly(70, 90);
  SetRandomSource({});
  EXPECT_EQ(Part(meter).name, "理想电流表1");
  EXPECT_EQ(Part(meter).label, "电流表1");
  EXPECT_EQ(Part(meter).kind, "流表双");
  EXPECT_DOUBLE_EQ(Part(meter).resistance, 0.0);
  EXPECT_DOUBLE_EQ(Part(meter).ratedCurrent, 3.0);
  EXPECT_DOUBLE_EQ(Part(meter).voltage, 230.8 - 3.6);
  EXPECT_EQ(Calls().analyses, 0);
  EXPECT_EQ(Calls().plainRedraws, 1);
  S().CloseUp2Open = 1;
  S().CloseUp2Meter = "理想电流表1";
  S().CloseUp2ScrewHover = 2;
  DoubleClickOnly(70, 90);
  EXPECT_EQ(Part(meter).kind, "流表单");
  EXPECT_EQ(Part(meter).name, "理想电流表1");
  EXPECT_DOUBLE_EQ(Part(meter).ratedCurrent, 1.0);
  EXPECT_DOUBLE_EQ(Part(meter).voltage, 230.8);
  EXPECT_EQ(S().CloseUp2Open, 0);
  EXPECT_EQ(S().CloseUp2Meter, "");
  const int volt = AddPart("压表双", "理想电压表1", 300, 0);
  DoubleClickOnly(370, 90);
  EXPECT_EQ(Part(volt).kind, "压表单");
  EXPECT_DOUBLE_EQ(Part(volt).ratedVoltage, 10.0);
}

TEST_F(VariantTest, PowerSourceStepsThroughItsTypes) {
  ChooseSelectTool();
  const int source = AddPart("电源", "电源1", 0, 0, 3);
  Part(source).state2 = 1;
  Part(source).resistance = 2.0;
  Part(source).voltage = 4.5;
  for (int expected : {7, 0, 4}) {
    DoubleClickOnly(10, 10);
    EXPECT_EQ(Part(source).state, expected);
    EXPECT_DOUBLE_EQ(Part(source).voltage, 6.0);
    EXPECT_EQ(Part(source).state2, 0);
    EXPECT_DOUBLE_EQ(Part(source).resistance, 0.0);
  }
}

TEST_F(VariantTest, AWiredPartPassesTheDoubleClickOn) {
  ChooseSelectTool();
  const int meter = AddPart("流表单", "电流表1", 0, 0);
  const int resistor = AddPart("电阻", "电阻1", 20, 20, 0);
  Wire w;
  w.startLabel = "电流表1∧";
  S().Experiment.EditWires().push_back(w);
  DoubleClickOnly(30, 30);
  EXPECT_EQ(Part(meter).kind, "流表单");
  EXPECT_EQ(Part(resistor).state, 1);
}

using MoveTest = EditorTest;

TEST_F(MoveTest, EveryMoveRefreshesTheHintAndClearsCloseUpHover) {
  Place("电阻", 200, 200);
  SetHintBoxText("x");
  Move(10, 10);
  EXPECT_EQ(Hint(), S().DefaultPlacementHint);
  Wire w;
  w.points = {{500, 10}, {600, 10}};
  S().Experiment.EditWires().push_back(w);
  SetHintBoxText("x");
  Move(10, 10);
  EXPECT_EQ(Hint(), "x");  // no circuit message yet: unchanged
  S().CircuitHintText = "错误：电源正负极短接！";
  S().CircuitHintsHidden = 1;
  Move(10, 10);
  EXPECT_EQ(Hint(), "已隐藏电路提示，双击提示栏恢复显示。");
  S().CircuitHintsHidden = 0;
  Move(10, 10);
  EXPECT_EQ(Hint(), "错误：电源正负极短接！");
  S().CloseUp1Open = 1;
  S().CloseUp1ScrewHover = 2;
  S().CloseUp2Open = 0;
  S().CloseUp2ScrewHover = 1;
  Move(10, 10);
  EXPECT_EQ(S().CloseUp1ScrewHover, 0);
  EXPECT_EQ(S().CloseUp2ScrewHover, 1);  // a closed window keeps its state
}

using LockTest = EditorTest;

TEST_F(LockTest, WiringLocksAndAbandoningUnlocks) {
  using U = SettingsGroupUnits;
  struct Case {
    const char* kind;
    int pressX, pressY;  // a press placing the part
    int termX, termY;    // a terminal of it
    bool endsOnIt;       // the wire starts on a terminal post and ends on the part
    int U::*box;
  };
  // The galvanometer is locked by the wire tool like the other meters and unlocked like them.
  // A source of cells keeps its voltage only once the wire ending on it is finished: the wire
  // tool's own locks at the press leave that box alone.
  for (const Case& c : {Case{"流计单", 174, 190, 221, 239, false, &U::categoryEdit},
                        Case{"电阻", 160, 112, 101, 112, false, &U::categoryEdit},
                        Case{"电源", 300, 100, 190, 100, true, &U::voltageEdit}}) {
    ResetProgramState();
    ResetUnits();
    LoadMainWindow();
    Place(c.kind, c.pressX, c.pressY);
    const int box = SettingsGroup().*c.box;
    SCOPED_TRACE(c.kind);
    if (c.endsOnIt) {
      Place("接线柱", 470, 437);  // at (400, 400): its terminal at (472, 435)
      ChooseWireTool();
      Click(472, 435);
      ASSERT_EQ(S().WireDrawing, 1);
      Move(300, 300);
      Click(c.termX, c.termY);
      ASSERT_EQ(S().Experiment.Wires().size(), 1u);
      ASSERT_EQ(S().SelectedComponentIndex, 1);
      EXPECT_TRUE(UnitDisabled(box));
      // Deleting the wire unlocks the part again.
      const WirePoint middle = WireAt(1).points[WireAt(1).points.size() / 2];
      ChooseDeleteTool();
      Click(middle.x, middle.y);
      ASSERT_TRUE(S().Experiment.Wires().empty());
      EXPECT_FALSE(UnitDisabled(box));
    } else {
      ChooseWireTool();
      Press(c.termX, c.termY);
      EXPECT_EQ(S().WireDrawing, 1);
      EXPECT_TRUE(UnitDisabled(box));
      RightPress(c.termX, c.termY);  // abandons: the part is unwired again
      EXPECT_FALSE(UnitDisabled(box));
    }
  }
}

TEST_F(LockTest, SourceLocksItsValuesWhileWired) {
  const SettingsGroupUnits& g = SettingsGroup();
  Place("电源", 300, 100);  // four dry cells: "∧" at (190, 100)
  Wire w;
  w.startLabel = "电源1∧";
  w.points = {{190, 100}, {100, 400}};
  S().Experiment.EditWires().push_back(w);
  RefreshSettingsLocks();
  EXPECT_TRUE(UnitDisabled(g.categoryEdit));
  EXPECT_TRUE(UnitDisabled(g.contactEdit));
  EXPECT_TRUE(UnitDisabled(g.voltageEdit));
  S().Experiment.EditWires().clear();
  RefreshSettingsLocks();
  EXPECT_FALSE(UnitDisabled(g.categoryEdit));
  EXPECT_FALSE(UnitDisabled(g.voltageEdit));
}

TEST_F(LockTest, UnwiredDualMetersGetTheirHighRangeBack) {
  Place("压表双", 174, 190);
  Part(1).state = 1;
  Part(1).ratedVoltage = 3.0;
  RefreshSettingsLocks();
  EXPECT_EQ(Part(1).state, 0);
  EXPECT_DOUBLE_EQ(Part(1).ratedVoltage, 15.0);
  EXPECT_EQ(EditText(SettingsGroup().ratedVoltageEdit), "15");
  // A wire on the positive label keeps the post.
  Part(1).state = 2;
  Wire w;
  w.endLabel = Part(1).name + "∧";
  S().Experiment.EditWires().push_back(w);
  RefreshSettingsLocks();
  EXPECT_EQ(Part(1).state, 2);
  // So does the wire being drawn from it: the post was taken at the press that started it, and
  // a part deleted meanwhile (a tool chosen from the keyboard) must not give it back.
  S().Experiment.EditWires().clear();
  RefreshSettingsLocks();
  Place("电阻", 400, 100);
  ChooseWireTool();
  Click(Part(1).x + 74, Part(1).y + 139);  // the middle post
  ASSERT_EQ(S().WireDrawing, 1);
  ASSERT_EQ(Part(1).state, 1);
  DeliverClick(Toolbox().deleteTool);
  Click(400, 100);
  ASSERT_EQ(S().Experiment.Parts().size(), 1u);
  EXPECT_EQ(Part(1).state, 1);
  EXPECT_DOUBLE_EQ(Part(1).ratedVoltage, 3.0);
  RightPress(10, 10);  // a right press with another tool keeps the wire going; moving off ends it
  OnMainWindowMouseMoved(0, 0);
  EXPECT_EQ(S().WireDrawing, 0);
  EXPECT_EQ(Part(1).state, 0);
}

}  // namespace

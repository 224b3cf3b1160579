// The settings group's locks follow the wiring through the editing gestures: a wired source
// keeps its cells, a part shown next gets its own locks, and a new experiment starts unlocked.
#include "app/experiment_commands.h"
#include "editor_fixture.h"
#include "settings/parameter_dialog.h"

namespace {

class SettingsLocksTest : public EditorTest {
 protected:
  // Source pressed at (300, 100): "∧" (190, 100), "∨" (478, 100). Lamp pressed at (300, 300):
  // "∧" (245, 339), "∨" (351, 339).
  void PlaceSourceAndLamp() {
    Place("电源", 300, 100);
    Place("电灯", 300, 300);
  }
  void WireLoop() {
    DrawWire(190, 100, 245, 339);
    DrawWire(351, 339, 478, 100);
  }
  const SettingsGroupUnits& G() { return SettingsGroup(); }
  // Double-clicks the voltage box and, should the dialog open, enters `entry` and confirms.
  bool EnterVoltage(const Text& entry) {
    bool opened = false;
    ScriptModalWindow([&](int) {
      opened = true;
      DeliverTextEdited(ParameterDialog().inputEdit, entry);
      DeliverClick(ParameterDialog().okButton);
    });
    DeliverMouse(G().voltageEdit, MouseAction::DoubleClicked, 5, 5);
    if (!opened) ResetDialogs();  // the script waits for no other window
    return opened;
  }
  struct Locks {
    bool category, contact, voltage;
    bool operator==(const Locks&) const = default;
  };
  Locks Seen() {
    return {UnitDisabled(G().categoryEdit), UnitDisabled(G().contactEdit), UnitDisabled(G().voltageEdit)};
  }
};

TEST_F(SettingsLocksTest, AWiredSourceKeepsItsCellsAndANewExperimentStartsUnlocked) {
  PlaceSourceAndLamp();
  EXPECT_EQ(Seen(), (Locks{false, false, false})) << "an unwired source";
  WireLoop();
  ASSERT_EQ(S().AnalysisStatus, "提示：电路畅通。");
  ASSERT_EQ(S().SelectedComponentIndex, 1) << "the last wire ended on the source";
  EXPECT_EQ(Seen(), (Locks{true, true, true})) << "locked as soon as the wire is finished";

  // Four cells stay four: the box takes no double-click, and the entry is refused anyway.
  EXPECT_FALSE(EnterVoltage("1"));
  S().ParameterEditMode = kModeDryCells;
  Text refusal, title;
  ApplyParameterEntry(1, "1", -1, refusal, title);
  EXPECT_FALSE(refusal.empty());
  EXPECT_EQ(title, "提示");
  EXPECT_EQ(Part(1).state, 4);
  EXPECT_DOUBLE_EQ(Part(1).voltage, 6.0);
  EXPECT_EQ(S().AnalysisStatus, "提示：电路畅通。");
  // The same count is no change and goes through.
  ApplyParameterEntry(1, "4", -1, refusal, title);
  EXPECT_TRUE(refusal.empty());

  // The lamp shown next has nothing locked; the source shown again is locked again.
  ChooseSelectTool();
  Click(300, 280);
  ASSERT_EQ(S().SelectedComponentIndex, 2);
  EXPECT_EQ(Seen(), (Locks{false, false, false}));
  Click(330, 90);
  ASSERT_EQ(S().SelectedComponentIndex, 1);
  EXPECT_EQ(Seen(), (Locks{true, true, true}));

  // A new experiment (the wired loop is not saved): the fresh source is free to change.
  ScriptMessageBoxAnswer(kAnswerNo);
  StartNewExperiment();
  EXPECT_EQ(Seen(), (Locks{false, false, false}));
  Place("电源", 300, 100);
  EXPECT_EQ(Seen(), (Locks{false, false, false}));
  EXPECT_TRUE(EnterVoltage("1"));
  EXPECT_EQ(Part(1).state, 1);
  EXPECT_DOUBLE_EQ(Part(1).voltage, 1.5);
}

TEST_F(SettingsLocksTest, AWireDroppedBackOnItsOwnTerminalGoesAndUnlocksThePartItLeft) {
  Place("电阻", 100, 100);     // at (40, 88): "∧" (41, 100), "∨" (158, 98)
  Place("接线柱", 470, 137);  // at (400, 100): (472, 135)
  Wire w;
  w.startLabel = "电阻1∨";
  w.endLabel = "接线柱1∧";
  w.points = {WirePoint{158, 98}, WirePoint{300, 120}, WirePoint{472, 135}};
  S().Experiment.EditWires().push_back(w);
  ChooseSelectTool();
  Click(100, 96);  // the resistor's body
  ASSERT_EQ(S().SelectedComponentIndex, 1);
  EXPECT_TRUE(UnitDisabled(G().categoryEdit)) << "a wired resistor keeps its style";
  Click(300, 120);  // selects the wire
  Press(472, 135);  // pulls its end off the post
  Move(160, 100);
  Release(160, 100);  // back onto the resistor's own terminal: refused, the wire goes
  ASSERT_TRUE(S().Experiment.Wires().empty());
  ASSERT_EQ(S().SelectedComponentIndex, 1);
  EXPECT_FALSE(UnitDisabled(G().categoryEdit));
}

}  // namespace

// The parameter dialog: the refused zero entries, other invalid input, each kind of edit, the
// renaming of meters with their wire ends, polarity, hidden values, the resistance box's own
// window and the hint box's double-click.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/menus.h"
#include "model/analysis.h"
#include "model/builder.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/settings_store.h"
#include "platform/units.h"
#include "render/experiment_drawing.h"
#include "render/instrument_windows.h"
#include "render/reading_texts.h"
#include "settings/parameter_dialog.h"
#include "settings/settings_group.h"

namespace {

using namespace testbuild;

// What the dialog looked like after one entry was confirmed.
struct AfterOk {
  bool open = false;
  Text input;
  bool inputFocused = false;
};

class ParameterDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFolder(::testing::TempDir() + "/tovelin_parameter_dialog");
    ResetUnits();
    ResetDialogs();
    ResetRandomGenerator();
    ResetProgramState();
    LoadMainWindow();
  }
  void TearDown() override {
    ResetUnits();
    ResetDialogs();
    SetSettingsFolder("");
  }
  ProgramState& S() { return State(); }
  Component& P(int index) { return S().ExperimentComponents[index - 1]; }

  // Selects part `index`, double-clicks the edit box and, in the dialog, enters each text in
  // turn and presses OK (a choice >= 0 picks a category instead).
  std::vector<AfterOk> Edit(int index, int editUnit, const std::vector<Text>& entries, int choice = -1) {
    ShowComponentSettings(1, index);
    RefreshSettingsLocks();
    std::vector<AfterOk> seen;
    ScriptModalWindow([&](int window) {
      const ParameterDialogUnits& d = ParameterDialog();
      if (choice >= 0) {
        DeliverComboSelection(d.choiceCombo, choice);
        DeliverClick(d.okButton);
        seen.push_back({IsUnitAlive(window), Text(), false});
        return;
      }
      for (const Text& entry : entries) {
        if (!IsUnitAlive(window)) break;
        DeliverTextEdited(d.inputEdit, entry);
        DeliverClick(d.okButton);
        seen.push_back({IsUnitAlive(window), IsUnitAlive(window) ? EditText(d.inputEdit) : Text(),
                        FocusedUnit() == d.inputEdit});
      }
    });
    DeliverMouse(editUnit, MouseAction::DoubleClicked, 5, 5);
    return seen;
  }
  std::vector<DialogRecord> Messages() {
    std::vector<DialogRecord> out;
    for (const DialogRecord& r : DialogLog())
      if (r.kind == DialogKindAsked::MessageBox) out.push_back(r);
    return out;
  }
  int ModalWindowsShown() {
    int n = 0;
    for (const DialogRecord& r : DialogLog()) n += r.kind == DialogKindAsked::ModalWindow;
    return n;
  }
  const SettingsGroupUnits& G() { return SettingsGroup(); }
};

TEST_F(ParameterDialogTest, ZeroIsRefusedInTheListedModesAndTheDialogStaysForAnotherTry) {
  struct Case {
    const char* kind;
    int SettingsGroupUnits::*edit;
    const char* mode;
    void (*prepare)(Component&);
    double Component::*field;
    const char* good;
    double goodValue;
  };
  const Case cases[] = {
      {kKindPowerSource, &SettingsGroupUnits::voltageEdit, kModeSourceVoltage, [](Component& p) { p.state = 0; },
       &Component::voltage, "12", 12.0},
      {kKindPowerSource, &SettingsGroupUnits::voltageEdit, kModeDryCells, nullptr, &Component::voltage, "2", 3.0},
      {kKindPowerSource, &SettingsGroupUnits::voltageEdit, kModeAccumulators, [](Component& p) { p.state = 6; },
       &Component::voltage, "3", 6.0},
      {kKindResistor, &SettingsGroupUnits::resistanceEdit, kModeResistance, nullptr, &Component::resistance, "47",
       47.0},
      {kKindTemperatureLamp, &SettingsGroupUnits::resistanceEdit, kModeLampBaseResistance, nullptr,
       &Component::extraValue, "8", 8.0},
      {kKindLamp, &SettingsGroupUnits::ratedVoltageEdit, kModeRatedVoltage, nullptr, &Component::ratedVoltage, "2.5",
       2.5},
      {kKindGalvanometer, &SettingsGroupUnits::ratedCurrentEdit, kModeRatedCurrent, nullptr, &Component::ratedCurrent,
       "0.01", 0.01},
      {kKindMotor, &SettingsGroupUnits::ratedCurrentEdit, kModeRatedPower, nullptr, &Component::extraValue, "3", 3.0},
      {kKindTestStand, &SettingsGroupUnits::ratedCurrentEdit, kModeWireDiameter,
       [](Component& p) { p.paramsHidden = 0; }, &Component::ratedCurrent, "0.2", 0.2},
      {kKindDualVoltmeter, &SettingsGroupUnits::resistanceEdit, kModeVoltmeterResistance, nullptr,
       &Component::resistance, "3000", 3000.0},
  };
  for (const Case& c : cases) {
    ResetDialogs();
    S().ExperimentComponents.clear();
    Component& part = Place(c.kind, 50, 50);
    if (c.prepare) c.prepare(part);
    const Component before = part;
    const std::vector<AfterOk> seen = Edit(1, G().*c.edit, {"0", "≈0", "0.000", c.good});
    EXPECT_EQ(S().ParameterEditMode, c.mode);
    ASSERT_EQ(seen.size(), 4u) << c.mode;
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(seen[i].open) << c.mode << " entry " << i;
      EXPECT_EQ(seen[i].input, "") << c.mode << " entry " << i;
      EXPECT_TRUE(seen[i].inputFocused) << c.mode << " entry " << i;
    }
    ASSERT_EQ(Messages().size(), 3u) << c.mode;
    for (const DialogRecord& m : Messages()) {
      EXPECT_EQ(m.text, kZeroRefusedText);
      EXPECT_EQ(m.title, kZeroRefusedTitle);
    }
    EXPECT_FALSE(seen[3].open) << c.mode << ": a good entry closes the dialog";
    EXPECT_DOUBLE_EQ(P(1).*c.field, c.goodValue) << c.mode;
    EXPECT_EQ(before.state2, P(1).state2);
  }
}

TEST_F(ParameterDialogTest, OtherEntriesTheModeCannotTakeAreRefusedWithAHint) {
  Place(kKindPowerSource);
  Place(kKindRheostat);
  const struct {
    int index;
    int SettingsGroupUnits::*edit;
    Text entry;
  } refused[] = {
      {2, &SettingsGroupUnits::resistanceEdit, "abc"},  {2, &SettingsGroupUnits::resistanceEdit, "12abc"},
      {2, &SettingsGroupUnits::resistanceEdit, ""},     {2, &SettingsGroupUnits::resistanceEdit, "-5"},
      {2, &SettingsGroupUnits::resistanceEdit, "1e999"}, {2, &SettingsGroupUnits::contactEdit, "101"},
      {2, &SettingsGroupUnits::contactEdit, "12.5"},    {1, &SettingsGroupUnits::voltageEdit, "5"},
      {1, &SettingsGroupUnits::voltageEdit, "1.5"},     {1, &SettingsGroupUnits::resistanceEdit, "-0.5"},
  };
  for (const auto& r : refused) {
    ResetDialogs();
    const Component before = P(r.index);
    const std::vector<AfterOk> seen = Edit(r.index, G().*r.edit, {r.entry});
    ASSERT_EQ(seen.size(), 1u) << r.entry;
    EXPECT_TRUE(seen[0].open) << r.entry;
    EXPECT_EQ(seen[0].input, "") << r.entry;
    ASSERT_EQ(Messages().size(), 1u) << r.entry;
    EXPECT_EQ(Messages()[0].title, "提示") << r.entry;
    EXPECT_EQ(P(r.index).state, before.state) << r.entry;
    EXPECT_DOUBLE_EQ(P(r.index).resistance, before.resistance) << r.entry;
    EXPECT_DOUBLE_EQ(P(r.index).voltage, before.voltage) << r.entry;
  }
  // Blanks around a number and full-width digits are fine; a zero resistance of the source too.
  Edit(2, G().resistanceEdit, {" 20 "});
  EXPECT_DOUBLE_EQ(P(2).resistance, 20.0);
  Edit(2, G().contactEdit, {"\xA3\xB3\xA3\xB0"});  // "３０"
  EXPECT_EQ(P(2).state, 30);
  Edit(1, G().resistanceEdit, {"0"});
  EXPECT_DOUBLE_EQ(P(1).resistance, 0.0);
  Edit(1, G().voltageEdit, {"3"});
  EXPECT_EQ(P(1).state, 3);
  EXPECT_DOUBLE_EQ(P(1).voltage, 4.5);
}

TEST_F(ParameterDialogTest, RenamingSetsTheLabelAndItsAsciiFlag) {
  Place(kKindResistor);
  Connect("电阻1∧", "");
  Edit(1, G().nameEdit, {"Rx"});
  EXPECT_EQ(P(1).label, "Rx");
  EXPECT_EQ(P(1).labelAscii, 1);
  EXPECT_EQ(EditText(G().nameEdit), "Rx");
  Edit(1, G().nameEdit, {"加热电阻"});
  EXPECT_EQ(P(1).labelAscii, 0);
  EXPECT_EQ(P(1).name, "电阻1") << "the label is not the name";
  EXPECT_EQ(S().ExperimentWires[0].startLabel, "电阻1∧");
  // A label the documents could not hold is refused.
  for (const Text& bad : {Text(""), Text("R■1"), Text("R\t1")}) {
    ResetDialogs();
    const std::vector<AfterOk> seen = Edit(1, G().nameEdit, {bad});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].open);
    EXPECT_EQ(P(1).label, "加热电阻");
  }
}

TEST_F(ParameterDialogTest, AMeterMadeRealOrIdealIsRenamedWithItsWireEndsAndCloseUp) {
  Place(kKindPowerSource);
  for (int i = 0; i < 9; ++i) Place(kKindResistor);
  Place(kKindDualVoltmeter);  // 理想电压表1
  ASSERT_EQ(P(11).name, "理想电压表1");
  Component other;
  other.name = "理想电压表10";  // begins with the same name
  other.kind = kKindDualVoltmeter;
  S().ExperimentComponents.push_back(other);
  ConnectAll({{"电源1∧", "理想电压表1∧"}, {"理想电压表1∨", "电源1∨"}, {"理想电压表10∧", "理想电压表1∨"}});
  S().CloseUp1Meter = "理想电压表1";
  Edit(11, G().resistanceEdit, {"2000"});
  EXPECT_EQ(P(11).name, "电压表1");
  EXPECT_DOUBLE_EQ(P(11).resistance, 2000.0);
  EXPECT_EQ(S().ExperimentWires[0].endLabel, "电压表1∧");
  EXPECT_EQ(S().ExperimentWires[1].startLabel, "电压表1∨");
  EXPECT_EQ(S().ExperimentWires[2].startLabel, "理想电压表10∧");
  EXPECT_EQ(S().ExperimentWires[2].endLabel, "电压表1∨");
  EXPECT_EQ(S().CloseUp1Meter, "电压表1");
  EXPECT_EQ(S().AnalysisStatus, kStatusSolved);

  // An ammeter: a resistance makes it real, zero ideal again.
  Place(kKindGalvanometer);
  const int g = static_cast<int>(S().ExperimentComponents.size());
  Connect(P(g).name + "∧", "");
  Edit(g, G().resistanceEdit, {"0.5"});
  EXPECT_EQ(P(g).name, "电流计1");
  EXPECT_EQ(S().ExperimentWires.back().startLabel, "电流计1∧");
  Edit(g, G().resistanceEdit, {"0"});
  EXPECT_EQ(P(g).name, "理想电流计1");
  EXPECT_EQ(S().ExperimentWires.back().startLabel, "理想电流计1∧");
}

TEST_F(ParameterDialogTest, RenameRelabelsTheHalvesOfThreeTerminalParts) {
  Place(kKindRheostat);
  ConnectAll({{"变阻器1左∧", "变阻器1右∨"}, {"变阻器1右∧", ""}});
  RenameComponent(1, "变阻器9");
  EXPECT_EQ(S().ExperimentWires[0].startLabel, "变阻器9左∧");
  EXPECT_EQ(S().ExperimentWires[0].endLabel, "变阻器9右∨");
  EXPECT_EQ(S().ExperimentWires[1].startLabel, "变阻器9右∧");
  EXPECT_EQ(S().ExperimentWires[1].endLabel, "");
}

TEST_F(ParameterDialogTest, CategoriesSwitchTypeWithTheirSideEffects) {
  Place(kKindPowerSource);  // four dry cells
  Place(kKindLamp);
  Place(kKindLamp);
  Place(kKindTestStand);
  Edit(1, G().categoryEdit, {}, 2);  // 蓄电池
  EXPECT_EQ(P(1).state, 7);
  EXPECT_DOUBLE_EQ(P(1).voltage, 6.0);
  Edit(2, G().categoryEdit, {}, 1);  // 变阻电灯
  EXPECT_EQ(P(2).kind, kKindTemperatureLamp);
  EXPECT_DOUBLE_EQ(P(2).extraValue, P(2).resistance);
  EXPECT_EQ(S().TemperatureLampPresent, 1);
  // Only one temperature lamp: the second lamp is refused and stays a lamp.
  const std::vector<AfterOk> seen = Edit(3, G().categoryEdit, {}, 1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].open);
  EXPECT_EQ(P(3).kind, kKindLamp);
  ASSERT_EQ(Messages().size(), 1u);
  Edit(2, G().categoryEdit, {}, 0);
  EXPECT_EQ(P(2).kind, kKindLamp);
  EXPECT_EQ(S().TemperatureLampPresent, 0);
  // A test stand's metal changes its wire's resistance.
  Edit(4, G().categoryEdit, {}, 4);  // 铜丝
  EXPECT_DOUBLE_EQ(P(4).voltage, 5.0);
  EXPECT_DOUBLE_EQ(P(4).resistance, WireResistance(5, P(4).ratedVoltage, P(4).ratedCurrent));
}

TEST_F(ParameterDialogTest, TheContactBoxTurnsThePolesOfSourceAndDiodeWithoutADialog) {
  Place(kKindPowerSource);
  Place(kKindDiode);
  for (int index : {1, 2}) {
    ShowComponentSettings(1, index);
    DeliverMouse(G().contactEdit, MouseAction::DoubleClicked, 3, 3);
    EXPECT_EQ(P(index).state2, 1);
    DeliverMouse(G().contactEdit, MouseAction::DoubleClicked, 3, 3);
    EXPECT_EQ(P(index).state2, 0);
  }
  EXPECT_EQ(ModalWindowsShown(), 0);
  // Once the source is wired its contact box is locked and a double-click does nothing.
  Connect("电源1∧", "");
  ShowComponentSettings(1, 1);
  RefreshSettingsLocks();
  DeliverMouse(G().contactEdit, MouseAction::DoubleClicked, 3, 3);
  EXPECT_EQ(P(1).state2, 0);
}

TEST_F(ParameterDialogTest, AResistanceBoxOpensItsOwnWindowInsteadOfTheDialog) {
  Component& box = Place(kKindResistanceBox);
  box.label = "RB";
  ShowComponentSettings(1, 1);
  DeliverMouse(G().resistanceEdit, MouseAction::DoubleClicked, 3, 3);
  EXPECT_EQ(ModalWindowsShown(), 0);
  ASSERT_EQ(S().ResistanceBoxWindowOpen, 1);
  EXPECT_EQ(S().ResistanceBoxWindowPart, "电阻箱1");
  EXPECT_EQ(WindowTitle(InstrumentWindows().resistanceBox), "RB设置面板");
}

TEST_F(ParameterDialogTest, HiddenValuesOpenNothingUntilShownAgain) {
  Place(kKindTestStand);  // starts hidden
  ShowComponentSettings(1, 1);
  EXPECT_EQ(EditText(G().ratedCurrentEdit), kHiddenValueText);
  DeliverMouse(G().ratedCurrentEdit, MouseAction::DoubleClicked, 3, 3);
  EXPECT_EQ(ModalWindowsShown(), 0);
  DeliverMouse(G().visibilityMark, MouseAction::LeftPressed, 3, 3);
  EXPECT_EQ(P(1).paramsHidden, 0);
  EXPECT_EQ(EditText(G().ratedCurrentEdit), ToText(P(1).ratedCurrent));
  Edit(1, G().ratedCurrentEdit, {"0.5"});
  EXPECT_DOUBLE_EQ(P(1).ratedCurrent, 0.5);
  EXPECT_DOUBLE_EQ(P(1).resistance, WireResistance(1, P(1).ratedVoltage, 0.5));
  DeliverMouse(G().visibilityMark, MouseAction::LeftPressed, 3, 3);
  EXPECT_EQ(P(1).paramsHidden, 1);
  // The name stays editable.
  Edit(1, G().nameEdit, {"R7"});
  EXPECT_EQ(P(1).label, "R7");
}

TEST_F(ParameterDialogTest, CancelChangesNothing) {
  Place(kKindResistor);
  ShowComponentSettings(1, 1);
  ScriptModalWindow([](int) {
    DeliverTextEdited(ParameterDialog().inputEdit, "5");
    DeliverClick(ParameterDialog().cancelButton);
  });
  DeliverMouse(G().resistanceEdit, MouseAction::DoubleClicked, 3, 3);
  EXPECT_DOUBLE_EQ(P(1).resistance, 100.0);
  // Nothing selected: nothing opens.
  S().SelectedComponentIndex = 0;
  DeliverMouse(G().resistanceEdit, MouseAction::DoubleClicked, 3, 3);
  EXPECT_EQ(ModalWindowsShown(), 1);
}

TEST_F(ParameterDialogTest, HintBoxDoubleClickHidesAndShowsTheCircuitHints) {
  Place(kKindPowerSource);
  Place(kKindLamp);
  ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
  AnalyzeCircuit();
  const Text shown = HintBoxText();
  ASSERT_EQ(shown, S().CircuitHintText);
  const int hint = MainWindow().hintBox;
  DeliverMouse(hint, MouseAction::DoubleClicked, 5, 5);
  EXPECT_EQ(S().CircuitHintsHidden, 1);
  EXPECT_EQ(HintBoxText(), FilterCircuitHint(1, shown));
  EXPECT_TRUE(UnitVisible(MainMenus().hintStateMark));
  EXPECT_EQ(FocusedUnit(), MainWindow().displayCanvas);
  DeliverMouse(hint, MouseAction::DoubleClicked, 5, 5);
  EXPECT_EQ(S().CircuitHintsHidden, 0);
  EXPECT_EQ(HintBoxText(), S().CircuitHintText);
  EXPECT_FALSE(UnitVisible(MainMenus().hintStateMark));
  // Without wires the placing hint comes back.
  S().ExperimentWires.clear();
  DeliverMouse(hint, MouseAction::DoubleClicked, 5, 5);
  DeliverMouse(hint, MouseAction::DoubleClicked, 5, 5);
  EXPECT_EQ(HintBoxText(), S().DefaultPlacementHint);
}

}  // namespace

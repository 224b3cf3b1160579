// The parameter dialog: the refused zero entries, other invalid input, each kind of edit, the
// renaming of meters with their wire ends, polarity, hidden values, the resistance box's own
// window and the hint box's double-click.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "app/main_window.h"
#include "app/menus.h"
#include "editor/canvas_editing.h"
#include "model/analysis.h"
#include "model/builder.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "assets/assets.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/picture.h"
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
  // Whether the dialog window was still alive after OK.
  bool open = false;
  // The text left in the input box, which stays empty when the window has closed.
  Text input;
  // Whether the input box had the focus again, ready for another try.
  bool inputFocused = false;
};

// Each test starts with its settings folder in the test temp directory and with units, dialogs,
// random numbers and program state reset before the main window loads. TearDown resets again and
// clears the folder.
class ParameterDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFolder(FilePath(::testing::TempDir() + "/tovelin_parameter_dialog"));
    ResetUnits();
    ResetDialogs();
    ResetRandomGenerator();
    ResetProgramState();
    LoadMainWindow();
  }
  void TearDown() override {
    ResetUnits();
    ResetDialogs();
    SetSettingsFolder(FilePath());
  }
  ProgramState& S() { return State(); }
  // Parts are addressed from 1, as the settings group counts them.
  Component& P(int index) { return S().Experiment.EditParts()[index - 1]; }

  // Selects part `index`, double-clicks the edit box and, in the dialog, enters each text in
  // turn and presses OK (a choice >= 0 picks a category instead).
  std::vector<AfterOk> Edit(int index, int editUnit, const std::vector<Text>& entries, int choice = -1) {
    ShowComponentSettings(1, index);
    // Locks must be refreshed before the double-click, so that boxes of wired or hidden parts are
    // disabled as they would be on screen.
    RefreshSettingsLocks();
    std::vector<AfterOk> seen;
    // The script is registered before the double-click below opens the modal dialog. It runs while
    // that double-click is being delivered.
    ScriptModalWindow([&](int window) {
      const ParameterDialogUnits& d = ParameterDialog();
      // A category choice is a single selection and OK. It records one result with no input text.
      if (choice >= 0) {
        DeliverComboSelection(d.choiceCombo, choice);
        DeliverClick(d.okButton);
        seen.push_back({IsUnitAlive(window), Text(), false});
        return;
      }
      for (const Text& entry : entries) {
        // Once an entry closes the dialog, the remaining entries are not delivered, so fewer
        // results than entries mean an earlier entry was taken.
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
  // Only message boxes, such as the refusals, are kept from the dialog log.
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

// In each listed mode, "0", "≈0" and "0.000" are each refused with the zero message. The dialog
// stays open with the input cleared and focused, and the fourth, good entry closes it. The cases
// show a dry-cell count of 2 giving 3 volts and an accumulator count of 3 giving 6 volts.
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
    // Clearing the parts makes the newly placed part index 1 again.
    S().Experiment.EditParts().clear();
    Component& part = Place(c.kind, 50, 50);
    if (c.prepare) c.prepare(part);
    const Component before = part;
    // The member pointer picks the box that is double-clicked, and the box decides the edit mode
    // checked next.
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
    // Value edits never touch state2, which holds the poles.
    EXPECT_EQ(before.state2, P(1).state2);
  }
}

// Refused: text, trailing letters, empty input, negatives and overflow for the rheostat's
// resistance, and a contact of 101 or 12.5. For the dry-cell source, 5 and 1.5 are refused while 3
// is taken below, and so is a negative internal resistance.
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
    // Snapshot taken so that each refusal can be shown to leave state, resistance and voltage as
    // they were.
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
  // Three dry cells: state 3, and 3 × 1.5 = 4.5 volts.
  Edit(1, G().voltageEdit, {"3"});
  EXPECT_EQ(P(1).state, 3);
  EXPECT_DOUBLE_EQ(P(1).voltage, 4.5);
}

// The label flag is 1 for an all-ASCII label and 0 otherwise. The label is shown in the name box.
// The part's name, and with it the wire end labels, stay as they are.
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
  EXPECT_EQ(S().Experiment.Wires()[0].startLabel, "电阻1∧");
  // A label the documents could not hold is refused.
  for (const Text& bad : {Text(""), Text("R■1"), Text("R\t1")}) {
    ResetDialogs();
    const std::vector<AfterOk> seen = Edit(1, G().nameEdit, {bad});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].open);
    EXPECT_EQ(P(1).label, "加热电阻");
  }
}

// A resistance turns the ideal voltmeter into a real one named 电压表1. Every wire end on exactly
// 理想电压表1, with either terminal mark, follows the new name. 理想电压表10, which shares the prefix, keeps
// its own. The close-up reference follows, and the circuit is analysed again.
TEST_F(ParameterDialogTest, AMeterMadeRealOrIdealIsRenamedWithItsWireEndsAndCloseUp) {
  Place(kKindPowerSource);
  for (int i = 0; i < 9; ++i) Place(kKindResistor);
  Place(kKindDualVoltmeter);  // 理想电压表1
  ASSERT_EQ(P(11).name, "理想电压表1");
  Component other;
  other.name = "理想电压表10";  // begins with the same name
  other.kind = kKindDualVoltmeter;
  S().Experiment.EditParts().push_back(other);
  ConnectAll({{"电源1∧", "理想电压表1∧"}, {"理想电压表1∨", "电源1∨"}, {"理想电压表10∧", "理想电压表1∨"}});
  S().CloseUp1Meter = "理想电压表1";
  Edit(11, G().resistanceEdit, {"2000"});
  EXPECT_EQ(P(11).name, "电压表1");
  EXPECT_DOUBLE_EQ(P(11).resistance, 2000.0);
  EXPECT_EQ(S().Experiment.Wires()[0].endLabel, "电压表1∧");
  EXPECT_EQ(S().Experiment.Wires()[1].startLabel, "电压表1∨");
  EXPECT_EQ(S().Experiment.Wires()[2].startLabel, "理想电压表10∧");
  EXPECT_EQ(S().Experiment.Wires()[2].endLabel, "电压表1∨");
  EXPECT_EQ(S().CloseUp1Meter, "电压表1");
  EXPECT_EQ(S().AnalysisStatus, kStatusSolved);

  // An ammeter: a resistance makes it real, zero ideal again.
  Place(kKindGalvanometer);
  // The galvanometer was placed last, so its index is the part count.
  const int g = static_cast<int>(S().Experiment.Parts().size());
  Connect(P(g).name + "∧", "");
  Edit(g, G().resistanceEdit, {"0.5"});
  EXPECT_EQ(P(g).name, "电流计1");
  EXPECT_EQ(S().Experiment.Wires().back().startLabel, "电流计1∧");
  // A resistance of 0 makes the meter ideal again, and its wire end follows back.
  Edit(g, G().resistanceEdit, {"0"});
  EXPECT_EQ(P(g).name, "理想电流计1");
  EXPECT_EQ(S().Experiment.Wires().back().startLabel, "理想电流计1∧");
}

// For three-terminal parts, the 左 and 右 halves and the terminal marks are kept after the new name.
// An empty end label stays empty.
TEST_F(ParameterDialogTest, RenameRelabelsTheHalvesOfThreeTerminalParts) {
  Place(kKindRheostat);
  ConnectAll({{"变阻器1左∧", "变阻器1右∨"}, {"变阻器1右∧", ""}});
  RenameComponent(1, "变阻器9");
  EXPECT_EQ(S().Experiment.Wires()[0].startLabel, "变阻器9左∧");
  EXPECT_EQ(S().Experiment.Wires()[0].endLabel, "变阻器9右∨");
  EXPECT_EQ(S().Experiment.Wires()[1].startLabel, "变阻器9右∧");
  EXPECT_EQ(S().Experiment.Wires()[1].endLabel, "");
}

TEST_F(ParameterDialogTest, CategoriesSwitchTypeWithTheirSideEffects) {
  Place(kKindPowerSource);  // four dry cells
  Place(kKindLamp);
  Place(kKindLamp);
  Place(kKindTestStand);
  // Category 2 sets state 7 and 6 volts.
  Edit(1, G().categoryEdit, {}, 2);  // 蓄电池
  EXPECT_EQ(P(1).state, 7);
  EXPECT_DOUBLE_EQ(P(1).voltage, 6.0);
  Edit(2, G().categoryEdit, {}, 1);  // 变阻电灯
  EXPECT_EQ(P(2).kind, kKindTemperatureLamp);
  // Becoming a temperature lamp copies the lamp's resistance into extraValue as the base
  // resistance, and sets the presence flag.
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
  // A test stand's metal is stored in voltage, its length in ratedVoltage and its diameter in
  // ratedCurrent. Changing the metal recomputes resistance from all three.
  EXPECT_DOUBLE_EQ(P(4).resistance, WireResistance(5, P(4).ratedVoltage, P(4).ratedCurrent));
}

// Double-clicking the contact box flips state2 straight away, with no modal window, for both the
// source and the diode.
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
  // Wired, the source's contact box is disabled after the lock refresh, so the double-click leaves
  // state2 at 0.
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
  // The resistance box's window title is its label followed by "设置面板".
  EXPECT_EQ(WindowTitle(InstrumentWindows().resistanceBox), "RB设置面板");
}

TEST_F(ParameterDialogTest, HiddenValuesOpenNothingUntilShownAgain) {
  Place(kKindTestStand);  // starts hidden
  ShowComponentSettings(1, 1);
  // Hidden parameters show the hidden-value text, and double-clicking them opens no dialog.
  EXPECT_EQ(EditText(G().ratedCurrentEdit), kHiddenValueText);
  DeliverMouse(G().ratedCurrentEdit, MouseAction::DoubleClicked, 3, 3);
  EXPECT_EQ(ModalWindowsShown(), 0);
  // The visibility mark toggles paramsHidden and shows the real values again.
  DeliverMouse(G().visibilityMark, MouseAction::LeftPressed, 3, 3);
  EXPECT_EQ(P(1).paramsHidden, 0);
  EXPECT_EQ(EditText(G().ratedCurrentEdit), ToText(P(1).ratedCurrent));
  Edit(1, G().ratedCurrentEdit, {"0.5"});
  EXPECT_DOUBLE_EQ(P(1).ratedCurrent, 0.5);
  // Editing the diameter recomputes the wire's resistance with the new value.
  EXPECT_DOUBLE_EQ(P(1).resistance, WireResistance(1, P(1).ratedVoltage, 0.5));
  DeliverMouse(G().visibilityMark, MouseAction::LeftPressed, 3, 3);
  EXPECT_EQ(P(1).paramsHidden, 1);
  // The name stays editable.
  Edit(1, G().nameEdit, {"R7"});
  EXPECT_EQ(P(1).label, "R7");
}

TEST_F(ParameterDialogTest, TheGroupShowsEveryValueOfThePartUnderItsKindsCaption) {
  Place(kKindPowerSource);
  Place(kKindDiode);
  Place(kKindMotor);
  Place(kKindTemperatureLamp);
  Place(kKindResistor);
  // The temperature lamp's resistance is set apart from its base of 10, as after an analysis, so
  // the two boxes can be told apart.
  P(4).resistance = 14.8;  // hot, after an analysis
  using U = SettingsGroupUnits;
  const struct {
    int index;
    int U::*edit;
    int U::*label;
    Text text;
    Text caption;
  } rows[] = {
      {1, &U::contactEdit, &U::contactLabel, kPolarityNormalText, kPolarityCaption},
      {1, &U::voltageEdit, &U::voltageLabel, "6", kVoltageCaption},
      {2, &U::contactEdit, &U::contactLabel, kPolarityNormalText, kPolarityCaption},
      {3, &U::ratedCurrentEdit, &U::ratedCurrentLabel, "2", kRatedPowerCaption},
      {3, &U::ratedVoltageEdit, &U::ratedVoltageLabel, "6", kRatedVoltageCaption},
      {4, &U::contactEdit, &U::contactLabel, "10", kBaseResistanceCaption},
      {4, &U::resistanceEdit, &U::resistanceLabel, "14.8", kResistanceCaption},
      // A kind without its own captions puts the defaults back.
      {5, &U::contactEdit, &U::contactLabel, "", kContactCaption},
      {5, &U::ratedCurrentEdit, &U::ratedCurrentLabel, "", kRatedCurrentCaption},
  };
  for (const auto& r : rows) {
    ShowComponentSettings(1, r.index);
    EXPECT_EQ(EditText(G().*r.edit), r.text) << P(r.index).kind;
    EXPECT_EQ(UnitCaption(G().*r.label), r.caption) << P(r.index).kind;
  }
  // Turned poles, and hidden values.
  P(2).state2 = 1;
  ShowComponentSettings(1, 2);
  EXPECT_EQ(EditText(G().contactEdit), kPolarityReversedText);
  P(3).paramsHidden = 1;
  ShowComponentSettings(1, 3);
  EXPECT_EQ(EditText(G().ratedCurrentEdit), kHiddenValueText);
  // The cold resistance is edited from either of the lamp's resistance boxes.
  Edit(4, G().contactEdit, {"12"});
  EXPECT_EQ(S().ParameterEditMode, kModeLampBaseResistance);
  EXPECT_DOUBLE_EQ(P(4).extraValue, 12.0);
  EXPECT_EQ(EditText(G().contactEdit), "12");
}

TEST_F(ParameterDialogTest, TheVisibilityMarkShowsWhetherTheValuesAreHidden) {
  Place(kKindResistor);
  Place(kKindTestStand);  // starts hidden
  // Mark 1 is the open eye and mark 2 the hidden one. Both decode to 16 by 16 pictures.
  const std::vector<unsigned char>& shown = AssetBytes(AssetTable::ParameterVisibilityMarks, 1);
  const std::vector<unsigned char>& hidden = AssetBytes(AssetTable::ParameterVisibilityMarks, 2);
  ASSERT_FALSE(shown.empty());
  ASSERT_NE(shown, hidden);
  for (const auto* bytes : {&shown, &hidden}) {
    const int picture = LoadPicture(*bytes);
    EXPECT_EQ(PictureWidth(picture), 16);
    EXPECT_EQ(PictureHeight(picture), 16);
  }
  ShowComponentSettings(1, 1);
  EXPECT_EQ(LabelPicture(G().visibilityMark), shown);
  ShowComponentSettings(1, 2);
  EXPECT_EQ(LabelPicture(G().visibilityMark), hidden);
  DeliverMouse(G().visibilityMark, MouseAction::LeftPressed, 3, 3);
  EXPECT_EQ(LabelPicture(G().visibilityMark), shown);
  // Clearing the group leaves the mark with no picture.
  ClearSettingsGroup();
  EXPECT_TRUE(LabelPicture(G().visibilityMark).empty());
}

// The mark on screen is its raster: the open eye, then the struck-through one, pixel for pixel.
TEST_F(ParameterDialogTest, TheVisibilityMarkIsDrawnWhereTheScreenShowsIt) {
  Place(kKindResistor);
  Place(kKindTestStand);  // starts hidden
  // The part index doubles as the mark's asset index: part 1 (shown) uses mark 1 and part 2
  // (hidden) uses mark 2. Showing part 1 again checks that the mark switches back.
  for (int index : {1, 2, 1}) {
    ShowComponentSettings(1, index);
    Picture eye;
    const std::vector<unsigned char>& bytes = AssetBytes(AssetTable::ParameterVisibilityMarks, index);
    ASSERT_TRUE(DecodePicture(bytes.data(), bytes.size(), eye));
    const Canvas& mark = UnitCanvas(G().visibilityMark);
    ASSERT_EQ(mark.width, eye.width);
    ASSERT_EQ(mark.height, eye.height);
    int dark = 0;
    for (int y = 0; y < eye.height; ++y)
      for (int x = 0; x < eye.width; ++x) {
        const int colour = static_cast<int>(eye.pixels[static_cast<size_t>(y) * eye.width + x]);
        EXPECT_EQ(CanvasPixel(mark, x, y), colour) << index << ": " << x << "," << y;
        // Pixels whose low colour byte is under 128 count as dark.
        dark += (colour & 0xFF) < 128;
      }
    EXPECT_GT(dark, 10) << "an eye, not a blank square";
  }
}

// Turning the real dual-range ammeter into a single-range one resets it to ideal, with resistance
// 0, name 理想电流表1 and range 1. It also closes its close-up. Turning it back gives range 3. A
// voltmeter turned single-range gets range 10.
TEST_F(ParameterDialogTest, TheCategoryTurnsAnUnwiredMeterBetweenSingleAndDualRange) {
  Place(kKindDualAmmeter);  // 理想电流表1
  Place(kKindDualVoltmeter);
  Place(kKindResistor);
  Edit(1, G().resistanceEdit, {"0.2"});
  ASSERT_EQ(P(1).name, "电流表1");
  S().CloseUp1Open = 1;
  S().CloseUp1Meter = "电流表1";
  Edit(1, G().categoryEdit, {}, 0);  // 电流表
  EXPECT_EQ(P(1).kind, kKindSingleAmmeter);
  EXPECT_EQ(P(1).name, "理想电流表1");
  EXPECT_DOUBLE_EQ(P(1).resistance, 0.0);
  EXPECT_DOUBLE_EQ(P(1).ratedCurrent, 1.0);
  EXPECT_EQ(S().CloseUp1Open, 0) << "the close-up of the dual-range meter is closed";
  EXPECT_EQ(EditText(G().categoryEdit), "电流表");
  Edit(1, G().categoryEdit, {}, 1);
  EXPECT_EQ(P(1).kind, kKindDualAmmeter);
  EXPECT_DOUBLE_EQ(P(1).ratedCurrent, 3.0);
  Edit(2, G().categoryEdit, {}, 0);
  EXPECT_EQ(P(2).kind, kKindSingleVoltmeter);
  EXPECT_DOUBLE_EQ(P(2).ratedVoltage, 10.0);
  // A single-range meter's range is free (but not zero).
  Edit(2, G().ratedVoltageEdit, {"0", "2.5"});
  EXPECT_DOUBLE_EQ(P(2).ratedVoltage, 2.5);

  // Wired: the box is locked, and the entry itself is refused should it get there.
  Connect("理想电压表1∧", "电阻1∧");
  ShowComponentSettings(1, 2);
  RefreshSettingsLocks();
  EXPECT_TRUE(UnitDisabled(G().categoryEdit));
  // Applying the entry directly, past the disabled box, returns a refusal text with the title
  // "提示", and the kind stays.
  S().ParameterEditMode = kModeCategory;
  Text refusal, title;
  ApplyParameterEntry(2, "", 1, refusal, title);
  EXPECT_FALSE(refusal.empty());
  EXPECT_EQ(title, "提示");
  EXPECT_EQ(P(2).kind, kKindSingleVoltmeter);
}

// On a dual-range ammeter, state 1 is the low range on the post at x 174 and state 2 the high
// range on the post at x 221. Changing the range moves the wire's last point to the other post,
// keeps its first point and end label, and analyses again, giving 0.06 amperes.
TEST_F(ParameterDialogTest, ADualRangeMetersRangeMovesItsWireToTheOtherPost) {
  Place(kKindPowerSource, 0, 0);
  Place(kKindResistor, 400, 0);
  Place(kKindDualAmmeter, 100, 200);  // 理想电流表1: posts at x 174 (low) and 221 (high), y 339
  ConnectAll({{"电源1∧", "电阻1∧"}, {"理想电流表1∨", "电源1∨"}});
  Wire& wire = Connect("电阻1∨", "理想电流表1∧");
  wire.points = {WirePoint{518, 10}, WirePoint{300, 200}, WirePoint{174, 339}};
  P(3).state = 1;
  P(3).ratedCurrent = 0.6;
  Edit(3, G().ratedCurrentEdit, {"3"});
  EXPECT_EQ(S().ParameterEditMode, kModeRatedCurrent);
  EXPECT_EQ(P(3).state, 2);
  EXPECT_DOUBLE_EQ(P(3).ratedCurrent, 3.0);
  const Wire& moved = S().Experiment.Wires()[2];
  EXPECT_EQ(moved.points.front().x, 518);
  EXPECT_EQ(moved.points.back().x, 221);
  EXPECT_EQ(moved.points.back().y, 339);
  EXPECT_EQ(moved.endLabel, "理想电流表1∧");
  EXPECT_EQ(S().AnalysisStatus, kStatusSolved);
  EXPECT_NEAR(P(3).readCurrent, 0.06, 1e-9);
  Edit(3, G().ratedCurrentEdit, {"0.6"});
  EXPECT_EQ(P(3).state, 1);
  EXPECT_EQ(S().Experiment.Wires()[2].points.back().x, 174);

  // Only the two ranges; the record stays as it is.
  for (const Text& entry : {Text("1"), Text("0"), Text("15"), Text("abc")}) {
    ResetDialogs();
    const std::vector<AfterOk> seen = Edit(3, G().ratedCurrentEdit, {entry});
    ASSERT_EQ(seen.size(), 1u) << entry;
    EXPECT_TRUE(seen[0].open) << entry;
    EXPECT_EQ(seen[0].input, "") << entry;
    EXPECT_EQ(P(3).state, 1) << entry;
    EXPECT_DOUBLE_EQ(P(3).ratedCurrent, 0.6) << entry;
  }

  // An unwired voltmeter has its high range and no post to move to the low one.
  Place(kKindDualVoltmeter, 300, 300);
  ResetDialogs();
  // The unwired voltmeter is at state 0 on its high range. 3 is refused with a message, and 15 is
  // taken without a change of state.
  const std::vector<AfterOk> seen = Edit(4, G().ratedVoltageEdit, {"3", "15"});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].open);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_FALSE(seen[1].open);
  EXPECT_EQ(P(4).state, 0);
  EXPECT_DOUBLE_EQ(P(4).ratedVoltage, 15.0);
}

// Clips a document put at the ends of the int range come back onto the bench with a length,
// and the wire on a clip moves with it.
TEST_F(ParameterDialogTest, TheWireLengthBringsFarClipsBackOntoTheBench) {
  Place(kKindTestStand, 0, 300);
  Place(kKindResistor, 0, 0);
  P(1).paramsHidden = 0;
  // Clips at the very ends of the int range.
  P(1).state = INT_MIN;
  P(1).state2 = INT_MAX;
  Wire& left = Connect("电阻1∧", "电阻测试1∧");
  left.points = {WirePoint{1, 12}, WirePoint{INT_MIN + 17, 317}};
  Edit(1, G().ratedVoltageEdit, {"30"});
  // The left clip is brought to x 13, the lowest value the clip takes in these tests, and the
  // right clip is set from the length. The wire keeps its 17-pixel offset from the left clip:
  // INT_MIN + 17 becomes 13 + 17 = 30.
  EXPECT_EQ(P(1).state, 13);
  EXPECT_EQ(P(1).state2, TestStandClipX(30, 13));
  EXPECT_EQ(S().Experiment.Wires()[0].points.back().x, 30) << "the far end follows its clip";
}

TEST_F(ParameterDialogTest, TheWireLengthMovesTheClipsWithTheirWiresAndProbes) {
  Place(kKindTestStand, 0, 300);  // clips at 106 and 428
  Place(kKindResistor, 0, 0);
  Place(kKindMultimeter, 600, 0);
  P(1).paramsHidden = 0;
  Wire& left = Connect("电阻1∧", "电阻测试1∧");
  left.points = {WirePoint{1, 12}, WirePoint{123, 317}};
  Wire& right = Connect("电阻测试1∨", "电阻1∨");
  right.points = {WirePoint{454, 317}, WirePoint{118, 10}};
  Wire probe;
  probe.startLabel = "多用表1∧";
  probe.endLabel = "电阻测试1∨";
  S().Experiment.EditWires().push_back(probe);

  // A length of 30 keeps the left clip at 106 and moves the right one to TestStandClipX(30, 106).
  // The right wire's start shifts by the same amount as the clip.
  Edit(1, G().ratedVoltageEdit, {"30"});
  EXPECT_EQ(S().ParameterEditMode, kModeWireLength);
  EXPECT_DOUBLE_EQ(P(1).ratedVoltage, 30.0);
  EXPECT_EQ(P(1).state, 106);
  EXPECT_EQ(P(1).state2, TestStandClipX(30, 106));
  EXPECT_DOUBLE_EQ(P(1).resistance, WireResistance(1, 30.0, 0.1));
  // The multimeter probe on the right clip is removed, so two wires remain.
  ASSERT_EQ(S().Experiment.Wires().size(), 2u) << "the probe on the moved clip is lifted";
  EXPECT_EQ(S().Experiment.Wires()[0].points.back().x, 123) << "the left clip stayed";
  EXPECT_EQ(S().Experiment.Wires()[1].points.front().x, 454 + TestStandClipX(30, 106) - 428);
  EXPECT_EQ(EditText(G().ratedVoltageEdit), "30");
  EXPECT_EQ(EditText(G().resistanceEdit), ToText(P(1).resistance));

  // The longest wire needs the left clip moved too.
  Edit(1, G().ratedVoltageEdit, {"82.4"});
  // At 82.4 the right clip is at 525 and the left one is pulled in to 525 - LengthToPixels(82) -
  // 29. The pixel distance uses 82, not 82.4. The left wire's end moves with its clip.
  EXPECT_EQ(P(1).state2, 525);
  EXPECT_EQ(P(1).state, 525 - LengthToPixels(82) - 29);
  EXPECT_GE(P(1).state, 13);
  EXPECT_EQ(S().Experiment.Wires()[0].points.back().x, 123 + P(1).state - 106);
  // A length of 0 closes the clips as far as a drag does.
  Edit(1, G().ratedVoltageEdit, {"0"});
  // A length of 0 leaves the clips 29 pixels apart, and the resistance becomes 0.
  EXPECT_EQ(P(1).state2, P(1).state + 29);
  EXPECT_DOUBLE_EQ(P(1).resistance, 0.0);

  const Component before = P(1);
  // 82.5 is over the longest length. Negatives, huge values, text and empty input are refused as
  // well, each with one message and no change to the clips or the length.
  for (const Text& entry : {Text("82.5"), Text("-1"), Text("1e9"), Text("abc"), Text("")}) {
    ResetDialogs();
    const std::vector<AfterOk> seen = Edit(1, G().ratedVoltageEdit, {entry});
    ASSERT_EQ(seen.size(), 1u) << entry;
    EXPECT_TRUE(seen[0].open) << entry;
    EXPECT_EQ(Messages().size(), 1u) << entry;
    EXPECT_EQ(P(1).state, before.state) << entry;
    EXPECT_EQ(P(1).state2, before.state2) << entry;
    EXPECT_DOUBLE_EQ(P(1).ratedVoltage, before.ratedVoltage) << entry;
  }
}

TEST_F(ParameterDialogTest, EveryValueModeRefusesTextThatIsNoUsableNumber) {
  struct Case {
    const char* kind;
    int SettingsGroupUnits::*edit;
    void (*prepare)(Component&);
  };
  using U = SettingsGroupUnits;
  const Case cases[] = {
      {kKindPowerSource, &U::voltageEdit, [](Component& p) { p.state = 0; }},
      {kKindPowerSource, &U::voltageEdit, nullptr},
      {kKindPowerSource, &U::voltageEdit, [](Component& p) { p.state = 6; }},
      {kKindPowerSource, &U::resistanceEdit, nullptr},
      {kKindLamp, &U::resistanceEdit, nullptr},
      {kKindTemperatureLamp, &U::resistanceEdit, nullptr},
      {kKindGalvanometer, &U::resistanceEdit, nullptr},
      {kKindDualVoltmeter, &U::resistanceEdit, nullptr},
      {kKindRheostat, &U::contactEdit, nullptr},
      {kKindBell, &U::ratedVoltageEdit, nullptr},
      {kKindGalvanometer, &U::ratedCurrentEdit, nullptr},
      {kKindMotor, &U::ratedCurrentEdit, nullptr},
      {kKindTestStand, &U::ratedCurrentEdit, [](Component& p) { p.paramsHidden = 0; }},
      {kKindTestStand, &U::ratedVoltageEdit, [](Component& p) { p.paramsHidden = 0; }},
  };
  const Text entries[] = {"", "   ", "abc", "-3", "--3", "1e999", "NaN", "inf", "0x10", "1,5", "3V", "１.２.３"};
  for (const Case& c : cases) {
    S().Experiment.EditParts().clear();
    S().Experiment.EditWires().clear();
    // Zeroing the 17 part counters restarts the numbering, so each case's part gets the same name.
    S().PartCounters.assign(17, 0);
    Component& part = Place(c.kind, 50, 50);
    if (c.prepare) c.prepare(part);
    const Component before = part;
    ResetDialogs();
    const std::vector<AfterOk> seen = Edit(1, G().*c.edit, std::vector<Text>(std::begin(entries), std::end(entries)));
    // Every entry is refused, so the dialog never closes and every entry leaves a result.
    ASSERT_EQ(seen.size(), std::size(entries)) << S().ParameterEditMode;
    for (size_t i = 0; i < seen.size(); ++i) {
      EXPECT_TRUE(seen[i].open) << S().ParameterEditMode << " " << entries[i];
      EXPECT_EQ(seen[i].input, "") << S().ParameterEditMode << " " << entries[i];
      EXPECT_TRUE(seen[i].inputFocused) << S().ParameterEditMode << " " << entries[i];
    }
    for (const DialogRecord& m : Messages()) EXPECT_EQ(m.title, "提示") << S().ParameterEditMode << " " << m.text;
    const Component& after = P(1);
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.state, before.state) << S().ParameterEditMode;
    EXPECT_EQ(after.state2, before.state2) << S().ParameterEditMode;
    for (double Component::*f : {&Component::voltage, &Component::resistance, &Component::ratedCurrent,
                                 &Component::ratedVoltage, &Component::extraValue})
      EXPECT_DOUBLE_EQ(after.*f, before.*f) << S().ParameterEditMode;
  }
}

// 取消, Esc and the close button leave the value as it was and close the dialog; 确定 and
// Enter take the entry, except that Enter on a focused 取消 is that button's press.
TEST_F(ParameterDialogTest, CancelEscAndTheCloseButtonChangeNothingEnterConfirms) {
  struct Case {
    const char* how;
    std::function<void(int window)> leave;
    double resistance;
  };
  const std::vector<Case> cases = {
      {"取消", [](int) { DeliverClick(ParameterDialog().cancelButton); }, 100.0},
      {"Esc", [](int w) { EXPECT_TRUE(DeliverWindowKey(w, WindowKey::Escape)); }, 100.0},
      {"close button", [](int w) { DeliverCloseRequest(w); }, 100.0},
      {"确定", [](int) { DeliverClick(ParameterDialog().okButton); }, 5.0},
      {"Enter", [](int w) { EXPECT_TRUE(DeliverWindowKey(w, WindowKey::Enter)); }, 5.0},
      {"Enter on 取消",
       [](int w) {
         DeliverFocus(ParameterDialog().cancelButton);
         EXPECT_TRUE(DeliverWindowKey(w, WindowKey::Enter));
       },
       100.0},
  };
  for (const Case& c : cases) {
    // SetUp is called by hand so that each case starts from a fresh state and an empty dialog log.
    SetUp();
    Place(kKindResistor);
    ShowComponentSettings(1, 1);
    bool closed = false;
    ScriptModalWindow([&](int window) {
      DeliverTextEdited(ParameterDialog().inputEdit, "5");
      c.leave(window);
      // The window's fate is read inside the script, while the modal call is still running.
      closed = !IsUnitAlive(window);
    });
    DeliverMouse(G().resistanceEdit, MouseAction::DoubleClicked, 3, 3);
    EXPECT_TRUE(closed) << c.how;
    EXPECT_DOUBLE_EQ(P(1).resistance, c.resistance) << c.how;
    EXPECT_EQ(EditText(G().resistanceEdit), ToText(c.resistance)) << c.how;
    // After closing, by whichever route, the dialog keeps no window.
    EXPECT_EQ(ParameterDialog().window, 0) << c.how;
  }
  // Nothing selected: nothing opens.
  S().SelectedComponentIndex = 0;
  DeliverMouse(G().resistanceEdit, MouseAction::DoubleClicked, 3, 3);
  // The count is still 1, from the last case's dialog, because the log was not reset after it.
  // With no selection, no new window opens.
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
  // Double-clicking the hint box toggles the hidden flag, shows the filtered text, shows the
  // hint-state mark in the menus and moves the focus to the display canvas.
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
  S().Experiment.EditWires().clear();
  // With the wires gone, hiding and then showing again leaves the placement hint in the box, not
  // the circuit hint.
  DeliverMouse(hint, MouseAction::DoubleClicked, 5, 5);
  DeliverMouse(hint, MouseAction::DoubleClicked, 5, 5);
  EXPECT_EQ(HintBoxText(), S().DefaultPlacementHint);
}

}  // namespace

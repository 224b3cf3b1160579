// The locks of a document's wired parts: opened from a file and selected on the canvas, each
// wired part shows the boxes that would move its terminals grey, and the editor refuses those
// changes should they get there; an unwired part of the same kind stays free.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_fixture.h"
#include "app/documents.h"
#include "app/experiment_commands.h"
#include "app/main_window.h"
#include "editor/terminals.h"
#include "model/builder.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/settings_store.h"
#include "platform/units.h"
#include "settings/parameter_dialog.h"
#include "settings/settings_group.h"

namespace {

using namespace testbuild;

class DocumentLocksTest : public AppTest {
 protected:
  const SettingsGroupUnits& G() { return SettingsGroup(); }
  int IndexOf(const Text& name) {
    for (size_t i = 0; i < S().Experiment.Parts().size(); ++i)
      if (S().Experiment.Parts()[i].name == name) return static_cast<int>(i) + 1;
    return 0;
  }
  // Presses and releases the select tool on a point of the part's body that is no terminal
  // and no other part's.
  void SelectOnCanvas(int index) {
    const Component& p = S().Experiment.Parts()[index - 1];
    const int count = static_cast<int>(S().Experiment.Parts().size());
    for (int dy = 0; dy < 200; dy += 2) {
      for (int dx = 0; dx < 400; dx += 2) {
        const int x = p.x + dx, y = p.y + dy;
        if (!HitTestComponent(index, x, y)) continue;
        bool clear = true;
        for (int j = 1; j <= count && clear; ++j) {
          Text label;
          int tx = 0, ty = 0, post = 0;
          if ((j != index && HitTestComponent(j, x, y)) || FindComponentTerminalAt(j, x, y, label, tx, ty, post))
            clear = false;
        }
        if (!clear) continue;
        DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftPressed, x, y);
        DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftReleased, x, y);
        return;
      }
    }
    ADD_FAILURE() << "no free point on the part";
  }
};

TEST_F(DocumentLocksTest, AnOpenedDocumentsWiredPartsAreLockedAndTheirTerminalsStayPut) {
  // Saved with the program's own writer: a source, a diode and a resistor in one loop, and a
  // second resistor without wires.
  Place(kKindPowerSource, 100, 20);  // four dry cells
  Place(kKindDiode, 100, 220);
  Place(kKindResistor, 380, 220);
  Place(kKindResistor, 380, 400);
  ConnectAll({{"电源1∧", "二极管1∧"}, {"二极管1∨", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
  for (Wire& w : S().Experiment.EditWires()) w.points = {WirePoint{0, 0}, WirePoint{5, 5}};
  const FilePath path((folder_ / "loop.aie").string());
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, CurrentDocument(kExperimentDocument)));
  ScriptMessageBoxAnswer(kAnswerNo);  // the parts placed here are not saved again
  StartNewExperiment();
  ScriptFileDialogAnswer(path);
  OpenDocumentDialog(kExperimentDocument);
  ASSERT_EQ(S().Experiment.Parts().size(), 4u);
  ASSERT_EQ(S().Experiment.Wires().size(), 3u);

  using U = SettingsGroupUnits;
  // One change each that would move a terminal: a category choice, a value entry, or the
  // poles (the contact box without a dialog).
  struct Attempt {
    SettingsField field;
    int choice;       // >= 0: picked in the category list
    const char* entry;  // typed into the input box
  };
  const struct Row {
    const char* name;
    std::vector<int U::*> locked;
    std::vector<int U::*> free;
    std::vector<Attempt> refused;
  } rows[] = {
      {"电源1",
       {&U::categoryEdit, &U::contactEdit, &U::voltageEdit},
       {&U::resistanceEdit, &U::nameEdit},
       {{SettingsField::Category, 0, nullptr},
        {SettingsField::Category, 2, nullptr},
        {SettingsField::Voltage, -1, "2"},
        {SettingsField::Contact, -1, nullptr}}},
      {"二极管1", {&U::contactEdit}, {&U::categoryEdit, &U::voltageEdit}, {{SettingsField::Contact, -1, nullptr}}},
      {"电阻1", {&U::categoryEdit}, {&U::contactEdit, &U::voltageEdit}, {{SettingsField::Category, 1, nullptr}}},
      {"电阻2", {}, {&U::categoryEdit, &U::contactEdit, &U::voltageEdit}, {}},
  };
  for (const Row& row : rows) {
    const int index = IndexOf(row.name);
    ASSERT_GT(index, 0) << row.name;
    SelectOnCanvas(index);
    ASSERT_EQ(S().SelectedComponentIndex, index) << row.name;
    for (int U::*box : row.locked) EXPECT_TRUE(UnitDisabled(G().*box)) << row.name;
    for (int U::*box : row.free) EXPECT_FALSE(UnitDisabled(G().*box)) << row.name;

    for (const Attempt& a : row.refused) {
      ResetDialogs();
      const Component before = S().Experiment.Parts()[index - 1];
      bool stayedOpen = false;
      bool opened = false;
      ScriptModalWindow([&](int window) {
        opened = true;
        const ParameterDialogUnits& d = ParameterDialog();
        if (a.choice >= 0) DeliverComboSelection(d.choiceCombo, a.choice);
        else DeliverTextEdited(d.inputEdit, a.entry);
        DeliverClick(d.okButton);
        stayedOpen = IsUnitAlive(window);
      });
      // What a double-click on the box runs, were the box not grey.
      OpenParameterEditor(a.field);
      const bool poles = a.field == SettingsField::Contact;
      EXPECT_EQ(opened, !poles) << row.name;
      if (opened) {
        EXPECT_TRUE(stayedOpen) << row.name << ": the dialog stays for another try";
      }
      int messages = 0;
      for (const DialogRecord& r : DialogLog()) {
        if (r.kind != DialogKindAsked::MessageBox) continue;
        ++messages;
        EXPECT_EQ(r.title, "提示") << row.name;
        EXPECT_GE(FindText(r.text, "导线"), 0) << row.name << ": " << r.text;
      }
      EXPECT_EQ(messages, 1) << row.name;
      const Component& after = S().Experiment.Parts()[index - 1];
      EXPECT_EQ(after.state, before.state) << row.name;
      EXPECT_EQ(after.state2, before.state2) << row.name;
      EXPECT_DOUBLE_EQ(after.voltage, before.voltage) << row.name;
      ResetDialogs();  // the script waits for no other window
    }
  }

  // The unwired resistor changes its style; wired again, it is locked at once.
  const int free = IndexOf("电阻2");
  S().ParameterEditMode = kModeCategory;
  Text refusal, title;
  ApplyParameterEntry(free, "", 1, refusal, title);
  EXPECT_TRUE(refusal.empty());
  EXPECT_EQ(S().Experiment.Parts()[free - 1].state, 1);
  Connect("电阻2∧", "");
  RefreshSettingsLocks();
  EXPECT_TRUE(UnitDisabled(G().categoryEdit));
}

}  // namespace

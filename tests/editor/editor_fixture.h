// Set-up for the editing tests: MainWindow loaded headless as start-up leaves it, mouse events
// delivered to its units, and the counts of analyses and redraws.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "app/main_window.h"
#include "call_counts.h"
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/analysis.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "render/experiment_drawing.h"
#include "settings/settings_group.h"

// Clicks the toolbox slot showing `kind`, turning the page first when the kind is on the other
// one, as the user does; false when no slot shows it.
inline bool ClickToolboxKind(const Text& kind) {
  ProgramState& s = State();
  for (int page : {s.ToolboxPage, s.ToolboxPage == 0 ? 3 : 0}) {
    for (int k = 1; k <= 14; ++k) {
      if (s.ToolboxKindNames[page + k - 1] != kind) continue;
      if (page != s.ToolboxPage) DeliverMouse(Toolbox().pageToggle, MouseAction::LeftPressed, 1, 1);
      DeliverClick(Toolbox().slots[k - 1]);
      return true;
    }
  }
  return false;
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetUnits();
    ResetDialogs();
    ResetRandomGenerator();
    ResetProgramState();
    LoadMainWindow();
    ResetCalls();
  }
  void TearDown() override { ResetUnits(); }

  ProgramState& S() { return State(); }
  int Canvas() { return MainWindow().displayCanvas; }

  // Mouse events on DisplayCanvas, in canvas pixels.
  void Press(int x, int y) { DeliverMouse(Canvas(), MouseAction::LeftPressed, x, y); }
  void Release(int x, int y) { DeliverMouse(Canvas(), MouseAction::LeftReleased, x, y); }
  void Move(int x, int y) { DeliverMouse(Canvas(), MouseAction::Moved, x, y); }
  void RightPress(int x, int y) { DeliverMouse(Canvas(), MouseAction::RightPressed, x, y); }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  // What the user's double-click delivers: press, release, double-click, release.
  void DoubleClick(int x, int y) {
    Press(x, y);
    Release(x, y);
    DeliverMouse(Canvas(), MouseAction::DoubleClicked, x, y);
    Release(x, y);
  }
  void Drag(int fromX, int fromY, const std::vector<std::pair<int, int>>& path) {
    Press(fromX, fromY);
    for (const auto& p : path) Move(p.first, p.second);
    Release(path.back().first, path.back().second);
  }

  // Tools chosen as the user does, by clicking the toolbox.
  void ClickUnit(int unit) { DeliverClick(unit); }
  void ChooseSelectTool() { DeliverClick(Toolbox().selectTool); }
  void ChooseDeleteTool() { DeliverClick(Toolbox().deleteTool); }
  void ChooseWireTool() { DeliverClick(Toolbox().wireTool); }
  // The slot button showing `kind` (turning the page when the kind is on the other page).
  void ChooseKind(const Text& kind) {
    if (!ClickToolboxKind(kind)) FAIL() << "no slot for the kind";
  }
  // Places a part so that its top-left lands at (x, y) (the press point is the offset back).
  Component& Place(const Text& kind, int pressX, int pressY) {
    ChooseKind(kind);
    Press(pressX, pressY);
    Release(pressX, pressY);
    return State().Experiment.EditParts().back();
  }
  // A wire drawn from one canvas point to another, with a few moves between.
  void DrawWire(int x1, int y1, int x2, int y2) {
    ChooseWireTool();
    Press(x1, y1);
    Release(x1, y1);
    for (int step = 1; step <= 4; ++step) Move(x1 + (x2 - x1) * step / 5, y1 + (y2 - y1) * step / 5);
    Press(x2, y2);
    Release(x2, y2);
  }

  // Part `index` and wire `index`, to be changed or read (an edit counted: these tests do not
  // look at the unsaved mark).
  Component& Part(int index) { return State().Experiment.EditParts()[index - 1]; }
  Wire& WireAt(int index) { return State().Experiment.EditWires()[index - 1]; }
  // Canvas point of a part's terminal given relative to its position.
  static int At(int base, int offset) { return base + offset; }

  Text Hint() { return HintBoxText(); }
  const std::vector<DialogRecord>& Asked() { return DialogLog(); }
};

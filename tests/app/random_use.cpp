/*
 * Drives the program as a random user for tests. A seeded generator picks one action per call to
 * Act and delivers mouse, keyboard, dialog, timer and window events to the program's units through
 * the test hooks. Two watchers, mark_ and selection_, are consulted after events, and whatever
 * they report is added to actionFault_; Note keeps a rolling log of the last actions for reports.
 * Start resets the program's shared state and installs the after-event hook, and the destructor
 * puts the program's own hook back. Every fifth action runs one of five gesture families in
 * rotation, and their flags feed MissedFamilies.
 */
#include "random_use.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/documents.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "board/hand_drawing_board.h"
#include "diagram/diagram_window.h"
#include "editor/terminals.h"
#include "editor/toolbox.h"
#include "experiment_invariants.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/units.h"
#include "render/instrument_windows.h"
#include "render/resistance_box_window.h"
#include "settings/parameter_dialog.h"
#include "settings/settings_group.h"

// Reads a base-10 unsigned number from the environment; an unset or empty variable gives the
// fallback. strtoull stops at the first non-digit, so "12abc" gives 12 and text with no leading
// digits gives 0.
uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return (text != nullptr && *text != '\0') ? std::strtoull(text, nullptr, 10) : fallback;
}

// Decided at compile time from whether the compiler defined __SANITIZE_ADDRESS__; nothing is
// checked at run time.
bool SanitizerBuild() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#else
  return false;
#endif
}

namespace {

// Note keeps at most this many entries and drops the oldest, so RecentActions shows only the last
// 30 notes.
constexpr size_t kLogLength = 30;
// One action in this many is a gesture family (RandomUser::Act).
constexpr int kFamilyEvery = 5;

// Entries typed into the parameter dialog: good values, huge, tiny, negative, zero, text,
// empty and full-width ones.
const char* const kValueEntries[] = {
    "5",      "12",    "0.5",   "3",     "100",   "47",        "2.5",       "50",     "0",
    "≈0",     "0.000", "-3",    "-0.5",  "1e300", "1e-300",    "1e999",     "-1e999", "99999999999999",
    "abc",    "",      "１２",  "３．５", "7.5e", "0.0001",    "82.4",      "82.5",   "1e15",
    "4.9e-324", "2147483648", " 6",  "6 ", "1,5",   "0x10",      "NaN",       "Infinity"};
// Used only when EditParameter picks the name box; every other box draws from kValueEntries. The
// list mixes plain, empty, symbol, full-width, spaced and very long names.
const char* const kNameEntries[] = {"灯A", "R1", "电源1", "电灯1", "■", "", "ＡＢＣ", "x",
                                    "一个很长很长很长很长很长很长很长的名称", "电阻 2", "V"};

}  // namespace

// The same seed gives the same stream of choices as long as the program answers the same way. The
// shell launcher is replaced by one that launches nothing and reports success, so actions that
// open something outside the program stay inside the test.
RandomUser::RandomUser(uint64_t seed, const std::filesystem::path& folder) : rng_(seed), folder_(folder) {
  SetShellLauncher([](const std::vector<std::string>&) { return true; });
}

// Both hooks installed by this object are undone, so the after-event lambda that captures this is
// not called once the object is gone.
RandomUser::~RandomUser() {
  SetShellLauncher({});
  SetAfterEventHook(RefreshMainWindowTitle);  // the program's own again: the watch goes with the user
}

// Both bounds are inclusive: U(0, 3) yields 0, 1, 2 or 3. Chance(0) is never true, and Chance(1)
// is always true because the real draw lies in [0, 1).
int RandomUser::U(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
bool RandomUser::Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
// Every file the user touches is kept inside the run's folder, for example folder_/"answer2".
FilePath RandomUser::PathFor(const std::string& name) { return FilePath((folder_ / name).string()); }

// Each entry is prefixed with the action count at the time, for example "12: click 40,55", so a
// report can tie notes to the action that made them.
void RandomUser::Note(const std::string& what) {
  log_.push_back(std::to_string(actions_) + ": " + what);
  if (log_.size() > kLogLength) log_.pop_front();
}

std::string RandomUser::RecentActions() const {
  std::string out;
  for (const std::string& line : log_) out += "  " + line + "\n";
  return out;
}

// The units, dialogs, random generator and program state are all reset before the main window is
// loaded, so a restart after the window has closed begins from a fresh program. The settings go to
// a config folder inside the run's folder.
void RandomUser::Start() {
  ResetUnits();
  ResetDialogs();
  ResetRandomGenerator();
  ResetProgramState();
  SetSettingsFolder(FilePath((folder_ / "config").string()));
  LoadMainWindow();
  // After every event, once the title is refreshed as the program does it, the mark is looked at
  // (a watched mouse event's after the wires have their numbers back: Mouse).
  mark_.Reset();
  // While Mouse is delivering an event, watchingSelection_ is set, so this hook skips the look and
  // Mouse does it itself once the selection watch has finished.
  SetAfterEventHook([this] {
    RefreshMainWindowTitle();
    if (!watchingSelection_) actionFault_ += mark_.Look();
  });
  // The help page is written beside the program; keep it in the run's folder.
  State().RunDirectory = FilePath(folder_.string());
  // Start is itself logged as an action, so a report shows where a restart happened.
  Note("start");
}

// Answers for whatever the action asks: message boxes get a random button (a box that has no
// such button gets its cautious answer), file dialogs a file of the run's folder.
void RandomUser::ScriptAnswers() {
  // Earlier scripted answers are dropped first, so each action begins with a fresh queue. It gets
  // four message-box answers, each picked from OK, Cancel, Yes and No, and two file-dialog
  // answers, each one of answer0 to answer3 in the run's folder.
  ResetDialogs();
  static const int kAnswers[] = {kAnswerOk, kAnswerCancel, kAnswerYes, kAnswerNo};
  for (int i = 0; i < 4; ++i) ScriptMessageBoxAnswer(kAnswers[U(0, 3)]);
  for (int i = 0; i < 2; ++i) ScriptFileDialogAnswer(PathFor("answer" + std::to_string(U(0, 3))));
}

// Each mouse event goes through here so that the selection watch brackets it. selectPress is true
// only for a left press on the display canvas while the select tool is current. The experiment's
// edit count is taken beforehand, so the title can be refreshed again if the event counted an
// edit. Discount receives the watch's own edits before the final Look runs.
void RandomUser::Mouse(int unit, MouseAction action, int x, int y) {
  const bool selectPress =
      unit == MainWindow().displayCanvas && action == MouseAction::LeftPressed && State().CurrentTool == kToolSelect;
  const int64_t edits = State().Experiment.Edits();
  selection_.Before();
  watchingSelection_ = true;
  DeliverMouse(unit, action, x, y);
  watchingSelection_ = false;
  actionFault_ += selection_.After(selectPress);
  mark_.Discount(selection_.OwnEdits());
  // An event that counted an edit, the watch's numbering included, had its title worked out on
  // the watch's wire numbers: worked out again on the wires' own, as the event would have.
  if (State().Experiment.Edits() != edits) RefreshMainWindowTitle();
  actionFault_ += mark_.Look();
}

// Stands for a key press: the unit gets the focus and a click, with no mouse move. A unit that is
// 0, hidden or disabled is skipped silently, so callers cannot tell whether anything happened.
void RandomUser::KeyOn(int unit) {
  if (unit == 0 || !UnitVisible(unit) || UnitDisabled(unit)) return;
  SetFocusToUnit(unit);
  DeliverClick(unit);
}

// The mouse leaves the canvas over the window's background and comes to rest on a control:
// what every mouse click on a control outside the canvas is preceded by.
void RandomUser::MouseOnto(int unit) {
  // The first move lands 2 pixels left of and 3 above the experiment area's corner, which is off
  // the canvas and over the window itself. Menu items get no move of their own, and MouseOnto(0)
  // does only this first move.
  Mouse(MainWindow().window, MouseAction::Moved, kExperimentAreaLeft - 2, kExperimentAreaTop - 3);
  if (unit != 0 && KindOfUnit(unit) != UnitKind::MenuItem)
    Mouse(unit, MouseAction::Moved, UnitWidth(unit) / 2, UnitHeight(unit) / 2);
}

// The click always comes after the moves, just as a real pointer reaches a control before clicking
// it.
void RandomUser::MouseClick(int unit) {
  MouseOnto(unit);
  DeliverClick(unit);
}

// --- canvas points ---

RandomUser::Point RandomUser::AnyPoint() { return {U(-15, kExperimentAreaWidth + 15), U(-15, kExperimentAreaHeight + 15)}; }

// Picks a random part and a point from 5 pixels before its origin to 170 right and 180 below,
// which is mostly on or near its body. With no parts it falls back to AnyPoint.
RandomUser::Point RandomUser::PartPoint() {
  const ComponentList& parts = State().Experiment.Parts();
  if (parts.empty()) return AnyPoint();
  const Component& p = parts[U(0, static_cast<int>(parts.size()) - 1)];
  return {p.x + U(-5, 170), p.y + U(-5, 180)};
}

// The 1-based index is picked once, and up to 60 random points in a box around that part are tried
// until FindComponentTerminalAt reports a terminal there. If none is found, the result is a
// PartPoint, which may lie on another part.
RandomUser::Point RandomUser::TerminalPoint() {
  const ComponentList& parts = State().Experiment.Parts();
  if (parts.empty()) return AnyPoint();
  const int index = U(1, static_cast<int>(parts.size()));
  for (int attempt = 0; attempt < 60; ++attempt) {
    const Component& p = State().Experiment.Parts()[index - 1];
    const int x = p.x + U(-25, 225), y = p.y + U(-20, 185);
    Text label;
    int tx = 0, ty = 0, post = 0;
    if (FindComponentTerminalAt(index, x, y, label, tx, ty, post)) return {x, y};
  }
  return PartPoint();
}

// With no wires it falls back to a terminal point, and a wire with no points gives AnyPoint. The
// first point is chosen with probability 0.4, the last with 0.36 (0.6 of the rest) and any point
// with 0.24, then moved by up to 4 pixels each way.
RandomUser::Point RandomUser::WireEndPoint() {
  const WireList& wires = State().Experiment.Wires();
  if (wires.empty()) return TerminalPoint();
  const Wire& w = wires[U(0, static_cast<int>(wires.size()) - 1)];
  if (w.points.empty()) return AnyPoint();
  const int k = Chance(0.4) ? 0 : Chance(0.6) ? static_cast<int>(w.points.size()) - 1
                                               : U(0, static_cast<int>(w.points.size()) - 1);
  return {w.points[k].x + U(-4, 4), w.points[k].y + U(-4, 4)};
}

// Only rheostats and test stands count; with neither it falls back to PartPoint. A rheostat's
// point is taken at its state value plus 36 to 69 pixels from its left edge. A test stand's point
// is near state or near state2 with equal chance.
RandomUser::Point RandomUser::SliderPoint() {
  std::vector<const Component*> sliders;
  for (const Component& p : State().Experiment.Parts())
    if (p.kind == kKindRheostat || p.kind == kKindTestStand) sliders.push_back(&p);
  if (sliders.empty()) return PartPoint();
  const Component& p = *sliders[U(0, static_cast<int>(sliders.size()) - 1)];
  if (p.kind == kKindRheostat) return {p.x + p.state + U(36, 69), p.y + U(0, 20)};
  if (Chance(0.5)) return {p.x + p.state + U(0, 36), p.y + U(0, 48)};
  return {p.x + p.state2 + U(4, 40), p.y + U(0, 48)};
}

// MultimeterIndex is 1-based; 0 or an index past the part list falls back to PartPoint. t moves
// the point along a diagonal from the probe: up and right for the plus probe, up and left for the
// minus one. For example, t = 10 gives probePlusX+22, probePlusY-22 (give or take 2) for the plus
// probe.
RandomUser::Point RandomUser::ProbePoint() {
  const ProgramState& s = State();
  if (s.MultimeterIndex < 1 || s.MultimeterIndex > static_cast<int>(s.Experiment.Parts().size()))
    return PartPoint();
  const Component& m = s.Experiment.Parts()[s.MultimeterIndex - 1];
  const int t = U(0, 68);
  if (Chance(0.5)) return {m.probePlusX + 12 + t + U(-2, 2), m.probePlusY - 12 - t + U(-2, 2)};
  return {m.probeMinusX - 12 - t + U(-2, 2), m.probeMinusY - 12 - t + U(-2, 2)};
}

// The weights out of ten are: any point 2, part 2, terminal 2, wire end 2 (case 6 and the default,
// which takes 9), slider 1 and probe 1.
RandomUser::Point RandomUser::Target() {
  switch (U(0, 9)) {
    case 0:
    case 1: return AnyPoint();
    case 2:
    case 3: return PartPoint();
    case 4:
    case 5: return TerminalPoint();
    case 6: return WireEndPoint();
    case 7: return SliderPoint();
    case 8: return ProbePoint();
    default: return WireEndPoint();
  }
}

// --- actions ---

void RandomUser::ChooseTool() {
  // Values 0 to 3 each pick one control with chance 1/10, and the remaining 6/10 pick a toolbox
  // slot. The page toggle gets only a press, as the program reacts to the press.
  const ToolboxUnits& t = Toolbox();
  const int what = U(0, 9);
  if (what == 0) {
    Note("select tool");
    MouseClick(t.selectTool);
  } else if (what == 1) {
    Note("delete tool");
    MouseClick(t.deleteTool);
  } else if (what == 2) {
    Note("wire tool");
    MouseClick(t.wireTool);
  } else if (what == 3) {
    Note("page toggle");
    MouseOnto(t.pageToggle);
    Mouse(t.pageToggle, MouseAction::LeftPressed, 1, 1);
  } else {
    // Slots are numbered 1 to 14 in the note and stored 0-based. The page in the note is the one
    // shown before the click.
    const int slot = U(1, 14);
    Note("slot " + std::to_string(slot) + " (page " + std::to_string(State().ToolboxPage) + ")");
    MouseClick(t.slots[slot - 1]);
  }
}

// The release lands at the same point as the press, so no drag is involved.
void RandomUser::CanvasClick() {
  const Point p = Target();
  Note("click " + std::to_string(p.x) + "," + std::to_string(p.y));
  Mouse(MainWindow().displayCanvas, MouseAction::LeftPressed, p.x, p.y);
  Mouse(MainWindow().displayCanvas, MouseAction::LeftReleased, p.x, p.y);
}

void RandomUser::CanvasDrag() {
  const int canvas = MainWindow().displayCanvas;
  const Point from = Target();
  // Half the drags end on another target; the other half end within 120 pixels of the start in
  // each direction.
  Point to = Chance(0.5) ? Target() : Point{from.x + U(-120, 120), from.y + U(-120, 120)};
  const int steps = U(1, 6);
  Note("drag " + std::to_string(from.x) + "," + std::to_string(from.y) + " -> " + std::to_string(to.x) + "," +
       std::to_string(to.y) + " in " + std::to_string(steps));
  Mouse(canvas, MouseAction::LeftPressed, from.x, from.y);
  // The intermediate points are interpolated with integer division, and the last step lands
  // exactly on the end. For example, 0 to 100 in 3 steps moves to 33, 66 and 100.
  for (int k = 1; k <= steps; ++k)
    Mouse(canvas, MouseAction::Moved, from.x + (to.x - from.x) * k / steps, from.y + (to.y - from.y) * k / steps);
  // Now and then a key activation arrives while the button is still held, before the release.
  if (Chance(0.05)) {
    Note("  (a key on a button while the button is held)");
    KeyboardActivation();
  }
  Mouse(canvas, MouseAction::LeftReleased, to.x, to.y);
}

// Moves only, with no buttons pressed, so gestures that react to hovering or to an earlier press
// are exercised.
void RandomUser::CanvasMoves() {
  const int n = U(1, 4);
  Note("moves x" + std::to_string(n));
  for (int k = 0; k < n; ++k) {
    const Point p = Target();
    Mouse(MainWindow().displayCanvas, MouseAction::Moved, p.x, p.y);
  }
}

// Follows the order a platform delivers a double-click in: the second press arrives as
// DoubleClicked and is followed by its own release. Seven times in ten it aims at a part.
void RandomUser::CanvasDoubleClick() {
  const int canvas = MainWindow().displayCanvas;
  const Point p = Chance(0.7) ? PartPoint() : Target();
  Note("double-click " + std::to_string(p.x) + "," + std::to_string(p.y));
  Mouse(canvas, MouseAction::LeftPressed, p.x, p.y);
  Mouse(canvas, MouseAction::LeftReleased, p.x, p.y);
  Mouse(canvas, MouseAction::DoubleClicked, p.x, p.y);
  Mouse(canvas, MouseAction::LeftReleased, p.x, p.y);
}

// Seven times in ten it aims at a part, so it opens part menus or instrument windows more often
// than a random point would.
void RandomUser::CanvasRightClick() {
  const int canvas = MainWindow().displayCanvas;
  const Point p = Chance(0.7) ? PartPoint() : Target();
  Note("right click " + std::to_string(p.x) + "," + std::to_string(p.y));
  Mouse(canvas, MouseAction::RightPressed, p.x, p.y);
  Mouse(canvas, MouseAction::RightReleased, p.x, p.y);
}

// One time in five the wire tool is not chosen first, so the same clicks run under whatever tool
// is current. The start is clicked, then up to three moves follow, and each move is clicked as a
// bend with chance 0.5.
void RandomUser::DrawWire() {
  const int canvas = MainWindow().displayCanvas;
  if (Chance(0.8)) MouseClick(Toolbox().wireTool);
  const Point a = Chance(0.8) ? TerminalPoint() : Target();
  Note("wire from " + std::to_string(a.x) + "," + std::to_string(a.y));
  Mouse(canvas, MouseAction::LeftPressed, a.x, a.y);
  Mouse(canvas, MouseAction::LeftReleased, a.x, a.y);
  const int bends = U(0, 3);
  for (int k = 0; k < bends; ++k) {
    const Point m = AnyPoint();
    Mouse(canvas, MouseAction::Moved, m.x, m.y);
    if (Chance(0.5)) {
      Note("  bend at " + std::to_string(m.x) + "," + std::to_string(m.y));
      Mouse(canvas, MouseAction::LeftPressed, m.x, m.y);
      Mouse(canvas, MouseAction::LeftReleased, m.x, m.y);
    }
  }
  // Sometimes a key activation comes in the middle of the wire, before its end or cancel.
  if (Chance(0.12)) {
    Note("  (key while the wire is drawn)");
    KeyboardActivation();
  }
  // One time in ten the wire is ended by a right press at its start point, and no end point is
  // sent.
  if (Chance(0.1)) {
    Note("  right press ends it");
    Mouse(canvas, MouseAction::RightPressed, a.x, a.y);
    Mouse(canvas, MouseAction::RightReleased, a.x, a.y);
    return;
  }
  // The end is a terminal point with chance 0.8, a probe point with 0.1 and any target with 0.1.
  const Point b = Chance(0.8) ? TerminalPoint() : (Chance(0.5) ? ProbePoint() : Target());
  Note("  to " + std::to_string(b.x) + "," + std::to_string(b.y));
  Mouse(canvas, MouseAction::Moved, b.x, b.y);
  Mouse(canvas, MouseAction::LeftPressed, b.x, b.y);
  Mouse(canvas, MouseAction::LeftReleased, b.x, b.y);
}

// When there are parts, one is selected first if none is selected, and otherwise half the time. Up
// to 30 clicks land within its body area until it becomes the selected part. The note records the
// part actually selected, which may differ from the one aimed at or be 0.
void RandomUser::EditParameter() {
  ProgramState& s = State();
  if (!s.Experiment.Parts().empty() && (s.SelectedComponentIndex == 0 || Chance(0.5))) {
    // Select a part as the user does: the select tool and a click on it.
    MouseClick(Toolbox().selectTool);
    const int index = U(1, static_cast<int>(s.Experiment.Parts().size()));
    const Component& p = s.Experiment.Parts()[index - 1];
    const int canvas = MainWindow().displayCanvas;
    for (int attempt = 0; attempt < 30 && s.SelectedComponentIndex != index; ++attempt) {
      const int x = p.x + U(0, 150), y = p.y + U(0, 170);
      Mouse(canvas, MouseAction::LeftPressed, x, y);
      Mouse(canvas, MouseAction::LeftReleased, x, y);
    }
    Note("select part " + std::to_string(index) + " -> selected " + std::to_string(s.SelectedComponentIndex));
  }
  // boxes and kBoxNames are in the same order, so which picks both the box that is double-clicked
  // and its name in the note.
  const SettingsGroupUnits& g = SettingsGroup();
  const int boxes[] = {g.nameEdit, g.categoryEdit, g.voltageEdit, g.resistanceEdit,
                       g.contactEdit, g.ratedVoltageEdit, g.ratedCurrentEdit};
  static const char* const kBoxNames[] = {"name", "category", "voltage", "resistance",
                                          "contact", "rated voltage", "rated current"};
  const int which = U(0, 6);
  std::vector<Text> entries;
  const int n = U(1, 3);
  for (int k = 0; k < n; ++k)
    entries.push_back(which == 0 ? kNameEntries[U(0, std::size(kNameEntries) - 1)]
                                 : kValueEntries[U(0, std::size(kValueEntries) - 1)]);
  // Each entry is followed by OK when ending is 2 to 9. After the last entry, ending 0 clicks
  // Cancel, ending 1 sends a close request and any other value clicks OK once more.
  const int ending = U(0, 9);  // 0 cancel, 1 closed, else OK after each entry
  // A choice from 0 to 6 is used when the dialog shows its choice combo; -1 skips the combo so the
  // entries are typed instead.
  const int choice = U(-1, 6);
  std::string described;
  for (const Text& e : entries) described += " " + invariants::Quote(e);
  Note(std::string("edit ") + kBoxNames[which] + ":" + described + " choice " + std::to_string(choice) +
       (ending == 0 ? " cancel" : ending == 1 ? " close" : " ok"));
  // Each part's name and kind are copied before the dialog so that, afterwards, a part that kept
  // its name but moved between lamp and temperature lamp can be spotted.
  std::vector<std::pair<Text, Text>> kinds;
  for (const Component& p : s.Experiment.Parts()) kinds.emplace_back(p.name, p.kind);
  // The script captures by value and runs only for the parameter dialog's window. The combo pick
  // is clamped to the last item: choice 6 with 2 items selects item 1. IsUnitAlive is checked
  // before each step because an OK may already have closed the dialog.
  ScriptModalWindow([=](int window) {
    const ParameterDialogUnits& d = ParameterDialog();
    if (window != d.window) return;
    if (d.choiceCombo != 0 && UnitVisible(d.choiceCombo) && choice >= 0) {
      DeliverComboSelection(d.choiceCombo, std::min<int>(choice, static_cast<int>(ComboItems(d.choiceCombo).size()) - 1));
    } else {
      for (const Text& entry : entries) {
        if (!IsUnitAlive(window)) return;
        DeliverTextEdited(d.inputEdit, entry);
        if (ending >= 2) DeliverClick(d.okButton);
      }
    }
    if (!IsUnitAlive(window)) return;
    if (ending == 0) DeliverClick(d.cancelButton);
    else if (ending == 1) DeliverCloseRequest(window);
    else DeliverClick(d.okButton);
  });
  // The modal script is installed before the double-click that can show the dialog. The pointer
  // first comes onto the settings group, as a real pointer would.
  MouseOnto(g.group);
  Mouse(boxes[which], MouseAction::DoubleClicked, 5, 5);
  // A lamp switched to a temperature lamp (or back) keeps its name.
  for (const Component& p : s.Experiment.Parts())
    for (const auto& [name, kind] : kinds)
      if (p.name == name && p.kind != kind &&
          ((kind == kKindLamp && p.kind == kKindTemperatureLamp) || (kind == kKindTemperatureLamp && p.kind == kKindLamp)))
        lampKindSwitched_ = true;
}

// Exit is left out of this list; Act reaches it only through its own small share of rolls.
void RandomUser::MenuCommand() {
  const MainMenuUnits& m = MainMenus();
  const std::pair<int, const char*> items[] = {
      {m.newExperiment, "new experiment"},   {m.showLabels, "show labels"},  {m.hideLabels, "hide labels"},
      {m.textOnlyHint, "text-only hint"},    {m.textAndFireHint, "fire hint"}, {m.thickness6, "thickness 6"},
      {m.thickness5, "thickness 5"},         {m.thickness4, "thickness 4"},  {m.thickness3, "thickness 3"},
      {m.manualZeroing, "manual zeroing"},   {m.preZeroed, "pre-zeroed"},    {m.handDrawingBoard, "board"},
      {m.simplifiedDiagram, "diagram"},      {m.help, "help"},               {m.about, "about"},
      {m.saveExperimentPicture, "save picture"}, {m.saveExperiment, "save (menu)"}, {m.openExperiment, "open (menu)"}};
  // The index runs from 0 to std::size(items) - 1, so every listed item, including open and save,
  // can be chosen.
  const auto& [unit, name] = items[U(0, std::size(items) - 1)];
  Note(std::string("menu ") + name);
  MouseClick(unit);
}

// Only buttons 1 to 5 of the experiment toolbar are pressed, after the pointer reaches the
// toolbar.
void RandomUser::ToolbarCommand() {
  const int index = U(1, 5);
  Note("toolbar button " + std::to_string(index));
  MouseOnto(MainWindow().experimentToolbar);
  DeliverToolbarButton(MainWindow().experimentToolbar, index);
}

// Enter or space on a focused button, radio button or menu item: the front end turns it into
// the same click.
void RandomUser::KeyboardActivation() {
  // Only visible, enabled buttons, radio buttons and menu items of the main window are collected,
  // and separators (caption "-") and the exit item are left out. If none qualify, nothing happens
  // and nothing is noted.
  std::vector<int> units;
  for (int u : UnitsOfWindow(MainWindow().window)) {
    const UnitKind k = KindOfUnit(u);
    if ((k == UnitKind::Button || k == UnitKind::RadioButton || k == UnitKind::MenuItem) && UnitVisible(u) &&
        !UnitDisabled(u) && UnitCaption(u) != "-" && u != MainMenus().exit)
      units.push_back(u);
  }
  if (units.empty()) return;
  const int u = units[U(0, static_cast<int>(units.size()) - 1)];
  Note("key on " + UnitName(u));
  SetFocusToUnit(u);
  DeliverClick(u);
}

// A window whose unit is 0 or no longer alive does not count as open.
void RandomUser::InstrumentAction() {
  const InstrumentWindowUnits& w = InstrumentWindows();
  std::vector<int> open;
  for (int unit : {w.closeUp1, w.closeUp2, w.multimeter, w.resistanceBox})
    if (unit != 0 && IsUnitAlive(unit)) open.push_back(unit);
  // With no instrument window open, it tries to open one with a right click on an instrument part
  // under the select tool; with no instruments it falls back to an ordinary canvas right click.
  if (open.empty()) {
    // Open one: a right click on a meter, multimeter or resistance box.
    std::vector<const Component*> instruments;
    for (const Component& p : State().Experiment.Parts())
      if (p.kind == kKindGalvanometer || p.kind == kKindDualAmmeter || p.kind == kKindDualVoltmeter ||
          p.kind == kKindSingleAmmeter || p.kind == kKindSingleVoltmeter || p.kind == kKindMultimeter ||
          p.kind == kKindResistanceBox)
        instruments.push_back(&p);
    if (instruments.empty()) return CanvasRightClick();
    MouseClick(Toolbox().selectTool);
    const Component& p = *instruments[U(0, static_cast<int>(instruments.size()) - 1)];
    const int x = p.x + U(10, 120), y = p.y + U(10, 120);
    Note("right click on instrument " + invariants::Quote(p.name));
    Mouse(MainWindow().displayCanvas, MouseAction::RightPressed, x, y);
    Mouse(MainWindow().displayCanvas, MouseAction::RightReleased, x, y);
    return;
  }
  const int window = open[U(0, static_cast<int>(open.size()) - 1)];
  // One time in ten the chosen instrument window is closed instead of used.
  if (Chance(0.1)) {
    Note("close " + UnitName(window));
    DeliverCloseRequest(window);
    return;
  }
  // Each close-up window is pressed on its own front unit, somewhere in a fixed area of 150 to 300
  // by 200 to 320.
  if (window == w.closeUp1 || window == w.closeUp2) {
    const int front = window == w.closeUp1 ? w.closeUpFront1 : w.closeUpFront2;
    const int x = U(150, 300), y = U(200, 320);
    Note("close-up " + UnitName(window) + " at " + std::to_string(x) + "," + std::to_string(y));
    Mouse(front, MouseAction::Moved, x, y);
    Mouse(front, MouseAction::LeftPressed, x, y);
    Mouse(front, MouseAction::LeftReleased, x, y);
  } else if (window == w.multimeter) {
    // Each row gives a centre x, a centre y and a half-width. For example, {335, 371, 35} yields x
    // from 300 to 370 and y from 336 to 406, pressed one to four times.
    static const int centres[][3] = {{210, 476, 93}, {335, 371, 35}, {207, 287, 23}, {200, 300, 200}};
    const auto& c = centres[U(0, 3)];
    const int x = c[0] + U(-c[2], c[2]), y = c[1] + U(-c[2], c[2]);
    const int presses = U(1, 4);
    Note("multimeter panel at " + std::to_string(x) + "," + std::to_string(y) + " x" + std::to_string(presses));
    Mouse(w.multimeterFront, MouseAction::Moved, x, y);
    for (int k = 0; k < presses; ++k) {
      Mouse(w.multimeterFront, MouseAction::LeftPressed, x, y);
      Mouse(w.multimeterFront, MouseAction::LeftReleased, x, y);
    }
  } else {
    const int canvas = w.resistanceBoxCanvas;
    // Up to 200 random points on the resistance-box canvas are tried until HitResistanceBoxKnob
    // names a knob; otherwise a random point is returned and knob stays empty.
    auto ringPoint = [&](Text& knob, int& position) {
      for (int attempt = 0; attempt < 200; ++attempt) {
        const int x = U(0, UnitWidth(canvas)), y = U(0, UnitHeight(canvas));
        HitResistanceBoxKnob(x, y, knob, position);
        if (!knob.empty()) return Point{x, y};
      }
      return Point{U(0, UnitWidth(canvas)), U(0, UnitHeight(canvas))};
    };
    Text knob;
    int position = -1;
    const Point a = ringPoint(knob, position);
    // Three drags in ten end within 60 pixels of the start, and the others end on a knob point.
    Point b{a.x + U(-60, 60), a.y + U(-60, 60)};
    if (Chance(0.7)) {
      Text second;
      int secondPosition = -1;
      b = ringPoint(second, secondPosition);
    }
    Note("resistance box drag " + std::to_string(a.x) + "," + std::to_string(a.y) + " -> " + std::to_string(b.x) +
         "," + std::to_string(b.y));
    Mouse(canvas, MouseAction::LeftPressed, a.x, a.y);
    Mouse(canvas, MouseAction::Moved, b.x, b.y);
    Mouse(canvas, MouseAction::LeftReleased, b.x, b.y);
  }
}

// When the diagram window is not open, toolbar button 2 is pressed in its place and that is the
// whole action.
void RandomUser::DiagramAction() {
  const DiagramWindowUnits& d = SimplifiedDiagramWindow();
  if (d.window == 0 || !IsUnitAlive(d.window)) {
    Note("diagram button");
    MouseOnto(MainWindow().experimentToolbar);
    DeliverToolbarButton(MainWindow().experimentToolbar, 2);
    return;
  }
  switch (U(0, 6)) {
    case 0: {
      // An empty direction combo makes this case do nothing, because no item can be picked.
      const int items = static_cast<int>(ComboItems(d.directionCombo).size());
      if (items == 0) return;
      const int item = U(0, items - 1);
      Note("diagram direction " + std::to_string(item));
      DeliverComboSelection(d.directionCombo, item);
      return;
    }
    case 1:
      Note("diagram refresh");
      DeliverClick(d.refreshButton);
      return;
    case 2:
      Note("diagram save");
      DeliverClick(d.saveButton);
      return;
    case 3: {
      const int width = U(200, 900), height = U(150, 700);
      Note("diagram resized " + std::to_string(width) + "x" + std::to_string(height));
      DeliverWindowResized(d.window, width, height);
      return;
    }
    case 4: {
      // The chances are minimised 0.5, maximised 0.25 and normal 0.25.
      const int placement = Chance(0.5) ? kPlacementMinimised : (Chance(0.5) ? kPlacementMaximised : kPlacementNormal);
      Note("diagram placement " + std::to_string(placement));
      DeliverWindowPlacement(d.window, placement);
      return;
    }
    case 5:
      Note("diagram closed");
      DeliverCloseRequest(d.window);
      return;
    default:
      Note("diagram again");
      MouseClick(MainMenus().simplifiedDiagram);
  }
}

// When the board is not open, its toolbar button is pressed; otherwise it is closed one time in
// five, or one of its toolbar buttons 1 to 5 is pressed.
void RandomUser::BoardAction() {
  const HandDrawingBoardUnits& b = HandDrawingBoard();
  if (b.window == 0 || !IsUnitAlive(b.window)) {
    Note("board opened");
    MouseOnto(MainWindow().experimentToolbar);
    DeliverToolbarButton(MainWindow().experimentToolbar, kHandDrawingBoardButton);
    return;
  }
  if (Chance(0.2)) {
    Note("board closed");
    DeliverCloseRequest(b.window);
    return;
  }
  const int button = U(1, 5);
  Note("board button " + std::to_string(button));
  DeliverToolbarButton(b.toolbar, button);
}

// Five small controls are chosen with equal chance. The colour bar gets only a move over the main
// window followed by a move and a press inside its 130 by 24 area.
void RandomUser::SmallControls() {
  const int what = U(0, 4);
  if (what == 0) {
    const int x = U(0, 129), y = U(0, 23);
    Note("colour bar " + std::to_string(x) + "," + std::to_string(y));
    MouseOnto(0);
    Mouse(Toolbox().colourBar, MouseAction::Moved, x, y);
    Mouse(Toolbox().colourBar, MouseAction::LeftPressed, x, y);
  } else if (what == 1) {
    Note("wire colour strip");
    MouseOnto(Toolbox().wireColourStrip);
    Mouse(Toolbox().wireColourStrip, MouseAction::LeftPressed, 2, 1);
  } else if (what == 2) {
    Note("visibility mark");
    MouseOnto(SettingsGroup().group);
    Mouse(SettingsGroup().visibilityMark, MouseAction::LeftPressed, 3, 3);
  } else if (what == 3) {
    Note("hint box double-click");
    MouseOnto(MainWindow().hintBox);
    Mouse(MainWindow().hintBox, MouseAction::DoubleClicked, 10, 10);
  } else {
    // Between one and eight motor timer ticks are delivered directly, with no mouse involved.
    const int ticks = U(1, 8);
    Note("motor timer x" + std::to_string(ticks));
    for (int k = 0; k < ticks; ++k) DeliverTimerTick(MainWindow().motorTimer);
  }
}

// Six times in ten the main window is resized; otherwise its placement changes, with chances
// minimised 0.4, maximised 0.3 and normal 0.3.
void RandomUser::WindowAction() {
  const int window = MainWindow().window;
  if (Chance(0.6)) {
    const int width = U(400, 1400), height = U(300, 1000);
    Note("main window resized " + std::to_string(width) + "x" + std::to_string(height));
    DeliverWindowResized(window, width, height);
  } else {
    const int placement = Chance(0.4) ? kPlacementMinimised : (Chance(0.5) ? kPlacementMaximised : kPlacementNormal);
    Note("main window placement " + std::to_string(placement));
    DeliverWindowPlacement(window, placement);
  }
}

// Saves through the menu, reads the file back without opening it and compares it with the
// experiment as it was saved; then opens it through the menu.
void RandomUser::SaveAndReopen() {
  // files_ numbers the saves, so every save writes a new file: saved0.aie, saved1.aie and so on.
  const std::string name = "saved" + std::to_string(files_++) + ".aie";
  const FilePath path = PathFor(name);
  Note("save as " + name + " and reopen");
  ResetDialogs();
  // Whatever the save asks beyond the file name is answered No.
  ScriptFileDialogAnswer(path);
  // Three No answers cover any message box the save raises.
  for (int i = 0; i < 3; ++i) ScriptMessageBoxAnswer(kAnswerNo);
  // Leaving the canvas ends a gesture, which may change the experiment before it is saved.
  MouseOnto(MainMenus().saveExperiment);
  // The snapshot is taken after the pointer has left the canvas and before the click, so it holds
  // what the save should write.
  const DocumentContents before = CurrentDocument(kExperimentDocument);
  DeliverClick(MainMenus().saveExperiment);
  // A missing file or a file the reader refuses is reported with the kRefusedOwn prefix, and the
  // reopen is skipped.
  if (!std::filesystem::exists(folder_ / name)) {
    actionFault_ += std::string(invariants::kRefusedOwn) + " saving " + name + " wrote no file\n";
    return;
  }
  DocumentContents read;
  if (!ReadDocumentFile(kExperimentDocument, path, read)) {
    actionFault_ += std::string(invariants::kRefusedOwn) + " the file just saved is refused by the reader\n";
    return;
  }
  // An empty difference string means the file and the snapshot agree; only then is the file opened
  // again through the menu.
  const std::string differences = invariants::CompareDocuments(before, read);
  actionFault_ += differences;
  if (!differences.empty()) return;
  ResetDialogs();
  for (int i = 0; i < 3; ++i) ScriptMessageBoxAnswer(kAnswerNo);
  ScriptFileDialogAnswer(path);
  MouseClick(MainMenus().openExperiment);
  // Every message box raised during the open is checked, and each one whose text contains the
  // given phrase adds one fault line.
  for (const DialogRecord& r : DialogLog())
    if (r.kind == DialogKindAsked::MessageBox && r.text.find("无法打开") != Text::npos)
      actionFault_ += std::string(invariants::kRefusedOwn) + " opening the file just saved is refused\n";
}

// One time in three the file asked for does not exist. Otherwise one of garbage0 to garbage2 is
// rewritten with 0 to 320 random bytes, a multiple of 8 and possibly empty.
void RandomUser::OpenOtherFile() {
  ResetDialogs();
  const int what = U(0, 2);
  FilePath path;
  if (what == 0) {
    path = PathFor("missing.aie");
  } else {
    const std::string name = "garbage" + std::to_string(U(0, 2)) + ".aie";
    std::vector<uint8_t> bytes(static_cast<size_t>(U(0, 40)) * 8);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(U(0, 255));
    std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    path = PathFor(name);
  }
  Note("open other file " + path.bytes());
  for (int i = 0; i < 3; ++i) ScriptMessageBoxAnswer(kAnswerNo);
  ScriptFileDialogAnswer(path);
  MouseClick(MainMenus().openExperiment);
}

// --- gesture families ---

int RandomUser::FindPart(const std::vector<const char*>& kinds) {
  // Returns the 1-based index of a random part whose kind is in the list, or 0 when none is. Parts
  // are compared with each listed kind, so duplicates in the list make a part more likely to be
  // picked.
  std::vector<int> found;
  const ComponentList& parts = State().Experiment.Parts();
  for (size_t i = 0; i < parts.size(); ++i)
    for (const char* kind : kinds)
      if (parts[i].kind == kind) found.push_back(static_cast<int>(i) + 1);
  return found.empty() ? 0 : found[U(0, static_cast<int>(found.size()) - 1)];
}

// Places one part of the kind as the user does (its toolbox slot, turning the page when the
// slot is on the other one, and a press on the canvas); its index, or 0 when none was placed.
int RandomUser::PlacePart(const Text& kind) {
  // The current page is searched first, then the other one, which is 3 when the current page is 0
  // and 0 otherwise. The page value is an offset into ToolboxKindNames: page 3, slot 1 reads entry
  // 3. Only the first slot that matches is used.
  ProgramState& s = State();
  const size_t before = s.Experiment.Parts().size();
  for (int page : {s.ToolboxPage, s.ToolboxPage == 0 ? 3 : 0}) {
    for (int k = 1; k <= 14; ++k) {
      if (s.ToolboxKindNames[page + k - 1] != kind) continue;
      if (page != s.ToolboxPage) {
        MouseOnto(Toolbox().pageToggle);
        Mouse(Toolbox().pageToggle, MouseAction::LeftPressed, 1, 1);
      }
      MouseClick(Toolbox().slots[k - 1]);
      // The point stays at least 60 pixels inside each edge of the experiment area, so the new
      // part starts on the canvas.
      const Point p{U(60, kExperimentAreaWidth - 60), U(60, kExperimentAreaHeight - 60)};
      Note("  place " + std::string(Cp936ToUtf8(kind)) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
      CanvasPress(p);
      const size_t after = s.Experiment.Parts().size();
      // Success needs the part count to have grown and the last part to have the kind asked for;
      // the result is then that last part's 1-based index.
      return after > before && s.Experiment.Parts().back().kind == kind ? static_cast<int>(after) : 0;
    }
  }
  return 0;
}

// Works like TerminalPoint but for a given 1-based index, with 200 tries, and it reports failure
// instead of falling back. An index outside the part list returns false at once.
bool RandomUser::TerminalPointOf(int index, Point& point) {
  const ComponentList& parts = State().Experiment.Parts();
  if (index < 1 || index > static_cast<int>(parts.size())) return false;
  for (int attempt = 0; attempt < 200; ++attempt) {
    const Component& p = parts[index - 1];
    const int x = p.x + U(-25, 225), y = p.y + U(-20, 185);
    Text label;
    int tx = 0, ty = 0, post = 0;
    if (FindComponentTerminalAt(index, x, y, label, tx, ty, post)) {
      point = {x, y};
      return true;
    }
  }
  return false;
}

// A point of the part's body that is none of its terminals.
bool RandomUser::BodyPointOf(int index, Point& point) {
  // Points from 0 to 200 right and 0 to 250 below the origin are tried, up to 200 times. A point
  // counts only if it hits the part and no terminal, so pressing it with a wire or delete tool
  // acts on the part itself.
  const ComponentList& parts = State().Experiment.Parts();
  if (index < 1 || index > static_cast<int>(parts.size())) return false;
  for (int attempt = 0; attempt < 200; ++attempt) {
    const Component& p = parts[index - 1];
    const int x = p.x + U(0, 200), y = p.y + U(0, 250);
    Text label;
    int tx = 0, ty = 0, post = 0;
    if (HitTestComponent(index, x, y) && !FindComponentTerminalAt(index, x, y, label, tx, ty, post)) {
      point = {x, y};
      return true;
    }
  }
  return false;
}

// Selects the part with the select tool, as EditParameter does.
bool RandomUser::SelectPart(int index) {
  // Up to 10 presses are made, each at a freshly found body point, and pressing stops once the
  // part is selected. A part with no body point found is never pressed, and the method returns
  // false.
  MouseClick(Toolbox().selectTool);
  Point p;
  for (int attempt = 0; attempt < 10 && State().SelectedComponentIndex != index; ++attempt)
    if (BodyPointOf(index, p)) CanvasPress(p);
  return State().SelectedComponentIndex == index;
}

// Picks a category of the part shown in the parameter dialog and confirms it.
void RandomUser::ChooseCategory(int choice) {
  // The combo is picked only when it is shown. OK is then clicked, and Cancel as well if the
  // window is still alive, so the dialog never stays open after the script.
  ScriptModalWindow([choice](int window) {
    const ParameterDialogUnits& d = ParameterDialog();
    if (window != d.window) return;
    if (d.choiceCombo != 0 && UnitVisible(d.choiceCombo)) DeliverComboSelection(d.choiceCombo, choice);
    if (IsUnitAlive(window)) DeliverClick(d.okButton);
    if (IsUnitAlive(window)) DeliverClick(d.cancelButton);
  });
  MouseOnto(SettingsGroup().group);
  // The category box is double-clicked after the script is installed, so it is in place when the
  // dialog opens.
  Mouse(SettingsGroup().categoryEdit, MouseAction::DoubleClicked, 5, 5);
}

// The lamp switch both ways: a temperature lamp (now and then a placed one, else one switched
// from a lamp, placed if need be) back to a lamp, the way there often in the same action. The
// part takes the other kind's name and counter each time.
void RandomUser::LampSwitch() {
  // A temperature lamp is placed only 3 times in 10 when none exists. Without one, a lamp is found
  // or placed and switched to a temperature lamp, and half the time the action ends there.
  Note("family: lamp switch");
  int index = FindPart({kKindTemperatureLamp});
  if (index == 0 && Chance(0.3)) index = PlacePart(kKindTemperatureLamp);
  if (index == 0) {
    index = FindPart({kKindLamp});
    if (index == 0) index = PlacePart(kKindLamp);
    if (!SwitchLamp(index, true)) return;
    if (Chance(0.5)) return;
  }
  SwitchLamp(index, false);
}

// Switches lamp `index` to a temperature lamp or back through the parameter dialog; whether it
// changed kind.
bool RandomUser::SwitchLamp(int index, bool toTemperature) {
  // Fails when there is no part or it cannot be selected. Category 1 is taken as the temperature
  // lamp and category 0 as the lamp.
  if (index == 0 || !SelectPart(index)) return false;
  Note(std::string("  switch part ") + std::to_string(index) +
       (toTemperature ? " to a temperature lamp" : " to a lamp"));
  ChooseCategory(toTemperature ? 1 : 0);
  const ComponentList& parts = State().Experiment.Parts();
  // The part list may have shrunk during the dialog, so the index is checked again before the kind
  // is read.
  if (index > static_cast<int>(parts.size())) return false;
  const bool switched = parts[index - 1].kind == (toTemperature ? kKindTemperatureLamp : kKindLamp);
  // These flags are set only by a switch that actually changed the kind, and MissedFamilies
  // reports each one never set.
  if (switched && toTemperature) lampToWarm_ = true;
  if (switched && !toTemperature) warmToLamp_ = true;
  return switched;
}

// A probe put on a part's terminal (a dual-range meter's post half the time), often a wire
// drawn from the part afterwards, then the part dragged by a press on that wire's first point or
// on its body: the probe is lifted, its contact goes, and the wires after it move up one place.
void RandomUser::ProbeLiftInADrag() {
  ProgramState& s = State();
  Note("family: probe lift in a drag");
  // Stops when there is no multimeter and none can be placed.
  if (s.MultimeterIndex == 0 && PlacePart(kKindMultimeter) == 0) return;
  int part = Chance(0.5) ? FindPart({kKindDualAmmeter, kKindDualVoltmeter})
                         : FindPart({kKindResistor, kKindLamp, kKindSwitch, kKindDualAmmeter, kKindBell});
  // When nothing fits, it places a dual ammeter (0.25), a dual voltmeter (0.25) or a resistor
  // (0.5).
  if (part == 0) part = PlacePart(Chance(0.5) ? (Chance(0.5) ? kKindDualAmmeter : kKindDualVoltmeter) : kKindResistor);
  Point terminal;
  if (part == 0 || !TerminalPointOf(part, terminal)) return;
  MouseClick(Toolbox().selectTool);
  // Up to five presses at probe points try to pick up a probe under the select tool, and the
  // family stops if none is picked.
  for (int attempt = 0; attempt < 5 && s.PickedProbe == 0; ++attempt) CanvasPress(ProbePoint());
  if (s.PickedProbe == 0) return;
  // The name is copied because indices can shift when the probe lands; the part is found again by
  // name before the drag.
  const Text name = s.Experiment.Parts()[part - 1].name;
  Note("  probe " + std::to_string(s.PickedProbe) + " onto " + std::to_string(terminal.x) + "," +
       std::to_string(terminal.y));
  CanvasPress(terminal);
  // A probe contact is counted as a wire with no points whose start or end label is a probe label.
  auto contacts = [&s] {
    auto probe = [](const Text& label) { return label == kProbePlusLabel || label == kProbeMinusLabel; };
    int n = 0;
    for (const Wire& w : s.Experiment.Wires()) n += w.points.empty() && (probe(w.startLabel) || probe(w.endLabel));
    return n;
  };
  const int before = contacts();
  int index = 0;
  for (int i = 1; i <= static_cast<int>(s.Experiment.Parts().size()); ++i)
    if (s.Experiment.Parts()[i - 1].name == name) index = i;
  Point press;
  if (index == 0 || !BodyPointOf(index, press)) return;
  Point from;
  // Seven times in ten a wire is drawn first, from a terminal to a point 150 pixels above or
  // below. If the newest wire's first point lies on the part, the drag press moves there.
  if (Chance(0.7) && TerminalPointOf(index, from)) {
    // Its first point lies on the part: pressing it selects the wire and drags the part.
    MouseClick(Toolbox().wireTool);
    const Point to{from.x + U(-200, 200), from.y + (Chance(0.5) ? 150 : -150)};
    Note("  wire " + std::to_string(from.x) + "," + std::to_string(from.y) + " -> " + std::to_string(to.x) + "," +
         std::to_string(to.y));
    CanvasPress(from);
    CanvasMouse(MouseAction::Moved, (from.x + to.x) / 2, (from.y + to.y) / 2);
    CanvasPress(to);
    const Wire& last = s.Experiment.Wires().empty() ? Wire{} : s.Experiment.Wires().back();
    if (!last.points.empty() && HitTestComponent(index, last.points.front().x, last.points.front().y))
      press = {last.points.front().x, last.points.front().y};
  }
  MouseClick(Toolbox().selectTool);
  // The drag has a midpoint move and a final move before the release, all under the select tool.
  const Point to{press.x + U(-60, 60), press.y + U(-60, 60)};
  Note("  drag " + std::to_string(press.x) + "," + std::to_string(press.y) + " -> " + std::to_string(to.x) + "," +
       std::to_string(to.y));
  CanvasMouse(MouseAction::LeftPressed, press.x, press.y);
  CanvasMouse(MouseAction::Moved, (press.x + to.x) / 2, (press.y + to.y) / 2);
  CanvasMouse(MouseAction::Moved, to.x, to.y);
  CanvasMouse(MouseAction::LeftReleased, to.x, to.y);
  // The flag is set only when there was a contact before the drag and fewer remain after it.
  if (before > 0 && contacts() < before) probeLifted_ = true;
}

// A wire started on a part, the delete tool chosen from the keyboard (no mouse move over the
// toolbox ends the wire), the part deleted, the wire tool chosen again and the wire ended.
void RandomUser::DeleteThePartAWireIsDrawnFrom() {
  ProgramState& s = State();
  Note("family: delete the part a wire is drawn from");
  // A part is placed when there are fewer than two, and the family stops if the list is still
  // empty.
  if (s.Experiment.Parts().size() < 2) PlacePart(Chance(0.5) ? kKindResistor : kKindLamp);
  if (s.Experiment.Parts().empty()) return;
  const int part = U(1, static_cast<int>(s.Experiment.Parts().size()));
  Point start, body;
  if (!TerminalPointOf(part, start) || !BodyPointOf(part, body)) return;
  MouseClick(Toolbox().wireTool);
  CanvasPress(start);
  CanvasMouse(MouseAction::Moved, start.x + U(-80, 80), start.y + U(-80, 80));
  // The family goes on only when WireDrawing is 1 after the start press and a move.
  if (s.WireDrawing != 1) return;
  // KeyOn gives the delete tool the focus and a click with no pointer move over the toolbox.
  KeyOn(Toolbox().deleteTool);
  const size_t parts = s.Experiment.Parts().size();
  Note("  key: delete tool, delete at " + std::to_string(body.x) + "," + std::to_string(body.y));
  CanvasPress(body);
  // The flag is set only when the part count actually fell.
  if (s.Experiment.Parts().size() < parts) deletedWhileDrawn_ = true;
  KeyOn(Toolbox().wireTool);
  // The end is a terminal point of any part, which may be the deleted part's neighbour or empty
  // canvas.
  const Point end = TerminalPoint();
  Note("  key: wire tool, end at " + std::to_string(end.x) + "," + std::to_string(end.y));
  CanvasMouse(MouseAction::Moved, end.x, end.y);
  CanvasPress(end);
}

// A wire selected, then an earlier wire, or a part with an earlier wire, deleted: the
// selection must stay on its own wire.
void RandomUser::DeleteBesideTheSelectedWire() {
  ProgramState& s = State();
  Note("family: delete beside the selected wire");
  std::vector<int> drawn;
  // Up to six rounds count the wires that have points. Each round that finds fewer than two draws
  // another wire from a terminal to a point 120 pixels to one side.
  for (int attempt = 0; attempt < 6; ++attempt) {
    drawn.clear();
    for (size_t i = 0; i < s.Experiment.Wires().size(); ++i)
      if (!s.Experiment.Wires()[i].points.empty()) drawn.push_back(static_cast<int>(i) + 1);
    if (drawn.size() >= 2) break;
    // A wire from a terminal to a free end well away from it.
    int part = s.Experiment.Parts().empty() ? 0 : U(1, static_cast<int>(s.Experiment.Parts().size()));
    if (part == 0) part = PlacePart(kKindResistor);
    Point from;
    if (part == 0 || !TerminalPointOf(part, from)) continue;
    const Point to{from.x + (Chance(0.5) ? 120 : -120), from.y + U(-120, 120)};
    Note("  wire " + std::to_string(from.x) + "," + std::to_string(from.y) + " -> " + std::to_string(to.x) + "," +
         std::to_string(to.y));
    MouseClick(Toolbox().wireTool);
    CanvasPress(from);
    CanvasMouse(MouseAction::Moved, (from.x + to.x) / 2, (from.y + to.y) / 2);
    CanvasPress(to);
  }
  if (drawn.size() < 2) return;
  // The pick starts at position 1, so at least one drawn wire comes before the selected one. With
  // drawn = {2, 5, 7}, the selected wire is 5 or 7.
  const int selected = drawn[U(1, static_cast<int>(drawn.size()) - 1)];
  const std::vector<WirePoint>& points = s.Experiment.Wires()[selected - 1].points;
  const WirePoint p = points[U(0, static_cast<int>(points.size()) - 1)];
  MouseClick(Toolbox().selectTool);
  Note("  select at " + std::to_string(p.x) + "," + std::to_string(p.y));
  CanvasPress({p.x, p.y});
  if (s.SelectedWireIndex == 0) return;
  // The earlier wire is taken from 1 to SelectedWireIndex - 1; when SelectedWireIndex is 1, the
  // range becomes just 1.
  const int earlier = U(1, std::max(1, s.SelectedWireIndex - 1));
  const Wire& victim = s.Experiment.Wires()[earlier - 1];
  Point at{0, 0};
  // Seven times in ten, when the earlier wire has points, the delete press lands on one of them.
  // Otherwise it lands on the body of the part named by the wire's start label, or its end label
  // when the start label is empty.
  if (!victim.points.empty() && Chance(0.7)) {
    const WirePoint q = victim.points[U(0, static_cast<int>(victim.points.size()) - 1)];
    at = {q.x, q.y};
  } else {
    // A part at one end of it.
    const Text end = TerminalToComponentName(victim.startLabel.empty() ? victim.endLabel : victim.startLabel);
    int index = 0;
    for (size_t i = 0; i < s.Experiment.Parts().size(); ++i)
      if (s.Experiment.Parts()[i].name == end) index = static_cast<int>(i) + 1;
    if (index == 0 || !BodyPointOf(index, at)) return;
  }
  const size_t wires = s.Experiment.Wires().size();
  MouseClick(Toolbox().deleteTool);
  Note("  delete at " + std::to_string(at.x) + "," + std::to_string(at.y));
  CanvasPress(at);
  // The flag is set only when the wire count fell.
  if (s.Experiment.Wires().size() < wires) deletedBeforeSelection_ = true;
}

// A document of an older version made from the experiment: a one-of-a-kind part under its name
// base alone, and a meter beside another part that bears the name the meter's rename would
// give (its name with "理想" put in front or taken off). Opened through the menu, then a second
// part of that one-of-a-kind kind placed and the meter renamed by a resistance or a conversion.
void RandomUser::OlderDocument() {
  ProgramState& s = State();
  Note("family: older document");
  // One kind from this list is picked and made present, by finding or placing it.
  const char* const limited[] = {kKindPowerSource, kKindTemperatureLamp, kKindMultimeter, kKindDiode};
  const Text kind = limited[U(0, 3)];
  if (FindPart({kind.c_str()}) == 0 && PlacePart(kind) == 0) return;
  int meter = FindPart({kKindDualAmmeter, kKindDualVoltmeter, kKindGalvanometer, kKindSingleAmmeter,
                        kKindSingleVoltmeter});
  if (meter == 0) meter = PlacePart(Chance(0.5) ? kKindDualAmmeter : kKindDualVoltmeter);
  if (meter == 0) return;
  int other = FindPart({kKindResistor, kKindLamp, kKindSwitch, kKindBell, kKindMotor});
  if (other == 0) other = PlacePart(kKindResistor);
  const int one = FindPart({kind.c_str()});
  if (other == 0 || one == 0) return;
  // Only this in-memory copy is edited and written to a file; the program's experiment changes
  // only when the file is opened through the menu.
  DocumentContents d = CurrentDocument(kExperimentDocument);
  // A name already used by any part is refused, with nothing changed. Otherwise every wire end
  // made of the part's old name followed by one of its kind's terminal marks is rewritten with the
  // new name, and then the part itself is renamed.
  auto rename = [&d](int index, const Text& name) {
    for (const Component& p : d.parts)
      if (p.name == name) return false;
    Component& part = d.parts[static_cast<size_t>(index - 1)];
    for (Wire& w : d.wires)
      for (Text* end : {&w.startLabel, &w.endLabel})
        for (const Text& mark : TerminalMarksOf(part.kind))
          if (*end == part.name + mark) *end = name + mark;
    part.name = name;
    return true;
  };
  // ideal decides which part of the pair carries the prefix: when it is true, the meter gets
  // kIdealPrefix + plain and the other part gets plain, and the other way round when it is false.
  const bool ideal = Chance(0.5);
  const Text plain = WithoutIdealPrefix(d.parts[static_cast<size_t>(meter - 1)].name);
  const Text meterName = ideal ? kIdealPrefix + plain : plain;
  const Text otherName = ideal ? plain : kIdealPrefix + plain;
  // The one-of-a-kind part is given its kind's bare nameBase. The renames run in this order, and
  // each can be refused by a name already present.
  rename(one, FindPartKind(kind)->nameBase);
  rename(meter, meterName);
  rename(other, otherName);
  const std::string name = "older" + std::to_string(files_++) + ".aie";
  const FilePath path = PathFor(name);
  // A write failure ends the family before anything is opened.
  if (!WriteDocumentFile(kExperimentDocument, path, d)) return;
  Note("  open " + name + ": " + invariants::Quote(d.parts[static_cast<size_t>(one - 1)].name) + ", meter " +
       invariants::Quote(d.parts[static_cast<size_t>(meter - 1)].name) + " beside " +
       invariants::Quote(d.parts[static_cast<size_t>(other - 1)].name));
  ResetDialogs();
  for (int i = 0; i < 3; ++i) ScriptMessageBoxAnswer(kAnswerNo);
  ScriptFileDialogAnswer(path);
  MouseClick(MainMenus().openExperiment);
  const ComponentList& opened = s.Experiment.Parts();
  // The family goes on only if the opened experiment has the same number of parts and both written
  // names as they were.
  if (opened.size() != d.parts.size() || opened[static_cast<size_t>(meter - 1)].name != meterName ||
      opened[static_cast<size_t>(other - 1)].name != otherName)
    return;
  olderDocumentOpened_ = true;
  // A second part of the one-of-a-kind kind is placed after the open, whether or not the placing
  // succeeds.
  PlacePart(kind);
  if (!SelectPart(meter)) return;
  const Component& m = s.Experiment.Parts()[static_cast<size_t>(meter - 1)];
  // A voltmeter is made ideal only by its conversion (its resistance is never 0).
  const bool voltmeter = m.kind == kKindDualVoltmeter || m.kind == kKindSingleVoltmeter;
  // Conversion is used only when the meter was written without the prefix, is not a galvanometer,
  // and is a voltmeter or wins a coin toss. A wired meter, or one with no body point, ends the
  // family.
  if (!ideal && m.kind != kKindGalvanometer && (voltmeter || Chance(0.5))) {
    Point body;
    if (IsComponentWired(m.name) || !BodyPointOf(meter, body)) return;
    Note("  convert the meter: double-click " + std::to_string(body.x) + "," + std::to_string(body.y));
    CanvasMouse(MouseAction::DoubleClicked, body.x, body.y);
    CanvasMouse(MouseAction::LeftReleased, body.x, body.y);
    return;
  }
  // Otherwise the meter's resistance is set to "5" when its name bears the prefix and to "0" when
  // it does not.
  const Text entry = ideal ? "5" : "0";
  Note("  the meter's resistance " + invariants::Quote(entry));
  ScriptModalWindow([entry](int window) {
    const ParameterDialogUnits& d = ParameterDialog();
    if (window != d.window || !IsUnitAlive(window)) return;
    DeliverTextEdited(d.inputEdit, entry);
    DeliverClick(d.okButton);
    if (IsUnitAlive(window)) DeliverClick(d.cancelButton);
  });
  MouseOnto(SettingsGroup().group);
  Mouse(SettingsGroup().resistanceEdit, MouseAction::DoubleClicked, 5, 5);
}

// Builds one line for each family flag that was never set; an empty result means every family
// reached its aim.
std::string RandomUser::MissedFamilies() const {
  std::string missed;
  if (!lampToWarm_) missed += "  no lamp switched to a temperature lamp\n";
  if (!warmToLamp_) missed += "  no temperature lamp switched back to a lamp\n";
  if (!probeLifted_) missed += "  no probe lifted by a drag\n";
  if (!deletedWhileDrawn_) missed += "  no part deleted while a wire was drawn from it\n";
  if (!deletedBeforeSelection_) missed += "  no wire deleted beside the selected one\n";
  if (!olderDocumentOpened_) missed += "  no older document opened\n";
  return missed;
}

// actionFault_ is cleared first, so it holds only what this action's watches and checks report.
void RandomUser::Act() {
  ++actions_;
  actionFault_.clear();
  // The program is started again whenever the main window is gone, for example on the first call
  // or after an exit.
  if (MainWindow().window == 0 || !IsUnitAlive(MainWindow().window)) Start();
  // Dialog answers are scripted before every action; actions that need particular answers reset
  // them again.
  ScriptAnswers();
  // Every few actions one of the gesture families, in turn, whatever the stream chooses.
  if (actions_ % kFamilyEvery == 0) {
    // Family runs start with action 5 and then come every fifth action. Action 5 gives case 1
    // (probe lift), 10 gives case 2, 15 case 3, 20 case 4 (older document) and 25 case 0 (lamp
    // switch).
    switch ((actions_ / kFamilyEvery) % 5) {
      case 0: return LampSwitch();
      case 1: return ProbeLiftInADrag();
      case 2: return DeleteThePartAWireIsDrawnFrom();
      case 3: return DeleteBesideTheSelectedWire();
      default: return OlderDocument();
    }
  }
  // On non-family actions the shares out of 1000 are: tool 110, click 180, drag 140, moves 40,
  // double-click 60, right click 40, wire 110, edit 100, menu 40, toolbar 20, key 30, instrument
  // 50, diagram 20, board 10, small controls 20, window 8, save 15, other file 4 and exit 3.
  const int roll = U(0, 999);
  if (roll < 110) ChooseTool();
  else if (roll < 290) CanvasClick();
  else if (roll < 430) CanvasDrag();
  else if (roll < 470) CanvasMoves();
  else if (roll < 530) CanvasDoubleClick();
  else if (roll < 570) CanvasRightClick();
  else if (roll < 680) DrawWire();
  else if (roll < 780) EditParameter();
  else if (roll < 820) MenuCommand();
  else if (roll < 840) ToolbarCommand();
  else if (roll < 870) KeyboardActivation();
  else if (roll < 920) InstrumentAction();
  else if (roll < 940) DiagramAction();
  else if (roll < 950) BoardAction();
  else if (roll < 970) SmallControls();
  else if (roll < 978) WindowAction();
  else if (roll < 993) SaveAndReopen();
  else if (roll < 997) OpenOtherFile();
  else {
    // When the exit closes the main window, the next Act finds it gone and calls Start.
    Note("exit");
    MouseClick(MainMenus().exit);
  }
}

// A seeded user for the headless program: plausible actions on MainWindow and its windows,
// chosen from a random stream, each written to a log so a failing run can be read back.
#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "experiment_invariants.h"
#include "platform/file_path.h"
#include "platform/text.h"
#include "platform/units.h"

// A number from the environment, or the fallback when it is unset or empty.
uint64_t EnvNumber(const char* name, uint64_t fallback);

// True when the program was built with the address sanitizer (slower: smaller default runs).
bool SanitizerBuild();

class RandomUser {
 public:
  // folder: a fresh folder of the run's own (settings, saved documents and pictures).
  RandomUser(uint64_t seed, const std::filesystem::path& folder);
  ~RandomUser();

  // Starts the program afresh: state, windows, dialogs and the random generator.
  void Start();
  // One action of the user; afterwards every dialog it raised has been answered.
  void Act();
  // What the last action found beyond the invariants (a saved document that reads back
  // wrong or not at all, a wire selection that moved to another wire), empty when nothing.
  const std::string& ActionFault() const { return actionFault_; }
  // Whether a lamp was switched to a temperature lamp or back in this run.
  bool LampKindSwitched() const { return lampKindSwitched_; }
  // The gesture families (below) this run has not yet carried through, one a line.
  std::string MissedFamilies() const;
  // The last actions, oldest first.
  std::string RecentActions() const;
  int ActionsDone() const { return actions_; }

 private:
  int U(int lo, int hi);
  bool Chance(double p);
  FilePath PathFor(const std::string& name);

  // Canvas points.
  struct Point {
    int x = 0, y = 0;
  };
  Point AnyPoint();
  Point PartPoint();
  Point TerminalPoint();
  Point WireEndPoint();
  Point SliderPoint();
  Point ProbePoint();
  Point Target();

  void Note(const std::string& what);
  // A mouse event, after which the wire selection must name the wire it named before (a
  // select-tool press on the canvas may choose another).
  void Mouse(int unit, MouseAction action, int x, int y);
  void CanvasMouse(MouseAction action, int x, int y) { Mouse(MainWindow().displayCanvas, action, x, y); }
  void CanvasPress(Point p) {
    CanvasMouse(MouseAction::LeftPressed, p.x, p.y);
    CanvasMouse(MouseAction::LeftReleased, p.x, p.y);
  }
  void MouseOnto(int unit);
  void MouseClick(int unit);
  // Enter or space on a button of MainWindow: no mouse moves over the toolbox on the way.
  void KeyOn(int unit);
  void ScriptAnswers();

  // Parts the gesture families below work on.
  int FindPart(const std::vector<const char*>& kinds);
  int PlacePart(const Text& kind);
  bool TerminalPointOf(int index, Point& point);
  bool BodyPointOf(int index, Point& point);
  bool SelectPart(int index);
  void ChooseCategory(int choice);

  void ChooseTool();
  void CanvasClick();
  void CanvasDrag();
  void CanvasMoves();
  void CanvasDoubleClick();
  void CanvasRightClick();
  void DrawWire();
  void EditParameter();
  void MenuCommand();
  void ToolbarCommand();
  void KeyboardActivation();
  void InstrumentAction();
  void DiagramAction();
  void BoardAction();
  void SmallControls();
  void WindowAction();
  void SaveAndReopen();
  void OpenOtherFile();

  // Gesture families every run goes through, each behind faults the invariants look for.
  void LampSwitch();
  bool SwitchLamp(int index, bool toTemperature);
  void ProbeLiftInADrag();
  void DeleteThePartAWireIsDrawnFrom();
  void DeleteBesideTheSelectedWire();
  void OlderDocument();

  std::mt19937_64 rng_;
  std::filesystem::path folder_;
  std::deque<std::string> log_;
  std::string actionFault_;
  invariants::SelectedWireWatch selection_;
  invariants::UnsavedMarkWatch mark_;
  bool watchingSelection_ = false;  // a mouse event under the selection watch is being delivered
  bool lampKindSwitched_ = false;
  // Carried through so far: a lamp switched to a temperature lamp, one switched back, a probe
  // lifted by a drag, a part deleted while a wire was drawn from it, a wire deleted before the
  // selected one, an older document opened with a one-of-a-kind part under a name of no serial
  // and a part under the name a meter's rename would give.
  bool lampToWarm_ = false, warmToLamp_ = false, probeLifted_ = false, deletedWhileDrawn_ = false,
       deletedBeforeSelection_ = false, olderDocumentOpened_ = false;
  int actions_ = 0;
  int files_ = 0;
};

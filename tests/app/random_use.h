// A seeded user for the headless program: plausible actions on MainWindow and its windows,
// chosen from a random stream, each written to a log so a failing run can be read back.
#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/file_path.h"
#include "platform/text.h"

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
  // wrong or not at all), empty when nothing.
  const std::string& ActionFault() const { return actionFault_; }
  // Whether a lamp was switched to a temperature lamp or back in this run.
  bool LampKindSwitched() const { return lampKindSwitched_; }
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
  void MouseOnto(int unit);
  void MouseClick(int unit);
  void ScriptAnswers();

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

  std::mt19937_64 rng_;
  std::filesystem::path folder_;
  std::deque<std::string> log_;
  std::string actionFault_;
  bool lampKindSwitched_ = false;
  int actions_ = 0;
  int files_ = 0;
};

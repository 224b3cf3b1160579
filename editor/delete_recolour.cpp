// The delete and recolour tools.
#include "app/experiment_commands.h"
#include "editor/canvas_branches.h"
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/program_state.h"
#include "render/experiment_drawing.h"
#include "render/instrument_windows.h"
#include "settings/settings_group.h"

// The delete tool removes a part along with every wire whose start or end label names it. It also
// closes any window that shows the part, shifts the stored part indexes that come after it, and
// then reruns the analysis. The recolour tool paints the first wire near the press.
// TerminalToComponentName gets a part name from a terminal label by dropping its last two
// characters and removing kLeftHalf and kRightHalf. A label shorter than three characters gives an
// empty text, which matches no part name.
Text TerminalToComponentName(const Text& label) {
  if (TextLength(label) < 3) return Text();
  Text name = TextLeft(label, TextLength(label) - 2);
  name = ReplaceText(name, kLeftHalf, "", false);
  return ReplaceText(name, kRightHalf, "", false);
}

// The index is 1-based, and an index outside the part list does nothing. The name and kind are
// copied here because the erase below removes the element they come from.
void DeleteComponentWithWires(int index) {
  ProgramState& s = State();
  if (index < 1 || index > static_cast<int>(s.Experiment.Parts().size())) return;
  const Text name = s.Experiment.Parts()[index - 1].name;
  const Text kind = s.Experiment.Parts()[index - 1].kind;

  RemoveWiresWhere(s.Experiment.EditWires(), s.SelectedWireIndex, [&name](const Wire& wire) {
    return TerminalToComponentName(wire.startLabel) == name || TerminalToComponentName(wire.endLabel) == name;
  });
  // A wire being drawn from this part (a tool chosen from the keyboard leaves it going) has
  // nothing to start from any more; the redraw below takes it off the canvas.
  if (s.WireDrawing == 1 && TerminalToComponentName(s.WireStartTerminal) == name) {
    s.WireDrawing = 0;
    s.WireStartTerminal.clear();
    s.WireInProgressPoints.clear();
  }

  // Each window is matched by the part name it stores and closed only while it is open. Otherwise
  // a window would go on showing a part that is gone.
  if (s.CloseUp1Meter == name && s.CloseUp1Open == 1) {
    s.CloseUp1Meter.clear();
    s.CloseUp1Open = 0;
    CloseMeterCloseUpWindow(1);
  }
  if (s.CloseUp2Meter == name && s.CloseUp2Open == 1) {
    s.CloseUp2Meter.clear();
    s.CloseUp2Open = 0;
    CloseMeterCloseUpWindow(2);
  }
  if (s.ResistanceBoxWindowPart == name && s.ResistanceBoxWindowOpen == 1) {
    s.ResistanceBoxWindowPart.clear();
    s.ResistanceBoxWindowOpen = 0;
    CloseResistanceBoxWindow();
  }

  // The multimeter index has to follow the erase. For example, with the multimeter at 4, deleting
  // part 2 moves it to 3. PartCounters[10] is counter 11, the multimeter's row in the placement
  // table.
  if (index == s.MultimeterIndex) {
    s.MultimeterIndex = 0;
    s.PickedProbe = 0;
    s.PartCounters[10] = 0;
    if (s.MultimeterWindowOpen == 1) {
      s.MultimeterWindowOpen = 0;
      CloseMultimeterWindow();
    }
  } else if (index < s.MultimeterIndex) {
    s.MultimeterIndex -= 1;
  }

  // This follows the same shift as the multimeter index. The settings group is cleared only when
  // the deleted part was the one it showed.
  if (index == s.SelectedComponentIndex) {
    s.SelectedComponentIndex = 0;
    ClearSettingsGroup();
  } else if (index < s.SelectedComponentIndex) {
    s.SelectedComponentIndex -= 1;
  }

  // Counters 1, 14 and 16, at indexes 0, 13 and 15, belong to the kinds that allow only one part,
  // so they go back to zero.
  if (kind == kKindPowerSource) {
    s.PartCounters[0] = 0;
  } else if (kind == kKindDiode) {
    s.PartCounters[13] = 0;
  } else if (kind == kKindTemperatureLamp) {
    s.TemperatureLampPresent = 0;
    s.PartCounters[15] = 0;
  }

  ComponentList& parts = s.Experiment.EditParts();
  parts.erase(parts.begin() + (index - 1));
  // Once the last part is gone, the whole experiment and the toolbox are reset instead of being
  // analysed.
  if (s.Experiment.Parts().empty()) {
    ClearExperiment();
    ResetToolbox();
  } else {
    RefreshSettingsLocks();
    AnalyzeCircuit();
  }
}

void DeleteWireAt(int x, int y) {
  ProgramState& s = State();
  // A wire is hit when any of its stored points lies within 10 pixels of the press, not its
  // segments. When several wires match, the first one in list order wins.
  const int hit = FirstWireHitAt(s.Experiment.Wires(), x, y, 10);
  if (hit == 0) return;
  RemoveWire(s.Experiment.EditWires(), s.SelectedWireIndex, hit);
  RefreshSettingsLocks();
  AnalyzeCircuit();
}

void RecolourWireAt(int x, int y) {
  ProgramState& s = State();
  // Recolouring uses the same point test with a wider 15-pixel tolerance.
  const int hit = FirstWireHitAt(s.Experiment.Wires(), x, y, 15);
  if (hit == 0) return;
  s.Experiment.EditWires()[hit - 1].colour = s.WireColour;
  RedrawExperiment(0);
}

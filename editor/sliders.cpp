// The rheostat's slider and the test stand's clips, dragged on the canvas with the circuit
// analysed at every move.
#include "editor/canvas_branches.h"
#include "editor/canvas_editing.h"
#include "model/analysis.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/numbers.h"
#include "render/experiment_drawing.h"
#include "settings/settings_group.h"

double PixelToScaleReading(int leftClip, int rightClip) {
  const int pixels = (rightClip + 7) - (leftClip + 36);
  const double r = RoundNumber(pixels / kBenchPixelsPerCm, 1);
  const Text text = ToText(r);
  if (TextRight(text, 2) == ".9") return r + 0.1;
  return r;
}

bool SliderOrClipPress(int index, int x, int y) {
  ProgramState& s = State();
  const Component& p = s.ExperimentComponents[index - 1];
  const int dx = x - p.x;
  const int dy = y - p.y;
  if (p.kind == kKindRheostat && dx >= p.state + 36 && dx <= p.state + 69 && dy >= 0 && dy <= 20) {
    s.SelectedComponentIndex = index;
    s.RheostatSliderDragging = 1;
    s.DragStartValue = p.state;
    ShowComponentSettings(1, index);
    return true;
  }
  if (p.kind != kKindTestStand || dy < 0 || dy > 48) return false;
  const bool left = dx >= p.state && dx <= p.state + 36;
  const bool right = !left && dx >= p.state2 + 4 && dx <= p.state2 + 40;
  if (!left && !right) return false;
  s.SelectedComponentIndex = index;
  s.DragStartValue = left ? p.state : p.state2;
  s.SelectedWireIndex = 0;
  if (left) s.TestStandLeftClipDragging = 1;
  else s.TestStandRightClipDragging = 1;
  s.DragWiresPending = 1;
  CollectWiresAtTerminal(p.name + (left ? kPlusMark : kMinusMark), s.DragWiresStartMoving, s.DragWiresEndMoving,
                         s.DragWiresBothMoving);
  ShowComponentSettings(1, index);
  return true;
}

namespace {

// The part a slider or clip drag moves: the selected part while it is still of that kind. A
// drag whose part is gone (a new experiment) or no longer selected ends here.
Component* DraggedPart(const char* kind, int32_t& flag) {
  ProgramState& s = State();
  const int index = s.SelectedComponentIndex;
  if (index >= 1 && index <= static_cast<int>(s.ExperimentComponents.size()) &&
      s.ExperimentComponents[index - 1].kind == kind)
    return &s.ExperimentComponents[index - 1];
  flag = 0;
  return nullptr;
}

void ClipMoved(Component& stand, const Text& terminal, int dx) {
  stand.ratedVoltage = PixelToScaleReading(stand.state, stand.state2);
  stand.resistance = WireResistance(ToInt(stand.voltage), stand.ratedVoltage, stand.ratedCurrent);
  ShowComponentSettings(1, State().SelectedComponentIndex);
  RelayoutProbeLeads(terminal, dx);
  AnalyzeCircuit();
}

}  // namespace

void SliderMove(int x) {
  ProgramState& s = State();
  Component* rheostat = DraggedPart(kKindRheostat, s.RheostatSliderDragging);
  if (rheostat == nullptr) return;
  int v = (x - s.PressX) + s.DragStartValue;
  if (v <= 0) v = 0;
  else if (v >= 100) v = 100;
  rheostat->state = v;
  if (SettingsGroup().contactEdit != 0) SetEditText(SettingsGroup().contactEdit, ToText(v));
  AnalyzeCircuit();
}

void LeftClipMove(int x) {
  ProgramState& s = State();
  Component* stand = DraggedPart(kKindTestStand, s.TestStandLeftClipDragging);
  if (stand == nullptr) return;
  int dx = x - s.PressX;
  int v = dx + s.DragStartValue;
  if (v <= 13) {
    v = 13;
    dx = 13 - s.DragStartValue;
  } else if (v >= stand->state2 - 29) {
    v = stand->state2 - 29;
    dx = v - s.DragStartValue;
  }
  stand->state = v;
  ClipMoved(*stand, stand->name + kPlusMark, dx);
}

void RightClipMove(int x) {
  ProgramState& s = State();
  Component* stand = DraggedPart(kKindTestStand, s.TestStandRightClipDragging);
  if (stand == nullptr) return;
  int dx = x - s.PressX;
  int v = dx + s.DragStartValue;
  if (v <= stand->state + 29) {
    v = stand->state + 29;
    dx = v - s.DragStartValue;
  } else if (v >= 525) {
    v = 525;
    dx = 525 - s.DragStartValue;
  }
  stand->state2 = v;
  ClipMoved(*stand, stand->name + kMinusMark, dx);
}

// The rheostat's slider and the test stand's clips, dragged on the canvas with the circuit
// analysed at every move.
#include "editor/canvas_branches.h"
#include "editor/canvas_editing.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/numbers.h"
#include "render/experiment_drawing.h"
#include "settings/settings_group.h"

double PixelToScaleReading(int leftClip, int rightClip) {
  const long long pixels = (static_cast<long long>(rightClip) + 7) - (static_cast<long long>(leftClip) + 36);
  const double r = RoundNumber(pixels / kBenchPixelsPerCm, 1);
  const Text text = ToText(r);
  if (TextRight(text, 2) == ".9") return r + 0.1;
  return r;
}

bool SliderOrClipPress(int index, int x, int y) {
  ProgramState& s = State();
  const Component& p = s.Experiment.Parts()[index - 1];
  // 64-bit: a stored position or offset may lie anywhere an int reaches.
  const long long dx = static_cast<long long>(x) - p.x;
  const long long dy = static_cast<long long>(y) - p.y;
  const long long state = p.state, state2 = p.state2;
  if (p.kind == kKindRheostat && dx >= state + 36 && dx <= state + 69 && dy >= 0 && dy <= 20) {
    s.SelectedComponentIndex = index;
    s.RheostatSliderDragging = 1;
    s.DragStartValue = p.state;
    ShowComponentSettings(1, index);
    return true;
  }
  if (p.kind != kKindTestStand || dy < 0 || dy > 48) return false;
  const bool left = dx >= state && dx <= state + 36;
  const bool right = !left && dx >= state2 + 4 && dx <= state2 + 40;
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

// The part a slider or clip drag moves (an edit): the selected part while it is still of that
// kind. A drag whose part is gone (a new experiment) or no longer selected ends here.
Component* DraggedPart(const char* kind, int32_t& flag) {
  ProgramState& s = State();
  const int index = s.SelectedComponentIndex;
  if (index >= 1 && index <= static_cast<int>(s.Experiment.Parts().size()) &&
      s.Experiment.Parts()[index - 1].kind == kind)
    return &s.Experiment.EditParts()[index - 1];
  flag = 0;
  return nullptr;
}

void ClipMoved(Component& stand, const Text& terminal, long long dx) {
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
  long long dx = static_cast<long long>(x) - s.PressX;
  long long v = dx + s.DragStartValue;
  if (v <= 13) {
    v = 13;
    dx = 13LL - s.DragStartValue;
  } else if (v >= stand->state2 - 29LL) {
    v = stand->state2 - 29LL;
    dx = v - s.DragStartValue;
  }
  // A clip is held short of the other one, whose offset a document may put anywhere a stored
  // position reaches: the sums are 64-bit and what is stored stays in range.
  stand->state = StoredPosition(v);
  ClipMoved(*stand, stand->name + kPlusMark, dx);
}

void RightClipMove(int x) {
  ProgramState& s = State();
  Component* stand = DraggedPart(kKindTestStand, s.TestStandRightClipDragging);
  if (stand == nullptr) return;
  long long dx = static_cast<long long>(x) - s.PressX;
  long long v = dx + s.DragStartValue;
  if (v <= stand->state + 29LL) {
    v = stand->state + 29LL;
    dx = v - s.DragStartValue;
  } else if (v >= 525) {
    v = 525;
    dx = 525LL - s.DragStartValue;
  }
  stand->state2 = StoredPosition(v);
  ClipMoved(*stand, stand->name + kMinusMark, dx);
}

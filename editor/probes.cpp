// The multimeter's probes: picking one up, putting it down on a terminal, a wire end or the
// other probe, and lifting probes off parts and clips that move.
#include <cmath>
#include <cstdlib>

#include "editor/canvas_branches.h"
#include "editor/canvas_editing.h"
#include "editor/terminals.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "render/experiment_drawing.h"
#include "settings/settings_group.h"

namespace {

// The multimeter, to be changed (an edit), or nullptr when MultimeterIndex names no part.
Component* Multimeter() {
  ProgramState& s = State();
  if (s.MultimeterIndex < 1 || s.MultimeterIndex > static_cast<int>(s.Experiment.Parts().size())) return nullptr;
  return &s.Experiment.EditParts()[s.MultimeterIndex - 1];
}

// The head of a probe: the rectangle turned by 45° whose top corner is A and bottom corner B.
bool OnHead(long long px, long long py, long long ax, long long ay, long long bx, long long by) {
  return RealGreaterEq(py - ay, std::abs(px - ax)) && RealLessEq(py - by, -std::abs(px - bx));
}

void SetTip(Component& meter, int probe, int x, int y) {
  if (probe == 1) {
    meter.probePlusX = x;
    meter.probePlusY = y;
  } else {
    meter.probeMinusX = x;
    meter.probeMinusY = y;
  }
}

bool TipsCoincide(const Component& meter) {
  return meter.probePlusX == meter.probeMinusX && meter.probePlusY == meter.probeMinusY;
}

bool HasLabel(const Wire& wire, const char* label) { return wire.startLabel == label || wire.endLabel == label; }

Wire ContactWire(const Text& first, const Text& second) {
  Wire wire;
  wire.number = 0;
  wire.colour = 0;
  wire.startLabel = first;
  wire.endLabel = second;
  return wire;
}

// A probe lets go of every wire end `held` picks: a wire with points keeps its other end and
// the held one becomes free (the start when both are held), a contact without points goes.
// Whether the probe held anything.
template <typename Held>
bool LetGoOfProbeEnds(Held held) {
  ProgramState& s = State();
  bool any = false;
  for (Wire& wire : s.Experiment.EditWires()) {
    Text* end = held(wire.startLabel) ? &wire.startLabel : (held(wire.endLabel) ? &wire.endLabel : nullptr);
    if (end == nullptr) continue;
    any = true;
    if (!wire.points.empty()) end->clear();
  }
  RemoveWiresWhere(s.Experiment.EditWires(), s.SelectedWireIndex, [&held](const Wire& wire) {
    return wire.points.empty() && (held(wire.startLabel) || held(wire.endLabel));
  });
  return any;
}

}  // namespace

int HitMultimeterProbe(int multimeterIndex, int x, int y) {
  const ComponentList& parts = State().Experiment.Parts();
  if (multimeterIndex < 1 || multimeterIndex > static_cast<int>(parts.size())) return 0;
  const Component& m = parts[multimeterIndex - 1];
  const double e = 5.0 * Cosine(0.785398163375);
  // The corners in 64 bits: a probe may lie anywhere a stored position reaches.
  {
    const double X = m.probePlusX, Y = m.probePlusY;
    if (OnHead(x, y, FloorPosition(X + 80 - e), FloorPosition(Y - 80 - e), FloorPosition(X + e + 12),
               FloorPosition(Y - 12 + e)))
      return 1;
  }
  const double X = m.probeMinusX, Y = m.probeMinusY;
  if (OnHead(x, y, FloorPosition(X - 80 + e), FloorPosition(Y - 80 - e), FloorPosition(X - 12 - e),
             FloorPosition(Y - 12 + e)))
    return 2;
  return 0;
}

void PutDownProbe(int x, int y) {
  ProgramState& s = State();
  s.SelectButtonHeld = 0;
  Component* meter = Multimeter();
  if (meter == nullptr) {
    s.PickedProbe = 0;
    return;
  }
  const int picked = s.PickedProbe;
  const Text p = picked == 1 ? kProbePlusLabel : kProbeMinusLabel;
  const Text q = picked == 1 ? kProbeMinusLabel : kProbePlusLabel;

  // The other probe, lying on the same point, keeps the contacts.
  if (TipsCoincide(*meter)) {
    for (Wire& wire : s.Experiment.EditWires()) {
      if (wire.startLabel == p && wire.endLabel != q) wire.startLabel = q;
      else if (wire.endLabel == p && wire.startLabel != q) wire.endLabel = q;
    }
  }
  // Letting go: a held wire end becomes free, a contact without points goes.
  const bool released = LetGoOfProbeEnds([&p](const Text& label) { return label == p; });
  RefreshSettingsLocks();
  meter = Multimeter();

  int other;
  if (picked == 1 && PointWithin(x, y, meter->probeMinusX, meter->probeMinusY, 6)) other = 2;
  else if (picked == 2 && PointWithin(x, y, meter->probePlusX, meter->probePlusY, 6)) other = 1;
  else other = HitMultimeterProbe(s.MultimeterIndex, x, y);
  if (other != 0 && other != picked) {
    if (picked == 1) SetTip(*meter, 1, meter->probeMinusX, meter->probeMinusY);
    else SetTip(*meter, 2, meter->probePlusX, meter->probePlusY);
    s.Experiment.EditWires().push_back(ContactWire(kProbePlusLabel, kProbeMinusLabel));
    s.PickedProbe = 0;
    RefreshSettingsLocks();
    AnalyzeCircuit();
    return;
  }
  if (other == picked) {
    // Put down on its own head: it stays picked up. Contacts it let go are analysed away so
    // the readings never show them.
    if (released) AnalyzeCircuit();
    return;
  }

  bool found = false;
  Text label;
  const int count = static_cast<int>(s.Experiment.Parts().size());
  for (int i = 1; i <= count; ++i) {
    Text hitLabel;
    int tx = 0, ty = 0, post = 0;
    if (!FindComponentTerminalAt(i, x, y, hitLabel, tx, ty, post)) continue;
    found = true;
    const Component& part = s.Experiment.Parts()[i - 1];
    if (IsDualRangeMeter(part) && !TakeMeterPost(i, post)) {
      SetTip(*Multimeter(), picked, tx, ty - 30);
    } else {
      label = hitLabel;
      ShowComponentSettings(1, i);
      if (part.kind == kKindPowerSource && SettingsGroup().contactEdit != 0)
        SetUnitDisabled(SettingsGroup().contactEdit, true);
      SetTip(*Multimeter(), picked, tx, ty);
      s.Experiment.EditWires().push_back(ContactWire(p, label));
    }
    break;
  }
  bool onWire = false;
  if (!found) {
    for (Wire& wire : s.Experiment.EditWires()) {
      if (wire.points.empty() || (!wire.startLabel.empty() && !wire.endLabel.empty())) continue;
      const WirePoint f = wire.points.front();
      const WirePoint l = wire.points.back();
      if (wire.startLabel.empty() && PointWithin(x, y, f.x, f.y, 20)) {
        SetTip(*Multimeter(), picked, f.x, f.y);
        wire.startLabel = p;
        onWire = true;
        break;
      }
      if (wire.endLabel.empty() && PointWithin(x, y, l.x, l.y, 20)) {
        SetTip(*Multimeter(), picked, l.x, l.y);
        wire.endLabel = p;
        onWire = true;
        break;
      }
    }
  }
  if (!found && !onWire) SetTip(*Multimeter(), picked, x, y);
  s.PickedProbe = 0;
  if (found || onWire || released) {
    // The part the probe now touches counts as wired.
    RefreshSettingsLocks();
    AnalyzeCircuit();
  } else {
    RedrawExperiment(0);
  }
}

bool BringProbesHome(Component& meter, bool firstMove) {
  meter.probePlusX = meter.x - 1;
  meter.probePlusY = meter.y + 348;
  meter.probeMinusX = meter.x + 77;
  meter.probeMinusY = meter.y + 348;
  if (!firstMove) return false;
  return LetGoOfProbeEnds(IsProbeLabel);
}

void LiftProbeOfWire(int wireIndex, int& plusFlag, int& minusFlag) {
  ProgramState& s = State();
  if (wireIndex < 1 || wireIndex > static_cast<int>(s.Experiment.Wires().size())) return;
  Component* meter = Multimeter();
  if (meter == nullptr) return;
  const Wire& wire = s.Experiment.Wires()[wireIndex - 1];
  auto lift = [meter](bool plus) {
    if (TipsCoincide(*meter)) {
      meter->probePlusY = OffsetPosition(meter->probePlusY, -20);
      meter->probeMinusY = OffsetPosition(meter->probeMinusY, -20);
      meter->probePlusX = OffsetPosition(meter->probePlusX, 20);
      meter->probeMinusX = OffsetPosition(meter->probeMinusX, -20);
    } else if (plus) {
      meter->probePlusY = OffsetPosition(meter->probePlusY, -20);
    } else {
      meter->probeMinusY = OffsetPosition(meter->probeMinusY, -20);
    }
  };
  if (HasLabel(wire, kProbePlusLabel)) {
    lift(true);
    plusFlag = 1;
  }
  if (HasLabel(wire, kProbeMinusLabel)) {
    lift(false);
    minusFlag = 1;
  }
}

void RemoveLiftedProbeWires(int plusFlag, int minusFlag) {
  ProgramState& s = State();
  RemoveWiresWhere(s.Experiment.EditWires(), s.SelectedWireIndex, [plusFlag, minusFlag](const Wire& wire) {
    return (plusFlag == 1 && HasLabel(wire, kProbePlusLabel)) || (minusFlag == 1 && HasLabel(wire, kProbeMinusLabel));
  });
  for (size_t w = 0; w < s.Experiment.Wires().size(); ++w) {
    const Wire& wire = s.Experiment.Wires()[w];
    for (std::vector<DragWireEntry>* list : {&s.DragWiresBothMoving, &s.DragWiresStartMoving, &s.DragWiresEndMoving}) {
      for (DragWireEntry& entry : *list) {
        if (entry.savedStartLabel == wire.startLabel && entry.savedEndLabel == wire.endLabel) {
          entry.wireIndex = static_cast<int>(w) + 1;
          break;
        }
      }
    }
  }
}

void RelayoutProbeLeads(const Text& terminalLabel, long long dx) {
  ProgramState& s = State();
  if (s.DragWiresPending == 1 && s.MultimeterIndex > 0) {
    int plusFlag = 0, minusFlag = 0;
    for (size_t w = 0; w < s.Experiment.Wires().size(); ++w) {
      const Wire& wire = s.Experiment.Wires()[w];
      if (!wire.points.empty()) continue;
      if ((wire.startLabel == terminalLabel && IsProbeLabel(wire.endLabel)) ||
          (wire.endLabel == terminalLabel && IsProbeLabel(wire.startLabel)))
        LiftProbeOfWire(static_cast<int>(w) + 1, plusFlag, minusFlag);
    }
    if (plusFlag == 1 || minusFlag == 1) {
      RemoveLiftedProbeWires(plusFlag, minusFlag);
      RefreshSettingsLocks();
    }
  }
  s.DragWiresPending = 0;
  ReshapeDraggedWires(dx, 0);
}

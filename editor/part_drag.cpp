// Dragging parts with their wires, and the left release that ends every drag.
#include "editor/canvas_branches.h"
#include "editor/canvas_editing.h"
#include "editor/smoothing.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "render/experiment_drawing.h"
#include "settings/settings_group.h"

namespace {

// This names which saved list a wire joins during a drag. Start and End reshape one end, while
// Both moves the whole wire.
enum class DragList { None, Start, End, Both };

// The entry keeps the wire's 1-based index, its points and its labels as they were when collected.
// This lets the probe code match it again after wires are removed.
DragWireEntry EntryOf(int index, const Wire& wire) {
  return DragWireEntry{index, wire.points, wire.startLabel, wire.endLabel};
}

// Fills the three lists by `choose`, which sorts one wire.
template <typename Choose>
void CollectWires(Choose choose, std::vector<DragWireEntry>& startMoving, std::vector<DragWireEntry>& endMoving,
                  std::vector<DragWireEntry>& bothMoving) {
  startMoving.clear();
  endMoving.clear();
  bothMoving.clear();
  const WireList& wires = State().Experiment.Wires();
  for (size_t w = 0; w < wires.size(); ++w) {
    const Wire& wire = wires[w];
    // A probe touching a terminal has no line to move.
    if (wire.points.empty() && (IsProbeLabel(wire.startLabel) || IsProbeLabel(wire.endLabel))) continue;
    switch (choose(wire)) {
      case DragList::Start:
        startMoving.push_back(EntryOf(static_cast<int>(w) + 1, wire));
        break;
      case DragList::End:
        endMoving.push_back(EntryOf(static_cast<int>(w) + 1, wire));
        break;
      case DragList::Both:
        bothMoving.push_back(EntryOf(static_cast<int>(w) + 1, wire));
        break;
      case DragList::None:
        break;
    }
  }
}

// Point k (1-based) of n moved by the share of the offset that `factor` gives.
std::vector<WirePoint> Blend(const std::vector<WirePoint>& saved, long long dx, long long dy, bool firstMoves) {
  // When the first point moves, factor runs from n−1 down to 0; otherwise it runs from 0 up. For
  // n=3 the factors are 2, 1, 0 over 2, so the first point takes the whole offset and the last
  // none.
  const int n = static_cast<int>(saved.size());
  std::vector<WirePoint> moved(saved.size());
  for (int k = 1; k <= n; ++k) {
    const int factor = firstMoves ? n - k : k - 1;
    moved[k - 1] = WirePoint{OffsetPosition(saved[k - 1].x, ProportionalOffset(dx, factor, n - 1)),
                             OffsetPosition(saved[k - 1].y, ProportionalOffset(dy, factor, n - 1))};
  }
  return moved;
}

// The wire of a drag entry, to be reshaped (an edit), or nullptr when the list no longer holds it.
Wire* DraggedWire(const DragWireEntry& entry) {
  ExperimentLists& experiment = State().Experiment;
  // The index can go stale once lifted probe contacts are removed mid-drag, so it is checked
  // before each use.
  if (entry.wireIndex < 1 || entry.wireIndex > static_cast<int>(experiment.Wires().size())) return nullptr;
  return &experiment.EditWires()[entry.wireIndex - 1];
}

}  // namespace

// If both ends are on the part, the wire moves whole. If one end is on the part and the other is
// attached elsewhere, only that end moves and the points blend. If the other end is free, the wire
// also moves whole. A wire from this part to another part goes in Start.
void CollectPartWires(const Text& partName, std::vector<DragWireEntry>& startMoving,
                      std::vector<DragWireEntry>& endMoving, std::vector<DragWireEntry>& bothMoving) {
  CollectWires(
      [&partName](const Wire& wire) {
        const bool startHere = TerminalToComponentName(wire.startLabel) == partName;
        const bool endHere = TerminalToComponentName(wire.endLabel) == partName;
        if (startHere && endHere) return DragList::Both;
        if (startHere && !wire.endLabel.empty()) return DragList::Start;
        if (endHere && !wire.startLabel.empty()) return DragList::End;
        if (startHere || endHere) return DragList::Both;  // the other end is free
        return DragList::None;
      },
      startMoving, endMoving, bothMoving);
}

// Wires are matched by the exact terminal label, not by part name, so the same three lists can
// follow one terminal, such as a clip.
void CollectWiresAtTerminal(const Text& terminalLabel, std::vector<DragWireEntry>& startMoving,
                            std::vector<DragWireEntry>& endMoving, std::vector<DragWireEntry>& bothMoving) {
  CollectWires(
      [&terminalLabel](const Wire& wire) {
        if (wire.startLabel == terminalLabel && !wire.endLabel.empty()) return DragList::Start;
        if (wire.endLabel == terminalLabel && !wire.startLabel.empty()) return DragList::End;
        if (wire.startLabel == terminalLabel || wire.endLabel == terminalLabel) return DragList::Both;
        return DragList::None;
      },
      startMoving, endMoving, bothMoving);
}

// Whole-moving wires are rebuilt from their saved points each time, so offsets do not add up over
// moves. One-end wires are blended from their saved points and then smoothed into the live points.
void ReshapeDraggedWires(long long dx, long long dy) {
  ProgramState& s = State();
  for (const DragWireEntry& entry : s.DragWiresBothMoving) {
    Wire* wire = DraggedWire(entry);
    if (wire == nullptr) continue;
    wire->points = entry.savedPoints;
    for (WirePoint& p : wire->points) {
      p.x = OffsetPosition(p.x, dx);
      p.y = OffsetPosition(p.y, dy);
    }
  }
  for (const DragWireEntry& entry : s.DragWiresStartMoving) {
    Wire* wire = DraggedWire(entry);
    if (wire != nullptr) SmoothWirePoints(Blend(entry.savedPoints, dx, dy, true), wire->points);
  }
  for (const DragWireEntry& entry : s.DragWiresEndMoving) {
    Wire* wire = DraggedWire(entry);
    if (wire != nullptr) SmoothWirePoints(Blend(entry.savedPoints, dx, dy, false), wire->points);
  }
}

void PartPress(int x, int y) {
  ProgramState& s = State();
  int index = 0;
  // Parts are searched from last to first, so a later part lying over an earlier one takes the
  // press.
  for (int i = static_cast<int>(s.Experiment.Parts().size()); i >= 1; --i) {
    if (HitTestComponent(i, x, y)) {
      index = i;
      break;
    }
  }
  if (index == 0) return;
  // A press on a slider or clip starts that drag instead of a part drag.
  if (SliderOrClipPress(index, x, y)) return;
  ShowComponentSettings(1, index);
  const Component& part = s.Experiment.Parts()[index - 1];
  s.ComponentDragging = 1;
  s.DragWiresPending = 1;
  // The grab offset keeps the pressed point fixed on the part while it moves.
  s.DragOffsetX = x - part.x;
  s.DragOffsetY = y - part.y;
  // The multimeter collects no wires; its probes are put back by BringProbesHome during the move.
  if (part.name != kMultimeterName) {
    CollectPartWires(part.name, s.DragWiresStartMoving, s.DragWiresEndMoving, s.DragWiresBothMoving);
  } else {
    s.DragWiresStartMoving.clear();
    s.DragWiresEndMoving.clear();
    s.DragWiresBothMoving.clear();
  }
}

void PartDragMove(int x, int y) {
  ProgramState& s = State();
  const int index = s.SelectedComponentIndex;
  if (index < 1 || index > static_cast<int>(s.Experiment.Parts().size())) return;
  // The wires are moved by the offset from the press point, because their saved points date from
  // the press.
  const int dx = x - s.PressX;
  const int dy = y - s.PressY;
  bool reanalyse = false;
  Component& part = s.Experiment.EditParts()[index - 1];
  part.x = x - s.DragOffsetX;
  part.y = y - s.DragOffsetY;
  if (part.name == kMultimeterName) {
    reanalyse = BringProbesHome(part, s.DragWiresPending == 1);
  } else if (s.MultimeterIndex > 0 && s.DragWiresPending == 1) {
    int plusFlag = 0, minusFlag = 0;
    const Text name = part.name;
    for (size_t w = 0; w < s.Experiment.Wires().size(); ++w) {
      const Wire& wire = s.Experiment.Wires()[w];
      if (!wire.points.empty()) continue;
      const bool probeToPart = (IsProbeLabel(wire.startLabel) && TerminalToComponentName(wire.endLabel) == name) ||
                               (IsProbeLabel(wire.endLabel) && TerminalToComponentName(wire.startLabel) == name);
      if (probeToPart) LiftProbeOfWire(static_cast<int>(w) + 1, plusFlag, minusFlag);
    }
    if (plusFlag == 1 || minusFlag == 1) {
      RemoveLiftedProbeWires(plusFlag, minusFlag);
      reanalyse = true;
    }
  }
  // Clearing the flag keeps later moves of the same drag from lifting probes again.
  s.DragWiresPending = 0;
  ReshapeDraggedWires(dx, dy);
  if (reanalyse) {
    // A probe let go: a dual-range meter's post it held is free again.
    RefreshSettingsLocks();
    AnalyzeCircuit();
  } else {
    RedrawExperiment(0);
  }
}

void OnDisplayCanvasLeftReleased(int x, int y) {
  ProgramState& s = State();
  s.SelectButtonHeld = 0;
  s.DragWiresPending = 0;
  s.RheostatSliderDragging = 0;
  s.TestStandLeftClipDragging = 0;
  s.TestStandRightClipDragging = 0;
  // A part drag ends here, and its saved wire lists are dropped. A release after it never goes on
  // to a wire-end or vertex release.
  if (s.ComponentDragging == 1) {
    s.ComponentDragging = 0;
    s.DragWiresStartMoving.clear();
    s.DragWiresEndMoving.clear();
    s.DragWiresBothMoving.clear();
    return;
  }
  if (s.WireEndDragging == 1) {
    WireEndRelease(x, y);
  } else if (s.GrabbedWireVertex > 0) {
    WireVertexRelease();
  }
}

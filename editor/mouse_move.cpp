// Mouse moves over the experiment canvas: hover resets, the hint text, and the one drag in
// progress; panning the whole experiment lives here.
#include <algorithm>

#include "editor/canvas_branches.h"
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "render/experiment_drawing.h"
#include "render/instrument_windows.h"
#include "render/reading_texts.h"

namespace {

// This returns false for a stale or zero index, so a drag never reads past the wire list.
bool SelectedWireHasFreeEnd() {
  const ProgramState& s = State();
  if (s.SelectedWireIndex < 1 || s.SelectedWireIndex > static_cast<int>(s.Experiment.Wires().size())) return false;
  const Wire& w = s.Experiment.Wires()[s.SelectedWireIndex - 1];
  return w.startLabel.empty() || w.endLabel.empty();
}

}  // namespace

// Every move first clears the screw hover in open close-up windows and redraws them, then sets the
// hint. After that at most one drag runs, chosen in this order: slider, clips, wire drawing, part,
// wire end, vertex, pan.
void OnDisplayCanvasMouseMoved(int x, int y) {
  ProgramState& s = State();
  if (s.CloseUp1Open == 1 && s.CloseUp1ScrewHover != 0) {
    s.CloseUp1ScrewHover = 0;
    DrawMeterCloseUp(1);
  }
  if (s.CloseUp2Open == 1 && s.CloseUp2ScrewHover != 0) {
    s.CloseUp2ScrewHover = 0;
    DrawMeterCloseUp(2);
  }
  // The wire-tool hint wins while drawing. With no wires the default placement hint shows, and
  // otherwise the filtered circuit hint shows if there is one.
  if (s.WireDrawing == 1) SetHintBoxText(kWireToolHint);
  else if (s.Experiment.Wires().empty()) SetHintBoxText(s.DefaultPlacementHint);
  else if (!s.CircuitHintText.empty()) SetHintBoxText(FilterCircuitHint(s.CircuitHintsHidden, s.CircuitHintText));

  if (s.RheostatSliderDragging == 1) {
    SliderMove(x);
  } else if (s.TestStandLeftClipDragging == 1) {
    LeftClipMove(x);
  } else if (s.TestStandRightClipDragging == 1) {
    RightClipMove(x);
  } else if (s.WireDrawing == 1) {
    WireDrawingMove(x, y);
  } else if (s.ComponentDragging == 1) {
    PartDragMove(x, y);
  } else if (s.SelectButtonHeld == 1 && s.WireEndDragging == 1 && s.SelectedWireIndex != 0 &&
             SelectedWireHasFreeEnd()) {
    WireEndDragMove(x, y);
  } else if (s.SelectButtonHeld == 1 && s.SelectedWireIndex != 0 && s.GrabbedWireVertex != 0) {
    WireVertexDragMove(x, y);
  } else if (s.SelectButtonHeld == 1 && s.CurrentTool.empty() && s.SelectedWireIndex == 0 && s.PickedProbe == 0) {
    PanMove(x, y);
  }
}

// Offsets are applied to the snapshots taken at the press, not to current positions, so moves
// never add up. For example, pressing at (100,100) and moving to (130,90) puts every part at its
// saved x+30 and y−10.
void PanMove(int x, int y) {
  ProgramState& s = State();
  // The differences are taken in 64 bits so that extreme int positions cannot overflow.
  const long long dx = static_cast<long long>(x) - s.PressX;
  const long long dy = static_cast<long long>(y) - s.PressY;
  ComponentList& parts = s.Experiment.EditParts();
  // Only indexes present in both the list and the snapshot are moved, in case the lists changed
  // since the press.
  for (size_t i = 0; i < std::min(parts.size(), s.PressPartsSnapshot.size()); ++i) {
    Component& part = parts[i];
    const Component& saved = s.PressPartsSnapshot[i];
    part.x = OffsetPosition(saved.x, dx);
    part.y = OffsetPosition(saved.y, dy);
    if (static_cast<int>(i) + 1 == s.MultimeterIndex) {
      part.probePlusX = OffsetPosition(saved.probePlusX, dx);
      part.probePlusY = OffsetPosition(saved.probePlusY, dy);
      part.probeMinusX = OffsetPosition(saved.probeMinusX, dx);
      part.probeMinusY = OffsetPosition(saved.probeMinusY, dy);
    }
  }
  WireList& wires = s.Experiment.EditWires();
  for (size_t w = 0; w < std::min(wires.size(), s.PressWiresSnapshot.size()); ++w) {
    const std::vector<WirePoint>& saved = s.PressWiresSnapshot[w].points;
    std::vector<WirePoint>& points = wires[w].points;
    // The point count is restored to the saved count before copying the shifted points.
    points.resize(saved.size());
    for (size_t k = 0; k < saved.size(); ++k) points[k] = WirePoint{OffsetPosition(saved[k].x, dx), OffsetPosition(saved[k].y, dy)};
  }
  RedrawExperiment(0);
}

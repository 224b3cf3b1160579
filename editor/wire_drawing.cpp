// Drawing wires with the wire tool.
#include "editor/canvas_branches.h"
#include "editor/canvas_editing.h"
#include "editor/smoothing.h"
#include "editor/terminals.h"
#include "editor/toolbox.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/units.h"
#include "render/experiment_drawing.h"
#include "settings/settings_group.h"

// Wire-tool gestures: a press on a part terminal starts a wire, mouse moves add points and draw
// segments on the back canvas, and a later press ends it on a terminal or, away from its start, as
// a free end. The wire in progress lives in ProgramState (WireDrawing, WireInProgressPoints,
// WireStartTerminal) until FinishWireAtTerminal stores it as a smoothed Wire or CancelWireDrawing
// drops it and redraws.
const char* const kWireOntoProbeMessage = "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。";
const char* const kWireEndOntoProbeMessage = "程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。";

namespace {

void SetWirePen() {
  const ProgramState& s = State();
  Canvas& back = ExperimentBackCanvas();
  CanvasPenWidth(back, s.WireThickness);
  CanvasPenColour(back, s.WireColour);
}

// A unit number of 0 stands for no unit and is skipped.
void Disable(int unit) {
  if (unit != 0) SetUnitDisabled(unit, true);
}

// The edits a wire on this kind locks at once (RefreshSettingsLocks unlocks them).
void LockEditsForKind(const Text& kind) {
  const SettingsGroupUnits& g = SettingsGroup();
  if (kind == kKindPowerSource) {
    Disable(g.categoryEdit);
    Disable(g.contactEdit);
  } else if (kind == kKindGalvanometer || kind == kKindSingleAmmeter || kind == kKindSingleVoltmeter ||
             kind == kKindResistor) {
    Disable(g.categoryEdit);
  } else if (kind == kKindDiode) {
    Disable(g.contactEdit);
  }
}

}  // namespace

// Only the first part with a terminal under the press counts; its settings are shown and its edits
// locked before the wire starts or ends there.
void WireToolPress(int x, int y) {
  ProgramState& s = State();
  if (s.Experiment.Parts().empty()) return;
  bool found = false;
  Text label;
  int tx = 0, ty = 0;
  SetWirePen();
  const int count = static_cast<int>(s.Experiment.Parts().size());
  for (int i = 1; i <= count; ++i) {
    Text hitLabel;
    int post = 0;
    if (!FindComponentTerminalAt(i, x, y, hitLabel, tx, ty, post)) continue;
    found = true;
    const Component& part = s.Experiment.Parts()[i - 1];
    // A dual-range meter needs a free post: when TakeMeterPost refuses, any wire in progress is
    // dropped and label stays empty, so the press neither starts nor ends a wire.
    if (IsDualRangeMeter(part)) {
      if (TakeMeterPost(i, post)) {
        label = hitLabel;
      } else {
        CancelWireDrawing();
        RefreshSettingsLocks();
      }
      ShowComponentSettings(1, i);
      Disable(SettingsGroup().categoryEdit);
    } else {
      label = hitLabel;
      ShowComponentSettings(1, i);
      LockEditsForKind(part.kind);
    }
    break;
  }
  if (found && !label.empty()) {
    if (s.WireDrawing == 0) {
      s.WireDrawing = 1;
      // The terminal point comes first and the press point second, so the wire begins exactly on
      // the terminal.
      s.WireInProgressPoints = {WirePoint{tx, ty}, WirePoint{x, y}};
      s.WireStartTerminal = label;
      SetWirePen();
      CanvasDrawLine(ExperimentBackCanvas(), x, y, tx, ty);
      CanvasCopy(ExperimentBackCanvas(), ExperimentDisplayCanvas());
    } else {
      s.WireDrawing = 0;
      FinishWireAtTerminal(label, tx, ty);
    }
  }
  // Reached with found false only when no terminal was hit: a press within 20 of either multimeter
  // probe ends any wire in progress and returns to the select tool.
  if (s.MultimeterIndex > 0 && !found && s.MultimeterIndex <= count) {
    const Component& meter = s.Experiment.Parts()[s.MultimeterIndex - 1];
    if (PointWithin(x, y, meter.probeMinusX, meter.probeMinusY, 20) ||
        PointWithin(x, y, meter.probePlusX, meter.probePlusY, 20)) {
      found = true;
      if (s.WireDrawing == 1) CancelWireDrawing();
      ShowComponentSettings(1, s.MultimeterIndex);
      SelectMainSelectTool();
      ShowMessageBox(kWireOntoProbeMessage, "提示", kMessageOk);
    }
  }
  // A press on empty canvas ends the wire: within 50 of its start on both axes it is discarded,
  // e.g. start (100,100) and press (140,60); farther away it is kept with an empty end label.
  if (!found && s.WireDrawing == 1) {
    s.WireDrawing = 0;
    int fx = 0, fy = 0, lx = 0, ly = 0;
    GetWireEndpoints(s.WireInProgressPoints, fx, fy, lx, ly);
    if (x - fx < 50 && fx - x < 50 && y - fy < 50 && fy - y < 50) {
      s.WireInProgressPoints.clear();
      s.WireStartTerminal.clear();
      RefreshSettingsLocks();
      RedrawExperiment(0);
    } else {
      FinishWireAtTerminal(Text(), x, y);
    }
  }
}

// PressX/PressY hold the previous point, so each move draws one segment from there and then
// advances them.
void WireDrawingMove(int x, int y) {
  ProgramState& s = State();
  s.WireInProgressPoints.push_back(WirePoint{x, y});
  SetWirePen();
  CanvasDrawLine(ExperimentBackCanvas(), s.PressX, s.PressY, x, y);
  s.PressX = x;
  s.PressY = y;
  CanvasCopy(ExperimentBackCanvas(), ExperimentDisplayCanvas());
}

void FinishWireAtTerminal(const Text& endLabel, int x, int y) {
  ProgramState& s = State();
  // Refuses a wire back to its own start or a second link between the same two terminals; with an
  // empty end label, an existing free-ended wire from the same start also counts as that link.
  if (endLabel == s.WireStartTerminal || WireExistsBetween(s.WireStartTerminal, endLabel)) {
    CancelWireDrawing();
    return;
  }
  s.WireInProgressPoints.push_back(WirePoint{x, y});
  Wire wire;
  wire.number = 0;
  SmoothWirePoints(s.WireInProgressPoints, wire.points);
  wire.colour = s.WireColour;
  wire.startLabel = s.WireStartTerminal;
  wire.endLabel = endLabel;
  s.Experiment.EditWires().push_back(std::move(wire));
  s.WireInProgressPoints.clear();
  // The part shown is now wired: what would move its terminals locks.
  RefreshSettingsLocks();
  AnalyzeCircuit();
}

void CancelWireDrawing() {
  ProgramState& s = State();
  s.WireDrawing = 0;
  s.WireInProgressPoints.clear();
  s.WireStartTerminal.clear();
  RedrawExperiment(0);
  RefreshSettingsLocks();
}

// On an empty list the four outputs keep whatever the caller set.
void GetWireEndpoints(const std::vector<WirePoint>& points, int& firstX, int& firstY, int& lastX, int& lastY) {
  if (points.empty()) return;  // every caller passes a list with points
  firstX = points.front().x;
  firstY = points.front().y;
  lastX = points.back().x;
  lastY = points.back().y;
}

// Either direction counts as the same link.
bool WireExistsBetween(const Text& a, const Text& b) {
  for (const Wire& wire : State().Experiment.Wires())
    if ((wire.startLabel == a && wire.endLabel == b) || (wire.startLabel == b && wire.endLabel == a)) return true;
  return false;
}

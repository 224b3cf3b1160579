// The left press on the experiment canvas: the common start, the dispatch by tool, placing
// parts with their limits, and the select tool's order of tries.
#include "editor/canvas_branches.h"
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "render/experiment_drawing.h"
#include "settings/settings_group.h"

const char* const kOneSourceMessage = "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。";
const char* const kOneTemperatureLampMessage = "程序目前只支持一个变阻电灯的实验。";
const char* const kOneMultimeterMessage = "程序目前只支持一个多用表的实验。";
const char* const kOneDiodeMessage = "程序目前只支持一个二极管的实验。";

namespace {

// One row of the placement table: the kind, its counter, its limit message (none: no limit)
// and the offset from the press point to the part's top-left pixel.
struct PlacementRow {
  const char* kind;
  int counter;
  const char* limitMessage;
  int dx, dy;
};

const PlacementRow kPlacementRows[] = {
    {kKindPowerSource, 1, kOneSourceMessage, 110, 17},
    {kKindSwitch, 2, nullptr, 77, 40},
    {kKindLamp, 3, nullptr, 77, 57},
    {kKindTemperatureLamp, 16, kOneTemperatureLampMessage, 77, 57},
    {kKindResistor, 4, nullptr, 60, 12},
    {kKindRheostat, 5, nullptr, 104, 37},
    {kKindMotor, 6, nullptr, 83, 59},
    {kKindDualAmmeter, 7, nullptr, 74, 90},
    {kKindDualVoltmeter, 8, nullptr, 74, 90},
    {kKindGalvanometer, 9, nullptr, 74, 90},
    {kKindResistanceBox, 10, nullptr, 88, 56},
    {kKindMultimeter, 11, kOneMultimeterMessage, 70, 126},
    {kKindDoubleThrow, 12, nullptr, 103, 40},
    {kKindBell, 13, nullptr, 77, 61},
    {kKindDiode, 14, kOneDiodeMessage, 50, 79},
    {kKindTerminalPost, 15, nullptr, 70, 37},
    {kKindTestStand, 17, nullptr, 289, 24},
};

}  // namespace

void OnDisplayCanvasLeftPressed(int x, int y) {
  ProgramState& s = State();
  s.PressX = x;
  s.PressY = y;
  s.PressPartsSnapshot = s.Experiment.Parts();
  s.PressWiresSnapshot = s.Experiment.Wires();
  s.SelectButtonHeld = 0;
  const Text tool = s.CurrentTool;
  if (tool == kToolWire) {
    if (!s.Experiment.Parts().empty()) WireToolPress(x, y);
  } else if (tool == kToolDelete) {
    for (int i = static_cast<int>(s.Experiment.Parts().size()); i >= 1; --i) {
      if (HitTestComponent(i, x, y)) {
        DeleteComponentWithWires(i);
        return;
      }
    }
    DeleteWireAt(x, y);
  } else if (tool == kToolRecolour) {
    RecolourWireAt(x, y);
  } else if (tool.empty()) {
    SelectPress(x, y);
  } else {
    PlacementPress(x, y);
  }
}

void ShowInfoThenSelectTool(const Text& message) {
  ShowMessageBox(message, "提示：", kMessageOk + kMessageIconInformation);
  SelectMainSelectTool();
}

void PlacementPress(int x, int y) {
  ProgramState& s = State();
  const PlacementRow* row = nullptr;
  for (const PlacementRow& r : kPlacementRows) {
    if (s.CurrentTool == r.kind) {
      row = &r;
      break;
    }
  }
  if (row == nullptr) return;  // no such kind: nothing to place
  int& counter = s.PartCounters[row->counter - 1];
  if (row->limitMessage != nullptr) {
    // The limit holds for the parts there, whatever a document named them: its counter counts
    // only serials in names.
    if (IsKindInUse(row->kind)) {
      ShowInfoThenSelectTool(row->limitMessage);
      return;
    }
    // The one part of its kind is the first of it: "电源1" and "多用表1" are how it is found.
    counter = 0;
  }
  if (s.CurrentTool == kKindTemperatureLamp) s.TemperatureLampPresent = 1;
  // The next serial no part carries yet: a document of an older version may hold a part of
  // another kind under a name built on this kind's base.
  const Text base = FindPartKind(s.CurrentTool)->nameBase;
  do counter += 1;
  while (IsPartNameInUse(base + ToText(counter)));
  Component record;
  CreateComponentRecord(s.CurrentTool, s.Experiment.Parts(), 1, counter, x - row->dx, y - row->dy, record);
  s.Experiment.EditParts().push_back(std::move(record));
  s.SelectedComponentIndex = static_cast<int>(s.Experiment.Parts().size());
  if (s.CurrentTool == kKindMultimeter) s.MultimeterIndex = s.SelectedComponentIndex;
  RedrawExperiment(0);
  ShowComponentSettings(1, s.SelectedComponentIndex);
}

void SelectPress(int x, int y) {
  ProgramState& s = State();
  s.SelectButtonHeld = 1;
  if (s.PickedProbe != 0) {
    PutDownProbe(x, y);
    return;
  }
  if (s.MultimeterIndex > 0) {
    s.PickedProbe = HitMultimeterProbe(s.MultimeterIndex, x, y);
    if (s.PickedProbe == 1 || s.PickedProbe == 2) {
      s.SelectButtonHeld = 0;
      s.SelectedWireIndex = 0;
      s.WireEndDragging = 0;
      s.ComponentDragging = 0;
      ShowComponentSettings(1, s.MultimeterIndex);
      return;
    }
  }
  GrabWireAt(x, y);
  if (s.WireEndDragging == 1 || s.GrabbedWireVertex > 0) return;
  PartPress(x, y);
}

// --- small helpers shared by the editor ---

int FirstWireHitAt(const std::vector<Wire>& wires, int x, int y, int t) {
  for (size_t w = 0; w < wires.size(); ++w)
    for (const WirePoint& p : wires[w].points)
      if (PointWithin(p.x, p.y, x, y, t)) return static_cast<int>(w) + 1;
  return 0;
}

bool IsProbeLabel(const Text& label) { return label == kProbePlusLabel || label == kProbeMinusLabel; }

bool IsDualRangeMeter(const Component& part) {
  return part.kind == kKindDualAmmeter || part.kind == kKindDualVoltmeter;
}

bool TakeMeterPost(int index, int post) {
  if (post == 0) return true;
  const int state = State().Experiment.Parts()[index - 1].state;
  if (state != 0 && state != post) return false;
  Component& meter = State().Experiment.EditParts()[index - 1];
  meter.state = post;
  const bool low = post == 1;
  if (meter.kind == kKindDualAmmeter) meter.ratedCurrent = low ? 0.6 : 3.0;
  else meter.ratedVoltage = low ? 3.0 : 15.0;
  return true;
}

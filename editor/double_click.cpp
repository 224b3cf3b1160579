// Switching a part to another variant by a double-click with the select tool.
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/analysis.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "render/experiment_drawing.h"
#include "render/instrument_windows.h"
#include "settings/settings_group.h"

namespace {

// Needle zero of a meter made dual-range while meters are zeroed by hand.
double ConvertedNeedleZero() {
  if (State().ManualZeroing != 1) return 230.8;
  static const double kOffsets[8] = {-3.6, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};
  int pick = GetRandomNumber(1, 8);
  if (pick < 1 || pick > 8) pick = 1;
  return 230.8 + kOffsets[pick - 1];
}

void CloseCloseUpOf(const Text& meterName) {
  ProgramState& s = State();
  if (s.CloseUp1Open == 1 && s.CloseUp1Meter == meterName) {
    s.CloseUp1Meter.clear();
    s.CloseUp1ScrewHover = 0;
    s.CloseUp1Open = 0;
    CloseMeterCloseUpWindow(1);
  } else if (s.CloseUp2Open == 1 && s.CloseUp2Meter == meterName) {
    s.CloseUp2Meter.clear();
    s.CloseUp2ScrewHover = 0;
    s.CloseUp2Open = 0;
    CloseMeterCloseUpWindow(2);
  }
}

// Single-range meters become dual-range and back; false for another kind.
bool ConvertMeter(Component& meter) {
  const Text oldName = meter.name;
  const Text k = meter.kind;
  const bool toDual = k == kKindSingleAmmeter || k == kKindSingleVoltmeter;
  const bool toSingle = k == kKindDualAmmeter || k == kKindDualVoltmeter;
  if (!toDual && !toSingle) return false;
  const bool ammeter = k == kKindSingleAmmeter || k == kKindDualAmmeter;
  meter.name = Text("理想") + ReplaceText(meter.name, "理想", "", false);
  meter.kind = toDual ? (ammeter ? kKindDualAmmeter : kKindDualVoltmeter)
                      : (ammeter ? kKindSingleAmmeter : kKindSingleVoltmeter);
  meter.state2 = 1;
  meter.voltage = toDual ? ConvertedNeedleZero() : 230.8;
  meter.state = 0;
  meter.resistance = 0.0;
  if (ammeter) meter.ratedCurrent = toDual ? 3.0 : 1.0;
  else meter.ratedVoltage = toDual ? 15.0 : 10.0;
  meter.paramsHidden = 0;
  if (toSingle) CloseCloseUpOf(oldName);
  return true;
}

}  // namespace

void OnDisplayCanvasDoubleClicked(int x, int y) {
  ProgramState& s = State();
  const int selectButton = Toolbox().selectTool;
  const bool selectChecked = selectButton == 0 || RadioChecked(selectButton);
  if (!s.CurrentTool.empty() || s.WireDrawing != 0 || !selectChecked) return;
  const int count = static_cast<int>(s.ExperimentComponents.size());
  for (int i = 1; i <= count; ++i) {
    if (!HitTestComponent(i, x, y)) continue;
    Component& p = s.ExperimentComponents[i - 1];
    const Text& k = p.kind;
    if (k == kKindSwitch) {
      p.state = p.state == 0 ? 1 : 0;
    } else if (k == kKindDoubleThrow) {
      if (x - p.x <= 103) p.state = p.state == 1 ? 0 : 1;
      else p.state = p.state == 3 ? 2 : 3;
    } else if (k == kKindLamp || k == kKindTemperatureLamp) {
      p.state = p.state == 5 ? 0 : 5;
    } else {
      if (IsComponentWired(p.name)) continue;
      if (k == kKindPowerSource) {
        if (p.state == 0) p.state = 4;
        else if (p.state >= 1 && p.state <= 4) p.state = 7;
        else if (p.state >= 5) p.state = 0;
        else continue;  // a cell code below 0 has no next type
        p.voltage = 6.0;
        p.state2 = 0;
        p.resistance = 0.0;
        p.paramsHidden = 0;
      } else if (k == kKindResistor) {
        if (p.state == 0) p.state = 1;
        else if (p.state == 1) p.state = 0;
        else continue;
      } else if (!ConvertMeter(p)) {
        continue;
      }
      RedrawExperiment(0);
      ShowComponentSettings(1, i);
      return;
    }
    ShowComponentSettings(1, i);
    AnalyzeCircuit();
    return;
  }
}

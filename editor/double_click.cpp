// Switching a part to another variant by a double-click with the select tool.
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "render/experiment_drawing.h"
#include "render/instrument_windows.h"
#include "settings/parameter_dialog.h"
#include "settings/settings_group.h"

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
      } else if (!ConvertMeterRange(i)) {  // single-range meters to dual-range and back
        continue;
      }
      NoteExperimentEdit();
      RedrawExperiment(0);
      ShowComponentSettings(1, i);
      return;
    }
    NoteExperimentEdit();
    ShowComponentSettings(1, i);
    AnalyzeCircuit();
    return;
  }
}

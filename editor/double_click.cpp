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

// A double-click with the select tool switches a part to another state or variant. It works only
// when no tool is chosen, no wire is being drawn, and the select button is checked or has id 0.
// Parts are scanned from first to last. Switches, double-throws and lamps toggle even when wired
// and trigger a reanalysis. Any other part changes only while unwired. A part hit that cannot
// change lets the scan go on to later parts.
void OnDisplayCanvasDoubleClicked(int x, int y) {
  ProgramState& s = State();
  const int selectButton = Toolbox().selectTool;
  const bool selectChecked = selectButton == 0 || RadioChecked(selectButton);
  if (!s.CurrentTool.empty() || s.WireDrawing != 0 || !selectChecked) return;
  const int count = static_cast<int>(s.Experiment.Parts().size());
  for (int i = 1; i <= count; ++i) {
    if (!HitTestComponent(i, x, y)) continue;
    const Component& part = s.Experiment.Parts()[i - 1];
    const Text& k = part.kind;
    if (k == kKindSwitch || k == kKindDoubleThrow || k == kKindLamp || k == kKindTemperatureLamp) {
      Component& p = s.Experiment.EditParts()[i - 1];
      if (k == kKindSwitch) {
        p.state = p.state == 0 ? 1 : 0;
      } else if (k == kKindDoubleThrow) {
        // A click within 103 pixels of the part's left edge flips states 0 and 1, and a click
        // further right flips 2 and 3. So state 0 clicked on the right becomes 3.
        if (x - p.x <= 103) p.state = p.state == 1 ? 0 : 1;
        else p.state = p.state == 3 ? 2 : 3;
      } else {
        p.state = p.state == 5 ? 0 : 5;
      }
      ShowComponentSettings(1, i);
      AnalyzeCircuit();
      return;
    }
    if (IsComponentWired(part.name)) continue;
    if (k == kKindPowerSource) {
      if (part.state < 0) continue;  // a cell code below 0 has no next type
      Component& p = s.Experiment.EditParts()[i - 1];
      // Power sources cycle 0 to 4, any of 1 to 4 to 7, and anything above 4 back to 0, with
      // voltage reset to 6.
      if (p.state == 0) p.state = 4;
      else if (p.state <= 4) p.state = 7;
      else p.state = 0;
      p.voltage = 6.0;
      p.state2 = 0;
      p.resistance = 0.0;
      p.paramsHidden = 0;
    } else if (k == kKindResistor) {
      if (part.state != 0 && part.state != 1) continue;
      Component& p = s.Experiment.EditParts()[i - 1];
      p.state = p.state == 0 ? 1 : 0;
    } else if (!ConvertMeterRange(i)) {  // single-range meters to dual-range and back
      continue;
    }
    RedrawExperiment(0);
    ShowComponentSettings(1, i);
    return;
  }
}

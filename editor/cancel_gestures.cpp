// Ending a canvas gesture by moving onto the controls around the canvas, and the right press.
#include "editor/canvas_branches.h"
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/program_state.h"
#include "render/experiment_drawing.h"
#include "settings/settings_group.h"

// Clears the drawing flag before RefreshSettingsLocks runs, so the locks are recomputed with no
// wire being drawn; the redraw comes last so it shows the state after both.
void AbandonWireInProgress() {
  ProgramState& s = State();
  s.WireDrawing = 0;
  s.WireStartTerminal.clear();
  s.WireInProgressPoints.clear();
  RefreshSettingsLocks();
  RedrawExperiment(0);
}

// Ends any gesture begun on the canvas without running its release branch: the held select button
// and picked probe are dropped, a wire being drawn is abandoned (which also refreshes locks and
// redraws), and part and wire-end drags simply stop. Calling it with nothing pending changes
// nothing.
void CancelPendingCanvasAction() {
  ProgramState& s = State();
  s.SelectButtonHeld = 0;
  s.PickedProbe = 0;
  if (s.WireDrawing == 1) AbandonWireInProgress();
  if (s.ComponentDragging == 1) s.ComponentDragging = 0;
  if (s.WireEndDragging == 1) s.WireEndDragging = 0;
  // A vertex grab is 1-based, so 0 means no vertex is held.
  if (s.GrabbedWireVertex > 0) {
    // Only a grab whose vertex actually moved also clears the wire selection; a grab without
    // movement keeps its wire selected.
    if (s.WireVertexMoved == 1) {
      s.WireVertexMoved = 0;
      s.SelectedWireIndex = 0;
    }
    s.GrabbedWireVertex = 0;
    s.GrabbedWirePoints.clear();
  }
}

// Coordinates are ignored. The wire selection is always cleared first. Only a wire being drawn
// with the wire tool is abandoned while the tool stays; in any other case, including a drawing
// flag left set under another tool, the select tool is chosen.
void OnDisplayCanvasRightPressed(int, int) {
  ProgramState& s = State();
  if (s.SelectedWireIndex > 0) s.SelectedWireIndex = 0;
  if (s.WireDrawing == 1 && s.CurrentTool == kToolWire) {
    AbandonWireInProgress();
  } else {
    SelectMainSelectTool();
  }
}

// Each of these handlers ignores its coordinates and cancels, so a pending canvas gesture ends as
// soon as the pointer moves over any of these controls around the canvas.
void OnMainWindowMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnExperimentToolbarMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnHintBoxMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnToolboxTitleLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnToolboxBackLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnSelectToolButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnDeleteToolButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnWireToolButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnPartsBoxTitleLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnPartsBoxBackLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnPowerSourceButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnSwitchButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnLampButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnResistorButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnResistanceBoxButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnRheostatButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnMotorButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnGalvanometerButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnAmmeterButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnVoltmeterButtonMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnSettingsGroupMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnSettingsTitleLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnNameLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnCategoryLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnVoltageLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnContactLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnRatedVoltageLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnRatedCurrentLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnDescriptionTitleLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
void OnComponentDescriptionLabelMouseMoved(int, int) { CancelPendingCanvasAction(); }
// A right release on the resistance label cancels the same way as the move handlers above.
void OnResistanceLabelRightReleased(int, int) { CancelPendingCanvasAction(); }

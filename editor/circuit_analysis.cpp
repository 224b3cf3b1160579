// The analysis as the editing side runs it: the model solves, the editor follows what the
// solution did to the wires, and the hint box and the canvas show the outcome.
#include "editor/canvas_editing.h"
#include "model/analysis.h"
#include "model/program_state.h"
#include "render/experiment_drawing.h"
#include "settings/settings_group.h"

void AnalyzeCircuit() {
  ProgramState& s = State();
  AnalysisResultList results;
  const size_t wires = s.Experiment.Wires().size();
  const AnalysisOutcome outcome = RunCircuitAnalysis(results);
  SetHintBoxText(outcome.hint);
  const ProbeLift& lift = outcome.lift;
  if (lift.lifted) {
    s.SelectedWireIndex = SelectionAfterRemoval(s.SelectedWireIndex, wires, lift.removedWires);
    // A dual-range meter's post one of the probes held is free again.
    RefreshSettingsLocks();
  }
  RedrawExperiment(1);
  s.AnalysisRunning = 0;
}

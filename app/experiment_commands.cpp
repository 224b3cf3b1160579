/*
 * Clears the experiment and returns every tool, gesture, selection and instrument window to its
 * starting state, then redraws an empty board. StartNewExperiment first asks about unsaved
 * changes, then clears, resets the toolbox and marks the empty experiment as saved with no file.
 */
#include "app/experiment_commands.h"

#include "app/documents.h"
#include "editor/toolbox.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/sound.h"
#include "render/experiment_drawing.h"
#include "render/instrument_windows.h"
#include "settings/settings_group.h"

void ClearExperiment() {
  ProgramState& s = State();
  StopSound();
  s.BellSoundPlaying = 0;
  // Each close-up and panel window is closed while its flag still reads open; the flags are zeroed
  // only later, so this order must stay.
  if (s.CloseUp1Open == 1) CloseMeterCloseUpWindow(1);
  if (s.CloseUp2Open == 1) CloseMeterCloseUpWindow(2);
  if (s.ResistanceBoxWindowOpen == 1) CloseResistanceBoxWindow();
  if (s.MultimeterWindowOpen == 1) CloseMultimeterWindow();
  ClearSettingsGroup();
  s.Experiment.EditParts().clear();
  s.Experiment.EditWires().clear();
  s.GrabbedWirePoints.clear();
  s.WireInProgressPoints.clear();
  s.WireStartTerminal.clear();
  for (int32_t& counter : s.PartCounters) counter = 0;
  s.ToolboxPage = 0;
  // The slots must show the page the tools now mean, whatever the caller does next (opening a
  // document only selects the select tool).
  ShowToolboxPage();
  ShowPageArrow(0);
  s.SelectedWireIndex = 0;
  s.MultimeterIndex = 0;
  s.PickedProbe = 0;
  s.SelectedComponentIndex = 0;
  s.GrabbedWireVertex = 0;
  s.LastCloseUpPanel = 0;
  s.SelectButtonHeld = 0;
  s.ShortCircuit = 0;
  s.AnalysisRunning = 0;
  s.WireDrawing = 0;
  s.ComponentDragging = 0;
  s.WireEndDragging = 0;
  s.WireVertexMoved = 0;
  // A slider or clip drag must not outlive the part it was moving.
  s.RheostatSliderDragging = 0;
  s.TestStandLeftClipDragging = 0;
  s.TestStandRightClipDragging = 0;
  s.DragWiresPending = 0;
  s.CloseUp1Open = 0;
  s.CloseUp2Open = 0;
  s.ResistanceBoxWindowOpen = 0;
  s.MultimeterWindowOpen = 0;
  s.TemperatureLampPresent = 0;
  s.CloseUp1Meter.clear();
  s.CloseUp2Meter.clear();
  s.ResistanceBoxWindowPart.clear();
  s.CircuitHintText.clear();
  // The back canvas is wiped before the redraw so no image of the removed parts survives.
  CanvasClear(ExperimentBackCanvas());
  RedrawExperiment(0);
}

void StartNewExperiment() {
  // A cancelled question or a failed save leaves the experiment untouched.
  if (!SaveChangesFirst(kExperimentDocument)) return;
  ClearExperiment();
  ResetToolbox();
  // The empty experiment counts as unchanged, and forgetting the file leaves nothing for the title
  // to name.
  MarkDocumentUnchanged(kExperimentDocument);
  State().ExperimentFile = FilePath();
}

void OnNewExperimentMenuItemSelected() { StartNewExperiment(); }

// Starting a new, empty experiment.
#pragma once

// Empties the experiment and every gesture, selection and window that refers to it, then
// redraws the empty canvas.
void ClearExperiment();
// The new-experiment command: after asking about unsaved changes (app/documents.h),
// ClearExperiment, then the toolbox back on the power source.
void StartNewExperiment();
// Menu item "开始新的实验".
void OnNewExperimentMenuItemSelected();
// The menu item's caption.
inline constexpr const char* kNewExperimentCaption = "开始新的实验";

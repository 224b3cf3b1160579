#include "render/experiment_drawing.h"

// Placeholder until the experiment drawing lands: the analysis calls these hooks.
namespace {
Text g_hintBoxText;
}

void RedrawExperiment(int withReadings) { (void)withReadings; }

void SetHintBoxText(const Text& text) { g_hintBoxText = text; }

const Text& HintBoxText() { return g_hintBoxText; }

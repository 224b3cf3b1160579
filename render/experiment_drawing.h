// Drawing of the experiment area and the refresh of the hint box.
#pragma once
#include "platform/text.h"

// Draws the experiment on BackCanvas and copies it to DisplayCanvas; with withReadings 1 it
// also composes the reading texts into CircuitHintText. Ends by refreshing HintBox.
void RedrawExperiment(int withReadings);

// The whole text of HintBox (the hint box's text is always set whole).
void SetHintBoxText(const Text& text);
const Text& HintBoxText();

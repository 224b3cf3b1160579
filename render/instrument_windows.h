// The instrument windows beside MainWindow: the two meter close-ups, the multimeter window and
// the resistance-box window. Their open flags live in the program state; each window's created
// handler sets its flag and its closing handler clears it. Their panels are drawn later.
#pragma once
#include "platform/units.h"

// Unit numbers while each window is loaded (0 otherwise).
struct InstrumentWindowUnits {
  int closeUp1 = 0;
  int closeUp2 = 0;
  int multimeter = 0;
  int resistanceBox = 0;
};
InstrumentWindowUnits& InstrumentWindows();

const WindowDefinition& MeterCloseUpWindowDefinition(int panel);
const WindowDefinition& MultimeterWindowDefinition();
const WindowDefinition& ResistanceBoxWindowDefinition();

// Close a window: its closing handler runs (at once when the window is not loaded, so the
// program state never keeps an open flag for a window that is gone).
void CloseMeterCloseUpWindow(int panel);
void CloseMultimeterWindow();
void CloseResistanceBoxWindow();

void OnMeterCloseUpWindow1Created();
void OnMeterCloseUpWindow2Created();
void OnMeterCloseUpWindow1Closing();
void OnMeterCloseUpWindow2Closing();
void OnMultimeterWindowCreated();
void OnMultimeterWindowClosing();
void OnResistanceBoxWindowCreated();
void OnResistanceBoxWindowClosing();

// Redraws meter close-up `panel` (1 or 2); the close-up face is not drawn yet.
void DrawMeterCloseUp(int panel);

// The instrument windows beside MainWindow: the two meter close-ups (here), the multimeter
// window (render/multimeter_window.h) and the resistance-box window
// (render/resistance_box_window.h), and the right-button release on the experiment area that
// opens them. Each window exists at most once; its created handler sets its open flag in the
// program state and its closing handler clears it.
#pragma once
#include "platform/text.h"
#include "platform/units.h"

// Unit numbers while each window is loaded (0 otherwise).
struct InstrumentWindowUnits {
  int closeUp1 = 0;
  int closeUp2 = 0;
  int multimeter = 0;
  int resistanceBox = 0;
  int closeUpFront1 = 0;  // CloseUpFrontCanvas1: shown, takes the mouse
  int closeUpBack1 = 0;   // CloseUpBackCanvas1: the off-screen surface
  int closeUpFront2 = 0;
  int closeUpBack2 = 0;
  int multimeterFront = 0;       // MultimeterFrontCanvas
  int multimeterBack = 0;        // MultimeterBackCanvas
  int multimeterStatusBar = 0;   // MultimeterStatusBar, never written
  int resistanceBoxCanvas = 0;   // ResistanceBoxCanvas, the box face as background
  int resistanceBoxStatusBar = 0;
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

// --- opening by the right button ---
// DisplayCanvas's right-button release: with the select tool, opens the close-up of the first
// resistance box, meter or multimeter (in list order) under (x, y).
void ShowComponentRightClickPanel(int x, int y);

// --- meter close-ups ---
// Geometry on a close-up's back canvas.
constexpr int kCloseUpWindowWidth = 456;
constexpr int kCloseUpFaceWidth = 441;
constexpr int kCloseUpFaceHeight = 232;
constexpr int kCloseUpBackHeight = 451;
constexpr int kCloseUpPivotX = 222;
constexpr int kCloseUpPivotY = 273;
constexpr int kCloseUpNeedleLength = 223;
constexpr int kCloseUpScrewX = 198;
constexpr int kCloseUpScrewY = 252;
constexpr int kCloseUpScrewCentreX = 221;
constexpr int kCloseUpScrewCentreY = 275;
constexpr int kCloseUpScrewHintX = 178;
constexpr int kCloseUpScrewHintY = 237;
// Front canvas and window heights (before LayoutHeightOffset) without and with the zero screw.
constexpr int kCloseUpFrontHeightPreZeroed = 232;
constexpr int kCloseUpWindowHeightPreZeroed = 272;
constexpr int kCloseUpFrontHeightManual = 310;
constexpr int kCloseUpWindowHeightManual = 350;

// Screen slots of the close-ups around the screen's middle W = FloorToInt(screen width / 2):
// left W - 462, right W + 6, centre W - 228.
int CloseUpLeftSlot();
int CloseUpRightSlot();
int CloseUpCentreSlot();

// Redraws meter close-up `panel` (1 or 2) from its meter's record and sets its title; draws
// nothing while no part bears the panel's meter name or the window is not loaded.
void DrawMeterCloseUp(int panel);
// The pointer over close-up `panel`'s front canvas: which half of the zero screw it is over.
void HoverMeterZeroScrew(int panel, int x, int y);
// A left press on close-up `panel`: turns the zero screw one step on the hovered half.
void StepCloseupKnob(int panel);
// Sizes every open close-up for the current ManualZeroing (with or without its zero screw)
// and redraws it; what the two zeroing menu items do after changing the setting.
void FitMeterCloseUpsToZeroing();

void OnMeterCloseUpWindow1Created();
void OnMeterCloseUpWindow2Created();
void OnMeterCloseUpWindow1Closing();
void OnMeterCloseUpWindow2Closing();
void OnCloseUpFrontCanvas1MouseMoved(int x, int y);
void OnCloseUpFrontCanvas2MouseMoved(int x, int y);
void OnCloseUpFrontCanvas1LeftPressed(int x, int y);
void OnCloseUpFrontCanvas2LeftPressed(int x, int y);

// Kept here for the callers that close windows; defined with their windows.
void OnMultimeterWindowCreated();
void OnMultimeterWindowClosing();
void OnResistanceBoxWindowCreated();
void OnResistanceBoxWindowClosing();

// MultimeterWindow: the enlarged, operable face of the experiment's multimeter (the part at
// MultimeterIndex). Three controls turn with the mouse, one step per left press (upper half
// clockwise, lower half back): the range dial (re-analyses the circuit), the ohm-zero knob and
// the zero screw (both only move the needle). Hovering a control shows its two turning
// arrows. The window loads its pictures when it opens and releases them when it closes.
#pragma once

// Hit circles (centre, radius squared) and the rows where each control's lower half begins.
constexpr int kPanelDialCentreX = 210;
constexpr int kPanelDialCentreY = 476;
constexpr int kPanelDialRadiusSquared = 8649;
constexpr int kPanelDialLowerFrom = 477;
constexpr int kPanelKnobCentreX = 335;
constexpr int kPanelKnobCentreY = 371;
constexpr int kPanelKnobRadiusSquared = 1225;
constexpr int kPanelKnobLowerFrom = 371;
constexpr int kPanelScrewCentreX = 207;
constexpr int kPanelScrewCentreY = 287;
constexpr int kPanelScrewRadiusSquared = 529;
constexpr int kPanelScrewLowerFrom = 287;

// Degrees added to 90 for the ohm-zero knob when the dial enters an ohm range, chosen by
// GetRandomNumber(1, 8); 0 for a number outside 1..8.
double OhmZeroOffset(int choice);

// Redraws the panel (background, zero screw, dial, needle from the record's extraValue) on
// the back canvas and copies it to the front canvas; sets the window title. Nothing happens
// while the window is not loaded or there is no multimeter.
void DrawMultimeterPanel();
// The two turning arrows of a control on the front canvas; half 1 emphasises the upper
// arrow, 0 the lower one.
void DrawDialTurnArrows(int half);
void DrawOhmKnobTurnArrows(int half);
void DrawZeroScrewTurnArrows(int half);

void OnMultimeterFrontCanvasMouseMoved(int x, int y);
void OnMultimeterFrontCanvasLeftPressed(int x, int y);

// Drawing of the experiment area and the refresh of the hint box.
#pragma once
#include <vector>

#include "platform/text.h"

struct Canvas;
struct Component;

// Draws the experiment on BackCanvas and copies it to DisplayCanvas; with withReadings 1 it
// also composes the reading texts into CircuitHintText. Ends by refreshing HintBox. The area
// is cleared to BackCanvas's background, white, on which the parts' white-backed pictures sit.
// Pictures whose table index a record field puts outside its table are skipped; the rest of
// the part (label, needle, other pictures) is still drawn.
void RedrawExperiment(int withReadings);

// The whole text of HintBox (the hint box's text is always set whole).
void SetHintBoxText(const Text& text);
const Text& HintBoxText();

// The two canvases of MainWindow's experiment area. While MainWindow is not loaded (tests of
// the analysis, start-up before the window exists) these are two stand-in canvases of the
// same size, so drawing and its effects on the records never depend on the window.
Canvas& ExperimentBackCanvas();
Canvas& ExperimentDisplayCanvas();
constexpr int kExperimentCanvasWidth = 621;
constexpr int kExperimentCanvasHeight = 502;

// Entry `slot` (1-based) of a picture table, or 0 (nothing is drawn) when the slot lies
// outside the table: a record field read from a document can hold any number.
int TablePicture(const std::vector<int>& table, int slot);

// The ComponentPictures slot of a part drawn as one picture: switch, double-throw switch,
// lamps, bell, resistor, resistance box, motor, diode, terminal post. 0 for a state that has
// no picture and for the kinds drawn otherwise. A lamp's state outside the circuit is taken
// as the drawing leaves it (see DrawExperimentPart).
int PartPictureSlot(const Component& part);
// The picture of a power source (first slot for state2 0, second otherwise); 0 for an unknown
// cell code.
int PowerSourcePictureSlot(int state, int state2);

// Where the part's label stands; false for parts that get no label. 64-bit: the part may lie
// anywhere an int reaches.
bool ComponentLabelPosition(const Component& part, bool flamesOn, long long& x, long long& y);

// ResistanceBoxWindow: sets a resistance box's value with five knobs (thousands, hundreds,
// tens, units and tenths of an ohm), each showing its digit at its lowest point. Dragging a
// digit printed on a knob's ring to another place on the ring turns the knob; the release
// writes the new value into the part (and the settings group when the box is selected) and
// re-analyses the circuit. The knobs cover 0 to 9999.9 ohms in steps of 0.1.
#pragma once
#include "platform/text.h"

// Knob names, in hit-test order (the order of ResistanceBoxKnobDigits).
inline constexpr const char* kTenthsKnob = "小数钮";
inline constexpr const char* kUnitsKnob = "个位钮";
inline constexpr const char* kTensKnob = "十位钮";
inline constexpr const char* kHundredsKnob = "百位钮";
inline constexpr const char* kThousandsKnob = "千位钮";

// Opens (or, when open, redraws for this box and focuses) the window for the resistance box at
// `index` (1-based), names it ResistanceBoxWindowPart, gives it `title` and places it at the
// lower right corner of DisplayCanvas on the screen. The right-button release passes
// "电阻箱设置面板—" + label; the parameter editor passes label + "设置面板". The settings
// group must already show the box: the created handler reads the value from ResistanceEdit.
void ShowResistanceBoxWindow(int index, const Text& title);

// The five digits (tenths, units, tens, hundreds, thousands) the knobs show for a value: from
// ToText(value), four whole digits counted from the point (or the end) and the first decimal;
// further decimals are dropped, not rounded, and a character that is no digit gives 0.
void ResistanceBoxDigits(double value, int digits[5]);
// Draws the knobs for the value (all of them on the first drawing after opening, otherwise
// only those whose digit changed) and writes the status bar.
void DrawResistanceBoxPanel(double value);
// The knob whose ring (distances 33 to 56 from its centre) holds (x, y), and the ring
// position 0..9 there (0 at the bottom, counting round towards the right); the empty name and
// -1 when no ring is hit.
void HitResistanceBoxKnob(int x, int y, Text& knob, int& position);
// The digit that comes to the bottom when the printed digit at position `from` of a knob
// showing `digit` is dragged to position `to`: (digit + from - to) mod 10.
int TurnedKnobDigit(int digit, int from, int to);

void OnResistanceBoxCanvasLeftPressed(int x, int y);
void OnResistanceBoxCanvasLeftReleased(int x, int y);

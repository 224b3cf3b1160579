// Reading sentences of the hint box: what every meter and the multimeter read, in the
// program's own words, and the filter that hides circuit messages.
#pragma once
#include "platform/text.h"

// The status-word filter: while hidden is 1, a message holding "回路", "畅通" or "短接"
// becomes the fixed notice; anything else is returned as it is.
Text FilterCircuitHint(int hidden, const Text& text);

// The message that follows a needle meter's label (without the three leading spaces and
// the label). kind is one of "流计单", "流表双", "流表单", "压表双", "压表单"; range is the
// meter's rated current or voltage. Another kind gives the empty text.
Text MeterReadingMessage(const Text& kind, double current, double voltage, double range);

// Multimeter modes by dial position.
enum MultimeterMode { kMultimeterNoMode = 0, kMultimeterOhms = 1, kMultimeterVolts = 2, kMultimeterAmperes = 3 };
MultimeterMode MultimeterModeOfDial(int dial);
// Range of a volt or ampere dial position (volts or amperes); 0 for the other positions.
double MultimeterRangeOfDial(int dial);
// The message of a multimeter in the circuit; empty when the dial has no mode.
Text MultimeterReadingMessage(int dial, double current, double voltage, double resistance);

// "   " + label + message: the form every sentence takes.
Text ReadingSentence(const Text& label, const Text& message);

// Status + voltmeter + galvanometer + ammeter + multimeter texts, with "提示：" put in front
// when the result is not empty and holds neither "提示：" nor "错误：".
Text ComposeCircuitHint(const Text& status, const Text& voltmeters, const Text& galvanometers,
                        const Text& ammeters, const Text& multimeter);

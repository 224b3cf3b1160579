// The redraws of open instrument windows that a redraw with readings asks for.
#pragma once
#include "platform/text.h"

// Redraws the open meter close-up that shows the meter of this name (window 1 first).
void RefreshMeterCloseUpOf(const Text& meterName);
// Redraws the multimeter window's panel while that window is open.
void RefreshMultimeterPanel();

#include "render/instrument_refresh.h"

#include "model/program_state.h"
#include "render/instrument_windows.h"

void RefreshMeterCloseUpOf(const Text& meterName) {
  const ProgramState& s = State();
  if (s.CloseUp1Open == 1 && s.CloseUp1Meter == meterName) {
    DrawMeterCloseUp(1);
  } else if (s.CloseUp2Open == 1 && s.CloseUp2Meter == meterName) {
    DrawMeterCloseUp(2);
  }
}

// The multimeter window's panel is not drawn yet; its open flag guards this call.
void RefreshMultimeterPanel() {}

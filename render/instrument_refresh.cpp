#include "render/instrument_refresh.h"

#include "model/program_state.h"

// The close-up and multimeter windows come later; until they exist their open flags stay 0
// and there is nothing to redraw.
void RefreshMeterCloseUpOf(const Text& meterName) {
  const ProgramState& s = State();
  if (s.CloseUp1Open == 1 && s.CloseUp1Meter == meterName) {
    return;
  }
  if (s.CloseUp2Open == 1 && s.CloseUp2Meter == meterName) {
    return;
  }
}

void RefreshMultimeterPanel() {}

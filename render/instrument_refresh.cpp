/*
 * Redraws an instrument window that shows a given meter. The program state's open flags are
 * checked first, so nothing is drawn into a window that is not loaded.
 */
#include "render/instrument_refresh.h"

#include "model/program_state.h"
#include "render/instrument_windows.h"
#include "render/multimeter_window.h"

void RefreshMeterCloseUpOf(const Text& meterName) {
  const ProgramState& s = State();
  if (s.CloseUp1Open == 1 && s.CloseUp1Meter == meterName) {
    DrawMeterCloseUp(1);
  } else if (s.CloseUp2Open == 1 && s.CloseUp2Meter == meterName) {
    DrawMeterCloseUp(2);
  }
}

void RefreshMultimeterPanel() {
  if (State().MultimeterWindowOpen == 1) DrawMultimeterPanel();
}

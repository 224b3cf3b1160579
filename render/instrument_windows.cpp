#include "render/instrument_windows.h"

#include "model/program_state.h"

InstrumentWindowUnits& InstrumentWindows() {
  static InstrumentWindowUnits units;
  return units;
}

namespace {

WindowDefinition MakeWindow(const char* name, int width, int height, int* id, void (*created)(),
                            void (*closing)()) {
  WindowDefinition w;
  w.name = name;
  w.width = width;
  w.height = height;
  w.id = id;
  w.on.created = created;
  w.on.closing = closing;
  w.resizable = false;
  return w;
}

void CloseOrRunHandler(int unit, void (*closing)()) {
  if (unit != 0 && IsUnitAlive(unit)) CloseWindow(unit);
  else closing();
}

// Closing handler of meter close-up p: the other window, when open, takes the centre slot.
void CloseUpClosing(int panel) {
  ProgramState& s = State();
  const int other = panel == 1 ? 2 : 1;
  if (panel == 1) {
    s.CloseUp1Open = 0;
    s.CloseUp1Meter.clear();
    s.CloseUp1ScrewHover = 0;
  } else {
    s.CloseUp2Open = 0;
    s.CloseUp2Meter.clear();
    s.CloseUp2ScrewHover = 0;
  }
  const bool otherOpen = (other == 1 ? s.CloseUp1Open : s.CloseUp2Open) == 1;
  if (otherOpen) {
    const int unit = other == 1 ? InstrumentWindows().closeUp1 : InstrumentWindows().closeUp2;
    if (unit != 0 && IsUnitAlive(unit)) {
      SetUnitLeft(unit, GetScreenWidth() / 2 - 228);
      SetUnitTop(unit, 0);
    }
    if (s.LastCloseUpPanel == panel) s.LastCloseUpPanel = other;
  } else {
    s.LastCloseUpPanel = 0;
  }
}

}  // namespace

const WindowDefinition& MeterCloseUpWindowDefinition(int panel) {
  static const WindowDefinition one =
      MakeWindow("MeterCloseUpWindow1", 456, 390, &InstrumentWindows().closeUp1, OnMeterCloseUpWindow1Created,
                 OnMeterCloseUpWindow1Closing);
  static const WindowDefinition two =
      MakeWindow("MeterCloseUpWindow2", 456, 272, &InstrumentWindows().closeUp2, OnMeterCloseUpWindow2Created,
                 OnMeterCloseUpWindow2Closing);
  return panel == 2 ? two : one;
}

const WindowDefinition& MultimeterWindowDefinition() {
  static const WindowDefinition w = MakeWindow("MultimeterWindow", 427, 664, &InstrumentWindows().multimeter,
                                               OnMultimeterWindowCreated, OnMultimeterWindowClosing);
  return w;
}

const WindowDefinition& ResistanceBoxWindowDefinition() {
  static const WindowDefinition w = MakeWindow("ResistanceBoxWindow", 506, 380, &InstrumentWindows().resistanceBox,
                                               OnResistanceBoxWindowCreated, OnResistanceBoxWindowClosing);
  return w;
}

void CloseMeterCloseUpWindow(int panel) {
  if (panel == 1) CloseOrRunHandler(InstrumentWindows().closeUp1, OnMeterCloseUpWindow1Closing);
  else CloseOrRunHandler(InstrumentWindows().closeUp2, OnMeterCloseUpWindow2Closing);
}
void CloseMultimeterWindow() { CloseOrRunHandler(InstrumentWindows().multimeter, OnMultimeterWindowClosing); }
void CloseResistanceBoxWindow() {
  CloseOrRunHandler(InstrumentWindows().resistanceBox, OnResistanceBoxWindowClosing);
}

void OnMeterCloseUpWindow1Created() {
  State().CloseUp1ScrewHover = 0;
  State().CloseUp1Open = 1;
}
void OnMeterCloseUpWindow2Created() {
  State().CloseUp2ScrewHover = 0;
  State().CloseUp2Open = 1;
}
void OnMeterCloseUpWindow1Closing() { CloseUpClosing(1); }
void OnMeterCloseUpWindow2Closing() { CloseUpClosing(2); }
void OnMultimeterWindowCreated() { State().MultimeterWindowOpen = 1; }
void OnMultimeterWindowClosing() { State().MultimeterWindowOpen = 0; }
void OnResistanceBoxWindowCreated() { State().ResistanceBoxWindowOpen = 1; }
void OnResistanceBoxWindowClosing() { State().ResistanceBoxWindowOpen = 0; }

void DrawMeterCloseUp(int) {}

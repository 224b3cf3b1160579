/*
 * Runs the two meter close-up windows and opens an instrument window from a right-button release
 * on the experiment area. Unit numbers live in one static InstrumentWindowUnits, and the per-panel
 * helpers pick the panel-1 or panel-2 members of the program state and units, so each step is
 * written once for both panels. Opening a close-up reuses the panel already showing that meter;
 * otherwise it takes the panel not used last (LastCloseUpPanel), loads it if needed and redraws
 * it. The created and closing handlers place the windows (centre when alone, side by side when
 * both are open) and keep the open flags, meter names and screw hover in step. DrawMeterCloseUp
 * builds each picture on the hidden back canvas and copies it to the front canvas.
 */
#include "render/instrument_windows.h"

#include <cmath>

#include "app/main_window.h"
#include "editor/toolbox.h"
#include "model/component.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "render/experiment_drawing.h"
#include "render/multimeter_window.h"
#include "render/resistance_box_window.h"
#include "settings/settings_group.h"

// A function-local static, so every caller shares one set of unit numbers, created on first use.
InstrumentWindowUnits& InstrumentWindows() {
  static InstrumentWindowUnits units;
  return units;
}

namespace {

const char* const kPanelTitleSuffix = "设置面板";
const char* const kResistanceBoxTitlePrefix = "电阻箱设置面板—";

// Unit number 0 means the unit was never loaded. It is tested first, so IsUnitAlive is never asked
// about 0.
bool Alive(int unit) { return unit != 0 && IsUnitAlive(unit); }

// A loaded window is closed and its own closing handler does the clean-up. Otherwise the handler
// runs directly, so the state flags are cleared either way.
void CloseOrRunHandler(int unit, void (*closing)()) {
  if (Alive(unit)) CloseWindow(unit);
  else closing();
}

// The per-panel members of the program state and units, by panel number.
int& OpenFlag(int panel) { return panel == 1 ? State().CloseUp1Open : State().CloseUp2Open; }
Text& MeterName(int panel) { return panel == 1 ? State().CloseUp1Meter : State().CloseUp2Meter; }
int& ScrewHover(int panel) { return panel == 1 ? State().CloseUp1ScrewHover : State().CloseUp2ScrewHover; }
int WindowUnit(int panel) { return panel == 1 ? InstrumentWindows().closeUp1 : InstrumentWindows().closeUp2; }
int FrontUnit(int panel) { return panel == 1 ? InstrumentWindows().closeUpFront1 : InstrumentWindows().closeUpFront2; }
int BackUnit(int panel) { return panel == 1 ? InstrumentWindows().closeUpBack1 : InstrumentWindows().closeUpBack2; }
// Any panel value other than 1 selects the panel-2 members, and its other panel is 1.
int Other(int panel) { return panel == 1 ? 2 : 1; }

// Does nothing while the window is not loaded. With topZero false the window keeps its current
// top; this is used when an already open window is only shown again.
void PlaceWindow(int panel, int left, bool topZero) {
  const int unit = WindowUnit(panel);
  if (!Alive(unit)) return;
  SetUnitLeft(unit, left);
  if (topZero) SetUnitTop(unit, 0);
}

// Both windows at top 0: `panel` in the left slot, the other in the right one.
void PlaceSideBySide(int panel) {
  PlaceWindow(panel, CloseUpLeftSlot(), true);
  PlaceWindow(Other(panel), CloseUpRightSlot(), true);
}

// Front canvas and window heights for the current ManualZeroing.
void FitCloseUpHeight(int panel) {
  const ProgramState& s = State();
  // ManualZeroing 1 shows the zero screw, so both the front canvas and the window grow.
  // LayoutHeightOffset is taken off the window height only. Example: manual with an offset of 10
  // gives a window of 350 - 10 = 340 and a front canvas of 310.
  const bool manual = s.ManualZeroing == 1;
  if (Alive(FrontUnit(panel)))
    SetUnitHeight(FrontUnit(panel), manual ? kCloseUpFrontHeightManual : kCloseUpFrontHeightPreZeroed);
  if (Alive(WindowUnit(panel)))
    SetUnitHeight(WindowUnit(panel),
                  (manual ? kCloseUpWindowHeightManual : kCloseUpWindowHeightPreZeroed) - s.LayoutHeightOffset);
}

// Runs once the window is loaded. The open flag is set last: placement looks only at the other
// panel's flag, and the flag then marks this panel as open for the other helpers.
void CloseUpCreated(int panel) {
  if (OpenFlag(Other(panel)) == 1) PlaceSideBySide(panel);
  else PlaceWindow(panel, CloseUpCentreSlot(), true);
  FitCloseUpHeight(panel);
  ScrewHover(panel) = 0;
  OpenFlag(panel) = 1;
}

// Closing handler of close-up p: the other window, when open, takes the centre slot.
void CloseUpClosing(int panel) {
  ProgramState& s = State();
  const int other = Other(panel);
  OpenFlag(panel) = 0;
  // Clearing the name stops a later ShowMeterCloseUp from matching this closed panel by name.
  MeterName(panel).clear();
  ScrewHover(panel) = 0;
  if (OpenFlag(other) == 1) {
    PlaceWindow(other, CloseUpCentreSlot(), true);
    // Keeps LastCloseUpPanel on the panel still open, so the next new meter goes to the closed
    // one. Example: panel 1 closes while 2 is open; last becomes 2, and ShowMeterCloseUp then
    // picks panel 1.
    if (s.LastCloseUpPanel == panel) s.LastCloseUpPanel = other;
  } else {
    s.LastCloseUpPanel = 0;
  }
}

// 1-based index of the first part bearing this name, 0 when none does.
int FindPartByName(const Text& name) {
  // Scans in list order, so when names repeat the earliest part wins.
  const ComponentList& parts = State().Experiment.Parts();
  for (int i = 1; i <= static_cast<int>(parts.size()); ++i)
    if (parts[i - 1].name == name) return i;
  return 0;
}

// Indexes 0 to 2 of CloseUpFacePictures by meter kind. Any other kind gets picture 0.
int CloseUpFace(const Text& kind) {
  const ProgramState& s = State();
  if (kind == kKindGalvanometer) return s.CloseUpFacePictures[0];
  if (kind == kKindDualAmmeter) return s.CloseUpFacePictures[1];
  if (kind == kKindDualVoltmeter) return s.CloseUpFacePictures[2];
  return 0;
}

// id points at the InstrumentWindowUnits member meant to hold this unit's number.
UnitDefinition CanvasUnit(const char* name, int left, int top, int width, int height, int* id) {
  UnitDefinition d;
  d.name = name;
  d.kind = UnitKind::Canvas;
  d.left = left;
  d.top = top;
  d.width = width;
  d.height = height;
  d.id = id;
  return d;
}

WindowDefinition MakeCloseUpWindow(int panel) {
  InstrumentWindowUnits& u = InstrumentWindows();
  WindowDefinition w;
  w.name = panel == 1 ? "MeterCloseUpWindow1" : "MeterCloseUpWindow2";
  w.width = kCloseUpWindowWidth;
  // The window and front-canvas heights here differ between the panels. CloseUpCreated resizes
  // both through FitCloseUpHeight when the window is created, so these are only the starting
  // sizes.
  w.height = panel == 1 ? 390 : 272;
  w.id = panel == 1 ? &u.closeUp1 : &u.closeUp2;
  w.on.created = panel == 1 ? OnMeterCloseUpWindow1Created : OnMeterCloseUpWindow2Created;
  w.on.closing = panel == 1 ? OnMeterCloseUpWindow1Closing : OnMeterCloseUpWindow2Closing;
  w.resizable = false;
  UnitDefinition front = CanvasUnit(panel == 1 ? "CloseUpFrontCanvas1" : "CloseUpFrontCanvas2", 4, 4,
                                    kCloseUpFaceWidth, panel == 1 ? 350 : kCloseUpFaceHeight,
                                    panel == 1 ? &u.closeUpFront1 : &u.closeUpFront2);
  front.on.mouseMoved = panel == 1 ? OnCloseUpFrontCanvas1MouseMoved : OnCloseUpFrontCanvas2MouseMoved;
  front.on.leftPressed = panel == 1 ? OnCloseUpFrontCanvas1LeftPressed : OnCloseUpFrontCanvas2LeftPressed;
  w.units.push_back(front);
  UnitDefinition back = CanvasUnit(panel == 1 ? "CloseUpBackCanvas1" : "CloseUpBackCanvas2", 4, 4,
                                   kCloseUpFaceWidth, kCloseUpBackHeight,
                                   panel == 1 ? &u.closeUpBack1 : &u.closeUpBack2);
  // The back canvas stays hidden. DrawMeterCloseUp draws on it and copies the result to the front
  // canvas.
  back.visible = false;
  w.units.push_back(back);
  return w;
}

// A meter close-up for the meter at `index`: the window showing it comes first, otherwise it
// goes into the window used less recently.
void ShowMeterCloseUp(int index) {
  ProgramState& s = State();
  // index is 1-based and not checked. ShowComponentRightClickPanel passes an index it found in
  // Parts.
  const Text name = s.Experiment.Parts()[index - 1].name;
  const Text label = s.Experiment.Parts()[index - 1].label;
  // A panel already showing this meter is only repositioned and has its hover cleared. The
  // function returns before the redraw at its end.
  for (int panel : {1, 2}) {
    if (name != MeterName(panel)) continue;
    s.LastCloseUpPanel = panel;
    if (OpenFlag(Other(panel)) == 1) PlaceSideBySide(panel);
    else PlaceWindow(panel, CloseUpCentreSlot(), false);
    ScrewHover(panel) = 0;
    return;
  }
  // Example: LastCloseUpPanel 1 picks panel 2, while 0 or 2 picks panel 1.
  const int panel = s.LastCloseUpPanel == 1 ? 2 : 1;
  s.LastCloseUpPanel = panel;
  MeterName(panel) = name;
  // An already open panel is retitled, placed and focused. A closed one is loaded, and its created
  // handler places and sizes it.
  if (OpenFlag(panel) == 1) {
    if (Alive(WindowUnit(panel))) SetWindowTitle(WindowUnit(panel), label);
    if (OpenFlag(Other(panel)) == 1) PlaceSideBySide(panel);
    else PlaceWindow(panel, CloseUpCentreSlot(), false);
    if (Alive(WindowUnit(panel))) SetFocusToUnit(WindowUnit(panel));
  } else {
    LoadWindow(MeterCloseUpWindowDefinition(panel));
  }
  // The redraw comes after MeterName is set, because DrawMeterCloseUp finds the meter by that
  // name.
  DrawMeterCloseUp(panel);
}

void ShowMultimeterWindow(int index) {
  ProgramState& s = State();
  const Text label = s.Experiment.Parts()[index - 1].label;
  if (s.MultimeterWindowOpen == 1) {
    if (Alive(InstrumentWindows().multimeter)) SetFocusToUnit(InstrumentWindows().multimeter);
  } else {
    LoadWindow(MultimeterWindowDefinition());
  }
  const int window = InstrumentWindows().multimeter;
  if (!Alive(window)) return;
  SetWindowTitle(window, label + kPanelTitleSuffix);
  // The window's right edge is aligned with DisplayCanvas's right edge on screen and its top with
  // MainWindow's top, both clamped at 0. Example: DisplayCanvas right 1000 and window width 400
  // give left 600.
  const ScreenRect area = GetWindowRect(GetWindowHandle(MainWindow().displayCanvas));
  const int left = area.right - UnitWidth(window);
  const int top = Alive(MainWindow().window) ? UnitTop(MainWindow().window) : 0;
  SetUnitLeft(window, left < 0 ? 0 : left);
  SetUnitTop(window, top < 0 ? 0 : top);
}

// The kinds whose right-button release opens a window: the resistance box, the three close-up
// meters and the multimeter.
bool OpensCloseUp(const Text& kind) {
  return kind == kKindResistanceBox || kind == kKindGalvanometer || kind == kKindDualAmmeter ||
         kind == kKindDualVoltmeter || kind == kKindMultimeter;
}

}  // namespace

const WindowDefinition& MeterCloseUpWindowDefinition(int panel) {
  static const WindowDefinition one = MakeCloseUpWindow(1);
  static const WindowDefinition two = MakeCloseUpWindow(2);
  return panel == 2 ? two : one;
}

void CloseMeterCloseUpWindow(int panel) {
  if (panel == 1) CloseOrRunHandler(InstrumentWindows().closeUp1, OnMeterCloseUpWindow1Closing);
  else CloseOrRunHandler(InstrumentWindows().closeUp2, OnMeterCloseUpWindow2Closing);
}
void CloseMultimeterWindow() { CloseOrRunHandler(InstrumentWindows().multimeter, OnMultimeterWindowClosing); }
void CloseResistanceBoxWindow() {
  CloseOrRunHandler(InstrumentWindows().resistanceBox, OnResistanceBoxWindowClosing);
}

// Example: screen width 1366 gives W 683, so left 221, right 689 and centre 455. With close-ups
// 456 wide, the left one ends 6 pixels before W, the right one starts 6 after it, and the centre
// slot straddles W evenly.
int CloseUpLeftSlot() { return FloorToInt(GetScreenWidth() / 2.0) - 462; }
int CloseUpRightSlot() { return FloorToInt(GetScreenWidth() / 2.0) + 6; }
int CloseUpCentreSlot() { return FloorToInt(GetScreenWidth() / 2.0) - 228; }

void ShowComponentRightClickPanel(int x, int y) {
  ProgramState& s = State();
  // Acts only while no tool is chosen, no wire is being drawn and the select tool is checked.
  if (!s.CurrentTool.empty() || s.WireDrawing != 0) return;
  if (!Alive(Toolbox().selectTool) || !RadioChecked(Toolbox().selectTool)) return;
  int index = 0;
  for (int i = 1; i <= static_cast<int>(s.Experiment.Parts().size()); ++i) {
    // The first hit in list order wins, even where later parts overlap it.
    if (OpensCloseUp(s.Experiment.Parts()[i - 1].kind) && HitTestComponent(i, x, y)) {
      index = i;
      break;
    }
  }
  if (index == 0) return;
  ShowComponentSettings(1, index);
  const Text kind = s.Experiment.Parts()[index - 1].kind;
  if (kind == kKindResistanceBox) {
    ShowResistanceBoxWindow(index, kResistanceBoxTitlePrefix + s.Experiment.Parts()[index - 1].label);
  } else if (kind == kKindMultimeter) {
    ShowMultimeterWindow(index);
  } else {
    ShowMeterCloseUp(index);
  }
}

void DrawMeterCloseUp(int panel) {
  ProgramState& s = State();
  // The meter is found by name, not by a stored index, so the panel keeps following its part when
  // list positions shift.
  const int index = FindPartByName(MeterName(panel));
  if (index == 0) return;
  const int window = WindowUnit(panel);
  if (!Alive(window) || !Alive(BackUnit(panel)) || !Alive(FrontUnit(panel))) return;
  const Component& meter = s.Experiment.Parts()[index - 1];
  SetWindowTitle(window, meter.label);

  // extraValue serves as the needle angle. The tip is the pivot plus the needle length along (cos,
  // sin). startX is where that line crosses the face's bottom edge: the pivot sits 273 - 232 = 41
  // pixels below it, hence pivotX - 41 / tan(a).
  const double a = meter.extraValue;
  // Truncated toward zero; 64-bit, as a needle near level starts far out.
  const long long tipX = FloorPosition(std::trunc(Cosine(a) * kCloseUpNeedleLength + kCloseUpPivotX));
  const long long tipY = FloorPosition(std::trunc(Sine(a) * kCloseUpNeedleLength + kCloseUpPivotY));
  const long long startX = FloorPosition(std::trunc(kCloseUpPivotX - 41 / Tangent(a)));

  Canvas& back = UnitCanvas(BackUnit(panel));
  // The back canvas is cleared and rebuilt on every call.
  CanvasClear(back);
  CanvasDrawPicture(back, CloseUpFace(meter.kind), 0, 0, kCloseUpFaceWidth, kCloseUpFaceHeight);
  CanvasPenWidth(back, 2);
  CanvasPenColour(back, 0x0000FF);
  CanvasDrawLine(back, startX, kCloseUpFaceHeight, tipX, tipY);

  Canvas& front = UnitCanvas(FrontUnit(panel));
  // With manual zeroing, the screw picture (frame state2) and any hover hint are added below the
  // face, and the taller back region is copied. Otherwise only the face height is copied.
  if (s.ManualZeroing == 1) {
    CanvasDrawPicture(back, TablePicture(s.CloseUpScrewPictures, meter.state2), kCloseUpScrewX, kCloseUpScrewY, 47, 47);
    const int hover = ScrewHover(panel);
    if (hover == 1 || hover == 2)
      CanvasDrawPicture(back, s.ScrewHoverPictures[hover - 1], kCloseUpScrewHintX, kCloseUpScrewHintY, 87, 77,
                        PictureMode::WhiteTransparent);
    CanvasCopy(back, 0, 0, kCloseUpFaceWidth, kCloseUpBackHeight, front, 0, 0);
  } else {
    CanvasCopy(back, 0, 0, kCloseUpFaceWidth, kCloseUpFaceHeight, front, 0, 0);
  }
}

void HoverMeterZeroScrew(int panel, int x, int y) {
  if (State().ManualZeroing != 1) {
    ScrewHover(panel) = 0;
    return;
  }
  const double dx = x - kCloseUpScrewCentreX;
  const double dy = y - kCloseUpScrewCentreY;
  int hover = 0;
  // The pointer is on the screw within 23 pixels of its centre (23² = 529). Left of centre is
  // hover 1; at or right of centre is hover 2. Example: (210, 275) gives dx -11 and 121 ≤ 529, so
  // hover 1.
  if (RealLessEq(dx * dx + dy * dy, 529.0)) hover = x < kCloseUpScrewCentreX ? 1 : 2;
  // Redraws only when the hovered half changes, so moving within one half draws nothing.
  if (hover != ScrewHover(panel)) {
    ScrewHover(panel) = hover;
    DrawMeterCloseUp(panel);
  }
}

void StepCloseupKnob(int panel) {
  ProgramState& s = State();
  const int hover = ScrewHover(panel);
  if (s.ManualZeroing != 1 || (hover != 1 && hover != 2)) return;
  const int index = FindPartByName(MeterName(panel));
  if (index == 0) return;
  Component& meter = s.Experiment.EditParts()[index - 1];
  int frame = meter.state2;
  if (hover == 1) {
    // Each step moves voltage by 0.6 within 224.8 to 236.8; DrawMeter passes voltage as the needle
    // zero. At a limit the value is clamped, and the frame and both drawings are left as they
    // were. Example: 225.2 - 0.6 = 224.6, clamped to 224.8, then return.
    meter.voltage -= 0.6;
    if (RealLess(meter.voltage, 224.8)) {
      meter.voltage = 224.8;
      return;
    }
    // A frame outside 1..10 (from a document) comes back into the screw's range.
    frame = frame <= 1 || frame > 10 ? 10 : frame - 1;
  } else {
    meter.voltage += 0.6;
    if (RealGreater(meter.voltage, 236.8)) {
      meter.voltage = 236.8;
      return;
    }
    // The right half steps frames up and wraps from 10 to 1. The left half steps down and wraps
    // from 1 to 10.
    frame = frame >= 10 || frame < 1 ? 1 : frame + 1;
  }
  meter.state2 = frame;
  // Redraws the experiment without readings, then the close-up, so both show the new screw frame
  // and needle zero.
  RedrawExperiment(0);
  DrawMeterCloseUp(panel);
}

void FitMeterCloseUpsToZeroing() {
  for (int panel : {1, 2}) {
    // Closed panels are skipped, so nothing is resized or drawn for a window that is gone.
    if (OpenFlag(panel) != 1) continue;
    FitCloseUpHeight(panel);
    DrawMeterCloseUp(panel);
  }
}

// The window and canvas handlers bind the fixed panel numbers to the shared helpers.
void OnMeterCloseUpWindow1Created() { CloseUpCreated(1); }
void OnMeterCloseUpWindow2Created() { CloseUpCreated(2); }
void OnMeterCloseUpWindow1Closing() { CloseUpClosing(1); }
void OnMeterCloseUpWindow2Closing() { CloseUpClosing(2); }
void OnCloseUpFrontCanvas1MouseMoved(int x, int y) { HoverMeterZeroScrew(1, x, y); }
void OnCloseUpFrontCanvas2MouseMoved(int x, int y) { HoverMeterZeroScrew(2, x, y); }
void OnCloseUpFrontCanvas1LeftPressed(int, int) { StepCloseupKnob(1); }
void OnCloseUpFrontCanvas2LeftPressed(int, int) { StepCloseupKnob(2); }

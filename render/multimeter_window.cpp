/*
 * Runs the multimeter close-up window. A hidden back canvas holds the repainted panel and is
 * copied to the visible front canvas. The turning arrows of a hovered control are drawn onto the
 * front canvas afterwards, so every panel repaint also wipes them. Mouse moves and left presses
 * find the control under the pointer by its hit circle and which half by its row; hover flags in
 * the program state remember the control and half, so moves repaint only on a change. A press
 * steps the dial, knob or screw value, writes it into the multimeter part and redraws; pictures
 * are loaded by the created handler and released by the closing handler.
 */
#include "render/multimeter_window.h"

#include <cmath>
#include <vector>

#include "assets/assets.h"
#include "editor/canvas_editing.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "render/experiment_drawing.h"
#include "render/instrument_windows.h"

namespace {

// Both panel canvases, front and back, have this size, so CanvasCopy maps them pixel to pixel.
constexpr int kPanelWidth = 420;
constexpr int kPanelHeight = 612;
constexpr int kEmphasisedColour = 0xFF8800;
constexpr int kPlainColour = 0xC06000;
constexpr int kArrowPenStyle = 5;  // dash-dot-dot; a pen wider than one pixel draws it solid

// An id of 0 counts as not alive without asking IsUnitAlive.
bool Alive(int unit) { return unit != 0 && IsUnitAlive(unit); }

// The multimeter the window shows, or nullptr when MultimeterIndex names no part.
const Component* Multimeter() {
  const ProgramState& s = State();
  if (s.MultimeterIndex < 1 || s.MultimeterIndex > static_cast<int>(s.Experiment.Parts().size())) return nullptr;
  return &s.Experiment.Parts()[s.MultimeterIndex - 1];
}

// The same, to be changed (an edit).
Component* MultimeterToEdit() {
  ProgramState& s = State();
  // The range check is the one in Multimeter, so EditParts is indexed only after it passes.
  if (Multimeter() == nullptr) return nullptr;
  return &s.Experiment.EditParts()[s.MultimeterIndex - 1];
}

struct Stroke {
  int x1, y1, x2, y2;
};
// One turning arrow: an arc counter-clockwise in its box, and two head strokes, each given as
// drawn emphasised and plain (they differ by a pixel in places).
struct TurnArrow {
  int left, top, right, bottom;
  int fromX, fromY, toX, toY;
  Stroke headEmphasised[2];
  Stroke headPlain[2];
};
struct ArrowPair {
  TurnArrow upper;
  TurnArrow lower;
};

// In all three pairs the heads sit at the right-hand end of each arc: the upper arc starts there
// and the lower arc ends there.
const ArrowPair kDialArrows = {
    {142, 409, 278, 544, 271, 446, 150, 446, {{271, 446, 271, 430}, {271, 447, 255, 440}},
     {{271, 446, 271, 430}, {271, 447, 255, 440}}},
    {142, 409, 278, 544, 150, 507, 271, 507, {{271, 507, 271, 523}, {271, 506, 255, 513}},
     {{271, 507, 271, 523}, {271, 506, 255, 513}}},
};
const ArrowPair kKnobArrows = {
    {310, 346, 360, 396, 358, 361, 312, 361, {{358, 361, 358, 351}, {358, 361, 348, 358}},
     {{357, 361, 357, 351}, {358, 361, 348, 358}}},
    {310, 346, 360, 396, 312, 381, 358, 381, {{357, 381, 357, 391}, {357, 381, 348, 384}},
     {{357, 380, 357, 390}, {357, 380, 348, 383}}},
};
const ArrowPair kScrewArrows = {
    {189, 270, 224, 304, 221, 277, 193, 277, {{220, 278, 220, 272}, {220, 277, 215, 277}},
     {{220, 278, 220, 272}, {221, 277, 215, 277}}},
    {189, 270, 224, 304, 193, 297, 221, 297, {{220, 297, 220, 302}, {221, 296, 214, 296}},
     {{220, 297, 220, 302}, {221, 296, 214, 296}}},
};

// Emphasised arrows get the brighter colour and a 3-pixel pen, which the pen style draws solid;
// plain arrows stay 1 pixel wide and dash-dot-dot.
void DrawTurnArrow(Canvas& canvas, const TurnArrow& arrow, bool emphasised) {
  CanvasPenStyle(canvas, kArrowPenStyle);
  CanvasPenColour(canvas, emphasised ? kEmphasisedColour : kPlainColour);
  CanvasPenWidth(canvas, emphasised ? 3 : 1);
  CanvasDrawArc(canvas, arrow.left, arrow.top, arrow.right, arrow.bottom, arrow.fromX, arrow.fromY, arrow.toX,
                arrow.toY);
  for (const Stroke& s : emphasised ? arrow.headEmphasised : arrow.headPlain)
    CanvasDrawLine(canvas, s.x1, s.y1, s.x2, s.y2);
}

// Draws straight onto the front canvas, so the next DrawMultimeterPanel copy removes these arrows.
// Exactly one arrow is emphasised: the upper one only for half 1, the lower one for any other
// value.
void DrawArrowPair(const ArrowPair& pair, int half) {
  const int front = InstrumentWindows().multimeterFront;
  if (!Alive(front)) return;
  Canvas& canvas = UnitCanvas(front);
  DrawTurnArrow(canvas, pair.upper, half == 1);
  DrawTurnArrow(canvas, pair.lower, half != 1);
}

bool InsideCircle(int x, int y, int cx, int cy, int radiusSquared) {
  const double dx = x - cx;
  const double dy = y - cy;
  // A point on the edge counts as inside. For the dial, 8649 is 93 squared, so (210 + 93, 476)
  // still hits.
  return RealLessEq(dx * dx + dy * dy, radiusSquared);
}

enum class PanelControl { None, Dial, Knob, Screw };

// The circles are tested in the order dial, knob, screw, and the first one that holds the point
// wins.
PanelControl ControlAt(int x, int y) {
  if (InsideCircle(x, y, kPanelDialCentreX, kPanelDialCentreY, kPanelDialRadiusSquared)) return PanelControl::Dial;
  if (InsideCircle(x, y, kPanelKnobCentreX, kPanelKnobCentreY, kPanelKnobRadiusSquared)) return PanelControl::Knob;
  if (InsideCircle(x, y, kPanelScrewCentreX, kPanelScrewCentreY, kPanelScrewRadiusSquared))
    return PanelControl::Screw;
  return PanelControl::None;
}

// Clears the hover flags of the two other controls and names the flags of this one.
void HoverFlagsOf(PanelControl control, int*& hover, int*& upper) {
  ProgramState& s = State();
  // Moving straight from one control to another drops the old control's flags, so at most one
  // control is ever marked hovered.
  if (control != PanelControl::Dial) s.PanelDialHover = s.PanelDialHoverUpper = 0;
  if (control != PanelControl::Knob) s.PanelOhmKnobHover = s.PanelOhmKnobHoverUpper = 0;
  if (control != PanelControl::Screw) s.PanelScrewHover = s.PanelScrewHoverUpper = 0;
  // Any control other than Dial or Knob gets the screw flags; both callers handle None before they
  // call this.
  hover = control == PanelControl::Dial ? &s.PanelDialHover
          : control == PanelControl::Knob ? &s.PanelOhmKnobHover
                                          : &s.PanelScrewHover;
  upper = control == PanelControl::Dial ? &s.PanelDialHoverUpper
          : control == PanelControl::Knob ? &s.PanelOhmKnobHoverUpper
                                          : &s.PanelScrewHoverUpper;
}

void DrawArrowsOf(PanelControl control, int half) {
  if (control == PanelControl::Dial) DrawDialTurnArrows(half);
  else if (control == PanelControl::Knob) DrawOhmKnobTurnArrows(half);
  else if (control == PanelControl::Screw) DrawZeroScrewTurnArrows(half);
}

// A row equal to the LowerFrom value belongs to the lower half. The dial's centre row 476 is still
// upper, while the knob's and screw's centre rows already count as lower.
bool UpperHalf(PanelControl control, int y) {
  if (control == PanelControl::Dial) return y < kPanelDialLowerFrom;
  if (control == PanelControl::Knob) return y < kPanelKnobLowerFrom;
  return y < kPanelScrewLowerFrom;
}

bool AnyControlHovered() {
  const ProgramState& s = State();
  return s.PanelDialHover != 0 || s.PanelOhmKnobHover != 0 || s.PanelScrewHover != 0;
}

void ClearAllHover() {
  ProgramState& s = State();
  s.PanelDialHover = s.PanelDialHoverUpper = 0;
  s.PanelOhmKnobHover = s.PanelOhmKnobHoverUpper = 0;
  s.PanelScrewHover = s.PanelScrewHoverUpper = 0;
}

// Each entry is set to 0 after unloading, so the table no longer holds the released picture's
// handle.
void UnloadAll(std::vector<int32_t>& table) {
  for (int32_t& picture : table) {
    UnloadPicture(picture);
    picture = 0;
  }
}

// Positions and frames outside their tables (a damaged document) wrap like the table's ends.
void PressDial(bool upper) {
  ProgramState& s = State();
  Component* meter = MultimeterToEdit();
  if (meter == nullptr) return;
  // Going up steps 1..20 forward and wraps 20 to 1; going down steps back and wraps 1 to 20. A
  // stored position outside 1..20 jumps to 1 going up or to 20 going down.
  if (upper) s.PanelDialPosition = s.PanelDialPosition >= 20 || s.PanelDialPosition < 1 ? 1 : s.PanelDialPosition + 1;
  else s.PanelDialPosition = s.PanelDialPosition <= 1 || s.PanelDialPosition > 20 ? 20 : s.PanelDialPosition - 1;
  meter->state = s.PanelDialPosition;
  // Every press that lands on positions 2..6 resets the ohm-zero knob to 90 plus a random offset
  // (choice 2 gives 87). The panel's knob value follows, so the next knob press starts from it.
  if (s.PanelDialPosition >= 2 && s.PanelDialPosition <= 6) {
    meter->resistance = 90 + OhmZeroOffset(GetRandomNumber(1, 8));
    s.PanelOhmAdjust = meter->resistance;
  }
  // The dial changes what the meter measures, so the circuit is analysed again before the arrows
  // are drawn.
  AnalyzeCircuit();
  DrawDialTurnArrows(upper ? 1 : 0);
}

void PressKnob(bool upper) {
  ProgramState& s = State();
  Component* meter = MultimeterToEdit();
  if (meter == nullptr) return;
  // The knob steps by 0.6 between 84 and 96: 95.4 goes up to 96.0, the next press up wraps to 84,
  // and going down from 84 wraps to 96. Starting from 87, five presses up reach 90.
  if (upper) s.PanelOhmAdjust = RealLess(s.PanelOhmAdjust, 96) ? s.PanelOhmAdjust + 0.6 : 84;
  else s.PanelOhmAdjust = RealGreater(s.PanelOhmAdjust, 84) ? s.PanelOhmAdjust - 0.6 : 96;
  meter->resistance = s.PanelOhmAdjust;
  // Only the needle moves, so there is no new analysis. The panel is repainted before the arrows
  // are drawn, because the repaint would erase them.
  RedrawExperiment(0);
  DrawMultimeterPanel();
  DrawOhmKnobTurnArrows(upper ? 1 : 0);
}

void PressScrew(bool upper) {
  ProgramState& s = State();
  Component* meter = MultimeterToEdit();
  if (meter == nullptr) return;
  if (upper) {
    // Screw frames cycle through 1..10 with the same wrap as the dial. The zero angle steps by 0.6
    // between 219 and 231 and wraps like the knob, so frame and angle move together but wrap
    // independently.
    s.PanelScrewFrame = s.PanelScrewFrame >= 10 || s.PanelScrewFrame < 1 ? 1 : s.PanelScrewFrame + 1;
    s.PanelZeroAngle = RealLess(s.PanelZeroAngle, 231) ? s.PanelZeroAngle + 0.6 : 219;
  } else {
    s.PanelScrewFrame = s.PanelScrewFrame <= 1 || s.PanelScrewFrame > 10 ? 10 : s.PanelScrewFrame - 1;
    s.PanelZeroAngle = RealGreater(s.PanelZeroAngle, 219) ? s.PanelZeroAngle - 0.6 : 231;
  }
  // The part's voltage field holds the zero angle that MultimeterNeedleDegrees starts from, and
  // state2 picks the screw picture that DrawMultimeter draws.
  meter->voltage = s.PanelZeroAngle;
  meter->state2 = s.PanelScrewFrame;
  RedrawExperiment(0);
  DrawMultimeterPanel();
  DrawZeroScrewTurnArrows(upper ? 1 : 0);
}

// Both panel canvases use this definition and differ only in name and id.
UnitDefinition PanelCanvas(const char* name, int* id) {
  UnitDefinition d;
  d.name = name;
  d.kind = UnitKind::Canvas;
  d.width = kPanelWidth;
  d.height = kPanelHeight;
  d.id = id;
  return d;
}

// The id fields hold addresses inside InstrumentWindows(), which is where Alive and UnitCanvas
// look the units up.
WindowDefinition MakeMultimeterWindow() {
  InstrumentWindowUnits& u = InstrumentWindows();
  WindowDefinition w;
  w.name = "MultimeterWindow";
  w.width = 427;
  w.height = 664;
  w.id = &u.multimeter;
  w.on.created = OnMultimeterWindowCreated;
  w.on.closing = OnMultimeterWindowClosing;
  w.resizable = false;
  UnitDefinition front = PanelCanvas("MultimeterFrontCanvas", &u.multimeterFront);
  front.on.mouseMoved = OnMultimeterFrontCanvasMouseMoved;
  front.on.leftPressed = OnMultimeterFrontCanvasLeftPressed;
  w.units.push_back(front);
  UnitDefinition back = PanelCanvas("MultimeterBackCanvas", &u.multimeterBack);
  // The back canvas is never shown; DrawMultimeterPanel composes the panel on it and copies the
  // result to the front.
  back.visible = false;
  w.units.push_back(back);
  UnitDefinition status;
  status.name = "MultimeterStatusBar";
  status.kind = UnitKind::StatusBar;
  status.top = 609;
  status.width = 421;
  status.height = 20;
  status.id = &u.multimeterStatusBar;
  w.units.push_back(status);
  return w;
}

}  // namespace

const WindowDefinition& MultimeterWindowDefinition() {
  // The definition is built on the first call and kept for the rest of the program.
  static const WindowDefinition w = MakeMultimeterWindow();
  return w;
}

double OhmZeroOffset(int choice) {
  static const double kOffsets[8] = {1.8, -3.0, 1.2, -2.4, 2.4, -1.8, -1.2, 0.6};
  // Any other choice gives 0, which leaves the knob at exactly 90.
  return choice >= 1 && choice <= 8 ? kOffsets[choice - 1] : 0.0;
}

void OnMultimeterWindowCreated() {
  ProgramState& s = State();
  const int window = InstrumentWindows().multimeter;
  s.MultimeterWindowOpen = 1;
  // Shortens the window from its defined height by LayoutHeightOffset; this is skipped when the
  // window unit is not alive.
  if (Alive(window)) SetUnitHeight(window, UnitHeight(window) - s.LayoutHeightOffset);
  // The raw bytes are kept in the state tables and each picture is then loaded from them. Dial
  // pictures 1..20 and screw pictures 1..10 are loaded in one shared loop.
  for (int i = 1; i <= 20; ++i) s.PanelDialImages[i - 1] = AssetBytes(AssetTable::PanelDialImages, i);
  for (int i = 1; i <= 10; ++i) s.PanelScrewImages[i - 1] = AssetBytes(AssetTable::PanelScrewImages, i);
  s.MultimeterPanelBackground = LoadPicture(AssetBytes(AssetTable::MultimeterPanelBackground, 1));
  for (int i = 1; i <= 20; ++i) {
    s.PanelDialPictures[i - 1] = LoadPicture(s.PanelDialImages[i - 1]);
    if (i <= 10) s.PanelScrewPictures[i - 1] = LoadPicture(s.PanelScrewImages[i - 1]);
  }
  // Seeding from the part makes the first press step from the meter's current dial, screw frame,
  // zero angle and knob. With no multimeter the panel keeps its old values, and
  // DrawMultimeterPanel draws nothing.
  if (const Component* meter = Multimeter()) {
    s.PanelDialPosition = meter->state;
    s.PanelScrewFrame = meter->state2;
    s.PanelZeroAngle = meter->voltage;
    s.PanelOhmAdjust = meter->resistance;
  }
  DrawMultimeterPanel();
}

void OnMultimeterWindowClosing() {
  ProgramState& s = State();
  s.MultimeterWindowOpen = 0;
  // The background and both picture tables are released, and their entries are set to 0.
  UnloadPicture(s.MultimeterPanelBackground);
  s.MultimeterPanelBackground = 0;
  UnloadAll(s.PanelDialPictures);
  UnloadAll(s.PanelScrewPictures);
}

void DrawMultimeterPanel() {
  ProgramState& s = State();
  const InstrumentWindowUnits& u = InstrumentWindows();
  const Component* meter = Multimeter();
  // All four must hold: a missing part, or any of the three units not alive, returns before
  // anything is changed, the title included.
  if (meter == nullptr || !Alive(u.multimeter) || !Alive(u.multimeterBack) || !Alive(u.multimeterFront)) return;
  SetWindowTitle(u.multimeter, meter->label + "设置面板");

  Canvas& back = UnitCanvas(u.multimeterBack);
  CanvasClear(back);  // a background that failed to decode leaves no stale arrows behind
  CanvasDrawPicture(back, s.MultimeterPanelBackground, 0, 0);
  // The screw frame and dial position drawn here are the panel values that the press handlers
  // step.
  CanvasDrawPicture(back, TablePicture(s.PanelScrewPictures, s.PanelScrewFrame), 182, 262);
  CanvasDrawPicture(back, TablePicture(s.PanelDialPictures, s.PanelDialPosition), 117, 384, 186, 186);

  // extraValue goes straight to Cosine and Sine as the needle angle. The needle pivots at (209,
  // 256), is 200 long, and starts where it crosses row 218, which is 38 above the pivot; hence the
  // 38 / tan term.
  const double a = meter->extraValue;
  // Truncated toward zero; 64-bit, as a needle near level starts far out.
  const long long tipX = FloorPosition(std::trunc(Cosine(a) * 200 + 209));
  const long long tipY = FloorPosition(std::trunc(Sine(a) * 200 + 256));
  const long long startX = FloorPosition(std::trunc(209 - 38 / Tangent(a)));
  CanvasPenStyle(back, 1);
  CanvasPenWidth(back, 1);
  CanvasPenColour(back, 0x0000FF);
  CanvasDrawLine(back, startX, 218, tipX, tipY);

  // The finished panel replaces the whole front canvas, which also removes any turning arrows
  // drawn there.
  CanvasCopy(back, UnitCanvas(u.multimeterFront));
}

void DrawDialTurnArrows(int half) { DrawArrowPair(kDialArrows, half); }
void DrawOhmKnobTurnArrows(int half) { DrawArrowPair(kKnobArrows, half); }
void DrawZeroScrewTurnArrows(int half) { DrawArrowPair(kScrewArrows, half); }

void OnMultimeterFrontCanvasMouseMoved(int x, int y) {
  const PanelControl control = ControlAt(x, y);
  if (control == PanelControl::None) {
    // Leaving all controls repaints once to wipe the arrows, and only when some control was
    // hovered.
    if (AnyControlHovered()) DrawMultimeterPanel();
    ClearAllHover();
    return;
  }
  int* hover = nullptr;
  int* upperFlag = nullptr;
  HoverFlagsOf(control, hover, upperFlag);
  const bool upper = UpperHalf(control, y);
  // Only entering the control or changing halves redraws.
  if (*hover == 0 || (*upperFlag == 1) != upper) {
    // The panel is repainted first to remove the previous arrows, then this control's arrows are
    // drawn for the current half.
    DrawMultimeterPanel();
    DrawArrowsOf(control, upper ? 1 : 0);
  }
  *upperFlag = upper ? 1 : 0;
  *hover = 1;
}

// Unlike a move, a press always acts. The flags are set first, so a later move in the same half
// does not redraw the arrows the press has just drawn.
void OnMultimeterFrontCanvasLeftPressed(int x, int y) {
  const PanelControl control = ControlAt(x, y);
  if (control == PanelControl::None) {
    if (AnyControlHovered()) DrawMultimeterPanel();
    ClearAllHover();
    return;
  }
  int* hover = nullptr;
  int* upperFlag = nullptr;
  HoverFlagsOf(control, hover, upperFlag);
  const bool upper = UpperHalf(control, y);
  *hover = 1;
  *upperFlag = upper ? 1 : 0;
  // HoverFlagsOf has already cleared the other controls' flags, so only the pressed control counts
  // as hovered afterwards.
  if (control == PanelControl::Dial) PressDial(upper);
  else if (control == PanelControl::Knob) PressKnob(upper);
  else PressScrew(upper);
}

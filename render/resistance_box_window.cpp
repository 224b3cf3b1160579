/*
 * Drives the resistance box panel, a fixed window whose canvas shows five knobs as 100-pixel digit
 * pictures. ShowResistanceBoxWindow opens or refreshes it for one part. The created handler loads
 * the ten digit pictures and draws from the settings group's resistance entry, and the closing
 * handler unloads them. A left press records which knob ring and ring position were hit. A release
 * on another position of the same ring turns that knob, rebuilds the value from the digits kept in
 * ResistanceBoxKnobDigits, redraws, writes the value to the part and re-analyses the circuit.
 */
#include "render/resistance_box_window.h"

#include <cmath>

#include "app/main_window.h"
#include "assets/assets.h"
#include "editor/canvas_editing.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/units.h"
#include "render/instrument_windows.h"
#include "settings/settings_group.h"

namespace {

// Where one knob sits: pictureX and pictureY are the top left corner of its digit picture, and
// centreX and centreY are the centre its ring is measured from in hit tests.
struct Knob {
  const char* name;
  int pictureX, pictureY;
  int centreX, centreY;
};
// In hit-test order, which is also the order of ResistanceBoxKnobDigits.
const Knob kKnobs[5] = {
    {kTenthsKnob, 116, 186, 165, 238},   {kUnitsKnob, 282, 186, 331, 238},
    {kTensKnob, 33, 23, 82, 74},         {kHundredsKnob, 199, 23, 248, 74},
    {kThousandsKnob, 367, 23, 416, 74},
};
constexpr int kKnobSide = 100;
// Sector edges lie on the horizontal and at 36 and 72 degrees either side of it. That makes ten
// sectors of 36 degrees, with positions 0 and 5 centred straight below and straight above the
// centre.
constexpr double kTan36 = 0.7265425;
constexpr double kTan72 = 3.0776835;

// A unit id of 0 counts as dead without IsUnitAlive being asked.
bool Alive(int unit) { return unit != 0 && IsUnitAlive(unit); }

// A position before the start or past the end reads as 0, which is how a value with fewer than
// four whole digits gets zero on its upper knobs.
int DigitOf(const Text& text, int position) {
  if (position < 1 || position > TextLength(text)) return 0;
  return ToInt(ToNumber(TextMid(text, position, 1)));
}

// Ring position of a point at (dx, dy) from a knob's centre, by the sector table.
int RingPosition(double dx, double dy) {
  // Positive dy means the point lies below the centre. Examples: dx 10, dy 40 gives steep 4, at
  // least tan 72, so position 0. dx 40, dy 20 gives r 0.5, below tan 36, so position 2. dx -40, dy
  // -20 gives r 0.5 with dy negative, so position 7.
  const double steep = dy / std::fabs(dx);  // +-inf straight above or below the centre
  if (RealGreater(dy, 0) && RealGreaterEq(steep, kTan72)) return 0;
  if (RealLess(dy, 0) && RealLess(steep, -kTan72)) return 5;
  if (RealGreater(dx, 0)) {
    const double r = dy / dx;
    if (RealGreater(dy, 0) && RealGreaterEq(r, kTan36) && RealLess(r, kTan72)) return 1;
    if (RealGreaterEq(dy, 0) && RealLess(r, kTan36)) return 2;
    if (RealLess(dy, 0) && RealGreaterEq(r, -kTan36)) return 3;
    if (RealLess(dy, 0) && RealGreaterEq(r, -kTan72) && RealLess(r, -kTan36)) return 4;
  } else if (RealLess(dx, 0)) {
    const double r = dy / dx;
    if (RealLess(dy, 0) && RealGreater(r, kTan36)) return 6;
    if (RealLess(dy, 0) && RealLessEq(r, kTan36)) return 7;
    if (RealGreaterEq(dy, 0) && RealGreater(r, -kTan36)) return 8;
    if (RealGreater(dy, 0) && RealLessEq(r, -kTan36)) return 9;
  }
  // Reached only when dx and dy are both zero, where steep is not a number. The ring test in
  // HitResistanceBoxKnob never lets such a point through.
  return -1;
}

void DrawKnob(Canvas& canvas, int knob, int digit) {
  const ProgramState& s = State();
  // A digit outside 0..9 gives picture handle 0 instead of reading past the table.
  const int picture = digit >= 0 && digit <= 9 ? s.BoxDigitPictures[digit] : 0;
  // Drawn with PictureMode::Or, so DrawResistanceBoxPanel clears a knob's square before it draws a
  // changed digit there.
  CanvasDrawPicture(canvas, picture, kKnobs[knob].pictureX, kKnobs[knob].pictureY, kKnobSide, kKnobSide,
                    PictureMode::Or);
}

UnitDefinition MakeUnit(const char* name, UnitKind kind, int top, int width, int height, int* id) {
  UnitDefinition d;
  d.name = name;
  d.kind = kind;
  d.top = top;
  d.width = width;
  d.height = height;
  d.id = id;
  return d;
}

WindowDefinition MakeResistanceBoxWindow() {
  InstrumentWindowUnits& u = InstrumentWindows();
  WindowDefinition w;
  w.name = "ResistanceBoxWindow";
  w.width = 506;
  w.height = 380;
  w.id = &u.resistanceBox;
  w.on.created = OnResistanceBoxWindowCreated;
  w.on.closing = OnResistanceBoxWindowClosing;
  w.resizable = false;
  UnitDefinition canvas = MakeUnit("ResistanceBoxCanvas", UnitKind::Canvas, 0, 500, 330, &u.resistanceBoxCanvas);
  canvas.on.leftPressed = OnResistanceBoxCanvasLeftPressed;
  canvas.on.leftReleased = OnResistanceBoxCanvasLeftReleased;
  w.units.push_back(canvas);
  w.units.push_back(
      MakeUnit("ResistanceBoxStatusBar", UnitKind::StatusBar, 341, 500, 20, &u.resistanceBoxStatusBar));
  return w;
}

}  // namespace

const WindowDefinition& ResistanceBoxWindowDefinition() {
  static const WindowDefinition w = MakeResistanceBoxWindow();
  return w;
}

void ShowResistanceBoxWindow(int index, const Text& title) {
  ProgramState& s = State();
  // index is 1-based. An index out of range leaves the window and ResistanceBoxWindowPart as they
  // were.
  if (index < 1 || index > static_cast<int>(s.Experiment.Parts().size())) return;
  s.ResistanceBoxWindowPart = s.Experiment.Parts()[index - 1].name;
  // An open window gets no second created handler, so its knobs are redrawn here from the part's
  // own resistance. A newly loaded window draws from the settings group's resistance entry
  // instead.
  if (s.ResistanceBoxWindowOpen == 1) {
    DrawResistanceBoxPanel(s.Experiment.Parts()[index - 1].resistance);
    if (Alive(InstrumentWindows().resistanceBox)) SetFocusToUnit(InstrumentWindows().resistanceBox);
  } else {
    LoadWindow(ResistanceBoxWindowDefinition());
  }
  const int window = InstrumentWindows().resistanceBox;
  if (!Alive(window)) return;
  SetWindowTitle(window, title);
  const ScreenRect area = GetWindowRect(GetWindowHandle(MainWindow().displayCanvas));
  // The window's right and bottom edges meet those of the display canvas. An edge that would fall
  // off screen is pinned at 0.
  const int left = area.right - UnitWidth(window);
  const int top = area.bottom - UnitHeight(window);
  SetUnitLeft(window, left < 0 ? 0 : left);
  SetUnitTop(window, top < 0 ? 0 : top);
}

void OnResistanceBoxWindowCreated() {
  ProgramState& s = State();
  const InstrumentWindowUnits& u = InstrumentWindows();
  // Resetting the flag makes the first drawing paint all five knobs, rather than compare with
  // digits left over from an earlier opening.
  s.ResistanceBoxWindowOpen = 1;
  s.ResistanceBoxKnobsDrawn = 0;
  if (Alive(u.resistanceBox)) SetUnitHeight(u.resistanceBox, UnitHeight(u.resistanceBox) - s.LayoutHeightOffset);
  if (Alive(u.resistanceBoxCanvas))
    CanvasBackPicture(UnitCanvas(u.resistanceBoxCanvas), AssetBytes(AssetTable::ResistanceBoxFace, 1));
  const int edit = SettingsGroup().resistanceEdit;
  const double value = Alive(edit) ? ToNumber(EditText(edit)) : 0.0;
  // The pictures must exist before the drawing below, which looks them up by digit. Asset entries
  // 1..10 become the pictures for digits 0..9.
  for (int i = 1; i <= 10; ++i) {
    s.BoxDigitImages[i - 1] = AssetBytes(AssetTable::BoxDigitImages, i);
    s.BoxDigitPictures[i - 1] = LoadPicture(s.BoxDigitImages[i - 1]);
  }
  DrawResistanceBoxPanel(value);
}

void OnResistanceBoxWindowClosing() {
  ProgramState& s = State();
  s.ResistanceBoxWindowOpen = 0;
  for (int32_t& picture : s.BoxDigitPictures) {
    UnloadPicture(picture);
    picture = 0;
  }
}

// For the text 1234.56 the digits are tenths 5, units 4, tens 3, hundreds 2 and thousands 1. For 7
// there is no point, so the last character is the units digit and tens to thousands fall before
// the start and read 0.
void ResistanceBoxDigits(double value, int digits[5]) {
  const Text t = ToText(value);
  const int point = FindText(t, ".");
  int last = TextLength(t);  // the units digit's place
  digits[0] = 0;
  if (point > 0) {
    digits[0] = DigitOf(t, point + 1);
    last = point - 1;
  }
  for (int k = 1; k <= 4; ++k) digits[k] = DigitOf(t, last - (k - 1));
}

void DrawResistanceBoxPanel(double value) {
  ProgramState& s = State();
  const InstrumentWindowUnits& u = InstrumentWindows();
  if (!Alive(u.resistanceBoxCanvas)) return;
  int digits[5];
  ResistanceBoxDigits(value, digits);

  Canvas& canvas = UnitCanvas(u.resistanceBoxCanvas);
  if (s.ResistanceBoxKnobsDrawn == 0) {
    // The first drawing paints every knob, from thousands down to tenths, without clearing.
    for (int k = 4; k >= 0; --k) DrawKnob(canvas, k, digits[k]);
    s.ResistanceBoxKnobsDrawn = 1;
  } else {
    // Later drawings clear and redraw only the knobs whose digit differs from the last one drawn,
    // so an unchanged value redraws nothing.
    for (int k = 0; k < 5; ++k) {
      if (digits[k] == s.ResistanceBoxKnobDigits[k]) continue;
      CanvasClear(canvas, kKnobs[k].pictureX, kKnobs[k].pictureY, kKnobSide, kKnobSide);
      DrawKnob(canvas, k, digits[k]);
    }
  }
  // The release handler turns these remembered digits, not the settings text.
  for (int k = 0; k < 5; ++k) s.ResistanceBoxKnobDigits[k] = digits[k];
  if (Alive(u.resistanceBoxStatusBar))
    StatusBarSetText(u.resistanceBoxStatusBar, 1,
                     "当前阻值为：" + ToText(value) + "Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
}

void HitResistanceBoxKnob(int x, int y, Text& knob, int& position) {
  for (const Knob& k : kKnobs) {
    // Reset for each knob, so a point that misses every ring ends with the empty name and -1. The
    // first knob in table order whose ring holds the point wins.
    knob.clear();
    position = -1;
    const double dx = x - k.centreX;
    const double dy = y - k.centreY;
    const double d2 = dx * dx + dy * dy;
    // 1089 and 3136 are 33 and 56 squared, so the ring test needs no square root.
    if (RealGreaterEq(d2, 1089) && RealLessEq(d2, 3136)) {
      knob = k.name;
      position = RingPosition(dx, dy);
      return;
    }
  }
}

// Adding 10 before the second modulo keeps a negative sum in 0..9. Digit 0 dragged from position 0
// to 7 gives -7 % 10 = -7, then 3. Digit 3 dragged from 2 to 0 gives 5.
int TurnedKnobDigit(int digit, int from, int to) { return ((digit + from - to) % 10 + 10) % 10; }

void OnResistanceBoxCanvasLeftPressed(int x, int y) {
  ProgramState& s = State();
  HitResistanceBoxKnob(x, y, s.ResistanceBoxPressedKnob, s.ResistanceBoxPressedDigit);
}

void OnResistanceBoxCanvasLeftReleased(int x, int y) {
  ProgramState& s = State();
  if (s.ResistanceBoxPressedKnob.empty() || s.ResistanceBoxPressedDigit == -1) return;
  Text knob;
  int position = -1;
  HitResistanceBoxKnob(x, y, knob, position);
  // The release must land on the ring of the knob that was pressed, at a different position;
  // anything else leaves every knob as it was.
  if (knob.empty() || position == -1 || position == s.ResistanceBoxPressedDigit ||
      knob != s.ResistanceBoxPressedKnob)
    return;
  int digits[5];
  for (int k = 0; k < 5; ++k) {
    digits[k] = s.ResistanceBoxKnobDigits[k];
    if (knob == kKnobs[k].name) digits[k] = TurnedKnobDigit(digits[k], s.ResistanceBoxPressedDigit, position);
  }
  // Example: digits {5, 4, 3, 2, 1}, tenths first, give 1000 + 200 + 30 + 4 + 0.5 = 1234.5.
  const double value = digits[4] * 1000.0 + digits[3] * 100.0 + digits[2] * 10.0 + digits[1] + digits[0] / 10.0;
  DrawResistanceBoxPanel(value);

  // The settings group takes the value only while the selected part is the box this window belongs
  // to.
  const int selected = s.SelectedComponentIndex;
  if (selected > 0 && selected <= static_cast<int>(s.Experiment.Parts().size()) &&
      s.Experiment.Parts()[selected - 1].name == s.ResistanceBoxWindowPart) {
    const int edit = SettingsGroup().resistanceEdit;
    if (Alive(edit)) {
      SetEditTextColour(edit, 0);
      SetEditText(edit, ToText(value));
    }
  }
  const ComponentList& parts = s.Experiment.Parts();
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].name != s.ResistanceBoxWindowPart) continue;
    // Only the first part bearing the window's name is changed, and the circuit is analysed once.
    s.Experiment.EditParts()[i].resistance = value;
    AnalyzeCircuit();
    return;
  }
}

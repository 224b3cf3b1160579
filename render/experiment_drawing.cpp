/*
 * Draws the experiment bench onto a back canvas and then copies the finished frame to the display
 * canvas in one step. RedrawExperiment clears the back canvas and draws in a fixed order: every
 * part in list order, then all wires, the multimeter, the wire being drawn and the zeroing marker.
 * While the parts are drawn, needle meters store their needle angle and, when readings are asked
 * for, add sentences to per-group texts. Those texts then become the circuit hint shown in the
 * hint box. Picture slots and label offsets are looked up from the part's kind and state; an
 * unknown state gives slot 0 or no label.
 */
#include "render/experiment_drawing.h"

#include "app/main_window.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "render/meter_drawing.h"
#include "render/instrument_refresh.h"
#include "render/picture_tables.h"
#include "render/multimeter_drawing.h"
#include "render/reading_texts.h"

namespace {

// Last text given to the hint box. HintBoxText reloads it from the control whenever the control is
// alive, so it only holds its own value when there is no control.
Text g_hintBoxText;

// Index 0 serves the back canvas and 1 the display canvas. A width of 0 marks a canvas not yet
// created, so each is made at the experiment size on first use and kept afterwards.
Canvas& StandInCanvas(int which) {
  static Canvas canvases[2];
  Canvas& canvas = canvases[which];
  if (canvas.width == 0) CanvasCreate(canvas, kExperimentCanvasWidth, kExperimentCanvasHeight);
  return canvas;
}

bool FlamesOn() {
  const ProgramState& s = State();
  return s.ShortCircuit == 1 && s.ShortHintTextOnly == 0;
}

// Positions are 64-bit here: a part's position plus an offset need not fit an int.
void DrawSlot(Canvas& canvas, int slot, long long x, long long y, int width, int height, PictureMode mode) {
  CanvasDrawPicture(canvas, TablePicture(State().ComponentPictures, slot), x, y, width, height, mode);
}

void DrawFlame(Canvas& canvas, long long x, long long y) {
  CanvasDrawPicture(canvas, State().FlamePicture, x, y, 35, 57, PictureMode::WhiteTransparent);
}

// The power source with its two flames when they are on: drawn before the dry cells (which
// cover them where they overlap), after the other sources.
void DrawPowerSource(Canvas& canvas, const Component& p, bool flamesOn) {
  const long long x = p.x;
  const long long y = p.y;
  // Slot 0 comes from a state outside 0..7, and nothing is drawn for it, not even the flames.
  const int slot = PowerSourcePictureSlot(p.state, p.state2);
  if (slot == 0) return;
  switch (p.state) {
    case 0:
      DrawSlot(canvas, slot, x, y, 75, 110, PictureMode::Copy);
      if (flamesOn) {
        DrawFlame(canvas, x + 4, y - 52);
        DrawFlame(canvas, x + 37, y - 52);
      }
      return;
    case 1:
    case 2:
    case 3:
    case 4: {
      // The picture widens by 72 per cell. For example, state 3 gives width 216 and a right flame
      // at x+199. State 4 puts the right flame at 272 rather than the 271 the formula would give.
      const int width = 72 * p.state;
      if (flamesOn) {
        DrawFlame(canvas, x - 17, y - 38);
        DrawFlame(canvas, x + (p.state == 4 ? 272 : width - 17), y - 38);
      }
      DrawSlot(canvas, slot, x, y, width, 34, PictureMode::WhiteTransparent);
      return;
    }
    default:
      break;
  }
  // Accumulators 5..7: flames stand on the two poles of the picture drawn.
  static const int kFlames[3][2][4] = {
      {{98, 3, 21, -9}, {22, -6, 99, 6}},
      {{99, 3, 121, -10}, {120, -8, 99, 7}},
      {{98, 3, 67, -36}, {68, -34, 98, 6}},
  };
  DrawSlot(canvas, slot, x, y, 200, 200, PictureMode::WhiteTransparent);
  if (!flamesOn) return;
  // States 5..7 pick rows 0..2, and any nonzero state2 picks the second pair. For example, state 6
  // with state2 0 puts flames at (x+99, y+3) and (x+121, y-10).
  const int* f = kFlames[p.state - 5][p.state2 == 0 ? 0 : 1];
  DrawFlame(canvas, x + f[0], y + f[1]);
  DrawFlame(canvas, x + f[2], y + f[3]);
}

// The test stand: bench, right clip, the clamped metal wire, then the left clip over its end.
// A diameter or material outside the table leaves the pen as it was.
void DrawTestStand(Canvas& canvas, const Component& t) {
  const long long x = t.x;
  const long long y = t.y;
  DrawSlot(canvas, 63, x, y, 578, 48, PictureMode::WhiteTransparent);
  // The right clip sits state2 pixels from the bench's left and the left clip sits state pixels
  // from it. The wire runs from x+state+35 to x+state2+8 at y+17, so the left clip, drawn last,
  // covers the wire's left end.
  DrawSlot(canvas, 65, x + t.state2, y, 40, 48, PictureMode::WhiteTransparent);
  const double diameter = t.ratedCurrent;
  // The diameter is read from ratedCurrent. Up to 2 gives pen width 1, up to 4 gives 2 and up to 6
  // gives 3; for example, 3 gives 2.
  if (RealLessEq(diameter, 2)) {
    CanvasPenWidth(canvas, 1);
  } else if (RealLessEq(diameter, 4)) {
    CanvasPenWidth(canvas, 2);
  } else if (RealLessEq(diameter, 6)) {
    CanvasPenWidth(canvas, 3);
  }
  static const int kMaterialColours[5] = {0x6E6260, 0x7D8B9D, 0x9C928B, 0xD0CCCB, 0x6C8DBE};
  for (int material = 1; material <= 5; ++material) {
    // The material is read from voltage: values 1..5 select colour material-1, and any other value
    // matches none.
    if (RealEqual(t.voltage, material)) CanvasPenColour(canvas, kMaterialColours[material - 1]);
  }
  CanvasDrawLine(canvas, x + t.state + 35, y + 17, x + t.state2 + 8, y + 17);
  DrawSlot(canvas, 64, x + t.state, y, 36, 48, PictureMode::WhiteTransparent);
}

void DrawPolyline(Canvas& canvas, const std::vector<WirePoint>& points) {
  // A list with fewer than two points draws nothing.
  for (size_t i = 1; i < points.size(); ++i) {
    CanvasDrawLine(canvas, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  }
}

// Sentences gathered during one redraw, one text per group. ComposeCircuitHint combines them after
// the frame is copied.
struct ReadingTexts {
  Text voltmeters;
  Text galvanometers;
  Text ammeters;
  Text multimeter;
};

// The meters DrawMeter draws; the multimeter's needle is drawn after the wires.
bool IsNeedleMeterKind(const Text& kind) { return DrawingRewritesNeedleAngle(kind) && kind != kKindMultimeter; }

// The reading step of one needle meter, run right after it is drawn.
void MeterReadingStep(int index, int withReadings, ReadingTexts& texts) {
  ExperimentLists& experiment = State().Experiment;
  const Component& m = experiment.Parts()[index - 1];
  const bool voltmeter = m.kind == kKindDualVoltmeter || m.kind == kKindSingleVoltmeter;
  // Both voltmeter kinds go to the voltmeters group, a galvanometer to its own group, and any
  // other needle meter to the ammeters group.
  Text* group = voltmeter ? &texts.voltmeters : m.kind == kKindGalvanometer ? &texts.galvanometers : &texts.ammeters;
  // This runs on every redraw, whether readings are wanted or not. A meter out of circuit has one
  // of its readings set to 0.0 each time: voltmeters keep their readCurrent and other meters their
  // readVoltage.
  if (m.inCircuit != 1) {
    if (voltmeter) {
      experiment.SetReadings(index, m.readCurrent, 0.0);
    } else {
      experiment.SetReadings(index, 0.0, m.readVoltage);
    }
  }
  if (withReadings != 1) return;
  if (m.inCircuit == 1) {
    // The range passed with the reading is the rated voltage for voltmeters and the rated current
    // for the others.
    const double range = voltmeter ? m.ratedVoltage : m.ratedCurrent;
    *group += ReadingSentence(m.label, MeterReadingMessage(m.kind, m.readCurrent, m.readVoltage, range));
  } else if (IsComponentWired(m.name)) {
    *group += ReadingSentence(m.label, "某端空接或者与无效电路连接。");
  }
  RefreshMeterCloseUpOf(m.name);
}

void MultimeterReadingStep(const Component& m, ReadingTexts& texts) {
  // There is only one multimeter, so its sentence is assigned rather than appended. A dial with no
  // mode produces no sentence either way.
  const MultimeterMode mode = MultimeterModeOfDial(m.state);
  if (m.inCircuit == 1) {
    if (mode != kMultimeterNoMode) {
      texts.multimeter =
          ReadingSentence(m.label, MultimeterReadingMessage(m.state, m.readCurrent, m.readVoltage, m.readResistance));
    }
    return;
  }
  if (mode == kMultimeterNoMode || !IsComponentWired(kMultimeterName)) return;
  // When the multimeter is out of circuit but wired, ohms mode gets the shorter sentence and every
  // other mode gets the one the needle meters use.
  texts.multimeter = ReadingSentence(m.label, mode == kMultimeterOhms ? "某端空接。" : "某端空接或者与无效电路连接。");
}

void RefreshHintBox() {
  const ProgramState& s = State();
  // While there are no wires, the default placement hint replaces the circuit hint.
  if (!s.Experiment.Wires().empty()) {
    SetHintBoxText(FilterCircuitHint(s.CircuitHintsHidden, s.CircuitHintText));
  } else {
    SetHintBoxText(s.DefaultPlacementHint);
  }
}

// One part of step 3, with its label.
void DrawExperimentPart(Canvas& back, int index, bool flamesOn, int withReadings, ReadingTexts& texts) {
  ProgramState& s = State();
  const Component& part = s.Experiment.Parts()[index - 1];
  const Text& kind = part.kind;
  if (kind == kKindPowerSource) {
    DrawPowerSource(back, part, flamesOn);
  } else if (kind == kKindRheostat) {
    DrawRheostat(part.x, part.y, part.state);
  } else if (kind == kKindTestStand) {
    DrawTestStand(back, part);
  } else if (IsNeedleMeterKind(kind)) {
    s.Experiment.SetNeedleAngle(index, DrawMeter(index));
    MeterReadingStep(index, withReadings, texts);
  } else {
    // This runs before PartPictureSlot reads the part, so whatever the call changes is what gets
    // drawn.
    if (part.inCircuit != 1) s.Experiment.ShowLampUnlit(index);
    const int slot = PartPictureSlot(part);
    int width = 0;
    int height = 0;
    ComponentPictureSize(slot, width, height);
    DrawSlot(back, slot, part.x, part.y, width, height, PictureMode::Copy);
  }
  if (s.ShowPartLabels != 1) return;
  long long lx = 0;
  long long ly = 0;
  // Kinds and states for which ComponentLabelPosition finds no place get no label.
  if (ComponentLabelPosition(part, flamesOn, lx, ly)) DrawComponentLabel(back, part.label, part.labelAscii, lx, ly);
}

}  // namespace

int TablePicture(const std::vector<int>& table, int slot) {
  // Slots count from 1, so slot 1 reads table[0]. Slot 0, a negative slot, or one past the table's
  // end gives 0.
  if (slot < 1 || slot > static_cast<int>(table.size())) return 0;
  return table[slot - 1];
}

int PowerSourcePictureSlot(int state, int state2) {
  static const int kFirst[8] = {1, 23, 24, 25, 26, 50, 51, 52};
  static const int kSecond[8] = {2, 27, 28, 29, 30, 53, 54, 55};
  if (state < 0 || state > 7) return 0;
  // For example, state 5 with a nonzero state2 gives 53, and state 0 with state2 0 gives 1.
  return state2 == 0 ? kFirst[state] : kSecond[state];
}

int PartPictureSlot(const Component& part) {
  const Text& kind = part.kind;
  const int state = part.state;
  if (kind == kKindSwitch) return state == 0 ? 3 : state == 1 ? 4 : 0;
  // Each kind accepts only its listed states and returns 0 for any other.
  if (kind == kKindDoubleThrow) return state >= 0 && state <= 3 ? 33 + state : 0;
  if (kind == kKindLamp) return state >= 0 && state <= 5 ? 5 + state : 0;
  if (kind == kKindTemperatureLamp) return state >= 0 && state <= 5 ? 57 + state : 0;
  if (kind == kKindBell) return 37;
  if (kind == kKindResistor) return state == 0 ? 11 : state == 1 ? 66 : 0;
  if (kind == kKindResistanceBox) return 31;
  if (kind == kKindMotor) return part.picture >= 14 && part.picture <= 17 ? part.picture : 0;
  if (kind == kKindTerminalPost) return 56;
  if (kind == kKindDiode) {
    int colour = -1;
    for (int c = 0; c <= 2; ++c) {
      if (RealEqual(part.voltage, c)) colour = c;
    }
    if (colour < 0 || (part.state2 != 0 && part.state2 != 1)) return 0;
    // The colour comes from voltage 0..2 and state2 must be 0 or 1, so the result lies in 38..49.
    // For example, colour 1, state2 1 and a nonzero state give 38+4+2+1 = 45.
    return 38 + 4 * colour + 2 * part.state2 + (state == 0 ? 0 : 1);
  }
  return 0;
}

bool ComponentLabelPosition(const Component& part, bool flamesOn, long long& x, long long& y) {
  const Text& kind = part.kind;
  const long long px = part.x;
  const long long py = part.y;
  auto at = [&](int dx, int dy) {
    x = px + dx;
    y = py + dy;
    return true;
  };
  if (kind == kKindPowerSource) {
    switch (part.state) {
      case 0:
        // A label of at most two characters starts at 29 instead of 20. It is lifted 5 pixels
        // higher while the flames are on.
        return at(TextLength(part.label) <= 2 ? 29 : 20, flamesOn ? -50 : -45);
      case 1:
      case 2:
      case 3:
      case 4:
        return at(30, -45);
      case 5:
        return at(75, -10);
      case 6:
        return at(55, -30);
      case 7:
        return at(50, -45);
      default:
        return false;
    }
  }
  if (kind == kKindSwitch || kind == kKindDoubleThrow) return at(55, 90);
  if (kind == kKindLamp || kind == kKindTemperatureLamp) return at(70, 123);
  if (kind == kKindResistor) {
    if (part.state == 0) return at(40, -22);
    if (part.state == 1) return at(60, -19);
    return false;
  }
  if (kind == kKindRheostat) return at(20, -20);
  if (kind == kKindMotor) return at(50, 120);
  if (IsNeedleMeterKind(kind)) return at(8, -24);
  if (kind == kKindMultimeter) return at(0, -16);
  if (kind == kKindTestStand) return at(280, 55);
  if (kind == kKindDiode) return at(77, 85);
  // Every other kind, including an unrecognised one, gets this offset.
  return at(0, -13);
}

void RedrawExperiment(int withReadings) {
  ProgramState& s = State();
  Canvas& back = ExperimentBackCanvas();
  // Each redraw starts from an empty canvas, so everything on the frame is drawn anew.
  CanvasClear(back);

  // With no parts, the hint box is left as it was, and the multimeter and the wire in progress are
  // not drawn.
  if (s.Experiment.Parts().empty()) {
    if (s.ManualZeroing == 1) CanvasDrawPicture(back, s.ManualZeroMarker, 2, 2, 5, 5, PictureMode::WhiteTransparent);
    CanvasCopy(back, ExperimentDisplayCanvas());
    return;
  }

  const bool flamesOn = FlamesOn();
  ReadingTexts texts;
  // Parts are drawn by 1-based index in list order, so a later part covers an earlier one where
  // they overlap.
  for (int i = 1; i <= static_cast<int>(s.Experiment.Parts().size()); ++i) {
    DrawExperimentPart(back, i, flamesOn, withReadings, texts);
  }

  // Wires come after every part so that they lie on top of the parts. Each wire sets its own
  // colour; the width is set once for all of them.
  CanvasPenWidth(back, s.WireThickness);
  for (const Wire& wire : s.Experiment.Wires()) {
    if (wire.points.empty()) continue;
    CanvasPenColour(back, wire.colour);
    DrawPolyline(back, wire.points);
  }

  // A document can name a multimeter index that the list does not hold: draw no multimeter.
  if (s.MultimeterIndex > 0 && s.MultimeterIndex <= static_cast<int>(s.Experiment.Parts().size())) {
    // The reading is taken before DrawMultimeter, and its angle is then stored at the multimeter's
    // index.
    if (withReadings == 1) MultimeterReadingStep(s.Experiment.Parts()[s.MultimeterIndex - 1], texts);
    s.Experiment.SetNeedleAngle(s.MultimeterIndex, DrawMultimeter());
    if (withReadings == 1 && s.MultimeterWindowOpen == 1) RefreshMultimeterPanel();
  }

  if (s.WireDrawing == 1) {
    CanvasPenWidth(back, s.WireThickness);
    CanvasPenColour(back, s.WireColour);
    DrawPolyline(back, s.WireInProgressPoints);
  }

  if (s.ManualZeroing == 1) CanvasDrawPicture(back, s.ManualZeroMarker, 2, 2, 5, 5, PictureMode::WhiteTransparent);

  // The display receives the finished frame in one copy, before the hint is composed.
  CanvasCopy(back, ExperimentDisplayCanvas());

  // Without readings, the earlier CircuitHintText stays and is shown again by RefreshHintBox.
  if (withReadings == 1) {
    s.CircuitHintText =
        ComposeCircuitHint(s.AnalysisStatus, texts.voltmeters, texts.galvanometers, texts.ammeters, texts.multimeter);
  }
  RefreshHintBox();
}

void SetHintBoxText(const Text& text) {
  g_hintBoxText = text;
  const int hintBox = MainWindow().hintBox;
  // The text is cached in any case. The control is written only when its unit is nonzero and
  // alive.
  if (hintBox != 0 && IsUnitAlive(hintBox)) SetRichEditText(hintBox, text);
}

const Text& HintBoxText() {
  // Other handlers write the control directly; the control is what the user sees.
  const int hintBox = MainWindow().hintBox;
  if (hintBox != 0 && IsUnitAlive(hintBox)) g_hintBoxText = RichEditText(hintBox);
  return g_hintBoxText;
}

Canvas& ExperimentBackCanvas() {
  const int unit = MainWindow().backCanvas;
  // When the window has no live back canvas unit, the canvas from StandInCanvas(0) is used, so
  // callers always get a canvas to draw on.
  return unit != 0 && IsUnitAlive(unit) ? UnitCanvas(unit) : StandInCanvas(0);
}

Canvas& ExperimentDisplayCanvas() {
  const int unit = MainWindow().displayCanvas;
  return unit != 0 && IsUnitAlive(unit) ? UnitCanvas(unit) : StandInCanvas(1);
}

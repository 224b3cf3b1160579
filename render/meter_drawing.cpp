#include "render/meter_drawing.h"

#include <cmath>

#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "render/experiment_drawing.h"
#include "render/needle_geometry.h"

namespace {

int MeterBodySlot(const Text& kind) {
  if (kind == kKindGalvanometer) return 18;
  if (kind == kKindSingleAmmeter) return 19;
  if (kind == kKindSingleVoltmeter) return 20;
  if (kind == kKindDualAmmeter) return 21;
  if (kind == kKindDualVoltmeter) return 22;
  return 0;
}

}  // namespace

double DrawMeter(int index) {
  ProgramState& s = State();
  if (index < 1 || index > static_cast<int>(s.ExperimentComponents.size())) return 0.0;
  const Component& m = s.ExperimentComponents[index - 1];
  Canvas& canvas = ExperimentBackCanvas();

  const long long x = m.x;
  const long long y = m.y;
  CanvasDrawPicture(canvas, TablePicture(s.ComponentPictures, MeterBodySlot(m.kind)), x, y, 149, 180,
                    PictureMode::Copy);
  CanvasDrawPicture(canvas, TablePicture(s.MeterScrewPictures, m.state2), x + 65, y + 95, 13, 13,
                    PictureMode::Copy);

  const double fraction = MeterScaleFraction(m.kind, m.readCurrent, m.readVoltage, m.ratedCurrent, m.ratedVoltage);
  const double angle = MeterNeedleDegrees(m.voltage, fraction);
  const double radians = angle * s.DegreesToRadians;
  const NeedleLine needle = MeterNeedleLine(m.x, m.y, radians);

  CanvasPenStyle(canvas, 1);
  CanvasPenWidth(canvas, 2);
  CanvasPenColour(canvas, 0x0000FF);
  CanvasDrawLine(canvas, needle.startX, needle.startY, needle.tipX, needle.tipY);
  return radians;
}

void DrawRheostat(long long x, long long y, int slider) {
  ProgramState& s = State();
  Canvas& canvas = ExperimentBackCanvas();
  CanvasDrawPicture(canvas, TablePicture(s.ComponentPictures, 12), x, y, 208, 74, PictureMode::Copy);
  CanvasDrawPicture(canvas, TablePicture(s.ComponentPictures, 13), x + slider + 36, y, 33, 32,
                    PictureMode::WhiteTransparent);
}

LabelLayout LayoutComponentLabel(const Text& text, int big) {
  LabelLayout layout;
  const int n = TextLength(text);
  int digitAt = 0;
  for (int i = 1; i <= n; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i - 1]);
    if (byte >= '0' && byte <= '9') {
      digitAt = i;
      break;
    }
    // The trailing byte of a two-byte character can fall in the digit range; never test it.
    if (IsLeadByte(byte)) ++i;
  }
  if (digitAt == 0) {
    layout.head = text;
    return layout;
  }
  layout.head = TextLeft(text, digitAt - 1);
  layout.tail = TextRight(text, n - digitAt + 1);
  layout.hasTail = true;
  layout.offset = static_cast<int>(RoundNumber(big == 1 ? (digitAt - 1) * 10.0 : (digitAt - 1) * 7.7));
  return layout;
}

void DrawComponentLabel(Canvas& canvas, const Text& text, int big, long long x, long long y) {
  const LabelLayout layout = LayoutComponentLabel(text, big);
  if (big == 1) {
    CanvasFontSize(canvas, 14);
    CanvasFontBold(canvas, true);
  } else {
    CanvasFontSize(canvas, 11);
    CanvasFontBold(canvas, false);
  }
  CanvasWriteAt(canvas, x, y, layout.head);
  if (!layout.hasTail) return;
  CanvasFontBold(canvas, false);
  CanvasFontSize(canvas, 10);
  CanvasWriteAt(canvas, x + layout.offset + 2, big == 1 ? y + 5 : y + 3, layout.tail);
}

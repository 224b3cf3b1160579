/*
 * Draws needle meters, the rheostat and part labels onto the experiment back canvas, and writes
 * the run-time scale numbers of single-range meters. DrawMeter puts the body and zero-screw
 * pictures at the stored position and writes the scale for single-range kinds. It then draws the
 * needle using MeterScaleFraction, MeterNeedleDegrees and MeterNeedleLine. The scale goes from
 * range to six texts (ScaleNumberText, Trimmed), then to their points on an arc round the pivot,
 * then to DrawSingleRangeScale, which checks the spacing and restores the canvas font. Labels are
 * split at their first ASCII digit so the rest can be written as a subscript.
 */
#include "render/meter_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "render/experiment_drawing.h"
#include "render/needle_geometry.h"

namespace {

// Body slots in ComponentPictures. Any kind that is not a needle meter gets 0, which TablePicture
// treats as outside the table.
int MeterBodySlot(const Text& kind) {
  if (kind == kKindGalvanometer) return 18;
  if (kind == kKindSingleAmmeter) return 19;
  if (kind == kKindSingleVoltmeter) return 20;
  if (kind == kKindDualAmmeter) return 21;
  if (kind == kKindDualVoltmeter) return 22;
  return 0;
}

// The face's scale: long marks from the zero angle to the full-scale angle round the needle
// pivot, the numbers just outside them.
constexpr double kScaleZeroDegrees = 230.8;
constexpr double kScaleFullDegrees = 308.5;
constexpr double kPivotX = 73.0, kPivotY = 95.0;
constexpr double kNumberRadius = 80.0;
constexpr int kScaleMarks = 5;
constexpr int kScaleTextColour = 0x202020;
const char* const kScaleFontFace = "Arial";
constexpr int kScaleFontPoints = 6;  // 8 pixels, as small as stays readable

// Drops trailing zeros after a decimal point, and the point itself.
std::string Trimmed(std::string s) {
  // The exponent is split off first, so only the mantissa loses its zeros. Example: "1.50e-05"
  // becomes "1.5" plus "e-5".
  const size_t e = s.find_first_of("eE");
  std::string tail = e == std::string::npos ? "" : s.substr(e);
  s = s.substr(0, e);
  // Zeros are stripped only after a decimal point, so "100" keeps its zeros.
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (!tail.empty()) {
    // "e-05" -> "e-5", "e+07" -> "e7"
    std::string digits = tail.substr(1);
    const bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
    while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
    tail = std::string("e") + (negative ? "-" : "") + digits;
  }
  return s + tail;
}

}  // namespace

Text ScaleNumberText(double value) {
  if (!std::isfinite(value)) return "";
  const double magnitude = std::fabs(value);
  // Magnitudes below 5e-13 are written as plain "0".
  if (magnitude < 5e-13) return "0";
  char buffer[64];
  if (magnitude < 1e-4 || magnitude >= 1e7) {
    std::snprintf(buffer, sizeof buffer, "%.2e", value);
  } else {
    const int whole = static_cast<int>(std::floor(std::log10(magnitude)));  // -4 .. 6
    // whole is the decimal exponent, and 2 - whole decimals keep three significant digits.
    // Example: 0.0123 has whole -2 and 4 decimals, giving "0.0123"; 12.345 has whole 1 and 1
    // decimal, giving "12.3"; from 100 up there are no decimals. "%.2e" also gives three
    // significant digits.
    const int decimals = whole >= 2 ? 0 : 2 - whole;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  }
  const std::string text = Trimmed(buffer);
  return text == "-0" ? "0" : text;
}

std::vector<Text> SingleRangeScaleTexts(double range) {
  // Zero, negative and non-finite ranges give no texts, so DrawSingleRangeScale writes nothing.
  if (!std::isfinite(range) || !(range > 0.0)) return {};
  std::vector<Text> texts;
  // Example: range 3 gives "0", "0.6", "1.2", "1.8", "2.4" and "3".
  for (int m = 0; m <= kScaleMarks; ++m) texts.push_back(ScaleNumberText(range * m / kScaleMarks));
  return texts;
}

ScalePoint SingleRangeScalePoint(int mark) {
  // Marks are spaced evenly, (308.5 - 230.8) / 5 = 15.54 degrees apart, on radius 80 round (73,
  // 95). Example: mark 0 at 230.8 degrees lies at about (22.4, 33.0), above and left of the pivot.
  const double degrees = kScaleZeroDegrees + (kScaleFullDegrees - kScaleZeroDegrees) * mark / kScaleMarks;
  const double a = degrees * 3.14159265358979323846 / 180.0;
  return {kPivotX + kNumberRadius * std::cos(a), kPivotY + kNumberRadius * std::sin(a)};
}

void DrawSingleRangeScale(Canvas& canvas, long long x, long long y, double range) {
  const std::vector<Text> texts = SingleRangeScaleTexts(range);
  if (texts.empty()) return;
  // The canvas font and colour are saved here and put back at the end.
  const Text face = canvas.fontFace;
  const int size = canvas.fontSize;
  const bool bold = canvas.fontBold;
  const int colour = canvas.textColour;
  CanvasFont(canvas, kScaleFontFace, kScaleFontPoints, false);
  CanvasTextColour(canvas, kScaleTextColour);
  const int height = CanvasTextHeight(canvas, "0");
  std::vector<int> widths;
  for (const Text& t : texts) widths.push_back(CanvasTextWidth(canvas, t));
  // Neighbours closer than their half widths plus a pixel would run into each other.
  bool fits = true;
  for (int m = 1; m <= kScaleMarks; ++m) {
    const double gap = SingleRangeScalePoint(m).x - SingleRangeScalePoint(m - 1).x;
    // Example: a gap of 14.2 between numbers 20 and 22 pixels wide needs 21 + 2 = 23, so the scale
    // does not fit.
    if (gap < (widths[m - 1] + widths[m]) / 2.0 + 2.0) fits = false;
  }
  for (int m = 0; m <= kScaleMarks; ++m) {
    // When any neighbouring pair collides, only marks 0 and 5 are written.
    if (!fits && m != 0 && m != kScaleMarks) continue;
    const ScalePoint p = SingleRangeScalePoint(m);
    // Centred on the point, the outer end ones kept inside the scale window. Offsets from the
    // meter's top-left, so that a meter anywhere a stored position reaches is written in place.
    long long left = std::lround(p.x - widths[m] / 2.0);
    // Clamped to start at 11 or more and to end at 139 or less from the meter's left. The upper
    // clamp is applied last, so a text wider than 128 ends at 139.
    left = std::max<long long>(left, 11);
    left = std::min<long long>(left, 139 - widths[m]);
    CanvasWriteAt(canvas, x + left, y + std::lround(p.y - height / 2.0), texts[m]);
  }
  CanvasFont(canvas, face, size, bold);
  CanvasTextColour(canvas, colour);
}

double DrawMeter(int index) {
  ProgramState& s = State();
  // An index outside the list draws nothing and returns 0.
  if (index < 1 || index > static_cast<int>(s.Experiment.Parts().size())) return 0.0;
  const Component& m = s.Experiment.Parts()[index - 1];
  Canvas& canvas = ExperimentBackCanvas();

  const long long x = m.x;
  const long long y = m.y;
  CanvasDrawPicture(canvas, TablePicture(s.ComponentPictures, MeterBodySlot(m.kind)), x, y, 149, 180,
                    PictureMode::Copy);
  // The screw frame is state2, the value StepCloseupKnob cycles through 1 to 10. A frame outside
  // MeterScrewPictures draws nothing, but the rest of the meter is still drawn.
  CanvasDrawPicture(canvas, TablePicture(s.MeterScrewPictures, m.state2), x + 65, y + 95, 13, 13,
                    PictureMode::Copy);
  // Only single-range meters get numbers, using the rated current or the rated voltage as the
  // range.
  if (m.kind == kKindSingleAmmeter) DrawSingleRangeScale(canvas, x, y, m.ratedCurrent);
  if (m.kind == kKindSingleVoltmeter) DrawSingleRangeScale(canvas, x, y, m.ratedVoltage);

  const double fraction = MeterScaleFraction(m.kind, m.readCurrent, m.readVoltage, m.ratedCurrent, m.ratedVoltage);
  const double angle = MeterNeedleDegrees(m.voltage, fraction);
  // The value returned is the same angle the needle is drawn with.
  const double radians = angle * s.DegreesToRadians;
  const NeedleLine needle = MeterNeedleLine(x, y, radians);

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
  // The slider picture sits slider + 36 pixels from the body's left and is drawn white-transparent
  // over the body.
  CanvasDrawPicture(canvas, TablePicture(s.ComponentPictures, 13), x + slider + 36, y, 33, 32,
                    PictureMode::WhiteTransparent);
}

LabelLayout LayoutComponentLabel(const Text& text, int big) {
  LabelLayout layout;
  const int n = TextLength(text);
  // digitAt is the 1-based position of the first ASCII digit, or 0 when there is none.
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
  // offset is the number of positions before the digit times 10 (big) or 7.7. Example: "R12" with
  // big 0 gives head "R", tail "12" and offset round(7.7) = 8.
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
  // The tail is always 10 pt regular, whatever the head's font was.
  CanvasFontBold(canvas, false);
  CanvasFontSize(canvas, 10);
  // The tail starts 2 pixels past the offset and is lowered 5 pixels (big) or 3 so that it sits as
  // a subscript.
  CanvasWriteAt(canvas, x + layout.offset + 2, big == 1 ? y + 5 : y + 3, layout.tail);
}

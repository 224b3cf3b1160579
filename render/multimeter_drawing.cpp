/*
 * Draws the multimeter part onto the experiment back canvas: its body picture, the range dial and
 * zero screw frames picked by the part's state and state2, a needle whose angle comes from the
 * dial position and the part's readings, and two probe cords that end in probe pictures.
 * CordPointX and CordPointY spread each probe's offset along the stored cord shape, so the first
 * point sits at the socket and the last point moves by the full offset.
 */
#include "render/multimeter_drawing.h"

#include <algorithm>

#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "render/experiment_drawing.h"
#include "render/needle_geometry.h"

namespace {

// 64-bit: a probe may lie billions of pixels from its meter.
long long CordShift(long long d, int i, int n) { return FloorPosition(static_cast<double>(d) * (i - 1) / (n - 1)); }

// One cord from its socket to the probe: pen colour and width set here, style left solid.
void DrawCord(Canvas& canvas, const std::vector<int32_t>& shape, int count, int colour, long long dx, long long dy,
              long long socketX, long long socketY) {
  // Only whole x,y pairs count, so a count larger than the shape holds is cut to the pairs that
  // are present.
  const int n = std::min(count, static_cast<int>(shape.size() / 2));
  CanvasPenColour(canvas, colour);
  CanvasPenWidth(canvas, State().WireThickness);
  // The pen is set even when there are too few points to draw a line; returning for n below 2 also
  // keeps CordShift from dividing by n - 1 = 0.
  if (n < 2) return;
  long long lastX = 0;
  long long lastY = 0;
  for (int i = 1; i <= n; ++i) {
    const long long px = CordPointX(shape[2 * (i - 1)], dx, i, n, socketX);
    const long long py = CordPointY(shape[2 * (i - 1) + 1], dy, i, n, socketY);
    if (i > 1) CanvasDrawLine(canvas, lastX, lastY, px, py);
    lastX = px;
    lastY = py;
  }
}

}  // namespace

// Example: dx = 10 across n = 6 points shifts point 3 by floor(10 * 2 / 5) = 4. Point 1 gets no
// shift and point 6 gets the whole 10.
long long CordPointX(int shapeX, long long dx, int i, int n, long long socketX) {
  return shapeX + CordShift(dx, i, n) + socketX;
}

long long CordPointY(int shapeY, long long dy, int i, int n, long long socketY) {
  return shapeY + CordShift(dy, i, n) + socketY;
}

double DrawMultimeter() {
  ProgramState& s = State();
  // MultimeterIndex is 1-based into Parts(), so 0 or any value past the end draws nothing.
  if (s.MultimeterIndex < 1 || s.MultimeterIndex > static_cast<int>(s.Experiment.Parts().size())) return 0.0;
  const Component& m = s.Experiment.Parts()[s.MultimeterIndex - 1];
  Canvas& canvas = ExperimentBackCanvas();
  const long long x = m.x;
  const long long y = m.y;

  // Slot 32 of ComponentPictures is the multimeter body, drawn at its 140 x 251 box.
  CanvasDrawPicture(canvas, TablePicture(s.ComponentPictures, 32), x, y, 140, 251, PictureMode::Copy);
  CanvasDrawPicture(canvas, TablePicture(s.MultimeterDialPictures, m.state), x + 37, y + 126, 65, 64,
                    PictureMode::Copy);
  CanvasDrawPicture(canvas, TablePicture(s.MultimeterScrewPictures, m.state2), x + 61, y + 88, 17, 16,
                    PictureMode::Copy);

  // The angle is clamped in degrees first, then converted with the DegreesToRadians factor stored
  // at start-up; that radian value is also what the function returns.
  const double deflection = MultimeterDeflection(m.state, m.resistance, m.readCurrent, m.readVoltage, m.readResistance);
  const double radians = MultimeterNeedleDegrees(m.voltage, deflection) * s.DegreesToRadians;
  const NeedleLine needle = MultimeterNeedleLine(x, y, radians);
  CanvasPenStyle(canvas, 1);
  CanvasPenWidth(canvas, 1);
  CanvasPenColour(canvas, 0x0000FF);
  CanvasDrawLine(canvas, needle.startX, needle.startY, needle.tipX, needle.tipY);

  const ProbeLeadShapeSet& cords = s.ProbeLeadShapes;
  // A black probe at (x + 77, y + 370) leaves the black cord in its stored shape. The cord is
  // drawn before its probe picture, so the picture covers the cord's end.
  DrawCord(canvas, cords.blackPoints, cords.blackCount, 0x000000, m.probeMinusX - (x + 77), m.probeMinusY - (y + 370),
           x + 41, y + 211);
  CanvasDrawPicture(canvas, s.ProbePictures[0], m.probeMinusX - 80LL, m.probeMinusY - 80LL, 81, 81,
                    PictureMode::WhiteTransparent);
  // The red cord is unshifted when its probe is at (x - 1, y + 373). The red probe picture is
  // placed with its left edge at the probe's x, not 80 to the left as the black one is.
  DrawCord(canvas, cords.redPoints, cords.redCount, 0x0000FF, m.probePlusX - (x - 1), m.probePlusY - (y + 373),
           x + 98, y + 211);
  CanvasDrawPicture(canvas, s.ProbePictures[1], m.probePlusX, m.probePlusY - 80LL, 81, 81,
                    PictureMode::WhiteTransparent);
  return radians;
}

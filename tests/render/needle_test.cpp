// Needle angles and lines of the needle meters and the multimeter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/builder.h"
#include "render/meter_drawing.h"
#include "render/multimeter_drawing.h"
#include "render/needle_geometry.h"
#include "render_fixture.h"

using renderfixture::RenderTest;

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

void ExpectLine(const NeedleLine& line, int sx, int sy, int tx, int ty) {
  EXPECT_EQ(line.startX, sx);
  EXPECT_EQ(line.startY, sy);
  EXPECT_EQ(line.tipX, tx);
  EXPECT_EQ(line.tipY, ty);
}
}  // namespace

TEST(MeterNeedle, AnglesWithStops) {
  struct Case {
    const char* kind;
    double current, voltage, rated;
    double degrees;
  };
  const Case cases[] = {
      {"流表双", 0, 0, 3, 230.8},
      {"流表双", 3, 0, 3, 308.5},
      {"流表单", 4.5, 0, 3, 315.5},     // stops 7 beyond full scale
      {"流表双", -0.3, 0, 3, 223.8},    // a tenth below: stops at zero - 7
      {"流表双", -0.15, 0, 3, 226.915},  // a twentieth below: still moves
      {"压表双", 0, 15, 15, 308.5},
      {"压表单", 0, -100, 15, 223.8},
      {"流计单", 0, 0, 0.003, 269.65},  // centre zero
      {"流计单", -0.003, 0, 0.003, 230.8},
      {"流计单", 0.003, 0, 0.003, 308.5},
      // A range of 0 (or not a number) has no scale: the needle rests as without current.
      {"流表双", 0, 0, 0, 230.8},
      {"流表双", 2, 0, 0, 230.8},
      {"流表双", 2, 0, -3, 230.8},
      {"流计单", 0.5, 0, 0, 269.65},
      {"压表双", 0, 5, kNaN, 230.8},
      {"流表双", kNaN, 0, 3, 230.8},
      {"流计单", kNaN, 0, 3, 269.65},
      {"流表双", kInf, 0, 3, 315.5},
      {"流表双", -kInf, 0, 3, 223.8},
  };
  for (const Case& c : cases) {
    const double f = MeterScaleFraction(c.kind, c.current, c.voltage, c.rated, c.rated);
    EXPECT_NEAR(MeterNeedleDegrees(230.8, f), c.degrees, 1e-9) << Cp936ToUtf8(c.kind) << " " << c.current;
  }
  // A needle zero that is no number is drawn from the true zero.
  EXPECT_NEAR(MeterNeedleDegrees(kNaN, 0.5), 230.8 + 77.7 * 0.5, 1e-9);
  EXPECT_NEAR(MeterNeedleDegrees(kInf, 0.0), 230.8, 1e-9);
}

TEST(MeterNeedle, LinesOfAMeterAt100x100) {
  const double d = kDegreesToRadians;
  // Truncating the whole sum: at zero the tip x is 124 (173 + trunc(-48.03) would give 125).
  ExpectLine(MeterNeedleLine(100, 100, 230.8 * d), 150, 168, 124, 136);
  ExpectLine(MeterNeedleLine(100, 100, 308.5 * d), 194, 168, 220, 135);
  ExpectLine(MeterNeedleLine(100, 100, 315.5 * d), 200, 168, 227, 141);
  ExpectLine(MeterNeedleLine(100, 100, 223.8 * d), 144, 168, 118, 142);
  ExpectLine(MeterNeedleLine(100, 100, 269.65 * d), 172, 168, 172, 119);
  EXPECT_EQ(230.8 * d, 230.8 * 0.01745329251944);
}

TEST(MultimeterNeedle, DeflectionAndClamps) {
  struct Case {
    int dial;
    double knob, current, voltage, resistance;
    double deflection;
  };
  const Case cases[] = {
      {1, 90, 1, 1, 0, 0},
      {9, 90, 1, 100, 0, 0},
      {6, 90, 0, 0, 0, 90},
      {6, 90, 0, 0, 20, 45},
      {2, 90, 0, 0, 200000, 45},
      {4, 90, 0, 0, kInfiniteValue, 0},
      {4, 90, 0, 0, kInfiniteValue + 5e-8, 0},
      {5, 84, 0, 0, 0, 84},
      {15, 90, 0, 12, 0, 108},
      {12, 90, 0, 250, 0, 45},
      {16, 90, 0, 2.5, 0, 90},
      {17, 90, 0.0005, 0, 0, 45},
      {18, 90, 0.01, 0, 0, 90},
      {19, 90, 0.05, 0, 0, 45},
      {20, 90, 0.5, 0, 0, 45},
      {0, 90, 1, 1, 1, 0},
      {21, 90, 1, 1, 1, 0},
      // Damaged values: a measured -20 ohms on x1 divides by zero; a knob that is no number.
      {6, 0, 0, 0, -20, 0},
      {6, kNaN, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MultimeterDeflection(c.dial, c.knob, c.current, c.voltage, c.resistance), c.deflection, 1e-9)
        << c.dial << " " << c.resistance;
  }
  EXPECT_EQ(MultimeterNeedleDegrees(225, 108), 321);
  EXPECT_EQ(MultimeterNeedleDegrees(225, -30), 219);
  EXPECT_EQ(MultimeterNeedleDegrees(216, 0), 219);
  EXPECT_EQ(MultimeterNeedleDegrees(225, 0), 225);
  EXPECT_DOUBLE_EQ(MultimeterNeedleDegrees(225, 96.00000005), 225 + 96.00000005);  // within the tolerance
  EXPECT_EQ(MultimeterNeedleDegrees(kNaN, 0), 225);
  EXPECT_EQ(MultimeterNeedleDegrees(kInf, 0), 321);
}

TEST(MultimeterNeedle, LinesOfAMultimeterAt300x100) {
  const double d = kDegreesToRadians;
  ExpectLine(MultimeterNeedleLine(300, 100, 225 * d), 356, 173, 323, 139);
  ExpectLine(MultimeterNeedleLine(300, 100, 315 * d), 380, 173, 414, 139);
  ExpectLine(MultimeterNeedleLine(300, 100, 219 * d), 354, 173, 318, 144);
  ExpectLine(MultimeterNeedleLine(300, 100, 321 * d), 383, 173, 419, 144);
  // Straight up, cos is a hair negative with this constant: x 368, not 369.
  ExpectLine(MultimeterNeedleLine(300, 100, 270 * d), 368, 173, 368, 120);
}

TEST_F(RenderTest, DrawMeterReturnsRadiansAndRedrawStoresThem) {
  UsePlainPictures();
  Component& a = testbuild::Place(kKindDualAmmeter, 100, 100);
  a.readCurrent = 4.5;
  a.inCircuit = 1;
  Component& g = testbuild::Place(kKindGalvanometer, 300, 100);
  g.ratedCurrent = 0;  // from a damaged document
  g.readCurrent = 1;
  g.inCircuit = 1;
  Component& mm = testbuild::Place(kKindMultimeter, 450, 50);
  mm.voltage = 225;
  mm.state = 15;
  mm.readVoltage = 12;
  RedrawExperiment(0);
  const ComponentList& parts = State().Experiment.Parts();
  EXPECT_DOUBLE_EQ(parts[0].extraValue, 315.5 * 0.01745329251944);
  EXPECT_DOUBLE_EQ(parts[1].extraValue, 269.65 * 0.01745329251944);
  EXPECT_DOUBLE_EQ(parts[2].extraValue, 321 * 0.01745329251944);
  EXPECT_DOUBLE_EQ(DrawMeter(1), parts[0].extraValue);
  EXPECT_EQ(DrawMeter(0), 0.0);
  EXPECT_EQ(DrawMeter(4), 0.0);

  // The needle is red, two pixels wide, from the line y + 68 to the tip (end not painted).
  const NeedleLine line = MeterNeedleLine(100, 100, parts[0].extraValue);
  const int midX = (line.startX + line.tipX) / 2;
  const int midY = (line.startY + line.tipY) / 2;
  bool red = false;
  for (int dx = -1; dx <= 1; ++dx) red = red || Pixel(midX + dx, midY) == 0x0000FF;
  EXPECT_TRUE(red);
  EXPECT_NE(Pixel(173, 195), 0x0000FF);  // the pivot itself is not drawn through
}

TEST(ProbeCords, StretchedPointByPoint) {
  // Black cord of 295 points stretched by dx = -100: point 148 moves by floor(-100*147/294) = -50.
  EXPECT_EQ(CordPointX(-47, -100, 148, 295, 141), -47 - 50 + 141);
  EXPECT_EQ(CordPointX(-47, -101, 148, 295, 141), -47 - 51 + 141);  // -50.5 floors to -51
  EXPECT_EQ(CordPointX(0, 37, 1, 295, 10), 10);
  EXPECT_EQ(CordPointY(83, 5, 295, 295, 311), 83 + 5 + 311);
}

// The meter close-ups: which window a meter goes to and where the windows stand, their
// heights, the needle and the zero screw with its hover and steps; and the right-button release
// that opens every instrument window.
#include <cmath>

#include "editor/canvas_editing.h"
#include "instrument_fixture.h"
#include "render_fixture.h"
#include "model/component.h"
#include "render/experiment_drawing.h"
#include "render/picture_tables.h"

namespace {

class CloseUpTest : public InstrumentTest {
 protected:
  void SetUp() override {
    InstrumentTest::SetUp();
    galvanometer = Place(kKindGalvanometer, 10, 10).name;
    ammeter = Place(kKindDualAmmeter, 200, 10).name;
    voltmeter = Place(kKindDualVoltmeter, 400, 10).name;
  }
  // Right-release on the body of meter 1, 2 or 3.
  void OpenMeter(int which) { RightRelease(10 + 190 * (which - 1) + 70, 60); }
  int Left(int panel) { return UnitLeft(panel == 1 ? W().closeUp1 : W().closeUp2); }
  int Top(int panel) { return UnitTop(panel == 1 ? W().closeUp1 : W().closeUp2); }

  Text galvanometer, ammeter, voltmeter;
};

}  // namespace

TEST_F(CloseUpTest, SlotsAroundTheScreensMiddle) {
  EXPECT_EQ(CloseUpLeftSlot(), 178);
  EXPECT_EQ(CloseUpRightSlot(), 646);
  EXPECT_EQ(CloseUpCentreSlot(), 412);
  SetScreenSize(1281, 1024);  // W = floor(640.5)
  EXPECT_EQ(CloseUpCentreSlot(), 412);
  SetScreenSize(801, 600);
  EXPECT_EQ(CloseUpLeftSlot(), -62);
}

TEST_F(CloseUpTest, ThirdMeterReplacesTheWindowUsedLessRecently) {
  OpenMeter(1);
  ASSERT_TRUE(Open(W().closeUp1));
  EXPECT_FALSE(Open(W().closeUp2));
  EXPECT_EQ(S().CloseUp1Meter, galvanometer);
  EXPECT_EQ(S().LastCloseUpPanel, 1);
  EXPECT_EQ(Left(1), 412);
  EXPECT_EQ(Top(1), 0);
  EXPECT_EQ(WindowTitle(W().closeUp1), S().Experiment.Parts()[0].label);
  EXPECT_EQ(S().SelectedComponentIndex, 1);  // shown in the settings group

  OpenMeter(2);
  ASSERT_TRUE(Open(W().closeUp2));
  EXPECT_EQ(S().CloseUp2Meter, ammeter);
  EXPECT_EQ(S().LastCloseUpPanel, 2);
  EXPECT_EQ(Left(2), 178);  // the window used last stands on the left
  EXPECT_EQ(Left(1), 646);
  EXPECT_EQ(Top(1), 0);
  EXPECT_EQ(Top(2), 0);

  OpenMeter(3);
  EXPECT_EQ(S().CloseUp1Meter, voltmeter);
  EXPECT_EQ(S().CloseUp2Meter, ammeter);
  EXPECT_EQ(S().LastCloseUpPanel, 1);
  EXPECT_EQ(Left(1), 178);
  EXPECT_EQ(Left(2), 646);
  EXPECT_EQ(WindowTitle(W().closeUp1), S().Experiment.Parts()[2].label);
  EXPECT_EQ(FocusedUnit(), W().closeUp1);
  EXPECT_EQ(S().SelectedComponentIndex, 3);
}

TEST_F(CloseUpTest, SelectingAShownMeterAgainMovesItLeftWithoutRedrawing) {
  OpenMeter(1);
  OpenMeter(2);
  OpenMeter(1);  // window 1 again: to the left, nothing redrawn
  EXPECT_EQ(S().LastCloseUpPanel, 1);
  EXPECT_EQ(Left(1), 178);
  EXPECT_EQ(Left(2), 646);

  // Window 2's meter again, with its needle moved since the last drawing.
  const Canvas before = UnitCanvas(W().closeUpFront2);
  S().Experiment.EditParts()[1].extraValue = 300 * kDegreesToRadians;
  S().CloseUp2ScrewHover = 2;
  OpenMeter(2);
  EXPECT_EQ(S().LastCloseUpPanel, 2);
  EXPECT_EQ(Left(2), 178);
  EXPECT_EQ(Left(1), 646);
  EXPECT_EQ(S().CloseUp2ScrewHover, 0);
  EXPECT_TRUE(SameCanvas(before, UnitCanvas(W().closeUpFront2)));

  OpenMeter(3);  // the next new meter goes to window 1
  EXPECT_EQ(S().CloseUp1Meter, voltmeter);
  EXPECT_EQ(S().CloseUp2Meter, ammeter);
}

TEST_F(CloseUpTest, ClosingMovesTheOtherToTheCentre) {
  OpenMeter(1);
  OpenMeter(2);
  SetUnitTop(W().closeUp2, 40);
  CloseMeterCloseUpWindow(1);
  EXPECT_EQ(S().CloseUp1Open, 0);
  EXPECT_EQ(S().CloseUp1Meter, "");
  EXPECT_EQ(Left(2), 412);
  EXPECT_EQ(Top(2), 0);
  EXPECT_EQ(S().LastCloseUpPanel, 2);

  // The used-last window closing hands that role to the other one.
  OpenMeter(3);  // into window 1, as window 2 was used last
  EXPECT_EQ(S().CloseUp1Meter, voltmeter);
  DeliverCloseRequest(W().closeUp1);
  EXPECT_EQ(S().LastCloseUpPanel, 2);
  DeliverCloseRequest(W().closeUp2);
  EXPECT_EQ(S().LastCloseUpPanel, 0);
  EXPECT_EQ(S().CloseUp2Meter, "");
  EXPECT_EQ(S().CloseUp2Open, 0);
}

TEST_F(CloseUpTest, OnlyTheSelectToolOpensAndTheFirstPartInListOrderWins) {
  // A resistance box under the ammeter's body, later in the list: the ammeter is handled.
  Place(kKindResistanceBox, 210, 20);
  DeliverClick(Toolbox().wireTool);
  ShowComponentRightClickPanel(270, 60);  // the release alone, wire tool chosen
  EXPECT_FALSE(Open(W().closeUp1));
  DeliverClick(Toolbox().selectTool);
  S().WireDrawing = 1;
  ShowComponentRightClickPanel(270, 60);
  EXPECT_FALSE(Open(W().closeUp1));
  S().WireDrawing = 0;
  SetRadioChecked(Toolbox().selectTool, false);
  ShowComponentRightClickPanel(270, 60);
  EXPECT_FALSE(Open(W().closeUp1));
  SetRadioChecked(Toolbox().selectTool, true);

  RightRelease(270, 60);
  EXPECT_TRUE(Open(W().closeUp1));
  EXPECT_EQ(S().CloseUp1Meter, ammeter);
  EXPECT_FALSE(Open(W().resistanceBox));
  RightRelease(600, 400);  // nothing there
  EXPECT_FALSE(Open(W().closeUp2));

  // A whole right click with the wire tool: the press switches to the select tool first.
  DeliverClick(Toolbox().wireTool);
  DeliverMouse(MainWindow().displayCanvas, MouseAction::RightPressed, 80, 60);
  RightRelease(80, 60);
  EXPECT_EQ(S().CloseUp2Meter, galvanometer);
}

TEST_F(CloseUpTest, HeightsFollowManualZeroingAndTheLayoutOffset) {
  S().LayoutHeightOffset = 10;
  OpenMeter(1);
  EXPECT_EQ(UnitHeight(W().closeUpFront1), 232);
  EXPECT_EQ(UnitHeight(W().closeUp1), 262);
  S().ManualZeroing = 1;
  OpenMeter(2);
  EXPECT_EQ(UnitHeight(W().closeUpFront2), 310);
  EXPECT_EQ(UnitHeight(W().closeUp2), 340);
  S().ManualZeroing = 0;
  FitMeterCloseUpsToZeroing();
  EXPECT_EQ(UnitHeight(W().closeUpFront2), 232);
  EXPECT_EQ(UnitHeight(W().closeUp2), 262);
  EXPECT_EQ(UnitHeight(W().closeUp1), 262);
}

TEST_F(CloseUpTest, NeedleFaceAndScrewOnTheCanvas) {
  ProgramState& s = S();
  using renderfixture::SolidPicture;
  s.CloseUpFacePictures = {SolidPicture(441, 232, 0x101010), SolidPicture(441, 232, 0x202020),
                           SolidPicture(441, 232, 0x303030)};
  for (int& p : s.CloseUpScrewPictures) p = 0;
  OpenMeter(2);
  const double zero = 230.8 * kDegreesToRadians;
  s.Experiment.EditParts()[1].extraValue = zero;
  DrawMeterCloseUp(1);
  const int front = W().closeUpFront1;
  EXPECT_EQ(Pixel(front, 5, 5), 0x202020);  // the ammeter's face
  // The needle from y 232 up to its tip 223 from the pivot (222, 273).
  const int tipX = ToInt(std::cos(zero) * 223 + 222);
  const int tipY = ToInt(std::sin(zero) * 223 + 273);
  EXPECT_EQ(tipX, 81);
  EXPECT_EQ(tipY, 100);
  const int startX = ToInt(222 - 41 / std::tan(zero));
  EXPECT_EQ(startX, 188);
  EXPECT_EQ(Pixel(front, startX, 231), 0x0000FF);
  EXPECT_EQ(Pixel(front, (startX + tipX) / 2, (232 + tipY) / 2), 0x0000FF);
  EXPECT_NE(Pixel(front, tipX - 3, tipY - 3), 0x0000FF);
  EXPECT_EQ(UnitHeight(front), 232);

  // Manual zeroing: the screw of frame state2 below the face, and the hint over its half.
  s.ManualZeroing = 1;
  FitMeterCloseUpsToZeroing();
  const int screw = SolidPicture(47, 47, 0x00AA00);
  s.CloseUpScrewPictures[s.Experiment.Parts()[1].state2 - 1] = screw;
  DrawMeterCloseUp(1);
  EXPECT_EQ(Pixel(front, 200, 290), 0x00AA00);
  EXPECT_EQ(Pixel(front, 198 + 46, 252 + 46), 0x00AA00);
  s.ScrewHoverPictures[0] = SolidPicture(87, 77, 0xAA0000, true);
  HoverMeterZeroScrew(1, 210, 275);
  EXPECT_EQ(s.CloseUp1ScrewHover, 1);
  EXPECT_EQ(Pixel(front, 178, 240), 0xFFFFFF);  // the hint's white column is transparent
  EXPECT_EQ(Pixel(front, 179, 240), 0xAA0000);
  // Off manual zeroing only the face is copied: what lay below it stays.
  s.ManualZeroing = 0;
  CanvasClear(UnitCanvas(front));
  DrawMeterCloseUp(1);
  EXPECT_EQ(Pixel(front, 200, 290), 0xFFFFFF);
}

TEST_F(CloseUpTest, HoverHalvesOfTheScrew) {
  OpenMeter(1);
  struct Case {
    int x, y, hover;
  };
  const Case cases[] = {
      {210, 275, 1}, {230, 275, 2}, {221, 275, 2},  // the centre column counts as the right half
      {221, 298, 2},                                // on the circle (23 below)
      {221, 299, 0}, {197, 275, 0}, {220, 253, 1}, {220, 252, 0}, {100, 100, 0},
  };
  S().ManualZeroing = 1;
  for (const Case& c : cases) {
    HoverMeterZeroScrew(1, c.x, c.y);
    EXPECT_EQ(S().CloseUp1ScrewHover, c.hover) << c.x << "," << c.y;
  }
  // Through the canvas's own handler.
  Move(W().closeUpFront1, 215, 270);
  EXPECT_EQ(S().CloseUp1ScrewHover, 1);
  S().ManualZeroing = 0;
  Move(W().closeUpFront1, 230, 275);
  EXPECT_EQ(S().CloseUp1ScrewHover, 0);
}

TEST_F(CloseUpTest, ScrewStepsStopAtTheLimits) {
  OpenMeter(2);  // the ammeter in window 1
  S().ManualZeroing = 1;
  Component* meter = testbuild::Part(ammeter);
  struct Case {
    double zero;
    int frame;
    int half;
    double newZero;
    int newFrame;
    bool redrawn;
  };
  const Case cases[] = {
      {225.0, 5, 1, 224.8, 5, false},   // held at the lower limit, nothing else happens
      {230.8, 10, 2, 231.4, 1, true},   // frame 10 wraps to 1
      {230.8, 1, 1, 230.2, 10, true},   // frame 1 wraps back to 10
      {236.5, 4, 2, 236.8, 4, false},
      {225.4, 3, 1, 224.8, 2, true},    // lands on the limit within the tolerance: a real step
      {236.2, 3, 2, 236.8, 4, true},
  };
  for (const Case& c : cases) {
    meter->voltage = c.zero;
    meter->state2 = c.frame;
    meter->extraValue = 0;
    S().CloseUp1ScrewHover = c.half;
    Press(W().closeUpFront1, 0, 0);
    EXPECT_NEAR(meter->voltage, c.newZero, 1e-9) << c.zero;
    EXPECT_EQ(meter->state2, c.newFrame) << c.zero;
    // A redraw stores the needle at the new zero (no current flows).
    EXPECT_EQ(meter->extraValue != 0, c.redrawn) << c.zero;
    if (c.redrawn) { EXPECT_NEAR(meter->extraValue, meter->voltage * kDegreesToRadians, 1e-12); }
  }
  // From the true zero, ten presses on the left half reach the limit and stop there.
  meter->voltage = 230.8;
  S().CloseUp1ScrewHover = 1;
  for (int i = 0; i < 12; ++i) StepCloseupKnob(1);
  EXPECT_NEAR(meter->voltage, 224.8, 1e-9);

  // Without manual zeroing, or off the screw, a press changes nothing.
  meter->voltage = 230.8;
  S().CloseUp1ScrewHover = 0;
  StepCloseupKnob(1);
  EXPECT_EQ(meter->voltage, 230.8);
  S().ManualZeroing = 0;
  S().CloseUp1ScrewHover = 2;
  StepCloseupKnob(1);
  EXPECT_EQ(meter->voltage, 230.8);
}

TEST_F(CloseUpTest, RedrawWithReadingsRefreshesTheCloseUpAndDeletingClosesIt) {
  OpenMeter(1);
  Canvas& front = UnitCanvas(W().closeUpFront1);
  CanvasClear(front);
  RedrawExperiment(1);
  EXPECT_NE(CountColour(W().closeUpFront1, 0x0000FF, 0, 0, 441, 232), 0);
  DeleteComponentWithWires(1);
  EXPECT_FALSE(Open(W().closeUp1));
  EXPECT_EQ(S().CloseUp1Open, 0);
  EXPECT_EQ(S().LastCloseUpPanel, 0);
}

TEST_F(CloseUpTest, RealPicturesToLookAt) {
  S().ManualZeroing = 1;
  OpenMeter(2);
  S().Experiment.EditParts()[1].extraValue = 262 * kDegreesToRadians;
  HoverMeterZeroScrew(1, 230, 280);
  SaveCanvas(UnitCanvas(W().closeUpFront1), "instrument_closeup_ammeter.bmp");
  EXPECT_EQ(PictureWidth(S().CloseUpFacePictures[1]), 441);
}

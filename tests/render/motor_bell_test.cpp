// The motor timer: frames per tick, redraws, the bell sound's start and stop, the board raise.
#include <gtest/gtest.h>

#include <climits>

#include "model/builder.h"
#include "platform/sound.h"
#include "platform/units.h"
#include "render/motor_animation.h"
#include "render_fixture.h"

using renderfixture::RenderTest;

namespace {

// Marks the shown canvas so that a redraw can be seen: it paints over the mark.
void Mark() { CanvasSetPixel(ExperimentDisplayCanvas(), 600, 490, 0x123456); }
bool Redrawn() { return CanvasPixel(ExperimentDisplayCanvas(), 600, 490) != 0x123456; }

Component& Motor(int period, int direction, int frame, double counter) {
  Component& m = testbuild::Place(kKindMotor, 10, 10);
  m.state = period;
  m.state2 = direction;
  m.picture = frame;
  m.voltage = counter;
  return m;
}

}  // namespace

TEST_F(RenderTest, MotorFramesPerTick) {
  struct Case {
    int period, direction, frame;
    double counter;
    int ticks;
    int frameAfter;
    double counterAfter;
    int redraws;
  };
  const Case cases[] = {
      {6, 1, 17, 5, 1, 14, 0, 1},  // counter 6 reaches the period: 0, frame wraps to 14
      {6, 1, 14, 0, 5, 14, 5, 0},
      {1, 1, 14, 0, 4, 14, 0, 4},  // fast: a frame every tick, a full turn in 4
      {1, 1, 14, 0, 3, 17, 0, 3},
      {1, 2, 14, 0, 1, 17, 0, 1},  // backward wraps from below 14 to 17
      {3, 2, 16, 0, 6, 14, 0, 2},
      {3, 0, 15, 0, 9, 15, 0, 3},  // no direction: redrawn every third tick, same frame
      {0, 1, 15, 2, 5, 15, 2, 0},  // stopped: keeps frame and counter
      {3, 1, 15, 7.5, 1, 16, 0, 1},  // a counter past the period (document) comes round at once
      {1, 1, INT_MAX, 0, 1, 14, 0, 1},  // frames at the ends of the int range (document) wrap too
      {1, 2, INT_MIN, 0, 1, 17, 0, 1},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    Motor(c.period, c.direction, c.frame, c.counter);
    int redraws = 0;
    for (int i = 0; i < c.ticks; ++i) {
      Mark();
      AnimateMotorsAndBells();
      redraws += Redrawn() ? 1 : 0;
    }
    const Component& m = State().Experiment.Parts()[0];
    EXPECT_EQ(m.picture, c.frameAfter) << c.period << "/" << c.direction << " from " << c.frame;
    EXPECT_EQ(m.voltage, c.counterAfter) << c.period << "/" << c.direction;
    EXPECT_EQ(redraws, c.redraws) << c.period << "/" << c.direction;
  }
}

TEST_F(RenderTest, NothingWhileAnalysing) {
  Motor(1, 1, 14, 0);
  testbuild::Place(kKindBell, 200, 10).state = 1;
  State().AnalysisRunning = 1;
  Mark();
  AnimateMotorsAndBells();
  EXPECT_FALSE(Redrawn());
  EXPECT_EQ(State().Experiment.Parts()[0].picture, 14);
  EXPECT_EQ(State().BellSoundPlaying, 0);
}

TEST_F(RenderTest, BellStartsOnceAndStopsWithTheLastBell) {
  testbuild::Place(kKindBell, 10, 10);
  testbuild::Place(kKindBell, 200, 10);
  AnimateMotorsAndBells();
  EXPECT_EQ(State().BellSoundPlaying, 0);
  State().Experiment.EditParts()[0].state = 1;
  State().Experiment.EditParts()[1].state = 1;
  Mark();
  AnimateMotorsAndBells();
  EXPECT_EQ(State().BellSoundPlaying, 1);
  EXPECT_TRUE(SoundPlaying());
  EXPECT_FALSE(Redrawn());  // the bell is heard, not redrawn
  AnimateMotorsAndBells();
  EXPECT_EQ(State().BellSoundPlaying, 1);
  State().Experiment.EditParts()[0].state = 0;
  AnimateMotorsAndBells();
  EXPECT_EQ(State().BellSoundPlaying, 1);
  State().Experiment.EditParts()[1].state = 0;
  AnimateMotorsAndBells();
  EXPECT_EQ(State().BellSoundPlaying, 0);
  EXPECT_FALSE(SoundPlaying());

  // No part at all: nothing drawn and a playing sound stops.
  State().Experiment.EditParts().clear();
  State().BellSoundPlaying = 1;
  Mark();
  AnimateMotorsAndBells();
  EXPECT_EQ(State().BellSoundPlaying, 0);
  EXPECT_FALSE(Redrawn());
}

TEST_F(RenderTest, BoardRaiseTakesTheWholeFirstTick) {
  Motor(1, 1, 14, 0);
  testbuild::Place(kKindBell, 200, 10).state = 1;
  State().RaiseBoardRequest = 1;
  AnimateMotorsAndBells();
  EXPECT_EQ(State().RaiseBoardRequest, 0);
  EXPECT_EQ(State().Experiment.Parts()[0].picture, 14);
  EXPECT_EQ(State().BellSoundPlaying, 0);
  AnimateMotorsAndBells();
  EXPECT_EQ(State().Experiment.Parts()[0].picture, 15);
  EXPECT_EQ(State().BellSoundPlaying, 1);
}

TEST_F(RenderTest, BoardRaiseBringsTheBoardWindowForward) {
  ResetUnits();
  WindowDefinition board;
  board.name = "HandDrawingBoardWindow";
  board.width = 200;
  board.height = 100;
  WindowDefinition other;
  other.name = "Other";
  other.width = 200;
  other.height = 100;
  const int boardWindow = LoadWindow(board);
  const int otherWindow = LoadWindow(other);
  SetForegroundWindow(GetWindowHandle(otherWindow));
  State().RaiseBoardRequest = 1;
  AnimateMotorsAndBells();
  EXPECT_EQ(ForegroundWindow(), GetWindowHandle(boardWindow));
  ResetUnits();
}

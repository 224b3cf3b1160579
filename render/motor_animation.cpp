#include "render/motor_animation.h"

#include "assets/assets.h"
#include "model/program_state.h"
#include "platform/sound.h"
#include "platform/units.h"
#include "platform/numbers.h"
#include "render/experiment_drawing.h"

namespace {

// The board window belongs to the hand-drawing board; when it is not loaded there is nothing
// to bring forward.
void RaiseHandDrawingBoard() {
  const int board = FindWindowByName("HandDrawingBoardWindow");
  if (board != 0) SetForegroundWindow(GetWindowHandle(board));
}

void StartBellSound() { PlaySound(AssetBytes(AssetTable::BellSound, 1)); }

void StopBellSound() { StopSound(); }

// One motor's tick; true when its period came round (the experiment must be redrawn, even
// when the direction leaves the frame as it is).
bool StepMotor(Component& motor) {
  if (motor.state < 1) return false;
  motor.voltage += 1;
  if (!RealGreaterEq(motor.voltage, motor.state)) return false;
  motor.voltage = 0;
  // Stepped without overflow: a document may hold any frame number.
  if (motor.state2 == 1) {
    motor.picture = motor.picture >= 17 ? 14 : motor.picture + 1;
  } else if (motor.state2 == 2) {
    motor.picture = motor.picture <= 14 ? 17 : motor.picture - 1;
  }
  return true;
}

}  // namespace

void AnimateMotorsAndBells() {
  ProgramState& s = State();
  if (s.RaiseBoardRequest == 1) {
    RaiseHandDrawingBoard();
    s.RaiseBoardRequest = 0;
    return;
  }
  if (s.AnalysisRunning == 1) return;

  bool ringing = false;
  bool redraw = false;
  for (Component& part : s.ExperimentComponents) {
    if (part.kind == kKindBell && part.state == 1) ringing = true;
    if (part.kind == kKindMotor && StepMotor(part)) redraw = true;
  }

  if (!ringing && s.BellSoundPlaying == 1) {
    s.BellSoundPlaying = 0;
    StopBellSound();
  } else if (ringing && s.BellSoundPlaying == 0) {
    s.BellSoundPlaying = 1;
    StartBellSound();
  }
  if (redraw) RedrawExperiment(0);
}

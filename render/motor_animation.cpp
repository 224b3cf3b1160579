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

// One tick of motor `index`; true when its period came round (the experiment must be redrawn,
// even when the direction leaves the frame as it is).
bool StepMotor(int index) {
  ExperimentLists& experiment = State().Experiment;
  const Component& motor = experiment.Parts()[index - 1];
  if (motor.state < 1) return false;
  const double ticks = motor.voltage + 1;
  if (!RealGreaterEq(ticks, motor.state)) {
    experiment.SetMotorTurn(index, ticks, motor.picture);
    return false;
  }
  // Stepped without overflow: a document may hold any frame number.
  int32_t frame = motor.picture;
  if (motor.state2 == 1) {
    frame = frame >= 17 ? 14 : frame + 1;
  } else if (motor.state2 == 2) {
    frame = frame <= 14 ? 17 : frame - 1;
  }
  experiment.SetMotorTurn(index, 0, frame);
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
  for (int i = 1; i <= static_cast<int>(s.Experiment.Parts().size()); ++i) {
    const Component& part = s.Experiment.Parts()[i - 1];
    if (part.kind == kKindBell && part.state == 1) ringing = true;
    if (part.kind == kKindMotor && StepMotor(i)) redraw = true;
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

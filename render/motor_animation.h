// The motor timer of MainWindow: motor animation frames and the looped bell sound.
#pragma once

// The MotorTimer tick handler (every 100 ms): raises the hand-drawing board once when asked
// at start-up; otherwise, unless an analysis runs, steps the motor frames that are due, starts
// or stops the looped bell sound on a change of "some bell rings", and redraws without
// readings when a motor's period came round.
void AnimateMotorsAndBells();

// Tovelin: start-up in its fixed order, then the message loop until MainWindow closes.
#include <cstdlib>

#include "app/main_window.h"
#include "model/program_state.h"
#include "platform/frontend.h"
#include "platform/program.h"
#include "platform/sound.h"

namespace {

void ReleaseEverything() {
  ShutdownSound();
  ReleaseGlobals();
}

int Start(int argc, char** argv) {
  InitialiseProgram(argc, argv);
  InitGlobals();
  std::atexit(ReleaseEverything);
  return LoadMainWindow();
}

}  // namespace

int main(int argc, char** argv) { return RunFrontEnd(argc, argv, Start); }

// Linked into a copy of the program for the screen test of a save's wait: a wait for another
// program's hold on a file lasts until SIGUSR1 comes, not the program's few seconds, so that a
// busy machine can look at the screen meanwhile and the script says when the wait ends.
#include <signal.h>

#include "platform/file_lock.h"

namespace {

// The wait re-reads its limit at every look: with 0 it ends at the next one (and any later wait
// ends at its first).
void EndTheWait(int) { SetOtherSaveWaitForTests(0); }

[[maybe_unused]] const bool g_waitHeld = [] {
  SetOtherSaveWaitForTests(60 * 60 * 1000);
  struct sigaction action = {};
  action.sa_handler = EndTheWait;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR1, &action, nullptr);
  return true;
}();

}  // namespace

#include "model/program_state.h"

namespace {
ProgramState g_state;
}

ProgramState& State() { return g_state; }

void InitGlobals() { g_state = ProgramState(); }

void ReleaseGlobals() {
  // Swapping with an empty state frees every list, text and table.
  ProgramState released;
  released.PartCounters.clear();
  std::swap(g_state, released);
}

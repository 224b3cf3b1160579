// Start-up to a loaded MainWindow: the program state, the window with every control, and its
// created handler (picture tables, hint, placement), headless. The on-screen time adds the
// toolkit's own start; the smoke test prints that figure. The carried part, meter and close-up
// pictures are only loaded from their headers here; each is decoded when first drawn.
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/units.h"

static void BM_StartUpToMainWindow(benchmark::State& state) {
  for (auto _ : state) {
    InitGlobals();
    int window = LoadMainWindow();
    benchmark::DoNotOptimize(window);
    state.PauseTiming();
    ResetUnits();
    ReleaseGlobals();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToMainWindow)->Unit(benchmark::kMillisecond);

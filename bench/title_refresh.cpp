// The main window's title is worked out again after every event, mouse moves included: whether
// the experiment changed since it was saved takes the experiment's whole document text. Here for
// a full bench: 40 parts and 60 freehand wires of about 60 points each. It should stay well
// under the time of one part-drag move (bench/part_drag.cpp).
#include <benchmark/benchmark.h>

#include <string>

#include "app/documents.h"
#include "app/main_window.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/units.h"

namespace {

void BM_TitleRefresh(benchmark::State& state) {
  ResetUnits();
  ResetDialogs();
  ResetProgramState();
  LoadMainWindow();
  ProgramState& s = State();
  for (int serial = 1; serial <= 40; ++serial) {
    Component part;
    CreateComponentRecord(kKindTerminalPost, s.ExperimentComponents, 1, serial, (serial % 8) * 70, (serial / 8) * 90,
                          part);
    s.ExperimentComponents.push_back(part);
  }
  for (int i = 0; i < 60; ++i) {
    Wire wire;
    wire.startLabel = "接线柱" + std::to_string(i % 40 + 1) + "∧";
    wire.endLabel = "接线柱" + std::to_string((i * 7 + 3) % 40 + 1) + "∧";
    for (int k = 0; k <= 60; ++k) wire.points.push_back({10 + k * 9 + (k % 7), 20 + i * 7 + (k % 5)});
    s.ExperimentWires.push_back(wire);
  }
  MarkDocumentUnchanged(kExperimentDocument);
  s.ExperimentWires[0].points[5].x += 1;  // changed: the texts differ at the end
  for (auto _ : state) RefreshMainWindowTitle();
  benchmark::DoNotOptimize(WindowTitle(MainWindow().window));
  ResetUnits();
}
BENCHMARK(BM_TitleRefresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

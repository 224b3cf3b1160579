// The main window's title is worked out again after every event, mouse moves included: whether
// the experiment changed since it was saved. BM_TitleRefresh is the title alone after an edit
// (the whole experiment compared with the saved one) on a full bench: 40 parts and 60 freehand
// wires of about 60 points each. The mouse-move
// cases are one move over an empty spot of the canvas, as the front end delivers it (the
// canvas's handler, then the title), on an experiment just opened: 40 parts with 100 wires of
// 200 points, and one wire of 200,000 or 1,000,000 points. Nothing changes on such a move, so
// its time should not grow with the experiment.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/documents.h"
#include "app/main_window.h"
#include "bench/bench_documents.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"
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
    CreateComponentRecord(kKindTerminalPost, s.Experiment.Parts(), 1, serial, (serial % 8) * 70, (serial / 8) * 90,
                          part);
    s.Experiment.EditParts().push_back(part);
  }
  for (int i = 0; i < 60; ++i) {
    Wire wire;
    wire.startLabel = "接线柱" + std::to_string(i % 40 + 1) + "∧";
    wire.endLabel = "接线柱" + std::to_string((i * 7 + 3) % 40 + 1) + "∧";
    for (int k = 0; k <= 60; ++k) wire.points.push_back({10 + k * 9 + (k % 7), 20 + i * 7 + (k % 5)});
    s.Experiment.EditWires().push_back(wire);
  }
  MarkDocumentUnchanged(kExperimentDocument);
  s.Experiment.EditWires()[0].points[5].x += 1;  // changed: the texts differ at the end
  for (auto _ : state) {
    s.Experiment.EditWires();  // an edit counted, nothing changed: the title compares again
    RefreshMainWindowTitle();
  }
  if (WindowTitle(MainWindow().window) != Text("*") + kMainWindowCaption) state.SkipWithError("no unsaved mark");
  benchmark::DoNotOptimize(WindowTitle(MainWindow().window));
  ResetUnits();
}
BENCHMARK(BM_TitleRefresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 40 terminal posts in rows above the canvas's lower right corner, and 100 wires of 200 points
// between them.
DocumentContents FullBench() {
  DocumentContents c;
  for (int serial = 1; serial <= 40; ++serial) {
    Component part;
    CreateComponentRecord(kKindTerminalPost, c.parts, 1, serial, (serial % 8) * 70, (serial / 8) * 85, part);
    c.parts.push_back(part);
  }
  for (int i = 0; i < 100; ++i) {
    Wire wire;
    wire.startLabel = PostTerminal(i % 40 + 1);
    wire.endLabel = PostTerminal((i % 40 + 1 + i / 40) % 40 + 1);
    for (int k = 0; k < 200; ++k) wire.points.push_back({10 + k * 537 / 199, 15 + i * 4 + k % 5});
    c.wires.push_back(wire);
  }
  return c;
}

// The program started, the experiment opened, then mouse moves over the empty lower right corner
// of the canvas, two pixels apart in turn.
void MouseMovesOverEmptySpot(benchmark::State& state, DocumentContents contents) {
  SetSettingsFolder(FilePath(BenchFolder() + "/config"));
  ResetUnits();
  ResetDialogs();
  ResetProgramState();
  LoadMainWindow();
  ApplyDocument(kExperimentDocument, std::move(contents));
  MarkDocumentUnchanged(kExperimentDocument);
  const int canvas = MainWindow().displayCanvas;
  DeliverMouse(canvas, MouseAction::Moved, 600, 480);
  if (WindowTitle(MainWindow().window) != kMainWindowCaption) {
    state.SkipWithError("the opened experiment counts as changed");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    ++step;
    DeliverMouse(canvas, MouseAction::Moved, 600 + step % 2, 480 + step % 2);
  }
  if (WindowTitle(MainWindow().window) != kMainWindowCaption) state.SkipWithError("a mouse move changed the experiment");
  ResetUnits();
  ResetDialogs();
  ResetProgramState();
  SetSettingsFolder(FilePath());
}

void BM_MouseMoveFullBench(benchmark::State& state) { MouseMovesOverEmptySpot(state, FullBench()); }
BENCHMARK(BM_MouseMoveFullBench)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MouseMoveLongWire(benchmark::State& state) {
  MouseMovesOverEmptySpot(state, LongWireDocument(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_MouseMoveLongWire)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

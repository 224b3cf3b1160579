// The document text of an experiment whose one wire has many points (a long freehand wire):
// building it (what a save writes, and what the unsaved mark compares) and reading it back
// (what opening checks and applies), without the file and the cipher. The time per point should
// stay flat as the wire grows.
#include <benchmark/benchmark.h>

#include <string>

#include "app/documents.h"
#include "bench/bench_documents.h"
#include "model/component.h"
#include "model/program_state.h"

namespace {

void BM_WriteLongWireText(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  ResetProgramState();
  const DocumentContents c = LongWireDocument(points);
  for (auto _ : state) {
    Text text = DocumentText(kExperimentDocument, c);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_WriteLongWireText)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_ReadLongWireText(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  ResetProgramState();
  const Text text = DocumentText(kExperimentDocument, LongWireDocument(points));
  for (auto _ : state) {
    DocumentContents c;
    if (!ReadDocumentText(kExperimentDocument, text, c) || c.wires.size() != 1 ||
        c.wires[0].points.size() != static_cast<size_t>(points)) {
      state.SkipWithError("the text did not read back");
      break;
    }
    benchmark::DoNotOptimize(c);
  }
  state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_ReadLongWireText)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

// Reading an experiment document whose one wire has many points (a long freehand wire): the
// whole file read, deciphered and checked, and the same file opened into the program (applied
// and analysed). The time per point should stay flat as the wire grows.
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

// A document with two terminal posts joined by a wire of the given number of points.
FilePath WriteLongWireDocument(int points) {
  ResetProgramState();
  const DocumentContents c = LongWireDocument(points);
  const FilePath path(BenchFolder() + "/wire" + std::to_string(points) + ".aie");
  if (!WriteDocumentFile(kExperimentDocument, path, c)) return FilePath();
  return path;
}

void BM_ReadLongWireDocument(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  const FilePath path = WriteLongWireDocument(points);
  for (auto _ : state) {
    DocumentContents c;
    if (path.empty() || !ReadDocumentFile(kExperimentDocument, path, c) || c.wires.size() != 1 ||
        c.wires[0].points.size() != static_cast<size_t>(points)) {
      state.SkipWithError("the document did not read back");
      break;
    }
    benchmark::DoNotOptimize(c);
  }
  state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_ReadLongWireDocument)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_OpenLongWireDocument(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  const FilePath path = WriteLongWireDocument(points);
  SetSettingsFolder(FilePath(BenchFolder() + "/config"));
  ResetUnits();
  ResetDialogs();
  ResetProgramState();
  LoadMainWindow();
  for (auto _ : state) {
    if (path.empty() || !OpenDocumentFile(kExperimentDocument, path) ||
        State().Experiment.Wires().size() != 1) {
      state.SkipWithError("the document did not open");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * points);
  ResetUnits();
  ResetDialogs();
  SetSettingsFolder(FilePath());
}
BENCHMARK(BM_OpenLongWireDocument)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

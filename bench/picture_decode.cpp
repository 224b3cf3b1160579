// Start-up decoding: every picture the start-up loads from the carried tables (66 part pictures,
// 20 dials, 3 x 10 screws, 2 hover arrows, 3 close-up faces, 2 probes, the flame and the
// marker), decoded and released again. Target: well under 100 ms. The start-up itself loads
// them deferred (header only); the deferred variants show that cost and the cost of the first
// use that decodes them.
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/assets.h"
#include "platform/picture.h"

namespace {

struct Table { AssetTable t; int count; };
const Table kStartUpTables[] = {
    {AssetTable::ComponentPictures, 66},     {AssetTable::MultimeterDialPictures, 20},
    {AssetTable::MultimeterScrewPictures, 10}, {AssetTable::MeterScrewPictures, 10},
    {AssetTable::CloseUpScrewPictures, 10},  {AssetTable::ScrewHoverPictures, 2},
    {AssetTable::CloseUpFacePictures, 3},    {AssetTable::ProbePictures, 2},
    {AssetTable::FlamePicture, 1},           {AssetTable::ManualZeroMarker, 1}};

// mode 0: LoadPicture; 1: LoadPictureDeferred only; 2: LoadPictureDeferred, then every picture
// used once.
void LoadStartUpTables(benchmark::State& state, int mode) {
  // Build the byte tables once, as the program does before it decodes.
  for (const Table& t : kStartUpTables) AssetBytes(t.t, 1);
  std::vector<int> handles;
  for (auto _ : state) {
    handles.clear();
    for (const Table& t : kStartUpTables)
      for (int i = 1; i <= t.count; i++) {
        const auto& bytes = AssetBytes(t.t, i);
        handles.push_back(mode == 0 ? LoadPicture(bytes) : LoadPictureDeferred(bytes));
      }
    if (mode == 2)
      for (int h : handles) benchmark::DoNotOptimize(FindPicture(h));
    state.PauseTiming();
    for (int h : handles) UnloadPicture(h);
    state.ResumeTiming();
  }
  state.counters["pictures"] = static_cast<double>(handles.size());
}

void StartUpTables(benchmark::State& state) { LoadStartUpTables(state, 0); }
BENCHMARK(StartUpTables)->Unit(benchmark::kMillisecond);
void StartUpTablesDeferred(benchmark::State& state) { LoadStartUpTables(state, 1); }
BENCHMARK(StartUpTablesDeferred)->Unit(benchmark::kMillisecond);
void StartUpTablesDeferredThenUsed(benchmark::State& state) { LoadStartUpTables(state, 2); }
BENCHMARK(StartUpTablesDeferredThenUsed)->Unit(benchmark::kMillisecond);

// The multimeter window's pictures, decoded each time it opens.
void MultimeterWindowPictures(benchmark::State& state) {
  std::vector<int> handles;
  for (auto _ : state) {
    handles.clear();
    handles.push_back(LoadPicture(AssetBytes(AssetTable::MultimeterPanelBackground, 1)));
    for (int i = 1; i <= 20; i++) handles.push_back(LoadPicture(AssetBytes(AssetTable::PanelDialImages, i)));
    for (int i = 1; i <= 10; i++) handles.push_back(LoadPicture(AssetBytes(AssetTable::PanelScrewImages, i)));
    state.PauseTiming();
    for (int h : handles) UnloadPicture(h);
    state.ResumeTiming();
  }
}
BENCHMARK(MultimeterWindowPictures)->Unit(benchmark::kMillisecond);

}  // namespace

// Start-up decoding: every picture the start-up loads from the carried tables (66 part pictures,
// 20 dials, 3 x 10 screws, 2 hover arrows, 3 close-up faces, 2 probes, the flame and the
// marker), decoded and released again. Target: well under 100 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/assets.h"
#include "platform/picture.h"

namespace {

void StartUpTables(benchmark::State& state) {
  struct Table { AssetTable t; int count; };
  const Table tables[] = {
      {AssetTable::ComponentPictures, 66},     {AssetTable::MultimeterDialPictures, 20},
      {AssetTable::MultimeterScrewPictures, 10}, {AssetTable::MeterScrewPictures, 10},
      {AssetTable::CloseUpScrewPictures, 10},  {AssetTable::ScrewHoverPictures, 2},
      {AssetTable::CloseUpFacePictures, 3},    {AssetTable::ProbePictures, 2},
      {AssetTable::FlamePicture, 1},           {AssetTable::ManualZeroMarker, 1}};
  // Build the byte tables once, as the program does before it decodes.
  for (const Table& t : tables) AssetBytes(t.t, 1);
  std::vector<int> handles;
  for (auto _ : state) {
    handles.clear();
    for (const Table& t : tables)
      for (int i = 1; i <= t.count; i++) handles.push_back(LoadPicture(AssetBytes(t.t, i)));
    state.PauseTiming();
    for (int h : handles) UnloadPicture(h);
    state.ResumeTiming();
  }
  state.counters["pictures"] = static_cast<double>(handles.size());
}
BENCHMARK(StartUpTables)->Unit(benchmark::kMillisecond);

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

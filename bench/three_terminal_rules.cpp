// Both three-terminal passes, as one iteration of the generator's reduction loop runs them, on
// a diagram of 3 rheostats, 2 double-throw switches and 20 two-terminal parts.
#include <benchmark/benchmark.h>

#include "diagram/rules/three_terminal_passes.h"

namespace {

// Twenty-one nets, each a list of labels joined at one node: resistors end in ∧ and ∨, and each
// rheostat and double-throw switch shows its three marks ○, ◎ and ● across three different nets.
NetList DiagramNets() {
  const std::vector<TextList> nets = {
      {"拟电源1∧", "电阻1∧"},
      {"电阻1∨", "双掷开关1◎"},
      {"双掷开关1○", "双掷开关2○"},
      {"双掷开关1●", "双掷开关2●"},
      {"双掷开关2◎", "电阻2∧"},
      {"电阻2∨", "变阻器1○", "电阻3∧"},
      {"变阻器1◎", "电阻4∧"},
      {"电阻4∨", "变阻器1●", "电阻5∧", "电阻6∧"},
      {"电阻3∨", "电阻5∨", "变阻器2◎"},
      {"变阻器2○", "电阻7∧"},
      {"电阻7∨", "变阻器2●", "电阻8∧"},
      {"电阻6∨", "电阻8∨", "电阻9∧", "变阻器3○"},
      {"变阻器3◎", "电阻10∧", "电阻11∧"},
      {"电阻10∨", "变阻器3●", "电阻12∧"},
      {"电阻11∨", "电阻12∨", "电阻13∧"},
      {"电阻13∨", "电阻14∧", "电阻15∧"},
      {"电阻14∨", "电阻15∨", "电阻16∧"},
      {"电阻9∨", "电阻16∨", "电阻17∧", "电阻18∧"},
      {"电阻17∨", "电阻19∧"},
      {"电阻18∨", "电阻19∨", "电阻20∧"},
      {"电阻20∨", "拟电源1∨"},
  };
  NetList result;
  for (const TextList& labels : nets) result.push_back(Net{labels});
  return result;
}

void BM_BothThreeTerminalPasses(benchmark::State& state) {
  const NetList start = DiagramNets();
  // The source is given as a pseudo-part whose name matches the 拟电源1 labels.
  PseudoPart source;
  source.name = "拟电源1";
  source.kindMark = "*";
  source.width = 1.0;
  source.height = 1.0;
  for (auto _ : state) {
    // Copies are taken inside the loop, so every iteration starts from the same diagram, whatever
    // the passes change.
    NetList nets = start;
    PseudoPartList parts = {source};
    int counter = 1;
    // The single-part pass runs before the pair pass, and fired adds up what each returns.
    int fired = ReduceSingleThreeTerminal(nets, parts, counter);
    fired += ReduceThreeTerminalPair(nets, parts, counter);
    benchmark::DoNotOptimize(fired);
    benchmark::DoNotOptimize(parts.data());
  }
}
// Five repetitions, reporting only their aggregates.
BENCHMARK(BM_BothThreeTerminalPasses)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

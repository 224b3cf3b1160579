// The bridge search on networks of about 40 parts: one it cannot reduce (a grid, searched in
// full every time the cheaper passes stall) and one made of eight bridges in a row.
#include <benchmark/benchmark.h>

#include <string>

#include "model/reduction.h"

namespace {

Text Resistor(int serial) { return "电阻" + std::to_string(serial); }

// A 5 x 5 grid of nodes with a resistor on every edge (40 parts) and the source across two
// corners: no series, parallel or bridge step applies.
NetList GridNetwork(ComponentList& parts) {
  const int side = 5;
  std::vector<TextList> node(side * side);
  int serial = 0;
  auto connect = [&](int a, int b) {
    Text name = Resistor(++serial);
    node[static_cast<size_t>(a)].push_back(name + "∧");
    node[static_cast<size_t>(b)].push_back(name + "∨");
    Component part;
    part.name = name;
    part.resistance = 10.0 + serial;
    parts.push_back(part);
  };
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      if (c + 1 < side) connect(r * side + c, r * side + c + 1);
      if (r + 1 < side) connect(r * side + c, (r + 1) * side + c);
    }
  node.front().push_back("电源1∧");
  node.back().push_back("电源1∨");
  NetList nets;
  for (TextList& labels : node) nets.push_back(Net{labels});
  return nets;
}

// Eight bridges in a row between the source's poles (40 parts); every bridge's outer nets hold
// exactly three labels, so the pass replaces all eight in one call.
NetList BridgeChain(ComponentList& parts) {
  const int bridges = 8;
  NetList nets;
  int serial = 0;
  auto part = [&]() {
    Text name = Resistor(++serial);
    Component record;
    record.name = name;
    record.resistance = 5.0 + serial;
    parts.push_back(record);
    return name;
  };
  // Net between bridge b-1 and b holds: the previous bridge's two outputs and ... kept to three
  // labels by a connecting resistor between consecutive bridges.
  Text inLabel = "电源1∧";
  for (int b = 0; b < bridges; ++b) {
    Text j = part(), k = part(), i = part(), l = part(), m = part();
    nets.push_back(Net{{inLabel, j + "∧", l + "∧"}});       // X
    nets.push_back(Net{{j + "∨", k + "∧", i + "∧"}});       // P
    nets.push_back(Net{{i + "∨", l + "∨", m + "∧"}});       // Q
    if (b + 1 < bridges) {
      Text link = part();
      nets.push_back(Net{{k + "∨", m + "∨", link + "∧"}});  // Y
      inLabel = link + "∨";
    } else {
      nets.push_back(Net{{k + "∨", m + "∨", "电源1∨"}});
    }
  }
  return nets;
}

void BM_BridgeSearchFails(benchmark::State& state) {
  ComponentList parts;
  const NetList nets = GridNetwork(parts);
  for (auto _ : state) {
    NetList work = nets;
    PseudoPartList pseudo;
    int counter = 0;
    benchmark::DoNotOptimize(ReplaceBridge(work, 1, 0, parts, pseudo, counter));
  }
}
BENCHMARK(BM_BridgeSearchFails)->Unit(benchmark::kMicrosecond);

void BM_BridgeChainReplaced(benchmark::State& state) {
  ComponentList parts;
  const NetList nets = BridgeChain(parts);
  for (auto _ : state) {
    NetList work = nets;
    PseudoPartList pseudo;
    int counter = 0;
    int replaced = ReplaceBridge(work, 1, 0, parts, pseudo, counter);
    if (replaced != 1 || counter != 8) state.SkipWithError("the chain was not reduced");
  }
}
BENCHMARK(BM_BridgeChainReplaced)->Unit(benchmark::kMicrosecond);

}  // namespace

// Speed of the circuit analysis: a 10-part and a 40-part experiment whose rheostat slider
// moves at every iteration (as a drag does), and a 40-part experiment the reduction cannot
// solve (every stall ends in a failed bridge search). The analysis runs without its closing
// redraw (RunCircuitAnalysis is AnalyzeCircuit less RedrawExperiment). Beside them, ngspice's
// own operating-point analysis of the same netlists, timed inside one ngspice process
// (the difference between 1 and N repeated analyses, so process start-up is left out).
#include <benchmark/benchmark.h>

#include <time.h>

#include "model/analysis.h"
#include "model/program_state.h"
#include "platform/numbers.h"
#include "tests/model/ngspice_netlist.cpp"
#include "tests/model/ngspice_runner.cpp"

namespace {

// Seconds on the monotonic clock (<chrono> does not build with the program's execution charset).
double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Component MakePart(const char* kind, const Text& name, double resistance) {
  Component part;
  part.kind = kind;
  part.name = name;
  part.label = name;
  part.resistance = resistance;
  part.ratedVoltage = 6.0;
  return part;
}

void Wire2(const Text& a, const Text& b) {
  Wire w;
  w.startLabel = a;
  w.endLabel = b;
  State().Experiment.EditWires().push_back(w);
}

// Source, rheostat (left end to slider) and a ladder of rungs: a series resistor then a shunt
// resistor to the source's "∨" pole; parts = 2 + 2 * rungs.
void LadderExperiment(int rungs) {
  InitGlobals();
  ProgramState& s = State();
  Component source = MakePart(kKindPowerSource, "电源1", 0.5);
  source.voltage = 6.0;
  s.Experiment.EditParts().push_back(source);
  Component rheostat = MakePart(kKindRheostat, "变阻器1", 50.0);
  rheostat.state = 50;
  s.Experiment.EditParts().push_back(rheostat);
  Wire2("电源1∧", "变阻器1左∧");
  Text previous = "变阻器1左∨";
  for (int k = 1; k <= rungs; ++k) {
    Text series = "电阻" + ToText(2 * k - 1), shunt = "电阻" + ToText(2 * k);
    s.Experiment.EditParts().push_back(MakePart(kKindResistor, series, 10.0 + k));
    s.Experiment.EditParts().push_back(MakePart(kKindResistor, shunt, 100.0 + 3 * k));
    Wire2(previous, series + "∧");
    Wire2(series + "∨", shunt + "∧");
    Wire2(shunt + "∨", "电源1∨");
    previous = series + "∨";
  }
}

// The generalized Petersen graph GP(13, 2) (cubic, no triangles, so no bridge and nothing
// in series or parallel): 26 nodes, 39 edges; the source takes the place of one edge, with
// the rheostat in series with it. 40 parts.
void IrreducibleExperiment() {
  InitGlobals();
  ProgramState& s = State();
  Component source = MakePart(kKindPowerSource, "电源1", 0.5);
  source.voltage = 6.0;
  s.Experiment.EditParts().push_back(source);
  Component rheostat = MakePart(kKindRheostat, "变阻器1", 50.0);
  rheostat.state = 50;
  s.Experiment.EditParts().push_back(rheostat);
  const int n = 13;
  std::vector<std::pair<int, int>> edges;
  for (int i = 0; i < n; ++i) {
    edges.push_back({i, (i + 1) % n});           // outer ring
    edges.push_back({i, n + i});                 // spokes
    edges.push_back({n + i, n + (i + 2) % n});   // inner star
  }
  // Node k's labels are joined by wires in a chain.
  std::vector<std::vector<Text>> node(2 * n);
  node[static_cast<size_t>(edges[0].first)].push_back("变阻器1左∨");
  node[static_cast<size_t>(edges[0].second)].push_back("电源1∨");
  Wire2("电源1∧", "变阻器1左∧");
  for (size_t e = 1; e < edges.size(); ++e) {
    Text name = "电阻" + ToText(static_cast<int>(e));
    s.Experiment.EditParts().push_back(MakePart(kKindResistor, name, 10.0 + static_cast<double>(e)));
    node[static_cast<size_t>(edges[e].first)].push_back(name + "∧");
    node[static_cast<size_t>(edges[e].second)].push_back(name + "∨");
  }
  for (const std::vector<Text>& labels : node)
    for (size_t k = 1; k < labels.size(); ++k) Wire2(labels[k - 1], labels[k]);
}

void RunWithMovingSlider(benchmark::State& st) {
  AnalysisResultList results;
  int slider = 1;
  for (auto _ : st) {
    State().Experiment.EditParts()[1].state = slider;
    slider = slider % 99 + 1;
    RunCircuitAnalysis(results);
    State().AnalysisRunning = 0;
    benchmark::DoNotOptimize(results.data());
  }
  st.counters["parts"] = static_cast<double>(State().Experiment.Parts().size());
}

void BM_Analysis10Parts(benchmark::State& st) {
  LadderExperiment(4);
  RunWithMovingSlider(st);
}
BENCHMARK(BM_Analysis10Parts)->Unit(benchmark::kMicrosecond);

void BM_Analysis40Parts(benchmark::State& st) {
  LadderExperiment(19);
  RunWithMovingSlider(st);
}
BENCHMARK(BM_Analysis40Parts)->Unit(benchmark::kMicrosecond);

void BM_Analysis40PartsUnsolvable(benchmark::State& st) {
  IrreducibleExperiment();
  RunWithMovingSlider(st);
  if (State().AnalysisStatus != Text(kStatusBeyondCapacity)) st.SkipWithError("the experiment was solved");
}
BENCHMARK(BM_Analysis40PartsUnsolvable)->Unit(benchmark::kMicrosecond);

// ngspice on the same netlist: per analysis, from the difference of two runs.
void NgspiceOn(benchmark::State& st, void (*build)()) {
  build();
  SpiceCircuit circuit = BuildSpiceCircuit(State().Experiment.Parts(), State().Experiment.Wires(), "x");
  std::string netlist = SpiceNetlist({&circuit});
  const int repeats = 2001;
  for (auto _ : st) {
    double t0 = Now();
    NgspiceOutput one = RunNgspiceOperatingPoint(netlist, 1);
    double t1 = Now();
    NgspiceOutput many = RunNgspiceOperatingPoint(netlist, repeats);
    double t2 = Now();
    if (!one.ok || !many.ok) {
      st.SkipWithError("ngspice did not run");
      return;
    }
    double perAnalysis = ((t2 - t1) - (t1 - t0)) / (repeats - 1);
    st.SetIterationTime(perAnalysis > 0 ? perAnalysis : 0.0);
  }
}

void BM_Ngspice10Parts(benchmark::State& st) { NgspiceOn(st, [] { LadderExperiment(4); }); }
BENCHMARK(BM_Ngspice10Parts)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

void BM_Ngspice40Parts(benchmark::State& st) { NgspiceOn(st, [] { LadderExperiment(19); }); }
BENCHMARK(BM_Ngspice40Parts)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

void BM_Ngspice40PartsUnsolvable(benchmark::State& st) { NgspiceOn(st, IrreducibleExperiment); }
BENCHMARK(BM_Ngspice40PartsUnsolvable)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace

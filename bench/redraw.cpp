// One redraw with readings of a busy experiment: 40 parts, 60 wires and a multimeter, as a
// slider drag redraws at every mouse move.
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/picture.h"
#include "platform/units.h"
#include "render/experiment_drawing.h"
#include "render/picture_tables.h"

namespace {

// Fills the experiment with 40 parts: the source first, then 38 parts cycling through the 13 kinds
// (each kind two or three times, as 38 = 2 × 13 + 12), and the multimeter last.
void BuildExperiment() {
  ProgramState& s = State();
  static const char* const kKinds[] = {"开关", "电灯", "电铃", "电阻", "电阻箱", "变阻器", "电动机",
                                       "流计单", "流表双", "压表双", "二极管", "接线柱", "温变电灯"};
  // Clearing first leaves only these parts and wires, whatever the state held before.
  s.Experiment.EditParts().clear();
  s.Experiment.EditWires().clear();
  Component source;
  CreateComponentRecord("电源", s.Experiment.Parts(), 1, 1, 20, 60, source);
  s.Experiment.EditParts().push_back(source);
  for (int i = 0; i < 38; ++i) {
    Component part;
    CreateComponentRecord(kKinds[i % 13], s.Experiment.Parts(), 1, i + 1, (i * 53) % 480, 20 + (i * 37) % 330,
                          part);
    // Every part is in the circuit with readings: currents cycle from 0 to 0.30 in steps of 0.05,
    // and voltages from 0 to 2.0 in steps of 0.5.
    part.inCircuit = 1;
    part.readCurrent = 0.05 * (i % 7);
    part.readVoltage = 0.5 * (i % 5);
    s.Experiment.EditParts().push_back(part);
  }
  Component multimeter;
  CreateComponentRecord("多用表", s.Experiment.Parts(), 1, 1, 460, 100, multimeter);
  multimeter.state = 15;
  multimeter.inCircuit = 1;
  multimeter.readVoltage = 4.5;
  s.Experiment.EditParts().push_back(multimeter);
  // The multimeter is the fortieth part pushed.
  s.MultimeterIndex = 40;
  for (int w = 0; w < 60; ++w) {
    Wire wire;
    wire.colour = (w * 0x1F3D5B) & 0xFFFFFF;
    // Ends use only the first 39 parts, so no wire reaches the multimeter; wire 35 runs from part
    // 35 to part 3, as 42 % 39 = 3.
    wire.startLabel = s.Experiment.Parts()[static_cast<size_t>(w % 39)].name + "∧";
    wire.endLabel = s.Experiment.Parts()[static_cast<size_t>((w + 7) % 39)].name + "∨";
    const int x = (w * 29) % 600, y = (w * 41) % 480;
    for (int p = 0; p < 12; ++p) wire.points.push_back({x + p * 9, y + (p % 3) * 6 - p * 4});
    s.Experiment.EditWires().push_back(wire);
  }
  s.AnalysisStatus = "提示：电路畅通。";
  s.ShowPartLabels = 1;
  s.WireThickness = 4;
}

void BM_RedrawWithReadings(benchmark::State& state) {
  ResetUnits();
  ResetPictureStore();
  ResetProgramState();
  LoadMainWindow();
  BuildExperiment();
  // Only RedrawExperiment is timed; the setup above runs once.
  for (auto _ : state) RedrawExperiment(1);
  ResetUnits();
}
BENCHMARK(BM_RedrawWithReadings)->Unit(benchmark::kMillisecond);

}  // namespace

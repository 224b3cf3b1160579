// One move of a part drag (every wire bent, blended from its saved points and smoothed again,
// plus the redraw of the experiment): a terminal post with 20 wires to other posts, and a post
// with one wire through many far-apart knots.
#include <benchmark/benchmark.h>

#include "editor/canvas_editing.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "render/experiment_drawing.h"
#include "render/picture_tables.h"

namespace {

// An empty experiment with its pictures and canvases, wires 4 pixels wide, the selection tool.
ProgramState& EmptyExperiment() {
  ResetProgramState();
  LoadExperimentImages();
  CanvasCreate(ExperimentBackCanvas(), kExperimentCanvasWidth, kExperimentCanvasHeight);
  CanvasCreate(ExperimentDisplayCanvas(), kExperimentCanvasWidth, kExperimentCanvasHeight);
  ProgramState& s = State();
  s.WireThickness = 4;
  s.CurrentTool = "";
  return s;
}

void AddPost(int serial, int x, int y) {
  ProgramState& s = State();
  Component part;
  CreateComponentRecord(kKindTerminalPost, s.Experiment.Parts(), 1, serial, x, y, part);
  s.Experiment.EditParts().push_back(part);
}

void SetUpExperiment() {
  ProgramState& s = EmptyExperiment();
  AddPost(1, 250, 200);  // the dragged post: its terminal at (322, 235)
  for (int i = 0; i < 20; ++i) {
    const int x = (i % 5) * 120;
    const int y = i < 10 ? 20 + (i / 5) * 60 : 380 + ((i - 10) / 5) * 40;
    AddPost(i + 2, x, y);
    // A freehand wire of about one point per 5 pixels from the dragged post to this post.
    Wire wire;
    wire.startLabel = "接线柱1∧";
    wire.endLabel = "接线柱" + std::to_string(i + 2) + "∧";
    const int ex = x + 72, ey = y + 35;
    const int steps = 60;
    for (int k = 0; k <= steps; ++k) {
      const int wobble = (k % 7) - 3;
      wire.points.push_back({322 + (ex - 322) * k / steps + wobble, 235 + (ey - 235) * k / steps - wobble});
    }
    s.Experiment.EditWires().push_back(wire);
  }
}

void BM_PartDragMove(benchmark::State& state) {
  SetUpExperiment();
  OnDisplayCanvasLeftPressed(300, 230);  // the post's body
  if (State().ComponentDragging != 1 || State().DragWiresStartMoving.size() != 20) {
    state.SkipWithError("the press did not start a drag of the post with its 20 wires");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    ++step;
    OnDisplayCanvasMouseMoved(300 + step % 40, 230 + step % 25);
  }
  OnDisplayCanvasLeftReleased(300, 230);
  benchmark::DoNotOptimize(State().Experiment.Wires().size());
}
BENCHMARK(BM_PartDragMove)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One move of a part drag whose wire runs through many knots alternating between x = 0 and
// x = 2,000,000,000 to a post a document put far out: every segment of the bent wire is two
// thousand million pixels long, so the step costs what the wire's smoothing budget allows.
void SetUpFarWire(int knots) {
  ProgramState& s = EmptyExperiment();
  const int far = 2000000000;
  AddPost(1, 250, 200);       // the dragged post: its terminal at (322, 235)
  AddPost(2, far - 72, 565);  // the far post: its terminal at (2,000,000,000, 600)
  Wire wire;
  wire.startLabel = "接线柱1∧";
  wire.endLabel = "接线柱2∧";
  wire.points.push_back({322, 235});
  for (int k = 1; k < knots; ++k) wire.points.push_back({k % 2 == 1 ? far : 0, 235 + (k % 3) * 50});
  wire.points.back() = {far, 600};
  s.Experiment.EditWires().push_back(wire);
}

void BM_PartDragMoveFarWire(benchmark::State& state) {
  const int knots = static_cast<int>(state.range(0));
  SetUpFarWire(knots);
  OnDisplayCanvasLeftPressed(300, 230);  // the near post's body
  if (State().ComponentDragging != 1 || State().DragWiresStartMoving.size() != 1) {
    state.SkipWithError("the press did not start a drag of the post with its wire");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    ++step;
    OnDisplayCanvasMouseMoved(300 + step % 40, 230 + step % 25);
  }
  state.counters["points"] = static_cast<double>(State().Experiment.Wires()[0].points.size());
  OnDisplayCanvasLeftReleased(300, 230);
}
BENCHMARK(BM_PartDragMoveFarWire)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// The simplified diagram of a resistor ladder (series and parallel nesting n levels deep,
// 2n + 1 parts) and of a potentiometer chain: the reduction alone, and placing plus drawing
// the reduced diagram onto a canvas with the symbols loaded.
#include <benchmark/benchmark.h>

#include <string>

#include "assets/assets.h"
#include "diagram/generator.h"
#include "diagram/renderer.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/picture.h"

namespace {

Component MakePart(const Text& kind, const Text& name, const Text& label) {
  Component c;
  c.kind = kind;
  c.name = name;
  c.label = label;
  c.labelAscii = 1;
  return c;
}

void Wire2(WireList& wires, const Text& a, const Text& b) {
  Wire w;
  w.points = {WirePoint{0, 0}, WirePoint{1, 1}};
  w.startLabel = a;
  w.endLabel = b;
  wires.push_back(w);
}

// Source, then rung k: a series resistor from node k-1 to node k and a shunt resistor from
// node k to the negative pole; the last node closes through one more resistor.
void Ladder(int rungs, ComponentList& parts, WireList& wires) {
  parts.push_back(MakePart("电源", "电源1", "电源"));
  Text node = "电源1∧";
  int serial = 0;
  auto resistor = [&]() {
    ++serial;
    const Text name = "电阻" + std::to_string(serial);
    parts.push_back(MakePart("电阻", name, "R" + std::to_string(serial)));
    return name;
  };
  for (int k = 0; k < rungs; ++k) {
    const Text series = resistor();
    Wire2(wires, node, series + "∧");
    const Text shunt = resistor();
    Wire2(wires, series + "∨", shunt + "∧");
    Wire2(wires, shunt + "∨", "电源1∨");
    node = series + "∨";
  }
  const Text last = resistor();
  Wire2(wires, node, last + "∧");
  Wire2(wires, last + "∨", "电源1∨");
}

void LoadSymbols() {
  for (int i = 1; i <= 59; ++i)
    State().DiagramSymbolPictures[i - 1] = LoadPicture(AssetBytes(AssetTable::DiagramSymbolPictures, i));
}

void BM_ReduceLadder(benchmark::State& state) {
  InitGlobals();
  ComponentList parts;
  WireList wires;
  Ladder(static_cast<int>(state.range(0)), parts, wires);
  for (auto _ : state) {
    DiagramReduction r = ReduceForDiagram(parts, wires);
    benchmark::DoNotOptimize(r.nets.data());
  }
}
BENCHMARK(BM_ReduceLadder)->Arg(5)->Arg(20);

void BM_DrawLadder(benchmark::State& state) {
  InitGlobals();
  ResetPictureStore();
  LoadSymbols();
  State().DiagramSource = 1;
  ComponentList parts;
  WireList wires;
  Ladder(static_cast<int>(state.range(0)), parts, wires);
  const DiagramReduction r = ReduceForDiagram(parts, wires);
  Canvas canvas;
  for (auto _ : state) {
    const DiagramPlacement p = PlaceDiagram(r, 0, 96, 56);
    CanvasCreate(canvas, p.canvasWidth, p.canvasHeight);
    SetDiagramDrawingCanvas(&canvas);
    DrawSimplifiedDiagram(r, p, 96, 56);
    SetDiagramDrawingCanvas(nullptr);
    benchmark::DoNotOptimize(canvas.pixels.data());
  }
}
BENCHMARK(BM_DrawLadder)->Arg(5)->Arg(20);

// Rheostats in a chain, each slider feeding a lamp to the negative pole.
void BM_ReducePotentiometers(benchmark::State& state) {
  InitGlobals();
  ComponentList parts{MakePart("电源", "电源1", "电源")};
  WireList wires;
  Text node = "电源1∧";
  for (int k = 1; k <= state.range(0); ++k) {
    const Text r = "变阻器" + std::to_string(k);
    const Text l = "电灯" + std::to_string(k);
    parts.push_back(MakePart("变阻器", r, "R" + std::to_string(k)));
    parts.push_back(MakePart("电灯", l, "L" + std::to_string(k)));
    Wire2(wires, node, r + "左∧");
    Wire2(wires, r + "右∧", l + "∧");
    Wire2(wires, l + "∨", "电源1∨");
    node = r + "右∨";
  }
  Wire2(wires, node, "电源1∨");
  for (auto _ : state) {
    DiagramReduction r = ReduceForDiagram(parts, wires);
    benchmark::DoNotOptimize(r.nets.data());
  }
}
BENCHMARK(BM_ReducePotentiometers)->Arg(1)->Arg(3);

}  // namespace

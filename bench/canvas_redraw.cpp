// One busy redraw of the experiment area: clear 621 x 502, 50 pictures of 100 x 80 drawn with
// white transparent, 100 wires of width 4, then the copy to the shown canvas. BusyRedraw draws
// the same picture every time; DraggedRedraw moves every part and wire 3 pixels to and fro, so
// that the copy finds most rows changed (as dragging a part with many wires does).
#include <benchmark/benchmark.h>

#include "platform/bmp.h"
#include "platform/canvas.h"
#include "platform/picture.h"

namespace {

int MakePartPicture() {
  Picture picture;
  picture.width = 100;
  picture.height = 80;
  picture.pixels.assign(100 * 80, 0xFFFFFF);
  for (int y = 10; y < 70; ++y) {
    for (int x = 5; x < 95; ++x) picture.pixels[y * 100 + x] = ((x * 7) ^ (y * 13)) & 0xFFFFFF;
  }
  return LoadPicture(EncodeBmp(picture));
}

void Redraw(benchmark::State& state, int shift) {
  const int picture = MakePartPicture();
  Canvas back, shown;
  CanvasCreate(back, 621, 502);
  CanvasCreate(shown, 621, 502);
  int step = 0;
  for (auto _ : state) {
    const int d = shift * (step++ % 2);
    CanvasClear(back);
    for (int i = 0; i < 50; ++i) {
      CanvasDrawPicture(back, picture, (i * 97) % 560 - 20 + d, (i * 61) % 450 - 10, 100, 80,
                        PictureMode::WhiteTransparent);
    }
    CanvasPenWidth(back, 4);
    CanvasPenColour(back, 0x0000FF);
    for (int i = 0; i < 100; ++i) {
      const int x = (i * 53) % 600 + d, y = (i * 37) % 480;
      if (i % 2 == 0) {
        CanvasDrawLine(back, x, y, x + 120, y);
      } else {
        CanvasDrawLine(back, x, y, x + 60 - (i % 90), y + 90);
      }
    }
    CanvasCopy(back, shown);
    benchmark::DoNotOptimize(shown.pixels.data());
  }
  UnloadPicture(picture);
}

void BusyRedraw(benchmark::State& state) { Redraw(state, 0); }
void DraggedRedraw(benchmark::State& state) { Redraw(state, 3); }
BENCHMARK(BusyRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DraggedRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

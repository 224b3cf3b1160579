// One busy redraw of the experiment area: clear 621 x 502, 50 pictures of 100 x 80 drawn with
// white transparent, 100 wires of width 4, then the copy to the shown canvas.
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

void BusyRedraw(benchmark::State& state) {
  const int picture = MakePartPicture();
  Canvas back, shown;
  CanvasCreate(back, 621, 502);
  CanvasCreate(shown, 621, 502);
  for (auto _ : state) {
    CanvasClear(back);
    for (int i = 0; i < 50; ++i) {
      CanvasDrawPicture(back, picture, (i * 97) % 560 - 20, (i * 61) % 450 - 10, 100, 80,
                        PictureMode::WhiteTransparent);
    }
    CanvasPenWidth(back, 4);
    CanvasPenColour(back, 0x0000FF);
    for (int i = 0; i < 100; ++i) {
      const int x = (i * 53) % 600, y = (i * 37) % 480;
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
BENCHMARK(BusyRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

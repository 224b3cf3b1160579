// A canvas shown through the front end's bookkeeping (platform/wx/raster_screen.h) on a simulated
// screen: whatever the order of the program's drawing, the refresh after each event and the
// toolkit's paints (some of them of areas nobody asked for, as when a message box opened by a
// handler runs its own loop and a window passes over the canvas), once the toolkit has painted
// everything asked of it the screen shows the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/wx/raster_screen.h"

namespace {

bool Inside(const CanvasRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The front end's side of one canvas: its image and what the screen shows, with the toolkit's
// pending repaints (what RefreshRect asked for, merged as GTK merges them).
class ShownCanvas {
 public:
  ShownCanvas(int width, int height) {
    CanvasCreate(canvas, width, height);
    image.assign(canvas.pixels.size(), 0x123456);
    screen = image;
    // The window is shown: the refresh after the event that made it, then the paint of the whole.
    Refresh();
    Paint({{0, 0, width, height}}, true);
    Settle();
    paints = 0;
  }

  // A handler draws: the rectangle filled with a colour.
  void Draw(const CanvasRect& r, int colour) {
    CanvasBackColour(canvas, colour);
    CanvasClear(canvas, r.left, r.top, r.right - r.left, r.bottom - r.top);
  }

  // What the front end does after every event (RefreshRasters).
  void Refresh() {
    const CanvasRect r = raster_screen::TakeChanges(book, canvas);
    if (!CanvasRectEmpty(r)) pending.push_back(r);
  }

  // A paint the toolkit sends for an area (PaintRaster); the area comes as rectangles.
  void Paint(const std::vector<CanvasRect>& area, bool first = false) {
    ++paints;
    const raster_screen::Paint plan = raster_screen::PlanPaint(book, canvas, first, area);
    for (int y = plan.convert.top; y < plan.convert.bottom; ++y)
      for (int x = plan.convert.left; x < plan.convert.right; ++x) image[Index(x, y)] = canvas.pixels[Index(x, y)];
    for (int y = 0; y < canvas.height; ++y)
      for (int x = 0; x < canvas.width; ++x)
        for (const CanvasRect& r : area)
          if (Inside(r, x, y)) screen[Index(x, y)] = image[Index(x, y)];
    if (!CanvasRectEmpty(plan.askAgain)) pending.push_back(plan.askAgain);
  }

  // The toolkit paints what it was asked to, until nothing is left; false when it never ends.
  bool Settle() {
    for (int round = 0; round < 10; ++round) {
      if (pending.empty()) return true;
      std::vector<CanvasRect> area;
      area.swap(pending);
      Paint(area);
    }
    return false;
  }

  // Where the screen differs from the canvas, as text (empty: nowhere).
  std::string StalePixels() const {
    std::string out;
    int count = 0;
    for (int y = 0; y < canvas.height; ++y)
      for (int x = 0; x < canvas.width; ++x)
        if (screen[Index(x, y)] != canvas.pixels[Index(x, y)] && ++count <= 3)
          out += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
    return count == 0 ? std::string() : std::to_string(count) + " stale pixels, first " + out;
  }

  Canvas canvas;
  raster_screen::Book book;
  std::vector<uint32_t> image;
  std::vector<uint32_t> screen;
  std::vector<CanvasRect> pending;
  int paints = 0;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * canvas.width + x; }
};

// One step of a row: a handler's drawing, the refresh after the event, or a paint of an area the
// toolkit chose (a window passing over, a box moved).
struct Step {
  enum Kind { Draw, Refresh, Paint } kind;
  std::vector<CanvasRect> area;
};

TEST(RasterScreen, EveryChangeReachesTheScreenWhateverTheOrderOfPaints) {
  const CanvasRect a = {10, 10, 40, 30};    // what the handler draws
  const CanvasRect c = {50, 5, 70, 45};     // a second drawing
  const CanvasRect cross = {30, 20, 60, 40};  // overlaps a, not all of it
  const CanvasRect apart = {70, 40, 80, 50};  // meets no drawing
  const CanvasRect whole = {0, 0, 80, 50};
  struct Row {
    const char* what;
    std::vector<Step> steps;
  } rows[] = {
      {"drawn, refreshed after the event, painted", {{Step::Draw, {a}}, {Step::Refresh, {}}}},
      {"a paint of part of the drawing inside the event (a box's loop), then the refresh",
       {{Step::Draw, {a}}, {Step::Paint, {cross}}, {Step::Refresh, {}}}},
      {"a paint of none of the drawing inside the event",
       {{Step::Draw, {a}}, {Step::Paint, {apart}}, {Step::Refresh, {}}}},
      {"a paint inside the event, no refresh after it (the box's loop goes on)",
       {{Step::Draw, {a}}, {Step::Paint, {cross}}}},
      {"drawing before and after a paint inside the event",
       {{Step::Draw, {a}}, {Step::Paint, {cross}}, {Step::Draw, {c}}, {Step::Refresh, {}}}},
      {"two paints inside the event, each of part of it",
       {{Step::Draw, {a}}, {Step::Paint, {cross}}, {Step::Draw, {c}}, {Step::Paint, {apart}}, {Step::Refresh, {}}}},
      {"a paint of another area before the asked one",
       {{Step::Draw, {a}}, {Step::Refresh, {}}, {Step::Paint, {cross}}}},
      {"a paint of the whole inside the event", {{Step::Draw, {a}}, {Step::Paint, {whole}}, {Step::Refresh, {}}}},
      {"a paint in two pieces that together cover the drawing",
       {{Step::Draw, {a}}, {Step::Paint, {{0, 0, 25, 50}, {25, 0, 80, 50}}}, {Step::Refresh, {}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ShownCanvas shown(80, 50);
    int colour = 0x0000FF;
    for (const Step& step : row.steps) {
      if (step.kind == Step::Draw) shown.Draw(step.area[0], colour += 0x001100);
      else if (step.kind == Step::Refresh) shown.Refresh();
      else shown.Paint(step.area);
    }
    ASSERT_TRUE(shown.Settle()) << "the paints never end";
    EXPECT_EQ(shown.StalePixels(), "");
  }
}

// Every pointer move redraws: the usual way, a refresh after the event and its paint, costs one
// paint, and a paint that covers all it takes asks for nothing more.
TEST(RasterScreen, TheUsualWayAsksForNoPaintTwice) {
  ShownCanvas shown(80, 50);
  shown.Draw({10, 10, 40, 30}, 0xFF0000);
  shown.Refresh();
  ASSERT_TRUE(shown.Settle());
  EXPECT_EQ(shown.paints, 1);

  ShownCanvas covered(80, 50);
  covered.Draw({10, 10, 40, 30}, 0xFF0000);
  covered.Paint({{0, 0, 40, 30}});
  covered.Refresh();
  ASSERT_TRUE(covered.Settle());
  EXPECT_EQ(covered.paints, 1);
  EXPECT_EQ(covered.StalePixels(), "");
}

}  // namespace

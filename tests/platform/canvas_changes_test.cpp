// What a canvas notes as changed for the screen: the screen repaints only that, so a change
// outside the noted rectangle would stay off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;

bool Empty(const CanvasRect& r) { return r.right <= r.left || r.bottom <= r.top; }

// The smallest rectangle holding every pixel where the two canvases differ (empty: none).
CanvasRect Differences(const Canvas& before, const Canvas& after) {
  CanvasRect box{after.width, after.height, 0, 0};
  for (int y = 0; y < after.height; ++y) {
    for (int x = 0; x < after.width; ++x) {
      if (CanvasPixel(before, x, y) == CanvasPixel(after, x, y)) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
  }
  return Empty(box) ? CanvasRect() : box;
}

std::string Show(const CanvasRect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

Picture Stripes(int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  p.pixels.assign(static_cast<size_t>(width) * height, kWhite);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((x + y) % 3 != 0) p.pixels[static_cast<size_t>(y) * width + x] = kBlue;
  return p;
}

// The same drawing, a red square in the middle of a white 60 x 40 canvas, for source and target.
Canvas Scene() {
  Canvas c;
  CanvasCreate(c, 60, 40);
  CanvasPenColour(c, kRed);
  CanvasDrawPolygon(c, {{25, 15}, {35, 15}, {35, 25}, {25, 25}});
  return c;
}

enum class Noted {
  Exactly,  // the rectangle is the box of the pixels that changed
  Around,   // it holds them (the operation wrote more pixels than it changed)
  Nothing,  // nothing changed and nothing is noted
};

struct Case {
  const char* what;
  std::function<void(Canvas&)> change;
  Noted noted;
};

}  // namespace

TEST(CanvasChanges, EveryDrawingNotesWhatItChanged) {
  const Picture stripes = Stripes(12, 9);
  const Canvas other = [] {
    Canvas c = Scene();
    CanvasPenColour(c, kBlue);
    CanvasDrawLine(c, 5, 30, 17, 34);
    return c;
  }();
  const Case cases[] = {
      {"thin line", [](Canvas& c) { CanvasDrawLine(c, 3, 4, 50, 9); }, Noted::Exactly},
      {"thin line drawn backwards and up", [](Canvas& c) { CanvasDrawLine(c, 50, 30, 3, 4); }, Noted::Exactly},
      {"steep thin line", [](Canvas& c) { CanvasDrawLine(c, 10, 2, 14, 38); }, Noted::Exactly},
      {"dotted line", [](Canvas& c) { CanvasPenStyle(c, 3); CanvasDrawLine(c, 2, 36, 58, 30); }, Noted::Exactly},
      {"line leaving the canvas", [](Canvas& c) { CanvasDrawLine(c, -30, -5, 20, 20); }, Noted::Exactly},
      {"line outside the canvas", [](Canvas& c) { CanvasDrawLine(c, -30, -5, -1, 39); }, Noted::Nothing},
      {"line with no pen", [](Canvas& c) { CanvasPenStyle(c, 0); CanvasDrawLine(c, 3, 4, 50, 9); }, Noted::Nothing},
      {"zero-length thin line", [](Canvas& c) { CanvasDrawLine(c, 7, 7, 7, 7); }, Noted::Nothing},
      {"wide line", [](Canvas& c) { CanvasPenWidth(c, 5); CanvasDrawLine(c, 5, 5, 40, 12); }, Noted::Exactly},
      {"wide dot at the edge", [](Canvas& c) { CanvasPenWidth(c, 6); CanvasDrawLine(c, 59, 0, 59, 0); }, Noted::Exactly},
      {"ellipse", [](Canvas& c) { CanvasDrawEllipse(c, 40, 30, 4, 6); }, Noted::Exactly},
      {"arc", [](Canvas& c) { CanvasDrawArc(c, 5, 5, 45, 35, 45, 20, 5, 20); }, Noted::Exactly},
      {"polygon", [](Canvas& c) { CanvasDrawPolygon(c, {{2, 2}, {20, 6}, {8, 30}}); }, Noted::Exactly},
      {"polygon of two points", [](Canvas& c) { CanvasDrawPolygon(c, {{2, 2}, {20, 6}}); }, Noted::Exactly},
      {"picture", [&](Canvas& c) { CanvasDrawRaster(c, stripes, 50, 35, 12, 9, PictureMode::Copy); }, Noted::Exactly},
      {"picture, white left out",
       [&](Canvas& c) { CanvasDrawRaster(c, stripes, 3, 3, 12, 9, PictureMode::WhiteTransparent); }, Noted::Around},
      {"picture or-ed", [&](Canvas& c) { CanvasDrawRaster(c, stripes, 30, 20, 8, 4, PictureMode::Or); }, Noted::Around},
      {"picture outside", [&](Canvas& c) { CanvasDrawRaster(c, stripes, 60, 0, 12, 9, PictureMode::Copy); }, Noted::Nothing},
      {"text", [](Canvas& c) { CanvasTextColour(c, kBlue); CanvasWriteAt(c, 4, 5, "Ab\r\nyj"); }, Noted::Exactly},
      {"text half off the left", [](Canvas& c) { CanvasWriteAt(c, -6, 20, "WW"); }, Noted::Exactly},
      {"text below the canvas", [](Canvas& c) { CanvasWriteAt(c, 4, 40, "Ab"); }, Noted::Nothing},
      {"pixel", [](Canvas& c) { CanvasSetPixel(c, 59, 39, kBlue); }, Noted::Exactly},
      {"pixel outside", [](Canvas& c) { CanvasSetPixel(c, 60, 39, kBlue); }, Noted::Nothing},
      {"part cleared", [](Canvas& c) { CanvasClear(c, 20, 10, 10, 100); }, Noted::Around},
      {"part cleared to a new colour",
       [](Canvas& c) { CanvasBackColour(c, kBlue); CanvasClear(c, -5, 10, 10, 3); }, Noted::Exactly},
      {"nothing cleared", [](Canvas& c) { CanvasClear(c, 20, 10, 0, 5); }, Noted::Nothing},
      {"settings only",
       [](Canvas& c) {
         CanvasPenColour(c, kBlue);
         CanvasPenWidth(c, 3);
         CanvasTextColour(c, kBlue);
         CanvasBackColour(c, kBlue);
         CanvasFont(c, "Arial", 12, true);
       },
       Noted::Nothing},
      {"copy of another picture", [&](Canvas& c) { CanvasCopy(other, c); }, Noted::Exactly},
      {"copy of an equal picture", [](Canvas& c) { CanvasCopy(Scene(), c); }, Noted::Nothing},
      {"copy of a part", [&](Canvas& c) { CanvasCopy(other, 0, 0, 60, 40, c, -3, 2); }, Noted::Exactly},
      {"copy within the canvas", [](Canvas& c) { CanvasCopy(c, 20, 10, 20, 20, c, 24, 14); }, Noted::Exactly},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Canvas canvas = Scene();
    CanvasTakeChanged(canvas);
    const Canvas before = canvas;
    const uint64_t count = canvas.changeCount;
    k.change(canvas);
    const CanvasRect changed = Differences(before, canvas);
    const CanvasRect noted = CanvasTakeChanged(canvas);
    if (k.noted == Noted::Nothing) {
      EXPECT_TRUE(Empty(changed)) << "the case changes " << Show(changed);
      EXPECT_TRUE(Empty(noted)) << Show(noted);
      EXPECT_EQ(canvas.changeCount, count);
      continue;
    }
    ASSERT_FALSE(Empty(changed)) << "the case changes nothing";
    EXPECT_GT(canvas.changeCount, count);
    if (k.noted == Noted::Exactly) {
      EXPECT_EQ(Show(noted), Show(changed));
    } else {
      EXPECT_TRUE(noted.left <= changed.left && noted.top <= changed.top && noted.right >= changed.right &&
                  noted.bottom >= changed.bottom)
          << Show(noted) << " does not hold " << Show(changed);
    }
    EXPECT_TRUE(noted.left >= 0 && noted.top >= 0 && noted.right <= 60 && noted.bottom <= 40) << Show(noted);
    EXPECT_TRUE(Empty(CanvasTakeChanged(canvas))) << "taking the changes empties them";
  }
}

// Noted changes add up until they are taken; a new size is a change of the whole canvas, and the
// count never falls, so the screen cannot mistake a remade canvas for the one it showed.
TEST(CanvasChanges, AddUpUntilTakenAndCoverNewSizes) {
  Canvas canvas;
  CanvasCreate(canvas, 30, 20);
  EXPECT_EQ(Show(CanvasTakeChanged(canvas)), Show({0, 0, 30, 20}));
  CanvasSetPixel(canvas, 2, 3, kRed);
  CanvasSetPixel(canvas, 20, 15, kRed);
  EXPECT_EQ(Show(CanvasTakeChanged(canvas)), Show({2, 3, 21, 16}));

  uint64_t count = canvas.changeCount;
  CanvasResize(canvas, 40, 10);
  EXPECT_GT(canvas.changeCount, count);
  EXPECT_EQ(Show(CanvasTakeChanged(canvas)), Show({0, 0, 40, 10}));

  CanvasSetPixel(canvas, 5, 5, kRed);
  count = canvas.changeCount;
  CanvasCreate(canvas, 8, 8);
  EXPECT_GT(canvas.changeCount, count);
  EXPECT_EQ(Show(CanvasTakeChanged(canvas)), Show({0, 0, 8, 8}));

  count = canvas.changeCount;
  CanvasResize(canvas, 8, 8);  // the same size: nothing happens
  EXPECT_EQ(canvas.changeCount, count);
  EXPECT_TRUE(CanvasBackPicture(canvas, {}) == false);  // no picture: cleared to the colour
  EXPECT_EQ(Show(CanvasTakeChanged(canvas)), Show({0, 0, 8, 8}));
}

// A copy compares as it copies, in runs of pixels: differences at the ends of rows and on either
// side of the runs' borders are all found, copied and noted.
TEST(CanvasChanges, CopyFindsDifferencesAnywhereInLongRows) {
  constexpr int kWidth = 200;
  const std::vector<std::vector<int>> rows = {
      {0}, {199}, {0, 199}, {7}, {8}, {9}, {63}, {64}, {65}, {100, 101},  // from the left
      {56, 136}, {56, 135}, {10, 192}, {10, 191}, {135, 136, 191},           // the right's borders
  };
  for (size_t row = 0; row < rows.size(); ++row) {
    SCOPED_TRACE(::testing::Message() << "row " << row);
    Canvas source, dest;
    CanvasCreate(source, kWidth, 3);
    CanvasCreate(dest, kWidth, 3);
    for (int x : rows[row]) CanvasSetPixel(source, x, 1, kRed);
    CanvasTakeChanged(dest);
    CanvasCopy(source, dest);
    EXPECT_TRUE(dest.pixels == source.pixels) << "the copy is not the source";
    const auto [lo, hi] = std::minmax_element(rows[row].begin(), rows[row].end());
    EXPECT_EQ(Show(CanvasTakeChanged(dest)), Show({*lo, 1, *hi + 1, 2}));
  }
}

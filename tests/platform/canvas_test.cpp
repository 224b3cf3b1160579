/*
 * Checks the pixels that each canvas drawing call produces: lines with their pen widths and dash
 * styles, arcs, ellipses, polygons, pictures in their three modes, clearing to a background colour
 * or picture, BMP export, area copies and resizing. Each test builds a fresh canvas with
 * MakeCanvas, draws on it, then reads pixels back with CanvasPixel, mostly by gathering every
 * non-background pixel with Painted and comparing the sets or their sizes. The picture tests share
 * a global picture store, so each one calls ResetPictureStore before loading through LoadRaw,
 * which encodes a Picture as BMP bytes and passes them to LoadPicture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/bmp.h"
#include "platform/canvas.h"
#include "platform/picture.h"

namespace {

// Colours are plain ints. kWhite is what a freshly created canvas reads back, which is why Painted
// takes it as the default background.
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel that differs from the background colour.
PixelSet Painted(const Canvas& canvas, int background = kWhite) {
  // A std::set of (x, y) pairs lets two results be compared with == whatever order the pixels were
  // drawn in, and its size is the number of pixels that differ.
  PixelSet out;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (CanvasPixel(canvas, x, y) != background) out.insert({x, y});
    }
  }
  return out;
}

// Creates the canvas without clearing it, so its pixels are those CanvasCreate leaves, which the
// tests read as kWhite.
Canvas MakeCanvas(int width, int height) {
  Canvas canvas;
  CanvasCreate(canvas, width, height);
  return canvas;
}

// Rows of a painted set, as the number of pixels in each row from the top.
std::vector<int> RowCounts(const PixelSet& pixels) {
  // The std::map orders rows by y, so the counts come out top to bottom; rows with no pixels are
  // skipped rather than counted as zero.
  std::vector<int> counts;
  std::map<int, int> rows;
  for (const auto& p : pixels) ++rows[p.second];
  for (const auto& [y, n] : rows) counts.push_back(n);
  return counts;
}

}  // namespace

// For one-pixel pens, with widths 0 and 1 checked alike, every direction paints exactly max(|dx|,
// |dy|) pixels: the start point is drawn and the end point is left out. For example, 10,10 ->
// 30,17 paints max(20, 7) = 20 pixels.
TEST(CanvasLine, StartPaintedEndNotInEveryDirection) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {10, 20, 20, 20}, {20, 20, 10, 20}, {15, 10, 15, 30}, {15, 30, 15, 10},
      {10, 10, 20, 20}, {20, 20, 10, 10}, {10, 20, 20, 10}, {20, 10, 10, 20},
      {10, 10, 30, 17}, {30, 17, 10, 10}, {12, 5, 17, 30}, {17, 30, 12, 5},
  };
  for (int width : {0, 1}) {
    for (const Case& c : cases) {
      Canvas canvas = MakeCanvas(40, 40);
      CanvasPenWidth(canvas, width);
      CanvasPenColour(canvas, kRed);
      CanvasDrawLine(canvas, c.x1, c.y1, c.x2, c.y2);
      const PixelSet painted = Painted(canvas);
      const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
      SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
      EXPECT_EQ(painted.size(), static_cast<size_t>(steps));
      EXPECT_EQ(CanvasPixel(canvas, c.x1, c.y1), kRed);
      EXPECT_EQ(CanvasPixel(canvas, c.x2, c.y2), kWhite);
    }
  }
}

// Shows which end is dropped. Drawing 10 -> 20 paints x 10..19, while 20 -> 10 paints x 11..20, so
// reversing a thin line shifts it by one pixel rather than reproducing it.
TEST(CanvasLine, HorizontalAndVerticalAreExact) {
  Canvas canvas = MakeCanvas(40, 40);
  CanvasPenWidth(canvas, 0);
  CanvasDrawLine(canvas, 10, 5, 20, 5);
  PixelSet expected;
  for (int x = 10; x <= 19; ++x) expected.insert({x, 5});
  EXPECT_EQ(Painted(canvas), expected);

  canvas = MakeCanvas(40, 40);
  CanvasDrawLine(canvas, 20, 5, 10, 5);
  expected.clear();
  for (int x = 11; x <= 20; ++x) expected.insert({x, 5});
  EXPECT_EQ(Painted(canvas), expected);

  canvas = MakeCanvas(40, 40);
  CanvasDrawLine(canvas, 7, 30, 7, 25);
  expected.clear();
  for (int y = 26; y <= 30; ++y) expected.insert({7, y});
  EXPECT_EQ(Painted(canvas), expected);
}

// A zero-length line paints nothing with a one-pixel pen but a round dot with a wide one. Width 5
// gives a 5 x 5 square less its four corners: 21 pixels in rows of 3, 5, 5, 5, 3.
TEST(CanvasLine, ZeroLengthLineIsNothingOrADot) {
  for (int width : {0, 1}) {
    Canvas canvas = MakeCanvas(20, 20);
    CanvasPenWidth(canvas, width);
    CanvasDrawLine(canvas, 10, 10, 10, 10);
    EXPECT_TRUE(Painted(canvas).empty()) << width;
  }
  Canvas canvas = MakeCanvas(20, 20);
  CanvasPenWidth(canvas, 5);
  CanvasDrawLine(canvas, 10, 10, 10, 10);
  PixelSet expected;
  for (int y = 8; y <= 12; ++y) {
    for (int x = 8; x <= 12; ++x) {
      if (std::abs(x - 10) == 2 && std::abs(y - 10) == 2) continue;  // round: no corners
      expected.insert({x, y});
    }
  }
  EXPECT_EQ(Painted(canvas), expected);
  EXPECT_EQ(RowCounts(expected), (std::vector<int>{3, 5, 5, 5, 3}));
}

// Of the width-5 dot centred at (0, 0), only x and y from 0 to 2 lie inside, minus the dropped
// corner (2, 2): 9 - 1 = 8 pixels. No pen colour was set, so the dot reads back as 0.
TEST(CanvasLine, DotAtTheEdgeIsClipped) {
  Canvas canvas = MakeCanvas(20, 20);
  CanvasPenWidth(canvas, 5);
  CanvasDrawLine(canvas, 0, 0, 0, 0);
  EXPECT_EQ(Painted(canvas).size(), 8u);  // the quarter of the 21-pixel dot that lies inside
  EXPECT_EQ(CanvasPixel(canvas, 2, 1), 0);
  EXPECT_EQ(CanvasPixel(canvas, 2, 2), kWhite);
}

// A horizontal stroke of width w covers w rows around y = 20, and for an even width the extra row
// goes above: width 4 covers rows 18..21, width 6 covers rows 17..22.
TEST(CanvasLine, WidePensAreRoundCappedStrokes) {
  struct Case {
    int width;
    int firstRow, lastRow;  // rows covered by a horizontal stroke at y = 20
  };
  const Case cases[] = {{2, 19, 20}, {3, 19, 21}, {4, 18, 21}, {5, 18, 22}, {6, 17, 22}};
  for (const Case& c : cases) {
    Canvas canvas = MakeCanvas(60, 40);
    CanvasPenWidth(canvas, c.width);
    CanvasDrawLine(canvas, 20, 20, 40, 20);
    SCOPED_TRACE(c.width);
    for (int y = 0; y < 40; ++y) {
      const bool inside = y >= c.firstRow && y <= c.lastRow;
      EXPECT_EQ(CanvasPixel(canvas, 30, y) == 0, inside) << y;
    }
    // Both ends carry a round cap, the end point included.
    EXPECT_EQ(CanvasPixel(canvas, 40, 20), 0);
    EXPECT_EQ(CanvasPixel(canvas, 20, 20), 0);
    // The cap reaches w / 2 pixels left of the start, so the next pixel out stays white; for width
    // 5 that pixel is x = 17.
    EXPECT_EQ(CanvasPixel(canvas, 20 - c.width / 2 - 1, 20), kWhite);
  }
  // The same disc whichever way the stroke runs.
  Canvas a = MakeCanvas(60, 60), b = MakeCanvas(60, 60);
  // Unlike a one-pixel line, whose end point is dropped, a wide stroke must give the same pixel
  // set when drawn in reverse.
  CanvasPenWidth(a, 4);
  CanvasPenWidth(b, 4);
  CanvasDrawLine(a, 10, 12, 45, 50);
  CanvasDrawLine(b, 45, 50, 10, 12);
  EXPECT_EQ(Painted(a), Painted(b));
}

// Reads the stroke as alternating runs from x = 5 to 64, beginning with an on run. Styles 1 and 6
// are solid, style 2 is 18 on and 6 off, style 3 is 3 and 3, and styles 4 and 5 mix 9- and 3-pixel
// dashes. Every run list sums to 60, the line's length, because the end pixel at 65 is never
// drawn.
TEST(CanvasLine, DashStylesAtOnePixel) {
  struct Case {
    int style;
    std::vector<int> runs;  // on, off, on, off ... from the start point
  };
  const Case cases[] = {
      {1, {60}},
      {2, {18, 6, 18, 6, 12}},
      {3, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
      {4, {9, 6, 3, 6, 9, 6, 3, 6, 9, 3}},
      {5, {9, 3, 3, 3, 3, 3, 9, 3, 3, 3, 3, 3, 9, 3}},
      {6, {60}},
  };
  for (const Case& c : cases) {
    Canvas canvas = MakeCanvas(80, 5);
    CanvasPenStyle(canvas, c.style);
    CanvasDrawLine(canvas, 5, 2, 65, 2);
    std::vector<int> runs;
    bool on = true;
    int run = 0;
    for (int x = 5; x < 65; ++x) {
      const bool painted = CanvasPixel(canvas, x, 2) == 0;
      // A change of state closes the current run. Because on starts as true, a line whose first
      // pixel was unpainted would open with a run of zero.
      if (painted != on) {
        runs.push_back(run);
        run = 0;
        on = painted;
      }
      ++run;
    }
    runs.push_back(run);
    EXPECT_EQ(runs, c.runs) << "style " << c.style;
    EXPECT_EQ(CanvasPixel(canvas, 65, 2), kWhite);
  }
  // Style 0 means no pen at all, so nothing is painted.
  Canvas none = MakeCanvas(80, 5);
  CanvasPenStyle(none, 0);
  CanvasDrawLine(none, 5, 2, 65, 2);
  EXPECT_TRUE(Painted(none).empty());
}

// A pen wider than one pixel ignores the dash style: a width-3 stroke in style 5 matches the solid
// stroke pixel for pixel.
TEST(CanvasLine, StyledWidePenDrawsSolid) {
  Canvas dashed = MakeCanvas(80, 10), solid = MakeCanvas(80, 10);
  CanvasPenWidth(dashed, 3);
  CanvasPenWidth(solid, 3);
  CanvasPenStyle(dashed, 5);
  CanvasDrawLine(dashed, 5, 5, 70, 5);
  CanvasDrawLine(solid, 5, 5, 70, 5);
  EXPECT_EQ(Painted(dashed), Painted(solid));
}

// A line from -1,000,000 to 1,000,000 still paints exactly the 30 visible pixels of row 5. The
// loops that follow feed combinations of INT_MIN and INT_MAX to every shape and to CanvasClear;
// they assert nothing and pass as long as every call returns.
TEST(CanvasLine, AnyCoordinatesClipWithoutHarm) {
  Canvas canvas = MakeCanvas(30, 20);
  CanvasDrawLine(canvas, -1000000, 5, 1000000, 5);
  for (int x = 0; x < 30; ++x) EXPECT_EQ(CanvasPixel(canvas, x, 5), 0);
  EXPECT_EQ(Painted(canvas).size(), 30u);

  const int extremes[] = {INT_MIN, -100000, -1, 0, 15, 100000, INT_MAX};
  for (int width : {1, 4}) {
    for (int x1 : extremes) {
      for (int y2 : extremes) {
        Canvas c = MakeCanvas(30, 20);
        CanvasPenWidth(c, width);
        CanvasDrawLine(c, x1, INT_MIN, INT_MAX, y2);
        CanvasDrawLine(c, x1, 7, 12, y2);
        CanvasDrawEllipse(c, x1, y2, INT_MAX, INT_MIN);
        CanvasDrawArc(c, INT_MIN, x1, INT_MAX, y2, x1, 3, y2, 9);
        CanvasDrawPolygon(c, {{x1, INT_MIN}, {INT_MAX, y2}, {3, 4}});
        CanvasClear(c, x1, y2, INT_MAX, INT_MAX);
      }
    }
  }
  // A default Canvas holds no pixels. Drawing, writing and clearing on it change nothing, and
  // CanvasPixel answers -1 for a point outside the canvas.
  Canvas empty;
  CanvasDrawLine(empty, 0, 0, 10, 10);
  CanvasWriteAt(empty, 0, 0, "x");
  CanvasClear(empty);
  EXPECT_EQ(CanvasPixel(empty, 0, 0), -1);
}

// Arcs run counter-clockwise on screen, from the radial through the first point to the radial
// through the second. East to north therefore covers only the upper-right quadrant, and north to
// east goes the long way through the other three. Each quadrant is probed at its 45-degree point,
// about 50 * cos 45 ≈ 35 pixels from the centre on each axis; for example (85, 15) is 50 + 35 and
// 50 - 35.
TEST(CanvasArc, RunsCounterClockwiseInEachQuadrant) {
  // Circle of radius 50 about (50, 50); radials through the axis points.
  const std::pair<int, int> east{100, 50}, north{50, 0}, west{0, 50}, south{50, 100};
  const std::pair<int, int> probes[4] = {{85, 15}, {15, 15}, {15, 85}, {85, 85}};  // NE NW SW SE
  struct Case {
    std::pair<int, int> from, to;
    bool covers[4];  // NE, NW, SW, SE
  };
  const Case cases[] = {
      {east, north, {true, false, false, false}},
      {north, west, {false, true, false, false}},
      {west, south, {false, false, true, false}},
      {south, east, {false, false, false, true}},
      {north, east, {false, true, true, true}},  // the long way round
      {east, west, {true, true, false, false}},
      {west, east, {false, false, true, true}},
  };
  for (const Case& c : cases) {
    Canvas canvas = MakeCanvas(110, 110);
    // The box's right and bottom edges are exclusive, so 0..101 spans pixels 0 through 100, a
    // circle centred on (50, 50).
    CanvasDrawArc(canvas, 0, 0, 101, 101, c.from.first, c.from.second, c.to.first, c.to.second);
    const PixelSet painted = Painted(canvas);
    for (int q = 0; q < 4; ++q) {
      // Is any painted pixel near the 45-degree point of this quadrant?
      bool near = false;
      for (const auto& p : painted) {
        // A painted pixel within two pixels of the probe on each axis counts as reaching that
        // quadrant.
        if (std::abs(p.first - probes[q].first) <= 2 && std::abs(p.second - probes[q].second) <= 2) near = true;
      }
      EXPECT_EQ(near, c.covers[q]) << "quadrant " << q << " of arc " << c.from.first << ","
                                   << c.from.second << " -> " << c.to.first << "," << c.to.second;
    }
    // Everything painted lies on the circle.
    for (const auto& p : painted) {
      // The tolerance of 1.5 pixels allows for the rounding of the stepped curve.
      const double d = std::hypot(p.first - 50.0, p.second - 50.0);
      EXPECT_NEAR(d, 50.0, 1.5);
    }
  }
  // Equal radials give the whole ellipse.
  Canvas full = MakeCanvas(110, 110);
  // When the start and end lie on the same radial, the call draws the whole circle rather than an
  // empty arc.
  CanvasDrawArc(full, 0, 0, 101, 101, 100, 50, 100, 50);
  for (const auto& probe : probes) {
    bool near = false;
    for (const auto& p : Painted(full)) {
      if (std::abs(p.first - probe.first) <= 2 && std::abs(p.second - probe.second) <= 2) near = true;
    }
    EXPECT_TRUE(near);
  }
}

// The box's centre is ((150 + 272) / 2, (385 + 507) / 2) = (211, 446). Running counter-clockwise
// from the east end to the west end passes over the top, so with a 3-pixel pen no pixel may fall
// more than two rows below the centre line, that is, below y = 448.
TEST(CanvasArc, DialArrowGoesOverTheTop) {
  // An arrow like the multimeter dial's: from (271, 446) to (150, 446) around a centre between.
  Canvas canvas = MakeCanvas(420, 612);
  CanvasPenWidth(canvas, 3);
  CanvasPenStyle(canvas, 5);
  CanvasDrawArc(canvas, 150, 385, 272, 507, 271, 446, 150, 446);
  const PixelSet painted = Painted(canvas);
  ASSERT_FALSE(painted.empty());
  for (const auto& p : painted) EXPECT_LE(p.second, 448);
}

// The box from (8, 10) to (13, 15) is 5 x 5 with its right and bottom edges left out, so the fill
// covers x 8..12 and y 10..14 in rows of 3, 5, 5, 5, 3. Swapping either pair of corners must give
// the same pixels, and a box of zero width paints nothing.
TEST(CanvasEllipse, CornersInAnyOrderGiveTheSameFilledShape) {
  Canvas reference = MakeCanvas(30, 30);
  CanvasDrawEllipse(reference, 8, 10, 13, 15);
  const PixelSet expected = Painted(reference);
  EXPECT_EQ(RowCounts(expected), (std::vector<int>{3, 5, 5, 5, 3}));
  for (const auto& p : expected) {
    EXPECT_GE(p.first, 8);
    EXPECT_LE(p.first, 12);  // right and bottom edges are outside the box
    EXPECT_GE(p.second, 10);
    EXPECT_LE(p.second, 14);
  }
  const int boxes[][4] = {{13, 15, 8, 10}, {8, 15, 13, 10}, {13, 10, 8, 15}};
  for (const auto& b : boxes) {
    Canvas canvas = MakeCanvas(30, 30);
    CanvasDrawEllipse(canvas, b[0], b[1], b[2], b[3]);
    EXPECT_EQ(Painted(canvas), expected);
  }
  Canvas flat = MakeCanvas(30, 30);
  CanvasDrawEllipse(flat, 5, 5, 5, 20);
  EXPECT_TRUE(Painted(flat).empty());
}

// Polygons are filled and outlined in the pen colour, and unlike thin lines the outline includes
// its far edges: corners at 5..20 by 5..15 paint all 16 x 11 pixels.
TEST(CanvasPolygon, FilledAndOutlined) {
  Canvas canvas = MakeCanvas(30, 30);
  CanvasPenColour(canvas, kBlue);
  CanvasDrawPolygon(canvas, {{5, 5}, {20, 5}, {20, 15}, {5, 15}});
  for (int y = 5; y <= 15; ++y) {
    for (int x = 5; x <= 20; ++x) EXPECT_EQ(CanvasPixel(canvas, x, y), kBlue) << x << "," << y;
  }
  EXPECT_EQ(Painted(canvas).size(), 16u * 11u);
}

namespace {

// The pixels are given row by row, width times height values in all.
Picture MakePicture(int width, int height, std::vector<uint32_t> pixels) {
  Picture p;
  p.width = width;
  p.height = height;
  p.pixels = std::move(pixels);
  return p;
}

// Passing the picture through a BMP encoding loads it the way file bytes are loaded. The tests
// treat a handle of 0 as failure.
int LoadRaw(const Picture& picture) { return LoadPicture(EncodeBmp(picture)); }

}  // namespace

// On a green canvas, Copy writes every pixel, and WhiteTransparent skips only pixels of exactly
// 0xFFFFFF, so 0xFEFFFF still draws. Or combines bitwise, so 0x0000FF | 0x00FF00 = 0x00FFFF. The
// green left at x = 1 and x = 6 shows the picture stays within its own 4 pixels.
TEST(CanvasPicture, ThreeModes) {
  ResetPictureStore();
  const int picture = LoadRaw(MakePicture(4, 1, {0xFFFFFF, 0x0000FF, 0xFF0000, 0xFEFFFF}));
  ASSERT_NE(picture, 0);
  struct Case {
    PictureMode mode;
    int expected[4];
  };
  const Case cases[] = {
      {PictureMode::Copy, {0xFFFFFF, 0x0000FF, 0xFF0000, 0xFEFFFF}},
      {PictureMode::WhiteTransparent, {0x00FF00, 0x0000FF, 0xFF0000, 0xFEFFFF}},
      {PictureMode::Or, {0xFFFFFF, 0x00FFFF, 0xFFFF00, 0xFEFFFF}},
  };
  for (const Case& c : cases) {
    Canvas canvas = MakeCanvas(8, 3);
    CanvasBackColour(canvas, kGreen);
    CanvasClear(canvas);
    CanvasDrawPicture(canvas, picture, 2, 1, c.mode);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CanvasPixel(canvas, 2 + i, 1), c.expected[i]) << i;
    EXPECT_EQ(CanvasPixel(canvas, 1, 1), kGreen);
    EXPECT_EQ(CanvasPixel(canvas, 6, 1), kGreen);
    EXPECT_EQ(Painted(canvas, kGreen).size(), static_cast<size_t>(c.mode == PictureMode::WhiteTransparent ? 3 : 4));
  }
}

// Handle 0, a handle already released by UnloadPicture, and a handle that was never issued all
// draw nothing.
TEST(CanvasPicture, HandleZeroAndUnloadedDrawNothing) {
  ResetPictureStore();
  const int picture = LoadRaw(MakePicture(2, 2, {0, 0, 0, 0}));
  UnloadPicture(picture);
  Canvas canvas = MakeCanvas(10, 10);
  CanvasDrawPicture(canvas, 0, 0, 0);
  CanvasDrawPicture(canvas, picture, 0, 0);
  CanvasDrawPicture(canvas, 12345, 0, 0, 5, 5, PictureMode::Or);
  EXPECT_TRUE(Painted(canvas).empty());
}

// A 6 x 3 picture drawn at (-4, -2) keeps only the overlap of columns 0..1 with row 0, which is 2
// pixels. Extreme positions and box sizes afterwards add nothing.
TEST(CanvasPicture, BoxNeverStretchesAndClipsTheRest) {
  ResetPictureStore();
  std::vector<uint32_t> pixels(6 * 3, 0x123456);
  const int picture = LoadRaw(MakePicture(6, 3, pixels));
  // A box one row taller than the picture (the rheostat body): the extra row stays as it was.
  Canvas canvas = MakeCanvas(10, 10);
  CanvasDrawPicture(canvas, picture, 1, 1, 6, 4, PictureMode::Copy);
  EXPECT_EQ(Painted(canvas).size(), 18u);
  EXPECT_EQ(CanvasPixel(canvas, 1, 4), kWhite);
  // A smaller box shows the top-left part.
  canvas = MakeCanvas(10, 10);
  CanvasDrawPicture(canvas, picture, 1, 1, 2, 2, PictureMode::Copy);
  EXPECT_EQ(Painted(canvas).size(), 4u);
  // Partly or wholly off the canvas.
  canvas = MakeCanvas(10, 10);
  CanvasDrawPicture(canvas, picture, -4, -2);
  EXPECT_EQ(Painted(canvas).size(), 2u);
  CanvasDrawPicture(canvas, picture, INT_MAX, INT_MIN);
  CanvasDrawPicture(canvas, picture, INT_MIN, INT_MAX, INT_MAX, INT_MAX, PictureMode::Or);
  EXPECT_EQ(Painted(canvas).size(), 2u);
}

// Setting a background picture paints it at once, then each clear restores it pixel by pixel, and
// the back colour fills everything beyond it. Bytes that fail to decode drop the picture, and the
// canvas is cleared to the colour alone.
TEST(CanvasClear, BringsBackTheBackgroundPicture) {
  Canvas face = MakeCanvas(4, 3);
  CanvasBackColour(face, 0x010203);
  CanvasClear(face);
  CanvasSetPixel(face, 3, 2, 0xABCDEF);
  const std::vector<unsigned char> bytes = CanvasGetImage(face);

  Canvas canvas = MakeCanvas(6, 5);
  CanvasBackColour(canvas, kGreen);
  ASSERT_TRUE(CanvasBackPicture(canvas, bytes));
  // Shown at once: picture at the top-left, background colour beyond it.
  EXPECT_EQ(CanvasPixel(canvas, 0, 0), 0x010203);
  EXPECT_EQ(CanvasPixel(canvas, 3, 2), 0xABCDEF);
  EXPECT_EQ(CanvasPixel(canvas, 4, 0), kGreen);
  EXPECT_EQ(CanvasPixel(canvas, 0, 3), kGreen);

  // Pictures are OR-ed straight over it.
  ResetPictureStore();
  const int knob = LoadRaw(MakePicture(1, 1, {0x100000}));
  CanvasDrawPicture(canvas, knob, 0, 0, PictureMode::Or);
  // The Or mode combines the knob with the background picture bitwise: 0x010203 | 0x100000 =
  // 0x110203.
  EXPECT_EQ(CanvasPixel(canvas, 0, 0), 0x110203);

  // The width-5 dot at (3, 2) covers x 1..5 and y 0..4 except its corners, so it overlaps both the
  // 4 x 3 picture and the area of plain colour.
  CanvasPenWidth(canvas, 5);
  CanvasDrawLine(canvas, 3, 2, 3, 2);
  CanvasClear(canvas, 2, 1, 3, 3);  // brings back a piece of the picture and of the colour
  // CanvasClear takes x, y, width and height, so the cleared area here is x 2..4 and y 1..3. Point
  // (3, 2) lies inside the picture and (4, 2) lies beyond it.
  EXPECT_EQ(CanvasPixel(canvas, 3, 2), 0xABCDEF);
  EXPECT_EQ(CanvasPixel(canvas, 2, 1), 0x010203);
  EXPECT_EQ(CanvasPixel(canvas, 4, 2), kGreen);
  EXPECT_EQ(CanvasPixel(canvas, 1, 2), 0);      // outside the rectangle: still the dot
  EXPECT_EQ(CanvasPixel(canvas, 0, 0), 0x110203);  // untouched

  CanvasClear(canvas);
  EXPECT_EQ(CanvasPixel(canvas, 0, 0), 0x010203);
  EXPECT_EQ(CanvasPixel(canvas, 5, 4), kGreen);

  // Bytes that do not decode remove the picture.
  EXPECT_FALSE(CanvasBackPicture(canvas, {1, 2, 3}));
  EXPECT_EQ(CanvasPixel(canvas, 0, 0), kGreen);
}

// Every pixel of a cleared rectangle gets the background, the picture's where it lies and the
// colour on the rows below it; nothing outside changes.
TEST(CanvasClear, EveryPixelOfTheRectangle) {
  // Each face pixel gets a distinct value, 0x010101 times (x + 6y + 1), so any pixel restored from
  // the wrong place would show.
  Canvas face = MakeCanvas(6, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) CanvasSetPixel(face, x, y, 0x010101 * (x + 6 * y + 1));
  Canvas canvas = MakeCanvas(30, 20);
  CanvasBackColour(canvas, kGreen);
  ASSERT_TRUE(CanvasBackPicture(canvas, CanvasGetImage(face)));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) CanvasSetPixel(canvas, x, y, kRed);
  CanvasClear(canvas, 3, 2, 20, 15);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      const bool inside = x >= 3 && x < 23 && y >= 2 && y < 17;
      const int expected = !inside ? kRed : (x < 6 && y < 5) ? CanvasPixel(face, x, y) : kGreen;
      ASSERT_EQ(CanvasPixel(canvas, x, y), expected) << x << ", " << y;
    }
  }
}

// CanvasGetImage writes a 24-bit BMP: 54 bytes of header, then rows padded to a multiple of 4
// bytes. Width 5 gives 15 bytes padded to 16, so 54 + 16 * 3 = 102 bytes in all. Byte 28 is the
// BMP header's bits-per-pixel field. Reading the bytes back through LoadPicture or
// CanvasBackPicture must give the same pixels.
TEST(CanvasImage, BmpRoundTrip) {
  ResetPictureStore();
  for (int width : {1, 2, 3, 5, 8}) {
    Canvas canvas = MakeCanvas(width, 3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < width; ++x) CanvasSetPixel(canvas, x, y, (x * 40) | (y * 90) << 8 | (x + y) << 16);
    }
    const std::vector<unsigned char> bytes = CanvasGetImage(canvas);
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    ASSERT_EQ(bytes.size(), 54 + stride * 3);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[28], 24);
    const int picture = LoadPicture(bytes);
    ASSERT_NE(picture, 0);
    ASSERT_EQ(PictureWidth(picture), width);
    ASSERT_EQ(PictureHeight(picture), 3);
    EXPECT_EQ(FindPicture(picture)->pixels, canvas.pixels);

    Canvas back = MakeCanvas(width, 3);
    ASSERT_TRUE(CanvasBackPicture(back, bytes));
    EXPECT_EQ(back.pixels, canvas.pixels);
  }
}

// The arguments are source, x, y, width, height, destination, x, y, and each source pixel holds y
// * 10 + x. The 3 x 2 block at (2, 3) lands at (1, 1), so dest (1, 1) = 32 and dest (3, 2) = 44.
// With a source area at (-2, -2), only source x and y 0..2 exist, and of them only 0..1 fit at
// dest 4..5, giving 4 pixels.
TEST(CanvasCopy, AreasClipAndOverlap) {
  Canvas source = MakeCanvas(10, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) CanvasSetPixel(source, x, y, y * 10 + x);
  }
  Canvas dest = MakeCanvas(6, 6);
  CanvasCopy(source, 2, 3, 3, 2, dest, 1, 1);
  EXPECT_EQ(CanvasPixel(dest, 1, 1), 32);
  EXPECT_EQ(CanvasPixel(dest, 3, 2), 44);
  EXPECT_EQ(Painted(dest).size(), 6u);

  dest = MakeCanvas(6, 6);
  CanvasCopy(source, -2, -2, 5, 5, dest, 2, 2);  // clipped on both sides
  EXPECT_EQ(CanvasPixel(dest, 4, 4), 0);
  EXPECT_EQ(CanvasPixel(dest, 5, 5), 11);
  EXPECT_EQ(CanvasPixel(dest, 3, 3), kWhite);
  EXPECT_EQ(Painted(dest).size(), 4u);

  dest = MakeCanvas(6, 6);
  CanvasCopy(source, dest);
  EXPECT_EQ(CanvasPixel(dest, 5, 5), 55);

  Canvas same = source;
  // The copy reads the original pixels even when the areas overlap, so same (5, 5) receives source
  // (4, 4) = 44 rather than a value already shifted.
  CanvasCopy(same, 0, 0, 5, 5, same, 1, 1);  // overlapping: copies the original
  EXPECT_EQ(CanvasPixel(same, 1, 1), 0);
  EXPECT_EQ(CanvasPixel(same, 5, 5), 44);
  CanvasCopy(same, INT_MIN, INT_MAX, INT_MAX, INT_MAX, same, INT_MAX, INT_MIN);
}

// Resizing keeps the pixels at the top-left and fills only the new area with the back colour, so
// old white pixels stay white. A negative size becomes 0, a huge one is capped at kMaxCanvasSide,
// and with a width of 0 no pixels are stored.
TEST(CanvasSize, ResizeKeepsTopLeftAndFillsWithBackground) {
  Canvas canvas = MakeCanvas(4, 4);
  CanvasSetPixel(canvas, 1, 1, kRed);
  CanvasSetPixel(canvas, 3, 3, kRed);
  CanvasBackColour(canvas, kGreen);
  CanvasResize(canvas, 6, 2);
  EXPECT_EQ(canvas.width, 6);
  EXPECT_EQ(canvas.height, 2);
  EXPECT_EQ(CanvasPixel(canvas, 1, 1), kRed);
  EXPECT_EQ(CanvasPixel(canvas, 0, 0), kWhite);
  EXPECT_EQ(CanvasPixel(canvas, 5, 1), kGreen);
  CanvasResize(canvas, -5, INT_MAX);
  EXPECT_EQ(canvas.width, 0);
  EXPECT_EQ(canvas.height, kMaxCanvasSide);
  EXPECT_EQ(canvas.pixels.size(), 0u);
}

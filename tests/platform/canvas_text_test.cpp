/*
 * Checks text on the canvas: how point sizes become pixels, which font files and metrics the
 * Windows face names pick, and how CanvasWriteAt places, colours, breaks, falls back and clips
 * text. Each test draws on a canvas cleared to a known background, then measures the
 * non-background pixels with PaintedBounds against CanvasTextWidth, CanvasTextHeight and
 * GetFontMetrics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/canvas.h"
#include "platform/fonts.h"

namespace {

// Clears to the given colour, so every pixel that differs afterwards comes from the drawing,
// smoothed edges of letters included.
Canvas MakeCanvas(int width, int height, int background = 0xFFFFFF) {
  Canvas canvas;
  CanvasCreate(canvas, width, height);
  CanvasBackColour(canvas, background);
  CanvasClear(canvas);
  return canvas;
}

struct Bounds {
  // The edges start inverted so that the first painted pixel sets all four; while count is 0 they
  // mean nothing.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
  int count = 0;
};

Bounds PaintedBounds(const Canvas& canvas, int background) {
  Bounds b;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (CanvasPixel(canvas, x, y) == background) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
      ++b.count;
    }
  }
  return b;
}

bool Contains(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

}  // namespace

// The pixel size is points * 96 / 72 rounded to the nearest pixel: 10 gives 13.33, so 13; 11 gives
// 14.67, so 15; zero stays zero.
TEST(CanvasFonts, PointsAt96Dpi) {
  const int cases[][2] = {{9, 12}, {10, 13}, {11, 15}, {14, 19}, {12, 16}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(FontPixelSize(c[0]), c[1]) << c[0];
}

// The face names the program uses are mapped to installed look-alike font files, matched here by
// part of the file name.
TEST(CanvasFonts, WindowsNamesFindTheirLookAlikes) {
  EXPECT_TRUE(Contains(FontFileFor("Arial", false), "LiberationSans-Regular"));
  EXPECT_TRUE(Contains(FontFileFor("Arial", true), "LiberationSans-Bold"));
  EXPECT_TRUE(Contains(FontFileFor("宋体", false), "uming"));
  EXPECT_TRUE(Contains(FontFileFor("黑体", false), "wqy-microhei"));
  // Arial at 9 points: 12-pixel em, 11 up and 3 down as under Windows.
  const FontMetrics arial = GetFontMetrics("Arial", 9, false);
  EXPECT_EQ(arial.ascent, 11);
  EXPECT_EQ(arial.descent, 3);
  EXPECT_EQ(arial.height, 14);
  const std::vector<Text> families = ListFontFamilies();
  EXPECT_NE(std::find(families.begin(), families.end(), "Liberation Sans"), families.end());
}

// Text is placed with the top-left of its cell at the given point. Ink lies within width x height
// from (20, 10), with up to 2 pixels of left bearing allowed. The H's bottom row is ascent - 1
// below the top, which puts it on the baseline.
TEST(CanvasText, TopLeftAtThePointInTheTextColourWithoutBackground) {
  const int background = 0x00FF00;
  Canvas canvas = MakeCanvas(120, 60, background);
  CanvasFont(canvas, "Arial", 11, false);
  CanvasTextColour(canvas, 0x0000FF);
  CanvasWriteAt(canvas, 20, 10, "HLH");
  const Bounds b = PaintedBounds(canvas, background);
  const int width = CanvasTextWidth(canvas, "HLH");
  const int height = CanvasTextHeight(canvas, "HLH");
  ASSERT_GT(b.count, 0);
  EXPECT_GE(b.left, 20);
  EXPECT_LE(b.left, 22);
  EXPECT_GE(b.top, 10);
  EXPECT_LE(b.right, 20 + width);
  EXPECT_LT(b.bottom, 10 + height);
  EXPECT_EQ(b.bottom, 10 + GetFontMetrics("Arial", 11, false).ascent - 1);  // H sits on the baseline
  // Stems of H are full-coverage pixels in exactly the text colour.
  int exact = 0;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) exact += CanvasPixel(canvas, x, y) == 0x0000FF;
  }
  EXPECT_GT(exact, 10);
  // No fill: inside the text's cell, pixels between the letters keep the canvas colour.
  EXPECT_EQ(CanvasPixel(canvas, 20, 10), background);
  EXPECT_EQ(CanvasPixel(canvas, 20 + width - 1, 10 + height - 1), background);
}

// Each of \r\n, \n and \r breaks the line once, and the next line starts lineHeight + 2 lower. Two
// lines therefore measure 2 * lineHeight + 2 high and as wide as the wider line. Empty text still
// measures one line high and zero wide.
TEST(CanvasText, LineBreaksStartANewLineTextHeightPlusTwoLower) {
  for (const char* text : {"AB\r\nCD", "AB\nCD", "AB\rCD"}) {
    Canvas both = MakeCanvas(100, 80);
    CanvasFont(both, "Arial", 9, false);
    CanvasWriteAt(both, 7, 5, text);
    const int lineHeight = CanvasTextHeight(both, "AB");

    Canvas apart = MakeCanvas(100, 80);
    CanvasFont(apart, "Arial", 9, false);
    CanvasWriteAt(apart, 7, 5, "AB");
    CanvasWriteAt(apart, 7, 5 + lineHeight + 2, "CD");
    EXPECT_EQ(both.pixels, apart.pixels) << text;
    EXPECT_EQ(CanvasTextHeight(both, text), 2 * lineHeight + 2);
    EXPECT_EQ(CanvasTextWidth(both, text), std::max(CanvasTextWidth(both, "AB"), CanvasTextWidth(both, "CD")));
  }
  Canvas canvas = MakeCanvas(10, 10);
  EXPECT_EQ(CanvasTextHeight(canvas, ""), GetFontMetrics(canvas.fontFace, canvas.fontSize, false).height);
  EXPECT_EQ(CanvasTextWidth(canvas, ""), 0);
}

// Characters the Latin face lacks are drawn from another font, so they measure and paint rather
// than vanish, and they add to the width of mixed text.
TEST(CanvasText, ChineseInALatinFaceFallsBack) {
  Canvas canvas = MakeCanvas(100, 30);
  CanvasFont(canvas, "Arial", 9, false);
  const int width = CanvasTextWidth(canvas, "电阻");
  EXPECT_GE(width, 20);  // two full-width characters at a 12-pixel em
  EXPECT_LE(width, 28);
  CanvasWriteAt(canvas, 2, 2, "电阻1");
  EXPECT_GT(PaintedBounds(canvas, 0xFFFFFF).count, 30);
  EXPECT_GT(CanvasTextWidth(canvas, "电阻1"), width);
}

TEST(CanvasText, BoldAndSizeChangeTheText) {
  // Bold widens the same word and a smaller size narrows it. The Chinese face is compared by ink
  // count, since its bold is produced by emboldening.
  Canvas canvas = MakeCanvas(10, 10);
  CanvasFont(canvas, "Arial", 14, false);
  const int regular = CanvasTextWidth(canvas, "Resistance");
  CanvasFontBold(canvas, true);
  EXPECT_GT(CanvasTextWidth(canvas, "Resistance"), regular);
  CanvasFontBold(canvas, false);
  CanvasFontSize(canvas, 10);
  EXPECT_LT(CanvasTextWidth(canvas, "Resistance"), regular);
  // A face without a bold of its own is emboldened.
  CanvasFont(canvas, "宋体", 14, false);
  Canvas thin = MakeCanvas(80, 40), thick = MakeCanvas(80, 40);
  CanvasFont(thin, "宋体", 14, false);
  CanvasFont(thick, "宋体", 14, true);
  CanvasWriteAt(thin, 2, 2, "电");
  CanvasWriteAt(thick, 2, 2, "电");
  EXPECT_GT(PaintedBounds(thick, 0xFFFFFF).count, PaintedBounds(thin, 0xFFFFFF).count);
}

// Every pairing of extreme positions with mixed, multi-line text must return, and a word that is
// only partly visible still paints.
TEST(CanvasText, ClipsAtEveryEdge) {
  Canvas canvas = MakeCanvas(30, 12);
  CanvasFont(canvas, "Arial", 14, true);
  const int xs[] = {INT_MIN, -2000000000, -15, -3, 0, 25, 29, 2000000000, INT_MAX};
  for (int x : xs) {
    for (int y : xs) CanvasWriteAt(canvas, x, y, "WM电\n测试\r\nxy");
  }
  CanvasWriteAt(canvas, -5, -5, "WM");
  EXPECT_GT(PaintedBounds(canvas, 0xFFFFFF).count, 0);
  // A lone lead byte at the end is not a character worth crashing over.
  CanvasWriteAt(canvas, 0, 0, std::string("a\xB5"));
  EXPECT_GE(CanvasTextWidth(canvas, std::string("\xB5")), 0);
}

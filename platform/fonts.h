// Text through FreeType with faces found by fontconfig. Face names and texts are code-page-936
// bytes; they become Unicode only here.
//
// Face choice: a few Windows names map to their installed look-alikes ("Arial" to Liberation
// Sans, "宋体"/SimSun to AR PL UMing, "黑体"/"微软雅黑" to WenQuanYi Micro Hei, "Times New Roman"
// and "Courier New" to Liberation Serif and Mono); other names go to fontconfig as they are.
// Characters the face lacks come from WenQuanYi Micro Hei, then AR PL UMing.
// Sizes are points at 96 pixels per inch: the em is round(points * 96 / 72) pixels
// (9 -> 12, 10 -> 13, 11 -> 15, 14 -> 19). Bold uses the family's bold face, or an emboldened
// regular one. The line height is the face's ascent plus descent.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"

struct FontMetrics {
  int ascent = 0;   // pixels from the top of the line to the baseline
  int descent = 0;  // pixels below the baseline
  int height = 0;   // ascent + descent
};

int FontPixelSize(int sizePoints);
FontMetrics GetFontMetrics(const Text& face, int sizePoints, bool bold);
// Advance width of one line of text (no line breaks expected), in pixels.
int FontLineWidth(const Text& face, int sizePoints, bool bold, const Text& line);
// The raster pixels a line of text wrote: left <= x < right, top <= y < bottom; empty when
// right <= left.
struct FontInk {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
// Blends one line of text onto a 0x00BBGGRR raster with the top of the line at (x, y); no
// background is filled. Glyphs are clipped to the raster. x and y within kFarthestPosition of
// the origin (as the canvas gives them) cannot overflow. Returns the box of the pixels written.
FontInk FontDrawLine(uint32_t* pixels, int width, int height, long long x, long long y, const Text& face,
                     int sizePoints, bool bold, uint32_t colour, const Text& line);
// The font file (UTF-8 path) that the face name resolves to, for checks.
std::string FontFileFor(const Text& face, bool bold);
// Installed font family names, sorted, without duplicates (code page 936).
std::vector<Text> ListFontFamilies();

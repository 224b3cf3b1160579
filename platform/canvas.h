// The drawing canvas: a persistent 24-bit raster with a pen, a text colour and a font, and the
// drawing operations the program's parts rely on. A plain value type: every canvas or picture-box
// unit holds one, and the front end only shows its pixels.
//
// Rules (pixel-exact where the drawings depend on them):
// - Colours are 0x00BBGGRR; the top byte is ignored.
// - Pen width 0 and 1 both draw one-pixel lines. Such a line paints its start point and not its
//   end point, in either direction, so a zero-length line paints nothing. Wider pens draw
//   round-capped strokes: a zero-length line with width 5 is a filled disc 5 pixels across
//   centred on the point (rows of 3, 5, 5, 5, 3 pixels). An even width w covers the w rows or
//   columns from centre - w/2 to centre + w/2 - 1.
// - Pen styles: 0 none (draws nothing), 1 solid, 2 dash (18 on, 6 off), 3 dot (3, 3), 4 dash-dot
//   (9, 6, 3, 6), 5 dash-dot-dot (9, 3, 3, 3, 3, 3), 6 inside-frame (solid). The patterns restart
//   at every line and leave the gaps untouched. A styled pen wider than one pixel draws solid.
//   Any other style number draws solid.
// - Ellipses (and polygons) are filled with the pen colour; the box's right and bottom edges are
//   outside, and corners may be given in any order.
// - Arcs run counter-clockwise on screen from the radial through the start point to the radial
//   through the end point (equal radials: the whole ellipse).
// - Pictures are never stretched: a box larger than the picture leaves the rest untouched, a
//   smaller box shows the picture's top-left part.
// - Text is written without a background fill, antialiased, with its cell's top-left at (x, y);
//   each line break (CR LF, LF or CR) starts a new line at the same x, the text height plus 2
//   pixels lower.
// - Every change of pixels is noted for the screen: changeCount grows and `changed` widens to
//   cover the pixels written (clipped to the canvas), until CanvasTakeChanged empties it. An
//   operation that writes no pixel inside the canvas notes nothing; a copy notes only the pixels
//   it really changed (it compares as it copies), so copying an unchanged picture over the shown
//   one costs the screen nothing. Pen, font and colour settings note nothing.
// - Everything clips to the canvas; any coordinates are accepted. Lines, pictures and text take
//   64-bit positions, so a part's position plus an offset never has to fit an int: ends within
//   kFarthestPosition (2^40) of the origin draw exactly, farther ones are brought in to that
//   distance. FloorPosition (platform/numbers.h) makes a computed position one the canvas takes.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/picture.h"
#include "platform/text.h"

// A canvas side never exceeds this; larger requests are cut down to it.
constexpr int kMaxCanvasSide = 8192;

enum class PictureMode {
  Copy = 1,              // the picture's pixels replace the canvas's
  WhiteTransparent = 2,  // pixels exactly 0xFFFFFF leave the canvas unchanged
  Or = 4,                // per channel, canvas | picture
};

struct CanvasPoint {
  int x = 0;
  int y = 0;
};

// Canvas pixels left <= x < right, top <= y < bottom; empty when right <= left or
// bottom <= top.
struct CanvasRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

inline bool CanvasRectEmpty(const CanvasRect& r) { return r.right <= r.left || r.bottom <= r.top; }
// r grown to cover `more` as well; an empty `more` changes nothing.
inline void CanvasRectWiden(CanvasRect& r, const CanvasRect& more) {
  if (CanvasRectEmpty(more)) return;
  if (CanvasRectEmpty(r)) {
    r = more;
    return;
  }
  r = {std::min(r.left, more.left), std::min(r.top, more.top), std::max(r.right, more.right),
       std::max(r.bottom, more.bottom)};
}

// Change a canvas through the functions below; they keep pixels at width x height and note
// what they change in changeCount and changed.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width x height, row-major, top row first, 0x00BBGGRR
  int penWidth = 1;
  int penColour = 0x000000;
  int penStyle = 1;
  int textColour = 0x000000;
  Text fontFace = "\xCB\xCE\xCC\xE5";  // "宋体" in code page 936, the usual Chinese default
  int fontSize = 9;                    // points, at 96 pixels per inch
  bool fontBold = false;
  int backColour = 0xFFFFFF;
  Picture backPicture;  // empty when the canvas has none; drawn at (0, 0) over backColour
  uint64_t changeCount = 0;  // grows with every change of pixels, size included; never falls
  CanvasRect changed;        // the pixels changed since CanvasTakeChanged last emptied it
};

// The pixels changed since the last call (or since the canvas was made), and starts afresh. A
// new size counts as a change of the whole canvas.
CanvasRect CanvasTakeChanged(Canvas& canvas);

// Makes the canvas width x height (negative sizes give 0, larger than kMaxCanvasSide are cut),
// all pen and font settings back to their defaults, no background picture, filled white.
void CanvasCreate(Canvas& canvas, int width, int height);
// New size, keeping the top-left content; new area gets the background.
void CanvasResize(Canvas& canvas, int width, int height);

void CanvasPenWidth(Canvas& canvas, int width);    // negative widths count as 0
void CanvasPenColour(Canvas& canvas, int colour);
void CanvasPenStyle(Canvas& canvas, int style);
void CanvasTextColour(Canvas& canvas, int colour);
// Background colour for later clears; the content stays as it is until then.
void CanvasBackColour(Canvas& canvas, int colour);
void CanvasFont(Canvas& canvas, const Text& face, int sizePoints, bool bold);
void CanvasFontFace(Canvas& canvas, const Text& face);
void CanvasFontSize(Canvas& canvas, int sizePoints);
void CanvasFontBold(Canvas& canvas, bool bold);

// Fills the canvas, or the rectangle, with the background: the background picture where there is
// one, the background colour elsewhere.
void CanvasClear(Canvas& canvas);
void CanvasClear(Canvas& canvas, int x, int y, int width, int height);

void CanvasDrawLine(Canvas& canvas, long long x1, long long y1, long long x2, long long y2);
// The ellipse inscribed in the box with corners (x1, y1) and (x2, y2).
void CanvasDrawEllipse(Canvas& canvas, int x1, int y1, int x2, int y2);
// Arc of the ellipse inscribed in the box (x1, y1)-(x2, y2), from the radial through
// (xStart, yStart) counter-clockwise to the radial through (xEnd, yEnd).
void CanvasDrawArc(Canvas& canvas, int x1, int y1, int x2, int y2, int xStart, int yStart,
                   int xEnd, int yEnd);
// Closed polygon, filled (even-odd) and outlined with the pen. Fewer than 2 points draw nothing.
void CanvasDrawPolygon(Canvas& canvas, const std::vector<CanvasPoint>& points);

// Draws picture (a handle; 0 or unknown draws nothing) with its top-left at (x, y), at its own
// size or within a box of width x height.
void CanvasDrawPicture(Canvas& canvas, int picture, long long x, long long y,
                       PictureMode mode = PictureMode::Copy);
void CanvasDrawPicture(Canvas& canvas, int picture, long long x, long long y, int width, int height,
                       PictureMode mode = PictureMode::Copy);
// The same for a decoded picture that is not in the store.
void CanvasDrawRaster(Canvas& canvas, const Picture& picture, long long x, long long y, int width,
                      int height, PictureMode mode);

// Text in the canvas font and text colour, top-left at (x, y).
void CanvasWriteAt(Canvas& canvas, long long x, long long y, const Text& text);
// Width of the widest line, in pixels.
int CanvasTextWidth(const Canvas& canvas, const Text& text);
// Height of the written block: n lines take n line heights plus 2 pixels between lines; the
// empty text is one line high.
int CanvasTextHeight(const Canvas& canvas, const Text& text);

// Copies the area (sx, sy, width, height) of source to (dx, dy) of dest (clipped on both sides;
// source and dest may be the same canvas).
void CanvasCopy(const Canvas& source, int sx, int sy, int width, int height, Canvas& dest,
                int dx, int dy);
// The whole of source onto dest at (0, 0).
void CanvasCopy(const Canvas& source, Canvas& dest);

// The content as the bytes of a 24-bit BMP file.
std::vector<unsigned char> CanvasGetImage(const Canvas& canvas);
// Sets the background picture from picture-file bytes (BMP, GIF or JPEG) and shows it at once:
// the whole canvas is cleared to the new background. Bytes that cannot be decoded (or none)
// remove the background picture. Returns whether a picture was set.
bool CanvasBackPicture(Canvas& canvas, const std::vector<unsigned char>& bytes);

// The colour at (x, y), or -1 outside the canvas.
int CanvasPixel(const Canvas& canvas, int x, int y);
// Sets one pixel (clipped).
void CanvasSetPixel(Canvas& canvas, int x, int y, int colour);

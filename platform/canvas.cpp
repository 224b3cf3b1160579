/*
 * Implements the canvas operations on a plain Canvas value. Every drawing routine clips to width x
 * height and writes 0x00BBGGRR pixels straight into the row-major pixel vector. Each one reports
 * what it touched through NoteChanged, which bumps changeCount and widens the changed rectangle
 * that CanvasTakeChanged later empties. Lines go through PenLine, which picks a dashed one-pixel
 * ThinLine or a round-capped WideLine. Ellipses, polygons and wide strokes are built from clipped
 * horizontal spans (FillSpan), whose bounding box an Ink gathers and notes once at the end, and
 * CanvasCopy writes only the runs of pixels that differ.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/bmp.h"
#include "platform/fonts.h"
#include "platform/numbers.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEdge = 1e-9;  // keeps pixel centres that lie on a shape's edge inside

// Keeps the low 24 bits, so the top byte of any colour is dropped and a negative int keeps just
// its low three bytes.
uint32_t Rgb(int colour) { return static_cast<uint32_t>(colour) & 0xFFFFFFu; }

// E.g. -5 gives 0 and 10000 gives kMaxCanvasSide.
int ClampSide(int side) { return side < 0 ? 0 : (side > kMaxCanvasSide ? kMaxCanvasSide : side); }

// Clamps a real coordinate into [lo, hi] before it becomes an int, so no conversion overflows.
long long ClampToRange(double v, long long lo, long long hi) {
  if (!(v >= static_cast<double>(lo))) return lo;  // also catches NaN
  if (v > static_cast<double>(hi)) return hi;
  // Truncates toward zero; every caller passes a value already rounded by ceil or floor, so the
  // truncation is exact.
  return static_cast<long long>(v);
}

// Notes that pixels [x0, x1) x [y0, y1) may have changed (clipped to the canvas; nothing when
// that leaves none).
void NoteChanged(Canvas& canvas, long long x0, long long y0, long long x1, long long y1) {
  // Clipping to the canvas first keeps the int casts below in range, since both canvas sides fit
  // in an int.
  x0 = std::max(x0, 0LL);
  y0 = std::max(y0, 0LL);
  x1 = std::min<long long>(x1, canvas.width);
  y1 = std::min<long long>(y1, canvas.height);
  // An empty result must not bump changeCount, so a drawing that lands wholly off the canvas
  // reports nothing.
  if (x0 >= x1 || y0 >= y1) return;
  ++canvas.changeCount;
  CanvasRectWiden(canvas.changed,
                  {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)});
}

// The first and last places where two rows of n pixels differ; false when they are equal. The
// library's memcmp goes through equal runs far faster than a pixel at a time: runs of 64 pixels,
// then of 8 within the run that differs.
bool RowDifference(const uint32_t* a, const uint32_t* b, long long n, long long& first, long long& last) {
  const auto same = [&](long long at, long long count) {
    return std::memcmp(a + at, b + at, static_cast<size_t>(count) * sizeof(uint32_t)) == 0;
  };
  // Scans from the left: whole 64-pixel runs, then 8-pixel runs, then single pixels, each stage
  // starting where the last stopped. E.g. n = 100 with the first difference at 70: no second
  // 64-run fits, so i = 64; the 8-run at 64 differs, so single steps reach 70.
  long long i = 0;
  while (i + 64 <= n && same(i, 64)) i += 64;
  while (i + 8 <= n && same(i, 8)) i += 8;
  while (i < n && a[i] == b[i]) ++i;
  // Every pixel matched.
  if (i == n) return false;
  // Scans back from the right. The bound j - block > i keeps every compared block after the known
  // differing pixel i, so the single-step loop stops at i at the latest and needs no bound check.
  long long j = n;
  while (j - 64 > i && same(j - 64, 64)) j -= 64;
  while (j - 8 > i && same(j - 8, 8)) j -= 8;
  while (a[j - 1] == b[j - 1]) --j;
  // first and last are both inclusive pixel indices.
  first = i;
  last = j - 1;
  return true;
}

// The whole canvas changed (a new size, or new content everywhere).
void NoteAllChanged(Canvas& canvas) {
  // The full canvas needs no clipping; a 0 x 0 canvas still bumps changeCount but gives an empty
  // rectangle.
  ++canvas.changeCount;
  canvas.changed = {0, 0, canvas.width, canvas.height};
}

// Fills [x0, x1) x [y0, y1) (already inside the canvas) with the background.
void FillBackground(Canvas& canvas, int x0, int y0, int x1, int y1) {
  // Noted before writing, with the bounds the callers have already clipped.
  NoteChanged(canvas, x0, y0, x1, y1);
  const uint32_t colour = Rgb(canvas.backColour);
  static const Picture kNone;
  // A backPicture whose pixel count disagrees with width x height is replaced by the
  // default-constructed kNone.
  const Picture& back =
      canvas.backPicture.pixels.size() ==
              static_cast<size_t>(canvas.backPicture.width) * canvas.backPicture.height
          ? canvas.backPicture
          : kNone;
  const uint32_t* plain = nullptr;  // the first row of plain colour, copied to the next ones
  for (int y = y0; y < y1; ++y) {
    uint32_t* row = canvas.pixels.data() + static_cast<size_t>(y) * canvas.width;
    // Rows below the picture are the same plain colour over [x0, x1), so after the first one they
    // are copied from it rather than filled pixel by pixel.
    if (y >= back.height && plain != nullptr) {
      std::copy(plain + x0, plain + x1, row + x0);
      continue;
    }
    int x = x0;
    // Rows the picture covers take its pixels up to min(x1, picture width) and the colour beyond
    // that. E.g. a 100-wide picture under x0 = 50, x1 = 200 copies 50..99 and fills 100..199.
    if (y < back.height) {
      const int end = std::min(x1, back.width);
      const uint32_t* src = back.pixels.data() + static_cast<size_t>(y) * back.width;
      for (; x < end; ++x) row[x] = src[x];
    }
    for (; x < x1; ++x) row[x] = colour;
    // Only a row past the picture can serve as the template, since rows over it may hold picture
    // pixels.
    if (y >= back.height) plain = row;
  }
}

// The box of the pixels a drawing of many spans writes, noted once the drawing is done.
struct Ink {
  // A half-open box [left, right) x [top, bottom) in canvas pixels, meaningful only once any is
  // set.
  long long left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  void Add(long long x0, long long y, long long x1) {  // pixels x0 .. x1 - 1 of row y
    // The first span sets the box outright, since the zero defaults would otherwise pull it to the
    // origin.
    if (!any) {
      *this = {x0, y, x1, y + 1, true};
      return;
    }
    left = std::min(left, x0);
    right = std::max(right, x1);
    top = std::min(top, y);
    bottom = std::max(bottom, y + 1);
  }
  // Notes once per drawing rather than per span, so a filled shape bumps changeCount a single
  // time.
  void Note(Canvas& canvas) const {
    if (any) NoteChanged(canvas, left, top, right, bottom);
  }
};

// Fills pixels x0..x1 (inclusive, any values) of row y, clipped.
void FillSpan(Canvas& canvas, long long y, long long x0, long long x1, uint32_t colour, Ink& ink) {
  // Clips to the canvas rows and to columns 0..width - 1; a span wholly outside leaves the Ink
  // untouched.
  if (y < 0 || y >= canvas.height) return;
  if (x0 < 0) x0 = 0;
  if (x1 >= canvas.width) x1 = canvas.width - 1;
  if (x0 > x1) return;
  // The Ink gets the clipped span, made half-open.
  ink.Add(x0, y, x1 + 1);
  uint32_t* row = canvas.pixels.data() + static_cast<size_t>(y) * canvas.width;
  std::fill(row + x0, row + x1 + 1, colour);
}

// On/off run lengths of the one-pixel pen styles; nullptr for solid.
struct DashPattern {
  // Runs alternate on and off, starting with on; period is their sum, 24 or 6 for the shown
  // patterns.
  const int* runs = nullptr;
  int count = 0;
  int period = 0;
};

// Styles 1, 6 and any unlisted number get the empty pattern, which PatternOn treats as solid;
// style 0 never gets here because PenLine returns first.
DashPattern PatternFor(int style) {
  static const int kDash[] = {18, 6};
  static const int kDot[] = {3, 3};
  static const int kDashDot[] = {9, 6, 3, 6};
  static const int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case 2: return {kDash, 2, 24};
    case 3: return {kDot, 2, 6};
    case 4: return {kDashDot, 4, 24};
    case 5: return {kDashDotDot, 6, 24};
    default: return {};
  }
}

// Even-indexed runs are on. E.g. dash-dot at step 28: 28 % 24 = 4 falls in the first run of 9, so
// it is painted; at step 11, 11 - 9 = 2 falls in the 6-long gap.
bool PatternOn(const DashPattern& pattern, long long step) {
  if (pattern.runs == nullptr) return true;
  long long at = step % pattern.period;
  for (int i = 0; i < pattern.count; ++i) {
    if (at < pattern.runs[i]) return (i % 2) == 0;
    at -= pattern.runs[i];
  }
  return false;
}

// round(numerator / denominator) with halves going up; denominator > 0.
long long RoundedQuotient(__int128 numerator, __int128 denominator) {
  // Computes floor((2n + d) / 2d), which is n / d rounded with halves up. E.g. n = -3, d = 4:
  // twice = -2 and d = 8 give 0 with a nonzero remainder, and the floor step makes it -1, the
  // rounding of -0.75.
  __int128 twice = 2 * numerator + denominator;
  __int128 d = 2 * denominator;
  __int128 q = twice / d;
  // C++ division truncates toward zero, so an inexact negative quotient is one too high; the
  // decrement turns it into the floor.
  if ((twice % d != 0) && ((twice < 0) != (d < 0))) --q;  // floor
  return static_cast<long long>(q);
}

// One-pixel line from (x1, y1) towards (x2, y2): the start is painted, the end is not. Steps
// along the longer axis; the other coordinate is the rounded exact one. Only the steps that land
// inside the canvas are visited. stepBase continues a dash pattern across joined segments.
void ThinLine(Canvas& canvas, long long x1, long long y1, long long x2, long long y2,
              uint32_t colour, const DashPattern& pattern, long long stepBase) {
  const long long dx = x2 - x1;
  const long long dy = y2 - y1;
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  // n is the step count along the longer axis; zero steps paint nothing, which keeps the end point
  // unpainted.
  if (n == 0) return;
  // Exact diagonals (equal lengths) step along x.
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long majorStart = xMajor ? x1 : y1;
  const long long majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const long long minorStart = xMajor ? y1 : x1;
  const long long minorDelta = xMajor ? dy : dx;
  const long long majorLimit = xMajor ? canvas.width : canvas.height;
  const long long minorLimit = xMajor ? canvas.height : canvas.width;
  // Steps i in [0, n) whose major coordinate lies in [0, majorLimit).
  long long first = 0;
  long long last = n - 1;
  // Limits the steps to those whose major coordinate is on the canvas, so a line reaching far off
  // it costs only its on-canvas steps. E.g. x-major rightwards from x = -10 on a 100-wide canvas:
  // first = 10, last = min(n - 1, 109).
  if (majorStep > 0) {
    first = std::max(first, -majorStart);
    last = std::min(last, majorLimit - 1 - majorStart);
  } else {
    // Stepping backwards, e.g. from x = 150 on a 100-wide canvas: first = 51 (x = 99), last =
    // min(n - 1, 150) (x = 0).
    first = std::max(first, majorStart - (majorLimit - 1));
    last = std::min(last, majorStart);
  }
  // The line runs one way along each axis, so its first and last painted pixels span it.
  long long firstX = -1, firstY = -1, lastX = -1, lastY = -1;
  for (long long i = first; i <= last; ++i) {
    // minorStart + round(i * minorDelta / n) in 128-bit arithmetic. E.g. (0, 0) to (4, 1): steps
    // 0..3 give minor 0, 0 (0.25), 1 (0.5 rounds up), 1 (0.75).
    const long long minor = minorStart + RoundedQuotient(static_cast<__int128>(i) * minorDelta, n);
    // The minor axis is clipped step by step, so steps that leave the canvas sideways are skipped
    // one at a time.
    if (minor < 0 || minor >= minorLimit) continue;
    // The dash step counts every step, including the skipped ones, so the pattern stays anchored
    // to the line's start.
    if (!PatternOn(pattern, stepBase + i)) continue;
    const long long major = majorStart + i * majorStep;
    const long long x = xMajor ? major : minor;
    const long long y = xMajor ? minor : major;
    canvas.pixels[static_cast<size_t>(y) * canvas.width + x] = colour;
    // The first and last painted pixels bound every painted pixel, because the line moves one way
    // along each axis.
    if (firstX < 0) {
      firstX = x;
      firstY = y;
    }
    lastX = x;
    lastY = y;
  }
  // Nothing painted, nothing noted.
  if (firstX >= 0) {
    NoteChanged(canvas, std::min(firstX, lastX), std::min(firstY, lastY), std::max(firstX, lastX) + 1,
                std::max(firstY, lastY) + 1);
  }
}

// A round-capped stroke of the given width: every pixel whose centre lies within width / 2 of
// the segment. Pixel centres sit on whole coordinates for odd widths and half-way between them
// for even widths, so an even stroke of width w covers centre - w/2 .. centre + w/2 - 1.
void WideLine(Canvas& canvas, double ax, double ay, double bx, double by, int width,
              uint32_t colour) {
  // For even widths the centres sit half a pixel off, so pixel j is measured at j + off. E.g.
  // width 4 about y = 10: top = 7.5 and bottom = 11.5 give rows 8..11.
  const double r = width / 2.0;
  const double off = (width % 2 == 0) ? 0.5 : 0.0;
  const double dx = bx - ax;
  const double dy = by - ay;
  const double length2 = dx * dx + dy * dy;
  const double top = std::min(ay, by) - r - off;
  const double bottom = std::max(ay, by) + r - off;
  // Rows whose offset centre lies within r of the segment's y range. They are clamped to the
  // canvas, and rowLast of -1 leaves the loop empty.
  const long long rowFirst = ClampToRange(std::ceil(top - kEdge), 0, canvas.height);
  const long long rowLast = ClampToRange(std::floor(bottom + kEdge), -1, canvas.height - 1);
  Ink ink;
  for (long long j = rowFirst; j <= rowLast; ++j) {
    const double py = static_cast<double>(j) + off;
    double lo = 0.0;
    double hi = -1.0;
    bool any = false;
    // Collects the row's covered x range as one interval. The stadium is convex, so the union of
    // the two cap chords and the band is a single span.
    auto add = [&](double a, double b) {
      if (a > b) return;
      if (!any) {
        lo = a;
        hi = b;
        any = true;
      } else {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
      }
    };
    // The cap's chord on this row. E.g. width 5 at (10, 10), row 8: t = -2, s = 2.25, h = 1.5, so
    // centres 8.5..11.5 give pixels 9..11. Rows outside by at most kEdge count as tangent, giving
    // a zero-width chord.
    auto disc = [&](double cx, double cy) {
      const double t = py - cy;
      const double s = r * r - t * t;
      if (s < -kEdge) return;
      const double h = std::sqrt(std::max(s, 0.0));
      add(cx - h, cx + h);
    };
    disc(ax, ay);
    disc(bx, by);
    // A zero-length segment is just the end discs.
    if (length2 > 0.0) {
      // Along the segment: 0 <= (P - A).d <= |d|^2; across it: |(P - A) x d| <= r |d|.
      const double qy = py - ay;
      const double rl = r * std::sqrt(length2);
      double bandLo = -1e300;
      double bandHi = 1e300;
      bool empty = false;
      // Narrows the band to the px values meeting a linear inequality. Dividing by a negative a
      // reverses the bounds, hence the swap; with a = 0 the inequality ignores px, so it either
      // holds for the whole row or empties it.
      auto constrain = [&](double a, double b, double low, double high) {
        // low <= a * px + b <= high
        if (a == 0.0) {
          if (b < low - kEdge || b > high + kEdge) empty = true;
          return;
        }
        double p = (low - b) / a;
        double q = (high - b) / a;
        if (p > q) std::swap(p, q);
        bandLo = std::max(bandLo, p);
        bandHi = std::min(bandHi, q);
      };
      // (P - A).d = dx * px - ax * dx + qy * dy, kept within [0, |d|^2].
      constrain(dx, -ax * dx + qy * dy, 0.0, length2);
      // (P - A) x d = dy * px - ax * dy - qy * dx, kept within r |d| of zero.
      constrain(dy, -ax * dy - qy * dx, -rl, rl);
      if (!empty) add(bandLo, bandHi);
    }
    if (!any) continue;
    // Removes the half-pixel offset to get pixel indices, clamped to -1..width so the values
    // FillSpan clips fit.
    const long long x0 = ClampToRange(std::ceil(lo - off - kEdge), -1, canvas.width);
    const long long x1 = ClampToRange(std::floor(hi - off + kEdge), -1, canvas.width);
    FillSpan(canvas, j, x0, x1, colour, ink);
  }
  ink.Note(canvas);
}

// A line with the canvas pen; stepBase continues a dash pattern along a polyline and returns
// the steps taken.
long long PenLine(Canvas& canvas, long long x1, long long y1, long long x2, long long y2,
                  long long stepBase) {
  const int style = canvas.penStyle;
  // Style 0 paints nothing and takes no dash steps.
  if (style == 0) return 0;
  const uint32_t colour = Rgb(canvas.penColour);
  if (canvas.penWidth <= 1) {
    ThinLine(canvas, x1, y1, x2, y2, colour, PatternFor(style), stepBase);
    // A thin line returns its step count so the next segment's dashes continue. E.g. after a
    // 30-step segment the next one starts at step 30, 6 into the 24-step dash period.
    return std::max(std::llabs(x2 - x1), std::llabs(y2 - y1));
  }
  // Wide pens ignore dashes and return 0 steps; the width is capped at 2 * kMaxCanvasSide.
  WideLine(canvas, static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
           static_cast<double>(y2), std::min(canvas.penWidth, 2 * kMaxCanvasSide), colour);
  return 0;
}

struct Box {
  long long left, top, right, bottom;  // right and bottom outside
};

// Puts corners given in any order into order, widened to long long so later edge arithmetic cannot
// overflow int.
Box NormalBox(int x1, int y1, int x2, int y2) {
  return {std::min<long long>(x1, x2), std::min<long long>(y1, y2), std::max<long long>(x1, x2),
          std::max<long long>(y1, y2)};
}

// Splits text at CR LF, LF or CR.
std::vector<Text> TextLines(const Text& text) {
  // Starts with one empty line, so empty text counts as one line and a trailing break adds an
  // empty last line.
  std::vector<Text> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      // CR LF counts as one break.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
      continue;
    }
    lines.back() += text[i];
    // When IsLeadByte accepts c, the next byte is appended unchecked, so it is never read as a
    // break.
    if (IsLeadByte(c) && i + 1 < text.size()) lines.back() += text[++i];
  }
  return lines;
}

}  // namespace

// Resets only the rectangle; changeCount keeps growing, so comparing counts still shows whether
// anything changed.
CanvasRect CanvasTakeChanged(Canvas& canvas) {
  const CanvasRect changed = canvas.changed;
  canvas.changed = CanvasRect();
  return changed;
}

void CanvasCreate(Canvas& canvas, int width, int height) {
  const uint64_t changes = canvas.changeCount;  // a count never falls, so no change is missed
  // Every setting returns to the Canvas defaults, background picture included.
  canvas = Canvas();
  canvas.changeCount = changes;
  canvas.width = ClampSide(width);
  canvas.height = ClampSide(height);
  // A plain colour fill is enough, since the reset leaves no background picture.
  canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height, Rgb(canvas.backColour));
  NoteAllChanged(canvas);
}

void CanvasResize(Canvas& canvas, int width, int height) {
  width = ClampSide(width);
  height = ClampSide(height);
  // Same size: nothing is rebuilt or noted.
  if (width == canvas.width && height == canvas.height) return;
  // The copy carries the background settings, so FillBackground fills it as a clear would; the
  // notes it makes land on the copy and are discarded with it.
  Canvas resized = canvas;
  resized.width = width;
  resized.height = height;
  resized.pixels.assign(static_cast<size_t>(width) * height, 0);
  FillBackground(resized, 0, 0, width, height);
  const int w = std::min(width, canvas.width);
  const int h = std::min(height, canvas.height);
  // The kept top-left part is copied row by row, because the old and new row strides differ.
  for (int y = 0; y < h; ++y) {
    std::copy_n(canvas.pixels.data() + static_cast<size_t>(y) * canvas.width, w,
                resized.pixels.data() + static_cast<size_t>(y) * width);
  }
  canvas.width = width;
  canvas.height = height;
  // Only the pixels and size move over; the whole canvas is then noted once.
  canvas.pixels.swap(resized.pixels);
  NoteAllChanged(canvas);
}

void CanvasPenWidth(Canvas& canvas, int width) { canvas.penWidth = std::max(width, 0); }
void CanvasPenColour(Canvas& canvas, int colour) { canvas.penColour = static_cast<int>(Rgb(colour)); }
void CanvasPenStyle(Canvas& canvas, int style) { canvas.penStyle = style; }
void CanvasTextColour(Canvas& canvas, int colour) { canvas.textColour = static_cast<int>(Rgb(colour)); }
void CanvasBackColour(Canvas& canvas, int colour) { canvas.backColour = static_cast<int>(Rgb(colour)); }

void CanvasFont(Canvas& canvas, const Text& face, int sizePoints, bool bold) {
  canvas.fontFace = face;
  canvas.fontSize = sizePoints;
  canvas.fontBold = bold;
}
void CanvasFontFace(Canvas& canvas, const Text& face) { canvas.fontFace = face; }
void CanvasFontSize(Canvas& canvas, int sizePoints) { canvas.fontSize = sizePoints; }
void CanvasFontBold(Canvas& canvas, bool bold) { canvas.fontBold = bold; }

void CanvasClear(Canvas& canvas) { FillBackground(canvas, 0, 0, canvas.width, canvas.height); }

// Bounds are worked out in 64 bits so x + width cannot overflow. E.g. x = -10, width 30 clears
// columns 0..19.
void CanvasClear(Canvas& canvas, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  const long long x0 = std::max<long long>(x, 0);
  const long long y0 = std::max<long long>(y, 0);
  const long long x1 = std::min<long long>(static_cast<long long>(x) + width, canvas.width);
  const long long y1 = std::min<long long>(static_cast<long long>(y) + height, canvas.height);
  if (x0 >= x1 || y0 >= y1) return;
  FillBackground(canvas, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                 static_cast<int>(y1));
}

// Step base 0: every separate line starts its dash pattern afresh.
void CanvasDrawLine(Canvas& canvas, long long x1, long long y1, long long x2, long long y2) {
  PenLine(canvas, FloorPosition(static_cast<double>(x1)), FloorPosition(static_cast<double>(y1)),
          FloorPosition(static_cast<double>(x2)), FloorPosition(static_cast<double>(y2)), 0);
}

// Sampled at pixel centres j + 0.5: row j covers the centres within h = a * sqrt(1 - t^2) of cx.
// E.g. box 0..4 x 0..4: row 0 has t = -0.75, h ≈ 1.32, so pixels 1..2; row 1 has h ≈ 1.94, so
// pixels 0..3.
void CanvasDrawEllipse(Canvas& canvas, int x1, int y1, int x2, int y2) {
  if (canvas.penStyle == 0) return;
  const Box box = NormalBox(x1, y1, x2, y2);
  // A box of zero width or height draws nothing.
  if (box.right <= box.left || box.bottom <= box.top) return;
  const uint32_t colour = Rgb(canvas.penColour);
  const double cx = (static_cast<double>(box.left) + static_cast<double>(box.right)) / 2.0;
  const double cy = (static_cast<double>(box.top) + static_cast<double>(box.bottom)) / 2.0;
  const double a = (static_cast<double>(box.right) - static_cast<double>(box.left)) / 2.0;
  const double b = (static_cast<double>(box.bottom) - static_cast<double>(box.top)) / 2.0;
  const long long rowFirst = std::max<long long>(box.top, 0);
  const long long rowLast = std::min<long long>(box.bottom, canvas.height) - 1;
  Ink ink;
  for (long long j = rowFirst; j <= rowLast; ++j) {
    const double t = (static_cast<double>(j) + 0.5 - cy) / b;
    const double s = 1.0 - t * t;
    if (s < 0.0) continue;
    const double h = a * std::sqrt(s);
    const long long i0 = ClampToRange(std::ceil(cx - h - 0.5 - kEdge), -1, canvas.width);
    const long long i1 = ClampToRange(std::floor(cx + h - 0.5 + kEdge), -1, canvas.width);
    // The span is also held inside the box, so rounding never paints past its right or bottom
    // edge.
    FillSpan(canvas, j, std::max(i0, box.left), std::min(i1, box.right - 1), colour, ink);
  }
  ink.Note(canvas);
}

void CanvasDrawArc(Canvas& canvas, int x1, int y1, int x2, int y2, int xStart, int yStart,
                   int xEnd, int yEnd) {
  if (canvas.penStyle == 0) return;
  const Box box = NormalBox(x1, y1, x2, y2);
  if (box.right <= box.left || box.bottom <= box.top) return;
  // The outline passes through the centres of the box's outermost pixels.
  const double cx = (static_cast<double>(box.left) + static_cast<double>(box.right) - 1.0) / 2.0;
  const double cy = (static_cast<double>(box.top) + static_cast<double>(box.bottom) - 1.0) / 2.0;
  const double a = (static_cast<double>(box.right) - static_cast<double>(box.left) - 1.0) / 2.0;
  // E.g. a box 0..10 gives cx = 4.5 and a = 4.5, so the outline reaches the centres of pixels 0
  // and 9.
  const double b = (static_cast<double>(box.bottom) - static_cast<double>(box.top) - 1.0) / 2.0;
  // Parameter angle (counter-clockwise on screen) of the point where a radial meets the ellipse.
  auto angleOf = [&](int x, int y) {
    const double ux = static_cast<double>(x) - cx;
    const double uy = static_cast<double>(y) - cy;
    // The centre itself has no direction and counts as angle 0.
    if (ux == 0.0 && uy == 0.0) return 0.0;
    // y is negated because screen y grows downward; scaling by a and b turns the radial's
    // direction into the ellipse's parameter angle.
    return std::atan2(-uy * a, ux * b);
  };
  const double start = angleOf(xStart, yStart);
  // The sweep is brought into (0, 2π], so equal radials sweep the whole ellipse.
  double sweep = angleOf(xEnd, yEnd) - start;
  while (sweep <= 0.0) sweep += 2.0 * kPi;
  while (sweep > 2.0 * kPi) sweep -= 2.0 * kPi;
  // About one chord per 1.5 pixels of the larger radius, held to 4..20000 chords. E.g. a full
  // circle of radius 100 gives ceil(628.3 / 1.5) = 419.
  const double steps = std::ceil(sweep * std::max({a, b, 1.0}) / 1.5);
  const long long n = std::clamp<long long>(ClampToRange(steps, 4, 20000), 4, 20000);
  auto pointAt = [&](long long k, long long& px, long long& py) {
    const double phi = start + sweep * static_cast<double>(k) / static_cast<double>(n);
    // The nearest pixel, halves up.
    px = FloorPosition(std::floor(cx + a * std::cos(phi) + 0.5));
    py = FloorPosition(std::floor(cy - b * std::sin(phi) + 0.5));
  };
  long long px = 0, py = 0;
  pointAt(0, px, py);
  long long stepsTaken = 0;
  for (long long k = 1; k <= n; ++k) {
    long long qx = 0, qy = 0;
    pointAt(k, qx, qy);
    // A chord that rounds to the same pixel is skipped, and the start stays put, so no gap opens.
    if (qx == px && qy == py) continue;
    // The step counts run on so dashes continue round the arc. Each chord leaves its end
    // unpainted, and the next chord's start paints it.
    stepsTaken += PenLine(canvas, px, py, qx, qy, stepsTaken);
    px = qx;
    py = qy;
  }
}

void CanvasDrawPolygon(Canvas& canvas, const std::vector<CanvasPoint>& points) {
  if (canvas.penStyle == 0 || points.size() < 2) return;
  const uint32_t colour = Rgb(canvas.penColour);
  // Two points get no fill, only the outline there and back.
  if (points.size() >= 3) {
    // Even-odd fill, sampling each row at its whole y; edges count from their upper end.
    long long top = points[0].y, bottom = points[0].y;
    for (const CanvasPoint& p : points) {
      top = std::min<long long>(top, p.y);
      bottom = std::max<long long>(bottom, p.y);
    }
    top = std::max<long long>(top, 0);
    bottom = std::min<long long>(bottom, canvas.height - 1);
    std::vector<double> crossings;
    Ink ink;
    for (long long y = top; y <= bottom; ++y) {
      crossings.clear();
      for (size_t i = 0; i < points.size(); ++i) {
        const CanvasPoint& p = points[i];
        const CanvasPoint& q = points[(i + 1) % points.size()];
        const long long ya = std::min(p.y, q.y), yb = std::max(p.y, q.y);
        // Half-open [ya, yb): a vertex shared by two edges counts once, and horizontal edges never
        // count.
        if (y < ya || y >= yb) continue;
        const double t = static_cast<double>(y - p.y) /
                         static_cast<double>(static_cast<long long>(q.y) - p.y);
        crossings.push_back(p.x + t * (static_cast<double>(q.x) - p.x));
      }
      std::sort(crossings.begin(), crossings.end());
      // Sorted crossings pair up as inside runs, and pixel x is filled when c0 <= x < c1. E.g.
      // crossings 2.5 and 7.0 fill 3..6.
      for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const long long x0 = ClampToRange(std::ceil(crossings[i] - kEdge), -1, canvas.width);
        const long long x1 = ClampToRange(std::ceil(crossings[i + 1] - kEdge) - 1, -1, canvas.width);
        FillSpan(canvas, y, x0, x1, colour, ink);
      }
    }
    ink.Note(canvas);
  }
  // The outline goes over the fill with one running step count, so dashes continue round the
  // corners; the last edge closes back to the first point.
  long long steps = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const CanvasPoint& p = points[i];
    const CanvasPoint& q = points[(i + 1) % points.size()];
    steps += PenLine(canvas, p.x, p.y, q.x, q.y, steps);
  }
}

void CanvasDrawRaster(Canvas& canvas, const Picture& picture, long long x, long long y, int width,
                      int height, PictureMode mode) {
  // A picture whose pixel count disagrees with its size is not drawn.
  if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) return;
  x = FloorPosition(static_cast<double>(x));
  y = FloorPosition(static_cast<double>(y));
  // Never stretched: the box only limits how much of the picture shows.
  const long long w = std::min(width, picture.width);
  const long long h = std::min(height, picture.height);
  if (w <= 0 || h <= 0) return;
  // [sx0, sx1) x [sy0, sy1) is the part of the picture that lands on the canvas. E.g. x = -5 on a
  // 100-wide canvas with w = 20 gives sx0 = 5, sx1 = 20.
  const long long sx0 = std::max<long long>(0, -x);
  const long long sy0 = std::max<long long>(0, -y);
  const long long sx1 = std::min<long long>(w, canvas.width - x);
  const long long sy1 = std::min<long long>(h, canvas.height - y);
  if (sx0 >= sx1 || sy0 >= sy1) return;
  // The whole landing area is noted whatever the mode, even where WhiteTransparent or Or leaves
  // pixels as they were.
  NoteChanged(canvas, x + sx0, y + sy0, x + sx1, y + sy1);
  const long long count = sx1 - sx0;
  for (long long sy = sy0; sy < sy1; ++sy) {
    const uint32_t* src = picture.pixels.data() + sy * picture.width + sx0;
    uint32_t* dst = canvas.pixels.data() + (sy + y) * canvas.width + (sx0 + x);
    switch (mode) {
      case PictureMode::Copy:
        std::copy_n(src, count, dst);
        break;
      case PictureMode::WhiteTransparent:
        for (long long i = 0; i < count; ++i) {
          if (src[i] != 0xFFFFFFu) dst[i] = src[i];
        }
        break;
      case PictureMode::Or:
        for (long long i = 0; i < count; ++i) dst[i] |= src[i];
        break;
    }
  }
}

void CanvasDrawPicture(Canvas& canvas, int picture, long long x, long long y, PictureMode mode) {
  const Picture* p = FindPicture(picture);
  if (p == nullptr) return;
  // The picture's own size is passed as the box, so all of it is drawn.
  CanvasDrawRaster(canvas, *p, x, y, p->width, p->height, mode);
}

void CanvasDrawPicture(Canvas& canvas, int picture, long long x, long long y, int width, int height,
                       PictureMode mode) {
  const Picture* p = FindPicture(picture);
  if (p == nullptr) return;
  CanvasDrawRaster(canvas, *p, x, y, width, height, mode);
}

void CanvasWriteAt(Canvas& canvas, long long x, long long y, const Text& text) {
  if (text.empty() || canvas.width == 0 || canvas.height == 0) return;
  const long long left = FloorPosition(static_cast<double>(x));
  const FontMetrics metrics = GetFontMetrics(canvas.fontFace, canvas.fontSize, canvas.fontBold);
  long long top = FloorPosition(static_cast<double>(y));
  for (const Text& line : TextLines(text)) {
    // Later lines are lower still, so once a line starts below the canvas the loop stops.
    if (top >= canvas.height) break;
    // Empty lines and lines wholly above the canvas are not drawn but still move top down.
    if (!line.empty() && top + metrics.height > 0) {
      const FontInk ink = FontDrawLine(canvas.pixels.data(), canvas.width, canvas.height, left, top,
                                       canvas.fontFace, canvas.fontSize, canvas.fontBold,
                                       Rgb(canvas.textColour), line);
      // Notes the box FontDrawLine reports having inked; NoteChanged drops it when it is empty or
      // off the canvas.
      NoteChanged(canvas, ink.left, ink.top, ink.right, ink.bottom);
    }
    top += metrics.height + 2;
  }
}

int CanvasTextWidth(const Canvas& canvas, const Text& text) {
  int widest = 0;
  for (const Text& line : TextLines(text)) {
    widest = std::max(widest, FontLineWidth(canvas.fontFace, canvas.fontSize, canvas.fontBold, line));
  }
  return widest;
}

int CanvasTextHeight(const Canvas& canvas, const Text& text) {
  const int lines = static_cast<int>(TextLines(text).size());
  const int h = GetFontMetrics(canvas.fontFace, canvas.fontSize, canvas.fontBold).height;
  // E.g. 3 lines of height 12 give 3 * 12 + 2 * 2 = 40.
  return lines * h + (lines - 1) * 2;
}

void CanvasCopy(const Canvas& source, int sx, int sy, int width, int height, Canvas& dest,
                int dx, int dy) {
  long long w = width, h = height;
  long long sx0 = sx, sy0 = sy, dx0 = dx, dy0 = dy;
  if (w <= 0 || h <= 0) return;
  // Each negative origin moves both origins and shrinks the size by the same amount, so each
  // source pixel still meets its destination pixel. E.g. sx = -3, dx = 10, width 20 becomes sx 0,
  // dx 13, width 17.
  if (sx0 < 0) { dx0 -= sx0; w += sx0; sx0 = 0; }
  if (sy0 < 0) { dy0 -= sy0; h += sy0; sy0 = 0; }
  if (dx0 < 0) { sx0 -= dx0; w += dx0; dx0 = 0; }
  if (dy0 < 0) { sy0 -= dy0; h += dy0; dy0 = 0; }
  // Cut further so the area fits inside both canvases.
  w = std::min({w, source.width - sx0, dest.width - dx0});
  h = std::min({h, source.height - sy0, dest.height - dy0});
  if (w <= 0 || h <= 0) return;
  // Within one canvas, the source is read from a snapshot so overlapping areas see the original
  // pixels; the recursive call gets clipped values and two distinct canvases.
  if (&source == &dest) {
    const Canvas copy = source;
    CanvasCopy(copy, static_cast<int>(sx0), static_cast<int>(sy0), static_cast<int>(w),
               static_cast<int>(h), dest, static_cast<int>(dx0), static_cast<int>(dy0));
    return;
  }
  // Only the pixels that differ are written and noted: a redrawn picture copied over the shown
  // one marks just what moved.
  long long left = w, right = -1, top = -1, bottom = -1;
  for (long long row = 0; row < h; ++row) {
    const uint32_t* from = source.pixels.data() + (sy0 + row) * source.width + sx0;
    uint32_t* to = dest.pixels.data() + (dy0 + row) * dest.width + dx0;
    long long first = 0, last = 0;
    if (!RowDifference(from, to, w, first, last)) continue;
    // Only the run from the first to the last differing pixel of the row is written.
    std::copy(from + first, from + last + 1, to + first);
    left = std::min(left, first);
    right = std::max(right, last + 1);
    if (top < 0) top = row;
    bottom = row + 1;
  }
  if (top >= 0) NoteChanged(dest, dx0 + left, dy0 + top, dx0 + right, dy0 + bottom);
}

void CanvasCopy(const Canvas& source, Canvas& dest) {
  CanvasCopy(source, 0, 0, source.width, source.height, dest, 0, 0);
}

std::vector<unsigned char> CanvasGetImage(const Canvas& canvas) {
  return EncodeBmp(canvas.width, canvas.height, canvas.pixels.data());
}

bool CanvasBackPicture(Canvas& canvas, const std::vector<unsigned char>& bytes) {
  Picture picture;
  const bool ok = DecodePicture(bytes.data(), bytes.size(), picture);
  canvas.backPicture = std::move(picture);
  // The clear runs whether or not decoding succeeded, so the canvas shows the new background at
  // once.
  CanvasClear(canvas);
  return ok;
}

int CanvasPixel(const Canvas& canvas, int x, int y) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return -1;
  return static_cast<int>(canvas.pixels[static_cast<size_t>(y) * canvas.width + x]);
}

void CanvasSetPixel(Canvas& canvas, int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
  // Noted before writing; the colour is cut to 24 bits.
  NoteChanged(canvas, x, y, x + 1, y + 1);
  canvas.pixels[static_cast<size_t>(y) * canvas.width + x] = Rgb(colour);
}

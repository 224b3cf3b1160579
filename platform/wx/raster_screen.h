// What the screen still lacks of a canvas or picture box, and what a refresh or a paint does
// about it. The front end shows a raster from an image of it kept between paints: after every
// event it takes what the raster noted as changed (platform/canvas.h) and asks the toolkit to
// repaint just that; a paint brings the image up to date where it is behind the raster and copies
// the area the toolkit gives it.
//
// A paint can come before that refresh: one the toolkit sends of its own inside a handler's
// nested loop (a message box, a file dialog or a menu opened after the handler drew) for an area
// a window uncovered. It must bring the image up to date where it copies, and the raster's
// changes are known only as one rectangle, so it takes all of them, and the refresh after the
// event then finds none. So that none is lost, such a paint asks at once for what it took to be
// painted again, unless it painted all of it itself: the box's own loop shows the whole change
// while the box is open (waiting for the refresh would show it only once the box is gone). The
// usual way (a refresh, then its paint) asks for nothing twice, and a paint asked for again takes
// only what handlers changed since, so paints never go on asking. Every change thus reaches the
// screen whichever comes first.
//
// Free of wx so that any order of changes, refreshes and paints can be tried without a display
// (tests/frontend).
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace raster_screen {

struct Book {
  uint64_t changes = 0;  // the raster's change count when its changes were last taken
  CanvasRect stale;      // where the image is behind the raster
};

// Moves what the raster noted as changed into the stale area; returns it (empty: none). After
// an event this is what is asked to be repainted.
inline CanvasRect TakeChanges(Book& book, Canvas& c) {
  if (c.changeCount == book.changes) return {};
  book.changes = c.changeCount;
  const CanvasRect changed = CanvasTakeChanged(c);
  CanvasRectWiden(book.stale, changed);
  return changed;
}

struct Paint {
  CanvasRect convert;   // to be brought into the image from the raster
  CanvasRect askAgain;  // to be asked to be repainted (empty: nothing)
};

inline bool Contains(const CanvasRect& outer, const CanvasRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// A paint of `painted` (the toolkit's update region, as rectangles in the raster's pixels);
// imageRemade: the image was just made anew, so all of it is to be converted. The changes taken
// here no refresh has asked to be painted: unless one rectangle of the paint holds them all,
// they are asked for again (a region that holds them only in pieces costs one paint more).
inline Paint PlanPaint(Book& book, Canvas& c, bool imageRemade, const std::vector<CanvasRect>& painted) {
  Paint paint;
  const CanvasRect taken = TakeChanges(book, c);
  if (!CanvasRectEmpty(taken) &&
      std::none_of(painted.begin(), painted.end(), [&](const CanvasRect& r) { return Contains(r, taken); }))
    paint.askAgain = taken;
  if (imageRemade) book.stale = {0, 0, c.width, c.height};
  paint.convert = {std::max(book.stale.left, 0), std::max(book.stale.top, 0), std::min(book.stale.right, c.width),
                   std::min(book.stale.bottom, c.height)};
  book.stale = {};
  return paint;
}

}  // namespace raster_screen

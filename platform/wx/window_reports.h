// What a top-level window's size, place and state, as the toolkit reports them, tell the model.
//
// The model took every size, place and placement the program asked for when it was written and
// laid the window out then (platform/units.h); the screen follows later, and the toolkit also
// reports sizes of its own (GTK sends one as a window is shown, before any window manager has put
// it in the state asked for). So:
// - a size or place is news exactly when it differs from the model's: the echo of a request finds
//   them equal and does nothing, while any size the user gives that differs (the window's opening
//   size or one the program asked for before included) is delivered and lays the window out for
//   it. A late echo of a request since replaced is delivered too: the window has that size for
//   the moment, and the echo of the later request follows it. A minimised window's size and a
//   minimised or maximised window's place say nothing of its normal rectangle.
// - a placement (normal, minimised, maximised) is news only when the screen's state has changed
//   since the last report and differs from the model's. A state the screen merely still shows
//   while a request of the program's is on its way (a window maximised before it was shown
//   reports a normal size first) is not the user's, and must not undo the request.
// - a window restored, by the user or the program, returns to the model's normal rectangle: the
//   window manager restores it to the one it remembers, and the screen is asked for the model's
//   (which the program may have written while the window was minimised or maximised); the size
//   the restore reports is not news.
//
// Free of wx so that any order of reports can be tried without a display (tests/frontend).
#pragma once
#include "platform/units.h"

namespace window_reports {

// What the toolkit reports of a window: its state, client size and outer top-left.
struct Screen {
  bool minimised = false;
  bool maximised = false;
  int clientWidth = 0, clientHeight = 0;
  int left = 0, top = 0;
};

// The screen's state as the model names it.
inline int PlacementOf(const Screen& s) {
  return s.minimised ? kPlacementMinimised : s.maximised ? kPlacementMaximised : kPlacementNormal;
}

// What a window's reports have shown so far; one per window, from its creation (not yet shown
// on the screen, so normal).
struct Book {
  int seen = kPlacementNormal;
};

// The placement to deliver for a report, or -1: the screen's state when it has changed since the
// last report and differs from the model's. Every report counts, shown window or not.
inline int PlacementNews(Book& book, const Screen& s, bool shown, int modelPlacement) {
  const int now = PlacementOf(s);
  const bool changed = now != book.seen;
  book.seen = now;
  return shown && changed && now != modelPlacement ? now : -1;
}

// Whether a reported client size is news to a shown window whose model has that client size.
inline bool SizeNews(const Screen& s, bool shown, int modelClientWidth, int modelClientHeight) {
  return shown && !s.minimised && (s.clientWidth != modelClientWidth || s.clientHeight != modelClientHeight);
}

// Whether a reported place is news to a shown window whose model stands there.
inline bool MoveNews(const Screen& s, bool shown, int modelLeft, int modelTop) {
  return shown && !s.minimised && !s.maximised && (s.left != modelLeft || s.top != modelTop);
}

inline bool Shown(int window) { return IsUnitAlive(window) && WindowShown(window); }

// Whether a report shows the window normal again after the screen showed it minimised or
// maximised.
inline bool Restored(const Book& book, const Screen& s) {
  return PlacementOf(s) == kPlacementNormal && book.seen != kPlacementNormal;
}

// A report of the window's state (the toolkit's state events): delivers a new placement. A window
// the screen shows normal again stands in the rectangle the window manager remembers; the
// model's may differ (the program wrote it meanwhile), so the screen is asked for it: by the
// placement's own handlers for a restore of the user's, here for a restore the program asked for
// (the front end could not ask while the screen still showed the old state). True when something
// was delivered or asked.
inline bool ReportState(Book& book, int window, const Screen& s) {
  const bool shown = Shown(window);
  const bool restored = Restored(book, s);
  const int placement = PlacementNews(book, s, shown, shown ? WindowPlacement(window) : kPlacementNormal);
  if (placement >= 0) {
    DeliverWindowPlacement(window, placement);
    return true;
  }
  if (!shown || !restored || WindowPlacement(window) != kPlacementNormal) return false;
  RequestWindowRectangleAgain(window);
  return true;
}

// A size report: the placement first (the toolkit sends no event of its own for every change of
// state), then the size, against the model as the placement's handlers left it. The size a
// report that brings a restore carries is the window manager's, not the user's: the model's has
// just been asked of the screen. (A move report never brings the placement: the size the toolkit
// takes from the window manager for the restore would then come after the request, as news.)
inline bool ReportSize(Book& book, int window, const Screen& s) {
  const bool restored = Restored(book, s);
  bool delivered = ReportState(book, window, s);
  const bool shown = Shown(window);
  if (restored && delivered && shown && WindowPlacement(window) == kPlacementNormal) return true;
  if (shown && SizeNews(s, shown, WindowClientWidth(window), WindowClientHeight(window))) {
    DeliverWindowResized(window, s.clientWidth + kFrameWidth, s.clientHeight + kFrameHeight);
    delivered = true;
  }
  return delivered;
}

// A move report.
inline bool ReportMove(int window, const Screen& s) {
  const bool shown = Shown(window);
  if (!shown || !MoveNews(s, shown, UnitLeft(window), UnitTop(window))) return false;
  DeliverWindowMoved(window, s.left, s.top);
  return true;
}

}  // namespace window_reports

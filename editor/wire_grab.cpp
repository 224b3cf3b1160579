// Selecting a wire, grabbing its ends and vertices, and reshaping it by dragging.
#include "editor/canvas_branches.h"
#include "editor/canvas_editing.h"
#include "editor/smoothing.h"
#include "editor/terminals.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "render/experiment_drawing.h"
#include "settings/settings_group.h"

// Select-tool editing of wires: a press picks a wire or, on the selected one, grabs an end or a
// vertex; mouse moves reshape it; a release attaches a dragged end to a terminal or drops it. The
// press copies the wire's points into GrabbedWirePoints, and each move rebuilds the shape from
// that copy and the offset from PressX/PressY, then smooths it into the wire, so moves do not
// build on one another. GrabWireAt sets SelectedWireIndex, WireEndDragging and GrabbedWireVertex,
// which the move and release routines read; both releases clear the copied points.
long long ProportionalOffset(long long offset, int factor, int divisor) {
  // A wire of one point (only a document can hold one) moves whole.
  if (divisor == 0) return offset;
  // E.g. offset 30, factor 2, divisor 3 gives 20.
  return FloorPosition((static_cast<double>(offset) * factor) / divisor);
}

// Keeps, in order, only the points farther than `tolerance` from (x, y).
void DropPolylinePointsNear(std::vector<WirePoint>& points, int x, int y, int tolerance) {
  std::vector<WirePoint> kept;
  kept.reserve(points.size());
  for (const WirePoint& p : points)
    if (!PointWithin(p.x, p.y, x, y, tolerance)) kept.push_back(p);
  points = std::move(kept);
}

namespace {

// Removes wire `index` (1-based) for good during a press: also from the press snapshot, so a
// pan that follows this press moves every other wire from its own snapshot.
void RemoveWireDuringPress(int index) {
  ProgramState& s = State();
  RemoveWire(s.Experiment.EditWires(), s.SelectedWireIndex, index);
  // The snapshot may be shorter than the wire list, so only an index it holds is erased.
  if (index <= static_cast<int>(s.PressWiresSnapshot.size()))
    s.PressWiresSnapshot.erase(s.PressWiresSnapshot.begin() + (index - 1));
}

enum class EndAction { Grabbed, Removed, SelectAnew };

// The press lies on end `startEnd` (true: the first point) of the selected wire.
EndAction ActOnEnd(int index, bool startEnd) {
  ProgramState& s = State();
  const Wire& w = s.Experiment.Wires()[index - 1];
  const bool startAttached = !w.startLabel.empty();
  const bool endAttached = !w.endLabel.empty();
  const bool pressedAttached = startEnd ? startAttached : endAttached;
  const bool otherAttached = startEnd ? endAttached : startAttached;
  if (pressedAttached && otherAttached) {
    Wire& grabbed = s.Experiment.EditWires()[index - 1];
    (startEnd ? grabbed.startLabel : grabbed.endLabel).clear();
    s.GrabbedWirePoints = grabbed.points;
    s.WireEndDragging = 1;
    RefreshSettingsLocks();
    AnalyzeCircuit();
    return EndAction::Grabbed;
  }
  if (!pressedAttached && otherAttached) {
    s.WireEndDragging = 1;
    s.GrabbedWirePoints = w.points;
    return EndAction::Grabbed;
  }
  if (pressedAttached && !otherAttached) {
    RemoveWireDuringPress(index);
    s.SelectedWireIndex = 0;
    s.WireEndDragging = 0;
    RefreshSettingsLocks();
    RedrawExperiment(0);
    return EndAction::Removed;
  }
  return EndAction::SelectAnew;
}

// Null when no wire is selected (index 0) or the index lies past the wire list.
const Wire* SelectedWire() {
  const ProgramState& s = State();
  if (s.SelectedWireIndex < 1 || s.SelectedWireIndex > static_cast<int>(s.Experiment.Wires().size())) return nullptr;
  return &s.Experiment.Wires()[s.SelectedWireIndex - 1];
}

// The points of the selected wire, to be reshaped (an edit); only once SelectedWire found it.
std::vector<WirePoint>& SelectedWirePoints() {
  ProgramState& s = State();
  return s.Experiment.EditWires()[s.SelectedWireIndex - 1].points;
}

}  // namespace

// With a wire selected, its ends are tested first (within 15), then its vertices (within 10); a
// hit test over all wires runs only when neither is grabbed.
void GrabWireAt(int x, int y) {
  ProgramState& s = State();
  if (s.SelectedWireIndex != 0) {
    const Wire* w = SelectedWire();
    if (w == nullptr || w->points.empty()) {
      s.SelectedWireIndex = 0;
    } else {
      const int index = s.SelectedWireIndex;
      int fx = 0, fy = 0, lx = 0, ly = 0;
      GetWireEndpoints(w->points, fx, fy, lx, ly);
      bool selectAnew = false;
      if (PointWithin(fx, fy, x, y, 15)) {
        if (ActOnEnd(index, true) != EndAction::SelectAnew) return;
        // Both ends free: the wire stays selected unless the hit test below picks another.
        selectAnew = true;
      } else if (PointWithin(lx, ly, x, y, 15)) {
        if (ActOnEnd(index, false) != EndAction::SelectAnew) return;
        selectAnew = true;
      }
      if (!selectAnew) {
        for (size_t k = 0; k < w->points.size(); ++k) {
          if (PointWithin(w->points[k].x, w->points[k].y, x, y, 10)) {
            s.GrabbedWireVertex = static_cast<int>(k) + 1;
            s.GrabbedWirePoints = w->points;
            return;
          }
        }
        // A press on neither end nor vertex deselects; the hit test may select this wire again.
        s.SelectedWireIndex = 0;
      }
    }
  }
  const int hit = FirstWireHitAt(s.Experiment.Wires(), x, y, 10);
  if (hit != 0) s.SelectedWireIndex = hit;
}

void WireEndDragMove(int x, int y) {
  ProgramState& s = State();
  const Wire* w = SelectedWire();
  const std::vector<WirePoint>& g = s.GrabbedWirePoints;
  if (w == nullptr || g.empty()) return;
  const int dx = x - s.PressX;
  const int dy = y - s.PressY;
  const int n = static_cast<int>(g.size());
  const bool startMoves = w->startLabel.empty();
  std::vector<WirePoint> moved(g.size());
  for (int i = 1; i <= n; ++i) {
    // The free end takes the full offset and the attached end none. E.g. four points, start free,
    // dx 30: factors 3, 2, 1, 0 over divisor 3 move them 30, 20, 10, 0; a one-point wire (divisor
    // 0) moves whole.
    const int factor = startMoves ? n - i : i - 1;
    moved[i - 1] = WirePoint{OffsetPosition(g[i - 1].x, ProportionalOffset(dx, factor, n - 1)),
                             OffsetPosition(g[i - 1].y, ProportionalOffset(dy, factor, n - 1))};
  }
  SmoothWirePoints(moved, SelectedWirePoints());
  RedrawExperiment(0);
}

void WireVertexDragMove(int x, int y) {
  ProgramState& s = State();
  const Wire* w = SelectedWire();
  const std::vector<WirePoint>& g = s.GrabbedWirePoints;
  const int n = static_cast<int>(g.size());
  const int k = s.GrabbedWireVertex;
  if (w == nullptr || k < 1 || k > n) return;
  // Marks that a drag happened, so WireVertexRelease deselects the wire.
  s.WireVertexMoved = 1;
  const int dx = x - s.PressX;
  const int dy = y - s.PressY;
  std::vector<WirePoint> moved(g.size());
  for (int i = 1; i <= n; ++i) {
    long long ox = 0, oy = 0;
    // The last point stays, and so does the first unless it is the grabbed vertex. E.g. five
    // points, vertex 2, dx 30: offsets 0, 30, 30, 15, 0.
    if (i == n) {
      // the last point stays
    } else if (i <= k) {
      ox = ProportionalOffset(dx, i - 1, k - 1);
      oy = ProportionalOffset(dy, i - 1, k - 1);
    } else {
      ox = ProportionalOffset(dx, n - i, n - k - 1);
      oy = ProportionalOffset(dy, n - i, n - k - 1);
    }
    moved[i - 1] = WirePoint{OffsetPosition(g[i - 1].x, ox), OffsetPosition(g[i - 1].y, oy)};
  }
  SmoothWirePoints(moved, SelectedWirePoints());
  RedrawExperiment(0);
}

// The dragged end is the one with no label. A terminal that is not refused takes it; a refused
// terminal, or any miss while the fixed end's label contains 多用表, removes the wire.
void WireEndRelease(int x, int y) {
  ProgramState& s = State();
  const Wire* selected = SelectedWire();
  if (selected == nullptr || selected->points.empty()) {
    // A right press deselected the wire during the drag: there is no wire end to drop.
    s.WireEndDragging = 0;
    s.SelectedWireIndex = 0;
    s.GrabbedWirePoints.clear();
    return;
  }
  const int wireIndex = s.SelectedWireIndex;
  const bool startFree = selected->startLabel.empty();
  const Text fixed = startFree ? selected->endLabel : selected->startLabel;
  const WirePoint freeEnd = startFree ? selected->points.front() : selected->points.back();

  bool hit = false;
  bool refused = false;
  int target = 0;
  Text label;
  int tx = 0, ty = 0;
  const int count = static_cast<int>(s.Experiment.Parts().size());
  for (int i = 1; i <= count; ++i) {
    int post = 0;
    if (!FindComponentTerminalAt(i, x, y, label, tx, ty, post)) continue;
    refused = label == fixed || WireExistsBetween(fixed, label);
    hit = true;
    const Component& part = s.Experiment.Parts()[i - 1];
    // A post already taken by another wire (state nonzero and not this post) does not take the
    // end; instead the wire's points within 80 of that post go, e.g. post 1 at the part's position
    // plus (67, 131).
    if (IsDualRangeMeter(part) && post != 0) {
      const bool busy = part.state != 0 && part.state != post;
      if (busy) {
        const int postX = OffsetPosition(part.x, post == 1 ? 67 : 97);
        const int postY = OffsetPosition(part.y, 131);
        DropPolylinePointsNear(s.Experiment.EditWires()[wireIndex - 1].points, postX, postY, 80);
        refused = false;
      } else if (!refused) {
        TakeMeterPost(i, post);
        target = i;
      }
    } else if (!refused) {
      target = i;
    }
    break;
  }

  bool removed = false;
  bool probeMessage = false;
  if (target > 0) {
    Wire& w = s.Experiment.EditWires()[wireIndex - 1];
    // The terminal point goes on the free end's side, so the points still run from start to end.
    if (w.startLabel.empty()) {
      w.startLabel = label;
      w.points.insert(w.points.begin(), WirePoint{tx, ty});
    } else {
      w.endLabel = label;
      w.points.push_back(WirePoint{tx, ty});
    }
    ShowComponentSettings(1, target);
  } else if (refused || FindText(fixed, "多用表") > 0) {
    RemoveWire(s.Experiment.EditWires(), s.SelectedWireIndex, wireIndex);
    removed = true;
  }
  // With no terminal hit, a free end within 15 of a probe loses its points within 30 of it, and
  // the message comes after the redraw.
  if (s.MultimeterIndex > 0 && s.MultimeterIndex <= count && !hit && !removed) {
    const Component& meter = s.Experiment.Parts()[s.MultimeterIndex - 1];
    if (PointWithin(freeEnd.x, freeEnd.y, meter.probePlusX, meter.probePlusY, 15)) {
      DropPolylinePointsNear(s.Experiment.EditWires()[wireIndex - 1].points, meter.probePlusX, meter.probePlusY, 30);
      probeMessage = true;
    } else if (PointWithin(freeEnd.x, freeEnd.y, meter.probeMinusX, meter.probeMinusY, 15)) {
      DropPolylinePointsNear(s.Experiment.EditWires()[wireIndex - 1].points, meter.probeMinusX, meter.probeMinusY,
                             30);
      probeMessage = true;
    }
  }
  s.WireEndDragging = 0;
  s.SelectedWireIndex = 0;
  s.GrabbedWirePoints.clear();

  // Short wires with a free end, and free-ended wires that lost every point, go.
  bool cleaned = false;
  WireList& wires = s.Experiment.EditWires();
  WireList kept;
  kept.reserve(wires.size());
  // Covers every wire, not just the released one; e.g. free-ended wire ends at (100,100) and
  // (160,150) differ by 60 and 50, both under 70, so it goes.
  for (Wire& w : wires) {
    if (w.startLabel.empty() || w.endLabel.empty()) {
      if (w.points.empty()) {
        cleaned = true;
        continue;
      }
      const WirePoint& f = w.points.front();
      const WirePoint& l = w.points.back();
      const long long dx = static_cast<long long>(f.x) - l.x, dy = static_cast<long long>(f.y) - l.y;
      if (dx < 70 && -dx < 70 && dy < 70 && -dy < 70) {
        cleaned = true;
        continue;
      }
    }
    kept.push_back(std::move(w));
  }
  wires = std::move(kept);
  // Only an attachment is analysed; anything else is just redrawn.
  if (cleaned || removed || target > 0) RefreshSettingsLocks();
  if (target > 0) AnalyzeCircuit();
  else RedrawExperiment(0);
  if (probeMessage) ShowMessageBox(kWireEndOntoProbeMessage, "提示：", kMessageOk);
}

// A press and release without a move keeps the wire selected.
void WireVertexRelease() {
  ProgramState& s = State();
  s.GrabbedWireVertex = 0;
  s.GrabbedWirePoints.clear();
  if (s.WireVertexMoved == 1) {
    s.WireVertexMoved = 0;
    s.SelectedWireIndex = 0;
  }
}

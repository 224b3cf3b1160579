// The branches of the canvas handlers, shared among the editor's files (not for other
// subsystems: they assume the handler's dispatch has already chosen them).
#pragma once
#include <vector>

#include "model/component.h"

// Press branches.
void PlacementPress(int x, int y);
void WireToolPress(int x, int y);
void SelectPress(int x, int y);
// The topmost part under a select press: slider or clip drag, else select and drag the part.
void PartPress(int x, int y);
// Starts a slider or clip drag when the press on part `index` falls on one.
bool SliderOrClipPress(int index, int x, int y);
void PutDownProbe(int x, int y);

// Move branches.
void WireDrawingMove(int x, int y);
void SliderMove(int x);
void LeftClipMove(int x);
void RightClipMove(int x);
void PartDragMove(int x, int y);
void WireEndDragMove(int x, int y);
void WireVertexDragMove(int x, int y);
void PanMove(int x, int y);
// The multimeter being dragged: its probes come home; on the first move they let go. True when
// a contact was lost.
bool BringProbesHome(Component& meter, bool firstMove);

// Release branches.
void WireEndRelease(int x, int y);
void WireVertexRelease();

// Abandons the wire being drawn: flag, start label and points cleared, locks refreshed, then
// the canvas redrawn without readings.
void AbandonWireInProgress();

// The post rule of the dual-range meters, for part `index` (1-based): post 0 always, post 1 or 2
// when the meter's state is 0 or already that post. Accepting a post sets state and range (an
// edit); refusing changes nothing.
bool TakeMeterPost(int index, int post);
// Whether the part is a dual-range ammeter or voltmeter.
bool IsDualRangeMeter(const Component& part);

// Whether a point lies within t of (x, y) in both axes, bounds included.
inline bool PointWithin(int px, int py, int x, int y, int t) {
  const long long dx = static_cast<long long>(px) - x;
  const long long dy = static_cast<long long>(py) - y;
  return dx >= -t && dx <= t && dy >= -t && dy <= t;
}
// The first wire (1-based) of the list with a point within t of (x, y); 0 for none.
int FirstWireHitAt(const std::vector<Wire>& wires, int x, int y, int t);
// Whether a label is one of the two probe labels.
bool IsProbeLabel(const Text& label);

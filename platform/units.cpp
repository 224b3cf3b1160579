/*
 * Holds every window and control as a numbered record in one table, and is where their state
 * changes. Program writes (the setters and WriteUnitProperty) update a record and tell the front
 * end through UnitViewHooks.unitChanged; user events from the front end (the Deliver calls) update
 * the record without telling it back and run the program's handlers. Every handler runs through
 * Dispatch, which counts nesting in depth: a window closed while a handler runs is queued and
 * closed when the outermost one returns, then the after-event hook runs. Unit numbers are table
 * positions from 1 and are not given out again until ResetUnits, since destroyed records stay in
 * place, dead.
 */
#include "platform/units.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <deque>
#include <set>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/unit_canvas.h"

namespace {

// One record serves every kind; fields a kind does not use keep their defaults. A record with
// alive false is a destroyed unit's slot.
struct UnitRecord {
  bool alive = false;
  UnitKind kind = UnitKind::Label;
  Text name, caption, tag, text;
  int window = 0, parent = 0;
  int left = 0, top = 0, width = 0, height = 0;
  bool visible = true, disabled = false;
  int pointer = 0;
  std::vector<uint8_t> cursor;
  // backColour -1 means none set, so ContainerFace and ScreenColourAt fall back to the container
  // or face colour; the setter stores 24-bit values only, so -1 never comes back once a colour is
  // set.
  int backColour = -1, textColour = 0;
  bool checked = false;
  bool checkable = false;
  std::vector<uint8_t> picture;
  std::vector<Text> items;
  // -1 when no item is selected.
  int currentItem = -1;
  int spinValue = 0;
  std::vector<ToolbarButtonRecord> buttons;
  std::vector<Text> parts;
  int period = 0;
  int dialogKind = 0;
  FilePath fileName;
  bool dialogReplacing = false;
  Text defaultExtension, filter, dialogTitle;
  UnitHandlers on;
  // A program variable that receives the unit number at load and is set back to 0 at destruction,
  // unless it already names another unit by then.
  int* idSlot = nullptr;
  // windows only
  Text definitionName;
  int owner = 0;
  bool modal = false;
  bool resizable = true;
  bool shown = false;
  // Set once the window is closing: LoadWindow then makes a new window of the definition,
  // SetUnitVisible does not show it, and CloseWindow does not queue it twice.
  bool closePending = false;
  int defaultButton = 0, cancelButton = 0;
  bool escapeCloses = true;
  int placement = kPlacementNormal;
  // The rectangle the window has when its placement is normal; kept while minimised or maximised
  // and put back on restoring.
  int normalLeft = 0, normalTop = 0, normalWidth = 0, normalHeight = 0;
  std::vector<int> units;  // the window's controls in definition order
  std::string screenCaption;  // UTF-8, for a title naming a file; empty: the caption converted
};

struct UnitsState {
  std::deque<UnitRecord> units;  // unit n is units[n - 1]; a deque keeps references stable
  // Nesting of handler calls under Dispatch; 0 means no handler is running. BeginModalLevel sets
  // it to 0 for the span of a modal loop.
  int depth = 0;
  bool flushing = false;
  // Windows whose close was asked during a handler, closed in this order once depth is back at 0.
  std::vector<int> pendingCloses;
  // focused and foreground are unit numbers, 0 for none.
  int focused = 0;
  int foreground = 0;
  int screenWidth = 1024, screenHeight = 768;
  int cursorX = 0, cursorY = 0;
  UnitViewHooks hooks;
  std::function<void()> afterEvent;
  bool inAfterEvent = false;
};

UnitsState& S() {
  static UnitsState state;
  return state;
}

// Unit n is units[n - 1]; numbers out of range and dead records give null.
UnitRecord* Find(int unit) {
  auto& s = S();
  if (unit < 1 || unit > static_cast<int>(s.units.size())) return nullptr;
  UnitRecord& r = s.units[unit - 1];
  return r.alive ? &r : nullptr;
}

// Getters go through Read, so a dead or unknown unit answers with a default record: empty texts,
// zero geometry, visible true, kind Label, window 0.
const UnitRecord& Read(int unit) {
  static const UnitRecord none;
  const UnitRecord* r = Find(unit);
  return r ? *r : none;
}

// Only live units are reported, so a change to a unit destroyed meanwhile reaches no view.
void Notify(int unit, UnitChange change) {
  auto& s = S();
  if (s.hooks.unitChanged && Find(unit)) s.hooks.unitChanged(unit, change);
}

bool HasRaster(UnitKind kind) { return kind == UnitKind::Canvas || kind == UnitKind::PictureBox; }

// What a unit's container shows behind it: the first back colour set on the way up from its
// group box to the window, else the face colour.
int ContainerFace(int unit) {
  // Example: a picture box in an uncoloured group box that sits in a group box coloured 0xFF0000
  // gets 0xFF0000, whatever colour the window has.
  for (int c = Read(unit).parent; c != 0; c = Read(c).parent)
    if (Read(c).backColour >= 0) return Read(c).backColour;
  const int window = Read(unit).window;
  return Read(window).backColour >= 0 ? Read(window).backColour : kFaceColour;
}

bool IsWindowless(UnitKind kind) { return kind == UnitKind::Label || kind == UnitKind::Shape; }

// Windows, menu items, timers and file dialogs have no rectangle of their own, so hit tests skip
// them.
bool HasGeometry(UnitKind kind) {
  return kind != UnitKind::Window && kind != UnitKind::MenuItem && kind != UnitKind::Timer &&
         kind != UnitKind::FileDialog;
}

bool CanTakeFocus(UnitKind kind) {
  switch (kind) {
    case UnitKind::Window: case UnitKind::RadioButton: case UnitKind::Button:
    case UnitKind::EditBox: case UnitKind::RichEditBox: case UnitKind::ComboBox:
    case UnitKind::Spinner: case UnitKind::PictureBox: case UnitKind::Canvas:
    case UnitKind::HyperlinkLabel:
      return true;
    default:
      return false;
  }
}

void FlushPendingCloses();
void DoClose(int window);

// Runs one handler call as part of the current event (or as an event of its own at depth 0).
template <typename F>
void Dispatch(F&& call) {
  // FlushPendingCloses and the after-event hook run only when the outermost call returns;
  // inAfterEvent keeps a handler run from inside the hook from starting the hook again.
  auto& s = S();
  ++s.depth;
  call();
  --s.depth;
  if (s.depth != 0) return;
  FlushPendingCloses();
  if (s.afterEvent && !s.inAfterEvent) {
    s.inAfterEvent = true;
    const std::function<void()> hook = s.afterEvent;  // the hook may replace itself
    hook();
    S().inAfterEvent = false;
  }
}

void FireVoid(int unit, void (*UnitHandlers::*slot)()) {
  const UnitRecord* r = Find(unit);
  if (!r) return;
  // The handler is copied out before the call because a handler that destroys its own window
  // resets this record; FireXY and FireInt do the same.
  auto fn = r->on.*slot;
  if (fn) Dispatch([&] { fn(); });
}

void FireXY(int unit, void (*UnitHandlers::*slot)(int, int), int x, int y) {
  const UnitRecord* r = Find(unit);
  if (!r) return;
  auto fn = r->on.*slot;
  if (fn) Dispatch([&] { fn(x, y); });
}

void FireInt(int unit, void (*UnitHandlers::*slot)(int), int value) {
  const UnitRecord* r = Find(unit);
  if (!r) return;
  auto fn = r->on.*slot;
  if (fn) Dispatch([&] { fn(value); });
}

// Status bars dock along the bottom of the client area.
void DockStatusBars(int window) {
  UnitRecord* w = Find(window);
  if (!w) return;
  for (int u : w->units) {
    UnitRecord* r = Find(u);
    // Only status bars sitting directly in the window are docked; one inside a group box keeps its
    // own rectangle.
    if (!r || r->kind != UnitKind::StatusBar || r->parent != 0) continue;
    r->left = 0;
    r->width = std::max(0, w->width - kFrameWidth);
    // Example: with a client area 270 high (window height less kFrameHeight) a bar 20 high gets
    // top 250; a bar taller than the client area gets top 0.
    r->top = std::max(0, w->height - kFrameHeight - r->height);
    Notify(u, UnitChange::Geometry);
  }
}

void DestroyWindowNow(int window) {
  auto& s = S();
  UnitRecord* w = Find(window);
  if (!w) return;
  // Owned windows go with their owner.
  for (int other : LoadedWindows())
    if (other != window && Read(other).owner == window) DestroyWindowNow(other);
  // Looked up again after the owned windows have gone, and left alone if one of those destructions
  // took it.
  w = Find(window);
  if (!w) return;
  if (s.hooks.windowDestroyed) s.hooks.windowDestroyed(window);
  // The list is copied because the window's own record, last in the list, is reset inside the
  // loop, which would empty w->units while it is walked.
  std::vector<int> all = w->units;
  all.push_back(window);
  for (int u : all) {
    UnitRecord& r = s.units[u - 1];
    if (!r.alive) continue;
    if (HasRaster(r.kind)) UnitCanvasRelease(u);
    // A slot that already holds another unit number is left as it is.
    if (r.idSlot && *r.idSlot == u) *r.idSlot = 0;
    if (s.focused == u) s.focused = 0;
    r = UnitRecord{};
  }
  if (s.foreground == window) s.foreground = 0;
  // A close still queued for this window is dropped, since nothing is left to close.
  s.pendingCloses.erase(std::remove(s.pendingCloses.begin(), s.pendingCloses.end(), window),
                        s.pendingCloses.end());
}

void DoClose(int window) {
  UnitRecord* w = Find(window);
  if (!w) return;
  // closePending is set before the closing handler so that a CloseWindow or LoadWindow made from
  // that handler does not treat the window as open; the window is destroyed whatever the handler
  // does.
  w->closePending = true;
  FireVoid(window, &UnitHandlers::closing);
  DestroyWindowNow(window);
}

void FlushPendingCloses() {
  auto& s = S();
  // Closes asked while the loop runs are queued (CloseWindow queues while flushing) and handled by
  // this same loop rather than a nested one.
  if (s.flushing) return;
  s.flushing = true;
  while (!s.pendingCloses.empty()) {
    int w = s.pendingCloses.front();
    s.pendingCloses.erase(s.pendingCloses.begin());
    DoClose(w);
  }
  s.flushing = false;
}

void ApplyWindowRect(UnitRecord& w, int left, int top, int width, int height) {
  w.left = left;
  w.top = top;
  w.width = width;
  w.height = height;
}

void RunSizeHandlers(int window) {
  DockStatusBars(window);
  Notify(window, UnitChange::Geometry);
  FireVoid(window, &UnitHandlers::sizeChanged);
}

void ChangePlacement(int window, int placement, bool fromUser) {
  UnitRecord* w = Find(window);
  // The same placement or an unknown value changes nothing.
  if (!w || w->placement == placement) return;
  if (placement != kPlacementNormal && placement != kPlacementMinimised &&
      placement != kPlacementMaximised)
    return;
  auto& s = S();
  int oldWidth = w->width, oldHeight = w->height;
  // The normal rectangle is saved only when leaving normal, so going from maximised to minimised
  // keeps the rectangle from before maximising.
  if (w->placement == kPlacementNormal)
    w->normalLeft = w->left, w->normalTop = w->top, w->normalWidth = w->width,
    w->normalHeight = w->height;
  w->placement = placement;
  // Minimising leaves the rectangle as it is, maximising takes the screen size (0, 0, 1024, 768 on
  // the default screen) and restoring puts back the normal rectangle.
  if (placement == kPlacementMaximised)
    ApplyWindowRect(*w, 0, 0, s.screenWidth, s.screenHeight);
  else if (placement == kPlacementNormal)
    ApplyWindowRect(*w, w->normalLeft, w->normalTop, w->normalWidth, w->normalHeight);
  // A change the user made is already on screen, so only program changes are reported; moved fires
  // either way.
  if (!fromUser) Notify(window, UnitChange::Placement);
  FireVoid(window, &UnitHandlers::moved);
  // The moved handler may have closed the window.
  w = Find(window);
  if (!w) return;
  if (w->width != oldWidth || w->height != oldHeight) RunSizeHandlers(window);
  // Restored by the user, the window stands where the window manager remembers it, which is not
  // the normal rectangle when the program wrote it meanwhile: the screen is asked for it even
  // when only the place differs.
  else if (fromUser && placement == kPlacementNormal) Notify(window, UnitChange::Geometry);
}

void ChangeFocus(int unit, bool fromUser) {
  auto& s = S();
  const UnitRecord* r = Find(unit);
  // Units that are disabled, hidden or cannot take focus, and the focused unit itself, change
  // nothing; lostFocus on the old unit fires before gotFocus on the new one.
  if (!r || !CanTakeFocus(r->kind) || r->disabled || !r->visible) return;
  if (s.focused == unit) return;
  int old = s.focused;
  s.focused = unit;
  if (!fromUser) Notify(unit, UnitChange::Focus);
  if (old) FireVoid(old, &UnitHandlers::lostFocus);
  FireVoid(unit, &UnitHandlers::gotFocus);
}

// Visible all the way up and in a shown window.
bool Reachable(int unit) {
  const UnitRecord* r = Find(unit);
  if (!r) return false;
  const UnitRecord* w = Find(r->window);
  if (!w || !w->shown || !w->visible) return false;
  // The walk stops at the window, whose visible and shown were checked above; a disabled group box
  // or window blocks everything in it.
  for (const UnitRecord* p = r; p; p = p->parent ? Find(p->parent) : nullptr) {
    if (!p->visible || p->disabled) return false;
    if (p->kind == UnitKind::Window) break;
  }
  return true;
}

int HitChildren(int window, int parent, int x, int y, int* ux, int* uy) {
  const UnitRecord& w = Read(window);
  // Pass 0 tries units that have windows of their own and pass 1 labels and shapes, so a button
  // over a label wins where they overlap; within a pass the first in definition order wins.
  // Coordinates come back relative to the hit unit: a button at 10, 20 hit at 15, 25 gives 5, 5.
  for (int pass = 0; pass < 2; ++pass) {
    for (int u : w.units) {
      const UnitRecord& r = Read(u);
      if (r.parent != parent || !r.visible || !HasGeometry(r.kind)) continue;
      if (IsWindowless(r.kind) != (pass == 1)) continue;
      if (x < r.left || y < r.top || x >= r.left + r.width || y >= r.top + r.height) continue;
      int lx = x - r.left, ly = y - r.top;
      // A group box answers for the point only when none of its children, tested in the group
      // box's own coordinates, does.
      if (r.kind == UnitKind::GroupBox) {
        int inner = HitChildren(window, u, lx, ly, ux, uy);
        if (inner) return inner;
      }
      *ux = lx;
      *uy = ly;
      return u;
    }
  }
  return 0;
}

}  // namespace

// --- windows ---

int LoadWindow(const WindowDefinition& def, int owner, bool modal) {
  // A window of the same definition that is not closing is shown again and returned instead of a
  // second copy being loaded; its units are left as they are.
  auto& s = S();
  for (int w : LoadedWindows()) {
    const UnitRecord& r = Read(w);
    if (r.definitionName == def.name && !r.closePending) {
      if (!r.visible || !r.shown) SetUnitVisible(w, true);
      return w;
    }
  }
  s.units.emplace_back();
  // The window's number is its position in the table, and its units take the numbers right after
  // it, in definition order.
  int window = static_cast<int>(s.units.size());
  {
    UnitRecord& w = s.units.back();
    w.alive = true;
    w.kind = UnitKind::Window;
    w.name = w.definitionName = def.name;
    w.caption = def.title;
    w.window = window;
    ApplyWindowRect(w, def.left, def.top, def.width, def.height);
    w.normalLeft = def.left, w.normalTop = def.top, w.normalWidth = def.width,
    w.normalHeight = def.height;
    w.on = def.on;
    w.idSlot = def.id;
    w.owner = owner;
    w.modal = modal;
    w.resizable = def.resizable;
    w.visible = true;
    w.escapeCloses = def.escapeCloses;
  }
  for (const UnitDefinition& d : def.units) {
    s.units.emplace_back();
    int u = static_cast<int>(s.units.size());
    UnitRecord& r = s.units.back();
    r.alive = true;
    r.kind = d.kind;
    r.name = d.name;
    r.window = window;
    r.left = d.left, r.top = d.top, r.width = d.width, r.height = d.height;
    // Every kind gets the definition's text as caption; edit boxes, rich edit boxes and combo
    // boxes get it as their text too.
    r.caption = d.text;
    if (d.kind == UnitKind::EditBox || d.kind == UnitKind::RichEditBox ||
        d.kind == UnitKind::ComboBox)
      r.text = d.text;
    r.tag = d.tag;
    r.visible = d.visible;
    r.on = d.on;
    r.idSlot = d.id;
    r.period = d.period;
    r.checkable = d.checkable;
    // The definition's items become buttons for a toolbar, parts for a status bar and list items
    // for every other kind.
    if (d.kind == UnitKind::Toolbar)
      for (const Text& c : d.items) r.buttons.push_back({c, Text(), {}, false});
    else if (d.kind == UnitKind::StatusBar)
      r.parts = d.items;
    else
      r.items = d.items;
    s.units[window - 1].units.push_back(u);
  }
  // Parents by name, once every unit exists.
  UnitRecord& w = s.units[window - 1];
  // w.units[i] is the unit made from def.units[i]; when several units bear the parent's name the
  // last in the window wins, and a name matching none leaves the unit directly in the window.
  for (size_t i = 0; i < def.units.size(); ++i) {
    if (def.units[i].parent.empty()) continue;
    for (int other : w.units)
      if (s.units[other - 1].name == def.units[i].parent) s.units[w.units[i] - 1].parent = other;
  }
  for (int u : w.units) {
    UnitRecord& r = s.units[u - 1];
    // Only buttons can be the default or cancel button; a name that belongs to another kind is
    // ignored.
    if (r.kind == UnitKind::Button && !def.defaultButton.empty() && r.name == def.defaultButton) w.defaultButton = u;
    if (r.kind == UnitKind::Button && !def.cancelButton.empty() && r.name == def.cancelButton) w.cancelButton = u;
    if (HasRaster(r.kind)) UnitCanvasCreate(u, r.width, r.height);
    // A picture box's raster starts cleared to what its container shows behind it.
    if (r.kind == UnitKind::PictureBox) UnitCanvasBackground(u, ContainerFace(u));
    if (r.idSlot) *r.idSlot = u;
  }
  if (w.idSlot) *w.idSlot = window;
  DockStatusBars(window);
  // The view learns of the window before its created handler runs, and the window is shown only
  // after the handler, unless the handler closed it.
  if (s.hooks.windowCreated) s.hooks.windowCreated(window);

  FireVoid(window, &UnitHandlers::created);

  UnitRecord* after = Find(window);
  if (!after || after->closePending) return window;
  after->shown = true;
  Notify(window, UnitChange::Visible);
  if (modal) {
    // Inside the modal loop depth starts at 0, so handlers there run as events of their own and
    // their closes are flushed as each one ends, not held for the event that opened the window.
    ModalLevel level = BeginModalLevel();
    if (s.hooks.runModal) {
      s.hooks.runModal(window);
    } else {
      RunScriptedModalWindow(window);
    }
    EndModalLevel(level);
    // If the loop returned with the window still loaded, it is closed under a fresh modal level,
    // so closes queued by its closing handler are flushed before the caller's depth comes back.
    if (Find(window)) {
      // The modal loop ends only with the window; close what a script left open.
      ModalLevel again = BeginModalLevel();
      DoClose(window);
      EndModalLevel(again);
    }
  }
  return window;
}

void CloseWindow(int window) {
  auto& s = S();
  UnitRecord* w = Find(window);
  if (!w || w->kind != UnitKind::Window) return;
  // During a handler or a flush the close is queued once and done when the outermost handler
  // returns; otherwise it happens now.
  if (s.depth > 0 || s.flushing) {
    if (!w->closePending) {
      w->closePending = true;
      s.pendingCloses.push_back(window);
    }
    return;
  }
  DoClose(window);
}

bool IsUnitAlive(int unit) { return Find(unit) != nullptr; }
bool WindowShown(int window) { return Read(window).shown; }
bool WindowIsModal(int window) { return Read(window).modal; }
bool WindowResizable(int window) { return Read(window).resizable; }
int WindowOfUnit(int unit) { return Read(unit).window; }

int FindWindowByName(const Text& name) {
  for (int w : LoadedWindows())
    if (Read(w).name == name) return w;
  return 0;
}

int FindUnitByName(int window, const Text& name) {
  for (int u : Read(window).units)
    if (Read(u).name == name) return u;
  return 0;
}

int FindUnitByTag(int window, const Text& tag) {
  // An empty tag matches nothing, so untagged units are never found by tag.
  if (tag.empty()) return 0;
  for (int u : Read(window).units)
    if (Read(u).tag == tag) return u;
  return 0;
}

UnitKind KindOfUnit(int unit) { return Read(unit).kind; }
Text UnitName(int unit) { return Read(unit).name; }

// --- common properties ---

int UnitLeft(int unit) { return Read(unit).left; }
int UnitTop(int unit) { return Read(unit).top; }
int UnitWidth(int unit) { return Read(unit).width; }
int UnitHeight(int unit) { return Read(unit).height; }

namespace {

// The fields one write names; a window that is not normal keeps the others of its normal
// rectangle, since its visible values are not that rectangle's (a maximised window's are the
// screen's).
enum GeometryField : unsigned { kLeftField = 1, kTopField = 2, kWidthField = 4, kHeightField = 8 };

void WriteGeometry(int unit, unsigned fields, int left, int top, int width, int height) {
  UnitRecord* r = Find(unit);
  if (!r) return;
  // Negative sizes become 0.
  width = std::max(0, width);
  height = std::max(0, height);
  if (r->kind == UnitKind::Window) {
    if (r->placement != kPlacementNormal) {
      // Minimised or maximised: the normal rectangle takes the value, nothing visible moves.
      if (fields & kLeftField) r->normalLeft = left;
      if (fields & kTopField) r->normalTop = top;
      if (fields & kWidthField) r->normalWidth = width;
      if (fields & kHeightField) r->normalHeight = height;
      return;
    }
    // For a normal window a move reports the geometry and fires moved, and a size change runs the
    // size handlers, which report it as well; a window both moved and sized gets both.
    bool moved = left != r->left || top != r->top;
    bool sized = width != r->width || height != r->height;
    ApplyWindowRect(*r, left, top, width, height);
    r->normalLeft = left, r->normalTop = top, r->normalWidth = width, r->normalHeight = height;
    if (moved) {
      Notify(unit, UnitChange::Geometry);
      FireVoid(unit, &UnitHandlers::moved);
    }
    // Found again, since the moved handler may have closed the window.
    if (sized && Find(unit)) RunSizeHandlers(unit);
    return;
  }
  if (r->kind == UnitKind::StatusBar && r->parent == 0) {
    r->height = height;  // docked: only the height is the control's own
    DockStatusBars(r->window);
    return;
  }
  bool sized = width != r->width || height != r->height;
  // Other units are reported even when nothing changed; sizeChanged fires only when the size
  // changed, and a raster takes the new size before the handler runs.
  r->left = left, r->top = top, r->width = width, r->height = height;
  if (sized && HasRaster(r->kind)) UnitCanvasResize(unit, width, height);
  Notify(unit, UnitChange::Geometry);
  if (sized) FireVoid(unit, &UnitHandlers::sizeChanged);
}

}  // namespace

// Each setter passes the unit's other current values, so only one field changes; for an unknown
// unit WriteGeometry does nothing.
void SetUnitLeft(int unit, int v) {
  const UnitRecord& r = Read(unit);
  WriteGeometry(unit, kLeftField, v, r.top, r.width, r.height);
}
void SetUnitTop(int unit, int v) {
  const UnitRecord& r = Read(unit);
  WriteGeometry(unit, kTopField, r.left, v, r.width, r.height);
}
void SetUnitWidth(int unit, int v) {
  const UnitRecord& r = Read(unit);
  WriteGeometry(unit, kWidthField, r.left, r.top, v, r.height);
}
void SetUnitHeight(int unit, int v) {
  const UnitRecord& r = Read(unit);
  WriteGeometry(unit, kHeightField, r.left, r.top, r.width, v);
}

Text UnitTag(int unit) { return Read(unit).tag; }
void SetUnitTag(int unit, const Text& tag) {
  if (UnitRecord* r = Find(unit)) r->tag = tag;
}

bool UnitVisible(int unit) { return Read(unit).visible; }
void SetUnitVisible(int unit, bool visible) {
  UnitRecord* r = Find(unit);
  if (!r) return;
  // A loaded window that was never shown is shown by setting it visible, even when visible is
  // already true.
  bool showNow = r->kind == UnitKind::Window && visible && !r->shown && !r->closePending;
  if (r->visible == visible && !showNow) return;
  r->visible = visible;
  if (showNow) r->shown = true;
  // Hiding the focused unit, or the window holding it, drops the focus.
  if (!visible && S().focused && WindowOfUnit(S().focused) == r->window &&
      (S().focused == unit || r->kind == UnitKind::Window))
    S().focused = 0;
  Notify(unit, UnitChange::Visible);
}

bool UnitDisabled(int unit) { return Read(unit).disabled; }
void SetUnitDisabled(int unit, bool disabled) {
  UnitRecord* r = Find(unit);
  if (!r || r->disabled == disabled) return;
  r->disabled = disabled;
  if (disabled && S().focused == unit) S().focused = 0;
  Notify(unit, UnitChange::Disabled);
}

int UnitParent(int unit) { return Read(unit).parent; }

int UnitMousePointer(int unit) { return Read(unit).pointer; }
void SetUnitMousePointer(int unit, int pointer) {
  UnitRecord* r = Find(unit);
  // Only pointers 0 to 14 are taken; any of them clears the custom cursor bytes.
  if (!r || pointer < 0 || pointer > 14) return;
  r->pointer = pointer;
  r->cursor.clear();
  Notify(unit, UnitChange::Pointer);
}

bool ReadCursorHotSpot(const std::vector<uint8_t>& b, CursorHotSpot& out) {
  // ICONDIR (reserved 0, type 2, count) then 16-byte entries; the first one counts.
  if (b.size() < 22) return false;
  auto u16 = [&](size_t i) { return b[i] | (b[i + 1] << 8); };
  auto u32 = [&](size_t i) {
    return static_cast<uint32_t>(b[i]) | (static_cast<uint32_t>(b[i + 1]) << 8) |
           (static_cast<uint32_t>(b[i + 2]) << 16) | (static_cast<uint32_t>(b[i + 3]) << 24);
  };
  if (u16(0) != 0 || u16(2) != 2 || u16(4) < 1) return false;
  uint32_t size = u32(14), offset = u32(18);
  // The image data must lie wholly inside the bytes; the test is written as size > b.size() -
  // offset so that no sum can overflow.
  if (size == 0 || offset < 6 || offset > b.size() || size > b.size() - offset) return false;
  // A width or height byte of 0 stands for 256.
  out.width = b[6] ? b[6] : 256;
  out.height = b[7] ? b[7] : 256;
  // In a cursor entry the words at 10 and 12 hold the hot spot, which must fall inside the image.
  out.x = u16(10);
  out.y = u16(12);
  if (out.x >= out.width || out.y >= out.height) return false;
  return true;
}

bool SetUnitCursor(int unit, const std::vector<uint8_t>& bytes) {
  UnitRecord* r = Find(unit);
  CursorHotSpot hot;
  // Bytes that are not a readable cursor leave the pointer as it was and return false.
  if (!r || !ReadCursorHotSpot(bytes, hot)) return false;
  r->pointer = kCustomPointer;
  r->cursor = bytes;
  Notify(unit, UnitChange::Pointer);
  return true;
}

const std::vector<uint8_t>& UnitCursorBytes(int unit) { return Read(unit).cursor; }

Text UnitCaption(int unit) { return Read(unit).caption; }
void SetUnitCaption(int unit, const Text& caption) {
  UnitRecord* r = Find(unit);
  // The same caption still clears a screen caption set by SetWindowTitleNamingFile, so the screen
  // then shows the caption converted.
  if (!r || (r->caption == caption && r->screenCaption.empty())) return;
  r->caption = caption;
  r->screenCaption.clear();
  Notify(unit, UnitChange::Caption);
}

void SetWindowTitleNamingFile(int window, const Text& before, const FilePath& fileName, const Text& after) {
  UnitRecord* r = Find(window);
  if (!r || r->kind != UnitKind::Window) return;
  // The caption holds the path's display form in CP936 and screenCaption the UTF-8 screen form
  // built from the same parts; WindowTitleOnScreen prefers the latter while it is set.
  const Text caption = before + PathForDisplay(fileName) + after;
  const std::string screen = Cp936ToUtf8(before) + PathForScreen(fileName) + Cp936ToUtf8(after);
  if (r->caption == caption && r->screenCaption == screen) return;
  r->caption = caption;
  r->screenCaption = screen;
  Notify(window, UnitChange::Caption);
}

std::string WindowTitleOnScreen(int window) {
  const UnitRecord& r = Read(window);
  return r.screenCaption.empty() ? Cp936ToUtf8(r.caption) : r.screenCaption;
}

int UnitBackColour(int unit) { return Read(unit).backColour; }
void SetUnitBackColour(int unit, int colour) {
  if (UnitRecord* r = Find(unit)) {
    // Only the low 24 bits are kept, and the view is told even when the colour did not change.
    r->backColour = colour & 0xFFFFFF;
    Notify(unit, UnitChange::Colours);
  }
}
int UnitTextColour(int unit) { return Read(unit).textColour; }
void SetUnitTextColour(int unit, int colour) {
  if (UnitRecord* r = Find(unit)) {
    r->textColour = colour & 0xFFFFFF;
    Notify(unit, UnitChange::Colours);
  }
}

// --- kind-specific properties ---

Text EditText(int unit) { return Read(unit).text; }
void SetEditText(int unit, const Text& text) {
  UnitRecord* r = Find(unit);
  if (!r || r->text == text) return;  // as captions: the box shows it already
  r->text = text;
  Notify(unit, UnitChange::Text);
}

bool RadioChecked(int unit) { return Read(unit).checked; }
void SetRadioChecked(int unit, bool checked) {
  UnitRecord* r = Find(unit);
  if (!r || r->checked == checked) return;
  r->checked = checked;
  Notify(unit, UnitChange::Checked);
}
bool MenuItemChecked(int unit) { return Read(unit).checked; }
// Menu items share the checked field and its reporting with radio buttons.
void SetMenuItemChecked(int unit, bool checked) { SetRadioChecked(unit, checked); }
bool MenuItemCheckable(int unit) { return Read(unit).checkable; }

const std::vector<uint8_t>& LabelPicture(int unit) { return Read(unit).picture; }
void SetLabelPicture(int unit, const std::vector<uint8_t>& bytes) {
  if (UnitRecord* r = Find(unit)) {
    r->picture = bytes;
    // What is on screen of a picture box is its raster, so the picture goes there.
    if (r->kind == UnitKind::PictureBox) UnitCanvasBackPicture(unit, bytes);
    Notify(unit, UnitChange::Picture);
  }
}

int WindowPlacement(int window) { return Read(window).placement; }
void SetWindowPlacement(int window, int placement) { ChangePlacement(window, placement, false); }
// The client area is the window less kFrameWidth and kFrameHeight, never below 0.
int WindowClientWidth(int window) { return std::max(0, Read(window).width - kFrameWidth); }
int WindowClientHeight(int window) { return std::max(0, Read(window).height - kFrameHeight); }

const std::vector<Text>& ComboItems(int unit) { return Read(unit).items; }
void ComboAddItem(int unit, const Text& item) {
  if (UnitRecord* r = Find(unit)) {
    r->items.push_back(item);
    Notify(unit, UnitChange::Items);
  }
}
void ComboClear(int unit) {
  if (UnitRecord* r = Find(unit)) {
    r->items.clear();
    r->currentItem = -1;
    Notify(unit, UnitChange::Items);
  }
}
int ComboCurrentItem(int unit) { return Read(unit).currentItem; }
void SetComboCurrentItem(int unit, int item) {
  UnitRecord* r = Find(unit);
  if (!r) return;
  // -1 clears the selection and the text; any other index outside the list is ignored. Selecting
  // an item sets the text to it.
  if (item < -1 || item >= static_cast<int>(r->items.size())) return;
  r->currentItem = item;
  r->text = item >= 0 ? r->items[item] : Text();
  Notify(unit, UnitChange::Items);
}

int SpinnerValue(int unit) { return Read(unit).spinValue; }
void SetSpinnerValue(int unit, int value) {
  if (UnitRecord* r = Find(unit)) {
    r->spinValue = value;
    Notify(unit, UnitChange::Text);
  }
}

int ToolbarAddButton(int toolbar, const Text& caption, const Text& tip,
                     const std::vector<uint8_t>& picture) {
  UnitRecord* r = Find(toolbar);
  if (!r || r->kind != UnitKind::Toolbar) return 0;
  r->buttons.push_back({caption, tip, picture, false});
  Notify(toolbar, UnitChange::Toolbar);
  // The new button's 1-based index.
  return static_cast<int>(r->buttons.size());
}
int ToolbarButtonCount(int toolbar) { return static_cast<int>(Read(toolbar).buttons.size()); }
const ToolbarButtonRecord& ToolbarButton(int toolbar, int index) {
  static const ToolbarButtonRecord none;
  const UnitRecord& r = Read(toolbar);
  // An index out of range gets a shared empty record.
  if (index < 1 || index > static_cast<int>(r.buttons.size())) return none;
  return r.buttons[index - 1];
}

void StatusBarSetText(int statusBar, int part, const Text& text) {
  UnitRecord* r = Find(statusBar);
  // Parts run from 1 to 64; writing part 3 of a bar with one part adds an empty part 2 and then
  // part 3.
  if (!r || part < 1 || part > 64) return;
  if (static_cast<int>(r->parts.size()) < part) r->parts.resize(part);
  r->parts[part - 1] = text;
  Notify(statusBar, UnitChange::StatusBar);
}
Text StatusBarText(int statusBar, int part) {
  const UnitRecord& r = Read(statusBar);
  if (part < 1 || part > static_cast<int>(r.parts.size())) return Text();
  return r.parts[part - 1];
}

int TimerPeriod(int timer) { return Read(timer).period; }
void SetTimerPeriod(int timer, int period) {
  if (UnitRecord* r = Find(timer)) {
    // Negative periods become 0, which DeliverTimerTick treats as stopped.
    r->period = std::max(0, period);
    Notify(timer, UnitChange::Timer);
  }
}

int DialogKind(int unit) { return Read(unit).dialogKind; }
// Dialog settings are stored without telling the view.
void SetDialogKind(int unit, int kind) {
  if (UnitRecord* r = Find(unit)) r->dialogKind = kind;
}
FilePath DialogFileName(int unit) { return Read(unit).fileName; }
void SetDialogFileName(int unit, const FilePath& name) {
  if (UnitRecord* r = Find(unit)) r->fileName = name;
}
bool DialogReplacing(int unit) { return Read(unit).dialogReplacing; }
void SetDialogReplacing(int unit, bool replacing) {
  if (UnitRecord* r = Find(unit)) r->dialogReplacing = replacing;
}
Text DialogDefaultExtension(int unit) { return Read(unit).defaultExtension; }
void SetDialogDefaultExtension(int unit, const Text& e) {
  if (UnitRecord* r = Find(unit)) r->defaultExtension = e;
}
Text DialogFilter(int unit) { return Read(unit).filter; }
void SetDialogFilter(int unit, const Text& filter) {
  if (UnitRecord* r = Find(unit)) r->filter = filter;
}
Text DialogTitle(int unit) { return Read(unit).dialogTitle; }
void SetDialogTitle(int unit, const Text& title) {
  if (UnitRecord* r = Find(unit)) r->dialogTitle = title;
}

// Properties with an int setter are handled here, the four canvas properties only for units with a
// raster; any other property goes to the text overload as the number's text.
void WriteUnitProperty(int unit, UnitProperty property, int value) {
  switch (property) {
    case UnitProperty::Left: SetUnitLeft(unit, value); break;
    case UnitProperty::Top: SetUnitTop(unit, value); break;
    case UnitProperty::Width: SetUnitWidth(unit, value); break;
    case UnitProperty::Height: SetUnitHeight(unit, value); break;
    case UnitProperty::Visible: SetUnitVisible(unit, value != 0); break;
    case UnitProperty::Disabled: SetUnitDisabled(unit, value != 0); break;
    case UnitProperty::MousePointer: SetUnitMousePointer(unit, value); break;
    case UnitProperty::BackColour: SetUnitBackColour(unit, value); break;
    case UnitProperty::TextColour: SetUnitTextColour(unit, value); break;
    case UnitProperty::RadioChecked: SetRadioChecked(unit, value != 0); break;
    case UnitProperty::MenuItemChecked: SetMenuItemChecked(unit, value != 0); break;
    case UnitProperty::ComboCurrentItem: SetComboCurrentItem(unit, value); break;
    case UnitProperty::SpinnerValue: SetSpinnerValue(unit, value); break;
    case UnitProperty::TimerPeriod: SetTimerPeriod(unit, value); break;
    case UnitProperty::WindowPlacement: SetWindowPlacement(unit, value); break;
    case UnitProperty::CanvasPenColour:
    case UnitProperty::CanvasTextColour:
    case UnitProperty::CanvasPenWidth:
    case UnitProperty::CanvasPenStyle:
      if (HasRaster(Read(unit).kind)) UnitCanvasWriteProperty(unit, property, value);
      break;
    default: WriteUnitProperty(unit, property, ToText(value)); break;
  }
}

// ComboItems adds one item, StatusBar sets part 1 and Toolbar adds a button without a tip; any
// other property is read as a number and passed to the int overload.
void WriteUnitProperty(int unit, UnitProperty property, const Text& value) {
  switch (property) {
    case UnitProperty::Caption: SetUnitCaption(unit, value); break;
    case UnitProperty::Tag: SetUnitTag(unit, value); break;
    case UnitProperty::EditText: SetEditText(unit, value); break;
    case UnitProperty::LabelPicture: SetLabelPicture(unit, {value.begin(), value.end()}); break;
    case UnitProperty::ComboItems: ComboAddItem(unit, value); break;
    case UnitProperty::StatusBar: StatusBarSetText(unit, 1, value); break;
    case UnitProperty::Toolbar: ToolbarAddButton(unit, value, Text()); break;
    default: WriteUnitProperty(unit, property, ToInt(ToNumber(value))); break;
  }
}

// --- focus, screen, foreground ---

void SetFocusToUnit(int unit) { ChangeFocus(unit, false); }
int FocusedUnit() { return S().focused; }
int GetScreenWidth() { return S().screenWidth; }
int GetScreenHeight() { return S().screenHeight; }
void SetScreenSize(int width, int height) {
  // The screen is at least 1 by 1; its size is what a maximised window takes.
  S().screenWidth = std::max(1, width);
  S().screenHeight = std::max(1, height);
}

// A unit's handle is its own number, or 0 when it is not loaded.
int GetWindowHandle(int unit) { return Find(unit) ? unit : 0; }

void UnitClientOrigin(int unit, int& x, int& y) {
  // Sums left and top from the unit up through its group boxes, stopping before the window, so the
  // result is in the window's client coordinates; a window gives 0, 0.
  x = y = 0;
  for (const UnitRecord* r = Find(unit); r && r->kind != UnitKind::Window;
       r = r->parent ? Find(r->parent) : nullptr) {
    x += r->left;
    y += r->top;
  }
}

ScreenRect GetWindowRect(int handle) {
  const UnitRecord* r = Find(handle);
  if (!r) return {};
  if (r->kind == UnitKind::Window) return {r->left, r->top, r->left + r->width, r->top + r->height};
  const UnitRecord& w = Read(r->window);
  int x, y;
  UnitClientOrigin(handle, x, y);
  // A control's screen rectangle adds the window's place and the frame's left and top to its
  // client origin; right and bottom are left plus width and top plus height.
  int left = w.left + kFrameLeft + x, top = w.top + kFrameTop + y;
  return {left, top, left + r->width, top + r->height};
}

void SetForegroundWindow(int handle) {
  // Any unit stands for its window here.
  int window = WindowOfUnit(handle);
  if (!window) return;
  S().foreground = window;
  Notify(window, UnitChange::Foreground);
}
int ForegroundWindow() { return S().foreground; }

void GetCursorPosition(int& x, int& y) {
  x = S().cursorX;
  y = S().cursorY;
}
void SetCursorPosition(int x, int y) {
  S().cursorX = x;
  S().cursorY = y;
}

int UnitAtClientPoint(int window, int x, int y, int* unitX, int* unitY) {
  int ux = x, uy = y;
  if (!Find(window)) return 0;
  int hit = HitChildren(window, 0, x, y, &ux, &uy);
  if (!hit) {
    hit = window;
    ux = x;
    uy = y;
  }
  if (unitX) *unitX = ux;
  if (unitY) *unitY = uy;
  return hit;
}

int ScreenColourAt(int x, int y) {
  std::vector<int> windows = LoadedWindows();
  // The foreground window is tried first, the others in load order; the first shown, visible, not
  // minimised window holding the point answers.
  std::stable_partition(windows.begin(), windows.end(),
                        [](int w) { return w == S().foreground; });
  for (int w : windows) {
    const UnitRecord& r = Read(w);
    if (!r.shown || !r.visible || r.placement == kPlacementMinimised) continue;
    if (x < r.left || y < r.top || x >= r.left + r.width || y >= r.top + r.height) continue;
    int ux, uy;
    // The point is turned into client coordinates; a point on the frame hits no control and gives
    // the window's own colour.
    int u = UnitAtClientPoint(w, x - r.left - kFrameLeft, y - r.top - kFrameTop, &ux, &uy);
    const UnitRecord& hit = Read(u);
    // A canvas or picture box gives its raster's pixel, any other unit its back colour or else the
    // face colour; a point under no window gives white.
    if (HasRaster(hit.kind)) return UnitCanvasPixel(u, ux, uy);
    return hit.backColour >= 0 ? hit.backColour : kFaceColour;
  }
  return 0xFFFFFF;
}

int ScreenColourUnderCursor() { return ScreenColourAt(S().cursorX, S().cursorY); }

std::vector<Text> InstalledFontFamilies() {
  // The set drops duplicates and sorts; every family name a font lists is taken, converted to
  // CP936, so names that differ only in bytes that do not convert fall together.
  std::set<Text> names;
  if (FcInit()) {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    if (set) {
      for (int i = 0; i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
             ++n)
          names.insert(Utf8ToCp936(reinterpret_cast<const char*>(family)));
      }
      FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
  }
  return {names.begin(), names.end()};
}

// --- user events ---

void DeliverMouse(int unit, MouseAction action, int x, int y) {
  if (!Find(unit)) return;
  const UnitRecord& w = Read(WindowOfUnit(unit));
  int ox, oy;
  UnitClientOrigin(unit, ox, oy);
  // The cursor position is recorded in screen coordinates even when the unit cannot take the
  // event; x and y stay unit-local for the handler.
  SetCursorPosition(w.left + kFrameLeft + ox + x, w.top + kFrameTop + oy + y);
  if (!Reachable(unit)) return;
  switch (action) {
    case MouseAction::LeftPressed: FireXY(unit, &UnitHandlers::leftPressed, x, y); break;
    case MouseAction::LeftReleased: FireXY(unit, &UnitHandlers::leftReleased, x, y); break;
    case MouseAction::RightPressed: FireXY(unit, &UnitHandlers::rightPressed, x, y); break;
    case MouseAction::RightReleased: FireXY(unit, &UnitHandlers::rightReleased, x, y); break;
    case MouseAction::Moved: FireXY(unit, &UnitHandlers::mouseMoved, x, y); break;
    case MouseAction::DoubleClicked: FireXY(unit, &UnitHandlers::doubleClicked, x, y); break;
  }
}

void DeliverClick(int unit) {
  UnitRecord* r = Find(unit);
  if (!r) return;
  if (r->kind == UnitKind::MenuItem) {
    // Menu items are not tested with Reachable: only a disabled item or a window no longer loaded
    // stops the selection.
    if (r->disabled || !Find(r->window)) return;
    FireVoid(unit, &UnitHandlers::menuItemSelected);
    return;
  }
  if (!Reachable(unit)) return;
  if (r->kind == UnitKind::RadioButton) {
    // A clicked radio button unchecks the other checked radio buttons with the same parent, then
    // checks itself, before the clicked handler runs.
    for (int other : Read(r->window).units) {
      const UnitRecord& o = Read(other);
      if (other != unit && o.kind == UnitKind::RadioButton && o.parent == r->parent && o.checked)
        SetRadioChecked(other, false);
    }
    SetRadioChecked(unit, true);
  }
  FireVoid(unit, &UnitHandlers::clicked);
}

void DeliverToolbarButton(int toolbar, int index) {
  const UnitRecord& r = Read(toolbar);
  if (!Reachable(toolbar) || index < 1 || index > static_cast<int>(r.buttons.size())) return;
  // A disabled toolbar button fires nothing.
  if (r.buttons[index - 1].disabled) return;
  FireInt(toolbar, &UnitHandlers::toolbarButton, index);
}

void DeliverTimerTick(int timer) {
  const UnitRecord& r = Read(timer);
  // Ticks for a timer with period 0, a disabled timer or a unit that is not a timer are dropped.
  if (r.kind != UnitKind::Timer || r.period <= 0 || r.disabled) return;
  FireVoid(timer, &UnitHandlers::timerTick);
}

void DeliverCloseRequest(int window) {
  const UnitRecord* r = Find(window);
  if (!r || r->kind != UnitKind::Window) return;
  // A closeRequested handler decides alone: the window stays unless the handler closes it. Without
  // one, the close is queued inside a handler and done at once outside.
  if (r->on.closeRequested) {
    FireVoid(window, &UnitHandlers::closeRequested);
    return;
  }
  if (S().depth > 0) {
    CloseWindow(window);
    return;
  }
  DoClose(window);
}

bool DeliverWindowKey(int window, WindowKey key) {
  const UnitRecord* w = Find(window);
  if (!w || w->kind != UnitKind::Window || !Reachable(window)) return false;
  int button = 0;
  if (key == WindowKey::Enter) {
    const int focused = S().focused;
    // Enter clicks the focused button when it is in this window, else the default button; any
    // other key takes the cancel button, and without one closes the window when escapeCloses
    // allows.
    button = Read(focused).kind == UnitKind::Button && Read(focused).window == window ? focused : w->defaultButton;
  } else {
    button = w->cancelButton;
    if (button == 0) {
      if (!w->escapeCloses) return false;
      DeliverCloseRequest(window);
      return true;
    }
  }
  // false tells the caller the key was not used: no button, or one that cannot be reached.
  if (button == 0 || !Reachable(button)) return false;
  DeliverClick(button);
  return true;
}

void DeliverWindowMoved(int window, int left, int top) {
  UnitRecord* r = Find(window);
  // The window manager's report is already on screen, so nothing is reported back; the normal
  // rectangle follows only for a normal window.
  if (!r || r->kind != UnitKind::Window || (r->left == left && r->top == top)) return;
  r->left = left;
  r->top = top;
  if (r->placement == kPlacementNormal) r->normalLeft = left, r->normalTop = top;
  FireVoid(window, &UnitHandlers::moved);
}

void DeliverWindowResized(int window, int width, int height) {
  UnitRecord* r = Find(window);
  // The status bars are docked to the new size before sizeChanged, and nothing is reported back to
  // the view.
  if (!r || r->kind != UnitKind::Window || (r->width == width && r->height == height)) return;
  r->width = std::max(0, width);
  r->height = std::max(0, height);
  if (r->placement == kPlacementNormal) r->normalWidth = r->width, r->normalHeight = r->height;
  DockStatusBars(window);
  FireVoid(window, &UnitHandlers::sizeChanged);
}

void DeliverWindowPlacement(int window, int placement) { ChangePlacement(window, placement, true); }

void RequestWindowRectangleAgain(int window) {
  const UnitRecord* r = Find(window);
  // Only a normal window asks the view for its rectangle again.
  if (r && r->kind == UnitKind::Window && r->placement == kPlacementNormal) Notify(window, UnitChange::Geometry);
}

void DeliverTextEdited(int unit, const Text& text) {
  UnitRecord* r = Find(unit);
  // Unchanged text fires nothing; a combo box fires comboTextEdited instead of textChanged.
  if (!r || !Reachable(unit) || r->text == text) return;
  r->text = text;
  if (r->kind == UnitKind::ComboBox) {
    FireVoid(unit, &UnitHandlers::comboTextEdited);
    return;
  }
  FireVoid(unit, &UnitHandlers::textChanged);
}

void DeliverCharacter(int unit, int character) {
  if (!Reachable(unit)) return;
  FireInt(unit, &UnitHandlers::characterTyped, character);
}

void DeliverComboSelection(int unit, int item) {
  UnitRecord* r = Find(unit);
  if (!r || !Reachable(unit) || item < 0 || item >= static_cast<int>(r->items.size())) return;
  r->currentItem = item;
  r->text = r->items[item];
  FireVoid(unit, &UnitHandlers::listItemSelected);
}

void DeliverComboTextEdited(int unit, const Text& text) {
  UnitRecord* r = Find(unit);
  if (!r || !Reachable(unit)) return;
  // Unlike DeliverTextEdited, this fires even when the text did not change.
  r->text = text;
  FireVoid(unit, &UnitHandlers::comboTextEdited);
}

void DeliverListClosed(int unit) {
  if (!Reachable(unit)) return;
  FireVoid(unit, &UnitHandlers::listClosed);
}

void DeliverSpinnerChange(int unit, int value) {
  UnitRecord* r = Find(unit);
  if (!r || !Reachable(unit)) return;
  r->spinValue = value;
  FireVoid(unit, &UnitHandlers::spinnerChanged);
}

void DeliverFocus(int unit) {
  if (!Reachable(unit)) return;
  // Focus from the user is not reported back to the view.
  ChangeFocus(unit, true);
}

void RunAsEvent(const std::function<void()>& fn) { Dispatch([&] { fn(); }); }

void SetAfterEventHook(std::function<void()> hook) { S().afterEvent = std::move(hook); }

ModalLevel BeginModalLevel() {
  // The saved depth comes back in EndModalLevel after the closes queued at the modal level are
  // flushed, so every BeginModalLevel needs its EndModalLevel.
  ModalLevel level{S().depth};
  S().depth = 0;
  return level;
}

void EndModalLevel(ModalLevel level) {
  FlushPendingCloses();
  S().depth = level.savedDepth;
}

// --- the front end's view ---

void SetUnitViewHooks(UnitViewHooks hooks) { S().hooks = std::move(hooks); }

std::vector<int> UnitsOfWindow(int window) {
  const UnitRecord* w = Find(window);
  if (!w || w->kind != UnitKind::Window) return {};
  // The window first, then its controls in definition order.
  std::vector<int> all{window};
  all.insert(all.end(), w->units.begin(), w->units.end());
  return all;
}

std::vector<int> LoadedWindows() {
  std::vector<int> windows;
  auto& s = S();
  // Ascending unit numbers, which is load order.
  for (size_t i = 0; i < s.units.size(); ++i)
    if (s.units[i].alive && s.units[i].kind == UnitKind::Window)
      windows.push_back(static_cast<int>(i + 1));
  return windows;
}

void ResetUnits() {
  auto& s = S();
  // Windows are destroyed first so the view gets windowDestroyed for each; then the state starts
  // afresh, numbering from 1 again, keeping only the view hooks.
  for (int w : LoadedWindows()) DestroyWindowNow(w);
  UnitViewHooks hooks = std::move(s.hooks);
  s = UnitsState{};
  s.hooks = std::move(hooks);
}

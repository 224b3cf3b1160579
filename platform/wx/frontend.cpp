// The on-screen front end: mirrors the unit table as wxWidgets (GTK 3) windows and controls and
// feeds user actions back through the Deliver... calls. The unit model stays authoritative;
// nothing here decides what a handler sees beyond turning GTK's habits into the expected ones:
// - the second press of a double-click is delivered as the double-click alone, never as a
//   press too (GTK sends a press and a double-click for it, or drops the press);
// - mouse moves go to the unit under the pointer by the model's hit test, also while a button
//   is held (GTK keeps sending them to the pressed widget);
// - size handlers run in the model when code writes a size; a size GTK reports later goes to
//   the model whenever it differs from the model's, so the echo of the program's own request
//   does nothing and every size the user gives lays the window out; a window's state
//   (minimised, maximised) goes to the model only when the screen changes it, so a state the
//   screen still shows while a request is on its way undoes nothing; a window restored, by the
//   user or the program, is asked for the model's normal rectangle, not left in the one the
//   window manager remembers
//   (platform/wx/window_reports.h);
// - a window's placement is given to GTK before the window is shown, so that it maps in it;
// - radio buttons are drawn here, so "none checked" shows as it is.
// What an event costs on screen is kept small, since every pointer move is one:
// - a canvas or picture box is shown from a cairo image of its raster kept between paints; after
//   every event only what the raster noted as changed (platform/canvas.h) is converted and asked
//   to be repainted, and a paint copies just the area GTK gives it; a paint that comes first
//   (inside a box a handler opened) asks again for the changes it took beyond its area
//   (platform/wx/raster_screen.h), so none is left off the screen;
// - a pointer move is placed in its window by the model's geometry, not by asking the X server;
// - idle and update-UI events go only to the windows that ask for them (the drop-down lists),
//   and windows and their client panels take GTK's own background without an erase event.
#include <wx/wx.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/graphics.h>
#include <wx/mstream.h>
#include <wx/odcombo.h>
#include <wx/spinctrl.h>

#include <cairo.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/file_lock.h"
#include "platform/file_path.h"
#include "platform/frontend.h"
#include "platform/units.h"
#include "platform/wx/label_lines.h"
#include "platform/wx/raster_screen.h"
#include "platform/wx/window_reports.h"

namespace {

wxString W(const Text& t) {
  std::string u = Cp936ToUtf8(t);
  for (size_t i = u.find("\r\n"); i != std::string::npos; i = u.find("\r\n", i)) u.erase(i, 1);
  return wxString::FromUTF8(u.c_str());
}

// A window's title may name a file as the file system does: it comes in UTF-8 as it is.
wxString ScreenTitle(int window) { return wxString::FromUTF8(WindowTitleOnScreen(window).c_str()); }

Text T(const wxString& s) {
  std::string u = std::string(s.utf8_str());
  return Utf8ToCp936(u);
}

// The windows' layouts are measured for 宋体 9-point dialog text, whose lines are 12 pixels
// apart (two of them fill the parts box's 24-pixel title label); GTK's own 10-point Sans needs
// 17 pixels a line. Every window's controls therefore use 宋体's installed look-alike, the face
// the canvas uses for 宋体 (platform/fonts.cpp), sized so that its lines are 12 pixels apart
// (the look-alike's em comes out a little under 12 pixels). Menus keep GTK's font.
const wxFont& ControlFont() {
  static const wxFont font = [] {
    wxFont f(wxFontInfo().FaceName("AR PL UMing CN"));
    f.SetPixelSize(wxSize(0, 12));
    return f;
  }();
  return font;
}

wxColour Colour(int bgr) { return wxColour(bgr & 255, (bgr >> 8) & 255, (bgr >> 16) & 255); }

#ifndef __WXGTK3__
#error "the rasters are painted with the cairo context of GTK 3's paint events"
#endif

// What a canvas or picture box shows: a cairo image of its raster, kept between paints and
// brought up to date only where the raster changed, so that a paint copies just what it covers.
struct RasterView {
  cairo_surface_t* image = nullptr;  // RGB24, the raster's size; made at the first paint
  raster_screen::Book book;          // where the image and the screen are behind the raster
  // What the image depends on besides the raster's pixels (a picture box without a colour of its
  // own shows its container's face where its raster shows the background beside its picture);
  // when any of it changes the whole image is made again.
  bool showsContainer = false;
  uint32_t background = 0;
  uint32_t face = 0;
  int pictureWidth = 0;
  int pictureHeight = 0;

  RasterView() = default;
  RasterView(const RasterView&) = delete;
  RasterView& operator=(const RasterView&) = delete;
  ~RasterView() {
    if (image) cairo_surface_destroy(image);
  }
};

struct Entry {
  int unit = 0;
  int window = 0;
  UnitKind kind = UnitKind::Label;
  wxWindow* widget = nullptr;       // the control, or the window's client panel
  wxTopLevelWindow* top = nullptr;  // windows only
  wxTimer* timer = nullptr;
  wxBitmap picture;                 // decoded LabelPicture
  wxMenuItem* menuItem = nullptr;   // menu items below the bar (null: hidden or a top menu)
  int menuIndex = -1;               // top menus: position in the menu bar
  std::unique_ptr<RasterView> raster;  // canvases and picture boxes
  bool modal = false;
};

struct FrontEnd {
  std::map<int, Entry> entries;
  std::map<wxWindow*, int> unitOf;
  int mainWindow = 0;
  std::vector<int> rasters;  // units with a RasterView, looked at after every event
  bool running = false;
  // Double-click recognition.
  int lastPressUnit = 0;
  long lastPressTime = 0;
  wxPoint lastPressPoint;
  bool lastWasDouble = false;
  bool doubleDelivered = false;  // the current press went out as a double-click
  bool settingValue = false;
  long pointerMoves = 0;  // for measurements: printed at exit when TOVELIN_COUNT_MOVES is set
};

FrontEnd& F() {
  static FrontEnd f;
  return f;
}

Entry* EntryOf(int unit) {
  auto it = F().entries.find(unit);
  return it == F().entries.end() ? nullptr : &it->second;
}

// Asks for a repaint of what changed in the shown rasters since they were last looked at.
void RefreshRasters() {
  for (int unit : F().rasters) {
    Entry* entry = EntryOf(unit);
    if (!entry || !entry->raster || !entry->widget || !IsUnitAlive(unit)) continue;
    Entry& e = *entry;
    Canvas& c = UnitCanvas(unit);
    if (c.changeCount == e.raster->book.changes || !e.widget->IsShownOnScreen()) continue;
    const CanvasRect r = raster_screen::TakeChanges(e.raster->book, c);
    if (!CanvasRectEmpty(r)) e.widget->RefreshRect(wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top), false);
  }
}

// Paints a raster: brings the view's image up to date where it is stale, then copies it to the
// screen (GTK has clipped the paint to the area that needs it), and asks for a repaint of the
// changes it took that lie beyond that area.
void PaintRaster(wxWindow* widget, wxPaintDC& dc, RasterView& view, Canvas& c, bool showsContainer,
                 const wxColour& face) {
  if (c.width <= 0 || c.height <= 0) return;
  bool remade = false;
  if (!view.image || cairo_image_surface_get_width(view.image) != c.width ||
      cairo_image_surface_get_height(view.image) != c.height) {
    if (view.image) cairo_surface_destroy(view.image);
    view.image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, c.width, c.height);
    remade = true;
  }
  if (cairo_surface_status(view.image) != CAIRO_STATUS_SUCCESS) return;
  const uint32_t background = static_cast<uint32_t>(c.backColour) & 0xFFFFFFu;
  const uint32_t faceRgb = face.Red() | (face.Green() << 8) | (face.Blue() << 16);
  if (showsContainer != view.showsContainer || background != view.background || faceRgb != view.face ||
      c.backPicture.width != view.pictureWidth || c.backPicture.height != view.pictureHeight) {
    view.showsContainer = showsContainer;
    view.background = background;
    view.face = faceRgb;
    view.pictureWidth = c.backPicture.width;
    view.pictureHeight = c.backPicture.height;
    remade = true;
  }
  std::vector<CanvasRect> painted;
  for (wxRegionIterator it(widget->GetUpdateRegion()); it; ++it)
    painted.push_back({it.GetX(), it.GetY(), it.GetX() + it.GetW(), it.GetY() + it.GetH()});
  const raster_screen::Paint plan = raster_screen::PlanPaint(view.book, c, remade, painted);
  const CanvasRect s = plan.convert;
  if (!CanvasRectEmpty(s)) {
    cairo_surface_flush(view.image);
    unsigned char* data = cairo_image_surface_get_data(view.image);
    const int stride = cairo_image_surface_get_stride(view.image);
    for (int y = s.top; y < s.bottom; ++y) {
      const uint32_t* from = c.pixels.data() + static_cast<size_t>(y) * c.width;
      uint32_t* to = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
      // Where the raster shows the background colour beside its picture, a picture box without
      // a colour of its own shows its container's real face (the model's face colour is only a
      // stand-in for the desktop's).
      const int plainFrom = showsContainer ? (y < view.pictureHeight ? view.pictureWidth : 0) : c.width;
      const int split = std::clamp(plainFrom, s.left, s.right);
      // 0x00BBGGRR to 0x00RRGGBB: the bytes reversed, then down one byte.
      for (int x = s.left; x < split; ++x) to[x] = __builtin_bswap32(from[x]) >> 8;
      for (int x = split; x < s.right; ++x) to[x] = __builtin_bswap32(from[x] == background ? faceRgb : from[x]) >> 8;
    }
    cairo_surface_mark_dirty_rectangle(view.image, s.left, s.top, s.right - s.left, s.bottom - s.top);
  }
  wxGraphicsContext* gc = dc.GetGraphicsContext();
  cairo_t* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (!cr) return;
  cairo_save(cr);
  cairo_set_source_surface(cr, view.image, 0, 0);
  cairo_rectangle(cr, 0, 0, c.width, c.height);
  cairo_fill(cr);
  cairo_restore(cr);
  const CanvasRect a = plan.askAgain;
  if (!CanvasRectEmpty(a)) widget->RefreshRect(wxRect(a.left, a.top, a.right - a.left, a.bottom - a.top), false);
}

template <typename Fn>
void Deliver(Fn fn) {
  fn();
  RefreshRasters();
}

wxBitmap DecodePicture(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return wxBitmap();
  wxMemoryInputStream in(bytes.data(), bytes.size());
  wxImage image;
  wxLogNull quiet;
  if (!image.LoadFile(in, wxBITMAP_TYPE_ANY)) return wxBitmap();
  return wxBitmap(image);
}

wxCursor CursorOf(int unit) {
  int p = UnitMousePointer(unit);
  if (p == kCustomPointer) {
    const std::vector<uint8_t>& bytes = UnitCursorBytes(unit);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    wxLogNull quiet;
    if (image.LoadFile(in, wxBITMAP_TYPE_CUR)) {
      CursorHotSpot hot;
      if (ReadCursorHotSpot(bytes, hot)) {
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hot.x);
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hot.y);
      }
      return wxCursor(image);
    }
    return wxNullCursor;
  }
  static const wxStockCursor kStock[15] = {
      wxCURSOR_NONE,       wxCURSOR_ARROW,  wxCURSOR_CROSS,    wxCURSOR_IBEAM,
      wxCURSOR_WAIT,       wxCURSOR_QUESTION_ARROW, wxCURSOR_ARROWWAIT, wxCURSOR_NO_ENTRY,
      wxCURSOR_SIZING,     wxCURSOR_SIZENS, wxCURSOR_SIZEWE,   wxCURSOR_SIZENWSE,
      wxCURSOR_SIZENESW,   wxCURSOR_ARROW,  wxCURSOR_HAND};
  if (p <= 0 || p > 14) return wxNullCursor;
  return wxCursor(kStock[p]);
}

// --- mouse ---

void RouteMouse(wxMouseEvent& event, int unit) {
  event.Skip();
  if (!IsUnitAlive(unit)) return;
  wxWindow* widget = static_cast<wxWindow*>(event.GetEventObject());
  FrontEnd& f = F();
  wxEventType type = event.GetEventType();
  int x = event.GetX(), y = event.GetY();
  if (widget && EntryOf(unit) && EntryOf(unit)->widget != widget) {
    // An inner widget of a native control: into the control's own coordinates.
    wxPoint p = EntryOf(unit)->widget->ScreenToClient(widget->ClientToScreen(wxPoint(x, y)));
    x = p.x;
    y = p.y;
  }
  if (type == wxEVT_MOTION) {
    int window = WindowOfUnit(unit);
    if (!EntryOf(window) || !EntryOf(unit)) return;
    // The unit's widget stands where the model places it in its window's client area, so the
    // model gives the point there without a round trip to the X server on every move.
    int ox = 0, oy = 0;
    UnitClientOrigin(unit, ox, oy);
    int ux = 0, uy = 0;
    int hit = UnitAtClientPoint(window, ox + x, oy + y, &ux, &uy);
    ++f.pointerMoves;
    Deliver([&] { DeliverMouse(hit, MouseAction::Moved, ux, uy); });
  } else if (type == wxEVT_LEFT_DOWN) {
    long now = static_cast<long>(wxGetLocalTimeMillis().GetValue());
    int ms = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    if (ms <= 0) ms = 400;
    int dx = wxSystemSettings::GetMetric(wxSYS_DCLICK_X);
    int dy = wxSystemSettings::GetMetric(wxSYS_DCLICK_Y);
    if (dx <= 0) dx = 4;
    if (dy <= 0) dy = 4;
    bool isDouble = !f.lastWasDouble && f.lastPressUnit == unit && now - f.lastPressTime <= ms &&
                    std::abs(x - f.lastPressPoint.x) <= dx && std::abs(y - f.lastPressPoint.y) <= dy;
    f.lastPressUnit = unit;
    f.lastPressTime = now;
    f.lastPressPoint = wxPoint(x, y);
    f.lastWasDouble = isDouble;
    f.doubleDelivered = isDouble;
    Deliver([&] {
      DeliverMouse(unit, isDouble ? MouseAction::DoubleClicked : MouseAction::LeftPressed, x, y);
    });
  } else if (type == wxEVT_LEFT_DCLICK) {
    // wxGTK usually swallows the second press and sends only this; when the press did come
    // through it was already delivered as the double-click above.
    if (f.doubleDelivered) {
      f.doubleDelivered = false;
      return;
    }
    f.lastPressUnit = unit;
    f.lastPressTime = static_cast<long>(wxGetLocalTimeMillis().GetValue());
    f.lastPressPoint = wxPoint(x, y);
    f.lastWasDouble = true;
    Deliver([&] { DeliverMouse(unit, MouseAction::DoubleClicked, x, y); });
  } else if (type == wxEVT_LEFT_UP) {
    f.doubleDelivered = false;
    Deliver([&] { DeliverMouse(unit, MouseAction::LeftReleased, x, y); });
    // Painted radio buttons, labels that act as links: a click is a release inside.
    Entry* e = EntryOf(unit);
    if (e && (e->kind == UnitKind::RadioButton || e->kind == UnitKind::HyperlinkLabel) &&
        IsUnitAlive(unit) && x >= 0 && y >= 0 && x < UnitWidth(unit) && y < UnitHeight(unit))
      Deliver([&] { DeliverClick(unit); });
  } else if (type == wxEVT_RIGHT_DOWN) {
    Deliver([&] { DeliverMouse(unit, MouseAction::RightPressed, x, y); });
  } else if (type == wxEVT_RIGHT_UP) {
    Deliver([&] { DeliverMouse(unit, MouseAction::RightReleased, x, y); });
  }
}

void BindMouse(wxWindow* w, int unit) {
  auto handler = [unit](wxMouseEvent& e) { RouteMouse(e, unit); };
  w->Bind(wxEVT_LEFT_DOWN, handler);
  w->Bind(wxEVT_LEFT_UP, handler);
  w->Bind(wxEVT_RIGHT_DOWN, handler);
  w->Bind(wxEVT_RIGHT_UP, handler);
  w->Bind(wxEVT_MOTION, handler);
  w->Bind(wxEVT_LEFT_DCLICK, handler);
  w->Bind(wxEVT_SET_FOCUS, [unit](wxFocusEvent& e) {
    e.Skip();
    if (IsUnitAlive(unit) && FocusedUnit() != unit) Deliver([&] { DeliverFocus(unit); });
  });
}

// --- painted units: labels, radio buttons, group boxes, shapes, canvases, toolbars' frames,
// status bars, links ---

class PaintedUnit : public wxWindow {
 public:
  PaintedUnit(wxWindow* parent, int unit, const wxRect& r)
      : wxWindow(parent, wxID_ANY, r.GetPosition(), r.GetSize(), wxFULL_REPAINT_ON_RESIZE),
        unit_(unit) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PaintedUnit::OnPaint, this);
  }

  // The colour this unit shows behind what it draws: its own back colour, else its container's.
  wxColour Face() const {
    const int back = IsUnitAlive(unit_) ? UnitBackColour(unit_) : -1;
    return back >= 0 ? Colour(back) : FaceOf(GetParent());
  }
  static wxColour FaceOf(const wxWindow* container) {
    if (const auto* painted = dynamic_cast<const PaintedUnit*>(container)) return painted->Face();
    return container->GetBackgroundColour();
  }

 private:
  void OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (!IsUnitAlive(unit_)) return;
    UnitKind kind = KindOfUnit(unit_);
    wxSize size = GetClientSize();
    int back = UnitBackColour(unit_);
    wxColour face = Face();
    if (kind == UnitKind::Canvas || kind == UnitKind::PictureBox) {
      Entry* e = EntryOf(unit_);
      if (e && e->raster)
        PaintRaster(this, dc, *e->raster, UnitCanvas(unit_), kind == UnitKind::PictureBox && back < 0, face);
      return;
    }
    dc.SetBrush(wxBrush(face));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetFont(GetFont());
    dc.SetTextForeground(Colour(UnitTextColour(unit_)));
    Entry* e = EntryOf(unit_);
    wxString caption = W(UnitCaption(unit_));
    switch (kind) {
      case UnitKind::GroupBox: {
        dc.SetPen(wxPen(wxColour(160, 160, 160)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        int th = caption.empty() ? 0 : dc.GetCharHeight() / 2;
        dc.DrawRectangle(0, th, size.x, size.y - th);
        if (!caption.empty()) {
          wxSize ts = dc.GetTextExtent(caption);
          dc.SetBrush(wxBrush(face));
          dc.SetPen(*wxTRANSPARENT_PEN);
          dc.DrawRectangle(6, 0, ts.x + 4, ts.y);
          dc.DrawText(caption, 8, 0);
        }
        break;
      }
      case UnitKind::RadioButton: {
        bool checked = RadioChecked(unit_);
        if (e && e->picture.IsOk()) {
          dc.DrawBitmap(e->picture, (size.x - e->picture.GetWidth()) / 2,
                        (size.y - e->picture.GetHeight()) / 2);
        } else {
          dc.SetPen(*wxBLACK_PEN);
          dc.SetBrush(checked ? *wxBLACK_BRUSH : *wxWHITE_BRUSH);
          dc.DrawCircle(7, size.y / 2, 5);
          dc.DrawText(caption, 16, (size.y - dc.GetCharHeight()) / 2);
        }
        if (checked && e && e->picture.IsOk()) {
          // A pressed button: dark upper-left, light lower-right edges.
          dc.SetPen(wxPen(wxColour(64, 64, 64)));
          dc.DrawLine(0, 0, size.x - 1, 0);
          dc.DrawLine(0, 0, 0, size.y - 1);
          dc.SetPen(*wxWHITE_PEN);
          dc.DrawLine(size.x - 1, 0, size.x - 1, size.y);
          dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
        }
        break;
      }
      case UnitKind::StatusBar: {
        dc.SetPen(wxPen(wxColour(160, 160, 160)));
        dc.DrawLine(0, 0, size.x, 0);
        int x = 4;
        for (int part = 1; part <= 16; ++part) {
          wxString t = W(StatusBarText(unit_, part));
          if (t.empty()) continue;
          dc.DrawText(t, x, (size.y - dc.GetCharHeight()) / 2);
          x += dc.GetTextExtent(t).x + 16;
        }
        break;
      }
      case UnitKind::HyperlinkLabel: {
        wxFont font = GetFont();
        font.SetUnderlined(true);
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLUE);
        dc.DrawText(caption, 0, 0);
        break;
      }
      case UnitKind::Shape: {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(back >= 0 ? wxBrush(face) : *wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(0, 0, size.x, size.y);
        break;
      }
      default: {  // labels
        if (e && e->picture.IsOk()) dc.DrawBitmap(e->picture, 0, 0, true);
        // Lines one font height apart, wrapped at the label's width.
        int y = 0;
        auto measure = [&dc](const std::string& s) { return dc.GetTextExtent(wxString::FromUTF8(s)).x; };
        for (const std::string& line : label_lines::Break(std::string(caption.utf8_str()), size.x, measure)) {
          if (y >= size.y) break;
          dc.DrawText(wxString::FromUTF8(line), 0, y);
          y += dc.GetCharHeight();
        }
        break;
      }
    }
  }

  int unit_;
};

// --- toolbars: a row of buttons ---

void RebuildToolbar(Entry& e) {
  wxWindow* panel = e.widget;
  panel->DestroyChildren();
  int x = 2;
  int height = std::max(8, UnitHeight(e.unit) - 4);
  for (int i = 1; i <= ToolbarButtonCount(e.unit); ++i) {
    const ToolbarButtonRecord& b = ToolbarButton(e.unit, i);
    wxButton* button = new wxButton(panel, wxID_ANY, W(b.caption), wxPoint(x, 2), wxDefaultSize,
                                    wxBU_EXACTFIT);
    wxBitmap bitmap = DecodePicture(b.picture);
    if (bitmap.IsOk()) button->SetBitmap(bitmap);
    button->SetSize(wxSize(std::max(button->GetBestSize().x, 40), height));
    if (!b.tip.empty()) button->SetToolTip(W(b.tip));
    button->Enable(!b.disabled);
    int unit = e.unit;
    button->Bind(wxEVT_BUTTON, [unit, i](wxCommandEvent&) {
      Deliver([&] { DeliverToolbarButton(unit, i); });
    });
    BindMouse(button, unit);
    x += button->GetSize().x + 2;
  }
}

// --- windows ---

// Enter and Esc of a window go to the model, which clicks the window's default or cancel button
// or asks to close it as its close button does; a key the model leaves alone takes its usual
// course. An open drop-down list keeps both keys for itself (they close it).
void OnWindowKey(int window, wxKeyEvent& e) {
  const int key = e.GetKeyCode();
  const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
  if ((key != WXK_ESCAPE && !enter) || e.HasAnyModifiers() || !IsUnitAlive(window)) {
    e.Skip();
    return;
  }
  for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent()) {
    if (auto* combo = dynamic_cast<wxComboCtrl*>(w); combo && combo->IsPopupShown()) {
      e.Skip();
      return;
    }
    if (w->IsTopLevel()) break;
  }
  bool done = false;
  Deliver([&] { done = DeliverWindowKey(window, enter ? WindowKey::Enter : WindowKey::Escape); });
  if (!done) e.Skip();
}

class UnitFrame : public wxFrame {
 public:
  UnitFrame(int unit, long style) : wxFrame(nullptr, wxID_ANY, ScreenTitle(unit), wxDefaultPosition, wxDefaultSize, style), unit_(unit) {
    Bind(wxEVT_CLOSE_WINDOW, &UnitFrame::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) { OnWindowKey(unit_, e); });
    Bind(wxEVT_SIZE, &UnitFrame::OnSize, this);
    Bind(wxEVT_MOVE, &UnitFrame::OnMove, this);
    Bind(wxEVT_ICONIZE, [this](wxIconizeEvent& e) { e.Skip(); OnState(); });
    Bind(wxEVT_MAXIMIZE, [this](wxMaximizeEvent& e) { e.Skip(); OnState(); });
  }

 private:
  void OnClose(wxCloseEvent& e) {
    if (e.CanVeto()) e.Veto();
    if (IsUnitAlive(unit_)) Deliver([&] { DeliverCloseRequest(unit_); });
    if (!e.CanVeto() && IsUnitAlive(unit_)) Destroy();
  }
  window_reports::Screen Reported() const;
  void OnSize(wxSizeEvent& e);
  void OnMove(wxMoveEvent& e);
  void OnState();
  int unit_;
  window_reports::Book book_;
};

// Sizes, places and states GTK reports go to the model by the rule of platform/wx/window_reports.h.
window_reports::Screen UnitFrame::Reported() const {
  window_reports::Screen s;
  s.minimised = IsIconized();
  s.maximised = IsMaximized();
  const wxSize c = GetClientSize();
  s.clientWidth = c.x;
  s.clientHeight = c.y;
  const wxPoint p = GetPosition();
  s.left = p.x;
  s.top = p.y;
  return s;
}

void UnitFrame::OnSize(wxSizeEvent& e) {
  e.Skip();
  if (window_reports::ReportSize(book_, unit_, Reported())) RefreshRasters();
}

void UnitFrame::OnMove(wxMoveEvent& e) {
  e.Skip();
  if (window_reports::ReportMove(unit_, Reported())) RefreshRasters();
}

void UnitFrame::OnState() {
  if (window_reports::ReportState(book_, unit_, Reported())) RefreshRasters();
}

class UnitDialog : public wxDialog {
 public:
  UnitDialog(int unit, wxWindow* parent, long style)
      : wxDialog(parent, wxID_ANY, ScreenTitle(unit), wxDefaultPosition, wxDefaultSize, style),
        unit_(unit) {
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
      if (e.CanVeto()) e.Veto();
      if (IsUnitAlive(unit_)) Deliver([&] { DeliverCloseRequest(unit_); });
    });
    // wxWidgets' own Esc would end the modal loop behind the model's back: the model decides.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) { OnWindowKey(unit_, e); });
  }

 private:
  int unit_;
};

// While the model holds a window minimised or maximised, its rectangle is the one the window
// manager gives it, never one to ask for: asked of a window not yet maximised on the screen, it
// would become the rectangle the window is restored to.
void ApplyGeometry(Entry& e) {
  if (e.kind == UnitKind::Window) {
    if (!e.top || WindowPlacement(e.unit) != kPlacementNormal || e.top->IsMaximized() || e.top->IsIconized())
      return;
    e.top->SetClientSize(WindowClientWidth(e.unit), WindowClientHeight(e.unit));
    e.top->Move(UnitLeft(e.unit), UnitTop(e.unit));
    return;
  }
  if (!e.widget) return;
  e.widget->SetSize(UnitLeft(e.unit), UnitTop(e.unit), UnitWidth(e.unit), UnitHeight(e.unit));
}

void ApplyPlacement(Entry& e) {
  if (!e.top || !WindowShown(e.unit)) return;
  switch (WindowPlacement(e.unit)) {
    case kPlacementMinimised: e.top->Iconize(true); break;
    case kPlacementMaximised:
      if (e.top->IsIconized()) e.top->Iconize(false);
      e.top->Maximize(true);
      break;
    default:
      if (e.top->IsIconized()) e.top->Iconize(false);
      if (e.top->IsMaximized()) e.top->Maximize(false);
      ApplyGeometry(e);
      break;
  }
}

void ApplyText(Entry& e) {
  FrontEnd& f = F();
  f.settingValue = true;
  if (auto* text = dynamic_cast<wxTextCtrl*>(e.widget)) {
    text->ChangeValue(W(EditText(e.unit)));
  } else if (auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(e.widget)) {
    combo->ChangeValue(W(EditText(e.unit)));
  } else if (auto* spin = dynamic_cast<wxSpinCtrl*>(e.widget)) {
    spin->SetValue(SpinnerValue(e.unit));
  }
  f.settingValue = false;
}

void ApplyItems(Entry& e) {
  auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(e.widget);
  if (!combo) return;
  F().settingValue = true;
  combo->Clear();
  for (const Text& item : ComboItems(e.unit)) combo->Append(W(item));
  int current = ComboCurrentItem(e.unit);
  if (current >= 0) combo->SetSelection(current);
  combo->ChangeValue(W(EditText(e.unit)));
  F().settingValue = false;
}

void ApplyColours(Entry& e) {
  if (!e.widget) return;
  int back = UnitBackColour(e.unit);
  if (back >= 0) e.widget->SetBackgroundColour(Colour(back));
  if (auto* text = dynamic_cast<wxTextCtrl*>(e.widget)) {
    // A disabled box shows the desktop's own disabled look (grey text); a text colour of ours
    // would override it, so the program's colour goes only to boxes that can be used.
    const wxColour colour = UnitDisabled(e.unit) ? wxNullColour : Colour(UnitTextColour(e.unit));
    wxTextAttr style;
    if (colour.IsOk()) style.SetTextColour(colour);
    text->SetDefaultStyle(style);
    text->SetForegroundColour(colour);
    ApplyText(e);
  }
  e.widget->Refresh();
}

void StartTimer(Entry& e) {
  if (!e.timer) return;
  e.timer->Stop();
  if (TimerPeriod(e.unit) > 0) e.timer->Start(TimerPeriod(e.unit));
}

class UnitTimer : public wxTimer {
 public:
  explicit UnitTimer(int unit) : unit_(unit) {}
  void Notify() override {
    if (IsUnitAlive(unit_)) Deliver([&] { DeliverTimerTick(unit_); });
  }

 private:
  int unit_;
};

// Z-order: within one container, earlier definitions lie above later ones and windowed kinds
// above labels and shapes. GTK stacks later children on top, so create in reverse.
std::vector<int> CreationOrder(int window, int parent) {
  std::vector<int> windowed, windowless;
  for (int u : UnitsOfWindow(window)) {
    if (u == window || UnitParent(u) != parent) continue;
    UnitKind k = KindOfUnit(u);
    if (k == UnitKind::MenuItem || k == UnitKind::Timer || k == UnitKind::FileDialog) continue;
    (k == UnitKind::Label || k == UnitKind::Shape ? windowless : windowed).push_back(u);
  }
  // A label lying wholly on a windowed control is a mark drawn on it (the wire button's colour
  // strip): it goes on top, or it could never be seen. Presses on it still reach the label.
  auto inside = [](int label, int control) {
    return UnitLeft(label) >= UnitLeft(control) && UnitTop(label) >= UnitTop(control) &&
           UnitLeft(label) + UnitWidth(label) <= UnitLeft(control) + UnitWidth(control) &&
           UnitTop(label) + UnitHeight(label) <= UnitTop(control) + UnitHeight(control);
  };
  std::vector<int> marks;
  std::erase_if(windowless, [&](int u) {
    bool mark = KindOfUnit(u) == UnitKind::Label &&
                std::any_of(windowed.begin(), windowed.end(), [&](int w) { return inside(u, w); });
    if (mark) marks.push_back(u);
    return mark;
  });
  std::vector<int> order(windowless.rbegin(), windowless.rend());
  order.insert(order.end(), windowed.rbegin(), windowed.rend());
  order.insert(order.end(), marks.rbegin(), marks.rend());
  return order;
}

void CreateControls(int window, int parent, wxWindow* container) {
  FrontEnd& f = F();
  for (int u : CreationOrder(window, parent)) {
    UnitKind kind = KindOfUnit(u);
    wxRect r(UnitLeft(u), UnitTop(u), std::max(1, UnitWidth(u)), std::max(1, UnitHeight(u)));
    wxWindow* w = nullptr;
    switch (kind) {
      case UnitKind::Button: {
        auto* b = new wxButton(container, wxID_ANY, W(UnitCaption(u)), r.GetPosition(), r.GetSize());
        b->Bind(wxEVT_BUTTON, [u](wxCommandEvent&) { Deliver([&] { DeliverClick(u); }); });
        w = b;
        break;
      }
      case UnitKind::EditBox:
      case UnitKind::RichEditBox: {
        long style = kind == UnitKind::RichEditBox ? (wxTE_MULTILINE | wxTE_RICH2) : 0;
        auto* t = new wxTextCtrl(container, wxID_ANY, W(EditText(u)), r.GetPosition(), r.GetSize(), style);
        t->Bind(wxEVT_TEXT, [u, t](wxCommandEvent&) {
          if (!F().settingValue) Deliver([&] { DeliverTextEdited(u, T(t->GetValue())); });
        });
        t->Bind(wxEVT_CHAR, [u](wxKeyEvent& e) {
          e.Skip();
          int c = e.GetUnicodeKey() != WXK_NONE ? static_cast<int>(e.GetUnicodeKey()) : e.GetKeyCode();
          Deliver([&] { DeliverCharacter(u, c); });
        });
        w = t;
        break;
      }
      case UnitKind::ComboBox: {
        // The generic combo box keeps to the defined size (the diagram window's is 56 x 20);
        // GTK's native one needs a wider box than that and showed no text in it.
        auto* c = new wxOwnerDrawnComboBox(container, wxID_ANY, W(EditText(u)), r.GetPosition(), r.GetSize());
        c->SetExtraStyle(c->GetExtraStyle() | wxWS_EX_PROCESS_IDLE);  // it gives focus back when idle
        c->Bind(wxEVT_COMBOBOX, [u, c](wxCommandEvent&) {
          if (!F().settingValue) Deliver([&] { DeliverComboSelection(u, c->GetSelection()); });
        });
        c->Bind(wxEVT_TEXT, [u, c](wxCommandEvent&) {
          if (!F().settingValue && c->GetSelection() == wxNOT_FOUND)
            Deliver([&] { DeliverComboTextEdited(u, T(c->GetValue())); });
        });
        c->Bind(wxEVT_COMBOBOX_CLOSEUP, [u](wxCommandEvent&) { Deliver([&] { DeliverListClosed(u); }); });
        w = c;
        break;
      }
      case UnitKind::Spinner: {
        auto* s = new wxSpinCtrl(container, wxID_ANY, wxEmptyString, r.GetPosition(), r.GetSize());
        s->SetRange(-1000000, 1000000);
        s->Bind(wxEVT_SPINCTRL, [u, s](wxSpinEvent&) {
          if (!F().settingValue) Deliver([&] { DeliverSpinnerChange(u, s->GetValue()); });
        });
        w = s;
        break;
      }
      case UnitKind::Toolbar: {
        w = new wxPanel(container, wxID_ANY, r.GetPosition(), r.GetSize());
        break;
      }
      default:
        w = new PaintedUnit(container, u, r);
        break;
    }
    Entry& e = f.entries[u];
    e.unit = u;
    e.window = window;
    e.kind = kind;
    e.widget = w;
    if (kind == UnitKind::Canvas || kind == UnitKind::PictureBox) {
      e.raster = std::make_unique<RasterView>();
      f.rasters.push_back(u);
    }
    f.unitOf[w] = u;
    BindMouse(w, u);
    e.picture = DecodePicture(LabelPicture(u));
    if (auto* b = dynamic_cast<wxButton*>(w); b && e.picture.IsOk()) b->SetBitmap(e.picture);
    if (kind == UnitKind::Toolbar) RebuildToolbar(e);
    if (kind == UnitKind::ComboBox) ApplyItems(e);
    if (kind == UnitKind::Spinner) ApplyText(e);
    ApplyColours(e);
    w->SetCursor(CursorOf(u));
    w->Show(UnitVisible(u));
    w->Enable(!UnitDisabled(u));
    if (kind == UnitKind::GroupBox) CreateControls(window, u, w);
  }
}

// The menu bar mirrors the window's menu items as they are now; hidden items are left out. Every
// menu item gets an entry, so later writes of its check mark, caption, enabled state or
// visibility reach the native menu.
void BuildMenuBar(Entry& e) {
  auto* frame = dynamic_cast<wxFrame*>(e.top);
  if (!frame) return;
  FrontEnd& f = F();
  std::vector<int> units = UnitsOfWindow(e.unit);
  auto isMenuItem = [&](int u) { return u != e.unit && KindOfUnit(u) == UnitKind::MenuItem; };
  std::vector<int> tops;
  for (int u : units) {
    if (!isMenuItem(u)) continue;
    Entry& m = f.entries[u];
    m.unit = u;
    m.window = e.unit;
    m.kind = UnitKind::MenuItem;
    m.menuItem = nullptr;
    m.menuIndex = -1;
    if (UnitParent(u) == 0 && UnitVisible(u)) tops.push_back(u);
  }
  std::function<void(wxMenu*, int)> fill = [&](wxMenu* menu, int parent) {
    for (int u : units) {
      if (!isMenuItem(u) || UnitParent(u) != parent || !UnitVisible(u)) continue;
      bool hasChildren = false;
      for (int c : units) hasChildren |= c != e.unit && UnitParent(c) == u;
      wxMenuItem* item = nullptr;
      if (hasChildren) {
        auto* sub = new wxMenu;
        fill(sub, u);
        item = menu->AppendSubMenu(sub, W(UnitCaption(u)));
      } else if (UnitCaption(u) == "-") {
        menu->AppendSeparator();
      } else if (MenuItemCheckable(u)) {
        item = menu->AppendCheckItem(wxID_HIGHEST + u, W(UnitCaption(u)));
        item->Check(MenuItemChecked(u));
      } else {
        item = menu->Append(wxID_HIGHEST + u, W(UnitCaption(u)));
      }
      if (item) {
        item->Enable(!UnitDisabled(u));
        f.entries[u].menuItem = item;
      }
    }
  };
  wxMenuBar* bar = nullptr;
  if (!tops.empty()) {
    bar = new wxMenuBar;
    for (int t : tops) {
      auto* menu = new wxMenu;
      fill(menu, t);
      f.entries[t].menuIndex = static_cast<int>(bar->GetMenuCount());
      bar->Append(menu, W(UnitCaption(t)));
    }
  }
  wxMenuBar* old = frame->GetMenuBar();
  if (!bar && !old) return;
  frame->SetMenuBar(bar);
  delete old;
  if (bar)
    for (int t : tops)
      if (UnitDisabled(t)) bar->EnableTop(f.entries[t].menuIndex, false);
}

void OnMenuSelected(wxCommandEvent& ev) {
  int u = ev.GetId() - wxID_HIGHEST;
  if (!IsUnitAlive(u) || KindOfUnit(u) != UnitKind::MenuItem) {
    ev.Skip();
    return;
  }
  Deliver([&] { DeliverClick(u); });
  // GTK flips a check item on every click; the check mark is the model's, which handlers set.
  if (Entry* m = EntryOf(u); m && m->menuItem && m->menuItem->IsCheckable() && IsUnitAlive(u))
    m->menuItem->Check(MenuItemChecked(u));
}

// A structural change (an item shown or hidden, a separator's caption) rebuilds the bar once the
// current event is over, never under the menu that is being used.
void ScheduleMenuRebuild(int window) {
  wxTheApp->CallAfter([window] {
    Entry* w = EntryOf(window);
    if (w && w->top && IsUnitAlive(window)) BuildMenuBar(*w);
  });
}

void ApplyMenuItem(Entry& e, UnitChange change) {
  Entry* w = EntryOf(e.window);
  auto* frame = w ? dynamic_cast<wxFrame*>(w->top) : nullptr;
  if (!frame) return;
  wxMenuBar* bar = frame->GetMenuBar();
  switch (change) {
    case UnitChange::Checked:
      if (e.menuItem && e.menuItem->IsCheckable()) e.menuItem->Check(MenuItemChecked(e.unit));
      break;
    case UnitChange::Disabled:
      if (e.menuItem) e.menuItem->Enable(!UnitDisabled(e.unit));
      else if (bar && e.menuIndex >= 0) bar->EnableTop(e.menuIndex, !UnitDisabled(e.unit));
      break;
    case UnitChange::Caption:
      if (e.menuItem && !e.menuItem->IsSeparator() && UnitCaption(e.unit) != "-")
        e.menuItem->SetItemLabel(W(UnitCaption(e.unit)));
      else if (bar && e.menuIndex >= 0)
        bar->SetMenuLabel(e.menuIndex, W(UnitCaption(e.unit)));
      else if (UnitVisible(e.unit))
        ScheduleMenuRebuild(e.window);
      break;
    case UnitChange::Visible: ScheduleMenuRebuild(e.window); break;
    default: break;
  }
}

void OnWindowCreated(int window) {
  FrontEnd& f = F();
  Entry& e = f.entries[window];
  e.unit = window;
  e.window = window;
  e.kind = UnitKind::Window;
  e.modal = WindowIsModal(window);
  // A window whose layout is fixed gets no resize border and no maximise box: GTK then tells the
  // window manager that its size cannot change (size hints with the minimum equal to the maximum)
  // and moves both to every size the program writes, so the window takes that size and keeps it.
  const bool resizable = WindowResizable(window);
  if (e.modal) {
    wxWindow* parent = nullptr;
    for (int w : LoadedWindows())
      if (w != window && EntryOf(w) && EntryOf(w)->top && EntryOf(w)->top->IsActive()) parent = EntryOf(w)->top;
    if (!parent && EntryOf(f.mainWindow)) parent = EntryOf(f.mainWindow)->top;
    e.top = new UnitDialog(window, parent, resizable ? wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER : wxDEFAULT_DIALOG_STYLE);
  } else {
    e.top = new UnitFrame(window, resizable ? wxDEFAULT_FRAME_STYLE
                                            : wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX));
  }
  wxPanel* client = new wxPanel(e.top, wxID_ANY);
  client->SetFont(ControlFont());  // the controls inherit it
  // Nothing here handles erase events, so these windows get GTK's own background straight away
  // rather than after a device context made for an erase event on every paint beneath them.
  e.top->SetBackgroundStyle(wxBG_STYLE_SYSTEM);
  client->SetBackgroundStyle(wxBG_STYLE_SYSTEM);
  e.widget = client;
  f.unitOf[client] = window;
  BindMouse(client, window);
  CreateControls(window, 0, client);
  BuildMenuBar(e);
  e.top->Bind(wxEVT_MENU, OnMenuSelected);
  for (int u : UnitsOfWindow(window)) {
    if (KindOfUnit(u) != UnitKind::Timer) continue;
    Entry& t = f.entries[u];
    t.unit = u;
    t.window = window;
    t.kind = UnitKind::Timer;
    t.timer = new UnitTimer(u);
    StartTimer(t);
  }
  ApplyGeometry(e);
}

void DestroyEntries(int window) {
  FrontEnd& f = F();
  for (int u : UnitsOfWindow(window)) {
    auto it = f.entries.find(u);
    if (it == f.entries.end()) continue;
    if (it->second.timer) {
      it->second.timer->Stop();
      delete it->second.timer;
    }
    f.unitOf.erase(it->second.widget);
    if (it->second.raster) std::erase(f.rasters, u);
    f.entries.erase(it);
  }
}

void OnWindowDestroyed(int window) {
  FrontEnd& f = F();
  Entry* e = EntryOf(window);
  if (!e) return;
  wxTopLevelWindow* top = e->top;
  bool modal = e->modal;
  DestroyEntries(window);
  if (top) {
    top->Hide();
    if (modal) {
      if (auto* d = dynamic_cast<wxDialog*>(top); d && d->IsModal()) d->EndModal(0);
    }
    top->Destroy();
  }
  if (window == f.mainWindow && f.running) wxTheApp->ExitMainLoop();
}

void OnUnitChanged(int unit, UnitChange change) {
  Entry* e = EntryOf(unit);
  if (!e) return;
  if (e->kind == UnitKind::MenuItem) {
    ApplyMenuItem(*e, change);
    return;
  }
  switch (change) {
    case UnitChange::Geometry: ApplyGeometry(*e); break;
    case UnitChange::Visible:
      if (e->kind == UnitKind::Window) {
        if (WindowShown(unit) && UnitVisible(unit)) {
          // The placement first: asked before the map, GTK maps the window in it; asked after,
          // it comes only once the window manager takes the request up.
          ApplyPlacement(*e);
          if (!e->modal) e->top->Show(true);
        } else {
          e->top->Show(false);
        }
      } else if (e->widget) {
        e->widget->Show(UnitVisible(unit));
      }
      RefreshRasters();
      break;
    case UnitChange::Disabled:
      if (e->widget && e->kind != UnitKind::Window) {
        e->widget->Enable(!UnitDisabled(unit));
        ApplyColours(*e);  // the text colour depends on it
      }
      break;
    case UnitChange::Caption:
      if (e->kind == UnitKind::Window) {
        e->top->SetTitle(ScreenTitle(unit));
      } else if (auto* b = dynamic_cast<wxButton*>(e->widget)) {
        b->SetLabel(W(UnitCaption(unit)));
      } else if (e->widget) {
        e->widget->Refresh();
      }
      break;
    case UnitChange::Colours: ApplyColours(*e); break;
    case UnitChange::Text: ApplyText(*e); break;
    case UnitChange::Items: ApplyItems(*e); break;
    case UnitChange::Checked:
    case UnitChange::StatusBar:
      if (e->widget) e->widget->Refresh();
      break;
    case UnitChange::Picture:
      e->picture = DecodePicture(LabelPicture(unit));
      if (auto* b = dynamic_cast<wxButton*>(e->widget); b && e->picture.IsOk()) b->SetBitmap(e->picture);
      if (e->widget) e->widget->Refresh();
      break;
    case UnitChange::Pointer:
      if (e->widget) e->widget->SetCursor(CursorOf(unit));
      break;
    case UnitChange::Placement: ApplyPlacement(*e); break;
    case UnitChange::Focus:
      if (e->kind == UnitKind::Window) {
        e->top->Raise();
      } else if (e->widget) {
        e->widget->SetFocus();
      }
      break;
    case UnitChange::Foreground:
      if (e->top) {
        e->top->Show(true);
        e->top->Raise();
      }
      break;
    case UnitChange::Toolbar: RebuildToolbar(*e); break;
    case UnitChange::Timer: StartTimer(*e); break;
  }
}

// A modal window's loop runs until the model closes it (OnWindowDestroyed ends it).
void RunModal(int window) {
  Entry* e = EntryOf(window);
  auto* dialog = e ? dynamic_cast<wxDialog*>(e->top) : nullptr;
  if (!dialog) return;
  RefreshRasters();
  dialog->ShowModal();
}

// --- dialogs ---

wxWindow* ActiveTop() {
  for (auto& [unit, e] : F().entries)
    if (e.top && e.top->IsActive()) return e.top;
  Entry* m = EntryOf(F().mainWindow);
  return m ? m->top : nullptr;
}

int MessageBoxOnScreen(const Text& text, const Text& title, int style) {
  long flags = 0;
  switch (style & 7) {
    case kMessageOkCancel: flags = wxOK | wxCANCEL; break;
    case kMessageYesNoCancel: flags = wxYES_NO | wxCANCEL; break;
    case kMessageYesNo: flags = wxYES_NO; break;
    default: flags = wxOK; break;
  }
  switch (style & 0x70) {
    case kMessageIconError: flags |= wxICON_ERROR; break;
    case kMessageIconQuestion: flags |= wxICON_QUESTION; break;
    case kMessageIconWarning: flags |= wxICON_WARNING; break;
    case kMessageIconInformation: flags |= wxICON_INFORMATION; break;
    default: flags |= wxICON_NONE; break;
  }
  wxMessageDialog dialog(ActiveTop(), W(text), W(title), flags);
  // The buttons speak the program's language, whatever the desktop's is.
  const auto caption = [](int answer) { return W(MessageBoxButtonCaption(answer)); };
  switch (style & 7) {
    case kMessageOkCancel: dialog.SetOKCancelLabels(caption(kAnswerOk), caption(kAnswerCancel)); break;
    case kMessageYesNoCancel:
      dialog.SetYesNoCancelLabels(caption(kAnswerYes), caption(kAnswerNo), caption(kAnswerCancel));
      break;
    case kMessageYesNo: dialog.SetYesNoLabels(caption(kAnswerYes), caption(kAnswerNo)); break;
    default: dialog.SetOKLabel(caption(kAnswerOk)); break;
  }
  switch (dialog.ShowModal()) {
    case wxID_OK: return kAnswerOk;
    case wxID_YES: return kAnswerYes;
    case wxID_NO: return kAnswerNo;
    default: return (style & 7) == kMessageOk ? kAnswerOk : (style & 7) == kMessageYesNo ? kAnswerNo : kAnswerCancel;
  }
}

// Paths go between the program and GTK in the file system's own encoding, never through CP936.
wxString FromPath(const FilePath& path) { return wxString(path.c_str(), *wxConvFileName); }

bool FileDialogOnScreen(int kind, const Text& title, const Text& filter, const FilePath& folder,
                        const FilePath& initial, FilePath& chosen) {
  // No checks of the toolkit's own: its overwrite prompt would ask about the name typed, before
  // the default extension is added, and its "must exist" would refuse a name typed without the
  // extension, in English. ShowFileDialog decides both, as it does without a screen.
  long style = kind == 1 ? wxFD_SAVE : wxFD_OPEN;
  wxFileDialog dialog(ActiveTop(), W(title), FromPath(folder), FromPath(initial),
                      filter.empty() ? wxString("*") : W(filter), style);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxCharBuffer path = dialog.GetPath().fn_str();
  chosen = FilePath(path.data() ? std::string(path.data()) : std::string());
  return !chosen.empty();
}

int PopupMenuOnScreen(const std::vector<int>& items) {
  wxWindow* top = ActiveTop();
  if (!top || items.empty()) return 0;
  wxMenu menu;
  for (int u : items) {
    if (UnitCaption(u) == "-") {
      menu.AppendSeparator();
      continue;
    }
    wxMenuItem* item = nullptr;
    if (MenuItemCheckable(u)) {
      item = menu.AppendCheckItem(wxID_HIGHEST + u, W(UnitCaption(u)));
      item->Check(MenuItemChecked(u));
    } else {
      item = menu.Append(wxID_HIGHEST + u, W(UnitCaption(u)));
    }
    item->Enable(!UnitDisabled(u));
  }
  int chosen = top->GetPopupMenuSelectionFromUser(menu, top->ScreenToClient(wxGetMousePosition()));
  if (chosen == wxID_NONE) return 0;
  int unit = chosen - wxID_HIGHEST;
  return std::find(items.begin(), items.end(), unit) != items.end() ? unit : 0;
}

// A save or an open waiting for another program's hold on a file: the busy pointer shows, and the
// windows are repainted (a question just answered goes from the screen). Clicks and keys given
// meanwhile are dropped: a grab of a widget no one sees takes them as they come. Kept queued for
// later, they would answer the box that comes after the wait unseen; disabling the windows, as
// wxSafeYield does, would grey their controls and cost each its keyboard focus.
GtkWidget* g_inputSink = nullptr;

void TakeEventsWhileWaiting() {
  if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
    loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
}

void WaitingForFile() {
  if (!F().running) return;
  if (!g_inputSink) {
    wxBeginBusyCursor();
    g_inputSink = gtk_invisible_new();
    gtk_grab_add(g_inputSink);
  }
  TakeEventsWhileWaiting();
}

void WaitedForFile() {
  if (!g_inputSink) return;
  // The input that came since the last look goes too, before the windows take it again.
  TakeEventsWhileWaiting();
  gtk_grab_remove(g_inputSink);
  gtk_widget_destroy(g_inputSink);
  g_inputSink = nullptr;
  wxEndBusyCursor();
}

class FrontEndApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

int RunFrontEnd(int argc, char** argv, int (*start)(int argc, char** argv)) {
  wxApp::SetInstance(new FrontEndApp);
  // The program reads its own arguments (start gets them all, as given). The toolkit gets only
  // a name for the program: it converts every argument it is given to its own characters and
  // tells of a file name that is not UTF-8 in an English box of its own.
  char programName[] = "tovelin";
  const auto plain = [](char c) { return c >= ' ' && c < 127; };
  const bool plainName = argc > 0 && argv[0] != nullptr && argv[0][0] != '\0' &&
                         std::all_of(argv[0], argv[0] + std::strlen(argv[0]), plain);
  char* toolkitArgv[] = {plainName ? argv[0] : programName, nullptr};
  int toolkitArgc = 1;
  if (!wxEntryStart(toolkitArgc, toolkitArgv)) return 1;
  if (!wxTheApp->CallOnInit()) {
    wxEntryCleanup();
    return 1;
  }
  wxInitAllImageHandlers();
  // After every batch of events wxWidgets would send idle and update-UI events to each of the
  // hundreds of windows; only the windows that ask for them get them (the drop-down lists do).
  wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
  wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
  wxRect screen = wxDisplay(0u).GetGeometry();
  SetScreenSize(screen.width, screen.height);
  UnitViewHooks hooks;
  hooks.windowCreated = OnWindowCreated;
  hooks.unitChanged = OnUnitChanged;
  hooks.windowDestroyed = OnWindowDestroyed;
  hooks.runModal = RunModal;
  SetUnitViewHooks(hooks);
  DialogFrontEnd dialogs;
  dialogs.messageBox = MessageBoxOnScreen;
  dialogs.fileDialog = FileDialogOnScreen;
  dialogs.popupMenu = PopupMenuOnScreen;
  SetDialogFrontEnd(dialogs);
  SetFileWaitHooks({WaitingForFile, WaitedForFile});

  FrontEnd& f = F();
  int mainWindow = start(argc, argv);
  int code = 1;
  if (mainWindow && IsUnitAlive(mainWindow)) {
    f.mainWindow = mainWindow;
    f.running = true;
    RefreshRasters();
    wxTheApp->OnRun();
    f.running = false;
    code = 0;
  }
  if (std::getenv("TOVELIN_COUNT_MOVES")) std::fprintf(stderr, "pointer moves handled: %ld\n", f.pointerMoves);
  ResetUnits();
  SetUnitViewHooks({});
  SetDialogFrontEnd({});
  SetFileWaitHooks({});
  wxTheApp->ProcessIdle();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return code;
}

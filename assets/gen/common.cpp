// Pictures being drawn, the collection of finished entries and the small drawing helpers.
#include <algorithm>
#include <stdexcept>

#include "gen.h"

namespace gen {

// The surface is RGB24 with no alpha, painted over with the background; round line joins stay set
// for every later stroke. The caller passes the picture to Add or FreePic.
Pic NewPic(int w, int h, uint32_t background) {
  Pic p;
  p.w = w;
  p.h = h;
  p.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  p.cr = cairo_create(p.surface);
  Rgb(p.cr, background);
  cairo_paint(p.cr);
  cairo_set_line_join(p.cr, CAIRO_LINE_JOIN_ROUND);
  return p;
}

void FreePic(Pic& p) {
  if (p.cr) cairo_destroy(p.cr);
  if (p.surface) cairo_surface_destroy(p.surface);
  // Nulled so a second FreePic on the same Pic does nothing.
  p.cr = nullptr;
  p.surface = nullptr;
}

std::vector<uint32_t> PicPixels(Pic& p) {
  // Flushed so that cairo's pending drawing is in the data before it is read.
  cairo_surface_flush(p.surface);
  const unsigned char* data = cairo_image_surface_get_data(p.surface);
  const int stride = cairo_image_surface_get_stride(p.surface);
  std::vector<uint32_t> px(p.w * p.h);
  for (int y = 0; y < p.h; y++) {
    // Rows are addressed through the stride, which may be wider than w * 4 bytes.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    // RGB24 keeps each pixel in 32 bits with the top byte unused, so masking leaves 0xRRGGBB.
    for (int x = 0; x < p.w; x++) px[y * p.w + x] = row[x] & 0xFFFFFF;
  }
  return px;
}

// The single list that Add and AddRaw append to, in call order.
std::vector<Asset>& Assets() {
  static std::vector<Asset> all;
  return all;
}

// Consumes the picture: its pixels are copied and its cairo objects freed, so pic must not be
// drawn on afterwards.
void Add(const std::string& table, int index, Format format, Mode mode, Pic& pic) {
  Asset a;
  a.table = table;
  a.index = index;
  a.format = format;
  a.mode = mode;
  a.w = pic.w;
  a.h = pic.h;
  a.pixels = PicPixels(pic);
  FreePic(pic);
  if (mode == kWhiteTransparent) {
    // Faint anti-aliasing next to white would only show as a halo; and in a JPEG a block is
    // either untouched (exact white after decoding) or holds something plainly drawn.
    for (uint32_t& c : a.pixels)
      if (((c >> 16) & 255) >= 245 && ((c >> 8) & 255) >= 245 && (c & 255) >= 245) c = kWhite;
  }
  // The pixels are kept next to the encoded bytes; anything other than BMP, GIF or JPEG throws.
  switch (format) {
    case kBmp: a.bytes = EncodeBmp(a.pixels, a.w, a.h); break;
    case kGif: a.bytes = EncodeGif(a.pixels, a.w, a.h); break;
    case kJpeg: a.bytes = EncodeJpeg(a.pixels, a.w, a.h, kJpegQuality); break;
    default: throw std::runtime_error("not a picture format");
  }
  Assets().push_back(std::move(a));
}

void AddRaw(const std::string& table, int index, Format format, std::vector<unsigned char> bytes,
            std::vector<uint32_t> pixels, int w, int h) {
  Asset a;
  a.table = table;
  a.index = index;
  a.format = format;
  // Raw entries get no white snapping, since their bytes are already encoded.
  a.mode = kNone;
  a.bytes = std::move(bytes);
  a.pixels = std::move(pixels);
  a.w = w;
  a.h = h;
  Assets().push_back(std::move(a));
}

void Rgb(cairo_t* cr, uint32_t c, double alpha) {
  // 0xRRGGBB is split into channels from 0 to 1; an alpha below 1 sets a translucent source,
  // otherwise an opaque one.
  double r = ((c >> 16) & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0, b = (c & 0xFF) / 255.0;
  if (alpha >= 1.0)
    cairo_set_source_rgb(cr, r, g, b);
  else
    cairo_set_source_rgba(cr, r, g, b, alpha);
}

// Each channel is mixed linearly: t = 0 gives a and t = 1 gives b. Mix(0x808080, 0xFFFFFF, 0.5)
// gives 128 * 0.5 + 255 * 0.5 = 191.5, which rounds to 192, so the result is 0xC0C0C0.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int sh = 16; sh >= 0; sh -= 8) {
    double v = ((a >> sh) & 0xFF) * (1 - t) + ((b >> sh) & 0xFF) * t;
    // Clamping keeps each channel inside a byte even when t lies outside 0..1.
    out |= uint32_t(std::lround(std::clamp(v, 0.0, 255.0))) << sh;
  }
  return out;
}

void Circle(cairo_t* cr, double x, double y, double r) {
  // A new sub-path keeps the arc from joining the current point. The path is not cleared, so
  // several circles can be filled together.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void FillCircle(cairo_t* cr, double x, double y, double r, uint32_t c) {
  // Clears any earlier path, so only this circle is filled.
  cairo_new_path(cr);
  Circle(cr, x, y, r);
  Rgb(cr, c);
  cairo_fill(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  // The corners run clockwise from the top right; cairo joins consecutive arcs with straight
  // edges, and closing the path adds the last edge.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void FillRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t fill,
                   uint32_t edge, double edgeWidth) {
  cairo_new_path(cr);
  RoundRect(cr, x, y, w, h, r);
  Rgb(cr, fill);
  // The path is preserved so that the same outline is stroked as the edge.
  cairo_fill_preserve(cr);
  Rgb(cr, edge);
  cairo_set_line_width(cr, edgeWidth);
  cairo_stroke(cr);
}

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, uint32_t c, double width) {
  cairo_new_path(cr);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  Rgb(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Text(cairo_t* cr, const std::string& utf8, double x, double y, double size, uint32_t c,
          int align, bool bold, bool middle, const char* face) {
  cairo_save(cr);
  bool ascii = true;
  // Any byte of 0x80 or above means non-ASCII UTF-8, which selects the Chinese face.
  for (unsigned char ch : utf8)
    if (ch >= 0x80) ascii = false;
  const char* f = face ? face : (ascii ? "Liberation Sans" : "WenQuanYi Micro Hei");
  cairo_select_font_face(cr, f, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8.c_str(), &e);
  // align 0 puts the text's start at x, 1 centres it on x and 2 ends it at x, measured by the
  // advance width.
  double px = x - (align == 1 ? e.x_advance / 2 : align == 2 ? e.x_advance : 0);
  // With middle, y is the centre of the ink box: a y_bearing of -10 and a height of 10 give py = y
  // + 5, so the ink spans y - 5 to y + 5.
  double py = middle ? y - (e.y_bearing + e.height / 2) : y;
  cairo_move_to(cr, px, py);
  Rgb(cr, c);
  cairo_show_text(cr, utf8.c_str());
  // show_text leaves a current point; clearing the path, then restoring, keeps the font, the
  // source and the point from reaching later drawing.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, ((top >> 16) & 255) / 255.0, ((top >> 8) & 255) / 255.0,
                                   (top & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, ((bottom >> 16) & 255) / 255.0,
                                   ((bottom >> 8) & 255) / 255.0, (bottom & 255) / 255.0);
  cairo_set_source(cr, g);
  // cairo_set_source takes its own reference, so the pattern can be released at once; the caller
  // then fills with it.
  cairo_pattern_destroy(g);
}

void HorizontalGradient(cairo_t* cr, double x0, double x1, uint32_t left, uint32_t right) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, ((left >> 16) & 255) / 255.0,
                                   ((left >> 8) & 255) / 255.0, (left & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, ((right >> 16) & 255) / 255.0,
                                   ((right >> 8) & 255) / 255.0, (right & 255) / 255.0);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

void WoodBoard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_new_path(cr);
  // Inset by half a pixel so that the 1-pixel border falls on whole pixels.
  RoundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 4);
  VerticalGradient(cr, y, y + h, 0xD9A86A, 0xB07840);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x7A4E24);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A few grain lines.
  for (int i = 1; i <= 3; i++) {
    // Grain lines at a quarter, a half and three quarters of the height: for h = 40 at y + 10, y +
    // 20 and y + 30.
    double gy = y + h * i / 4.0;
    cairo_new_path(cr);
    cairo_move_to(cr, x + 6, gy);
    cairo_curve_to(cr, x + w * 0.3, gy - 2, x + w * 0.6, gy + 2, x + w - 6, gy - 1);
    Rgb(cr, 0xA87238, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void Post(cairo_t* cr, double x, double y, double r, uint32_t cap) {
  // Shadow, knurled nut, cap with a highlight; the middle stays cap-coloured.
  FillCircle(cr, x + 1.5, y + 2, r + 1, 0x000000);
  cairo_new_path(cr);
  const int teeth = 12;
  // 24 vertices, 15 degrees apart, alternate between 0.9 r and r, giving the nut's 12 teeth.
  for (int i = 0; i < teeth * 2; i++) {
    double a = kPi * i / teeth, rr = (i % 2) ? r : r * 0.9;
    if (i == 0)
      cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    else
      cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
  Rgb(cr, Mix(cap, 0x000000, 0.45));
  cairo_fill(cr);
  // The gradient's bright centre is offset to the upper left, from a highlight colour through the
  // cap colour to 80 % of it at the rim.
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r * 0.8);
  uint32_t hi = Mix(cap, 0xFFFFFF, 0.45);
  cairo_pattern_add_color_stop_rgb(g, 0, ((hi >> 16) & 255) / 255.0, ((hi >> 8) & 255) / 255.0,
                                   (hi & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 0.45, ((cap >> 16) & 255) / 255.0,
                                   ((cap >> 8) & 255) / 255.0, (cap & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, ((cap >> 16) & 255) / 255.0 * 0.8,
                                   ((cap >> 8) & 255) / 255.0 * 0.8, (cap & 255) / 255.0 * 0.8);
  cairo_new_path(cr);
  Circle(cr, x, y, r * 0.78);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The centre in the pure cap colour.
  FillCircle(cr, x, y, std::max(1.5, r * 0.3), cap);
}

// Slot angle in degrees; the slot reaches 0.85 r each side of the centre, and its width never
// falls below 1.2 pixels.
void ScrewHead(cairo_t* cr, double x, double y, double r, double slotDegrees) {
  cairo_new_path(cr);
  Circle(cr, x, y, r);
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.95, 0.95);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.56, 0.58);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Rgb(cr, 0x303030);
  cairo_set_line_width(cr, std::max(0.8, r * 0.08));
  cairo_stroke(cr);
  double a = Rad(slotDegrees), dx = std::cos(a) * r * 0.85, dy = std::sin(a) * r * 0.85;
  // Butt caps stop the slot's ends at exactly 0.85 r instead of running past it.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  Line(cr, x - dx, y - dy, x + dx, y + dy, 0x202020, std::max(1.2, r * 0.22));
}

}  // namespace gen

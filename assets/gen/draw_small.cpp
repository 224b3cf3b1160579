// Probes, flame, the manual-zeroing marker, the toolbox's pictures and the two cursors.
#include "gen.h"

namespace gen {
namespace {

// --- probes: a pen lying on the diagonal, tip at the lower right (black) --------------------
// The red probe is the mirror image (tip at the lower left). The handle fills the pick-up band
// along the diagonal; the cord enters at (4, 4).
void Probe(int index, bool red) {
  // The picture is 81 by 81 so that a 45° turn carries u 113.5 to about (80.8, 80.8), the
  // lower-right corner; the drawing's u axis runs along the diagonal from the top-left corner.
  Pic p = NewPic(81, 81, kWhite);
  cairo_t* cr = p.cr;
  // The red probe uses x → 81 − x for everything after this, including the tip pixel drawn after
  // the restore, so its tip lands in the lower-left corner.
  if (red) {
    cairo_translate(cr, 81, 0);
    cairo_scale(cr, -1, 1);
  }
  const uint32_t body = red ? 0xC82020 : 0x242428;
  const uint32_t light = red ? 0xF06050 : 0x5A5A64;
  cairo_save(cr);
  // The half-pixel shift puts the diagonal through pixel centres; the rotation by π/4 turns local
  // x (u) onto the down-right diagonal, so y is the distance across the pen.
  cairo_translate(cr, 0.5, 0.5);
  cairo_rotate(cr, kPi / 4);
  // Along the diagonal: u from the cord corner, handle to u 80, guard, metal to the tip (u 113).
  cairo_new_path(cr);
  RoundRect(cr, 2, -4, 34, 8, 3);  // strain relief
  HorizontalGradient(cr, 0, 36, Mix(body, 0x000000, 0.3), body);
  cairo_fill(cr);
  cairo_new_path(cr);
  RoundRect(cr, 12, -5.5, 70, 11, 4);
  // The gradient runs across the handle (y from -5.5 to 5.5): the top stop is body with a zero mix
  // weight, a light highlight at 0.3, and body darkened by 0.35 at the bottom edge.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -5.5, 0, 5.5);
  for (double t : {0.0, 0.3, 1.0}) {
    uint32_t c = t == 0.3 ? light : Mix(body, 0x000000, t == 1.0 ? 0.35 : 0.0);
    // Each 0xRRGGBB colour is split into bytes and scaled to cairo's 0–1 range, e.g. 0xF0 gives
    // 240/255 ≈ 0.94.
    cairo_pattern_add_color_stop_rgb(g, t, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                     (c & 255) / 255.0);
  }
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference once the pattern is set as the source, so releasing it
  // after the fill is allowed.
  cairo_pattern_destroy(g);
  // Finger guard.
  cairo_new_path(cr);
  RoundRect(cr, 80, -8, 5, 16, 2);
  Rgb(cr, Mix(body, 0x000000, 0.2));
  cairo_fill(cr);
  // Metal needle to the tip.
  cairo_new_path(cr);
  // The needle narrows from 3.2 units wide at u 85 to 2.4 at u 107, then to a point at u 113.5.
  cairo_move_to(cr, 85, -1.6);
  cairo_line_to(cr, 107, -1.2);
  cairo_line_to(cr, 113.5, 0);
  cairo_line_to(cr, 107, 1.2);
  cairo_line_to(cr, 85, 1.6);
  cairo_close_path(cr);
  HorizontalGradient(cr, 85, 114, 0xD8DCE0, 0x80848A);
  cairo_fill(cr);
  cairo_restore(cr);
  // The very tip pixel.
  cairo_rectangle(cr, 79, 79, 2, 2);
  Rgb(cr, 0x60646A);
  cairo_fill(cr);
  Add("ProbePictures", index, kBmp, kWhiteTransparent, p);
}

// --- flame: rising from the middle of the bottom edge (17, 57) -------------------------------
void Flame() {
  Pic p = NewPic(35, 57, kWhite);
  cairo_t* cr = p.cr;
  // Each tongue is a closed outline from the bottom centre (17.5, 57) up to (17.5, top); w sets
  // how far it bulges sideways.
  auto tongue = [&](double w, double top, uint32_t c) {
    cairo_new_path(cr);
    cairo_move_to(cr, 17.5, 57);
    cairo_curve_to(cr, 17.5 - w, 56, 17.5 - w * 1.15, 40, 17.5 - w * 0.45, 28);
    cairo_curve_to(cr, 17.5 - w * 0.1, 20, 17.5 - w * 0.3, top + 10, 17.5, top);
    cairo_curve_to(cr, 17.5 + w * 0.4, top + 12, 17.5 + w * 0.9, 26, 17.5 + w * 0.7, 34);
    cairo_curve_to(cr, 17.5 + w * 1.2, 44, 17.5 + w, 56, 17.5, 57);
    cairo_close_path(cr);
    Rgb(cr, c);
    cairo_fill(cr);
  };
  // The order matters: each later, narrower and shorter tongue paints over the one before, so the
  // colours nest from red outside to pale yellow in the core.
  tongue(16, 1, 0xE0301A);
  tongue(12, 12, 0xF87A1C);
  tongue(8, 24, 0xFFC830);
  tongue(4, 38, 0xFFF0A0);
  Add("FlamePicture", 1, kBmp, kWhiteTransparent, p);
}

void Marker() {
  Pic p = NewPic(5, 5, kWhite);
  cairo_t* cr = p.cr;
  // Antialiasing is off so that the 5×5 mark is made of whole pixels only.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // The two rectangles, filled as one path, form a 5×5 block with its four corner pixels left
  // white.
  cairo_rectangle(cr, 1, 0, 3, 5);
  cairo_rectangle(cr, 0, 1, 5, 3);
  Rgb(cr, 0xFF0000);
  cairo_fill(cr);
  Add("ManualZeroMarker", 1, kBmp, kWhiteTransparent, p);
}

// --- toolbox ------------------------------------------------------------------------------------
void Captions() {
  const char* names[17] = {"电源", "开关", "双掷", "电灯", "电铃", "电阻", "电阻箱",
                           "变阻器", "电动机", "流计单", "流表双", "压表双", "多用表",
                           "二极管", "接线柱", "温变电灯", "电阻测试"};
  // The circuit symbol shown beside each name (0: a terminal post).
  const int symbols[17] = {1, 3, 5, 32, 33, 34, 35, 36, 45, 46, 48, 50, 54, 56, 0, 32, 34};
  for (int i = 0; i < 17; i++) {
    Pic p = NewPic(71, 23, kButtonFace);
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, 1, 3);
    // The symbol is drawn at 72% of its size, offset by (1, 3), in the left part of the caption.
    cairo_scale(cr, 0.72, 0.72);
    if (symbols[i])
      DrawSymbolAt(cr, symbols[i]);
    else {
      cairo_rectangle(cr, 0, 12, 34, 1);
      Rgb(cr, kBlack);
      cairo_fill(cr);
      FillCircle(cr, 17.5, 12.5, 6, kBlack);
      FillCircle(cr, 17.5, 12.5, 3, kPostBrass);
    }
    // Index 15 (温变电灯) draws the lamp symbol and adds a red "t"; index 16 (电阻测试) draws the resistor
    // symbol and adds a blue bracket under it.
    if (i == 15) Text(cr, "t", 30, 4, 10, 0xC02020, 1, true);
    if (i == 16) {
      Line(cr, 10, 20, 25, 20, 0x2050C0, 1.4);
      Line(cr, 10, 17, 10, 23, 0x2050C0, 1.4);
      Line(cr, 25, 17, 25, 23, 0x2050C0, 1.4);
    }
    // The restore comes before the caption text, so the text is placed in unscaled pixel
    // coordinates.
    cairo_restore(cr);
    const std::string name = names[i];
    // size() counts bytes: in UTF-8 each of these characters takes three bytes, so four-character
    // names (12 bytes) get 10.5 and three-character names (9 bytes) get 12.
    const double size = name.size() >= 12 ? 10.5 : 12;
    // The x value, 26 + 22.5 = 48.5, is the middle of the strip from x 26 to the right edge at 71.
    Text(cr, name, 26 + (71 - 26) / 2.0, 11.5, size, 0x101010, 1, false);
    // Resource numbers start at 1, so the 17 captions become pictures 1 to 17.
    Add("ToolboxCaptionPictures", i + 1, kGif, kCopy, p);
  }
}

void ToolButtons() {
  // 1 select: an arrow pointer.
  {
    Pic p = NewPic(71, 23, kButtonFace);
    cairo_t* cr = p.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 3);
    cairo_line_to(cr, 10, 19);
    cairo_line_to(cr, 14, 15);
    cairo_line_to(cr, 17, 21);
    cairo_line_to(cr, 19.5, 20);
    cairo_line_to(cr, 16.5, 14);
    cairo_line_to(cr, 22, 14);
    cairo_close_path(cr);
    Rgb(cr, 0xFFFFFF);
    // fill_preserve keeps the arrow path so that the same outline is then stroked in black.
    cairo_fill_preserve(cr);
    Rgb(cr, 0x000000);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Text(cr, "选择", 48, 11.5, 12, 0x101010);
    Add("ToolButtonPictures", 1, kGif, kCopy, p);
  }
  // 2 delete: an eraser.
  {
    Pic p = NewPic(71, 23, kButtonFace);
    cairo_t* cr = p.cr;
    cairo_save(cr);
    // Both halves of the eraser are drawn about (16, 12) and turned by −30°; they meet at local x
    // 0.
    cairo_translate(cr, 16, 12);
    cairo_rotate(cr, Rad(-30));
    FillRoundRect(cr, -10, -5, 10, 10, 1.5, 0x3A70D0, 0x183060);
    FillRoundRect(cr, 0, -5, 10, 10, 1.5, 0xF4A0B0, 0x904050);
    cairo_restore(cr);
    Text(cr, "删除", 48, 11.5, 12, 0x101010);
    Add("ToolButtonPictures", 2, kGif, kCopy, p);
  }
  // 3 wire: two terminal ends; the window lays the colour strip between them (rows 10-11).
  {
    Pic p = NewPic(71, 23, kButtonFace);
    cairo_t* cr = p.cr;
    FillCircle(cr, 3.5, 11, 2.5, 0x606060);
    FillCircle(cr, 39.5, 11, 2.5, 0x606060);
    Text(cr, "导线", 55, 11.5, 12, 0x101010);
    Add("ToolButtonPictures", 3, kGif, kCopy, p);
  }
}

void PageArrows() {
  for (int i = 1; i <= 2; i++) {
    Pic p = NewPic(23, 24, kButtonFace);
    cairo_t* cr = p.cr;
    // Picture 1 is the downward triangle; picture 2 is the same triangle pointing up.
    const bool down = i == 1;
    cairo_new_path(cr);
    if (down) {
      cairo_move_to(cr, 4, 8);
      cairo_line_to(cr, 19, 8);
      cairo_line_to(cr, 11.5, 18);
    } else {
      cairo_move_to(cr, 4, 16);
      cairo_line_to(cr, 19, 16);
      cairo_line_to(cr, 11.5, 6);
    }
    cairo_close_path(cr);
    Rgb(cr, 0x2050A0);
    cairo_fill(cr);
    Add("PageArrowPictures", i, kBmp, kCopy, p);
  }
}

// The settings group's hide/show mark: an open eye while the part's values are shown (1), the
// same eye struck through while they are hidden (2).
void VisibilityMarks() {
  for (int i = 1; i <= 2; i++) {
    Pic p = NewPic(16, 16, kButtonFace);
    cairo_t* cr = p.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, 1.5, 8);
    cairo_curve_to(cr, 5, 2.5, 11, 2.5, 14.5, 8);
    cairo_curve_to(cr, 11, 13.5, 5, 13.5, 1.5, 8);
    cairo_close_path(cr);
    Rgb(cr, kWhite);
    cairo_fill_preserve(cr);
    Rgb(cr, 0x20406A);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    FillCircle(cr, 8, 8, 2.6, 0x2060B0);
    FillCircle(cr, 8, 8, 1.0, kBlack);
    // Picture 2 only adds a red stroke from the lower left to the upper right across the eye.
    if (i == 2) Line(cr, 2, 14, 14, 2, 0xD02020, 1.8);
    Add("ParameterVisibilityMarks", i, kBmp, kCopy, p);
  }
}

void ColourStrip() {
  Pic p = NewPic(130, 24, kWhite);
  cairo_t* cr = p.cr;
  const uint32_t colours[13] = {0x000000, 0x808080, 0xFFFFFF, 0xE00000, 0xFF8000, 0xFFE000, 0x00B000,
                                0x00C0C0, 0x0040FF, 0x8000C0, 0xFF40C0, 0x804000, 0x004000};
  for (int i = 0; i < 13; i++) {
    // Swatch i covers x 10i to 10i + 9; for example i = 3 (0xE00000) covers x 30 to 39, and 13
    // swatches fill the 130-pixel width exactly.
    cairo_rectangle(cr, i * 10, 0, 10, 24);
    Rgb(cr, colours[i]);
    cairo_fill(cr);
  }
  Add("ColourBar", 1, kBmp, kCopy, p);
}

// --- cursors ------------------------------------------------------------------------------------
void Cursor(const std::string& table, int hotX, int hotY, bool brush) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
  cairo_t* cr = cairo_create(s);
  if (brush) {
    // A paint brush, bristles down-left, their tip on the hot spot (11, 26).
    cairo_translate(cr, hotX + 0.5, hotY + 0.5);
    cairo_rotate(cr, Rad(-50));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 3, -3, 5, -3.5, 8, -3.5);
    cairo_line_to(cr, 8, 3.5);
    cairo_curve_to(cr, 5, 3.5, 3, 3, 0, 0);
    cairo_close_path(cr);
    Rgb(cr, 0x303030);
    cairo_fill_preserve(cr);
    Rgb(cr, 0x000000);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    FillRoundRect(cr, 8, -3.5, 5, 7, 1, 0xC0C0C8, 0x404040);
    FillRoundRect(cr, 13, -2.5, 16, 5, 2, 0xB06020, 0x402000);
  } else {
    // An eraser block, its working corner on the hot spot (6, 13).
    cairo_translate(cr, hotX + 0.5, hotY + 0.5);
    cairo_rotate(cr, Rad(-35));
    FillRoundRect(cr, 0, -7, 11, 14, 1.5, 0xF4A0B0, 0x000000);
    FillRoundRect(cr, 11, -7, 13, 14, 1.5, 0x3A70D0, 0x000000);
  }
  // The context is destroyed and the surface flushed before its pixels are read, so all drawing is
  // finished in memory.
  cairo_destroy(cr);
  cairo_surface_flush(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  std::vector<uint32_t> argb(32 * 32), shown(32 * 32);
  for (int y = 0; y < 32; y++)
    for (int x = 0; x < 32; x++) {
      // A cairo ARGB32 pixel is a native-endian 32-bit word with alpha in the top byte and
      // premultiplied colour below it.
      uint32_t c = reinterpret_cast<const uint32_t*>(d + y * stride)[x];
      const uint32_t a = c >> 24;
      uint32_t straight = 0;
      // Fully transparent pixels stay 0; otherwise each channel is divided back by alpha, e.g. a =
      // 128 with stored red 64 gives 64·255/128 = 127, and min() caps any result over 255.
      if (a) {
        // Un-premultiply.
        uint32_t r = ((c >> 16) & 255) * 255 / a, g = ((c >> 8) & 255) * 255 / a,
                 b = (c & 255) * 255 / a;
        straight = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) |
                   std::min(b, 255u);
      }
      argb[y * 32 + x] = straight;
      // shown is the cursor set over white, with alpha as the mix weight, for the preview picture;
      // argb keeps the real alpha for the cursor file.
      shown[y * 32 + x] = Mix(0xFFFFFF, straight & 0xFFFFFF, a / 255.0);
    }
  // The surface is released only after the loop, because d points into its pixel memory.
  cairo_surface_destroy(s);
  AddRaw(table, 1, kCur, EncodeCur(argb, hotX, hotY), shown, 32, 32);
}

}  // namespace

void DrawSmallPictures() {
  Probe(1, false);
  Probe(2, true);
  Flame();
  Marker();
  Captions();
  ToolButtons();
  PageArrows();
  VisibilityMarks();
  ColourStrip();
  // The hot spots passed here are the points each cursor shape is drawn around, and EncodeCur gets
  // the same values.
  Cursor("BrushCursor", 11, 26, true);
  Cursor("EraserCursor", 6, 13, false);
}

}  // namespace gen

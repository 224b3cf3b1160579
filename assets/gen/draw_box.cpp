// The resistance box: its part picture (slot 31), the face of its window and the ten knob
// pictures that the window ORs onto the face's dark knob discs.
#include "gen.h"

namespace gen {
namespace {

struct Knob { double x, y; const char* caption; };
// Ring centres on the face, as the window's hit test uses them.
const Knob kKnobs[5] = {{82, 74, "×10"},
                        {248, 74, "×100"},
                        {416, 74, "×1000"},
                        {165, 238, "×0.1"},
                        {331, 238, "×1"}};

void PartPicture() {
  Pic p = NewPic(175, 112, kWhite);
  cairo_t* cr = p.cr;
  // Wooden box seen from above with a black top plate.
  cairo_new_path(cr);
  RoundRect(cr, 0.5, 8.5, 174, 102, 6);
  VerticalGradient(cr, 8, 111, 0xC08850, 0x8A5A2A);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x5A3A18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  FillRoundRect(cr, 6.5, 14.5, 162, 90, 4, 0x26262A, 0x101012);
  const double kx[5] = {60, 88, 116, 74, 102}, ky[5] = {36, 36, 36, 74, 74};
  const char* cap[5] = {"×1000", "×100", "×10", "×1", "×0.1"};
  for (int i = 0; i < 5; i++) {
    FillCircle(cr, kx[i] + 1, ky[i] + 1.5, 12, 0x000000);
    cairo_pattern_t* g = cairo_pattern_create_radial(kx[i] - 4, ky[i] - 4, 1, kx[i], ky[i], 12);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.45, 0.48);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.1, 0.11);
    cairo_new_path(cr);
    Circle(cr, kx[i], ky[i], 11);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Line(cr, kx[i], ky[i], kx[i] + 7 * std::cos(Rad(60.0 * i - 30)),
         ky[i] + 7 * std::sin(Rad(60.0 * i - 30)), 0xFFFFFF, 1.5);
    Text(cr, cap[i], kx[i], ky[i] + 17, 7, 0xE0E0E0, 1);
  }
  Text(cr, "电阻箱", 136, 95, 9, 0xE0E0E0, 1, true);
  Post(cr, 20, 48, 9, kPostRed);
  Post(cr, 154, 48, 9, kPostBlack);
  Add("ComponentPictures", 31, kGif, kCopy, p);
}

void Face() {
  Pic p = NewPic(500, 330, 0x6A4424);
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, 500, 330);
  VerticalGradient(cr, 0, 330, 0x7A5030, 0x5A3618);
  cairo_fill(cr);
  FillRoundRect(cr, 8.5, 8.5, 483, 313, 10, 0x2A2A2E, 0x141416, 2);
  for (const Knob& k : kKnobs) {
    // Dark disc wide enough for the printed digits (the knob pictures add them by OR).
    FillCircle(cr, k.x + 2, k.y + 3, 58, 0x0C0C0E);
    FillCircle(cr, k.x, k.y, 57, 0x3A3A40);
    FillCircle(cr, k.x, k.y, 55, 0x18181A);
    FillCircle(cr, k.x, k.y, 27, 0x2C2C30);
    FillCircle(cr, k.x, k.y, 20, 0x202024);
    Line(cr, k.x - 12, k.y, k.x + 12, k.y, 0x3E3E44, 5);
    // Reading mark below the knob, pointing at the bottom digit.
    cairo_new_path(cr);
    cairo_move_to(cr, k.x, k.y + 58);
    cairo_line_to(cr, k.x - 6, k.y + 68);
    cairo_line_to(cr, k.x + 6, k.y + 68);
    cairo_close_path(cr);
    Rgb(cr, 0xF0C040);
    cairo_fill(cr);
    Text(cr, k.caption, k.x - 42, k.y + 58, 15, 0xE8E8E8, 2, true);
  }
  Text(cr, "电阻箱", 58, 214, 20, 0xE8E8E8, 1, true);
  Text(cr, "0 ~ 9999.9 Ω", 58, 244, 12, 0xC8C8C8, 1, false);
  Post(cr, 446, 214, 14, kPostRed);
  Post(cr, 446, 270, 14, kPostBlack);
  Add("ResistanceBoxFace", 1, kBmp, kCopy, p);
}

// Entry d + 1: the ten digits round the ring, d at the bottom and (d + p) mod 10 in sector p,
// sectors 36 degrees apart from the bottom towards the right. Everything but the digits is
// pure black, because the window ORs the picture onto the face.
void Digits() {
  for (int d = 0; d <= 9; d++) {
    Pic p = NewPic(100, 100, kBlack);
    cairo_t* cr = p.cr;
    for (int s = 0; s < 10; s++) {
      const double a = Rad(90.0 - 36.0 * s);
      Text(cr, std::to_string((d + s) % 10), 49 + 42 * std::cos(a), 51.5 + 42 * std::sin(a), 15,
           s == 0 ? 0xFFE070 : 0xF0F0F0, 1, true);
    }
    Add("BoxDigitImages", d + 1, kGif, kOr, p);
  }
}

}  // namespace

void DrawBoxPictures() {
  PartPicture();
  Face();
  Digits();
}

}  // namespace gen

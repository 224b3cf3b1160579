// The multimeter: its body on the experiment area (slot 32) with the small range dials and zero
// screws copied over it, and the enlarged panel of the multimeter window with its large dials
// and screws. The dial pointers and the ring of range marks share DialAngle.
#include "gen.h"
#include "scale.h"

namespace gen {
namespace {

// Ohm scale: angle of R ohms on a centre-20 scale.
double OhmAngle(double r) { return 225.0 + 90.0 * 20.0 / (r + 20.0); }

const char* const kRangeText[21] = {"",     "OFF",  "×10k", "×1k", "×100", "×10", "×1",
                                    "2.5",  "10",   "50",   "250", "500",  "500", "250",
                                    "50",   "10",   "2.5",  "1",   "10",   "100", "1000"};

uint32_t GroupColour(int position) {
  if (position == 1) return 0xE0E0E0;
  if (position <= 6) return 0x50C878;   // ohms
  if (position <= 11) return 0xF08060;  // alternating volts
  if (position <= 16) return 0x70B0FF;  // direct volts
  return 0xF0D050;                      // direct milliamperes
}

// Ohm and direct-current scales about a pivot; r is the ohm arc's radius.
void MultimeterScales(cairo_t* cr, double cx, double cy, double r, double font, bool labels) {
  const double k = r / 180.0;
  // Ohm scale (green), ticks outward.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, Rad(225), Rad(315));
  Rgb(cr, 0x207040);
  cairo_set_line_width(cr, std::max(0.8, 1.4 * k));
  cairo_stroke(cr);
  const double ohms[] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 70, 100, 150,
                         200, 300, 500, 1000, 2000};
  const double majors[] = {0, 5, 10, 20, 50, 100, 200};
  for (double o : ohms) {
    bool major = false;
    for (double m : majors) major |= m == o;
    const double a = Rad(OhmAngle(o)), len = (major ? 10 : 5) * k;
    Line(cr, cx + r * std::cos(a), cy + r * std::sin(a), cx + (r + len) * std::cos(a),
         cy + (r + len) * std::sin(a), 0x207040, std::max(0.8, (major ? 1.6 : 1.0) * k));
    if (major && labels) {
      char t[16];
      std::snprintf(t, sizeof t, o >= 1000 ? "%gk" : "%g", o >= 1000 ? o / 1000 : o);
      Text(cr, t, cx + (r + 20 * k) * std::cos(a), cy + (r + 20 * k) * std::sin(a), font,
           0x207040, 1, true);
    }
  }
  {
    const double a = Rad(225);
    Line(cr, cx + r * std::cos(a), cy + r * std::sin(a), cx + (r + 10 * k) * std::cos(a),
         cy + (r + 10 * k) * std::sin(a), 0x207040, std::max(0.8, 1.6 * k));
    if (labels)
      Text(cr, "∞", cx + (r + 20 * k) * std::cos(a), cy + (r + 20 * k) * std::sin(a), font * 1.2,
           0x207040, 1, true);
    if (labels)
      Text(cr, "Ω", cx, cy - r - 32 * k, font * 1.3, 0x207040, 1, true);
  }
  // Direct-current scale, linear from 225 to 315 degrees, ticks inward.
  ScaleSpec s;
  s.cx = cx;
  s.cy = cy;
  s.a0 = 225;
  s.a1 = 315;
  s.r = r - 30 * k;
  const double rowGap = 17 * k;
  s.divisions = 50;
  s.majorEvery = 10;
  s.halfEvery = 5;
  s.minorLen = 5 * k;
  s.majorLen = 11 * k;
  s.lineWidth = std::max(0.7, 1.2 * k);
  s.fontSize = font;
  s.labelR = s.r - 20 * k;
  s.colour = 0x202020;
  if (labels) s.labels = {"0", "2", "4", "6", "8", "10"};
  DrawScale(cr, s);
  if (labels) {
    ScaleSpec s2 = s;
    s2.divisions = 5;
    s2.majorEvery = 1;
    s2.minorLen = s2.majorLen = 0;
    s2.labelR = s.labelR - rowGap;
    s2.labels = {"0", "10", "20", "30", "40", "50"};
    DrawScale(cr, s2);
    s2.labelR = s.labelR - 2 * rowGap;
    s2.labels = {"0", "50", "100", "150", "200", "250"};
    DrawScale(cr, s2);
  }
  // Mirror band.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - 14 * k, Rad(225), Rad(315));
  Rgb(cr, 0xB8C4D0);
  cairo_set_line_width(cr, 3 * k);
  cairo_stroke(cr);
}

// A range knob centred at (cx, cy): a disc with a raised bar whose arrow end points at the
// dial position.
void RangeKnob(cairo_t* cr, double cx, double cy, double r, int position) {
  FillCircle(cr, cx + r * 0.04, cy + r * 0.05, r, 0x101214);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.42, 0.44, 0.47);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.13, 0.14, 0.15);
  cairo_new_path(cr);
  Circle(cr, cx, cy, r * 0.96);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Grip teeth round the edge.
  for (int i = 0; i < 36; i++) {
    const double a = 2 * kPi * i / 36;
    Line(cr, cx + r * 0.86 * std::cos(a), cy + r * 0.86 * std::sin(a),
         cx + r * 0.95 * std::cos(a), cy + r * 0.95 * std::sin(a), 0x0A0A0C,
         std::max(0.6, r * 0.03));
  }
  // Raised bar across the knob, pointing at the position.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, Rad(DialAngle(position)));
  cairo_new_path(cr);
  RoundRect(cr, -r * 0.8, -r * 0.17, r * 1.6, r * 0.34, r * 0.12);
  cairo_pattern_t* b = cairo_pattern_create_linear(0, -r * 0.17, 0, r * 0.17);
  cairo_pattern_add_color_stop_rgb(b, 0, 0.55, 0.57, 0.6);
  cairo_pattern_add_color_stop_rgb(b, 1, 0.2, 0.21, 0.23);
  cairo_set_source(cr, b);
  cairo_fill(cr);
  cairo_pattern_destroy(b);
  // Pointer: a white arrow on the bar's outer end.
  cairo_new_path(cr);
  cairo_move_to(cr, r * 0.9, 0);
  cairo_line_to(cr, r * 0.55, -r * 0.11);
  cairo_line_to(cr, r * 0.55, r * 0.11);
  cairo_close_path(cr);
  Rgb(cr, 0xFFFFFF);
  cairo_fill(cr);
  Line(cr, r * 0.1, 0, r * 0.6, 0, 0xFFFFFF, std::max(1.0, r * 0.05));
  cairo_restore(cr);
}

// --- slot 32: the body ------------------------------------------------------------------------
void Body() {
  Pic p = NewPic(140, 251, kWhite);
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  RoundRect(cr, 0.5, 0.5, 139, 250, 12);
  Rgb(cr, kMultimeterBody);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x101214);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Scale window (the needle shows above y 73).
  cairo_new_path(cr);
  cairo_move_to(cr, 7, 73);
  cairo_line_to(cr, 7, 16);
  cairo_arc(cr, 16, 16, 9, kPi, 1.5 * kPi);
  cairo_line_to(cr, 124, 7);
  cairo_arc(cr, 124, 16, 9, 1.5 * kPi, 2 * kPi);
  cairo_line_to(cr, 133, 73);
  cairo_close_path(cr);
  Rgb(cr, 0xFBFAF0);
  cairo_fill(cr);
  MultimeterScales(cr, 69, 85, 55, 6, false);
  Text(cr, "Ω", 30, 30, 8, 0x207040, 1, true);
  Text(cr, "V mA", 69, 64, 7, 0x202020, 1, true);
  // Ring of range marks round the dial (centre (69, 158)), outside the dial's square.
  for (int pos = 1; pos <= 20; pos++) {
    const double a = Rad(DialAngle(pos));
    Line(cr, 69.5 + 46 * std::cos(a), 158.5 + 46 * std::sin(a), 69.5 + 52 * std::cos(a),
         158.5 + 52 * std::sin(a), GroupColour(pos), 2.5);
  }
  // Sockets.
  for (int i = 0; i < 2; i++) {
    const double x = i == 0 ? 41 : 98;
    FillCircle(cr, x, 211, 8, 0x101214);
    FillCircle(cr, x, 211, 6, i == 0 ? 0x303030 : 0xB02020);
    FillCircle(cr, x, 211, 2.5, 0x000000);
  }
  Text(cr, "−  COM", 41, 226, 7, 0xE0E0E0, 1, true);
  Text(cr, "+", 98, 226, 8, 0xE0E0E0, 1, true);
  Text(cr, "多用电表", 70, 241, 9, 0xE0E0E0, 1, true);
  Add("ComponentPictures", 32, kJpeg, kCopy, p);
}

void SmallDialsAndScrews() {
  for (int pos = 1; pos <= 20; pos++) {
    Pic d = NewPic(65, 64, kMultimeterBody);
    RangeKnob(d.cr, 32, 32, 29, pos);
    Add("MultimeterDialPictures", pos, kGif, kCopy, d);
  }
  for (int f = 1; f <= 10; f++) {
    const double slot = 18.0 * (f - 1) - 45;
    Pic s = NewPic(17, 16, kMultimeterBody);
    ScrewHead(s.cr, 8.5, 8, 7, slot);
    Add("MultimeterScrewPictures", f, kGif, kCopy, s);
    Pic big = NewPic(50, 50, kMultimeterBody);
    FillCircle(big.cr, 25, 25, 24, 0x1A1C1E);
    ScrewHead(big.cr, 25, 25, 20, slot);
    Add("PanelScrewImages", f, kGif, kCopy, big);
  }
}

// --- the multimeter window's panel ------------------------------------------------------------
void Panel() {
  Pic p = NewPic(420, 612, kMultimeterBody);
  cairo_t* cr = p.cr;
  // Scale window; the needle (pivot (209, 256), 200 long) shows above y 218.
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 218);
  cairo_line_to(cr, 14, 34);
  cairo_arc(cr, 34, 34, 20, kPi, 1.5 * kPi);
  cairo_line_to(cr, 386, 14);
  cairo_arc(cr, 386, 34, 20, 1.5 * kPi, 2 * kPi);
  cairo_line_to(cr, 406, 218);
  cairo_close_path(cr);
  Rgb(cr, 0xFBFAF0);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x101214);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  MultimeterScales(cr, 209, 256, 176, 11, true);
  Text(cr, "DC V · mA", 209, 205, 13, 0x202020, 1, true);
  // Pivot cover and the zero-screw well.
  FillRoundRect(cr, 120, 222, 180, 26, 12, 0x1A1C1E, 0x0A0A0C);
  FillCircle(cr, 207, 287, 27, 0x1A1C1E);
  Text(cr, "机械调零", 140, 287, 11, 0xD0D0D0, 1, true);
  // Ohm-zero knob (centre (335, 371)); it has no picture of its own.
  FillCircle(cr, 335, 371, 34, 0x101214);
  cairo_pattern_t* g = cairo_pattern_create_radial(325, 361, 3, 335, 371, 32);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.5, 0.52, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.17, 0.18);
  cairo_new_path(cr);
  Circle(cr, 335, 371, 31);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Line(cr, 335, 347, 335, 395, 0x0A0A0C, 6);
  Line(cr, 335, 349, 335, 393, 0x6A6E72, 3);
  Text(cr, "Ω调零", 335, 418, 12, 0xD0D0D0, 1, true);
  // Ring of range marks round the dial (centre (210, 477)), outside the dial's square.
  const double dcx = 210, dcy = 477;
  for (int pos = 1; pos <= 20; pos++) {
    const double deg = DialAngle(pos), a = Rad(deg);
    const double edge = 93.0 / std::max(std::fabs(std::cos(a)), std::fabs(std::sin(a)));
    const double r0 = std::min(edge + 4, 128.0);
    Line(cr, dcx + r0 * std::cos(a), dcy + r0 * std::sin(a), dcx + (r0 + 7) * std::cos(a),
         dcy + (r0 + 7) * std::sin(a), GroupColour(pos), 2.5);
    const double rt = r0 + 20;
    Text(cr, kRangeText[pos], dcx + rt * std::cos(a), dcy + rt * std::sin(a), 11,
         GroupColour(pos), 1, true);
  }
  struct Group { const char* text; double deg, r; int pos; };
  const Group groups[] = {{"Ω", 45, 168, 2}, {"V—", 197, 172, 12}, {"mA", 300, 150, 17}};
  for (const Group& gr : groups)
    Text(cr, gr.text, dcx + gr.r * std::cos(Rad(gr.deg)), dcy + gr.r * std::sin(Rad(gr.deg)),
         15, GroupColour(gr.pos), 1, true);
  Text(cr, "V~", 66, 600, 15, GroupColour(7), 1, true);
  // Sockets at the bottom corners.
  FillCircle(cr, 40, 580, 14, 0x101214);
  FillCircle(cr, 40, 580, 10, 0x303030);
  FillCircle(cr, 380, 580, 14, 0x101214);
  FillCircle(cr, 380, 580, 10, 0xB02020);
  Text(cr, "COM", 40, 556, 11, 0xD0D0D0, 1, true);
  Text(cr, "+", 380, 556, 13, 0xD0D0D0, 1, true);
  Add("MultimeterPanelBackground", 1, kJpeg, kCopy, p);

  for (int pos = 1; pos <= 20; pos++) {
    Pic d = NewPic(186, 186, kMultimeterBody);
    RangeKnob(d.cr, 93, 93, 90, pos);
    Add("PanelDialImages", pos, kGif, kCopy, d);
  }
}

}  // namespace

void DrawMultimeterPictures() {
  Body();
  SmallDialsAndScrews();
  Panel();
}

}  // namespace gen

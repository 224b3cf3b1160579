// ComponentPictures: the parts on the experiment area, slot by slot (meters, the multimeter and
// the resistance box are drawn with their own pictures in the other files). Terminal posts
// stand exactly on the terminal points the hit test uses.
#include <array>
#include <functional>

#include "gen.h"

namespace gen {
namespace {

// This overload puts the slot first and always targets ComponentPictures. Add(slot, ...) calls in
// this file resolve to it; gen::Add is written out where the full form is needed.
void Add(int slot, Format f, Mode m, Pic& p) { gen::Add("ComponentPictures", slot, f, m, p); }

// Cap colour for a terminal: red for "+" ("∧"), black for "−" ("∨").
constexpr uint32_t kPlus = kPostRed;
constexpr uint32_t kMinus = kPostBlack;

// A 5-wide dark line is drawn first and a 3-wide light line over the same path, leaving a
// one-pixel dark edge on each side. The round cap stays set on cr for whatever is drawn
// afterwards.
void Strip(cairo_t* cr, double x1, double y1, double x2, double y2) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Line(cr, x1, y1, x2, y2, 0x8A6A2A, 5);
  Line(cr, x1, y1, x2, y2, 0xC9A24E, 3);
}

// --- 1, 2: high-energy battery, upright -------------------------------------------------------
void Battery(int slot, bool plusLeft) {
  // Both posts stand on the top edge at x 21 and 54. plusLeft swaps the printed signs and the cap
  // colours together, so the "+" mark always sits under the red cap.
  Pic p = NewPic(75, 110, kWhite);
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  RoundRect(cr, 5.5, 10.5, 64, 98, 6);
  HorizontalGradient(cr, 5, 70, 0x1E4C8C, 0x3E7CC8);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x12305A);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_new_path(cr);
  RoundRect(cr, 5.5, 10.5, 64, 10, 4);
  Rgb(cr, 0x202830);
  cairo_fill(cr);
  // Label band.
  cairo_new_path(cr);
  cairo_rectangle(cr, 6, 40, 63, 34);
  HorizontalGradient(cr, 6, 69, 0xD8B030, 0xF4D870);
  cairo_fill(cr);
  Text(cr, "高能", 37.5, 50, 12, 0x1E3050, 1, true);
  Text(cr, "电池", 37.5, 65, 12, 0x1E3050, 1, true);
  Text(cr, plusLeft ? "+" : "−", 21, 27, 13, 0xFFFFFF, 1, true);
  Text(cr, plusLeft ? "−" : "+", 54, 27, 13, 0xFFFFFF, 1, true);
  Post(cr, 21, 5, 5, plusLeft ? kPlus : kMinus);
  Post(cr, 54, 5, 5, plusLeft ? kMinus : kPlus);
  Add(slot, kGif, kCopy, p);
}

// --- 3, 4: knife switch -----------------------------------------------------------------------
void KnifeSwitch(int slot, bool closed) {
  // The posts are at (23, 62) and (129, 62), and the blade pivots at (42, 47) above the left hinge
  // block.
  Pic p = NewPic(153, 80, kWhite);
  cairo_t* cr = p.cr;
  WoodBoard(cr, 1, 24, 151, 55);
  Strip(cr, 23, 62, 42, 48);
  Strip(cr, 129, 62, 112, 48);
  // Hinge and clip.
  FillRoundRect(cr, 36, 42, 12, 12, 2, 0xB8B8C0, 0x505058);
  FillRoundRect(cr, 106, 42, 12, 12, 2, 0xB8B8C0, 0x505058);
  Line(cr, 108, 42, 108, 54, 0x505058, 1.5);
  Line(cr, 116, 42, 116, 54, 0x505058, 1.5);
  Post(cr, 23, 62, 8, kPostBrass);
  Post(cr, 129, 62, 8, kPostBrass);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (closed) {
    Line(cr, 42, 47, 126, 47, 0x606068, 6);
    Line(cr, 42, 46, 126, 46, 0xD8D8E0, 3);
    // When closed, the handle covers the blade's far end beyond the clip at x 106 to 118.
    FillRoundRect(cr, 124, 40, 22, 13, 5, 0x202020, 0x000000);
  } else {
    Line(cr, 42, 47, 96, 8, 0x606068, 6);
    Line(cr, 42, 46, 96, 7, 0xD8D8E0, 3);
    cairo_save(cr);
    cairo_translate(cr, 101, 5);
    // The rotation atan2(−39, 54) equals the open blade's direction from (42, 47) to (96, 8). The
    // handle, placed just past the blade tip at (101, 5), therefore lines up with the blade.
    cairo_rotate(cr, std::atan2(-39.0, 54.0));
    FillRoundRect(cr, -4, -6, 22, 12, 5, 0x202020, 0x000000);
    cairo_restore(cr);
  }
  // The pivot rivet is drawn last so it sits on top of the blade in both states.
  FillCircle(cr, 42, 47, 3, 0x404048);
  Add(slot, kGif, kCopy, p);
}

// --- lamps: 5-10 (JPEG) and the temperature-dependent lamp 57-62 (GIF) --------------------------
void Lamp(int slot, int level, bool thermal) {
  // level 0 is off, levels 1 to 4 are lit with growing brightness, and level 5 is burnt out. The
  // thermal lamp differs in its base board, bulb shape, height and file format.
  Pic p = NewPic(153, 113, kWhite);
  cairo_t* cr = p.cr;
  const double cx = 76, cy = thermal ? 34 : 36;
  const bool burnt = level == 5;
  // Glow round the bulb, growing with the level.
  if (level >= 1 && level <= 4) {
    // The glow grows with the level. Level 1 gives radius 39 and centre alpha 0.43; level 4 gives
    // radius 66 and alpha 0.97.
    const double r = 30 + level * 9;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 8, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.95, 0.55, 0.25 + 0.18 * level);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.95, 0.55, 0.0);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Base board with its posts and the socket strips.
  if (thermal) {
    cairo_new_path(cr);
    RoundRect(cr, 1.5, 76.5, 150, 35, 4);
    VerticalGradient(cr, 76, 112, 0x7A9A8A, 0x4E6E60);
    cairo_fill(cr);
    Text(cr, "t°", 140, 84, 10, 0xFFFFFF, 1, true);
  } else {
    WoodBoard(cr, 1, 76, 151, 36);
  }
  // Both lamp styles share the same strips and posts at (22, 96) and (128, 96).
  Strip(cr, 22, 96, 62, 90);
  Strip(cr, 128, 96, 90, 90);
  Post(cr, 22, 96, 9, kPostBrass);
  Post(cr, 128, 96, 9, kPostBrass);
  // Socket.
  cairo_new_path(cr);
  RoundRect(cr, 58.5, 70.5, 35, 22, 4);
  HorizontalGradient(cr, 58, 94, 0x1A1A1A, 0x505050);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 64, 56, 24, 15);
  HorizontalGradient(cr, 64, 88, 0x8C8C90, 0xE0E0E4);
  cairo_fill(cr);
  for (int i = 0; i < 3; i++) Line(cr, 64, 59 + i * 4, 88, 61 + i * 4, 0x707074, 1);
  // Glass.
  uint32_t glass = 0xDCE6F0, rim = 0x8090A0;
  // The glass and rim are mixed toward the brighter colour by level / 4, which runs 0.25 to 1 over
  // the lit levels. The burnt case below overrides both colours.
  if (level >= 1 && level <= 4) {
    glass = Mix(0xFFF4C0, 0xFFFFF0, level / 4.0);
    rim = Mix(0xC0A040, 0xF0D060, level / 4.0);
  }
  if (burnt) {
    glass = 0xB8BCC0;
    rim = 0x505458;
  }
  cairo_new_path(cr);
  if (thermal) {
    RoundRect(cr, cx - 17, cy - 30, 34, 58, 16);
  } else {
    // The arc starts at 120 and ends at 60 degrees, which is below its start, so cairo_arc wraps
    // round through the top for 300 degrees. The neck lines then close the bulb down to the socket
    // at y 57.
    cairo_arc(cr, cx, cy, 26, Rad(120), Rad(60));
    cairo_line_to(cr, 84, 57);
    cairo_line_to(cr, 68, 57);
    cairo_close_path(cr);
  }
  // The highlight's centre sits above and to the left of the bulb centre, so the glass looks lit
  // from the upper left.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 8, cy - 10, 2, cx, cy, 30);
  uint32_t hi = Mix(glass, 0xFFFFFF, 0.7);
  cairo_pattern_add_color_stop_rgb(g, 0, ((hi >> 16) & 255) / 255.0, ((hi >> 8) & 255) / 255.0,
                                   (hi & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, ((glass >> 16) & 255) / 255.0,
                                   ((glass >> 8) & 255) / 255.0, (glass & 255) / 255.0);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Rgb(cr, rim);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (burnt) {
    // Soot on the top of the glass.
    cairo_pattern_t* s = cairo_pattern_create_radial(cx, cy - 16, 2, cx, cy - 10, 24);
    cairo_pattern_add_color_stop_rgba(s, 0, 0.15, 0.12, 0.1, 0.85);
    cairo_pattern_add_color_stop_rgba(s, 1, 0.15, 0.12, 0.1, 0.0);
    cairo_new_path(cr);
    Circle(cr, cx, cy - 6, 24);
    cairo_set_source(cr, s);
    cairo_fill(cr);
    cairo_pattern_destroy(s);
  }
  // Filament on two supports.
  Line(cr, 72, 57, 68, cy + 2, 0x707070, 1.2);
  Line(cr, 80, 57, 84, cy + 2, 0x707070, 1.2);
  // The filament is grey when off, near black when burnt, and mixed from orange toward white as
  // the level rises.
  uint32_t wire = level == 0 ? 0x505050 : burnt ? 0x303030 : Mix(0xFF9A20, 0xFFFFE0, level / 4.0);
  cairo_new_path(cr);
  cairo_move_to(cr, 68, cy + 2);
  // The coil is a sine of amplitude 3 from x 68 to 84, with 6 turns over 48 segments.
  const int turns = 6;
  for (int i = 0; i <= turns * 8; i++) {
    double t = double(i) / (turns * 8);
    // When burnt, points with t between 0.45 and 0.6 (i from 22 to 28) are skipped. A move_to
    // opens a gap in the path and lands where the right half resumes, near the 5-pixel sag that
    // the right end starts with.
    if (burnt && t > 0.45 && t < 0.6) {
      cairo_move_to(cr, 68 + 16 * 0.6, cy + 2 - 3 * std::sin(2 * kPi * turns * 0.6) + 5);
      continue;
    }
    double x = 68 + 16 * t, y = cy + 2 - 3 * std::sin(2 * kPi * turns * t);
    // The broken ends sag. The left end drops by up to 0.15 × 40 = 6 pixels; the right end starts
    // 4.95 pixels low and rises back to the coil by t = 0.75.
    if (burnt && t > 0.3 && t <= 0.45) y += (t - 0.3) * 40;
    if (burnt && t >= 0.6 && t < 0.75) y += (0.75 - t) * 33;
    cairo_line_to(cr, x, y);
  }
  Rgb(cr, wire);
  // A lit filament thickens with the level: level 4 gives 1.2 + 1.2 = 2.4.
  cairo_set_line_width(cr, level >= 1 && !burnt ? 1.2 + 0.3 * level : 1.2);
  cairo_stroke(cr);
  if (level >= 1 && !burnt) {
    // The white core glow round the filament's centre grows from radius 11 at level 1 to 20 at
    // level 4.
    cairo_pattern_t* c = cairo_pattern_create_radial(cx, cy + 2, 1, cx, cy + 2, 8 + 3 * level);
    cairo_pattern_add_color_stop_rgba(c, 0, 1, 1, 0.9, 0.5 + 0.12 * level);
    cairo_pattern_add_color_stop_rgba(c, 1, 1, 1, 0.8, 0);
    cairo_new_path(cr);
    Circle(cr, cx, cy + 2, 8 + 3 * level);
    cairo_set_source(cr, c);
    cairo_fill(cr);
    cairo_pattern_destroy(c);
  }
  if (burnt) {
    // A crack in the glass.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 14, cy - 20);
    cairo_line_to(cr, cx + 9, cy - 12);
    cairo_line_to(cr, cx + 15, cy - 7);
    cairo_line_to(cr, cx + 10, cy + 1);
    Rgb(cr, 0x202020);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The thermal lamp picture goes out as GIF and the ordinary lamp as JPEG.
  Add(slot, thermal ? kGif : kJpeg, kCopy, p);
}

// --- 11: resistor, conventional style ---------------------------------------------------------
void ResistorPlain() {
  Pic p = NewPic(119, 24, kWhite);
  cairo_t* cr = p.cr;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // The left lead stays at y 12.5. The right lead runs along at 12.5 and then steps up to y 10.5
  // for its last 7 pixels.
  Line(cr, 0, 12.5, 32, 12.5, kLeadMetal, 3);
  cairo_new_path(cr);
  cairo_move_to(cr, 86, 12.5);
  cairo_line_to(cr, 108, 12.5);
  cairo_line_to(cr, 112, 10.5);
  cairo_line_to(cr, 119, 10.5);
  Rgb(cr, kLeadMetal);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The body is drawn after the leads, so it covers their inner ends.
  RoundRect(cr, 30.5, 4.5, 58, 16, 7);
  VerticalGradient(cr, 4, 21, 0xF0D8A8, 0xC8A070);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x8A6A40);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const uint32_t bands[] = {0x8B4513, 0x000000, 0xD02020, 0xD4AF37};
  const double bx[] = {40, 48, 56, 74};
  for (int i = 0; i < 4; i++) {
    cairo_new_path(cr);
    cairo_rectangle(cr, bx[i], 5, 4, 15);
    Rgb(cr, bands[i]);
    cairo_fill(cr);
  }
  Add(11, kGif, kCopy, p);
}

// --- 12, 13: rheostat body and slider --------------------------------------------------------
void Rheostat() {
  Pic p = NewPic(208, 73, kWhite);
  cairo_t* cr = p.cr;
  // Base rail and end blocks.
  FillRoundRect(cr, 4.5, 62.5, 199, 9, 2, 0x3A5A48, 0x203428);
  // The end blocks sit at x 0.5 and 188.5, each 19 wide, and hold up the slider rod.
  for (double x : {0.5, 188.5}) {
    cairo_new_path(cr);
    RoundRect(cr, x, 4.5, 19, 68, 3);
    HorizontalGradient(cr, x, x + 19, 0x4E7A62, 0x2E5040);
    cairo_fill_preserve(cr);
    Rgb(cr, 0x1C3026);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Ceramic tube with its winding between the two winding posts.
  cairo_new_path(cr);
  cairo_rectangle(cr, 19, 28, 170, 26);
  VerticalGradient(cr, 28, 54, 0xF4F0E6, 0xB8B0A0);
  cairo_fill(cr);
  // The winding is drawn as slanted strokes every 2.2 pixels, only between x 60 and 164.
  for (double x = 60; x < 164; x += 2.2) {
    Line(cr, x, 28.5, x + 1.6, 53.5, 0xB06A30, 1.1);
  }
  VerticalGradient(cr, 28, 54, 0xFFFFFF, 0x000000);
  cairo_new_path(cr);
  cairo_rectangle(cr, 60, 28, 104, 26);
  // A translucent overlay, light at the top and dark at the bottom, rounds the look of the wound
  // part of the tube.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 28, 0, 54);
  cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(shade, 0.5, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.25);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // Clamp bands at the winding ends.
  for (double x : {59.0, 164.0}) FillRoundRect(cr, x - 4, 27, 8, 28, 2, 0xB0B0B8, 0x505058);
  // Slider rod on top of the end blocks.
  cairo_new_path(cr);
  cairo_rectangle(cr, 9, 10, 192, 5);
  VerticalGradient(cr, 10, 15, 0xE8E8F0, 0x707078);
  cairo_fill(cr);
  // The rod-end posts are at (9, 12) and (200, 12). The winding posts are at (59, 40) and (164,
  // 40), on the same x as the clamp bands.
  Post(cr, 9, 12, 7, kPostBrass);
  Post(cr, 200, 12, 7, kPostBrass);
  Post(cr, 59, 40, 7, kPostBrass);
  Post(cr, 164, 40, 7, kPostBrass);
  Add(12, kGif, kCopy, p);

  // The slider is its own picture, 33 by 32. Its contact spring tapers to a tip between x 15.5 and
  // 17.5 at y 31.
  Pic s = NewPic(33, 32, kWhite);
  cr = s.cr;
  // Contact spring down to the winding (contact at x 16).
  cairo_new_path(cr);
  cairo_move_to(cr, 11, 18);
  cairo_line_to(cr, 22, 18);
  cairo_line_to(cr, 17.5, 31);
  cairo_line_to(cr, 15.5, 31);
  cairo_close_path(cr);
  Rgb(cr, 0xC89640);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x6A4A18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Block round the rod and the grip on top.
  cairo_new_path(cr);
  RoundRect(cr, 3.5, 7.5, 26, 12, 2);
  VerticalGradient(cr, 7, 20, 0xE0E0E8, 0x606068);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x404048);
  cairo_stroke(cr);
  cairo_new_path(cr);
  RoundRect(cr, 7.5, 0.5, 18, 9, 4);
  VerticalGradient(cr, 0, 10, 0x3A6AD0, 0x1A3A80);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x10204A);
  cairo_stroke(cr);
  gen::Add("ComponentPictures", 13, kGif, kWhiteTransparent, s);
}

// --- 14-17: motor with a fan ------------------------------------------------------------------
void Motor(int slot, int frame) {
  // frame runs 0 to 3. The posts are minus at (28, 89) and plus at (104, 103), and the strips end
  // at those same points.
  Pic p = NewPic(165, 118, kWhite);
  cairo_t* cr = p.cr;
  WoodBoard(cr, 1, 66, 163, 51);
  Strip(cr, 28, 89, 58, 84);
  Strip(cr, 104, 103, 98, 86);
  // Motor can, standing.
  cairo_new_path(cr);
  cairo_rectangle(cr, 56, 42, 50, 44);
  HorizontalGradient(cr, 56, 106, 0x7A1E1E, 0xD04A3A);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The scale turns the unit arc from 0 to π into the lower half of an ellipse, 50 wide and 12
  // high, centred at (81, 86). The path is kept through cairo_restore, and the gradient source is
  // then set in unscaled coordinates.
  cairo_save(cr);
  cairo_translate(cr, 81, 86);
  cairo_scale(cr, 25, 6);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  HorizontalGradient(cr, 56, 106, 0x7A1E1E, 0xD04A3A);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  // The same scaling draws the full silver ellipse of the can's top at y 42.
  cairo_translate(cr, 81, 42);
  cairo_scale(cr, 25, 6);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  Rgb(cr, 0xC0C0C8);
  cairo_fill(cr);
  Text(cr, "M", 81, 66, 16, 0xFFFFFF, 1, true);
  // Shaft and fan (seen from above at a slant); three blades, 30 degrees further each frame.
  Line(cr, 81, 42, 81, 22, 0x606068, 3);
  // squash 0.34 flattens the fan's vertical extent, so the disc of blades reads as tilted.
  const double fx = 81, fy = 21, R = 50, squash = 0.34;
  for (int b = 0; b < 3; b++) {
    // The three blades are 120 degrees apart and each frame turns them 30 degrees. Frames 0 to 3
    // thus cover one 120-degree repeat.
    double a0 = Rad(frame * 30.0 + b * 120.0);
    cairo_new_path(cr);
    for (int i = 0; i <= 20; i++) {
      // Blade outline in the fan's plane: a rounded paddle.
      double t = i / 20.0;
      double ang = a0 - 0.32 + 0.64 * t;
      double rr = R * (0.95 - 0.1 * std::fabs(t - 0.5));
      double x = fx + rr * std::cos(ang), y = fy + squash * rr * std::sin(ang);
      if (i == 0) {
        cairo_move_to(cr, fx + 6 * std::cos(a0 - 0.5), fy + squash * 6 * std::sin(a0 - 0.5));
      }
      cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, fx + 6 * std::cos(a0 + 0.5), fy + squash * 6 * std::sin(a0 + 0.5));
    cairo_close_path(cr);
    // The first blade is a darker blue than the other two, which makes the turn between frames
    // visible.
    Rgb(cr, b == 0 ? 0x2F7AD8 : 0x4C98F0, 0.92);
    cairo_fill_preserve(cr);
    Rgb(cr, 0x1A3C70);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, fx, fy);
  // The hub is an ellipse 7 wide and 7 × 0.34 + 1 ≈ 3.4 high.
  cairo_scale(cr, 7, 7 * squash + 1);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  Rgb(cr, 0x303038);
  cairo_fill(cr);
  Post(cr, 28, 89, 8, kMinus);
  Post(cr, 104, 103, 8, kPlus);
  Add(slot, kGif, kCopy, p);
}

// --- 23-30: rows of dry cells -----------------------------------------------------------------
void DryCells(int slot, int n, bool plusLeft) {
  // Each cell takes 72 pixels of width. When the plus end is on the right, the whole row is drawn
  // in the same local layout and then mirrored by x → 72n − x.
  Pic p = NewPic(72 * n, 34, kWhite);
  cairo_t* cr = p.cr;
  if (!plusLeft) {
    cairo_translate(cr, 72 * n, 0);
    cairo_scale(cr, -1, 1);
  }
  for (int i = 0; i < n; i++) {
    const double x = 72 * i;
    // Plus cap (brass nub) on the left end, zinc disc on the right end.
    cairo_new_path(cr);
    RoundRect(cr, x, 12, 7, 10, 2);
    Rgb(cr, kPostBrass);
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundRect(cr, x + 5.5, 2.5, 62, 29, 4);
    VerticalGradient(cr, 2, 32, 0x3A8A3A, 0x14401A);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 6, 8, 61, 9);
    VerticalGradient(cr, 8, 17, 0xF2D060, 0xC89A20);
    cairo_fill(cr);
    cairo_save(cr);
    if (!plusLeft) {
      // Keep the text readable in the turned-round row.
      cairo_translate(cr, 2 * x + 72, 0);
      cairo_scale(cr, -1, 1);
      Text(cr, "1号电池", x + 36, 12.5, 8, 0x203020, 1, true);
      Text(cr, "−", x + 11, 24, 11, 0xFFFFFF, 1, true);
      Text(cr, "+", x + 58, 24, 11, 0xFFFFFF, 1, true);
    } else {
      Text(cr, "1号电池", x + 36, 12.5, 8, 0x203020, 1, true);
      Text(cr, "+", x + 14, 24, 11, 0xFFFFFF, 1, true);
      Text(cr, "−", x + 61, 24, 11, 0xFFFFFF, 1, true);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The zinc end fills x + 66 to 72, with a 4-wide lead tab on its outer edge.
    cairo_rectangle(cr, x + 66, 4, 6, 26);
    HorizontalGradient(cr, x + 66, x + 72, 0xC8CCD2, kLeadMetal);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 68, 12, 4, 10);
    Rgb(cr, kLeadMetal);
    cairo_fill(cr);
  }
  Add(slot, kGif, kWhiteTransparent, p);
}

// --- 33-36: double-throw switch ---------------------------------------------------------------
void DoubleThrow(int slot, int state) {
  Pic p = NewPic(206, 80, kWhite);
  cairo_t* cr = p.cr;
  WoodBoard(cr, 1, 24, 204, 55);
  Strip(cr, 23, 62, 50, 46);
  Strip(cr, 182, 62, 138, 46);
  Strip(cr, 94, 67, 94, 46);
  for (double x : {50.0, 138.0}) {
    FillRoundRect(cr, x - 6, 40, 12, 12, 2, 0xB8B8C0, 0x505058);
    Line(cr, x - 3, 40, x - 3, 52, 0x505058, 1.5);
    Line(cr, x + 3, 40, x + 3, 52, 0x505058, 1.5);
  }
  FillRoundRect(cr, 88, 40, 12, 12, 2, 0xB8B8C0, 0x505058);
  Post(cr, 23, 62, 8, kPostBrass);
  Post(cr, 94, 67, 8, kPostBrass);
  Post(cr, 182, 62, 8, kPostBrass);
  // Lever: 0 raised over the left, 1 closed left, 2 raised over the right, 3 closed right.
  const double ends[4][2] = {{66, 8}, {42, 46}, {122, 8}, {146, 46}};
  const double ex = ends[state][0], ey = ends[state][1];
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Line(cr, 94, 46.5, ex, ey + 0.5, 0x606068, 6);
  Line(cr, 94, 45.5, ex, ey - 0.5, 0xD8D8E0, 3);
  // len is non-zero for every entry in the table. Example, state 1: the end is (42, 46), dx = −52
  // and dy = 0, so the handle is centred 6 pixels beyond at (36, 46) and turned by π.
  const double dx = ex - 94, dy = ey - 46, len = std::hypot(dx, dy);
  cairo_save(cr);
  cairo_translate(cr, ex + dx / len * 6, ey + dy / len * 6);
  cairo_rotate(cr, std::atan2(dy, dx));
  FillRoundRect(cr, -8, -6, 18, 12, 5, 0x202020, 0x000000);
  cairo_restore(cr);
  // The pivot rivet is drawn last so it covers the lever's inner end.
  FillCircle(cr, 94, 46, 3, 0x404048);
  Add(slot, kGif, kCopy, p);
}

// --- 37: electric bell ------------------------------------------------------------------------
void Bell() {
  Pic p = NewPic(154, 121, kWhite);
  cairo_t* cr = p.cr;
  WoodBoard(cr, 1, 4, 152, 116);
  // Gong.
  cairo_pattern_t* g = cairo_pattern_create_radial(40, 36, 4, 48, 44, 34);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.78, 0.8, 0.84);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.47, 0.52);
  cairo_new_path(cr);
  Circle(cr, 48, 44, 32);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Rgb(cr, 0x404048);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  FillCircle(cr, 48, 44, 5, 0x707078);
  // Electromagnet: two coils on a yoke.
  FillRoundRect(cr, 92, 80, 46, 8, 2, 0x606068, 0x303038);
  for (double x : {96.0, 118.0}) {
    cairo_new_path(cr);
    RoundRect(cr, x, 44, 18, 36, 3);
    HorizontalGradient(cr, x, x + 18, 0x8A4A14, 0xE08A3A);
    cairo_fill(cr);
    for (double y = 47; y < 78; y += 3) Line(cr, x, y, x + 18, y, 0x7A3A0A, 0.6);
  }
  // Armature, hammer arm and clapper.
  FillRoundRect(cr, 92, 36, 48, 7, 2, 0x909098, 0x404048);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Line(cr, 94, 39, 76, 46, 0x505058, 3);
  FillCircle(cr, 74, 47, 6, 0x303038);
  FillCircle(cr, 72, 45, 2, 0x9090A0);
  // Wires to the posts.
  Strip(cr, 62, 105, 100, 88);
  Strip(cr, 89, 105, 130, 88);
  // The two posts at (62, 105) and (89, 105) are the ends of the wire strips that run to the
  // coils.
  Post(cr, 62, 105, 8, kPostBrass);
  Post(cr, 89, 105, 8, kPostBrass);
  Add(37, kJpeg, kCopy, p);
}

// --- 38-49: light-emitting diodes -------------------------------------------------------------
void Led(int slot, int colour, int polarity, bool lit) {
  Pic p = NewPic(100, 158, kWhite);
  cairo_t* cr = p.cr;
  // colour selects red, yellow or blue by index 0 to 2.
  const uint32_t base[3] = {0xE02418, 0xF2C400, 0x2266F0};
  const uint32_t c = base[colour];
  if (lit) {
    cairo_pattern_t* g = cairo_pattern_create_radial(50, 52, 10, 50, 52, 50);
    double r = ((c >> 16) & 255) / 255.0, gg = ((c >> 8) & 255) / 255.0, b = (c & 255) / 255.0;
    cairo_pattern_add_color_stop_rgba(g, 0, r, gg, b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, r, gg, b, 0.0);
    cairo_new_path(cr);
    Circle(cr, 50, 52, 50);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Stand the legs pass through.
  FillRoundRect(cr, 22.5, 100.5, 55, 12, 3, 0xD8D8DC, 0x808088);
  // Legs: the long one is the "∧" (anode) leg.
  const double longX = polarity == 0 ? 42 : 60, shortX = polarity == 0 ? 58 : 43;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  Line(cr, longX + 0.5, 88, longX + 0.5, 158, kLeadMetal, 3);
  Line(cr, shortX + 0.5, 88, shortX + 0.5, 144, kLeadMetal, 3);
  // Body: rim and dome.
  const uint32_t body = lit ? Mix(c, 0xFFFFFF, 0.35) : Mix(c, 0x000000, 0.35);
  cairo_new_path(cr);
  RoundRect(cr, 28.5, 82.5, 44, 8, 2);
  Rgb(cr, Mix(body, 0x000000, 0.15));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 50, 44, 19, kPi, 2 * kPi);
  cairo_line_to(cr, 69, 84);
  cairo_line_to(cr, 31, 84);
  cairo_close_path(cr);
  // The gradient runs left to right with its highlight 35% of the way across, all at alpha 0.95.
  cairo_pattern_t* g = cairo_pattern_create_linear(31, 0, 69, 0);
  uint32_t hi = Mix(body, 0xFFFFFF, lit ? 0.7 : 0.35);
  for (double stop : {0.0, 0.35, 1.0}) {
    uint32_t cc = stop == 0.35 ? hi : body;
    cairo_pattern_add_color_stop_rgba(g, stop, ((cc >> 16) & 255) / 255.0,
                                      ((cc >> 8) & 255) / 255.0, (cc & 255) / 255.0, 0.95);
  }
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Rgb(cr, Mix(c, 0x000000, 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Die inside.
  FillRoundRect(cr, 45, 58, 10, 6, 1, lit ? 0xFFFFF0 : 0x606060, 0x404040, 0.8);
  if (lit) FillCircle(cr, 50, 61, 5, 0xFFFFFF);
  Add(slot, kJpeg, kCopy, p);
}

// --- 50-55: lead accumulators in perspective --------------------------------------------------
struct Box3 { double x, y, w, h, dx, dy; };  // front face (x, y, w, h), depth vector (dx, dy)

// The box is drawn as an oblique projection: the right side and the top are the front's edges
// shifted by the depth vector (dx, dy). They are painted before the front, so the front overlaps
// their shared edges. A negative dy makes the depth run upward.
void Accumulator(cairo_t* cr, const Box3& b) {
  // Right side, top, front.
  cairo_new_path(cr);
  cairo_move_to(cr, b.x + b.w, b.y);
  cairo_line_to(cr, b.x + b.w + b.dx, b.y + b.dy);
  cairo_line_to(cr, b.x + b.w + b.dx, b.y + b.h + b.dy);
  cairo_line_to(cr, b.x + b.w, b.y + b.h);
  cairo_close_path(cr);
  Rgb(cr, 0x1E3A2A);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x0C1C12);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, b.x, b.y);
  cairo_line_to(cr, b.x + b.w, b.y);
  cairo_line_to(cr, b.x + b.w + b.dx, b.y + b.dy);
  cairo_line_to(cr, b.x + b.dx, b.y + b.dy);
  cairo_close_path(cr);
  Rgb(cr, 0x44444C);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x18181C);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_pattern_t* g = cairo_pattern_create_linear(b.x, 0, b.x + b.w, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.35, 0.55, 0.42, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.38, 0.28, 1);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Rgb(cr, 0x0C1C12);
  cairo_stroke(cr);
  // Acid level line and a label.
  Line(cr, b.x + 4, b.y + b.h * 0.3, b.x + b.w - 4, b.y + b.h * 0.3, 0x9CC0A8, 1);
  cairo_new_path(cr);
  cairo_rectangle(cr, b.x + b.w * 0.2, b.y + b.h * 0.45, b.w * 0.6, b.h * 0.22);
  Rgb(cr, 0xE8E0C8);
  cairo_fill(cr);
  // The font size is capped at 12. The boxes here are 105 to 124 wide, so w / 4 is always above 12
  // and the cap applies.
  Text(cr, "蓄电池", b.x + b.w / 2, b.y + b.h * 0.56, std::min(12.0, b.w / 4), 0x203020, 1,
       true);
}

// n is the number of cells, 1 to 3. turned swaps which outer pole is plus, and with it which cap
// colour it gets.
void Accumulators(int slot, int n, bool turned) {
  Pic p = NewPic(200, 200, kWhite);
  cairo_t* cr = p.cr;
  // Boxes from the back to the front; poles as (x, y, isPlus); links join inner poles.
  std::vector<Box3> boxes;
  struct Pole { double x, y; bool plus; };
  std::vector<Pole> poles;
  std::vector<std::array<double, 4>> links;
  if (n == 1) {
    boxes = {{1, 66, 124, 133, 25, -35}};
    poles = turned ? std::vector<Pole>{{39, 51, true}, {116, 63, false}}
                   : std::vector<Pole>{{115, 60, true}, {38, 48, false}};
  } else if (n == 2) {
    // The second box stands behind the first, to the right.
    boxes = {{50, 55, 105, 130, 16, -35}, {1, 69, 112, 130, 25, -35}};
    // The first two poles are the outer terminals. Every further pole is an inner one, and each
    // link joins a pair of inner poles of opposite sign.
    poles = turned ? std::vector<Pole>{{137, 49, true}, {116, 64, false}, {35, 52, true}, {90, 30, false}}
                   : std::vector<Pole>{{116, 60, true}, {138, 47, false}, {35, 52, false}, {90, 30, true}};
    links = {{35, 52, 90, 30}};
  } else {
    // Three boxes in a row going back, their tops stepping up.
    boxes = {{25, 35, 112, 130, 12, -17}, {13, 52, 112, 130, 12, -17}, {1, 69, 112, 130, 12, -17}};
    poles = turned ? std::vector<Pole>{{85, 23, true}, {115, 63, false}, {30, 61, true},
                                       {40, 44, false}, {100, 44, true}, {118, 27, false}}
                   : std::vector<Pole>{{115, 60, true}, {84, 21, false}, {30, 61, false},
                                       {40, 44, true}, {100, 44, false}, {118, 27, true}};
    links = {{30, 61, 40, 44}, {100, 44, 118, 27}};
  }
  for (const Box3& b : boxes) Accumulator(cr, b);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const auto& l : links) {
    Line(cr, l[0], l[1], l[2], l[3], 0x4A4A52, 6);
    Line(cr, l[0], l[1], l[2], l[3], 0xA8A8B0, 3);
  }
  // The red pole is "+", the black "-"; the outer poles stand on the terminal points.
  for (size_t i = 0; i < poles.size(); i++)
    Post(cr, poles[i].x, poles[i].y, i < 2 ? 7 : 6, poles[i].plus ? kPlus : kMinus);
  Add(slot, kJpeg, kWhiteTransparent, p);
}

// --- 56: terminal post ------------------------------------------------------------------------
void TerminalPost() {
  Pic p = NewPic(140, 75, kWhite);
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  RoundRect(cr, 30.5, 10.5, 84, 56, 6);
  VerticalGradient(cr, 10, 67, 0x5A5A62, 0x2A2A30);
  cairo_fill(cr);
  cairo_new_path(cr);
  RoundRect(cr, 34.5, 13.5, 76, 48, 5);
  VerticalGradient(cr, 13, 62, 0x707078, 0x3A3A42);
  cairo_fill(cr);
  Post(cr, 72, 35, 15, kPostRed);
  Add(56, kJpeg, kCopy, p);
}

// --- 63-65: resistance test stand -------------------------------------------------------------
void TestStand() {
  // The picture is 578 by 48. Slot 63 holds the bench with its ruler, while slots 64 and 65 hold
  // the two clips drawn by the lambda below.
  Pic p = NewPic(578, 48, kWhite);
  cairo_t* cr = p.cr;
  WoodBoard(cr, 0, 6, 578, 40);
  // Ruler strip: 0 cm at the left jaw's leftmost place (x 49), 5.8625 pixels a centimetre.
  cairo_new_path(cr);
  cairo_rectangle(cr, 44, 27, 494, 17);
  Rgb(cr, 0xF6F0DC);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x8A7A50);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int cm = 0; cm <= 82; cm++) {
    // Flooring and adding 0.5 centres each 1-pixel tick on a pixel column, so it stays crisp.
    // Example: cm 10 gives floor(107.625) + 0.5 = 107.5, and cm 82 gives 529.5, inside the strip
    // that ends at 538.
    double x = std::floor(49 + cm * 5.8625) + 0.5;
    // Ticks are 8 long every 10 cm, 6 long every 5 cm and 3.5 long otherwise; only the 10 cm ticks
    // get numbers.
    double len = cm % 10 == 0 ? 8 : cm % 5 == 0 ? 6 : 3.5;
    Line(cr, x, 27.5, x, 27.5 + len, 0x202020, 1);
    if (cm % 10 == 0) Text(cr, std::to_string(cm), x, 40, 8, 0x202020, 1);
  }
  Text(cr, "cm", 546, 40, 8, 0x202020, 1);
  // Insulating posts at the wire's height at both ends.
  Add(63, kBmp, kWhiteTransparent, p);

  // Clips: a block riding the bench, a binding screw on top and a jaw toward the wire.
  auto clip = [](int slot, int w, double post, double jawFrom, double jawTo) {
    Pic c = NewPic(w, 48, kWhite);
    cairo_t* cr = c.cr;
    double bx = slot == 64 ? 2 : 6, bw = slot == 64 ? 28 : 32;
    cairo_new_path(cr);
    RoundRect(cr, bx + 0.5, 3.5, bw, 42, 3);
    HorizontalGradient(cr, bx, bx + bw, 0x3A5AA0, 0x203868);
    cairo_fill_preserve(cr);
    Rgb(cr, 0x101C38);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, jawFrom, 12, jawTo - jawFrom, 11);
    HorizontalGradient(cr, jawFrom, jawTo, 0xE0E0E8, 0x8A8A92);
    cairo_fill(cr);
    Line(cr, jawFrom, 17.5, jawTo, 17.5, 0x505058, 1);
    Line(cr, post, 28, post, 42, 0x101C38, 1);
    Post(cr, post, 17, 7, kPostBrass);
    gen::Add("ComponentPictures", slot, kBmp, kWhiteTransparent, c);
  };
  // Clip 64 has its jaw on the right, from x 29 to 36. Clip 65 has its jaw on the left, from x 4
  // to 10, where it is drawn over the block.
  clip(64, 36, 17, 29, 36);
  clip(65, 40, 26, 4, 10);
}

// --- 66: resistor, teaching style -------------------------------------------------------------
void ResistorBoard() {
  Pic p = NewPic(150, 45, kWhite);
  cairo_t* cr = p.cr;
  WoodBoard(cr, 1, 4, 148, 40);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The lead runs straight between the two post centres, x 26 and 123, and the body is drawn over
  // its middle.
  Line(cr, 26, 22, 123, 22, kLeadMetal, 3);
  cairo_new_path(cr);
  RoundRect(cr, 45.5, 12.5, 58, 19, 8);
  VerticalGradient(cr, 12, 32, 0x7AB0E0, 0x3A70B0);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x204070);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const uint32_t bands[] = {0x8B4513, 0x000000, 0xD02020, 0xD4AF37};
  const double bx[] = {55, 63, 71, 89};
  for (int i = 0; i < 4; i++) {
    cairo_new_path(cr);
    cairo_rectangle(cr, bx[i], 13, 4, 18);
    Rgb(cr, bands[i]);
    cairo_fill(cr);
  }
  Post(cr, 26, 22, 8, kPostBrass);
  Post(cr, 123, 22, 8, kPostBrass);
  Add(66, kBmp, kCopy, p);
}

}  // namespace

// The slots are filled as follows: lamp levels 0 to 5 go to 5 to 10 and to 57 to 62, motor frames
// to 14 to 17, dry cells to 23 to 30, and the switch states to 33 to 36.
void DrawComponentPictures() {
  Battery(1, true);
  Battery(2, false);
  KnifeSwitch(3, false);
  KnifeSwitch(4, true);
  for (int level = 0; level <= 5; level++) {
    Lamp(5 + level, level, false);
    Lamp(57 + level, level, true);
  }
  ResistorPlain();
  Rheostat();
  for (int f = 0; f < 4; f++) Motor(14 + f, f);
  for (int n = 1; n <= 4; n++) {
    // For n from 1 to 4, rows with plus on the left go to slots 23 to 26 and their mirrored forms
    // to 27 to 30.
    DryCells(22 + n, n, true);
    DryCells(26 + n, n, false);
  }
  for (int s = 0; s < 4; s++) DoubleThrow(33 + s, s);
  Bell();
  for (int colour = 0; colour < 3; colour++)
    for (int pol = 0; pol < 2; pol++)
      for (int lit = 0; lit < 2; lit++) Led(38 + 4 * colour + 2 * pol + lit, colour, pol, lit);
  for (int n = 1; n <= 3; n++) {
    // Accumulators with 1 to 3 cells go to slots 50 to 52, and their turned forms to 53 to 55.
    Accumulators(49 + n, n, false);
    Accumulators(52 + n, n, true);
  }
  TerminalPost();
  TestStand();
  ResistorBoard();
}

}  // namespace gen

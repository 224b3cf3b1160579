// Needle meters: bodies (slots 18-22), their zero screws, the enlarged close-up faces and
// screws, and the turning hint over a close-up's screw. Every scale arc is centred on the
// needle pivot the drawing code uses and runs from the zero angle to the full-scale angle.
#include "gen.h"
#include "scale.h"

namespace gen {

// Draws the arc from a0 to a1 in degrees, then divisions + 1 evenly spaced ticks, then the labels
// at the major ticks. divisions and majorEvery must both be non-zero, because both are used as
// divisors. Example: the galvanometer's 30 divisions from 230.8 to 308.5 degrees put a tick every
// 2.59 degrees, and a major tick every 5th one, 12.95 degrees apart.
void DrawScale(cairo_t* cr, const ScaleSpec& s) {
  const double span = s.a1 - s.a0;
  cairo_new_path(cr);
  cairo_arc(cr, s.cx, s.cy, s.r, Rad(s.a0), Rad(s.a1));
  Rgb(cr, s.colour);
  cairo_set_line_width(cr, s.lineWidth);
  cairo_stroke(cr);
  // Butt caps keep each tick exactly len long. The cap is set after the arc has been stroked and
  // stays set on cr after the call returns.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (int i = 0; i <= s.divisions; i++) {
    const double a = Rad(s.a0 + span * i / s.divisions);
    const bool major = i % s.majorEvery == 0;
    // A half tick is drawn at 0.7 of majorLen. It only appears when halfEvery is positive and the
    // tick is not already a major one; with divisions 30, majorEvery 10 and halfEvery 5, ticks 5,
    // 15 and 25 are half ticks.
    const bool half = !major && s.halfEvery > 0 && i % s.halfEvery == 0;
    const double len = major ? s.majorLen : half ? s.majorLen * 0.7 : s.minorLen;
    // Outward ticks grow from the arc out to r + len, and inward ticks grow from r - len in to the
    // arc, so the arc always forms one edge of the tick row.
    const double r0 = s.outward ? s.r : s.r - len, r1 = s.outward ? s.r + len : s.r;
    Line(cr, s.cx + r0 * std::cos(a), s.cy + r0 * std::sin(a), s.cx + r1 * std::cos(a),
         s.cy + r1 * std::sin(a), s.colour, major ? s.lineWidth * 1.4 : s.lineWidth);
  }
  // This is integer division, so the labels are spread over majors equal steps of the span. They
  // only match the major ticks when divisions is a multiple of majorEvery, as it is in every spec
  // in this file.
  const int majors = s.divisions / s.majorEvery;
  // The loop stops at the shorter of majors + 1 and the label count. A spec whose labels were
  // never filled (the single-range ammeter and voltmeter bodies) therefore gets ticks only.
  for (int m = 0; m <= majors && m < static_cast<int>(s.labels.size()); m++) {
    const double a = Rad(s.a0 + span * m / majors);
    Text(cr, s.labels[m], s.cx + s.labelR * std::cos(a), s.cy + s.labelR * std::sin(a),
         s.fontSize, s.colour, 1, s.bold);
  }
}

namespace {

// These are the needle's zero and full-scale angles in degrees, in cairo's y-down frame where 270
// points straight up. The 77.7-degree span sits roughly evenly about the vertical (39.2 degrees to
// the left, 38.5 to the right). Every scale and mirror arc in this file uses it.
constexpr double kZero = 230.8, kFull = 308.5;

// --- 18-22: meter bodies ----------------------------------------------------------------------
// kind: 0 galvanometer, 1 ammeter, 2 voltmeter, 3 dual ammeter, 4 dual voltmeter.
void MeterBody(int slot, int kind) {
  Pic p = NewPic(149, 180, kWhite);
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  RoundRect(cr, 0.5, 0.5, 148, 179, 10);
  Rgb(cr, kMeterBody);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x1A2026);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Raised bezel round the upper half.
  cairo_new_path(cr);
  RoundRect(cr, 5.5, 5.5, 138, 108, 8);
  Rgb(cr, 0x56606A);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Scale window: the needle shows only above y 68.
  cairo_new_path(cr);
  cairo_move_to(cr, 10, 68);
  cairo_line_to(cr, 10, 20);
  cairo_arc(cr, 20, 20, 10, kPi, 1.5 * kPi);
  cairo_line_to(cr, 129, 10);
  cairo_arc(cr, 129, 20, 10, 1.5 * kPi, 2 * kPi);
  cairo_line_to(cr, 139, 68);
  cairo_close_path(cr);
  Rgb(cr, 0xFBFAF4);
  cairo_fill(cr);
  // The pivot lies below the window's bottom edge at y 68, so only the upper part of the needle's
  // swing shows. The scale's left end at radius 66 falls at y 95 − 66·sin(50.8°) ≈ 43.9, inside
  // the window.
  const double cx = 73, cy = 95;
  ScaleSpec s;
  s.cx = cx;
  s.cy = cy;
  s.a0 = kZero;
  s.a1 = kFull;
  s.r = 66;
  s.minorLen = 4;
  s.majorLen = 7;
  s.outward = false;
  s.labelR = 73;
  s.fontSize = 8;
  const char* letter = "G";
  if (kind == 0) {
    // Six intervals of 5 divisions give seven labels, 3 down to 0 and back up to 3, for a
    // centre-zero scale.
    s.divisions = 30;
    s.majorEvery = 5;
    s.labels = {"3", "2", "1", "0", "1", "2", "3"};
  } else if (kind == 1 || kind == 2) {
    // No printed numbers: the range is the user's to set, so the program writes them.
    s.divisions = 25;
    s.majorEvery = 5;
    letter = kind == 1 ? "A" : "V";
  } else {
    // Three major intervals of 10 divisions match the four labels. halfEvery 5 adds a mid tick in
    // each interval.
    s.divisions = 30;
    s.majorEvery = 10;
    s.halfEvery = 5;
    s.labels = kind == 3 ? std::vector<std::string>{"0", "1", "2", "3"}
                         : std::vector<std::string>{"0", "5", "10", "15"};
    letter = kind == 3 ? "A" : "V";
  }
  DrawScale(cr, s);
  if (kind >= 3) {
    // Lower row for the small range.
    ScaleSpec low = s;
    low.r = 57;
    low.outward = false;
    low.minorLen = 0;
    low.majorLen = 3;
    low.divisions = 3;
    low.majorEvery = 1;
    low.halfEvery = 0;
    low.labelR = 49;
    low.fontSize = 7;
    low.colour = 0xB02020;
    low.lineWidth = 0.8;
    low.labels = kind == 3 ? std::vector<std::string>{"0", "0.2", "0.4", "0.6"}
                           : std::vector<std::string>{"0", "1", "2", "3"};
    DrawScale(cr, low);
  }
  if (kind == 0) {
    Text(cr, "−", 26, 28, 9, 0x202020);
    Text(cr, "+", 120, 28, 9, 0x202020);
  }
  // The letter sits lower on the dual meters.
  Text(cr, letter, cx, kind >= 3 ? 60 : 54, 11, 0x202020, 1, true);
  // Below the window: the pivot cover and the well of the zero screw at (65, 95).
  FillRoundRect(cr, 30, 74, 89, 16, 7, 0x2C343C, 0x1A2026);
  FillCircle(cr, 71.5, 101.5, 9, 0x2C343C);
  // Posts with their marks.
  const double postY = 139;
  // Each post has an x position, the mark printed above it at y 118, and a cap colour.
  struct PostMark { double x; const char* mark; uint32_t cap; };
  std::vector<PostMark> posts;
  // Single-range meters have two posts. The dual meters add a middle post for the small range,
  // while the right post carries the large range.
  if (kind <= 2)
    posts = {{29, "−", kPostBlack}, {121, "+", kPostRed}};
  else if (kind == 3)
    posts = {{29, "−", kPostBlack}, {74, "0.6", kPostRed}, {121, "3", kPostRed}};
  else
    posts = {{29, "−", kPostBlack}, {74, "3", kPostRed}, {121, "15", kPostRed}};
  // A dark ring of radius 13 goes under each radius-10 post cap, at the shared height postY.
  for (const PostMark& m : posts) {
    Text(cr, m.mark, m.x, 118, 11, 0xF0F0F0, 1, true);
    FillCircle(cr, m.x, postY, 13, 0x2C343C);
    Post(cr, m.x, postY, 10, m.cap);
  }
  Add("ComponentPictures", slot, kBmp, kCopy, p);
}

// --- close-up faces ---------------------------------------------------------------------------
void CloseUpFace(int index, int kind) {
  // The close-up is 441 by 232 with its pivot at (222, 273), below the picture's bottom edge. The
  // radius-196 arc therefore reaches the picture only from y 77 down to about y 121 at its ends.
  Pic p = NewPic(441, 232, kWhite);
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, 441, 232);
  Rgb(cr, 0xFBFAF4);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 1.5, 1.5, 438, 229);
  Rgb(cr, 0x56606A);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  ScaleSpec s;
  s.cx = 222;
  s.cy = 273;
  s.a0 = kZero;
  s.a1 = kFull;
  s.r = 196;
  s.outward = false;
  s.minorLen = 10;
  s.majorLen = 20;
  s.lineWidth = 1.5;
  s.fontSize = 17;
  s.labelR = 165;
  s.bold = false;
  const char* letter = "G";
  if (kind == 0) {
    s.divisions = 30;
    s.majorEvery = 5;
    s.labels = {"3", "2", "1", "0", "1", "2", "3"};
  } else {
    s.divisions = 30;
    s.majorEvery = 10;
    s.halfEvery = 5;
    // The labels move out to radius 213, beyond the radius-196 arc, while the ticks still point
    // inward. This leaves the inside free for the low-range row.
    s.labelR = 213;
    s.outward = false;
    s.labels = kind == 1 ? std::vector<std::string>{"0", "1", "2", "3"}
                         : std::vector<std::string>{"0", "5", "10", "15"};
    letter = kind == 1 ? "A" : "V";
  }
  DrawScale(cr, s);
  if (kind != 0) {
    // The copy keeps the pivot and angles. The low row at radius 150 has outward ticks reaching
    // 162 and labels inside at 136, so its ticks face the upper row's inward ticks (176 to 196)
    // across the gap.
    ScaleSpec low = s;
    low.r = 150;
    low.divisions = 30;
    low.majorEvery = 10;
    low.halfEvery = 5;
    low.minorLen = 6;
    low.majorLen = 12;
    low.outward = true;
    low.labelR = 136;
    low.fontSize = 15;
    low.colour = 0xB02020;
    low.labels = kind == 1 ? std::vector<std::string>{"0", "0.2", "0.4", "0.6"}
                           : std::vector<std::string>{"0", "1", "2", "3"};
    DrawScale(cr, low);
  } else {
    Text(cr, "−", 60, 60, 22, 0x202020);
    Text(cr, "+", 384, 60, 22, 0x202020);
  }
  // Mirror strip under the needle.
  cairo_new_path(cr);
  // The mirror arc shares the scale's pivot and angle range, at radius 182 between the two rows.
  cairo_arc(cr, 222, 273, 182, Rad(kZero), Rad(kFull));
  Rgb(cr, 0xB8C4D0);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Text(cr, letter, 222, 195, 34, 0x202020, 1, true);
  // Indexes 1 to 3 hold the galvanometer, ammeter and voltmeter faces.
  Add("CloseUpFacePictures", index, kJpeg, kCopy, p);
}

// --- screws -----------------------------------------------------------------------------------
void Screws() {
  for (int f = 1; f <= 10; f++) {
    // The slot value for frame f starts at −45 and grows by 18: frame 1 gives −45 and frame 10
    // gives 117. The small meter screw and the close-up screw of the same frame get the same slot.
    const double slot = 18.0 * (f - 1) - 45;
    Pic m = NewPic(13, 13, kMeterBody);
    ScrewHead(m.cr, 6.5, 6.5, 5.8, slot);
    Add("MeterScrewPictures", f, kBmp, kCopy, m);
    Pic c = NewPic(47, 47, kCloseUpBack);
    FillCircle(c.cr, 23.5, 23.5, 23, 0x9098A0);
    ScrewHead(c.cr, 23.5, 23.5, 20, slot);
    Add("CloseUpScrewPictures", f, kGif, kCopy, c);
  }
}

// Two curved arrows beside the close-up screw (centre (43, 38)); the one on the emphasised side
// solid, the other dashed.
void HoverArrows(int index, bool leftSolid) {
  Pic p = NewPic(87, 77, kWhite);
  cairo_t* cr = p.cr;
  const double cx = 43, cy = 38, r = 33;
  for (int side = 0; side < 2; side++) {
    const bool left = side == 0;
    const bool solid = left == leftSolid;
    // Arcs running downward on each side: left from 205 to 145 degrees, right from 335 to 35.
    const double from = left ? 205 : 335, to = left ? 145 : 395;
    cairo_new_path(cr);
    if (left)
      cairo_arc_negative(cr, cx, cy, r, Rad(from), Rad(to + 8));
    else
      cairo_arc(cr, cx, cy, r, Rad(from), Rad(to - 8));
    const double dash[] = {5, 3};
    // A null dash array with count 0 turns dashing off for the solid arrow; the other arrow gets a
    // 5-on, 3-off dash.
    cairo_set_dash(cr, solid ? nullptr : dash, solid ? 0 : 2, 0);
    Rgb(cr, solid ? 0x1060E0 : 0x4080C0);
    cairo_set_line_width(cr, solid ? 3.5 : 2);
    cairo_stroke(cr);
    // Dashing is reset so it cannot carry over to the next side's stroke or to later drawing on
    // cr.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Head at the lower end, pointing along the turn.
    const double a = Rad(to), tx = cx + r * std::cos(a), ty = cy + r * std::sin(a);
    // The left arc runs toward smaller angles, so its direction of travel is a − π/2; the right
    // arc runs toward larger angles, so its direction is a + π/2.
    const double dir = left ? a - kPi / 2 : a + kPi / 2;  // tangent
    const double hl = 9;
    cairo_new_path(cr);
    // The tip lies 2 pixels ahead of the arc's end point. The two base corners lie 9 pixels back,
    // 0.5 radians to either side of the tangent.
    cairo_move_to(cr, tx + 2 * std::cos(dir), ty + 2 * std::sin(dir));
    cairo_line_to(cr, tx - hl * std::cos(dir - 0.5), ty - hl * std::sin(dir - 0.5));
    cairo_line_to(cr, tx - hl * std::cos(dir + 0.5), ty - hl * std::sin(dir + 0.5));
    cairo_close_path(cr);
    Rgb(cr, solid ? 0x1060E0 : 0x4080C0);
    cairo_fill(cr);
  }
  Add("ScrewHoverPictures", index, kGif, kWhiteTransparent, p);
}

}  // namespace

// Slots 18 to 22 take kinds 0 to 4. The close-ups 1 to 3 use kinds 0 to 2, and in CloseUpFace kind
// 1 means ammeter and kind 2 voltmeter. Hover picture 1 has its left arrow solid and picture 2 its
// right.
void DrawMeterPictures() {
  MeterBody(18, 0);
  MeterBody(19, 1);
  MeterBody(20, 2);
  MeterBody(21, 3);
  MeterBody(22, 4);
  CloseUpFace(1, 0);
  CloseUpFace(2, 1);
  CloseUpFace(3, 2);
  Screws();
  HoverArrows(1, true);
  HoverArrows(2, false);
}

}  // namespace gen

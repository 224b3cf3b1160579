// The 59 circuit symbols of the simplified diagram, 34 x 24, black on white. Leads end at the
// left and right edges on row 12; the three-terminal symbols 5-7 and 36 carry their middle lead
// in column 17 up to row 0, and 8-10 and 37 down to row 23, where the renderer's leads meet
// them.
#include "gen.h"

namespace gen {

namespace {

// Whole pixels: a row from x1 to x2 inclusive, a column from y1 to y2 inclusive.
void H(cairo_t* cr, int x1, int x2, int y) {
  cairo_rectangle(cr, std::min(x1, x2), y, std::abs(x2 - x1) + 1, 1);
  Rgb(cr, kBlack);
  cairo_fill(cr);
}
void V(cairo_t* cr, int x, int y1, int y2) {
  cairo_rectangle(cr, x, std::min(y1, y2), 1, std::abs(y2 - y1) + 1);
  Rgb(cr, kBlack);
  cairo_fill(cr);
}
// A line between pixel centres.
void L(cairo_t* cr, double x1, double y1, double x2, double y2, double w = 1.0) {
  Line(cr, x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, kBlack, w);
}
void Ring(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  Circle(cr, x + 0.5, y + 0.5, r);
  Rgb(cr, kBlack);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}
void Dot(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  Circle(cr, x + 0.5, y + 0.5, r);
  Rgb(cr, kBlack);
  cairo_fill(cr);
}
void Arrowhead(cairo_t* cr, double tx, double ty, double dirDeg, double len = 4) {
  const double a = Rad(dirDeg);
  cairo_new_path(cr);
  cairo_move_to(cr, tx + 0.5, ty + 0.5);
  cairo_line_to(cr, tx + 0.5 - len * std::cos(a - 0.45), ty + 0.5 - len * std::sin(a - 0.45));
  cairo_line_to(cr, tx + 0.5 - len * std::cos(a + 0.45), ty + 0.5 - len * std::sin(a + 0.45));
  cairo_close_path(cr);
  Rgb(cr, kBlack);
  cairo_fill(cr);
}
void Plus(cairo_t* cr, int x, int y) {
  H(cr, x - 2, x + 2, y);
  V(cr, x, y - 2, y + 2);
}
void Minus(cairo_t* cr, int x, int y) { H(cr, x - 2, x + 2, y); }

// Double-throw switch with the pivot above (up) or below the centre and its two contacts on the
// leads; lever 0 open, 1 left, 2 right.
void ThrowSwitch(cairo_t* cr, bool pivotUp, int lever) {
  H(cr, 0, 9, 12);
  H(cr, 25, 33, 12);
  Dot(cr, 10, 12, 1.2);
  Dot(cr, 24, 12, 1.2);
  const int py = pivotUp ? 6 : 18;
  Ring(cr, 17, py, 1.8);
  const int from = pivotUp ? py + 2 : py - 2;
  if (lever == 0)
    L(cr, 17, from, 17, pivotUp ? 16 : 8);
  else
    L(cr, 17, from, lever == 1 ? 11 : 23, 12);
}

// Rheostat body with the slider arrow from above (or below when up is false).
void RheostatBody(cairo_t* cr) {
  cairo_rectangle(cr, 8.5, 9.5, 17, 6);
  Rgb(cr, kBlack);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Meter(cairo_t* cr, const char* letter, bool plusLeft) {
  H(cr, 0, 9, 12);
  H(cr, 25, 33, 12);
  Ring(cr, 17, 12, 7.5);
  if (letter[0]) Text(cr, letter, 17.5, 12.5, 10, kBlack, 1, true);
  if (plusLeft) {
    Plus(cr, 4, 5);
    Minus(cr, 29, 5);
  } else {
    Minus(cr, 4, 5);
    Plus(cr, 29, 5);
  }
}

void Diode(cairo_t* cr, bool light) {
  H(cr, 0, 11, 12);
  H(cr, 22, 33, 12);
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 6.5);
  cairo_line_to(cr, 12, 18.5);
  cairo_line_to(cr, 21.5, 12.5);
  cairo_close_path(cr);
  Rgb(cr, kBlack);
  cairo_fill(cr);
  V(cr, 21, 6, 18);
  if (light) {
    L(cr, 20, 5, 25, 0);
    Arrowhead(cr, 26, -1, -45, 3.5);
    L(cr, 24, 7, 29, 2);
    Arrowhead(cr, 30, 1, -45, 3.5);
  }
}

void Symbol(cairo_t* cr, int n) {
  switch (n) {
    case 1:  // long thin plate left (positive)
      H(cr, 0, 13, 12);
      V(cr, 14, 3, 21);
      cairo_rectangle(cr, 19, 7, 2, 11);
      Rgb(cr, kBlack);
      cairo_fill(cr);
      H(cr, 21, 33, 12);
      break;
    case 3:
    case 4:
      H(cr, 0, 9, 12);
      Ring(cr, 11, 12, 1.8);
      H(cr, 23, 33, 12);
      Dot(cr, 23, 12, 1.2);
      if (n == 3)
        L(cr, 12.5, 10.5, 24, 4);
      else
        L(cr, 13, 12, 23, 12);
      break;
    case 5: case 6: case 7:
      ThrowSwitch(cr, true, n - 5);
      V(cr, 17, 0, 4);
      break;
    case 8: case 9: case 10:
      ThrowSwitch(cr, false, n - 8);
      V(cr, 17, 20, 23);
      break;
    case 11: case 12: case 13:
      ThrowSwitch(cr, true, n - 11);
      V(cr, 1, 2, 12);
      H(cr, 1, 32, 2);
      V(cr, 32, 2, 12);
      V(cr, 17, 2, 4);
      break;
    case 14: case 15: case 16:
      ThrowSwitch(cr, true, n - 14);
      V(cr, 1, 2, 12);
      H(cr, 1, 17, 2);
      V(cr, 17, 2, 4);
      break;
    case 17: case 18: case 19:
      // 18 thrown to the right contact, 19 to the left.
      ThrowSwitch(cr, true, n == 17 ? 0 : n == 18 ? 2 : 1);
      V(cr, 32, 2, 12);
      H(cr, 17, 32, 2);
      V(cr, 17, 2, 4);
      break;
    case 20: case 21:
      // Lying on its side: frame open to the right (its arms are the contacts), pivot on the
      // right lead.
      H(cr, 0, 8, 12);
      V(cr, 8, 5, 19);
      H(cr, 8, 16, 5);
      H(cr, 8, 16, 19);
      Ring(cr, 23, 12, 1.8);
      H(cr, 25, 33, 12);
      if (n == 20)
        L(cr, 21, 12, 14, 12);
      else
        L(cr, 21.5, 13.5, 15, 18);
      break;
    case 24: case 25: case 26:
      H(cr, 0, 8, 12);
      Ring(cr, 10, 12, 1.8);
      H(cr, 20, 28, 4);
      H(cr, 20, 32, 20);
      V(cr, 32, 12, 20);
      H(cr, 32, 33, 12);
      if (n == 24)
        L(cr, 12, 12, 21, 12);
      else if (n == 25)
        L(cr, 11.5, 10.5, 21, 5);
      else
        L(cr, 11.5, 13.5, 21, 19);
      break;
    case 30: case 31:
      // Only the pivot wired: the left connection runs up and over to the pivot.
      H(cr, 0, 2, 12);
      V(cr, 2, 3, 12);
      H(cr, 2, 22, 3);
      V(cr, 22, 3, 6);
      Ring(cr, 22, 8, 1.8);
      H(cr, 12, 16, 18);
      H(cr, 29, 33, 12);
      if (n == 30)
        L(cr, 22, 10, 22, 17);
      else
        L(cr, 22.5, 9.5, 28, 15);
      break;
    case 32:
      H(cr, 0, 9, 12);
      H(cr, 25, 33, 12);
      Ring(cr, 17, 12, 7.5);
      L(cr, 12, 7, 22, 17);
      L(cr, 12, 17, 22, 7);
      break;
    case 33:
      H(cr, 0, 9, 12);
      H(cr, 25, 33, 12);
      cairo_new_path(cr);
      cairo_arc(cr, 17.5, 12.5, 7, kPi, 2 * kPi);
      Rgb(cr, kBlack);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      H(cr, 9, 25, 12);
      H(cr, 11, 23, 14);
      V(cr, 11, 12, 14);
      V(cr, 23, 12, 14);
      H(cr, 14, 20, 16);
      V(cr, 14, 14, 16);
      V(cr, 20, 14, 16);
      break;
    case 34:
    case 35:
      H(cr, 0, 7, 12);
      H(cr, 27, 33, 12);
      cairo_rectangle(cr, 7.5, 8.5, 19, 8);
      Rgb(cr, kBlack);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      if (n == 35) {
        L(cr, 6, 20, 27, 4);
        Arrowhead(cr, 28, 3, -37);
      }
      break;
    case 36: case 37: case 38: case 39: case 40:
      H(cr, 0, 8, 12);
      H(cr, 26, 33, 12);
      RheostatBody(cr);
      if (n == 37) {
        V(cr, 17, 19, 23);
        Arrowhead(cr, 17, 16, -90, 4);
      } else {
        V(cr, 17, n == 36 ? 0 : 2, 7);
        Arrowhead(cr, 17, 9, 90, 4);
      }
      if (n == 38 || n == 39) {
        V(cr, 2, 2, 12);
        H(cr, 2, 17, 2);
      }
      if (n == 38 || n == 40) {
        V(cr, 31, 2, 12);
        H(cr, 17, 31, 2);
      }
      break;
    case 41:
      // Standing upright; slider from the right lead, both ends joined round the left side.
      cairo_rectangle(cr, 13.5, 3.5, 6, 17);
      Rgb(cr, kBlack);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      H(cr, 22, 33, 12);
      Arrowhead(cr, 20, 12, 180, 4);
      V(cr, 16, 0, 3);
      V(cr, 16, 21, 23);
      H(cr, 5, 16, 0);
      H(cr, 5, 16, 23);
      V(cr, 5, 0, 23);
      H(cr, 0, 5, 12);
      break;
    case 43:
      H(cr, 26, 33, 12);
      RheostatBody(cr);
      V(cr, 17, 2, 7);
      Arrowhead(cr, 17, 9, 90, 4);
      H(cr, 1, 17, 2);
      V(cr, 1, 2, 12);
      H(cr, 0, 1, 12);
      break;
    case 45:
      H(cr, 0, 9, 12);
      H(cr, 25, 33, 12);
      Ring(cr, 17, 12, 7.5);
      Text(cr, "M", 17.5, 12.5, 10, kBlack, 1, true);
      break;
    case 46: Meter(cr, "G", true); break;
    case 47: Meter(cr, "G", false); break;
    case 48: Meter(cr, "A", true); break;
    case 49: Meter(cr, "A", false); break;
    case 50: Meter(cr, "V", true); break;
    case 51: Meter(cr, "V", false); break;
    case 52: Meter(cr, "", true); break;
    case 53: Meter(cr, "", false); break;
    case 54: Meter(cr, "Ω", true); break;
    case 55: Meter(cr, "Ω", false); break;
    case 56: Diode(cr, true); break;
    case 58: Diode(cr, false); break;
    default: break;
  }
}

// Symbols that are mirror images of another.
int MirrorOf(int n) {
  switch (n) {
    case 2: return 1;
    case 22: return 20;
    case 23: return 21;
    case 27: return 24;
    case 28: return 25;
    case 29: return 26;
    case 42: return 41;
    case 44: return 43;
    case 57: return 56;
    case 59: return 58;
    default: return 0;
  }
}

}  // namespace

void DrawSymbolAt(cairo_t* cr, int n) {
  cairo_save(cr);
  if (int m = MirrorOf(n)) {
    cairo_translate(cr, 34, 0);
    cairo_scale(cr, -1, 1);
    n = m;
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  Symbol(cr, n);
  cairo_restore(cr);
}

void DrawDiagramSymbols() {
  for (int n = 1; n <= 59; n++) {
    Pic p = NewPic(34, 24, kWhite);
    DrawSymbolAt(p.cr, n);
    Add("DiagramSymbolPictures", n, kBmp, kWhiteTransparent, p);
  }
}

}  // namespace gen

// A needle scale: an arc about the pivot with ticks and numbers at the major ticks.
#pragma once
#include <string>
#include <vector>

#include "gen.h"

namespace gen {

struct ScaleSpec {
  double cx = 0, cy = 0;  // pivot
  double a0 = 0, a1 = 0;  // zero and full-scale angles (degrees, screen)
  double r = 0;           // arc radius
  int divisions = 10, majorEvery = 5, halfEvery = 0;
  double minorLen = 4, majorLen = 8;
  bool outward = false;   // ticks outside the arc
  double labelR = 0, fontSize = 8;
  bool bold = false;
  double lineWidth = 1;
  uint32_t colour = 0x202020;
  std::vector<std::string> labels;  // one per major tick
};
void DrawScale(cairo_t* cr, const ScaleSpec& s);

}  // namespace gen

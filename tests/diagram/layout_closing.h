// Whether a recorded layout picture closes: every wire, member and end of the element meets
// something. Shared by the structure tests of the single, pair and hanging-branch layouts, and
// the search for a box that closes a picture.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "diagram/layouts/layout_notation.h"

struct Point {
  int x;
  int y;
};

// What a picture of the element in the box (x, y), W by H, is checked for, besides line ends
// meeting no line, member end or element end, element ends meeting nothing, and dots on
// fewer than two strokes or ends.
struct ClosingRules {
  bool rightEnd = true;             // the element has a right end at mid height
  bool thirdEnd = false;            // and one in the middle of its top (side 0) or bottom edge
  int thirdSide = 0;
  bool memberEndsMayHang = false;   // member ends need not meet a line or other member
  bool membersInsideBox = false;    // member boxes lie in the element's box
  bool wiresClearOfMembers = false;  // no wire runs through a member's box
  bool skipEmptyHLines = false;     // horizontal lines of zero length are not wires
};

// Where a drawn member meets wires: its two ends at the middle height of its box, and for a
// three-ended member (one drawn with an orientation) the middle of the top or bottom edge.
std::vector<Point> EndsOfMember(const LayoutStep& s);

// The loose ends of the picture, one text each; empty when it closes.
std::vector<std::string> FindLooseEnds(const std::vector<LayoutStep>& steps, int x, int y, double W, double H,
                                       const ClosingRules& rules);

// Right and bottom extent of the drawn members, measured from (x, y).
void MembersExtent(const std::vector<LayoutStep>& steps, int x, int y, int& right, int& bottom);

// Tries the boxes widths x heights in order (widths outer) and returns at the first whose
// picture has no loose ends (looseIn gives them for a box W by H pixels); when none closes,
// adds a failure listing the first box's loose ends.
void ExpectSomeBoxCloses(const std::vector<double>& widths, const std::vector<double>& heights, double cw, double ch,
                         const std::function<std::vector<std::string>(double W, double H)>& looseIn);

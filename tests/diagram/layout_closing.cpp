/*
 * Checks whether a recorded layout picture closes. FindLooseEnds collects the wires, the end
 * points of each drawn member, and the dots, then the element's own ends from its box. Every wire
 * end, member end and element end must meet another line, member end or element end within one
 * pixel, and every dot must meet at least two of these. ClosingRules switches the optional checks
 * on or off. ExpectSomeBoxCloses runs that check over a grid of box sizes until one closes.
 */
#include "layout_closing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "layout_bench.h"
#include "platform/numbers.h"

namespace {

// Tolerance is one pixel on each axis: (10, 20) and (11, 19) are near, but (10, 20) and (12, 20)
// are not.
bool Near(Point p, Point q) { return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1; }

// Any step that is not horizontal is read as vertical; the callers only pass line steps. The line
// is taken one pixel longer at both ends.
bool OnLine(Point p, const LayoutStep& s) {
  if (s.kind == LayoutStepKind::kHLine)
    return std::abs(p.y - s.c) <= 1 && p.x >= std::min(s.a, s.b) - 1 && p.x <= std::max(s.a, s.b) + 1;
  return std::abs(p.x - s.a) <= 1 && p.y >= std::min(s.b, s.c) - 1 && p.y <= std::max(s.b, s.c) + 1;
}

std::vector<Point> EndsOfLine(const LayoutStep& s) {
  if (s.kind == LayoutStepKind::kHLine) return {{s.a, s.c}, {s.b, s.c}};
  return {{s.a, s.b}, {s.a, s.c}};
}

}  // namespace

std::vector<Point> EndsOfMember(const LayoutStep& s) {
  // Both side ends sit at the box's middle height. For example, a member drawn at (54, 30), 192 by
  // 56, has ends (54, 58) and (246, 58). With an orientation it also has a third end: (150, 30)
  // for side 0, or (150, 86) otherwise.
  int mid = ToInt(s.b + s.height / 2);
  std::vector<Point> ends = {{s.a, mid}, {ToInt(s.a + s.width), mid}};
  if (!s.orientation.empty())
    ends.push_back({ToInt(s.a + s.width / 2), s.thirdSide == 0 ? s.b : ToInt(s.b + s.height)});
  return ends;
}

std::vector<std::string> FindLooseEnds(const std::vector<LayoutStep>& steps, int x, int y, double W, double H,
                                       const ClosingRules& rules) {
  std::vector<const LayoutStep*> lines;
  std::vector<std::vector<Point>> members;
  std::vector<Point> dots;
  std::vector<std::string> loose;
  auto at = [](Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; };
  for (const LayoutStep& s : steps) {
    // When skipEmptyHLines is set, a horizontal line with equal ends is dropped, so it neither
    // counts as a wire nor needs its own ends to meet anything.
    if (s.kind == LayoutStepKind::kVLine ||
        (s.kind == LayoutStepKind::kHLine && (s.a != s.b || !rules.skipEmptyHLines)))
      lines.push_back(&s);
    if (s.kind == LayoutStepKind::kDraw) {
      members.push_back(EndsOfMember(s));
      // Members may overhang the element's box by one pixel on each edge.
      if (rules.membersInsideBox &&
          (s.a < x - 1 || s.b < y - 1 || s.a + s.width > x + W + 1 || s.b + s.height > y + H + 1))
        loose.push_back("member box " + at({s.a, s.b}) + " outside");
    }
    if (s.kind == LayoutStepKind::kDot) dots.push_back({s.a, s.b});
  }
  // Every element has a left end at mid height; the right and third ends depend on the rules.
  std::vector<Point> elementEnds = {{x, ToInt(y + H / 2)}};
  if (rules.rightEnd) elementEnds.push_back({ToInt(x + W), ToInt(y + H / 2)});
  if (rules.thirdEnd) elementEnds.push_back({ToInt(x + W / 2), rules.thirdSide == 0 ? y : ToInt(y + H)});

  auto onAnyLine = [&](Point p, const LayoutStep* except) {
    for (const LayoutStep* l : lines)
      if (l != except && OnLine(p, *l)) return true;
    return false;
  };
  auto nearMember = [&](Point p, size_t except) {
    for (size_t m = 0; m < members.size(); ++m)
      if (m != except)
        for (Point q : members[m])
          if (Near(p, q)) return true;
    return false;
  };
  auto nearElementEnd = [&](Point p) {
    for (Point q : elementEnds)
      if (Near(p, q)) return true;
    return false;
  };

  // A line end meets something if it lies on another line, near any member's end, or near an
  // element end. Passing members.size() as the excluded index excludes no member.
  for (const LayoutStep* l : lines)
    for (Point p : EndsOfLine(*l))
      if (!onAnyLine(p, l) && !nearMember(p, members.size()) && !nearElementEnd(p))
        loose.push_back("line end " + at(p) + " of " + Cp936ToUtf8(StepText(*l)));
  // A member's end may not be satisfied by its own other ends, so that member's index is excluded
  // here.
  if (!rules.memberEndsMayHang)
    for (size_t m = 0; m < members.size(); ++m)
      for (Point p : members[m])
        if (!onAnyLine(p, nullptr) && !nearMember(p, m) && !nearElementEnd(p)) loose.push_back("member end " + at(p));
  // An element end must meet a line or a member end; another element end does not count.
  for (Point p : elementEnds)
    if (!onAnyLine(p, nullptr) && !nearMember(p, members.size())) loose.push_back("element end " + at(p));
  // A wire through a member's box: 2 pixels inside its edges.
  if (rules.wiresClearOfMembers)
    for (const LayoutStep* l : lines)
      for (const LayoutStep& d : steps) {
        if (d.kind != LayoutStepKind::kDraw) continue;
        // The box is shrunk by 2 pixels on each side, so a wire that only reaches a member's end
        // is not flagged. For example, a member at x 54, 192 wide, spans 56 to 244, and a wire
        // ending at x 54 stays outside.
        int left = d.a + 2, right = ToInt(d.a + d.width) - 2, top = d.b + 2, bottom = ToInt(d.b + d.height) - 2;
        bool through = l->kind == LayoutStepKind::kHLine
                           ? l->c > top && l->c < bottom && std::max(l->a, l->b) > left && std::min(l->a, l->b) < right
                           : l->a > left && l->a < right && std::max(l->b, l->c) > top && std::min(l->b, l->c) < bottom;
        if (through) loose.push_back(Cp936ToUtf8(StepText(*l)) + " runs through " + Cp936ToUtf8(StepText(d)));
      }
  // A dot marks a junction, so it must meet at least two strokes or member ends. A dot where an HL
  // crosses a VL counts 2.
  for (Point p : dots) {
    int meets = 0;
    for (const LayoutStep* l : lines) meets += OnLine(p, *l) ? 1 : 0;
    for (const auto& ends : members)
      for (Point q : ends) meets += Near(p, q) ? 1 : 0;
    if (meets < 2) loose.push_back("dot " + at(p));
  }
  return loose;
}

void MembersExtent(const std::vector<LayoutStep>& steps, int x, int y, int& right, int& bottom) {
  // Both extents start at 0, so with no drawn members both stay 0 and nothing reaches left of or
  // above (x, y) below zero.
  right = 0, bottom = 0;
  for (const LayoutStep& s : steps)
    if (s.kind == LayoutStepKind::kDraw) {
      right = std::max(right, ToInt(s.a + s.width) - x);
      bottom = std::max(bottom, ToInt(s.b + s.height) - y);
    }
}

void ExpectSomeBoxCloses(const std::vector<double>& widths, const std::vector<double>& heights, double cw, double ch,
                         const std::function<std::vector<std::string>(double W, double H)>& looseIn) {
  std::vector<std::string> first;
  // Widths are the outer loop, so every height is tried at the first width before the next width.
  // The first box with no loose ends ends the search.
  for (double W : widths)
    for (double H : heights) {
      std::vector<std::string> failures = looseIn(W, H);
      if (failures.empty()) return;
      // Only the first box's failures are kept, headed by its size in grid units: W divided by cw
      // and H divided by ch.
      if (first.empty()) {
        first = failures;
        first.insert(first.begin(), "U " + std::to_string(W / cw) + " V " + std::to_string(H / ch));
      }
    }
  std::string message;
  for (const std::string& f : first) message += f + "\n";
  // ADD_FAILURE is non-fatal, so the calling test goes on after reporting.
  ADD_FAILURE() << "no box closes the picture; first tried:\n" << message;
}

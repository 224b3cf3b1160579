/*
 * Sets up pseudo-part lists for layout tests and runs one layout with recording switched on, so
 * drawing calls become LayoutStep values instead of pixels. A bench holds the records, nets and
 * parts that a LayoutCall refers to. Record and RecordEntry set the recording target just around
 * the single call and clear it afterwards. The free functions build expected steps with the same
 * fields a recorded step fills, and turn steps into text for exact comparison and for UTF-8
 * failure messages.
 */
#include "layout_bench.h"

#include <cstdio>

#include "platform/numbers.h"

// Record 1 is the pseudo source, so the first Add is numbered 拟组件2, matching the numbering of a
// reduced diagram.
LayoutBench::LayoutBench() {
  PseudoPart source;
  source.name = "拟电源1";
  source.kindMark = "*";
  source.members = {"", "电源1∧", ""};
  source.width = 1.0;
  source.height = 1.0;
  records.push_back(source);
}

Text LayoutBench::Add(const Text& kind, const TextList& members, double U, double V, const TextList& orientation) {
  PseudoPart record;
  // The name comes from the position the record will take. For example, with only the source
  // present, size 1 gives 拟组件2. After MakeLayoutElement clears the list, the first Add gives 拟组件1.
  record.name = "拟组件" + ToText(static_cast<int>(records.size()) + 1);
  record.kindMark = kind;
  record.members = members;
  record.orientation = orientation;
  record.width = U;
  record.height = V;
  records.push_back(record);
  return record.name;
}

// A record of kind "?" with no members, used only for the space it takes.
Text LayoutBench::Sized(double U, double V) { return Add("?", {}, U, V); }

const PseudoPart& LayoutBench::RecordOf(const Text& label) const {
  Text name = StripTerminalSuffix(label);
  for (const PseudoPart& record : records)
    if (record.name == name) return record;
  // An unknown label falls back to the first record rather than failing.
  return records.front();
}

std::vector<LayoutStep> LayoutBench::Record(const Text& label, int x, int y, double W, double H, int thirdSide,
                                            const Text& orientation, bool* known) {
  std::vector<LayoutStep> steps;
  LayoutCall call{label, nets, parts, records, RecordOf(label), x, y, W, H, 0, thirdSide, orientation};
  // Recording is set only for this call and cleared right after, so drawing done later elsewhere
  // is not captured into this vector.
  SetLayoutRecording(&steps);
  bool result = DrawKindLayout(call);
  SetLayoutRecording(nullptr);
  // The layout's own return value is passed back only when the caller asks for it.
  if (known) *known = result;
  return steps;
}

std::vector<LayoutStep> LayoutBench::RecordEntry(const LayoutText& entry, const Text& label, int x, int y, double W,
                                                 double H, std::vector<std::string>* errors) {
  std::vector<LayoutStep> steps;
  Text orientation;
  LayoutCall call{label, nets, parts, records, RecordOf(label), x, y, W, H, 0, 0, orientation};
  SetLayoutRecording(&steps);
  RunLayoutEntry(entry, call, errors);
  SetLayoutRecording(nullptr);
  return steps;
}

namespace {
LayoutStep Make(LayoutStepKind kind, int a, int b, int c) {
  LayoutStep step;
  step.kind = kind;
  step.a = a;
  step.b = b;
  step.c = c;
  return step;
}
}  // namespace

// The a, b and c fields mean different things per kind: HL holds x1, x2 and y; VL holds x, y1 and
// y2; Dot holds x and y; Draw holds the member's box corner X and Y.
LayoutStep Pen(int width) { return Make(LayoutStepKind::kPenWidth, width, 0, 0); }
LayoutStep HL(int x1, int x2, int y) { return Make(LayoutStepKind::kHLine, x1, x2, y); }
LayoutStep VL(int x, int y1, int y2) { return Make(LayoutStepKind::kVLine, x, y1, y2); }
LayoutStep Dot(int x, int y) { return Make(LayoutStepKind::kDot, x, y, 0); }
LayoutStep Drawn(const Text& label, int X, int Y, double w, double h, const Text& orientation, int thirdSide) {
  LayoutStep step = Make(LayoutStepKind::kDraw, X, Y, 0);
  step.width = w;
  step.height = h;
  step.label = label;
  step.orientation = orientation;
  step.thirdSide = thirdSide;
  return step;
}

std::vector<LayoutStep> OnlyOf(const std::vector<LayoutStep>& steps, LayoutStepKind kind) {
  std::vector<LayoutStep> only;
  for (const LayoutStep& step : steps)
    if (step.kind == kind) only.push_back(step);
  return only;
}

// googletest uses this to print steps in assertion messages. Labels and orientations are turned
// into UTF-8 so they read correctly.
void PrintTo(const LayoutStep& s, std::ostream* out) {
  switch (s.kind) {
    case LayoutStepKind::kPenWidth: *out << "pen width " << s.a; break;
    case LayoutStepKind::kHLine: *out << "HL(" << s.a << ", " << s.b << ", " << s.c << ")"; break;
    case LayoutStepKind::kVLine: *out << "VL(" << s.a << ", " << s.b << ", " << s.c << ")"; break;
    case LayoutStepKind::kDot: *out << "Dot(" << s.a << ", " << s.b << ")"; break;
    case LayoutStepKind::kDraw:
      *out << "Draw(" << Cp936ToUtf8(s.label) << "; " << s.a << ", " << s.b << "; " << s.width << ", " << s.height
           << "; \"" << Cp936ToUtf8(s.orientation) << "\"; " << s.thirdSide << ")";
      break;
  }
}

LayoutElement MakeLayoutElement(const Text& kind, const std::vector<Text>& endMarks, const std::vector<double>& us,
                                const std::vector<double>& vs, const TextList& orientation, double U, double V) {
  LayoutElement element;
  // Drops the pseudo source, so the element itself becomes record 1, 拟组件1.
  element.records.clear();
  TextList members;
  // Member k is named after the record position it gets below. With two end marks, the members are
  // 拟组件2 and 拟组件3, each with its mark.
  for (size_t k = 1; k <= endMarks.size(); ++k) members.push_back(MemberName(static_cast<int>(k)) + endMarks[k - 1]);
  element.Add(kind, members, U, V, orientation);
  // The member records are added in the same order, so each name above finds its record with the
  // given width and height.
  for (size_t k = 1; k <= endMarks.size(); ++k) element.Add("？", {}, us[k - 1], vs[k - 1]);
  return element;
}

std::vector<LayoutStep> RecordLayout(const LayoutElement& element, const Text& endMark, int x, int y, double W,
                                     double H, int thirdSide, const Text& orientation) {
  // Record is not const, so it runs on a copy, leaving the caller's element untouched.
  LayoutElement copy = element;
  return copy.Record(element.records[0].name + endMark, x, y, W, H, thirdSide, orientation);
}

Text StepText(const LayoutStep& s) {
  switch (s.kind) {
    case LayoutStepKind::kPenWidth: return "pen " + std::to_string(s.a);
    case LayoutStepKind::kHLine: return "HL " + std::to_string(s.a) + " " + std::to_string(s.b) + " " + std::to_string(s.c);
    case LayoutStepKind::kVLine: return "VL " + std::to_string(s.a) + " " + std::to_string(s.b) + " " + std::to_string(s.c);
    case LayoutStepKind::kDot: return "Dot " + std::to_string(s.a) + " " + std::to_string(s.b);
    case LayoutStepKind::kDraw: {
      Text text = "Draw " + s.label + " " + std::to_string(s.a) + " " + std::to_string(s.b) + " ";
      char size[64];
      // %g drops trailing zeros, so a 192.0 by 56.0 member prints as 192x56.
      std::snprintf(size, sizeof size, "%gx%g", s.width, s.height);
      text += size;
      if (!s.orientation.empty()) text += " " + s.orientation;
      // The orientation and side appear only when set, so a plain two-ended member reads "Draw
      // label X Y WxH".
      if (s.thirdSide != 0) text += " side" + std::to_string(s.thirdSide);
      return text;
    }
  }
  // Reached only for a kind outside the switch.
  return "?";
}

std::vector<Text> StepTexts(const std::vector<LayoutStep>& steps) {
  std::vector<Text> texts;
  for (const LayoutStep& s : steps) texts.push_back(StepText(s));
  return texts;
}

std::string StepListing(const std::vector<Text>& steps) {
  std::string listing;
  for (const Text& step : steps) listing += "  " + Cp936ToUtf8(step) + "\n";
  return listing;
}

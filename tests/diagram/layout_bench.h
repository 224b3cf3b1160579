// A pseudo-part list to run layouts on, with their drawing steps recorded instead of drawn
// (members are not recursed into), builders for the expected steps, and the steps as text.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "diagram/layouts/layout_notation.h"

struct LayoutBench {
  PseudoPartList records;  // record 1 is the pseudo source, as in a real diagram
  NetList nets;
  ComponentList parts;

  LayoutBench();
  // Appends record "拟组件N" (N its position in the list) and returns its name.
  Text Add(const Text& kind, const TextList& members, double U, double V, const TextList& orientation = {});
  // A stand-in member of the given size in grid units: a record of an unknown kind.
  Text Sized(double U, double V);
  // Runs the element's layout (DrawKindLayout) with the steps recorded; *known gets its result.
  std::vector<LayoutStep> Record(const Text& label, int x, int y, double W, double H, int thirdSide = 0,
                                 const Text& orientation = Text(), bool* known = nullptr);
  // The same for one layout entry given here (RunLayoutEntry), for the reader's own tests.
  std::vector<LayoutStep> RecordEntry(const LayoutText& entry, const Text& label, int x, int y, double W, double H,
                                      std::vector<std::string>* errors = nullptr);
  const PseudoPart& RecordOf(const Text& label) const;
};

LayoutStep Pen(int width);
LayoutStep HL(int x1, int x2, int y);
LayoutStep VL(int x, int y1, int y2);
LayoutStep Dot(int x, int y);
LayoutStep Drawn(const Text& label, int X, int Y, double w, double h, const Text& orientation = Text(),
                 int thirdSide = 0);

// Only the steps of one kind, in order.
std::vector<LayoutStep> OnlyOf(const std::vector<LayoutStep>& steps, LayoutStepKind kind);

void PrintTo(const LayoutStep& step, std::ostream* out);

// An element with stand-in members, built as a bench without the pseudo source: record 1 is
// the element "拟组件1" of the given kind; member k is the pseudo part "拟组件(k+1)" of width
// us[k-1] and height vs[k-1] grid units (records without a layout of their own), its label
// ending in the given end mark.
using LayoutElement = LayoutBench;
inline Text MemberName(int k) { return "拟组件" + std::to_string(k + 1); }
LayoutElement MakeLayoutElement(const Text& kind, const std::vector<Text>& endMarks, const std::vector<double>& us,
                                const std::vector<double>& vs, const TextList& orientation, double U, double V);
// The steps of the element's layout entered at the end mark (on a copy, so nets stay as given).
std::vector<LayoutStep> RecordLayout(const LayoutElement& element, const Text& endMark, int x, int y, double W,
                                     double H, int thirdSide = 0, const Text& orientation = Text());

// One step as text for exact comparisons: "HL 30 54 114", "VL 54 58 170", "Dot 54 114",
// "pen 5", "Draw 拟组件3∧ 54 30 192x56 左 side1" (code-page-936 bytes, like the literals; give
// it to Cp936ToUtf8 for a message).
Text StepText(const LayoutStep& step);
std::vector<Text> StepTexts(const std::vector<LayoutStep>& steps);
// The steps one to a line in UTF-8, for failure messages.
std::string StepListing(const std::vector<Text>& steps);

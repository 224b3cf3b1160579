// A pseudo-part list to run single layouts on, with their drawing steps recorded instead of
// drawn, and builders for the expected steps.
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

/*
 * Lookups over nets and label lists shared by the simplified-diagram passes; only
 * ListThreeTerminalParts changes its argument, by appending.
 */
#include "diagram/diagram_helpers.h"

#include "platform/numbers.h"

void ListThreeTerminalParts(const NetList& nets, TextList& list) {
  for (const Net& net : nets)
    for (const Text& label : net.labels) {
      if (!IsThreeTerminalLabel(label)) continue;
      Text name = StripTerminalSuffix(label);
      // The linear membership test keeps first-seen order and drops a part met again at another
      // end or net.
      if (!TextListContains(list, name)) list.push_back(name);
    }
}

Text OtherOfPair(const Text& label, const TextList& twoLabels) {
  if (twoLabels.empty()) return Text();
  // A one-element list returns that element even when it equals label.
  if (twoLabels[0] != label || twoLabels.size() < 2) return twoLabels[0];
  return twoLabels[1];
}

bool NetHoldsPartEnd(const Net& net, const Text& part) {
  const Text middle = part + kMarkMiddle, left = part + kMarkLeftEnd, right = part + kMarkRightEnd;
  for (const Text& label : net.labels)
    if (label == middle || label == left || label == right) return true;
  return false;
}

Text ThirdLabelOfNet(const Text& u, const Text& v, const TextList& list) {
  if (!TextListContains(list, u) || !TextListContains(list, v)) return Text();
  // Scanning from the back makes the last qualifying element win.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (!it->empty() && *it != u && *it != v) return *it;
  return Text();
}

double MaxOfFive(double a, double b, double c, double d, double e) {
  double result = a;
  for (double value : {b, c, d, e})
    if (RealGreater(value, result)) result = value;
  return result;
}

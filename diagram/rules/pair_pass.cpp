#include "diagram/diagram_helpers.h"
#include "diagram/rules/rule_notation.h"
#include "diagram/rules/three_terminal_passes.h"

namespace {

const Text kEndMarks[3] = {kMarkLeftEnd, kMarkMiddle, kMarkRightEnd};

bool IsTwoEndedPartLabel(const Text& label) {
  return !label.empty() && StripTerminalSuffix(label) != kPseudoSourceName && !IsThreeTerminalLabel(label);
}

// The label of a slot (0..2 the ends, 3..5 the far ends) and whether it may be used: a far end
// only stands for something when its neighbour exists.
bool SlotInUse(const RuleValues& values, int side, int slot) {
  return slot < 3 || !values.neighbours[side][slot - 3].empty();
}
const Text& SlotText(const RuleValues& values, int side, int slot) {
  return slot < 3 ? values.ends[side][slot] : values.farEnds[side][slot - 3];
}

// Every predicate the rows read, for the ordered pair (a, b).
void SetUpPair(const Text& a, const Text& b, const NetList& nets, RuleValues& values) {
  values = RuleValues();
  values.nets = &nets;
  values.parts[0] = a;
  values.parts[1] = b;
  for (int side = 0; side < 2; ++side)
    for (int m = 0; m < 3; ++m) values.ends[side][m] = values.parts[side] + kEndMarks[m];

  // S, P and the neighbours; per net the neighbours in the order A◎, B◎, A○, B○, A●, B●.
  const int order[3] = {kMiddleEnd, kLeftEnd, kRightEnd};
  for (const Net& net : nets) {
    bool holds[2][3];
    for (int side = 0; side < 2; ++side)
      for (int m = 0; m < 3; ++m) holds[side][m] = TextListContains(net.labels, values.ends[side][m]);
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y)
        if (holds[0][x] && holds[1][y]) {
          values.share[x][y] = true;
          if (net.labels.size() == 2) values.alone[x][y] = true;
        }
    if (net.labels.size() != 2) continue;
    for (int m : order)
      for (int side = 0; side < 2; ++side) {
        if (!holds[side][m] || NetHoldsPartEnd(net, values.parts[1 - side])) continue;
        Text other = OtherOfPair(values.ends[side][m], net.labels);
        if (IsTwoEndedPartLabel(other)) values.neighbours[side][m] = other;
      }
  }
  for (int side = 0; side < 2; ++side)
    for (int m = 0; m < 3; ++m) values.farEnds[side][m] = OppositeTerminalLabel(values.neighbours[side][m]);

  // M over all slots, and T over the nets of exactly three labels (the last one wins).
  for (const Net& net : nets) {
    bool inNet[2][6];
    for (int side = 0; side < 2; ++side)
      for (int slot = 0; slot < 6; ++slot)
        inNet[side][slot] =
            SlotInUse(values, side, slot) && TextListContains(net.labels, SlotText(values, side, slot));
    for (int u = 0; u < 6; ++u) {
      if (!inNet[0][u]) continue;
      for (int v = 0; v < 6; ++v) {
        if (!inNet[1][v]) continue;
        values.meets[u][v] = true;
        if (net.labels.size() != 3) continue;
        Text third = ThirdLabelOfNet(SlotText(values, 0, u), SlotText(values, 1, v), net.labels);
        if (IsTwoEndedPartLabel(third)) values.thirds[u][v] = third;
      }
    }
  }
}

}  // namespace

int ReduceThreeTerminalPair(NetList& nets, PseudoPartList& pseudoParts, int& counter) {
  const std::vector<RuleRow>& table = PairRuleTable();
  int result = 0;
  PseudoPart working;
  RuleValues values;
  for (;;) {
    TextList parts;
    ListThreeTerminalParts(nets, parts);
    if (parts.size() < 2) return result;
    bool fired = false;
    for (size_t i = 0; i < parts.size() && !fired; ++i)
      for (size_t j = 0; j < parts.size() && !fired; ++j) {
        if (j == i) continue;
        SetUpPair(parts[i], parts[j], nets, values);
        for (const RuleRow& row : table) {
          int holding = FirstHoldingGroup(row, values);
          if (holding < 0) continue;
          FireRuleRow(row, holding, values, nets, pseudoParts, counter, working);
          fired = true;
          break;
        }
      }
    if (!fired) return result;
    result = 1;
  }
}

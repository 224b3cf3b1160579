#include "diagram/diagram_helpers.h"
#include "diagram/rules/rule_notation.h"
#include "diagram/rules/three_terminal_passes.h"

namespace {

const Text kEndMarks[3] = {kMarkLeftEnd, kMarkMiddle, kMarkRightEnd};

// The variant groups, tested on each net in this order. A keyed group needs the net under
// test to hold exactly three labels, one of them the key: an end of D, or the far end of the
// series part at that end (which needs the neighbour to exist).
struct SingleGroup {
  int firstRow;
  int lastRow;
  bool keyed;
  bool keyIsFarEnd;
  int keyMark;
};
constexpr SingleGroup kSingleGroups[] = {
    {1, 9, false, false, 0},         {10, 17, true, false, kMiddleEnd}, {18, 25, true, true, kMiddleEnd},
    {26, 33, true, false, kLeftEnd}, {34, 41, true, true, kLeftEnd},    {42, 49, true, false, kRightEnd},
    {50, 57, true, true, kRightEnd},
};

// A label that may stand as a series neighbour or a branch: not the pseudo source's, not
// three-terminal.
bool IsTwoEndedPartLabel(const Text& label) {
  return !label.empty() && StripTerminalSuffix(label) != kPseudoSourceName && !IsThreeTerminalLabel(label);
}

void SetUpPart(const Text& part, const NetList& nets, RuleValues& values) {
  values = RuleValues();
  values.singleTable = true;
  values.nets = &nets;
  values.parts[0] = part;
  for (int m = 0; m < 3; ++m) values.ends[0][m] = part + kEndMarks[m];
  // Per net: the middle, then the left, then the right end; the last qualifying net wins.
  const int order[3] = {kMiddleEnd, kLeftEnd, kRightEnd};
  for (const Net& net : nets) {
    if (net.labels.size() != 2) continue;
    for (int m : order) {
      if (!TextListContains(net.labels, values.ends[0][m])) continue;
      Text other = OtherOfPair(values.ends[0][m], net.labels);
      if (IsTwoEndedPartLabel(other)) values.neighbours[0][m] = other;
    }
  }
  for (int m = 0; m < 3; ++m) values.farEnds[0][m] = OppositeTerminalLabel(values.neighbours[0][m]);
}

// Whether the group may be tested on the net; sets X1, X2 and their far ends.
bool EnterGroup(const SingleGroup& group, const Net& net, RuleValues& values) {
  if (!group.keyed) return true;
  if (group.keyIsFarEnd && values.neighbours[0][group.keyMark].empty()) return false;
  const Text& key = group.keyIsFarEnd ? values.farEnds[0][group.keyMark] : values.ends[0][group.keyMark];
  if (net.labels.size() != 3 || !TextListContains(net.labels, key)) return false;
  TextList rest = net.labels;
  for (auto it = rest.begin(); it != rest.end(); ++it)
    if (*it == key) {
      rest.erase(it);
      break;
    }
  for (int k = 0; k < 2; ++k) {
    if (!IsTwoEndedPartLabel(rest[static_cast<size_t>(k)])) return false;
    values.branches[k] = rest[static_cast<size_t>(k)];
    values.branchFarEnds[k] = OppositeTerminalLabel(values.branches[k]);
  }
  return true;
}

}  // namespace

int ReduceSingleThreeTerminal(NetList& nets, PseudoPartList& pseudoParts, int& counter) {
  const std::vector<RuleRow>& table = SingleRuleTable();
  int result = 0;
  PseudoPart working;
  RuleValues values;
  for (;;) {
    TextList parts;
    ListThreeTerminalParts(nets, parts);
    if (parts.empty()) return result;
    bool fired = false;
    for (size_t p = 0; p < parts.size() && !fired; ++p) {
      SetUpPart(parts[p], nets, values);
      for (size_t n = 0; n < nets.size() && !fired; ++n) {
        values.netUnderTest = &nets[n];
        for (const SingleGroup& group : kSingleGroups) {
          if (!EnterGroup(group, nets[n], values)) continue;
          for (int number = group.firstRow; number <= group.lastRow && !fired; ++number) {
            const RuleRow& row = table[static_cast<size_t>(number - 1)];
            int holding = FirstHoldingGroup(row, values);
            if (holding < 0) continue;
            FireRuleRow(row, holding, values, nets, pseudoParts, counter, working);
            fired = true;
          }
          if (fired) break;
        }
      }
    }
    if (!fired) return result;
    result = 1;
  }
}

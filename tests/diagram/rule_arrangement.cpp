/*
 * Builds the smallest set of nets that a rule row's condition needs, and the nets it turns into
 * once the row fires. BuildRuleArrangement names the parts under test and their ends. It then adds
 * one resistor per end that the row names a neighbour of, lamps for third-lead tests and bells for
 * the keyed single-table groups. All of these labels go through NetBuilder, a union-find over
 * labels that also records the size some nets must reach. NetsAfterFiring takes the finished
 * RuleValues and nets and applies the row's rewrite calls to a copy of the nets.
 */
#include "diagram/rule_arrangement.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "model/builder.h"
#include "platform/numbers.h"

namespace {

// Indexed by end position 0..2; slot s elsewhere in this file means side s / 3 and end s % 3.
const Text kMarkTexts[3] = {kMarkLeftEnd, kMarkMiddle, kMarkRightEnd};

// Calls f on every operand the row names anywhere.
template <typename F>
void ForEachOperand(const RuleRow& row, F f) {
  // The order is condition groups, then members, width steps, height steps and call rewrites, so a
  // callback that numbers things sees them in this order.
  for (const auto& group : row.groups)
    for (const RuleTest& test : group) {
      f(test.left);
      f(test.right);
    }
  for (const RuleOperand& member : row.members) f(member);
  for (const SizeStep& step : row.width) f(step.operand);
  for (const SizeStep& step : row.height) f(step.operand);
  for (const auto& call : row.calls)
    for (const RuleRewrite& rewrite : call) {
      f(rewrite.from);
      f(rewrite.to);
    }
}

// These operands all need a series part at the end they name, so they are the ones that claim a
// slot.
bool IsNeighbourOperand(const RuleOperand& o) {
  return o.kind == RuleOperandKind::kNeighbour || o.kind == RuleOperandKind::kFarEnd ||
         o.kind == RuleOperandKind::kNeighbourEnd;
}

// Labels joined into nets, with the exact size some of the nets must have.
struct NetBuilder {
  std::vector<Text> labels;
  std::vector<int> parent;
  std::map<Text, int> index;
  // Stored per label and not per root; Build merges the values over the members of each net.
  std::vector<int> exact;  // per label: wanted size of its net, 0 = any

  // A label seen before keeps its first index, so adding a label twice never makes a second node.
  int Add(const Text& label) {
    auto it = index.find(label);
    if (it != index.end()) return it->second;
    int k = static_cast<int>(labels.size());
    labels.push_back(label);
    parent.push_back(k);
    exact.push_back(0);
    index[label] = k;
    return k;
  }
  // Path compression: every node on the way is re-pointed at the root.
  int Root(int k) {
    return parent[static_cast<size_t>(k)] == k
               ? k
               : parent[static_cast<size_t>(k)] = Root(parent[static_cast<size_t>(k)]);
  }
  void Join(const Text& a, const Text& b) { parent[static_cast<size_t>(Root(Add(a)))] = Root(Add(b)); }
  // A second Want on the same label with another size records the error, and the later size still
  // overwrites the entry.
  void Want(const Text& label, int size, Text& error) {
    int k = Add(label);
    if (exact[static_cast<size_t>(k)] != 0 && exact[static_cast<size_t>(k)] != size)
      error = "conflicting net sizes";
    exact[static_cast<size_t>(k)] = size;
  }

  // Nets in order of their earliest label, labels in the order they were added.
  NetList Build(Text& error) {
    // Keyed by root, so the map order follows root indices; the sort below reorders the nets by
    // their smallest member index.
    std::map<int, std::vector<int>> groups;
    for (int k = 0; k < static_cast<int>(labels.size()); ++k) groups[Root(k)].push_back(k);
    std::vector<std::vector<int>> ordered;
    for (auto& entry : groups) ordered.push_back(entry.second);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.front() < b.front(); });
    NetList nets;
    for (const auto& members : ordered) {
      int want = 0;
      for (int k : members) {
        int e = exact[static_cast<size_t>(k)];
        if (e != 0 && want != 0 && e != want) error = "conflicting net sizes";
        if (e != 0) want = e;
      }
      if (want != 0 && static_cast<int>(members.size()) != want)
        error = "a net of " + std::to_string(want) + " labels gets " + std::to_string(members.size());
      Net net;
      for (int k : members) net.labels.push_back(labels[static_cast<size_t>(k)]);
      // A net with no wanted size also gets both ends of the pseudo source, so with labels {a, b}
      // it ends up as {a, b, source+, source-}.
      if (want == 0) {
        net.labels.push_back(Text(kPseudoSourceName) + kPlusMark);
        net.labels.push_back(Text(kPseudoSourceName) + kMinusMark);
      }
      nets.push_back(net);
    }
    return nets;
  }
};

struct SlotSets {
  int parent[6];
  int Root(int k) { return parent[k] == k ? k : parent[k] = Root(parent[k]); }
};

}  // namespace

// Rows 1..9 are group 0, then groups of eight: row 10 gives 1, row 17 gives 1, row 18 gives 2, row
// 26 gives 3.
int SingleGroupOfRow(int number) {
  if (number <= 9) return 0;
  return (number - 10) / 8 + 1;
}

bool BuildRuleArrangement(const RuleRow& row, bool singleTable, RuleArrangement& out) {
  out = RuleArrangement();
  RuleValues& v = out.values;
  v.singleTable = singleTable;
  out.pseudoParts = testbuild::DiagramPseudoParts();
  // The next pseudo-part number starts after the fixture's own records; NetsAfterFiring builds the
  // new name from it.
  out.counter = static_cast<int>(out.pseudoParts.size());
  NetBuilder builder;
  Text& error = out.error;

  // The parts under test, their ends first so that the first net names A.
  int sides = singleTable ? 1 : 2;
  // The single table tests one rheostat, so side 1 stays empty and only three ends are added.
  v.parts[0] = singleTable ? Text("变阻器1") : Text("双掷开关1");
  v.parts[1] = singleTable ? Text() : Text("变阻器2");
  for (int side = 0; side < sides; ++side)
    for (int m = 0; m < 3; ++m) {
      v.ends[side][m] = v.parts[side] + kMarkTexts[m];
      builder.Add(v.ends[side][m]);
      out.groupLabels.push_back(v.ends[side][m]);
    }

  // Series parts: one per end the row names a neighbour of; "NAx = FBy" makes one part the
  // neighbour of both ends, near A x with its "∧" end and near B y with its "∨" end.
  bool used[6] = {};
  SlotSets slots;
  std::iota(slots.parent, slots.parent + 6, 0);
  ForEachOperand(row, [&](const RuleOperand& o) {
    if (IsNeighbourOperand(o)) used[o.a * 3 + o.b] = true;
    if (o.kind == RuleOperandKind::kThird || o.kind == RuleOperandKind::kOppositeThird) {
      // Third operands count 0..2 as an end and 3..5 as the far end of a neighbour, so a far end
      // on either side needs that side's neighbour slot.
      if (o.a >= 3) used[o.a - 3] = true;
      if (o.b >= 3) used[3 + o.b - 3] = true;
    }
  });
  // Only cross-side equalities merge slots: one resistor then serves an end on side 0 and an end
  // on side 1.
  for (const auto& group : row.groups)
    for (const RuleTest& test : group)
      if (test.kind == RuleTestKind::kSame && IsNeighbourOperand(test.left) &&
          IsNeighbourOperand(test.right) && test.left.a != test.right.a)
        slots.parent[slots.Root(test.left.a * 3 + test.left.b)] = slots.Root(test.right.a * 3 + test.right.b);
  int partNumber = 0;
  std::map<int, Text> partOfSlotSet;
  for (int s = 0; s < 6; ++s) {
    if (!used[s]) continue;
    int root = slots.Root(s);
    bool shared = false;
    for (int t = 0; t < 6; ++t)
      if (t != s && used[t] && slots.Root(t) == root) shared = true;
    if (!partOfSlotSet.count(root)) partOfSlotSet[root] = "电阻" + std::to_string(++partNumber);
    const Text& part = partOfSlotSet[root];
    int side = s / 3, mark = s % 3;
    // A shared resistor meets side 0 with its plus end and side 1 with its minus end, so the far
    // end of each slot is the other side's neighbour.
    bool nearIsPlus = !shared || side == 0;
    v.neighbours[side][mark] = part + (nearIsPlus ? kPlusMark : kMinusMark);
  }
  for (int side = 0; side < 2; ++side)
    for (int m = 0; m < 3; ++m) v.farEnds[side][m] = OppositeTerminalLabel(v.neighbours[side][m]);
  for (auto& entry : partOfSlotSet) {
    out.groupLabels.push_back(entry.second + kPlusMark);
    out.groupLabels.push_back(entry.second + kMinusMark);
  }
  for (int side = 0; side < sides; ++side)
    for (int m = 0; m < 3; ++m)
      if (!v.neighbours[side][m].empty()) {
        builder.Join(v.ends[side][m], v.neighbours[side][m]);
        // Each end under test is joined to its neighbour and wants a net of exactly those two
        // labels; the far end starts as a net of its own.
        builder.Want(v.ends[side][m], 2, error);
        builder.Add(v.farEnds[side][m]);
      }

  // Third parts: "opp(T1) = T2" puts one part's two ends at T1 and T2.
  int thirdNumber = 0;
  for (const auto& group : row.groups)
    for (const RuleTest& test : group)
      if (test.kind == RuleTestKind::kSame && test.left.kind == RuleOperandKind::kOppositeThird) {
        // Lamps are numbered in the order the tests appear; the plus end fills the left operand's
        // entry and the minus end fills the right operand's.
        Text part = "电灯" + std::to_string(++thirdNumber);
        v.thirds[test.left.a][test.left.b] = part + kPlusMark;
        v.thirds[test.right.a][test.right.b] = part + kMinusMark;
        out.groupLabels.push_back(part + kPlusMark);
        out.groupLabels.push_back(part + kMinusMark);
      }
  for (int u = 0; u < 6; ++u)
    for (int w = 0; w < 6; ++w) {
      const Text& third = v.thirds[u][w];
      if (third.empty()) continue;
      const Text& a = u < 3 ? v.ends[0][u] : v.farEnds[0][u - 3];
      const Text& b = w < 3 ? v.ends[1][w] : v.farEnds[1][w - 3];
      builder.Join(a, b);
      builder.Join(a, third);
      // Each filled entry makes a net of three: the side 0 end or far end, the side 1 end or far
      // end, and the lamp end.
      builder.Want(third, 3, error);
    }

  // Branch parts of the keyed single-table groups: the net under test is K, X1, X2.
  if (singleTable && SingleGroupOfRow(row.number) > 0) {
    // Indexed by group 1..6; odd groups key at the end itself and even groups at its far end. For
    // example, row 18 gives group 2, which keys at the middle far end.
    static const int kKeyMark[7] = {0, kMiddleEnd, kMiddleEnd, kLeftEnd, kLeftEnd, kRightEnd, kRightEnd};
    int group = SingleGroupOfRow(row.number);
    bool keyIsFar = group % 2 == 0;
    const Text& key = keyIsFar ? v.farEnds[0][kKeyMark[group]] : v.ends[0][kKeyMark[group]];
    if (key == kNoOppositeLabel) error = "keyed at a far end without a neighbour";
    builder.Add(key);
    for (int k = 0; k < 2; ++k) {
      v.branches[k] = "电铃" + std::to_string(k + 1) + kPlusMark;
      v.branchFarEnds[k] = OppositeTerminalLabel(v.branches[k]);
      builder.Join(key, v.branches[k]);
      builder.Add(v.branchFarEnds[k]);
      out.groupLabels.push_back(v.branches[k]);
      out.groupLabels.push_back(v.branchFarEnds[k]);
    }
    // The key's net must hold exactly the key and the two bells' plus ends.
    builder.Want(key, 3, error);
  }

  // The joins the condition's first group asks for.
  for (const RuleTest& test : row.groups.front()) {
    Text left = RuleOperandText(v, test.left), right = RuleOperandText(v, test.right);
    switch (test.kind) {
      // Only "alone" fixes the net's size at two; the other joining tests allow more labels.
      case RuleTestKind::kAlone:
        builder.Join(left, right);
        builder.Want(left, 2, error);
        break;
      case RuleTestKind::kShare:
      case RuleTestKind::kNotAlone:
      case RuleTestKind::kMeets:
      case RuleTestKind::kNetHolds:
        builder.Join(left, right);
        break;
      case RuleTestKind::kNonEmpty:
      case RuleTestKind::kSame:
        break;
    }
  }
  // A size conflict found so far stops the build before any nets are made.
  if (!error.empty()) return false;
  out.nets = builder.Build(error);
  v.nets = &out.nets;
  return error.empty();
}

NetList NetsAfterFiring(const RuleRow& row, const RuleArrangement& arrangement) {
  RuleValues values = arrangement.values;
  // The name the row gives a newly made pseudo part is the one right after the records already
  // present.
  values.newName = Text(kPseudoPartPrefix) + ToText(arrangement.counter + 1);
  NetList nets = arrangement.nets;
  // Calls run in order on each net, so a later call sees the labels an earlier call has already
  // rewritten.
  for (Net& net : nets)
    for (const auto& call : row.calls) {
      Text t[10];
      // Each rewrite fills one from/to pair; the pairs left unused stay as empty Text.
      for (size_t k = 0; k < call.size(); ++k) {
        t[2 * k] = RuleOperandText(values, call[k].from);
        t[2 * k + 1] = RuleOperandText(values, call[k].to);
      }
      ReplaceNetLabels(net, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
    }
  return nets;
}

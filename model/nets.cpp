#include "model/nets.h"

#include <algorithm>

#include "model/program_state.h"
#include "platform/numbers.h"

void BuildNetsFromWires(const WireList& wires, NetList& nets) {
  for (const Wire& wire : wires)
    if (!wire.startLabel.empty() && !wire.endLabel.empty()) nets.push_back(Net{{wire.startLabel, wire.endLabel}});
}

namespace {
bool NetsShareLabel(const Net& a, const Net& b) {
  for (const Text& label : b.labels)
    if (TextListContains(a.labels, label)) return true;
  return false;
}
}  // namespace

void MergeNetsSharingLabels(NetList& nets) {
  // After a merge the scan restarts from the first pair, but every pair (I, J) with I before
  // the merged net and J anywhere was already found disjoint and is still disjoint except
  // against the grown net I; resuming at I keeps the same first pair at each step.
  size_t resumeAt = 0;
  for (;;) {
    bool merged = false;
    for (size_t i = resumeAt; i < nets.size() && !merged; ++i) {
      for (size_t j = i + 1; j < nets.size(); ++j) {
        if (!NetsShareLabel(nets[i], nets[j])) continue;
        TextList original = nets[i].labels;
        for (const Text& label : nets[j].labels)
          if (!TextListContains(original, label)) nets[i].labels.push_back(label);
        nets.erase(nets.begin() + static_cast<std::ptrdiff_t>(j));
        resumeAt = i;
        merged = true;
        break;
      }
    }
    if (!merged) return;
  }
}

TextList ZeroResistanceGroup(const Component& part) {
  const Text& n = part.name;
  const Text& kind = part.kind;
  const Text leftPlus = n + kLeftHalf + kPlusMark, leftMinus = n + kLeftHalf + kMinusMark;
  const Text rightPlus = n + kRightHalf + kPlusMark, rightMinus = n + kRightHalf + kMinusMark;
  const Text plus = n + kPlusMark, minus = n + kMinusMark;
  // A slider beyond either end (only a document can put it there) stands at that end.
  if (kind == kKindRheostat && part.state <= 0) return {leftPlus, leftMinus, rightPlus};
  if (kind == kKindDoubleThrow && part.state == 1) return {leftPlus, leftMinus, rightPlus};
  if (kind == kKindRheostat && part.state >= 100) return {leftMinus, rightPlus, rightMinus};
  if (kind == kKindDoubleThrow && part.state == 3) return {leftMinus, rightPlus, rightMinus};
  if (kind == kKindRheostat) return {leftMinus, rightPlus};
  if (kind == kKindDoubleThrow && (part.state == 0 || part.state == 2)) return {leftMinus, rightPlus};
  if (kind == kKindSwitch && part.state == 1) return {minus, plus};
  if (kind == kKindResistanceBox && AbsoluteValue(part.resistance) <= kTolerance) return {minus, plus};
  if (IsIdealAmmeterName(n)) return {minus, plus};
  if (kind == kKindMultimeter && part.state >= 17 && part.state <= 20) return {minus, plus};
  if (kind == kKindDiode && part.state == 1) return {minus, plus};
  if (kind == kKindTestStand && AbsoluteValue(part.resistance) <= kTolerance) return {minus, plus};
  return {};
}

void BuildCircuitNets(int secondSetFlag, NetList& secondNets, NetList& nets) {
  secondNets.clear();
  nets.clear();
  BuildNetsFromWires(State().Experiment.Wires(), nets);
  const bool second = secondSetFlag == 1;
  if (second) secondNets = nets;
  for (const Component& part : State().Experiment.Parts()) {
    TextList group = ZeroResistanceGroup(part);
    if (group.empty()) continue;
    nets.push_back(Net{group});
    bool meterShort = IsIdealAmmeterName(part.name) ||
                      (part.kind == kKindMultimeter && part.state >= 17 && part.state <= 20);
    if (second && !meterShort) secondNets.push_back(Net{group});
  }
  MergeNetsSharingLabels(nets);
  if (second) MergeNetsSharingLabels(secondNets);
}

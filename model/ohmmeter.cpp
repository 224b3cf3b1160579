/*
 * Reads resistance with the multimeter on an ohm range. A copy of the nets is reduced in ohmmeter
 * mode until one element lies between the two probes. The range's EMF and internal resistance then
 * give that element's current and voltage, recorded as origin 1, and back-substitution spreads
 * them through the element's members. Shorted probes read 0 and a probe reaching nothing reads
 * infinite. If the element holds the source, the probes lift off instead of reading.
 */
#include "model/ohmmeter.h"

#include "model/back_substitution.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "model/reduction.h"
#include "platform/numbers.h"

namespace {

const Text kProbePlus = Text(kMultimeterName) + kPlusMark;
const Text kProbeMinus = Text(kMultimeterName) + kMinusMark;

bool IsProbeLabel(const Text& label) { return label == kProbePlus || label == kProbeMinus; }

}  // namespace

bool OhmRangeSource(int dial, double& emf, double& internalResistance) {
  switch (dial) {
    case 2: emf = 9.0; internalResistance = 200000.0; return true;
    case 3: emf = 1.5; internalResistance = 20000.0; return true;
    case 4: emf = 1.5; internalResistance = 2000.0; return true;
    case 5: emf = 1.5; internalResistance = 200.0; return true;
    case 6: emf = 1.5; internalResistance = 20.0; return true;
    default: return false;
  }
}

int ResolveMultimeterIndex(const ComponentList& parts) {
  int index = State().MultimeterIndex;
  if (index >= 1 && index <= static_cast<int>(parts.size()) &&
      parts[static_cast<size_t>(index - 1)].kind == kKindMultimeter)
    return index;
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i].kind == kKindMultimeter) return static_cast<int>(i) + 1;
  return 0;
}

bool LabelAtWireEnd(const WireList& wires, const Text& label) {
  for (const Wire& wire : wires)
    if (wire.startLabel == label || wire.endLabel == label) return true;
  return false;
}

// An element matching a real part or one of its halves ends the search at once, and found is set
// only when it is the whole source name. Otherwise, each pseudo part of that name marked "|", "-"
// or "#" is descended through its members with the terminal suffix stripped. Pseudo parts with any
// other mark are not looked into.
void ElementContainsSource(const Text& element, const ComponentList& parts, const PseudoPartList& pseudoParts,
                           int& found) {
  if (found == 1) return;
  for (const Component& part : parts) {
    if (element == part.name || element == part.name + kLeftHalf || element == part.name + kRightHalf) {
      if (element == kSourceName) found = 1;
      return;
    }
  }
  for (const PseudoPart& pseudo : pseudoParts) {
    if (pseudo.name != element) continue;
    if (pseudo.kindMark != "|" && pseudo.kindMark != "-" && pseudo.kindMark != "#") continue;
    for (const Text& member : pseudo.members) ElementContainsSource(StripTerminalSuffix(member), parts, pseudoParts, found);
  }
}

ProbeLift AnalyzeOhmmeterCircuit(const NetList& nets, ComponentList& parts, WireList& wires,
                                 AnalysisResultList& results) {
  // Cleared first, so a missing multimeter or a dial off the ohm ranges returns with no records,
  // no lift and the meter untouched.
  results.clear();
  ProbeLift lift;
  int meterIndex = ResolveMultimeterIndex(parts);
  if (meterIndex == 0) return lift;
  Component* meter = &parts[static_cast<size_t>(meterIndex - 1)];
  double emf = 0.0, rm = 0.0;
  if (!OhmRangeSource(meter->state, emf, rm)) return lift;
  meter->readResistance = kInfiniteValue;
  meter->inCircuit = 1;

  NetList work = nets;
  PseudoPartList pseudoParts;
  int counter = 0;
  RemoveOpenPartLabels(kModeOhmmeter, parts, work);

  // The open-probe record carries the range's EMF (9 V on dial 2, 1.5 V otherwise, as
  // OhmRangeSource gives) and a zero where the shorted case puts emf / rm.
  auto openProbes = [&]() {
    meter->readResistance = kInfiniteValue;
    results.push_back(AnalysisResult{kMultimeterName, 0.0, meter->state == 2 ? 9.0 : 1.5, 0.0, 1});
  };

  // Reduces until a pass changes nothing; the bridge and dangling-part steps run only in a pass
  // where nothing else changed. Shorted probes read 0 with emf / rm, for example 1.5 / 20 = 0.075
  // A on dial 6. A net left holding a lone probe label ends as open probes.
  for (;;) {
    int changed = 0;
    if (RemoveShortedParts(work, kModeOhmmeter, changed) == 1) {
      meter->readResistance = 0.0;
      results.push_back(AnalysisResult{kMultimeterName, 0.0, 0.0, emf / rm, 1});
      return lift;
    }
    if (MergeSeriesChains(work, kModeOhmmeter, 0, parts, pseudoParts, counter)) changed = 1;
    if (MergeParallelGroups(work, kModeOhmmeter, 0, parts, pseudoParts, counter)) changed = 1;
    if (!changed && ReplaceBridge(work, kModeOhmmeter, 0, parts, pseudoParts, counter)) changed = 1;
    if (!changed) {
      DanglingPieceList pieces;
      if (RemoveDanglingParts(work, kModeOhmmeter, 0, pseudoParts, counter, pieces, 0)) changed = 1;
    }
    for (const Net& net : work) {
      if (net.labels.size() == 1 && IsProbeLabel(net.labels[0])) {
        openProbes();
        return lift;
      }
    }
    if (!changed) break;
  }

  // More than two nets means no single element could be reached. The meter is left showing
  // infinity with inCircuit 1, and no record is made.
  if (work.size() > 2) {
    State().AnalysisStatus = "提示：多用表两表笔间电路超出程序目前的运算能力，计划以后升级支持更多的电路运算。";
    return lift;
  }

  // The element: the first of the first two labels of the first net that is not a probe.
  Text element;
  if (!work.empty()) {
    const TextList& first = work[0].labels;
    for (size_t k = 0; k < first.size() && k < 2; ++k) {
      if (!IsProbeLabel(first[k])) {
        element = StripTerminalSuffix(first[k]);
        break;
      }
    }
  }
  // Nothing left between the probes (the reduction never gets here with probes wired; an
  // empty list would otherwise be read past its end): the probes touch no circuit.
  if (element.empty()) {
    openProbes();
    return lift;
  }

  int found = 0;
  ElementContainsSource(element, parts, pseudoParts, found);
  // Across a network holding the source, the meter leaves the circuit. Both probes are offset by
  // −25, and every wire with a probe label at either end is taken out and handed back in the lift.
  if (found == 1) {
    meter->inCircuit = 0;
    meter->readResistance = kInfiniteValue;
    meter->probePlusY = OffsetPosition(meter->probePlusY, -25);
    meter->probeMinusY = OffsetPosition(meter->probeMinusY, -25);
    lift.lifted = true;
    lift.removedWires = TakeOutWires(wires, [](const Wire& wire) {
      return IsProbeLabel(wire.startLabel) || IsProbeLabel(wire.endLabel);
    });
    return lift;
  }

  double r = 0.0;
  ResistanceOfElement(parts, pseudoParts, element, r);
  meter->readResistance = SanitizeValue(r);
  meter->inCircuit = 1;
  // For example, dial 3 with r = 10000: current = 1.5 / (20000 + 10000) = 5e-5 A, and u = 1.5 −
  // 5e-5 × 20000 = 0.5 V across the element.
  double current = emf / (rm + r);
  double u = emf - current * rm;
  results.push_back(AnalysisResult{kMultimeterName, 0.0, u, current, 1});

  // Which end of the element touches the "∨" probe decides the direction of the descent.
  int endAtMinusProbe = 0;  // 1: its "∧" end, -1: its "∨" end
  // Looks for the "∨" probe at position 0 or 1 of the first two nets and reads its partner's last
  // two characters. Anything other than kPlusMark counts as the "∨" end. If the probe is found in
  // neither net, no back-substitution runs.
  for (size_t n = 0; n < work.size() && n < 2 && endAtMinusProbe == 0; ++n) {
    const TextList& labels = work[n].labels;
    if (labels.size() < 2) continue;
    const Text* other = nullptr;
    if (labels[0] == kProbeMinus) other = &labels[1];
    else if (labels[1] == kProbeMinus) other = &labels[0];
    if (other == nullptr) continue;
    Text mark = other->size() >= 2 ? other->substr(other->size() - 2) : Text();
    endAtMinusProbe = mark == kPlusMark ? 1 : -1;
  }
  // The two calls mirror each other: end potentials u and 0 with the current, or 0 and u with the
  // current negated.
  if (endAtMinusProbe == 1) BackSubstituteWithCurrent(parts, pseudoParts, element, u, 0.0, current, 1, results);
  else if (endAtMinusProbe == -1)
    BackSubstituteWithCurrent(parts, pseudoParts, element, 0.0, u, -current, 1, results);
  SanitizeResults(results);
  return lift;
}

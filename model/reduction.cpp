// Open parts, the mergeable rule, shorted parts, dangling parts and the resistance queries.
//
// Bad values: the passes follow their written rules for positive resistances and in the
// diagram mode. Where a value outside those rules would meet a division, the physical choice
// is made here, in one place each:
//  - a switch is closed only in state 1 and a diode conducts only in state 1; any other state
//    is open; a double-throw switch outside states 0..3 is open on both sides; a multimeter
//    dial outside 1..20 is off (open) except as the ohmmeter's own source;
//  - a rheostat slider outside 0..100 counts as the nearer end (nets and half resistances);
//  - a part's resistance that is NaN or infinite is open (kInfiniteValue); a negative one is
//    no physical value and is taken as 0, a join, as the series sum already treats it;
//  - a parallel group with a member of no resistance (<= 1e-7) is a join: 0 ohms;
//  - a bridge with a member of no resistance is solved with that member as a join.
#include <algorithm>
#include <cmath>

#include "model/reduction.h"
#include "platform/numbers.h"

namespace {
void DropEverywhere(NetList& nets, const Text& first, const Text& second = Text()) {
  for (Net& net : nets) ReplaceNetLabels(net, first, Text(), second, Text());
}

bool MultimeterDialOff(int dial, int mode) {
  if (mode == kModeOhmmeter) return false;
  if (dial < 1 || dial > 20) return true;
  if (dial == 1 || (dial >= 7 && dial <= 16)) return true;
  return mode == kModePowerSource && dial <= 6;
}

const char* ExcludedName(int mode) {
  switch (mode) {
    case kModePowerSource: return kSourceName;
    case kModeOhmmeter: return kMultimeterName;
    case kModeDiagram: return kPseudoSourceName;
    default: return nullptr;
  }
}
}  // namespace

void RemoveOpenPartLabels(int mode, const ComponentList& parts, NetList& nets) {
  for (const Component& part : parts) {
    const Text& kind = part.kind;
    bool open = (kind == kKindSwitch && part.state != 1) ||
                ((kind == kKindLamp || kind == kKindTemperatureLamp) && part.state == 5) ||
                IsIdealVoltmeterName(part.name) || (kind == kKindDiode && part.state != 1) ||
                (kind == kKindMultimeter && MultimeterDialOff(part.state, mode));
    if (open) DropEverywhere(nets, part.name + kPlusMark, part.name + kMinusMark);
    if (kind == kKindDoubleThrow) {
      const Text left = part.name + kLeftHalf, right = part.name + kRightHalf;
      if (part.state != 1) DropEverywhere(nets, left + kPlusMark, left + kMinusMark);
      if (part.state != 3) DropEverywhere(nets, right + kPlusMark, right + kMinusMark);
    }
  }
}

bool IsMergeableInMode(const Text& terminalLabel, int mode, int multimeterFlag) {
  switch (mode) {
    case kModePowerSource: return StripTerminalSuffix(terminalLabel) != kSourceName;
    case kModeOhmmeter: return StripTerminalSuffix(terminalLabel) != kMultimeterName;
    case kModeIdealAmmeters:
      return TextStartsWith(terminalLabel, kIdealGalvanometerPrefix) ||
             TextStartsWith(terminalLabel, kIdealAmmeterPrefix) || TextStartsWith(terminalLabel, kPseudoPartPrefix) ||
             (TextStartsWith(terminalLabel, kKindMultimeter) && multimeterFlag == 1);
    case kModeDiagram: return StripTerminalSuffix(terminalLabel) != kPseudoSourceName;
    default: return false;
  }
}

bool DropEmptyNets(NetList& nets) {
  auto firstEmpty = std::remove_if(nets.begin(), nets.end(), [](const Net& net) { return net.labels.empty(); });
  bool removed = firstEmpty != nets.end();
  nets.erase(firstEmpty, nets.end());
  return removed;
}

int RemoveShortedParts(NetList& nets, int mode, int& changed) {
  const Text sourcePlus = Text(kSourceName) + kPlusMark, sourceMinus = Text(kSourceName) + kMinusMark;
  const Text probePlus = Text(kMultimeterName) + kPlusMark, probeMinus = Text(kMultimeterName) + kMinusMark;
  for (Net& net : nets) {
    const TextList copy = net.labels;
    if (copy.size() < 2) continue;
    for (size_t a = 0; a < copy.size(); ++a) {
      if (copy[a].empty()) continue;
      const Text opposite = OppositeTerminalLabel(copy[a]);
      for (size_t b = a + 1; b < copy.size(); ++b) {
        if (copy[b].empty() || copy[b] != opposite) continue;
        if (mode == kModePowerSource && (copy[a] == sourcePlus || copy[a] == sourceMinus)) return 1;
        if (mode == kModeOhmmeter && (copy[a] == probePlus || copy[a] == probeMinus)) return 1;
        if (mode >= 1 && mode <= 3) {
          ReplaceNetLabels(net, copy[a], Text(), copy[b], Text());
          changed = 1;
        }
      }
    }
  }
  return 0;
}

int RemoveDanglingParts(NetList& nets, int mode, int /*multimeterFlag*/, const PseudoPartList& pseudoParts,
                        int& /*counter*/, DanglingPieceList& pieces, int /*listFlag*/) {
  int changed = 0;
  // Lone labels: the whole part leaves; later nets see the change in the same sweep.
  if (mode >= 1 && mode <= 3) {
    const size_t count = nets.size();
    for (size_t index = 0; index < count; ++index) {
      if (nets[index].labels.size() != 1) continue;
      const Text lone = nets[index].labels[0];
      bool treat = mode == kModeIdealAmmeters || (mode == kModePowerSource && TextLeft(lone, 5) != kSourceName) ||
                   (mode == kModeOhmmeter && TextLeft(lone, 6) != kKindMultimeter);
      if (!treat) continue;
      DropEverywhere(nets, lone, OppositeTerminalLabel(lone));
      changed = 1;
    }
  }
  // Parts with one end in the nets and the other in none.
  TextList names;
  ListPartNames(nets, names);
  const char* excluded = ExcludedName(mode);
  for (const Text& name : names) {
    if (excluded != nullptr && name == excluded) continue;
    const Text plus = name + kPlusMark, minus = name + kMinusMark;
    bool hasPlus = false, hasMinus = false;
    for (const Net& net : nets) {
      hasPlus = hasPlus || TextListContains(net.labels, plus);
      hasMinus = hasMinus || TextListContains(net.labels, minus);
    }
    if (hasPlus == hasMinus) continue;
    if (mode == kModeDiagram)
      pieces.push_back(DanglingPiece{hasPlus ? plus : minus, LayoutWidthOf(name, pseudoParts),
                                     LayoutHeightOf(name, pseudoParts)});
    DropEverywhere(nets, plus, minus);
    changed = 1;
  }
  if (DropEmptyNets(nets)) changed = 1;
  return changed;
}

namespace {
// A real part's resistance as the reduction may use it (see the bad-values note above).
double PhysicalResistance(double resistance) {
  if (!std::isfinite(resistance)) return kInfiniteValue;
  if (resistance < 0.0) return 0.0;
  return resistance;
}
}  // namespace

int ResistanceOfElement(const ComponentList& parts, const PseudoPartList& pseudoParts, const Text& name,
                        double& resistance) {
  for (size_t i = 0; i < pseudoParts.size(); ++i)
    if (pseudoParts[i].name == name) {
      resistance = pseudoParts[i].resistance;
      return static_cast<int>(i + 1);
    }
  for (size_t j = 0; j < parts.size(); ++j) {
    const Component& part = parts[j];
    double slider = std::clamp(static_cast<double>(part.state), 0.0, 100.0);
    if (name == part.name + kRightHalf) resistance = PhysicalResistance(part.resistance * (1 - slider / 100));
    else if (name == part.name + kLeftHalf) resistance = PhysicalResistance(part.resistance * slider / 100);
    else if (name == part.name) resistance = PhysicalResistance(part.resistance);
    else continue;
    return -static_cast<int>(j + 1);
  }
  resistance = 0.0;
  return 0;
}

double EquivalentResistance(const ComponentList& parts, const PseudoPartList& pseudoParts, const TextList& members,
                            const Text& kindMark) {
  std::vector<double> r(members.size(), 0.0);
  for (size_t i = 0; i < members.size(); ++i) ResistanceOfElement(parts, pseudoParts, StripTerminalSuffix(members[i]), r[i]);
  if (kindMark == "-") {
    double sum = 0.0;
    for (double value : r)
      if (RealGreater(value, 0.0)) sum += value;
    return sum;
  }
  if (kindMark == "|") {
    if (r.empty()) return kInfiniteValue;  // no branch at all: open
    double conductance = 0.0;
    for (double value : r) {
      if (!RealGreater(value, 0.0)) return 0.0;  // a branch of no resistance joins the two nets
      conductance += 1 / value;
    }
    return 1 / conductance;
  }
  if (kindMark == "#") {
    r.resize(5, 0.0);
    double v1, v2, v3, v4, v5;
    return SolveBridge(r[0], r[1], r[2], r[3], r[4], 0.0, v1, v2, v3, v4, v5);
  }
  return -1.0;
}

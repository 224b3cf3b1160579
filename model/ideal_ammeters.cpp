/*
 * Computes the current through zero-resistance meters after the main analysis has given currents
 * for the other parts. A copy of the nets is reduced in ideal-ammeter mode until no merge changes
 * it. The meter and pseudo-part names left on nets are then collected, and for each one every
 * other such element is shorted. The meter's current is the signed sum of analysed currents met on
 * one of its terminal nets. FindBranchCurrent pushes pseudo-part currents down to their members,
 * and matching parts get readCurrent and inCircuit.
 */
#include "model/ideal_ammeters.h"

#include "model/back_substitution.h"
#include "model/nets.h"
#include "model/ohmmeter.h"
#include "model/program_state.h"
#include "model/reduction.h"
#include "platform/numbers.h"

namespace {

bool IsZeroResistanceMeterName(const Text& text, int multimeterFlag) {
  // The multimeter counts as a zero-resistance meter only when the caller passes flag 1 (dial
  // 17..20).
  return TextStartsWith(text, kIdealGalvanometerPrefix) || TextStartsWith(text, kIdealAmmeterPrefix) ||
         (multimeterFlag == 1 && TextStartsWith(text, kKindMultimeter));
}

bool HasLabel(const Net& net, const Text& label) {
  for (const Text& l : net.labels)
    if (l == label) return true;
  return false;
}

bool IsInfiniteCurrent(double current) {
  return RealEqual(current, kInfiniteValue) || RealEqual(current, -kInfiniteValue);
}

}  // namespace

void ShortPartsInNets(const Text& name, const TextList& names, const NetList& nets, NetList& out) {
  // Each other element gets a net of its own holding both of its terminals. Merging then fuses the
  // nets at those terminals, shorting the element out, before its labels are passed to
  // ReplaceNetLabels with empty replacements.
  NetList copy = nets;
  for (const Text& other : names) {
    if (other == name) continue;
    copy.push_back(Net{TextList{other + kPlusMark, other + kMinusMark}});
  }
  MergeNetsSharingLabels(copy);
  for (const Text& other : names) {
    if (other == name) continue;
    for (Net& net : copy) ReplaceNetLabels(net, other + kPlusMark, Text(), other + kMinusMark, Text());
  }
  out = std::move(copy);
}

void FindBranchCurrent(const Text& name, double current, const PseudoPartList& pseudoParts, BranchCurrentList& out) {
  const PseudoPart* group = nullptr;
  for (const PseudoPart& p : pseudoParts)
    if (p.name == name) {
      group = &p;
      break;
    }
  // A name that is no pseudo-part is a real part and is recorded with the current as given.
  if (group == nullptr) {
    out.push_back(BranchCurrent{name, current});
    return;
  }
  bool infinite = IsInfiniteCurrent(current);
  // n counts every member, including those skipped below for a bad end mark.
  double n = static_cast<double>(group->members.size());
  for (const Text& member : group->members) {
    if (member.size() < 2) continue;
    Text memberName = member.substr(0, member.size() - 2);
    Text mark = member.substr(member.size() - 2);
    int sign = mark == kPlusMark ? 1 : (mark == kMinusMark ? -1 : 0);
    if (sign == 0) continue;
    // A series group ("-") passes the full current to each member, and a parallel group ("|")
    // splits it evenly: 2 A over 4 members gives 0.5 A each. An infinite current is passed whole.
    // A member listed by its minus terminal gets the current negated, and recursion unpacks nested
    // pseudo-parts.
    if (group->kindMark == "-" || (group->kindMark == "|" && infinite))
      FindBranchCurrent(memberName, sign * current, pseudoParts, out);
    else if (group->kindMark == "|")
      FindBranchCurrent(memberName, sign * current / n, pseudoParts, out);
  }
}

void AnalyzeIdealAmmeters(const NetList& nets, ComponentList& parts, const AnalysisResultList& results) {
  if (results.empty()) return;
  int meterIndex = ResolveMultimeterIndex(parts);
  int multimeterFlag = 0;
  if (meterIndex > 0) {
    int dial = parts[static_cast<size_t>(meterIndex - 1)].state;
    // Dial positions 17..20 make the multimeter join the zero-resistance meters.
    multimeterFlag = dial >= 17 && dial <= 20 ? 1 : 0;
  }
  NetList work = nets;
  PseudoPartList pseudoParts;
  // counter is shared by all merge passes so pseudo-part names keep increasing. noParts is
  // deliberately empty.
  int counter = 0;
  const ComponentList noParts;
  RemoveOpenPartLabels(kModeIdealAmmeters, parts, work);
  for (;;) {
    int changed = 0;
    if (MergeSeriesChains(work, kModeIdealAmmeters, multimeterFlag, noParts, pseudoParts, counter)) changed = 1;
    if (MergeParallelGroups(work, kModeIdealAmmeters, multimeterFlag, noParts, pseudoParts, counter)) changed = 1;
    RemoveShortedParts(work, kModeIdealAmmeters, changed);
    DanglingPieceList pieces;
    if (RemoveDanglingParts(work, kModeIdealAmmeters, multimeterFlag, pseudoParts, counter, pieces, 0)) changed = 1;
    // The reduction repeats until one pass of all four steps reports no change.
    if (!changed) break;
  }

  TextList meters;
  for (const Net& net : work) {
    // Nets with fewer than two labels join nothing and are skipped.
    if (net.labels.size() < 2) continue;
    for (const Text& label : net.labels) {
      if (!IsZeroResistanceMeterName(label, multimeterFlag) && !TextStartsWith(label, kPseudoPartPrefix)) continue;
      Text name = StripTerminalSuffix(label);
      if (!TextListContains(meters, name)) meters.push_back(name);
    }
  }

  BranchCurrentList branchCurrents;
  NetList shorted;
  for (const Text& meter : meters) {
    ShortPartsInNets(meter, meters, work, shorted);
    Text plus = meter + kPlusMark, minus = meter + kMinusMark;
    bool found = false;
    double sum = 0.0;
    for (const Net& net : shorted) {
      int sign = 0;
      if (HasLabel(net, plus)) sign = 1;
      else if (HasLabel(net, minus)) sign = -1;
      if (sign == 0) continue;
      double s = 0.0;
      bool matched = false;
      for (const Text& label : net.labels) {
        for (const AnalysisResult& result : results) {
          if (label == result.name + kPlusMark) {
            // An analysed part's current enters with opposite signs at its plus and minus labels,
            // and the whole term is negated when the net holds the meter's minus rather than plus.
            s -= sign * result.current;
            matched = true;
          } else if (label == result.name + kMinusMark) {
            s += sign * result.current;
            matched = true;
          }
        }
      }
      // Only the first net with any analysed label is used. A meter with no such net gets no
      // current and stays untouched.
      if (matched) {
        sum = s;
        found = true;
        break;
      }
    }
    if (found) FindBranchCurrent(meter, sum, pseudoParts, branchCurrents);
  }

  for (const BranchCurrent& entry : branchCurrents) {
    for (Component& part : parts) {
      // Only the first part of that name gets the value, and pseudo-part names never match a part.
      if (part.name == entry.name && IsZeroResistanceMeterName(part.name, multimeterFlag)) {
        part.readCurrent = SanitizeValue(entry.current);
        part.inCircuit = 1;
        break;
      }
    }
  }
}

/*
 * Walks from an element with known end potentials down through series, parallel and bridge pseudo
 * parts, appending one result per real part. Descend looks the element up through
 * ResistanceOfElement and takes its current from Ohm's law, or from the current handed down when
 * its resistance is zero. For a pseudo part it gives each member that member's own end potentials
 * and current, swapping both for members recorded by their minus end. Each group kind rebuilds its
 * members' potentials differently: parallel members share the group's ends, series members step
 * down by cumulative drops, and bridge members take the drops SolveBridge finds. SanitizeResults
 * afterwards turns any NaN or infinity left in the results into plain numbers.
 */
#include "model/back_substitution.h"

#include <cmath>

#include "model/reduction.h"
#include "platform/numbers.h"

namespace {

bool EndsWithMark(const Text& label, const char* mark) {
  // Only the last two bytes are compared, the same width StripTerminalSuffix removes.
  return label.size() >= 2 && label.compare(label.size() - 2, 2, mark) == 0;
}

// A product that stays 0 when either factor is 0, so an unused infinite resistance met with no
// current never turns into NaN.
double Product(double a, double b) { return (a == 0.0 || b == 0.0) ? 0.0 : a * b; }

// A resistance this close to zero cannot give a current by Ohm's law, so its current must come
// from the current handed down.
bool IsZeroResistance(double r) { return std::fabs(r) <= kTolerance; }

void Descend(const ComponentList& parts, const PseudoPartList& pseudoParts, const Text& element, double va,
             double vb, bool currentKnown, double knownCurrent, int origin, AnalysisResultList& results);

void DescendParallel(const ComponentList& parts, const PseudoPartList& pseudoParts, const PseudoPart& group,
                     double va, double vb, double groupCurrent, int origin, AnalysisResultList& results) {
  // Members above zero take their Ohm's-law share; zero-resistance members (outside the joins)
  // share what is left of the group's current, which is 0 when the group's resistance ignored them.
  std::vector<double> memberR(group.members.size(), 0.0);
  double resistiveSum = 0.0;
  int zeroCount = 0;
  for (size_t m = 0; m < group.members.size(); ++m) {
    ResistanceOfElement(parts, pseudoParts, StripTerminalSuffix(group.members[m]), memberR[m]);
    if (IsZeroResistance(memberR[m])) ++zeroCount;
    else resistiveSum += (va - vb) / memberR[m];
  }
  // For example, with 12 V across, a 3 A group current and members of 6, 0 and 0 ohms, the
  // resistive sum is 2 A, so each zero member gets 0.5 A.
  double zeroShare = zeroCount > 0 ? (groupCurrent - resistiveSum) / zeroCount : 0.0;
  for (size_t m = 0; m < group.members.size(); ++m) {
    const Text& label = group.members[m];
    Text name = StripTerminalSuffix(label);
    bool plus = EndsWithMark(label, kPlusMark);
    // A member label ending in neither mark gets no result, though its resistance still entered
    // the sums above.
    if (!plus && !EndsWithMark(label, kMinusMark)) continue;
    // A member recorded by its minus end sees the group's ends swapped and carries the negated
    // current, so its own result still runs from its plus end to its minus end.
    double share = IsZeroResistance(memberR[m]) ? zeroShare : (va - vb) / memberR[m];
    if (plus) Descend(parts, pseudoParts, name, va, vb, true, share, origin, results);
    else Descend(parts, pseudoParts, name, vb, va, true, -share, origin, results);
  }
}

void DescendSeries(const ComponentList& parts, const PseudoPartList& pseudoParts, const PseudoPart& group,
                   double va, double vb, double current, int origin, AnalysisResultList& results) {
  // sum is the resistance already passed from the group's plus end. For example, with va 12 and vb
  // 0, a 2 A current through 2 ohms then 4 ohms gives the first member 12 to 8 and the second 8 to
  // 0.
  double sum = 0.0;
  bool pastOpen = false;  // after an infinite member the rest of the chain lies at the far end
  for (const Text& label : group.members) {
    Text name = StripTerminalSuffix(label);
    double rm = 0.0;
    ResistanceOfElement(parts, pseudoParts, name, rm);
    double first, second;
    if (pastOpen) {
      first = vb;
      second = vb;
    } else if (std::isinf(rm)) {
      first = va - Product(current, sum);
      second = vb;
      pastOpen = true;
    } else {
      first = va - Product(current, sum);
      second = va - Product(current, sum + rm);
    }
    if (EndsWithMark(label, kPlusMark)) Descend(parts, pseudoParts, name, first, second, true, current, origin, results);
    else if (EndsWithMark(label, kMinusMark))
      Descend(parts, pseudoParts, name, second, first, true, -current, origin, results);
    // Once an infinite member has been passed, sum itself becomes infinite, but pastOpen keeps it
    // out of every later potential.
    sum += rm;
  }
}

void DescendBridge(const ComponentList& parts, const PseudoPartList& pseudoParts, const PseudoPart& group,
                   double va, double vb, bool currentKnown, double groupCurrent, int origin,
                   AnalysisResultList& results) {
  // Only the first five members count; a missing member keeps resistance 0 and acts as a join in
  // SolveBridge.
  double r[5] = {0, 0, 0, 0, 0};
  for (size_t m = 0; m < 5 && m < group.members.size(); ++m)
    ResistanceOfElement(parts, pseudoParts, StripTerminalSuffix(group.members[m]), r[m]);
  double v[5] = {0, 0, 0, 0, 0};
  SolveBridge(r[0], r[1], r[2], r[3], r[4], va - vb, v[0], v[1], v[2], v[3], v[4]);
  // SolveBridge gives each member's voltage in row order, so P lies the drop across member 1 below
  // X, and Q lies the drop across member 4 below X.
  double x = va, y = vb, p = va - v[0], q = va - v[3];
  // Rows: X->P, P->Y, P->Q, X->Q, Q->Y.
  double from[5] = {x, p, p, x, q};
  double to[5] = {p, y, q, q, y};
  // Branch currents by Ohm's law; a zero member's current follows from the node sums.
  double current[5];
  bool known[5];
  for (int k = 0; k < 5; ++k) {
    // Zero-resistance members start unknown and are filled from the node sums below; four rounds
    // let one newly found current unlock another.
    known[k] = !IsZeroResistance(r[k]);
    current[k] = known[k] ? (from[k] - to[k]) / r[k] : 0.0;
  }
  for (int round = 0; round < 4; ++round) {
    // P: I1 = I2 + I3; Q: I3 + I4 = I5; X: total = I1 + I4; Y: total = I2 + I5.
    auto solve = [&](int unknown, double value) {
      if (!known[unknown]) {
        current[unknown] = value;
        known[unknown] = true;
      }
    };
    if (!known[0] && known[1] && known[2]) solve(0, current[1] + current[2]);
    if (known[0] && !known[1] && known[2]) solve(1, current[0] - current[2]);
    if (known[0] && known[1] && !known[2]) solve(2, current[0] - current[1]);
    if (!known[2] && known[3] && known[4]) solve(2, current[4] - current[3]);
    if (known[2] && !known[3] && known[4]) solve(3, current[4] - current[2]);
    if (known[2] && known[3] && !known[4]) solve(4, current[2] + current[3]);
    // The sums at X and Y are used only when the group's total current is known, whether handed
    // down or from the bridge's own nonzero resistance.
    if (currentKnown) {
      if (!known[0] && known[3]) solve(0, groupCurrent - current[3]);
      if (known[0] && !known[3]) solve(3, groupCurrent - current[0]);
      if (!known[1] && known[4]) solve(1, groupCurrent - current[4]);
      if (known[1] && !known[4]) solve(4, groupCurrent - current[1]);
    }
  }
  for (size_t m = 0; m < 5 && m < group.members.size(); ++m) {
    const Text& label = group.members[m];
    Text name = StripTerminalSuffix(label);
    if (EndsWithMark(label, kPlusMark))
      Descend(parts, pseudoParts, name, from[m], to[m], known[m], current[m], origin, results);
    else if (EndsWithMark(label, kMinusMark))
      Descend(parts, pseudoParts, name, to[m], from[m], known[m], -current[m], origin, results);
  }
}

void Descend(const ComponentList& parts, const PseudoPartList& pseudoParts, const Text& element, double va,
             double vb, bool currentKnown, double knownCurrent, int origin, AnalysisResultList& results) {
  double r = 0.0;
  int found = ResistanceOfElement(parts, pseudoParts, element, r);
  double current;
  // A zero-resistance element takes the current handed down, or 0 when none was given.
  if (IsZeroResistance(r)) current = currentKnown ? knownCurrent : 0.0;
  else current = (va - vb) / r;
  // A found value of 0 or less means a real part or an unknown name, which gets its result
  // directly; a positive value is the 1-based pseudo-part record.
  if (found <= 0) {
    results.push_back(AnalysisResult{element, va, vb, current, origin});
    return;
  }
  const PseudoPart& group = pseudoParts[static_cast<size_t>(found - 1)];
  // A group with any other kind mark appends no results.
  if (group.kindMark == "|") DescendParallel(parts, pseudoParts, group, va, vb, current, origin, results);
  else if (group.kindMark == "-") DescendSeries(parts, pseudoParts, group, va, vb, current, origin, results);
  else if (group.kindMark == "#")
    DescendBridge(parts, pseudoParts, group, va, vb, currentKnown || !IsZeroResistance(r), current, origin, results);
}

}  // namespace

void BackSubstitute(const ComponentList& parts, const PseudoPartList& pseudoParts, const Text& element,
                    double plusPotential, double minusPotential, int origin, AnalysisResultList& results) {
  // No current is handed down, so a zero-resistance top element gets current 0.
  Descend(parts, pseudoParts, element, plusPotential, minusPotential, false, 0.0, origin, results);
}

void BackSubstituteWithCurrent(const ComponentList& parts, const PseudoPartList& pseudoParts,
                               const Text& element, double plusPotential, double minusPotential, double current,
                               int origin, AnalysisResultList& results) {
  Descend(parts, pseudoParts, element, plusPotential, minusPotential, true, current, origin, results);
}

double SanitizeValue(double value) {
  // Finite values pass unchanged, and an infinity keeps its sign as ±kInfiniteValue.
  if (std::isnan(value)) return 0.0;
  if (std::isinf(value)) return value > 0 ? kInfiniteValue : -kInfiniteValue;
  return value;
}

void SanitizeResults(AnalysisResultList& results) {
  for (AnalysisResult& result : results) {
    result.plusPotential = SanitizeValue(result.plusPotential);
    result.minusPotential = SanitizeValue(result.minusPotential);
    result.current = SanitizeValue(result.current);
  }
}

/*
 * Derives readings for parts that draw no current from the solved results.
 * BuildEquipotentialGroups widens the nets by joining both ends of each resistive element that has
 * no result. UpdateDiodesAndVoltmeters then looks up, in those groups, the potential at each end
 * of a voltmeter-like part and subtracts the two. Each result carries an origin: 0 for the
 * power-source solution and 1 for the ohmmeter's. A reading that spans two origins needs a node
 * shared by both solutions.
 */
#include "model/meters.h"

#include "platform/numbers.h"

namespace {

bool HasLabel(const Net& group, const Text& label) {
  for (const Text& l : group.labels)
    if (l == label) return true;
  return false;
}

// Position (from 1) of the last group holding the label, 0 when none.
int LastGroupHolding(const NetList& groups, const Text& label) {
  for (size_t g = groups.size(); g > 0; --g)
    if (HasLabel(groups[g - 1], label)) return static_cast<int>(g);
  return 0;
}

// Diodes qualify in both modes. Voltmeter mode therefore writes their readVoltage and inCircuit
// too, but never their state. Diode mode admits nothing but diodes.
bool IsVoltmeterLike(const Component& part, int diodesOnly) {
  if (part.kind == kKindDiode) return true;
  if (diodesOnly == 1) return false;
  if (IsIdealVoltmeterName(part.name)) return true;
  return part.kind == kKindMultimeter && part.state >= 12 && part.state <= 16;
}

// Potential of the group holding this end, through the first result with an end in it.
void FindEndPotential(const NetList& groups, const AnalysisResultList& results, const Text& endLabel, bool& found,
                      double& potential, int& origin) {
  // The outputs are only ever set, never cleared, so the caller starts found false. Within one
  // group, the first result with an end there wins, and its "∧" end is tried before its "∨" end.
  // The break leaves only the results loop, so a later group that also holds endLabel overwrites
  // the values.
  for (const Net& group : groups) {
    for (const Text& label : group.labels) {
      if (label != endLabel) continue;
      for (const AnalysisResult& result : results) {
        if (HasLabel(group, result.name + kPlusMark)) {
          potential = result.plusPotential;
          origin = result.origin;
          found = true;
          break;
        }
        if (HasLabel(group, result.name + kMinusMark)) {
          potential = result.minusPotential;
          origin = result.origin;
          found = true;
          break;
        }
      }
    }
  }
}

}  // namespace

void BuildEquipotentialGroups(const AnalysisResultList& results, const ComponentList& parts, const NetList& nets,
                              NetList& groups) {
  groups = nets;
  TextList elements;
  // Collects the elements a result could name. It leaves out the source, the multimeter, ideal
  // meters, switches, diodes, zero-resistance boxes and burnt-out lamps (state 5). A rheostat at
  // state 0 gives only its right half, at 100 only its left half, and at any other state both
  // halves.
  for (const Component& part : parts) {
    if (part.name == kSourceName || part.name == kMultimeterName) continue;
    if (TextStartsWith(part.name, kIdealVoltmeterPrefix) || TextStartsWith(part.name, kIdealAmmeterPrefix) ||
        TextStartsWith(part.name, kIdealGalvanometerPrefix))
      continue;
    if (part.kind == kKindSwitch || part.kind == kKindDoubleThrow || part.kind == kKindDiode) continue;
    if (part.kind == kKindResistanceBox && RealLessEq(AbsoluteValue(part.resistance), 0.0)) continue;
    if ((part.kind == kKindLamp || part.kind == kKindTemperatureLamp) && part.state == 5) continue;
    if (part.kind == kKindRheostat) {
      if (part.state == 0) {
        elements.push_back(part.name + kRightHalf);
      } else if (part.state == 100) {
        elements.push_back(part.name + kLeftHalf);
      } else {
        elements.push_back(part.name + kLeftHalf);
        elements.push_back(part.name + kRightHalf);
      }
    } else {
      elements.push_back(part.name);
    }
  }
  for (const Text& element : elements) {
    if (!results.empty()) {
      bool solved = false;
      for (const AnalysisResult& result : results)
        if (result.name == element) {
          solved = true;
          break;
        }
      if (solved) continue;
    }
    // With an empty result list, every collected element is joined; otherwise only those that no
    // result names are joined. If neither end is grouped, a new group is appended; if one is, the
    // other end joins it. If the ends sit in different groups, the later group's labels move to
    // the earlier group and the later group is erased. For example, g = 3 and f = 1 moves group 3
    // into group 1 and shifts the groups after it down one place.
    Text a = element + kPlusMark;
    Text b = element + kMinusMark;
    int g = LastGroupHolding(groups, a);
    int f = LastGroupHolding(groups, b);
    if (g == 0 && f == 0) {
      groups.push_back(Net{TextList{a, b}});
    } else if (g > 0 && f == 0) {
      groups[static_cast<size_t>(g - 1)].labels.push_back(b);
    } else if (g == 0 && f > 0) {
      groups[static_cast<size_t>(f - 1)].labels.push_back(a);
    } else if (g != f) {
      int low = g < f ? g : f;
      int high = g < f ? f : g;
      TextList& target = groups[static_cast<size_t>(low - 1)].labels;
      const TextList& source = groups[static_cast<size_t>(high - 1)].labels;
      target.insert(target.end(), source.begin(), source.end());
      groups.erase(groups.begin() + (high - 1));
    }
  }
}

int UpdateDiodesAndVoltmeters(const NetList& groups, ComponentList& parts, const AnalysisResultList& results,
                              int diodesOnly) {
  // A node shared by the power-source solution (origin 0) and the ohmmeter's (origin 1): the
  // last match gives the two potentials that carry a value from one frame into the other.
  bool shared = false;
  double es = 0.0, eo = 0.0;
  bool hasOrigin0 = false, hasOrigin1 = false;
  for (const AnalysisResult& r : results) {
    if (r.origin == 0) hasOrigin0 = true;
    if (r.origin == 1) hasOrigin1 = true;
  }
  if (hasOrigin0 && hasOrigin1) {
    // Every pairing of an origin-0 result with an origin-1 result is tried against every group,
    // and each match overwrites es and eo, so the last match in that order wins. Within one group,
    // a "∧"-"∧" match is preferred, then "∨"-"∨", then the mixed pairs.
    for (const AnalysisResult& j : results) {
      if (j.origin != 0) continue;
      Text jPlus = j.name + kPlusMark, jMinus = j.name + kMinusMark;
      for (const AnalysisResult& k : results) {
        if (k.origin != 1) continue;
        Text kPlus = k.name + kPlusMark, kMinus = k.name + kMinusMark;
        for (const Net& group : groups) {
          bool jp = HasLabel(group, jPlus), jm = HasLabel(group, jMinus);
          bool kp = HasLabel(group, kPlus), km = HasLabel(group, kMinus);
          if (jp && kp) {
            es = j.plusPotential; eo = k.plusPotential; shared = true;
          } else if (jm && km) {
            es = j.minusPotential; eo = k.minusPotential; shared = true;
          } else if (jp && km) {
            es = j.plusPotential; eo = k.minusPotential; shared = true;
          } else if (jm && kp) {
            es = j.minusPotential; eo = k.plusPotential; shared = true;
          }
        }
      }
    }
  }

  int anyConducting = 0;
  for (Component& part : parts) {
    if (!IsVoltmeterLike(part, diodesOnly)) continue;
    bool plusFound = false, minusFound = false;
    double va = 0.0, vb = 0.0;
    int oa = 0, ob = 0;
    FindEndPotential(groups, results, part.name + kPlusMark, plusFound, va, oa);
    FindEndPotential(groups, results, part.name + kMinusMark, minusFound, vb, ob);
    // A part with an end in no solved node keeps its earlier reading, inCircuit and state.
    if (!plusFound || !minusFound) continue;
    bool reading = true;
    // Ends from different origins are bridged by moving one end into the other frame. For example,
    // es = 5, eo = 2, va = 7 from origin 0 and vb = 1 from origin 1: va becomes 7 − 5 + 2 = 4, so
    // the reading is 3.
    if (oa == ob) {
      part.inCircuit = 1;
      part.readVoltage = va - vb;
    } else if (shared) {
      part.inCircuit = 1;
      part.readVoltage = oa == 0 ? (va - es + eo) - vb : (va - eo + es) - vb;
    } else {
      part.inCircuit = 0;
      part.readVoltage = 0.0;
      reading = false;
    }
    if (diodesOnly != 1) continue;
    // Every diode is decided (a document can hold several); the first rule of one diode only
    // would leave the others conducting from an earlier pass.
    if (reading && RealGreater(part.readVoltage, 0.0)) {
      part.state = 1;
      anyConducting = 1;
    } else {
      part.state = 0;
    }
  }
  // Always 0 in voltmeter mode, because the loop continues before any diode decision.
  return anyConducting;
}

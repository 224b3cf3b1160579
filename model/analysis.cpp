#include "model/analysis.h"

#include "model/apply_results.h"
#include "model/back_substitution.h"
#include "model/ideal_ammeters.h"
#include "model/meters.h"
#include "model/nets.h"
#include "model/ohmmeter.h"
#include "model/program_state.h"
#include "model/reduction.h"
#include "platform/numbers.h"

namespace {

const Text kSourcePlus = Text(kSourceName) + kPlusMark;
const Text kSourceMinus = Text(kSourceName) + kMinusMark;
const Text kProbePlus = Text(kMultimeterName) + kPlusMark;
const Text kProbeMinus = Text(kMultimeterName) + kMinusMark;

bool IsSourceLabel(const Text& label) { return label == kSourcePlus || label == kSourceMinus; }

bool NetHolds(const Net& net, const Text& label) {
  for (const Text& l : net.labels)
    if (l == label) return true;
  return false;
}

// A wire with the label at one end and a terminal at the other.
bool PoleWired(const WireList& wires, const Text& label) {
  for (const Wire& wire : wires) {
    if (wire.startLabel == label && !wire.endLabel.empty()) return true;
    if (wire.endLabel == label && !wire.startLabel.empty()) return true;
  }
  return false;
}

bool ProbesOnTerminals(const WireList& wires) {
  return LabelAtWireEnd(wires, kProbePlus) && LabelAtWireEnd(wires, kProbeMinus);
}

// Descent from the element left between the source's two nets.
void DescendFromSource(const NetList& work, const ComponentList& parts, const PseudoPartList& pseudoParts,
                       AnalysisResultList& results) {
  ProgramState& s = State();
  Text elementLabel;
  const TextList& first = work[0].labels;
  if (!first.empty()) elementLabel = !IsSourceLabel(first[0]) ? first[0] : (first.size() > 1 ? first[1] : Text());
  Text element = StripTerminalSuffix(elementLabel);
  double r = 0.0;
  ResistanceOfElement(parts, pseudoParts, element, r);
  double total = s.SourceInternalResistance + r;
  // Nothing but zero resistance between the poles is a short too: a part set to 0 ohms
  // outside the joins would otherwise divide the EMF by zero.
  if (RealEqual(total, 0.0)) {
    SetShortCircuitOutcome(results);
    return;
  }
  s.AnalysisStatus = kStatusSolved;
  double current = s.SourceEmf / total;
  double u = s.SourceEmf - current * s.SourceInternalResistance;
  results.push_back(AnalysisResult{kSourceName, u, 0.0, -current, 0});
  // The element's end in the net of "电源1∧" gets the terminal voltage.
  int plusSide = 0;
  for (const Net& net : work) {
    if (!NetHolds(net, kSourcePlus)) continue;
    if (NetHolds(net, element + kPlusMark)) plusSide = 1;
    else if (NetHolds(net, element + kMinusMark)) plusSide = -1;
    break;
  }
  if (plusSide == 1) BackSubstituteWithCurrent(parts, pseudoParts, element, u, 0.0, current, 0, results);
  else if (plusSide == -1) BackSubstituteWithCurrent(parts, pseudoParts, element, 0.0, u, -current, 0, results);
  SanitizeResults(results);
}

}  // namespace

void SetShortCircuitOutcome(AnalysisResultList& results) {
  ProgramState& s = State();
  s.ShortCircuit = 1;
  s.AnalysisStatus = kStatusShorted;
  results.clear();
  double current = RealEqual(s.SourceInternalResistance, 0.0) ? -kInfiniteValue
                                                              : -s.SourceEmf / s.SourceInternalResistance;
  results.push_back(AnalysisResult{kSourceName, 0.0, 0.0, SanitizeValue(current), 0});
}

void SolvePowerCircuit(const NetList& nets, const ComponentList& parts, AnalysisResultList& results) {
  ProgramState& s = State();
  results.clear();
  NetList work = nets;
  PseudoPartList pseudoParts;
  int counter = 0;
  RemoveOpenPartLabels(kModePowerSource, parts, work);
  for (;;) {
    int changed = 0;
    if (RemoveShortedParts(work, kModePowerSource, changed) == 1) {
      SetShortCircuitOutcome(results);
      return;
    }
    if (MergeSeriesChains(work, kModePowerSource, 0, parts, pseudoParts, counter)) changed = 1;
    if (MergeParallelGroups(work, kModePowerSource, 0, parts, pseudoParts, counter)) changed = 1;
    if (!changed && ReplaceBridge(work, kModePowerSource, 0, parts, pseudoParts, counter)) changed = 1;
    if (!changed) {
      DanglingPieceList pieces;
      if (RemoveDanglingParts(work, kModePowerSource, 0, pseudoParts, counter, pieces, 0)) changed = 1;
    }
    for (const Net& net : work) {
      if (net.labels.size() == 1 && IsSourceLabel(net.labels[0])) {
        s.AnalysisStatus = kStatusOpenLoop;
        results.push_back(AnalysisResult{kSourceName, SanitizeValue(s.SourceEmf), 0.0, 0.0, 0});
        return;
      }
    }
    if (!changed) break;
  }
  // Both poles stay in the nets while the source is wired, so fewer than two nets cannot be
  // met here; were it met, it is not a circuit the reduction solved.
  if (work.size() != 2) {
    s.AnalysisStatus = kStatusBeyondCapacity;
    return;
  }
  DescendFromSource(work, parts, pseudoParts, results);
}

AnalysisOutcome RunCircuitAnalysis(AnalysisResultList& results) {
  ProgramState& s = State();
  // 1. Start. An edit: the parts and wires may change beyond what the analysis rewrites (a lamp
  // burns out, the ohmmeter lifts its probes).
  ComponentList& parts = s.Experiment.EditParts();
  WireList& wires = s.Experiment.EditWires();
  s.AnalysisRunning = 1;
  s.ShortCircuit = 0;
  AnalysisOutcome outcome;  // the hint of the last readings goes with them
  s.CircuitHintText.clear();
  s.AnalysisStatus.clear();
  results.clear();

  // 2. Reset every part; find the source, the diodes and the temperature lamp; raise the flags.
  bool idealAmmeterPresent = false, idealVoltmeterPresent = false, ohmRange = false;
  bool sourcePresent = false, diodePresent = false;
  int temperatureLamp = 0;  // 1-based
  for (size_t i = 0; i < parts.size(); ++i) {
    Component& part = parts[i];
    part.inCircuit = 0;
    part.readCurrent = 0.0;
    part.readVoltage = 0.0;
    part.readResistance = kInfiniteValue;
    if (part.kind == kKindBell || part.kind == kKindMotor) part.state = 0;
    if (part.kind == kKindDiode) {
      part.state = 0;
      diodePresent = true;
    }
    if (part.kind == kKindTemperatureLamp) temperatureLamp = static_cast<int>(i) + 1;
    if (part.name == kSourceName) {
      sourcePresent = true;
      s.SourceEmf = part.voltage;
      s.SourceInternalResistance = part.resistance;
    }
    if (IsIdealAmmeterName(part.name)) idealAmmeterPresent = true;
    if (IsIdealVoltmeterName(part.name)) idealVoltmeterPresent = true;
    if (part.kind == kKindMultimeter) {
      if (part.state >= 17 && part.state <= 20) idealAmmeterPresent = true;
      if (part.state >= 12 && part.state <= 16) idealVoltmeterPresent = true;
      if (part.state >= 2 && part.state <= 6) ohmRange = true;
    }
  }

  // 3. Can the source drive a loop, can the ohmmeter measure?
  bool sourceClosed = sourcePresent && PoleWired(wires, kSourcePlus) && PoleWired(wires, kSourceMinus);
  bool ohmMeasuring = ohmRange && ProbesOnTerminals(wires);

  // 4.
  int meterIndex = ResolveMultimeterIndex(parts);
  if (ohmMeasuring && meterIndex > 0) parts[static_cast<size_t>(meterIndex - 1)].inCircuit = 1;

  // 5.
  if (sourcePresent && !sourceClosed) s.AnalysisStatus = kStatusOpenLoop;

  // 6. Nothing to solve.
  if (parts.empty() || wires.empty() || (!sourceClosed && !ohmMeasuring)) {
    if (s.TemperatureLampPresent == 1 && temperatureLamp > 0) {
      Component& lamp = parts[static_cast<size_t>(temperatureLamp - 1)];
      lamp.resistance = lamp.extraValue;
    }
    return outcome;
  }

  NetList mainNets, secondNets, groups;
  AnalysisResultList ohmResults;
  ProbeLift& lift = outcome.lift;
  auto buildNets = [&]() { BuildCircuitNets(idealAmmeterPresent ? 1 : 0, secondNets, mainNets); };
  auto solve = [&]() {
    results.clear();
    ohmResults.clear();
    if (sourceClosed) SolvePowerCircuit(mainNets, parts, results);
    // The ohmmeter measures only while both probes still stand on terminals: a measurement
    // that lifted them (the source lay between them) must not run again on probe-less nets
    // when the same analysis solves once more.
    if (ohmMeasuring && ProbesOnTerminals(wires)) {
      // A lift takes every probe wire, so it happens once per analysis.
      if (ProbeLift l = AnalyzeOhmmeterCircuit(mainNets, parts, wires, ohmResults); l.lifted) lift = std::move(l);
      results.insert(results.end(), ohmResults.begin(), ohmResults.end());
    }
  };

  for (;;) {
    // 7.
    bool tempStepDone = false;
    bool restart = false;
    for (;;) {
      // 8. Every diode starts blocking.
      bool diodeRechecked = false;
      for (Component& part : parts)
        if (part.kind == kKindDiode) part.state = 0;
      // 9, 10.
      buildNets();
      solve();
      // 11. Diodes.
      if (diodePresent && !diodeRechecked) {
        BuildEquipotentialGroups(results, parts, mainNets, groups);
        if (UpdateDiodesAndVoltmeters(groups, parts, results, 1) == 1) {
          diodeRechecked = true;
          buildNets();
          solve();
        }
      }
      // 12. One step of the temperature lamp per burn-out epoch.
      if (s.TemperatureLampPresent == 1 && !tempStepDone && temperatureLamp > 0) {
        Component& lamp = parts[static_cast<size_t>(temperatureLamp - 1)];
        const AnalysisResult* lampResult = nullptr;
        for (const AnalysisResult& r : results)
          if (r.name == lamp.name) {
            lampResult = &r;
            break;
          }
        if (lampResult != nullptr) {
          double r0 = lamp.extraValue;
          lamp.resistance = SanitizeValue(AbsoluteValue(lampResult->current) * 0.8 * r0 + r0);
          tempStepDone = true;
          continue;
        }
      }
      // 13. Burn-out.
      bool burnt = false;
      for (Component& part : parts) {
        if (part.kind != kKindLamp && part.kind != kKindTemperatureLamp) continue;
        for (const AnalysisResult& r : results) {
          if (r.name != part.name) continue;
          if (part.state != 5 &&
              AbsoluteValue(r.plusPotential - r.minusPotential) - 1.2 * part.ratedVoltage > kTolerance) {
            part.state = 5;
            burnt = true;
          }
          break;
        }
      }
      restart = burnt;
      break;
    }
    if (!restart) break;
  }

  // 14 to 16.
  ApplyResultsToComponents(results, parts);
  if (idealAmmeterPresent) AnalyzeIdealAmmeters(secondNets, parts, results);
  if (idealVoltmeterPresent) {
    BuildEquipotentialGroups(results, parts, mainNets, groups);
    UpdateDiodesAndVoltmeters(groups, parts, results, 0);
  }
  return outcome;
}

/*
 * Maps analysis results onto parts by name. A first pass marks each matching part in circuit, and
 * lamps, bells, motors and non-ideal meters each derive their shown state from the result's end
 * potentials or current. A second pass gives every part not marked in circuit the state it would
 * have at zero volts. This code only sets inCircuit and never clears it, so a part still flagged
 * from before is skipped by the second pass.
 */
#include "model/apply_results.h"

#include "platform/numbers.h"

namespace {

bool IsRealAmmeterKind(const Component& part) {
  return (part.kind == kKindGalvanometer || part.kind == kKindSingleAmmeter || part.kind == kKindDualAmmeter) &&
         FindText(part.name, "理想") < 0;
}

bool IsRealVoltmeterKind(const Component& part) {
  return (part.kind == kKindSingleVoltmeter || part.kind == kKindDualVoltmeter) && FindText(part.name, "理想") < 0;
}

bool IsLampKind(const Component& part) { return part.kind == kKindLamp || part.kind == kKindTemperatureLamp; }

bool ValidIndex(int index, const ComponentList& parts) {
  return index >= 1 && index <= static_cast<int>(parts.size());
}

}  // namespace

int LampBrightnessLevel(double ratedVoltage, double plusPotential, double minusPotential, int state) {
  // A burnt lamp keeps level 5 whatever the voltage, the zero-voltage pass included.
  if (state == 5) return 5;
  double d = AbsoluteValue(plusPotential - minusPotential);
  // Bounds are inclusive against rated U: up to U/4 gives 0, U/2 gives 1, 3U/4 gives 2, 1.1U gives
  // 3, 1.2U gives 4, and above that 5. For example, a 6 V lamp at 6.8 V is above 6.6 but not above
  // 7.2, so it gets level 4.
  double quarter = ratedVoltage / 4.0;
  if (RealLessEq(d, quarter)) return 0;
  if (RealLessEq(d, 2.0 * quarter)) return 1;
  if (RealLessEq(d, 3.0 * quarter)) return 2;
  if (RealLessEq(d, 1.1 * ratedVoltage)) return 3;
  if (RealLessEq(d, 1.2 * ratedVoltage)) return 4;
  return 5;
}

void SetBellState(int index, ComponentList& parts, double plusPotential, double minusPotential) {
  if (!ValidIndex(index, parts)) return;
  Component& bell = parts[static_cast<size_t>(index - 1)];
  double d = AbsoluteValue(plusPotential - minusPotential);
  // For example, a bell rated 9 V rings from 6 V up and stays silent at 5.9 V.
  bell.state = RealGreaterEq(d, 2.0 * (bell.ratedVoltage / 3.0)) ? 1 : 0;
}

void SetMotorState(int index, ComponentList& parts, double plusPotential, double minusPotential) {
  if (!ValidIndex(index, parts)) return;
  Component& motor = parts[static_cast<size_t>(index - 1)];
  double delta = plusPotential - minusPotential;
  double d = AbsoluteValue(delta);
  // No voltage means stopped with no direction, which is what the zero-voltage pass always gives.
  if (RealLessEq(d, 0.0)) {
    motor.state = 0;
    motor.state2 = 0;
    return;
  }
  double third = motor.ratedVoltage / 3.0;
  // A lower voltage gives a higher state number; a 3 V motor at 1.5 V is above 1 V but not above 2
  // V, so it gets state 3.
  if (RealLessEq(d, third)) motor.state = 6;
  else if (RealLessEq(d, 2.0 * third)) motor.state = 3;
  else motor.state = 1;
  // Direction follows the sign of plus minus minus potential: 1 when the plus end is higher, 2
  // when it is lower.
  motor.state2 = RealGreater(delta, 0.0) ? 1 : 2;
}

void ApplyResultsToComponents(const AnalysisResultList& results, ComponentList& parts) {
  // Returning here also skips the second pass, so every part keeps its state and readings.
  if (results.empty()) return;
  for (const AnalysisResult& result : results) {
    for (size_t i = 0; i < parts.size(); ++i) {
      Component& part = parts[i];
      // There is no break, so every part sharing the name gets this result, and a later result of
      // the same name overwrites an earlier one.
      if (part.name != result.name) continue;
      int index = static_cast<int>(i) + 1;
      part.inCircuit = 1;
      if (IsLampKind(part)) {
        part.state = LampBrightnessLevel(part.ratedVoltage, result.plusPotential, result.minusPotential, part.state);
        // A temperature lamp that is burnt or dark gets its resistance back from extraValue; at
        // levels 1 to 4 its resistance is left unchanged here.
        if (part.kind == kKindTemperatureLamp && (part.state == 5 || part.state == 0)) part.resistance = part.extraValue;
      } else if (part.kind == kKindBell) {
        // The setters take a 1-based index and re-read the part themselves, hence i + 1.
        SetBellState(index, parts, result.plusPotential, result.minusPotential);
      } else if (part.kind == kKindMotor) {
        SetMotorState(index, parts, result.plusPotential, result.minusPotential);
      } else if (IsRealAmmeterKind(part)) {
        part.readCurrent = result.current;
      } else if (IsRealVoltmeterKind(part)) {
        part.readVoltage = result.plusPotential - result.minusPotential;
      }
    }
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    Component& part = parts[i];
    if (part.inCircuit == 1) continue;
    int index = static_cast<int>(i) + 1;
    if (IsLampKind(part)) {
      part.state = LampBrightnessLevel(part.ratedVoltage, 0.0, 0.0, part.state);
      // Off-circuit temperature lamps always return to extraValue, burnt or not.
      if (part.kind == kKindTemperatureLamp) part.resistance = part.extraValue;
    } else if (part.kind == kKindBell) {
      SetBellState(index, parts, 0.0, 0.0);
    } else if (part.kind == kKindMotor) {
      SetMotorState(index, parts, 0.0, 0.0);
    } else if (IsRealAmmeterKind(part)) {
      part.readCurrent = 0.0;
    } else if (IsRealVoltmeterKind(part)) {
      part.readVoltage = 0.0;
    }
  }
}

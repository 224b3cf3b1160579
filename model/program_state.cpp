#include "model/program_state.h"

namespace {
ProgramState g_state;
}

ProgramState& State() { return g_state; }

namespace {

Component* PartAt(ComponentList& parts, int index) {
  return index >= 1 && index <= static_cast<int>(parts.size()) ? &parts[static_cast<size_t>(index - 1)] : nullptr;
}

}  // namespace

// The kinds each setter is for are those whose field UserContent (app/documents.h) drops.
void ExperimentLists::SetNeedleAngle(int index, double radians) {
  Component* p = PartAt(parts_, index);
  if (p == nullptr) return;
  const Text& k = p->kind;
  if (k == kKindGalvanometer || k == kKindDualAmmeter || k == kKindSingleAmmeter || k == kKindDualVoltmeter ||
      k == kKindSingleVoltmeter || k == kKindMultimeter)
    p->extraValue = radians;
}

void ExperimentLists::SetReadings(int index, double current, double voltage) {
  Component* p = PartAt(parts_, index);
  if (p == nullptr) return;
  p->readCurrent = current;
  p->readVoltage = voltage;
}

void ExperimentLists::ShowLampUnlit(int index) {
  Component* p = PartAt(parts_, index);
  if (p != nullptr && (p->kind == kKindLamp || p->kind == kKindTemperatureLamp) && p->state != 5) p->state = 0;
}

void ExperimentLists::SetMotorTurn(int index, double ticks, int32_t frame) {
  Component* p = PartAt(parts_, index);
  if (p == nullptr || p->kind != kKindMotor) return;
  p->voltage = ticks;
  p->picture = frame;
}

void InitGlobals() { g_state = ProgramState(); }

void ReleaseGlobals() {
  // Swapping with an empty state frees every list, text and table.
  ProgramState released;
  released.PartCounters.clear();
  std::swap(g_state, released);
}

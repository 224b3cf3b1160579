#include "model/program_state.h"

#include <memory>
#include <type_traits>
#include <utility>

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
  if (p != nullptr && DrawingRewritesNeedleAngle(p->kind)) p->extraValue = radians;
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

namespace {

// The state cannot be assigned (its experiment lists refuse it): the old one ends and the next
// one begins in its place. Built first, it moves in without a throw, so no failure leaves the
// place empty.
static_assert(std::is_nothrow_move_constructible_v<ProgramState>);
void ReplaceState(ProgramState&& next) {
  std::destroy_at(&g_state);
  std::construct_at(&g_state, std::move(next));
}

}  // namespace

void InitGlobals() { ReplaceState(ProgramState()); }

void ReleaseGlobals() {
  // An empty state frees every list, text and table.
  ProgramState released;
  released.PartCounters.clear();
  ReplaceState(std::move(released));
}

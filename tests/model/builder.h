// Small builders for model tests: parts placed on the experiment as the placing code would,
// wires by terminal label (each an edit, counted: Experiment.EditParts and EditWires), and net
// lists written out by label.
#pragma once
#include <initializer_list>
#include <vector>

#include "model/analysis_records.h"
#include "model/component.h"
#include "model/program_state.h"

namespace testbuild {

// Places a new part of a toolbox kind on the experiment: advances the kind's counter, creates
// the record (experiment mode) and appends it. Returns the new part; the reference stays valid
// until the next part is placed.
inline Component& Place(const Text& kind, int x = 0, int y = 0) {
  ProgramState& s = State();
  const PartKindInfo* info = FindPartKind(kind);
  int serial = 1;
  if (info != nullptr && info->counter >= 1 && info->counter <= 17) serial = ++s.PartCounters[info->counter - 1];
  Component record;
  CreateComponentRecord(kind, s.Experiment.Parts(), 1, serial, x, y, record);
  s.Experiment.EditParts().push_back(record);
  if (kind == kKindMultimeter) s.MultimeterIndex = static_cast<int>(s.Experiment.Parts().size());
  return s.Experiment.EditParts().back();
}

// Places a part of any kind a document can hold (every row of PartKindTable): the toolbox kinds
// as Place does, a single-range meter as a dual-range one converted the way the double-click
// converts it (the same name, range 1 A or 10 V, needle zero 230.8).
inline Component& PlaceAnyKind(const Text& kind, int x = 0, int y = 0) {
  const bool ammeter = kind == kKindSingleAmmeter;
  if (!ammeter && kind != kKindSingleVoltmeter) return Place(kind, x, y);
  Component& m = Place(ammeter ? kKindDualAmmeter : kKindDualVoltmeter, x, y);
  m.kind = kind;
  m.state = 0;
  m.state2 = 1;
  m.voltage = 230.8;
  if (ammeter) m.ratedCurrent = 1.0;
  else m.ratedVoltage = 10.0;
  return m;
}

// The part placed with this name, or nullptr; to be changed (an edit).
inline Component* Part(const Text& name) {
  for (Component& part : State().Experiment.EditParts())
    if (part.name == name) return &part;
  return nullptr;
}

// Appends a wire between two terminal labels (either may be empty for a free end).
inline Wire& Connect(const Text& startLabel, const Text& endLabel) {
  Wire wire;
  wire.points = {WirePoint{0, 0}, WirePoint{10, 10}};
  wire.startLabel = startLabel;
  wire.endLabel = endLabel;
  WireList& wires = State().Experiment.EditWires();
  wires.push_back(wire);
  return wires.back();
}

// Wires a ring: a-b, then each next pair, as given.
inline void ConnectAll(std::initializer_list<std::pair<Text, Text>> pairs) {
  for (const auto& pair : pairs) Connect(pair.first, pair.second);
}

// A net list written out label by label.
inline NetList Nets(std::initializer_list<std::initializer_list<const char*>> nets) {
  NetList result;
  for (const auto& net : nets) {
    Net built;
    for (const char* label : net) built.labels.push_back(label);
    result.push_back(built);
  }
  return result;
}

// The label lists of a net list, for comparing with EXPECT_EQ.
inline std::vector<TextList> Labels(const NetList& nets) {
  std::vector<TextList> result;
  for (const Net& net : nets) result.push_back(net.labels);
  return result;
}

inline std::vector<TextList> Labels(std::initializer_list<std::initializer_list<const char*>> nets) {
  return Labels(Nets(nets));
}

// A pseudo-part list whose first record is the diagram's pseudo source, counter at 1.
inline PseudoPartList DiagramPseudoParts() {
  PseudoPart source;
  source.name = kPseudoSourceName;
  source.kindMark = "*";
  source.width = 1.0;
  source.height = 1.0;
  return {source};
}

// A pseudo part appended as record N with the given layout size (name "拟组件"N).
inline void AddLayoutPseudoPart(PseudoPartList& list, double width, double height) {
  PseudoPart part;
  part.name = Text(kPseudoPartPrefix) + std::to_string(list.size() + 1);
  part.kindMark = "-";
  part.width = width;
  part.height = height;
  list.push_back(part);
}

}  // namespace testbuild

// Every kind a document can hold, in each state that draws or hits differently, for the tests
// that must see all of them (parts far out, damaged documents). A kind added to the kind table
// and missing here fails MissingDocumentKinds.
#pragma once
#include <vector>

#include "model/builder.h"
#include "model/component.h"

namespace testbuild {

struct KindCase {
  const char* kind;
  int state, state2;
  void (*more)(Component&) = nullptr;  // further values, set after the state
};

// The source's cells and accumulators (each with its own body, terminals and flames), the
// switches' and lamps' pictures, both resistor pictures (their terminals and labels stand
// apart), the diode both ways, the single-range meters with six numbers, with the two ends only
// and with no scale, the clips' metal wire thin and wide.
inline const std::vector<KindCase>& DocumentKindCases() {
  static const std::vector<KindCase> cases = {
      {"电源", 0, 0}, {"电源", 1, 0}, {"电源", 2, 1}, {"电源", 3, 0}, {"电源", 4, 1}, {"电源", 5, 0},
      {"电源", 5, 1}, {"电源", 6, 0}, {"电源", 6, 1}, {"电源", 7, 0}, {"电源", 7, 1},
      {"开关", 0, 0}, {"开关", 1, 0}, {"双掷", 0, 0}, {"双掷", 1, 0}, {"双掷", 2, 0}, {"双掷", 3, 0},
      {"电灯", 0, 0}, {"电灯", 5, 0}, {"温变电灯", 0, 0}, {"温变电灯", 5, 0}, {"电铃", 0, 0},
      {"电阻", 0, 0}, {"电阻", 1, 0}, {"电阻箱", 0, 0}, {"变阻器", 50, 0}, {"电动机", 0, 0},
      {"流计单", 0, 3}, {"流表双", 2, 3}, {"压表双", 1, 3},
      {"流表单", 0, 3}, {"流表单", 0, 1, [](Component& m) { m.ratedCurrent = 123456.0; }},
      {"流表单", 0, 1, [](Component& m) { m.ratedCurrent = 0.0; }},
      {"压表单", 0, 3}, {"压表单", 0, 1, [](Component& m) { m.ratedVoltage = 123456.0; }},
      {"压表单", 0, 1, [](Component& m) { m.ratedVoltage = 0.0; }},
      {"多用表", 14, 4}, {"二极管", 0, 1}, {"二极管", 1, 0}, {"接线柱", 0, 0}, {"电阻测试", 106, 428},
      {"电阻测试", 106, 428, [](Component& t) { t.ratedCurrent = 5.0; }},  // a wire three pixels wide
  };
  return cases;
}

// The kinds of the kind table that have no case above, one per line; empty when all have.
inline Text MissingDocumentKinds() {
  Text missing;
  for (const PartKindInfo& info : PartKindTable()) {
    bool listed = false;
    for (const KindCase& k : DocumentKindCases()) listed = listed || info.kind == Text(k.kind);
    if (!listed) missing += Text(info.kind) + "\n";
  }
  return missing;
}

// Places the case's part as PlaceAnyKind does, in the case's state.
inline Component& PlaceKindCase(const KindCase& k, int x = 0, int y = 0) {
  Component& part = PlaceAnyKind(k.kind, x, y);
  part.state = k.state;
  part.state2 = k.state2;
  if (k.more != nullptr) k.more(part);
  return part;
}

}  // namespace testbuild

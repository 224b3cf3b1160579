// A circuit no pass of the diagram generator can reduce: five nodes (the two poles and three
// inner ones), every pair but the poles joined by a resistor. Nothing is in series, nothing in
// parallel, and it is no bridge.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "model/builder.h"

namespace testbuild {

// Places nine resistors (the first resistors of the experiment) and wires them into the mesh
// between the poles of "电源1", which the caller has placed.
inline void BuildUnreducibleMesh() {
  const char* poles[] = {"电源1∧", "电源1∨"};
  const std::pair<int, int> edges[] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}, {1, 3}, {1, 4}, {2, 4}, {3, 4}};
  // Inner nodes are tied together by the resistors' own ends.
  std::vector<TextList> nodeEnds(5);
  int n = 0;
  for (const auto& [a, b] : edges) {
    Place(kKindResistor);
    const Text name = Text("电阻") + std::to_string(++n);
    nodeEnds[a].push_back(name + "∧");
    nodeEnds[b].push_back(name + "∨");
  }
  for (int k = 0; k < 5; ++k) {
    const Text first = k == 0 ? Text(poles[0]) : k == 4 ? Text(poles[1]) : nodeEnds[k][0];
    for (const Text& end : nodeEnds[k])
      if (end != first) Connect(first, end);
  }
}

}  // namespace testbuild

// Experiments and a scratch folder shared by the benchmarks that open, write or compare
// documents.
#pragma once

#include <cstdlib>
#include <string>

#include "app/documents.h"
#include "model/component.h"

// A folder of this run's own under /tmp for the documents and settings a benchmark writes.
inline const std::string& BenchFolder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/tovelin_bench_XXXXXX";
    const char* made = mkdtemp(pattern);
    return std::string(made != nullptr ? made : "/tmp");
  }();
  return folder;
}

inline Text PostTerminal(int serial) { return "接线柱" + std::to_string(serial) + "∧"; }

// Two terminal posts joined by one freehand wire of that many points.
inline DocumentContents LongWireDocument(int points) {
  DocumentContents c;
  for (int serial = 1; serial <= 2; ++serial) {
    Component part;
    CreateComponentRecord(kKindTerminalPost, c.parts, 1, serial, 100 * serial, 200, part);
    c.parts.push_back(part);
  }
  Wire wire;
  wire.startLabel = PostTerminal(1);
  wire.endLabel = PostTerminal(2);
  for (int k = 0; k < points; ++k) wire.points.push_back({172 + k % 400 - k % 7, 235 + (k / 400) % 300 + k % 5});
  c.wires.push_back(wire);
  return c;
}

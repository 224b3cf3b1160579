// Runs ngspice in batch mode on a netlist and reads back its DC operating point. Used by the
// cross-check of the circuit analysis against a real simulator.
#pragma once
#include <map>
#include <string>

// Whether an ngspice executable can be started (looked up on PATH).
bool NgspiceAvailable();

struct NgspiceOutput {
  bool ok = false;
  std::string error;                      // why it failed, with the simulator's own text
  std::map<std::string, double> values;   // lower-case vector name -> value ("n3", "v5#branch")
};

// Writes the netlist (title line, elements, no control block) to a temporary file, appends a
// control block that sets 15 printed digits, runs one operating-point analysis `repeat` times
// and prints every vector, runs `ngspice -b` on it through fork/exec (never a shell) and
// parses the printed "name = value" lines of the last analysis.
NgspiceOutput RunNgspiceOperatingPoint(const std::string& netlist, int repeat = 1);

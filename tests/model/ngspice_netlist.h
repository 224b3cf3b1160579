// Writes an experiment (parts and wires) as an ngspice netlist, built straight from the
// physical meaning of each part and state, without the analysis code: wires and zero-
// resistance joins merge nodes, resistive parts become resistors with a 0 V source in series
// to measure their current, ideal ammeters become 0 V sources, open parts are left out.
// Ground is the source's "∨" pole; in an experiment without a source, where the multimeter
// on an ohm range drives the circuit, the "∧" probe.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/component.h"
#include "ngspice_runner.h"

struct SpiceElement {
  Text name;              // part or half name, as the analysis names its results
  std::string plusNode;   // node of the "∧" end
  std::string minusNode;  // node of the "∨" end
  std::string currentVector;  // vector of the current from "∧" to "∨" ("" when not simulated)
  bool resistive = false;     // a resistor of the circuit (or the source)
  bool zeroSource = false;    // an ideal ammeter (or the multimeter on a current range)
  bool live = false;          // both ends connect to the source's circuit
  double currentSign = 1.0;   // -1 where the vector runs against "∧" to "∨" (the ohmmeter)
};

struct SpiceCircuit {
  std::string lines;  // element lines of this circuit
  std::map<Text, std::string> nodeOfLabel;
  std::vector<SpiceElement> elements;
  SpiceElement source;
  std::set<std::string> liveNodes;
  // The node of a label, or "" when the label names no terminal of the experiment.
  std::string NodeOf(const Text& label) const;
  bool IsLive(const Text& label) const;
};

// prefix keeps the names of several circuits apart in one netlist ("c12_").
SpiceCircuit BuildSpiceCircuit(const ComponentList& parts, const WireList& wires, const std::string& prefix);

// A netlist holding the circuits side by side (each touches ground at one node only, so they
// do not influence each other).
std::string SpiceNetlist(const std::vector<const SpiceCircuit*>& circuits);

// Potential of a node in the output ("0" is ground).
double SpiceNodeVoltage(const NgspiceOutput& output, const std::string& node);
double SpiceVector(const NgspiceOutput& output, const std::string& vector);

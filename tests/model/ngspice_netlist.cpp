/*
 * Turns a list of components and wires into an ngspice netlist fragment and reads solved values
 * back. BuildSpiceCircuit first merges terminal labels into nodes with a union-find over wires and
 * zero-resistance parts, then picks ground. It emits each conducting part as SPICE lines, pairing
 * every resistor with a zero-volt source so its current appears as a branch vector. A second
 * union-find over the emitted elements finds which nodes conduct to ground, and every other piece
 * gets one tie to ground. SpiceNetlist joins several circuits under one title line, and the lookup
 * helpers map names to values in NgspiceOutput.
 */
#include "ngspice_netlist.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Disjoint sets keyed by string: Find adds an unseen key as its own root and compresses paths, and
// Join links the root of a under the root of b with no ranking.
struct UnionFind {
  std::map<std::string, std::string> parent;
  std::string Find(const std::string& x) {
    auto it = parent.find(x);
    if (it == parent.end()) {
      parent[x] = x;
      return x;
    }
    if (it->second == x) return x;
    std::string root = Find(it->second);
    parent[x] = root;
    return root;
  }
  void Join(const std::string& a, const std::string& b) {
    std::string ra = Find(a), rb = Find(b);
    if (ra != rb) parent[ra] = rb;
  }
};

// True only when prefix occurs at position 0, since rfind starting from 0 can match nowhere else.
bool StartsWith(const Text& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Seventeen significant digits let the text round-trip any double, so SPICE sees the same value
// the model holds.
std::string Number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

}  // namespace

// Returns an empty string for a label that was never given a node, which IsLive treats as not
// live.
std::string SpiceCircuit::NodeOf(const Text& label) const {
  auto it = nodeOfLabel.find(label);
  return it == nodeOfLabel.end() ? std::string() : it->second;
}

bool SpiceCircuit::IsLive(const Text& label) const {
  std::string node = NodeOf(label);
  return !node.empty() && liveNodes.count(node) > 0;
}

SpiceCircuit BuildSpiceCircuit(const ComponentList& parts, const WireList& wires, const std::string& prefix) {
  const Text plus = kPlusMark, minus = kMinusMark, left = kLeftHalf, right = kRightHalf;
  SpiceCircuit circuit;
  UnionFind labels;
  std::vector<Text> allLabels;
  // Registers a label so it becomes a node even if no wire reaches it; duplicates in allLabels are
  // harmless because naming goes by root.
  auto touch = [&](const Text& label) {
    labels.Find(label);
    allLabels.push_back(label);
  };
  for (const Component& part : parts) {
    // Rheostats and double-throw switches have two halves with their own terminals, so they get
    // four labels each.
    if (part.kind == kKindRheostat || part.kind == kKindDoubleThrow) {
      for (const char* half : {kLeftHalf, kRightHalf})
        for (const char* mark : {kPlusMark, kMinusMark}) touch(part.name + half + mark);
    } else if (part.kind == kKindTerminalPost) {
      touch(part.name + plus);
    } else {
      touch(part.name + plus);
      touch(part.name + minus);
    }
  }
  for (const Wire& wire : wires) {
    if (wire.startLabel.empty() || wire.endLabel.empty()) continue;
    touch(wire.startLabel);
    touch(wire.endLabel);
    labels.Join(wire.startLabel, wire.endLabel);
  }
  // Joins of zero resistance.
  for (const Component& part : parts) {
    const Text& n = part.name;
    if (part.kind == kKindSwitch && part.state == 1) labels.Join(n + plus, n + minus);
    if ((part.kind == kKindResistanceBox || part.kind == kKindTestStand) && std::fabs(part.resistance) <= 1e-7)
      labels.Join(n + plus, n + minus);
    if (part.kind == kKindDiode && part.state == 1) labels.Join(n + plus, n + minus);
    if (part.kind == kKindRheostat || part.kind == kKindDoubleThrow) {
      labels.Join(n + left + minus, n + right + plus);  // slider or pivot
      // A rheostat half is shorted when the slider sits at its end, state 0 or 100; a double-throw
      // closes left at state 1 and right at state 3.
      bool leftClosed = part.kind == kKindRheostat ? part.state == 0 : part.state == 1;
      bool rightClosed = part.kind == kKindRheostat ? part.state == 100 : part.state == 3;
      if (leftClosed) labels.Join(n + left + plus, n + left + minus);
      if (rightClosed) labels.Join(n + right + plus, n + right + minus);
    }
  }
  const Text sourcePlus = Text(kSourceName) + plus, sourceMinus = Text(kSourceName) + minus;
  // Without a power source the multimeter on an ohm range drives the circuit: its own cell
  // pushes current out of the "∨" probe, so the "∧" probe is the ground.
  const Component* ohmmeter = nullptr;
  bool hasSource = false;
  for (const Component& part : parts) {
    if (part.name == kSourceName) hasSource = true;
    // States 2 to 6 index the emf and internal resistance tables below; if several multimeters
    // qualify, the last one wins.
    if (part.kind == kKindMultimeter && part.state >= 2 && part.state <= 6) ohmmeter = &part;
  }
  // A source takes priority, and a multimeter on those states then adds no element at all.
  if (hasSource) ohmmeter = nullptr;
  const Text probePlus = Text(kMultimeterName) + plus, probeMinus = Text(kMultimeterName) + minus;
  // With neither source nor ohmmeter, this Find creates a fresh root that no label shares, so no
  // node is named 0 and every piece is tied to ground below.
  std::string groundRoot = labels.Find(ohmmeter != nullptr ? probePlus : sourceMinus);
  std::map<std::string, std::string> nodeName;
  int nodeCount = 0;
  for (const Text& label : allLabels) {
    std::string root = labels.Find(label);
    // Nodes are numbered in first-seen order of labels, parts before wires; with prefix "a" the
    // first non-ground root becomes an1, and the prefix keeps several circuits apart in one
    // netlist.
    if (!nodeName.count(root)) nodeName[root] = root == groundRoot ? "0" : prefix + "n" + std::to_string(++nodeCount);
    circuit.nodeOfLabel[label] = nodeName[root];
  }

  UnionFind nodes;  // conduction, for the live nodes
  int count = 0;
  // Puts the zero-volt meter in series ahead of the resistor, so the meter's branch current is the
  // current entering at plusLabel; count gives every meter, inner node and resistor a unique
  // suffix.
  auto addResistor = [&](const Text& name, const Text& plusLabel, const Text& minusLabel, double r) {
    SpiceElement e;
    e.name = name;
    e.plusNode = circuit.NodeOf(plusLabel);
    e.minusNode = circuit.NodeOf(minusLabel);
    e.resistive = true;
    ++count;
    std::string meter = "v" + prefix + "m" + std::to_string(count);
    std::string inner = prefix + "i" + std::to_string(count);
    circuit.lines += meter + " " + e.plusNode + " " + inner + " 0\n";
    circuit.lines += "r" + prefix + "e" + std::to_string(count) + " " + inner + " " + e.minusNode + " " + Number(r) + "\n";
    e.currentVector = meter + "#branch";
    nodes.Join(e.plusNode, e.minusNode);
    circuit.elements.push_back(e);
  };
  auto addZeroSource = [&](const Text& name) {
    SpiceElement e;
    e.name = name;
    e.plusNode = circuit.NodeOf(name + plus);
    e.minusNode = circuit.NodeOf(name + minus);
    e.zeroSource = true;
    // When both ends already share a node, nothing is emitted and currentVector stays empty,
    // though the element is still recorded.
    if (e.plusNode != e.minusNode) {
      ++count;
      std::string meter = "v" + prefix + "a" + std::to_string(count);
      circuit.lines += meter + " " + e.plusNode + " " + e.minusNode + " 0\n";
      e.currentVector = meter + "#branch";
      nodes.Join(e.plusNode, e.minusNode);
    }
    circuit.elements.push_back(e);
  };

  for (const Component& part : parts) {
    const Text& n = part.name;
    bool idealName = StartsWith(n, kIdealAmmeterPrefix) || StartsWith(n, kIdealGalvanometerPrefix) ||
                     StartsWith(n, kIdealVoltmeterPrefix);
    if (ohmmeter == &part) {
      static const double emfOf[] = {0, 0, 9.0, 1.5, 1.5, 1.5, 1.5};
      static const double rmOf[] = {0, 0, 200000, 20000, 2000, 200, 20};
      SpiceElement e;
      e.name = n;
      e.plusNode = "0";
      e.minusNode = circuit.NodeOf(probeMinus);
      e.resistive = true;
      std::string v = "v" + prefix + "ohm", inner = prefix + "ohmi";
      // The cell runs from its inner node to ground, which is the probe-plus node, and its
      // internal resistance leads to the minus probe.
      circuit.lines += v + " " + inner + " 0 " + Number(emfOf[part.state]) + "\n";
      circuit.lines += "r" + prefix + "ohm " + inner + " " + e.minusNode + " " + Number(rmOf[part.state]) + "\n";
      e.currentVector = v + "#branch";
      e.currentSign = -1.0;  // the meter's current leaves its cell at the "∨" probe
      nodes.Join(e.minusNode, "0");
      circuit.source = e;
    } else if (n == kSourceName) {
      SpiceElement e;
      e.name = n;
      e.plusNode = circuit.NodeOf(sourcePlus);
      e.minusNode = "0";
      e.resistive = true;
      std::string v = "v" + prefix + "src";
      // Below 1e-12 ohm the internal resistor is dropped and the source sits directly on the plus
      // node.
      if (part.resistance > 1e-12) {
        std::string inner = prefix + "srci";
        circuit.lines += v + " " + inner + " 0 " + Number(part.voltage) + "\n";
        circuit.lines += "r" + prefix + "src " + inner + " " + e.plusNode + " " + Number(part.resistance) + "\n";
      } else {
        circuit.lines += v + " " + e.plusNode + " 0 " + Number(part.voltage) + "\n";
      }
      e.currentVector = v + "#branch";
      // Joining with 0 puts the source's piece into the ground group that defines the live nodes.
      nodes.Join(e.plusNode, "0");
      circuit.source = e;
    } else if (StartsWith(n, kIdealAmmeterPrefix) || StartsWith(n, kIdealGalvanometerPrefix)) {
      addZeroSource(n);
    } else if (part.kind == kKindMultimeter) {
      if (part.state >= 17 && part.state <= 20) addZeroSource(n);
    } else if (part.kind == kKindRheostat) {
      // The slider splits the total: resistance 50 at state 30 gives 15 on the left and 35 on the
      // right, and an end state skips the half that was shorted above.
      double s = part.state / 100.0;
      if (part.state != 0) addResistor(n + left, n + left + plus, n + left + minus, part.resistance * s);
      if (part.state != 100) addResistor(n + right, n + right + plus, n + right + minus, part.resistance * (1 - s));
    } else if (part.kind == kKindLamp || part.kind == kKindTemperatureLamp) {
      if (part.state != 5) addResistor(n, n + plus, n + minus, part.resistance);
    } else if (part.kind == kKindResistanceBox || part.kind == kKindTestStand) {
      // Uses the same 1e-7 threshold as the join above, so a box is either shorted or a resistor,
      // never both.
      if (std::fabs(part.resistance) > 1e-7) addResistor(n, n + plus, n + minus, part.resistance);
    } else if (part.kind == kKindResistor || part.kind == kKindBell || part.kind == kKindMotor ||
               ((part.kind == kKindGalvanometer || part.kind == kKindDualAmmeter || part.kind == kKindSingleAmmeter ||
                 part.kind == kKindDualVoltmeter || part.kind == kKindSingleVoltmeter) &&
                !idealName)) {
      addResistor(n, n + plus, n + minus, part.resistance);
    }
    // Everything else carries no current: open switches, ideal voltmeters, a blocking diode,
    // the multimeter off its current ranges, terminal posts.
  }
  // Find inserts 0 if no element joined it, so the set built below always contains 0.
  std::string groundComponent = nodes.Find("0");
  // Pieces cut off from the source are tied to ground at one node each: defined potentials,
  // and no current (a single tie closes no loop), unlike a shunt at every node.
  std::set<std::string> inElements;
  for (const auto& entry : nodes.parent) inElements.insert(entry.first);
  std::set<std::string> tied;
  int ties = 0;
  // nodeOfLabel is ordered by label, so each floating piece is tied at the node of its first label
  // in that order.
  for (const auto& [label, node] : circuit.nodeOfLabel) {
    if (!inElements.count(node)) continue;  // a node no element touches is not in the netlist
    std::string root = nodes.Find(node);
    if (root == groundComponent) {
      circuit.liveNodes.insert(node);
    } else if (!tied.count(root)) {
      tied.insert(root);
      // A 1 ohm tie; with no source in the piece, it carries no current.
      circuit.lines += "r" + prefix + "t" + std::to_string(++ties) + " " + node + " 0 1\n";
    }
  }
  for (SpiceElement& e : circuit.elements)
    e.live = circuit.liveNodes.count(e.plusNode) && circuit.liveNodes.count(e.minusNode);
  // Set even when no source or ohmmeter was found and source keeps its default fields.
  circuit.source.live = true;
  return circuit;
}

std::string SpiceNetlist(const std::vector<const SpiceCircuit*>& circuits) {
  // SPICE reads the first line as the title, so each circuit's lines follow it.
  std::string text = "tovelin cross-check\n";
  for (const SpiceCircuit* c : circuits) text += c->lines;
  return text;
}

double SpiceNodeVoltage(const NgspiceOutput& output, const std::string& node) {
  // Ground and a label with no node both read as 0 volts without a lookup.
  if (node == "0" || node.empty()) return 0.0;
  return SpiceVector(output, node);
}

double SpiceVector(const NgspiceOutput& output, const std::string& vector) {
  auto it = output.values.find(vector);
  // NaN marks a vector ngspice did not report, so callers can tell a missing value from zero.
  return it == output.values.end() ? std::nan("") : it->second;
}

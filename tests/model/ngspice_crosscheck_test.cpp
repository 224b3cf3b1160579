// Cross-check of the analysis against a real simulator: seeded random experiments inside the
// class the reduction solves (series, parallel and bridges of resistive parts, rheostats,
// closed and open switches, real and ideal meters, a diode, the temperature lamp, the
// source's internal resistance), each written as a netlist and solved by ngspice for its DC
// operating point. Every part's current and both potentials, and every meter reading, must
// agree within 1e-6 relative (1e-9 absolute).
//
// Replay one circuit: TOVELIN_CROSSCHECK_SEED=<seed> TOVELIN_CROSSCHECK_COUNT=1 test_model
//   --gtest_filter='NgspiceCrossCheck.*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>

#include "model/analysis.h"
#include "model/apply_results.h"
#include "model/program_state.h"
#include "ngspice_netlist.h"
#include "ngspice_runner.h"
#include "platform/numbers.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The random experiment.

struct Generator {
  std::mt19937_64 rng;
  ComponentList parts;
  std::vector<std::vector<Text>> nodes;  // labels joined at each node
  std::map<std::string, int> serials;
  double emf = 6.0;
  int leaves = 0;
  int maxLeaves = 18;
  bool haveDiode = false, haveLamp = false, haveMultimeter = false;

  explicit Generator(uint64_t seed) : rng(seed) {}

  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
  int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  double Resistance() { return std::exp(Uniform(std::log(0.5), std::log(2000.0))); }

  int NewNode() {
    nodes.emplace_back();
    return static_cast<int>(nodes.size()) - 1;
  }
  Component& NewPart(const char* kind, const Text& base) {
    Component part;
    part.kind = kind;
    part.name = base + ToText(++serials[base]);
    part.label = part.name;
    parts.push_back(part);
    return parts.back();
  }
  // Puts the part's two labels on the two nodes, turned either way.
  void Attach(const Text& plusLabel, const Text& minusLabel, int a, int b) {
    if (Chance(0.5)) std::swap(a, b);
    nodes[static_cast<size_t>(a)].push_back(plusLabel);
    nodes[static_cast<size_t>(b)].push_back(minusLabel);
  }

  // A resistive part between a and b; returns its resistance (always above zero).
  double ResistiveLeaf(int a, int b) {
    ++leaves;
    int pick = Int(0, 11);
    const Text plus = kPlusMark, minus = kMinusMark;
    if (pick == 0 || pick == 1) {
      Component& p = NewPart(kKindResistor, "电阻");
      p.resistance = Resistance();
      Attach(p.name + plus, p.name + minus, a, b);
      return p.resistance;
    }
    if (pick == 2) {
      Component& p = NewPart(kKindLamp, "电灯");
      p.resistance = Resistance();
      p.ratedVoltage = Uniform(emf / 1.1, 3 * emf);  // never beyond 1.2 times: no burn-out
      Attach(p.name + plus, p.name + minus, a, b);
      return p.resistance;
    }
    if (pick == 3 && !haveLamp) {
      haveLamp = true;
      Component& p = NewPart(kKindTemperatureLamp, "温变电灯");
      p.extraValue = Resistance();
      p.resistance = p.extraValue;
      p.ratedVoltage = Uniform(emf / 1.1, 3 * emf);
      Attach(p.name + plus, p.name + minus, a, b);
      return p.resistance;
    }
    if (pick == 4) {
      Component& p = NewPart(Chance(0.5) ? kKindBell : kKindMotor, Chance(0.5) ? "电铃" : "电动机");
      p.resistance = Resistance();
      p.ratedVoltage = Uniform(1, 12);
      Attach(p.name + plus, p.name + minus, a, b);
      return p.resistance;
    }
    if (pick == 5) {
      Component& p = NewPart(kKindResistanceBox, "电阻箱");
      p.resistance = RoundNumber(Resistance(), 1);
      if (p.resistance <= 0.0) p.resistance = 0.1;
      Attach(p.name + plus, p.name + minus, a, b);
      return p.resistance;
    }
    if (pick == 6) {
      Component& p = NewPart(kKindTestStand, "电阻测试");
      p.resistance = Uniform(0.5, 200);
      Attach(p.name + plus, p.name + minus, a, b);
      return p.resistance;
    }
    if (pick == 7) {
      // Real meters: a name without "理想" and an internal resistance.
      int which = Int(0, 4);
      const char* kinds[] = {kKindDualAmmeter, kKindSingleAmmeter, kKindGalvanometer, kKindDualVoltmeter,
                             kKindSingleVoltmeter};
      const char* bases[] = {"电流表", "电流表", "电流计", "电压表", "电压表"};
      Component& p = NewPart(kinds[which], bases[which]);
      p.resistance = which < 3 ? Uniform(0.05, 50) : Uniform(500, 50000);
      Attach(p.name + plus, p.name + minus, a, b);
      return p.resistance;
    }
    if (pick == 8 || pick == 9) {
      Component& p = NewPart(kKindRheostat, "变阻器");
      p.resistance = Resistance();
      int s = Int(0, 12) == 0 ? (Chance(0.5) ? 0 : 100) : Int(1, 99);
      p.state = s;
      const Text n = p.name;
      const Text l = kLeftHalf, r = kRightHalf;
      // One half alone, unless the slider shorts it (this leaf must have some resistance).
      int variant = Int(0, 4);
      if ((variant == 1 || variant == 2) && s == 0) variant = 0;
      if ((variant == 3 || variant == 4) && s == 100) variant = 0;
      switch (variant) {
        case 0: Attach(n + l + plus, n + r + minus, a, b); return p.resistance;
        case 1: Attach(n + l + plus, n + l + minus, a, b); return p.resistance * s / 100.0;
        case 2: Attach(n + l + plus, n + r + plus, a, b); return p.resistance * s / 100.0;
        case 3: Attach(n + l + minus, n + r + minus, a, b); return p.resistance * (1 - s / 100.0);
        default: Attach(n + r + plus, n + r + minus, a, b); return p.resistance * (1 - s / 100.0);
      }
    }
    Component& p = NewPart(kKindResistor, "电阻");
    p.resistance = Resistance();
    Attach(p.name + plus, p.name + minus, a, b);
    return p.resistance;
  }

  // A part of no resistance (closed switch, 0-ohm box, closed double-throw side), an open one,
  // or the diode. Returns the least resistance it may have (a diode counts as 0).
  double SwitchLeaf(int a, int b) {
    ++leaves;
    const Text plus = kPlusMark, minus = kMinusMark;
    int pick = Int(0, 6);
    if (pick == 0 && !haveDiode) {
      haveDiode = true;
      Component& p = NewPart(kKindDiode, "二极管");
      Attach(p.name + plus, p.name + minus, a, b);
      return 0.0;
    }
    if (pick == 1) {
      Component& p = NewPart(kKindResistanceBox, "电阻箱");
      p.resistance = 0.0;
      Attach(p.name + plus, p.name + minus, a, b);
      return 0.0;
    }
    if (pick == 2) {
      Component& p = NewPart(kKindDoubleThrow, "双掷开关");
      p.state = Int(0, 3);
      const Text n = p.name, l = kLeftHalf, r = kRightHalf;
      if (Chance(0.5)) {
        Attach(n + l + plus, n + l + minus, a, b);
        return p.state == 1 ? 0.0 : INFINITY;
      }
      Attach(n + l + minus, n + r + minus, a, b);
      return p.state == 3 ? 0.0 : INFINITY;
    }
    Component& p = NewPart(kKindSwitch, "开关");
    p.state = Chance(0.8) ? 1 : 0;
    Attach(p.name + plus, p.name + minus, a, b);
    return p.state == 1 ? 0.0 : INFINITY;
  }

  // An ideal ammeter (or the multimeter on a current range) in series with a network of some
  // resistance, so that no loop is made of zero-resistance parts alone.
  double AmmeterChain(int a, int b, int depth) {
    ++leaves;
    int mid = NewNode();
    const Text plus = kPlusMark, minus = kMinusMark;
    if (!haveMultimeter && Chance(0.2)) {
      haveMultimeter = true;
      Component& p = NewPart(kKindMultimeter, "多用表");
      p.state = Int(17, 20);
      Attach(p.name + plus, p.name + minus, a, mid);
    } else {
      Component& p = Chance(0.5) ? NewPart(kKindDualAmmeter, "理想电流表") : NewPart(kKindGalvanometer, "理想电流计");
      Attach(p.name + plus, p.name + minus, a, mid);
    }
    return Resistive(mid, b, depth + 1);
  }

  // A network of positive resistance between a and b.
  double Resistive(int a, int b, int depth) {
    if (depth >= 3 || leaves >= maxLeaves || Chance(0.5)) return ResistiveLeaf(a, b);
    int mid = NewNode();
    if (Chance(0.5)) {
      double r = ResistiveLeaf(a, mid);
      return r + Network(mid, b, depth + 1);
    }
    double r = Network(a, mid, depth + 1);
    return r + ResistiveLeaf(mid, b);
  }

  // A bridge between a and b. X and Y hold exactly one outside neighbour each (or are a and b
  // themselves at the top), every member has some resistance.
  double Bridge(int a, int b, int depth, bool top) {
    int x = a, y = b;
    double outside = 0.0;
    if (!top || Chance(0.5)) {
      x = NewNode();
      outside += Resistive(a, x, depth + 1);
    }
    if (!top || Chance(0.5)) {
      y = NewNode();
      outside += Resistive(y, b, depth + 1);
    }
    int p = NewNode(), q = NewNode();
    double r1 = Resistive(x, p, depth + 1), r2 = Resistive(p, y, depth + 1), r3 = Resistive(p, q, depth + 1);
    double r4 = Resistive(x, q, depth + 1), r5 = Resistive(q, y, depth + 1);
    (void)r3;
    return outside + std::min(r1 + r2, r4 + r5);  // only whether it is above zero matters
  }

  // Any network between a and b; returns its least resistance.
  double Network(int a, int b, int depth, bool top = false) {
    if (depth >= 4 || leaves >= maxLeaves) return Chance(0.85) ? ResistiveLeaf(a, b) : SwitchLeaf(a, b);
    int pick = Int(0, 9);
    if (pick <= 2 && depth > 0) return Chance(0.75) ? ResistiveLeaf(a, b) : SwitchLeaf(a, b);
    if (pick <= 4) {  // series
      int n = Int(2, 3);
      double sum = 0.0;
      int from = a;
      for (int k = 0; k < n; ++k) {
        int to = k == n - 1 ? b : NewNode();
        sum += Network(from, to, depth + 1);
        from = to;
      }
      return sum;
    }
    if (pick <= 6) {  // parallel
      int n = Int(2, 3);
      double least = INFINITY;
      for (int k = 0; k < n; ++k) least = std::min(least, Network(a, b, depth + 1));
      return least;
    }
    if (pick == 7) return AmmeterChain(a, b, depth);
    return Bridge(a, b, depth, top);
  }

  // Ideal voltmeters, the multimeter on a volt or dead range, terminal posts on random nodes.
  void Extras() {
    const Text plus = kPlusMark, minus = kMinusMark;
    int count = static_cast<int>(nodes.size());
    for (int k = Int(0, 2); k > 0; --k) {
      Component& p = NewPart(kKindDualVoltmeter, "理想电压表");
      Attach(p.name + plus, p.name + minus, Int(0, count - 1), Int(0, count - 1));
    }
    if (!haveMultimeter && Chance(0.3)) {
      haveMultimeter = true;
      Component& p = NewPart(kKindMultimeter, "多用表");
      p.state = Chance(0.7) ? Int(12, 16) : (Chance(0.5) ? 1 : Int(7, 11));
      Attach(p.name + plus, p.name + minus, Int(0, count - 1), Int(0, count - 1));
    }
    for (int k = Int(0, 1); k > 0; --k) {
      Component& p = NewPart(kKindTerminalPost, "接线柱");
      nodes[static_cast<size_t>(Int(0, count - 1))].push_back(p.name + plus);
    }
  }

  // Wires join the labels of every node in a random tree; the wire list is shuffled.
  WireList Wires() {
    WireList wires;
    for (std::vector<Text>& labels : nodes) {
      std::shuffle(labels.begin(), labels.end(), rng);
      for (size_t i = 1; i < labels.size(); ++i) {
        Wire w;
        w.startLabel = labels[static_cast<size_t>(Int(0, static_cast<int>(i) - 1))];
        w.endLabel = labels[i];
        if (Chance(0.5)) std::swap(w.startLabel, w.endLabel);
        wires.push_back(w);
      }
    }
    std::shuffle(wires.begin(), wires.end(), rng);
    return wires;
  }
};

struct Experiment {
  ComponentList parts;
  WireList wires;
};

Experiment MakeExperiment(uint64_t seed) {
  Generator g(seed);
  g.maxLeaves = g.Int(3, 18);
  g.emf = g.Chance(0.3) ? g.Int(1, 4) * 1.5 : g.Uniform(1, 24);
  Component& source = g.NewPart(kKindPowerSource, "电源");
  source.voltage = g.emf;
  source.resistance = g.Chance(0.5) ? 0.0 : g.Uniform(0.05, 5);
  int plus = g.NewNode(), minus = g.NewNode();
  g.nodes[0].push_back(Text(kSourceName) + kPlusMark);
  g.nodes[1].push_back(Text(kSourceName) + kMinusMark);
  double least = g.Network(plus, minus, 0, true);
  // A zero-resistance path across ideal poles has no finite solution; give the source some
  // internal resistance then (the analysis reports the short with current EMF/r).
  if (least <= 0.0) g.parts[0].resistance = g.Uniform(0.5, 5);
  g.Extras();
  Experiment e;
  e.parts = g.parts;
  e.wires = g.Wires();
  return e;
}

// The same kind of network between the probes of the multimeter on an ohm range, without a
// power source.
Experiment MakeOhmmeterExperiment(uint64_t seed) {
  Generator g(seed);
  g.maxLeaves = g.Int(1, 14);
  g.emf = 9.0;
  g.haveMultimeter = true;
  Component& meter = g.NewPart(kKindMultimeter, "多用表");
  meter.state = g.Int(2, 6);
  int plus = g.NewNode(), minus = g.NewNode();
  g.nodes[0].push_back(Text(kMultimeterName) + kPlusMark);
  g.nodes[1].push_back(Text(kMultimeterName) + kMinusMark);
  g.Network(plus, minus, 0, true);
  g.Extras();
  Experiment e;
  e.parts = g.parts;
  e.wires = g.Wires();
  return e;
}

// ---------------------------------------------------------------------------------------------
// The reference: the program's rules for the diode and the temperature lamp, with every
// solution from ngspice.

struct Job {
  uint64_t seed = 0;
  bool ohmmeter = false;  // the multimeter's cell drives the circuit
  Experiment experiment;  // as generated (the analysis runs on a copy)
  ComponentList spiceParts;  // states of the reference: diode, lamp resistance
  int stage = 0;             // 0 open-diode solution pending, 1 conducting-diode pending, 2 done
  bool tempDone = false;
  bool haveSolution = false;
  SpiceCircuit circuit;
  std::shared_ptr<const NgspiceOutput> solution;
  double steppedLamp = 0.0;  // resistance the temperature lamp was stepped to (0: not stepped)
};

Component* FindKind(ComponentList& parts, const char* kind) {
  for (Component& p : parts)
    if (p.kind == kind) return &p;
  return nullptr;
}

double ElementCurrent(const Job& job, const SpiceElement& e) {
  if (e.currentVector.empty()) return 0.0;
  return e.currentSign * SpiceVector(*job.solution, e.currentVector);
}

const SpiceElement* ElementNamed(const SpiceCircuit& circuit, const Text& name) {
  if (name == circuit.source.name) return &circuit.source;
  for (const SpiceElement& e : circuit.elements)
    if (e.name == name) return &e;
  return nullptr;
}

// Advances a job after a solution: the diode decides, the temperature lamp steps.
void Advance(Job& job) {
  Component* diode = FindKind(job.spiceParts, kKindDiode);
  if (job.stage == 0 && diode != nullptr) {
    Text plus = diode->name + kPlusMark, minus = diode->name + kMinusMark;
    if (job.circuit.IsLive(plus) && job.circuit.IsLive(minus)) {
      double vd = SpiceNodeVoltage(*job.solution, job.circuit.NodeOf(plus)) -
                  SpiceNodeVoltage(*job.solution, job.circuit.NodeOf(minus));
      if (vd > 1e-7) {
        diode->state = 1;
        job.stage = 1;
        return;
      }
    }
  }
  Component* lamp = FindKind(job.spiceParts, kKindTemperatureLamp);
  if (!job.tempDone && lamp != nullptr) {
    job.tempDone = true;
    const SpiceElement* e = ElementNamed(job.circuit, lamp->name);
    double current = (e != nullptr && e->live) ? ElementCurrent(job, *e) : 0.0;
    lamp->resistance = std::fabs(current) * 0.8 * lamp->extraValue + lamp->extraValue;
    job.steppedLamp = lamp->resistance;
    if (diode != nullptr) diode->state = 0;
    job.stage = 0;
    return;
  }
  job.stage = 2;
}

bool Agree(double model, double reference) {
  double scale = std::max(std::fabs(model), std::fabs(reference));
  return std::fabs(model - reference) <= std::max(1e-9, 1e-6 * scale);
}

std::string Describe(const Experiment& e) {
  std::ostringstream out;
  for (const Component& p : e.parts)
    out << "  " << Cp936ToUtf8(p.name) << " kind " << Cp936ToUtf8(p.kind) << " state " << p.state << " R "
        << p.resistance << " V " << p.voltage << "\n";
  for (const Wire& w : e.wires) out << "  wire " << Cp936ToUtf8(w.startLabel) << " - " << Cp936ToUtf8(w.endLabel) << "\n";
  return out.str();
}

// What the run covered, printed at the end so that a generator drifting out of the
// interesting cases shows.
struct Coverage {
  int solved = 0, openLoop = 0, shorted = 0, diodesConducting = 0, lampsStepped = 0;
  int ammeterReadings = 0, voltmeterReadings = 0;
};

// Runs the analysis on the job's experiment and compares; returns the mismatches.
std::string Compare(Job& job, Coverage& coverage) {
  std::ostringstream out;
  InitGlobals();
  ProgramState& s = State();
  s.Experiment.EditParts() = job.experiment.parts;
  s.Experiment.EditWires() = job.experiment.wires;
  for (size_t i = 0; i < s.Experiment.Parts().size(); ++i) {
    if (s.Experiment.Parts()[i].kind == kKindMultimeter) s.MultimeterIndex = static_cast<int>(i) + 1;
    if (s.Experiment.Parts()[i].kind == kKindTemperatureLamp) s.TemperatureLampPresent = 1;
  }
  AnalysisResultList results;
  RunCircuitAnalysis(results);
  const ComponentList& parts = s.Experiment.Parts();
  const SpiceCircuit& c = job.circuit;
  if (s.AnalysisStatus == Text(kStatusSolved)) ++coverage.solved;
  if (s.AnalysisStatus == Text(kStatusOpenLoop)) ++coverage.openLoop;
  if (s.AnalysisStatus == Text(kStatusShorted)) ++coverage.shorted;
  if (job.steppedLamp > 0.0) ++coverage.lampsStepped;
  for (const Component& p : parts) {
    if (p.kind == kKindDiode && p.state == 1) ++coverage.diodesConducting;
    if (p.inCircuit == 1 && (IsIdealAmmeterName(p.name) || (p.kind == kKindMultimeter && p.state >= 17)))
      ++coverage.ammeterReadings;
    if (p.inCircuit == 1 && (IsIdealVoltmeterName(p.name) || (p.kind == kKindMultimeter && p.state >= 12 && p.state <= 16)))
      ++coverage.voltmeterReadings;
  }
  auto fail = [&](const std::string& what) { out << "    " << what << "\n"; };

  if (job.ohmmeter ? !s.AnalysisStatus.empty()
                    : (s.AnalysisStatus != Text(kStatusSolved) && s.AnalysisStatus != Text(kStatusOpenLoop) &&
                       s.AnalysisStatus != Text(kStatusShorted)))
    fail("status " + Cp936ToUtf8(s.AnalysisStatus));
  if (job.ohmmeter) {
    // The reading is the resistance between the probes: U / I of the meter's own circuit.
    double u = SpiceNodeVoltage(*job.solution, c.source.minusNode);
    double i = ElementCurrent(job, c.source);
    double expected = std::fabs(i) < 1e-12 ? kInfiniteValue : u / i;  // open probes: no current
    for (const Component& p : parts) {
      if (p.kind != kKindMultimeter) continue;
      std::ostringstream line;
      line.precision(15);
      line << "ohmmeter reads " << p.readResistance << ", ngspice " << expected;
      if (p.readResistance == kInfiniteValue) ++coverage.openLoop;
      else if (p.readResistance == 0.0) ++coverage.shorted;
      else ++coverage.solved;
      if (!Agree(p.readResistance, expected) || p.inCircuit != 1) fail(line.str());
    }
  }

  std::set<Text> withResult;
  for (const AnalysisResult& r : results) {
    withResult.insert(r.name);
    const SpiceElement* e = ElementNamed(c, r.name);
    if (e == nullptr) {
      fail("result for " + Cp936ToUtf8(r.name) + " which the simulator has no element for");
      continue;
    }
    double vp = SpiceNodeVoltage(*job.solution, e->plusNode), vm = SpiceNodeVoltage(*job.solution, e->minusNode);
    double current = ElementCurrent(job, *e);
    std::ostringstream line;
    line.precision(15);
    line << Cp936ToUtf8(r.name) << " model {" << r.plusPotential << ", " << r.minusPotential << ", " << r.current
         << "} ngspice {" << vp << ", " << vm << ", " << current << "}";
    if (!Agree(r.plusPotential, vp) || !Agree(r.minusPotential, vm) || !Agree(r.current, current)) fail(line.str());
  }
  for (const SpiceElement& e : c.elements) {
    if (!e.resistive || withResult.count(e.name)) continue;
    double current = ElementCurrent(job, e);
    if (std::fabs(current) > 1e-9) {
      std::ostringstream line;
      line << Cp936ToUtf8(e.name) << " has no result but carries " << current << " A";
      fail(line.str());
    }
  }
  for (const Component& p : parts) {
    const SpiceElement* e = ElementNamed(c, p.name);
    std::ostringstream line;
    line.precision(15);
    if (e != nullptr && e->zeroSource) {
      double current = ElementCurrent(job, *e);
      line << Cp936ToUtf8(p.name) << " reads " << p.readCurrent << " A, ngspice " << current;
      if (!Agree(p.readCurrent, current)) fail(line.str());
    } else if (e != nullptr && e->resistive && FindText(p.name, "理想") < 0 &&
               (p.kind == kKindDualAmmeter || p.kind == kKindSingleAmmeter || p.kind == kKindGalvanometer)) {
      double current = ElementCurrent(job, *e);
      line << Cp936ToUtf8(p.name) << " reads " << p.readCurrent << " A, ngspice " << current;
      if (!Agree(p.readCurrent, current)) fail(line.str());
    } else if (e != nullptr && e->resistive && (p.kind == kKindDualVoltmeter || p.kind == kKindSingleVoltmeter)) {
      double u = withResult.count(p.name) ? SpiceNodeVoltage(*job.solution, e->plusNode) -
                                                SpiceNodeVoltage(*job.solution, e->minusNode)
                                          : 0.0;
      line << Cp936ToUtf8(p.name) << " reads " << p.readVoltage << " V, ngspice " << u;
      if (!Agree(p.readVoltage, u)) fail(line.str());
    } else if (IsIdealVoltmeterName(p.name) || (p.kind == kKindMultimeter && p.state >= 12 && p.state <= 16)) {
      Text plus = p.name + kPlusMark, minus = p.name + kMinusMark;
      if (!c.IsLive(plus) || !c.IsLive(minus)) continue;
      double u = SpiceNodeVoltage(*job.solution, c.NodeOf(plus)) - SpiceNodeVoltage(*job.solution, c.NodeOf(minus));
      line << Cp936ToUtf8(p.name) << " reads " << p.readVoltage << " V (in circuit " << p.inCircuit << "), ngspice "
           << u;
      if (p.inCircuit != 1 || !Agree(p.readVoltage, u)) fail(line.str());
    }
  }
  // The temperature lamp keeps the stepped value while it glows, else returns to R0.
  for (const Component& p : parts) {
    if (p.kind != kKindTemperatureLamp) continue;
    double expected = (p.state >= 1 && p.state <= 4) ? job.steppedLamp : p.extraValue;
    std::ostringstream line;
    line.precision(15);
    line << "temperature lamp " << p.resistance << " ohms, expected " << expected << " (level " << p.state << ")";
    if (!Agree(p.resistance, expected)) fail(line.str());
  }
  // The diode decides as the reference did.
  const Component* refDiode = nullptr;
  for (const Component& p : job.spiceParts)
    if (p.kind == kKindDiode) refDiode = &p;
  for (const Component& p : parts)
    if (p.kind == kKindDiode && refDiode != nullptr && p.state != refDiode->state)
      fail("diode state " + std::to_string(p.state) + ", reference " + std::to_string(refDiode->state));
  return out.str();
}

uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return (text != nullptr && *text != '\0') ? std::strtoull(text, nullptr, 10) : fallback;
}


// Builds `count` experiments from consecutive seeds, solves them with ngspice in rounds and
// compares every one with the analysis.
void RunCrossCheck(uint64_t firstSeed, uint64_t count, bool ohmmeter) {
  std::vector<Job> jobs(count);
  for (uint64_t k = 0; k < count; ++k) {
    jobs[k].seed = firstSeed + k;
    jobs[k].ohmmeter = ohmmeter;
    jobs[k].experiment = ohmmeter ? MakeOhmmeterExperiment(jobs[k].seed) : MakeExperiment(jobs[k].seed);
    jobs[k].spiceParts = jobs[k].experiment.parts;
  }
  // Solve in rounds: every job still needing a solution goes into one netlist.
  for (int round = 0; round < 8; ++round) {
    std::vector<Job*> pending;
    for (Job& job : jobs)
      if (job.stage != 2) pending.push_back(&job);
    if (pending.empty()) break;
    std::vector<const SpiceCircuit*> circuits;
    for (Job* job : pending) {
      job->circuit = BuildSpiceCircuit(job->spiceParts, job->experiment.wires,
                                       "c" + std::to_string(job->seed) + "r" + std::to_string(round) + "_");
      circuits.push_back(&job->circuit);
    }
    auto output = std::make_shared<const NgspiceOutput>(RunNgspiceOperatingPoint(SpiceNetlist(circuits)));
    ASSERT_TRUE(output->ok) << output->error.substr(0, 4000);
    for (Job* job : pending) {
      job->solution = output;  // one output for the round; each job reads its own names
      Advance(*job);
    }
  }

  int failures = 0;
  Coverage coverage;
  for (Job& job : jobs) {
    ASSERT_EQ(job.stage, 2) << "seed " << job.seed;
    std::string mismatches = Compare(job, coverage);
    if (!mismatches.empty()) {
      ++failures;
      ADD_FAILURE() << "seed " << job.seed << " (replay: TOVELIN_CROSSCHECK_SEED=" << job.seed
                    << " TOVELIN_CROSSCHECK_COUNT=1)\n"
                    << mismatches << "experiment:\n"
                    << Describe(job.experiment);
      if (failures >= 5) break;
    }
  }
  std::printf(ohmmeter ? "ohmmeter cross-check of %llu circuits: %d measured, %d open probes, %d shorted probes; "
                        : "power-source cross-check of %llu circuits: %d solved, %d open loops, %d shorts; ",
              static_cast<unsigned long long>(count), coverage.solved, coverage.openLoop, coverage.shorted);
  std::printf("%d diodes conducting, %d temperature lamps stepped, %d ideal ammeter and %d voltmeter readings\n",
              coverage.diodesConducting, coverage.lampsStepped, coverage.ammeterReadings, coverage.voltmeterReadings);
}

}  // namespace

TEST(NgspiceCrossCheck, RandomSolvableCircuitsAgreeWithTheSimulator) {
  if (!NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  RunCrossCheck(EnvNumber("TOVELIN_CROSSCHECK_SEED", 1000), EnvNumber("TOVELIN_CROSSCHECK_COUNT", 400), false);
}

// The multimeter on its ohm ranges, across random networks without a power source: the reading
// and every part's current and potentials in the meter's own circuit.
TEST(NgspiceCrossCheck, RandomOhmmeterMeasurementsAgreeWithTheSimulator) {
  if (!NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  RunCrossCheck(EnvNumber("TOVELIN_CROSSCHECK_SEED", 1000), EnvNumber("TOVELIN_CROSSCHECK_COUNT", 300), true);
}

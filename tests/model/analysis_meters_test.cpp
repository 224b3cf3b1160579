// Meters in the analysis: ideal voltmeters, the diode, the ohmmeter, ideal ammeters and the
// multimeter on every dial position.
#include <gtest/gtest.h>

#include <climits>

#include "model/analysis.h"
#include "model/apply_results.h"
#include "model/builder.h"
#include "model/ideal_ammeters.h"
#include "model/program_state.h"
#include "platform/numbers.h"

using namespace testbuild;

namespace {

// Each test starts from InitGlobals, so parts, wires, MultimeterIndex and status text never carry
// over between tests; loops that build several circuits call InitGlobals again on every pass for
// the same reason.
class AnalysisMeters : public ::testing::Test {
 protected:
  void SetUp() override { InitGlobals(); }
  // Drops the AnalysisOutcome (lift report and hint) and keeps only the result list; the tests
  // read everything else back through State() and Part().
  AnalysisResultList Analyze() {
    AnalysisResultList results;
    RunCircuitAnalysis(results);
    return results;
  }
};

// 6 V over a 10 ohm (电阻1) and a 20 ohm (电阻2) resistor in series.
void DividerCircuit() {
  // At 6 V over 10 + 20 ohms, 0.2 A flows, so the node between the resistors sits at 4 V and 电阻2
  // spans 4 V to 0 V.
  Place(kKindPowerSource);
  Place(kKindResistor).resistance = 10.0;
  Place(kKindResistor).resistance = 20.0;
  ConnectAll({{"电源1∧", "电阻1∧"}, {"电阻1∨", "电阻2∧"}, {"电阻2∨", "电源1∨"}});
}

// Returns the first result with that name, or nullptr when the part got no result at all, as a
// blocked diode's lamp does.
const AnalysisResult* ResultOf(const AnalysisResultList& results, const char* name) {
  for (const AnalysisResult& r : results)
    if (r.name == Text(name)) return &r;
  return nullptr;
}

}  // namespace

TEST_F(AnalysisMeters, IdealVoltmeterReadsTheNodeDifference) {
  for (bool reversed : {false, true}) {
    InitGlobals();
    DividerCircuit();
    Place(kKindDualVoltmeter);
    // Turned round, the "∧" probe sits on 0 V and the "∨" probe on 4 V, so the reading is 0 - 4 =
    // -4: the meter reports its "∧" potential minus its "∨" potential.
    if (reversed) ConnectAll({{"理想电压表1∨", "电阻2∧"}, {"理想电压表1∧", "电源1∨"}});
    else ConnectAll({{"理想电压表1∧", "电阻2∧"}, {"理想电压表1∨", "电阻2∨"}});
    Analyze();
    EXPECT_NEAR(Part("理想电压表1")->readVoltage, reversed ? -4.0 : 4.0, 1e-12);
    EXPECT_EQ(Part("理想电压表1")->inCircuit, 1);
  }
}

TEST_F(AnalysisMeters, IdealVoltmeterAcrossOpenAndClosedSwitch) {
  Place(kKindPowerSource);
  Place(kKindSwitch);
  Place(kKindLamp);
  Place(kKindDualVoltmeter);
  ConnectAll({{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"},
              {"理想电压表1∧", "开关1∧"}, {"理想电压表1∨", "开关1∨"}});
  // With the switch open, the lamp ties 开关1∨ to the 0 V pole while 开关1∧ stays at 6 V, so the full
  // 6 V appears across the switch.
  Analyze();
  EXPECT_NEAR(Part("理想电压表1")->readVoltage, 6.0, 1e-12);
  EXPECT_EQ(Part("理想电压表1")->inCircuit, 1);
  Part("开关1")->state = 1;
  // Closed, both switch ends become one node, so the difference drops to 0.
  Analyze();
  EXPECT_NEAR(Part("理想电压表1")->readVoltage, 0.0, 1e-12);
}

TEST_F(AnalysisMeters, IdealVoltmeterOnANodeNoSolutionReaches) {
  DividerCircuit();
  Place(kKindResistor);  // 电阻3, wired to nothing else
  Place(kKindDualVoltmeter);
  ConnectAll({{"理想电压表1∧", "电阻3∧"}, {"理想电压表1∨", "电源1∨"}});
  // 电阻3 belongs to no solved network, so its node has no potential; the meter reads 0 and is
  // marked out of circuit even though its other probe is on a solved node.
  Analyze();
  EXPECT_EQ(Part("理想电压表1")->readVoltage, 0.0);
  EXPECT_EQ(Part("理想电压表1")->inCircuit, 0);
}

TEST_F(AnalysisMeters, DiodeConductsOnlyForward) {
  for (bool forward : {true, false}) {
    InitGlobals();
    Place(kKindPowerSource);
    Place(kKindDiode);
    Place(kKindLamp);
    if (forward) ConnectAll({{"电源1∧", "二极管1∧"}, {"二极管1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
    else ConnectAll({{"电源1∧", "二极管1∨"}, {"二极管1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
    // Forward, the lamp alone limits the current: 6 V / 10 ohms = 0.6 A, full brightness level 3.
    AnalysisResultList results = Analyze();
    EXPECT_EQ(Part("二极管1")->state, forward ? 1 : 0);
    EXPECT_EQ(Part("电灯1")->state, forward ? 3 : 0);
    const AnalysisResult* lamp = ResultOf(results, "电灯1");
    if (forward) {
      ASSERT_NE(lamp, nullptr);
      EXPECT_NEAR(lamp->current, 0.6, 1e-12);
    } else {
      EXPECT_EQ(lamp, nullptr);
    }
  }
}

TEST_F(AnalysisMeters, OhmmeterReadings) {
  struct Case {
    const char* what;
    int dial;
    double expected;
  } cases[] = {{"single", 4, 100.0}, {"parallel", 6, 75.0}, {"shorted", 2, 0.0}, {"open", 3, kInfiniteValue}};
  for (const Case& c : cases) {
    InitGlobals();
    Component& meter = Place(kKindMultimeter, 100, 50);
    meter.state = c.dial;
    Place(kKindResistor);                        // 电阻1, 100 ohms
    Place(kKindResistor).resistance = 300.0;     // 电阻2
    Text what = c.what;
    if (what == "single") {
      ConnectAll({{"多用表1∧", "电阻1∧"}, {"多用表1∨", "电阻1∨"}});
    } else if (what == "parallel") {
      ConnectAll({{"电阻1∧", "电阻2∧"}, {"电阻1∨", "电阻2∨"}, {"多用表1∧", "电阻1∧"}, {"多用表1∨", "电阻2∨"}});
    } else if (what == "shorted") {
      ConnectAll({{"多用表1∧", "电阻1∧"}, {"多用表1∨", "电阻1∧"}});
    } else {
      ConnectAll({{"多用表1∧", "电阻1∧"}, {"多用表1∨", "电阻2∧"}});
    }
    AnalysisResultList results = Analyze();
    const Component& m = *Part("多用表1");
    EXPECT_EQ(m.readResistance, c.expected) << c.what;
    EXPECT_EQ(m.inCircuit, 1) << c.what;
    ASSERT_FALSE(results.empty()) << c.what;
    EXPECT_EQ(results[0].name, Text("多用表1"));
    // origin 1 marks a result that comes from the ohmmeter's own solution rather than from the
    // powered circuit.
    EXPECT_EQ(results[0].origin, 1);
    if (what == "shorted") { EXPECT_NEAR(results[0].current, 9.0 / 200000, 1e-15); }
    if (what == "open") { EXPECT_EQ(results[0].minusPotential, 1.5); }
    if (what == "single") {
      // The resistor's "∨" end touches the "∨" probe: it is the higher end, current -I.
      const AnalysisResult* r = ResultOf(results, "电阻1");
      ASSERT_NE(r, nullptr);
      // The meter's 1.5 V drives 2100 ohms in total here, so the 100 ohm resistor drops 1.5 * 100
      // / 2100 ≈ 0.0714 V.
      double i = 1.5 / 2100;
      EXPECT_NEAR(r->minusPotential - r->plusPotential, 1.5 * 100 / 2100, 1e-15);
      EXPECT_NEAR(r->current, -i, 1e-15);
      EXPECT_EQ(r->origin, 1);
    }
  }
}

TEST_F(AnalysisMeters, OhmmeterAcrossTheSourceLiftsTheProbes) {
  // Tips where a new multimeter has them, or at the top of the position range, where the lift
  // stops instead of wrapping round.
  const struct {
    int tipY;
    int liftedY;
  } rows[] = {{398, 398 - 25}, {INT_MIN + 5, INT_MIN}, {INT_MIN + 25, INT_MIN}};
  for (const auto& row : rows) {
    InitGlobals();
    SCOPED_TRACE(row.tipY);
    DividerCircuit();
    Component& meter = Place(kKindMultimeter, 100, 50);
    meter.state = 4;
    meter.probePlusY = meter.probeMinusY = row.tipY;
    // Between these probes the source lies in series with 电阻2, so the ohmmeter must not measure;
    // it lifts off and its two wires are removed, leaving the divider's three.
    ConnectAll({{"多用表1∧", "电阻1∧"}, {"多用表1∨", "电阻1∨"}});
    AnalysisResultList results = Analyze();
    const Component& m = *Part("多用表1");
    EXPECT_EQ(m.inCircuit, 0);
    EXPECT_EQ(m.readResistance, kInfiniteValue);
    EXPECT_EQ(m.probePlusY, row.liftedY);
    EXPECT_EQ(m.probeMinusY, row.liftedY);
    EXPECT_EQ(State().Experiment.Wires().size(), 3u);
    EXPECT_EQ(State().AnalysisStatus, Text("提示：电路畅通。"));
    for (const AnalysisResult& r : results) EXPECT_EQ(r.origin, 0);
  }
}

TEST_F(AnalysisMeters, OhmmeterBeyondCapacity) {
  Component& meter = Place(kKindMultimeter);
  meter.state = 5;
  for (int i = 0; i < 6; ++i) Place(kKindResistor);
  ConnectAll({{"多用表1∧", "电阻1∧"}, {"多用表1∧", "电阻4∧"}, {"多用表1∧", "电阻6∧"}, {"电阻1∨", "电阻2∧"},
              {"电阻1∨", "电阻3∧"}, {"电阻3∨", "电阻4∨"}, {"电阻3∨", "电阻5∧"}, {"电阻2∨", "电阻5∨"},
              {"电阻2∨", "多用表1∨"}, {"电阻2∨", "电阻6∨"}});
  AnalysisResultList results = Analyze();
  EXPECT_EQ(State().AnalysisStatus,
            Text("提示：多用表两表笔间电路超出程序目前的运算能力，计划以后升级支持更多的电路运算。"));
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(Part("多用表1")->readResistance, kInfiniteValue);
  EXPECT_EQ(Part("多用表1")->inCircuit, 1);
}

TEST_F(AnalysisMeters, IdealAmmetersOfTheExamples) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, double>> readings;
  };
  // Two meters are placed in every case, but only those listed are checked. In the last case 10
  // and 20 ohms in parallel draw 0.6 + 0.3 = 0.9 A on the main line. In the series pair the second
  // meter is turned round, hence -0.6.
  const Case cases[] = {
      {"series", {{"理想电流表1", 0.6}}},
      {"reversed", {{"理想电流表1", -0.6}}},
      {"two in series", {{"理想电流表1", 0.6}, {"理想电流表2", -0.6}}},
      {"two in parallel", {{"理想电流表1", 0.3}, {"理想电流表2", 0.3}}},
      {"main line and branch", {{"理想电流表1", 0.9}, {"理想电流表2", 0.3}}},
  };
  for (const Case& c : cases) {
    InitGlobals();
    Place(kKindPowerSource);
    Place(kKindResistor).resistance = 10.0;
    Place(kKindDualAmmeter);
    Place(kKindDualAmmeter);
    Text what = c.what;
    if (what == "series") {
      ConnectAll({{"电源1∧", "理想电流表1∧"}, {"理想电流表1∨", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
    } else if (what == "reversed") {
      ConnectAll({{"电源1∧", "理想电流表1∨"}, {"理想电流表1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
    } else if (what == "two in series") {
      ConnectAll({{"电源1∧", "理想电流表1∧"}, {"理想电流表1∨", "理想电流表2∨"}, {"理想电流表2∧", "电阻1∧"},
                  {"电阻1∨", "电源1∨"}});
    } else if (what == "two in parallel") {
      ConnectAll({{"电源1∧", "理想电流表1∧"}, {"电源1∧", "理想电流表2∧"}, {"理想电流表1∨", "电阻1∧"},
                  {"理想电流表2∨", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
    } else {
      Place(kKindResistor).resistance = 20.0;  // 电阻2
      ConnectAll({{"电源1∧", "理想电流表1∧"}, {"理想电流表1∨", "电阻1∧"}, {"理想电流表1∨", "理想电流表2∧"},
                  {"理想电流表2∨", "电阻2∧"}, {"电阻1∨", "电源1∨"}, {"电阻2∨", "电源1∨"}});
    }
    Analyze();
    for (const auto& [name, expected] : c.readings) {
      EXPECT_NEAR(Part(name)->readCurrent, expected, 1e-12) << c.what << " " << name;
      EXPECT_EQ(Part(name)->inCircuit, 1) << c.what << " " << name;
    }
  }
}

TEST_F(AnalysisMeters, IdealAmmeterAcrossThePoles) {
  for (double r : {0.0, 0.5}) {
    InitGlobals();
    Place(kKindPowerSource).resistance = r;
    Place(kKindDualAmmeter);
    ConnectAll({{"电源1∧", "理想电流表1∧"}, {"理想电流表1∨", "电源1∨"}});
    Analyze();
    EXPECT_EQ(State().ShortCircuit, 1);
    // With internal resistance 0.5 the short draws 6 / 0.5 = 12 A; with none the reading is
    // infinite.
    EXPECT_NEAR(Part("理想电流表1")->readCurrent, r == 0.0 ? kInfiniteValue : 12.0, 1e-6);
  }
}

TEST_F(AnalysisMeters, IdealAmmeterCutOffByAnOpenSwitch) {
  DividerCircuit();
  Place(kKindSwitch);
  Place(kKindDualAmmeter);
  ConnectAll({{"电阻2∧", "开关1∧"}, {"开关1∨", "理想电流表1∧"}, {"理想电流表1∨", "电源1∨"}});
  Analyze();
  // Open, the meter's branch carries nothing, so it reads 0 and counts as out of circuit.
  EXPECT_EQ(Part("理想电流表1")->readCurrent, 0.0);
  EXPECT_EQ(Part("理想电流表1")->inCircuit, 0);
  // Closed, the switch and the meter short the 20 ohm resistor: 0.6 A through the meter.
  Part("开关1")->state = 1;
  Analyze();
  EXPECT_NEAR(Part("理想电流表1")->readCurrent, 0.6, 1e-12);
}

TEST_F(AnalysisMeters, RealMetersReadTheirOwnResult) {
  DividerCircuit();
  Component& ammeter = Place(kKindDualAmmeter);
  ammeter.name = "电流表1";
  ammeter.resistance = 10.0;
  Component& voltmeter = Place(kKindDualVoltmeter);
  voltmeter.name = "电压表1";
  voltmeter.resistance = 20.0;
  // Source - ammeter - 10 ohm - 20 ohm, the real voltmeter (20 ohm) across the 20 ohm resistor.
  State().Experiment.EditWires().clear();
  ConnectAll({{"电源1∧", "电流表1∧"}, {"电流表1∨", "电阻1∧"}, {"电阻1∨", "电阻2∧"}, {"电阻2∨", "电源1∨"},
              {"电压表1∧", "电阻2∧"}, {"电压表1∨", "电阻2∨"}});
  // 20 ohms parallel with 20 ohms is 10, so the total is 10 + 10 + 10 = 30 ohms and 0.2 A flows;
  // the pair drops 0.2 * 10 = 2 V.
  Analyze();
  EXPECT_NEAR(Part("电流表1")->readCurrent, 0.2, 1e-12);
  EXPECT_NEAR(Part("电压表1")->readVoltage, 2.0, 1e-12);
}

// The multimeter with its probes across the 20 ohm resistor of the divider, on every dial.
TEST_F(AnalysisMeters, MultimeterOnEveryDialPosition) {
  for (int dial = 1; dial <= 20; ++dial) {
    InitGlobals();
    DividerCircuit();
    Component& meter = Place(kKindMultimeter, 100, 50);
    meter.state = dial;
    ConnectAll({{"多用表1∧", "电阻2∧"}, {"多用表1∨", "电阻2∨"}});
    Analyze();
    const Component& m = *Part("多用表1");
    SCOPED_TRACE(dial);
    // Dials 2 to 6 measure resistance. The probes span 电阻2, but the source and 电阻1 close a path
    // between them, so the meter lifts off: 398 - 25 = 373.
    if (dial >= 2 && dial <= 6) {
      // The source lies between the probes (through the 10 ohm resistor): lifted.
      EXPECT_EQ(m.inCircuit, 0);
      EXPECT_EQ(m.readResistance, kInfiniteValue);
      EXPECT_EQ(m.probePlusY, 373);
    } else if (dial >= 12 && dial <= 16) {
      EXPECT_EQ(m.inCircuit, 1);
      EXPECT_NEAR(m.readVoltage, 4.0, 1e-12);
    } else if (dial >= 17) {
      // On a current range it shorts the resistor: 6 V / 10 ohms.
      EXPECT_EQ(m.inCircuit, 1);
      EXPECT_NEAR(m.readCurrent, 0.6, 1e-12);
    } else {
      EXPECT_EQ(m.inCircuit, 0);
      EXPECT_EQ(m.readVoltage, 0.0);
      EXPECT_EQ(m.readCurrent, 0.0);
      EXPECT_EQ(m.probePlusY, 398);
    }
    if (dial < 2 || dial > 6) { EXPECT_EQ(m.readResistance, kInfiniteValue); }
  }
}

TEST(LampLevels, ThresholdsWithTolerance) {
  struct Case {
    double volts;
    int level;
  } cases[] = {{1.5, 0}, {1.50000005, 0}, {1.6, 1}, {3.0, 1}, {4.0, 2}, {-4.0, 2}, {4.5, 2},
               {6.6, 3}, {7.2, 4}, {7.21, 5}};
  for (const Case& c : cases) EXPECT_EQ(LampBrightnessLevel(6.0, c.volts, 0.0, 0), c.level) << c.volts;
  // A lamp already at level 5 stays burnt whatever the voltage.
  EXPECT_EQ(LampBrightnessLevel(6.0, 0.0, 0.0, 5), 5);
}

TEST(BellAndMotor, ThresholdsWithTolerance) {
  ComponentList parts(2);
  parts[0].kind = kKindBell;
  parts[0].ratedVoltage = 3.0;
  parts[1].kind = kKindMotor;
  parts[1].ratedVoltage = 6.0;
  // The index counts from 1, so index 1 is parts[0]. With a 3 V rating, 2 V rings, a value a hair
  // below 2 still rings through the tolerance, 1.99 stays silent, and the sign is ignored.
  for (auto [volts, ring] : {std::pair{2.0, 1}, {1.99999995, 1}, {1.99, 0}, {-2.5, 1}}) {
    SetBellState(1, parts, volts, 0.0);
    EXPECT_EQ(parts[0].state, ring) << volts;
  }
  struct Case {
    double volts;
    int speed, direction;
  } motor[] = {{5e-8, 0, 0}, {2.0, 6, 1}, {-2.0, 6, 2}, {4.0, 3, 1}, {4.1, 1, 1}};
  for (const Case& c : motor) {
    SetMotorState(2, parts, c.volts, 0.0);
    EXPECT_EQ(parts[1].state, c.speed) << c.volts;
    EXPECT_EQ(parts[1].state2, c.direction) << c.volts;
  }
  // An index outside the list changes nothing.
  SetBellState(3, parts, 9.0, 0.0);
  SetMotorState(0, parts, 9.0, 0.0);
}

TEST(ApplyResults, EmptyListTouchesNothingAndTheSecondPassResets) {
  ComponentList parts(3);
  parts[0].name = "电灯1";
  parts[0].kind = kKindLamp;
  parts[0].state = 3;
  parts[0].ratedVoltage = 6.0;
  parts[1].name = "温变电灯1";
  parts[1].kind = kKindTemperatureLamp;
  parts[1].state = 2;
  parts[1].resistance = 14.8;
  parts[1].extraValue = 10.0;
  parts[1].ratedVoltage = 6.0;
  parts[2].name = "电流表1";
  parts[2].kind = kKindDualAmmeter;
  parts[2].readCurrent = 1.0;
  // An empty list leaves every part as it was, without resetting anything.
  ApplyResultsToComponents({}, parts);
  EXPECT_EQ(parts[0].state, 3);
  EXPECT_EQ(parts[1].resistance, 14.8);
  // A result for something else: every part without one falls back.
  ApplyResultsToComponents({AnalysisResult{"电源1", 6, 0, -0.1, 0}}, parts);
  EXPECT_EQ(parts[0].state, 0);
  EXPECT_EQ(parts[1].state, 0);
  EXPECT_EQ(parts[1].resistance, 10.0);
  EXPECT_EQ(parts[2].readCurrent, 0.0);
  // A glowing temperature lamp keeps its hot value.
  parts[1].resistance = 14.8;
  // Applying a result sets the level but does not step the temperature lamp's resistance.
  ApplyResultsToComponents({AnalysisResult{"温变电灯1", 3.5, 0, 0.2, 0}}, parts);
  EXPECT_EQ(parts[1].state, 2);
  EXPECT_EQ(parts[1].resistance, 14.8);
}

TEST(BranchCurrents, SeriesPassesSignsParallelSplitsInfinitePassesWhole) {
  PseudoPartList pseudo(2);
  pseudo[0].name = "拟组件1";
  pseudo[0].kindMark = "|";
  pseudo[0].members = {"理想电流表1∧", "理想电流表2∨"};
  pseudo[1].name = "拟组件2";
  pseudo[1].kindMark = "-";
  pseudo[1].members = {"拟组件1∨", "理想电流表3∧"};
  BranchCurrentList out;
  // 0.6 A enters series 拟组件2 and passes whole to 拟组件1 through its "∨" end, so the sign flips to
  // -0.6. The two parallel members each take half, and the member named by "∨" flips again: -0.3
  // and +0.3. 电流表3 joined at "∧" keeps 0.6.
  FindBranchCurrent("拟组件2", 0.6, pseudo, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].name, Text("理想电流表1"));
  EXPECT_DOUBLE_EQ(out[0].current, -0.3);
  EXPECT_DOUBLE_EQ(out[1].current, 0.3);
  EXPECT_DOUBLE_EQ(out[2].current, 0.6);
  out.clear();
  // Halving an infinite current still gives an infinite current, so each branch receives it whole,
  // with the same sign rules.
  FindBranchCurrent("拟组件1", -kInfiniteValue, pseudo, out);
  EXPECT_EQ(out[0].current, -kInfiniteValue);
  EXPECT_EQ(out[1].current, kInfiniteValue);
}

// The ohmmeter measures a resistor hanging on the powered circuit by one end; a voltmeter from
// the measured resistor to the source's "∨" pole combines the two solutions through the node
// they share.
TEST_F(AnalysisMeters, VoltmeterAcrossBothSolutionsThroughTheSharedNode) {
  Place(kKindPowerSource);
  Place(kKindResistor).resistance = 10.0;  // 电阻1 across the source
  Place(kKindResistor);                    // 电阻2, 100 ohms, one end on the source's "∧" pole
  Component& meter = Place(kKindMultimeter);
  meter.state = 4;
  Place(kKindDualVoltmeter);
  ConnectAll({{"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}, {"电源1∧", "电阻2∧"}, {"多用表1∧", "电阻2∧"},
              {"多用表1∨", "电阻2∨"}, {"理想电压表1∧", "电阻2∨"}, {"理想电压表1∨", "电源1∨"}});
  // 电阻2's "∨" end touches only the probe and the ideal voltmeter, so the ohmmeter sees 100 ohms
  // with no source between the probes. Its solution lifts that end 1.5 * 100 / 2100 V above the 6
  // V node shared with the source.
  AnalysisResultList results = Analyze();
  EXPECT_EQ(Part("多用表1")->readResistance, 100.0);
  EXPECT_EQ(State().AnalysisStatus, Text("提示：电路畅通。"));
  EXPECT_EQ(Part("理想电压表1")->inCircuit, 1);
  EXPECT_NEAR(Part("理想电压表1")->readVoltage, 6.0 + 1.5 * 100 / 2100, 1e-12);
  const AnalysisResult* r2 = ResultOf(results, "电阻2");
  ASSERT_NE(r2, nullptr);
  EXPECT_EQ(r2->origin, 1);
}

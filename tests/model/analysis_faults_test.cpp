// Faults of the analysis mended: the ohmmeter after its probes were lifted, zero resistances
// that would divide by zero, several diodes and a stale multimeter index.
#include <gtest/gtest.h>

#include <cmath>

#include "model/analysis.h"
#include "model/builder.h"
#include "model/ohmmeter.h"
#include "model/program_state.h"
#include "platform/numbers.h"

using namespace testbuild;

namespace {

class AnalysisFaults : public ::testing::Test {
 protected:
  void SetUp() override { InitGlobals(); }
  AnalysisResultList Analyze() {
    AnalysisResultList results;
    RunCircuitAnalysis(results);
    return results;
  }
};

// Every potential, current, reading and level is an ordinary number.
void ExpectAllFinite(const AnalysisResultList& results, const char* what) {
  for (const AnalysisResult& r : results) {
    EXPECT_TRUE(std::isfinite(r.plusPotential)) << what << " " << Cp936ToUtf8(r.name);
    EXPECT_TRUE(std::isfinite(r.minusPotential)) << what << " " << Cp936ToUtf8(r.name);
    EXPECT_TRUE(std::isfinite(r.current)) << what << " " << Cp936ToUtf8(r.name);
  }
  for (const Component& part : State().Experiment.Parts()) {
    EXPECT_TRUE(std::isfinite(part.readCurrent)) << what << " " << Cp936ToUtf8(part.name);
    EXPECT_TRUE(std::isfinite(part.readVoltage)) << what << " " << Cp936ToUtf8(part.name);
    EXPECT_TRUE(std::isfinite(part.readResistance)) << what << " " << Cp936ToUtf8(part.name);
    EXPECT_TRUE(std::isfinite(part.resistance)) << what << " " << Cp936ToUtf8(part.name);
    EXPECT_GE(part.state, 0) << what;
  }
}

const AnalysisResult* ResultOf(const AnalysisResultList& results, const char* name) {
  for (const AnalysisResult& r : results)
    if (r.name == Text(name)) return &r;
  return nullptr;
}

}  // namespace

// Probes across a network holding the source are lifted in the first solution; a second
// solution in the same analysis (temperature lamp step, conducting diode, burnt lamp) must
// not measure again on nets without probes, nor lift them a second time.
TEST_F(AnalysisFaults, LiftedProbesAreNotMeasuredAgainInTheSameAnalysis) {
  for (const char* trigger : {"temperature lamp", "diode", "burnt lamp"}) {
    InitGlobals();
    Text t = trigger;
    Component& source = Place(kKindPowerSource);
    if (t == "temperature lamp") {
      Place(kKindTemperatureLamp);
      ConnectAll({{"电源1∧", "温变电灯1∧"}, {"温变电灯1∨", "电源1∨"}});
    } else if (t == "diode") {
      Place(kKindDiode);
      Place(kKindLamp);
      ConnectAll({{"电源1∧", "二极管1∧"}, {"二极管1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
    } else {
      source.voltage = 10.0;
      Place(kKindLamp);  // burns at 10 V
      Place(kKindResistor).resistance = 10.0;
      ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
    }
    Component& meter = Place(kKindMultimeter, 100, 50);
    meter.state = 4;
    ConnectAll({{"多用表1∧", "电源1∧"}, {"多用表1∨", "电源1∨"}});
    size_t wiresBefore = State().Experiment.Wires().size();
    AnalysisResultList results = Analyze();
    const Component& m = *Part("多用表1");
    EXPECT_EQ(m.probePlusY, 398 - 25) << trigger;
    EXPECT_EQ(m.probeMinusY, 398 - 25) << trigger;
    EXPECT_EQ(m.inCircuit, 0) << trigger;
    EXPECT_EQ(m.readResistance, kInfiniteValue) << trigger;
    EXPECT_EQ(State().Experiment.Wires().size(), wiresBefore - 2) << trigger;
    EXPECT_EQ(State().AnalysisStatus, Text("提示：电路畅通。")) << trigger;
    for (const AnalysisResult& r : results) EXPECT_EQ(r.origin, 0) << trigger;
    if (t == "temperature lamp") { EXPECT_NEAR(Part("温变电灯1")->resistance, 14.8, 1e-12); }
    if (t == "diode") { EXPECT_EQ(Part("二极管1")->state, 1); }
    if (t == "burnt lamp") { EXPECT_EQ(Part("电灯1")->state, 5); }
  }
}

// The analysis says which wires the lift took, by the numbers they had, and leaves the wire
// selection to whoever runs it; an analysis that lifts nothing says so.
TEST_F(AnalysisFaults, TheLiftIsReportedAndTheSelectionLeftToTheCaller) {
  Place(kKindPowerSource);
  Place(kKindResistor);
  Component& meter = Place(kKindMultimeter, 100, 50);
  meter.state = 4;
  ConnectAll({{"电源1∧", "电阻1∧"}, {"多用表1∧", "电源1∧"}, {"电阻1∨", "电源1∨"}, {"电源1∨", "多用表1∨"}});
  State().SelectedWireIndex = 3;
  AnalysisResultList results;
  ProbeLift lift = RunCircuitAnalysis(results).lift;
  EXPECT_TRUE(lift.lifted);
  EXPECT_EQ(lift.removedWires, (WireNumberList{2, 4}));
  EXPECT_EQ(State().Experiment.Wires().size(), 2u);
  EXPECT_EQ(State().SelectedWireIndex, 3);
  EXPECT_EQ(SelectionAfterRemoval(3, 4, lift.removedWires), 2);
  EXPECT_EQ(SelectionAfterRemoval(2, 4, lift.removedWires), 0);

  // The probes now touch nothing: nothing to lift.
  lift = RunCircuitAnalysis(results).lift;
  EXPECT_FALSE(lift.lifted);
  EXPECT_TRUE(lift.removedWires.empty());
}

TEST_F(AnalysisFaults, OhmmeterOnNetsWithoutProbesReadsOpen) {
  Component& meter = Place(kKindMultimeter);
  meter.state = 4;
  Place(kKindResistor);
  AnalysisResultList results;
  for (const NetList& nets : {NetList{}, Nets({{"电阻1∧", "电阻1∨"}}), Nets({{"电阻1∧"}, {"电阻1∨"}})}) {
    AnalyzeOhmmeterCircuit(nets, State().Experiment.EditParts(), State().Experiment.EditWires(), results);
    EXPECT_EQ(Part("多用表1")->readResistance, kInfiniteValue);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].minusPotential, 1.5);
    EXPECT_EQ(results[0].current, 0.0);
  }
}

// Parts set to 0 ohms outside the joins (from a document or the settings) and a zero total at
// the source never give IEEE NaN or infinity.
TEST_F(AnalysisFaults, ZeroResistancesGiveNoNonNumbers) {
  const char* cases[] = {"zero lamp in series", "zero lamp alone", "zero lamp with internal r", "zero in parallel",
                         "two zeros in parallel", "zero bridge member", "switch state 2", "open test stand",
                         "ohmmeter on zero"};
  for (const char* what : cases) {
    InitGlobals();
    Text w = what;
    Place(kKindPowerSource);
    Place(kKindLamp).resistance = 0.0;  // 电灯1
    for (int i = 0; i < 5; ++i) Place(kKindResistor).resistance = 10.0 * (i + 1);
    if (w == "zero lamp in series") {
      ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
    } else if (w == "zero lamp alone" || w == "zero lamp with internal r") {
      if (w == "zero lamp with internal r") Part("电源1")->resistance = 0.5;
      ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
    } else if (w == "zero in parallel") {
      ConnectAll({{"电源1∧", "电灯1∧"}, {"电源1∧", "电阻2∧"}, {"电灯1∨", "电阻1∧"}, {"电阻2∨", "电阻1∧"},
                  {"电阻1∨", "电源1∨"}});
    } else if (w == "two zeros in parallel") {
      Part("电阻2")->resistance = 0.0;
      ConnectAll({{"电源1∧", "电灯1∧"}, {"电源1∧", "电阻2∧"}, {"电灯1∨", "电阻1∧"}, {"电阻2∨", "电阻1∧"},
                  {"电阻1∨", "电源1∨"}});
    } else if (w == "zero bridge member") {
      Part("电阻3")->resistance = 0.0;
      ConnectAll({{"电源1∧", "电阻1∧"}, {"电源1∧", "电阻4∧"}, {"电阻1∨", "电阻2∧"}, {"电阻1∨", "电阻3∧"},
                  {"电阻3∨", "电阻4∨"}, {"电阻3∨", "电阻5∧"}, {"电阻2∨", "电阻5∨"}, {"电阻2∨", "电源1∨"}});
    } else if (w == "switch state 2") {
      Place(kKindSwitch).state = 2;
      ConnectAll({{"电源1∧", "开关1∧"}, {"开关1∨", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
    } else if (w == "open test stand") {
      Component& stand = Place(kKindTestStand);
      stand.resistance = kInfiniteValue;  // wire diameter 0
      ConnectAll({{"电源1∧", "电阻测试1∧"}, {"电阻测试1∨", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
    } else {
      Component& meter = Place(kKindMultimeter);
      meter.state = 6;
      ConnectAll({{"多用表1∧", "电灯1∧"}, {"多用表1∨", "电灯1∨"}});
    }
    AnalysisResultList results = Analyze();
    ExpectAllFinite(results, what);
    EXPECT_FALSE(State().AnalysisStatus.empty() && w != "ohmmeter on zero") << what;
    if (w == "zero lamp in series") {
      const AnalysisResult* lamp = ResultOf(results, "电灯1");
      ASSERT_NE(lamp, nullptr);
      EXPECT_NEAR(lamp->current, 0.6, 1e-12);
      EXPECT_NEAR(lamp->plusPotential, 6.0, 1e-12);
      EXPECT_NEAR(lamp->minusPotential, 6.0, 1e-12);
    }
    if (w == "zero lamp alone") {
      EXPECT_EQ(State().AnalysisStatus, Text("错误：电源正负极短接！"));
      EXPECT_EQ(State().ShortCircuit, 1);
      ASSERT_EQ(results.size(), 1u);
      EXPECT_EQ(results[0].current, -kInfiniteValue);
    }
    if (w == "zero lamp with internal r") {
      const AnalysisResult* lamp = ResultOf(results, "电灯1");
      ASSERT_NE(lamp, nullptr);
      EXPECT_NEAR(lamp->current, 12.0, 1e-12);
    }
    if (w == "ohmmeter on zero") {
      EXPECT_EQ(Part("多用表1")->readResistance, 0.0);
      ASSERT_FALSE(results.empty());
      EXPECT_NEAR(results[0].current, 1.5 / 20, 1e-15);
    }
  }
}

// A document can hold several diodes: every one starts blocking and every one is decided.
TEST_F(AnalysisFaults, EveryDiodeIsResetAndDecided) {
  Place(kKindPowerSource);
  Place(kKindDiode).state = 1;  // conducting from an earlier analysis
  Place(kKindLamp);
  Place(kKindLamp);
  // A second diode as a document would bring it.
  Component d2 = *Part("二极管1");
  d2.name = "二极管2";
  d2.state = 0;
  State().Experiment.EditParts().push_back(d2);
  // Branch A: 二极管1 reversed with 电灯1; branch B: 二极管2 forward with 电灯2.
  ConnectAll({{"电源1∧", "二极管1∨"}, {"二极管1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"},
              {"电源1∧", "二极管2∧"}, {"二极管2∨", "电灯2∧"}, {"电灯2∨", "电源1∨"}});
  AnalysisResultList results = Analyze();
  EXPECT_EQ(Part("二极管1")->state, 0);
  EXPECT_EQ(Part("二极管2")->state, 1);
  EXPECT_EQ(Part("电灯1")->state, 0);
  EXPECT_EQ(Part("电灯2")->state, 3);
  EXPECT_EQ(ResultOf(results, "电灯1"), nullptr);
}

TEST_F(AnalysisFaults, StaleMultimeterIndexNeverReadsOutsideTheList) {
  for (int stale : {0, 99, -3, 1}) {
    InitGlobals();
    Place(kKindResistor);  // 电阻1 at index 1
    Component& meter = Place(kKindMultimeter);
    meter.state = 4;
    ConnectAll({{"多用表1∧", "电阻1∧"}, {"多用表1∨", "电阻1∨"}});
    State().MultimeterIndex = stale;
    Analyze();
    EXPECT_EQ(Part("多用表1")->readResistance, 100.0) << stale;
    EXPECT_EQ(Part("多用表1")->inCircuit, 1) << stale;
    EXPECT_EQ(ResolveMultimeterIndex(State().Experiment.Parts()), 2) << stale;
  }
  // With no multimeter at all a stale index resolves to none.
  InitGlobals();
  Place(kKindResistor);
  State().MultimeterIndex = 1;
  EXPECT_EQ(ResolveMultimeterIndex(State().Experiment.Parts()), 0);
}

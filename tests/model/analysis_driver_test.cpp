// The analysis driver: outcomes, results in order, lamps, the temperature lamp, burn-out.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/canvas_editing.h"
#include "model/analysis.h"
#include "model/builder.h"
#include "model/program_state.h"
#include "platform/numbers.h"
#include "render/experiment_drawing.h"

using namespace testbuild;

namespace {

class AnalysisDriver : public ::testing::Test {
 protected:
  void SetUp() override { InitGlobals(); }
  AnalysisResultList Analyze() {
    AnalysisResultList results;
    RunCircuitAnalysis(results);
    return results;
  }
};

void ExpectResult(const AnalysisResult& r, const char* name, double plus, double minus, double current) {
  EXPECT_EQ(r.name, Text(name));
  EXPECT_NEAR(r.plusPotential, plus, 1e-12) << name;
  EXPECT_NEAR(r.minusPotential, minus, 1e-12) << name;
  EXPECT_NEAR(r.current, current, 1e-12) << name;
}

// Source 电源1 with two lamps of 10 and 20 ohms in a ring; the second lamp may be turned.
void SeriesLamps(bool secondReversed) {
  Place(kKindPowerSource);
  Place(kKindLamp);
  Component& lamp2 = Place(kKindLamp);
  lamp2.resistance = 20.0;
  if (secondReversed) {
    ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电灯2∨"}, {"电灯2∧", "电源1∨"}});
  } else {
    ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电灯2∧"}, {"电灯2∨", "电源1∨"}});
  }
}

}  // namespace

TEST_F(AnalysisDriver, SeriesLampsGiveResultsInDescentOrder) {
  SeriesLamps(false);
  AnalysisResultList results = Analyze();
  ASSERT_EQ(results.size(), 3u);
  ExpectResult(results[0], "电源1", 6, 0, -0.2);
  ExpectResult(results[1], "电灯1", 6, 4, 0.2);
  ExpectResult(results[2], "电灯2", 4, 0, 0.2);
  EXPECT_EQ(State().AnalysisStatus, Text("提示：电路畅通。"));
  EXPECT_EQ(State().ShortCircuit, 0);
  // 2 V on a 6 V lamp is level 1, 4 V level 2.
  EXPECT_EQ(Part("电灯1")->state, 1);
  EXPECT_EQ(Part("电灯2")->state, 2);
  EXPECT_EQ(Part("电灯1")->inCircuit, 1);
}

TEST_F(AnalysisDriver, ReversedLampCarriesNegativeCurrent) {
  SeriesLamps(true);
  AnalysisResultList results = Analyze();
  ASSERT_EQ(results.size(), 3u);
  ExpectResult(results[2], "电灯2", 0, 4, -0.2);
}

TEST_F(AnalysisDriver, ShortedSourceGivesOnlyTheSourceResult) {
  struct Case {
    double r;
    double expected;
  } cases[] = {{0.5, -12.0}, {0.0, -kInfiniteValue}};
  for (const Case& c : cases) {
    InitGlobals();
    Component& source = Place(kKindPowerSource);
    source.resistance = c.r;
    Place(kKindLamp);
    ConnectAll({{"电源1∧", "电源1∨"}, {"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
    AnalysisResultList results = Analyze();
    ASSERT_EQ(results.size(), 1u);
    ExpectResult(results[0], "电源1", 0, 0, c.expected);
    EXPECT_EQ(State().AnalysisStatus, Text("错误：电源正负极短接！"));
    EXPECT_EQ(State().ShortCircuit, 1);
    EXPECT_EQ(Part("电灯1")->inCircuit, 0);
  }
}

TEST_F(AnalysisDriver, OpenSwitchReportsTheOpenLoop) {
  Place(kKindPowerSource);
  Place(kKindSwitch);
  Place(kKindLamp);
  ConnectAll({{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
  AnalysisResultList results = Analyze();
  ASSERT_EQ(results.size(), 1u);
  ExpectResult(results[0], "电源1", 6, 0, 0);
  EXPECT_EQ(State().AnalysisStatus, Text("提示：电源没有形成回路。"));

  // Closing it lights the lamp at 6 V (level 3).
  Part("开关1")->state = 1;
  results = Analyze();
  EXPECT_EQ(State().AnalysisStatus, Text("提示：电路畅通。"));
  ASSERT_EQ(results.size(), 2u);
  ExpectResult(results[1], "电灯1", 6, 0, 0.6);
  EXPECT_EQ(Part("电灯1")->state, 3);
}

TEST_F(AnalysisDriver, PoleWithoutWireEndsEarly) {
  Place(kKindPowerSource);
  Place(kKindLamp);
  Connect("电源1∧", "电灯1∧");
  Part("电灯1")->readCurrent = 5;
  AnalysisResultList results = Analyze();
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(State().AnalysisStatus, Text("提示：电源没有形成回路。"));
  EXPECT_EQ(Part("电灯1")->readCurrent, 0.0);
  EXPECT_EQ(Part("电灯1")->readResistance, kInfiniteValue);
}

TEST_F(AnalysisDriver, IrreducibleCircuitReportsCapacity) {
  // A bridge with a sixth resistor straight across its input and output: X and Y hold four
  // labels, so neither the bridge nor the parallel pass can take it.
  Place(kKindPowerSource);
  for (int i = 0; i < 6; ++i) Place(kKindResistor);
  ConnectAll({{"电源1∧", "电阻1∧"}, {"电源1∧", "电阻4∧"}, {"电源1∧", "电阻6∧"},  // X
              {"电阻1∨", "电阻2∧"}, {"电阻1∨", "电阻3∧"},                          // P
              {"电阻3∨", "电阻4∨"}, {"电阻3∨", "电阻5∧"},                          // Q
              {"电阻2∨", "电阻5∨"}, {"电阻2∨", "电源1∨"}, {"电阻2∨", "电阻6∨"}});  // Y
  AnalysisResultList results = Analyze();
  EXPECT_EQ(State().AnalysisStatus,
            Text("提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。"));
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(Part("电阻6")->inCircuit, 0);

  // Without the sixth resistor the bridge is solved: 10..50 ohms on 6 V draw 6 / (1590/71) A.
  State().Experiment.EditWires().pop_back();
  State().Experiment.EditWires().erase(State().Experiment.EditWires().begin() + 2);
  const double r[] = {10, 20, 30, 40, 50};
  for (int i = 0; i < 5; ++i) Part("电阻" + ToText(i + 1))->resistance = r[i];
  results = Analyze();
  EXPECT_EQ(State().AnalysisStatus, Text("提示：电路畅通。"));
  ASSERT_EQ(results.size(), 6u);
  EXPECT_NEAR(results[0].current, -6.0 * 71.0 / 1590.0, 1e-12);
  // Node potentials X 6, P 208/53, Q 190/53, Y 0.
  for (const AnalysisResult& result : results) {
    if (result.name == Text("电阻3")) {
      EXPECT_NEAR(result.plusPotential, 208.0 / 53, 1e-12);
      EXPECT_NEAR(result.minusPotential, 190.0 / 53, 1e-12);
    }
  }
}

TEST_F(AnalysisDriver, TemperatureLampStepsOncePerAnalysis) {
  Place(kKindPowerSource);
  Place(kKindTemperatureLamp);
  ASSERT_EQ(State().TemperatureLampPresent, 1);
  ConnectAll({{"电源1∧", "温变电灯1∧"}, {"温变电灯1∨", "电源1∨"}});
  AnalysisResultList results = Analyze();
  EXPECT_NEAR(Part("温变电灯1")->resistance, 14.8, 1e-12);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_NEAR(results[1].current, 6.0 / 14.8, 1e-12);
  results = Analyze();
  EXPECT_NEAR(Part("温变电灯1")->resistance, 13.24324324, 1e-8);
  EXPECT_NEAR(results[1].current, 6.0 / 13.243243243243243, 1e-12);
  results = Analyze();
  EXPECT_NEAR(Part("温变电灯1")->resistance, 13.6244898, 1e-7);

  // Without a closed loop the lamp falls back to its cold value.
  State().Experiment.EditWires().pop_back();
  Analyze();
  EXPECT_EQ(Part("温变电灯1")->resistance, 10.0);
}

TEST_F(AnalysisDriver, OverloadedLampBurnsAndTheLoopOpens) {
  Component& source = Place(kKindPowerSource);
  source.voltage = 10.0;
  Place(kKindLamp);
  ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
  AnalysisResultList results = Analyze();
  EXPECT_EQ(Part("电灯1")->state, 5);
  EXPECT_EQ(State().AnalysisStatus, Text("提示：电源没有形成回路。"));
  ASSERT_EQ(results.size(), 1u);
  ExpectResult(results[0], "电源1", 10, 0, 0);
}

TEST_F(AnalysisDriver, TwoLampsBurnInOneStepAndTheThirdStaysLit) {
  // Two 3 V lamps in parallel with a 6 V lamp: both burn together, the 6 V lamp keeps glowing.
  Place(kKindPowerSource);
  Place(kKindLamp).ratedVoltage = 3.0;
  Place(kKindLamp).ratedVoltage = 3.0;
  Place(kKindLamp);
  ConnectAll({{"电源1∧", "电灯1∧"}, {"电源1∧", "电灯2∧"}, {"电源1∧", "电灯3∧"},
              {"电灯1∨", "电源1∨"}, {"电灯2∨", "电源1∨"}, {"电灯3∨", "电源1∨"}});
  AnalysisResultList results = Analyze();
  EXPECT_EQ(Part("电灯1")->state, 5);
  EXPECT_EQ(Part("电灯2")->state, 5);
  EXPECT_EQ(Part("电灯3")->state, 3);
  ASSERT_EQ(results.size(), 2u);
  ExpectResult(results[1], "电灯3", 6, 0, 0.6);
}

TEST_F(AnalysisDriver, AnalyzeCircuitClearsTheRunningFlagAndHintText) {
  // The model says what the hint box shows and leaves the showing to the editing side.
  SetHintBoxText("旧提示");
  State().CircuitHintText = "旧";
  AnalysisResultList results;
  const AnalysisOutcome outcome = RunCircuitAnalysis(results);
  EXPECT_EQ(outcome.hint, "");
  EXPECT_EQ(HintBoxText(), "旧提示");
  EXPECT_TRUE(State().CircuitHintText.empty());
  State().AnalysisRunning = 0;
  State().CircuitHintText = "旧";
  AnalyzeCircuit();  // no parts: the early end
  EXPECT_EQ(HintBoxText(), "");
  EXPECT_EQ(State().AnalysisRunning, 0);
  EXPECT_TRUE(State().AnalysisStatus.empty());
  SeriesLamps(false);
  AnalyzeCircuit();
  EXPECT_EQ(State().AnalysisRunning, 0);
  EXPECT_EQ(State().AnalysisStatus, Text("提示：电路畅通。"));
}

TEST_F(AnalysisDriver, BellsAndMotorsFollowTheirVoltage) {
  // 6 V over a bell (5 ohm) and a motor (18 ohm) in series: bell 1.30 V (silent, rated 3 V),
  // motor 4.70 V (fast, forward).
  Place(kKindPowerSource);
  Place(kKindBell);
  Place(kKindMotor);
  ConnectAll({{"电源1∧", "电铃1∧"}, {"电铃1∨", "电动机1∧"}, {"电动机1∨", "电源1∨"}});
  Analyze();
  EXPECT_EQ(Part("电铃1")->state, 0);
  EXPECT_EQ(Part("电动机1")->state, 1);
  EXPECT_EQ(Part("电动机1")->state2, 1);
  // Bell alone on 6 V rings; the motor turned round runs backward at medium speed on 3.6 V.
  InitGlobals();
  Place(kKindPowerSource);
  Place(kKindBell);
  Component& motor = Place(kKindMotor);
  motor.resistance = 12.0;
  Place(kKindResistor).resistance = 8.0;
  ConnectAll({{"电源1∧", "电铃1∧"}, {"电铃1∨", "电源1∨"}, {"电源1∧", "电动机1∨"}, {"电动机1∧", "电阻1∧"},
              {"电阻1∨", "电源1∨"}});
  Analyze();
  EXPECT_EQ(Part("电铃1")->state, 1);
  EXPECT_EQ(Part("电动机1")->state, 3);
  EXPECT_EQ(Part("电动机1")->state2, 2);
}

TEST_F(AnalysisDriver, RheostatHalvesCarryResultsUnderHalfNames) {
  Place(kKindPowerSource);
  Component& rheostat = Place(kKindRheostat);
  rheostat.state = 30;  // left half 15 ohms, right half 35 ohms
  ConnectAll({{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}});
  AnalysisResultList results = Analyze();
  ASSERT_EQ(results.size(), 3u);
  ExpectResult(results[1], "变阻器1左", 6, 6 - 0.12 * 15, 0.12);
  ExpectResult(results[2], "变阻器1右", 6 - 0.12 * 15, 0, 0.12);
  EXPECT_EQ(Part("变阻器1")->inCircuit, 0);
}

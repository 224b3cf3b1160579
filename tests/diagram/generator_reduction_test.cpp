// The generator's reduction on experiments built part by part: what is left between the poles
// of the pseudo source for series, parallel, bridge and rheostat circuits, the three-terminal
// cases, the switch folded at a pole, shorted and dangling parts as floating pieces, and the
// two refusals.
#include <gtest/gtest.h>

#include "diagram/generator.h"
#include "model/builder.h"

namespace {

using testbuild::Connect;
using testbuild::Labels;
using testbuild::Place;

class GeneratorReduction : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
  DiagramReduction Reduce() { return ReduceForDiagram(State().ExperimentComponents, State().ExperimentWires); }
  // The record named by a label's part name.
  static const PseudoPart& RecordOf(const DiagramReduction& r, const Text& label) {
    const Text name = StripTerminalSuffix(label);
    for (const PseudoPart& p : r.pseudoParts)
      if (p.name == name) return p;
    static PseudoPart none;
    return none;
  }
  static Text MainLabel(const DiagramReduction& r, int plusSide = 0) { return PlaceDiagram(r, plusSide, 96, 56).mainLabel; }
};

TEST_F(GeneratorReduction, SeriesRingBecomesOneChainBetweenThePoles) {
  Place(kKindPowerSource);
  Place(kKindLamp);
  Place(kKindResistor);
  Connect("电源1∧", "电灯1∧");
  Connect("电灯1∨", "电阻1∧");
  Connect("电阻1∨", "电源1∨");
  const DiagramReduction r = Reduce();
  ASSERT_EQ(r.outcome, DiagramOutcome::Drawable);
  EXPECT_EQ(Labels(r.nets), Labels({{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}));
  const PseudoPart& chain = r.pseudoParts.at(1);
  EXPECT_EQ(chain.kindMark, "-");
  EXPECT_EQ(chain.members, (TextList{"电灯1∧", "电阻1∧"}));
  EXPECT_DOUBLE_EQ(chain.width, 2.0);
  EXPECT_EQ(r.pseudoParts.at(0).members, (TextList{"", "电源1∧", ""}));
  EXPECT_EQ(MainLabel(r, 0), "拟组件2∧");
  EXPECT_EQ(MainLabel(r, 1), "拟组件2∨");
  EXPECT_TRUE(r.pieces.empty());
}

TEST_F(GeneratorReduction, ParallelPairAndBridge) {
  Place(kKindPowerSource);
  for (int i = 0; i < 5; ++i) Place(kKindResistor);
  // 电阻1 and 电阻2 from the positive pole to the middles, 电阻3 across, 电阻4 and 电阻5 down.
  Connect("电源1∧", "电阻1∧");
  Connect("电源1∧", "电阻2∧");
  Connect("电阻1∨", "电阻3∧");
  Connect("电阻1∨", "电阻4∧");
  Connect("电阻2∨", "电阻3∨");
  Connect("电阻2∨", "电阻5∧");
  Connect("电阻4∨", "电源1∨");
  Connect("电阻5∨", "电源1∨");
  const DiagramReduction bridge = Reduce();
  ASSERT_EQ(bridge.outcome, DiagramOutcome::Drawable);
  const PseudoPart& b = RecordOf(bridge, MainLabel(bridge));
  EXPECT_EQ(b.kindMark, "#");
  EXPECT_DOUBLE_EQ(b.width, 4.0);
  EXPECT_DOUBLE_EQ(b.height, 3.0);

  ResetProgramState();
  Place(kKindPowerSource);
  Place(kKindLamp);
  Place(kKindResistor);
  Connect("电源1∧", "电灯1∧");
  Connect("电源1∧", "电阻1∧");
  Connect("电灯1∨", "电源1∨");
  Connect("电阻1∨", "电源1∨");
  const DiagramReduction parallel = Reduce();
  ASSERT_EQ(parallel.outcome, DiagramOutcome::Drawable);
  const PseudoPart& p = RecordOf(parallel, MainLabel(parallel));
  EXPECT_EQ(p.kindMark, "|");
  EXPECT_DOUBLE_EQ(p.width, 1.5);
  EXPECT_DOUBLE_EQ(p.height, 2.0);
}

TEST_F(GeneratorReduction, RheostatCasesByHowItsEndsAreWired) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> wires;  // besides the lamp to the negative pole
    int caseNumber, flagA, flagB;
  };
  const Case cases[] = {
      // Slider and left end in the circuit, right end free: two ends, slider first.
      {{{"电源1∧", "变阻器1左∧"}, {"变阻器1右∧", "电灯1∧"}}, 5, 0, 1},
      // Both outer ends, slider free.
      {{{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电灯1∧"}}, 4, 1, 0},
      // Slider joined to the left end, the right end to the lamp.
      {{{"电源1∧", "变阻器1左∧"}, {"变阻器1左∧", "变阻器1左∨"}, {"变阻器1右∨", "电灯1∧"}}, 2, 1, 0},
      // The two outer ends joined, the slider to the lamp.
      {{{"电源1∧", "变阻器1左∧"}, {"变阻器1左∧", "变阻器1右∨"}, {"变阻器1右∧", "电灯1∧"}}, 3, 0, 0},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    Place(kKindPowerSource);
    Place(kKindRheostat);
    Place(kKindLamp);
    for (const auto& [a, b] : c.wires) Connect(a, b);
    Connect("电灯1∨", "电源1∨");
    const DiagramReduction r = Reduce();
    ASSERT_EQ(r.outcome, DiagramOutcome::Drawable) << c.caseNumber;
    ASSERT_EQ(r.cases.size(), 1u);
    EXPECT_EQ(r.cases[0].partName, "变阻器1");
    EXPECT_EQ(r.cases[0].caseNumber, c.caseNumber);
    EXPECT_EQ(r.cases[0].flagA, c.flagA);
    EXPECT_EQ(r.cases[0].flagB, c.flagB);
    // It became a two-ended part in series with the lamp.
    const PseudoPart& chain = RecordOf(r, MainLabel(r));
    EXPECT_EQ(chain.kindMark, "-") << c.caseNumber;
    EXPECT_EQ(StripTerminalSuffix(chain.members.at(0)), "变阻器1") << c.caseNumber;
  }
}

TEST_F(GeneratorReduction, PotentiometerGoesThroughTheSingleRuleTable) {
  Place(kKindPowerSource);
  Place(kKindRheostat);
  Place(kKindLamp);
  Connect("电源1∧", "变阻器1左∧");
  Connect("变阻器1右∨", "电源1∨");
  Connect("变阻器1右∧", "电灯1∧");
  Connect("电灯1∨", "电源1∨");
  const DiagramReduction r = Reduce();
  ASSERT_EQ(r.outcome, DiagramOutcome::Drawable);
  ASSERT_EQ(r.cases.size(), 1u);
  EXPECT_EQ(r.cases[0].caseNumber, 0);
  const Text main = MainLabel(r);
  ASSERT_FALSE(main.empty());
  const PseudoPart& group = RecordOf(r, main);
  EXPECT_NE(group.kindMark, "-");
  EXPECT_EQ(group.orientation.size(), 1u);  // a record of the single table
}

TEST_F(GeneratorReduction, SwitchAtThePositivePoleIsFoldedIntoTheSourceRow) {
  Place(kKindPowerSource);
  Place(kKindSwitch);
  Place(kKindLamp);
  Connect("电源1∧", "开关1∧");
  Connect("开关1∨", "电灯1∧");
  Connect("电灯1∨", "电源1∨");
  const DiagramReduction r = Reduce();
  ASSERT_EQ(r.outcome, DiagramOutcome::Drawable);
  EXPECT_EQ(r.pseudoParts[0].members, (TextList{"开关1∨", "电源1∧", ""}));
  EXPECT_DOUBLE_EQ(r.pseudoParts[0].width, 2.0);
  EXPECT_EQ(Labels(r.nets), Labels({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}));

  // A source and a switch alone: both poles end in one net, drawn alone with its closing wire.
  ResetProgramState();
  Place(kKindPowerSource);
  Place(kKindSwitch);
  Connect("电源1∧", "开关1∧");
  Connect("开关1∨", "电源1∨");
  const DiagramReduction alone = Reduce();
  ASSERT_EQ(alone.outcome, DiagramOutcome::Drawable);
  const DiagramPlacement placement = PlaceDiagram(alone, 0, 96, 56);
  EXPECT_TRUE(placement.sourceAlone);
  EXPECT_TRUE(placement.polesJoined);
}

TEST_F(GeneratorReduction, ShortedAndDanglingPartsBecomeFloatingPieces) {
  Place(kKindPowerSource);
  Place(kKindLamp);
  Place(kKindResistor);
  Place(kKindBell);
  Connect("电源1∧", "电灯1∧");
  Connect("电灯1∧", "电灯1∨");  // the lamp shorted by a wire
  Connect("电灯1∨", "电阻1∧");
  Connect("电阻1∨", "电源1∨");
  Connect("电源1∨", "电铃1∨");  // the bell hangs by one end
  const DiagramReduction r = Reduce();
  ASSERT_EQ(r.outcome, DiagramOutcome::Drawable);
  EXPECT_EQ(MainLabel(r), "电阻1∧");
  ASSERT_EQ(r.pieces.size(), 2u);
  TextList labels;
  for (const DanglingPiece& piece : r.pieces) labels.push_back(piece.label);
  const PseudoPart& shorted = RecordOf(r, r.pieces[0].label);
  EXPECT_EQ(shorted.kindMark, "@");
  EXPECT_EQ(shorted.members, (TextList{"电灯1∧"}));
  EXPECT_DOUBLE_EQ(shorted.width, 1.25);
  EXPECT_DOUBLE_EQ(shorted.height, 1.125);
  const NetList floating = CollectFloatingNets(labels, r.pieceNets, r.pseudoParts);
  ASSERT_EQ(floating.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const Text end = TextLeft(labels[i], 6) == "拟组件" ? Text("电灯1∧") : Text("电铃1∨");
    EXPECT_TRUE(TextListContains(floating[i].labels, end)) << i;
  }
}

TEST_F(GeneratorReduction, FloatingNetsStayAlignedWithTheirPieces) {
  const NetList nets = testbuild::Nets({{"电灯1∧", "电源1∧"}, {"电铃1∨", "电阻1∧"}});
  const PseudoPartList list = testbuild::DiagramPseudoParts();
  const NetList floating = CollectFloatingNets({"拟组件9∧", "电铃1∨", "电灯1∧"}, nets, list);
  ASSERT_EQ(floating.size(), 3u);
  EXPECT_TRUE(floating[0].labels.empty());
  EXPECT_EQ(floating[1].labels, nets[1].labels);
  EXPECT_EQ(floating[2].labels, nets[0].labels);
}

TEST_F(GeneratorReduction, RefusesWithoutAPartAtTheSource) {
  EXPECT_EQ(Reduce().outcome, DiagramOutcome::NoPartAtSource);  // nothing placed
  Place(kKindPowerSource);
  Place(kKindLamp);
  Place(kKindResistor);
  Connect("电灯1∧", "电阻1∧");
  Connect("电灯1∨", "电阻1∨");
  EXPECT_EQ(Reduce().outcome, DiagramOutcome::NoPartAtSource);
  Connect("电源1∧", "");  // a free end joins nothing
  EXPECT_EQ(Reduce().outcome, DiagramOutcome::NoPartAtSource);
}

TEST_F(GeneratorReduction, PartsNotReachedFromTheSourceAreLeftOut) {
  Place(kKindPowerSource);
  Place(kKindLamp);
  Place(kKindResistor);
  Place(kKindBell);
  Connect("电源1∧", "电灯1∧");
  Connect("电灯1∨", "电源1∨");
  Connect("电阻1∧", "电铃1∧");  // a separate loop elsewhere on the bench
  Connect("电阻1∨", "电铃1∨");
  const DiagramReduction r = Reduce();
  ASSERT_EQ(r.outcome, DiagramOutcome::Drawable);
  EXPECT_EQ(MainLabel(r), "电灯1∧");
  EXPECT_EQ(r.pieceNets.size(), 2u);
}

TEST_F(GeneratorReduction, RefusesWhenMoreThanTwoNetsAreLeft) {
  // Five nodes, every pair but the poles joined by a resistor: nothing merges.
  Place(kKindPowerSource);
  const char* nodes[] = {"电源1∧", "C", "D", "E", "电源1∨"};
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
    Text first = (k == 0 || k == 4) ? Text(nodes[k]) : nodeEnds[k][0];
    for (const Text& end : nodeEnds[k])
      if (end != first) Connect(first, end);
  }
  const DiagramReduction r = Reduce();
  EXPECT_EQ(r.outcome, DiagramOutcome::TooComplex);
  EXPECT_GT(r.nets.size(), 2u);
}

}  // namespace

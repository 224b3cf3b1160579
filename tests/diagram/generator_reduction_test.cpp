// The generator's reduction on experiments built part by part: what is left between the poles
// of the pseudo source for series, parallel, bridge and rheostat circuits, the three-terminal
// cases, the switch folded at a pole, shorted and dangling parts as floating pieces, and the
// two refusals.
#include <gtest/gtest.h>

#include "diagram/generator.h"
#include "mesh_circuit.h"
#include "model/builder.h"

namespace {

using testbuild::Connect;
using testbuild::Labels;
using testbuild::Place;

// Fixture for reducing experiments built with the testbuild helpers. The tests name parts by
// labels numbered in placing order, such as 电阻1 to 电阻5 after five placings. So every test starts
// from a reset state, and tests that build several experiments reset again before each one.
class GeneratorReduction : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
  // Reads the experiment's parts and wires at call time. Calling it again after more Connect
  // calls, as the refusal test does, reduces the new wiring.
  DiagramReduction Reduce() { return ReduceForDiagram(State().Experiment.Parts(), State().Experiment.Wires()); }
  // The record named by a label's part name.
  static const PseudoPart& RecordOf(const DiagramReduction& r, const Text& label) {
    // Record names carry no end mark, so the label is looked up by its part name alone; both 拟组件2∧
    // and 拟组件2∨ find the record 拟组件2.
    const Text name = StripTerminalSuffix(label);
    for (const PseudoPart& p : r.pseudoParts)
      if (p.name == name) return p;
    // An unknown name yields a default record, so the checks on it fail instead of the lookup
    // throwing. It is static so the returned reference outlives the call.
    static PseudoPart none;
    return none;
  }
  // Runs the whole placement and keeps only its main label. The series test shows plusSide
  // choosing the end: with 0 it gives 拟组件2∧, with 1 it gives 拟组件2∨.
  static Text MainLabel(const DiagramReduction& r, int plusSide = 0) { return PlaceDiagram(r, plusSide, 96, 56).mainLabel; }
};

TEST_F(GeneratorReduction, SeriesRingBecomesOneChainBetweenThePoles) {
  Place(kKindPowerSource);
  Place(kKindLamp);
  Place(kKindResistor);
  Connect("电源1∧", "电灯1∧");
  Connect("电灯1∨", "电阻1∧");
  Connect("电阻1∨", "电源1∨");
  // Lamp and resistor lie in one ring with the source, so they collapse into a single record.
  // Record 1 is the pseudo source, which makes the chain 拟组件2, and two nets join its ends to the
  // source's poles.
  const DiagramReduction r = Reduce();
  ASSERT_EQ(r.outcome, DiagramOutcome::Drawable);
  EXPECT_EQ(Labels(r.nets), Labels({{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}));
  const PseudoPart& chain = r.pseudoParts.at(1);
  EXPECT_EQ(chain.kindMark, "-");
  // Members are listed by their entry labels in order from the positive pole: the lamp first, then
  // the resistor.
  EXPECT_EQ(chain.members, (TextList{"电灯1∧", "电阻1∧"}));
  EXPECT_DOUBLE_EQ(chain.width, 2.0);
  // With nothing folded at a pole, both side slots of the source row are empty; compare the switch
  // test, where the first slot holds the switch.
  EXPECT_EQ(r.pseudoParts.at(0).members, (TextList{"", "电源1∧", ""}));
  EXPECT_EQ(MainLabel(r, 0), "拟组件2∧");
  EXPECT_EQ(MainLabel(r, 1), "拟组件2∨");
  // Every placed part lies between the poles, so nothing is left over as a floating piece.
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
  // The five resistors form a bridge: 电阻3 joins the two middle nets, so no series or parallel step
  // applies. The main label therefore names a "#" record of 4 by 3.
  const DiagramReduction bridge = Reduce();
  ASSERT_EQ(bridge.outcome, DiagramOutcome::Drawable);
  const PseudoPart& b = RecordOf(bridge, MainLabel(bridge));
  EXPECT_EQ(b.kindMark, "#");
  EXPECT_DOUBLE_EQ(b.width, 4.0);
  EXPECT_DOUBLE_EQ(b.height, 3.0);

  // Resets before the second experiment, so its lamp and resistor are numbered 1 again.
  ResetProgramState();
  Place(kKindPowerSource);
  Place(kKindLamp);
  Place(kKindResistor);
  Connect("电源1∧", "电灯1∧");
  Connect("电源1∧", "电阻1∧");
  Connect("电灯1∨", "电源1∨");
  Connect("电阻1∨", "电源1∨");
  // Lamp and resistor both span the two poles, so they become one "|" record of 1.5 by 2.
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
  // Each case lists the wires besides the lamp-to-negative one, with the case number and the two
  // flags the reduction must record for 变阻器1.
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
    // Resets per case, so 电源1, 变阻器1 and 电灯1 keep their numbers in every case.
    ResetProgramState();
    Place(kKindPowerSource);
    Place(kKindRheostat);
    Place(kKindLamp);
    for (const auto& [a, b] : c.wires) Connect(a, b);
    Connect("电灯1∨", "电源1∨");
    const DiagramReduction r = Reduce();
    // The case number is streamed so that a failure tells which row of the table broke.
    ASSERT_EQ(r.outcome, DiagramOutcome::Drawable) << c.caseNumber;
    // There is one rheostat, so there is exactly one case record.
    ASSERT_EQ(r.cases.size(), 1u);
    EXPECT_EQ(r.cases[0].partName, "变阻器1");
    EXPECT_EQ(r.cases[0].caseNumber, c.caseNumber);
    EXPECT_EQ(r.cases[0].flagA, c.flagA);
    EXPECT_EQ(r.cases[0].flagB, c.flagB);
    // It became a two-ended part in series with the lamp.
    const PseudoPart& chain = RecordOf(r, MainLabel(r));
    EXPECT_EQ(chain.kindMark, "-") << c.caseNumber;
    // After folding, the rheostat appears under its part name with a plain end mark. The left and
    // right ends are no longer part of the label, as the member 变阻器1∧ in the next test shows.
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
  // Both outer ends lie across the poles, and the slider feeds the lamp back to the negative pole.
  // This is the three-ended arrangement that stays case 0 and goes through the single rule table,
  // not into a chain.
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

TEST_F(GeneratorReduction, RheostatWhoseEndIsLeftAloneIsClassifiedAgain) {
  // Wired on all three ends, so three-ended at first; the bell at the slider hangs by one end.
  Place(kKindPowerSource);
  Place(kKindRheostat);
  Place(kKindLamp);
  Place(kKindBell);
  Connect("电源1∧", "变阻器1左∧");
  Connect("变阻器1右∨", "电灯1∧");
  Connect("电灯1∨", "电源1∨");
  Connect("变阻器1右∧", "电铃1∧");
  // The bell hangs from the slider by one end only. The reduction removes it as a piece first and
  // then classifies the rheostat again, now with its slider joined to nothing.
  const DiagramReduction r = Reduce();
  ASSERT_EQ(r.outcome, DiagramOutcome::Drawable);
  // Once the bell is gone the slider joins nothing: both outer ends in the circuit, case 4.
  ASSERT_EQ(r.cases.size(), 1u);
  EXPECT_EQ(r.cases[0].caseNumber, 4);
  EXPECT_EQ(r.cases[0].flagA, 1);
  EXPECT_EQ(r.cases[0].flagB, 0);
  const PseudoPart& chain = RecordOf(r, MainLabel(r));
  EXPECT_EQ(chain.kindMark, "-");
  EXPECT_EQ(chain.members, (TextList{"变阻器1∧", "电灯1∧"}));
  ASSERT_EQ(r.pieces.size(), 1u);
  EXPECT_EQ(r.pieces[0].label, "电铃1∧");
  // The piece nets speak of the folded ends too, so marks find the part's new labels.
  EXPECT_EQ(Labels(r.pieceNets), Labels({{"电源1∧", "变阻器1∧"}, {"变阻器1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电铃1∧"}}));
}

TEST_F(GeneratorReduction, ThreeEndedPartsLeftHangingAreDrawn) {
  struct Case {
    const char* what;
    const char* threeEnded;  // kind placed as part 1 of its kind
    std::vector<std::pair<const char*, const char*>> wires;
    int caseNumber, flagA, flagB;
    size_t pieces;
  };
  // Each case ends with the number of floating pieces. The last case has none: its slider rod's
  // ends are only wired to each other, so nothing hangs off the circuit.
  const Case cases[] = {
      {"double-throw switch, the unused throw to a bell",
       kKindDoubleThrow,
       {{"电源1∧", "双掷开关1左∨"}, {"双掷开关1左∧", "电灯1∧"}, {"双掷开关1右∨", "电铃1∧"}},
       5, 0, 1, 1},
      {"slider to a lamp shorted by a wire",
       kKindRheostat,
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电灯1∧"}, {"变阻器1右∧", "电灯2∧"}, {"电灯2∧", "电灯2∨"}},
       4, 1, 0, 1},
      {"slider to a hanging bell and resistor",
       kKindRheostat,
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电灯1∧"}, {"变阻器1右∧", "电铃1∧"}, {"电铃1∨", "电阻1∧"}},
       4, 1, 0, 1},
      {"left end to a bell, slider and right end in the circuit",
       kKindRheostat,
       {{"电源1∧", "变阻器1右∧"}, {"变阻器1右∨", "电灯1∧"}, {"变阻器1左∧", "电铃1∧"}},
       5, 0, 0, 1},
      {"the slider rod's two ends wired to each other only",
       kKindRheostat,
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电灯1∧"}, {"变阻器1左∨", "变阻器1右∧"}},
       4, 1, 0, 0},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    Place(kKindPowerSource);
    // The three-ended kind is placed second, so its label number is 1, as the wire lists assume.
    Place(c.threeEnded);
    Place(kKindLamp);
    // Both lamps, the bell and the resistor are placed in every case, so labels stay fixed. Parts
    // that a case leaves unwired are not reached from the source and do not count as pieces, as
    // the test of unreached parts shows.
    Place(kKindLamp);
    Place(kKindBell);
    Place(kKindResistor);
    for (const auto& [a, b] : c.wires) Connect(a, b);
    Connect("电灯1∨", "电源1∨");
    const DiagramReduction r = Reduce();
    ASSERT_EQ(r.outcome, DiagramOutcome::Drawable) << c.what;
    ASSERT_EQ(r.cases.size(), 1u) << c.what;
    EXPECT_EQ(r.cases[0].caseNumber, c.caseNumber) << c.what;
    EXPECT_EQ(r.cases[0].flagA, c.flagA) << c.what;
    EXPECT_EQ(r.cases[0].flagB, c.flagB) << c.what;
    EXPECT_EQ(r.pieces.size(), c.pieces) << c.what;
    // In series with the lamp between the poles.
    const PseudoPart& chain = RecordOf(r, MainLabel(r));
    EXPECT_EQ(chain.kindMark, "-") << c.what;
    // Two members: the folded three-ended part and the lamp.
    EXPECT_EQ(chain.members.size(), 2u) << c.what;
  }
}

TEST_F(GeneratorReduction, CircuitsFromTheClassroomReduceToOneElement) {
  struct Case {
    const char* what;
    std::vector<const char*> kinds;  // besides the source
    std::vector<std::pair<const char*, const char*>> wires;
  };
  const Case cases[] = {
      {"potential divider with a switch, an ammeter and the lamp",
       {kKindSwitch, kKindRheostat, kKindDualAmmeter, kKindLamp},
       {{"电源1∧", "开关1∧"}, {"开关1∨", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}, {"变阻器1右∧", "理想电流表1∧"},
        {"理想电流表1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}}},
      {"potential divider, the lamp across the left half and a voltmeter across the lamp",
       {kKindRheostat, kKindLamp, kKindDualVoltmeter},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}, {"变阻器1右∧", "电灯1∧"}, {"电灯1∨", "电源1∧"},
        {"理想电压表1∧", "电灯1∧"}, {"理想电压表1∨", "电灯1∨"}}},
      {"two rheostats in series by their sliders",
       {kKindRheostat, kKindRheostat, kKindLamp},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∧", "变阻器2左∧"}, {"变阻器2右∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}},
      {"two rheostats in series, whole windings",
       {kKindRheostat, kKindRheostat, kKindLamp},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "变阻器2左∧"}, {"变阻器2右∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}}},
      {"a divider feeding a divider",
       {kKindRheostat, kKindRheostat, kKindLamp},
       {{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}, {"变阻器1右∧", "变阻器2左∧"}, {"变阻器2右∨", "电源1∨"},
        {"变阻器2右∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}},
      {"double-throw switch choosing between two lamps",
       {kKindDoubleThrow, kKindLamp, kKindLamp},
       {{"电源1∧", "双掷开关1左∨"}, {"双掷开关1左∧", "电灯1∧"}, {"双掷开关1右∨", "电灯2∧"}, {"电灯1∨", "电源1∨"},
        {"电灯2∨", "电源1∨"}}},
      {"an ammeter in each branch and one in the main line",
       {kKindDualAmmeter, kKindDualAmmeter, kKindDualAmmeter, kKindLamp, kKindLamp},
       {{"电源1∧", "理想电流表3∧"}, {"理想电流表3∨", "理想电流表1∧"}, {"理想电流表3∨", "理想电流表2∧"},
        {"理想电流表1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"理想电流表2∨", "电灯2∧"}, {"电灯2∨", "电源1∨"}}},
      {"two lamps in series, a voltmeter across one",
       {kKindDualAmmeter, kKindDualVoltmeter, kKindLamp, kKindLamp},
       {{"电源1∧", "理想电流表1∧"}, {"理想电流表1∨", "电灯1∧"}, {"电灯1∨", "电灯2∧"}, {"电灯2∨", "电源1∨"},
        {"理想电压表1∧", "电灯1∧"}, {"理想电压表1∨", "电灯1∨"}}},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    Place(kKindPowerSource);
    for (const char* kind : c.kinds) Place(kind);
    for (const auto& [a, b] : c.wires) Connect(a, b);
    // Each classroom circuit must fold down to one element between the poles. That means exactly
    // two nets, one per pole, and no floating pieces.
    const DiagramReduction r = Reduce();
    ASSERT_EQ(r.outcome, DiagramOutcome::Drawable) << c.what;
    EXPECT_EQ(r.nets.size(), 2u) << c.what;
    EXPECT_TRUE(r.pieces.empty()) << c.what;
    EXPECT_FALSE(MainLabel(r).empty()) << c.what;
  }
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
  // The switch sits at the positive pole, so its far end 开关1∨ moves into the first slot of the
  // source row and the row grows to width 2.
  EXPECT_EQ(r.pseudoParts[0].members, (TextList{"开关1∨", "电源1∧", ""}));
  EXPECT_DOUBLE_EQ(r.pseudoParts[0].width, 2.0);
  // With the switch folded away, the pseudo source's positive pole joins the lamp directly.
  EXPECT_EQ(Labels(r.nets), Labels({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}));

  // A source and a switch alone: both poles end in one net, drawn alone with its closing wire.
  ResetProgramState();
  Place(kKindPowerSource);
  Place(kKindSwitch);
  Connect("电源1∧", "开关1∧");
  Connect("开关1∨", "电源1∨");
  const DiagramReduction alone = Reduce();
  ASSERT_EQ(alone.outcome, DiagramOutcome::Drawable);
  // The 96 and 56 are the same arguments MainLabel passes.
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
  // Only the resistor is left between the poles, so the main label is its own label and no chain
  // record is made.
  EXPECT_EQ(MainLabel(r), "电阻1∧");
  ASSERT_EQ(r.pieces.size(), 2u);
  TextList labels;
  for (const DanglingPiece& piece : r.pieces) labels.push_back(piece.label);
  // The first piece is taken as the shorted lamp, wrapped in its own "@" record with the lamp as
  // its only member.
  const PseudoPart& shorted = RecordOf(r, r.pieces[0].label);
  EXPECT_EQ(shorted.kindMark, "@");
  EXPECT_EQ(shorted.members, (TextList{"电灯1∧"}));
  EXPECT_DOUBLE_EQ(shorted.width, 1.25);
  EXPECT_DOUBLE_EQ(shorted.height, 1.125);
  // One floating net per piece label, in the same order as the labels.
  const NetList floating = CollectFloatingNets(labels, r.pieceNets, r.pseudoParts);
  ASSERT_EQ(floating.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // Labels are code-page-936 bytes, two per Chinese character, so the first 6 bytes hold the
    // three characters of 拟组件. A piece whose name starts with them is the shorted lamp's record
    // and must reach 电灯1∧; the other piece is the bell.
    const Text end = TextLeft(labels[i], 6) == "拟组件" ? Text("电灯1∧") : Text("电铃1∨");
    EXPECT_TRUE(TextListContains(floating[i].labels, end)) << i;
  }
}

TEST_F(GeneratorReduction, FloatingNetsStayAlignedWithTheirPieces) {
  const NetList nets = testbuild::Nets({{"电灯1∧", "电源1∧"}, {"电铃1∨", "电阻1∧"}});
  const PseudoPartList list = testbuild::DiagramPseudoParts();
  // 拟组件9∧ gets an empty net, while the other two labels find their nets whatever order the nets
  // are given in.
  const NetList floating = CollectFloatingNets({"拟组件9∧", "电铃1∨", "电灯1∧"}, nets, list);
  ASSERT_EQ(floating.size(), 3u);
  EXPECT_TRUE(floating[0].labels.empty());
  EXPECT_EQ(floating[1].labels, nets[1].labels);
  EXPECT_EQ(floating[2].labels, nets[0].labels);
}

TEST_F(GeneratorReduction, RefusesWithoutAPartAtTheSource) {
  // Reduces an empty bench before anything is placed.
  EXPECT_EQ(Reduce().outcome, DiagramOutcome::NoPartAtSource);  // nothing placed
  Place(kKindPowerSource);
  Place(kKindLamp);
  Place(kKindResistor);
  Connect("电灯1∧", "电阻1∧");
  Connect("电灯1∨", "电阻1∨");
  // The lamp and resistor form a loop of their own, but nothing is wired to the source.
  EXPECT_EQ(Reduce().outcome, DiagramOutcome::NoPartAtSource);
  // A wire whose other end is an empty label still leaves the source with no part attached.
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
  // The resistor and bell loop shares no net with the source, so it appears neither in the diagram
  // nor among the piece nets.
  const DiagramReduction r = Reduce();
  ASSERT_EQ(r.outcome, DiagramOutcome::Drawable);
  EXPECT_EQ(MainLabel(r), "电灯1∧");
  // Only the two nets of the source ring remain: 电源1∧ with 电灯1∧, and 电灯1∨ with 电源1∨.
  EXPECT_EQ(r.pieceNets.size(), 2u);
}

TEST_F(GeneratorReduction, RefusesWhenMoreThanTwoNetsAreLeft) {
  Place(kKindPowerSource);
  testbuild::BuildUnreducibleMesh();
  const DiagramReduction r = Reduce();
  // The mesh leaves more than two nets after every reduction. The reduction refuses, but it still
  // returns the nets it ended with.
  EXPECT_EQ(r.outcome, DiagramOutcome::TooComplex);
  EXPECT_GT(r.nets.size(), 2u);
}

}  // namespace

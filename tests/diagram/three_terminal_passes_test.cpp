// The two passes on hand-made nets: the worked examples of their rows, test order (net before
// row, pair before row), the record a fire appends, and the restart after a fire.
#include "diagram/rules/three_terminal_passes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "diagram/rule_arrangement.h"
#include "model/builder.h"

namespace {

using testbuild::AddLayoutPseudoPart;
using testbuild::DiagramPseudoParts;
using testbuild::Labels;
using testbuild::Nets;

struct PassRun {
  NetList nets;
  PseudoPartList parts = DiagramPseudoParts();
  int counter = 1;
  int result = -1;
};

PassRun RunSingle(NetList nets, PseudoPartList parts = DiagramPseudoParts()) {
  PassRun run{std::move(nets), std::move(parts)};
  run.counter = static_cast<int>(run.parts.size());
  run.result = ReduceSingleThreeTerminal(run.nets, run.parts, run.counter);
  return run;
}

PassRun RunPair(NetList nets, PseudoPartList parts = DiagramPseudoParts()) {
  PassRun run{std::move(nets), std::move(parts)};
  run.counter = static_cast<int>(run.parts.size());
  run.result = ReduceThreeTerminalPair(run.nets, run.parts, run.counter);
  return run;
}

void ExpectRecord(const PseudoPart& made, const Text& name, const Text& kind, const TextList& members,
                  const TextList& orientation, double width, double height) {
  EXPECT_EQ(made.name, name);
  EXPECT_EQ(made.kindMark, kind);
  EXPECT_EQ(made.members, members);
  EXPECT_EQ(made.orientation, orientation);
  EXPECT_DOUBLE_EQ(made.width, width);
  EXPECT_DOUBLE_EQ(made.height, height);
  EXPECT_EQ(made.resistance, 0.0);
}

TEST(SingleThreeTerminalPass, WithoutThreeTerminalPartsChangesNothing) {
  NetList nets = Nets({{"电阻1∧", "拟电源1∧"}, {"电阻1∨", "拟电源1∨"}});
  PassRun run = RunSingle(nets);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(Labels(run.nets), Labels(nets));
  EXPECT_EQ(run.counter, 1);
  EXPECT_EQ(run.parts.size(), 1u);
}

TEST(SingleThreeTerminalPass, ResistorAcrossTheOuterEndsFiresAlpha) {
  PassRun run =
      RunSingle(Nets({{"变阻器1○", "电阻1∧"}, {"电阻1∨", "变阻器1●", "拟电源1∧"}, {"变阻器1◎", "拟电源1∨"}}));
  EXPECT_EQ(run.result, 1);
  ASSERT_EQ(run.counter, 2);
  ASSERT_EQ(run.parts.size(), 2u);
  ExpectRecord(run.parts[1], "拟组件2", "α", {"变阻器1◎", "电阻1∧"}, {"右"}, 2.75, 1.25);
  EXPECT_EQ(Labels(run.nets), Labels({{}, {"拟组件2∨", "拟电源1∧"}, {"拟组件2∧", "拟电源1∨"}}));
}

TEST(SingleThreeTerminalPass, BranchPartsAtTheMiddleFireStarInEitherOrder) {
  // The middle net holds D◎ and the "∧" ends of two resistors; their "∨" ends reach D○ and
  // D● in nets with two further labels. Either resistor order gives the same record and nets.
  for (bool swapped : {false, true}) {
    const char* first = swapped ? "电阻2∧" : "电阻1∧";
    const char* second = swapped ? "电阻1∧" : "电阻2∧";
    PassRun run = RunSingle(Nets({{"变阻器1◎", first, second},
                                  {"变阻器1○", "电阻1∨", "拟电源1∧", "电灯1∧"},
                                  {"变阻器1●", "电阻2∨", "拟电源1∨", "电灯1∨"}}));
    ASSERT_EQ(run.parts.size(), 2u);
    ExpectRecord(run.parts[1], "拟组件2", "☆", {"变阻器1○", "电阻1∨", "电阻2∧"}, {"左"}, 3.5, 2.0);
    EXPECT_EQ(Labels(run.nets),
              Labels({{}, {"拟组件2∧", "拟电源1∧", "电灯1∧"}, {"拟组件2∨", "拟电源1∨", "电灯1∨"}}));
  }
}

TEST(SingleThreeTerminalPass, UnkeyedRowsComeFirstOnTheSameNet) {
  // As above, but D○ alone with the first resistor's "∨" end: γ fires at the middle net.
  PassRun run = RunSingle(Nets({{"变阻器1◎", "电阻1∧", "电阻2∧"},
                                {"变阻器1○", "电阻1∨"},
                                {"变阻器1●", "电阻2∨", "拟电源1∨", "电灯1∨"}}));
  ASSERT_EQ(run.parts.size(), 2u);
  ExpectRecord(run.parts[1], "拟组件2", "γ", {"变阻器1●", "电阻1∨"}, {"右"}, 2.25, 1.25);
  EXPECT_EQ(Labels(run.nets),
            Labels({{"拟组件2∨", "电阻2∧"}, {}, {"拟组件2∧", "电阻2∨", "拟电源1∨", "电灯1∨"}}));
}

TEST(SingleThreeTerminalPass, AnEarlierNetBeatsALowerRow) {
  // Row 10 holds at the middle net, row 5 at the net of R3's far end; D○ lies in two nets.
  const std::vector<TextList> middle = {{"变阻器1◎", "电阻1∧", "电阻2∧"}};
  const std::vector<TextList> rest = {{"电阻1∨", "变阻器1○", "拟电源1∧", "拟电源1∨"},
                                      {"电阻2∨", "变阻器1●", "拟电源1∧", "拟电源1∨"},
                                      {"变阻器1○", "电阻3∧"},
                                      {"电阻3∨", "变阻器1◎", "拟电源1∧", "拟电源1∨"}};
  for (bool middleFirst : {true, false}) {
    NetList nets;
    auto add = [&nets](const std::vector<TextList>& lists) {
      for (const TextList& labels : lists) nets.push_back(Net{labels});
    };
    if (middleFirst) add(middle);
    add(rest);
    if (!middleFirst) add(middle);
    PassRun run = RunSingle(nets);
    ASSERT_GE(run.parts.size(), 2u);
    EXPECT_EQ(run.parts[1].kindMark, middleFirst ? Text("☆") : Text("γ"));
  }
}

TEST(SingleThreeTerminalPass, PseudoSourceAndThreeTerminalLabelsAreNoNeighbours) {
  // Were the pseudo source's end, or a resistor's end in a net of three labels, a neighbour of
  // D◎, ε (row 3) would fire: its far end shares a net with D●.
  const char* cases[][3] = {
      {"拟电源1∧", nullptr, "拟电源1∨"},
      {"电阻1∧", "电灯1∧", "电阻1∨"},
  };
  for (const auto& c : cases) {
    TextList middleNet = {"变阻器1◎", c[0]};
    if (c[1] != nullptr) middleNet.push_back(c[1]);
    NetList nets = {Net{middleNet}, Net{{c[2], "变阻器1●", "电灯2∧", "电灯2∨"}},
                    Net{{"变阻器1○", "电灯3∧", "电灯3∨"}}};
    PassRun run = RunSingle(nets);
    EXPECT_EQ(run.result, 0) << Cp936ToUtf8(c[0]);
    EXPECT_EQ(Labels(run.nets), Labels(nets));
  }
}

TEST(SingleThreeTerminalPass, PseudoSourceIsNoBranch) {
  // ☆'s shape with the pseudo source as the second branch at the middle: no keyed group.
  NetList nets = Nets({{"变阻器1◎", "电阻1∧", "拟电源1∨"},
                       {"电阻1∨", "变阻器1○", "电灯1∧", "电灯2∧"},
                       {"拟电源1∧", "变阻器1●", "电灯1∨", "电灯2∨"}});
  PassRun run = RunSingle(nets);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(Labels(run.nets), Labels(nets));
}

TEST(SingleThreeTerminalPass, KeepsReducingUntilNoPartIsLeftAndAlwaysReportsAFire) {
  // Two rheostats, each with a resistor across its outer ends: two α records, counter + 2.
  PseudoPartList parts = DiagramPseudoParts();
  AddLayoutPseudoPart(parts, 2.0, 3.0);  // record 2, the series part of the second rheostat
  PassRun run = RunSingle(Nets({{"变阻器1○", "电阻1∧"},
                                {"电阻1∨", "变阻器1●", "拟电源1∧"},
                                {"变阻器1◎", "变阻器2◎", "电灯1∧"},
                                {"变阻器2●", "拟组件2∧"},
                                {"拟组件2∨", "变阻器2○", "拟电源1∨"}}),
                          parts);
  EXPECT_EQ(run.result, 1);
  ASSERT_EQ(run.counter, 4);
  ASSERT_EQ(run.parts.size(), 4u);
  ExpectRecord(run.parts[2], "拟组件3", "α", {"变阻器1◎", "电阻1∧"}, {"右"}, 2.75, 1.25);
  ExpectRecord(run.parts[3], "拟组件4", "α", {"变阻器2◎", "拟组件2∧"}, {"左"}, 3.75, 3.25);
  EXPECT_EQ(
      Labels(run.nets),
      Labels(
          {{}, {"拟组件3∨", "拟电源1∧"}, {"拟组件3∧", "拟组件4∧", "电灯1∧"}, {}, {"拟组件4∨", "拟电源1∨"}}));
}

TEST(ThreeTerminalPairPass, FewerThanTwoPartsChangesNothing) {
  NetList nets = Nets({{"变阻器1○", "变阻器1●"}, {"变阻器1◎", "拟电源1∧"}});
  PassRun run = RunPair(nets);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(Labels(run.nets), Labels(nets));
  EXPECT_EQ(run.parts.size(), 1u);
}

TEST(ThreeTerminalPairPass, TwoWaySwitchPairStraightAndCrossed) {
  for (bool crossed : {false, true}) {
    PassRun run = RunPair(Nets({{"双掷开关1○", crossed ? "双掷开关2●" : "双掷开关2○"},
                                {"双掷开关1◎", "拟电源1∧"},
                                {"双掷开关1●", crossed ? "双掷开关2○" : "双掷开关2●"},
                                {"双掷开关2◎", "拟电源1∨", "电灯1∧"}}));
    EXPECT_EQ(run.result, 1);
    ASSERT_EQ(run.parts.size(), 2u);
    ExpectRecord(run.parts[1], "拟组件2", "η", {"双掷开关1◎", "双掷开关2◎"},
                 crossed ? TextList{"左", "左"} : TextList{"左", "右"}, 3.0, 1.25);
    EXPECT_EQ(Labels(run.nets),
              Labels({{}, {"拟组件2∧", "拟电源1∧"}, {}, {"拟组件2∨", "拟电源1∨", "电灯1∧"}}));
  }
}

TEST(ThreeTerminalPairPass, WorkedExamplesOfTheFirstKinds) {
  // θ: sliders alone together, right ends alone together.
  PassRun theta = RunPair(Nets({{"变阻器1◎", "变阻器2◎"},
                                {"变阻器1●", "变阻器2●"},
                                {"变阻器1○", "拟电源1∧"},
                                {"变阻器2○", "拟电源1∨"}}));
  ASSERT_EQ(theta.parts.size(), 2u);
  ExpectRecord(theta.parts[1], "拟组件2", "θ", {"变阻器1○", "变阻器2○"}, {"左", "右"}, 2.0, 1.125);
  EXPECT_EQ(Labels(theta.nets), Labels({{}, {}, {"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "拟电源1∨"}}));

  // μ: pivots alone together, a lamp alone between the left ends.
  PassRun mu = RunPair(Nets({{"双掷开关1◎", "双掷开关2◎"},
                             {"双掷开关1○", "电灯1∧"},
                             {"电灯1∨", "双掷开关2○"},
                             {"双掷开关1●", "拟电源1∧"},
                             {"双掷开关2●", "拟电源1∨"}}));
  ASSERT_EQ(mu.parts.size(), 2u);
  ExpectRecord(mu.parts[1], "拟组件2", "μ", {"双掷开关1●", "电灯1∧", "双掷开关2●"}, {"右", "左"}, 3.0, 1.125);
  EXPECT_EQ(Labels(mu.nets), Labels({{}, {}, {}, {"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "拟电源1∨"}}));

  // ν with A a pseudo part 1.75 by 2.375: its height reads the widths.
  PseudoPartList parts = DiagramPseudoParts();
  AddLayoutPseudoPart(parts, 1.75, 2.375);
  PassRun nu = RunPair(Nets({{"拟组件2○", "变阻器1○"},
                             {"拟组件2◎", "电阻1∧"},
                             {"电阻1∨", "变阻器1◎"},
                             {"拟组件2●", "拟电源1∧"},
                             {"变阻器1●", "拟电源1∨"}}),
                       parts);
  ASSERT_EQ(nu.parts.size(), 3u);
  ExpectRecord(nu.parts[2], "拟组件3", "ν", {"拟组件2●", "电阻1∧", "变阻器1●"}, {"右", "左"}, 4.25, 2.75);
}

// Worked examples with one part of a distinct size: with every part 1.0 by 1.0 an operand
// written in the wrong place of a size formula (a width for a height, one part for another)
// gives the same number and goes unseen.
struct SizedExample {
  int row;
  RuleOperand sized;  // kThird: the third part the row lists among its members
  double partWidth, partHeight;
  double width, height;
};

RuleOperand SeriesAtB(uint8_t mark) { return RuleOperand{RuleOperandKind::kNeighbour, 1, mark}; }

TEST(ThreeTerminalPairPass, WorkedExamplesWithAPartOfAnotherSize) {
  const RuleOperand third{RuleOperandKind::kThird};
  std::vector<SizedExample> examples = {
      {403, third, 3.0, 2.0, 4.0, 4.25},        {206, SeriesAtB(0), 3.0, 1.5, 5.5, 3.5},
      {207, SeriesAtB(2), 3.0, 1.5, 5.5, 5.0},  {410, SeriesAtB(0), 2.0, 2.0, 5.0, 4.25},
      {442, SeriesAtB(1), 2.5, 1.0, 6.25, 3.125}, {538, SeriesAtB(1), 2.0, 3.0, 5.5, 5.0},
      {555, SeriesAtB(2), 2.0, 3.0, 6.5, 5.0},
  };
  // The third part 3.0 wide and 0.5 high in every row of the first five kinds of the
  // mirrored half.
  for (int row = 402; row <= 413; ++row)
    examples.push_back({row, third, 3.0, 0.5, row <= 403 ? 4.0 : row <= 407 ? 5.0 : 6.0, 2.75});

  for (const SizedExample& example : examples) {
    SCOPED_TRACE("row " + std::to_string(example.row));
    const RuleRow& row = PairRuleTable()[static_cast<size_t>(example.row - 1)];
    RuleArrangement arrangement;
    ASSERT_TRUE(BuildRuleArrangement(row, false, arrangement));
    RuleOperand sized = example.sized;
    if (sized.kind == RuleOperandKind::kThird) {
      auto member = std::find_if(row.members.begin(), row.members.end(),
                                 [](const RuleOperand& m) { return m.kind == RuleOperandKind::kThird; });
      ASSERT_NE(member, row.members.end());
      sized = *member;
    }
    Text part = StripTerminalSuffix(RuleOperandText(arrangement.values, sized));
    ASSERT_FALSE(part.empty());
    PseudoPartList parts = DiagramPseudoParts();
    AddLayoutPseudoPart(parts, example.partWidth, example.partHeight);  // 拟组件2 takes its place
    for (Net& net : arrangement.nets)
      for (Text& label : net.labels)
        if (StripTerminalSuffix(label) == part) label = "拟组件2" + label.substr(label.size() - 2);
    PassRun run = RunPair(arrangement.nets, parts);
    ASSERT_EQ(run.parts.size(), 3u);
    EXPECT_EQ(run.parts[2].kindMark, row.kind);
    EXPECT_EQ(run.parts[2].orientation, row.orientations.front());
    EXPECT_DOUBLE_EQ(run.parts[2].width, example.width);
    EXPECT_DOUBLE_EQ(run.parts[2].height, example.height);
  }
}

TEST(ThreeTerminalPairPass, JoinedNetsKeepTheirOtherLabels) {
  // м (row 68): A○ meets B◎ and A● meets B● in nets with more labels, A◎ alone with B○.
  PassRun run = RunPair(Nets({{"变阻器1○", "变阻器2◎", "电阻1∧"},
                              {"变阻器1●", "变阻器2●", "电阻1∨", "拟电源1∧"},
                              {"变阻器1◎", "变阻器2○"}}));
  ASSERT_EQ(run.parts.size(), 2u);
  ExpectRecord(run.parts[1], "拟组件2", "м", {"变阻器1○", "变阻器2●"}, {"左", "左"}, 2.5, 2.125);
  EXPECT_EQ(Labels(run.nets), Labels({{"拟组件2∧", "电阻1∧"}, {"拟组件2∨", "电阻1∨", "拟电源1∧"}, {}}));
}

TEST(ThreeTerminalPairPass, TheLastQualifyingNetGivesTheNeighbour) {
  // A○ lies in two two-label nets; the later one names the lamp that μ (row 14) needs.
  for (bool lampLast : {true, false}) {
    std::vector<TextList> nets = {{"双掷开关1◎", "双掷开关2◎"},      {"双掷开关1○", "电阻9∧"},
                                  {"双掷开关1○", "电灯1∧"},          {"电灯1∨", "双掷开关2○"},
                                  {"双掷开关1●", "拟电源1∧"},        {"双掷开关2●", "拟电源1∨"},
                                  {"电阻9∨", "拟电源1∨", "拟电源1∧"}};
    if (!lampLast) std::swap(nets[1], nets[2]);
    NetList list;
    for (const TextList& labels : nets) list.push_back(Net{labels});
    PassRun run = RunPair(list);
    bool madeMu = run.parts.size() > 1 && run.parts[1].kindMark == "μ";
    EXPECT_EQ(madeMu, lampLast);
  }
}

TEST(ThreeTerminalPairPass, PseudoSourceIsNoSeriesPart) {
  // λ's shape with the pseudo source where the series part would be: no row fires.
  NetList nets = Nets({{"双掷开关1○", "双掷开关2○"},
                       {"双掷开关1●", "拟电源1∧"},
                       {"拟电源1∨", "双掷开关2●"},
                       {"双掷开关1◎", "电灯1∧", "电灯2∧"},
                       {"双掷开关2◎", "电灯1∨", "电灯2∨"}});
  PassRun run = RunPair(nets);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(Labels(run.nets), Labels(nets));
}

TEST(ThreeTerminalPairPass, JoinedPairResultIsPairedAgainInTheSameCall) {
  // A and B joined at all three ends (〓); its three-ended result then pairs with C (θ).
  PassRun run = RunPair(Nets({{"变阻器1○", "变阻器2○", "拟电源1∧", "拟电源1∨"},
                              {"变阻器1●", "变阻器2◎", "变阻器3●"},
                              {"变阻器1◎", "变阻器2●", "变阻器3◎"},
                              {"变阻器3○", "拟电源1∧", "拟电源1∨"}}));
  EXPECT_EQ(run.result, 1);
  ASSERT_EQ(run.counter, 3);
  ASSERT_EQ(run.parts.size(), 3u);
  ExpectRecord(run.parts[1], "拟组件2", "〓", {"变阻器1○", "变阻器2●"}, {"左", "左"}, 1.75, 2.375);
  ExpectRecord(run.parts[2], "拟组件3", "θ", {"拟组件2○", "变阻器3○"}, {"左", "右"}, 2.75, 2.5);
  EXPECT_EQ(Labels(run.nets),
            Labels({{"拟组件3∧", "拟电源1∧", "拟电源1∨"}, {}, {}, {"拟组件3∨", "拟电源1∧", "拟电源1∨"}}));
}

TEST(ThreeTerminalPairPass, TheFirstOrderedPairDecidesWhichEndIsNewPlus) {
  // Rows 498 and 501 match one arrangement read from either side: the pair tried first (A
  // named first in the nets) puts new∧ at its own free end.
  RuleArrangement arrangement;
  ASSERT_TRUE(BuildRuleArrangement(PairRuleTable()[497], false, arrangement));
  NetList reversed = arrangement.nets;
  for (size_t k = 0; k < reversed.size(); ++k)
    if (TextListContains(reversed[k].labels, "变阻器2●"))
      std::swap(reversed[0], reversed[k]);  // B's free end first
  for (bool swapped : {false, true}) {
    PassRun run = RunPair(swapped ? reversed : arrangement.nets);
    ASSERT_EQ(run.parts.size(), 2u);
    EXPECT_EQ(run.parts[1].kindMark, "┮");
    EXPECT_EQ(run.parts[1].members.front(), swapped ? Text("变阻器2●") : Text("双掷开关1○"));
  }
}

TEST(ThreeTerminalPairPass, NearTiesInASizeGoToTheValueWrittenFirst) {
  // Row 522: wA + max(w(T), w(NA●)) + wB + 0.5 with w(T) = 2.0 and w(NA●) = 2.00000005.
  const RuleRow& row = PairRuleTable()[521];
  RuleArrangement arrangement;
  ASSERT_TRUE(BuildRuleArrangement(row, false, arrangement));
  PseudoPartList parts = DiagramPseudoParts();
  AddLayoutPseudoPart(parts, 2.0, 1.0);         // 拟组件2 takes the third part's place
  AddLayoutPseudoPart(parts, 2.00000005, 1.0);  // 拟组件3 the series part's at A●
  Text third = StripTerminalSuffix(arrangement.values.thirds[1][0]);
  Text series = StripTerminalSuffix(arrangement.values.neighbours[0][2]);
  for (Net& net : arrangement.nets)
    for (Text& label : net.labels) {
      if (StripTerminalSuffix(label) == third) label = "拟组件2" + label.substr(label.size() - 2);
      if (StripTerminalSuffix(label) == series) label = "拟组件3" + label.substr(label.size() - 2);
    }
  PassRun run = RunPair(arrangement.nets, parts);
  ASSERT_EQ(run.parts.size(), 4u);
  EXPECT_EQ(run.parts[3].kindMark, "┱");
  EXPECT_DOUBLE_EQ(run.parts[3].width, 4.5);
}

}  // namespace

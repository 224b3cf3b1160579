// The reduction passes: open parts, shorts, series, parallel and dangling parts, in every mode
// they serve.
#include <gtest/gtest.h>

#include <string>

#include "app/watchdog.h"
#include "builder.h"
#include "model/reduction.h"
#include "platform/numbers.h"

namespace {
using testbuild::Labels;
using testbuild::Nets;

// Resistors 电阻1.. with the given resistances.
ComponentList Resistors(std::initializer_list<double> values) {
  // Parts are numbered from 1 in the order given: Resistors({10, 20}) yields 电阻1 of 10 and 电阻2 of
  // 20. Every other field keeps its default.
  ComponentList parts;
  int serial = 0;
  for (double value : values) {
    Component part;
    part.name = "电阻" + std::to_string(++serial);
    part.kind = kKindResistor;
    part.resistance = value;
    parts.push_back(part);
  }
  return parts;
}

// Each row gives a label, a mode, a flag and the expected IsMergeableInMode result. "电源1∧" differs
// from "电源12∧" in mode 1, "多用表1∧" in mode 3 turns mergeable only with flag 1, and a resistor end
// is not mergeable in modes 0 and 5.
TEST(MergeableTest, ModeTable) {
  struct Case {
    const char* label;
    int mode;
    int flag;
    bool mergeable;
  } cases[] = {
      {"电源1∧", 1, 0, false},      {"电源1∨", 4, 0, true},         {"电源12∧", 1, 0, true},
      {"多用表1∨", 2, 0, false},    {"多用表1∨", 1, 0, true},       {"拟电源1∧", 4, 0, false},
      {"拟组件3∧", 3, 0, true},     {"理想电流计2∨", 3, 0, true},   {"理想电流表1∧", 3, 0, true},
      {"电灯1∧", 3, 0, false},      {"多用表1∧", 3, 0, false},      {"多用表1∧", 3, 1, true},
      {"理想电压表1∧", 3, 1, false}, {"电阻1∧", 0, 0, false},        {"电阻1∧", 5, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsMergeableInMode(c.label, c.mode, c.flag), c.mergeable) << c.label << " mode " << c.mode;
}

// DropEmptyNets returns false when there was nothing to drop, and true once empty nets are
// removed. The remaining nets keep their order either way.
TEST(DropEmptyNetsTest, KeepsOrder) {
  NetList nets = Nets({{"a"}, {"b", "c"}});
  EXPECT_FALSE(DropEmptyNets(nets));
  EXPECT_EQ(Labels(nets), Labels({{"a"}, {"b", "c"}}));
  nets.insert(nets.begin() + 1, Net{});
  nets.push_back(Net{});
  EXPECT_TRUE(DropEmptyNets(nets));
  EXPECT_EQ(Labels(nets), Labels({{"a"}, {"b", "c"}}));
}

// All labels of one part in a net of their own, so that what stays shows which parts are open.
TEST(OpenPartsTest, ByKindStateAndMode) {
  struct Case {
    const char* kind;
    const char* name;
    int state;
    int mode;
    bool open;
  } cases[] = {
      {kKindSwitch, "开关1", 0, 1, true},           {kKindSwitch, "开关1", 1, 1, false},
      {kKindSwitch, "开关1", 2, 1, true},           {kKindLamp, "电灯1", 5, 1, true},
      {kKindLamp, "电灯1", 4, 1, false},            {kKindTemperatureLamp, "温变电灯1", 5, 2, true},
      {kKindDualVoltmeter, "理想电压表1", 0, 3, true}, {kKindDualVoltmeter, "电压表1", 0, 1, false},
      {kKindDiode, "二极管1", 0, 1, true},          {kKindDiode, "二极管1", 1, 1, false},
      {kKindMultimeter, "多用表1", 1, 1, true},     {kKindMultimeter, "多用表1", 6, 1, true},
      {kKindMultimeter, "多用表1", 2, 1, true},     {kKindMultimeter, "多用表1", 17, 1, false},
      {kKindMultimeter, "多用表1", 20, 1, false},   {kKindMultimeter, "多用表1", 12, 1, true},
      {kKindMultimeter, "多用表1", 1, 2, false},    {kKindMultimeter, "多用表1", 12, 2, false},
      {kKindMultimeter, "多用表1", 6, 3, false},    {kKindMultimeter, "多用表1", 2, 3, false},
      {kKindMultimeter, "多用表1", 7, 3, true},     {kKindMultimeter, "多用表1", 16, 3, true},
      {kKindMultimeter, "多用表1", 1, 3, true},     {kKindMultimeter, "多用表1", 19, 3, false},
      // A dial outside 1..20 is off.
      {kKindMultimeter, "多用表1", 0, 3, true},     {kKindMultimeter, "多用表1", 21, 1, true},
  };
  for (const Case& c : cases) {
    Component part;
    part.kind = c.kind;
    part.name = c.name;
    part.state = c.state;
    Text plus = Text(c.name) + kPlusMark, minus = Text(c.name) + kMinusMark;
    // The nets are {∧, x} and {∨, ∧}. An open part loses every one of its labels, which leaves {x}
    // and an empty net that is kept rather than dropped. A closed part leaves both nets as they
    // were.
    NetList nets = {Net{{plus, "x"}}, Net{{minus, plus}}};
    RemoveOpenPartLabels(c.mode, {part}, nets);
    std::vector<TextList> expected = c.open ? Labels({{"x"}, {}}) : Labels(NetList{Net{{plus, "x"}}, Net{{minus, plus}}});
    EXPECT_EQ(Labels(nets), expected) << c.name << " state " << c.state << " mode " << c.mode;
  }
}

// Only state 1 keeps the left half's labels and only state 3 keeps the right half's. States 0, 2
// and 9 remove all four labels, leaving "k" alone.
TEST(OpenPartsTest, DoubleThrowHalves) {
  const char* all[] = {"双掷开关1左∧", "双掷开关1左∨", "双掷开关1右∧", "双掷开关1右∨"};
  struct Case {
    int state;
    std::vector<TextList> left;
  } cases[] = {
      {0, Labels({{"k"}})},
      {1, Labels({{"双掷开关1左∧", "双掷开关1左∨", "k"}})},
      {2, Labels({{"k"}})},
      {3, Labels({{"双掷开关1右∧", "双掷开关1右∨", "k"}})},
      {9, Labels({{"k"}})},
  };
  for (const Case& c : cases) {
    Component part;
    part.kind = kKindDoubleThrow;
    part.name = "双掷开关1";
    part.state = c.state;
    NetList nets = {Net{{all[0], all[1], all[2], all[3], "k"}}};
    RemoveOpenPartLabels(1, {part}, nets);
    EXPECT_EQ(Labels(nets), c.left) << c.state;
  }
}

TEST(ShortsTest, RemovesPartsWithBothEndsInOneNet) {
  NetList nets = Nets({{"电阻1∧", "电灯1∨", "电阻1∨"}});
  int changed = 0;
  // The returned value and the changed flag are separate results. Here the pass returns 0 but sets
  // changed to 1 after removing both ends of 电阻1, while the lamp's end stays.
  EXPECT_EQ(RemoveShortedParts(nets, 1, changed), 0);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(Labels(nets), Labels({{"电灯1∨"}}));

  // A repeated label is handled pair by pair; removing a label already gone still counts.
  nets = Nets({{"a∧", "a∧", "a∨", "b∧"}, {"c∧"}});
  changed = 0;
  EXPECT_EQ(RemoveShortedParts(nets, 3, changed), 0);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(Labels(nets), Labels({{"b∧"}, {"c∧"}}));

  // Halves of a rheostat whose slider sits at the left end.
  nets = Nets({{"变阻器1左∧", "变阻器1左∨", "变阻器1右∧", "电灯1∧"}, {"变阻器1右∨", "电灯1∨"}});
  changed = 0;
  RemoveShortedParts(nets, 1, changed);
  EXPECT_EQ(Labels(nets), Labels({{"变阻器1右∧", "电灯1∧"}, {"变阻器1右∨", "电灯1∨"}}));
}

// The base nets are a shorted resistor, a shorted source and a shorted multimeter. Mode 1 removes
// only the resistor, mode 2 also the source, and mode 3 all three. Modes 1 and 2 return 1 and mode
// 3 returns 0. Mode 4 removes nothing and leaves changed at 0.
TEST(ShortsTest, MeasuredSourceByMode) {
  NetList base = Nets({{"电阻1∧", "电阻1∨"}, {"电源1∨", "电源1∧"}, {"多用表1∧", "多用表1∨"}});
  NetList nets = base;
  int changed = 0;
  EXPECT_EQ(RemoveShortedParts(nets, 1, changed), 1);
  EXPECT_EQ(changed, 1);  // the resistor before it is already gone
  EXPECT_EQ(Labels(nets), Labels({{}, {"电源1∨", "电源1∧"}, {"多用表1∧", "多用表1∨"}}));

  nets = base;
  changed = 0;
  EXPECT_EQ(RemoveShortedParts(nets, 2, changed), 1);
  EXPECT_EQ(Labels(nets), Labels({{}, {}, {"多用表1∧", "多用表1∨"}}));

  nets = base;
  changed = 0;
  EXPECT_EQ(RemoveShortedParts(nets, 3, changed), 0);
  EXPECT_EQ(Labels(nets), Labels({{}, {}, {}}));

  nets = base;
  changed = 0;
  EXPECT_EQ(RemoveShortedParts(nets, 4, changed), 0);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(Labels(nets), Labels(base));
}

TEST(SeriesTest, RingOfTwoLamps) {
  ComponentList parts = Resistors({10, 20});
  NetList nets = Nets({{"电源1∧", "电阻1∧"}, {"电阻1∨", "电阻2∧"}, {"电阻2∨", "电源1∨"}});
  PseudoPartList pseudo;
  int counter = 0;
  // The chain 电阻1-电阻2 becomes 拟组件1 with 10 + 20 = 30, its members listed by their ∧ labels in
  // chain order. Mode 1 gives it no diagram width.
  EXPECT_EQ(MergeSeriesChains(nets, 1, 0, parts, pseudo, counter), 1);
  EXPECT_EQ(Labels(nets), Labels({{"电源1∧", "拟组件1∧"}, {"拟组件1∨", "电源1∨"}}));
  ASSERT_EQ(pseudo.size(), 1u);
  EXPECT_EQ(pseudo[0].name, "拟组件1");
  EXPECT_EQ(pseudo[0].kindMark, "-");
  EXPECT_EQ(pseudo[0].members, (TextList{"电阻1∧", "电阻2∧"}));
  EXPECT_EQ(pseudo[0].resistance, 30.0);
  EXPECT_EQ(pseudo[0].width, 0.0);
  EXPECT_EQ(counter, 1);
  // Nothing left to merge.
  EXPECT_EQ(MergeSeriesChains(nets, 1, 0, parts, pseudo, counter), 0);
}

// In a single call, 电阻2..电阻4 first become 拟组件1 (20 + 30 + 40 = 90), and 电阻1 then chains with that
// pseudo part into 拟组件2 (10 + 90 = 100). The call still returns 1, not the count of merges.
TEST(SeriesTest, ChainsNestWhenNetsComeInUnluckyOrder) {
  ComponentList parts = Resistors({10, 20, 30, 40});
  NetList nets = Nets({{"电阻3∨", "电阻4∧"}, {"电阻1∨", "电阻2∧"}, {"电阻2∨", "电阻3∧"},
                       {"电源1∧", "电阻1∧"}, {"电阻4∨", "电源1∨"}});
  PseudoPartList pseudo;
  int counter = 0;
  EXPECT_EQ(MergeSeriesChains(nets, 1, 0, parts, pseudo, counter), 1);
  ASSERT_EQ(pseudo.size(), 2u);
  EXPECT_EQ(pseudo[0].members, (TextList{"电阻2∧", "电阻3∧", "电阻4∧"}));
  EXPECT_EQ(pseudo[0].resistance, 90.0);
  EXPECT_EQ(pseudo[1].members, (TextList{"电阻1∧", "拟组件1∧"}));
  EXPECT_EQ(pseudo[1].resistance, 100.0);
  EXPECT_EQ(Labels(nets), Labels({{"电源1∧", "拟组件2∧"}, {"拟组件2∨", "电源1∨"}}));
}

TEST(SeriesTest, ReversedMembersAndSeedRules) {
  ComponentList parts = Resistors({10, 20, 30, 40});
  // 电阻2 is turned round; a net of one part's two ends is never a seed.
  NetList nets = Nets({{"电阻4∧", "电阻4∨"}, {"电阻1∨", "电阻2∨"}, {"电阻2∧", "电阻3∧"}});
  PseudoPartList pseudo;
  int counter = 0;
  EXPECT_EQ(MergeSeriesChains(nets, 1, 0, parts, pseudo, counter), 1);
  ASSERT_EQ(pseudo.size(), 1u);
  EXPECT_EQ(pseudo[0].members, (TextList{"电阻1∧", "电阻2∨", "电阻3∧"}));
  EXPECT_EQ(pseudo[0].resistance, 60.0);
  EXPECT_EQ(Labels(nets), Labels({{"电阻4∧", "电阻4∨"}}));
}

TEST(SeriesTest, DiagramSizesAndThreeTerminalStops) {
  PseudoPartList pseudo = testbuild::DiagramPseudoParts();
  // The new pseudo part takes counter + 1 as its name. The chain of 电阻1 and the 2.5 by 2.0 拟组件2
  // gets width 3.5 and height 2.0, and its resistance is 0 because no parts are given.
  testbuild::AddLayoutPseudoPart(pseudo, 2.5, 2.0);  // 拟组件2
  int counter = 2;
  NetList nets = Nets({{"拟电源1∧", "电阻1∧"}, {"电阻1∨", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}});
  EXPECT_EQ(MergeSeriesChains(nets, 4, 0, {}, pseudo, counter), 1);
  ASSERT_EQ(pseudo.size(), 3u);
  EXPECT_EQ(pseudo[2].name, "拟组件3");
  EXPECT_EQ(pseudo[2].width, 3.5);
  EXPECT_EQ(pseudo[2].height, 2.0);
  EXPECT_EQ(pseudo[2].resistance, 0.0);

  pseudo = testbuild::DiagramPseudoParts();
  counter = 1;
  // The chain of three resistors stops at the three-terminal label R9○, so R9 stays outside the
  // new part of width 3.0 and height 1.0.
  nets = Nets({{"拟电源1∧", "电阻1∧"}, {"电阻1∨", "电阻2∧"}, {"电阻2∨", "电阻3∧"}, {"电阻3∨", "R9○"},
               {"R9●", "拟电源1∨"}, {"R9◎", "电灯1∧"}});
  EXPECT_EQ(MergeSeriesChains(nets, 4, 0, {}, pseudo, counter), 1);
  ASSERT_EQ(pseudo.size(), 2u);
  EXPECT_EQ(pseudo[1].name, "拟组件2");
  EXPECT_EQ(pseudo[1].members, (TextList{"电阻1∧", "电阻2∧", "电阻3∧"}));
  EXPECT_EQ(pseudo[1].width, 3.0);
  EXPECT_EQ(pseudo[1].height, 1.0);
  EXPECT_EQ(Labels(nets), Labels({{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "R9○"}, {"R9●", "拟电源1∨"}, {"R9◎", "电灯1∧"}}));
}

// In mode 3 the ideal ammeter chains with 拟组件1, but the lamp stays out, matching the mode table.
TEST(SeriesTest, IdealAmmeterMode) {
  PseudoPartList pseudo(1);
  pseudo[0].name = "拟组件1";
  int counter = 1;
  NetList nets = Nets({{"x", "理想电流表1∧"}, {"理想电流表1∨", "拟组件1∧"}, {"拟组件1∨", "电灯1∧"}, {"电灯1∨", "y"}});
  EXPECT_EQ(MergeSeriesChains(nets, 3, 0, {}, pseudo, counter), 1);
  ASSERT_EQ(pseudo.size(), 2u);
  EXPECT_EQ(pseudo[1].members, (TextList{"理想电流表1∧", "拟组件1∧"}));
  EXPECT_EQ(pseudo[1].resistance, 0.0);
  EXPECT_EQ(Labels(nets), Labels({{"x", "拟组件2∧"}, {"拟组件2∨", "电灯1∧"}, {"电灯1∨", "y"}}));
}

// 10 and 40 in parallel give 10·40/(10+40) = 8. Members are listed in the reverse of their order
// in the net.
TEST(ParallelTest, TwoLampsAcrossTheSource) {
  ComponentList parts = Resistors({10, 40});
  parts[0].name = "电灯1";
  parts[1].name = "电灯2";
  NetList nets = Nets({{"电源1∧", "电灯1∧", "电灯2∧"}, {"电源1∨", "电灯1∨", "电灯2∨"}});
  PseudoPartList pseudo;
  int counter = 0;
  EXPECT_EQ(MergeParallelGroups(nets, 1, 0, parts, pseudo, counter), 1);
  ASSERT_EQ(pseudo.size(), 1u);
  EXPECT_EQ(pseudo[0].kindMark, "|");
  EXPECT_EQ(pseudo[0].members, (TextList{"电灯2∧", "电灯1∧"}));
  EXPECT_EQ(pseudo[0].resistance, 8.0);
  EXPECT_EQ(Labels(nets), Labels({{"电源1∧", "拟组件1∧"}, {"电源1∨", "拟组件1∨"}}));
}

// Reversed branch B is recorded by its label in the first net, B∨, and the three members come out
// in reverse order: C, B, A.
TEST(ParallelTest, ReversedMemberAndThreeBranches) {
  NetList nets = Nets({{"电源1∧", "A∧", "B∨", "C∧"}, {"电源1∨", "A∨", "B∧", "C∨"}});
  PseudoPartList pseudo;
  int counter = 0;
  EXPECT_EQ(MergeParallelGroups(nets, 1, 0, {}, pseudo, counter), 1);
  EXPECT_EQ(pseudo[0].members, (TextList{"C∧", "B∨", "A∧"}));
  EXPECT_EQ(Labels(nets), Labels({{"电源1∧", "拟组件1∧"}, {"电源1∨", "拟组件1∨"}}));

  nets = Nets({{"电源1∧", "A∧", "B∨"}, {"电源1∨", "A∨", "B∧"}});
  pseudo.clear();
  counter = 0;
  MergeParallelGroups(nets, 1, 0, {}, pseudo, counter);
  EXPECT_EQ(pseudo[0].members, (TextList{"B∨", "A∧"}));
}

TEST(ParallelTest, WhatIsNotMerged) {
  PseudoPartList pseudo;
  int counter = 0;
  // Nets of only the group's four labels.
  NetList nets = Nets({{"A∧", "B∧"}, {"A∨", "B∨"}});
  EXPECT_EQ(MergeParallelGroups(nets, 1, 0, {}, pseudo, counter), 0);
  // Mode 3: only the ideal ammeter beside a lamp is mergeable, one pair only.
  nets = Nets({{"x", "理想电流表1∧", "电灯1∧"}, {"y", "理想电流表1∨", "电灯1∨"}});
  EXPECT_EQ(MergeParallelGroups(nets, 3, 0, {}, pseudo, counter), 0);
  // Mode 4: three-terminal labels never pair.
  nets = Nets({{"x", "R1○", "电灯1∧"}, {"y", "R1●", "电灯1∨"}});
  EXPECT_EQ(MergeParallelGroups(nets, 4, 0, {}, pseudo, counter), 0);
  // None of the three cases creates a pseudo part or advances the counter.
  EXPECT_TRUE(pseudo.empty());
  EXPECT_EQ(counter, 0);
}

TEST(ParallelTest, DiagramSizesAndIdealAmmeters) {
  PseudoPartList pseudo = testbuild::DiagramPseudoParts();
  testbuild::AddLayoutPseudoPart(pseudo, 2.5, 2.0);  // 拟组件2
  int counter = 2;
  NetList nets = Nets({{"拟电源1∧", "电灯1∧", "拟组件2∧"}, {"拟电源1∨", "电灯1∨", "拟组件2∨"}});
  // 电灯1 beside the 2.5 by 2.0 拟组件2 gives a group of 3.0 by 3.0.
  EXPECT_EQ(MergeParallelGroups(nets, 4, 0, {}, pseudo, counter), 1);
  ASSERT_EQ(pseudo.size(), 3u);
  EXPECT_EQ(pseudo[2].width, 3.0);
  EXPECT_EQ(pseudo[2].height, 3.0);
  EXPECT_EQ(pseudo[2].resistance, 0.0);

  pseudo.clear();
  counter = 0;
  nets = Nets({{"x", "理想电流表1∧", "理想电流计1∧"}, {"y", "理想电流表1∨", "理想电流计1∨"}});
  // Two ideal ammeters side by side do merge in mode 3, with resistance 0 and no width.
  EXPECT_EQ(MergeParallelGroups(nets, 3, 0, {}, pseudo, counter), 1);
  EXPECT_EQ(pseudo[0].resistance, 0.0);
  EXPECT_EQ(pseudo[0].width, 0.0);
}

// A wire from a terminal to itself puts its label into a net twice. The label is still one
// part's end: the pass pairs it once, so it ends in every mode. Pairing it twice merges it with
// itself for ever; the watchdog turns that into a failure naming the case.
TEST(ParallelTest, ALabelStandingTwiceInANetPairsOnce) {
  const struct {
    const char* what;
    NetList nets;
    int merged[4];  // modes 1 to 4
    TextList members;
  } cases[] = {
      // The nets of 电源1∧-电阻2∨, 电源1∧-电阻5∧, 电阻2∧-电阻2∧, 电阻2∧-电阻6∧, 电阻5∨-电源1∨,
      // 电阻6∨-电源1∨: 电阻2 alone lies between the first two nets; only where the source merges
      // (modes 2 and 4) does it pair with 电阻5.
      {"self-wired resistor",
       Nets({{"电源1∧", "电阻2∨", "电阻5∧"}, {"电阻2∧", "电阻2∧", "电阻6∧"}, {"电阻5∨", "电源1∨", "电阻6∨"}}),
       {0, 1, 0, 1},
       {"电阻5∧", "电源1∧"}},
      {"label twice in the second net", Nets({{"x", "A∧", "B∧"}, {"y", "A∨", "A∨"}}), {0, 0, 0, 0}, {}},
      {"label twice beside a true pair", Nets({{"x", "A∧", "A∧", "B∧"}, {"y", "A∨", "B∨"}}), {1, 1, 0, 1},
       {"B∧", "A∧"}},
  };
  Watchdog watchdog(30);
  for (const auto& c : cases) {
    for (int mode = 1; mode <= 4; ++mode) {
      // Each step reports its case and mode before the call, so a merge that never ends is
      // reported under that case.
      watchdog.Progress(std::string("ParallelTest.ALabelStandingTwiceInANetPairsOnce: ") + c.what + ", mode " +
                        std::to_string(mode));
      NetList nets = c.nets;
      // Mode 4 starts from the diagram's pseudo parts with counter 1. The starting size lets the
      // assertion below check that exactly the expected number of parts was added.
      PseudoPartList pseudo = mode == 4 ? testbuild::DiagramPseudoParts() : PseudoPartList();
      int counter = mode == 4 ? 1 : 0;
      const size_t before = pseudo.size();
      const int expected = c.merged[mode - 1];
      EXPECT_EQ(MergeParallelGroups(nets, mode, 0, Resistors({10, 20, 30, 40, 50, 60}), pseudo, counter), expected)
          << c.what << ", mode " << mode;
      ASSERT_EQ(pseudo.size(), before + static_cast<size_t>(expected)) << c.what << ", mode " << mode;
      if (expected == 1) {
        EXPECT_EQ(pseudo.back().members, c.members) << c.what << ", mode " << mode;
      }
    }
  }
  watchdog.Disarm();
}

TEST(DanglingTest, LoneLabelsAndOneEndedParts) {
  PseudoPartList pseudo;
  DanglingPieceList pieces;
  int counter = 0;
  // The open switch's labels are gone: the lamp's end is alone and the lamp leaves whole;
  // the source stays.
  NetList nets = Nets({{"电源1∧", "电灯1∧"}, {"电灯1∨"}, {"电源1∨"}});
  // The lone 电灯1∨ takes the whole lamp with it, including 电灯1∧ in the first net, while the lone
  // source end stays in mode 1.
  EXPECT_EQ(RemoveDanglingParts(nets, 1, 0, pseudo, counter, pieces, 0), 1);
  EXPECT_EQ(Labels(nets), Labels({{"电源1∧"}, {"电源1∨"}}));
  EXPECT_TRUE(pieces.empty());

  // A later net left alone by the sweep is treated in the same sweep; an earlier one waits.
  nets = Nets({{"q∧", "a∧"}, {"b∨"}, {"a∨", "b∧"}, {"q∨", "r∧", "s∧"}, {"r∨", "s∨"}});
  // Here b∨ is alone, so b goes, which leaves a∨ alone in a later net, so a goes in the same
  // sweep. That leaves q∧ alone in the first net, which waits for the second call, where q goes
  // and r and s remain.
  EXPECT_EQ(RemoveDanglingParts(nets, 3, 0, pseudo, counter, pieces, 0), 1);
  EXPECT_EQ(Labels(nets), Labels({{"q∧"}, {"q∨", "r∧", "s∧"}, {"r∨", "s∨"}}));
  RemoveDanglingParts(nets, 3, 0, pseudo, counter, pieces, 0);
  EXPECT_EQ(Labels(nets), Labels({{"r∧", "s∧"}, {"r∨", "s∨"}}));

  // A part hanging by one end is removed in every mode.
  for (int mode = 1; mode <= 4; ++mode) {
    nets = Nets({{"电源1∧", "电阻1∧", "电灯1∧"}, {"电阻1∨", "电源1∨"}});
    pieces.clear();
    EXPECT_EQ(RemoveDanglingParts(nets, mode, 0, pseudo, counter, pieces, 1), 1) << mode;
    EXPECT_EQ(Labels(nets), Labels({{"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}})) << mode;
    // Pieces are recorded only in mode 4. Because the list is cleared each round, after the loop
    // it holds the mode-4 piece for 电灯1∧, sized 1 by 1.
    EXPECT_EQ(pieces.size(), mode == 4 ? 1u : 0u);
  }
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].label, "电灯1∧");
  EXPECT_EQ(pieces[0].width, 1.0);
  EXPECT_EQ(pieces[0].height, 1.0);
}

TEST(DanglingTest, MeasuredSourcesStay) {
  PseudoPartList pseudo = testbuild::DiagramPseudoParts();
  DanglingPieceList pieces;
  int counter = 1;
  struct Case {
    int mode;
    const char* lone;
  } cases[] = {{1, "电源1∧"}, {2, "多用表1∨"}, {4, "拟电源1∧"}};
  for (const Case& c : cases) {
    // A lone end of the measured source of each mode is not removed: the call returns 0 and all
    // three nets stay.
    NetList nets = {Net{{c.lone}}, Net{{"x∧", "y∧"}}, Net{{"x∨", "y∨"}}};
    EXPECT_EQ(RemoveDanglingParts(nets, c.mode, 0, pseudo, counter, pieces, 0), 0) << c.mode;
    EXPECT_EQ(nets.size(), 3u);
  }
  // Mode 1 spares every label whose first five bytes are "电源1", even of another part.
  NetList nets = Nets({{"电源12∧"}, {"电源12∨", "y∧", "y∨"}});
  EXPECT_EQ(RemoveDanglingParts(nets, 1, 0, pseudo, counter, pieces, 0), 0);
  EXPECT_EQ(Labels(nets), Labels({{"电源12∧"}, {"电源12∨", "y∧", "y∨"}}));
  EXPECT_TRUE(pieces.empty());
}

TEST(DanglingTest, PseudoPartPieceAndEmptyNets) {
  PseudoPartList pseudo = testbuild::DiagramPseudoParts();
  testbuild::AddLayoutPseudoPart(pseudo, 2.5, 3.0);  // 拟组件2
  DanglingPieceList pieces;
  int counter = 2;
  NetList nets = Nets({{"拟电源1∧", "电阻1∧", "拟组件2∨"}, {"电阻1∨", "拟电源1∨"}});
  // The dangling pseudo part's piece carries the part's own size, 2.5 by 3.0, and the counter does
  // not move.
  EXPECT_EQ(RemoveDanglingParts(nets, 4, 0, pseudo, counter, pieces, 1), 1);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].label, "拟组件2∨");
  EXPECT_EQ(pieces[0].width, 2.5);
  EXPECT_EQ(pieces[0].height, 3.0);
  EXPECT_EQ(counter, 2);

  // Only an empty net: still a change.
  nets = Nets({{"a∧", "b∧"}, {}, {"a∨", "b∨"}});
  EXPECT_EQ(RemoveDanglingParts(nets, 4, 0, pseudo, counter, pieces, 1), 1);
  EXPECT_EQ(nets.size(), 2u);
  // Nothing to do: no change, lists untouched.
  EXPECT_EQ(RemoveDanglingParts(nets, 4, 0, pseudo, counter, pieces, 1), 0);
  EXPECT_EQ(Labels(nets), Labels({{"a∧", "b∧"}, {"a∨", "b∨"}}));
  EXPECT_EQ(pieces.size(), 1u);
}

// The rheostat's state 30 on 50 splits it into a left half of 15 and a right half of 35, returned
// as -2. A part returns -1 and pseudo part 拟组件2 returns 2. An unknown name returns 0 and sets r to
// 0.
TEST(ResistanceTest, ElementsAndHalves) {
  ComponentList parts = Resistors({100});
  Component rheostat;
  rheostat.name = "变阻器1";
  rheostat.kind = kKindRheostat;
  rheostat.state = 30;
  rheostat.resistance = 50.0;
  parts.push_back(rheostat);
  PseudoPartList pseudo(2);
  pseudo[1].name = "拟组件2";
  pseudo[1].resistance = 7.5;
  double r = -1;
  EXPECT_EQ(ResistanceOfElement(parts, pseudo, "变阻器1左", r), -2);
  EXPECT_EQ(r, 15.0);
  EXPECT_EQ(ResistanceOfElement(parts, pseudo, "变阻器1右", r), -2);
  EXPECT_EQ(r, 35.0);
  EXPECT_EQ(ResistanceOfElement(parts, pseudo, "电阻1", r), -1);
  EXPECT_EQ(r, 100.0);
  EXPECT_EQ(ResistanceOfElement(parts, pseudo, "拟组件2", r), 2);
  EXPECT_EQ(r, 7.5);
  EXPECT_EQ(ResistanceOfElement(parts, pseudo, "电阻9", r), 0);
  EXPECT_EQ(r, 0.0);

  // The infinite value is an ordinary number in sums and reciprocals.
  parts = Resistors({kInfiniteValue, kInfiniteValue, 6.0});
  // The "-" mark sums members (电阻1 and 电阻3 here), whatever their end mark. "|" combines
  // reciprocals, so two infinite values give about half of one. An unknown mark such as "*" gives
  // -1.
  EXPECT_EQ(EquivalentResistance(parts, {}, {"电阻1∧", "电阻3∨"}, "-"), kInfiniteValue + 6.0);
  EXPECT_NEAR(EquivalentResistance(parts, {}, {"电阻1∧", "电阻2∨"}, "|"), kInfiniteValue / 2, 1e-3);
  EXPECT_EQ(EquivalentResistance(parts, {}, {"电阻1∧"}, "*"), -1.0);
}

}  // namespace

// The bridge: its closed-form solution, the replacement, and the pruned search held against a
// plain five-loop search on random networks.
#include <gtest/gtest.h>

#include <random>

#include "builder.h"
#include "model/reduction.h"

namespace {
using testbuild::Labels;
using testbuild::Nets;

// Builds resistor records named 电阻1, 电阻2, … in the order given, so the Nth value belongs to the
// part called 电阻N.
ComponentList Resistors(std::initializer_list<double> values) {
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

TEST(SolveBridgeTest, UnbalancedNumbers) {
  double v1, v2, v3, v4, v5;
  // Arguments are r1 (X to P), r2 (P to Y), r3 (P to Q), r4 (X to Q), r5 (Q to Y) and the supply
  // u. The outputs are the voltages across those five parts in the same order.
  double r = SolveBridge(10, 20, 30, 40, 50, 6, v1, v2, v3, v4, v5);
  EXPECT_NEAR(r, 1590.0 / 71, 1e-12);
  EXPECT_NEAR(v1, 110.0 / 53, 1e-12);
  EXPECT_NEAR(v2, 208.0 / 53, 1e-12);
  EXPECT_NEAR(v3, 18.0 / 53, 1e-12);
  EXPECT_NEAR(v4, 128.0 / 53, 1e-12);
  EXPECT_NEAR(v5, 190.0 / 53, 1e-12);
  // Node potentials with Y at 0: X 6, P 208/53, Q 190/53.
  EXPECT_NEAR(6 - v1, 208.0 / 53, 1e-12);
  EXPECT_NEAR(6 - v4, 190.0 / 53, 1e-12);
  // Each path from X to Y must add up to the supply, and the X-P-Q loop must close (v1 + v3 = v4).
  // These checks hold whatever the individual values are.
  EXPECT_NEAR(v1 + v2, 6, 1e-12);
  EXPECT_NEAR(v4 + v5, 6, 1e-12);
  EXPECT_NEAR(v1 + v3, v4, 1e-12);
}

TEST(SolveBridgeTest, BalancedAndEqual) {
  double v1, v2, v3, v4, v5;
  // 10:20 on both sides balances the bridge, so r3 carries nothing and the result is (10+20) ||
  // (10+20) = 15. With five equal 7 Ω parts it is 14 || 14 = 7, and a zero supply gives zero on
  // every part.
  EXPECT_NEAR(SolveBridge(10, 20, 30, 10, 20, 6, v1, v2, v3, v4, v5), 15.0, 1e-12);
  EXPECT_NEAR(v3, 0.0, 1e-12);
  EXPECT_NEAR(SolveBridge(7, 7, 7, 7, 7, 0, v1, v2, v3, v4, v5), 7.0, 1e-12);
  EXPECT_EQ(v1, 0.0);
  EXPECT_EQ(v5, 0.0);
}

NetList SourceAcrossBridge() {
  // Four three-label nets in the order X, P, Q, Y. 电阻3 is the middle part, with ∧ at P and ∨ at Q,
  // and the source sits across X and Y.
  return Nets({{"电源1∧", "电阻1∧", "电阻4∧"},
               {"电阻1∨", "电阻2∧", "电阻3∧"},
               {"电阻3∨", "电阻4∨", "电阻5∧"},
               {"电阻2∨", "电阻5∨", "电源1∨"}});
}

TEST(ReplaceBridgeTest, SourceAcrossFiveResistors) {
  ComponentList parts = Resistors({10, 20, 30, 40, 50});
  NetList nets = SourceAcrossBridge();
  TextList names;
  ListPartNames(nets, names);
  // Part names come out in order of first appearance, net by net and label by label.
  EXPECT_EQ(names, (TextList{"电源1", "电阻1", "电阻4", "电阻2", "电阻3", "电阻5"}));
  PseudoPartList pseudo;
  int counter = 0;
  EXPECT_EQ(ReplaceBridge(nets, 1, 0, parts, pseudo, counter), 1);
  ASSERT_EQ(pseudo.size(), 1u);
  EXPECT_EQ(pseudo[0].name, "拟组件1");
  EXPECT_EQ(pseudo[0].kindMark, "#");
  // The counter goes 0 → 1, giving 拟组件1. The P and Q nets lose all their labels and are dropped.
  // The outer ends at X and Y become the new part's ∧ and ∨.
  EXPECT_EQ(pseudo[0].members, (TextList{"电阻1∧", "电阻2∧", "电阻3∧", "电阻4∧", "电阻5∧"}));
  EXPECT_NEAR(pseudo[0].resistance, 1590.0 / 71, 1e-12);
  EXPECT_EQ(Labels(nets), Labels({{"电源1∧", "拟组件1∧"}, {"拟组件1∨", "电源1∨"}}));
  EXPECT_EQ(counter, 1);
}

TEST(ReplaceBridgeTest, WhatIsNotReplaced) {
  ComponentList parts = Resistors({10, 20, 30, 40, 50, 60});
  PseudoPartList pseudo;
  int counter = 0;
  // A fourth label at X.
  NetList nets = SourceAcrossBridge();
  // With 电阻6∧ added, X holds four labels, and only three-label nets are taken as bridge nodes.
  nets[0].labels.push_back("电阻6∧");
  nets.push_back(Net{{"电阻6∨", "x∧"}});
  EXPECT_EQ(ReplaceBridge(nets, 1, 0, parts, pseudo, counter), 0);
  // The source as one of the five parts in mode 1, the multimeter in mode 2.
  nets = Nets({{"a∧", "电源1∧", "电阻4∧"}, {"电源1∨", "电阻2∧", "电阻3∧"}, {"电阻3∨", "电阻4∨", "电阻5∧"}, {"电阻2∨", "电阻5∨", "b∧"}});
  // In mode 1 电源1 may not be one of the five parts. In mode 2 the same holds for 多用表1, which mode
  // 1 does accept. Nets, pseudo list and counter carry over from case to case.
  EXPECT_EQ(ReplaceBridge(nets, 1, 0, parts, pseudo, counter), 0);
  nets = Nets({{"a∧", "多用表1∧", "电阻4∧"}, {"多用表1∨", "电阻2∧", "电阻3∧"}, {"电阻3∨", "电阻4∨", "电阻5∧"}, {"电阻2∨", "电阻5∨", "b∧"}});
  EXPECT_EQ(ReplaceBridge(nets, 2, 0, parts, pseudo, counter), 0);
  EXPECT_EQ(ReplaceBridge(nets, 1, 0, parts, pseudo, counter), 1);
  // Fewer than four nets.
  nets = Nets({{"a∧", "b∧", "c∧"}, {"a∨", "b∨", "d∧"}, {"c∨", "d∨", "e∧"}});
  EXPECT_EQ(ReplaceBridge(nets, 1, 0, parts, pseudo, counter), 0);
}

TEST(ReplaceBridgeTest, DiagramSizes) {
  PseudoPartList pseudo = testbuild::DiagramPseudoParts();
  int counter = 1;
  NetList nets = Nets({{"拟电源1∧", "电阻1∧", "电阻4∧"},
                       {"电阻1∨", "电阻2∧", "电阻3∧"},
                       {"电阻3∨", "电阻4∨", "电阻5∧"},
                       {"电阻2∨", "电阻5∨", "拟电源1∨"}});
  // The pseudo list already holds the source record, so counter 1 → 拟组件2. Mode 4 sets no
  // resistance.
  EXPECT_EQ(ReplaceBridge(nets, 4, 0, {}, pseudo, counter), 1);
  ASSERT_EQ(pseudo.size(), 2u);
  EXPECT_EQ(pseudo[1].name, "拟组件2");
  EXPECT_EQ(pseudo[1].width, 4.0);
  EXPECT_EQ(pseudo[1].height, 3.0);
  EXPECT_EQ(pseudo[1].resistance, 0.0);

  // j, k, l, m pseudo parts of height 3, i a real part.
  pseudo = testbuild::DiagramPseudoParts();
  // Appends 拟组件2…5, each 2 wide and 3 high, after the source record. The counter is set to 5 to
  // match, so the next name is 拟组件6.
  for (int n = 0; n < 4; ++n) testbuild::AddLayoutPseudoPart(pseudo, 2.0, 3.0);  // 拟组件2..5
  counter = 5;
  nets = Nets({{"拟电源1∧", "拟组件2∧", "拟组件4∧"},
               {"拟组件2∨", "拟组件3∧", "电阻3∧"},
               {"电阻3∨", "拟组件4∨", "拟组件5∧"},
               {"拟组件3∨", "拟组件5∨", "拟电源1∨"}});
  EXPECT_EQ(ReplaceBridge(nets, 4, 0, {}, pseudo, counter), 1);
  ASSERT_EQ(pseudo.size(), 6u);
  EXPECT_EQ(pseudo[5].name, "拟组件6");
  EXPECT_EQ(pseudo[5].members, (TextList{"拟组件2∧", "拟组件3∧", "电阻3∧", "拟组件4∧", "拟组件5∧"}));
  // Width is max(2,2) + 1 + max(2,2) + 1 = 6, with the real middle part 电阻3 counting 1. Height: p
  // = q = 3, and (3+3)/2 − (1+1) ≥ 0, so the taller form p + q = 6 is taken.
  EXPECT_EQ(pseudo[5].width, 6.0);
  EXPECT_EQ(pseudo[5].height, 6.0);

  // Three-terminal labels do not count for the four outer parts.
  pseudo = testbuild::DiagramPseudoParts();
  counter = 1;
  // R1○ at X and R1● at P are skipped in layout mode, so no part can take the place of j.
  nets = Nets({{"拟电源1∧", "R1○", "电阻4∧"}, {"R1●", "电阻2∧", "电阻3∧"}, {"电阻3∨", "电阻4∨", "电阻5∧"}, {"电阻2∨", "电阻5∨", "拟电源1∨"}});
  EXPECT_EQ(ReplaceBridge(nets, 4, 0, {}, pseudo, counter), 0);
}

// ---- the plain search, written as the five nested loops ----

struct Found {
  // i is the middle part (∧ at P, ∨ at Q). j and k are the other parts at P, and l and m the other
  // parts at Q. jP, kP, lQ and mQ are those parts' labels on P and Q.
  Text i, j, k, l, m, jP, kP, lQ, mQ;
};

// Returns the first label in the net whose part name matches. In layout mode three-terminal labels
// are skipped. The pointer stays valid only while the net's labels are unchanged.
const Text* LabelOf(const Net& net, const Text& name, bool layout) {
  for (const Text& label : net.labels) {
    if (layout && IsThreeTerminalLabel(label)) continue;
    if (StripTerminalSuffix(label) == name) return &label;
  }
  return nullptr;
}

// The nesting order of the loops defines which match counts as first. ReplaceBridge must reproduce
// exactly that match.
bool PlainSearch(const NetList& nets, int mode, Found& found) {
  TextList names;
  ListPartNames(nets, names);
  // Modes 1, 2 and 4 each exclude their own source-like part from all five positions.
  const Text excluded = mode == 1 ? "电源1" : mode == 2 ? "多用表1" : mode == 4 ? "拟电源1" : "";
  const bool layout = mode == 4;
  const size_t n = names.size();
  auto usable = [&](size_t x) { return names[x] != excluded; };
  // The five loops; P depends on (i, j, k) only, X on (j, l), Q on (i, l, m), Y on (k, m), so
  // each is looked up at the loop level where it is fixed (the first net that qualifies).
  auto firstNet = [&](auto qualifies) -> const Net* {
    // Only nets of exactly three labels can be P, X, Q or Y. A net with a fourth label is never a
    // bridge node.
    for (const Net& net : nets)
      if (net.labels.size() == 3 && qualifies(net)) return &net;
    return nullptr;
  };
  for (size_t a = 0; a < n; ++a) {
    if (!usable(a)) continue;
    const Text& i = names[a];
    for (size_t b = 0; b < n; ++b) {
      if (!usable(b) || b == a) continue;
      const Text& j = names[b];
      for (size_t c = 0; c < n; ++c) {
        if (!usable(c) || c == a || c == b) continue;
        const Text& k = names[c];
        const Net* P = firstNet([&](const Net& net) {
          return TextListContains(net.labels, i + "∧") && LabelOf(net, j, layout) && LabelOf(net, k, layout);
        });
        if (!P) continue;
        for (size_t d = 0; d < n; ++d) {
          if (!usable(d) || d == a || d == b || d == c) continue;
          const Text& l = names[d];
          const Net* X = firstNet([&](const Net& net) { return LabelOf(net, j, layout) && LabelOf(net, l, layout); });
          if (!X) continue;
          for (size_t e = 0; e < n; ++e) {
            if (!usable(e) || e == a || e == b || e == c || e == d) continue;
            const Text& m = names[e];
            const Net* Q = firstNet([&](const Net& net) {
              return TextListContains(net.labels, i + "∨") && LabelOf(net, l, layout) && LabelOf(net, m, layout);
            });
            // Q and Y depend on m, so both are searched in the innermost loop. A miss on either
            // moves on to the next m.
            const Net* Y = firstNet([&](const Net& net) { return LabelOf(net, k, layout) && LabelOf(net, m, layout); });
            if (!Q || !Y) continue;
            found = Found{i, j, k, l, m, *LabelOf(*P, j, layout), *LabelOf(*P, k, layout), *LabelOf(*Q, l, layout),
                          *LabelOf(*Q, m, layout)};
            return true;
          }
        }
      }
    }
  }
  return false;
}

// The replacement as written, on top of the plain search.
int PlainReplaceBridge(NetList& nets, int mode, const ComponentList& parts, PseudoPartList& pseudo, int& counter) {
  // Repeats until no bridge is left or fewer than four nets remain. It returns 1 if anything was
  // replaced, not how many replacements were made.
  int replaced = 0;
  for (;;) {
    if (nets.size() < 4) return replaced;
    Found f;
    if (!PlainSearch(nets, mode, f)) return replaced;
    ++counter;
    Text name = "拟组件" + std::to_string(counter);
    TextList members = {OppositeTerminalLabel(f.jP), f.kP, f.i + "∧", OppositeTerminalLabel(f.lQ), f.mQ};
    // Only modes 1 and 2 compute a resistance, taken over the five member labels as a "#" group.
    // Mode 4 leaves it at 0.
    double r = (mode == 1 || mode == 2) ? EquivalentResistance(parts, pseudo, members, "#") : 0.0;
    double w = 0, h = 0;
    if (mode == 4) {
      auto W = [&](const Text& x) { return LayoutWidthOf(x, pseudo); };
      auto H = [&](const Text& x) { return LayoutHeightOf(x, pseudo); };
      w = MaxWithTolerance(W(f.j), W(f.l)) + W(f.i) + MaxWithTolerance(W(f.k), W(f.m)) + 1;
      double p = MaxWithTolerance(H(f.j), H(f.k)), q = MaxWithTolerance(H(f.l), H(f.m));
      // Takes p + q when half of it reaches the middle part's height plus one. Otherwise it uses
      // p/2 + H(i) + q/2 + 1. Example: p = q = 1, H(i) = 1 gives 1 − 2 < 0, so 0.5 + 1 + 0.5 + 1 =
      // 3.
      h = ((p + q) / 2 - (H(f.i) + 1) >= -1e-7) ? p + q : p / 2 + H(f.i) + q / 2 + 1;
    }
    pseudo.push_back(PseudoPart{name, "#", members, {}, r, w, h});
    // Every net is rewritten. The outer end of j becomes the new part's ∧ and the outer end of k
    // becomes its ∨. All other labels of the five parts are taken out, which leaves P and Q empty
    // for DropEmptyNets.
    for (Net& net : nets) {
      ReplaceNetLabels(net, OppositeTerminalLabel(f.jP), name + "∧", OppositeTerminalLabel(f.kP), name + "∨", f.jP, "",
                       f.kP, "", f.i + "∧", "");
      ReplaceNetLabels(net, f.lQ, "", f.mQ, "", OppositeTerminalLabel(f.lQ), "", OppositeTerminalLabel(f.mQ), "",
                       f.i + "∨", "");
    }
    DropEmptyNets(nets);
    replaced = 1;
  }
}

// Random networks: one or two bridges laid on a few nodes, more parts between random nodes,
// names that sometimes repeat, labels shuffled inside each net, with the mode's source, pseudo
// parts and (in the diagram mode) three-terminal labels mixed in.
NetList RandomNetwork(std::mt19937& random, int mode, int& partCount) {
  std::uniform_int_distribution<int> nodeCount(4, 9);
  // At least four nodes, so each bridge can take four distinct nodes from a shuffle.
  const int nodes = nodeCount(random);
  std::uniform_int_distribution<int> node(0, nodes - 1);
  std::vector<TextList> members(static_cast<size_t>(nodes));
  int serial = 0;
  auto newName = [&]() -> Text {
    int kind = static_cast<int>(random() % 12);
    // The first name is always the mode's source, and so is about one later name in twelve.
    // Another one in twelve is a pseudo name 拟组件1–3. Kind 2 reuses an earlier resistor number.
    if (serial++ == 0 || kind == 0) return mode == 1 ? "电源1" : mode == 2 ? "多用表1" : mode == 4 ? "拟电源1" : "电阻0";
    if (kind == 1) return "拟组件" + std::to_string(1 + random() % 3);
    if (kind == 2 && serial > 2) return "电阻" + std::to_string(1 + random() % (serial - 1));  // a repeated name
    return "电阻" + std::to_string(serial);
  };
  auto addPart = [&](int a, int b) {
    // In mode 4 about one part in ten becomes a ○/● three-terminal pair. It still advances the
    // serial.
    if (mode == 4 && random() % 10 == 0) {
      Text name = "R" + std::to_string(serial++);
      members[static_cast<size_t>(a)].push_back(name + "○");
      members[static_cast<size_t>(b)].push_back(name + "●");
      return;
    }
    Text name = newName();
    bool reversed = random() % 2 == 0;
    members[static_cast<size_t>(a)].push_back(name + (reversed ? "∨" : "∧"));
    members[static_cast<size_t>(b)].push_back(name + (reversed ? "∧" : "∨"));
  };
  // About one trial in three lays two bridges, which exercises the repeat loop.
  const int bridges = random() % 3 == 0 ? 2 : 1;
  for (int bridge = 0; bridge < bridges; ++bridge) {
    std::vector<int> order(static_cast<size_t>(nodes));
    for (int v = 0; v < nodes; ++v) order[static_cast<size_t>(v)] = v;
    std::shuffle(order.begin(), order.end(), random);
    const int x = order[0], p = order[1], q = order[2], y = order[3];
    addPart(x, p);
    addPart(p, y);
    addPart(p, q);
    addPart(x, q);
    addPart(q, y);
    // The Y-X part gives X and Y their third label, so both can be three-label nets.
    addPart(y, x);  // the third label of X and of Y
  }
  const int extra = static_cast<int>(random() % 3);
  for (int e = 0; e < extra; ++e) addPart(node(random), node(random));
  // serial counts every name handed out. Resistor records 电阻0…partCount therefore cover each
  // generated resistor name.
  partCount = serial;
  NetList nets;
  for (TextList& labels : members) {
    std::shuffle(labels.begin(), labels.end(), random);
    if (!labels.empty()) nets.push_back(Net{labels});
  }
  std::shuffle(nets.begin(), nets.end(), random);
  return nets;
}

TEST(ReplaceBridgeTest, PrunedSearchFindsThePlainSearchsFirstMatch) {
  std::mt19937 random(20240611);
  int replacedCases = 0;
  // 6000 trials, cycling through modes 1, 2 and 4.
  for (int trial = 0; trial < 6000; ++trial) {
    const int modes[3] = {1, 2, 4};
    const int mode = modes[trial % 3];
    int partCount = 0;
    NetList nets = RandomNetwork(random, mode, partCount);
    ComponentList parts;
    for (int e = 0; e <= partCount; ++e) {
      Component part;
      part.name = "电阻" + std::to_string(e);
      part.resistance = 1.0 + static_cast<double>(random() % 100);
      parts.push_back(part);
    }
    PseudoPartList pseudo = testbuild::DiagramPseudoParts();
    // Adds 拟组件2–4 with sizes 1×2, 2×1.5 and 3×1. All pseudo records get 5 Ω so that mode 1 and 2
    // sums are defined.
    for (int n = 0; n < 3; ++n) testbuild::AddLayoutPseudoPart(pseudo, 1.0 + n, 2.0 - 0.5 * n);
    for (PseudoPart& p : pseudo) p.resistance = 5.0;
    NetList expectedNets = nets;
    PseudoPartList expectedPseudo = pseudo;
    // The counter starts at the list size (4), so new pseudo parts are named from 拟组件5 upward.
    int counter = static_cast<int>(pseudo.size()), expectedCounter = counter;
    int got = ReplaceBridge(nets, mode, 0, parts, pseudo, counter);
    int want = PlainReplaceBridge(expectedNets, mode, parts, expectedPseudo, expectedCounter);
    ASSERT_EQ(got, want) << "trial " << trial;
    ASSERT_EQ(Labels(nets), Labels(expectedNets)) << "trial " << trial;
    ASSERT_EQ(counter, expectedCounter);
    ASSERT_EQ(pseudo.size(), expectedPseudo.size());
    for (size_t p = 0; p < pseudo.size(); ++p) {
      ASSERT_EQ(pseudo[p].members, expectedPseudo[p].members) << "trial " << trial;
      // Compared exactly, not within a tolerance. ReplaceBridge must therefore pick the same
      // members in the same order and do the same arithmetic.
      ASSERT_EQ(pseudo[p].resistance, expectedPseudo[p].resistance);
      ASSERT_EQ(pseudo[p].width, expectedPseudo[p].width);
      ASSERT_EQ(pseudo[p].height, expectedPseudo[p].height);
    }
    replacedCases += got;
  }
  // The generator must give the search something to find often enough to mean anything.
  EXPECT_GT(replacedCases, 500) << replacedCases;
}

}  // namespace

/*
 * Checks the diagram helpers one function at a time on small nets and lists built with
 * testbuild::Nets. The functions covered list three-terminal parts, pick the other label of a
 * pair, test whether a net holds a part end, find a third label in a net, and take a maximum that
 * keeps the earliest of near ties.
 */
#include "diagram/diagram_helpers.h"

#include <gtest/gtest.h>

#include "model/builder.h"

namespace {

using testbuild::Nets;

// Names already in the list stay at the front. New names are appended in the order of their first
// label across the nets, and a net with only ∧ and ∨ ends adds nothing.
TEST(DiagramHelpers, ListThreeTerminalPartsAppendsNamesInOrderOfFirstLabel) {
  NetList nets = Nets({{"电阻1∧", "变阻器2●"}, {"双掷开关1◎", "变阻器2○"}, {"拟组件5○", "拟电源1∨"}});
  TextList list = {"变阻器2"};
  ListThreeTerminalParts(nets, list);
  EXPECT_EQ(list, (TextList{"变阻器2", "双掷开关1", "拟组件5"}));
  TextList empty;
  ListThreeTerminalParts(Nets({{"电阻1∧", "电阻1∨"}}), empty);
  EXPECT_TRUE(empty.empty());
}

TEST(DiagramHelpers, OtherOfPairAndNetHoldsPartEnd) {
  EXPECT_EQ(OtherOfPair("a∧", {"a∧", "b∨"}), "b∨");
  EXPECT_EQ(OtherOfPair("b∨", {"a∧", "b∨"}), "a∧");
  // When the label is in neither place, the first one is returned; when both are the same, that
  // label comes back.
  EXPECT_EQ(OtherOfPair("c∧", {"a∧", "b∨"}), "a∧");  // absent: the first
  EXPECT_EQ(OtherOfPair("a∧", {"a∧", "a∧"}), "a∧");

  Net net = Nets({{"变阻器1∧", "变阻器1左", "电阻1◎"}})[0];
  EXPECT_FALSE(NetHoldsPartEnd(net, "变阻器1"));  // ∧ and other ends are not three-terminal ends
  EXPECT_TRUE(NetHoldsPartEnd(net, "电阻1"));
  // A part name must match whole, so a bare prefix of it does not count.
  EXPECT_FALSE(NetHoldsPartEnd(net, "电阻"));
}

TEST(DiagramHelpers, ThirdLabelOfNet) {
  struct Case {
    TextList list;
    Text u, v, third;
  } cases[] = {
      {{"A○", "B●", "R∧"}, "A○", "B●", "R∧"},
      {{"A○", "B●", "R∧"}, "B●", "A○", "R∧"},        // symmetric
      {{"R∧", "A○", "S∨", "B●"}, "A○", "B●", "S∨"},  // the last one
      {{"A○", "R∧"}, "A○", "B●", ""},                // v absent
      {{"A○", "B●"}, "A○", "B●", ""},                // nothing else
      {{"A○", "B●", "A○"}, "A○", "B●", ""},
  };
  // The failure message converts the expected text from code page 936 to UTF-8 so it prints
  // readably.
  for (const Case& c : cases) EXPECT_EQ(ThirdLabelOfNet(c.u, c.v, c.list), c.third) << Cp936ToUtf8(c.third);
}

TEST(DiagramHelpers, MaxOfFiveKeepsTheEarliestOfNearTies) {
  EXPECT_DOUBLE_EQ(MaxOfFive(1.0, 3.0, 2.0), 3.0);
  // A gap of 5e-8 keeps the earlier 2.0, while a gap of 2e-7 lets the later value win.
  EXPECT_DOUBLE_EQ(MaxOfFive(2.0, 2.00000005, 1.0), 2.0);
  EXPECT_DOUBLE_EQ(MaxOfFive(2.0, 2.0000002, 1.0), 2.0000002);
  EXPECT_DOUBLE_EQ(MaxOfFive(1.0, 1.0, 1.0, 1.0, 4.0), 4.0);
  EXPECT_DOUBLE_EQ(MaxOfFive(-1.0, -2.0), 0.0);  // values not given are 0.0 and take part
}

}  // namespace

// Nets from wires and the zero-resistance groups.
#include <gtest/gtest.h>

#include "builder.h"
#include "model/nets.h"

namespace {
using testbuild::Labels;

// BuildCircuitNets fills two lists. Built returns the labels of the main list and keeps the second
// list's labels in secondLabels. With flag 0, in these tests, the second list stays empty.
class NetsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
  std::vector<TextList> Built(int flag = 0) {
    NetList second, nets;
    BuildCircuitNets(flag, second, nets);
    secondLabels = Labels(second);
    return Labels(nets);
  }
  std::vector<TextList> secondLabels;
};

// The third wire joins the first two nets into one. Labels keep the order they were first met in:
// p, q, then s, t.
TEST_F(NetsTest, WiresMergeInFirstMetOrder) {
  testbuild::ConnectAll({{"p", "q"}, {"s", "t"}, {"q", "s"}});
  EXPECT_EQ(Built(), Labels({{"p", "q", "s", "t"}}));
}

// A wire with one empty end adds no net. The wire nets are appended after the nets already in the
// list.
TEST_F(NetsTest, FreeEndsAndAppending) {
  WireList wires(3);
  wires[0].startLabel = "a∧";
  wires[1].endLabel = "b∧";
  wires[2].startLabel = "c∧";
  wires[2].endLabel = "d∨";
  NetList nets = testbuild::Nets({{"x"}});
  BuildNetsFromWires(wires, nets);
  EXPECT_EQ(Labels(nets), Labels({{"x"}, {"c∧", "d∨"}}));
}

// Nets sharing a label join into the earlier net's place. A shared label appears there once, but a
// repeat inside one net (d, d) is kept. In the second case, {c,a} first joins {a}, and then {b,c}
// joins {b} with that result, giving a, c, b.
TEST(MergeNetsTest, MergedNetKeepsEarlierPlaceAndDuplicates) {
  NetList nets = testbuild::Nets({{"a", "b"}, {"c"}, {"b", "d", "d", "a"}, {"c", "e"}, {"e", "f"}});
  MergeNetsSharingLabels(nets);
  EXPECT_EQ(Labels(nets), Labels({{"a", "b", "d", "d"}, {"c", "e", "f"}}));
  // A later merge can join two earlier results.
  nets = testbuild::Nets({{"a"}, {"b"}, {"c"}, {"c", "a"}, {"b", "c"}});
  MergeNetsSharingLabels(nets);
  EXPECT_EQ(Labels(nets), Labels({{"a", "c", "b"}}));
}

TEST_F(NetsTest, ClosedDoubleThrowAloneGivesOneNetOfThree) {
  testbuild::Place(kKindDoubleThrow).state = 1;
  EXPECT_EQ(Built(), Labels({{"双掷开关1左∧", "双掷开关1左∨", "双掷开关1右∧"}}));
}

// States 0 and 2 join only left∨ with right∧. State 1 adds left∧ and state 3 adds right∨, and
// states outside 0 to 3 join nothing.
TEST_F(NetsTest, DoubleThrowStates) {
  struct Case {
    int state;
    std::vector<TextList> nets;
  } cases[] = {
      {0, Labels({{"双掷开关1左∨", "双掷开关1右∧"}})},
      {1, Labels({{"双掷开关1左∧", "双掷开关1左∨", "双掷开关1右∧"}})},
      {2, Labels({{"双掷开关1左∨", "双掷开关1右∧"}})},
      {3, Labels({{"双掷开关1左∨", "双掷开关1右∧", "双掷开关1右∨"}})},
      {4, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    testbuild::Place(kKindDoubleThrow).state = c.state;
    EXPECT_EQ(Built(), c.nets) << c.state;
  }
}

// Sliders at 0 or below act as 0, joining left∧ as well. Sliders at 100 or above act as 100,
// joining right∨. Any value between joins just the two middle posts.
TEST_F(NetsTest, RheostatSliders) {
  const std::vector<TextList> left = Labels({{"变阻器1左∧", "变阻器1左∨", "变阻器1右∧"}});
  const std::vector<TextList> middle = Labels({{"变阻器1左∨", "变阻器1右∧"}});
  const std::vector<TextList> right = Labels({{"变阻器1左∨", "变阻器1右∧", "变阻器1右∨"}});
  struct Case {
    int slider;
    const std::vector<TextList>& nets;
  } cases[] = {{0, left}, {1, middle}, {50, middle}, {99, middle}, {100, right}, {-5, left}, {250, right}};
  for (const Case& c : cases) {
    ResetProgramState();
    testbuild::Place(kKindRheostat).state = c.slider;
    EXPECT_EQ(Built(), c.nets) << c.slider;
  }
}

// Parts of no resistance join their two posts: a closed switch, an ideal ammeter, a conducting
// diode and the multimeter in state 18. A box or stand whose resistance has magnitude 5e-8 still
// counts as none. The open switch, the 10-ohm box and the lamp join nothing.
TEST_F(NetsTest, TwoTerminalJoins) {
  testbuild::Place(kKindSwitch).state = 1;           // 开关1 closed
  testbuild::Place(kKindSwitch);                      // 开关2 open
  testbuild::Place(kKindResistanceBox).resistance = 5e-8;
  testbuild::Place(kKindResistanceBox);               // 10 ohms
  testbuild::Place(kKindDualAmmeter);
  testbuild::Place(kKindDiode).state = 1;
  testbuild::Place(kKindTestStand).resistance = -5e-8;
  testbuild::Place(kKindMultimeter).state = 18;
  testbuild::Place(kKindLamp);
  EXPECT_EQ(Built(), Labels({{"开关1∨", "开关1∧"},
                             {"电阻箱1∨", "电阻箱1∧"},
                             {"理想电流表1∨", "理想电流表1∧"},
                             {"二极管1∨", "二极管1∧"},
                             {"电阻测试1∨", "电阻测试1∧"},
                             {"多用表1∨", "多用表1∧"}}));
  EXPECT_TRUE(secondLabels.empty());
}

// With flag 1, the main list joins the ammeter's two posts and merges across them. The second list
// keeps those wire nets apart, yet still joins across the closed switch.
TEST_F(NetsTest, SecondSetLeavesOutMeterShorts) {
  testbuild::Place(kKindPowerSource);
  testbuild::Place(kKindDualAmmeter);
  testbuild::Place(kKindLamp);
  testbuild::Place(kKindSwitch).state = 1;
  testbuild::ConnectAll({{"电源1∧", "理想电流表1∧"}, {"理想电流表1∨", "电灯1∧"}, {"电灯1∨", "开关1∧"}, {"开关1∨", "电源1∨"}});
  // The meter's group meets the first wire net before the second wire net does.
  EXPECT_EQ(Built(1), Labels({{"电源1∧", "理想电流表1∧", "理想电流表1∨", "电灯1∧"},
                              {"电灯1∨", "开关1∧", "开关1∨", "电源1∨"}}));
  EXPECT_EQ(secondLabels, Labels({{"电源1∧", "理想电流表1∧"},
                                  {"理想电流表1∨", "电灯1∧"},
                                  {"电灯1∨", "开关1∧", "开关1∨", "电源1∨"}}));
}

}  // namespace

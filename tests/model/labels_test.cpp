// Part records, labels and the label and list helpers.
#include <gtest/gtest.h>

#include <climits>

#include "builder.h"
#include "model/analysis_records.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/numbers.h"

namespace {

// A bare record whose label is the only field set, which is all the label numbering reads from the
// list.
Component WithLabel(const Text& label) {
  Component part;
  part.label = label;
  return part;
}

// CreateComponentRecord fills a record passed by reference. This wrapper starts it from a default
// record, in mode 1 with serial 1 at the origin unless told otherwise.
Component Create(const Text& kind, const ComponentList& list = {}, int mode = 1, int serial = 1, int x = 0,
                 int y = 0) {
  Component record;
  CreateComponentRecord(kind, list, mode, serial, x, y, record);
  return record;
}

// Creating some kinds changes global state (the temperature lamp flag, the random picks). SetUp
// resets the state, and TearDown removes any fixed random source so that one test's picker does
// not reach the next.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
  void TearDown() override { SetRandomSource(nullptr); }
};

// The new number is one above the highest number among existing labels with the same prefix,
// whatever kind carries them. The resistor gets R8 although its serial is 3. The resistance box
// shares the prefix R and so gets R9. With an empty list the bell starts at HA1.
TEST_F(RecordTest, LabelNumbersRunPerPrefixAcrossKinds) {
  ComponentList list = {WithLabel("R1"), WithLabel("R7"), WithLabel("S3")};
  Component resistor = Create(kKindResistor, list, 1, 3);
  EXPECT_EQ(resistor.label, "R8");
  list.push_back(resistor);
  Component box = Create(kKindResistanceBox, list);
  EXPECT_EQ(box.label, "R9");
  list.push_back(box);
  EXPECT_EQ(Create(kKindSwitch, list).label, "S4");
  EXPECT_EQ(Create(kKindBell).label, "HA1");
}

// The trailing text is read as a number. "L2x" counts as 2 and a blank before the digits is
// skipped. "1e2" is 100, and "2d1" is read as 20, giving L21. A negative number falls back to the
// start, L1. The saturated cases expect 2147483648, one past the int maximum.
TEST_F(RecordTest, LabelNumbersReadThroughTextToNumber) {
  struct Case {
    const char* existing;
    const char* expected;
  } cases[] = {
      {"L2x", "L3"},   {"L", "L1"},       {"Lamp", "L1"},      {"L 5", "L6"},
      {"L1e2", "L101"}, {"L2d1", "L21"},  {"L1.9", "L2"},      {"L-3", "L1"},
      // Numbers beyond the int range saturate and never overflow the next one.
      {"L99999999999", "L2147483648"}, {"L1e300", "L2147483648"},
  };
  for (const Case& c : cases) {
    ComponentList list = {WithLabel(c.existing)};
    EXPECT_EQ(Create(kKindLamp, list).label, c.expected) << c.existing;
  }
}

// The source keeps the fixed label already present, while its name carries the serial 3. The
// multimeter's label equals its name and is not single-byte, so labelAscii is 0. The terminal
// post's label takes the serial. Names join the kind's toolbox name, such as 理想电流表 for the dual
// ammeter, to the serial.
TEST_F(RecordTest, FixedLabelsAndNames) {
  Component source = Create(kKindPowerSource, {WithLabel("电源")}, 1, 3);
  EXPECT_EQ(source.name, "电源3");
  EXPECT_EQ(source.label, "电源");
  Component multimeter = Create(kKindMultimeter);
  EXPECT_EQ(multimeter.name, "多用表1");
  EXPECT_EQ(multimeter.label, "多用表1");
  EXPECT_EQ(multimeter.labelAscii, 0);
  EXPECT_EQ(Create(kKindTerminalPost, {}, 1, 2).label, "接线柱2");
  EXPECT_EQ(Create(kKindSwitch).labelAscii, 1);
  EXPECT_EQ(Create(kKindDualAmmeter, {}, 1, 4).name, "理想电流表4");
  EXPECT_EQ(Create(kKindDoubleThrow, {}, 1, 2).name, "双掷开关2");
}

// Creating a temperature lamp raises State().TemperatureLampPresent from 0 to 1. The stand's
// resistance matches WireResistance(1, 50, 0.1) from its own defaults: voltage 1, ratedVoltage 50
// and ratedCurrent 0.1.
TEST_F(RecordTest, DefaultsPerKind) {
  Component source = Create(kKindPowerSource);
  EXPECT_EQ(source.state, 4);
  EXPECT_EQ(source.voltage, 6.0);
  EXPECT_EQ(source.picture, 26);
  Component rheostat = Create(kKindRheostat);
  EXPECT_EQ(rheostat.state, 50);
  EXPECT_EQ(rheostat.resistance, 50.0);
  Component motor = Create(kKindMotor);
  EXPECT_EQ(motor.resistance, 18.0);
  EXPECT_EQ(motor.extraValue, 2.0);
  EXPECT_EQ(Create(kKindGalvanometer).ratedCurrent, 0.003);
  EXPECT_EQ(Create(kKindBell).resistance, 5.0);

  EXPECT_EQ(State().TemperatureLampPresent, 0);
  Component warmLamp = Create(kKindTemperatureLamp);
  EXPECT_EQ(warmLamp.extraValue, 10.0);
  EXPECT_EQ(warmLamp.picture, 57);
  EXPECT_EQ(State().TemperatureLampPresent, 1);

  Component stand = Create(kKindTestStand);
  EXPECT_EQ(stand.state, 106);
  EXPECT_EQ(stand.state2, 428);
  EXPECT_EQ(stand.ratedVoltage, 50.0);
  EXPECT_EQ(stand.ratedCurrent, 0.1);
  EXPECT_EQ(stand.voltage, 1.0);
  EXPECT_EQ(stand.paramsHidden, 1);
  EXPECT_EQ(ToText(stand.resistance), "63.66197723858");
}

// The picker returns the top of every range. The probes are placed relative to the meter at
// (100,50): plus at (99,398) and minus at (177,398), on one row 78 pixels apart.
TEST_F(RecordTest, MultimeterProbesAndNeedle) {
  SetRandomSource([](int, int max) { return max; });
  Component multimeter = Create(kKindMultimeter, {}, 1, 1, 100, 50);
  EXPECT_EQ(multimeter.probePlusX, 99);
  EXPECT_EQ(multimeter.probePlusY, 398);
  EXPECT_EQ(multimeter.probeMinusX, 177);
  EXPECT_EQ(multimeter.probeMinusY, 398);
  EXPECT_EQ(multimeter.state, 1);
  EXPECT_EQ(multimeter.resistance, 90.0);
  EXPECT_EQ(multimeter.voltage, 225.0 + 1.8);  // offset 5, whatever ManualZeroing says
  EXPECT_EQ(multimeter.readResistance, kInfiniteValue);
}

// Without manual zeroing the dual ammeter's needle rests at 230.8. With ManualZeroing set, each of
// the picks 1 to 8 gives its own resting value. EXPECT_NEAR is used because these sums are not
// exact in binary.
TEST_F(RecordTest, MeterNeedleZero) {
  EXPECT_EQ(Create(kKindDualAmmeter).voltage, 230.8);
  State().ManualZeroing = 1;
  const double expected[8] = {226.6, 228.4, 227.8, 233.2, 229.6, 232.6, 233.8, 234.4};
  for (int pick = 1; pick <= 8; ++pick) {
    SetRandomSource([pick](int, int) { return pick; });
    EXPECT_NEAR(Create(kKindDualVoltmeter).voltage, expected[pick - 1], 1e-12) << pick;
  }
}

// In modes 0 and 2 the multimeter and the stand leave the passed record's picture as it was. The
// lamp's picture depends on the mode: 21 in mode 0 and 5 in mode 1.
TEST_F(RecordTest, BoardModePictures) {
  Component probe;
  probe.picture = 77;
  CreateComponentRecord(kKindMultimeter, {}, 0, 1, 0, 0, probe);
  EXPECT_EQ(probe.picture, 77);
  Component stand;
  stand.picture = 78;
  CreateComponentRecord(kKindTestStand, {}, 2, 1, 0, 0, stand);
  EXPECT_EQ(stand.picture, 78);
  EXPECT_EQ(Create(kKindLamp, {}, 0).picture, 21);
  EXPECT_EQ(Create(kKindLamp, {}, 1).picture, 5);
}

// Empty text counts as single-byte, and any byte of 0x80 or above fails the test.
TEST(SingleByteTextTest, Cases) {
  EXPECT_TRUE(IsSingleByteText(""));
  EXPECT_TRUE(IsSingleByteText("S1"));
  EXPECT_FALSE(IsSingleByteText("多用表1"));
  EXPECT_FALSE(IsSingleByteText(std::string("A\x80")));
}

// A wire with an empty end still marks its start terminal and that part as wired. A part name must
// match whole: a terminal of 电阻10 does not make 电阻1 wired. No reset comes before the last Connect,
// so the earlier wire stays.
TEST_F(RecordTest, WiringQueries) {
  testbuild::Connect("电阻1∧", "");
  EXPECT_TRUE(IsComponentWired("电阻1"));
  EXPECT_TRUE(IsTerminalWired("电阻1∧"));
  EXPECT_FALSE(IsTerminalWired("电阻1∨"));
  ResetProgramState();
  testbuild::Connect("电阻10∧", "电灯1∨");
  EXPECT_FALSE(IsComponentWired("电阻1"));
  EXPECT_TRUE(IsComponentWired("电灯1"));
  // Both positive posts of a dual meter carry one label.
  testbuild::Connect("理想电流表1∧", "电灯1∧");
  EXPECT_TRUE(IsTerminalWired("理想电流表1∧"));
}

// Stripping removes only the final mark character, so 左 stays. The opposite label swaps ∧ and ∨ in
// the last place only, as in "∧∧" to "∧∨". A text not ending in either mark, or empty text, gives
// the fixed text "※§※".
TEST(LabelHelpersTest, StripAndOpposite) {
  EXPECT_EQ(StripTerminalSuffix("变阻器1左∧"), "变阻器1左");
  EXPECT_EQ(StripTerminalSuffix(""), "");
  EXPECT_EQ(StripTerminalSuffix("∧"), "");
  EXPECT_EQ(StripTerminalSuffix("R2○"), "R2");
  EXPECT_EQ(OppositeTerminalLabel("多用表1∨"), "多用表1∧");
  EXPECT_EQ(OppositeTerminalLabel("电阻1∧"), "电阻1∨");
  EXPECT_EQ(OppositeTerminalLabel("变阻器1左∨"), "变阻器1左∧");
  EXPECT_EQ(OppositeTerminalLabel("○"), "※§※");
  EXPECT_EQ(OppositeTerminalLabel(""), "※§※");
  EXPECT_EQ(OppositeTerminalLabel("∧∧"), "∧∨");
}

// A three-terminal mark counts anywhere in the label, not just at its end. A net has one when any
// of its labels does.
TEST(LabelHelpersTest, ThreeTerminalLabels) {
  EXPECT_FALSE(IsThreeTerminalLabel("电阻1∧"));
  EXPECT_TRUE(IsThreeTerminalLabel("变阻器1◎"));
  EXPECT_TRUE(IsThreeTerminalLabel("○x"));
  EXPECT_TRUE(IsThreeTerminalLabel("R●"));
  // "○" is A1 F0: a trail byte A1 followed by lead F0 must not match across characters.
  EXPECT_FALSE(IsThreeTerminalLabel(std::string("\xB0\xA1\xF0\xA1")));
  Net net{{"电阻1∧", "R2●"}};
  EXPECT_TRUE(NetHasThreeTerminalLabel(net));
  EXPECT_FALSE(NetHasThreeTerminalLabel(Net{{"a∧"}}));
}

// Arguments come as pairs of old and new text, and an empty new text removes the label. In the
// third case x became w but did not then become v. Labels are matched against their text before
// the replacements, and the pairs do not chain. The fourth case removes every "a". Five pairs are
// accepted at once.
TEST(ListHelpersTest, ReplaceNetLabels) {
  Net net{{"x", "y", "z"}};
  ReplaceNetLabels(net, "y", "", "z", "w");
  EXPECT_EQ(net.labels, (TextList{"x", "w"}));
  net = Net{{"x", "y", "z"}};
  ReplaceNetLabels(net, "x", "y");
  EXPECT_EQ(net.labels, (TextList{"y", "y", "z"}));
  net = Net{{"x", "w"}};
  ReplaceNetLabels(net, "x", "w", "w", "v");
  EXPECT_EQ(net.labels, (TextList{"w", "v"}));
  net = Net{{"a", "b", "a"}};
  ReplaceNetLabels(net, "", "q", "a", "");  // an empty old text matches nothing
  EXPECT_EQ(net.labels, (TextList{"b"}));
  net = Net{{"a", "b", "c", "d", "e", "f"}};
  ReplaceNetLabels(net, "a", "1", "b", "2", "c", "3", "d", "4", "e", "5");
  EXPECT_EQ(net.labels, (TextList{"1", "2", "3", "4", "5", "f"}));
}

// The list is replaced as a whole, never appended to. Items are taken up to the first empty one,
// seven items fit, and no arguments leaves the list empty.
TEST(ListHelpersTest, SetTextListStopsAtFirstEmpty) {
  TextList list = {"old"};
  SetTextList(list, "a", "b", "", "d");
  EXPECT_EQ(list, (TextList{"a", "b"}));
  SetTextList(list, "1", "2", "3", "4", "5", "6", "7");
  EXPECT_EQ(list.size(), 7u);
  SetTextList(list);
  EXPECT_TRUE(list.empty());
}

// The second value wins only when it exceeds the first by more than a small tolerance. That
// tolerance lies between 5e-8 and 2e-7 here, and equal or smaller values keep the first.
TEST(ListHelpersTest, MaxWithTolerance) {
  EXPECT_EQ(MaxWithTolerance(1.0, 1.00000005), 1.0);
  EXPECT_EQ(MaxWithTolerance(1.0, 1.0000002), 1.0000002);
  EXPECT_EQ(MaxWithTolerance(1.00000005, 1.0), 1.00000005);
  EXPECT_EQ(MaxWithTolerance(3.0, 2.0), 3.0);
}

// A name 拟组件N picks the N-th record of the list, after any terminal mark is stripped. 拟电源1 reads
// the first record. Names of real parts and empty text get the size 1.0.
TEST(ListHelpersTest, LayoutSizes) {
  PseudoPartList list = testbuild::DiagramPseudoParts();
  list[0].width = 4.5;
  testbuild::AddLayoutPseudoPart(list, 2.0, 3.0);  // 拟组件2
  testbuild::AddLayoutPseudoPart(list, 2.5, 1.5);  // 拟组件3
  EXPECT_EQ(LayoutWidthOf("拟组件3∧", list), 2.5);
  EXPECT_EQ(LayoutHeightOf("拟组件3", list), 1.5);
  EXPECT_EQ(LayoutHeightOf("拟组件2∨", list), 3.0);
  EXPECT_EQ(LayoutWidthOf("拟电源1", list), 4.5);
  EXPECT_EQ(LayoutWidthOf("电阻1", list), 1.0);
  EXPECT_EQ(LayoutHeightOf("", list), 1.0);
  // A number that names no record is read as a real part, never outside the list.
  EXPECT_EQ(LayoutWidthOf("拟组件9", list), 1.0);
  EXPECT_EQ(LayoutWidthOf("拟组件0", list), 1.0);
  EXPECT_EQ(LayoutHeightOf("拟组件-1", list), 1.0);
  EXPECT_EQ(LayoutWidthOf("拟组件99999999999999", list), 1.0);
  EXPECT_EQ(LayoutWidthOf("拟组件", {}), 1.0);
}

// The stale content is replaced. Each part appears once in first-met order with its terminal mark
// stripped, and the bare "∧" strips to empty and is left out. Containment needs an exact match,
// and an empty list contains not even empty text.
TEST(ListHelpersTest, ListPartNamesAndContains) {
  NetList nets = testbuild::Nets({{"电阻1∧", "开关1∨"}, {"电阻1∨", "开关1∧", "变阻器1左∧"}, {"R2○", "∧"}});
  TextList names = {"stale"};
  ListPartNames(nets, names);
  EXPECT_EQ(names, (TextList{"电阻1", "开关1", "变阻器1左", "R2"}));
  EXPECT_TRUE(TextListContains(names, "开关1"));
  EXPECT_FALSE(TextListContains(names, "开关"));
  EXPECT_FALSE(TextListContains({}, ""));
  EXPECT_TRUE(TextListContains({"a", ""}, ""));
}

// The table holds 19 kinds. The first 17 carry slots 1 to 17 in order, and an unknown kind gives a
// null pointer.
TEST(KindTableTest, SlotsAndCounters) {
  const auto& table = PartKindTable();
  ASSERT_EQ(table.size(), 19u);
  for (int slot = 1; slot <= 17; ++slot) EXPECT_EQ(table[static_cast<size_t>(slot - 1)].slot, slot);
  EXPECT_EQ(FindPartKind(kKindDoubleThrow)->counter, 12);
  EXPECT_EQ(FindPartKind(kKindSingleVoltmeter)->counter, 8);
  EXPECT_EQ(FindPartKind("灯"), nullptr);
  // A kind outside the toolbox fills nothing but the zeroed values and the position.
  Component record = Create(kKindSingleAmmeter, {}, 1, 1, 5, 6);
  EXPECT_EQ(record.name, "");
  EXPECT_EQ(record.x, 5);
}

}  // namespace

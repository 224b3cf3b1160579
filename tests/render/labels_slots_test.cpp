// Label layout and places, and the picture chosen for every kind and state.
#include <gtest/gtest.h>

#include "model/builder.h"
#include "render/meter_drawing.h"
#include "render_fixture.h"

// Each case gives a label, its big flag and the expected split: the head is the text before the
// first digit, the tail runs from that digit on. The offset is the head's byte count times 10 when
// big, or times 7.7 rounded otherwise, so "R12" gives 1 x 10 = 10 and "ABCDE1" gives 5 x 7.7 =
// 38.5, which rounds to 39. A label with no digit, or with nothing before its first digit, gets
// offset 0.
TEST(ComponentLabel, HeadTailAndOffset) {
  struct Case {
    const char* text;
    int big;
    const char* head;
    const char* tail;
    bool hasTail;
    int offset;
  };
  const Case cases[] = {
      {"R12", 1, "R", "12", true, 10},
      {"HA1", 1, "HA", "1", true, 20},
      {"多用表1", 0, "多用表", "1", true, 46},  // 6 bytes x 7.7 = 46.2
      {"ABCDE1", 0, "ABCDE", "1", true, 39},    // 38.5 rounds away from zero
      {"电源", 0, "电源", "", false, 0},
      {"1R", 1, "", "1R", true, 0},
      {"L2b", 1, "L", "2b", true, 10},
      {"", 1, "", "", false, 0},
  };
  // The label text is printed on each failure so that a bad case can be found among the eight.
  for (const Case& c : cases) {
    const LabelLayout layout = LayoutComponentLabel(c.text, c.big);
    EXPECT_EQ(layout.head, Text(c.head)) << c.text;
    EXPECT_EQ(layout.tail, Text(c.tail)) << c.text;
    EXPECT_EQ(layout.hasTail, c.hasTail) << c.text;
    EXPECT_EQ(layout.offset, c.offset) << c.text;
  }
}

// Drawing a label leaves its font on the canvas, and the font depends on the label. "R12" with big
// set leaves size 10, not bold. "电源", which has no digit, leaves 14 bold when big and 11 plain
// when not.
TEST(ComponentLabel, LeavesTheFontSizeAndBoldness) {
  Canvas canvas;
  CanvasCreate(canvas, 200, 60);
  DrawComponentLabel(canvas, "R12", 1, 5, 5);
  EXPECT_EQ(canvas.fontSize, 10);
  EXPECT_FALSE(canvas.fontBold);
  DrawComponentLabel(canvas, "电源", 1, 5, 5);
  EXPECT_EQ(canvas.fontSize, 14);
  EXPECT_TRUE(canvas.fontBold);
  DrawComponentLabel(canvas, "电源", 0, 5, 5);
  EXPECT_EQ(canvas.fontSize, 11);
  EXPECT_FALSE(canvas.fontBold);
}

// Expected places are offsets from the part's (200, 100). For a state-0 power source, labels of at
// most two bytes sit at dx 29 and longer ones at dx 20. Flames lift the label by 5, from -45 to
// -50. A false return, as for power-source state 8 or resistor state 2, means the part shows no
// label.
TEST(ComponentLabel, Places) {
  struct Case {
    const char* kind;
    int state;
    const char* label;
    bool flames;
    bool has;
    int dx, dy;
  };
  const Case cases[] = {
      {"电源", 0, "E1", false, true, 29, -45},
      {"电源", 0, "E1", true, true, 29, -50},
      {"电源", 0, "电", true, true, 29, -50},
      {"电源", 0, "电源", false, true, 20, -45},  // 4 bytes
      {"电源", 0, "E1x", true, true, 20, -50},
      {"电源", 3, "电源", true, true, 30, -45},
      {"电源", 5, "电源", false, true, 75, -10},
      {"电源", 6, "电源", false, true, 55, -30},
      {"电源", 7, "电源", false, true, 50, -45},
      {"电源", 8, "电源", false, false, 0, 0},
      {"开关", 0, "S1", false, true, 55, 90},
      {"双掷", 2, "S2", false, true, 55, 90},
      {"电灯", 0, "L1", false, true, 70, 123},
      {"温变电灯", 0, "L1", false, true, 70, 123},
      {"电阻", 0, "R1", false, true, 40, -22},
      {"电阻", 1, "R1", false, true, 60, -19},
      {"电阻", 2, "R1", false, false, 0, 0},
      {"变阻器", 50, "R1", false, true, 20, -20},
      {"电动机", 0, "M1", false, true, 50, 120},
      {"流计单", 0, "G1", false, true, 8, -24},
      {"压表单", 0, "V1", false, true, 8, -24},
      {"多用表", 1, "多用表1", false, true, 0, -16},
      {"电阻测试", 106, "R1", false, true, 280, 55},
      {"二极管", 0, "D1", false, true, 77, 85},
      {"电铃", 0, "HA1", false, true, 0, -13},
      {"电阻箱", 0, "R1", false, true, 0, -13},
      {"接线柱", 0, "接线柱1", false, true, 0, -13},
  };
  for (const Case& c : cases) {
    Component part;
    part.kind = c.kind;
    part.state = c.state;
    part.label = c.label;
    part.x = 200;
    part.y = 100;
    long long x = -1, y = -1;
    // Both coordinates are checked only when a place is reported, so their -1 start values are
    // never compared.
    EXPECT_EQ(ComponentLabelPosition(part, c.flames, x, y), c.has) << Cp936ToUtf8(c.kind) << c.state;
    if (c.has) {
      EXPECT_EQ(x, 200 + c.dx) << Cp936ToUtf8(c.kind) << c.state;
      EXPECT_EQ(y, 100 + c.dy) << Cp936ToUtf8(c.kind) << c.state;
    }
  }
}

// Slot 0 stands for no picture: out-of-range states and unknown kinds get it. A motor's slot is
// its own picture field, but only for pictures 14 to 17. A diode's slot follows state2 and its
// voltage, with 2.00000005 still counting as 2.
TEST(PictureSlots, EveryKindAndState) {
  struct Case {
    const char* kind;
    int state, state2;
    double voltage;
    int picture;
    int slot;
  };
  const Case cases[] = {
      {"开关", 0, 0, 0, 0, 3},      {"开关", 1, 0, 0, 0, 4},      {"开关", 2, 0, 0, 0, 0},
      {"双掷", 0, 0, 0, 0, 33},     {"双掷", 3, 0, 0, 0, 36},     {"双掷", 4, 0, 0, 0, 0},
      {"电灯", 0, 0, 0, 0, 5},      {"电灯", 3, 0, 0, 0, 8},      {"电灯", 5, 0, 0, 0, 10},
      {"电灯", 6, 0, 0, 0, 0},      {"电灯", -1, 0, 0, 0, 0},     {"温变电灯", 5, 0, 0, 0, 62},
      {"温变电灯", 0, 0, 0, 0, 57}, {"电铃", 1, 0, 0, 0, 37},     {"电阻", 0, 0, 0, 0, 11},
      {"电阻", 1, 0, 0, 0, 66},     {"电阻", 2, 0, 0, 0, 0},      {"电阻箱", 0, 0, 0, 0, 31},
      {"电动机", 3, 1, 0, 14, 14},  {"电动机", 3, 1, 0, 17, 17},  {"电动机", 3, 1, 0, 18, 0},
      {"电动机", 3, 1, 0, 0, 0},    {"接线柱", 0, 0, 0, 0, 56},   {"二极管", 0, 0, 0, 0, 38},
      {"二极管", 1, 1, 1, 0, 45},   {"二极管", 1, 1, 2, 0, 49},   {"二极管", 7, 0, 2.00000005, 0, 47},
      {"二极管", 1, 0, 3, 0, 0},    {"二极管", 1, 2, 0, 0, 0},    {"二极管", 1, 0, 0.5, 0, 0},
      {"多用表", 1, 1, 0, 0, 0},    {"变阻器", 50, 0, 0, 12, 0},  {"未知", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Component part;
    part.kind = c.kind;
    part.state = c.state;
    part.state2 = c.state2;
    part.voltage = c.voltage;
    part.picture = c.picture;
    EXPECT_EQ(PartPictureSlot(part), c.slot) << Cp936ToUtf8(c.kind) << " " << c.state << " " << c.state2;
  }
  const int firsts[8] = {1, 23, 24, 25, 26, 50, 51, 52};
  const int seconds[8] = {2, 27, 28, 29, 30, 53, 54, 55};
  // Every nonzero second argument picks the second row, so 1 and 5 give the same slot.
  for (int state = 0; state <= 7; ++state) {
    EXPECT_EQ(PowerSourcePictureSlot(state, 0), firsts[state]);
    EXPECT_EQ(PowerSourcePictureSlot(state, 1), seconds[state]);
    EXPECT_EQ(PowerSourcePictureSlot(state, 5), seconds[state]);
  }
  EXPECT_EQ(PowerSourcePictureSlot(8, 0), 0);
  EXPECT_EQ(PowerSourcePictureSlot(-1, 0), 0);

  // TablePicture counts from 1: index 1 gives 7, index 3 gives 9, and any index outside 1 to the
  // table's size gives 0.
  const std::vector<int> table = {7, 8, 9};
  EXPECT_EQ(TablePicture(table, 1), 7);
  EXPECT_EQ(TablePicture(table, 3), 9);
  EXPECT_EQ(TablePicture(table, 0), 0);
  EXPECT_EQ(TablePicture(table, 4), 0);
  EXPECT_EQ(TablePicture(table, -2), 0);
}

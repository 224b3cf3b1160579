/*
 * Checks FindComponentTerminalAt, which maps a point near a part to one of its terminals. On a hit
 * it returns true and writes the part's name plus the terminal mark, the terminal's own point and,
 * for some meters, a post number. The fixture builds parts directly in the program state and
 * probes them through At, whose outputs start at sentinel values so a test can tell which ones the
 * lookup wrote. The table test covers each listed terminal at its exact point, and the other tests
 * probe area edges, overlaps and parts with no terminal at the probed points.
 */
#include <gtest/gtest.h>

#include "editor/terminals.h"
#include "model/component.h"
#include "model/program_state.h"

namespace {

class TerminalHitTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }

  // Appends the part and returns the new part count, which is the 1-based index
  // FindComponentTerminalAt takes, so the part at that index is EditParts()[index - 1].
  int Add(const Text& kind, const Text& name, int x, int y, int state = 0, int state2 = 0) {
    Component part;
    part.kind = kind;
    part.name = name;
    part.x = x;
    part.y = y;
    part.state = state;
    part.state2 = state2;
    State().Experiment.EditParts().push_back(part);
    return static_cast<int>(State().Experiment.Parts().size());
  }

  struct Hit {
    bool found = false;
    Text label = "unset";
    // These sentinels stay in place wherever the lookup leaves an output unwritten.
    int tx = -999, ty = -999, post = -9;
  };
  Hit At(int index, int x, int y) {
    Hit h;
    h.found = FindComponentTerminalAt(index, x, y, h.label, h.tx, h.ty, h.post);
    return h;
  }
};

// Every terminal of every kind and state, tested at its own terminal point: it must be found
// there, with its own label and point (so no earlier area of the same part claims it).
struct TerminalRow {
  const char* kind;
  int state, state2;
  const char* mark;
  int px, py;
  int post;  // -9: not written
};

// Each row puts a part of that kind and state pair at (100, 200) and expects the mark at offset
// (px, py). The same offset with a different state2 can swap marks: 电源 0/0 gives ∧ at (21, 5)
// while 电源 0/1 gives ∨ there.
const TerminalRow kRows[] = {
    {"电源", 0, 0, "∧", 21, 5, -9},     {"电源", 0, 0, "∨", 54, 5, -9},     {"电源", 0, 1, "∨", 21, 5, -9},
    {"电源", 0, 1, "∧", 54, 5, -9},     {"电源", 1, 0, "∧", 0, 17, -9},     {"电源", 1, 0, "∨", 72, 17, -9},
    {"电源", 2, 0, "∨", 144, 17, -9},   {"电源", 3, 0, "∨", 216, 17, -9},   {"电源", 4, 0, "∨", 288, 17, -9},
    {"电源", 4, 2, "∧", 288, 17, -9},   {"电源", 4, 2, "∨", 0, 17, -9},     {"电源", 5, 0, "∧", 115, 60, -9},
    {"电源", 5, 0, "∨", 38, 48, -9},    {"电源", 5, 1, "∧", 39, 51, -9},    {"电源", 5, 1, "∨", 116, 63, -9},
    {"电源", 6, 0, "∧", 116, 60, -9},   {"电源", 6, 0, "∨", 138, 47, -9},   {"电源", 6, 1, "∧", 137, 49, -9},
    {"电源", 6, 1, "∨", 116, 64, -9},   {"电源", 7, 0, "∧", 115, 60, -9},   {"电源", 7, 0, "∨", 84, 21, -9},
    {"电源", 7, 1, "∧", 85, 23, -9},    {"电源", 7, 1, "∨", 115, 63, -9},   {"二极管", 0, 0, "∧", 42, 158, -9},
    {"二极管", 0, 0, "∨", 58, 143, -9}, {"二极管", 0, 1, "∨", 43, 143, -9}, {"二极管", 0, 1, "∧", 60, 158, -9},
    {"开关", 0, 0, "∧", 23, 62, -9},    {"开关", 1, 0, "∨", 129, 62, -9},   {"双掷", 0, 0, "左∧", 23, 62, -9},
    {"双掷", 3, 0, "左∨", 94, 67, -9},  {"双掷", 1, 0, "右∨", 182, 62, -9}, {"电灯", 0, 0, "∧", 22, 96, -9},
    {"电灯", 5, 0, "∨", 128, 96, -9},   {"温变电灯", 2, 0, "∧", 22, 96, -9}, {"温变电灯", 0, 0, "∨", 128, 96, -9},
    {"电铃", 0, 0, "∧", 62, 105, -9},   {"电铃", 1, 0, "∨", 89, 105, -9},   {"电阻", 0, 0, "∧", 1, 12, -9},
    {"电阻", 0, 0, "∨", 118, 10, -9},   {"电阻", 1, 0, "∧", 26, 22, -9},    {"电阻", 1, 0, "∨", 123, 22, -9},
    {"电阻箱", 0, 0, "∧", 20, 48, -9},  {"电阻箱", 0, 0, "∨", 154, 48, -9}, {"变阻器", 50, 0, "左∧", 59, 40, -9},
    {"变阻器", 50, 0, "左∨", 9, 12, -9}, {"变阻器", 50, 0, "右∧", 200, 12, -9}, {"变阻器", 50, 0, "右∨", 164, 40, -9},
    {"电动机", 0, 0, "∨", 28, 89, -9},  {"电动机", 0, 0, "∧", 104, 103, -9}, {"流计单", 0, 1, "∨", 29, 139, -9},
    {"流计单", 0, 1, "∧", 121, 139, -9}, {"流表单", 0, 1, "∧", 121, 139, -9}, {"压表单", 0, 1, "∨", 29, 139, -9},
    {"流表双", 0, 1, "∨", 29, 139, 0},  {"流表双", 1, 1, "∧", 74, 139, 1},  {"流表双", 2, 1, "∧", 121, 139, 2},
    {"压表双", 0, 1, "∨", 29, 139, 0},  {"压表双", 0, 1, "∧", 74, 139, 1},  {"压表双", 0, 1, "∧", 121, 139, 2},
    {"接线柱", 0, 0, "∧", 72, 35, -9},  {"电阻测试", 106, 428, "∧", 123, 17, -9}, {"电阻测试", 106, 428, "∨", 454, 17, -9},
};

TEST_F(TerminalHitTest, EveryTerminalIsFoundAtItsOwnPoint) {
  for (const TerminalRow& row : kRows) {
    // Reset per row so the only part is index 1 and no earlier row's part can answer the probe.
    ResetProgramState();
    const int i = Add(row.kind, "件7", 100, 200, row.state, row.state2);
    const Hit h = At(i, 100 + row.px, 200 + row.py);
    SCOPED_TRACE(Text(row.kind) + " " + std::to_string(row.state) + "/" + std::to_string(row.state2) + " " + row.mark);
    EXPECT_TRUE(h.found);
    EXPECT_EQ(h.label, Text("件7") + row.mark);
    EXPECT_EQ(h.tx, 100 + row.px);
    EXPECT_EQ(h.ty, 200 + row.py);
    EXPECT_EQ(h.post, row.post);
  }
}

TEST_F(TerminalHitTest, AreaEdgesAndShapes) {
  const int source0 = Add("电源", "电源1", 100, 100, 0, 0);
  EXPECT_EQ(At(source0, 121, 105).label, "电源1∧");
  // (138, 90) is offset (38, -10), away from the ∨ point at (54, 5). The area still reaches it,
  // yet tx reports the terminal's point 154 rather than the probe.
  EXPECT_EQ(At(source0, 138, 90).label, "电源1∨");
  EXPECT_EQ(At(source0, 138, 90).tx, 154);
  // state2 = 1 swaps the terminals, so the same point now reads ∨.
  State().Experiment.EditParts()[source0 - 1].state2 = 1;
  EXPECT_EQ(At(source0, 121, 105).label, "电源1∨");

  const int three = Add("电源", "电源2", 0, 0, 3, 0);
  EXPECT_TRUE(At(three, 216, 17).found);
  EXPECT_FALSE(At(three, 288, 17).found);  // that area belongs to four cells

  const int six = Add("电源", "电源3", 0, 0, 6, 0);
  EXPECT_EQ(At(six, 120, 60).label, "电源3∧");
  EXPECT_EQ(At(six, 150, 40).label, "电源3∨");
  EXPECT_FALSE(At(six, 90, 60).found);

  const int lamp = Add("电灯", "电灯1", 0, 0);
  EXPECT_FALSE(At(lamp, 10, 110).found);
  EXPECT_EQ(At(lamp, 120, 110).label, "电灯1∨");

  const int meter = Add("流表双", "理想电流表1", 0, 300);
  // The dual meter at (0, 300) starts its right-post area at offset x 102, so 101 misses, while
  // the single meter at (0, 600) still takes offset x 101.
  EXPECT_FALSE(At(meter, 101, 430).found);
  EXPECT_EQ(At(meter, 102, 430).post, 2);
  const int single = Add("流表单", "电流表1", 0, 600);
  EXPECT_TRUE(At(single, 101, 730).found);

  const int rheostat = Add("变阻器", "变阻器1", 1000, 0, 50);
  // Offset (150, 20) misses and (150, 21) hits, so y 21 is the top edge of the 右∨ area.
  EXPECT_FALSE(At(rheostat, 1150, 20).found);
  EXPECT_EQ(At(rheostat, 1150, 21).label, "变阻器1右∨");
  EXPECT_EQ(At(rheostat, 1182, 25).label, "变阻器1右∧");  // both areas: the earlier row

  const int stand = Add("电阻测试", "电阻测试1", 2000, 0, 106, 428);
  // (2103, 0) is offset (103, 0), 20 left of and 17 above the ∧ point, yet it reports tx 2123.
  EXPECT_EQ(At(stand, 2103, 0).tx, 2123);
  EXPECT_EQ(At(stand, 2470, 37).label, "电阻测试1∨");
  EXPECT_FALSE(At(stand, 2480, 37).found);
}

TEST_F(TerminalHitTest, PartsWithoutTerminalsAndMissesKeepTheOutputs) {
  const int multimeter = Add("多用表", "多用表1", 0, 0);
  const int oddSource = Add("电源", "电源1", 0, 0, 9, 0);
  const int oddDiode = Add("二极管", "二极管1", 0, 0, 0, 2);
  // None of these three parts may report a terminal anywhere on a 7-pixel grid covering the whole
  // probed area; ASSERT stops at the first hit.
  for (int i : {multimeter, oddSource, oddDiode}) {
    for (int x = -30; x <= 320; x += 7)
      for (int y = -30; y <= 360; y += 7) ASSERT_FALSE(At(i, x, y).found);
  }
  // A miss must leave every output at its sentinel.
  const Hit miss = At(multimeter, 5, 5);
  EXPECT_EQ(miss.label, "unset");
  EXPECT_EQ(miss.tx, -999);
  EXPECT_EQ(miss.post, -9);
}

}  // namespace

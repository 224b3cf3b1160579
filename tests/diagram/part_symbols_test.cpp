// The symbol and name of a real part: the kind by the label's first bytes, the end mark, the
// switch states with the three-terminal cases, the multimeter's dial, the diode by source, and
// where the name goes and in which size.
#include <gtest/gtest.h>

#include "diagram/renderer.h"
#include "diagram_fixture.h"

namespace {

constexpr int kX = 100;
constexpr int kY = 100;

class PartSymbols : public DiagramCanvasTest {
 protected:
  // The symbol number DrawDiagramPart draws for the label (0 for none), on a clean canvas.
  int SymbolFor(const Text& label, int thirdSide = 0, const Text& orientation = Text()) {
    CanvasClear(canvas);
    DrawDiagramPart(label, kX, kY, thirdSide, orientation, parts);
    return SymbolAt(kX - 17, kY - 12);
  }
  void AddPart(const char* name, int state, const char* label = "") {
    Component c;
    c.name = name;
    c.label = label;
    c.labelAscii = IsSingleByteText(label) ? 1 : 0;
    c.state = state;
    parts.push_back(c);
  }
  void SetCase(const char* name, int caseNumber, int flagA = 0, int flagB = 0) {
    State().DiagramPartCases = {ThreeTerminalCase{name, caseNumber, flagA, flagB}};
  }
  // Leftmost column with a dark text pixel in the name's rows, or -1.
  int NameLeft() const {
    for (int x = 0; x < canvas.width; ++x)
      for (int y = kY - 28; y < kY - 13; ++y)
        if ((Pixel(x, y) & 0xFF) < 0x80) return x;
    return -1;
  }
  ComponentList parts;
};

TEST_F(PartSymbols, TwoTerminalKindsByLabelAndEnd) {
  AddPart("开关1", 1);
  struct Case {
    const char* label;
    int symbol;
  };
  const Case cases[] = {
      {"电源1∧", 1},       {"电源1∨", 2},       {"开关1∧", 4},     {"开关9∧", 3},
      {"电灯2∨", 32},      {"温变电灯1∧", 32},  {"电铃1∧", 33},    {"电阻1∨", 34},
      {"电阻测试1∧", 34},  {"电阻箱1∧", 35},    {"电动机1∨", 45},  {"理想电流计1∨", 47},
      {"电流计1∧", 46},    {"理想电流表2∧", 48}, {"电流表1∨", 49},  {"理想电压表1∨", 51},
      {"电压表2∧", 50},    {"电源1○", 0},       {"接线柱1∧", 0},   {"理想电流表1○", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SymbolFor(c.label), c.symbol) << c.label;
}

TEST_F(PartSymbols, MultimeterFollowsTheExperimentDial) {
  Component meter;
  meter.name = "多用表1";
  State().Experiment.EditParts().push_back(meter);
  State().MultimeterIndex = 1;
  const std::pair<int, int> dials[] = {{1, 52}, {2, 54}, {6, 54}, {7, 50}, {11, 50}, {16, 50}, {17, 48}, {20, 48}, {21, 0}};
  for (const auto& [dial, symbol] : dials) {
    State().Experiment.EditParts()[0].state = dial;
    EXPECT_EQ(SymbolFor("多用表1∧"), symbol) << dial;
  }
  State().Experiment.EditParts()[0].state = 12;
  EXPECT_EQ(SymbolFor("多用表1∨"), 51);
  // No multimeter on the experiment: the empty meter circle.
  State().MultimeterIndex = 0;
  EXPECT_EQ(SymbolFor("多用表1∨"), 53);
}

TEST_F(PartSymbols, DiodeByDiagramSource) {
  State().DiagramSource = 1;
  EXPECT_EQ(SymbolFor("二极管1∧"), 56);
  EXPECT_EQ(SymbolFor("二极管1∨"), 57);
  State().DiagramSource = 2;
  EXPECT_EQ(SymbolFor("二极管1∧"), 58);
  EXPECT_EQ(SymbolFor("二极管1∨"), 59);
}

TEST_F(PartSymbols, DoubleThrowSwitchByCaseStateAndSide) {
  struct Case {
    int caseNumber, flagA, flagB, state;
    const char* end;
    int thirdSide;
    const char* orientation;
    int symbol;
  };
  const Case cases[] = {
      {0, 0, 0, 0, "○", 0, "左", 5},  {0, 0, 0, 3, "○", 0, "右", 6},  {0, 0, 0, 3, "○", 1, "右", 9},
      {0, 0, 0, 1, "○", 1, "右", 10}, {0, 0, 0, 1, "○", 0, "", 0},    {0, 0, 0, 2, "○", 1, "", 8},
      {0, 0, 0, 4, "○", 0, "左", 0},  {1, 0, 0, 1, "∧", 0, "", 12},   {1, 0, 0, 3, "∨", 0, "", 13},
      {2, 1, 0, 1, "∧", 0, "", 15},   {2, 1, 0, 1, "∨", 0, "", 18},   {2, 0, 0, 1, "∨", 0, "", 19},
      {2, 0, 0, 0, "◎", 0, "", 0},    {3, 0, 0, 3, "∧", 0, "", 21},   {3, 0, 0, 2, "∨", 0, "", 22},
      {3, 0, 0, 7, "∨", 0, "", 23},   {4, 1, 0, 1, "∧", 1, "", 6},    {4, 0, 0, 1, "∨", 0, "", 7},
      {5, 0, 1, 1, "∨", 0, "", 29},   {5, 0, 0, 1, "∧", 0, "", 25},   {5, 0, 2, 1, "∧", 0, "", 0},
      {6, 0, 0, 3, "∧", 0, "", 31},   {6, 0, 0, 0, "∨", 0, "", 30},   {7, 0, 0, 0, "∧", 0, "", 0},
  };
  for (const Case& c : cases) {
    parts.clear();
    AddPart("双掷开关1", c.state);
    SetCase("双掷开关1", c.caseNumber, c.flagA, c.flagB);
    EXPECT_EQ(SymbolFor(Text("双掷开关1") + c.end, c.thirdSide, c.orientation), c.symbol)
        << "case " << c.caseNumber << " state " << c.state << " side " << c.thirdSide;
  }
  // Without a case record: case 0, so an unmatched switch shows its open picture.
  State().DiagramPartCases.clear();
  EXPECT_EQ(SymbolFor("双掷开关7○", 1), 8);
}

TEST_F(PartSymbols, RheostatByCaseOnly) {
  AddPart("变阻器1", 0);
  const std::tuple<int, const char*, int, int> cases[] = {
      {0, "○", 0, 36}, {0, "●", 1, 37}, {1, "∧", 0, 38}, {2, "∧", 0, 39}, {2, "∨", 0, 40}, {3, "∧", 0, 41},
      {3, "∨", 0, 42}, {4, "∨", 1, 36}, {5, "∧", 0, 43}, {6, "∨", 0, 44}, {5, "◎", 0, 0},
  };
  for (const auto& [caseNumber, end, side, symbol] : cases) {
    SetCase("变阻器1", caseNumber);
    EXPECT_EQ(SymbolFor(Text("变阻器1") + end, side), symbol) << caseNumber << " " << end;
  }
}

TEST_F(PartSymbols, NamePlacementAndSize) {
  AddPart("电灯1", 0, "L1");      // 2 bytes: 7 pixels left of x
  AddPart("电阻1", 0, "R12");     // 3 bytes: 10 pixels left
  AddPart("电铃1", 0, "电铃");    // 4 bytes, not single-byte: 9 points
  AddPart("电源1", 0, "电源");
  AddPart("变阻器1", 0, "R3");
  CanvasClear(canvas);
  DrawDiagramPart("电灯1∧", kX, kY, 0, "", parts);
  EXPECT_EQ(canvas.fontSize, 11);
  EXPECT_NEAR(NameLeft(), kX - 7, 2);
  CanvasClear(canvas);
  DrawDiagramPart("电阻1∧", kX, kY, 0, "", parts);
  EXPECT_NEAR(NameLeft(), kX - 10, 2);
  CanvasClear(canvas);
  DrawDiagramPart("电铃1∧", kX, kY, 0, "", parts);
  EXPECT_EQ(canvas.fontSize, 9);
  EXPECT_NEAR(NameLeft(), kX - 14, 2);
  // The power source writes no name.
  CanvasClear(canvas);
  DrawDiagramPart("电源1∧", kX, kY, 0, "", parts);
  EXPECT_TRUE(AllWhite(kX - 30, kY - 30, 60, 17));
  // A rheostat in case 0 with its lead up: the name moves 14 pixels further left.
  SetCase("变阻器1", 0);
  CanvasClear(canvas);
  DrawDiagramPart("变阻器1○", kX, kY, 0, "", parts);
  EXPECT_NEAR(NameLeft(), kX - 21, 2);
  // In case 0 a lead side other than 0 or 1 draws nothing at all.
  CanvasClear(canvas);
  DrawDiagramPart("变阻器1○", kX, kY, 2, "", parts);
  EXPECT_TRUE(AllWhite(0, 0, 200, 200));
}

}  // namespace

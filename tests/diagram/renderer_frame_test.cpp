// The element drawing: a real part's leads, third lead and symbol, the floating-piece marks
// (which net, which side, emptied once), and a kind mark without a layout.
#include <gtest/gtest.h>

#include "diagram/renderer.h"
#include "diagram_fixture.h"
#include "model/builder.h"

namespace {

using testbuild::Nets;

constexpr int kGrey = 0xC0C0C0;

Component Part(const char* name, const char* label = "", int state = 0) {
  Component c;
  c.name = name;
  c.label = label;
  c.state = state;
  return c;
}

class RendererFrame : public DiagramCanvasTest {
 protected:
  void DrawAt(const Text& label, int markStyle = 0, int thirdSide = 0, const Text& orientation = Text(), int x = 30,
              int y = 30, double w = 96, double h = 56) {
    DrawPseudoPart(label, floating, parts, pseudoParts, x, y, w, h, markStyle, thirdSide, orientation);
  }
  NetList floating;
  ComponentList parts = {Part("电灯1"), Part("电阻1"), Part("变阻器1"), Part("双掷开关1")};
  PseudoPartList pseudoParts = testbuild::DiagramPseudoParts();
};

TEST_F(RendererFrame, RealPartLeadsAndSymbolInAGridCell) {
  DrawAt("电灯1∧");
  // cx = 78, cy = 58: left lead 30..62, right lead 93..126, symbol over 61..94 x 46..69.
  EXPECT_TRUE(White(29, 58));
  for (int x : {30, 45, 60, 62, 93, 110, 126}) EXPECT_TRUE(Black(x, 58)) << x;
  EXPECT_TRUE(White(127, 58));
  EXPECT_EQ(SymbolAt(61, 46), 32);
  EXPECT_TRUE(AllWhite(30, 30, 96, 14));  // an empty name writes nothing
  EXPECT_TRUE(AllWhite(30, 60, 30, 26));
}

TEST_F(RendererFrame, ThirdLeadOnlyForATrueThreeTerminalPart) {
  State().DiagramPartCases = {ThreeTerminalCase{"变阻器1", 0, 0, 0}};
  DrawAt("变阻器1○", 0, 1);
  // From the bottom edge (y + H = 86) up to cy + 11 = 69.
  EXPECT_TRUE(Black(78, 86));
  EXPECT_TRUE(Black(78, 75));
  EXPECT_TRUE(White(78, 87));
  EXPECT_TRUE(White(78, 32));
  EXPECT_EQ(SymbolAt(61, 46), 37);

  CanvasClear(canvas);
  DrawAt("变阻器1○", 0, 0);
  EXPECT_TRUE(Black(78, 30));
  EXPECT_TRUE(Black(78, 40));
  EXPECT_TRUE(White(78, 29));
  EXPECT_TRUE(White(78, 80));
  EXPECT_EQ(SymbolAt(61, 46), 36);

  // Any other case: two leads only.
  CanvasClear(canvas);
  State().DiagramPartCases = {ThreeTerminalCase{"变阻器1", 2, 0, 0}};
  DrawAt("变阻器1∧", 0, 0);
  EXPECT_TRUE(White(78, 30));
  EXPECT_TRUE(White(78, 40));
  EXPECT_EQ(SymbolAt(61, 46), 39);
}

TEST_F(RendererFrame, GreyFlagAtTheFirstNamedTerminalThenTheNetIsEmptied) {
  // Net 2 holds both ends of the lamp; its "∨" comes first, on the side away from the entry.
  floating = Nets({{"电阻1∧", "开关1∨"}, {"x∧", "电灯1∨", "电灯1∧"}});
  DrawAt("电灯1∧", 0);
  EXPECT_EQ(floating[0].labels.size(), 2u);
  EXPECT_TRUE(floating[1].labels.empty());
  // X = cx + 3·(W/8) = 114: a grey stem from cy up to cy - 9, nothing at the entering side.
  for (int y = 49; y <= 58 - 1; ++y) EXPECT_EQ(Pixel(114, y), kGrey) << y;
  EXPECT_GT(CountColour(112, 45, 5, 5, kGrey), 0);   // the small circle
  EXPECT_GT(CountColour(112, 30, 14, 14, kGrey), 0);  // the number "2" 25 pixels above the wire
  EXPECT_EQ(CountColour(30, 30, 40, 28, kGrey), 0);
  EXPECT_EQ(canvas.penColour, 0);
  EXPECT_EQ(canvas.textColour, 0);
}

TEST_F(RendererFrame, OnlyThePartDrawnFirstShowsTheNumber) {
  floating = Nets({{"电灯1∨", "电阻1∧"}});
  DrawAt("电灯1∧", 0, 0, "", 30, 30);
  DrawAt("电阻1∧", 0, 0, "", 126, 30);
  EXPECT_TRUE(floating[0].labels.empty());
  EXPECT_GT(CountColour(30, 30, 96, 56, kGrey), 0);
  EXPECT_EQ(CountColour(126, 30, 96, 56, kGrey), 0);
}

TEST_F(RendererFrame, BlackDotAtTheBoxEdgeWithMarkStyleOne) {
  floating = Nets({{"电灯1∧"}});
  DrawAt("电灯1∧", 1);
  // X = cx - W/2 = 30: a filled dot in (28, 56)-(33, 61), the number 14 pixels above the wire.
  EXPECT_TRUE(Black(30, 58));
  EXPECT_TRUE(Black(29, 57));
  EXPECT_TRUE(Black(28, 58));
  EXPECT_EQ(CountColour(20, 30, 60, 60, kGrey), 0);
  EXPECT_GT(CountColour(28, 44, 10, 12, 0), 0);
  EXPECT_TRUE(floating[0].labels.empty());
  // Any other mark style draws no mark and keeps the net.
  floating = Nets({{"电灯1∨"}});
  CanvasClear(canvas);
  DrawAt("电灯1∧", 2);
  EXPECT_EQ(floating[0].labels.size(), 1u);
}

TEST_F(RendererFrame, ThreeTerminalMarksFollowOrientationAndThirdSide) {
  State().DiagramPartCases = {ThreeTerminalCase{"双掷开关1", 0, 0, 0}};
  // Without an orientation neither outer end gets a mark; the nets stay for later parts.
  floating = Nets({{"双掷开关1○"}, {"双掷开关1●"}});
  DrawAt("双掷开关1○", 0, 0, "");
  EXPECT_EQ(floating[0].labels.size(), 1u);
  EXPECT_EQ(floating[1].labels.size(), 1u);
  const std::vector<uint32_t> withNets = canvas.pixels;
  CanvasClear(canvas);
  NetList none;
  DrawPseudoPart("双掷开关1○", none, parts, pseudoParts, 30, 30, 96, 56, 0, 0, "");
  EXPECT_EQ(canvas.pixels, withNets);

  // "左": "○" hangs down on the left (X = 42), "●" stands up on the right (X = 114).
  CanvasClear(canvas);
  DrawAt("双掷开关1○", 0, 0, "左");
  EXPECT_TRUE(floating[0].labels.empty());
  EXPECT_TRUE(floating[1].labels.empty());
  EXPECT_EQ(Pixel(42, 64), kGrey);
  EXPECT_EQ(Pixel(114, 52), kGrey);
  EXPECT_EQ(Pixel(42, 52), 0xFFFFFF);

  // "◎" with the third lead down: a flag from cx at cy + H/3 = 76.
  CanvasClear(canvas);
  floating = Nets({{"电阻1∧", "双掷开关1◎"}});
  DrawAt("双掷开关1○", 0, 1, "右");
  EXPECT_TRUE(floating[0].labels.empty());
  EXPECT_EQ(Pixel(80, 76), kGrey);
  EXPECT_EQ(Pixel(87, 76), kGrey);
}

TEST_F(RendererFrame, PseudoPartWithoutALayoutLeavesItsBoxEmpty) {
  PseudoPart unknown;
  unknown.name = "拟组件2";
  unknown.kindMark = "Z";
  unknown.members = {"电灯1∧"};
  unknown.width = 1.0;
  unknown.height = 1.0;
  pseudoParts.push_back(unknown);
  DrawAt("拟组件2∧");
  EXPECT_TRUE(AllWhite(0, 0, 200, 120));
}

TEST_F(RendererFrame, LabelNamingNoRecordIsDrawnAsARealPart) {
  DrawAt("拟组件7∧");
  EXPECT_TRUE(Black(30, 58));
  EXPECT_TRUE(Black(126, 58));
  EXPECT_TRUE(AllWhite(64, 46, 28, 24));  // no symbol: its kind is none
}

}  // namespace

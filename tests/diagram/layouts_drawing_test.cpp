// The layouts drawn for real: nested elements recurse through the element drawing onto the
// diagram canvas.
#include "diagram_fixture.h"
#include "layout_bench.h"

namespace {

class LayoutDrawing : public DiagramCanvasTest {};

TEST_F(LayoutDrawing, ASeriesOfAParallelGroupAndAPartReachesTheCanvas) {
  LayoutBench bench;
  Text group = bench.Add("|", {"R1∧", "R2∧"}, 1.5, 2.0);
  Text chain = bench.Add("-", {group + "∧", "R3∧"}, 2.5, 2.0);
  DrawPseudoPart(chain + "∧", bench.nets, bench.parts, bench.records, 30, 30, 240.0, 112.0, 0, 0, Text());
  EXPECT_TRUE(Black(40, 86));    // the group's left lead
  EXPECT_TRUE(Black(54, 70));    // its left bus, from 58 to 114
  EXPECT_TRUE(Black(150, 100));  // its right bus
  EXPECT_TRUE(White(54, 50));
  EXPECT_TRUE(Black(52, 86));    // the junction dot, 5 pixels across
  EXPECT_TRUE(Black(56, 86));
  EXPECT_TRUE(Black(60, 58));    // R1's left lead, at the middle of the upper row
  EXPECT_TRUE(Black(180, 86));   // R3's left lead, in the chain's second box
}

}  // namespace

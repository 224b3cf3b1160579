// Worked pictures of the single three-terminal kinds and the pair kinds, pixel for pixel, and
// the tests, fillers and wider-column cases that change a picture.
#include <gtest/gtest.h>

#include "layout_bench.h"
#include "platform/numbers.h"

namespace {

using Steps = std::vector<LayoutStep>;

TEST(SingleLayouts, WorkedOneRowPictureAndItsMirror) {
  LayoutBench bench;
  Text alpha = bench.Add("α", {"P1○", "R1∧"}, 2.75, 1.25, {"左"});
  EXPECT_EQ(bench.Record(alpha + "∧", 30, 30, 264, 70),
            (Steps{Pen(0), HL(30, 54, 65), VL(54, 65, 33), Drawn("P1○", 78, 37, 96, 56, "左"), HL(54, 126, 33),
                   VL(126, 33, 37), Drawn("R1∧", 174, 37, 96, 56), HL(270, 294, 65), VL(78, 65, 96),
                   VL(270, 65, 96), HL(78, 270, 96), Pen(5), Dot(270, 65), Pen(0)}));
  Steps down = OnlyOf(bench.Record(alpha + "∨", 30, 30, 264, 70), LayoutStepKind::kDraw);
  EXPECT_EQ(down, (Steps{Drawn("R1∨", 54, 37, 96, 56), Drawn("P1○", 150, 37, 96, 56, "右")}));
  // An empty orientation stays empty.
  Text plain = bench.Add("α", {"P1○", "R1∧"}, 2.75, 1.25);
  EXPECT_EQ(OnlyOf(bench.Record(plain + "∨", 30, 30, 264, 70), LayoutStepKind::kDraw)[1].orientation, "");
  EXPECT_TRUE(bench.Record(alpha + "○", 30, 30, 264, 70).empty());
}

TEST(SingleLayouts, OneRowWithoutEntryStubAndTwoRowsWithAWiderColumn) {
  LayoutBench bench;
  Text gamma = bench.Add("γ", {"P1○", "R1∧"}, 2.25, 1.25, {"左"});
  Steps up = bench.Record(gamma + "∧", 30, 30, 216, 70);
  EXPECT_EQ(up[0], Pen(0));
  EXPECT_EQ(up[1], Drawn("P1○", 30, 37, 96, 56, "左"));
  EXPECT_EQ(bench.Record(gamma + "●", 30, 30, 216, 70), (Steps{Pen(0)}));
  // "ζ" with M2 wider than M3: M3 is widened to the column, both rows end at the far vertical.
  Text wide = bench.Sized(2.0, 1.0);
  Text zeta = bench.Add("ζ", {"P1○", wide + "∧", "R3∧"}, 3.5, 2.0, {"左"});
  Steps draws = OnlyOf(bench.Record(zeta + "∧", 30, 30, 336, 112), LayoutStepKind::kDraw);
  EXPECT_EQ(draws, (Steps{Drawn("P1○", 54, 86, 96, 56, "左"), Drawn("R3∧", 150, 30, 192, 56),
                          Drawn(wide + "∧", 150, 86, 192, 56)}));
}

TEST(SingleLayouts, WorkedLadderTopRailAndRaisedTopPictures) {
  LayoutBench bench;
  Text star = bench.Add("☆", {"P1○", "R2∧", "R3∧"}, 3.5, 2.0, {"右"});
  EXPECT_EQ(bench.Record(star + "∧", 30, 30, 336, 112),
            (Steps{Pen(0), HL(30, 54, 86), HL(366, 342, 86), VL(54, 58, 114), VL(342, 58, 114),
                   Drawn("R2∧", 54, 30, 96, 56), Drawn("P1○", 150, 86, 96, 56, "右"), Drawn("R3∧", 246, 30, 96, 56),
                   HL(150, 246, 58), HL(54, 150, 114), HL(342, 246, 114), VL(198, 58, 86), Pen(5), Dot(54, 86),
                   Dot(342, 86), Dot(198, 58), Pen(0)}));
  Text rail = bench.Add("≮", {"P1○", "R2∧", "R3∧"}, 2.5, 2.125, {"左"});
  EXPECT_EQ(bench.Record(rail + "∧", 30, 30, 240, 119),
            (Steps{Pen(0), HL(30, 54, 89), HL(270, 246, 89), VL(54, 65, 121), VL(246, 37, 121),
                   Drawn("P1○", 54, 37, 96, 56, "左"), Drawn("R2∧", 54, 93, 96, 56), Drawn("R3∧", 150, 93, 96, 56),
                   HL(102, 246, 37), VL(150, 65, 121), Pen(5), Dot(54, 89), Dot(246, 89), Dot(150, 121), Pen(0)}));
  // Entered at "∨" the rail runs leftwards to the near vertical.
  EXPECT_EQ(bench.Record(rail + "∨", 30, 30, 240, 119)[8], HL(54, 198, 37));
  Text raised = bench.Add("∝", {"P1○", "R2∧", "R3∧", "R4∧"}, 2.5, 3.0, {"左"});
  EXPECT_EQ(bench.Record(raised + "∧", 30, 30, 240, 168),
            (Steps{Pen(0), HL(30, 54, 114), HL(270, 246, 114), VL(54, 114, 170), VL(246, 58, 170),
                   Drawn("R3∧", 54, 142, 96, 56), Drawn("P1○", 54, 86, 96, 56, "左"), Drawn("R4∧", 150, 142, 96, 56),
                   Drawn("R2∧", 150, 30, 96, 56), HL(102, 150, 58), VL(102, 58, 86), VL(150, 114, 170), Pen(5),
                   Dot(54, 114), Dot(246, 114), Dot(150, 170), Pen(0)}));
}

TEST(SingleLayouts, RaisedTopChoosesTheNearVerticalByWhichMiddleLiesHigher) {
  LayoutBench bench;
  Text tall = bench.Sized(1.0, 2.0);
  // M1 one cell taller: 56 + 56 = 112 <= H/2 = 112 still holds.
  Text tallM1 = bench.Add("∝", {tall + "○", "R2∧", "R3∧", "R4∧"}, 2.5, 4.0, {"左"});
  Steps a = bench.Record(tallM1 + "∧", 30, 30, 240, 224);
  EXPECT_EQ(a[3], VL(54, 142, 226));
  EXPECT_EQ(a[13], Dot(54, 142));
  // M2 two cells tall: 112 + 28 = 140 > 112, so the vertical starts at the wire and the dot
  // moves to the middle of M1's row.
  Text tallM2 = bench.Add("∝", {"P1○", tall + "∧", "R3∧", "R4∧"}, 2.5, 4.0, {"左"});
  Steps b = bench.Record(tallM2 + "∧", 30, 30, 240, 224);
  EXPECT_EQ(b[3], VL(54, 142, 226));
  EXPECT_EQ(b[13], Dot(54, 170));
  Steps c = bench.Record(tallM2 + "∨", 30, 30, 240, 224);
  EXPECT_EQ(c[4], VL(246, 142, 226));
  EXPECT_EQ(c[14], Dot(246, 170));
}

TEST(SingleLayouts, LadderWithTheLowerMemberWiderThanTheUpperStillCloses) {
  LayoutBench bench;
  Text wide = bench.Sized(2.0, 1.0);
  Text ladder = bench.Add("△", {"P1○", wide + "∧", "R3∧", "R4∧"}, 4.5, 2.0, {"左"});
  Steps up = bench.Record(ladder + "∧", 30, 30, 432, 112);
  EXPECT_EQ(OnlyOf(up, LayoutStepKind::kDraw),
            (Steps{Drawn("R3∧", 54, 30, 192, 56), Drawn(wide + "∧", 54, 86, 192, 56),
                   Drawn("P1○", 246, 86, 96, 56, "左"), Drawn("R4∧", 342, 30, 96, 56)}));
  EXPECT_EQ(up[9], HL(246, 342, 58));   // the top wire over M1
  EXPECT_EQ(up[11], VL(294, 58, 86));   // into M1's third terminal
  EXPECT_EQ(up[15], Dot(294, 58));
  Steps down = OnlyOf(bench.Record(ladder + "∨", 30, 30, 432, 112), LayoutStepKind::kDraw);
  EXPECT_EQ(down[2], Drawn("R3∨", 246, 30, 192, 56));  // reaches the far rail at 438
}

TEST(PairLayouts, RaisedMemberAndItsWholePixelLeftEdges) {
  LayoutBench bench;
  Text nu = bench.Add("ν", {"P1○", "R2∧", "P3●"}, 3.5, 2.0, {"左", "右"});
  Steps up = bench.Record(nu + "∧", 30, 30, 336, 112);
  EXPECT_EQ(OnlyOf(up, LayoutStepKind::kDraw),
            (Steps{Drawn("P1○", 54, 86, 96, 56, "左"), Drawn("R2∧", 150, 30, 96, 56), Drawn("P3●", 246, 86, 96, 56, "右")}));
  EXPECT_EQ(up.back(), HL(150, 246, 114));
  EXPECT_EQ(up[7], HL(102, 150, 58));
  // With x + cw/4 = 54.7 the third-terminal line stands at 54 + w1/2, not 54.7 + w1/2.
  double cw = 98.8, W = 3.5 * cw;
  Steps shifted = bench.Record(nu + "∧", 30, 30, W, 112);
  int expected = ToInt(ToInt(30 + cw / 4) + cw / 2);
  ASSERT_NE(expected, ToInt(30 + cw / 4 + cw / 2));
  EXPECT_EQ(shifted[6], VL(expected, 58, 86));
  // "∨": B first at x + cw/4, orientations swapped.
  EXPECT_EQ(OnlyOf(bench.Record(nu + "∨", 30, 30, 336, 112), LayoutStepKind::kDraw)[0],
            Drawn("P3●", 54, 86, 96, 56, "左"));
  // "θ" and "μ" leave the pen alone and draw nothing for another end.
  Text theta = bench.Add("θ", {"P1○", "P2●"}, 2.0, 1.125, {"左", "左"});
  for (const LayoutStep& s : bench.Record(theta + "∧", 30, 30, 192, 63)) EXPECT_NE(s.kind, LayoutStepKind::kPenWidth);
  EXPECT_TRUE(bench.Record(theta + "◎", 30, 30, 192, 63).empty());
  EXPECT_EQ(bench.Record(nu + "◎", 30, 30, 336, 112), (Steps{Pen(0), HL(30, 54, 86), HL(366, 342, 86)}));
}

TEST(PairLayouts, TopWireKindsAndTheirFiller) {
  LayoutBench bench;
  Text eta = bench.Add("η", {"P1○", "P2●"}, 3.0, 1.25, {"左", "右"});
  EXPECT_EQ(bench.Record(eta + "∧", 30, 30, 288, 70),
            (Steps{Pen(0), HL(30, 54, 65), HL(318, 294, 65), VL(54, 65, 37), VL(294, 65, 37),
                   Drawn("P1○", 78, 37, 96, 56, "左"), Drawn("P2●", 174, 37, 96, 56, "右"), HL(54, 126, 37),
                   HL(294, 222, 37), VL(78, 65, 96), VL(270, 65, 96), HL(78, 270, 96)}));
  // "ρ" with its bottom member wider than the row: the filler closes the gap on the side the
  // row does not start from; with a bottom member no wider it has length zero.
  Text wide = bench.Sized(4.0, 1.0);
  Text rho = bench.Add("ρ", {"P1○", "R2∧", wide + "∧", "P4●"}, 5.0, 2.125, {"左", "右"});
  EXPECT_EQ(bench.Record(rho + "∧", 30, 30, 480, 119)[11], HL(462, 366, 65));
  EXPECT_EQ(bench.Record(rho + "∨", 30, 30, 480, 119)[11], HL(78, 174, 65));
  Text fits = bench.Add("ρ", {"P1○", "R2∧", "R3∧", "P4●"}, 4.0, 2.125, {"左", "右"});
  EXPECT_EQ(bench.Record(fits + "∧", 30, 30, 384, 119)[11], HL(366, 366, 65));
  // "κ" entered at "∨": B at x + cw/4, the margin at A's side cw/2.
  Text kappa = bench.Add("κ", {"P1○", "P2●"}, 2.75, 2.125, {"左", "右"});
  EXPECT_EQ(OnlyOf(bench.Record(kappa + "∨", 30, 30, 264, 119), LayoutStepKind::kDraw),
            (Steps{Drawn("P2●", 54, 93, 96, 56, "左"), Drawn("P1○", 150, 37, 96, 56, "右")}));
}

TEST(PairLayouts, TwoRowsBetweenEndRails) {
  LayoutBench bench;
  Text ve = bench.Add("в", {"P1○", "R2∧", "R3∧", "P4●"}, 2.5, 2.0, {"左", "右"});
  EXPECT_EQ(bench.Record(ve + "∧", 30, 30, 240, 112),
            (Steps{Pen(0), HL(30, 54, 86), HL(270, 246, 86), VL(54, 58, 114), VL(246, 58, 114),
                   Drawn("R2∧", 54, 30, 96, 56), Drawn("P1○", 150, 30, 96, 56, "左", 1), Drawn("R3∧", 54, 86, 96, 56),
                   Drawn("P4●", 150, 86, 96, 56, "右"), Pen(5), Dot(54, 86), Dot(246, 86), Pen(0)}));
  EXPECT_EQ(bench.Record(ve + "○", 30, 30, 240, 112), (Steps{Pen(0), HL(30, 54, 86), HL(270, 246, 86)}));
  // "а" at "∨": A and B at x + cw/4, M2 to their right, the lower wire from the right rail.
  Text a = bench.Add("а", {"P1○", "R2∧", "P3●"}, 2.5, 2.0, {"左", "右"});
  Steps down = bench.Record(a + "∨", 30, 30, 240, 112);
  EXPECT_EQ(OnlyOf(down, LayoutStepKind::kDraw),
            (Steps{Drawn("R2∨", 150, 30, 96, 56), Drawn("P1○", 54, 30, 96, 56, "右", 1), Drawn("P3●", 54, 86, 96, 56, "左")}));
  EXPECT_EQ(down[8], HL(246, 150, 114));
  // "г" at "∨" draws its upper wire before any member.
  Text ge = bench.Add("г", {"P1○", "R2∧", "R3∧", "P4●"}, 3.5, 2.0, {"左", "右"});
  EXPECT_EQ(bench.Record(ge + "∨", 30, 30, 336, 112)[5], HL(54, 150, 58));
}

TEST(PairLayouts, ThreeRowsWithAMiddleLink) {
  LayoutBench bench;
  Text yo = bench.Add("ё", {"P1○", "R2∧", "P3●"}, 3.5, 3.0, {"左", "右"});
  EXPECT_EQ(bench.Record(yo + "∧", 30, 30, 336, 168),
            (Steps{Pen(0), HL(30, 54, 114), HL(366, 342, 114), VL(54, 58, 170), VL(342, 58, 170),
                   Drawn("P1○", 54, 30, 96, 56, "左", 1), HL(150, 342, 58), VL(102, 86, 114), HL(102, 150, 114),
                   Drawn("R2∧", 150, 86, 96, 56), HL(294, 246, 114), VL(294, 142, 114), Drawn("P3●", 246, 142, 96, 56, "右"),
                   HL(54, 246, 170), Pen(5), Dot(54, 114), Dot(342, 114), Pen(0)}));
  // "й", "к" and "л" draw nothing at all for another end; the others their stubs.
  for (const char* kind : {"й", "к", "л"}) {
    Text e = bench.Add(kind, {"P1○", "R2∧", "R3∧", "R4∧", "R5∧", "R6∧", "P7●"}, 6.0, 3.0, {"左", "右"});
    EXPECT_TRUE(bench.Record(e + "◎", 30, 30, 576, 168).empty()) << kind;
  }
  EXPECT_EQ(bench.Record(yo + "◎", 30, 30, 336, 168).size(), 3u);
}

TEST(PairLayouts, ThreeRowFillersOnlyWhenARowIsNarrowerThanItsColumn) {
  LayoutBench bench;
  auto fillerAtTop = [&](double u5) {
    Text m5 = bench.Sized(u5, 1.0);
    Text ka = bench.Add("к", {"P1○", "R2∧", "R3∧", "R4∧", m5 + "∧", "P6●"}, 0.5 + std::max(u5, 2.0) + 2.0, 3.0,
                        {"左", "右"});
    double W = 96.0 * (0.5 + std::max(u5, 2.0) + 2.0);
    int count = 0;
    for (const LayoutStep& s : bench.Record(ka + "∧", 30, 30, W, 168))
      if (s.kind == LayoutStepKind::kHLine && s.c == 58) ++count;
    return count;
  };
  EXPECT_EQ(fillerAtTop(3.0), 1);           // M5 wider than M3 and A together
  EXPECT_EQ(fillerAtTop(2.0), 0);           // equal
  EXPECT_EQ(fillerAtTop(2.0 + 5e-10), 0);   // equal within 1e-7
  // "з": the bottom filler entering at "∧" only when M2 and B are narrower than M4.
  Text m4 = bench.Sized(3.0, 1.0);
  Text ze = bench.Add("з", {"P1○", "R2∧", "R3∧", m4 + "∧", "P5●"}, 5.5, 3.0, {"左", "右"});
  Steps up = bench.Record(ze + "∧", 30, 30, 528, 168);
  EXPECT_EQ(up[up.size() - 5], HL(438, 534, 170));
}

TEST(PairLayouts, SecondElementRaised) {
  LayoutBench bench;
  Text em = bench.Add("м", {"P1○", "P2●"}, 2.5, 2.125, {"左", "右"});
  EXPECT_EQ(bench.Record(em + "∧", 30, 30, 240, 119),
            (Steps{Pen(0), HL(30, 54, 89), HL(270, 246, 89), VL(54, 37, 121), VL(246, 65, 121),
                   Drawn("P1○", 54, 93, 96, 56, "左"), HL(150, 246, 121), VL(102, 65, 93), HL(102, 150, 65),
                   Drawn("P2●", 150, 37, 96, 56, "右"), HL(54, 198, 37), Pen(5), Dot(54, 89), Dot(246, 89), Pen(0)}));
  // "п": B high (h2 + h3/2 <= H/2) starts the rail at B's far end and puts the dot at the
  // element's wire; B lower moves both. Equality within 1e-7 counts as high.
  Text tall = bench.Sized(1.0, 2.0);
  Text high = bench.Add("п", {"P1○", "R2∧", "P3●"}, 2.5, 3.0, {"左", "右"});
  Steps h = bench.Record(high + "∧", 30, 30, 240, 168);
  EXPECT_EQ(h[4], VL(246, 114, 170));
  EXPECT_EQ(h[15], Dot(246, 114));
  Text low = bench.Add("п", {"P1○", tall + "∧", "P3●"}, 2.5, 4.0, {"左", "右"});
  Steps l = bench.Record(low + "∧", 30, 30, 240, 224);
  EXPECT_EQ(l[4], VL(246, 142, 226));
  EXPECT_EQ(l[15], Dot(246, 170));
  Steps ld = bench.Record(low + "∨", 30, 30, 240, 224);
  EXPECT_EQ(ld[3], VL(54, 226, 142));
  EXPECT_EQ(ld[14], Dot(54, 170));
}

}  // namespace

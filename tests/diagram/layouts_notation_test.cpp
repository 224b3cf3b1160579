// The layout notation's reader and evaluator: every table reads, what it refuses, and how
// it computes and truncates.
#include <gtest/gtest.h>

#include "layout_bench.h"

namespace {

TEST(LayoutNotation, EveryTableReadsAndNoKindIsHeldTwice) {
  // Every reading error of the tables is reported as a separate failure.
  std::vector<std::string> errors = LayoutTextErrors();
  for (const std::string& error : errors) ADD_FAILURE() << error;
  std::vector<Text> kinds = LayoutTextKinds();
  // A kind read from the notation must not also be one of the kinds with a coded layout.
  for (const Text& coded : CodedLayoutKinds())
    for (const Text& kind : kinds) EXPECT_NE(kind, coded) << Cp936ToUtf8(kind);
}

TEST(LayoutNotation, RefusesWhatItDoesNotUnderstand) {
  struct Case {
    const char8_t* text;
    const char* what;
  };
  // Each text breaks exactly one rule of the reader or evaluator.
  const Case cases[] = {
      {u8"HL(x, y)", "a line with two coordinates"},
      {u8"HL(x, x + Wq, y)", "an unknown name"},
      {u8"Entering \"∧\":\nA = 1\nEntering \"∨\":\nHL(A, x, y)", "a name of another branch"},
      {u8"Draw(L; x, y; W, H)", "a Draw of something not a member"},
      {u8"Draw(M1; x, y; W, H; O1; 2)", "a third side of 2"},
      {u8"Draw(M1; x, y; W, H; \"上\")", "an orientation literal"},
      {u8"Draw(M1; x, y, W, H)", "a Draw without its size part"},
      {u8"VL(x, (y, H)", "an unclosed parenthesis"},
      {u8"Dot(x, ⌊y)", "an unclosed floor"},
      {u8"If x = y: HL(x, x, y)", "a condition without a comparison"},
      {u8"Only if x < y HL(x, x, y)", "a condition without its colon"},
      {u8"pen width five", "a pen width in words"},
      {u8"Circle(x, y)", "an unknown statement"},
      {u8"max(1, 2) = 3", "an assignment to an expression"},
      {u8"cw = 3", "an assignment to a frame quantity"},
      {u8"A = max(1, 2, 3, 4, 5, 6)", "max of six values"},
      {u8"Entering \"≡\":", "an entering end that is no end mark"},
      {u8"`thirdSide` 2, `orientation` \"左\":", "a third side of 2 in a header"},
      {u8"HL(x, x + 2 2, y)", "two numbers in a row"},
  };
  LayoutBench bench;
  // The "test" element has one member, so M1 resolves to R1 and M2 names nothing.
  Text element = bench.Add("test", {"R1∧"}, 1.0, 1.0);
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    std::vector<LayoutStep> steps = bench.RecordEntry(LayoutText{"test", c.text}, element + "∧", 0, 0, 96, 56, &errors);
    // Exactly one error is reported, and an entry with an error records no steps at all.
    EXPECT_EQ(errors.size(), 1u) << c.what;
    EXPECT_TRUE(steps.empty()) << c.what;
  }
}

TEST(LayoutNotation, ComputesAsWrittenAndTruncatesAtEveryCall) {
  // x = 10, y = 20, W = 100, H = 50, U = 3, V = 2: cw = 100/3, ch = 25.
  LayoutBench bench;
  // M2 is two cells by one and a half. R1 counts one cell, as the w1 + w2 check shows.
  Text m2 = bench.Sized(2.0, 1.5);
  Text element = bench.Add("test", {"R1∧", m2 + "∧"}, 3.0, 2.0, {"左"});
  const LayoutText entry{"test", u8R"(
A = 3cw/4 + 0.5; B = max(1, 1 + 1e-8)
1. HL(x + A, x − cw, −2.7)
2. VL(w1 + w2, h1 + h2, u2·v2)
3. Dot(⌊x + cw/4⌋ + cw/4, 7·(ch/8))
4. Draw(M2; x + cw/4, y + 0.9; w2, h2; swap(O1); 1)
5. HL(X2 + 0.6, Y2 + 0.6, B·1e8)
6. Pen width 5.
)"};
  std::vector<std::string> errors;
  std::vector<LayoutStep> steps = bench.RecordEntry(entry, element + "∧", 10, 20, 100.0, 50.0, &errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  double cw = 100.0 / 3.0;
  // Every call argument is truncated towards zero. A = 25.5 gives 35.5, which becomes 35, and x −
  // cw = −23.33 becomes −23. The floored 18 plus 8.33 becomes 26, and 7·3.125 = 21.875 becomes 21.
  // A Draw truncates only its position (18.33 and 20.9 become 18 and 20), keeps its size as
  // computed, and swap turns "左" into "右".
  std::vector<LayoutStep> expected = {
      HL(10 + 25 + 0, static_cast<int>(10 - cw), -2),  // 3cw/4 = 25 exactly; −2.7 truncates to −2
      VL(static_cast<int>(cw + 2 * cw), 25 + 37, 3),   // w1 + w2, h1 + h2 = 25 + 37.5, u2·v2
      Dot(static_cast<int>(static_cast<int>(10 + cw / 4) + cw / 4), 21),
      Drawn(m2 + "∧", 18, 20, 2 * cw, 37.5, "右", 1),
      HL(18, 20, 100000000),  // whole-pixel X2 and Y2; max keeps its first value within 1e-7
      Pen(5),
  };
  EXPECT_EQ(steps, expected);
}

// Comparisons treat values within 1e-7 as equal, so 1 + 5e-8 equals 1 while 1 + 2e-7 exceeds it.
TEST(LayoutNotation, ConditionsUseTheToleranceAndChooseTheirStatements) {
  LayoutBench bench;
  Text element = bench.Add("test", {"R1∧"}, 1.0, 1.0);
  const LayoutText entry{"test", u8R"(
1. If 1 + 5e-8 ≤ 1: HL(1, 1, 1); HL(2, 2, 2). Otherwise: HL(3, 3, 3)
2. if 1 < 1 + 5e-8: HL(4, 4, 4); otherwise HL(5, 5, 5); HL(6, 6, 6)
3. Only if 1 + 2e-7 > 1: HL(7, 7, 7); HL(8, 8, 8)
4. only if 1 >= 1 + 5e-8: HL(9, 9, 9)
5. Dot(0, 0); If 2 > 1: Dot(1, 1)
)"};
  std::vector<std::string> errors;
  std::vector<LayoutStep> steps = bench.RecordEntry(entry, element + "∧", 0, 0, 96, 56, &errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  std::vector<LayoutStep> expected = {HL(1, 1, 1), HL(2, 2, 2), HL(5, 5, 5), HL(6, 6, 6), HL(7, 7, 7),
                                      HL(8, 8, 8), HL(9, 9, 9), Dot(0, 0),   Dot(1, 1)};
  EXPECT_EQ(steps, expected);
}

TEST(LayoutNotation, SectionsFollowTheEnteringEndAndTheThirdSideWithOrientation) {
  LayoutBench bench;
  Text element = bench.Add("test", {"R1∧"}, 1.0, 1.0);
  // The Before and After sections always run, and the entering sections only for their own end
  // mark. A header naming a third side and an orientation runs only when both match the call.
  // Remarks in parentheses and backquotes are accepted.
  const LayoutText entry{"test", u8R"(
Before the test of E:
Dot(1, 0)
Entering "∧" (with a remark):
Dot(2, 0)
Entering "∨":
Dot(3, 0)
`thirdSide` 1, `orientation` "右":
Dot(4, 0)
thirdSide 0, orientation "左":
Dot(5, 0)
After the test of E:
Dot(6, 0)
)"};
  struct Case {
    const char* end;
    std::vector<LayoutStep> expected;
  };
  // "○" matches neither entering section.
  const Case cases[] = {{"∧", {Dot(1, 0), Dot(2, 0), Dot(5, 0), Dot(6, 0)}},
                        {"∨", {Dot(1, 0), Dot(3, 0), Dot(5, 0), Dot(6, 0)}},
                        {"○", {Dot(1, 0), Dot(5, 0), Dot(6, 0)}}};
  for (const Case& c : cases) {
    // The bench's RecordEntry passes third side 0 and an empty orientation; run it by hand
    // with "左" for the header.
    std::vector<LayoutStep> steps;
    Text label = element + c.end, orientation = "左";
    // The call carries third side 0 with "左", so only the second header's section runs.
    LayoutCall call{label, bench.nets, bench.parts, bench.records, bench.RecordOf(label), 0, 0, 96, 56, 0, 0,
                    orientation};
    SetLayoutRecording(&steps);
    // The entry runs without error and returns true.
    EXPECT_TRUE(RunLayoutEntry(entry, call));
    SetLayoutRecording(nullptr);
    EXPECT_EQ(steps, c.expected) << c.end;
  }
}

TEST(LayoutNotation, AMemberTheRecordLacksIsNotDrawnAndCountsOneUnit) {
  LayoutBench bench;
  Text element = bench.Add("test", {"R1∧"}, 2.0, 1.0);
  // The record lists only R1, so M2 is skipped. w2 still counts one cell, 192/2 = 96, and X2 is
  // where M2 would start, x + w1 = 96, which gives HL(96, 96, 0).
  const LayoutText entry{"test", u8R"(
Draw(M1; x, y; w1, h1; O1)
Draw(opp(M2); x + w1, y; w2, h2; O2)
HL(X2, x + w2, y)
)"};
  std::vector<LayoutStep> steps = bench.RecordEntry(entry, element + "∧", 0, 0, 192, 56);
  std::vector<LayoutStep> expected = {Drawn("R1∧", 0, 0, 96, 56), HL(96, 96, 0)};
  EXPECT_EQ(steps, expected);
}

}  // namespace

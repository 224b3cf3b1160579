#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/numbers.h"
#include "platform/text.h"

TEST(ToText, RealsAsThePartsWriteThem) {
  struct Case { double v; const char* text; };
  const Case cases[] = {
      {0.5, "0.5"}, {1.0 / 3.0, "0.3333333333333"}, {0.00002, "2e-005"},
      {160.92552325845, "160.9255232585"}, {9.9999999999999e-5, "0.0001"}, {-0.0, "0"},
      {1e13, "1e+013"}, {3880.9714738915, "3880.971473892"}, {9999999999999.5, "1e+013"},
      {0.00001, "1e-005"}, {-1e-8, "-1e-008"}, {6.0, "6"}, {-12.0, "-12"}, {120.0, "120"},
      {91929394959.0, "91929394959"}, {0.0001, "0.0001"}, {1234567.5, "1234567.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToText(c.v), c.text) << c.v;
  EXPECT_EQ(ToText(42), "42");
  EXPECT_EQ(ToText(-7), "-7");
  EXPECT_EQ(TruthText(true), "真");
  EXPECT_EQ(TruthText(false), "假");
}

TEST(ToText, NonFiniteNeverCrashes) {
  EXPECT_EQ(ToText(std::nan("")), "NaN");
  EXPECT_EQ(ToText(std::numeric_limits<double>::infinity()), "Infinity");
}

TEST(ToNumber, Parsing) {
  struct Case { const char* text; double v; };
  const Case cases[] = {
      {"  １２.5e1x", 125}, {"abc", 0}, {"1d2", 100}, {"-.5", -0.5}, {"", 0},
      {"3.5.1", 3.5}, {"2e", 2}, {"+7", 7}, {"1E-3", 0.001}, {"－３", -3}, {"12abc", 12},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ToNumber(c.text), c.v) << c.text;
}

TEST(Rounding, WholeAndDecimals) {
  EXPECT_DOUBLE_EQ(RoundNumber(2.675, 2), 2.68);
  EXPECT_DOUBLE_EQ(RoundNumber(1.005, 2), 1.01);
  EXPECT_DOUBLE_EQ(RoundNumber(-2.5), -3);
  EXPECT_DOUBLE_EQ(RoundNumber(2.4), 2);
  EXPECT_EQ(FloorToInt(2.9999999999995), 3);
  EXPECT_EQ(FloorToInt(-1.5), -2);
  EXPECT_EQ(FloorToInt(-2.0000000000001), -3);
  EXPECT_EQ(FloorToInt(-2.9999999999995), -3);
  EXPECT_EQ(ToInt(-2.7), -2);
  EXPECT_EQ(ToInt(2.7), 2);
}

TEST(Rounding, SaturatesAndNaNIsZero) {
  EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt(-1e30), std::numeric_limits<int>::min());
  EXPECT_EQ(FloorToInt(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(FloorToInt(std::nan("")), 0);
}

// Drawing positions: FloorToInt's floor in 64 bits, held within what the canvas takes.
TEST(Rounding, FloorPositionFloorsIn64BitsAndHoldsToTheCanvasRange) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    long long position;
  } cases[] = {
      {2.9999999999995, 3},   {-2.9999999999995, -3},   {-1.5, -2},           {7.0, 7},
      {2147483647.5, 2147483647LL},                      {2147483648.0, 2147483648LL},
      {-2147483648.5, -2147483649LL},                    {-6442450941.5, -6442450942LL},
      {1099511627776.0, 1LL << 40},                      {1e300, 1LL << 40},   {-kInf, -(1LL << 40)},
      {kInf, 1LL << 40},      {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FloorPosition(c.value), c.position) << c.value;
  // Within the int range it is FloorToInt.
  for (double v : {-2147483648.0, -12.25, 0.5, 2147483646.75}) EXPECT_EQ(FloorPosition(v), FloorToInt(v)) << v;
}

TEST(Comparisons, Tolerance) {
  EXPECT_TRUE(RealEqual(1.0, 1.00000005));
  EXPECT_FALSE(RealLess(1.0, 1.00000005));
  EXPECT_TRUE(RealLess(1.0, 1.0000002));
  EXPECT_TRUE(RealGreaterEq(1.0, 1.00000005));
  EXPECT_TRUE(RealNotEqual(0.0, 2e-7));
}

TEST(Random, SameSequenceEveryStartAndInRange) {
  ResetRandomGenerator();
  int first[5];
  for (int& v : first) {
    v = GetRandomNumber(1, 8);
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 8);
  }
  ResetRandomGenerator();
  for (int v : first) EXPECT_EQ(GetRandomNumber(1, 8), v);
  SetRandomSource([](int lo, int) { return lo; });
  EXPECT_EQ(GetRandomNumber(3, 9), 3);
  SetRandomSource(nullptr);
}

TEST(TextOps, BytesAndWholeCharacters) {
  EXPECT_EQ(TextLength("电源1"), 5);
  EXPECT_EQ(TextLeft("电源1", 2), "电");
  EXPECT_EQ(TextRight("电源1∧", 2), "∧");
  EXPECT_EQ(TextMid("abcdef", 2, 3), "bcd");
  EXPECT_EQ(TextMid("abcdef", 5), "ef");
  EXPECT_EQ(TextMid("abc", 9), "");
  EXPECT_EQ(FindText("啊你", "∧"), -1);  // A1 C4 lies across two characters
  EXPECT_EQ(FindText("电灯1∧", "∧"), 6);
  EXPECT_EQ(FindText("abcabc", "c", 4), 6);
  EXPECT_EQ(FindText("abc", ""), -1);
  EXPECT_EQ(ReplaceText("aBc", "b", "x"), "axc");
  EXPECT_EQ(ReplaceText("aBc", "b", "x", false), "aBc");
  EXPECT_EQ(ReplaceText("啊你", "\xA1", "x"), "啊你");  // a trail byte never matches
}

TEST(TextOps, Split) {
  using V = std::vector<Text>;
  EXPECT_EQ(SplitText("a■b■", "■"), (V{"a", "b"}));
  EXPECT_EQ(SplitText("■a■■b", "■"), (V{"", "a", "", "b"}));
  EXPECT_EQ(SplitText("", "■"), V{});
  EXPECT_EQ(SplitText("abc", "■"), V{"abc"});
}

// Splitting goes on from each match over whole characters as counted from the text's start: a
// separator never matches inside a character, however many pieces come before it.
TEST(TextOps, SplitStepsOverWholeCharactersAfterEachMatch) {
  using V = std::vector<Text>;
  const struct {
    Text text, separator;
    V pieces;
  } cases[] = {
      // The bytes of "■" (A1 F6) across the characters B0A1 and F6B0, before and after matches.
      {"\xB0\xA1\xF6\xB0", "■", V{"\xB0\xA1\xF6\xB0"}},
      {"x■\xB0\xA1\xF6\xB0■y■", "■", V{"x", "\xB0\xA1\xF6\xB0", "y"}},
      {"■■\xB0\xA1\xF6\xB0", "■", V{"", "", "\xB0\xA1\xF6\xB0"}},
      // A separator that is a lone lead byte takes the next byte with it when it matches, so the
      // byte after a match is never where the next character starts.
      {"\xB0\xB0\xB0x", "\xB0", V{"", "\xB0", "x"}},
      {"a\xB0\xB0\xB0\xB0\xB0" "b", "\xB0", V{"a", "\xB0", "\xB0", "b"}},
      // A trail byte equal to the separator after a match.
      {"1,啊,\xB0,", ",", V{"1", "啊", "\xB0,"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitText(c.text, c.separator), c.pieces) << c.text;

  // A long record: every field found, the straddling bytes near the end still not a separator.
  Text line;
  for (int i = 0; i < 5000; ++i) line += "啊" + std::to_string(i) + "■";
  line += "\xB0\xA1\xF6\xB0■";
  const V pieces = SplitText(line, "■");
  ASSERT_EQ(pieces.size(), 5001u);
  EXPECT_EQ(pieces[4999], "啊4999");
  EXPECT_EQ(pieces[5000], "\xB0\xA1\xF6\xB0");
}

TEST(TextOps, EdgeConversion) {
  EXPECT_EQ(Cp936ToUtf8("电源"), "\xE7\x94\xB5\xE6\xBA\x90");
  EXPECT_EQ(Utf8ToCp936("\xE7\x94\xB5\xE6\xBA\x90"), "电源");
  EXPECT_EQ(Cp936ToUtf8(std::string("a\xFF")), "a?");
}

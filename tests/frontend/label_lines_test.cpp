// Label captions broken into lines the way the screen draws them.
#include <gtest/gtest.h>

#include "platform/wx/label_lines.h"

namespace {

// Chinese characters 12 pixels wide, every other character 6: the 9-point dialog font.
int Measure(const std::string& s) {
  int w = 0;
  for (size_t i = 0; i < s.size(); i += label_lines::CharLength(static_cast<unsigned char>(s[i])))
    w += static_cast<unsigned char>(s[i]) < 0x80 ? 6 : 12;
  return w;
}

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST(LabelLines, BreaksAtLineBreaksAndAtTheRightEdge) {
  struct Case {
    const char8_t* text;  // UTF-8, as the screen's texts are
    int width;
    std::vector<const char8_t*> lines;
  } cases[] = {
      {u8"", 75, {u8""}},
      {u8"\r\n元件箱", 75, {u8"", u8"元件箱"}},              // the parts box title: caption on line 2
      {u8"a\nb\rc\r\n", 75, {u8"a", u8"b", u8"c", u8""}},
      {u8"电源正极指向：", 80, {u8"电源正极指", u8"向："}},  // 84 pixels of text in 80
      {u8"小灯泡：电压超过额定电压时会烧坏", 122, {u8"小灯泡：电压超过额定", u8"电压时会烧坏"}},
      {u8"set the dial", 50, {u8"set the", u8"dial"}},       // a Latin word moves whole
      {u8"abcdefghij", 30, {u8"abcde", u8"fghij"}},          // wider than the label: broken anyway
      {u8"ab   cd", 24, {u8"ab", u8"cd"}},                   // spaces at the wrap are dropped
      {u8"  ab", 75, {u8"  ab"}},                          // but kept at a line's own start
      {u8"电阻R1", 33, {u8"电阻R", u8"1"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const char8_t* line : c.lines) expected.push_back(Utf8(line));
    EXPECT_EQ(label_lines::Break(Utf8(c.text), c.width, Measure), expected) << Utf8(c.text);
  }
}

TEST(LabelLines, ClosingPunctuationNeverStartsALineNorOpeningEndsOne) {
  struct Case {
    const char8_t* text;
    int width;
    std::vector<const char8_t*> lines;
  } cases[] = {
      // The power source's description: "，" takes "源" along rather than start a line.
      {u8"电源：实验只用一套电源，可在此更换电源类型或修改电压。", 132,
       {u8"电源：实验只用一套电", u8"源，可在此更换电源类型", u8"或修改电压。"}},
      {u8"实验只用一套电源，可在此更换", 96, {u8"实验只用一套电", u8"源，可在此更换"}},
      // Each closing mark, full and half width.
      {u8"一二三四，五", 48, {u8"一二三", u8"四，五"}},
      {u8"一二三四。五", 48, {u8"一二三", u8"四。五"}},
      {u8"一二三四、五", 48, {u8"一二三", u8"四、五"}},
      {u8"一二三四；五", 48, {u8"一二三", u8"四；五"}},
      {u8"一二三四：五", 48, {u8"一二三", u8"四：五"}},
      {u8"一二三四？五", 48, {u8"一二三", u8"四？五"}},
      {u8"一二三四！五", 48, {u8"一二三", u8"四！五"}},
      {u8"一二三四）五", 48, {u8"一二三", u8"四）五"}},
      {u8"一二三四」五", 48, {u8"一二三", u8"四」五"}},
      {u8"一二三四』五", 48, {u8"一二三", u8"四』五"}},
      {u8"一二三四》五", 48, {u8"一二三", u8"四》五"}},
      {u8"一二三四,五", 48, {u8"一二三", u8"四,五"}},
      {u8"一二三四.五", 48, {u8"一二三", u8"四.五"}},
      {u8"一二三四;五", 48, {u8"一二三", u8"四;五"}},
      {u8"一二三四:五", 48, {u8"一二三", u8"四:五"}},
      {u8"一二三四?五", 48, {u8"一二三", u8"四?五"}},
      {u8"一二三四!五", 48, {u8"一二三", u8"四!五"}},
      {u8"一二三四)五", 48, {u8"一二三", u8"四)五"}},
      {u8"一二三四]五", 48, {u8"一二三", u8"四]五"}},
      {u8"一二三四}五", 48, {u8"一二三", u8"四}五"}},
      {u8"一二三四。」五", 60, {u8"一二三", u8"四。」五"}},  // a run of them goes together
      {u8"一，", 12, {u8"一，"}},  // a line is never left empty: the mark hangs instead
      {u8"set the dial, ok", 74, {u8"set the", u8"dial, ok"}},  // a Latin word goes whole
      // Opening marks go to the next line with what they open.
      {u8"一二三《四》", 48, {u8"一二三", u8"《四》"}},
      {u8"一二三「四」", 48, {u8"一二三", u8"「四」"}},
      {u8"一二三『四』", 48, {u8"一二三", u8"『四』"}},
      {u8"一二三（四）五", 48, {u8"一二三", u8"（四）五"}},
      {u8"一二三（（四", 48, {u8"一二三", u8"（（四"}},
      {u8"一二三(V)", 44, {u8"一二三", u8"(V)"}},
      {u8"一二三[4", 42, {u8"一二三", u8"[4"}},
      {u8"一二三{4", 42, {u8"一二三", u8"{4"}},
      {u8"一二（四。五", 48, {u8"一二", u8"（四。五"}},  // both rules at once
      // A line of nothing but opening marks keeps them rather than going empty.
      {u8"《《《《四", 48, {u8"《《《《", u8"四"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const char8_t* line : c.lines) expected.push_back(Utf8(line));
    const std::vector<std::string> lines = label_lines::Break(Utf8(c.text), c.width, Measure);
    EXPECT_EQ(lines, expected) << Utf8(c.text);
    for (size_t i = 1; i < lines.size(); ++i)
      EXPECT_FALSE(label_lines::IsClosingPunctuation(lines[i].substr(0, label_lines::CharLength(lines[i][0]))))
          << Utf8(c.text) << " line " << i;
  }
}

}  // namespace

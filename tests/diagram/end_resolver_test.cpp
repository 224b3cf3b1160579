// The end resolver through nested pseudo parts, the entries that need an orientation or more
// members than a record has, and the open-pole test.
#include "diagram/end_resolver.h"

#include <gtest/gtest.h>

#include "model/builder.h"

namespace {

using testbuild::Nets;

// Builds a pseudo part named with the fixed prefix and the given number, with a width and height
// of 1.0.
PseudoPart Record(int number, const char* kind, TextList members, TextList orientation = {}) {
  PseudoPart p;
  p.name = Text("拟组件") + std::to_string(number);
  p.kindMark = kind;
  p.members = std::move(members);
  p.orientation = std::move(orientation);
  p.width = 1.0;
  p.height = 1.0;
  return p;
}

// A list whose record N is the given one, filled up with plain series records before it.
PseudoPartList ListWith(std::initializer_list<PseudoPart> records) {
  // Starts from testbuild's pseudo part list.
  PseudoPartList list = testbuild::DiagramPseudoParts();
  for (const PseudoPart& r : records) {
    // Pads with layout records until the next push lands at the number in the record's name. For
    // example, with one record already present, a record numbered 4 adds two fillers and becomes
    // the fourth. Records must therefore come in rising order.
    while (static_cast<int>(list.size()) + 1 < std::stoi(TextMid(r.name, 7)))
      testbuild::AddLayoutPseudoPart(list, 1.0, 1.0);
    list.push_back(r);
  }
  return list;
}

// Labels that name no pseudo part end come back as given, whether empty, odd text, or the pseudo
// source.
TEST(EndResolver, RealLabelsAndThePseudoSourceComeBackUnchanged) {
  const PseudoPartList list = ListWith({Record(2, "-", {"电灯1∧", "电阻2∨"})});
  for (const char* label : {"电灯1∧", "拟电源1∨", "", "※§※", "变阻器1○"})
    EXPECT_EQ(ResolvePseudoPartEnd(label, list), label) << label;
}

// Record 4's first member is an end of record 3, so resolving record 4 has to resolve record 3 in
// turn.
TEST(EndResolver, SeriesAndNestedParallel) {
  const PseudoPartList list =
      ListWith({Record(3, "-", {"电灯1∧", "电阻2∨"}), Record(4, "|", {"拟组件3∨", "电铃1∧"})});
  EXPECT_EQ(ResolvePseudoPartEnd("拟组件3∧", list), "电灯1∧");
  // A series record's "∨" is the other end of its last member, so 电阻2∨ becomes 电阻2∧.
  EXPECT_EQ(ResolvePseudoPartEnd("拟组件3∨", list), "电阻2∧");
  // The parallel group's "∧" end is its first member, the "∨" end of 拟组件3.
  EXPECT_EQ(ResolvePseudoPartEnd("拟组件4∧", list), "电阻2∧");
  // Its "∨" end is the far end of its last member.
  EXPECT_EQ(ResolvePseudoPartEnd("拟组件4∨", list), "电铃1∨");
}

// Each kind mark resolves ends in its own way. An orientation can choose between ○, ● and ◎, an
// empty orientation gives an empty text, and some kinds have no entry for a given end.
TEST(EndResolver, EntriesByKindTable) {
  struct Case {
    PseudoPart record;
    const char* end;
    const char* expected;
  };
  const Case cases[] = {
      {Record(2, "α", {"变阻器1○", "电阻1∧"}, {"右"}), "∨", "变阻器1●"},
      {Record(2, "α", {"变阻器1○", "电阻1∧"}, {"左"}), "∨", "变阻器1○"},
      {Record(2, "α", {"变阻器1○", "电阻1∧"}, {""}), "∨", ""},
      {Record(2, "γ", {"变阻器1○", "电阻1∧"}, {"左"}), "∨", "变阻器1◎"},
      {Record(2, "ε", {"变阻器1◎", "电阻1∧"}, {"左"}), "∨", "变阻器1●"},
      {Record(2, "$", {"变阻器1○", "电阻1∧"}), "∨", "变阻器1●"},
      {Record(2, "!", {"变阻器1◎"}, {"右"}), "∨", "变阻器1○"},
      {Record(2, "η", {"双掷开关1◎", "双掷开关2◎"}, {"左", "右"}), "∨", "双掷开关2◎"},
      {Record(2, "β", {"变阻器1◎", "电阻1∧"}, {"右"}), "∨", "电阻1∨"},
      {Record(2, "а", {"A", "电阻1∧", "电阻2∨"}), "∧", "电阻1∧"},
      {Record(2, "┐", {"双掷开关1○", "x", "变阻器2●"}), "∧", "双掷开关1◎"},
      {Record(2, "┐", {"双掷开关1○", "x", "变阻器2●"}), "∨", "变阻器2◎"},
      {Record(2, "∴", {"变阻器1○"}, {"右"}), "∧", "变阻器1●"},
      {Record(2, "&", {"电灯1∧"}), "∨", ""},
      {Record(2, "┾", {"双掷开关1○"}, {"左"}), "●", "双掷开关1●"},
      {Record(2, "┾", {"双掷开关1○"}, {"左"}), "◎", "双掷开关1◎"},
      {Record(2, "〓", {"双掷开关1●", "y"}, {"左", "右"}), "●", "双掷开关1○"},
      {Record(2, "≡", {"变阻器1○"}), "∧", ""},  // three-ended: no "∧" entry
      {Record(2, "┢", {"电灯1∧", "电灯2∧"}), "∧", ""},
      {Record(2, "*", {"", "电源1∧", ""}), "∧", ""},
      {Record(2, "-", {"电灯1∧", "电阻2∨"}), "○", ""},
  };
  for (const Case& c : cases) {
    // A fresh list is built for each case, so every record sits alone at position 2.
    const PseudoPartList list = ListWith({c.record});
    EXPECT_EQ(ResolvePseudoPartEnd(Text("拟组件2") + c.end, list), c.expected)
        << c.record.kindMark << " " << c.end;
  }
}

TEST(EndResolver, MissingRecordsAndShortMemberListsGiveTheEmptyText) {
  const PseudoPartList list = ListWith({Record(2, "ㄈ", {"a∧", "b∧"})});  // "∨" entry is M6
  EXPECT_EQ(ResolvePseudoPartEnd("拟组件2∨", list), "");
  // There is no record 9, so the result is empty rather than a failure.
  EXPECT_EQ(ResolvePseudoPartEnd("拟组件9∧", list), "");
  const PseudoPartList empty = ListWith({Record(2, "-", {})});
  // A record with no members also yields the empty text.
  EXPECT_EQ(ResolvePseudoPartEnd("拟组件2∨", empty), "");
}

// The result is 1 only when a pole's label stands alone in its net. Two poles sharing a net, or no
// nets at all, give 0.
TEST(OpenPoleTest, OnlyANetHoldingTheLonePoleCounts) {
  EXPECT_EQ(IsSourcePoleOpen(Nets({{"电灯1∧", "拟电源1∧"}, {"拟电源1∨"}})), 1);
  EXPECT_EQ(IsSourcePoleOpen(Nets({{"拟电源1∧"}})), 1);
  EXPECT_EQ(IsSourcePoleOpen(Nets({{"电灯1∧", "拟电源1∧"}, {"电灯1∨", "拟电源1∨"}})), 0);
  EXPECT_EQ(IsSourcePoleOpen(Nets({{"电灯1∧"}, {"拟电源1∧", "拟电源1∨"}})), 0);
  EXPECT_EQ(IsSourcePoleOpen({}), 0);
}

// Only ○ and ● swap with each other, while ◎, ∧ and the empty text come back unchanged.
TEST(SwapEndMark, OnlyTheLastOuterMarkIsSwapped) {
  EXPECT_EQ(SwapEndMark("变阻器1○"), "变阻器1●");
  EXPECT_EQ(SwapEndMark("变阻器1●"), "变阻器1○");
  EXPECT_EQ(SwapEndMark("变阻器1◎"), "变阻器1◎");
  EXPECT_EQ(SwapEndMark("电灯1∧"), "电灯1∧");
  EXPECT_EQ(SwapEndMark(""), "");
}

}  // namespace

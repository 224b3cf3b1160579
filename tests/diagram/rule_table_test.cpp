// The two rule tables as data: every row reads, every row is whole (it takes in each label of
// its group once, and names the same parts everywhere), and every row is the one that fires on
// the arrangement its own condition describes.
#include <gtest/gtest.h>

#include <set>

#include "diagram/rule_arrangement.h"
#include "diagram/rules/three_terminal_passes.h"
#include "platform/text.h"

namespace {

Text Bytes(std::initializer_list<unsigned char> bytes) { return Text(bytes.begin(), bytes.end()); }

std::string RowName(bool single, int number) {
  return std::string(single ? "single row " : "pair row ") + std::to_string(number);
}

TEST(RuleTables, EveryRowReadsInOrder) {
  for (bool single : {true, false}) {
    std::vector<RuleText> texts;
    if (single) {
      for (const RuleText& t : SingleRuleTexts()) texts.push_back(t);
    } else {
      for (auto part : {PairRuleTexts001To079(), PairRuleTexts080To165(), PairRuleTexts166To245(),
                        PairRuleTexts246To325(), PairRuleTexts326To403(), PairRuleTexts404To485(),
                        PairRuleTexts486To561()})
        for (const RuleText& t : part) texts.push_back(t);
    }
    ASSERT_EQ(texts.size(), single ? 57u : 561u);
    for (size_t k = 0; k < texts.size(); ++k) {
      RuleRow row;
      Text error;
      EXPECT_EQ(texts[k].number, static_cast<int>(k) + 1);
      EXPECT_TRUE(ParseRuleRow(texts[k], single, row, error))
          << RowName(single, texts[k].number) << ": " << Cp936ToUtf8(error);
    }
  }
  EXPECT_EQ(SingleRuleTable().size(), 57u);
  EXPECT_EQ(PairRuleTable().size(), 561u);
}

TEST(RuleTables, KindMarksAreTwoByteCharactersOfTheirOwnScript) {
  std::set<Text> single, pair;
  for (const RuleRow& row : SingleRuleTable()) {
    EXPECT_EQ(row.kind.size(), 2u) << row.number;
    single.insert(row.kind);
  }
  for (const RuleRow& row : PairRuleTable()) {
    EXPECT_EQ(row.kind.size(), 2u) << row.number;
    pair.insert(row.kind);
  }
  EXPECT_EQ(single.size(), 19u);
  EXPECT_EQ(pair.size(), 140u);
  for (const Text& kind : single) EXPECT_EQ(pair.count(kind), 0u);
  // Look-alikes: Greek and Cyrillic letters, light and heavy box lines are different kinds.
  const auto& rows = PairRuleTable();
  EXPECT_EQ(rows[0].kind, Bytes({0xA6, 0xC7}));               // η
  EXPECT_EQ(rows[33].kind, Bytes({0xA6, 0xCF}));              // ο, row 34
  EXPECT_EQ(rows[141].kind, Bytes({0xA7, 0xE0}));             // о, row 142
  EXPECT_EQ(rows[97].kind, Bytes({0xA7, 0xD1}));              // а, row 98
  EXPECT_EQ(SingleRuleTable()[0].kind, Bytes({0xA6, 0xC1}));  // α
  EXPECT_EQ(rows[401].kind, Bytes({0xA9, 0xB4}));             // ┐, row 402
  EXPECT_EQ(rows[557].kind, Bytes({0xA1, 0xFE}));             // 〓, row 558
  EXPECT_EQ(rows[221].kind, Bytes({0xA8, 0x41}));             // ˋ, row 222: trail byte "A"
}

// Each row's arrangement, its labels resolved: the rewrites take in every label of the group
// exactly once and give the new part its ends once each; members, sizes and rewrites name the
// same parts; at most seven members, the pair table's first and last from A and B.
void CheckRowIsWhole(const RuleRow& row, bool single) {
  SCOPED_TRACE(RowName(single, row.number));
  RuleArrangement arrangement;
  ASSERT_TRUE(BuildRuleArrangement(row, single, arrangement)) << Cp936ToUtf8(arrangement.error);
  RuleValues values = arrangement.values;
  values.newName = "拟组件9";

  std::multiset<Text> taken;
  std::multiset<Text> newEnds;
  std::set<Text> rewriteParts;
  for (const auto& call : row.calls) {
    EXPECT_LE(call.size(), 5u);
    for (const RuleRewrite& rewrite : call) {
      Text from = RuleOperandText(values, rewrite.from);
      taken.insert(from);
      rewriteParts.insert(StripTerminalSuffix(from));
      if (rewrite.to.kind != RuleOperandKind::kNone) {
        EXPECT_EQ(rewrite.to.kind, RuleOperandKind::kNew);
        newEnds.insert(RuleOperandText(values, rewrite.to));
      }
    }
  }
  std::multiset<Text> group(arrangement.groupLabels.begin(), arrangement.groupLabels.end());
  EXPECT_EQ(taken, group);
  std::multiset<Text> wanted = row.kind == "〓" ? std::multiset<Text>{"拟组件9○", "拟组件9◎", "拟组件9●"}
                                                : std::multiset<Text>{"拟组件9∧", "拟组件9∨"};
  EXPECT_EQ(newEnds, wanted);

  std::set<Text> memberParts;
  EXPECT_LE(row.members.size(), single ? 6u : 7u);
  for (const RuleOperand& member : row.members) {
    Text label = RuleOperandText(values, member);
    EXPECT_FALSE(label.empty());
    memberParts.insert(StripTerminalSuffix(label));
  }
  for (const auto* steps : {&row.width, &row.height}) {
    std::set<Text> sizeParts;
    for (const SizeStep& step : *steps) {
      if (step.op != SizeOp::kWidth && step.op != SizeOp::kHeight) continue;
      sizeParts.insert(step.operand.kind == RuleOperandKind::kPart
                           ? values.parts[step.operand.a]
                           : StripTerminalSuffix(RuleOperandText(values, step.operand)));
    }
    EXPECT_EQ(sizeParts, rewriteParts);
  }
  EXPECT_EQ(memberParts, rewriteParts);

  Text first = StripTerminalSuffix(RuleOperandText(values, row.members.front()));
  Text last = StripTerminalSuffix(RuleOperandText(values, row.members.back()));
  EXPECT_EQ(row.members.front().kind, RuleOperandKind::kEnd);
  if (!single) {
    EXPECT_EQ(row.members.back().kind, RuleOperandKind::kEnd);
    EXPECT_NE(first, last);
  }
}

TEST(RuleTables, EveryRowIsWholeOnItsArrangement) {
  for (const RuleRow& row : SingleRuleTable()) CheckRowIsWhole(row, true);
  for (const RuleRow& row : PairRuleTable()) CheckRowIsWhole(row, false);
}

// Each row fires first on its own arrangement and leaves the record and the nets it says.
void CheckRowFiresFirst(const RuleRow& row, bool single) {
  SCOPED_TRACE(RowName(single, row.number));
  RuleArrangement arrangement;
  ASSERT_TRUE(BuildRuleArrangement(row, single, arrangement)) << Cp936ToUtf8(arrangement.error);
  NetList nets = arrangement.nets;
  PseudoPartList parts = arrangement.pseudoParts;
  int counter = arrangement.counter;
  int result = single ? ReduceSingleThreeTerminal(nets, parts, counter)
                      : ReduceThreeTerminalPair(nets, parts, counter);
  ASSERT_EQ(result, 1);
  ASSERT_EQ(counter, arrangement.counter + 1);
  ASSERT_EQ(parts.size(), static_cast<size_t>(counter));
  const PseudoPart& made = parts.back();

  RuleValues values = arrangement.values;
  values.newName = Text("拟组件") + std::to_string(counter);
  TextList members;
  for (const RuleOperand& member : row.members) members.push_back(RuleOperandText(values, member));
  EXPECT_EQ(made.name, values.newName);
  EXPECT_EQ(made.kindMark, row.kind);
  EXPECT_EQ(made.members, members);
  EXPECT_EQ(made.orientation, row.orientations.front());
  EXPECT_DOUBLE_EQ(made.width, EvaluateSize(row.width, values, arrangement.pseudoParts));
  EXPECT_DOUBLE_EQ(made.height, EvaluateSize(row.height, values, arrangement.pseudoParts));
  EXPECT_EQ(made.resistance, 0.0);
  NetList expected = NetsAfterFiring(row, arrangement);
  ASSERT_EQ(nets.size(), expected.size());
  for (size_t k = 0; k < nets.size(); ++k) EXPECT_EQ(nets[k].labels, expected[k].labels) << "net " << k + 1;
}

TEST(RuleTables, EveryRowFiresFirstOnItsArrangement) {
  for (const RuleRow& row : SingleRuleTable()) CheckRowFiresFirst(row, true);
  for (const RuleRow& row : PairRuleTable()) CheckRowFiresFirst(row, false);
}

}  // namespace

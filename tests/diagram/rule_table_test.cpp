// The two rule tables as data: every row reads, every row is whole (it takes in each label of
// its group once, and names the same parts everywhere), and every row is the one that fires on
// the arrangement its own condition describes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "diagram/rule_arrangement.h"
#include "diagram/rules/three_terminal_passes.h"
#include "platform/text.h"

namespace {

// Copies each given byte into a Text in order, so an expected kind mark is written as its exact
// bytes rather than as a character literal.
Text Bytes(std::initializer_list<unsigned char> bytes) { return Text(bytes.begin(), bytes.end()); }

// Tag for failure messages: RowName(false, 12) gives "pair row 12".
std::string RowName(bool single, int number) {
  return std::string(single ? "single row " : "pair row ") + std::to_string(number);
}

TEST(RuleTables, EveryRowReadsInOrder) {
  // The same checks run over both tables; single goes on to ParseRuleRow, so each text is read
  // under its own table's rules.
  for (bool single : {true, false}) {
    std::vector<RuleText> texts;
    if (single) {
      for (const RuleText& t : SingleRuleTexts()) texts.push_back(t);
    } else {
      // The pair texts come in seven pieces, and appending them in this order must give one list
      // numbered 1 to 561 without gaps.
      for (auto part : {PairRuleTexts001To079(), PairRuleTexts080To165(), PairRuleTexts166To245(),
                        PairRuleTexts246To325(), PairRuleTexts326To403(), PairRuleTexts404To485(),
                        PairRuleTexts486To561()})
        for (const RuleText& t : part) texts.push_back(t);
    }
    // Stops here on a lost or doubled piece, since every later row would otherwise fail the number
    // check one by one.
    ASSERT_EQ(texts.size(), single ? 57u : 561u);
    for (size_t k = 0; k < texts.size(); ++k) {
      RuleRow row;
      Text error;
      // Text k, counting from zero, must carry number k + 1, so the texts are in order with none
      // missing or repeated.
      EXPECT_EQ(texts[k].number, static_cast<int>(k) + 1);
      // The parse error is Cp936 text and is converted so the failure message reads properly.
      EXPECT_TRUE(ParseRuleRow(texts[k], single, row, error))
          << RowName(single, texts[k].number) << ": " << Cp936ToUtf8(error);
    }
  }
  // The parsed tables must hold as many rows as there are texts.
  EXPECT_EQ(SingleRuleTable().size(), 57u);
  EXPECT_EQ(PairRuleTable().size(), 561u);
}

TEST(RuleTables, KindMarksAreTwoByteCharactersOfTheirOwnScript) {
  std::set<Text> single, pair;
  for (const RuleRow& row : SingleRuleTable()) {
    // Every kind mark is exactly two bytes long.
    EXPECT_EQ(row.kind.size(), 2u) << row.number;
    single.insert(row.kind);
  }
  for (const RuleRow& row : PairRuleTable()) {
    EXPECT_EQ(row.kind.size(), 2u) << row.number;
    pair.insert(row.kind);
  }
  // Distinct marks: 19 in the single table and 140 in the pair table, so many pair rows share a
  // kind.
  EXPECT_EQ(single.size(), 19u);
  EXPECT_EQ(pair.size(), 140u);
  // No mark appears in both tables.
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

// Rows 402 to 561: each row is the first row of its kind with ○ and ● exchanged on every side
// whose orientation is "右" (◎ and the new part's ends stay). Nine rows keep the first row's
// operand order in their sizes instead, so only their terms are compared there.
RuleOperand Mirrored(RuleOperand o, const TextList& orientation) {
  // Any mark other than kMiddleEnd, m, becomes 2 - m, so ends 0 and 2 trade places.
  auto flipMark = [](uint8_t mark) { return static_cast<uint8_t>(mark == kMiddleEnd ? mark : 2 - mark); };
  // slot / 3 keeps the slot's group of three and slot % 3 is the mark within it; slot 3 (group 1,
  // mark 0) becomes 5.
  auto flipSlot = [&](uint8_t slot) { return static_cast<uint8_t>(slot / 3 * 3 + flipMark(slot % 3)); };
  switch (o.kind) {
    case RuleOperandKind::kEnd:
    case RuleOperandKind::kNeighbour:
    case RuleOperandKind::kFarEnd:
    case RuleOperandKind::kNeighbourEnd:
      // These kinds name a side in a and an end mark in b, so only b flips, and only when that
      // side's orientation is "右".
      if (orientation[o.a] == "右") o.b = flipMark(o.b);
      break;
    case RuleOperandKind::kThird:
    case RuleOperandKind::kOppositeThird:
      // Third operands carry a slot for each side, a for side 0 and b for side 1, each flipped by
      // its own side's orientation.
      if (orientation[0] == "右") o.a = flipSlot(o.a);
      if (orientation[1] == "右") o.b = flipSlot(o.b);
      break;
    // Other operand kinds pass through unchanged.
    default:
      break;
  }
  return o;
}

// Each step becomes "op/kind a b c/value/count" so step lists can be compared and sorted as
// strings; given an orientation, the operand is mirrored first.
std::vector<std::string> StepTexts(const std::vector<SizeStep>& steps, const TextList* orientation) {
  std::vector<std::string> texts;
  for (const SizeStep& step : steps) {
    RuleOperand o = orientation ? Mirrored(step.operand, *orientation) : step.operand;
    texts.push_back(std::to_string(static_cast<int>(step.op)) + "/" +
                    std::to_string(static_cast<int>(o.kind)) + std::to_string(o.a) + std::to_string(o.b) +
                    std::to_string(o.c) + "/" + std::to_string(step.value) + "/" +
                    std::to_string(step.count));
  }
  return texts;
}

TEST(RuleTables, LaterPairRowsAreMirrorImagesOfTheirKindsFirstRow) {
  // Rows whose sizes hold their kind's first-row steps in another order.
  const std::set<int> keepOperandOrder = {413, 436, 437, 460, 461, 464, 465, 476, 477};
  const auto& table = PairRuleTable();
  const RuleRow* first = nullptr;
  int checked = 0;
  // Index 401 is row 402; first resets whenever the kind changes, so each run of same-kind rows is
  // compared with the run's first row.
  for (size_t k = 401; k < table.size(); ++k) {
    const RuleRow& row = table[k];
    SCOPED_TRACE(RowName(false, row.number));
    if (first == nullptr || first->kind != row.kind) first = &row;
    const TextList& orientation = row.orientations.front();
    // Position in the run, 0 to 3; the four variants go left/left, left/right, right/left,
    // right/right, so variant 2 expects {"右", "左"}.
    size_t variant = static_cast<size_t>(&row - first);
    ASSERT_LT(variant, 4u);
    EXPECT_EQ(orientation, (TextList{variant < 2 ? "左" : "右", variant % 2 == 0 ? "左" : "右"}));

    ASSERT_EQ(row.groups.size(), 1u);
    ASSERT_EQ(row.groups[0].size(), first->groups[0].size());
    for (size_t t = 0; t < row.groups[0].size(); ++t) {
      EXPECT_EQ(row.groups[0][t].kind, first->groups[0][t].kind);
      EXPECT_EQ(row.groups[0][t].left, Mirrored(first->groups[0][t].left, orientation));
      EXPECT_EQ(row.groups[0][t].right, Mirrored(first->groups[0][t].right, orientation));
    }
    ASSERT_EQ(row.members.size(), first->members.size());
    for (size_t m = 0; m < row.members.size(); ++m)
      EXPECT_EQ(row.members[m], Mirrored(first->members[m], orientation));

    bool orderKept = false;
    // Member pointers let one loop check width and height alike.
    for (auto size : {&RuleRow::width, &RuleRow::height}) {
      std::vector<std::string> expected = StepTexts(first->*size, &orientation);
      std::vector<std::string> actual = StepTexts(row.*size, nullptr);
      // For the listed rows, order is ignored after recording whether either size differed
      // unsorted; the check after the loop requires that difference for exactly these rows.
      if (keepOperandOrder.count(row.number)) {
        orderKept = orderKept || actual != expected;
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
      }
      EXPECT_EQ(actual, expected);
    }
    EXPECT_EQ(orderKept, keepOperandOrder.count(row.number) == 1);

    std::set<std::string> rewrites, mirroredRewrites;
    // Rewrites compare as a set of keys, so their order within and across calls doesn't matter;
    // the target contributes only its kind and c, and is not mirrored.
    auto key = [](const RuleOperand& from, const RuleOperand& to) {
      return std::to_string(static_cast<int>(from.kind)) + std::to_string(from.a) + std::to_string(from.b) +
             std::to_string(from.c) + ">" + std::to_string(static_cast<int>(to.kind)) + std::to_string(to.c);
    };
    for (const auto& call : row.calls)
      for (const RuleRewrite& r : call) rewrites.insert(key(r.from, r.to));
    for (const auto& call : first->calls)
      for (const RuleRewrite& r : call) mirroredRewrites.insert(key(Mirrored(r.from, orientation), r.to));
    EXPECT_EQ(rewrites, mirroredRewrites);
    ++checked;
  }
  // Rows 402 to 561, 160 in all.
  EXPECT_EQ(checked, 160);
}

// Each row's arrangement, its labels resolved: the rewrites take in every label of the group
// exactly once and give the new part its ends once each; members, sizes and rewrites name the
// same parts; at most seven members, the pair table's first and last from A and B.
void CheckRowIsWhole(const RuleRow& row, bool single) {
  SCOPED_TRACE(RowName(single, row.number));
  RuleArrangement arrangement;
  ASSERT_TRUE(BuildRuleArrangement(row, single, arrangement)) << Cp936ToUtf8(arrangement.error);
  // A copy, so the new part can be named without touching the arrangement.
  RuleValues values = arrangement.values;
  // A fixed name, so the wanted new-end labels can be spelled out.
  values.newName = "拟组件9";

  std::multiset<Text> taken;
  std::multiset<Text> newEnds;
  std::set<Text> rewriteParts;
  for (const auto& call : row.calls) {
    // Each call rewrites at most five labels.
    EXPECT_LE(call.size(), 5u);
    for (const RuleRewrite& rewrite : call) {
      Text from = RuleOperandText(values, rewrite.from);
      // Multisets, so a label taken twice or missed shows up as a count difference against the
      // group.
      taken.insert(from);
      rewriteParts.insert(StripTerminalSuffix(from));
      // A rewrite either drops its label (kNone) or turns it into an end of the new part; no other
      // target is allowed.
      if (rewrite.to.kind != RuleOperandKind::kNone) {
        EXPECT_EQ(rewrite.to.kind, RuleOperandKind::kNew);
        newEnds.insert(RuleOperandText(values, rewrite.to));
      }
    }
  }
  std::multiset<Text> group(arrangement.groupLabels.begin(), arrangement.groupLabels.end());
  EXPECT_EQ(taken, group);
  // The 〓 kind gives a new part with three ends; every other kind gives ∧ and ∨, each exactly
  // once.
  std::multiset<Text> wanted = row.kind == "〓" ? std::multiset<Text>{"拟组件9○", "拟组件9◎", "拟组件9●"}
                                                : std::multiset<Text>{"拟组件9∧", "拟组件9∨"};
  EXPECT_EQ(newEnds, wanted);

  std::set<Text> memberParts;
  // At most six members in the single table and seven in the pair table.
  EXPECT_LE(row.members.size(), single ? 6u : 7u);
  for (const RuleOperand& member : row.members) {
    Text label = RuleOperandText(values, member);
    EXPECT_FALSE(label.empty());
    memberParts.insert(StripTerminalSuffix(label));
  }
  for (const auto* steps : {&row.width, &row.height}) {
    std::set<Text> sizeParts;
    for (const SizeStep& step : *steps) {
      // Only width and height steps name a part; other ops are skipped.
      if (step.op != SizeOp::kWidth && step.op != SizeOp::kHeight) continue;
      // A kPart operand indexes a part name directly; other operands give a terminal label whose
      // suffix is stripped.
      sizeParts.insert(step.operand.kind == RuleOperandKind::kPart
                           ? values.parts[step.operand.a]
                           : StripTerminalSuffix(RuleOperandText(values, step.operand)));
    }
    // Both the width and height formulas must read exactly the parts the rewrites touch.
    EXPECT_EQ(sizeParts, rewriteParts);
  }
  EXPECT_EQ(memberParts, rewriteParts);

  Text first = StripTerminalSuffix(RuleOperandText(values, row.members.front()));
  Text last = StripTerminalSuffix(RuleOperandText(values, row.members.back()));
  // Members start at an end; in the pair table they also finish at an end, of a different part.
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
  // Copies, because the pass changes nets, parts and counter in place while the originals are
  // still needed for expected values.
  NetList nets = arrangement.nets;
  PseudoPartList parts = arrangement.pseudoParts;
  int counter = arrangement.counter;
  int result = single ? ReduceSingleThreeTerminal(nets, parts, counter)
                      : ReduceThreeTerminalPair(nets, parts, counter);
  ASSERT_EQ(result, 1);
  // Exactly one record is appended, so nothing else fires on what the row leaves.
  ASSERT_EQ(counter, arrangement.counter + 1);
  // counter stays equal to the record count, so the new record is the last one.
  ASSERT_EQ(parts.size(), static_cast<size_t>(counter));
  const PseudoPart& made = parts.back();

  RuleValues values = arrangement.values;
  // The name follows the counter: counter 2 gives 拟组件2.
  values.newName = Text("拟组件") + std::to_string(counter);
  TextList members;
  for (const RuleOperand& member : row.members) members.push_back(RuleOperandText(values, member));
  EXPECT_EQ(made.name, values.newName);
  EXPECT_EQ(made.kindMark, row.kind);
  EXPECT_EQ(made.members, members);
  EXPECT_EQ(made.orientation, row.orientations.front());
  // Sizes are evaluated against the records from before the fire.
  EXPECT_DOUBLE_EQ(made.width, EvaluateSize(row.width, values, arrangement.pseudoParts));
  EXPECT_DOUBLE_EQ(made.height, EvaluateSize(row.height, values, arrangement.pseudoParts));
  EXPECT_EQ(made.resistance, 0.0);
  // Worked out from the row alone; the net count must match, so emptied nets remain in the list,
  // and labels are compared net by net.
  NetList expected = NetsAfterFiring(row, arrangement);
  ASSERT_EQ(nets.size(), expected.size());
  for (size_t k = 0; k < nets.size(); ++k) EXPECT_EQ(nets[k].labels, expected[k].labels) << "net " << k + 1;
}

// Every row of both tables, single table first.
TEST(RuleTables, EveryRowFiresFirstOnItsArrangement) {
  for (const RuleRow& row : SingleRuleTable()) CheckRowFiresFirst(row, true);
  for (const RuleRow& row : PairRuleTable()) CheckRowFiresFirst(row, false);
}

}  // namespace

/*
 * Compiles the text rows of the single and pair rule tables into RuleRow structures, and evaluates
 * compiled rows against prepared RuleValues. ParseRuleRow drives a Reader through a row's
 * condition, orientation, width, height, rewrites and members; the Reader's single flag selects
 * which operand and test forms are accepted. Each table is compiled once into a function-local
 * static, and an unreadable row stops the program with its number and message. At run time
 * FirstHoldingGroup finds the first or-group whose tests all hold. FireRuleRow then names a new
 * pseudo part, sizes it with a stack evaluation of the postfix size steps, appends it and rewrites
 * the net labels.
 */
#include "diagram/rules/rule_notation.h"

#include <cstdio>
#include <cstdlib>

#include "diagram/diagram_helpers.h"
#include "platform/numbers.h"

namespace {

// ---------------------------------------------------------------------------------------
// Reading the notation. Every delimiter the notation uses ("(", ")", ",", " ", "+", ";",
// "=") is a byte below 0x40, which is never the second byte of a two-byte character, so the
// texts can be cut at them byte by byte.

const Text kMarks[3] = {kMarkLeftEnd, kMarkMiddle, kMarkRightEnd};
// A new-name operand stores its index here in c. Indices 0 and 1 (plus and minus) are the only
// ones the single table accepts; the pair table also accepts the three end marks.
const Text kNewSuffixes[5] = {kPlusMark, kMinusMark, kMarkLeftEnd, kMarkMiddle, kMarkRightEnd};

bool StartsWith(const Text& text, const Text& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }
bool EndsWith(const Text& text, const Text& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Trims spaces only; a text made only of spaces gives the empty text.
Text Trim(const Text& text) {
  size_t from = text.find_first_not_of(' ');
  if (from == Text::npos) return Text();
  size_t to = text.find_last_not_of(' ');
  return text.substr(from, to - from + 1);
}

// Cuts at every separator outside parentheses.
std::vector<Text> SplitOutside(const Text& text, const Text& separator) {
  std::vector<Text> cuts;
  int depth = 0;
  size_t start = 0;
  // The depth counts open parentheses, and a separator is matched only at depth 0. Splitting "M(a,
  // b), c" at ", " gives "M(a, b)" and "c". The result always holds at least one cut, so an empty
  // text gives one empty cut.
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && text.compare(i, separator.size(), separator) == 0) {
      cuts.push_back(text.substr(start, i - start));
      i += separator.size();
      start = i;
      continue;
    }
    ++i;
  }
  cuts.push_back(text.substr(start));
  return cuts;
}

// The text between "name(" and the matching final ")", when text has that form.
bool Inside(const Text& text, const Text& name, Text& inner) {
  // Only the final character is checked to be ")". For example, with name "T", the text "T(x,y)"
  // gives the inner text "x,y".
  if (!StartsWith(text, name + "(") || !EndsWith(text, ")")) return false;
  inner = text.substr(name.size() + 1, text.size() - name.size() - 2);
  return true;
}

// Gives 0, 1 or 2 for the left, middle and right marks, in kMarks order, and -1 for anything else.
int MarkOf(const Text& mark) {
  for (int m = 0; m < 3; ++m)
    if (mark == kMarks[m]) return m;
  return -1;
}

// Parses one row. single selects the single table's grammar, and error keeps the first message
// reported.
struct Reader {
  bool single;
  Text error;

  // Only the first failure is kept, so an inner, more precise message is not overwritten by the
  // callers' messages. Returning false lets callers write `return Fail(...)` or `ok || Fail(...)`.
  bool Fail(const Text& what) {
    if (error.empty()) error = what;
    return false;
  }

  // A label of one side (A or B) for T and M: an end ("A○") or a far end ("FA○").
  bool SideLabel(const Text& text, int& side, int& slot) {
    Text t = text;
    int far = 0;
    if (StartsWith(t, "F")) {
      far = 1;
      t = t.substr(1);
    }
    // After an optional "F", the label must be a side letter followed by a mark; the size check
    // admits only two-byte marks. Slot = far*3 + mark, so the far end of a right mark gives slot
    // 5.
    if (t.size() != 3 || (t[0] != 'A' && t[0] != 'B')) return false;
    int mark = MarkOf(t.substr(1));
    if (mark < 0) return false;
    side = t[0] == 'A' ? 0 : 1;
    slot = far * 3 + mark;
    return true;
  }

  // Whatever the written order, the result stores A's slot in a and B's slot in b. Two labels from
  // the same side are rejected. A failure here records no message; the callers add it.
  bool Third(const Text& text, RuleOperand& operand) {
    Text inner;
    if (!Inside(text, "T", inner)) return false;
    std::vector<Text> args = SplitOutside(inner, ",");
    int side1, slot1, side2, slot2;
    if (args.size() != 2 || !SideLabel(Trim(args[0]), side1, slot1) ||
        !SideLabel(Trim(args[1]), side2, slot2) || side1 == side2)
      return false;
    operand.kind = RuleOperandKind::kThird;
    operand.a = static_cast<uint8_t>(side1 == 0 ? slot1 : slot2);
    operand.b = static_cast<uint8_t>(side1 == 0 ? slot2 : slot1);
    return true;
  }

  bool Operand(const Text& raw, RuleOperand& operand) {
    Text text = Trim(raw);
    operand = RuleOperand();
    // The "new" forms are checked before anything else, for both tables.
    if (StartsWith(text, "new")) {
      Text suffix = text.substr(3);
      for (int k = 0; k < 5; ++k)
        if (suffix == kNewSuffixes[k] && (k < 2 || !single)) {
          operand.kind = RuleOperandKind::kNew;
          operand.c = static_cast<uint8_t>(k);
          return true;
        }
      return Fail("operand " + text);
    }
    if (single) {
      // Branch operands: a is 0 or 1, taken from the trailing digit, and the leading "F" selects
      // the far end.
      if (text == "X1" || text == "X2" || text == "FX1" || text == "FX2") {
        operand.kind = text[0] == 'F' ? RuleOperandKind::kBranchFar : RuleOperandKind::kBranch;
        operand.a = static_cast<uint8_t>(text.back() - '1');
        return true;
      }
      // Single-table end, neighbour and far-end forms have no side letter, so a stays 0 from the
      // reset above.
      if (text.size() == 3 && (text[0] == 'D' || text[0] == 'N' || text[0] == 'F') &&
          MarkOf(text.substr(1)) >= 0) {
        operand.kind = text[0] == 'D'   ? RuleOperandKind::kEnd
                       : text[0] == 'N' ? RuleOperandKind::kNeighbour
                                        : RuleOperandKind::kFarEnd;
        operand.b = static_cast<uint8_t>(MarkOf(text.substr(1)));
        return true;
      }
      return Fail("operand " + text);
    }
    Text inner;
    // opp(T(...)) parses its inner T(...) as a third and then marks it to give that third's
    // opposite terminal.
    if (Inside(text, "opp", inner)) {
      if (!Third(inner, operand)) return Fail("operand " + text);
      operand.kind = RuleOperandKind::kOppositeThird;
      return true;
    }
    if (StartsWith(text, "T(")) {
      if (!Third(text, operand)) return Fail("operand " + text);
      return true;
    }
    // part(N..) followed by a plus or minus mark: the text up to the first ")" must parse as a
    // neighbour, and c records the chosen end (0 plus, 1 minus). With no ")", the neighbour text
    // is empty and the operand fails.
    if (StartsWith(text, "part(")) {
      size_t close = text.find(')');
      Text neighbour = text.substr(5, close == Text::npos ? 0 : close - 5);
      Text suffix = close == Text::npos ? Text() : text.substr(close + 1);
      RuleOperand near;
      if (!Operand(neighbour, near) || near.kind != RuleOperandKind::kNeighbour ||
          (suffix != kPlusMark && suffix != kMinusMark))
        return Fail("operand " + text);
      operand = near;
      operand.kind = RuleOperandKind::kNeighbourEnd;
      operand.c = suffix == kPlusMark ? 0 : 1;
      return true;
    }
    // Four bytes: N or F, a side letter, then a two-byte mark.
    if (text.size() == 4 && (text[0] == 'N' || text[0] == 'F') && (text[1] == 'A' || text[1] == 'B') &&
        MarkOf(text.substr(2)) >= 0) {
      operand.kind = text[0] == 'N' ? RuleOperandKind::kNeighbour : RuleOperandKind::kFarEnd;
      operand.a = text[1] == 'A' ? 0 : 1;
      operand.b = static_cast<uint8_t>(MarkOf(text.substr(2)));
      return true;
    }
    if (text.size() == 3 && (text[0] == 'A' || text[0] == 'B') && MarkOf(text.substr(1)) >= 0) {
      operand.kind = RuleOperandKind::kEnd;
      operand.a = text[0] == 'A' ? 0 : 1;
      operand.b = static_cast<uint8_t>(MarkOf(text.substr(1)));
      return true;
    }
    return Fail("operand " + text);
  }

  // S(x,y), P(x,y): x a mark of A, y a mark of B.
  bool MarkPair(const Text& inner, RuleTest& test) {
    std::vector<Text> marks = SplitOutside(inner, ",");
    if (marks.size() != 2) return false;
    int x = MarkOf(Trim(marks[0])), y = MarkOf(Trim(marks[1]));
    if (x < 0 || y < 0) return false;
    test.left = {RuleOperandKind::kEnd, 0, static_cast<uint8_t>(x), 0};
    test.right = {RuleOperandKind::kEnd, 1, static_cast<uint8_t>(y), 0};
    return true;
  }

  bool Test(const Text& raw, RuleTest& test) {
    Text text = Trim(raw);
    Text inner;
    const Text nonEmpty = " non-empty";
    // S, P and "not P" exist only in the pair table; the kind is read from the first character,
    // which is 'n' for "not P".
    if (!single && (Inside(text, "S", inner) || Inside(text, "P", inner) || Inside(text, "not P", inner))) {
      test.kind = text[0] == 'S'   ? RuleTestKind::kShare
                  : text[0] == 'P' ? RuleTestKind::kAlone
                                   : RuleTestKind::kNotAlone;
      return MarkPair(inner, test) || Fail("test " + text);
    }
    if (Inside(text, "M", inner)) {
      std::vector<Text> args = SplitOutside(inner, ",");
      test.kind = RuleTestKind::kMeets;
      if (args.size() != 2 || !Operand(args[0], test.left) || !Operand(args[1], test.right))
        return Fail("test " + text);
      // The pair table's meets matrix is indexed by slot alone and drops the side. M is therefore
      // accepted only with an A end or far end on the left and a B end or far end on the right.
      if (single) return true;
      // The pair table's M always names A's side first, B's second.
      bool leftA = (test.left.kind == RuleOperandKind::kEnd || test.left.kind == RuleOperandKind::kFarEnd) &&
                   test.left.a == 0;
      bool rightB =
          (test.right.kind == RuleOperandKind::kEnd || test.right.kind == RuleOperandKind::kFarEnd) &&
          test.right.a == 1;
      return (leftA && rightB) || Fail("test " + text);
    }
    if (EndsWith(text, nonEmpty)) {
      test.kind = RuleTestKind::kNonEmpty;
      return Operand(text.substr(0, text.size() - nonEmpty.size()), test.left);
    }
    std::vector<Text> sides = SplitOutside(text, " = ");
    if (sides.size() == 2) {
      test.kind = RuleTestKind::kSame;
      return Operand(sides[0], test.left) && Operand(sides[1], test.right);
    }
    return Fail("test " + text);
  }

  // A conjunction. The single table also writes "n holds u and v" and "Nx and Ny non-empty",
  // whose "and" joins two operands rather than two tests.
  bool Conjunction(const Text& text, std::vector<RuleTest>& tests) {
    // For "n holds u and v", the next cut is consumed as the second operand. For "Nx and Ny
    // non-empty", a space-free cut followed by a cut ending in " non-empty" becomes its own
    // non-empty test, and the next cut is then read as a normal test. This gives two tests.
    std::vector<Text> cuts = SplitOutside(text, " and ");
    for (size_t i = 0; i < cuts.size(); ++i) {
      Text cut = Trim(cuts[i]);
      RuleTest test{};
      if (single && StartsWith(cut, "n holds ") && i + 1 < cuts.size()) {
        test.kind = RuleTestKind::kNetHolds;
        if (!Operand(cut.substr(8), test.left) || !Operand(cuts[i + 1], test.right)) return false;
        ++i;
      } else if (single && cut.find(' ') == Text::npos && i + 1 < cuts.size() &&
                 EndsWith(Trim(cuts[i + 1]), " non-empty")) {
        test.kind = RuleTestKind::kNonEmpty;
        if (!Operand(cut, test.left)) return false;
      } else if (!Test(cut, test)) {
        return false;
      }
      tests.push_back(test);
    }
    return true;
  }

  // With several alternatives, each must be wrapped in parentheses, which are removed. Each
  // group's text is kept, because Orientation checks its per-group entries against those texts.
  bool Condition(const Text& text, std::vector<std::vector<RuleTest>>& groups,
                 std::vector<Text>& groupTexts) {
    std::vector<Text> alternatives = SplitOutside(text, " or ");
    for (Text alternative : alternatives) {
      alternative = Trim(alternative);
      if (alternatives.size() > 1) {
        if (!StartsWith(alternative, "(") || !EndsWith(alternative, ")")) return Fail("condition " + text);
        alternative = alternative.substr(1, alternative.size() - 2);
      }
      groups.emplace_back();
      groupTexts.push_back(alternative);
      if (!Conjunction(alternative, groups.back())) return false;
    }
    return true;
  }

  // "左", "右" or "左" (single table); with or-groups, one entry per group followed by
  // " when " and that group's conjunction.
  bool Orientation(const Text& text, const std::vector<Text>& groupTexts,
                   std::vector<TextList>& orientations) {
    // Either one shared entry, or one entry per group ending in " when " followed by exactly that
    // group's text. Each entry is a ", "-list of quoted half texts: one for the single table, two
    // for the pair table. FireRuleRow takes the entry by group index only when there is more than
    // one.
    std::vector<Text> entries = SplitOutside(text, "; ");
    if (entries.size() != 1 && entries.size() != groupTexts.size()) return Fail("orientation " + text);
    for (size_t g = 0; g < entries.size(); ++g) {
      Text entry = entries[g];
      size_t when = entry.find(" when ");
      if (entries.size() > 1) {
        if (when == Text::npos || entry.substr(when + 6) != groupTexts[g]) return Fail("orientation " + text);
        entry = entry.substr(0, when);
      } else if (when != Text::npos) {
        return Fail("orientation " + text);
      }
      TextList texts;
      for (const Text& quoted : SplitOutside(entry, ", ")) {
        Text t = Trim(quoted);
        if (t.size() < 2 || t.front() != '"' || t.back() != '"') return Fail("orientation " + text);
        t = t.substr(1, t.size() - 2);
        if (t != kLeftHalf && t != kRightHalf) return Fail("orientation " + text);
        texts.push_back(t);
      }
      if (texts.size() != (single ? 1u : 2u)) return Fail("orientation " + text);
      orientations.push_back(texts);
    }
    return true;
  }

  // Builds postfix steps: each term pushes its value, and every term after the first is followed
  // by an add. "wA + 10 + max(hA, hB)" becomes wA, 10, add, hA, hB, max, add.
  bool Size(const Text& text, std::vector<SizeStep>& steps) {
    std::vector<Text> terms = SplitOutside(text, " + ");
    for (size_t i = 0; i < terms.size(); ++i) {
      Text term = Trim(terms[i]);
      Text inner;
      SizeStep step{};
      if (!term.empty() && term[0] >= '0' && term[0] <= '9') {
        step.op = SizeOp::kConstant;
        step.value = ToNumber(term);
        steps.push_back(step);
      } else if (term == "wA" || term == "wB" || term == "hA" || term == "hB" || term == "w(D)" ||
                 term == "h(D)") {
        step.op = term[0] == 'w' ? SizeOp::kWidth : SizeOp::kHeight;
        step.operand = {RuleOperandKind::kPart, static_cast<uint8_t>(term[1] == 'B' ? 1 : 0), 0, 0};
        // The single table must write w(D) and h(D), and the pair table wA, wB, hA and hB; the
        // length check enforces this split.
        if (single != (term.size() == 4)) return Fail("size " + text);
        steps.push_back(step);
      } else if (Inside(term, "max", inner) || Inside(term, "max5", inner)) {
        bool five = StartsWith(term, "max5");
        std::vector<Text> args = SplitOutside(inner, ", ");
        if (five ? (args.size() < 3 || args.size() > 5) : args.size() != 2) return Fail("size " + text);
        for (const Text& arg : args)
          if (!Size(arg, steps)) return false;
        step.op = five ? SizeOp::kMaxOfFive : SizeOp::kMax;
        step.count = static_cast<int>(args.size());
        steps.push_back(step);
      } else if (Inside(term, "w", inner) || Inside(term, "h", inner)) {
        step.op = term[0] == 'w' ? SizeOp::kWidth : SizeOp::kHeight;
        if (!Operand(inner, step.operand)) return false;
        steps.push_back(step);
      } else {
        return Fail("size " + text);
      }
      if (i > 0) steps.push_back({SizeOp::kAdd, RuleOperand(), 0.0, 0});
    }
    return true;
  }

  bool Rewrites(const Text& text, std::vector<std::vector<RuleRewrite>>& calls) {
    // Calls are separated by "; " and pairs by ", ", each pair written as "from → to". "removed"
    // leaves to as the empty operand, which resolves to the empty text.
    const Text arrow = Text(" ") + "→" + " ";
    for (const Text& call : SplitOutside(text, "; ")) {
      calls.emplace_back();
      for (const Text& pair : SplitOutside(call, ", ")) {
        std::vector<Text> sides = SplitOutside(pair, arrow);
        RuleRewrite rewrite{};
        if (sides.size() != 2 || !Operand(sides[0], rewrite.from)) return Fail("rewrite " + pair);
        if (Trim(sides[1]) != "removed" && !Operand(sides[1], rewrite.to)) return false;
        calls.back().push_back(rewrite);
      }
      // At most five pairs per call, because FireRuleRow fills ten texts (from and to for each
      // pair) for ReplaceNetLabels.
      if (calls.back().size() > 5) return Fail("rewrite call " + call);
    }
    return true;
  }
};

// The evaluator's fixed stack; the parser turns away deeper formulas.
constexpr int kSizeStackDepth = 16;

// Simulates the evaluator's stack height: a value pushes 1, add and max pop 1, and max5 pops
// count-1. The example wA, 10, add, hA, hB, max, add reaches 3.
int SizeStackDepth(const std::vector<SizeStep>& steps) {
  int top = 0, deepest = 0;
  for (const SizeStep& step : steps) {
    if (step.op == SizeOp::kConstant || step.op == SizeOp::kWidth || step.op == SizeOp::kHeight) ++top;
    if (step.op == SizeOp::kAdd || step.op == SizeOp::kMax) --top;
    if (step.op == SizeOp::kMaxOfFive) top -= step.count - 1;
    if (top > deepest) deepest = top;
  }
  return deepest;
}

// Any bad row stops the program after printing its number and message; the message is converted
// from code page 936 for stderr.
std::vector<RuleRow> CompileTable(std::span<const RuleText> texts, bool singleTable) {
  std::vector<RuleRow> rows;
  for (const RuleText& text : texts) {
    RuleRow row;
    Text error;
    if (!ParseRuleRow(text, singleTable, row, error)) {
      std::fprintf(stderr, "rule row %d: %s\n", text.number, Cp936ToUtf8(error).c_str());
      std::abort();
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

// Condition must be parsed first, because Orientation matches its entries to the group texts.
// Members are limited to seven because FireRuleRow passes seven texts to SetTextList. The depth
// check keeps EvaluateSize's fixed 16-slot stack from overflowing. The fallback message covers a
// failure that recorded none.
bool ParseRuleRow(const RuleText& text, bool singleTable, RuleRow& row, Text& error) {
  Reader reader{singleTable, Text()};
  row = RuleRow();
  row.number = text.number;
  row.kind = text.kind;
  std::vector<Text> groupTexts;
  bool ok = reader.Condition(text.when, row.groups, groupTexts) &&
            reader.Orientation(text.orientation, groupTexts, row.orientations) &&
            reader.Size(text.width, row.width) && reader.Size(text.height, row.height) &&
            reader.Rewrites(text.rewrites, row.calls);
  if (ok) {
    for (const Text& member : SplitOutside(text.members, ", ")) {
      RuleOperand operand;
      if (!reader.Operand(member, operand)) {
        ok = false;
        break;
      }
      row.members.push_back(operand);
    }
    if (ok && row.members.size() > 7) ok = reader.Fail("more than seven members");
  }
  if (ok && (SizeStackDepth(row.width) > kSizeStackDepth || SizeStackDepth(row.height) > kSizeStackDepth))
    ok = reader.Fail("size formula too deep");
  if (!ok) error = reader.error.empty() ? Text("unreadable row") : reader.error;
  return ok;
}

const std::vector<RuleRow>& SingleRuleTable() {
  // Compiled on the first call and kept for the life of the program.
  static const std::vector<RuleRow> table = CompileTable(SingleRuleTexts(), true);
  return table;
}

const std::vector<RuleRow>& PairRuleTable() {
  // The seven text parts are compiled in order, so the rows keep their table order;
  // ReduceThreeTerminalPair tries them in that order.
  static const std::vector<RuleRow> table = [] {
    std::vector<RuleRow> rows;
    for (auto part :
         {PairRuleTexts001To079(), PairRuleTexts080To165(), PairRuleTexts166To245(), PairRuleTexts246To325(),
          PairRuleTexts326To403(), PairRuleTexts404To485(), PairRuleTexts486To561()}) {
      std::vector<RuleRow> compiled = CompileTable(part, false);
      for (RuleRow& row : compiled) rows.push_back(std::move(row));
    }
    return rows;
  }();
  return table;
}

// ---------------------------------------------------------------------------------------
// Evaluating compiled rows.

namespace {

bool AnyNetHolds(const NetList& nets, const Text& u, const Text& v) {
  for (const Net& net : nets)
    if (TextListContains(net.labels, u) && TextListContains(net.labels, v)) return true;
  return false;
}

// Share, alone and not-alone read the matrices set up for the pair. Meets scans the nets directly
// for the single table and reads the meets matrix by slot for the pair table, with far ends at 3 +
// mark. Net-holds requires netUnderTest to point at a net.
bool TestHolds(const RuleTest& test, const RuleValues& values) {
  switch (test.kind) {
    case RuleTestKind::kShare:
      return values.share[test.left.b][test.right.b];
    case RuleTestKind::kAlone:
      return values.alone[test.left.b][test.right.b];
    case RuleTestKind::kNotAlone:
      return !values.alone[test.left.b][test.right.b];
    case RuleTestKind::kMeets:
      if (values.singleTable)
        return AnyNetHolds(*values.nets, RuleOperandText(values, test.left),
                           RuleOperandText(values, test.right));
      return values.meets[test.left.kind == RuleOperandKind::kFarEnd ? 3 + test.left.b : test.left.b]
                         [test.right.kind == RuleOperandKind::kFarEnd ? 3 + test.right.b : test.right.b];
    case RuleTestKind::kNonEmpty:
      return !RuleOperandText(values, test.left).empty();
    case RuleTestKind::kSame:
      return RuleOperandText(values, test.left) == RuleOperandText(values, test.right);
    case RuleTestKind::kNetHolds:
      return TextListContains(values.netUnderTest->labels, RuleOperandText(values, test.left)) &&
             TextListContains(values.netUnderTest->labels, RuleOperandText(values, test.right));
  }
  return false;
}

}  // namespace

// kNone gives the empty text. An opposite third is the opposite terminal of the stored third. A
// neighbour end joins the neighbour's part name with the plus or minus mark chosen by c. A new
// operand uses the newName set by FireRuleRow.
Text RuleOperandText(const RuleValues& values, const RuleOperand& operand) {
  switch (operand.kind) {
    case RuleOperandKind::kNone:
      return Text();
    case RuleOperandKind::kPart:
      return values.parts[operand.a];
    case RuleOperandKind::kEnd:
      return values.ends[operand.a][operand.b];
    case RuleOperandKind::kNeighbour:
      return values.neighbours[operand.a][operand.b];
    case RuleOperandKind::kFarEnd:
      return values.farEnds[operand.a][operand.b];
    case RuleOperandKind::kThird:
      return values.thirds[operand.a][operand.b];
    case RuleOperandKind::kOppositeThird:
      return OppositeTerminalLabel(values.thirds[operand.a][operand.b]);
    case RuleOperandKind::kNeighbourEnd:
      return StripTerminalSuffix(values.neighbours[operand.a][operand.b]) +
             (operand.c == 0 ? kPlusMark : kMinusMark);
    case RuleOperandKind::kNew:
      return values.newName + kNewSuffixes[operand.c];
    case RuleOperandKind::kBranch:
      return values.branches[operand.a];
    case RuleOperandKind::kBranchFar:
      return values.branchFarEnds[operand.a];
  }
  return Text();
}

// Returns the index of the first group whose tests all hold (a group with no tests holds), or -1.
// FireRuleRow uses the index to choose the orientation.
int FirstHoldingGroup(const RuleRow& row, const RuleValues& values) {
  for (size_t g = 0; g < row.groups.size(); ++g) {
    bool holds = true;
    for (const RuleTest& test : row.groups[g])
      if (!TestHolds(test, values)) {
        holds = false;
        break;
      }
    if (holds) return static_cast<int>(g);
  }
  return -1;
}

// Runs the postfix steps on a stack of at most 16 values, a depth ParseRuleRow guarantees. Width
// and height push the layout size of a part name: a part operand's name is used directly, and any
// other operand has its terminal suffix stripped. With wA 40: 40, 10, add leaves 50. An empty
// formula gives 0.0.
double EvaluateSize(const std::vector<SizeStep>& steps, const RuleValues& values,
                    const PseudoPartList& pseudoParts) {
  double stack[kSizeStackDepth];
  int top = 0;
  for (const SizeStep& step : steps) {
    switch (step.op) {
      case SizeOp::kConstant:
        stack[top++] = step.value;
        break;
      case SizeOp::kWidth:
      case SizeOp::kHeight: {
        Text name = step.operand.kind == RuleOperandKind::kPart
                        ? values.parts[step.operand.a]
                        : StripTerminalSuffix(RuleOperandText(values, step.operand));
        stack[top++] =
            step.op == SizeOp::kWidth ? LayoutWidthOf(name, pseudoParts) : LayoutHeightOf(name, pseudoParts);
        break;
      }
      case SizeOp::kAdd:
        top -= 1;
        stack[top - 1] = stack[top - 1] + stack[top];
        break;
      case SizeOp::kMax:
        top -= 1;
        stack[top - 1] = MaxWithTolerance(stack[top - 1], stack[top]);
        break;
      case SizeOp::kMaxOfFive: {
        // Unused slots stay 0.0, so max5 over three values compares them together with two zeros.
        double v[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
        top -= step.count;
        for (int k = 0; k < step.count; ++k) v[k] = stack[top + k];
        stack[top++] = MaxOfFive(v[0], v[1], v[2], v[3], v[4]);
        break;
      }
    }
  }
  return top > 0 ? stack[top - 1] : 0.0;
}

void FireRuleRow(const RuleRow& row, int group, RuleValues& values, NetList& nets,
                 PseudoPartList& pseudoParts, int& counter, PseudoPart& working) {
  // The counter is raised before naming, so counter 4 gives the prefix followed by 5. Both sizes
  // are evaluated before the new part is appended, so they read only existing parts.
  counter += 1;
  values.newName = Text(kPseudoPartPrefix) + ToText(counter);
  working.name = values.newName;
  working.width = EvaluateSize(row.width, values, pseudoParts);
  working.height = EvaluateSize(row.height, values, pseudoParts);
  Text members[7];
  // Members beyond the row's list stay empty.
  for (size_t k = 0; k < row.members.size() && k < 7; ++k)
    members[k] = RuleOperandText(values, row.members[k]);
  SetTextList(working.members, members[0], members[1], members[2], members[3], members[4], members[5],
              members[6]);
  working.orientation = row.orientations[row.orientations.size() > 1 ? static_cast<size_t>(group) : 0];
  working.kindMark = row.kind;
  pseudoParts.push_back(working);

  // Resolve every call once; the texts do not depend on the net being rewritten.
  std::vector<std::vector<Text>> calls;
  // Each call becomes ten texts; pairs the call does not use stay empty. Every call is applied to
  // every net in order, so a later call sees the labels earlier calls wrote.
  for (const std::vector<RuleRewrite>& call : row.calls) {
    std::vector<Text> texts(10);
    for (size_t k = 0; k < call.size(); ++k) {
      texts[2 * k] = RuleOperandText(values, call[k].from);
      texts[2 * k + 1] = RuleOperandText(values, call[k].to);
    }
    calls.push_back(std::move(texts));
  }
  for (Net& net : nets)
    for (const std::vector<Text>& t : calls)
      ReplaceNetLabels(net, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
}

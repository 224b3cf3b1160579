/*
 * Resolves an end label of a nested pseudo part to a real part's label by walking down the
 * pseudo-part records. Each record's kind mark selects a row in one of two tables, and the end
 * mark selects an entry in that row. EntryLabel then turns the entry into the next label, using
 * the record's members and first orientation. The walk repeats until the label lacks the
 * pseudo-part prefix and gives the empty text as soon as a step names no label.
 */
#include "diagram/end_resolver.h"

#include <vector>

#include "model/component.h"
#include "platform/text.h"

namespace {

// How an end of a pseudo part names the label one level down.
enum class Pick {
  None,            // the kind has no entry at this end
  Member,          // Mk
  Opposite,        // opp(Mk)
  OppositeLast,    // opp(last member)
  Middle,          // mid(Mk)
  CircleToDot,     // M1 with "○" -> "●"
  SwappedEnd,      // SwapEndMark(M1)
  BangMinus,       // "!": M1 with "◎" -> "●" for O1 "左", "◎" -> "○" for "右"
  AlphaMinus,      // "α": name(M1) + "○" for "左", + "●" for "右"
  GammaMinus,      // "γ": name(M1) + "◎"
  EpsilonMinus,    // "ε": name(M1) + "●" for "左", + "○" for "右"
  TherePlus,       // "∴": M1 for "左", SwapEndMark(M1) for "右"
};

// k counts members from 1 and is read only by Member, Opposite and Middle; a default Entry names
// nothing.
struct Entry {
  Pick pick = Pick::None;
  int k = 1;
};

// One row of the two-ended table: the marks it covers (separated by spaces) and its entries
// at the "∧" and the "∨" end.
struct TwoEndRow {
  const char* marks;
  Entry plus;
  Entry minus;
};

constexpr Entry M(int k) { return {Pick::Member, k}; }
constexpr Entry Opp(int k) { return {Pick::Opposite, k}; }
constexpr Entry Mid(int k) { return {Pick::Middle, k}; }
constexpr Entry Only(Pick pick) { return {pick, 1}; }

// Rows are searched in order and the first whose marks hold the record's kind mark wins, so a
// later row never sees that mark. A kind mark found in no row leaves the default entry, which
// resolves to nothing.
const std::vector<TwoEndRow>& TwoEndRows() {
  static const std::vector<TwoEndRow> rows = {
      {"- | #", M(1), Only(Pick::OppositeLast)},
      {"η ι θ κ м ㄊ", M(1), M(2)},
      {"μ ν λ ο π ξ ё о п ь ㄐ ㄑ ω ┴ ┹", M(1), M(3)},
      {"τ σ ρ υ ю я ㄘ ┬ ┵ ┱ ┺", M(1), M(4)},
      {"┭ ┶ ┮ ┷ ┲ ┻ ┳ ╄", M(1), M(5)},
      {"┯ ┸ ┼ ╅", M(1), M(6)},
      {"┰ ┽", M(1), M(7)},
      {"β ζ р х ъ", M(1), Opp(2)},
      {"ц ㄅ ˊ ㄦ", M(1), Opp(3)},
      {"& @ ^ ~", M(1), Only(Pick::None)},
      {"$", M(1), Only(Pick::CircleToDot)},
      {"!", M(1), Only(Pick::BangMinus)},
      {"α", M(1), Only(Pick::AlphaMinus)},
      {"γ", M(1), Only(Pick::GammaMinus)},
      {"ε", M(1), Only(Pick::EpsilonMinus)},
      {"а н ㄍ ㄒ", M(2), M(3)},
      {"в т ㄔ ㄗ ㄩ", M(2), M(4)},
      {"ㄣ", M(2), M(5)},
      {"б г д е с у ч ш ы ㄧ ㄇ ㄋ ㄙ ㄝ ㄥ φ ψ ☆ ≮", M(2), Opp(3)},
      {"щ △ ∪", M(2), Opp(4)},
      {"◇ ≌", M(2), Opp(5)},
      {"ж э ㄛ ㄕ └", M(3), M(4)},
      {"и ˇ ㄨ ㄜ ┍", M(3), M(5)},
      {"ㄈ", M(3), M(6)},
      {"ф", M(3), Opp(2)},
      {"з й к л ㄉ ˋ ˙ ㄚ ㄞ ㄆ ㄠ ㄌ ㄏ ┕ ┖ ┗ ┏ ┘ ★ ◆ ∝ ≯", M(3), Opp(4)},
      {"ㄢ ▲ ∩", M(3), Opp(5)},
      {"∽", M(3), Opp(6)},
      {"ㄤ", M(4), M(5)},
      {"ㄓ", M(4), Opp(3)},
      {"∞", M(4), Opp(5)},
      {"┤", Mid(1), M(3)},
      {"├ ┥ ┝ ┦", Mid(1), M(4)},
      {"┞ ┧ ┟ ┨ ┠ ┩", Mid(1), M(5)},
      {"┡ ┪ ┫", Mid(1), M(6)},
      {"┣", Mid(1), M(7)},
      {"ㄖ ㄡ", Mid(1), Opp(2)},
      {"┌ ┎", Mid(1), Opp(3)},
      {"┐", Mid(1), Mid(3)},
      {"┙", Mid(1), Mid(4)},
      {"┑", Mid(1), Mid(5)},
      {"┛", Mid(1), Mid(6)},
      {"┓", Mid(1), Mid(7)},
      {"∵", Mid(1), Only(Pick::None)},
      {"∴", Only(Pick::TherePlus), Only(Pick::None)},
  };
  return rows;
}

// The three-ended kinds: entries at "◎", "○" and "●".
struct ThreeEndRow {
  const char* marks;
  Entry middle;
  Entry left;
  Entry right;
};

// Searched only for the three single ends; kinds missing here cannot be resolved at those ends.
const std::vector<ThreeEndRow>& ThreeEndRows() {
  static const std::vector<ThreeEndRow> rows = {
      {"≡ 〓", Mid(1), M(1), Only(Pick::SwappedEnd)},
      {"┾ ╆ ┿ ╁ ╉ ╀ ╂", Mid(1), M(1), Only(Pick::CircleToDot)},
  };
  return rows;
}

// An empty kind mark never matches, so a record without one resolves at no end.
bool MarkInRow(const char* marks, const Text& kindMark) {
  if (kindMark.empty()) return false;
  for (const Text& mark : SplitText(marks, " "))
    if (mark == kindMark) return true;
  return false;
}

Text Replaced(const Text& label, const char* what, const char* with) {
  return ReplaceText(label, what, with, false);
}

// Turns either outer end mark of a label into the middle mark.
Text MiddleOf(const Text& label) { return Replaced(Replaced(label, kMarkLeftEnd, kMarkMiddle), kMarkRightEnd, kMarkMiddle); }

// The label an entry names; the empty text when it needs a member or an orientation the record
// does not have.
Text EntryLabel(const Entry& entry, const PseudoPart& record) {
  const TextList& m = record.members;
  // A member number out of range, including a missing first member, gives the empty text, which
  // ends the walk.
  auto member = [&](int k) -> Text { return k >= 1 && k <= static_cast<int>(m.size()) ? m[k - 1] : Text(); };
  // Only the first orientation entry counts; with none, both flags are false and the
  // orientation-dependent picks give the empty text.
  const Text o1 = record.orientation.empty() ? Text() : record.orientation.front();
  const bool left = o1 == kLeftHalf;
  const bool right = o1 == kRightHalf;
  const Text m1 = member(1);
  switch (entry.pick) {
    case Pick::None: return Text();
    case Pick::Member: return member(entry.k);
    case Pick::Opposite: {
      Text l = member(entry.k);
      return l.empty() ? Text() : OppositeTerminalLabel(l);
    }
    case Pick::OppositeLast: return m.empty() ? Text() : OppositeTerminalLabel(m.back());
    case Pick::Middle: return MiddleOf(member(entry.k));
    case Pick::CircleToDot: return Replaced(m1, kMarkLeftEnd, kMarkRightEnd);
    case Pick::SwappedEnd: return SwapEndMark(m1);
    case Pick::BangMinus:
      if (left) return Replaced(m1, kMarkMiddle, kMarkRightEnd);
      if (right) return Replaced(m1, kMarkMiddle, kMarkLeftEnd);
      return Text();
    case Pick::AlphaMinus:
      if (m1.empty()) return Text();
      if (left) return StripTerminalSuffix(m1) + kMarkLeftEnd;
      if (right) return StripTerminalSuffix(m1) + kMarkRightEnd;
      return Text();
    case Pick::GammaMinus: return m1.empty() ? Text() : StripTerminalSuffix(m1) + kMarkMiddle;
    case Pick::EpsilonMinus:
      if (m1.empty()) return Text();
      if (left) return StripTerminalSuffix(m1) + kMarkRightEnd;
      if (right) return StripTerminalSuffix(m1) + kMarkLeftEnd;
      return Text();
    case Pick::TherePlus:
      if (left) return m1;
      if (right) return SwapEndMark(m1);
      return Text();
  }
  return Text();
}

}  // namespace

// The last two text units are taken as the end mark; everything before them is kept and the other
// outer mark appended.
Text SwapEndMark(const Text& label) {
  const Text end = TextRight(label, 2);
  if (end == kMarkLeftEnd) return TextLeft(label, TextLength(label) - 2) + kMarkRightEnd;
  if (end == kMarkRightEnd) return TextLeft(label, TextLength(label) - 2) + kMarkLeftEnd;
  return label;
}

Text ResolvePseudoPartEnd(const Text& label, const PseudoPartList& pseudoParts) {
  Text current = label;
  // Every member names an earlier record, so the walk ends; the bound only guards a list
  // that breaks that rule.
  for (size_t depth = 0; depth <= pseudoParts.size(); ++depth) {
    // The prefix takes the first six text units; a label without it is returned as it stands,
    // which is how a walk finishes.
    if (TextLeft(current, 6) != kPseudoPartPrefix) return current;
    const Text name = StripTerminalSuffix(current);
    const PseudoPart* record = nullptr;
    // The first record with the name is used.
    for (const PseudoPart& p : pseudoParts)
      if (p.name == name) {
        record = &p;
        break;
      }
    if (record == nullptr) return Text();
    const Text end = TextRight(current, 2);
    Entry entry;
    // For example, a record whose kind mark is in the row with M(1) and M(3) resolves its "∨" end
    // to its third member, which the next step resolves further if it is itself a pseudo-part end.
    if (end == kPlusMark || end == kMinusMark) {
      for (const TwoEndRow& row : TwoEndRows())
        if (MarkInRow(row.marks, record->kindMark)) {
          entry = end == kPlusMark ? row.plus : row.minus;
          break;
        }
    } else if (end == kMarkMiddle || end == kMarkLeftEnd || end == kMarkRightEnd) {
      for (const ThreeEndRow& row : ThreeEndRows())
        if (MarkInRow(row.marks, record->kindMark)) {
          entry = end == kMarkMiddle ? row.middle : end == kMarkLeftEnd ? row.left : row.right;
          break;
        }
    }
    current = EntryLabel(entry, *record);
    if (current.empty()) return Text();
  }
  return Text();
}

// A pole whose net holds only itself is wired to nothing; one such net is enough to return 1.
int IsSourcePoleOpen(const NetList& nets) {
  const Text plus = Text(kPseudoSourceName) + kPlusMark;
  const Text minus = Text(kPseudoSourceName) + kMinusMark;
  for (const Net& net : nets)
    if (net.labels.size() == 1 && (net.labels[0] == plus || net.labels[0] == minus)) return 1;
  return 0;
}

/*
 * Label and list helpers shared by the analysis and the diagram generator. A terminal label is a
 * part name followed by a two-byte end mark, so stripping and swapping both work on the last two
 * bytes. A pseudo-part name carries a record number after a six-byte prefix, and that number
 * counts from 1 into the pseudo-part list. ReplaceNetLabels and SetTextList treat empty texts as
 * unused arguments. ListPartNames builds its distinct names through StripTerminalSuffix and
 * TextListContains, which keeps them in order of first appearance.
 */
#include "model/analysis_records.h"

#include "platform/numbers.h"

Text StripTerminalSuffix(const Text& label) {
  // A label needs at least one byte of name before its two-byte mark; a bare two-byte mark gives
  // the empty text, which ListPartNames skips.
  if (label.size() < 3) return Text();
  return label.substr(0, label.size() - 2);
}

Text OppositeTerminalLabel(const Text& label) {
  if (label.size() >= 2) {
    Text last = label.substr(label.size() - 2);
    // The label ends in the mark, so swapping its last occurrence swaps those two bytes.
    if (last == kPlusMark) return label.substr(0, label.size() - 2) + kMinusMark;
    if (last == kMinusMark) return label.substr(0, label.size() - 2) + kPlusMark;
  }
  // Labels shorter than two bytes, or ending in neither mark, give kNoOppositeLabel rather than an
  // empty text.
  return kNoOppositeLabel;
}

bool IsThreeTerminalLabel(const Text& label) {
  return FindText(label, kMarkLeftEnd) > 0 || FindText(label, kMarkRightEnd) > 0 ||
         FindText(label, kMarkMiddle) > 0;
}

bool NetHasThreeTerminalLabel(const Net& net) {
  for (const Text& label : net.labels)
    if (IsThreeTerminalLabel(label)) return true;
  return false;
}

void ReplaceNetLabels(Net& net, const Text& old1, const Text& new1, const Text& old2, const Text& new2,
                      const Text& old3, const Text& new3, const Text& old4, const Text& new4,
                      const Text& old5, const Text& new5) {
  TextList rebuilt;
  rebuilt.reserve(net.labels.size());
  // put drops an empty replacement, which is how a pair removes a label instead of renaming it.
  auto put = [&rebuilt](const Text& text) {
    if (!text.empty()) rebuilt.push_back(text);
  };
  for (const Text& label : net.labels) {
    // old1 is compared even when empty, but net labels are never empty, so an empty old1 matches
    // nothing.
    if (label == old1) put(new1);
    else if (!old2.empty() && label == old2) put(new2);
    else if (!old3.empty() && label == old3) put(new3);
    else if (!old4.empty() && label == old4) put(new4);
    else if (!old5.empty() && label == old5) put(new5);
    else rebuilt.push_back(label);
  }
  net.labels = std::move(rebuilt);
}

void SetTextList(TextList& list, const Text& t1, const Text& t2, const Text& t3, const Text& t4,
                 const Text& t5, const Text& t6, const Text& t7) {
  list.clear();
  // The loop stops at the first empty text, so later arguments are ignored: ("a", "", "c") leaves
  // just "a".
  for (const Text* text : {&t1, &t2, &t3, &t4, &t5, &t6, &t7}) {
    if (text->empty()) break;
    list.push_back(*text);
  }
}

namespace {
// Record of the pseudo part a name refers to, or nullptr for a real part (or a number that
// names no record, which the passes never produce).
const PseudoPart* PseudoRecordOf(const Text& name, const PseudoPartList& pseudoParts) {
  if (!TextStartsWith(name, kPseudoPartPrefix) && !TextStartsWith(name, kPseudoSourcePrefix)) return nullptr;
  // N is read from the text after the six-byte prefix and must lie in 1..size; record N sits at
  // index N-1.
  int n = ToInt(ToNumber(name.substr(6)));
  if (n < 1 || n > static_cast<int>(pseudoParts.size())) return nullptr;
  return &pseudoParts[static_cast<size_t>(n - 1)];
}
}  // namespace

double LayoutWidthOf(const Text& name, const PseudoPartList& pseudoParts) {
  const PseudoPart* record = PseudoRecordOf(name, pseudoParts);
  return record ? record->width : 1.0;
}

double LayoutHeightOf(const Text& name, const PseudoPartList& pseudoParts) {
  const PseudoPart* record = PseudoRecordOf(name, pseudoParts);
  return record ? record->height : 1.0;
}

// Values closer than the tolerance count as equal and a is kept: (2.0, 2.00000005) gives 2.0.
double MaxWithTolerance(double a, double b) { return RealLess(a, b) ? b : a; }

void ListPartNames(const NetList& nets, TextList& names) {
  names.clear();
  for (const Net& net : nets)
    for (const Text& label : net.labels) {
      Text name = StripTerminalSuffix(label);
      // The linear search per name keeps first-appearance order at the cost of being quadratic in
      // the number of labels.
      if (!name.empty() && !TextListContains(names, name)) names.push_back(name);
    }
}

bool TextListContains(const TextList& list, const Text& text) {
  for (const Text& element : list)
    if (element == text) return true;
  return false;
}

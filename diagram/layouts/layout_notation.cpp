/*
 * Compiles the layout-notation texts of the kind-mark tables into expression trees and statement
 * lists, then runs them against a layout frame to issue pen, line, dot and draw calls.
 * LayoutReader reads a text line by line: headers open Sections, and every other line becomes
 * Statements whose expressions are parsed by recursive descent into one flat Node vector that
 * refers to nodes by index. Run evaluates those nodes over a slot array whose first nine entries
 * come from the frame, walks the sections in order, and runs each one whose test matches.
 * TheLibrary compiles every table once, on first use, and maps each kind mark to its layout;
 * RunLayoutEntry compiles a single entry afresh without that cache.
 */
#include "diagram/layouts/layout_notation.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "diagram/diagram_helpers.h"
#include "diagram/layouts/layout_frame.h"
#include "platform/numbers.h"

namespace {

// ---------------------------------------------------------------------------------------
// The texts are UTF-8 (u8 literals). Every delimiter the reader cuts at is ASCII, and bytes of
// multi-byte UTF-8 characters are never ASCII, so the texts can be cut byte by byte.

std::string Bytes(const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); }

// Operators and words the reader matches, as UTF-8 byte strings: the minus, middle dot, times and
// floor brackets in expressions, the comparison signs in conditions, and the prime as a name
// suffix.
const std::string kMinusSign = Bytes(u8"−");
const std::string kMiddleDot = Bytes(u8"·");
const std::string kTimes = Bytes(u8"×");
const std::string kFloorOpen = Bytes(u8"⌊");
const std::string kFloorClose = Bytes(u8"⌋");
const std::string kLessEqSign = Bytes(u8"≤");
const std::string kGreaterEqSign = Bytes(u8"≥");
const std::string kPrime = Bytes(u8"′");
// The two marks an "Entering" header may quote, compared byte for byte with the quoted text.
const std::string kUpMark = Bytes(u8"∧");
const std::string kDownMark = Bytes(u8"∨");
// The two orientation words accepted in thirdSide headers and in Draw literals.
const std::string kLeftWord = Bytes(u8"左");
const std::string kRightWord = Bytes(u8"右");

// compare clamps the length to what remains, so a text shorter than the prefix compares unequal
// instead of throwing.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}
bool EndsWith(const std::string& text, const std::string& suffix) {
  // The size test comes first because text.size() - suffix.size() would wrap around for a short
  // text.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Trim(const std::string& text) {
  // Strips spaces, tabs and carriage returns at both ends, so " a b\r" gives "a b"; an all-blank
  // text gives the empty string.
  size_t from = text.find_first_not_of(" \t\r");
  if (from == std::string::npos) return std::string();
  size_t to = text.find_last_not_of(" \t\r");
  return text.substr(from, to - from + 1);
}

// Cuts at every separator byte outside parentheses.
std::vector<std::string> SplitOutside(const std::string& text, char separator) {
  // Always returns at least one piece, and a trailing separator yields a final empty piece:
  // "a,(b,c)," cuts into "a", "(b,c)" and "".
  std::vector<std::string> cuts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && c == separator) {
      cuts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  cuts.push_back(text.substr(start));
  return cuts;
}

// The text between "name(" and the final ")" when text has that form.
bool Inside(const std::string& text, const std::string& name, std::string& inner) {
  // For name "HL", the text "HL(a, b, c)" gives inner "a, b, c".
  if (!StartsWith(text, name + "(") || !EndsWith(text, ")")) return false;
  inner = text.substr(name.size() + 1, text.size() - name.size() - 2);
  // The opening parenthesis must close at the very end.
  int depth = 0;
  // The scan starts at the opening parenthesis, so "Dot(a)(b)" is rejected: the depth returns to
  // zero at the first ")" before the end.
  for (size_t i = name.size(); i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0 && i + 1 != text.size()) return false;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "Mk" and similar: prefix followed by a number from 1 on.
bool IndexAfter(const std::string& text, const std::string& prefix, int& k) {
  // Accepts one to three digits, so k runs from 1 to 999; "M12" sets k to 12, while "M", "M0" and
  // "Mx" fail and leave k untouched.
  if (!StartsWith(text, prefix) || text.size() == prefix.size() || text.size() > prefix.size() + 3) return false;
  int value = 0;
  for (size_t i = prefix.size(); i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
    value = value * 10 + (text[i] - '0');
  }
  if (value < 1) return false;
  k = value;
  return true;
}

// ---------------------------------------------------------------------------------------
// Compiled form.

enum class Op : uint8_t {
  // Operands are indices into CompiledLayout::nodes: a and b for the binary operations, a alone
  // for kNegate and kTruncate, and args for kMax; the comparisons evaluate to 1.0 or 0.0.
  kConstant,
  kVariable,     // slot
  kMemberU,      // k
  kMemberV,
  kMemberW,
  kMemberH,
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kNegate,
  kTruncate,
  kMax,          // args
  kLess,
  kLessEq,
  kGreater,
  kGreaterEq,
};

// Children are always added before their parent, because Add runs only after the operand parses
// return, so every a, b and args index is smaller than the node's own.
struct Node {
  Op op;
  double value = 0.0;
  int index = 0;  // slot or member number
  int a = -1;
  int b = -1;
  std::vector<int> args;
};

// Built-in slots, in this order.
const char* const kFrameNames[] = {"x", "y", "W", "H", "U", "V", "cw", "ch", "n"};
// Must match the length of kFrameNames; Run::Go copies the frame values into slots 0 to 8 in that
// order.
constexpr int kFrameSlots = 9;

// How a Draw gets its orientation text; kEmpty is also what a Draw without an "o" part keeps.
enum class OrientationSource : uint8_t { kEmpty, kLeft, kRight, kText, kSwappedText, kCall, kSwappedCall };

enum class StatementKind : uint8_t { kAssign, kPenWidth, kHLine, kVLine, kDot, kDraw, kIf };

// One compiled statement. e holds node indices: e[0] for an assignment, e[0..2] for a line,
// e[0..1] for a dot, and the left, top, width and height of a Draw.
struct Statement {
  StatementKind kind;
  int slot = 0;         // assignment target
  int e[4] = {-1, -1, -1, -1};
  int pen = 0;
  int member = 0;       // Draw: Mk
  bool opposite = false;
  OrientationSource source = OrientationSource::kEmpty;
  int textIndex = 0;    // Ok
  // Draw's "s" part; 0 when it is omitted.
  int thirdSide = 0;
  int xSlot = 0;        // Xk, Yk after a Draw
  int ySlot = 0;
  // Root comparison node of a kIf; its then and otherwise lists hold the two branches.
  int condition = -1;
  std::vector<Statement> then;
  std::vector<Statement> otherwise;
};

// When a section runs: kAlways every time, kEntry when the frame's E equals mark,
// kSideAndOrientation when the call's third side and orientation both match.
enum class SectionTest : uint8_t { kAlways, kEntry, kSideAndOrientation };

struct Section {
  SectionTest test = SectionTest::kAlways;
  Text mark;          // kEntry: code-page-936 "∧" or "∨"
  int thirdSide = 0;  // kSideAndOrientation
  Text orientation;
  std::vector<Statement> steps;
};

// All statements of a layout share the nodes vector. slotCount starts at the nine frame slots and
// grows by one for each new name, so Run can size its slot array once.
struct CompiledLayout {
  Text kind;
  std::vector<Node> nodes;
  int slotCount = kFrameSlots;
  std::vector<Section> sections;
};

// ---------------------------------------------------------------------------------------
// Reader.

struct ParseError {
  std::string reason;
};

// Compiles one text into the layout passed in. The expression cursor and the name tables live in
// the reader, so each text needs its own reader.
class LayoutReader {
 public:
  // Seeds the name table so the frame names take slots 0 to 8 and are readable in every section.
  explicit LayoutReader(CompiledLayout& layout) : layout_(layout) {
    for (int i = 0; i < kFrameSlots; ++i) {
      slots_[kFrameNames[i]] = i;
      base_.push_back(kFrameNames[i]);
    }
  }

  // Reads the whole text; errors are appended as "line: reason".
  void Read(const std::string& text, std::vector<std::string>& errors) {
    // This leading untested section holds every line before the first header.
    layout_.sections.push_back(Section{});
    visible_ = base_;
    size_t start = 0;
    // The <= lets a last line without a newline be read; when the text ends in '\n', the final
    // pass sees an empty line and skips it.
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = Trim(text.substr(start, end - start));
      start = end + 1;
      if (line.empty()) continue;
      // A failing line is reported and skipped, and reading goes on with the next line, so one
      // text can yield many errors.
      try {
        if (!ReadHeader(line)) ReadStep(line, layout_.sections.back().steps);
      } catch (const ParseError& error) {
        errors.push_back(line + ": " + error.reason);
      }
    }
  }

 private:
  CompiledLayout& layout_;
  // Maps every name ever met to its slot; it is never reset between sections, so a name keeps one
  // slot throughout the layout.
  std::unordered_map<std::string, int> slots_;
  std::vector<std::string> base_;     // names every later section may read
  std::vector<std::string> visible_;  // names the current section may read
  // True inside an Entering or thirdSide section; names defined there then stay out of base_.
  bool conditional_ = false;

  [[noreturn]] static void Fail(const std::string& reason) { throw ParseError{reason}; }

  bool Visible(const std::string& name) const {
    for (const std::string& v : visible_)
      if (v == name) return true;
    return false;
  }
  // The same name always maps to the same slot; a new name takes the next free slot and raises
  // slotCount.
  int SlotOf(const std::string& name) {
    auto found = slots_.find(name);
    if (found != slots_.end()) return found->second;
    int slot = layout_.slotCount++;
    slots_[name] = slot;
    return slot;
  }
  void Define(const std::string& name) {
    if (!Visible(name)) visible_.push_back(name);
    if (!conditional_) base_.push_back(name);
  }

  // Returns false for a line that is not a recognised header, including any other line ending in
  // ':', so the caller reads it as a step instead.
  bool ReadHeader(const std::string& line) {
    if (!EndsWith(line, ":")) return false;
    Section section;
    if (line == "Before the test of E:" || line == "After the test of E:") {
      section.test = SectionTest::kAlways;
    } else if (StartsWith(line, "Entering \"")) {
      // 10 is the length of `Entering "`, so the mark starts right after the opening quote;
      // anything between the closing quote and the colon is not examined.
      size_t close = line.find('"', 10);
      if (close == std::string::npos) Fail("entering end without its closing quote");
      std::string mark = line.substr(10, close - 10);
      section.test = SectionTest::kEntry;
      if (mark == kUpMark) {
        // The stored mark is an ordinary literal, the form Run::Go compares with the frame's E.
        section.mark = "∧";
      } else if (mark == kDownMark) {
        section.mark = "∨";
      } else {
        Fail("entering end neither \"∧\" nor \"∨\"");
      }
    } else if (StartsWith(line, "`thirdSide` ") || StartsWith(line, "thirdSide ")) {
      std::string plain;
      // Dropping the backticks reduces both spellings to "thirdSide ..."; 10 is the length of
      // "thirdSide ". For `thirdSide` 1, `orientation` "右": the rest becomes 1, orientation "右":
      // and the side is 1.
      for (char c : line)
        if (c != '`') plain += c;
      std::string rest = plain.substr(10);
      // The length test also guarantees that something follows the digit.
      if (rest.size() < 2 || (rest[0] != '0' && rest[0] != '1')) Fail("third side neither 0 nor 1");
      section.test = SectionTest::kSideAndOrientation;
      section.thirdSide = rest[0] - '0';
      std::string words = Trim(rest.substr(1));
      if (words == ", orientation \"" + kLeftWord + "\":") {
        section.orientation = "左";
      } else if (words == ", orientation \"" + kRightWord + "\":") {
        section.orientation = "右";
      } else {
        Fail("orientation neither \"左\" nor \"右\"");
      }
    } else {
      return false;
    }
    // Every header restarts visibility from base_, and only the two kAlways headers let later
    // definitions enter base_, so names defined in a conditional section vanish at the next
    // header.
    conditional_ = section.test != SectionTest::kAlways;
    visible_ = base_;
    layout_.sections.push_back(std::move(section));
    return true;
  }

  // Skips "- ", then an optional letter directly followed by a digit, then digits, and drops them
  // only when ". " follows: "F1. x = 2" gives "x = 2". Without that ". ", only the "- " is
  // removed.
  static std::string StripStepNumber(const std::string& line) {
    size_t i = 0;
    if (StartsWith(line, "- ")) i = 2;
    size_t j = i;
    if (j < line.size() && IsLetter(line[j]) && j + 1 < line.size() && IsDigit(line[j + 1])) ++j;
    size_t digits = j;
    while (j < line.size() && IsDigit(line[j])) ++j;
    if (j > digits && j + 1 < line.size() && line[j] == '.' && line[j + 1] == ' ') return Trim(line.substr(j + 2));
    return line.substr(i);
  }

  // Searching resumes after the inserted text, so a replacement that contains from cannot loop
  // forever.
  static std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
      text.replace(at, from.size(), to);
      at += to.size();
    }
    return text;
  }

  static std::string StatementText(const std::string& chunk) {
    std::string text = Trim(chunk);
    if (EndsWith(text, ".")) text = Trim(text.substr(0, text.size() - 1));
    return text;
  }

  static bool StartsWithWord(const std::string& text, const char* lower, const char* upper) {
    return StartsWith(text, lower) || StartsWith(text, upper);
  }

  void ReadStep(const std::string& line, std::vector<Statement>& steps) {
    std::string text = StripStepNumber(line);
    // Rewriting ". Otherwise" as a separator lets a sentence-style else clause split exactly like
    // "; otherwise".
    text = ReplaceAll(text, ". Otherwise", "; Otherwise");
    text = ReplaceAll(text, ". otherwise", "; otherwise");
    std::vector<std::string> chunks;
    for (const std::string& chunk : SplitOutside(text, ';')) {
      std::string statement = StatementText(chunk);
      if (!statement.empty()) chunks.push_back(statement);
    }
    if (chunks.empty()) Fail("empty step");
    // Statements before an if are compiled one by one; an if then takes every remaining chunk of
    // the step.
    size_t i = 0;
    while (i < chunks.size()) {
      const std::string& first = chunks[i];
      bool onlyIf = StartsWithWord(first, "only if ", "Only if ");
      bool plainIf = StartsWithWord(first, "if ", "If ");
      if (!onlyIf && !plainIf) {
        steps.push_back(ReadStatement(first));
        ++i;
        continue;
      }
      // The condition runs to the first colon; its statements to the end of the step.
      size_t head = onlyIf ? 8 : 3;
      size_t colon = first.find(':', head);
      if (colon == std::string::npos) Fail("condition without its colon");
      Statement choice;
      choice.kind = StatementKind::kIf;
      choice.condition = ReadCondition(first.substr(head, colon - head));
      bool inOtherwise = false;
      // The text after the colon is the first then-statement; if it is empty, ReadStatement fails
      // with "empty statement".
      std::vector<std::string> thenTexts{Trim(first.substr(colon + 1))}, otherwiseTexts;
      for (++i; i < chunks.size(); ++i) {
        const std::string& chunk = chunks[i];
        // Only a plain if takes an otherwise, and only its first one switches branches; under
        // "only if", or after a first otherwise, such a chunk is read as an ordinary statement.
        if (!onlyIf && !inOtherwise && StartsWithWord(chunk, "otherwise", "Otherwise")) {
          inOtherwise = true;
          // 9 is the length of "otherwise"; an optional colon after it is dropped, so "otherwise:
          // Dot(x, y)" gives "Dot(x, y)".
          std::string rest = Trim(chunk.substr(9));
          if (StartsWith(rest, ":")) rest = Trim(rest.substr(1));
          otherwiseTexts.push_back(rest);
        } else {
          (inOtherwise ? otherwiseTexts : thenTexts).push_back(chunk);
        }
      }
      for (const std::string& t : thenTexts) choice.then.push_back(ReadStatement(t));
      for (const std::string& t : otherwiseTexts) choice.otherwise.push_back(ReadStatement(t));
      steps.push_back(std::move(choice));
    }
  }

  // The keyword forms are tested before assignment, so any other text containing '=' is taken as
  // an assignment to the name before its first '='.
  Statement ReadStatement(const std::string& text) {
    Statement statement;
    std::string inner;
    if (text.empty()) Fail("empty statement");
    if (StartsWithWord(text, "pen width ", "Pen width ")) {
      statement.kind = StatementKind::kPenWidth;
      // 10 is the length of "pen width "; one or two digits are allowed, so the width is 0 to 99.
      std::string number = Trim(text.substr(10));
      if (number.empty() || number.size() > 2) Fail("pen width not a small number");
      for (char c : number)
        if (!IsDigit(c)) Fail("pen width not a small number");
      statement.pen = std::stoi(number);
      return statement;
    }
    if (Inside(text, "HL", inner) || Inside(text, "VL", inner)) {
      // Both prefixes are two letters long, so the first byte alone tells HL from VL.
      statement.kind = text[0] == 'H' ? StatementKind::kHLine : StatementKind::kVLine;
      std::vector<std::string> args = SplitOutside(inner, ',');
      if (args.size() != 3) Fail("a line takes three coordinates");
      for (int i = 0; i < 3; ++i) statement.e[i] = ReadExpression(args[i]);
      return statement;
    }
    if (Inside(text, "Dot", inner)) {
      statement.kind = StatementKind::kDot;
      std::vector<std::string> args = SplitOutside(inner, ',');
      if (args.size() != 2) Fail("a dot takes two coordinates");
      for (int i = 0; i < 2; ++i) statement.e[i] = ReadExpression(args[i]);
      return statement;
    }
    if (Inside(text, "Draw", inner)) return ReadDraw(inner);
    size_t equals = text.find('=');
    if (equals != std::string::npos) {
      std::string name = Trim(text.substr(0, equals));
      if (!IsName(name)) Fail("assignment to something not a name");
      statement.kind = StatementKind::kAssign;
      // The right side is compiled before the name is defined, so for a new name "a = a + 1" fails
      // as an unknown name. Frame names are refused even though SlotOf has already returned their
      // fixed slot.
      statement.e[0] = ReadExpression(text.substr(equals + 1));
      statement.slot = SlotOf(name);
      for (const char* frameName : kFrameNames)
        if (name == frameName) Fail("assignment to a frame quantity");
      Define(name);
      return statement;
    }
    Fail("not a statement of the notation");
  }

  // "Draw(opp(M2); x, y+ch; w2, h2; swap(O1); 1)" gives an opposite Draw of member 2 with
  // orientation kSwappedText, textIndex 1 and third side 1, and defines X2 and Y2.
  Statement ReadDraw(const std::string& inner) {
    Statement statement;
    statement.kind = StatementKind::kDraw;
    std::vector<std::string> parts = SplitOutside(inner, ';');
    if (parts.size() < 3 || parts.size() > 5) Fail("Draw takes a label, a corner, a size and at most o and s");
    std::string label = Trim(parts[0]);
    std::string member;
    if (Inside(label, "opp", member)) {
      statement.opposite = true;
      label = Trim(member);
    }
    if (!IndexAfter(label, "M", statement.member)) Fail("Draw of something not a member Mk");
    std::vector<std::string> corner = SplitOutside(parts[1], ',');
    std::vector<std::string> size = SplitOutside(parts[2], ',');
    if (corner.size() != 2 || size.size() != 2) Fail("Draw's corner and size take two values each");
    statement.e[0] = ReadExpression(corner[0]);
    statement.e[1] = ReadExpression(corner[1]);
    statement.e[2] = ReadExpression(size[0]);
    statement.e[3] = ReadExpression(size[1]);
    if (parts.size() >= 4) ReadOrientation(Trim(parts[3]), statement);
    if (parts.size() == 5) {
      std::string side = Trim(parts[4]);
      if (side != "0" && side != "1") Fail("third side neither 0 nor 1");
      statement.thirdSide = side[0] - '0';
    }
    // Xk and Yk are defined only after the corner and size are compiled, so a Draw cannot read its
    // own Xk or Yk, but later steps can.
    std::string k = std::to_string(statement.member);
    statement.xSlot = SlotOf("X" + k);
    statement.ySlot = SlotOf("Y" + k);
    Define("X" + k);
    Define("Y" + k);
    return statement;
  }

  void ReadOrientation(std::string text, Statement& statement) {
    std::string inner;
    bool swapped = false;
    if (Inside(text, "swap", inner)) {
      swapped = true;
      text = Trim(inner);
    }
    if (text == "`orientation`" || text == "orientation") {
      statement.source = swapped ? OrientationSource::kSwappedCall : OrientationSource::kCall;
      return;
    }
    if (IndexAfter(text, "O", statement.textIndex)) {
      statement.source = swapped ? OrientationSource::kSwappedText : OrientationSource::kText;
      return;
    }
    // swap may wrap only Ok or the call orientation; wrapping a literal is an error.
    if (swapped) Fail("swap of something not an orientation text");
    if (text == "\"\"") {
      statement.source = OrientationSource::kEmpty;
    } else if (text == "\"" + kLeftWord + "\"") {
      statement.source = OrientationSource::kLeft;
    } else if (text == "\"" + kRightWord + "\"") {
      statement.source = OrientationSource::kRight;
    } else {
      Fail("orientation not Ok, swap(Ok), `orientation` or a literal");
    }
  }

  // A letter, then letters or digits, then at most one prime at the very end: "a1′" passes, while
  // "1a" and "a′b" fail.
  static bool IsName(const std::string& text) {
    if (text.empty() || !IsLetter(text[0])) return false;
    size_t i = 1;
    while (i < text.size() && (IsLetter(text[i]) || IsDigit(text[i]))) ++i;
    if (i < text.size() && text.compare(i, kPrime.size(), kPrime) == 0) i += kPrime.size();
    return i == text.size();
  }

  // --- expressions -------------------------------------------------------------------

  std::string source_;
  // Cursor into source_. ReadExpression and ReadCondition reset both fields, so only one
  // expression is parsed at a time.
  size_t at_ = 0;

  // Returns the index of the new node, which the caller stores as an operand or statement field.
  int Add(Node node) {
    layout_.nodes.push_back(std::move(node));
    return static_cast<int>(layout_.nodes.size()) - 1;
  }

  void SkipSpaces() {
    while (at_ < source_.size() && source_[at_] == ' ') ++at_;
  }
  // Skips spaces first; a token that would run past the end of source_ simply does not match.
  bool Take(const std::string& token) {
    SkipSpaces();
    if (source_.compare(at_, token.size(), token) != 0) return false;
    at_ += token.size();
    return true;
  }
  bool AtEnd() {
    SkipSpaces();
    return at_ >= source_.size();
  }

  // The whole text must be one sum; anything left over, such as "a b", is reported with the unread
  // rest.
  int ReadExpression(const std::string& text) {
    source_ = text;
    at_ = 0;
    int node = Sum();
    if (!AtEnd()) Fail("unexpected \"" + source_.substr(at_) + "\" in an expression");
    return node;
  }

  int ReadCondition(const std::string& text) {
    source_ = text;
    at_ = 0;
    int left = Sum();
    Op op;
    // The two-character forms are tried before "<" and ">", so that "<=" is not read as "<"
    // followed by a stray "=".
    if (Take("<=") || Take(kLessEqSign)) {
      op = Op::kLessEq;
    } else if (Take(">=") || Take(kGreaterEqSign)) {
      op = Op::kGreaterEq;
    } else if (Take("<")) {
      op = Op::kLess;
    } else if (Take(">")) {
      op = Op::kGreater;
    } else {
      Fail("a condition compares two values with <, <=, > or >=");
    }
    int right = Sum();
    if (!AtEnd()) Fail("unexpected \"" + source_.substr(at_) + "\" in a condition");
    return Add(Node{op, 0.0, 0, left, right, {}});
  }

  // Left-associative: "a - b + c" builds ((a - b) + c), because each new node takes the previous
  // one as its left operand.
  int Sum() {
    int left = Product();
    for (;;) {
      if (Take("+")) {
        left = Add(Node{Op::kAdd, 0.0, 0, left, Product(), {}});
      } else if (Take(kMinusSign) || Take("-")) {
        left = Add(Node{Op::kSubtract, 0.0, 0, left, Product(), {}});
      } else {
        return left;
      }
    }
  }

  // Binds tighter than Sum, so "a + b·c" multiplies first; "a/b/c" builds ((a/b)/c).
  int Product() {
    int left = Unary();
    for (;;) {
      if (Take(kMiddleDot) || Take(kTimes) || Take("*")) {
        left = Add(Node{Op::kMultiply, 0.0, 0, left, Unary(), {}});
      } else if (Take("/")) {
        left = Add(Node{Op::kDivide, 0.0, 0, left, Unary(), {}});
      } else {
        return left;
      }
    }
  }

  // Recursive, so "--a" negates twice; it binds tighter than a product, so "-a·b" is (-a)·b.
  int Unary() {
    if (Take(kMinusSign) || Take("-")) return Add(Node{Op::kNegate, 0.0, 0, Unary(), -1, {}});
    return Primary();
  }

  int Primary() {
    SkipSpaces();
    if (at_ >= source_.size()) Fail("an expression ends too early");
    char c = source_[at_];
    if (IsDigit(c)) {
      size_t start = at_;
      while (at_ < source_.size() && (IsDigit(source_[at_]) || source_[at_] == '.')) ++at_;
      // An exponent ("5e-8"); no name of the notation begins with a small e.
      size_t sign = at_ + 1 < source_.size() && source_[at_ + 1] == '-' ? at_ + 2 : at_ + 1;
      // For "5e-8", the digit loop stops at "e", sign points past the "-", the exponent digits are
      // consumed, and stod reads "5e-8". An "e" that is not followed by digits is left for the
      // caller.
      if (at_ < source_.size() && source_[at_] == 'e' && sign < source_.size() && IsDigit(source_[sign])) {
        at_ = sign;
        while (at_ < source_.size() && IsDigit(source_[at_])) ++at_;
      }
      double value = std::stod(source_.substr(start, at_ - start));
      // A letter or "(" written directly against the number, with no space, multiplies one
      // Primary: "3cw/4" becomes (3·cw)/4 and "2(a+b)" becomes 2·(a+b).
      int number = Add(Node{Op::kConstant, value, 0, -1, -1, {}});
      // "3cw" and "2(…)": a number written against a name or a parenthesis multiplies it.
      if (at_ < source_.size() && (IsLetter(source_[at_]) || source_[at_] == '('))
        return Add(Node{Op::kMultiply, 0.0, 0, number, Primary(), {}});
      return number;
    }
    if (Take("(")) {
      // Parentheses only group and add no node of their own.
      int inner = Sum();
      if (!Take(")")) Fail("a parenthesis does not close");
      return inner;
    }
    if (Take(kFloorOpen)) {
      int inner = Sum();
      if (!Take(kFloorClose)) Fail("a floor bracket does not close");
      return Add(Node{Op::kTruncate, 0.0, 0, inner, -1, {}});
    }
    if (!IsLetter(c)) Fail("unexpected \"" + source_.substr(at_) + "\" in an expression");
    size_t start = at_;
    while (at_ < source_.size() && (IsLetter(source_[at_]) || IsDigit(source_[at_]))) ++at_;
    if (source_.compare(at_, kPrime.size(), kPrime) == 0) at_ += kPrime.size();
    std::string name = source_.substr(start, at_ - start);
    // "max" is a function only when "(" follows it; otherwise it is looked up like any other name.
    if (name == "max" && Take("(")) {
      Node node{Op::kMax, 0.0, 0, -1, -1, {}};
      do {
        node.args.push_back(Sum());
      } while (Take(","));
      if (!Take(")")) Fail("max( does not close");
      if (node.args.size() < 2 || node.args.size() > 5) Fail("max takes two to five values");
      return Add(std::move(node));
    }
    // Visible names are tried before the uk, vk, wk and hk forms, so a named size spelled like one
    // of them takes precedence.
    if (Visible(name)) return Add(Node{Op::kVariable, 0.0, SlotOf(name), -1, -1, {}});
    int k = 0;
    // "w3" gives kMemberW with k 3; "w0" and "w1000" match no form and fail as unknown names.
    if (IndexAfter(name, "u", k)) return Add(Node{Op::kMemberU, 0.0, k, -1, -1, {}});
    if (IndexAfter(name, "v", k)) return Add(Node{Op::kMemberV, 0.0, k, -1, -1, {}});
    if (IndexAfter(name, "w", k)) return Add(Node{Op::kMemberW, 0.0, k, -1, -1, {}});
    if (IndexAfter(name, "h", k)) return Add(Node{Op::kMemberH, 0.0, k, -1, -1, {}});
    Fail("unknown name \"" + name + "\"");
  }
};

// ---------------------------------------------------------------------------------------
// Running a compiled layout.

struct Run {
  // Evaluates one compiled layout for one frame; it holds references, so the layout and the frame
  // must outlive it.
  const CompiledLayout& layout;
  const LayoutFrame& frame;
  std::vector<double> slots;
  // memberU and memberV cache each member's sizes, indexed by k, and sizeKnown marks the filled
  // entries; all three grow on demand.
  std::vector<double> memberU;  // 0 until first read
  std::vector<double> memberV;
  std::vector<bool> sizeKnown;

  // Asks the frame for member k's sizes only on first use and keeps them for the rest of the run.
  void EnsureSizes(int k) {
    if (static_cast<size_t>(k) >= sizeKnown.size()) {
      sizeKnown.resize(k + 1, false);
      memberU.resize(k + 1, 0.0);
      memberV.resize(k + 1, 0.0);
    }
    if (!sizeKnown[k]) {
      const Text& label = LayoutMember(frame, k);
      memberU[k] = LayoutMemberWidth(frame, label);
      memberV[k] = LayoutMemberHeight(frame, label);
      sizeKnown[k] = true;
    }
  }

  // Evaluates recursively from the given node. Binding a first fixes left-to-right evaluation,
  // which C++ leaves unspecified for the two operands of a binary operator.
  double Value(int index) {
    const Node& node = layout.nodes[index];
    switch (node.op) {
      case Op::kConstant: return node.value;
      case Op::kVariable: return slots[node.index];
      case Op::kMemberU: EnsureSizes(node.index); return memberU[node.index];
      case Op::kMemberV: EnsureSizes(node.index); return memberV[node.index];
      // wk and hk are memberU and memberV scaled by the frame's cw and ch.
      case Op::kMemberW: EnsureSizes(node.index); return memberU[node.index] * frame.cw;
      case Op::kMemberH: EnsureSizes(node.index); return memberV[node.index] * frame.ch;
      case Op::kAdd: { double a = Value(node.a); return a + Value(node.b); }
      case Op::kSubtract: { double a = Value(node.a); return a - Value(node.b); }
      case Op::kMultiply: { double a = Value(node.a); return a * Value(node.b); }
      case Op::kDivide: { double a = Value(node.a); return a / Value(node.b); }
      case Op::kNegate: return -Value(node.a);
      case Op::kTruncate: return static_cast<double>(ToInt(Value(node.a)));
      case Op::kMax: {
        if (node.args.size() == 2) {
          double a = Value(node.args[0]);
          return MaxWithTolerance(a, Value(node.args[1]));
        }
        // With three or four arguments, the unused places passed to MaxOfFive stay 0.0.
        double v[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
        for (size_t i = 0; i < node.args.size(); ++i) v[i] = Value(node.args[i]);
        return MaxOfFive(v[0], v[1], v[2], v[3], v[4]);
      }
      // Comparisons go through the Real* helpers and yield 1.0 or 0.0, which kIf tests against
      // zero.
      case Op::kLess: { double a = Value(node.a); return RealLess(a, Value(node.b)) ? 1.0 : 0.0; }
      case Op::kLessEq: { double a = Value(node.a); return RealLessEq(a, Value(node.b)) ? 1.0 : 0.0; }
      case Op::kGreater: { double a = Value(node.a); return RealGreater(a, Value(node.b)) ? 1.0 : 0.0; }
      case Op::kGreaterEq: { double a = Value(node.a); return RealGreaterEq(a, Value(node.b)) ? 1.0 : 0.0; }
    }
    // Reached only for an op value outside the enumerators.
    return 0.0;
  }

  Text OrientationOf(const Statement& s) {
    switch (s.source) {
      case OrientationSource::kEmpty: return Text();
      case OrientationSource::kLeft: return "左";
      case OrientationSource::kRight: return "右";
      case OrientationSource::kText: return LayoutOrientation(frame, s.textIndex);
      case OrientationSource::kSwappedText: return SwapLeftRight(LayoutOrientation(frame, s.textIndex));
      case OrientationSource::kCall: return frame.call.orientation;
      case OrientationSource::kSwappedCall: return SwapLeftRight(frame.call.orientation);
    }
    return Text();
  }

  // Runs the statements in order; a kIf recurses into whichever branch its condition selects.
  void Do(const std::vector<Statement>& steps) {
    for (const Statement& s : steps) {
      switch (s.kind) {
        case StatementKind::kAssign: slots[s.slot] = Value(s.e[0]); break;
        case StatementKind::kPenWidth: LayoutPenWidth(s.pen); break;
        case StatementKind::kHLine: {
          double x1 = Value(s.e[0]), x2 = Value(s.e[1]);
          LayoutHLine(x1, x2, Value(s.e[2]));
          break;
        }
        case StatementKind::kVLine: {
          double x = Value(s.e[0]), y1 = Value(s.e[1]);
          LayoutVLine(x, y1, Value(s.e[2]));
          break;
        }
        case StatementKind::kDot: {
          double x = Value(s.e[0]);
          LayoutDot(x, Value(s.e[1]));
          break;
        }
        case StatementKind::kDraw: {
          double X = Value(s.e[0]), Y = Value(s.e[1]), w = Value(s.e[2]), h = Value(s.e[3]);
          // Xk and Yk are set before the member check, so later steps can read them even when the
          // member is not drawn.
          slots[s.xSlot] = static_cast<double>(ToInt(X));
          slots[s.ySlot] = static_cast<double>(ToInt(Y));
          // A member the record lacks is not drawn.
          if (static_cast<size_t>(s.member) > frame.members.size()) break;
          const Text& member = frame.members[s.member - 1];
          LayoutDraw(frame, s.opposite ? OppositeTerminalLabel(member) : member, X, Y, w, h, OrientationOf(s),
                     s.thirdSide);
          break;
        }
        case StatementKind::kIf:
          Do(Value(s.condition) != 0.0 ? s.then : s.otherwise);
          break;
      }
    }
  }

  void Go() {
    // Every slot is created, including named ones, and names start at 0.0 on each run; the n slot
    // receives the member count.
    slots.assign(layout.slotCount, 0.0);
    double frameValues[kFrameSlots] = {frame.x, frame.y, frame.W, frame.H, frame.U, frame.V,
                                       frame.cw, frame.ch, static_cast<double>(frame.members.size())};
    for (int i = 0; i < kFrameSlots; ++i) slots[i] = frameValues[i];
    for (const Section& section : layout.sections) {
      bool runs = true;
      // Sections are tested against the frame one at a time, in text order.
      if (section.test == SectionTest::kEntry) runs = frame.E == section.mark;
      if (section.test == SectionTest::kSideAndOrientation)
        runs = frame.call.thirdSide == section.thirdSide && frame.call.orientation == section.orientation;
      if (runs) Do(section.steps);
    }
  }
};

// byKind maps a kind mark to its index in layouts; errors collects every layout's read errors,
// prefixed with its kind.
struct Library {
  std::vector<CompiledLayout> layouts;
  std::unordered_map<Text, size_t> byKind;
  std::vector<std::string> errors;
};

const Library& TheLibrary() {
  // The function-local static is built on the first call and kept for the rest of the program.
  static const Library library = [] {
    Library built;
    for (std::span<const LayoutText> table : AllLayoutTables()) {
      for (const LayoutText& entry : table) {
        CompiledLayout layout;
        layout.kind = entry.kind;
        std::vector<std::string> errors;
        LayoutReader reader(layout);
        reader.Read(Bytes(entry.text), errors);
        for (const std::string& error : errors) built.errors.push_back(Cp936ToUtf8(layout.kind) + ": " + error);
        // A duplicate kind keeps the first entry; the later one is reported and dropped, though
        // its read errors have already been recorded.
        if (built.byKind.count(layout.kind)) {
          built.errors.push_back(Cp936ToUtf8(layout.kind) + ": kind held twice");
          continue;
        }
        // A layout that does not read draws nothing rather than part of its picture.
        if (!errors.empty()) layout.sections.clear();
        built.byKind[layout.kind] = built.layouts.size();
        built.layouts.push_back(std::move(layout));
      }
    }
    return built;
  }();
  return library;
}

}  // namespace

// Returns false only for an unknown kind. A layout that failed to read has no sections, so it
// returns true and draws nothing.
bool RunLayoutText(const LayoutCall& call) {
  const Library& library = TheLibrary();
  auto found = library.byKind.find(call.record.kindMark);
  if (found == library.byKind.end()) return false;
  LayoutFrame frame = MakeLayoutFrame(call);
  Run run{library.layouts[found->second], frame, {}, {}, {}, {}};
  run.Go();
  return true;
}

std::vector<std::string> LayoutTextErrors() { return TheLibrary().errors; }

// Bypasses the library and does not check the entry's kind against the call; errors are copied out
// only when the pointer is non-null.
bool RunLayoutEntry(const LayoutText& entry, const LayoutCall& call, std::vector<std::string>* errors) {
  CompiledLayout layout;
  layout.kind = entry.kind;
  std::vector<std::string> found;
  LayoutReader reader(layout);
  reader.Read(Bytes(entry.text), found);
  if (errors) *errors = found;
  if (!found.empty()) return false;
  LayoutFrame frame = MakeLayoutFrame(call);
  Run run{layout, frame, {}, {}, {}, {}};
  run.Go();
  return true;
}

// Kinds come in table order, with dropped duplicates left out.
std::vector<Text> LayoutTextKinds() {
  std::vector<Text> kinds;
  for (const CompiledLayout& layout : TheLibrary().layouts) kinds.push_back(layout.kind);
  return kinds;
}

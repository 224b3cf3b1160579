// The layouts of the kind marks: most are held as their draw lists in the layout notation and
// run by one evaluator (layout_notation.cpp); the few whose drawing loops over a member list
// of any length are written as code (layout_frame.h).
//
// Data format. A layout is a kind mark (an ordinary literal, so code-page-936 bytes; copy the
// mark as bytes, never retype it: look-alike letters of other scripts are other kinds) and a
// text (a u8 literal, so the formulas can be copied as written). The text is read line by line:
//
//   Sections. A line that is one of these headers starts a section; every other line is a
//   step of the current section. Lines before the first header run first, whatever E is (the
//   sizes). Sections run in text order, each when its test holds:
//     Before the test of E:            always
//     After the test of E:             always (steps written after the branches)
//     Entering "∧":  /  Entering "∨":  when E is that mark (any text between the closing quote
//                                      and the final colon is a comment)
//     `thirdSide` 0, `orientation` "左":   when the call's third side and orientation are these
//                                      (backticks optional; "右", and 1 likewise)
//   Steps. A leading step number ("4. ", "F1. ", "- D2. ") is skipped. A step is one or more
//   statements separated by ";" outside parentheses; a final "." is dropped. Statements:
//     name = e                       a named size (reused by later steps)
//     pen width 5                    (the number is taken as written)
//     HL(e, e, e)   VL(e, e, e)   Dot(e, e)
//     Draw(L; e, e; e, e)  with optional "; o" and "; o; s" parts. L is Mk or opp(Mk); o is Ok,
//                                    swap(Ok), `orientation`, swap(`orientation`), "左", "右" or
//                                    ""; s is 0 or 1. After it, Xk and Yk hold the whole-pixel
//                                    left and top the call received.
//     if C: S; S; otherwise S; S     the statements up to "otherwise" when C holds, else the rest
//                                    of the step ("If", "Otherwise:" and ". Otherwise" too)
//     Only if C: S; S                all statements of the step when C holds
//   Expressions: reals with + − - · × * / ( ), numbers ("0.75", "5e-8"; "3cw/4" is (3·cw)/4),
//   max(a, b) (MaxWithTolerance), max(a, b, c[, d, e]) (MaxOfFive), ⌊e⌋ (truncation toward
//   zero), and the names x, y, W, H, U, V, cw, ch, n, uk, vk, wk, hk, Xk, Yk and the named
//   sizes defined above the step. Conditions C compare two expressions with <, ≤, <=, >, ≥, >=
//   with the 1e-7 tolerance. A name that is neither known nor defined earlier (in the sizes,
//   a section that always runs, or the same section) is an error.
//   Every call argument is truncated toward zero at the call; box sizes stay reals.
//
// A layout reading a member its record lacks draws nothing for it (its sizes count as one grid
// unit); a missing orientation text is the empty text.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "diagram/renderer.h"

struct LayoutText {
  const char* kind;
  const char8_t* text;
};

// The data tables, one per group of kinds.
std::span<const LayoutText> BridgeLayoutTexts();
std::span<const LayoutText> ShortedPartLayoutTexts();
std::span<const LayoutText> HangingBranchLayoutTexts();
std::span<const LayoutText> SingleRowLayoutTexts();
std::span<const LayoutText> SingleLadderLayoutTexts();
std::span<const LayoutText> SingleTopRailLayoutTexts();
std::span<const LayoutText> SingleRaisedTopLayoutTexts();
std::span<const LayoutText> PairRaisedOrStepLayoutTexts();
std::span<const LayoutText> PairTopWireLayoutTexts();
std::span<const LayoutText> PairTwoRowLayoutTexts();
std::span<const LayoutText> PairMiddleLinkLayoutTexts();
std::span<const LayoutText> PairSecondRaisedLayoutTexts();

// Every table above, in the order the dispatch tries them.
std::vector<std::span<const LayoutText>> AllLayoutTables();

// Reads and runs the layout of the call's kind mark from the tables; false when no table
// holds the mark.
bool RunLayoutText(const LayoutCall& call);

// What the reader could not understand in the tables ("kind: line: reason"), and kind marks
// held twice. Empty when every table reads.
std::vector<std::string> LayoutTextErrors();

// Reads one entry afresh and, when it reads without errors, runs it for the call (whatever
// the record's kind mark); false and the errors otherwise.
bool RunLayoutEntry(const LayoutText& entry, const LayoutCall& call, std::vector<std::string>* errors = nullptr);

// Kind marks the tables hold, and those the code holds.
std::vector<Text> LayoutTextKinds();
std::vector<Text> CodedLayoutKinds();

// A drawing step of a layout as made: tests can record the steps instead of drawing them.
enum class LayoutStepKind { kPenWidth, kHLine, kVLine, kDot, kDraw };
struct LayoutStep {
  LayoutStepKind kind = LayoutStepKind::kPenWidth;
  int a = 0;  // pen width; x1 / x; left
  int b = 0;  // x2 / y1; top
  int c = 0;  // y / y2
  double width = 0.0;
  double height = 0.0;
  Text label;
  Text orientation;
  int thirdSide = 0;
  bool operator==(const LayoutStep&) const = default;
};
// While a list is set, the layouts append their steps to it and neither draw nor recurse;
// nullptr draws again.
void SetLayoutRecording(std::vector<LayoutStep>* steps);

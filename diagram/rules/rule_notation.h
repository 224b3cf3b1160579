// The rule tables of the two three-terminal reduction passes. Each table is held as its rows'
// own notation (the *_rules*.cpp files) and read once into compiled rows, which one evaluator
// runs for both passes.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "model/analysis_records.h"

// One row as written: number, kind mark and the six cells of the table.
struct RuleText {
  int number;
  const char* kind;
  const char* when;
  const char* members;
  const char* orientation;
  const char* width;
  const char* height;
  const char* rewrites;
};

std::span<const RuleText> SingleRuleTexts();
std::span<const RuleText> PairRuleTexts001To079();
std::span<const RuleText> PairRuleTexts080To165();
std::span<const RuleText> PairRuleTexts166To245();
std::span<const RuleText> PairRuleTexts246To325();
std::span<const RuleText> PairRuleTexts326To403();
std::span<const RuleText> PairRuleTexts404To485();
std::span<const RuleText> PairRuleTexts486To561();

// End marks of a three-terminal part, in the order the slots below use.
inline constexpr int kLeftEnd = 0;    // "○"
inline constexpr int kMiddleEnd = 1;  // "◎"
inline constexpr int kRightEnd = 2;   // "●"

// Where an operand's text comes from. side 0 is A (or D in the single table), 1 is B.
enum class RuleOperandKind : uint8_t {
  kNone,           // "removed" as a rewrite target
  kPart,           // the part itself (wA, w(D)): a = side
  kEnd,            // A○ ... B●, D○ ...: a = side, b = mark
  kNeighbour,      // NAx, NBx, Nx: a = side, b = mark
  kFarEnd,         // FAx, FBx, Fx: a = side, b = mark
  kThird,          // T(u,v): a = A-side slot, b = B-side slot (0..2 ends, 3..5 far ends)
  kOppositeThird,  // opp(T(u,v)): as kThird
  kNeighbourEnd,   // part(NAx)∧ / part(NAx)∨: a = side, b = mark, c = 0 for ∧, 1 for ∨
  kNew,            // new∧ new∨ new○ new◎ new●: c = 0 to 4
  kBranch,         // X1, X2: a = 0 or 1
  kBranchFar,      // FX1, FX2: a = 0 or 1
};

struct RuleOperand {
  RuleOperandKind kind = RuleOperandKind::kNone;
  uint8_t a = 0;
  uint8_t b = 0;
  uint8_t c = 0;
  bool operator==(const RuleOperand&) const = default;
};

enum class RuleTestKind : uint8_t {
  kShare,     // S(x,y): left and right are the ends
  kAlone,     // P(x,y)
  kNotAlone,  // not P(x,y)
  kMeets,     // M(u,v)
  kNonEmpty,  // left non-empty
  kSame,      // left = right, byte for byte
  kNetHolds,  // the net under test holds left and right (single table)
};

struct RuleTest {
  RuleTestKind kind;
  RuleOperand left;
  RuleOperand right;
};

// A size formula in postfix order, evaluated left to right as written.
enum class SizeOp : uint8_t { kConstant, kWidth, kHeight, kAdd, kMax, kMaxOfFive };
struct SizeStep {
  SizeOp op;
  RuleOperand operand;
  double value = 0.0;  // kConstant
  int count = 0;       // kMaxOfFive: values given (3 to 5)
};

// One rewrite pair; a target of kind kNone removes the label.
struct RuleRewrite {
  RuleOperand from;
  RuleOperand to;
};

struct RuleRow {
  int number = 0;
  Text kind;
  std::vector<std::vector<RuleTest>> groups;  // the row holds when one group holds
  std::vector<TextList> orientations;         // one per group, or one for every group
  std::vector<RuleOperand> members;
  std::vector<SizeStep> width;
  std::vector<SizeStep> height;
  std::vector<std::vector<RuleRewrite>> calls;  // one ReplaceNetLabels call each
};

// Reads one row; false with a message naming the cell when the notation is not understood.
bool ParseRuleRow(const RuleText& text, bool singleTable, RuleRow& row, Text& error);
// The compiled tables, read on first use. A row that does not read stops the program: the
// tables are fixed data, and the tests read every row.
const std::vector<RuleRow>& SingleRuleTable();
const std::vector<RuleRow>& PairRuleTable();

// What a row's operands and predicates stand for, for the part or the pair under test.
struct RuleValues {
  Text parts[2];          // A and B, or D
  Text ends[2][3];        // A○ A◎ A●, B○ B◎ B●
  Text neighbours[2][3];  // NAx, NBx (empty when none)
  Text farEnds[2][3];     // opp(NAx): "※§※" when NAx is empty
  // Pair table only.
  bool share[3][3] = {};  // S, by A's mark and B's mark
  bool alone[3][3] = {};  // P
  bool meets[6][6] = {};  // M, by slot (0..2 ends, 3..5 far ends)
  Text thirds[6][6];      // T, by slot
  // Single table only.
  Text branches[2];       // X1, X2
  Text branchFarEnds[2];  // FX1, FX2
  const Net* netUnderTest = nullptr;
  const NetList* nets = nullptr;  // for M in the single table
  bool singleTable = false;
  Text newName;  // set by FireRuleRow
};

// The text an operand stands for.
Text RuleOperandText(const RuleValues& values, const RuleOperand& operand);
// The index of the first group of the row that holds, or -1.
int FirstHoldingGroup(const RuleRow& row, const RuleValues& values);
double EvaluateSize(const std::vector<SizeStep>& steps, const RuleValues& values,
                    const PseudoPartList& pseudoParts);
// The firing steps both passes share: raises the counter, fills the working record (name,
// width, height, members, orientation of the group that held, kind mark), appends a copy and
// runs the row's rewrite calls on every net in net order.
void FireRuleRow(const RuleRow& row, int group, RuleValues& values, NetList& nets,
                 PseudoPartList& pseudoParts, int& counter, PseudoPart& working);

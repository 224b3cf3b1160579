// Builds, from one rule row alone, a net list on which that row's condition holds: the parts
// under test, the series parts, branch parts and third parts the row names, and nets joined
// as the row's tests say. Nets the row wants of an exact size get exactly those labels; every
// other net gets two labels of the pseudo source besides, so that it can be nobody's series
// net or three-label net.
#pragma once
#include "diagram/rules/rule_notation.h"

struct RuleArrangement {
  NetList nets;
  PseudoPartList pseudoParts;  // record 1 is the pseudo source; counter equals its length
  int counter = 0;
  RuleValues values;     // what each operand of the row stands for here
  TextList groupLabels;  // every terminal label of the parts the row should take in
  Text error;            // why no arrangement could be built
};

// The single-table variant groups: 0 for rows 1 to 9, else 1 to 6 as the pass tests them.
int SingleGroupOfRow(int number);

bool BuildRuleArrangement(const RuleRow& row, bool singleTable, RuleArrangement& out);

// The nets after the row fires on the arrangement, worked out from the arrangement's own
// values with the record numbered counter + 1.
NetList NetsAfterFiring(const RuleRow& row, const RuleArrangement& arrangement);

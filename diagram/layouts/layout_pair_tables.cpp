/*
 * Collects the pair-layout table groups into one list that a caller can walk in a fixed order.
 * Each entry is the span that one group's table function returns.
 */
#include "diagram/layouts/layout_pair_tables.h"

// This builds and returns a new vector on every call. Only the spans are stored, so each one still
// refers to its group's own table.
std::vector<std::span<const LayoutText>> PairLayoutTables() {
  // JunctionLayoutTexts is the tenth entry, between the single-row group and the stacked
  // top-and-bottom-member group. Moving an entry changes which group is tried before which.
  return {
      PairTopMemberLayoutTexts(),
      PairTopMemberPastNeighbourLayoutTexts(),
      PairUnderTopWireLayoutTexts(),
      PairUnderTopWirePastNeighbourLayoutTexts(),
      PairTopMemberColumnLayoutTexts(),
      PairLowerMemberLayoutTexts(),
      PairTopMemberColumnSecondLayoutTexts(),
      PairStackedLayoutTexts(),
      PairSingleRowLayoutTexts(),
      JunctionLayoutTexts(),
      PairStackedTopBottomMemberLayoutTexts(),
      PairStackedTopMemberLayoutTexts(),
      PairStackedTopBottomWireLayoutTexts(),
      PairParallelBlockLayoutTexts(),
      PairThreeRowLayoutTexts(),
      PairThreeRowSecondLayoutTexts(),
      PairSideBySideLayoutTexts(),
      PairOuterRowLayoutTexts(),
      PairOuterRowSecondLayoutTexts(),
  };
}

// The tables of the pair layouts in rows and columns between two rails, of the junction kinds
// and of the three-ended pair, each a group of kinds in the layout notation (layout_notation.h).
#pragma once
#include <span>
#include <vector>

#include "diagram/layouts/layout_notation.h"

std::span<const LayoutText> PairTopMemberLayoutTexts();
std::span<const LayoutText> PairTopMemberPastNeighbourLayoutTexts();
std::span<const LayoutText> PairUnderTopWireLayoutTexts();
std::span<const LayoutText> PairUnderTopWirePastNeighbourLayoutTexts();
std::span<const LayoutText> PairTopMemberColumnLayoutTexts();
std::span<const LayoutText> PairLowerMemberLayoutTexts();
std::span<const LayoutText> PairTopMemberColumnSecondLayoutTexts();
std::span<const LayoutText> PairStackedLayoutTexts();
std::span<const LayoutText> PairSingleRowLayoutTexts();
std::span<const LayoutText> JunctionLayoutTexts();
std::span<const LayoutText> PairStackedTopBottomMemberLayoutTexts();
std::span<const LayoutText> PairStackedTopMemberLayoutTexts();
std::span<const LayoutText> PairStackedTopBottomWireLayoutTexts();
std::span<const LayoutText> PairParallelBlockLayoutTexts();
std::span<const LayoutText> PairThreeRowLayoutTexts();
std::span<const LayoutText> PairThreeRowSecondLayoutTexts();
std::span<const LayoutText> PairSideBySideLayoutTexts();
std::span<const LayoutText> PairOuterRowLayoutTexts();
std::span<const LayoutText> PairOuterRowSecondLayoutTexts();

// Every table above, in the order the dispatch tries them.
std::vector<std::span<const LayoutText>> PairLayoutTables();

/*
 * Routes one layout call: the layouts written as code are tried in a fixed order, each declining
 * with false, and only when all decline is the record's layout text run; the file also gathers
 * every layout text table into one list.
 */
#include "diagram/layouts/layout_frame.h"
#include "diagram/layouts/layout_pair_tables.h"

std::vector<std::span<const LayoutText>> AllLayoutTables() {
  std::vector<std::span<const LayoutText>> tables = {
      BridgeLayoutTexts(),
      ShortedPartLayoutTexts(),
      HangingBranchLayoutTexts(),
      SingleRowLayoutTexts(),
      SingleLadderLayoutTexts(),
      SingleTopRailLayoutTexts(),
      SingleRaisedTopLayoutTexts(),
      PairRaisedOrStepLayoutTexts(),
      PairTopWireLayoutTexts(),
      PairTwoRowLayoutTexts(),
      PairMiddleLinkLayoutTexts(),
      PairSecondRaisedLayoutTexts(),
  };
  // The pair tables are appended after the fixed ones, in the order PairLayoutTables gives them.
  for (std::span<const LayoutText> table : PairLayoutTables()) tables.push_back(table);
  return tables;
}

std::vector<Text> CodedLayoutKinds() { return {"-", "|", "*", "&", "≡", "\\", "/", "∴", "∵"}; }

bool DrawKindLayout(const LayoutCall& call) {
  LayoutFrame frame = MakeLayoutFrame(call);
  if (DrawSeriesParallelOrSource(frame)) return true;
  if (DrawDanglingBranches(frame)) return true;
  if (DrawThreeTerminalGroup(frame)) return true;
  return RunLayoutText(call);
}

#include "diagram/layouts/layout_frame.h"

std::vector<std::span<const LayoutText>> AllLayoutTables() {
  return {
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
}

std::vector<Text> CodedLayoutKinds() { return {"-", "|", "*", "&", "≡", "\\", "/", "∴", "∵"}; }

bool DrawKindLayout(const LayoutCall& call) {
  LayoutFrame frame = MakeLayoutFrame(call);
  if (DrawSeriesParallelOrSource(frame)) return true;
  if (DrawDanglingBranches(frame)) return true;
  if (DrawThreeTerminalGroup(frame)) return true;
  return RunLayoutText(call);
}

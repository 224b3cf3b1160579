#include "editor_fixture.h"

namespace {

using ToolboxTest = EditorTest;

TEST_F(ToolboxTest, StartUpLeavesThePowerSourceToolOnPageZero) {
  EXPECT_EQ(S().CurrentTool, "电源");
  EXPECT_EQ(S().ToolboxPage, 0);
  EXPECT_TRUE(RadioChecked(Toolbox().slots[0]));
  EXPECT_FALSE(RadioChecked(Toolbox().selectTool));
  EXPECT_EQ(UnitMousePointer(Canvas()), kPointerCrossHair);
  EXPECT_EQ(UnitMousePointer(Toolbox().colourBar), kCustomPointer);
  EXPECT_EQ(LabelPicture(Toolbox().slots[0]), S().ToolboxCaptionPictures[0]);
  EXPECT_EQ(LabelPicture(Toolbox().pageToggle), S().PageArrowPictures[0]);
}

}  // namespace

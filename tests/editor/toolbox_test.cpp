/*
 * Drives the toolbox through the editor fixture, delivering clicks and mouse events to its units,
 * and checks the resulting state: the current tool name, the toolbox page, which radio button is
 * checked, the canvas and colour bar pointers, caption pictures and the hint text. The page toggle
 * switches the slots between page 0 and page 3, and the same slot places a different part on each
 * page. Resetting the toolbox, clearing the experiment and starting a new one must each bring it
 * back to page 0. The colour bar picks the wire colour and, once wires exist, the recolour brush.
 */
#include "editor_fixture.h"
#include "app/experiment_commands.h"
#include "platform/canvas.h"

namespace {

using ToolboxTest = EditorTest;

// At start-up, slot 0 of page 0 has chosen 电源, the canvas shows the cross-hair and the wire colour
// is still 0.
TEST_F(ToolboxTest, StartUpLeavesThePowerSourceToolOnPageZero) {
  EXPECT_EQ(S().CurrentTool, "电源");
  EXPECT_EQ(S().ToolboxPage, 0);
  EXPECT_TRUE(RadioChecked(Toolbox().slots[0]));
  EXPECT_FALSE(RadioChecked(Toolbox().selectTool));
  EXPECT_EQ(UnitMousePointer(Canvas()), kPointerCrossHair);
  EXPECT_EQ(UnitMousePointer(Toolbox().colourBar), kCustomPointer);
  EXPECT_EQ(LabelPicture(Toolbox().slots[0]), S().ToolboxCaptionPictures[0]);
  EXPECT_EQ(LabelPicture(Toolbox().pageToggle), S().PageArrowPictures[0]);
  EXPECT_EQ(S().WireColour, 0);
}

TEST_F(ToolboxTest, SlotsFollowThePage) {
  // On page 0, slot 2 places 双掷 and slot 3 places 电灯.
  DeliverClick(Toolbox().slots[2]);
  EXPECT_EQ(S().CurrentTool, "双掷");
  EXPECT_EQ(Hint(), S().DefaultPlacementHint);
  EXPECT_EQ(UnitMousePointer(Canvas()), kPointerCrossHair);
  // One press on the toggle goes from page 0 straight to page 3, and the next press goes back to
  // page 0.
  DeliverMouse(Toolbox().pageToggle, MouseAction::LeftPressed, 1, 1);
  // Turning the page leaves the select tool and no slot checked.
  EXPECT_EQ(S().ToolboxPage, 3);
  EXPECT_EQ(S().CurrentTool, "");
  EXPECT_TRUE(RadioChecked(Toolbox().selectTool));
  for (int slot : Toolbox().slots) EXPECT_FALSE(RadioChecked(slot));
  EXPECT_EQ(LabelPicture(Toolbox().pageToggle), S().PageArrowPictures[1]);
  // Captions follow the page: slot 0 on page 3 shows caption picture 3, and it places 电灯, which
  // slot 3 places on page 0.
  EXPECT_EQ(LabelPicture(Toolbox().slots[0]), S().ToolboxCaptionPictures[3]);
  EXPECT_EQ(FocusedUnit(), Canvas());
  DeliverClick(Toolbox().slots[0]);
  EXPECT_EQ(S().CurrentTool, "电灯");
  DeliverClick(Toolbox().slots[13]);
  EXPECT_EQ(S().CurrentTool, "电阻测试");
  DeliverMouse(Toolbox().pageToggle, MouseAction::LeftPressed, 1, 1);
  EXPECT_EQ(S().ToolboxPage, 0);
  EXPECT_EQ(S().CurrentTool, "");
  EXPECT_EQ(LabelPicture(Toolbox().slots[0]), S().ToolboxCaptionPictures[0]);
}

TEST_F(ToolboxTest, ResetToolboxFromPageThree) {
  DeliverMouse(Toolbox().pageToggle, MouseAction::LeftPressed, 1, 1);
  // Leaves the toolbox on page 3 with the delete tool checked, as far from start-up as these tests
  // go.
  DeliverClick(Toolbox().deleteTool);
  ResetToolbox();
  EXPECT_EQ(S().ToolboxPage, 0);
  EXPECT_EQ(S().CurrentTool, "电源");
  EXPECT_TRUE(RadioChecked(Toolbox().slots[0]));
  EXPECT_FALSE(RadioChecked(Toolbox().deleteTool));
  EXPECT_EQ(LabelPicture(Toolbox().slots[13]), S().ToolboxCaptionPictures[13]);
  EXPECT_EQ(LabelPicture(Toolbox().pageToggle), S().PageArrowPictures[0]);
  EXPECT_EQ(Hint(), S().DefaultPlacementHint);
}

TEST_F(ToolboxTest, ClearingTheExperimentShowsPageZeroAgain) {
  // Opening a document clears the experiment and only selects the select tool: the slots must
  // not go on showing page 3 while they place the parts of page 0.
  DeliverMouse(Toolbox().pageToggle, MouseAction::LeftPressed, 1, 1);
  // ASSERT stops here if the toggle did not reach page 3, since the checks below would then prove
  // nothing.
  ASSERT_EQ(S().ToolboxPage, 3);
  ClearExperiment();
  SelectMainSelectTool();
  EXPECT_EQ(S().ToolboxPage, 0);
  // Every slot caption, not just slot 0, must return to its page-0 picture.
  for (int t = 0; t < 14; ++t) EXPECT_EQ(LabelPicture(Toolbox().slots[t]), S().ToolboxCaptionPictures[t]) << t;
  EXPECT_EQ(LabelPicture(Toolbox().pageToggle), S().PageArrowPictures[0]);
  DeliverClick(Toolbox().slots[3]);
  EXPECT_EQ(S().CurrentTool, "电灯");
}

TEST_F(ToolboxTest, ToolButtonsSetToolPointerAndHint) {
  struct Case {
    int unit;
    const char* tool;
    int canvasPointer;
    const char* hint;
  };
  const Case cases[] = {
      {Toolbox().selectTool, "", kPointerHand, kSelectToolHint},
      {Toolbox().deleteTool, "删除元件及导线", kCustomPointer, kDeleteToolHint},
      {Toolbox().wireTool, "导线", kPointerCrossHair, kWireToolHint},
  };
  // The cases run in order, so the wire tool is the one chosen after the loop.
  for (const Case& c : cases) {
    DeliverClick(c.unit);
    EXPECT_EQ(S().CurrentTool, c.tool);
    EXPECT_EQ(UnitMousePointer(Canvas()), c.canvasPointer);
    EXPECT_EQ(Hint(), c.hint);
  }
  EXPECT_EQ(UnitCursorBytes(Toolbox().colourBar).size(), 0u);  // the wire tool: cross-hair
  EXPECT_EQ(UnitMousePointer(Toolbox().colourBar), kPointerCrossHair);
  // The select button's own click shows its usage; SelectMainSelectTool the circuit message.
  S().CircuitHintText = "提示：电路畅通。";
  SelectMainSelectTool();
  EXPECT_EQ(Hint(), "提示：电路畅通。");
  // With circuit hints hidden, the hidden-hint notice replaces the circuit message.
  S().CircuitHintsHidden = 1;
  SelectMainSelectTool();
  EXPECT_EQ(Hint(), "已隐藏电路提示，双击提示栏恢复显示。");
}

TEST_F(ToolboxTest, ColourBarPicksColourAndTheBrush) {
  ChooseSelectTool();
  // The screen colour under the cursor is the colour bar's pixel there.
  ::Canvas& bar = UnitCanvas(Toolbox().colourBar);
  CanvasSetPixel(bar, 5, 5, 0x00FF00);
  int bx = 0, by = 0;
  const ScreenRect r = GetWindowRect(Toolbox().colourBar);
  bx = r.left + 5;
  by = r.top + 5;
  // The cursor is put on the bar's pixel (5, 5) in screen coordinates so that the press reads the
  // 0x00FF00 just set there.
  SetCursorPosition(bx, by);
  DeliverMouse(Toolbox().colourBar, MouseAction::LeftPressed, 5, 5);
  EXPECT_EQ(S().WireColour, 0x00FF00);
  EXPECT_EQ(UnitBackColour(Toolbox().wireColourStrip), 0x00FF00);
  EXPECT_EQ(S().CurrentTool, "");  // no wires yet: the tool stays
  EXPECT_TRUE(RadioChecked(Toolbox().selectTool));

  // With a wire present, the same press switches to the 染色 recolour tool and gives the canvas the
  // colour bar's brush cursor.
  Wire wire;
  wire.points = {{10, 10}, {50, 50}};
  S().Experiment.EditWires().push_back(wire);
  DeliverMouse(Toolbox().colourBar, MouseAction::LeftPressed, 5, 5);
  EXPECT_EQ(S().CurrentTool, "染色");
  EXPECT_FALSE(RadioChecked(Toolbox().selectTool));
  EXPECT_EQ(UnitCursorBytes(Canvas()), UnitCursorBytes(Toolbox().colourBar));  // the brush

  // With the wire tool the press only changes the colour of the wires drawn next.
  ChooseWireTool();
  DeliverMouse(Toolbox().colourBar, MouseAction::LeftPressed, 5, 5);
  EXPECT_EQ(S().CurrentTool, "导线");
  // A move over the bar explains the press for the current tool: the wire-colour hint with the
  // wire tool, the brush hint with the select tool.
  DeliverMouse(Toolbox().colourBar, MouseAction::Moved, 5, 5);
  EXPECT_EQ(Hint(), kColourBarWireHint);
  ChooseSelectTool();
  DeliverMouse(Toolbox().colourBar, MouseAction::Moved, 5, 5);
  EXPECT_EQ(Hint(), kColourBarBrushHint);
}

TEST_F(ToolboxTest, WireColourStripSelectsTheWireTool) {
  // A press on the strip chooses the wire tool just as its radio button would, unchecking slot 0.
  OnWireColourStripLeftPressed(0, 0);
  EXPECT_EQ(S().CurrentTool, "导线");
  EXPECT_TRUE(RadioChecked(Toolbox().wireTool));
  EXPECT_FALSE(RadioChecked(Toolbox().slots[0]));
  EXPECT_EQ(Hint(), kWireToolHint);
}

TEST_F(ToolboxTest, NewExperimentFromMenuAndToolbar) {
  Place("电阻", 200, 200);
  // Sets up state for the new experiment to clear: a placed resistor, an open close-up for a meter
  // and a nonzero part counter.
  S().CloseUp1Open = 1;  // a close-up shown for some meter
  S().CloseUp1Meter = "理想电流表1";
  S().PartCounters[3] = 7;
  ScriptMessageBoxAnswer(kAnswerNo);  // the resistor is not saved
  // Toolbar button 1 starts a new experiment. After the scripted No, the parts, counters, close-up
  // and name are cleared and the tool returns to 电源.
  DeliverToolbarButton(MainWindow().experimentToolbar, 1);
  EXPECT_TRUE(S().Experiment.Parts().empty());
  EXPECT_EQ(S().PartCounters[3], 0);
  EXPECT_EQ(S().CloseUp1Open, 0);
  EXPECT_EQ(S().CloseUp1Meter, "");
  EXPECT_EQ(S().CurrentTool, "电源");
  EXPECT_EQ(EditText(SettingsGroup().nameEdit), "");
  Place("电阻", 200, 200);
  // This is the menu path: the item is found by name and checked by caption. It is then clicked
  // after a fresh No, answering for the resistor placed again just above.
  const int menu = FindUnitByName(MainWindow().window, "NewExperimentMenuItem");
  ASSERT_NE(menu, 0);
  EXPECT_EQ(UnitCaption(menu), "开始新的实验");
  ScriptMessageBoxAnswer(kAnswerNo);
  DeliverClick(menu);
  EXPECT_TRUE(S().Experiment.Parts().empty());
}

}  // namespace

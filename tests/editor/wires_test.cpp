// Placing parts and wiring them: whole circuits through the handlers, refusals and free ends.
#include "app/experiment_commands.h"
#include "editor_fixture.h"

namespace {

class WiringTest : public EditorTest {
 protected:
  // The source (four dry cells) placed by a press at (300, 100) lies at (190, 83): its "∧" at
  // (190, 100), its "∨" at (478, 100). The lamp pressed at (300, 300) lies at (223, 243): "∧" at
  // (245, 339), "∨" at (351, 339). The switch pressed at (300, 450) lies at (223, 410): "∧" at
  // (246, 472), "∨" at (352, 472).
  void PlaceSourceAndLamp() {
    Place("电源", 300, 100);
    Place("电灯", 300, 300);
  }
  int LampState() { return Part(2).state; }
};

TEST_F(WiringTest, SourceAndLampInALoopLightTheLamp) {
  PlaceSourceAndLamp();
  EXPECT_EQ(Part(1).x, 190);
  EXPECT_EQ(Part(1).y, 83);
  EXPECT_EQ(Calls().analyses, 0);  // placing never analyses
  DrawWire(190, 100, 245, 339);
  ASSERT_EQ(S().Experiment.Wires().size(), 1u);
  EXPECT_EQ(WireAt(1).startLabel, "电源1∧");
  EXPECT_EQ(WireAt(1).endLabel, "电灯1∧");
  EXPECT_EQ(WireAt(1).points.front().x, 190);  // the terminal point, not the press point
  EXPECT_EQ(WireAt(1).points.back().y, 339);
  DrawWire(351, 339, 478, 100);
  EXPECT_EQ(S().AnalysisStatus, "提示：电路畅通。");
  EXPECT_GE(LampState(), 1);
  EXPECT_LE(LampState(), 4);
  EXPECT_EQ(Calls().analyses, 2);  // one per finished wire
  EXPECT_EQ(S().CurrentTool, "导线");
}

TEST_F(WiringTest, OpenSwitchDarkensTheLampAndADoubleClickClosesIt) {
  PlaceSourceAndLamp();
  Place("开关", 300, 450);
  DrawWire(190, 100, 245, 339);
  DrawWire(351, 339, 246, 472);
  DrawWire(352, 472, 478, 100);
  EXPECT_EQ(S().AnalysisStatus, "提示：电源没有形成回路。");
  EXPECT_EQ(LampState(), 0);
  ChooseSelectTool();
  ResetCalls();
  DoubleClick(330, 430);  // the switch's body, away from its terminals and the wires
  EXPECT_EQ(Part(3).state, 1);
  EXPECT_EQ(S().SelectedComponentIndex, 3);
  EXPECT_EQ(S().AnalysisStatus, "提示：电路畅通。");
  EXPECT_GE(LampState(), 1);
  EXPECT_EQ(Calls().analyses, 1);
}

TEST_F(WiringTest, LimitedKindsAreRefusedWithTheirMessage) {
  Place("电源", 300, 200);
  EXPECT_EQ(Part(1).name, "电源1");
  EXPECT_EQ(Part(1).x, 190);
  EXPECT_EQ(Part(1).y, 183);
  EXPECT_EQ(S().SelectedComponentIndex, 1);
  EXPECT_EQ(EditText(SettingsGroup().nameEdit), "电源");
  Press(400, 300);
  EXPECT_EQ(S().Experiment.Parts().size(), 1u);
  ASSERT_EQ(Asked().size(), 1u);
  EXPECT_EQ(Asked()[0].text, kOneSourceMessage);
  EXPECT_EQ(Asked()[0].title, "提示：");
  EXPECT_EQ(Asked()[0].style, kMessageOk + kMessageIconInformation);
  EXPECT_EQ(S().CurrentTool, "");
  EXPECT_TRUE(RadioChecked(Toolbox().selectTool));
  EXPECT_FALSE(RadioChecked(Toolbox().slots[0]));
  EXPECT_EQ(S().PartCounters[0], 1);

  struct Limited {
    const char* kind;
    const char* message;
  };
  for (const Limited& l : {Limited{"多用表", kOneMultimeterMessage}, Limited{"二极管", kOneDiodeMessage},
                           Limited{"温变电灯", kOneTemperatureLampMessage}}) {
    ResetDialogs();
    Place(l.kind, 300, 250);
    EXPECT_EQ(S().Experiment.Parts().back().name, Text(l.kind) + "1");
    const size_t count = S().Experiment.Parts().size();
    Press(100, 100);
    EXPECT_EQ(S().Experiment.Parts().size(), count);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, l.message);
    EXPECT_EQ(S().CurrentTool, "");
  }
  EXPECT_EQ(S().TemperatureLampPresent, 1);
}

TEST_F(WiringTest, PlacementOffsetsNamesAndLabels) {
  Place("多用表", 400, 300);
  EXPECT_EQ(Part(1).x, 330);
  EXPECT_EQ(Part(1).y, 174);
  EXPECT_EQ(S().MultimeterIndex, 1);
  Place("电阻测试", 20, 10);
  EXPECT_EQ(Part(2).x, -269);
  EXPECT_EQ(Part(2).y, -14);
  ChooseKind("电阻");
  Press(100, 50);
  Press(100, 120);
  Press(100, 190);
  EXPECT_EQ(Part(3).name, "电阻1");
  EXPECT_EQ(Part(5).name, "电阻3");
  EXPECT_EQ(Part(5).label, "R4");  // the test stand took R1
  ChooseDeleteTool();
  Press(100, 190);
  ASSERT_EQ(S().Experiment.Parts().size(), 4u);
  ChooseKind("电阻");
  Press(100, 260);
  EXPECT_EQ(Part(5).name, "电阻4");
  EXPECT_EQ(Part(5).label, "R4");
}

TEST_F(WiringTest, ResistorNamesAfterADeletion) {
  ChooseKind("电阻");
  Press(100, 50);
  Press(100, 120);
  Press(100, 190);
  EXPECT_EQ(Part(1).label, "R1");
  EXPECT_EQ(Part(3).name, "电阻3");
  ChooseDeleteTool();
  Press(100, 190);
  ChooseKind("电阻");
  Press(100, 260);
  EXPECT_EQ(Part(3).name, "电阻4");
  EXPECT_EQ(Part(3).label, "R3");
}

TEST_F(WiringTest, DuplicateAndSameTerminalWiresAreDropped) {
  PlaceSourceAndLamp();
  DrawWire(190, 100, 245, 339);
  ResetCalls();
  DrawWire(245, 339, 190, 100);  // the same two terminals the other way round
  DrawWire(190, 100, 245, 339);  // and the same way
  EXPECT_EQ(S().Experiment.Wires().size(), 1u);
  EXPECT_EQ(Calls().analyses, 0);
  EXPECT_EQ(S().WireDrawing, 0);
  DrawWire(351, 339, 352, 340);  // back on the start terminal
  EXPECT_EQ(S().Experiment.Wires().size(), 1u);
  EXPECT_TRUE(S().WireInProgressPoints.empty());
  EXPECT_TRUE(Asked().empty());
}

TEST_F(WiringTest, FreeEndsNearTheStartCancelAndFartherOnesStay) {
  // A terminal post pressed at (170, 165) lies at (100, 128), its terminal point at (172, 163).
  Place("接线柱", 170, 165);
  struct Case {
    int x, y;
    bool kept;
  };
  const int fx = 172, fy = 163;
  for (const Case& c : {Case{fx + 49, fy + 49, false}, Case{fx - 49, fy + 49, false}, Case{fx + 50, fy, true},
                        Case{fx, fy + 50, true}}) {
    S().Experiment.EditWires().clear();
    ChooseWireTool();
    Press(fx, fy);
    Move(c.x, c.y);
    ResetCalls();
    Press(c.x, c.y);
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(S().WireDrawing, 0);
    ASSERT_EQ(S().Experiment.Wires().size(), c.kept ? 1u : 0u);
    if (c.kept) {
      EXPECT_EQ(WireAt(1).endLabel, "");
      EXPECT_EQ(WireAt(1).points.back().x, c.x);  // a free end lies at the press point
      EXPECT_EQ(Calls().analyses, 1);
    } else {
      EXPECT_EQ(Calls().analyses, 0);
      EXPECT_EQ(Calls().plainRedraws, 1);
    }
  }
  // A second free end from the same terminal is dropped.
  ChooseWireTool();
  Press(fx, fy);
  Press(fx + 200, fy + 100);
  EXPECT_EQ(S().Experiment.Wires().size(), 1u);
}

TEST_F(WiringTest, WireToolNearAProbeTipSwitchesToSelect) {
  Place("多用表", 300, 150);  // at (230, 24): tips (229, 372) and (307, 372)
  Place("电灯", 150, 100);   // at (73, 43): "∧" at (95, 139)
  for (bool drawing : {false, true}) {
    ResetDialogs();
    ChooseWireTool();
    if (drawing) Press(95, 139);
    EXPECT_EQ(S().WireDrawing, drawing ? 1 : 0);
    Press(307 + 20, 372 - 20);
    EXPECT_EQ(S().WireDrawing, 0);
    EXPECT_EQ(S().CurrentTool, "");
    EXPECT_EQ(S().SelectedComponentIndex, 1);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。");
    EXPECT_EQ(Asked()[0].title, "提示");
    EXPECT_EQ(Asked()[0].style, kMessageOk);
  }
  EXPECT_TRUE(S().Experiment.Wires().empty());
}

TEST_F(WiringTest, DrawingAddsAPointPerMoveAndShowsTheWireHint) {
  PlaceSourceAndLamp();
  ChooseWireTool();
  Press(192, 101);
  ASSERT_EQ(S().WireInProgressPoints.size(), 2u);
  EXPECT_EQ(S().WireInProgressPoints[0].x, 190);  // the terminal point first, then the press
  EXPECT_EQ(S().WireInProgressPoints[1].x, 192);
  ResetCalls();
  Move(200, 120);
  Move(200, 120);
  EXPECT_EQ(S().WireInProgressPoints.size(), 4u);
  EXPECT_EQ(S().PressX, 200);
  EXPECT_EQ(Calls().plainRedraws + Calls().analyses, 0);
  EXPECT_EQ(Hint(), kWireToolHint);
  // A right press abandons the wire but keeps the tool; a second one switches to select.
  RightPress(10, 10);
  EXPECT_EQ(S().WireDrawing, 0);
  EXPECT_EQ(S().CurrentTool, "导线");
  RightPress(10, 10);
  EXPECT_EQ(S().CurrentTool, "");
}

TEST_F(WiringTest, DualRangePostsFollowThePostRule) {
  // An ammeter pressed at (174, 190) lies at (100, 100): posts "∨" (129, 239), middle "∧"
  // (174, 239), right "∧" (221, 239).
  Place("流表双", 174, 190);
  Place("接线柱", 470, 137);  // at (400, 100), terminal (472, 135)
  ChooseWireTool();
  Press(174, 239);
  EXPECT_EQ(Part(1).state, 1);
  EXPECT_DOUBLE_EQ(Part(1).ratedCurrent, 0.6);
  EXPECT_TRUE(UnitDisabled(SettingsGroup().categoryEdit));
  Press(221, 239);  // the right post while the middle one is in use: abandoned, post given back
  EXPECT_EQ(S().WireDrawing, 0);
  EXPECT_EQ(Part(1).state, 0);
  EXPECT_DOUBLE_EQ(Part(1).ratedCurrent, 3.0);
  DrawWire(174, 239, 472, 135);
  ASSERT_EQ(S().Experiment.Wires().size(), 1u);
  EXPECT_EQ(Part(1).state, 1);
  ChooseWireTool();
  Press(221, 239);  // refused while the middle post holds a wire
  EXPECT_EQ(S().WireDrawing, 0);
  EXPECT_EQ(Part(1).state, 1);
  // Deleting the middle post's wire gives the post back.
  ChooseDeleteTool();
  const WirePoint mid = WireAt(1).points[WireAt(1).points.size() / 2];
  Press(mid.x, mid.y);
  EXPECT_TRUE(S().Experiment.Wires().empty());
  EXPECT_EQ(Part(1).state, 0);
  EXPECT_DOUBLE_EQ(Part(1).ratedCurrent, 3.0);
}

TEST_F(WiringTest, OverlappingTerminalsGoToTheEarlierPart) {
  // Two terminal posts whose terminal areas overlap: the earlier one in the list is taken, by
  // the wire tool and by a dropped wire end alike.
  Place("接线柱", 170, 165);  // terminal (172, 163)
  Place("接线柱", 190, 175);  // terminal (192, 173), placed later and drawn on top
  Place("电阻", 460, 400);    // "∨" at (518, 398)
  DrawWire(518, 398, 182, 168);
  ASSERT_EQ(S().Experiment.Wires().size(), 1u);
  EXPECT_EQ(WireAt(1).endLabel, "接线柱1∧");
  EXPECT_EQ(WireAt(1).points.back().x, 172);
  ChooseSelectTool();
  Click(350, 280);  // nothing there
  const WirePoint mid = WireAt(1).points[WireAt(1).points.size() / 2];
  Click(mid.x, mid.y);
  ASSERT_EQ(S().SelectedWireIndex, 1);
  Press(172, 163);  // pulls the end off
  Move(300, 300);
  Release(185, 170);
  EXPECT_EQ(WireAt(1).endLabel, "接线柱1∧");
}

TEST_F(WiringTest, ClearExperimentEndsEveryGesture) {
  PlaceSourceAndLamp();
  ProgramState& s = S();
  s.BellSoundPlaying = 1;
  s.TestStandLeftClipDragging = 1;
  s.WireDrawing = 1;
  s.PickedProbe = 1;
  s.SelectedWireIndex = 3;
  s.CircuitHintText = "提示：电路畅通。";
  s.MultimeterWindowOpen = 1;
  ResetCalls();
  ClearExperiment();
  EXPECT_EQ(s.BellSoundPlaying, 0);
  EXPECT_EQ(s.TestStandLeftClipDragging, 0);
  EXPECT_EQ(s.WireDrawing, 0);
  EXPECT_EQ(s.PickedProbe, 0);
  EXPECT_EQ(s.SelectedWireIndex, 0);
  EXPECT_EQ(s.CircuitHintText, "");
  EXPECT_EQ(s.MultimeterWindowOpen, 0);
  EXPECT_TRUE(s.Experiment.Parts().empty());
  for (int counter : s.PartCounters) EXPECT_EQ(counter, 0);
  EXPECT_EQ(Calls().plainRedraws, 1);
  EXPECT_EQ(s.CurrentTool, "电灯");  // ClearExperiment alone leaves the tool
}

}  // namespace

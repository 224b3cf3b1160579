// The multimeter's probes, the rheostat's slider and the test stand's clips.
#include <climits>
#include <string>

#include "editor_fixture.h"
#include "model/geometry.h"

namespace {

using ProbeTest = EditorTest;

Wire FreeWire(const Text& start, std::vector<WirePoint> points) {
  Wire w;
  w.points = std::move(points);
  w.startLabel = start;
  return w;
}

TEST_F(ProbeTest, ProbeHeadsLeanAwayFromTheirTips) {
  Component meter;
  meter.kind = "多用表";
  meter.name = "多用表1";
  meter.probePlusX = 299;
  meter.probePlusY = 448;
  meter.probeMinusX = 377;
  meter.probeMinusY = 448;
  S().Experiment.EditParts().push_back(meter);
  EXPECT_EQ(HitMultimeterProbe(1, 340, 400), 1);
  EXPECT_EQ(HitMultimeterProbe(1, 299, 448), 0);  // the tip lies outside its own head
  EXPECT_EQ(HitMultimeterProbe(1, 377 - 45, 448 - 47), 2);
  EXPECT_EQ(HitMultimeterProbe(1, 0, 0), 0);
  EXPECT_EQ(HitMultimeterProbe(2, 340, 400), 0);  // no such part
}

// The multimeter pressed at (400, 126) lies at (330, 0): "∧" tip (329, 348), "∨" tip (407, 348).
// Resistor 1 pressed at (100, 300) lies at (40, 288): "∨" at (158, 298); resistor 2 at (40, 388):
// "∧" at (41, 400), "∨" at (158, 398). A probe's head lies 45 right (∧) or left (∨) and 47 up.
class ProbeSession : public ProbeTest {
 protected:
  void SetUp() override {
    ProbeTest::SetUp();
    Place("多用表", 400, 126);
    Place("电阻", 100, 300);
    Place("电阻", 100, 400);
    ChooseSelectTool();
    ResetCalls();
  }
  Component& Meter() { return Part(1); }
  void PickPlus() { Click(Meter().probePlusX + 45, Meter().probePlusY - 47); }
  void PickMinus() { Click(Meter().probeMinusX - 45, Meter().probeMinusY - 47); }
};

TEST_F(ProbeSession, PickUpAndPutDownOnTerminalsWireEndsAndTheOtherProbe) {
  ProgramState& s = S();
  PickPlus();
  EXPECT_EQ(s.PickedProbe, 1);
  EXPECT_EQ(s.SelectedComponentIndex, 1);
  EXPECT_EQ(Calls().analyses + Calls().plainRedraws, 0);  // nothing moves at the pick-up
  Move(200, 200);
  EXPECT_EQ(Meter().probePlusX, 329);

  Click(160, 300);  // onto 电阻1∨
  EXPECT_EQ(s.PickedProbe, 0);
  ASSERT_EQ(s.Experiment.Wires().size(), 1u);
  EXPECT_EQ(WireAt(1).startLabel, "多用表1∧");
  EXPECT_EQ(WireAt(1).endLabel, "电阻1∨");
  EXPECT_TRUE(WireAt(1).points.empty());
  EXPECT_EQ(Meter().probePlusX, 158);
  EXPECT_EQ(Meter().probePlusY, 298);
  EXPECT_EQ(s.SelectedComponentIndex, 2);
  EXPECT_EQ(Calls().analyses, 1);
  EXPECT_TRUE(UnitDisabled(SettingsGroup().categoryEdit)) << "the resistor a probe touches is wired";

  PickPlus();
  Click(41, 400);  // onto 电阻2∧: the old contact goes, the new one comes
  ASSERT_EQ(s.Experiment.Wires().size(), 1u);
  EXPECT_EQ(WireAt(1).endLabel, "电阻2∧");
  EXPECT_EQ(Meter().probePlusX, 41);
  EXPECT_EQ(Calls().analyses, 2);

  // A wire end within 20 pixels takes the probe.
  s.Experiment.EditWires().push_back(FreeWire("电阻2∨", {{158, 398}, {300, 450}}));
  PickMinus();
  EXPECT_EQ(s.PickedProbe, 2);
  Click(315, 440);
  EXPECT_EQ(WireAt(2).endLabel, "多用表1∨");
  EXPECT_EQ(Meter().probeMinusX, 300);
  EXPECT_EQ(Meter().probeMinusY, 450);
  EXPECT_EQ(Calls().analyses, 3);

  // Put down on empty canvas: the contact is let go (the wire end becomes free) and analysed.
  PickMinus();
  Click(500, 150);
  EXPECT_EQ(WireAt(2).endLabel, "");
  EXPECT_EQ(Meter().probeMinusX, 500);
  EXPECT_EQ(Calls().analyses, 4);

  // The "∧" probe put down within 6 of the "∨" tip joins the two.
  PickPlus();
  Click(504, 146);
  EXPECT_EQ(Meter().probePlusX, 500);
  EXPECT_EQ(Meter().probePlusY, 150);
  EXPECT_EQ(s.Experiment.Wires().back().startLabel, "多用表1∧");
  EXPECT_EQ(s.Experiment.Wires().back().endLabel, "多用表1∨");
  EXPECT_EQ(s.Experiment.Wires().size(), 2u);  // 电阻2∧'s contact was let go first
  EXPECT_EQ(Calls().analyses, 5);

  // One of two coinciding probes put down elsewhere hands its contacts over first.
  s.Experiment.EditWires().push_back(Wire{0, {}, 0, "多用表1∨", "电阻1∨"});
  PickMinus();
  Click(41, 400);
  int plusToR1 = 0, minusToR2 = 0;
  for (const Wire& w : s.Experiment.Wires()) {
    plusToR1 += w.startLabel == "多用表1∧" && w.endLabel == "电阻1∨";
    minusToR2 += w.startLabel == "多用表1∨" && w.endLabel == "电阻2∧";
  }
  EXPECT_EQ(plusToR1, 1);
  EXPECT_EQ(minusToR2, 1);
}

TEST_F(ProbeSession, PuttingAProbeDownOnItsOwnHeadAnalysesTheLetGo) {
  ProgramState& s = S();
  PickPlus();
  Click(160, 300);
  ASSERT_EQ(s.Experiment.Wires().size(), 1u);
  PickPlus();
  ResetCalls();
  PickPlus();  // the press falls on its own head
  EXPECT_EQ(s.PickedProbe, 1);  // still picked up
  EXPECT_TRUE(s.Experiment.Wires().empty());
  EXPECT_EQ(Calls().analyses, 1);  // the readings lose the contact at once
}

TEST_F(ProbeSession, DraggingATouchedPartLiftsTheProbeOnce) {
  // The tip where the put-down left it, or (a document or a long pan) at the top of the range,
  // where the lift stops instead of wrapping round.
  const struct {
    int tipY;
    int liftedY;
  } rows[] = {{298, 278}, {INT_MIN + 5, INT_MIN}};
  for (const auto& row : rows) {
    TearDown();
    SetUp();
    SCOPED_TRACE(row.tipY);
    ProgramState& s = S();
    PickPlus();
    Click(160, 300);
    Meter().probePlusY = row.tipY;
    ResetCalls();
    Press(100, 300);  // resistor 1's body
    Move(110, 300);
    EXPECT_TRUE(s.Experiment.Wires().empty());
    EXPECT_EQ(Meter().probePlusY, row.liftedY);
    EXPECT_EQ(Calls().analyses, 1);
    Move(120, 300);
    EXPECT_EQ(Meter().probePlusY, row.liftedY);
    EXPECT_EQ(Calls().analyses, 1);
    EXPECT_EQ(Calls().plainRedraws, 1);
    Release(120, 300);
  }
}

TEST_F(ProbeSession, LiftingAProbeListedFirstKeepsTheDragOnTheRightWires) {
  // The contact comes before the wires the drag bends, so removing it renumbers them; the wire
  // after them must keep its shape.
  ProgramState& s = S();
  PickPlus();
  Click(160, 300);  // the contact "多用表1∧"-电阻1∨ becomes wire 1
  ASSERT_EQ(s.Experiment.Wires().size(), 1u);
  const std::vector<WirePoint> fromPart = {{158, 298}, {200, 350}, {41, 400}};
  const std::vector<WirePoint> toPart = {{158, 398}, {100, 250}, {41, 300}};
  const std::vector<WirePoint> other = {{41, 400}, {100, 460}, {158, 398}};
  s.Experiment.EditWires().push_back(Wire{0, fromPart, 0, "电阻1∨", "电阻2∧"});
  s.Experiment.EditWires().push_back(Wire{0, toPart, 0, "电阻2∨", "电阻1∧"});
  s.Experiment.EditWires().push_back(Wire{0, other, 0, "电阻2∧", "电阻2∨"});
  Press(100, 300);  // resistor 1's body
  Move(110, 300);
  ASSERT_EQ(s.Experiment.Wires().size(), 3u);
  EXPECT_EQ(WireAt(1).startLabel, "电阻1∨");
  EXPECT_EQ(WireAt(1).points.front().x, 168);  // its start follows the part
  EXPECT_EQ(WireAt(1).points.back().x, 41);
  EXPECT_EQ(WireAt(2).startLabel, "电阻2∨");
  EXPECT_EQ(WireAt(2).points.front().x, 158);
  EXPECT_EQ(WireAt(2).points.back().x, 51);  // its end follows the part
  EXPECT_EQ(WireAt(3).startLabel, "电阻2∧");
  ASSERT_EQ(WireAt(3).points.size(), other.size());
  for (size_t k = 0; k < other.size(); ++k) {
    EXPECT_EQ(WireAt(3).points[k].x, other[k].x);
    EXPECT_EQ(WireAt(3).points[k].y, other[k].y);
  }
  Release(110, 300);
}

TEST_F(ProbeSession, BothProbesOnOneTerminalSpreadWhenLifted) {
  // The first contact spreads the coinciding tips, the second lifts the "∨" tip once more; at
  // the ends of the position range the tips stop there.
  const struct {
    int tipX, tipY;  // both tips
    int plusX, plusY, minusX, minusY;
  } rows[] = {{158, 298, 178, 278, 138, 258},
              {INT_MAX - 5, INT_MIN + 5, INT_MAX, INT_MIN, INT_MAX - 25, INT_MIN},
              {INT_MIN + 5, INT_MIN + 25, INT_MIN + 25, INT_MIN + 5, INT_MIN, INT_MIN}};
  for (const auto& row : rows) {
    TearDown();
    SetUp();
    SCOPED_TRACE(std::to_string(row.tipX) + ", " + std::to_string(row.tipY));
    ProgramState& s = S();
    PickPlus();
    Click(160, 300);
    PickMinus();
    Click(170, 310);  // the same terminal, farther than 6 from the other tip
    ASSERT_EQ(s.Experiment.Wires().size(), 2u);
    Meter().probePlusX = Meter().probeMinusX = row.tipX;
    Meter().probePlusY = Meter().probeMinusY = row.tipY;
    Press(100, 300);
    Move(105, 300);
    EXPECT_EQ(Meter().probePlusX, row.plusX);
    EXPECT_EQ(Meter().probePlusY, row.plusY);
    EXPECT_EQ(Meter().probeMinusX, row.minusX);
    EXPECT_EQ(Meter().probeMinusY, row.minusY);
    EXPECT_TRUE(s.Experiment.Wires().empty());
    Release(105, 300);
  }
}

TEST_F(ProbeSession, DraggingTheMultimeterBringsTheProbesHome) {
  ProgramState& s = S();
  PickPlus();
  Click(160, 300);
  s.Experiment.EditWires().push_back(FreeWire("电阻2∨", {{158, 398}, {300, 450}}));
  s.Experiment.EditWires().back().endLabel = "多用表1∨";
  ResetCalls();
  Press(400, 100);  // the multimeter's body
  Move(390, 100);
  EXPECT_EQ(Meter().x, 320);
  EXPECT_EQ(Meter().probePlusX, 319);
  EXPECT_EQ(Meter().probeMinusX, 397);
  EXPECT_EQ(Meter().probeMinusY, 348);
  ASSERT_EQ(s.Experiment.Wires().size(), 1u);
  EXPECT_EQ(WireAt(1).endLabel, "");
  EXPECT_EQ(Calls().analyses, 1);
  Move(380, 100);
  EXPECT_EQ(Meter().probePlusX, 309);
  EXPECT_EQ(Calls().analyses, 1);
}

TEST_F(ProbeSession, BusyDualRangePostParksTheProbe) {
  Place("压表双", 474, 390);  // at (400, 300): middle "∧" (474, 439), right "∧" (521, 439)
  ChooseSelectTool();
  Part(4).state = 2;  // the right post holds a probe already
  S().Experiment.EditWires().push_back(Wire{0, {}, 0, "多用表1∨", "理想电压表1∧"});
  PickPlus();
  Click(474, 439);
  EXPECT_EQ(Meter().probePlusX, 474);
  EXPECT_EQ(Meter().probePlusY, 409);
  EXPECT_EQ(S().Experiment.Wires().size(), 1u);
  EXPECT_EQ(Part(4).state, 2);
}

// A dual-range ammeter whose middle post only a probe holds gives the post back (no post in
// use, 3 A) as soon as the probe leaves it, whatever takes the probe off; a wire may then start
// on its other post. Ammeter pressed at (174, 190): at (100, 100), middle "∧" (174, 239), right
// "∧" (221, 239), "∨" (129, 239). Source pressed at (300, 460): "∧" (190, 460), "∨" (478, 460).
TEST_F(ProbeSession, ADualRangeMeterGivesItsPostBackWhenTheProbeLeavesIt) {
  enum class How { DragTheMeter, DragTheMultimeter, OhmmeterLift };
  const std::pair<How, const char*> hows[] = {{How::DragTheMeter, "the meter dragged"},
                                              {How::DragTheMultimeter, "the multimeter dragged"},
                                              {How::OhmmeterLift, "the ohm range lifting the probes"}};
  for (const auto& [how, what] : hows) {
    TearDown();
    SetUp();
    SCOPED_TRACE(what);
    ProgramState& s = S();
    Place("流表双", 174, 190);
    Place("电源", 300, 460);
    ChooseSelectTool();
    PickPlus();
    Click(174, 239);
    ASSERT_EQ(Part(4).state, 1);
    ASSERT_DOUBLE_EQ(Part(4).ratedCurrent, 0.6);
    if (how == How::DragTheMeter) {
      Drag(200, 150, {{210, 150}});
    } else if (how == How::DragTheMultimeter) {
      Drag(400, 100, {{390, 100}});
    } else {
      // The source lies between the probes: the ohm range lifts both.
      Meter().state = 4;
      s.Experiment.EditWires().push_back(Wire{0, {{129, 239}, {190, 460}}, 0, "理想电流表1∨", "电源1∧"});
      s.Experiment.EditWires().push_back(Wire{0, {}, 0, "多用表1∨", "电源1∨"});
      AnalyzeCircuit();
    }
    for (const Wire& w : s.Experiment.Wires()) ASSERT_NE(w.startLabel, "多用表1∧");
    EXPECT_EQ(Part(4).state, 0);
    EXPECT_DOUBLE_EQ(Part(4).ratedCurrent, 3.0);
    // The right post is free to take.
    ChooseWireTool();
    Click(221, 239);
    EXPECT_EQ(s.WireDrawing, 1);
    EXPECT_EQ(Part(4).state, 2);
    RightPress(221, 239);
  }
}

using SliderTest = EditorTest;

TEST_F(SliderTest, SliderFollowsTheTotalOffsetAndAnalysesEveryMove) {
  Place("变阻器", 204, 137);  // at (100, 100), slider at 50: its knob spans x 186..219
  ChooseSelectTool();
  Press(200, 110);
  EXPECT_EQ(S().RheostatSliderDragging, 1);
  EXPECT_EQ(S().SelectedComponentIndex, 1);
  ResetCalls();
  struct Step {
    int x, state;
    const char* text;
  };
  for (const Step& step : {Step{230, 80, "80"}, Step{260, 100, "100"}, Step{260, 100, "100"},
                           Step{140, 0, "0"}}) {
    Move(step.x, 300);
    EXPECT_EQ(Part(1).state, step.state);
    EXPECT_EQ(EditText(SettingsGroup().contactEdit), step.text);
  }
  EXPECT_EQ(Calls().analyses, 4);
  Release(140, 300);
  EXPECT_EQ(S().RheostatSliderDragging, 0);
  Move(200, 300);
  EXPECT_EQ(Part(1).state, 0);
}

TEST_F(SliderTest, SliderDragEndsWhenItsPartIsGoneOrNoLongerSelected) {
  Place("变阻器", 204, 137);
  Place("流表双", 474, 390);
  ChooseSelectTool();
  Press(200, 110);
  S().SelectedComponentIndex = 2;  // a right release on the ammeter shows it meanwhile
  ResetCalls();
  Move(230, 110);
  EXPECT_EQ(Part(2).state, 0);
  EXPECT_EQ(Part(1).state, 50);
  EXPECT_EQ(S().RheostatSliderDragging, 0);
  EXPECT_EQ(Calls().analyses, 0);

  Press(200, 110);
  ScriptMessageBoxAnswer(kAnswerNo);  // the experiment is not saved
  DeliverToolbarButton(MainWindow().experimentToolbar, 1);  // a new experiment mid-drag
  EXPECT_EQ(S().RheostatSliderDragging, 0);
  Move(230, 110);  // nothing to move
  EXPECT_TRUE(S().Experiment.Parts().empty());
}

TEST(PixelToScaleReading, NinesRoundUp) {
  EXPECT_DOUBLE_EQ(PixelToScaleReading(106, 428), 50.0);
  EXPECT_DOUBLE_EQ(PixelToScaleReading(106, 205), 12.0);
  EXPECT_DOUBLE_EQ(PixelToScaleReading(106, 194), 10.1);
  EXPECT_DOUBLE_EQ(PixelToScaleReading(13, 525), 82.4);
  EXPECT_DOUBLE_EQ(PixelToScaleReading(106, 135), 0.0);
}

TEST_F(SliderTest, ClipsClampAndRecomputeTheWire) {
  Place("电阻测试", 300, 100);  // at (11, 76): left clip 117..153, right clip 443..479
  ChooseSelectTool();
  Press(130, 100);
  EXPECT_EQ(S().TestStandLeftClipDragging, 1);
  ResetCalls();
  Move(0, 100);
  EXPECT_EQ(Part(1).state, 13);
  Move(600, 100);
  EXPECT_EQ(Part(1).state, 399);  // 29 short of the right clip
  EXPECT_DOUBLE_EQ(Part(1).ratedVoltage, 0.0);
  Move(229, 100);  // 106 + 99: the left clip at 205
  EXPECT_EQ(Part(1).state, 205);
  EXPECT_DOUBLE_EQ(Part(1).ratedVoltage, PixelToScaleReading(205, 428));
  EXPECT_DOUBLE_EQ(Part(1).resistance, WireResistance(1, Part(1).ratedVoltage, 0.1));
  EXPECT_EQ(Calls().analyses, 3);
  Release(229, 100);
  Press(460, 100);
  EXPECT_EQ(S().TestStandRightClipDragging, 1);
  Move(700, 100);
  EXPECT_EQ(Part(1).state2, 525);
  Move(100, 100);
  EXPECT_EQ(Part(1).state2, 234);  // the left clip at 205 plus 29
  Release(100, 100);
}

TEST_F(SliderTest, ClipDragReshapesItsWiresAndLiftsProbes) {
  Place("多用表", 400, 126);
  Place("电阻测试", 300, 450);  // at (11, 426): left clip terminal at (134, 443)
  S().Experiment.EditWires().push_back(FreeWire("电阻测试1∧", {{134, 443}, {200, 300}}));
  S().Experiment.EditWires().push_back(Wire{0, {}, 0, "多用表1∨", "电阻测试1∧"});
  const int tipY = Part(1).probeMinusY;
  ChooseSelectTool();
  Press(130, 450);
  Move(150, 450);
  EXPECT_EQ(Part(1).probeMinusY, tipY - 20);
  ASSERT_EQ(S().Experiment.Wires().size(), 1u);
  EXPECT_EQ(WireAt(1).points.front().x, 154);
  EXPECT_EQ(WireAt(1).points.back().x, 220);  // a free-ended wire moves whole
  Move(160, 450);
  EXPECT_EQ(Part(1).probeMinusY, tipY - 20);
  EXPECT_EQ(WireAt(1).points.front().x, 164);
}

}  // namespace

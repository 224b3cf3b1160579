/*
 * Checks the global program state: the sizes and defaults that a reset gives, that ReleaseGlobals
 * and a reset clear what a test put in, that the experiment lists cannot be assigned so the edit
 * count only grows, and how placing parts advances names, labels and counters.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "builder.h"
#include "model/analysis_records.h"
#include "model/program_state.h"

TEST(ProgramStateTest, StartsWithDeclaredSizes) {
  ResetProgramState();
  const ProgramState& s = State();
  EXPECT_TRUE(s.Experiment.Parts().empty());
  EXPECT_TRUE(s.Experiment.Wires().empty());
  EXPECT_EQ(s.MultimeterIndex, 0);
  EXPECT_EQ(s.SelectedComponentIndex, 0);
  EXPECT_EQ(s.PartCounters, std::vector<int32_t>(17, 0));
  EXPECT_EQ(s.BoardPartCounters.size(), 15u);
  EXPECT_EQ(s.ComponentPictures.size(), 66u);
  EXPECT_EQ(s.ToolboxKindNames.size(), 17u);
  EXPECT_EQ(s.MultimeterDialPictures.size(), 20u);
  EXPECT_EQ(s.PanelDialImages.size(), 20u);
  EXPECT_EQ(s.MeterScrewPictures.size(), 10u);
  EXPECT_EQ(s.BoxDigitImages.size(), 10u);
  EXPECT_EQ(s.DiagramSymbolPictures.size(), 59u);
  ASSERT_EQ(s.BoardWireInProgress.points.size(), 1u);
  EXPECT_EQ(s.BoardWireInProgress.points[0].x, 0);
  EXPECT_EQ(s.PendingBoardNote.font.face, "宋体");
  EXPECT_EQ(s.PendingBoardNote.font.size, 9);
  EXPECT_EQ(s.CurrentTool, "");
  EXPECT_EQ(s.DegreesToRadians, 0.0);
}

TEST(ProgramStateTest, ResetStartsAfresh) {
  ResetProgramState();
  testbuild::Place(kKindLamp);
  State().PartCounters[5] = 9;
  State().AnalysisStatus = "x";
  // ReleaseGlobals empties the parts; the later reset is what restores the counters, the status
  // and the lamp flag.
  ReleaseGlobals();
  EXPECT_TRUE(State().Experiment.Parts().empty());
  ResetProgramState();
  EXPECT_EQ(State().PartCounters, std::vector<int32_t>(17, 0));
  EXPECT_EQ(State().AnalysisStatus, "");
  EXPECT_EQ(State().TemperatureLampPresent, 0);
}

// The edit count grows only through the counted way in: no assignment sets it back, and a
// reset builds a fresh state in the same place, so references taken before it stay good.
TEST(ProgramStateTest, TheEditCountCannotBeAssignedBack) {
  EXPECT_FALSE(std::is_copy_assignable_v<ExperimentLists>);
  EXPECT_FALSE(std::is_move_assignable_v<ExperimentLists>);
  ResetProgramState();
  ProgramState& before = State();
  testbuild::Place(kKindLamp);
  State().Experiment.EditWires();
  EXPECT_GT(State().Experiment.Edits(), 0);
  ResetProgramState();
  // The reset rebuilds the state at the same address, so the reference taken before it now shows
  // zero edits, no parts and a mark of -1.
  EXPECT_EQ(&State(), &before);
  EXPECT_EQ(before.Experiment.Edits(), 0);
  EXPECT_TRUE(before.Experiment.Parts().empty());
  EXPECT_EQ(before.ExperimentEditsAtMark, -1);
}

TEST(ProgramStateTest, PlacedPartsCountPerKind) {
  ResetProgramState();
  // Names count per kind, so resistors get 电阻1 and then 电阻2. Label numbers follow the order of all
  // placements: the second placed part is R2 and the fourth R4.
  EXPECT_EQ(testbuild::Place(kKindResistor).name, "电阻1");
  EXPECT_EQ(testbuild::Place(kKindRheostat).label, "R2");
  EXPECT_EQ(testbuild::Place(kKindResistor).name, "电阻2");
  EXPECT_EQ(testbuild::Place(kKindResistor).label, "R4");
  EXPECT_EQ(State().PartCounters[3], 3);  // counter 4: resistors
  testbuild::Place(kKindMultimeter);
  // The multimeter is the fifth part placed, and its index is 5.
  EXPECT_EQ(State().MultimeterIndex, 5);
}

#include <gtest/gtest.h>

#include "model/analysis_records.h"
#include "model/program_state.h"
#include "builder.h"

TEST(ProgramStateTest, StartsWithDeclaredSizes) {
  ResetProgramState();
  const ProgramState& s = State();
  EXPECT_TRUE(s.ExperimentComponents.empty());
  EXPECT_EQ(s.PartCounters.size(), 17u);
  EXPECT_EQ(s.BoardPartCounters.size(), 15u);
  EXPECT_EQ(s.ComponentPictures.size(), 66u);
}

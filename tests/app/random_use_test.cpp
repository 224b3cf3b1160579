// The program driven by a seeded stream of plausible user actions; after every action the
// experiment keeps its invariants (experiment_invariants.h) and reads back from its own
// document text as it is, after every mouse event the wire selection names the wire it named
// before (or none), and after every event the title's unsaved mark is the save question's
// answer and no change of the experiment went uncounted (UnsavedMarkWatch). Every run goes through the gesture families the invariants were
// written for (RandomUser::Act); a run long enough that misses one fails, so that the test
// keeps being able to see those faults.
//
// In the test run a few short runs go by; a longer one is one variable away:
//   TOVELIN_RANDOM_USE_SEED=<first seed> TOVELIN_RANDOM_USE_COUNT=<runs>
//   TOVELIN_RANDOM_USE_ACTIONS=<actions per run> test_app --gtest_filter='RandomUse*'
#include <cstdio>

#include "app_fixture.h"
#include "experiment_invariants.h"
#include "random_use.h"
#include "watchdog.h"

namespace {

// Runs this long carry every gesture family through at least once.
constexpr int kActionsForEveryFamily = 150;

class RandomUseTest : public AppTest {
 protected:
  bool LoadMainOnSetUp() override { return false; }
};

TEST_F(RandomUseTest, EveryActionKeepsTheExperimentSoundAndItsDocumentReadsBack) {
  const bool sanitizer = SanitizerBuild();
  const uint64_t firstSeed = EnvNumber("TOVELIN_RANDOM_USE_SEED", 1);
  const uint64_t runs = EnvNumber("TOVELIN_RANDOM_USE_COUNT", sanitizer ? 3 : 8);
  const int actions = static_cast<int>(EnvNumber("TOVELIN_RANDOM_USE_ACTIONS", sanitizer ? 150 : 300));
  Watchdog watchdog(static_cast<int>(EnvNumber("TOVELIN_WATCHDOG_SECONDS", 300)));
  const int maxFailures = static_cast<int>(EnvNumber("TOVELIN_RANDOM_USE_MAX_FAILURES", 5));
  int failures = 0;
  for (uint64_t seed = firstSeed; seed < firstSeed + runs; ++seed) {
    const std::filesystem::path runFolder = folder_ / ("run" + std::to_string(seed));
    std::filesystem::create_directories(runFolder);
    const std::string replay = "TOVELIN_RANDOM_USE_SEED=" + std::to_string(seed) +
                               " TOVELIN_RANDOM_USE_COUNT=1 TOVELIN_RANDOM_USE_ACTIONS=" + std::to_string(actions);
    RandomUser user(seed, runFolder);
    watchdog.Arm("random use, seed " + std::to_string(seed) + " (replay: " + replay + ")");
    user.Start();
    std::string faults = invariants::ExperimentFaults();
    for (int k = 1; k <= actions && faults.empty(); ++k) {
      user.Act();
      watchdog.Progress("random use, seed " + std::to_string(seed) + " action " + std::to_string(k) +
                        " (replay: " + replay + ")\n" + user.RecentActions());
      faults = user.ActionFault() + invariants::ExperimentFaults() + invariants::TextRoundTripFaults(kExperimentDocument);
    }
    if (faults.empty() && actions >= kActionsForEveryFamily && !user.MissedFamilies().empty()) {
      ++failures;
      ADD_FAILURE() << "seed " << seed << " (replay: " << replay << ") missed gesture families:\n"
                    << user.MissedFamilies();
    }
    if (EnvNumber("TOVELIN_RANDOM_USE_DUMP", 0) != 0)
      std::printf("seed %llu after %d actions:\n%s", static_cast<unsigned long long>(seed), user.ActionsDone(),
                  invariants::DescribeExperiment().c_str());
    if (faults.empty()) continue;
    ++failures;
    ADD_FAILURE() << "seed " << seed << ", action " << user.ActionsDone() << " (replay: " << replay << ")\n"
                  << faults << "last actions:\n"
                  << user.RecentActions() << "experiment:\n"
                  << invariants::DescribeExperiment();
    if (failures >= maxFailures) break;
  }
  watchdog.Disarm();
  std::printf("random use: %llu runs of %d actions, %d failed\n", static_cast<unsigned long long>(runs), actions,
              failures);
}

}  // namespace

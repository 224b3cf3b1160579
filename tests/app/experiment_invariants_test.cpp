// The checks the random-use and document-fuzz tests rely on: each fault they exist to catch is
// seen, and a sound experiment passes.
#include <cmath>

#include "app_fixture.h"
#include "experiment_invariants.h"

namespace {

class InvariantsTest : public AppTest {
 protected:
  bool LoadMainOnSetUp() override { return false; }
  // A source, a lamp and a multimeter wired sound, its probe on the lamp.
  void SoundExperiment() {
    ResetProgramState();
    ComponentList& parts = S().ExperimentComponents;
    const char* kinds[] = {kKindPowerSource, kKindLamp, kKindMultimeter};
    for (const char* kind : kinds) {
      Component p;
      CreateComponentRecord(kind, parts, 1, 1, 10, 10, p);
      parts.push_back(p);
    }
    S().MultimeterIndex = 3;
    Wire a, b, probe, free;
    a.startLabel = "电源1∧";
    a.endLabel = "电灯1∧";
    b.startLabel = "电灯1∨";
    b.endLabel = "电源1∨";
    probe.startLabel = "多用表1∧";
    probe.endLabel = "电灯1∧";
    free.startLabel = "电灯1∨";
    S().ExperimentWires = {a, b, probe, free};
  }
};

TEST_F(InvariantsTest, EachFaultIsSeenAndASoundExperimentPasses) {
  SoundExperiment();
  EXPECT_EQ(invariants::ExperimentFaults(), "");
  EXPECT_EQ(invariants::TextRoundTripFaults(kExperimentDocument), "");

  struct Case {
    const char* tag;
    void (*spoil)(ProgramState&);
  };
  const Case cases[] = {
      {invariants::kNonFinite, [](ProgramState& s) { s.ExperimentComponents[1].resistance = INFINITY; }},
      {invariants::kNonFinite, [](ProgramState& s) { s.ExperimentComponents[1].readCurrent = NAN; }},
      {invariants::kLooseEnd, [](ProgramState& s) { s.ExperimentWires[0].endLabel = "电灯2∧"; }},
      {invariants::kLooseEnd, [](ProgramState& s) { s.ExperimentWires[0].endLabel = "电灯1"; }},
      {invariants::kLooseEnd, [](ProgramState& s) { s.ExperimentWires[1].endLabel = "电源1左∨"; }},
      {invariants::kSelfWire, [](ProgramState& s) { s.ExperimentWires[0].startLabel = "电灯1∧"; }},
      {invariants::kDuplicateName, [](ProgramState& s) { s.ExperimentComponents[2].name = "电灯1"; }},
      {invariants::kLimit, [](ProgramState& s) {
         s.ExperimentComponents.push_back(s.ExperimentComponents[0]);
         s.ExperimentComponents.back().name = "电源2";
       }},
      {invariants::kBadName, [](ProgramState& s) { s.ExperimentComponents[1].name = "电\t灯1"; }},
      {invariants::kBadName, [](ProgramState& s) { s.ExperimentComponents[1].label = "L\x01"; }},
      {invariants::kIndex, [](ProgramState& s) { s.MultimeterIndex = 2; }},
      {invariants::kIndex, [](ProgramState& s) { s.SelectedComponentIndex = 4; }},
  };
  for (const Case& c : cases) {
    SoundExperiment();
    c.spoil(S());
    EXPECT_TRUE(invariants::HasFault(invariants::ExperimentFaults(), c.tag)) << c.tag;
  }
  // A document its own reader refuses, and one that reads back otherwise than it was written.
  SoundExperiment();
  S().ExperimentComponents[1].voltage = INFINITY;
  EXPECT_TRUE(invariants::HasFault(invariants::TextRoundTripFaults(kExperimentDocument), invariants::kRefusedOwn));
  SoundExperiment();
  DocumentContents written = CurrentDocument(kExperimentDocument), read = written;
  read.parts[1].ratedVoltage = 6.000000000001;  // the 13th digit
  read.wires[2].points.push_back({1, 2});
  const std::string differences = invariants::CompareDocuments(written, read);
  EXPECT_NE(differences.find("ratedVoltage"), std::string::npos);
  EXPECT_NE(differences.find("wire point count"), std::string::npos);
}

}  // namespace

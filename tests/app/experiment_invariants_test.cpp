// The checks the random-use and document-fuzz tests rely on: each fault they exist to catch is
// seen, and a sound experiment passes.
#include <climits>
#include <cmath>

#include "app/documents.h"
#include "app_fixture.h"
#include "editor/editor_fixture.h"
#include "experiment_invariants.h"

namespace {

class InvariantsTest : public AppTest {
 protected:
  bool LoadMainOnSetUp() override { return false; }
  // A source, a lamp and a multimeter wired sound, its probe on the lamp.
  void SoundExperiment() {
    ResetProgramState();
    ComponentList& parts = S().Experiment.EditParts();
    const char* kinds[] = {kKindPowerSource, kKindLamp, kKindMultimeter};
    for (const char* kind : kinds) {
      Component p;
      CreateComponentRecord(kind, parts, 1, 1, 10, 10, p);
      parts.push_back(p);
    }
    S().MultimeterIndex = 3;
    for (const char* kind : kinds) S().PartCounters[FindPartKind(kind)->counter - 1] = 1;
    Wire a, b, probe, free;
    a.startLabel = "电源1∧";
    a.endLabel = "电灯1∧";
    b.startLabel = "电灯1∨";
    b.endLabel = "电源1∨";
    probe.startLabel = "多用表1∧";
    probe.endLabel = "电灯1∧";
    free.startLabel = "电灯1∨";
    S().Experiment.EditWires() = {a, b, probe, free};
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
      {invariants::kNonFinite, [](ProgramState& s) { s.Experiment.EditParts()[1].resistance = INFINITY; }},
      {invariants::kNonFinite, [](ProgramState& s) { s.Experiment.EditParts()[1].readCurrent = NAN; }},
      {invariants::kLooseEnd, [](ProgramState& s) { s.Experiment.EditWires()[0].endLabel = "电灯2∧"; }},
      {invariants::kLooseEnd, [](ProgramState& s) { s.Experiment.EditWires()[0].endLabel = "电灯1"; }},
      {invariants::kLooseEnd, [](ProgramState& s) { s.Experiment.EditWires()[1].endLabel = "电源1左∨"; }},
      {invariants::kSelfWire, [](ProgramState& s) { s.Experiment.EditWires()[0].startLabel = "电灯1∧"; }},
      {invariants::kDuplicateName, [](ProgramState& s) { s.Experiment.EditParts()[2].name = "电灯1"; }},
      {invariants::kLimit, [](ProgramState& s) {
         s.Experiment.EditParts().push_back(s.Experiment.EditParts()[0]);
         s.Experiment.EditParts().back().name = "电源2";
       }},
      {invariants::kBadName, [](ProgramState& s) { s.Experiment.EditParts()[1].name = "电\t灯1"; }},
      {invariants::kBadName, [](ProgramState& s) { s.Experiment.EditParts()[1].label = "L\x01"; }},
      {invariants::kIndex, [](ProgramState& s) { s.MultimeterIndex = 2; }},
      {invariants::kIndex, [](ProgramState& s) { s.SelectedComponentIndex = 4; }},
      // The next lamp's serial would pass the int the program counts in.
      {invariants::kNextName,
       [](ProgramState& s) { s.PartCounters[FindPartKind(kKindLamp)->counter - 1] = INT32_MAX; }},
      // Without a source, the next one would not be "电源1", the name the analysis finds it by.
      {invariants::kNextName, [](ProgramState& s) { s.Experiment.EditParts()[0].kind = kKindLamp; }},
      {invariants::kKeptName, [](ProgramState& s) { s.Experiment.EditParts()[0].kind = kKindLamp; }},
      {invariants::kKeptName, [](ProgramState& s) {
         s.Experiment.EditParts()[2].name = "XYZ";
         s.Experiment.EditParts()[1].name = "多用表1";
       }},
      {invariants::kPost, [](ProgramState& s) {
         Component meter;
         CreateComponentRecord(kKindDualVoltmeter, s.Experiment.Parts(), 1, 1, 300, 10, meter);
         meter.state = 1;  // the middle post, with nothing on it
         s.Experiment.EditParts().push_back(meter);
         s.PartCounters[FindPartKind(kKindDualVoltmeter)->counter - 1] = 1;
       }},
      {invariants::kLooseEnd, [](ProgramState& s) {
         s.WireDrawing = 1;
         s.WireStartTerminal = "电阻1∧";
       }},
  };
  for (const Case& c : cases) {
    SoundExperiment();
    c.spoil(S());
    EXPECT_TRUE(invariants::HasFault(invariants::ExperimentFaults(), c.tag)) << c.tag;
  }
  // A counter behind the names is no fault: placing skips a name in use, as the check does.
  for (const auto spoil : {+[](ProgramState& s) { s.PartCounters[FindPartKind(kKindLamp)->counter - 1] = 0; },
                           +[](ProgramState& s) { s.Experiment.EditParts()[1].name = "电灯2"; }}) {
    SoundExperiment();
    spoil(S());
    EXPECT_FALSE(invariants::HasFault(invariants::ExperimentFaults(), invariants::kNextName));
  }
  // A post held by a wire or by the wire being drawn from it is in use; a wire drawn from a
  // terminal that exists is sound.
  SoundExperiment();
  Component meter;
  CreateComponentRecord(kKindDualVoltmeter, S().Experiment.Parts(), 1, 1, 300, 10, meter);
  meter.state = 2;
  S().Experiment.EditParts().push_back(meter);
  S().PartCounters[FindPartKind(kKindDualVoltmeter)->counter - 1] = 1;
  S().WireDrawing = 1;
  S().WireStartTerminal = "理想电压表1∧";
  EXPECT_EQ(invariants::ExperimentFaults(), "");
  S().WireDrawing = 0;
  S().Experiment.EditWires()[3].endLabel = "理想电压表1∧";
  EXPECT_EQ(invariants::ExperimentFaults(), "");

  // A document its own reader refuses, and one that reads back otherwise than it was written.
  SoundExperiment();
  S().Experiment.EditParts()[1].voltage = INFINITY;
  EXPECT_TRUE(invariants::HasFault(invariants::TextRoundTripFaults(kExperimentDocument), invariants::kRefusedOwn));
  SoundExperiment();
  DocumentContents written = CurrentDocument(kExperimentDocument), read = written;
  read.parts[1].ratedVoltage = 6.000000000001;  // the 13th digit
  read.wires[2].points.push_back({1, 2});
  const std::string differences = invariants::CompareDocuments(written, read);
  EXPECT_NE(differences.find("ratedVoltage"), std::string::npos);
  EXPECT_NE(differences.find("wire point count"), std::string::npos);
}

// The selected wire followed through a change of the list: kept on its own wire, cleared with
// it, or left on a number that now names another wire.
TEST_F(InvariantsTest, TheSelectionIsFollowedToItsOwnWire) {
  invariants::SelectedWireWatch watch;
  const struct {
    const char* what;
    int selectedAfter;
    bool mayChange;
    bool fault;
  } rows[] = {
      {"kept on its wire", 2, false, false},
      {"cleared", 0, false, false},
      {"left on its old number", 3, false, true},
      {"on another wire", 1, false, true},
      {"another wire by a select press", 1, true, false},
  };
  for (const auto& row : rows) {
    SoundExperiment();
    S().Experiment.EditWires()[2].number = 7;  // a number the experiment had keeps it
    S().SelectedWireIndex = 3;
    watch.Before();
    S().Experiment.EditWires().erase(S().Experiment.EditWires().begin());
    S().SelectedWireIndex = row.selectedAfter;
    const std::string faults = watch.After(row.mayChange);
    EXPECT_EQ(invariants::HasFault(faults, invariants::kSelection), row.fault) << row.what << "\n" << faults;
    EXPECT_EQ(S().Experiment.Wires()[1].number, 7) << row.what;
    EXPECT_EQ(S().Experiment.Wires()[2].number, 0) << row.what;
  }
  // A wire added meanwhile is never the one selected.
  SoundExperiment();
  watch.Before();
  S().Experiment.EditWires().push_back(Wire{});
  S().SelectedWireIndex = 5;
  EXPECT_TRUE(invariants::HasFault(watch.After(false), invariants::kSelection));
}

// Serials past nine digits in an opened document: the counters read no more than nine digits of
// a serial, so a counter may stop just below a name in use, and placing takes the first serial
// above it that no part carries. The next-name check agrees with the lamp the toolbox places.
class NextNameTest : public AppTest {};

TEST_F(NextNameTest, TheCheckAgreesWithThePlacementAfterTenDigitSerials) {
  const struct {
    const char* what;
    std::vector<const char*> names;
    const char* placed;  // the lamp the toolbox places next
  } rows[] = {
      {"one 10-digit serial", {"电灯1000000000"}, "电灯1"},
      {"the 10-digit serial right above a 9-digit one", {"电灯999999999", "电灯1000000000"}, "电灯1000000001"},
      {"two 10-digit serials, the first counted by its last nine digits",
       {"电灯1999999999", "电灯1000000000", "电灯1000000001"},
       "电灯1000000002"},
  };
  for (const auto& row : rows) {
    DocumentContents d;
    int x = 10;
    for (const char* name : row.names) {
      Component lamp;
      CreateComponentRecord(kKindLamp, d.parts, 1, 1, x, 10, lamp);
      lamp.name = name;
      d.parts.push_back(lamp);
      x += 150;
    }
    const FilePath path = PathOf("serials.aie");
    ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, d)) << row.what;
    ASSERT_TRUE(OpenDocumentFile(kExperimentDocument, path)) << row.what;
    EXPECT_EQ(invariants::ExperimentFaults(), "") << row.what;
    ASSERT_TRUE(ClickToolboxKind(kKindLamp)) << row.what;
    DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftPressed, 300, 300);
    DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftReleased, 300, 300);
    ASSERT_EQ(S().Experiment.Parts().size(), row.names.size() + 1) << row.what;
    EXPECT_EQ(S().Experiment.Parts().back().name, row.placed) << row.what;
    EXPECT_EQ(invariants::ExperimentFaults(), "") << row.what;
  }
}

}  // namespace

// Unsaved work: the question asked before a command drops the experiment or the hand drawing,
// what counts as a change, and every flow left as it is when nothing changed.
#include <functional>

#include "app/documents.h"
#include "app/menus.h"
#include "app_fixture.h"
#include "board/hand_drawing_board.h"
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/analysis.h"
#include "model/builder.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "render/experiment_drawing.h"
#include "settings/parameter_dialog.h"
#include "settings/settings_group.h"

namespace {

using namespace testbuild;

// Checks that every command which would drop the experiment or the hand drawing first asks a
// Yes/No/Cancel question, and acts on the answer. It also checks that nothing is asked when
// nothing the user did has changed. Each case calls Fresh for a new run, builds some state and
// queues answers for the message box and the file dialogs. It then runs one command and inspects
// the dialog log, the experiment or board state and the window title. Answers must be queued
// before the command runs, in the order the dialogs appear. ScriptAnswer turns an Answer into
// those queued replies, and ExperimentFlows lists the experiment commands that two tests walk
// through.
enum class Answer { SaveIt, SaveCancelled, SaveFails, DontSave, Cancel };

// Gives the text appended to each failure message, so a failing case names its answer; the default
// branch covers Cancel.
const char* AnswerName(Answer a) {
  switch (a) {
    case Answer::SaveIt: return "save";
    case Answer::SaveCancelled: return "save, dialog cancelled";
    case Answer::SaveFails: return "save, file not writable";
    case Answer::DontSave: return "don't save";
    default: return "cancel";
  }
}

// Every case starts with Fresh, so state, dialog logs and queued answers from an earlier case
// never leak into the next.
class UnsavedWorkTest : public AppTest {
 protected:
  // A new run of the program.
  void Fresh() {
    // Dialogs and program state are reset before the main window loads, so DialogLog()[0] and
    // Questions() see only what the case itself caused.
    ResetUnits();
    ResetDialogs();
    ResetProgramState();
    LoadMainWindow();
  }
  // A lamp and a motor on the source, as the user would have placed and wired them.
  void BuildCircuit() {
    // Three parts and a single loop of three wires (source to lamp, lamp to motor, motor back to
    // source), which is where the tests' counts of 3 parts and 3 wires come from.
    Place(kKindPowerSource, 10, 10);
    Place(kKindLamp, 200, 10);
    Place(kKindMotor, 200, 200);
    ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电动机1∧"}, {"电动机1∨", "电源1∨"}});
  }
  // Scripts the answer to the question and to the save dialog it may open.
  void ScriptAnswer(Answer a, const FilePath& savePath) {
    // Each Yes answer also queues a reply for the save dialog that follows: a real path, an empty
    // FilePath for a cancelled dialog, or a path in a folder that does not exist, so the write
    // fails. No and Cancel queue only the message-box answer, because no save dialog opens.
    switch (a) {
      case Answer::SaveIt:
        ScriptMessageBoxAnswer(kAnswerYes);
        ScriptFileDialogAnswer(savePath);
        break;
      case Answer::SaveCancelled:
        ScriptMessageBoxAnswer(kAnswerYes);
        ScriptFileDialogAnswer(FilePath());
        break;
      case Answer::SaveFails:
        ScriptMessageBoxAnswer(kAnswerYes);
        ScriptFileDialogAnswer(PathOf("no/such/folder/x.aie"));
        break;
      case Answer::DontSave: ScriptMessageBoxAnswer(kAnswerNo); break;
      case Answer::Cancel: ScriptMessageBoxAnswer(kAnswerCancel); break;
    }
  }
  // Keeps messages whose low three style bits equal kMessageYesNoCancel, so icon flags like
  // kMessageIconQuestion don't hide a question. The save-failed error message is not counted.
  std::vector<DialogRecord> Questions() {
    std::vector<DialogRecord> out;
    for (const DialogRecord& r : Messages())
      if ((r.style & 7) == kMessageYesNoCancel) out.push_back(r);
    return out;
  }
  // Counts file dialogs logged with style 0. The main test expects none for a flow that saved but
  // does not open, so a save dialog in the log must not match.
  int OpenDialogsShown() {
    int n = 0;
    for (const DialogRecord& r : DialogLog()) n += r.kind == DialogKindAsked::FileDialog && r.style == 0;
    return n;
  }
  // Either a zero handle or a unit that is no longer alive reads as closed.
  bool MainOpen() { return MainWindow().window != 0 && IsUnitAlive(MainWindow().window); }
  // An unreadable or missing file gives 0, so a save that never happened shows as zero parts
  // rather than stopping the test.
  size_t PartsIn(const FilePath& path) {
    DocumentContents c;
    return ReadDocumentFile(kExperimentDocument, path, c) ? c.parts.size() : 0;
  }
};

// One command that can drop the experiment. opens means the open dialog follows once the question
// lets it go on; exits means it closes the main window.
struct Flow {
  const char* name;
  std::function<void()> run;
  bool opens;  // shows the open dialog once it goes on
  bool exits;
};

// Seven flows: toolbar buttons and menu items for new, open and exit, plus the window's close
// request. The helper lambdas capture nothing, so the copies held by each flow stay valid after
// this returns.
std::vector<Flow> ExperimentFlows() {
  const auto toolbar = [](int index) { DeliverToolbarButton(MainWindow().experimentToolbar, index); };
  const auto menu = [](const char* name) { DeliverClick(FindUnitByName(MainWindow().window, name)); };
  return {
      {"新实验 button", [=] { toolbar(1); }, false, false},
      {"开始新的实验", [=] { menu("NewExperimentMenuItem"); }, false, false},
      {"打开 button", [=] { toolbar(kOpenExperimentButton); }, true, false},
      {"打开实验…", [=] { menu("OpenExperimentMenuItem"); }, true, false},
      {"退出 button", [=] { toolbar(ExitButtonIndex()); }, false, true},
      {"退出", [=] { menu("ExitMenuItem"); }, false, true},
      {"close button", [] { DeliverCloseRequest(MainWindow().window); }, false, true},
  };
}

TEST_F(UnsavedWorkTest, EveryExperimentFlowAsksFirstAndFollowsTheAnswer) {
  // A one-resistor file lets the open flows be told apart from new ones: after opening, the
  // experiment holds exactly 1 part, a resistor.
  const FilePath other = PathOf("other.aie");  // what the open flows open: one resistor
  {
    DocumentContents c;
    Component r;
    CreateComponentRecord(kKindResistor, c.parts, 1, 1, 5, 5, r);
    c.parts.push_back(r);
    ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, other, c));
  }
  // goesOn is true only where the command should proceed: a completed save or don't-save. A
  // cancelled save dialog, a failed save and Cancel all stop it.
  const struct {
    Answer answer;
    bool goesOn;
  } answers[] = {{Answer::SaveIt, true},
                 {Answer::SaveCancelled, false},
                 {Answer::SaveFails, false},
                 {Answer::DontSave, true},
                 {Answer::Cancel, false}};
  // Numbers the save files so each case writes its own file and PartsIn can never read an earlier
  // case's save.
  int n = 0;
  for (const Flow& flow : ExperimentFlows()) {
    for (const auto& a : answers) {
      // For example "打开 button, don't save".
      const std::string what = std::string(flow.name) + ", " + AnswerName(a.answer);
      Fresh();
      BuildCircuit();
      const FilePath saved = PathOf("saved" + std::to_string(++n) + ".aie");
      ScriptAnswer(a.answer, saved);
      // Queued after ScriptAnswer, so in a save-then-open case the save dialog takes the save path
      // and the open dialog takes other.
      if (flow.opens) ScriptFileDialogAnswer(other);
      flow.run();

      // The first logged dialog must be the question. For 打开 with SaveIt, the question comes
      // before both the save dialog and the open dialog.
      ASSERT_FALSE(DialogLog().empty()) << what;
      const DialogRecord& first = DialogLog()[0];
      EXPECT_EQ(first.kind, DialogKindAsked::MessageBox) << what << ": asked before any dialog";
      EXPECT_EQ(first.text, kExperimentChangedQuestion) << what;
      EXPECT_EQ(first.title, "提示") << what;
      EXPECT_EQ(first.style, kMessageYesNoCancel | kMessageIconQuestion) << what;
      // Exactly one question, even when the save fails: the error message is not Yes/No/Cancel,
      // and the flow does not ask again.
      EXPECT_EQ(Questions().size(), 1u) << what;
      if (a.answer == Answer::SaveIt) {
        // 3 parts: the source, lamp and motor from BuildCircuit.
        EXPECT_EQ(PartsIn(saved), 3u) << what << ": the edited experiment is saved";
      }
      if (a.answer == Answer::SaveFails) {
        // FindText gives -1 when absent; the error must be the last message shown.
        EXPECT_NE(FindText(Messages().back().text, "无法保存"), -1) << what;
      }

      // For exit flows the window is gone once the command goes on, so only MainOpen is checked.
      if (flow.exits) {
        EXPECT_EQ(MainOpen(), !a.goesOn) << what;
        continue;
      }
      ASSERT_TRUE(MainOpen()) << what;
      // For example, 打开实验… with DontSave shows one open dialog; with Cancel or SaveCancelled it
      // shows none.
      EXPECT_EQ(OpenDialogsShown(), flow.opens && a.goesOn ? 1 : 0) << what;
      if (!a.goesOn) {
        EXPECT_EQ(S().Experiment.Parts().size(), 3u) << what << ": nothing changes";
        EXPECT_EQ(S().Experiment.Wires().size(), 3u) << what;
      } else if (flow.opens) {
        ASSERT_EQ(S().Experiment.Parts().size(), 1u) << what;
        EXPECT_EQ(S().Experiment.Parts()[0].kind, kKindResistor) << what;
      } else {
        EXPECT_TRUE(S().Experiment.Parts().empty()) << what;
      }
      // Whatever happened, the next command asks again only if there is something to lose, and
      // the title says so and names the file that is open.
      EXPECT_EQ(DocumentChanged(kExperimentDocument), !a.goesOn) << what;
      // A '*' prefix marks unsaved work, an opened file is named before the program name, and a
      // new experiment shows the bare name. After SaveIt with a new flow, the saved file is not
      // named because the empty experiment replaced it.
      const Text title = !a.goesOn   ? "*Tovelin 电路实验室"
                         : flow.opens ? "other.aie - Tovelin 电路实验室"
                                      : "Tovelin 电路实验室";
      EXPECT_EQ(WindowTitle(MainWindow().window), title) << what;
    }
  }
}

// The analysis, the motor animation and the drawing rewrite parts of an experiment that was just
// saved or opened; none of that is the user's work, so no flow asks.
TEST_F(UnsavedWorkTest, NothingChangedMeansNoQuestionInAnyFlow) {
  const FilePath saved = PathOf("circuit.aie");
  const FilePath other = PathOf("other.aie");
  Fresh();
  BuildCircuit();
  // Writes the built circuit, 3 parts and 3 wires, to other.aie. The file outlives later Fresh
  // calls, so every open flow below expects 3 parts.
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, other, CurrentDocument(kExperimentDocument)));

  // Four starting states times seven flows gives 28 cases.
  const std::vector<std::pair<const char*, std::function<void()>>> starts = {
      {"a fresh start", [] {}},
      {"a saved experiment, then analysed, animated and drawn",
       [&] {
         // Saves first, then analyses, runs 40 motor timer ticks and redraws, all of which write
         // to the parts.
         BuildCircuit();
         ASSERT_TRUE(SaveDocumentFile(kExperimentDocument, saved));
         const Text asSaved = DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument));
         AnalyzeCircuit();
         for (int i = 0; i < 40; ++i) DeliverTimerTick(MainWindow().motorTimer);
         RedrawExperiment(0);
         // The analysis did rewrite the parts (the lamp glows, the motor turns).
         ASSERT_NE(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument)), asSaved);
       }},
      {"an opened experiment", [&] { ASSERT_TRUE(OpenDocumentFile(kExperimentDocument, other)); }},
      {"an edit undone by hand",
       [&] {
         BuildCircuit();
         ASSERT_TRUE(SaveDocumentFile(kExperimentDocument, saved));
         // Moving a part 40 and back ends where it was saved, so no question means the check
         // compares content with the saved document rather than noting that an edit happened.
         S().Experiment.EditParts()[1].x += 40;
         S().Experiment.EditParts()[1].x -= 40;
       }},
  };
  for (const auto& [start, prepare] : starts) {
    for (const Flow& flow : ExperimentFlows()) {
      const std::string what = std::string(start) + ", " + flow.name;
      Fresh();
      prepare();
      // Clears whatever prepare logged, so the checks below see only the flow's own dialogs.
      ResetDialogs();
      if (flow.opens) ScriptFileDialogAnswer(other);
      flow.run();
      // Not even an error or notice may appear, let alone a question.
      EXPECT_TRUE(Messages().empty()) << what;
      if (flow.exits) {
        EXPECT_FALSE(MainOpen()) << what;
      } else if (flow.opens) {
        EXPECT_EQ(OpenDialogsShown(), 1) << what;
        EXPECT_EQ(DialogLog()[0].kind, DialogKindAsked::FileDialog) << what;
        // The 3 parts written to other.aie.
        EXPECT_EQ(S().Experiment.Parts().size(), 3u) << what;
      } else {
        EXPECT_TRUE(S().Experiment.Parts().empty()) << what;
      }
    }
  }
}

TEST_F(UnsavedWorkTest, UserEditsCountAndWhatTheProgramRewritesDoesNot) {
  // One part of each kind whose fields the analysis, the drawing or the animation write.
  const auto setUp = [this] {
    Fresh();
    // Eleven kinds, one part each, so the part helper below always finds its kind.
    for (const char* kind : {kKindPowerSource, kKindLamp, kKindTemperatureLamp, kKindMotor, kKindBell, kKindDiode,
                             kKindGalvanometer, kKindMultimeter, kKindSwitch, kKindResistanceBox, kKindRheostat})
      Place(kind, 50, 50);
    Connect("电源1∧", "电灯1∧");
    // The placements and the wire become the baseline, so only the case's own change can count.
    MarkDocumentUnchanged(kExperimentDocument);
  };
  // Returns the first part of the kind. On a miss it records a failure and returns part 0, so the
  // case runs on instead of dereferencing nothing.
  const auto part = [](const Text& kind) -> Component& {
    for (Component& p : State().Experiment.EditParts())
      if (p.kind == kind) return p;
    ADD_FAILURE() << "no part of that kind";
    return State().Experiment.EditParts()[0];
  };
  // The same field can count for one kind and not another. Lamp resistance counts but the
  // temperature lamp's does not; the motor's extraValue counts but a needle's does not; lamp state
  // 5 counts but lamp state 3 does not.
  const struct {
    const char* what;
    std::function<void()> change;
    bool counts;
  } cases[] = {
      {"a part placed", [] { Place(kKindResistor); }, true},
      {"a part deleted", [] { State().Experiment.EditParts().pop_back(); }, true},
      {"a part moved", [&] { part(kKindBell).y += 1; }, true},
      {"a wire drawn", [] { Connect("电灯1∨", ""); }, true},
      {"a wire deleted", [] { State().Experiment.EditWires().clear(); }, true},
      {"a wire reshaped", [] { State().Experiment.EditWires()[0].points[1].x += 3; }, true},
      {"a wire recoloured", [] { State().Experiment.EditWires()[0].colour = 0xFF; }, true},
      {"a value changed", [&] { part(kKindLamp).resistance = 20; }, true},
      {"a label changed", [&] { part(kKindLamp).label = "L9"; }, true},
      {"the temperature lamp's cold resistance", [&] { part(kKindTemperatureLamp).extraValue = 30; }, true},
      {"the motor's rated power", [&] { part(kKindMotor).extraValue = 3; }, true},
      {"the diode's colour", [&] { part(kKindDiode).voltage = 2; }, true},
      {"the multimeter's dial", [&] { part(kKindMultimeter).state = 14; }, true},
      {"the multimeter's probe", [&] { part(kKindMultimeter).probePlusX += 9; }, true},
      {"a zero screw", [&] { part(kKindGalvanometer).state2 = 3; }, true},
      {"the resistance box's knobs", [&] { part(kKindResistanceBox).resistance = 123; }, true},
      {"the rheostat's slider", [&] { part(kKindRheostat).state = 20; }, true},
      {"a switch closed", [&] { part(kKindSwitch).state = 1; }, true},
      {"a lamp burnt out", [&] { part(kKindLamp).state = 5; }, true},
      {"the values hidden", [&] { part(kKindLamp).paramsHidden = 1; }, true},
      {"a lamp's brightness", [&] { part(kKindLamp).state = 3; }, false},
      {"the temperature lamp's present resistance", [&] { part(kKindTemperatureLamp).resistance = 17; }, false},
      {"a bell ringing", [&] { part(kKindBell).state = 1; }, false},
      {"a diode conducting", [&] { part(kKindDiode).state = 1; }, false},
      {"a motor turning", [&] {
         // Every field the motor's turning writes; none of them may count.
         Component& m = part(kKindMotor);
         m.state = 3;
         m.state2 = 2;
         m.voltage = 2;
         m.picture = 16;
       }, false},
      {"a needle's last angle", [&] { part(kKindGalvanometer).extraValue = 1.25; }, false},
      {"the multimeter needle's last angle", [&] { part(kKindMultimeter).extraValue = 0.5; }, false},
      {"the analysis outputs", [&] {
         // Written by the analysis, not by the user.
         part(kKindLamp).readCurrent = 0.5;
         part(kKindLamp).inCircuit = 1;
       }, false},
  };
  // Each case starts from a new setUp, so changes never pile up across cases.
  for (const auto& c : cases) {
    setUp();
    c.change();
    EXPECT_EQ(DocumentChanged(kExperimentDocument), c.counts) << c.what;
  }
  // A new bulb in a burnt-out lamp is the user's doing too.
  setUp();
  // Marking the lamp unchanged at state 5 makes burnt-out the baseline, so the move back to 0 is
  // measured against it.
  part(kKindLamp).state = 5;
  MarkDocumentUnchanged(kExperimentDocument);
  part(kKindLamp).state = 0;
  EXPECT_TRUE(DocumentChanged(kExperimentDocument));
}

// The title follows every event that changes what it tells, whichever handler ran: placing a
// part, a save under a name code page 936 cannot spell, an edit in the parameter dialog and its
// undoing by hand, a failed save, opening another file and a new experiment.
TEST_F(UnsavedWorkTest, TheTitleNamesTheFileAndMarksUnsavedChanges) {
  // Copies the char8_t bytes into a std::string unchanged, so UTF-8 text can be compared with the
  // on-screen title.
  const auto u8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
  const int window = MainWindow().window;
  const auto title = [&] { return WindowTitle(window); };
  // title() gives the Text form and screen() the on-screen form. With a name like Übung_ä.aie, the
  // Text form shows '?' where the on-screen form keeps the letters.
  const auto screen = [&] { return WindowTitleOnScreen(window); };
  const auto menu = [](const char* name) { DeliverClick(FindUnitByName(MainWindow().window, name)); };
  // Queues a script for the parameter dialog that types the label and presses OK, then
  // double-clicks the name field that opens the dialog.
  const auto rename = [](const Text& label) {
    ScriptModalWindow([label](int) {
      DeliverTextEdited(ParameterDialog().inputEdit, label);
      DeliverClick(ParameterDialog().okButton);
    });
    DeliverMouse(SettingsGroup().nameEdit, MouseAction::DoubleClicked, 5, 5);
  };
  const std::string programName = u8(u8"Tovelin 电路实验室");
  EXPECT_EQ(title(), "Tovelin 电路实验室");
  EXPECT_EQ(screen(), programName);

  // The start-up tool places a power source where the canvas is clicked.
  DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftPressed, 300, 100);
  DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftReleased, 300, 100);
  ASSERT_EQ(S().Experiment.Parts().size(), 1u);
  // One placed part is enough to mark the title with '*'.
  EXPECT_EQ(title(), "*Tovelin 电路实验室");

  // (UTF-8 texts kept out of the EXPECT macros, which would spell them as ordinary literals.)
  const std::string name = u8(u8"Übung_ä.aie"), saved = u8(u8"Übung_ä.aie - Tovelin 电路实验室"),
                    changed = u8(u8"*Übung_ä.aie - Tovelin 电路实验室");
  // The experiment has never been saved, so the save menu shows a file dialog, which takes this
  // path.
  ScriptFileDialogAnswer(PathOf(name));
  menu("SaveExperimentMenuItem");
  EXPECT_EQ(title(), "?bung_?.aie - Tovelin 电路实验室");
  EXPECT_EQ(screen(), saved);

  ShowComponentSettings(1, 1);
  // Keeping the saved label lets the second rename restore the saved content, and the '*' goes
  // away with it.
  const Text label = S().Experiment.Parts()[0].label;
  rename("X");
  ASSERT_EQ(S().Experiment.Parts()[0].label, "X");
  EXPECT_EQ(screen(), changed);
  rename(label);
  EXPECT_EQ(screen(), saved);

  // A save that fails leaves the title as it was: changed, and the old file's.
  rename("Y");
  ScriptFileDialogAnswer(PathOf("no/such/folder/x.aie"));
  menu("SaveExperimentMenuItem");
  EXPECT_EQ(screen(), changed);

  const FilePath other = PathOf("other.aie");
  // An empty document, opened after answering No to the question about the unsaved 'Y' label.
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, other, DocumentContents{}));
  ScriptMessageBoxAnswer(kAnswerNo);
  ScriptFileDialogAnswer(other);
  menu("OpenExperimentMenuItem");
  EXPECT_EQ(title(), "other.aie - Tovelin 电路实验室");

  DeliverClick(Toolbox().slots[0]);  // opening chose the select tool; the power source again
  DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftPressed, 300, 300);
  DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftReleased, 300, 300);
  EXPECT_EQ(title(), "*other.aie - Tovelin 电路实验室");
  // No again, because the new power source is unsaved.
  ScriptMessageBoxAnswer(kAnswerNo);
  menu("NewExperimentMenuItem");
  EXPECT_EQ(title(), "Tovelin 电路实验室");
}

TEST_F(UnsavedWorkTest, TheBoardAsksForItsOwnChangesOnClearOpenAndClose) {
  const FilePath drawing = PathOf("drawing.aip");
  // An empty drawing for the open flow, so opening leaves no junctions.
  ASSERT_TRUE(WriteDocumentFile(kHandDrawingDocument, drawing, DocumentContents{}));
  const auto button = [](int index) { DeliverToolbarButton(HandDrawingBoard().toolbar, index); };
  const struct {
    const char* name;
    std::function<void()> run;
    bool opens, closes;
  } flows[] = {
      {"清空", [=] { button(kBoardClearButton); }, false, false},
      {"打开", [=] { button(kBoardOpenButton); }, true, false},
      {"close button", [] { DeliverCloseRequest(HandDrawingBoard().window); }, false, true},
  };
  const struct {
    Answer answer;
    bool goesOn;
  } answers[] = {{Answer::SaveIt, true}, {Answer::DontSave, true}, {Answer::Cancel, false}};
  int n = 0;
  for (const auto& flow : flows) {
    for (const auto& a : answers) {
      const std::string what = std::string(flow.name) + ", " + AnswerName(a.answer);
      Fresh();
      OpenHandDrawingBoard();
      // One junction is enough to mark the drawing as changed.
      S().BoardJunctions.push_back(BoardJunction{2, 3});  // drawn on the board
      const FilePath saved = PathOf("board" + std::to_string(++n) + ".aip");
      ScriptAnswer(a.answer, saved);
      if (flow.opens) ScriptFileDialogAnswer(drawing);
      flow.run();
      ASSERT_EQ(Questions().size(), 1u) << what;
      EXPECT_EQ(Questions()[0].text, kHandDrawingChangedQuestion) << what;
      if (a.answer == Answer::SaveIt) {
        DocumentContents back;
        ASSERT_TRUE(ReadDocumentFile(kHandDrawingDocument, saved, back)) << what;
        // The saved file holds the one drawn junction.
        EXPECT_EQ(back.junctions.size(), 1u) << what;
      }
      const bool boardOpen = HandDrawingBoard().window != 0 && IsUnitAlive(HandDrawingBoard().window);
      // The board closes only when the close flow went on.
      EXPECT_EQ(boardOpen, !(flow.closes && a.goesOn)) << what;
      if (!flow.closes) {
        // Clear and open drop the junction only when they went on; opening the empty drawing
        // leaves none.
        EXPECT_EQ(S().BoardJunctions.empty(), a.goesOn) << what;
      }
      // Board commands never close the main window.
      EXPECT_TRUE(MainOpen()) << what;
    }
  }

  // Nothing drawn: no question anywhere, and the experiment's own flows never ask about it.
  for (const auto& flow : flows) {
    Fresh();
    OpenHandDrawingBoard();
    if (flow.opens) ScriptFileDialogAnswer(drawing);
    flow.run();
    EXPECT_TRUE(Messages().empty()) << flow.name;
  }
  // With the drawing changed but the experiment not, the new-experiment button must ask nothing.
  Fresh();
  OpenHandDrawingBoard();
  S().BoardJunctions.push_back(BoardJunction{2, 3});
  DeliverToolbarButton(MainWindow().experimentToolbar, 1);
  EXPECT_TRUE(Messages().empty()) << "a new experiment leaves the drawing alone";
  // Leaving the program asks about the drawing as well.
  ScriptMessageBoxAnswer(kAnswerCancel);
  // Only the drawing has changes, so leaving asks just the one drawing question, and Cancel keeps
  // the program open.
  DeliverCloseRequest(MainWindow().window);
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Questions()[0].text, kHandDrawingChangedQuestion);
  EXPECT_TRUE(MainOpen());
}

// 否 at the board's close button gives the changes up: the board opened again holds what was
// last opened or saved (nothing, when nothing was), and leaving has nothing to ask about.
TEST_F(UnsavedWorkTest, TheBoardClosedWithoutSavingGoesBackToWhatWasLastOpenedOrSaved) {
  const FilePath drawing = PathOf("drawing.aip");
  {
    DocumentContents c;
    // Two junctions and a wire counter of 7, to check that both are restored from the file.
    c.junctions = {BoardJunction{4, 4}, BoardJunction{5, 5}};
    c.wireCounter = 7;
    ASSERT_TRUE(WriteDocumentFile(kHandDrawingDocument, drawing, c));
  }
  const struct {
    const char* start;
    std::function<void()> prepare;
    std::vector<BoardJunction> kept;
  } starts[] = {
      {"a new board", [] { OpenHandDrawingBoard(); }, {}},
      {"an opened drawing", [&] { ASSERT_TRUE(OpenDocumentFile(kHandDrawingDocument, drawing)); },
       {BoardJunction{4, 4}, BoardJunction{5, 5}}},
      {"a saved drawing",
       [&] {
         OpenHandDrawingBoard();
         S().BoardJunctions.push_back(BoardJunction{8, 1});
         ASSERT_TRUE(SaveDocumentFile(kHandDrawingDocument, PathOf("saved.aip")));
       },
       {BoardJunction{8, 1}}},
  };
  // Compares size, then x and y in order.
  const auto junctionsAre = [](const std::vector<BoardJunction>& want) {
    const std::vector<BoardJunction>& have = State().BoardJunctions;
    if (have.size() != want.size()) return false;
    for (size_t i = 0; i < want.size(); ++i)
      if (have[i].x != want[i].x || have[i].y != want[i].y) return false;
    return true;
  };
  for (const auto& [start, prepare, kept] : starts) {
    Fresh();
    prepare();
    // The counter as last opened or saved; the reopened board must show it again, not 20.
    const int counter = S().BoardWireCounter;
    S().BoardJunctions.push_back(BoardJunction{2, 3});  // drawn, then given up
    S().BoardWireCounter = 20;
    ResetDialogs();
    ScriptMessageBoxAnswer(kAnswerNo);
    DeliverCloseRequest(HandDrawingBoard().window);
    ASSERT_EQ(Questions().size(), 1u) << start;
    // Unlike MainOpen, this expects the handle itself cleared to 0 after the close.
    EXPECT_EQ(HandDrawingBoard().window, 0) << start << ": closed";
    EXPECT_FALSE(DocumentChanged(kHandDrawingDocument)) << start;

    DeliverClick(FindUnitByName(MainWindow().window, "HandDrawingBoardMenuItem"));
    ASSERT_NE(HandDrawingBoard().window, 0) << start;
    EXPECT_TRUE(junctionsAre(kept)) << start << ": the board shows what was kept";
    EXPECT_EQ(S().BoardWireCounter, counter) << start;
    const Canvas& board = UnitCanvas(HandDrawingBoard().canvas);
    // The pixel at grid cell (2,3) is margin plus two and three cells. It must equal the value
    // expected of an undrawn spot, showing the dropped junction left no trace.
    EXPECT_EQ(CanvasPixel(board, kBoardMargin + kBoardCellSize * 2, kBoardMargin + kBoardCellSize * 3), 0xC0C0C0u)
        << start << ": the dropped junction is not drawn";

    ResetDialogs();
    // Both documents are unchanged now, so Exit asks nothing and the program closes.
    DeliverClick(FindUnitByName(MainWindow().window, "ExitMenuItem"));
    EXPECT_TRUE(Questions().empty()) << start << ": nothing left to lose";
    EXPECT_FALSE(MainOpen()) << start;
  }
}

// Both documents have changes. The two queued No answers are used in order, experiment question
// first, and with both answered No the program exits.
TEST_F(UnsavedWorkTest, LeavingAsksAboutTheExperimentThenTheDrawing) {
  Fresh();
  BuildCircuit();
  OpenHandDrawingBoard();
  S().BoardJunctions.push_back(BoardJunction{1, 1});
  ScriptMessageBoxAnswer(kAnswerNo);
  ScriptMessageBoxAnswer(kAnswerNo);
  DeliverClick(FindUnitByName(MainWindow().window, "ExitMenuItem"));
  ASSERT_EQ(Questions().size(), 2u);
  EXPECT_EQ(Questions()[0].text, kExperimentChangedQuestion);
  EXPECT_EQ(Questions()[1].text, kHandDrawingChangedQuestion);
  EXPECT_FALSE(MainOpen());
}

}  // namespace

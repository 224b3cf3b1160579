// The application shell: display settings kept between runs, the zeroing items, the help
// file, the About window, picture export and the toolbar and menu commands.
#include <fnmatch.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>

#include "app/canvas_picture.h"
#include "app/display_settings.h"
#include "app/documents.h"
#include "app/help_about.h"
#include "app/menus.h"
#include "app_fixture.h"
#include "board/hand_drawing_board.h"
#include "diagram/diagram_window.h"
#include "editor/toolbox.h"
#include "model/builder.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "render/experiment_drawing.h"
#include "platform/shell.h"
#include "render/instrument_windows.h"

namespace {

class ShellTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    SetShellLauncher([this](const std::vector<std::string>& argv) {
      launched_.push_back(argv);
      return launchWorks_;
    });
  }
  void TearDown() override {
    SetShellLauncher({});
    AppTest::TearDown();
  }
  // Runs the program's start-up again on the same settings file, as a new run would.
  void Restart() {
    ResetUnits();
    ResetProgramState();
    SetSettingsFolder(FilePath((folder_ / "config").string()));
    LoadMainWindow();
  }
  bool Checked(const char* name) { return MenuItemChecked(MenuItem(name)); }

  std::vector<std::vector<std::string>> launched_;
  bool launchWorks_ = true;
};

TEST_F(ShellTest, FirstRunDefaultsAreThickness4LabelsHiddenFireShownPreZeroed) {
  EXPECT_EQ(S().WireThickness, 4);
  EXPECT_EQ(S().ShowPartLabels, 0);
  EXPECT_EQ(S().ShortHintTextOnly, 0);
  EXPECT_EQ(S().ManualZeroing, 0);
  EXPECT_TRUE(Checked("WireThickness4MenuItem"));
  EXPECT_FALSE(Checked("WireThickness6MenuItem"));
  EXPECT_TRUE(Checked("HideComponentLabelsMenuItem"));
  EXPECT_TRUE(Checked("TextAndFireHintMenuItem"));
  EXPECT_TRUE(Checked("PreZeroedMenuItem"));
}

// Only items that ever carry a check mark are drawn as on/off choices; commands are plain.
TEST_F(ShellTest, OnlyTheDisplayChoicesAreCheckableMenuItems) {
  const int window = MainWindow().window;
  std::vector<int> leaves;
  for (int u : UnitsOfWindow(window)) {
    if (u == window || KindOfUnit(u) != UnitKind::MenuItem || UnitCaption(u) == "-") continue;
    bool parent = false;
    for (int c : UnitsOfWindow(window)) parent |= c != window && UnitParent(c) == u;
    if (!parent) leaves.push_back(u);
  }
  // Every display choice in turn: the marks the program sets along the way.
  std::set<int> everChecked;
  auto note = [&] {
    for (int u : leaves)
      if (MenuItemChecked(u)) everChecked.insert(u);
  };
  note();
  for (int u : leaves)
    if (UnitParent(u) != MenuItem("FileMenu") && UnitParent(u) != MenuItem("ToolsMenu") &&
        UnitParent(u) != MenuItem("HelpMenu")) {
      DeliverClick(u);
      note();
    }
  EXPECT_EQ(everChecked.size(), 10u);
  for (int u : leaves) EXPECT_EQ(MenuItemCheckable(u), everChecked.count(u) == 1) << UnitName(u);
  for (const char* command : {"NewExperimentMenuItem", "OpenExperimentMenuItem", "SaveExperimentMenuItem",
                              "SaveExperimentPictureMenuItem", "ExitMenuItem", "HandDrawingBoardMenuItem",
                              "SimplifiedDiagramMenuItem", "HelpMenuItem", "AboutMenuItem"})
    EXPECT_FALSE(MenuItemCheckable(MenuItem(command))) << command;
}

TEST_F(ShellTest, EachDisplaySettingIsCheckedPersistedAndReadBackNextRun) {
  const struct {
    const char* item;
    const char* setting;
    const char* stored;
    int32_t ProgramState::*member;
    int value;
    const char* uncheckedItem;
  } cases[] = {
      {"ShowComponentLabelsMenuItem", kShowPartLabelsSetting, "1", &ProgramState::ShowPartLabels, 1,
       "HideComponentLabelsMenuItem"},
      {"TextOnlyHintMenuItem", kShortHintSetting, "1", &ProgramState::ShortHintTextOnly, 1, "TextAndFireHintMenuItem"},
      {"WireThickness6MenuItem", kWireThicknessSetting, "6", &ProgramState::WireThickness, 6, "WireThickness4MenuItem"},
      {"WireThickness5MenuItem", kWireThicknessSetting, "5", &ProgramState::WireThickness, 5, "WireThickness6MenuItem"},
      {"WireThickness3MenuItem", kWireThicknessSetting, "3", &ProgramState::WireThickness, 3, "WireThickness5MenuItem"},
      {"WireThickness4MenuItem", kWireThicknessSetting, "4", &ProgramState::WireThickness, 4, "WireThickness3MenuItem"},
      {"ManualZeroingMenuItem", kManualZeroingSetting, "1", &ProgramState::ManualZeroing, 1, "PreZeroedMenuItem"},
      {"HideComponentLabelsMenuItem", kShowPartLabelsSetting, "0", &ProgramState::ShowPartLabels, 0,
       "ShowComponentLabelsMenuItem"},
  };
  for (const auto& c : cases) {
    DeliverClick(MenuItem(c.item));
    EXPECT_EQ(S().*c.member, c.value) << c.item;
    EXPECT_TRUE(Checked(c.item)) << c.item;
    EXPECT_FALSE(Checked(c.uncheckedItem)) << c.item;
    EXPECT_EQ(ReadSetting(kSettingsKey, c.setting), c.stored) << c.item;
    Restart();
    EXPECT_EQ(S().*c.member, c.value) << c.item << " after a restart";
    EXPECT_TRUE(Checked(c.item)) << c.item << " after a restart";
  }
  // Together: the last of each group is what the next run starts with.
  EXPECT_EQ(S().ShowPartLabels, 0);
  EXPECT_EQ(S().ShortHintTextOnly, 1);
  EXPECT_EQ(S().WireThickness, 4);
  EXPECT_EQ(S().ManualZeroing, 1);
}

// A settings file that cannot be written: the choices hold for the run, and the user hears of it
// once a run, with the cause.
TEST_F(ShellTest, AFailedSettingsWriteIsToldOnceARunWithItsCause) {
  { std::ofstream(folder_ / "blocked") << "x"; }  // a file where the folder should be
  const FilePath settings((folder_ / "blocked" / "tovelin").string());
  const auto choose = [this] {
    for (const char* item : {"WireThickness6MenuItem", "ShowComponentLabelsMenuItem", "ManualZeroingMenuItem",
                             "WireThickness3MenuItem"})
      DeliverClick(MenuItem(item));
  };
  for (int run = 1; run <= 2; ++run) {
    if (run == 2) Restart();
    SetSettingsFolder(settings);
    ResetDialogs();
    choose();
    ASSERT_EQ(Messages().size(), 1u) << "run " << run;
    const Text text = Messages()[0].text;
    EXPECT_EQ(text, SettingsWriteFailureMessage(ENOTDIR)) << "run " << run;
    EXPECT_NE(FindText(text, FileErrorText(ENOTDIR)), -1) << text << ": the cause, a missing folder";
    EXPECT_NE(FindText(text, PathForDisplay(settings / FilePath("settings.txt"))), -1) << text;
    EXPECT_EQ(S().WireThickness, 3) << "the choices hold all the same";
    EXPECT_EQ(S().ShowPartLabels, 1);
    EXPECT_EQ(S().ManualZeroing, 1);
  }
  EXPECT_NE(FindText(SettingsWriteFailureMessage(ENOSPC), FileErrorText(ENOSPC)), -1);
  // A file that can be written is not mentioned at all.
  Restart();
  ResetDialogs();
  choose();
  EXPECT_TRUE(Messages().empty());
}

// A settings folder the program may not use (others may change it): the run starts from the
// defaults and says why at start-up, once; the choices after it hold for the run, are not told
// again and leave the folder as it was.
TEST_F(ShellTest, SettingsThatCannotBeReadAreToldAtStartUpOnce) {
  WriteSetting(kSettingsKey, kWireThicknessSetting, "6");
  const std::filesystem::path config = folder_ / "config";
  const std::string stored = [&] {
    std::ifstream in(config / "settings.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  std::filesystem::permissions(config, std::filesystem::perms::all);
  ResetDialogs();
  Restart();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, SettingsReadFailureMessage(FileResult(kErrorNotOwnFolder)));
  EXPECT_NE(FindText(Messages()[0].text, FileErrorText(kErrorNotOwnFolder)), -1);
  EXPECT_EQ(S().WireThickness, 4) << "the stored 6 is not read from a folder others may change";
  DeliverClick(MenuItem("WireThickness3MenuItem"));
  EXPECT_EQ(S().WireThickness, 3);
  EXPECT_EQ(Messages().size(), 1u) << "told once a run";
  std::ifstream in(config / "settings.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored);
  // Made the user's alone again, the folder is read as before, and nothing is said.
  std::filesystem::permissions(config, std::filesystem::perms::owner_all);
  ResetDialogs();
  Restart();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(S().WireThickness, 6);
}

TEST_F(ShellTest, StoredValuesOutsideTheChoicesFallBack) {
  for (const char* value : {"", "7", "abc", "33"}) {
    WriteSetting(kSettingsKey, kWireThicknessSetting, value);
    WriteSetting(kSettingsKey, kShowPartLabelsSetting, value);
    Restart();
    EXPECT_EQ(S().WireThickness, 4) << value;
    EXPECT_EQ(S().ShowPartLabels, 0) << value;
  }
}

TEST_F(ShellTest, PreZeroedPutsTheMetersBackAndResizesTheOpenCloseUp) {
  using namespace testbuild;
  DeliverClick(MenuItem("ManualZeroingMenuItem"));
  Component& g = Place(kKindGalvanometer);
  g.voltage = 226.6;
  g.state2 = 7;
  Component& v = Place(kKindDualVoltmeter);
  v.voltage = 233.8;
  v.state2 = 3;
  Component& m = Place(kKindMultimeter);
  m.voltage = 222.6;
  m.state2 = 4;
  S().CloseUp1Meter = S().Experiment.Parts()[1].name;
  LoadWindow(MeterCloseUpWindowDefinition(1));
  ASSERT_EQ(S().CloseUp1Open, 1);
  const int closeUp = InstrumentWindows().closeUp1;
  EXPECT_EQ(UnitHeight(closeUp), 350 - S().LayoutHeightOffset);

  DeliverClick(MenuItem("PreZeroedMenuItem"));
  EXPECT_EQ(S().ManualZeroing, 0);
  for (int i : {0, 1}) {
    EXPECT_DOUBLE_EQ(S().Experiment.Parts()[i].voltage, 230.8);
    EXPECT_EQ(S().Experiment.Parts()[i].state2, 1);
  }
  // The multimeter has its own zero and keeps it.
  EXPECT_DOUBLE_EQ(S().Experiment.Parts()[2].voltage, 222.6);
  EXPECT_EQ(S().Experiment.Parts()[2].state2, 4);
  EXPECT_EQ(UnitHeight(closeUp), 272 - S().LayoutHeightOffset);
  EXPECT_EQ(UnitHeight(InstrumentWindows().closeUpFront1), 232);
  DeliverClick(MenuItem("ManualZeroingMenuItem"));
  EXPECT_EQ(UnitHeight(closeUp), 350 - S().LayoutHeightOffset);
  EXPECT_EQ(UnitHeight(InstrumentWindows().closeUpFront1), 310);
}

TEST_F(ShellTest, HelpFileIsWrittenWhenMissingOrDifferentAndOpened) {
  S().RunDirectory = PathOf("");
  const FilePath path = HelpFilePath();
  EXPECT_EQ(path, PathOf(Cp936ToUtf8(kHelpFileName)));
  DeliverClick(MenuItem("HelpMenuItem"));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(Md5Hex(bytes), CarriedHelpDigest());
  EXPECT_EQ(CarriedHelpDigest().size(), 32u);
  ASSERT_EQ(launched_.size(), 1u);
  EXPECT_EQ(launched_[0].back(), path.bytes()) << "the path is one argument";

  // A file changed by hand is replaced; an identical one is left as it is.
  { std::ofstream(path.bytes(), std::ios::binary) << "changed"; }
  OpenHelpFile();
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(Md5Hex(bytes), CarriedHelpDigest());
  const std::filesystem::path file(path.bytes());
  const auto stamp = std::filesystem::last_write_time(file);
  std::filesystem::last_write_time(file, stamp - std::chrono::hours(1));
  OpenHelpFile();
  EXPECT_EQ(std::filesystem::last_write_time(file), stamp - std::chrono::hours(1));
  EXPECT_TRUE(Messages().empty());

  // A desktop program that cannot start is told, not passed over.
  launchWorks_ = false;
  OpenHelpFile();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "无法打开帮助文件：" + PathForDisplay(path));
}

// An installation the user may not change: the page goes to the user's cache folder, by the XDG
// base directory rules, and opens from there; where that cannot take it, to the runtime folder,
// then to a folder of the user's made in the temporary folder.
TEST_F(ShellTest, HelpGoesToTheUsersCacheFolderWhereTheProgramsFolderCannotTakeIt) {
  const std::string help = Cp936ToUtf8(kHelpFileName);
  std::filesystem::create_directories(PathOf("home").bytes());
  std::filesystem::create_directories(PathOf("tmp").bytes());
  { std::ofstream(PathOf("file").bytes()) << "a file, not a folder"; }
  ScopedEnv home("HOME", PathOf("home").bytes());
  const std::string no = PathOf("file").bytes() + "/x";  // a folder that cannot be made
  const struct {
    const char* what;
    FilePath programFolder;
    std::optional<std::string> cacheVariable;
    std::optional<std::string> runtimeVariable;
    std::string temporaryVariable;
    std::string opened;  // a pattern of fnmatch's; empty: nothing opened, the failure told
    Text cause;
  } cases[] = {
      {"the program's folder takes it", PathOf("program"), PathOf("cache").bytes(), std::nullopt, no,
       PathOf("program").bytes() + "/" + help, ""},
      {"a program folder that is not there", PathOf("gone"), PathOf("cache").bytes(), std::nullopt, no,
       PathOf("cache/tovelin").bytes() + "/" + help, ""},
      {"a program folder under a file", PathOf("file/program"), PathOf("cache").bytes(), std::nullopt, no,
       PathOf("cache/tovelin").bytes() + "/" + help, ""},
      {"no XDG_CACHE_HOME", PathOf("gone"), std::nullopt, std::nullopt, no,
       PathOf("home/.cache/tovelin").bytes() + "/" + help, ""},
      {"a relative XDG_CACHE_HOME is ignored", PathOf("gone"), "cache", std::nullopt, no,
       PathOf("home/.cache/tovelin").bytes() + "/" + help, ""},
      {"the cache folder cannot be made: the runtime folder", PathOf("gone"), PathOf("file/cache").bytes(),
       PathOf("run").bytes(), no, PathOf("run/tovelin").bytes() + "/" + help, ""},
      {"a relative XDG_RUNTIME_DIR is ignored: the temporary folder", PathOf("gone"), PathOf("file/cache").bytes(),
       "run", PathOf("tmp").bytes(), PathOf("tmp").bytes() + "/tovelin-" + std::string(6, '?') + "/" + help, ""},
      {"neither the cache nor the runtime folder can be made: the temporary folder", PathOf("gone"),
       PathOf("file/cache").bytes(), PathOf("file/run").bytes(), PathOf("tmp").bytes() + "/",
       PathOf("tmp").bytes() + "/tovelin-" + std::string(6, '?') + "/" + help, ""},
      {"no place can take it", PathOf("gone"), PathOf("file/cache").bytes(), PathOf("file/run").bytes(), no, "",
       FileErrorText(ENOTDIR)},
  };
  std::filesystem::create_directories(PathOf("program").bytes());
  for (const auto& c : cases) {
    std::filesystem::remove_all(PathOf("cache").bytes());
    std::filesystem::remove_all(PathOf("home/.cache").bytes());
    ScopedEnv cache("XDG_CACHE_HOME", c.cacheVariable);
    ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtimeVariable);
    ScopedEnv temporary("TMPDIR", c.temporaryVariable);
    S().RunDirectory = c.programFolder;
    ResetDialogs();
    launched_.clear();
    OpenHelpFile();
    if (c.opened.empty()) {
      EXPECT_TRUE(launched_.empty()) << c.what;
      ASSERT_EQ(Messages().size(), 1u) << c.what;
      EXPECT_EQ(Messages()[0].text, "无法写入帮助文件：" + PathForDisplay(PathOf("file/cache/tovelin/" + help)) +
                                        "\r\n" + c.cause)
          << c.what;
      continue;
    }
    EXPECT_TRUE(Messages().empty()) << c.what;
    ASSERT_EQ(launched_.size(), 1u) << c.what;
    EXPECT_EQ(fnmatch(c.opened.c_str(), launched_[0].back().c_str(), FNM_PATHNAME), 0)
        << c.what << ": " << launched_[0].back();
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(FilePath(launched_[0].back()), bytes)) << c.what;
    EXPECT_EQ(Md5Hex(bytes), CarriedHelpDigest()) << c.what;
  }
  EXPECT_FALSE(std::filesystem::exists("cache")) << "nothing made in the current folder";
  EXPECT_FALSE(std::filesystem::exists("run")) << "nothing made in the current folder";

  // The folder made in the temporary folder is the user's alone and serves the rest of the run;
  // one removed meanwhile is made again.
  ScopedEnv cache("XDG_CACHE_HOME", PathOf("file/cache").bytes());
  ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
  ScopedEnv temporary("TMPDIR", PathOf("tmp").bytes());
  const auto openedFolder = [&]() -> std::string {
    launched_.clear();
    OpenHelpFile();
    return launched_.size() == 1 ? FolderOfPath(FilePath(launched_[0].back())).bytes() : "nothing opened";
  };
  const std::string first = openedFolder();
  struct stat info;
  ASSERT_EQ(lstat(first.c_str(), &info), 0) << first;
  EXPECT_TRUE(S_ISDIR(info.st_mode) && (info.st_mode & 07777) == 0700 && info.st_uid == geteuid()) << first;
  EXPECT_EQ(openedFolder(), first);
  std::filesystem::remove_all(first);
  const std::string again = openedFolder();
  EXPECT_NE(again, first);
  EXPECT_EQ(fnmatch((PathOf("tmp").bytes() + "/tovelin-" + std::string(6, '?')).c_str(), again.c_str(), FNM_PATHNAME), 0) << again;
}

TEST_F(ShellTest, AboutIsModalAndClosesWithItsButtonEnterEscAndTheCloseButton) {
  struct Case {
    const char* how;
    std::function<void(int window)> close;
  };
  const std::vector<Case> cases = {
      {"确定", [](int) { DeliverClick(AboutWindow().okButton); }},
      {"Enter", [](int w) { EXPECT_TRUE(DeliverWindowKey(w, WindowKey::Enter)); }},
      {"Esc", [](int w) { EXPECT_TRUE(DeliverWindowKey(w, WindowKey::Escape)); }},
      {"close button", [](int w) { DeliverCloseRequest(w); }},
  };
  for (const Case& c : cases) {
    int seen = 0;
    bool closed = false;
    ScriptModalWindow([&](int window) {
      seen = window;
      EXPECT_TRUE(WindowIsModal(window));
      EXPECT_EQ(UnitName(window), "AboutWindow");
      c.close(window);
      closed = !IsUnitAlive(window);
    });
    DeliverClick(MenuItem("AboutMenuItem"));
    ASSERT_NE(seen, 0) << c.how;
    EXPECT_TRUE(closed) << c.how;
    EXPECT_EQ(AboutWindow().window, 0) << c.how;
  }
}

// Esc in each window beside the main one does what the window's close button does, through the
// window's own handlers, so the program's record of open windows follows; the main window keeps
// Esc (it never leaves the program), and Enter presses nothing where there is no default button.
TEST_F(ShellTest, EscClosesEveryOtherWindowAsItsCloseButtonDoes) {
  using namespace testbuild;
  DeliverClick(Toolbox().selectTool);
  Place(kKindGalvanometer, 10, 10);
  Place(kKindMultimeter, 400, 100);
  Place(kKindResistanceBox, 100, 300);
  // A circuit, for the diagram.
  Place(kKindPowerSource, 300, 420);
  Place(kKindLamp, 500, 380);
  ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
  auto rightRelease = [](int x, int y) { DeliverMouse(MainWindow().displayCanvas, MouseAction::RightReleased, x, y); };
  rightRelease(80, 60);
  rightRelease(450, 150);
  rightRelease(150, 350);
  DeliverClick(MenuItem("SimplifiedDiagramMenuItem"));
  OpenHandDrawingBoard();
  struct Row {
    const char* name;
    int window;
    const int32_t* openFlag;
  };
  const InstrumentWindowUnits& u = InstrumentWindows();
  const std::vector<Row> rows = {
      {"close-up", u.closeUp1, &S().CloseUp1Open},
      {"multimeter", u.multimeter, &S().MultimeterWindowOpen},
      {"resistance box", u.resistanceBox, &S().ResistanceBoxWindowOpen},
      {"diagram", SimplifiedDiagramWindow().window, &S().DiagramWindowOpen},
      {"board", HandDrawingBoard().window, nullptr},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(r.window != 0 && IsUnitAlive(r.window)) << r.name;
    if (r.openFlag != nullptr) {
      EXPECT_EQ(*r.openFlag, 1) << r.name;
    }
    EXPECT_FALSE(DeliverWindowKey(r.window, WindowKey::Enter)) << r.name;
    EXPECT_TRUE(IsUnitAlive(r.window)) << r.name;
    EXPECT_TRUE(DeliverWindowKey(r.window, WindowKey::Escape)) << r.name;
    EXPECT_FALSE(IsUnitAlive(r.window)) << r.name;
    if (r.openFlag != nullptr) {
      EXPECT_EQ(*r.openFlag, 0) << r.name;
    }
  }
  EXPECT_TRUE(Messages().empty());

  // A changed drawing: Esc asks about it as the close button does, and 取消 keeps the board.
  OpenHandDrawingBoard();
  S().BoardNotes.push_back(BoardNote{});
  ScriptMessageBoxAnswer(kAnswerCancel);
  EXPECT_TRUE(DeliverWindowKey(HandDrawingBoard().window, WindowKey::Escape));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, kHandDrawingChangedQuestion);
  EXPECT_TRUE(IsUnitAlive(HandDrawingBoard().window));

  // The main window, with a changed experiment: Esc does nothing at all.
  EXPECT_FALSE(DeliverWindowKey(MainWindow().window, WindowKey::Escape));
  EXPECT_FALSE(DeliverWindowKey(MainWindow().window, WindowKey::Enter));
  EXPECT_TRUE(IsUnitAlive(MainWindow().window));
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ShellTest, ExperimentPictureIsABmpWhateverTheNameAndOpensOnYes) {
  using namespace testbuild;
  Place(kKindPowerSource, 10, 10);
  RedrawExperiment(0);
  const FilePath path = PathOf("picture.jpg");
  ScriptFileDialogAnswer(path);
  ScriptMessageBoxAnswer(kAnswerYes);
  DeliverClick(MenuItem("SaveExperimentPictureMenuItem"));
  const DialogRecord& d = DialogLog()[0];
  EXPECT_EQ(d.kind, DialogKindAsked::FileDialog);
  EXPECT_EQ(d.style, 1);
  EXPECT_EQ(d.filter, kCanvasPictureFilter);
  EXPECT_EQ(d.defaultExtension, "BMP");
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  const std::vector<unsigned char> shown = CanvasGetImage(UnitCanvas(MainWindow().displayCanvas));
  EXPECT_EQ(bytes, std::vector<uint8_t>(shown.begin(), shown.end()));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, CanvasPictureSavedQuestion(1));
  ASSERT_EQ(launched_.size(), 1u);

  // No: nothing opened. Cancel: nothing written or asked.
  ScriptFileDialogAnswer(PathOf("second.bmp"));
  SaveCanvasPicture(1);
  EXPECT_EQ(launched_.size(), 1u);
  const size_t asked = DialogLog().size();
  SaveCanvasPicture(1);
  EXPECT_EQ(DialogLog().size(), asked + 1);
  // The board's picture only while its window is open.
  SaveCanvasPicture(2);
  EXPECT_EQ(DialogLog().size(), asked + 1);
}

TEST_F(ShellTest, PictureViewerThatCannotStartIsToldAndNoIsQuiet) {
  using namespace testbuild;
  Place(kKindPowerSource, 10, 10);
  RedrawExperiment(0);
  launchWorks_ = false;
  const FilePath path = PathOf("seen.bmp");
  ScriptFileDialogAnswer(path);
  ScriptMessageBoxAnswer(kAnswerYes);
  DeliverClick(MenuItem("SaveExperimentPictureMenuItem"));
  ASSERT_EQ(launched_.size(), 1u);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].text, CanvasPictureSavedQuestion(1));
  EXPECT_NE(FindText(Messages()[1].text, "无法打开"), -1);
  EXPECT_NE(FindText(Messages()[1].text, PathForDisplay(path)), -1) << "the message names the file";
  EXPECT_EQ(Messages()[1].style & 7, kMessageOk);

  // Declining the viewer starts nothing, so there is nothing to report.
  ScriptFileDialogAnswer(PathOf("unseen.bmp"));
  ScriptMessageBoxAnswer(kAnswerNo);
  SaveCanvasPicture(1);
  EXPECT_EQ(launched_.size(), 1u);
  EXPECT_EQ(Messages().size(), 3u);
}

TEST_F(ShellTest, ToolbarAndMenuOpenTheBoardOnceAndBringItForward) {
  ASSERT_EQ(ToolbarButton(MainWindow().experimentToolbar, kHandDrawingBoardButton).caption, "手绘");
  EXPECT_EQ(ToolbarButton(MainWindow().experimentToolbar, ExitButtonIndex()).caption, "退出");
  DeliverToolbarButton(MainWindow().experimentToolbar, kHandDrawingBoardButton);
  const int board = HandDrawingBoard().window;
  ASSERT_NE(board, 0);
  EXPECT_FALSE(WindowIsModal(board));
  SetForegroundWindow(GetWindowHandle(MainWindow().window));
  DeliverClick(MenuItem("HandDrawingBoardMenuItem"));
  EXPECT_EQ(HandDrawingBoard().window, board);
  EXPECT_EQ(ForegroundWindow(), GetWindowHandle(board));
}

}  // namespace

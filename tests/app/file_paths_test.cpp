// File names as the user chose them: documents, pictures and the help page under names with
// characters that code page 936 lacks, and the folder the file dialogs start in.
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>

#include "app/canvas_picture.h"
#include "app/documents.h"
#include "app/experiment_commands.h"
#include "app/help_about.h"
#include "app_fixture.h"
#include "model/builder.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/shell.h"

namespace {

using namespace testbuild;

// UTF-8 text whatever the execution character set (ordinary literals are CP936 bytes here).
// (Kept out of the EXPECT macros, which would spell them as ordinary literals.)
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
const std::string kDocumentName = U8(u8"Versuch_ä.aie");
const std::string kPictureName = U8(u8"Bild_ä.bmp");
const std::string kHelpName = U8(u8"Tovelin使用帮助.html");

class FilePathsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    SetShellLauncher([this](const std::vector<std::string>& argv) {
      launched_.push_back(argv.back());
      return true;
    });
  }
  void TearDown() override {
    SetShellLauncher({});
    AppTest::TearDown();
  }
  std::set<std::string> NamesIn(const FilePath& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder.bytes())))
      names.insert(entry.path().filename().string());
    return names;
  }
  // The folder the last file dialog started in.
  FilePath LastDialogFolder() {
    for (auto it = DialogLog().rbegin(); it != DialogLog().rend(); ++it)
      if (it->kind == DialogKindAsked::FileDialog) return it->folder;
    return FilePath("(no file dialog)");
  }
  std::vector<std::string> launched_;
};

TEST_F(FilePathsTest, NamesWithoutACp936FormReachTheDiskByteForByte) {
  const FilePath folder = PathOf(U8(u8"Übungen"));
  std::filesystem::create_directories(std::filesystem::path(folder.bytes()));
  Place(kKindPowerSource, 10, 10);
  Place(kKindResistor, 100, 10);
  Connect("电源1∧", "电阻1∧");

  // Saved through the dialog (which adds the extension), opened through it and from the
  // command line.
  const FilePath document = folder / FilePath(kDocumentName);
  ScriptFileDialogAnswer(folder / FilePath(U8(u8"Versuch_ä")));
  ASSERT_TRUE(SaveDocumentDialog(kExperimentDocument));
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{kDocumentName});
  StartNewExperiment();
  ScriptFileDialogAnswer(document);
  OpenDocumentDialog(kExperimentDocument);
  EXPECT_EQ(S().Experiment.Parts().size(), 2u);
  StartNewExperiment();
  OpenCommandLineDocument(document);
  EXPECT_EQ(S().Experiment.Parts().size(), 2u);
  EXPECT_TRUE(Messages().empty());

  // A picture, then opened with the desktop's viewer under the same name.
  const FilePath picture = folder / FilePath(kPictureName);
  ScriptFileDialogAnswer(picture);
  ScriptMessageBoxAnswer(kAnswerYes);
  SaveCanvasPicture(1);
  ASSERT_EQ(launched_.size(), 1u);
  EXPECT_EQ(launched_[0], picture.bytes());

  // The help page, when the program lives in such a folder.
  S().RunDirectory = folder;
  OpenHelpFile();
  ASSERT_EQ(launched_.size(), 2u);
  const FilePath help = folder / FilePath(kHelpName);
  EXPECT_EQ(launched_[1], help.bytes());
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(help, bytes));
  EXPECT_EQ(bytes.size(), CarriedHelpText().size());

  const std::set<std::string> all = {kDocumentName, kPictureName, kHelpName};
  EXPECT_EQ(NamesIn(folder), all);

  // A message names the file in CP936: the characters it lacks show as one "?" each.
  ResetDialogs();
  ScriptFileDialogAnswer(folder / FilePath(U8(u8"fehlt/Versuch_ä.aie")));
  EXPECT_FALSE(SaveDocumentDialog(kExperimentDocument));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "无法保存文件：" + PathForDisplay(PathOf("")) + "?bungen/fehlt/Versuch_?.aie\r\n" +
                                    FileErrorText(ENOENT));
}

TEST_F(FilePathsTest, PathsShownInMessagesKeepWhatCp936Has) {
  const struct {
    std::string path;
    Text shown;
  } cases[] = {
      {"/tmp/a b.aie", "/tmp/a b.aie"},
      {U8(u8"/tmp/实验一.aie"), "/tmp/实验一.aie"},
      {U8(u8"/home/Übungen/ä.aie"), "/home/?bungen/?.aie"},
      {U8(u8"/tmp/\U0001F600.bmp"), "/tmp/?.bmp"},  // four bytes, one character
      {"/tmp/\xFF\xFE.aie", "/tmp/??.aie"},         // not UTF-8 at all: one "?" a byte
      {"/tmp/cut\xE5\xAE", "/tmp/cut??"},
  };
  for (const auto& c : cases) EXPECT_EQ(PathForDisplay(FilePath(c.path)), c.shown) << c.path;
}

// On the screen (a window's title) a path keeps every letter; only bytes that make no UTF-8
// character show as U+FFFD, which the screen's text needs.
TEST_F(FilePathsTest, PathsShownOnScreenKeepEveryLetter) {
  const std::string replacement = U8(u8"\uFFFD");
  const struct {
    std::string path;
    std::string shown;
  } cases[] = {
      {"/tmp/a b.aie", "/tmp/a b.aie"},
      {U8(u8"/tmp/实验一.aie"), U8(u8"/tmp/实验一.aie")},
      {U8(u8"/home/Übungen/ä.aie"), U8(u8"/home/Übungen/ä.aie")},
      {U8(u8"/tmp/\U0001F600.bmp"), U8(u8"/tmp/\U0001F600.bmp")},
      {"/tmp/\xFF\xFE.aie", "/tmp/" + replacement + replacement + ".aie"},
      {"/tmp/cut\xE5\xAE", "/tmp/cut" + replacement + replacement},
      {"/tmp/\xC0\xAF.aie", "/tmp/" + replacement + replacement + ".aie"},  // an overlong "/"
      {"/tmp/\xED\xA0\x80", "/tmp/" + replacement + replacement + replacement},  // a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(PathForScreen(FilePath(c.path)), c.shown) << c.path;
  const FilePath deep(U8(u8"/home/Übungen/ä.aie")), name(U8(u8"ä.aie"));
  EXPECT_EQ(FileNameOfPath(deep), name);
  EXPECT_EQ(FileNameOfPath(FilePath("x.aie")), FilePath("x.aie"));
  EXPECT_EQ(FileNameOfPath(FilePath("/")), FilePath(""));
}

TEST_F(FilePathsTest, DocumentsFolderIsReadFromUserDirsWithoutAShell) {
  const std::string home = PathOf("home").bytes();
  const std::string config = PathOf("xdg").bytes();
  const std::string elsewhere = PathOf("elsewhere").bytes();
  for (const std::string& f : {home + "/Dokumente", home + U8(u8"/Übungen"), home + "/My \"Docs\"", elsewhere, config})
    std::filesystem::create_directories(std::filesystem::path(f));
  ScopedEnv homeVariable("HOME", home);
  ScopedEnv configVariable("XDG_CONFIG_HOME", config);
  const struct {
    const char* what;
    std::optional<std::string> file;  // user-dirs.dirs, none when empty
    std::string expected;
  } cases[] = {
      {"no file", std::nullopt, home},
      {"under $HOME", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home + "/Dokumente"},
      {"a name outside CP936", "XDG_DOCUMENTS_DIR=\"$HOME/" + U8(u8"Übungen") + "\"\n", home + U8(u8"/Übungen")},
      {"absolute, trailing slash", "XDG_DOCUMENTS_DIR=\"" + elsewhere + "/\"\n", elsewhere},
      {"escaped quotes", "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", home + "/My \"Docs\""},
      {"the later line wins", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\nXDG_DOCUMENTS_DIR=\"" + elsewhere + "\"\n",
       elsewhere},
      {"commented out", "# XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home},
      {"a folder that is not there", "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n", home},
      {"relative", "XDG_DOCUMENTS_DIR=\"Dokumente\"\n", home},
      {"not $HOME itself", "XDG_DOCUMENTS_DIR=\"$HOMEDokumente\"\n", home},
      {"no closing quote", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\n", home},
      {"shell code is text", "XDG_DOCUMENTS_DIR=\"$HOME/$(mkdir " + home + "/ran)\"\n", home},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(std::filesystem::path(config + "/user-dirs.dirs"));
    if (c.file) std::ofstream(config + "/user-dirs.dirs", std::ios::binary) << *c.file;
    EXPECT_EQ(DocumentsFolder(), FilePath(c.expected)) << c.what;
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(home + "/ran")));
}

TEST_F(FilePathsTest, FileDialogsStartWhereTheLastFileWasOpenedOrSaved) {
  const std::string home = PathOf("home").bytes();
  const std::string config = PathOf("xdg").bytes();
  const std::string documents = home + U8(u8"/Übungen");
  std::filesystem::create_directories(std::filesystem::path(documents));
  std::filesystem::create_directories(std::filesystem::path(config));
  std::ofstream(config + "/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/" + U8(u8"Übungen") + "\"\n";
  ScopedEnv homeVariable("HOME", home);
  ScopedEnv configVariable("XDG_CONFIG_HOME", config);
  const std::string a = PathOf("a").bytes(), b = PathOf("b").bytes(), c = PathOf("c").bytes(),
                    d = PathOf("d").bytes();
  for (const std::string& f : {a, b, c, d}) std::filesystem::create_directories(std::filesystem::path(f));
  const auto cancelledDialog = [this] {
    OpenDocumentDialog(kExperimentDocument);
    return LastDialogFolder().bytes();
  };

  EXPECT_EQ(cancelledDialog(), documents) << "nothing opened or saved yet";
  Place(kKindPowerSource);
  ScriptFileDialogAnswer(FilePath(a + "/x.aie"));
  ASSERT_TRUE(SaveDocumentDialog(kExperimentDocument));
  EXPECT_EQ(LastDialogFolder(), FilePath(documents)) << "the save dialog itself started there";
  EXPECT_EQ(cancelledDialog(), a) << "saved";
  std::filesystem::copy_file(std::filesystem::path(a + "/x.aie"), std::filesystem::path(b + "/x.aie"));
  ScriptFileDialogAnswer(FilePath(b + "/x.aie"));
  OpenDocumentDialog(kExperimentDocument);
  EXPECT_EQ(cancelledDialog(), b) << "opened";
  std::ofstream(c + "/junk.aie") << "not a document";
  ScriptFileDialogAnswer(FilePath(c + "/junk.aie"));
  OpenDocumentDialog(kExperimentDocument);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(cancelledDialog(), b) << "a file that could not be opened";
  ScriptFileDialogAnswer(FilePath(d + "/picture.bmp"));
  SaveCanvasPicture(1);
  EXPECT_EQ(cancelledDialog(), d) << "a picture saved";
  std::filesystem::remove_all(std::filesystem::path(d));
  EXPECT_EQ(cancelledDialog(), documents) << "the folder is gone";
  std::ofstream(config + "/user-dirs.dirs") << "";
  EXPECT_EQ(cancelledDialog(), home) << "no documents folder";

  // A new run starts afresh: nothing of it was kept.
  ScriptFileDialogAnswer(FilePath(a + "/x.aie"));
  OpenDocumentDialog(kExperimentDocument);
  ResetDialogs();
  EXPECT_EQ(cancelledDialog(), home);
  const std::string settings = SettingsFilePath().bytes();
  if (std::filesystem::exists(std::filesystem::path(settings))) {
    std::ifstream in(settings);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content.find(a), std::string::npos);
  }
}

// `tovelin lesson.aie` in the folder that holds the lesson: the dialogs start in that folder.
TEST_F(FilePathsTest, ABareNameOnTheCommandLineStartsTheDialogsInTheCurrentFolder) {
  const FilePath lessons = PathOf("lessons");
  std::filesystem::create_directories(lessons.bytes());
  Place(kKindPowerSource);
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, lessons / FilePath("lesson.aie"),
                                CurrentDocument(kExperimentDocument)));
  const std::filesystem::path started = std::filesystem::current_path();

  // The program as started from there: the name is taken before it moves to its own folder.
  std::filesystem::current_path(lessons.bytes());
  char program[] = "tovelin", name[] = "lesson.aie";
  char* argv[] = {program, name, nullptr};
  InitialiseProgram(2, argv);
  ResetUnits();
  ResetProgramState();
  LoadMainWindow();
  EXPECT_EQ(S().Experiment.Parts().size(), 1u);
  OpenDocumentDialog(kExperimentDocument);
  EXPECT_EQ(LastDialogFolder(), lessons);

  // The bare name itself, read from the current folder.
  ResetDialogs();
  StartNewExperiment();
  std::filesystem::current_path(lessons.bytes());
  OpenCommandLineDocument(FilePath("lesson.aie"));
  EXPECT_EQ(S().Experiment.Parts().size(), 1u);
  std::filesystem::current_path(started);
  OpenDocumentDialog(kExperimentDocument);
  EXPECT_EQ(LastDialogFolder(), lessons);
  EXPECT_TRUE(Messages().empty());
  char* none[] = {program, nullptr};
  InitialiseProgram(1, none);
  std::filesystem::current_path(started);
}


// `tovelin sub/../lesson.aie` where sub is a link to a folder elsewhere: the file the shell names
// (beside the link's target), not the lesson.aie beside the link; the dialogs start where it is.
TEST_F(FilePathsTest, ALinkFollowedByDotDotOnTheCommandLineOpensTheFileTheShellNames) {
  const FilePath here = PathOf("here"), elsewhere = PathOf("elsewhere");
  std::filesystem::create_directories(here.bytes());
  std::filesystem::create_directories(elsewhere.bytes() + "/inner");
  std::filesystem::create_directory_symlink(elsewhere.bytes() + "/inner", here.bytes() + "/sub");
  Place(kKindPowerSource);
  ASSERT_TRUE(
      WriteDocumentFile(kExperimentDocument, here / FilePath("lesson.aie"), CurrentDocument(kExperimentDocument)));
  Place(kKindLamp);
  ASSERT_TRUE(
      WriteDocumentFile(kExperimentDocument, elsewhere / FilePath("lesson.aie"), CurrentDocument(kExperimentDocument)));
  const std::filesystem::path started = std::filesystem::current_path();

  std::filesystem::current_path(here.bytes());
  char program[] = "tovelin", name[] = "sub/../lesson.aie";
  char* argv[] = {program, name, nullptr};
  InitialiseProgram(2, argv);
  EXPECT_EQ(CommandLineArgument(), FilePath(here.bytes() + "/sub/../lesson.aie"));
  ResetUnits();
  ResetProgramState();
  LoadMainWindow();
  EXPECT_EQ(S().Experiment.Parts().size(), 2u) << "the lesson beside the link's target";
  EXPECT_TRUE(Messages().empty());
  OpenDocumentDialog(kExperimentDocument);
  EXPECT_EQ(LastDialogFolder(), FilePath(std::filesystem::canonical(elsewhere.bytes()).string()));
  char* none[] = {program, nullptr};
  InitialiseProgram(1, none);
  std::filesystem::current_path(started);
}

}  // namespace

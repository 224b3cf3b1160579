// The settings file written in place (it has a second name) and cut as a kill cuts a write: read
// afresh it gives its old values from the copy beside it, or the defaults where that copy is gone,
// never a mix of old and new; the user hears of it once a run at start-up, unless another save is
// writing it right now; and the next write makes it whole and takes the copy away.

#include "app/display_settings.h"
#include "saving_calls.h"
#include "saving_fixture.h"

namespace {

using namespace savingtest;

constexpr char kSecondName[] = "shared-settings.txt";

// What the test stores: the four display settings and four long notes, so that a cut lands among
// the values. The old and the new differ in every value and are of the same length.
std::vector<std::pair<std::string, std::string>> StoredValues(bool newOnes) {
  std::vector<std::pair<std::string, std::string>> values = {
      {kWireThicknessSetting, newOnes ? "3" : "6"},
      {kShowPartLabelsSetting, newOnes ? "0" : "1"},
      {kShortHintSetting, newOnes ? "0" : "1"},
      {kManualZeroingSetting, newOnes ? "0" : "1"}};
  for (int i = 1; i <= 4; ++i)
    values.push_back({"Note" + std::to_string(i), std::string(1500, newOnes ? 'n' : 'o') + std::to_string(i)});
  return values;
}

// A value for a message: a long one by its ends.
std::string Shown(const std::string& value) {
  return value.size() <= 12 ? "\"" + value + "\"" : "\"" + value.substr(0, 6) + "..." + value.substr(value.size() - 6) + "\"";
}

bool FileStartsUnfinished(const std::string& path) {
  const std::string content = ContentOf(path);
  return StartsUnfinished(reinterpret_cast<const uint8_t*>(content.data()), content.size());
}

class SettingsCutTest : public AppTest {
 protected:
  // A settings folder of the test's own holding the old values, with a second name for the file
  // beside it, so that every write of it is made in place.
  std::string OldSettingsWithTwoNames(const std::string& name) {
    const std::string config = PathOf(name).bytes();
    SetSettingsFolder(FilePath(config));
    for (const auto& [setting, value] : StoredValues(false))
      if (!WriteSetting(kSettingsKey, setting, value)) throw std::runtime_error("the old values cannot be written");
    std::filesystem::create_hard_link(config + "/settings.txt", config + "/" + kSecondName);
    oldFile_ = ContentOf(config + "/settings.txt");
    return config;
  }

  // Runs the program's start-up again on the settings in config, as a new run would.
  void Restart(const std::string& config) {
    ResetUnits();
    ResetProgramState();
    SetSettingsFolder(FilePath(config));
    LoadMainWindow();
  }

  std::string oldFile_;
};

// Writes the new values into the settings in config in a child process, all of them by one
// WriteSetting (those before it refused while the folder is open to others, so that they wait in
// the store), killed once `after` bytes are written into settings.txt. Success when it was killed.
::testing::AssertionResult SettingsWriteCutAfter(const std::string& config, uint64_t after) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return ::testing::AssertionFailure() << "fork: " << strerror(errno);
  if (pid == 0) {
    SetSettingsFolder(FilePath(config));
    const auto values = StoredValues(true);
    ReadSetting(kSettingsKey, values[0].first);
    struct stat folder, file;
    if (stat(config.c_str(), &folder) != 0 || stat((config + "/settings.txt").c_str(), &file) != 0 ||
        chmod(config.c_str(), 0777) != 0)
      _exit(2);
    // Refused: the values wait in the store for the next write.
    for (size_t i = 0; i + 1 < values.size(); ++i)
      if (WriteSetting(kSettingsKey, values[i].first, values[i].second)) _exit(3);
    if (chmod(config.c_str(), folder.st_mode & 07777) != 0) _exit(2);
    KillAfterBytesWrittenInto(file.st_ino, after);
    WriteSetting(kSettingsKey, values.back().first, values.back().second);
    _exit(0);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ::testing::AssertionSuccess();
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
    return ::testing::AssertionFailure() << "a value was written while the folder was open to others";
  return ::testing::AssertionFailure() << "the write was not killed (status " << status << ")";
}

// Where a settings value read now differs from the old one (or from the change made since):
// "the new value", a mix shown shortened, or empty.
std::string ValuesNotOld(const std::map<std::string, std::string>& changed = {}) {
  std::string out;
  const auto newValues = StoredValues(true);
  int i = 0;
  for (auto [setting, value] : StoredValues(false)) {
    if (changed.count(setting) != 0) value = changed.at(setting);
    const Text read = ReadSetting(kSettingsKey, setting);
    if (read != value)
      out += setting + " reads " + (read == newValues[i].second ? "the new value" : Shown(read)) + ", not " +
             Shown(value) + "\n";
    ++i;
  }
  return out;
}

// A write of the settings file in place (it has a second name) killed after its head of zeros,
// half-way through the rest, a few bytes short of the rest and once all but its own head is
// written: read afresh, every value is the old one, from the copy beside the file, which the read
// names; the next write makes the file whole with the old values and that change, under both
// names, and takes the copy away.
TEST_F(SettingsCutTest, ASettingsWriteCutInPlaceIsReadFromItsCopyAndMadeWholeByTheNextWrite) {
  struct Cut {
    const char* what;
    std::function<uint64_t(uint64_t)> after;  // bytes written into the file, of its size
  };
  const Cut cuts[] = {
      {"after its head of zeros", [](uint64_t) { return kUnfinishedHead; }},
      {"half-way through the rest", [](uint64_t size) { return kUnfinishedHead + (size - kUnfinishedHead) / 2; }},
      {"a few bytes short of the rest", [](uint64_t size) { return size - 5; }},
      {"once all but its own head is written", [](uint64_t size) { return size; }},
  };
  int n = 0;
  for (const Cut& cut : cuts) {
    const std::string config = OldSettingsWithTwoNames("config" + std::to_string(++n));
    const std::string file = config + "/settings.txt", copy = file + kInPlaceCopySuffix;
    ASSERT_GT(oldFile_.size(), size_t{6000}) << "too short for its cuts";
    ASSERT_TRUE(SettingsWriteCutAfter(config, cut.after(oldFile_.size()))) << cut.what;
    ASSERT_TRUE(FileStartsUnfinished(file)) << cut.what << ": the cut did not leave the file unfinished";
    EXPECT_TRUE(ContentOf(copy) == oldFile_) << cut.what << ": the copy does not hold the old file whole";

    SetSettingsFolder(FilePath(config));
    EXPECT_EQ(ValuesNotOld(), "") << cut.what;
    const FileResult read = SettingsReadResult();
    EXPECT_EQ(read.error, kErrorUnfinishedFile) << cut.what << ": " << Cp936ToUtf8(FileErrorText(read.error));
    EXPECT_EQ(read.keptCopy, FilePath(copy)) << cut.what << ": the values' copy is not named";

    struct stat folder;
    ASSERT_EQ(stat(config.c_str(), &folder), 0);
    RecordCalls(true);
    const FileResult written = WriteSetting(kSettingsKey, kWireThicknessSetting, "5");
    const std::vector<RecordedCall> calls = RecordedCalls();
    RecordCalls(false);
    EXPECT_TRUE(written) << cut.what << ": " << Cp936ToUtf8(FileErrorText(written.error));
    // The cut save's copy, the last name removed, gone stays gone after a crash.
    const auto removed = std::find_if(calls.rbegin(), calls.rend(), [](const RecordedCall& c) {
      return c.kind == RecordedCall::Remove && c.name.find(kInPlaceCopySuffix) != std::string::npos;
    });
    EXPECT_TRUE(removed != calls.rend() && std::any_of(calls.rbegin(), removed, [&](const RecordedCall& c) {
                  return c.kind == RecordedCall::Flush && c.folder && c.inode == folder.st_ino;
                }))
        << cut.what << ": the folder was not flushed once the cut save's copy was removed";
    SetSettingsFolder(FilePath(config));
    EXPECT_TRUE(SettingsReadResult()) << cut.what << ": the file is not whole after the next write";
    EXPECT_EQ(ValuesNotOld({{kWireThicknessSetting, "5"}}), "") << cut.what << ": after the next write";
    struct stat one, two;
    EXPECT_TRUE(stat(file.c_str(), &one) == 0 && stat((config + "/" + kSecondName).c_str(), &two) == 0 &&
                one.st_ino == two.st_ino)
        << cut.what << ": the names are two files";
    EXPECT_EQ(NamesIn(config), (std::set<std::string>{"settings.txt", "settings.lock", kSecondName})) << cut.what;
  }
}

// At start-up, settings left unfinished by a cut write are told once a run: with the copy beside
// them, the message names the copy and says the values from before that save are used, and they
// are; with the copy gone, it gives the cause and the run starts from the defaults, never from
// the new values. A display choice then writes the file whole, and the next run is told nothing.
TEST_F(SettingsCutTest, SettingsCutInPlaceAreToldAtStartUpOnceARun) {
  for (const bool copyKept : {true, false}) {
    const std::string what = copyKept ? "with the copy beside them: " : "with the copy gone: ";
    const std::string config = OldSettingsWithTwoNames(copyKept ? "config-copy" : "config-none");
    const std::string copy = config + "/settings.txt" + kInPlaceCopySuffix;
    ASSERT_TRUE(SettingsWriteCutAfter(config, oldFile_.size() / 2)) << what;
    if (!copyKept) {
      ASSERT_EQ(unlink(copy.c_str()), 0) << what;
    }
    FileResult told(kErrorUnfinishedFile);
    if (copyKept) told.keptCopy = FilePath(copy);
    for (int run = 1; run <= 2; ++run) {
      ResetDialogs();
      Restart(config);
      const std::vector<DialogRecord> shown = Messages();
      EXPECT_EQ(shown.size(), 1u) << what << "run " << run;
      const Text text = shown.empty() ? Text() : shown[0].text;
      EXPECT_EQ(Cp936ToUtf8(text), Cp936ToUtf8(SettingsReadFailureMessage(told))) << what << "run " << run;
      EXPECT_NE(FindText(text, FileErrorText(kErrorUnfinishedFile)), -1) << what << "the cause is not told";
      EXPECT_EQ(FindText(text, PathForDisplay(FilePath(copy))) != -1, copyKept) << what << Cp936ToUtf8(text);
      if (copyKept) {
        EXPECT_NE(FindText(text, "保存前的显示设置"), -1) << what << Cp936ToUtf8(text);
      }
      EXPECT_EQ(S().WireThickness, copyKept ? 6 : 4) << what << "run " << run;
      EXPECT_EQ(S().ShowPartLabels, copyKept ? 1 : 0) << what << "run " << run;
      EXPECT_EQ(S().ManualZeroing, copyKept ? 1 : 0) << what << "run " << run;
    }
    DeliverClick(MenuItem("WireThickness5MenuItem"));
    EXPECT_EQ(Messages().size(), 1u) << what << "told again in the run";
    EXPECT_FALSE(FileStartsUnfinished(config + "/settings.txt")) << what << "the choice did not write the file whole";
    EXPECT_EQ(NamesIn(config), (std::set<std::string>{"settings.txt", "settings.lock", kSecondName})) << what;
    ResetDialogs();
    Restart(config);
    EXPECT_TRUE(Messages().empty()) << what << "told in the run after the file was written whole";
    EXPECT_EQ(S().WireThickness, 5) << what;
    EXPECT_EQ(S().ShowPartLabels, copyKept ? 1 : 0) << what;
  }
}

// While another save in place holds the settings file (another copy of the program writing it:
// its lock on the file), an unfinished file is that save's work, not a cut: the values come from
// the copy beside it and nothing is told. Once that save is gone, the same file is told.
TEST_F(SettingsCutTest, SettingsBeingSavedInPlaceAreReadFromTheCopyWithoutAWord) {
  const std::string config = OldSettingsWithTwoNames("config");
  const std::string file = config + "/settings.txt";
  ASSERT_TRUE(SettingsWriteCutAfter(config, oldFile_.size() / 2));
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  std::fflush(nullptr);
  const pid_t holder = fork();
  if (holder == 0) {
    // Holds the file as a save in place does, until the test closes the pipe.
    close(ready[0]);
    close(release[1]);
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const int fd = open(file.c_str(), O_RDWR | O_CLOEXEC);
    const char answer = fd >= 0 && fcntl(fd, F_OFD_SETLK, &whole) == 0 ? 'y' : 'n';
    if (write(ready[1], &answer, 1) != 1) _exit(1);
    char byte;
    while (read(release[0], &byte, 1) < 0 && errno == EINTR) {
    }
    _exit(0);
  }
  close(ready[1]);
  close(release[0]);
  char answer = 'n';
  const bool held = read(ready[0], &answer, 1) == 1 && answer == 'y';
  close(ready[0]);
  if (held) {
    ResetDialogs();
    Restart(config);
    EXPECT_TRUE(Messages().empty()) << "told while being saved: "
                                    << (Messages().empty() ? "" : Cp936ToUtf8(Messages()[0].text));
    EXPECT_TRUE(SettingsReadResult()) << Cp936ToUtf8(FileErrorText(SettingsReadResult().error));
    EXPECT_EQ(S().WireThickness, 6) << "not the copy's values";
    EXPECT_EQ(ValuesNotOld(), "");
  }
  close(release[1]);
  int status = 0;
  while (waitpid(holder, &status, 0) < 0 && errno == EINTR) {
  }
  if (!held) GTEST_SKIP() << "no open-file-description lock can be taken on the file here";
  ResetDialogs();
  Restart(config);
  EXPECT_EQ(Messages().size(), 1u) << "not told once no save holds the file";
}

}  // namespace

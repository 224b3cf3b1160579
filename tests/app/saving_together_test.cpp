// Saves in place of one file by two programs at once (two windows, a classmate, a teacher): the
// second waits for the first, so it never copies a half-written file as the old content, and a
// document opened while a save writes it is told as being saved, not as damaged with a way back.
// A reader keeps a save in place out until its read ends; a save that waited while the file was
// replaced writes the new file; and where another writer keeps to no lock (a FUSE mount keeps
// locks per name) a save says "saved" only where the file holds what it wrote.

#include <sys/prctl.h>

#include "saving_calls.h"

#include "saving_fixture.h"

namespace {

using namespace savingtest;

// A save of bytes over a path in a child process of its own, told to the test moment by moment
// through a pipe: held at `holdAt` until the test lets it go on, killed at `killAt`. The test
// waits for the moments it needs, however slow the machine, never for a time.
class SaveInChild {
 public:
  SaveInChild(const std::string& path, const std::vector<uint8_t>& bytes, std::optional<SaveMoment> holdAt,
              std::optional<SaveMoment> killAt, std::optional<int> waitMs = std::nullopt) {
    int told[2], go[2];
    if (pipe(told) != 0 || pipe(go) != 0) return;
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      // Nothing of the parent's but the pipes: a descriptor inherited from a reader that started
      // this save would hold the reader's lock for as long as this process lives.
      for (int fd = 3; fd < 1024; ++fd)
        if (fd != told[1] && fd != go[0]) close(fd);
      AfterEachReadForTests({});
      if (waitMs) SetOtherSaveWaitForTests(*waitMs);
      SetSaveMomentHookForTests([&](SaveMoment now) {
        unsigned char byte = static_cast<unsigned char>(now);
        if (write(told[1], &byte, 1) != 1) _exit(3);
        if (now == killAt) kill(getpid(), SIGKILL);
        if (now == holdAt && read(go[0], &byte, 1) != 1) _exit(3);
      });
      const FileResult result = WriteWholeFile(FilePath(path), bytes);
      unsigned char end[1 + sizeof(int)] = {kEnded};
      memcpy(end + 1, &result.error, sizeof(int));
      if (write(told[1], end, sizeof end) != static_cast<ssize_t>(sizeof end)) _exit(3);
      _exit(0);
    }
    close(told[1]);
    close(go[0]);
    told_ = told[0];
    go_ = go[1];
  }
  ~SaveInChild() {
    if (go_ >= 0) close(go_);
    if (pid_ > 0 && !finished_) {
      kill(pid_, SIGKILL);
      Finish();
    }
    if (told_ >= 0) close(told_);
  }
  // Waits until the save reaches the moment (true), or ends first (false: it finished or was
  // killed); with no moment, until it ends.
  bool Reached(std::optional<SaveMoment> moment) {
    for (unsigned char byte; !ended_;) {
      pollfd ready = {told_, POLLIN, 0};
      if (poll(&ready, 1, 600 * 1000) == 0) return false;  // only tells a hang from a slow machine
      if (read(told_, &byte, 1) != 1) {
        ended_ = true;
        break;
      }
      if (byte == kEnded) {
        ended_ = read(told_, &error_, sizeof error_) == static_cast<ssize_t>(sizeof error_);
        saved_ = true;
        break;
      }
      seen_.push_back(static_cast<SaveMoment>(byte));
      if (static_cast<SaveMoment>(byte) == moment) return true;
    }
    return false;
  }
  void GoOn() {
    const unsigned char byte = 1;
    if (write(go_, &byte, 1) != 1) ADD_FAILURE() << "the held save cannot be let go on";
  }
  // Waits for the end of the save: empty where it ended as `expected` says ("saved", a cause's
  // number, or "killed"), else how it ended.
  std::string Finish(const std::string& expected = "") {
    while (!ended_) Reached(std::nullopt);
    int status = 0;
    while (!finished_ && waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    finished_ = true;
    const std::string how = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? "killed"
                            : saved_ && error_ == 0                          ? "saved"
                            : saved_                                         ? std::to_string(error_)
                                                                             : "ended with status " + std::to_string(status);
    return expected.empty() || how == expected ? "" : "the save ended " + how + ", not " + expected + "\n";
  }
  bool Saw(SaveMoment moment) const { return std::find(seen_.begin(), seen_.end(), moment) != seen_.end(); }

 private:
  static constexpr unsigned char kEnded = 0xFF;
  pid_t pid_ = -1;
  int told_ = -1, go_ = -1;
  bool ended_ = false, saved_ = false, finished_ = false;
  int error_ = 0;
  std::vector<SaveMoment> seen_;
};

std::string AsString(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// What an experiment document holds now, as saved.
std::vector<uint8_t> DocumentNow() {
  return EncipherDocument(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument)));
}

// The refusal shown last, or empty.
std::string LastMessage(const std::vector<DialogRecord>& shown) {
  return shown.empty() ? std::string() : Cp936ToUtf8(shown.back().text);
}

class SavingTogetherTest : public SavingTest {
 protected:
  // A document with a second name (so it is written in place) holding the old experiment; the
  // experiment made another for the first save and a third for the second.
  void Prepare(const std::string& name) {
    BuildExperiment();
    old_ = DocumentNow();
    for (int i = 0; i < 10; ++i) Place(kKindLamp, 100 + 60 * i, 400);
    first_ = DocumentNow();
    for (int i = 0; i < 10; ++i) Place(kKindBell, 100 + 60 * i, 600);
    second_ = DocumentNow();
    folder_ = PathOf(name).bytes();
    std::filesystem::create_directories(folder_);
    doc_ = folder_ + "/doc.aie";
    WriteFile(doc_, AsString(old_));
    std::filesystem::create_hard_link(doc_, folder_ + "/other.aie");
  }
  std::string Opened() {
    DocumentContents read;
    return ReadDocumentFile(kExperimentDocument, FilePath(doc_), read) ? "opens" : "refused";
  }
  std::vector<uint8_t> old_, first_, second_;
  std::string folder_, doc_;
};

// The content of the copies beside doc's names in its folder.
std::set<std::string> CopiesHeld(const std::string& folder) {
  std::set<std::string> held;
  for (const std::string& name : NamesIn(folder))
    if (name.find(kInPlaceCopySuffix) != std::string::npos) held.insert(ContentOf(folder + "/" + name));
  return held;
}

// A 2,000-part document with two names, read while a save in place of it starts between the
// reader's second and third read (of 64 KiB each): the save waits for the read, so the reader
// takes the old document whole, and the save's document is there once it ends. The old and the
// new are of the same length, every part moved, so that a mix of the two would decipher and open.
TEST_F(SavingTogetherTest, ADocumentReadAsASaveInPlaceBeginsIsReadWhole) {
  for (int i = 0; i < 2000; ++i) Place(kKindResistor, 1000 + (i % 40) * 50, 1000 + (i / 40) * 50);
  const std::vector<uint8_t> oldDocument = DocumentNow();
  for (Component& part : S().Experiment.EditParts()) part.x += 1000;
  const std::vector<uint8_t> newDocument = DocumentNow();
  ASSERT_EQ(oldDocument.size(), newDocument.size());
  ASSERT_GT(oldDocument.size(), size_t{2} << 16) << "too short for three reads";
  folder_ = PathOf("read-whole").bytes();
  std::filesystem::create_directories(folder_);
  doc_ = folder_ + "/doc.aie";
  const auto readAs = [&](const std::vector<uint8_t>& bytes) {
    WriteFile(doc_, AsString(bytes));
    DocumentContents read;
    EXPECT_TRUE(ReadDocumentFile(kExperimentDocument, FilePath(doc_), read));
    return DocumentText(kExperimentDocument, read);
  };
  const Text asNew = readAs(newDocument), asOld = readAs(oldDocument);
  std::filesystem::create_hard_link(doc_, folder_ + "/other.aie");

  std::optional<SaveInChild> save;
  AfterEachReadForTests([&](int reads) {
    if (reads != 2 || save) return;
    save.emplace(folder_ + "/other.aie", newDocument, std::nullopt, std::nullopt, 600 * 1000);
    // Until it waits for the read, or (a reader that keeps the save out no longer) has ended.
    save->Reached(SaveMoment::WaitingForOtherSave);
  });
  DocumentContents read;
  const bool opened = ReadDocumentFile(kExperimentDocument, FilePath(doc_), read);
  AfterEachReadForTests({});
  ASSERT_TRUE(save.has_value()) << "the document was read in fewer than three reads";
  EXPECT_TRUE(save->Saw(SaveMoment::WaitingForOtherSave)) << "the save did not wait for the read";
  EXPECT_EQ(save->Finish("saved"), "");
  EXPECT_TRUE(opened && DocumentText(kExperimentDocument, read) == asOld)
      << (!opened                                             ? "the document read was refused"
          : DocumentText(kExperimentDocument, read) == asNew ? "the reader took the new document"
                                                              : "the reader took a mix of the old and the new document");
  EXPECT_TRUE(ContentOf(doc_) == AsString(newDocument)) << "the save's document is not there after";
  EXPECT_EQ(NamesIn(folder_), (std::set<std::string>{"doc.aie", "other.aie"}));
}

// A 3-part document with two names, opened while a save in place of a 2,000-part document over it
// is held once its copy is made (the save holds the file): the reader waits, the save goes on once
// it does, and the reader takes the new document whole, looked at again once it held the file,
// never refused as damaged for the old length. A read that tells what it read of the file (owner
// and mode, as the About window's help page has it) tells it of the file read too.
TEST_F(SavingTogetherTest, AReaderThatWaitedForASaveOfAnotherLengthTakesTheNewDocumentWhole) {
  Place(kKindPowerSource, 10, 10);
  Place(kKindLamp, 100, 200);
  Place(kKindSwitch, 200, 200);
  const std::vector<uint8_t> oldDocument = DocumentNow();
  for (int i = 0; i < 1997; ++i) Place(kKindResistor, 1000 + (i % 40) * 50, 1000 + (i / 40) * 50);
  const std::vector<uint8_t> newDocument = DocumentNow();
  ASSERT_NE(oldDocument.size(), newDocument.size());
  folder_ = PathOf("read-after-wait").bytes();
  std::filesystem::create_directories(folder_);
  doc_ = folder_ + "/doc.aie";
  WriteFile(doc_, AsString(newDocument));
  DocumentContents expected;
  ASSERT_TRUE(ReadDocumentFile(kExperimentDocument, FilePath(doc_), expected));
  const Text asNew = DocumentText(kExperimentDocument, expected);

  // Each reader: empty where it took the new document whole, else what it took.
  const std::vector<std::pair<std::string, std::function<std::string()>>> readers = {
      {"the document opened",
       [&]() -> std::string {
         DocumentContents read;
         if (!ReadDocumentFile(kExperimentDocument, FilePath(doc_), read)) return "refused";
         return DocumentText(kExperimentDocument, read) == asNew ? "" : "not the new document";
       }},
      {"the file read with what it is",
       [&]() -> std::string {
         std::vector<uint8_t> bytes;
         struct stat seen;
         if (const FileResult read = ReadWholeFile(HeldFolder(), FilePath(doc_), bytes, seen); !read)
           return "refused: " + Cp936ToUtf8(FileErrorText(read));
         if (bytes != newDocument) return "not the new document";
         return static_cast<uint64_t>(seen.st_size) == bytes.size() ? "" : "told the old size";
       }},
  };
  for (const auto& [what, reader] : readers) {
    SCOPED_TRACE(what);
    WriteFile(doc_, AsString(oldDocument));
    std::filesystem::remove(folder_ + "/other.aie");
    std::filesystem::create_hard_link(doc_, folder_ + "/other.aie");
    SaveInChild save(folder_ + "/other.aie", newDocument, SaveMoment::CopyMade, std::nullopt);
    ASSERT_TRUE(save.Reached(SaveMoment::CopyMade)) << save.Finish();
    // The save goes on once the reader waits for it; the reader waits as long as that takes.
    bool letGo = false;
    SetOtherSaveWaitForTests(600 * 1000);
    SetFileWaitHooks({[&] {
                        if (!std::exchange(letGo, true)) save.GoOn();
                      },
                      {}});
    const std::string took = reader();
    SetFileWaitHooks({});
    SetOtherSaveWaitForTests(kLongestWaitForOtherSaveMs);
    EXPECT_TRUE(letGo) << "the reader did not wait for the save";
    if (!letGo) save.GoOn();
    EXPECT_EQ(save.Finish("saved"), "");
    EXPECT_EQ(took, "");
    EXPECT_TRUE(ContentOf(doc_) == AsString(newDocument));
  }
}

// The settings the same: a settings file with two names, larger than two reads, read at start-up
// while a save in place of it starts between the second and the third read, gives the old values
// all, never some old and some new.
TEST_F(SavingTogetherTest, SettingsReadAsASaveInPlaceBeginsAreReadWhole) {
  const std::string config = PathOf("settings-read-whole").bytes();
  std::filesystem::create_directories(config);
  const auto settings = [](char value) {
    std::string text = "tovelin-settings 1\n";
    for (int i = 0; i < 4000; ++i) text += "Lesson\tNote" + std::to_string(10000 + i) + "\t" + std::string(40, value) + "\n";
    return text;
  };
  const std::string oldSettings = settings('o'), newSettings = settings('n');
  ASSERT_GT(oldSettings.size(), size_t{3} << 16);
  WriteFile(config + "/settings.txt", oldSettings);
  std::filesystem::create_hard_link(config + "/settings.txt", config + "/second-name.txt");
  std::optional<SaveInChild> save;
  AfterEachReadForTests([&](int reads) {
    if (reads != 2 || save) return;
    save.emplace(config + "/second-name.txt", std::vector<uint8_t>(newSettings.begin(), newSettings.end()),
                 std::nullopt, std::nullopt, 600 * 1000);
    save->Reached(SaveMoment::WaitingForOtherSave);
  });
  SetSettingsFolder(FilePath(config));
  const std::string first = ReadSetting("Lesson", "Note10000"), last = ReadSetting("Lesson", "Note13999");
  AfterEachReadForTests({});
  ASSERT_TRUE(save.has_value()) << "the settings were read in fewer than three reads";
  EXPECT_EQ(save->Finish("saved"), "");
  EXPECT_EQ(first + " " + last, std::string(40, 'o') + " " + std::string(40, 'o'))
      << "the values read are not the old ones all";
  EXPECT_TRUE(ContentOf(config + "/settings.txt") == newSettings);
  EXPECT_EQ(SettingsReadResult().error, 0);
  SetSettingsFolder(FilePath());
}

// A save held half-written while a second save of the same file starts: the second waits, makes no
// copy until the first is done, and, killed as its copy then appears, leaves that copy holding the
// first save's document whole, and the document that document. Opened meanwhile, the document is
// told as being saved, with no copy offered as its way back.
TEST_F(SavingTogetherTest, ASecondSaveWaitsForTheFirstAndCopiesOnlyWhatItLeftWhole) {
  Prepare("together");
  SaveInChild first(doc_, first_, SaveMoment::HalfWrittenInPlace, std::nullopt);
  ASSERT_TRUE(first.Reached(SaveMoment::HalfWrittenInPlace)) << first.Finish();
  SaveInChild second(doc_, second_, std::nullopt, SaveMoment::CopyMade, 600 * 1000);
  const bool waited = second.Reached(SaveMoment::WaitingForOtherSave);
  EXPECT_TRUE(waited) << "the second save did not wait for the first: "
                      << (second.Saw(SaveMoment::CopyMade) ? "it copied the half-written file" : "it ended");
  EXPECT_EQ(CopiesBeside(doc_).size(), 1u) << "copies beside the document while the first save writes it";

  // Whoever opens it now is told it is being saved, not sent to a copy (once the read has waited
  // its while: here none).
  SetOtherSaveWaitForTests(0);
  EXPECT_EQ(Opened(), "refused");
  OpenDocumentFile(kExperimentDocument, FilePath(doc_));
  SetOtherSaveWaitForTests(kLongestWaitForOtherSaveMs);
  EXPECT_EQ(LastMessage(Messages()), Cp936ToUtf8("无法打开文件：" + PathForDisplay(FilePath(doc_)) +
                                                 "\r\n另一个窗口或程序正在保存它，现在还没有写完。请过一会儿再打开它。"));

  first.GoOn();
  EXPECT_EQ(first.Finish("saved"), "");
  if (waited) {
    EXPECT_TRUE(second.Reached(SaveMoment::CopyMade)) << "the second save did not go on once the first was done";
    EXPECT_EQ(second.Finish("killed"), "");
  }
  const std::vector<std::string> copies = CopiesBeside(doc_);
  ASSERT_EQ(copies.size(), 1u) << Listed(NamesIn(folder_));
  EXPECT_TRUE(ContentOf(copies[0]) == AsString(first_)) << "the second save's copy is not the first save's document whole";
  EXPECT_TRUE(ContentOf(doc_) == AsString(first_)) << "the document is not the first save's";
  EXPECT_EQ(TakeTheWayBack(doc_, [&] { return Opened() == "opens"; }), "");
  EXPECT_TRUE(ContentOf(doc_) == AsString(first_) && ContentOf(folder_ + "/other.aie") == AsString(first_));
}

// A second save that has waited long for the first refuses in words and writes nothing: the file
// stays as the first save leaves it, and no copy of the half-written file is made.
TEST_F(SavingTogetherTest, ASecondSaveThatWaitedLongRefusesAndWritesNothing) {
  Prepare("refused");
  SaveInChild first(doc_, first_, SaveMoment::HalfWrittenInPlace, std::nullopt);
  ASSERT_TRUE(first.Reached(SaveMoment::HalfWrittenInPlace)) << first.Finish();
  const std::string halfWritten = ContentOf(doc_);
  SaveInChild second(doc_, second_, std::nullopt, std::nullopt, 0);
  EXPECT_EQ(second.Finish(std::to_string(kErrorBeingSaved)), "");
  EXPECT_FALSE(second.Saw(SaveMoment::CopyHalfFilled)) << "the second save began a copy of the half-written file";
  EXPECT_TRUE(ContentOf(doc_) == halfWritten) << "the second save wrote into the file";
  EXPECT_EQ(FindText(FileErrorText(kErrorBeingSaved), "代码"), -1) << "the cause is told by its number";
  first.GoOn();
  EXPECT_EQ(first.Finish("saved"), "");
  EXPECT_TRUE(ContentOf(doc_) == AsString(first_));
  EXPECT_EQ(NamesIn(folder_), (std::set<std::string>{"doc.aie", "other.aie"}));
}

// Two saves cut one after the other: the first leaves the document damaged beside a whole copy;
// the second, of the damaged file, makes no copy of it (it holds no document to go back to), and
// cut as well leaves the first's copy the only one. The refusal names it, and the way back gives
// the old document whole.
TEST_F(SavingTogetherTest, AfterTwoCutSavesTheRefusalNamesTheWholeCopy) {
  Prepare("twice-cut");
  {
    SaveInChild first(doc_, first_, std::nullopt, SaveMoment::HalfWrittenInPlace);
    ASSERT_EQ(first.Finish("killed"), "");
  }
  const std::vector<std::string> wholeOnes = CopiesBeside(doc_);
  ASSERT_EQ(wholeOnes.size(), 1u);
  {
    SaveInChild second(doc_, second_, std::nullopt, SaveMoment::HalfWrittenInPlace);
    ASSERT_EQ(second.Finish("killed"), "");
    EXPECT_FALSE(second.Saw(SaveMoment::CopyHalfFilled)) << "the second save copied the unfinished file";
  }
  EXPECT_EQ(CopiesBeside(doc_), wholeOnes) << Listed(NamesIn(folder_));
  EXPECT_EQ(Opened(), "refused");
  OpenDocumentFile(kExperimentDocument, FilePath(doc_));
  EXPECT_EQ(LastMessage(Messages()),
            Cp936ToUtf8("无法打开文件：" + PathForDisplay(FilePath(doc_)) +
                        "\r\n它不是本程序的实验文件，或者已经损坏。\r\n在原处保存它时被中断了，它保存前的全部内容在旁边的这个副本里：\r\n" +
                        PathForDisplay(FilePath(wholeOnes[0])) +
                        "\r\n把副本的内容复制回这个文件，再删除副本，就能找回原来的文档。"));
  EXPECT_TRUE(ContentOf(wholeOnes[0]) == AsString(old_)) << "the copy named is not the old document whole";
  EXPECT_EQ(TakeTheWayBack(doc_, [&] { return Opened() == "opens"; }), "");
  EXPECT_TRUE(ContentOf(doc_) == AsString(old_) && ContentOf(folder_ + "/other.aie") == AsString(old_))
      << "the way back did not give the old document back under both names";
}

// A save that waited for another save of the file while the file's owner replaced it (a new file
// renamed over the name) writes the new file, not the one it waited for: once it holds that one
// the name is looked at again.
TEST_F(SavingTogetherTest, ASaveThatWaitedWhileTheFileWasReplacedWritesTheNewFile) {
  Prepare("replaced-meanwhile");
  SaveInChild first(doc_, first_, SaveMoment::HalfWrittenInPlace, std::nullopt);
  ASSERT_TRUE(first.Reached(SaveMoment::HalfWrittenInPlace)) << first.Finish();
  SaveInChild second(doc_, second_, std::nullopt, std::nullopt, 600 * 1000);
  ASSERT_TRUE(second.Reached(SaveMoment::WaitingForOtherSave)) << second.Finish();
  WriteFile(folder_ + "/replacing", AsString(old_));
  ASSERT_EQ(rename((folder_ + "/replacing").c_str(), doc_.c_str()), 0) << strerror(errno);
  first.GoOn();
  EXPECT_EQ(first.Finish("saved"), "");
  EXPECT_EQ(second.Finish("saved"), "");
  EXPECT_TRUE(ContentOf(doc_) == AsString(second_)) << "the second save did not write the file under the name now";
  EXPECT_TRUE(ContentOf(folder_ + "/other.aie") == AsString(first_))
      << "the second save wrote the replaced file, which only other.aie names now";
  EXPECT_EQ(NamesIn(folder_), (std::set<std::string>{"doc.aie", "other.aie"}));
}

// Another writer that keeps to no lock (here the test itself, as another copy of the program
// through another name on a FUSE mount would) writes the file between the save's write and its
// read-back: the save is not told as done, in words; the copy of what the file held before stays
// and is named; the file is left as the other writer left it.
TEST_F(SavingTogetherTest, ASaveWhoseFileAnotherWroteMeanwhileIsNotDone) {
  Prepare("written-meanwhile");
  SetSaveMomentHookForTests([&](SaveMoment moment) {
    if (moment != SaveMoment::WrittenInPlace) return;
    const int fd = open((folder_ + "/other.aie").c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 || pwrite(fd, second_.data(), second_.size(), 0) != static_cast<ssize_t>(second_.size()))
      ADD_FAILURE() << "the other writer could not write";
    if (fd >= 0) close(fd);
  });
  const FileResult saved = WriteWholeFile(FilePath(doc_), first_);
  SetSaveMomentHookForTests({});
  EXPECT_EQ(saved.error, kErrorWrittenMeanwhile);
  const std::vector<std::string> copies = CopiesBeside(doc_);
  ASSERT_EQ(copies.size(), 1u) << Listed(NamesIn(folder_));
  EXPECT_EQ(saved.keptCopy.bytes(), copies[0]);
  EXPECT_TRUE(ContentOf(copies[0]) == AsString(old_)) << "the copy does not hold the file as it was before the save";
  EXPECT_EQ(FindText(FileErrorText(saved), "代码"), -1) << "the cause is told by its number";
  EXPECT_NE(FindText(FileErrorText(saved), PathForDisplay(saved.keptCopy)), -1) << "the copy is not named";

  // Through the menu's save: told in words, and the document not taken as saved.
  SetSaveMomentHookForTests([&](SaveMoment moment) {
    if (moment != SaveMoment::WrittenInPlace) return;
    const int fd = open((folder_ + "/other.aie").c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 || pwrite(fd, "another writer's", 16, 64) != 16) ADD_FAILURE() << "the other writer could not write";
    if (fd >= 0) close(fd);
  });
  const bool told = SaveDocumentFile(kExperimentDocument, FilePath(doc_), SaveTarget::Replace);
  SetSaveMomentHookForTests({});
  EXPECT_FALSE(told) << "the save was told as done";
  EXPECT_TRUE(DocumentChanged(kExperimentDocument)) << "the document is marked as saved";
  EXPECT_NE(FindText(Messages().empty() ? Text() : Messages().back().text, FileErrorText(kErrorWrittenMeanwhile)), -1);
}

// The same of a file a cut save left unfinished: the save made no copy of it, so the words name
// the copy the cut save left, which holds the document from before that save, or say there is none.
TEST_F(SavingTogetherTest, AnUnfinishedFileWrittenMeanwhileNamesTheCopyItsCutSaveLeft) {
  Prepare("unfinished-meanwhile");
  for (const bool copyLeft : {true, false}) {
    SCOPED_TRACE(copyLeft ? "the cut save's copy beside it" : "no copy beside it");
    WriteFile(doc_, AsString(old_));
    {
      SaveInChild cut(doc_, first_, std::nullopt, SaveMoment::HalfWrittenInPlace);
      ASSERT_EQ(cut.Finish("killed"), "");
    }
    const std::vector<std::string> left = CopiesBeside(doc_);
    ASSERT_EQ(left.size(), 1u) << Listed(NamesIn(folder_));
    ASSERT_TRUE(ContentOf(left[0]) == AsString(old_));
    if (!copyLeft) std::filesystem::remove(left[0]);
    SetSaveMomentHookForTests([&](SaveMoment moment) {
      if (moment != SaveMoment::WrittenInPlace) return;
      const int fd = open((folder_ + "/other.aie").c_str(), O_WRONLY | O_CLOEXEC);
      if (fd < 0 || pwrite(fd, "another writer's", 16, 64) != 16) ADD_FAILURE() << "the other writer could not write";
      if (fd >= 0) close(fd);
    });
    const FileResult saved = WriteWholeFile(FilePath(doc_), second_);
    SetSaveMomentHookForTests({});
    EXPECT_EQ(saved.error, kErrorWrittenMeanwhile);
    EXPECT_EQ(saved.keptCopy.bytes(), copyLeft ? left[0] : "");
    const Text unfinished = "\r\n这次保存前，这个文件就没有写完（以前在原处保存它时被中断了）";
    EXPECT_EQ(Cp936ToUtf8(FileErrorText(saved)),
              Cp936ToUtf8(FileErrorText(kErrorWrittenMeanwhile) + unfinished +
                          (copyLeft ? "；那次保存前的全部内容在这个副本里：\r\n" + PathForDisplay(FilePath(left[0]))
                                    : Text("，它旁边也没有那次保存留下的副本。"))));
    if (copyLeft) std::filesystem::remove(left[0]);
  }
}

// On a FUSE mount that keeps locks per name (bindfs), two saves in place through a document's two
// names, the first held half-way while the second runs: the save that ends last says "saved" only
// where the document holds what it wrote, and where the document holds no whole document, a whole
// copy lies beside it.
TEST_F(SavingTogetherTest, OnBindfsTwoSavesThroughTwoNamesSaySavedOnlyWhereTrue) {
  if (getuid() != 0) GTEST_SKIP() << "only root may mount a file system in a mount namespace of its own";
  Prepare("bindfs-source");
  // The second differs from the first from its first records on (every part moved), so that what
  // the first writes after the second ran cannot be the first's document.
  for (Component& part : S().Experiment.EditParts()) part.x += 1000;
  second_ = DocumentNow();
  const std::string source = folder_, mounted = PathOf("bindfs").bytes();
  std::filesystem::create_directories(mounted);
  const std::string report = InChild([&]() -> std::string {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("skip: no mount namespace (") + strerror(errno) + ")\n";
    if (const int status = RunProgram({"bindfs", source, mounted}); status != 0)
      return "skip: bindfs could not mount (exit status " + std::to_string(status) + ")\n";
    std::string out;
    {
      SaveInChild first(mounted + "/doc.aie", first_, SaveMoment::HalfWrittenInPlace, std::nullopt, 600 * 1000);
      if (!first.Reached(SaveMoment::HalfWrittenInPlace)) out += "the first save was not held half-way\n";
      SaveInChild second(mounted + "/other.aie", second_, std::nullopt, std::nullopt, 600 * 1000);
      // Where the mount keeps the lock across names after all, the second waits for the first.
      const bool waits = second.Reached(SaveMoment::WaitingForOtherSave);
      const std::string secondEnded = waits ? "" : second.Finish("saved");
      first.GoOn();
      const std::string firstEnded = first.Finish("saved");
      const std::string lastEnded = waits ? second.Finish("saved") : firstEnded;
      const std::vector<uint8_t>& lastWrote = waits ? second_ : first_;
      const std::string now = ContentOf(source + "/doc.aie");
      if (lastEnded.empty() && now != AsString(lastWrote))
        out += "the save that ended last said saved, and the document does not hold what it wrote\n";
      if (now != AsString(first_) && now != AsString(second_) && now != AsString(old_)) {
        const std::set<std::string> held = CopiesHeld(source);
        if (!held.count(AsString(old_)) && !held.count(AsString(first_)) && !held.count(AsString(second_)))
          out += "the document holds no whole document, and no whole copy lies beside it\n";
      }
      if (!waits && secondEnded.empty() && firstEnded.empty() && now != AsString(first_))
        out += "both saves said saved\n";
      out += std::string("note: bindfs ") + (waits ? "kept the lock across the names" : "kept a lock per name") +
             "; the first save: " + (firstEnded.empty() ? "saved\n" : firstEnded);
    }
    umount2(mounted.c_str(), MNT_DETACH);
    return out;
  });
  const ChildReport judged = SplitReport(report);
  if (!judged.skip.empty()) GTEST_SKIP() << judged.skip;
  EXPECT_EQ(judged.faults, "");
}

// A save in place of a file another process holds a lock on for writing, and never lets go of: the
// save waits no longer than a few seconds, the window told of the wait as it begins and once it is
// over (the busy pointer), then refuses in words, writing nothing and leaving nothing beside it.
TEST_F(SavingTogetherTest, ASaveOfAFileAnotherHoldsIsRefusedWithinTheLimit) {
  static_assert(kLongestWaitForOtherSaveMs <= 5000, "a save holds the window for longer than a few seconds");
  // A wait without end fails the run instead of hanging it.
  Watchdog watchdog(300);
  watchdog.Arm("a save of a file another process holds for good");
  Prepare("held-for-good");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  std::fflush(nullptr);
  const pid_t test = getpid();
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    // Ends with the test, also where the watchdog ends it.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != test) _exit(1);
    const int fd = open(doc_.c_str(), O_RDWR | O_CLOEXEC);
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const char held = fd >= 0 && fcntl(fd, F_SETLK, &whole) == 0 ? 1 : 0;
    if (write(ready[1], &held, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(ready[1]);
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  int waiting = 0, waited = 0;
  SetFileWaitHooks({[&] { ++waiting; }, [&] { ++waited; }});
  const FileResult saved = WriteWholeFile(FilePath(doc_), first_);
  SetFileWaitHooks({});
  kill(holder, SIGKILL);
  while (waitpid(holder, nullptr, 0) < 0 && errno == EINTR) {
  }
  ASSERT_EQ(held, 1) << "the other process could not lock the file";
  EXPECT_EQ(saved.error, kErrorBeingSaved);
  EXPECT_TRUE(ContentOf(doc_) == AsString(old_)) << "the save wrote into the file";
  EXPECT_EQ(NamesIn(folder_), (std::set<std::string>{"doc.aie", "other.aie"}));
  EXPECT_GE(waiting, 1) << "the window was not told of the wait";
  EXPECT_EQ(waited, 1) << "the window was not told once that the wait is over";
}

}  // namespace

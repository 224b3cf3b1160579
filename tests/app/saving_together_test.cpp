// Saves in place of one file by two programs at once (two windows, a classmate, a teacher): the
// second waits for the first, so it never copies a half-written file as the old content, and a
// document opened while a save writes it is told as being saved, not as damaged with a way back.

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
      close(told[0]);
      close(go[1]);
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

}  // namespace

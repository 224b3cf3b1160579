// Saves that write a file in place: another user's file, one of a group the user cannot give and
// one with several names keep their owner, group, mode, ACL and every name, beside a copy of
// their old content while they are written.

#include "saving_fixture.h"

namespace {

using namespace savingtest;

// Another user's file that the user may write (a teacher's document with an entry for the pupil in
// a shared folder, a plain 0666 one) cannot be replaced by a file of the user's without locking its
// owner out, so it is written in place: it keeps its owner, group, mode and ACL, and its owner
// reads the new bytes. Its old content stands whole beside it, private to the user, before it is
// touched; where no such copy can be made the save is refused and the file left as it was.
TEST_F(SavingTest, AnotherUsersFileIsWrittenInPlaceAndKeepsEverything) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
  struct Row {
    const char* what;
    mode_t folderMode;   // the folder's, root's (0777: shared) or kSecondUser's (0755)
    bool folderTheirs;   // the folder is kSecondUser's
    mode_t fileMode;     // kSecondUser's file
    const char* acl;     // its ACL, or null
    int cause;           // 0: saved
  };
  const Row rows[] = {
      {"a teacher's 0600 file with an entry letting the pupil write, in a shared 0777 folder", 0777, false, 0600,
       "u::rw-,u:65534:rw-,g::---,m::rw-,o::---", 0},
      {"another user's plain 0666 file in a shared 0777 folder", 0777, false, 0666, nullptr, 0},
      {"another user's 0666 file in their own 0755 folder: no copy can be made", 0755, true, 0666, nullptr,
       kErrorNoCopyBeside},
      {"another user's file the user may write but not read: no copy can be made", 0777, false, 0622, nullptr,
       kErrorNoCopyBeside},
  };
  const std::string saved(3000, 's');
  std::string skipped;
  int n = 0;
  for (const Row& row : rows) {
    const std::string folder = OwnedFolder(PathOf("inplace" + std::to_string(++n)).bytes(),
                                           row.folderTheirs ? kSecondUser : 0, row.folderMode);
    const std::string doc = folder + "/doc.aie";
    std::string report;
    try {
      OwnedFile(doc, kSecondUser, row.fileMode);
      if (row.acl != nullptr) SetAcl(doc, ACL_TYPE_ACCESS, row.acl);
    } catch (const CaseCannotRun& e) {
      skipped += std::string(row.what) + ": " + e.what() + "\n";
      continue;
    }
    const std::string before = OwnershipOf(doc);
    report += AsUser(kOtherUser, kOtherGroup, [&]() -> std::string {
      std::string out;
      bool copySeen = false;
      SetSaveMomentHookForTests([&](SaveMoment now) {
        if (now != SaveMoment::CopyMade) return;
        copySeen = true;
        // The copy stands whole, the user's alone, before the file is touched.
        const std::string copy = doc + kInPlaceCopySuffix;
        struct stat info;
        if (stat(copy.c_str(), &info) != 0 || info.st_uid != kOtherUser || (info.st_mode & 07777) != 0600)
          out += "the copy is not there, the user's alone\n";
        if (ContentOf(copy) != kOldContent) out += "the copy does not hold the old content\n";
        if (ContentOf(doc) != kOldContent) out += "the file was touched before the copy was made\n";
      });
      const FileResult result = WriteWholeFile(FilePath(doc), std::vector<uint8_t>(saved.begin(), saved.end()));
      SetSaveMomentHookForTests({});
      if (result.error != row.cause)
        out += "the save ended with " + std::to_string(result.error) + " instead of " + std::to_string(row.cause) + "\n";
      if (row.cause == 0 && !copySeen) out += "no copy was made before the file was written\n";
      if (row.cause != 0 && FindText(FileErrorText(result.error), "代码") != -1) out += "the cause is told by its number\n";
      return out;
    });
    if (report.find("skip: ") != std::string::npos) {
      skipped += std::string(row.what) + ": " + report;
      continue;
    }
    if (OwnershipOf(doc) != before) report += "was " + before + ", is " + OwnershipOf(doc) + "\n";
    if (NamesIn(folder) != std::set<std::string>{"doc.aie"}) report += "the folder holds " + Listed(NamesIn(folder)) + "\n";
    const std::string expected = row.cause == 0 ? saved : kOldContent;
    report += AsUser(kSecondUser, kSecondUser, [&]() -> std::string {
      return ContentOf(doc) == expected ? "" : "its owner reads " + ContentOf(doc).substr(0, 40) + "\n";
    });
    EXPECT_EQ(report, "") << row.what;
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

// Saves in place (a file with a second name) killed at random moments: the document under its name
// is one content whole, or its copy beside it is, and both names stay one file. Half the kills land
// anywhere in the first saves; the other half within a few milliseconds after a save has made its
// copy (the save tells this process through a pipe), where the file itself is being written.
TEST_F(SavingTest, KilledSavesInPlaceLeaveTheDocumentOrItsCopyWhole) {
  const std::string folder = PathOf("killed-in-place").bytes();
  std::filesystem::create_directories(folder);
  std::mt19937 random(7);
  const TwoContents two(random);
  const std::string path = folder + "/doc.aie";
  ASSERT_TRUE(WriteWholeFile(FilePath(path), two.first));
  std::filesystem::create_hard_link(path, folder + "/other.aie");
  constexpr int kRounds = 40;
  int documentCut = 0;
  for (int round = 0; round < kRounds; ++round) {
    long delay = 0;
    if (round % 2 == 0) {
      ASSERT_TRUE(SaveUntilKilled(path, two, random, [] {}, delay)) << "round " << round;
    } else {
      int copied[2];
      ASSERT_EQ(pipe(copied), 0);
      std::fflush(nullptr);
      const pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        close(copied[0]);
        SetSaveMomentHookForTests([&](SaveMoment now) {
          const char byte = 1;
          if (now == SaveMoment::CopyMade && write(copied[1], &byte, 1) != 1) _exit(1);
        });
        for (int i = 0;; ++i) WriteWholeFile(FilePath(path), i % 2 == 0 ? two.second : two.first);
      }
      close(copied[1]);
      pollfd wait = {copied[0], POLLIN, 0};
      const bool told = poll(&wait, 1, 120'000) == 1;
      delay = std::uniform_int_distribution<long>(0, 3'000'000)(random);
      const timespec pause = {0, delay};
      if (told) nanosleep(&pause, nullptr);
      kill(pid, SIGKILL);
      close(copied[0]);
      int status = 0;
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      ASSERT_TRUE(told) << "round " << round << ": no save made its copy";
    }
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    ASSERT_EQ(info.st_nlink, 2u) << "round " << round << ": the names are no longer one file";
    bool copyWhole = false;
    for (const std::string& name : NamesIn(folder)) {
      if (name == "doc.aie" || name == "other.aie") continue;
      ASSERT_EQ(name, std::string("doc.aie") + kInPlaceCopySuffix) << "round " << round << ": " << name << " left";
      copyWhole = copyWhole || two.IsOneWhole(ContentOf(folder + "/" + name));
      std::filesystem::remove(folder + "/" + name);
    }
    if (!two.IsOneWhole(ContentOf(path))) {
      ASSERT_TRUE(copyWhole) << "round " << round << ", killed after " << delay
                             << " ns: neither the document nor a copy of it is whole";
      ++documentCut;
      WriteFile(path, std::string(two.first.begin(), two.first.end()));
    }
  }
  std::printf("note: %d of %d kills cut the document while its copy stood whole\n", documentCut, kRounds);
}

}  // namespace

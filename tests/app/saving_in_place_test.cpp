// Saves that write a file in place: another user's file, one of a group the user cannot give and
// one with several names keep their owner, group, mode, ACL and every name, beside a copy of
// their old content while they are written.

#include <sys/statvfs.h>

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
      JudgeRow(row.what, std::string("skip: ") + e.what() + "\n", skipped);
      continue;
    }
    const std::string before = OwnershipOf(doc);
    report += AsUser(kOtherUser, kOtherGroup, [&]() -> std::string {
      std::string out;
      bool copySeen = false, writtenSeen = false;
      SetSaveMomentHookForTests([&](SaveMoment now) {
        if (now != SaveMoment::CopyMade && now != SaveMoment::WrittenInPlace) return;
        const std::string copy = doc + kInPlaceCopySuffix;
        if (now == SaveMoment::WrittenInPlace) {
          // Removed only once the document is whole in the file and flushed.
          writtenSeen = true;
          if (ContentOf(copy) != kOldContent) out += "the copy is not whole once the file is written\n";
          if (ContentOf(doc) != saved) out += "the file does not hold the document once written\n";
          return;
        }
        copySeen = true;
        // The copy stands whole, the user's alone, before the file is touched.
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
      if (row.cause == 0 && !writtenSeen) out += "the file was not seen written beside its copy\n";
      if (row.cause != 0 && FindText(FileErrorText(result.error), "代码") != -1) out += "the cause is told by its number\n";
      return out;
    });
    if (report.rfind("skip: ", 0) == 0) {
      JudgeRow(row.what, report, skipped);
      continue;
    }
    if (OwnershipOf(doc) != before) report += "was " + before + ", is " + OwnershipOf(doc) + "\n";
    if (NamesIn(folder) != std::set<std::string>{"doc.aie"}) report += "the folder holds " + Listed(NamesIn(folder)) + "\n";
    const std::string expected = row.cause == 0 ? saved : kOldContent;
    report += AsUser(kSecondUser, kSecondUser, [&]() -> std::string {
      return ContentOf(doc) == expected ? "" : "its owner reads " + ContentOf(doc).substr(0, 40) + "\n";
    });
    JudgeRow(row.what, report, skipped);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

// Runs a save of bytes over path in a child process of its own that kills itself half-way through
// writing the file in place (SaveMoment::HalfWrittenInPlace), so that every such save is cut there
// whatever the machine's speed. Success when the child was killed there.
::testing::AssertionResult SaveKilledHalfWayInPlace(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return ::testing::AssertionFailure() << "fork: " << strerror(errno);
  if (pid == 0) {
    SetSaveMomentHookForTests([](SaveMoment now) {
      if (now == SaveMoment::HalfWrittenInPlace) kill(getpid(), SIGKILL);
    });
    WriteWholeFile(FilePath(path), bytes);
    _exit(0);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the save was not killed half-way through writing the file (status "
                                       << status << ")";
}

// The way back the docs give after a killed save in place: the copy's content copied into the file
// (cp, which writes the file in place), then the copy removed. 0, or what failed.
std::string CopyTheCopyBack(const std::string& path) {
  const std::string copy = path + kInPlaceCopySuffix;
  if (const int status = RunProgram({"cp", copy, path}); status != 0)
    return "cp ended with status " + std::to_string(status) + "\n";
  return unlink(copy.c_str()) == 0 ? "" : std::string("the copy cannot be removed: ") + strerror(errno) + "\n";
}

// Saves in place (a file with a second name) killed half-way through writing the file, at a moment
// the save itself marks, so that every round cuts the document whatever the machine's load: the
// old content stands whole in its copy beside it, which only the user may read, and both names
// stay one file. The docs' way back (the copy copied into the file, then removed) gives the old
// content back under both names.
TEST_F(SavingTest, KilledSavesInPlaceLeaveTheDocumentOrItsCopyWhole) {
  const std::string folder = PathOf("killed-in-place").bytes();
  std::filesystem::create_directories(folder);
  std::mt19937 random(7);
  const TwoContents two(random);
  const std::string path = folder + "/doc.aie";
  ASSERT_TRUE(WriteWholeFile(FilePath(path), two.first));
  std::filesystem::create_hard_link(path, folder + "/other.aie");
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<uint8_t>& old = round % 2 == 0 ? two.first : two.second;
    const std::vector<uint8_t>& saved = round % 2 == 0 ? two.second : two.first;
    ASSERT_TRUE(SaveKilledHalfWayInPlace(path, saved)) << "round " << round;
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    ASSERT_EQ(info.st_nlink, 2u) << "round " << round << ": the names are no longer one file";
    ASSERT_FALSE(two.IsOneWhole(ContentOf(path))) << "round " << round << ": the kill did not cut the document";
    const std::string copy = path + kInPlaceCopySuffix;
    ASSERT_EQ(NamesIn(folder), (std::set<std::string>{"doc.aie", "other.aie", "doc.aie" + std::string(kInPlaceCopySuffix)}))
        << "round " << round;
    ASSERT_EQ(stat(copy.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << "round " << round << ": the copy is not the user's alone";
    ASSERT_TRUE(ContentOf(copy) == std::string(old.begin(), old.end()))
        << "round " << round << ": the copy does not hold the old content whole";
    ASSERT_EQ(CopyTheCopyBack(path), "") << "round " << round;
    ASSERT_TRUE(ContentOf(path) == std::string(old.begin(), old.end())) << "round " << round << ": not put back";
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    ASSERT_EQ(info.st_nlink, 2u) << "round " << round << ": the way back split the names";
    // The next round saves over what this one put back.
    ASSERT_TRUE(WriteWholeFile(FilePath(path), saved)) << "round " << round;
    ASSERT_TRUE(ContentOf(folder + "/other.aie") == std::string(saved.begin(), saved.end()));
  }
}

// The docs' way back after a save in place of another user's file was killed (a pupil saving a
// teacher's document that has an entry for the pupil): the pupil copies the copy back into the
// file and removes it; the teacher keeps the file, its group, mode and ACL, and reads it.
TEST_F(SavingTest, TheWayBackAfterAKilledSaveKeepsAnotherUsersFileTheirs) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
  const std::string folder = OwnedFolder(PathOf("way-back").bytes(), 0, 0777);
  const std::string doc = folder + "/doc.aie";
  std::string skipped;
  try {
    OwnedFile(doc, kSecondUser, 0600);
    SetAcl(doc, ACL_TYPE_ACCESS, "u::rw-,u:65534:rw-,g::---,m::rw-,o::---");
  } catch (const CaseCannotRun& e) {
    GTEST_SKIP() << e.what();
  }
  const std::string before = OwnershipOf(doc);
  std::string report = AsUser(kOtherUser, kOtherGroup, [&]() -> std::string {
    const ::testing::AssertionResult killed = SaveKilledHalfWayInPlace(doc, std::vector<uint8_t>(3000, 's'));
    if (!killed) return std::string(killed.message()) + "\n";
    if (ContentOf(doc + kInPlaceCopySuffix) != kOldContent) return "the copy does not hold the old content\n";
    return CopyTheCopyBack(doc);
  });
  if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
  if (OwnershipOf(doc) != before) report += "was " + before + ", is " + OwnershipOf(doc) + "\n";
  if (NamesIn(folder) != std::set<std::string>{"doc.aie"}) report += "the folder holds " + Listed(NamesIn(folder)) + "\n";
  report += AsUser(kSecondUser, kSecondUser, [&]() -> std::string {
    return ContentOf(doc) == kOldContent ? "" : "the teacher reads " + ContentOf(doc).substr(0, 40) + "\n";
  });
  EXPECT_EQ(report, "");
}

// In a sticky folder that others (or its group) may write, like /tmp, anyone may leave a file under
// the name the user saves to, before the save or while it runs: only a file of the user's own or
// of the folder's owner is written there, whatever the machine's protected_regular setting. Another
// user's is refused in words and left as it was, by root too, whom no permission would stop; a
// teacher's file in the teacher's own sticky drop folder is still written in place, keeping its
// owner, and the user's own file is saved. The user is kOtherUser; kSecondUser is the third party
// or the teacher; kClassGroup holds both where the folder is its group's.
TEST_F(SavingTest, InASharedStickyFolderOnlyTheUsersOrTheFolderOwnersFileIsWritten) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
  constexpr gid_t kClassGroup = 65529;
  struct Row {
    const char* what;
    uid_t folderOwner;
    gid_t folderGroup;
    mode_t folderMode;
    uid_t fileOwner;       // the file's owner and group (its own), 0666 and empty
    bool plantedMeanwhile;  // kSecondUser makes it once the save has walked the path, else it is there
    bool byRoot;           // root saves, else kOtherUser (in kClassGroup too)
    int cause;             // 0: saved
  };
  const Row rows[] = {
      {"a third user's 0666 file in root's sticky 1777 folder", 0, 0, 01777, kSecondUser, false, false,
       kErrorForeignFile},
      {"a third user's 0666 file planted in root's sticky 1777 folder between the choice of the name and the save", 0,
       0, 01777, kSecondUser, true, false, kErrorForeignFile},
      {"a third user's 0666 file in a sticky folder its group may write (1770)", 0, kClassGroup, 01770, kSecondUser,
       false, false, kErrorForeignFile},
      {"a user's 0666 file in root's sticky 1777 folder, saved by root", 0, 0, 01777, kSecondUser, false, true,
       kErrorForeignFile},
      {"the teacher's 0666 file in the teacher's own sticky 1777 drop folder: written in place", kSecondUser,
       kSecondUser, 01777, kSecondUser, false, false, 0},
      {"the user's own file in root's sticky 1777 folder", 0, 0, 01777, kOtherUser, false, false, 0},
  };
  const std::string saved(3000, 's');
  std::string skipped;
  int n = 0;
  for (const Row& row : rows) {
    const std::string folder = PathOf("sticky" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder);
    const std::string doc = folder + "/doc.aie";
    if (chown(folder.c_str(), row.folderOwner, row.folderGroup) != 0 || chmod(folder.c_str(), row.folderMode) != 0)
      FAIL() << "chown " << folder << ": " << strerror(errno);
    const auto plant = [&doc, &row] {
      const int fd = open(doc.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 || fchmod(fd, 0666) != 0 || (getuid() == 0 && fchown(fd, row.fileOwner, row.fileOwner) != 0))
        throw std::runtime_error("no file planted: " + std::string(strerror(errno)));
      close(fd);
    };
    if (!row.plantedMeanwhile) plant();
    struct stat old = {};
    if (!row.plantedMeanwhile) stat(doc.c_str(), &old);
    std::string report = InChild([&]() -> std::string {
      std::optional<SecondUserMeanwhile> third;
      if (row.plantedMeanwhile)
        third.emplace([&, done = false](SaveMoment now) mutable {
          if (now != SaveMoment::Walked || done) return;
          done = true;
          plant();
        });
      if (!row.byRoot && !BecomeUser(kOtherUser, kOtherGroup, {kClassGroup}))
        return std::string("skip: could not take the id of another user (") + strerror(errno) + ")\n";
      const FileResult result = WriteWholeFile(FilePath(doc), std::vector<uint8_t>(saved.begin(), saved.end()));
      std::string out = third ? third->Faults() : "";
      if (result.error != row.cause)
        out += "the save ended with " + std::to_string(result.error) + " (" + Cp936ToUtf8(FileErrorText(result.error)) +
               ") instead of " + std::to_string(row.cause) + "\n";
      if (row.cause != 0 && FindText(FileErrorText(result.error), "代码") != -1) out += "the cause is told by its number\n";
      return out;
    });
    struct stat now = {};
    if (stat(doc.c_str(), &now) != 0) report += "the file is gone\n";
    if (now.st_uid != row.fileOwner) report += "the file belongs to " + std::to_string(now.st_uid) + "\n";
    if (row.cause != 0 && now.st_size != 0) report += "the file was written: " + ContentOf(doc).substr(0, 40) + "\n";
    if (row.cause == 0 && ContentOf(doc) != saved) report += "the file does not hold the document\n";
    if (row.cause == 0 && row.fileOwner != kOtherUser && now.st_ino != old.st_ino)
      report += "the file was replaced, not written in place\n";
    if (NamesIn(folder) != std::set<std::string>{"doc.aie"}) report += "the folder holds " + Listed(NamesIn(folder)) + "\n";
    JudgeRow(row.what, report, skipped);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

// A save in place never holds the old file in memory: a large file with two names, saved under an
// address-space limit far below its size, is saved whole, both names show the new bytes, and
// nothing is left beside it. The file lies on a tmpfs of the test's own where it can (root), so
// that its copy costs no disk.
TEST_F(SavingTest, ALargeFileWithTwoNamesIsSavedWithinASmallAddressSpace) {
  constexpr off_t kOldSize = off_t{512} << 20;
  constexpr size_t kHeadroom = size_t{64} << 20;
  const std::string folder = PathOf("large").bytes();
  std::filesystem::create_directories(folder);
  const std::string report = InChild([&]() -> std::string {
    std::string out;
    if (getuid() == 0) {
      if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("tovelin-test", folder.c_str(), "tmpfs", 0, "size=1200m,mode=0755") != 0)
        out += "note: no tmpfs of its own (" + std::string(strerror(errno)) + "), the test's folder instead\n";
    }
    struct statvfs disk;
    if (statvfs(folder.c_str(), &disk) != 0 || static_cast<double>(disk.f_bavail) * disk.f_frsize < 2.2 * kOldSize)
      return "skip: less than twice the old file's size free for it and its copy\n";
    const std::string doc = folder + "/doc.aie";
    std::mt19937 random(11);
    std::string head(1 << 20, '\0');
    for (char& c : head) c = static_cast<char>(random());
    WriteFile(doc, head);
    if (truncate(doc.c_str(), kOldSize) != 0) return std::string("truncate: ") + strerror(errno) + "\n";
    std::filesystem::create_hard_link(doc, folder + "/other.aie");
    // The address space in use now, and a little more: far below the old file's size.
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    if (pages <= 0) return "skip: /proc/self/statm cannot be read, the address space in use is not known\n";
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + kHeadroom;
    const rlimit asLimit = {limit, limit};
    if (setrlimit(RLIMIT_AS, &asLimit) != 0) return std::string("skip: setrlimit: ") + strerror(errno) + "\n";
    const std::string saved(3000, 's');
    const FileResult result = WriteWholeFile(FilePath(doc), std::vector<uint8_t>(saved.begin(), saved.end()));
    if (!result) out += "not saved: " + Cp936ToUtf8(FileErrorText(result.error)) + "\n";
    if (ContentOf(doc) != saved || ContentOf(folder + "/other.aie") != saved) out += "the names do not both read the document\n";
    if (NamesIn(folder) != std::set<std::string>{"doc.aie", "other.aie"}) out += "the folder holds " + Listed(NamesIn(folder)) + "\n";
    return out;
  });
  std::string faults;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("note: ", 0) == 0) std::printf("%s\n", line.c_str());
    else if (line.rfind("skip: ", 0) == 0) GTEST_SKIP() << line.substr(6);
    else faults += line + "\n";
  }
  EXPECT_EQ(faults, "");
}

}  // namespace

// The way back after a save in place was cut: the refusal of the damaged document names only a copy
// whose owner could have written the document, and the document's owner can take the way back
// from a copy another user's save left.

#include "saving_fixture.h"

namespace {

using namespace savingtest;

// A classmate of the pupil's (kOtherUser) who shares the folder but not, unless a row says so, the
// document; where kSecondUser is the teacher, the classmate is a third user.
constexpr uid_t kClassmate = kSecondUser;
constexpr uid_t kThirdUser = 65532;

// Empty where the save was killed, else why not.
std::string Killed(const ::testing::AssertionResult& killed) { return killed ? "" : std::string(killed.message()) + "\n"; }

// The refusal of the damaged experiment document doc that names the copy `named`, and after it
// what follows (whose the copy is, how many more there are).
Text RefusalNaming(const std::string& doc, const std::string& named, const Text& after = Text()) {
  return "无法打开文件：" + PathForDisplay(FilePath(doc)) +
         "\r\n它不是本程序的实验文件，或者已经损坏。\r\n在原处保存它时被中断了，它保存前的全部内容在旁边的这个副本里：\r\n" +
         PathForDisplay(FilePath(named)) + "\r\n把副本的内容复制回这个文件，再删除副本，就能找回原来的文档。" + after;
}

// Opens doc in this process and compares the refusal shown with the one expected. Empty, or what
// was shown instead.
std::string RefusedWith(const std::string& doc, const Text& expected,
                        const std::function<std::vector<DialogRecord>()>& messages) {
  if (OpenDocumentFile(kExperimentDocument, FilePath(doc))) return "the damaged document opened\n";
  const std::vector<DialogRecord> shown = messages();
  if (!shown.empty() && shown.back().text == expected) return "";
  return "the refusal is \"" + (shown.empty() ? std::string() : Cp936ToUtf8(shown.back().text)) + "\", not \"" +
         Cp936ToUtf8(expected) + "\"\n";
}

class SavingCopiesTest : public SavingTest {
 protected:
  // The experiment as it was before the save, as the save would write it, and another one.
  void SetUp() override {
    SavingTest::SetUp();
    BuildExperiment();
    oldText_ = Enciphered();
    for (int i = 0; i < 10; ++i) Place(kKindLamp, 100 + 60 * i, 400);
    const std::string newText = Enciphered();
    newDocument_.assign(newText.begin(), newText.end());
    for (int i = 0; i < 5; ++i) Place(kKindResistor, 100 + 60 * i, 600);
    otherText_ = Enciphered();
  }
  std::string Enciphered() {
    const std::vector<uint8_t> bytes = EncipherDocument(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument)));
    return std::string(bytes.begin(), bytes.end());
  }

  std::string oldText_, otherText_;
  std::vector<uint8_t> newDocument_;
};

// Anyone may leave a file under a copy's name in a shared folder. Beside a pupil's document that a
// cut save left damaged, with the pupil's own true copy, a classmate plants a newer file under the
// next copy's name: it is named (the newest, the pupil's copy counted beside it) only where the
// classmate could have written the document itself, as the system judges write access (its mode,
// a named entry under the ACL's mask, the entries of the groups the account lists put the
// classmate in, a user's own entry before any group's); else it is neither named nor counted. The
// pupil reads, in the groups each row gives; the lists are copies in a mount namespace of the
// reader's own. Where the document's ACL cannot be had (a file system that keeps none, or, as in
// two rows, no /proc to read it through), its mode alone judges, its group bits for the group's
// members. A copy a save makes has one name: a second name of another file, even one of the
// document's owner's, is no copy.
TEST_F(SavingCopiesTest, AFileUnderACopysNameIsNamedOnlyWhereItsOwnerCouldHaveWrittenTheDocument) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as several ordinary users";
  struct Row {
    const char* what;
    gid_t docGroup;         // the document is the pupil's, of this group
    mode_t docMode;
    const char* acl;        // its ACL, or null
    bool lists;             // the classmate has an account in the lists' copies
    bool classmateInClass;  // the lists put the classmate in kClassGroup
    bool pupilInClass;      // the reading pupil's process is in kClassGroup
    bool named;             // the classmate's file is named
    bool secondName = false;  // the file planted is instead a second name of another file of the pupil's
    bool noAcl = false;       // the document's ACL cannot be read (no /proc): its mode judges alone
  };
  const Row rows[] = {
      {"a 0644 document the classmate may not write", kOtherGroup, 0644, nullptr, false, false, false, false},
      {"a 0666 document anyone may write", kOtherGroup, 0666, nullptr, false, false, false, true},
      {"a 0644 document with a named entry letting the classmate write (u:65533:rw-)", kOtherGroup, 0644,
       "u::rw-,u:65533:rw-,g::r--,m::rw-,o::r--", false, false, false, true},
      {"a 0644 document whose named entry for the classmate the mask takes writing from (m::r--)", kOtherGroup, 0644,
       "u::rw-,u:65533:rw-,g::r--,m::r--,o::r--", false, false, false, false},
      {"a group entry letting the class write, the classmate in the class by the lists", kOtherGroup, 0644,
       "u::rw-,g::r--,g:65529:rw-,m::rw-,o::r--", true, true, false, true},
      {"the class the document's own group, g::rw- (0664), the classmate in the class by the lists", kClassGroup, 0664,
       nullptr, true, true, false, true},
      {"a group entry letting the class write, the pupil reading in the class, the classmate not", kOtherGroup, 0644,
       "u::rw-,g::r--,g:65529:rw-,m::rw-,o::r--", true, false, true, false},
      {"the classmate's own read-only entry before the class's entry letting write, the classmate in the class",
       kOtherGroup, 0644, "u::rw-,u:65533:r--,g::r--,g:65529:rw-,m::rw-,o::r--", true, true, false, false},
      {"a second name of another 0666 file of the pupil's, beside a 0666 document", kOtherGroup, 0666, nullptr, false,
       false, false, false, true},
      {"the class the document's own group, 0664, its ACL not to be had, the classmate in the class by the lists",
       kClassGroup, 0664, nullptr, true, true, false, true, false, true},
      {"the class the document's own group, 0644, its ACL not to be had, the classmate in the class by the lists",
       kClassGroup, 0644, nullptr, true, true, false, false, false, true},
  };
  const std::string damaged = std::string(kUnfinishedHead, '\0') + oldText_.substr(kUnfinishedHead);
  std::string skipped;
  int n = 0;
  for (const Row& row : rows) {
    const std::string folder = OwnedFolder(PathOf("planted" + std::to_string(++n)).bytes(), 0, 01777);
    const std::string doc = folder + "/doc.aie", mine = doc + kInPlaceCopySuffix, planted = mine + "2";
    WriteFile(doc, damaged);
    WriteFile(mine, oldText_);
    WriteFile(planted, otherText_);
    const uid_t plantedOwner = row.secondName ? kOtherUser : kClassmate;
    const mode_t plantedMode = row.secondName ? 0666 : 0644;
    if (row.secondName) std::filesystem::create_hard_link(planted, folder + "/another.aie");
    const timespec older[2] = {{1000000, 0}, {1000000, 0}}, newer[2] = {{1000100, 0}, {1000100, 0}};
    if (chown(doc.c_str(), kOtherUser, row.docGroup) != 0 || chmod(doc.c_str(), row.docMode) != 0 ||
        chown(mine.c_str(), kOtherUser, kOtherGroup) != 0 || chmod(mine.c_str(), 0600) != 0 ||
        chown(planted.c_str(), plantedOwner, plantedOwner) != 0 || chmod(planted.c_str(), plantedMode) != 0 ||
        utimensat(AT_FDCWD, mine.c_str(), older, 0) != 0 || utimensat(AT_FDCWD, planted.c_str(), newer, 0) != 0)
      FAIL() << row.what << ": " << strerror(errno);
    try {
      if (row.acl != nullptr) SetAcl(doc, ACL_TYPE_ACCESS, row.acl);
    } catch (const CaseCannotRun& e) {
      JudgeRow(row.what, std::string("skip: ") + e.what() + "\n", skipped);
      continue;
    }
    const std::string scratch = PathOf("accounts" + std::to_string(n)).bytes();
    const std::string report = InChild([&]() -> std::string {
      if (row.lists) {
        const passwd* account = getpwuid(kClassmate);
        const std::string name = account != nullptr ? account->pw_name : "tovelin-classmate";
        const std::string id = std::to_string(kClassmate);
        const std::string user = account != nullptr ? "" : name + ":x:" + id + ":" + id + "::/nonexistent:/usr/sbin/nologin\n";
        const std::string group = "tovelin-class:x:" + std::to_string(kClassGroup) + ":" + (row.classmateInClass ? name : "");
        if (const std::string why = WithAccounts(scratch, user, group + "\n"); !why.empty())
          return "skip: the classmate's account cannot be made: " + why + "\n";
        gid_t groups[64];
        int count = 64;
        const bool listed = getpwnam(name.c_str()) != nullptr &&
                            getgrouplist(name.c_str(), kClassmate, groups, &count) >= 0 &&
                            std::find(groups, groups + count, kClassGroup) != groups + count;
        if (listed != row.classmateInClass)
          return "skip: the system does not read the lists' copies for the classmate's groups\n";
      }
      if (row.noAcl && mount("tovelin-test", "/proc", "tmpfs", 0, "size=16k") != 0)
        return std::string("skip: /proc cannot be hidden here (") + strerror(errno) + ")\n";
      std::vector<gid_t> groups;
      if (row.pupilInClass) groups.push_back(kClassGroup);
      if (!BecomeUser(kOtherUser, kOtherGroup, groups))
        return "skip: could not take the pupil's id (" + std::string(strerror(errno)) + ")\n";
      const Text expected =
          row.named ? RefusalNaming(doc, planted, "\r\n（旁边还有 1 份更早留下的副本。）") : RefusalNaming(doc, mine);
      return RefusedWith(doc, expected, [this] { return Messages(); });
    });
    JudgeRow(row.what, report, skipped);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

// A teacher's document in the teacher's sticky 1777 folder, with an entry that lets a pupil write
// it; a pupil's save of it is cut half-way, and a classmate, who may not write it, then leaves a
// newer file of another document under the next copy's name. The pupil, opening the document, is
// told of the pupil's own copy, which holds the old document whole, and of nothing else.
TEST_F(SavingCopiesTest, APupilsCutSaveOfATeachersDocumentNamesThePupilsCopyNotAClassmatesFile) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as several ordinary users";
  const std::string folder = OwnedFolder(PathOf("teacher").bytes(), kSecondUser, 01777);
  const std::string doc = folder + "/doc.aie", mine = doc + kInPlaceCopySuffix, planted = mine + "2";
  WriteFile(doc, oldText_);
  ASSERT_EQ(chown(doc.c_str(), kSecondUser, kSecondUser), 0) << strerror(errno);
  ASSERT_EQ(chmod(doc.c_str(), 0644), 0) << strerror(errno);
  try {
    SetAcl(doc, ACL_TYPE_ACCESS, "u::rw-,u:65534:rw-,g::r--,m::rw-,o::r--");
  } catch (const CaseCannotRun& e) {
    GTEST_SKIP() << e.what();
  }
  std::string report = AsUser(kOtherUser, kOtherGroup, [&]() -> std::string {
    return Killed(SaveKilledAt(SaveMoment::HalfWrittenInPlace, doc, newDocument_));
  });
  const ChildReport saved = SplitReport(report);
  if (!saved.skip.empty()) GTEST_SKIP() << saved.skip;
  ASSERT_EQ(saved.faults, "");
  ASSERT_EQ(CopiesBeside(doc), std::vector<std::string>{mine}) << "the cut save left no copy under the first name";
  struct stat copy;
  ASSERT_EQ(stat(mine.c_str(), &copy), 0);
  // The classmate's file, a minute newer than the pupil's copy.
  report = AsUser(kThirdUser, kThirdUser, [&]() -> std::string {
    const int fd = open(planted.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return "the classmate cannot plant a file: " + std::string(strerror(errno)) + "\n";
    const bool written = write(fd, otherText_.data(), otherText_.size()) == static_cast<ssize_t>(otherText_.size());
    const timespec later[2] = {{copy.st_mtim.tv_sec + 60, 0}, {copy.st_mtim.tv_sec + 60, 0}};
    const bool dated = futimens(fd, later) == 0;
    close(fd);
    return written && dated ? "" : "the classmate's file was not written and dated\n";
  });
  ASSERT_EQ(report, "");
  report = AsUser(kOtherUser, kOtherGroup, [&]() -> std::string {
    return RefusedWith(doc, RefusalNaming(doc, mine), [this] { return Messages(); }) +
           (ContentOf(mine) == oldText_ ? "" : "the pupil's copy does not hold the old document whole\n");
  });
  EXPECT_EQ(report, "");

  // The classmate links another of the teacher's files, one anyone may write, in under a newer
  // copy's name and touches it: the teacher could have written the document, but the link is a
  // second name, no copy.
  const std::string notes = folder + "/notes.aie", linked = mine + "3";
  WriteFile(notes, otherText_);
  ASSERT_EQ(chown(notes.c_str(), kSecondUser, kSecondUser), 0) << strerror(errno);
  ASSERT_EQ(chmod(notes.c_str(), 0666), 0) << strerror(errno);
  report = AsUser(kThirdUser, kThirdUser, [&]() -> std::string {
    if (link(notes.c_str(), linked.c_str()) != 0)
      return "skip: the classmate may not link the teacher's file here (" + std::string(strerror(errno)) + ")\n";
    return utimensat(AT_FDCWD, linked.c_str(), nullptr, 0) == 0 ? "" : "the classmate cannot touch the link\n";
  });
  if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
  ASSERT_EQ(report, "");
  report = AsUser(kOtherUser, kOtherGroup, [&]() -> std::string {
    return RefusedWith(doc, RefusalNaming(doc, mine), [this] { return Messages(); });
  });
  EXPECT_EQ(report, "") << "with the classmate's link beside it";
}

// A document with two names in one folder, saved through one and cut half-way, opened through the
// other: the refusal names the copy beside the name saved through. Where the second name lies in
// another folder, the refusal says that its copy may lie beside another of its names.
TEST_F(SavingCopiesTest, ACopyBesideAnotherNameOfTheDocumentIsNamed) {
  const struct {
    const char* what;
    const char* second;  // the second name, from the test's folder
  } rows[] = {
      {"a second name in the document's folder", "doc-folder/other.aie"},
      {"a second name in another folder", "elsewhere/other.aie"},
  };
  int n = 0;
  for (const auto& row : rows) {
    const std::string base = PathOf("second-name" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(base + "/doc-folder");
    std::filesystem::create_directories(base + "/elsewhere");
    const std::string doc = base + "/doc-folder/doc.aie", second = base + "/" + row.second;
    WriteFile(doc, oldText_);
    std::filesystem::create_hard_link(doc, second);
    ASSERT_TRUE(SaveKilledAt(SaveMoment::HalfWrittenInPlace, second, newDocument_)) << row.what;
    const std::vector<std::string> copies = CopiesBeside(second);
    ASSERT_EQ(copies.size(), 1u) << row.what;
    const Text elsewhere =
        "\r\n这个文件在别的文件夹里还有名字（硬链接）：如果是通过那个名字保存时被中断的，它保存前的内容在那个名字旁边的副本（名字后面加 .tovelin-copy）里。";
    const Text expected = n == 1 ? RefusalNaming(doc, copies[0])
                                 : "无法打开文件：" + PathForDisplay(FilePath(doc)) + "\r\n它不是本程序的实验文件，或者已经损坏。" + elsewhere;
    EXPECT_EQ(RefusedWith(doc, expected, [this] { return Messages(); }), "") << row.what;
    EXPECT_TRUE(ContentOf(copies[0]) == oldText_) << row.what;
  }
}

// A document with two names in folder a, a link to it in folder b and one beside it in a: a save
// through b's link follows it and, cut half-way, leaves its copy beside the document. Opened through
// the document's name or through either link, the refusal names that copy. A link another user
// planted in a shared folder, which a save does not follow, leads to no copy.
TEST_F(SavingCopiesTest, ACopyIsNamedForADocumentOpenedThroughALink) {
  const std::string base = PathOf("through-links").bytes();
  std::filesystem::create_directories(base + "/a");
  std::filesystem::create_directories(base + "/b");
  const std::string doc = base + "/a/doc.aie";
  WriteFile(doc, oldText_);
  std::filesystem::create_hard_link(doc, base + "/a/other.aie");
  std::filesystem::create_symlink("../a/doc.aie", base + "/b/link.aie");
  std::filesystem::create_symlink("doc.aie", base + "/a/same.aie");
  ASSERT_TRUE(SaveKilledAt(SaveMoment::HalfWrittenInPlace, base + "/b/link.aie", newDocument_));
  const std::vector<std::string> copies = CopiesBeside(doc);
  ASSERT_EQ(copies.size(), 1u) << Listed(NamesIn(base + "/a"));
  EXPECT_TRUE(ContentOf(copies[0]) == oldText_);
  for (const char* opened : {"a/doc.aie", "b/link.aie", "a/same.aie"}) {
    const std::string path = base + "/" + opened;
    EXPECT_EQ(RefusedWith(path, RefusalNaming(path, copies[0]), [this] { return Messages(); }), "") << opened;
  }
  if (getuid() != 0) return;
  const std::string shared = OwnedFolder(base + "/shared", 0, 01777);
  PlantLink("../a/doc.aie", shared + "/planted.aie", kSecondUser);
  const std::string planted = shared + "/planted.aie";
  EXPECT_EQ(RefusedWith(planted,
                        "无法打开文件：" + PathForDisplay(FilePath(planted)) + "\r\n它不是本程序的实验文件，或者已经损坏。",
                        [this] { return Messages(); }),
            "")
      << "a link another user planted in a shared folder";
}

// Two cut saves in a row of a teacher's 0666 document in the teacher's 1777 folder: a classmate's,
// then a pupil's of the document so left unfinished. The second makes no copy of what holds no
// document, so every reader, the classmate, the pupil, who cannot read the classmate's copy, and
// the teacher, is pointed at the classmate's whole copy and no other.
TEST_F(SavingCopiesTest, AfterTwoCutSavesEveryReaderIsPointedAtTheWholeCopy) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as several ordinary users";
  const std::string folder = OwnedFolder(PathOf("twice-cut-shared").bytes(), kSecondUser, 01777);
  const std::string doc = folder + "/doc.aie";
  WriteFile(doc, oldText_);
  ASSERT_EQ(chown(doc.c_str(), kSecondUser, kSecondUser), 0) << strerror(errno);
  ASSERT_EQ(chmod(doc.c_str(), 0666), 0) << strerror(errno);
  if (const Acl own(acl_from_mode(0666)); acl_set_file(doc.c_str(), ACL_TYPE_ACCESS, own.get()) != 0)
    GTEST_SKIP() << "the file system here keeps no ACLs, so the teacher cannot read the classmate's copy";
  std::string report = AsUser(kThirdUser, kThirdUser, [&]() -> std::string {
    return Killed(SaveKilledAt(SaveMoment::HalfWrittenInPlace, doc, newDocument_));
  });
  if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
  ASSERT_EQ(report, "");
  const std::vector<std::string> wholeOne = CopiesBeside(doc);
  ASSERT_EQ(wholeOne.size(), 1u);
  const std::vector<uint8_t> another(otherText_.begin(), otherText_.end());
  report = AsUser(kOtherUser, kOtherGroup, [&]() -> std::string {
    return Killed(SaveKilledAt(SaveMoment::HalfWrittenInPlace, doc, another));
  });
  ASSERT_EQ(report, "");
  EXPECT_EQ(CopiesBeside(doc), wholeOne) << "the pupil's save copied the unfinished document";
  EXPECT_TRUE(ContentOf(wholeOne[0]) == oldText_);
  const Text whose = "\r\n这个副本属于用户 " + UserNameForDisplay(kThirdUser) +
                     "，你没有权限读取它：请这个用户或者管理员把它复制回来。";
  const struct {
    const char* who;
    uid_t uid;
    Text after;
  } readers[] = {{"the classmate", kThirdUser, Text()}, {"the pupil", kOtherUser, whose}, {"the teacher", kSecondUser, Text()}};
  for (const auto& reader : readers)
    EXPECT_EQ(AsUser(reader.uid, reader.uid, [&]() -> std::string {
                return RefusedWith(doc, RefusalNaming(doc, wholeOne[0], reader.after), [this] { return Messages(); });
              }),
              "")
        << "opened by " << reader.who;
}

// A pupil's save of a teacher's document in the teacher's sticky 1777 folder is cut half-way. The
// teacher, opening the document, is told of the pupil's copy, can read it and finds the old
// document whole in it, and the docs' way back, taken by the teacher (the copy copied back with
// cp, then removed: the folder is the teacher's), gives the teacher's document back whole, its
// owner, mode and ACL as before. Where the teacher cannot read the copy (made the pupil's alone
// before the teacher opens), the refusal says whose it is, and that user takes the way back.
TEST_F(SavingCopiesTest, TheDocumentsOwnerCanTakeTheWayBackFromAnotherUsersCopy) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as several ordinary users";
  struct Row {
    const char* what;
    mode_t docMode;
    const char* acl;   // the document's ACL, or null
    bool copyPrivate;  // the copy made 0600 with no ACL before the teacher opens the document
  };
  const Row rows[] = {
      {"a 0666 document", 0666, nullptr, false},
      {"a 0644 document with an entry letting the pupil write (u:65534:rw-)", 0644,
       "u::rw-,u:65534:rw-,g::r--,m::rw-,o::r--", false},
      {"a 0644 document with an entry letting the pupil write, its copy the pupil's alone", 0644,
       "u::rw-,u:65534:rw-,g::r--,m::rw-,o::r--", true},
  };
  std::string skipped;
  int n = 0;
  for (const Row& row : rows) {
    const std::string folder = OwnedFolder(PathOf("way-back" + std::to_string(++n)).bytes(), kSecondUser, 01777);
    const std::string doc = folder + "/doc.aie";
    WriteFile(doc, oldText_);
    if (chown(doc.c_str(), kSecondUser, kSecondUser) != 0 || chmod(doc.c_str(), row.docMode) != 0)
      FAIL() << row.what << ": " << strerror(errno);
    try {
      if (row.acl != nullptr) SetAcl(doc, ACL_TYPE_ACCESS, row.acl);
    } catch (const CaseCannotRun& e) {
      JudgeRow(row.what, std::string("skip: ") + e.what() + "\n", skipped);
      continue;
    }
    // The copy is the teacher's to read only where the file system keeps ACLs: a document without
    // entries has the ACL its mode gives set, as a probe.
    if (const Acl own(acl_from_mode(row.docMode));
        row.acl == nullptr && acl_set_file(doc.c_str(), ACL_TYPE_ACCESS, own.get()) != 0) {
      JudgeRow(row.what, "skip: the file system here keeps no ACLs, so the copy is its saver's alone\n", skipped);
      continue;
    }
    const std::string before = OwnershipOf(doc);
    std::string report = AsUser(kOtherUser, kOtherGroup, [&]() -> std::string {
      return Killed(SaveKilledAt(SaveMoment::HalfWrittenInPlace, doc, newDocument_));
    });
    if (report.rfind("skip: ", 0) == 0) {
      JudgeRow(row.what, report, skipped);
      continue;
    }
    const std::vector<std::string> copies = CopiesBeside(doc);
    if (copies.size() != 1) {
      JudgeRow(row.what, report + "the cut save left " + std::to_string(copies.size()) + " copies\n", skipped);
      continue;
    }
    const std::string copy = copies[0];
    if (row.copyPrivate) {
      SetAcl(copy, ACL_TYPE_ACCESS, "u::rw-,g::---,o::---");
      chmod(copy.c_str(), 0600);
    }
    report += AsUser(kSecondUser, kSecondUser, [&]() -> std::string {
      const Text whose = row.copyPrivate ? "\r\n这个副本属于用户 " + UserNameForDisplay(kOtherUser) +
                                               "，你没有权限读取它：请这个用户或者管理员把它复制回来。"
                                         : Text();
      std::string out = RefusedWith(doc, RefusalNaming(doc, copy, whose), [this] { return Messages(); });
      if (row.copyPrivate) return out;
      if (ContentOf(copy) != oldText_) out += "the teacher does not read the old document whole in the copy\n";
      if (const int status = RunProgram({"cp", copy, doc}); status != 0)
        return out + "the teacher's cp ended with status " + std::to_string(status) + "\n";
      // -f: where the tests run on a terminal, rm would ask before removing a file the user may
      // not write.
      if (const int status = RunProgram({"rm", "-f", copy}); status != 0)
        out += "the teacher's rm ended with status " + std::to_string(status) + "\n";
      return out;
    });
    if (row.copyPrivate)
      report += AsUser(kOtherUser, kOtherGroup, [&]() -> std::string {
        if (const int status = RunProgram({"cp", copy, doc}); status != 0)
          return "the pupil's cp ended with status " + std::to_string(status) + "\n";
        return RunProgram({"rm", "-f", copy}) == 0 ? "" : "the pupil cannot remove the copy\n";
      });
    DocumentContents read;
    if (ContentOf(doc) != oldText_ || !ReadDocumentFile(kExperimentDocument, FilePath(doc), read))
      report += "the way back did not give the old document back whole\n";
    if (OwnershipOf(doc) != before) report += "was " + before + ", is " + OwnershipOf(doc) + "\n";
    if (NamesIn(folder) != std::set<std::string>{"doc.aie"}) report += "the folder holds " + Listed(NamesIn(folder)) + "\n";
    JudgeRow(row.what, report, skipped);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

}  // namespace

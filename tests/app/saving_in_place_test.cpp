// Saves that write a file in place: another user's file, one of a group the user cannot give and
// one with several names keep their owner, group, mode, ACL and every name, beside a copy of
// their old content while they are written.

#include <sys/inotify.h>
#include <sys/statvfs.h>

#include "saving_calls.h"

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
        // The copy stands whole before the file is touched: the user's, which the file's owner
        // alone may read besides (where the file system keeps ACLs).
        struct stat info;
        const std::string has = WhatTheFileHas(copy);
        if (stat(copy.c_str(), &info) != 0 || info.st_uid != kOtherUser ||
            (has != "mode 0640, g::---,m::r--,o::---,u:65533:r--,u::rw-" && has != "mode 0600, no ACLs"))
          out += "the copy is not the user's with a read entry for the file's owner alone: " + has + "\n";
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


// Saves in place cut at each of their moments (while the copy is filled, once it is made, half-way
// through writing the file, once the file is written), of a file with a second name and of a
// teacher's document with an entry that lets a pupil write it (another user's, root only): any copy the user can see
// holds the old content whole, and the docs' way back leaves the document whole (the old one, or
// the new one once it was written), its names one file, its owner and mode as they were, and
// nothing beside it.
TEST_F(SavingTest, ASaveInPlaceCutAtAnyMomentLeavesAWholeCopyAndTheWayBackAWholeDocument) {
  BuildExperiment();
  const std::vector<uint8_t> oldDocument = EncipherDocument(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument)));
  for (int i = 0; i < 10; ++i) Place(kKindLamp, 100 + 60 * i, 400);
  const std::vector<uint8_t> newDocument = EncipherDocument(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument)));
  const std::string oldText(oldDocument.begin(), oldDocument.end()), newText(newDocument.begin(), newDocument.end());
  const bool root = getuid() == 0;
  struct Way {
    const char* what;
    bool teacher;  // a teacher's document in a shared 0777 folder, saved by a pupil; else two names
  };
  const Way ways[] = {{"a file with a second name", false}, {"a teacher's document a pupil may write", true}};
  std::string skipped;
  int n = 0;
  for (const Way& way : ways) {
    for (const SaveMoment moment :
         {SaveMoment::CopyHalfFilled, SaveMoment::CopyMade, SaveMoment::HalfWrittenInPlace, SaveMoment::WrittenInPlace}) {
      const std::string what = std::string(way.what) + ", cut " + MomentName(moment);
      if (way.teacher && !root) {
        skipped += what + ": only root may act as two ordinary users\n";
        continue;
      }
      const std::string folder = PathOf("cut" + std::to_string(++n)).bytes();
      if (way.teacher) OwnedFolder(folder, 0, 0777);
      else std::filesystem::create_directories(folder);
      const std::string doc = folder + "/doc.aie";
      WriteFile(doc, oldText);
      std::set<std::string> names = {"doc.aie"};
      if (way.teacher) {
        // The teacher's own, with an entry that lets the pupil write it; open to everyone where the
        // file system keeps no ACLs.
        if (chown(doc.c_str(), kSecondUser, kSecondUser) != 0 || chmod(doc.c_str(), 0600) != 0) FAIL() << strerror(errno);
        try {
          SetAcl(doc, ACL_TYPE_ACCESS, "u::rw-,u:65534:rw-,g::---,m::rw-,o::---");
        } catch (const CaseCannotRun&) {
          chmod(doc.c_str(), 0666);
        }
      } else {
        std::filesystem::create_hard_link(doc, folder + "/other.aie");
        names.insert("other.aie");
      }
      const std::string before = OwnershipOf(doc);
      const auto saver = [&]() -> std::string {
        const ::testing::AssertionResult killed = SaveKilledAt(moment, doc, newDocument);
        if (!killed) return std::string(killed.message()) + "\n";
        std::string out;
        for (const std::string& copy : CopiesBeside(doc))
          if (ContentOf(copy) != oldText)
            out += "the copy " + FileNameOfPath(FilePath(copy)).bytes() + " holds " +
                   std::to_string(ContentOf(copy).size()) + " bytes, not the old content whole\n";
        return out + TakeTheWayBack(doc, [&] {
                 DocumentContents read;
                 return ReadDocumentFile(kExperimentDocument, FilePath(doc), read);
               });
      };
      std::string report = way.teacher ? AsUser(kOtherUser, kOtherGroup, saver) : InChild(saver);
      if (report.rfind("skip: ", 0) == 0) {
        JudgeRow(what, report, skipped);
        continue;
      }
      const std::string& expected = moment == SaveMoment::WrittenInPlace ? newText : oldText;
      if (ContentOf(doc) != expected)
        report += std::string("the document is ") +
                  (ContentOf(doc) == oldText ? "the old one" : ContentOf(doc) == newText ? "the new one" : "damaged") +
                  " after the way back\n";
      if (OwnershipOf(doc) != before) report += "was " + before + ", is " + OwnershipOf(doc) + "\n";
      if (!way.teacher && ContentOf(folder + "/other.aie") != ContentOf(doc)) report += "the names are two files\n";
      if (NamesIn(folder) != names) report += "the folder holds " + Listed(NamesIn(folder)) + "\n";
      JudgeRow(what, report, skipped);
    }
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

// What a user finds after a save in place of the experiment document doc (with a second name,
// other.aie, beside it) was cut, before and after taking the docs' way back: opened, the document
// is the old one or the new one whole, or it is refused as damaged with a message that names the
// one copy beside it; every copy holds the old document whole; and the way back leaves the old or
// the new document whole under both names, with nothing else in the folder. Empty, or what failed.
std::string WhatACutSaveLeaves(const std::string& doc, const std::string& oldText, const std::string& newText,
                               const std::function<std::vector<DialogRecord>()>& messages) {
  std::string out;
  const auto whole = [&] { return ContentOf(doc) == oldText || ContentOf(doc) == newText; };
  DocumentContents read;
  DocumentRefusal why = DocumentRefusal::None;
  const bool opens = ReadDocumentFile(kExperimentDocument, FilePath(doc), read, &why);
  if (opens && !whole()) out += "it opens as neither the old nor the new document, a mix of the two\n";
  if (!opens && why != DocumentRefusal::Damaged) out += "it is refused, but not as damaged\n";
  const std::vector<std::string> copies = CopiesBeside(doc);
  for (const std::string& copy : copies)
    if (ContentOf(copy) != oldText)
      out += "the copy " + FileNameOfPath(FilePath(copy)).bytes() + " holds " + std::to_string(ContentOf(copy).size()) +
             " bytes, not the old document whole\n";
  if (!opens && copies.size() == 1) {
    // The open dialog lists documents only: the refusal is where the user learns of the copy.
    OpenDocumentFile(kExperimentDocument, FilePath(doc));
    const Text expected = "无法打开文件：" + PathForDisplay(FilePath(doc)) +
                          "\r\n它不是本程序的实验文件，或者已经损坏。\r\n在原处保存它时被中断了，它保存前的全部内容在旁边的这个副本里：\r\n" +
                          PathForDisplay(FilePath(copies[0])) +
                          "\r\n把副本的内容复制回这个文件，再删除副本，就能找回原来的文档。";
    const std::vector<DialogRecord> shown = messages();
    if (shown.empty() || shown.back().text != expected)
      out += "the refusal is \"" + (shown.empty() ? std::string() : Cp936ToUtf8(shown.back().text)) +
             "\", not one naming the copy\n";
  }
  out += TakeTheWayBack(doc, [&] { return opens; });
  if (!whole()) out += "the document is damaged after the way back\n";
  const std::string folder = FolderOfPath(FilePath(doc)).bytes();
  struct stat one, two;
  if (stat(doc.c_str(), &one) != 0 || stat((folder + "/other.aie").c_str(), &two) != 0 || one.st_ino != two.st_ino)
    out += "the names are two files\n";
  if (NamesIn(folder) != std::set<std::string>{"doc.aie", "other.aie"}) out += "the folder holds " + Listed(NamesIn(folder)) + "\n";
  return out;
}

// Where a save in place is cut in the file it writes over: killed as a kill stops a large write,
// between two pages, after 8 bytes, one page, two pages, 64 KiB, half-way and a page before the end
// of the `size` bytes written into the file, by the save or by the put-back.
struct InPlaceCut {
  const char* what;
  size_t after;  // bytes written into the file
};
std::vector<InPlaceCut> InPlaceCuts(size_t size) {
  return {{"after 8 bytes", 8},   {"after one page", 4096}, {"after two pages", 8192},
          {"after 64 KiB", 65536}, {"half-way", size / 2},   {"a page before the end", size - 4096}};
}

// A save of bytes over path (the file `inode`) killed once `after` bytes are written into the file:
// by the save itself, or, with putBack, by the put-back of the old content after a write that
// failed half-way (SaveCutBy).
::testing::AssertionResult SaveCutInPlace(const std::string& path, ino_t inode, const std::vector<uint8_t>& bytes,
                                          bool putBack, size_t after) {
  return SaveCutBy(
      [putBack, inode, after] {
        if (!putBack) return KillAfterBytesWrittenInto(inode, after);
        // The write fails right after this moment, and the put-back begins.
        SimulateWriteFailureForTests(ENOSPC);
        SetSaveMomentHookForTests([inode, after](SaveMoment now) {
          if (now == SaveMoment::HalfWrittenInPlace) KillAfterBytesWrittenInto(inode, after);
        });
      },
      path, bytes);
}

// A document saved in place over one of the same length (every part moved: each record keeps its
// length, so the old and the new have the same frame, and each block deciphers on its own), killed
// as a kill stops a large write, between two pages: after 8 bytes, one page, two pages, 64 KiB,
// half-way and a page before the end of what the save writes into the file, and at those points of
// the put-back of the old content after a write that failed. However it was cut, it is never
// opened as a mix of the two (WhatACutSaveLeaves).
TEST_F(SavingTest, ASameLengthDocumentCutWhileWrittenInPlaceIsRefusedUntilWhole) {
  for (int i = 0; i < 2000; ++i) Place(kKindResistor, 1000 + (i % 40) * 50, 1000 + (i / 40) * 50);
  const std::vector<uint8_t> oldDocument = EncipherDocument(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument)));
  for (Component& part : S().Experiment.EditParts()) {
    part.x += 1000;
    part.y += 1000;
  }
  const std::vector<uint8_t> newDocument = EncipherDocument(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument)));
  const std::string oldText(oldDocument.begin(), oldDocument.end()), newText(newDocument.begin(), newDocument.end());
  ASSERT_EQ(oldText.size(), newText.size()) << "the two documents are not of the same length";
  ASSERT_GT(oldText.size(), size_t{2} << 16) << "too short for its cuts";
  const size_t size = oldText.size();
  int n = 0;
  for (const bool putBack : {false, true}) {
    for (const InPlaceCut& cut : InPlaceCuts(size)) {
      const std::string what = std::string(putBack ? "the put-back after a failed write cut " : "the save cut ") + cut.what;
      const std::string folder = PathOf("same-length" + std::to_string(++n)).bytes();
      std::filesystem::create_directories(folder);
      const std::string doc = folder + "/doc.aie";
      WriteFile(doc, oldText);
      std::filesystem::create_hard_link(doc, folder + "/other.aie");
      struct stat info;
      ASSERT_EQ(stat(doc.c_str(), &info), 0);
      EXPECT_TRUE(SaveCutInPlace(doc, info.st_ino, newDocument, putBack, cut.after)) << what;
      EXPECT_EQ(WhatACutSaveLeaves(doc, oldText, newText, [this] { return Messages(); }), "") << what;
    }
  }
}

// A picture is saved as a document is, in place where it has a second name, but its size is
// whatever its width and height make it, no multiple of the blocks a document is enciphered in:
// 150,001 bytes over 150,001. Cut at the same points, in the save and in the put-back, it is the
// old or the new picture whole, or it starts with the zero head beside one copy that holds the old
// picture whole; and the docs' way back for a picture (the copy copied back over it with cp, then
// removed) gives the old picture whole under both names, nothing else beside them.
TEST_F(SavingTest, APictureCutWhileWrittenInPlaceIsLeftUnfinishedBesideItsWholeCopy) {
  constexpr size_t kSize = 150001;
  std::mt19937 random(17);
  std::string oldPicture(kSize, '\0'), newPicture(kSize, '\0');
  for (size_t i = 0; i < kSize; ++i) {
    oldPicture[i] = static_cast<char>(random());
    newPicture[i] = static_cast<char>(oldPicture[i] ^ 0x5A);  // differs from the old one in every byte
  }
  oldPicture.replace(0, 2, "BM");
  newPicture.replace(0, 2, "BM");
  const std::vector<uint8_t> newBytes(newPicture.begin(), newPicture.end());
  const std::string zeros(kUnfinishedHead, '\0');
  int n = 0;
  for (const bool putBack : {false, true}) {
    for (const InPlaceCut& cut : InPlaceCuts(kSize)) {
      const std::string what = std::string(putBack ? "the put-back after a failed write cut " : "the save cut ") + cut.what;
      const std::string folder = PathOf("picture-cut" + std::to_string(++n)).bytes();
      std::filesystem::create_directories(folder);
      const std::string picture = folder + "/picture.bmp", other = folder + "/other.bmp";
      WriteFile(picture, oldPicture);
      std::filesystem::create_hard_link(picture, other);
      struct stat info;
      ASSERT_EQ(stat(picture.c_str(), &info), 0);
      EXPECT_TRUE(SaveCutInPlace(picture, info.st_ino, newBytes, putBack, cut.after)) << what;
      std::string report;
      const std::string left = ContentOf(picture);
      const bool unfinished = left.compare(0, kUnfinishedHead, zeros) == 0;
      if (!unfinished && left != oldPicture && left != newPicture)
        report += "the picture is neither the old nor the new one whole, nor does it start unfinished: a mix of the two\n";
      const std::vector<std::string> copies = CopiesBeside(picture);
      for (const std::string& copy : copies)
        if (ContentOf(copy) != oldPicture)
          report += "the copy " + FileNameOfPath(FilePath(copy)).bytes() + " holds " +
                    std::to_string(ContentOf(copy).size()) + " bytes, not the old picture whole\n";
      if (unfinished && copies.size() != 1)
        report += "the unfinished picture lies beside " + std::to_string(copies.size()) + " copies\n";
      // The way back for a picture: a copy beside it is copied back over it, then removed.
      if (copies.size() == 1)
        if (const int status = RunProgram({"cp", copies[0], picture}); status != 0)
          report += "cp ended with status " + std::to_string(status) + "\n";
      for (const std::string& copy : copies)
        if (unlink(copy.c_str()) != 0) report += "the copy cannot be removed: " + std::string(strerror(errno)) + "\n";
      if (!copies.empty() && (ContentOf(picture) != oldPicture || ContentOf(other) != oldPicture))
        report += "the way back did not give the old picture whole under both names\n";
      struct stat one, two;
      if (stat(picture.c_str(), &one) != 0 || stat(other.c_str(), &two) != 0 || one.st_ino != two.st_ino)
        report += "the names are two files\n";
      if (NamesIn(folder) != std::set<std::string>{"picture.bmp", "other.bmp"})
        report += "the folder holds " + Listed(NamesIn(folder)) + "\n";
      EXPECT_EQ(report, "") << what;
    }
  }
}

// The kernel's copy answers 0 before a file's end on some file systems, at the start or part-way,
// and a read may stop short as well. A save in place of a 100,000-byte file with two names then
// goes on by the buffer and is saved whole; where the copy still comes out short, no byte of the
// file is written; and where the old content is put back after a failed write, it is put back
// whole, or, where it cannot be, the copy stays, whole, and the result names it.
TEST_F(SavingTest, ACopyThatStopsShortIsNeverTakenForAWholeOne) {
  struct Row {
    const char* what;
    bool writeFails;              // the write fails half-way (a full disk), and the old content is put back
    bool inPutBack;               // the copies stop short only once the copy beside is made
    std::optional<off_t> kernel;  // where the kernel's copy stops
    std::optional<off_t> reads;   // where reads stop
    int cause;
    bool copyKept;
  };
  const Row rows[] = {
      {"the kernel's copy answers 0 at the start", false, false, 0, std::nullopt, 0, false},
      {"the kernel's copy answers 0 after 4 KiB while the copy is filled", false, false, 4096, std::nullopt, 0, false},
      {"the kernel's copy and reads stop after 4 KiB while the copy is filled: no write begins", false, false, 4096,
       4096, EIO, false},
      {"the put-back's kernel copy answers 0 after 4 KiB", true, true, 4096, std::nullopt, ENOSPC, false},
      {"the put-back's kernel copy and reads stop after 4 KiB: the copy is kept", true, true, 4096, 4096, ENOSPC, true},
  };
  std::mt19937 random(7);
  std::string oldText(100000, '\0');
  for (char& c : oldText) c = static_cast<char>('a' + random() % 26);
  const std::string saved(3000, 's');
  int n = 0;
  for (const Row& row : rows) {
    const std::string folder = PathOf("short" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder);
    const std::string doc = folder + "/doc.aie";
    WriteFile(doc, oldText);
    std::filesystem::create_hard_link(doc, folder + "/other.aie");
    bool writing = false;
    SetSaveMomentHookForTests([&](SaveMoment now) {
      if (now == SaveMoment::HalfWrittenInPlace) writing = true;
      if (now != SaveMoment::CopyMade) return;
      KernelCopyStopsAt(row.inPutBack ? row.kernel : std::nullopt);
      ReadsStopAt(row.inPutBack ? row.reads : std::nullopt);
    });
    KernelCopyStopsAt(row.inPutBack ? std::nullopt : row.kernel);
    ReadsStopAt(row.inPutBack ? std::nullopt : row.reads);
    if (row.writeFails) SimulateWriteFailureForTests(ENOSPC);
    const FileResult result = WriteWholeFile(FilePath(doc), std::vector<uint8_t>(saved.begin(), saved.end()));
    KernelCopyStopsAt(std::nullopt);
    ReadsStopAt(std::nullopt);
    SimulateWriteFailureForTests(0);
    SetSaveMomentHookForTests({});
    EXPECT_EQ(result.error, row.cause) << row.what << ": " << Cp936ToUtf8(FileErrorText(result.error));
    const std::string expected = row.cause == 0 ? saved : oldText;
    std::set<std::string> names = {"doc.aie", "other.aie"};
    if (row.copyKept) {
      const std::string copy = doc + kInPlaceCopySuffix;
      names.insert(FileNameOfPath(FilePath(copy)).bytes());
      EXPECT_EQ(result.keptCopy, FilePath(copy)) << row.what;
      EXPECT_TRUE(ContentOf(copy) == oldText) << row.what << ": the copy does not hold the old content whole";
      EXPECT_EQ(ContentOf(doc).substr(0, kUnfinishedHead), std::string(kUnfinishedHead, '\0'))
          << row.what << ": the damaged file does not start as one a reader refuses";
    } else {
      EXPECT_TRUE(result.keptCopy.empty()) << row.what;
      EXPECT_TRUE(ContentOf(doc) == expected) << row.what << ": the file holds " << ContentOf(doc).size() << " bytes, not "
                                              << (row.cause == 0 ? "the document" : "its old content") << " whole";
    }
    EXPECT_EQ(ContentOf(folder + "/other.aie"), ContentOf(doc)) << row.what << ": the names are two files";
    EXPECT_EQ(NamesIn(folder), names) << row.what;
    if (row.cause == EIO) {
      EXPECT_FALSE(writing) << row.what << ": the file was written beside a short copy";
    }
  }
}

// The copies a save in place left beside a document are found by the names it gives them, the
// newest first, so that a refusal names the right one; other names that look alike are not.
TEST_F(SavingTest, TheCopiesBesideADocumentAreFoundByTheNamesSavesGiveThem) {
  const std::string folder = PathOf("copies").bytes();
  std::filesystem::create_directories(folder);
  const std::string longName = std::string(250, 'l');  // its copies are named after its first 242 bytes
  const std::string longCopy = longName.substr(0, 255 - std::string(kInPlaceCopySuffix).size()) + kInPlaceCopySuffix;
  struct Row {
    std::string name;
    bool found;
  };
  const Row rows[] = {
      {"doc.aie.tovelin-copy", true},          {"doc.aie.tovelin-copy2", true},
      {"doc.aie.tovelin-copy999", true},       {"doc.aie.tovelin-copy-Ab3xY9", true},
      {"doc.aie.tovelin-copy1", false},        {"doc.aie.tovelin-copy02", false},
      {"doc.aie.tovelin-copy1000", false},     {"doc.aie.tovelin-copyX", false},
      {"doc.aie.tovelin-copy-Ab3", false},     {"other.aie.tovelin-copy", false},
      {"doc.aie.tovelin-copy.aie", false},     {"do.aie.tovelin-copy", false},
  };
  // The documents themselves: a copy is judged by whether its owner could have written them.
  WriteFile(folder + "/doc.aie", kOldContent);
  WriteFile(folder + "/" + longName, kOldContent);
  std::vector<std::string> expected;
  int age = 0;
  for (const Row& row : rows) {
    WriteFile(folder + "/" + row.name, kOldContent);
    // Each older than the one before: the first is the newest.
    const timespec when[2] = {{1000000 - ++age, 0}, {1000000 - age, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (folder + "/" + row.name).c_str(), when, 0), 0);
    if (row.found) expected.push_back(folder + "/" + row.name);
  }
  // Something else under a copy's name: a folder, and a link to a copy.
  std::filesystem::create_directory(folder + "/doc.aie.tovelin-copy3");
  std::filesystem::create_symlink("doc.aie.tovelin-copy", folder + "/doc.aie.tovelin-copy4");
  WriteFile(folder + "/" + longCopy, kOldContent);
  std::vector<std::string> found;
  for (const InPlaceCopy& copy : InPlaceCopiesOf(FilePath(folder + "/doc.aie"))) found.push_back(copy.path.bytes());
  EXPECT_EQ(found, expected);
  const std::vector<InPlaceCopy> longOnes = InPlaceCopiesOf(FilePath(folder + "/" + longName));
  ASSERT_EQ(longOnes.size(), 1u) << "a long name's shortened copy";
  EXPECT_EQ(longOnes[0].path, FilePath(folder + "/" + longCopy)) << "a long name's shortened copy";
  EXPECT_TRUE(InPlaceCopiesOf(FilePath(folder + "/none.aie")).empty());
}

// Whether the file holds exactly the content, compared a block at a time.
bool FileHolds(const std::string& path, const std::string& content) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  static char block[1 << 20];
  size_t at = 0;
  bool same = true;
  for (ssize_t n; same && (n = read(fd, block, sizeof block)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    same = n > 0 && at + static_cast<size_t>(n) <= content.size() && memcmp(block, content.data() + at, n) == 0;
    if (same) at += static_cast<size_t>(n);
  }
  close(fd);
  return same && at == content.size();
}

// A watcher on the folder kills the save the moment a copy's name appears in it (a large file with
// two names, on a tmpfs of the test's own where it can), every round: every copy anyone can see
// then holds the old content whole, so the docs' way back always leaves the document old or new,
// whole.
TEST_F(SavingTest, ASaveKilledAsItsCopyAppearsLeavesThatCopyWhole) {
  constexpr int kRounds = 10;
  constexpr size_t kSize = size_t{32} << 20;
  const std::string folder = PathOf("watched").bytes();
  std::filesystem::create_directories(folder);
  const std::string report = InChild([&]() -> std::string {
    std::string out;
    if (getuid() == 0 &&
        (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
         mount("tovelin-test", folder.c_str(), "tmpfs", 0, "size=200m,mode=0755") != 0))
      out += "note: no tmpfs of its own (" + std::string(strerror(errno)) + "), the test's folder instead\n";
    std::mt19937_64 random(13);
    std::string oldText(kSize, '\0'), newText(kSize, '\0');
    for (size_t i = 0; i < kSize; i += 8) {
      const uint64_t word = random();
      memcpy(&oldText[i], &word, 8);
      const uint64_t flipped = word ^ 0x5A5A5A5A5A5A5A5Aull;
      memcpy(&newText[i], &flipped, 8);
    }
    const std::vector<uint8_t> newBytes(newText.begin(), newText.end());
    const std::string doc = folder + "/doc.aie", other = folder + "/other.aie";
    WriteFile(doc, oldText);
    std::filesystem::create_hard_link(doc, other);
    const auto whole = [&] { return FileHolds(doc, oldText) || FileHolds(doc, newText); };
    int cut = 0;
    for (int round = 0; round < kRounds; ++round) {
      const std::string at = "round " + std::to_string(round) + ": ";
      if (!FileHolds(doc, oldText)) WriteFile(doc, oldText);  // in place: both names
      const int watch = inotify_init1(IN_CLOEXEC);
      if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
        return "skip: no inotify watch on the folder (" + std::string(strerror(errno)) + ")\n";
      std::fflush(nullptr);
      const pid_t saver = fork();
      if (saver == 0) {
        // Held once the copy is made, so that the kill always lands before the file is written,
        // wherever in the naming of the copy it lands.
        SetSaveMomentHookForTests([](SaveMoment now) {
          while (now == SaveMoment::CopyMade) pause();
        });
        WriteWholeFile(FilePath(doc), newBytes);
        _exit(0);
      }
      // Waits for the copy's name, however long the save takes to get there: a generous limit
      // only tells a save that never names it from a slow machine.
      bool seen = false;
      alignas(inotify_event) char events[4096];
      const time_t started = time(nullptr);
      while (!seen) {
        pollfd ready = {watch, POLLIN, 0};
        if (poll(&ready, 1, 100) == 0) {
          int status;
          if (waitpid(saver, &status, WNOHANG) == saver) break;  // done without a copy seen
          if (time(nullptr) - started > 600) {
            out += at + "no copy's name appeared in ten minutes\n";
            kill(saver, SIGKILL);
            break;
          }
          continue;
        }
        const ssize_t got = read(watch, events, sizeof events);
        for (ssize_t i = 0; i < got;) {
          const auto* event = reinterpret_cast<const inotify_event*>(events + i);
          if (event->len > 0 && std::string(event->name).find(kInPlaceCopySuffix) != std::string::npos) seen = true;
          i += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
      }
      if (seen) kill(saver, SIGKILL);
      close(watch);
      int status = 0;
      while (waitpid(saver, &status, 0) < 0 && errno == EINTR) {
      }
      if (seen && WIFSIGNALED(status)) ++cut;
      for (const std::string& copy : CopiesBeside(doc))
        if (!FileHolds(copy, oldText))
          out += at + "a copy holds " + std::to_string(ContentOf(copy).size()) + " bytes, not the old content whole\n";
      out += TakeTheWayBack(doc, whole);
      if (!whole()) out += at + "the document is damaged after the way back\n";
      struct stat one, two;
      if (stat(doc.c_str(), &one) != 0 || stat(other.c_str(), &two) != 0 || one.st_ino != two.st_ino)
        out += at + "the names are two files\n";
      if (NamesIn(folder) != std::set<std::string>{"doc.aie", "other.aie"})
        out += at + "the folder holds " + Listed(NamesIn(folder)) + "\n";
    }
    if (cut != kRounds) out += std::to_string(cut) + " of " + std::to_string(kRounds) + " saves were killed as their copy appeared\n";
    return out;
  });
  const ChildReport judged = SplitReport(report);
  if (!judged.skip.empty()) GTEST_SKIP() << judged.skip;
  EXPECT_EQ(judged.faults, "");
}

// Where writing the file fails and putting its old content back fails too, the file is half new,
// half old: the user is told so, with the name of the copy that holds the old content whole, which
// stays; the experiment stays unsaved, and the docs' way back gives the old document back.
TEST_F(SavingTest, AFailedPutBackKeepsTheCopyAndTellsTheUserWhereTheOldDocumentIs) {
  BuildExperiment();
  const std::vector<uint8_t> oldDocument = EncipherDocument(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument)));
  const std::string oldText(oldDocument.begin(), oldDocument.end());
  for (int i = 0; i < 10; ++i) Place(kKindLamp, 100 + 60 * i, 400);
  const std::string folder = PathOf("put-back").bytes();
  std::filesystem::create_directories(folder);
  const std::string doc = folder + "/doc.aie";
  WriteFile(doc, oldText);
  std::filesystem::create_hard_link(doc, folder + "/other.aie");
  SimulateWriteFailureForTests(ENOSPC);
  SimulatePutBackFailureForTests(EIO);
  EXPECT_FALSE(SaveDocumentFile(kExperimentDocument, FilePath(doc)));
  SimulatePutBackFailureForTests(0);
  const std::string copy = doc + kInPlaceCopySuffix;
  EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"doc.aie", "other.aie", "doc.aie" + std::string(kInPlaceCopySuffix)}));
  EXPECT_TRUE(ContentOf(copy) == oldText) << "the copy does not hold the old document whole";
  const std::vector<DialogRecord> messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  const Text expected = "无法保存文件：" + PathForDisplay(FilePath(doc)) + "\r\n" + FileErrorText(ENOSPC) +
                        "\r\n文件只写入了一部分，原来的内容也没能放回去，现在已经损坏。它原来的全部内容在这个副本里：\r\n" +
                        PathForDisplay(FilePath(copy));
  EXPECT_EQ(Cp936ToUtf8(messages[0].text), Cp936ToUtf8(expected));
  EXPECT_TRUE(DocumentChanged(kExperimentDocument)) << "the experiment counts as saved";
  EXPECT_EQ(TakeTheWayBack(doc, [&] {
              DocumentContents read;
              return ReadDocumentFile(kExperimentDocument, FilePath(doc), read);
            }),
            "");
  EXPECT_TRUE(ContentOf(doc) == oldText && ContentOf(folder + "/other.aie") == oldText)
      << "the way back did not give the old document back under both names";
}

// A save in place that wrote the file whole and flushed it, but cannot read it back to check it
// (a read error, a read that stops short): not told as saved, through the menu's save either; the
// copy of the old document stays and is named; and the words say what happened, not that the file
// was only partly written and could not be put back.
TEST_F(SavingTest, ASaveInPlaceThatCannotReadItsFileBackIsNotDoneAndNamesItsCopy) {
  struct Row {
    const char* what;
    int readError;
    std::optional<off_t> readsStop;
  };
  const Row rows[] = {
      {"reads fail with EIO", EIO, std::nullopt},
      {"reads stop after 64 bytes", 0, 64},
  };
  BuildExperiment();
  const std::vector<uint8_t> oldDocument = EncipherDocument(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument)));
  const std::string oldText(oldDocument.begin(), oldDocument.end());
  for (int i = 0; i < 10; ++i) Place(kKindLamp, 100 + 60 * i, 400);
  const std::vector<uint8_t> newDocument = EncipherDocument(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument)));
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string folder = PathOf("not-read-back" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder);
    const std::string doc = folder + "/doc.aie", copy = doc + kInPlaceCopySuffix;
    const auto failReadsOnceWritten = [&] {
      SetSaveMomentHookForTests([&](SaveMoment now) {
        if (now != SaveMoment::WrittenInPlace) return;
        ReadsFail(row.readError);
        ReadsStopAt(row.readsStop);
      });
    };
    const auto readsAgain = [] {
      SetSaveMomentHookForTests({});
      ReadsFail(0);
      ReadsStopAt(std::nullopt);
    };
    WriteFile(doc, oldText);
    std::filesystem::create_hard_link(doc, folder + "/other.aie");
    failReadsOnceWritten();
    const FileResult saved = WriteWholeFile(FilePath(doc), newDocument);
    readsAgain();
    EXPECT_EQ(saved.error, kErrorNotReadBack) << Cp936ToUtf8(FileErrorText(saved));
    EXPECT_EQ(saved.keptCopy, FilePath(copy));
    EXPECT_TRUE(ContentOf(copy) == oldText) << "the copy does not hold the old document whole";
    EXPECT_TRUE(ContentOf(doc) == std::string(newDocument.begin(), newDocument.end())) << "the file does not hold the document written";
    const std::string told = Cp936ToUtf8(FileErrorText(saved));
    EXPECT_EQ(told, Cp936ToUtf8(FileErrorText(kErrorNotReadBack) + "\r\n它这次保存前的全部内容在这个副本里：\r\n" +
                                PathForDisplay(FilePath(copy))));

    // Through the menu's save: told, and the experiment not taken as saved.
    std::filesystem::remove(copy);
    const size_t shownBefore = Messages().size();
    failReadsOnceWritten();
    EXPECT_FALSE(SaveDocumentFile(kExperimentDocument, FilePath(doc), SaveTarget::Replace)) << "told as saved";
    readsAgain();
    EXPECT_TRUE(DocumentChanged(kExperimentDocument)) << "the experiment counts as saved";
    ASSERT_EQ(Messages().size(), shownBefore + 1);
    const Text shown = Messages().back().text;
    EXPECT_NE(FindText(shown, FileErrorText(kErrorNotReadBack)), -1) << Cp936ToUtf8(shown);
    EXPECT_NE(FindText(shown, PathForDisplay(FilePath(copy))), -1) << "the copy is not named";
  }
}

// The order that makes a save in place safe from a crash, as the calls of the system show it: the
// copy is flushed, and the folder that names it, before the file is written; the file is flushed,
// written or put back, before the copy's name is removed; and the file is written over behind a
// head of zeros flushed first. No descriptor stays open either way.
TEST_F(SavingTest, ASaveInPlaceFlushesTheCopyBeforeTheWriteAndTheFileBeforeTheCopyGoes) {
  const std::string folder = PathOf("order").bytes();
  std::filesystem::create_directories(folder);
  const std::string doc = folder + "/doc.aie";
  struct stat info;
  for (const bool fails : {false, true}) {
    const std::string what = fails ? "the write fails and the old content is put back: " : "the save succeeds: ";
    WriteFile(doc, kOldContent);
    if (!std::filesystem::exists(folder + "/other.aie")) std::filesystem::create_hard_link(doc, folder + "/other.aie");
    ASSERT_EQ(stat(doc.c_str(), &info), 0);
    struct stat in;
    ASSERT_EQ(stat(folder.c_str(), &in), 0);
    if (fails) SimulateWriteFailureForTests(ENOSPC);
    const size_t open = NamesIn("/proc/self/fd").size();
    SetSaveMomentHookForTests(RecordMoment);
    RecordCalls(true);
    const FileResult result = WriteWholeFile(FilePath(doc), std::vector<uint8_t>(3000, 's'));
    const std::vector<RecordedCall> calls = RecordedCalls();
    RecordCalls(false);
    SetSaveMomentHookForTests({});
    EXPECT_EQ(result.error, fails ? ENOSPC : 0) << what;
    EXPECT_EQ(NamesIn("/proc/self/fd").size(), open) << what << "a descriptor was left open";
    // Where each step happened in the record, -1 for never.
    const auto first = [&](const std::function<bool(const RecordedCall&)>& is, size_t from = 0) -> long {
      for (size_t i = from; i < calls.size(); ++i)
        if (is(calls[i])) return static_cast<long>(i);
      return -1;
    };
    const auto last = [&](const std::function<bool(const RecordedCall&)>& is, long before) -> long {
      for (long i = before - 1; i >= 0; --i)
        if (is(calls[static_cast<size_t>(i)])) return i;
      return -1;
    };
    const auto moment = [](SaveMoment m) {
      return [m](const RecordedCall& c) { return c.kind == RecordedCall::Moment && c.moment == m; };
    };
    const auto flushOfCopy = [&](const RecordedCall& c) {
      return c.kind == RecordedCall::Flush && !c.folder && c.inode != info.st_ino;
    };
    const long writing = first(moment(SaveMoment::HalfWrittenInPlace));
    const long copyRemoved = first([](const RecordedCall& c) {
      return c.kind == RecordedCall::Remove && c.name.find(kInPlaceCopySuffix) != std::string::npos;
    });
    ASSERT_GE(writing, 0) << what << "the file was not written in place";
    ASSERT_GE(copyRemoved, 0) << what << "the copy was not removed";
    const long copyFlushed = last(flushOfCopy, writing);
    EXPECT_GE(copyFlushed, 0) << what << "the copy was not flushed before the file was written";
    EXPECT_GE(first([&](const RecordedCall& c) { return c.kind == RecordedCall::Flush && c.folder && c.inode == in.st_ino; },
                    static_cast<size_t>(std::max(copyFlushed, 0L))),
              0)
        << what << "the folder was not flushed once the copy had its name";
    EXPECT_LT(first([&](const RecordedCall& c) { return c.kind == RecordedCall::Flush && c.folder && c.inode == in.st_ino; },
                    static_cast<size_t>(std::max(copyFlushed, 0L))),
              writing)
        << what << "the folder was flushed only after the file was written";
    EXPECT_GE(last([&](const RecordedCall& c) { return c.kind == RecordedCall::Flush && c.inode == info.st_ino; },
                   copyRemoved),
              writing)
        << what << "the file was not flushed between its write and the copy's removal";
    // The copy's name gone stays gone after a crash: a copy that came back beside a whole
    // document would be offered as its way back the next time it reads as damaged.
    EXPECT_GE(first([&](const RecordedCall& c) { return c.kind == RecordedCall::Flush && c.folder && c.inode == in.st_ino; },
                    static_cast<size_t>(copyRemoved)),
              0)
        << what << "the folder was not flushed once the copy's name was removed";
    // A power cut keeps what was flushed and any part of what was not: the file's head is made
    // zeros, and that flushed, before any byte past it is written, and its own head is written
    // only once all past it is flushed, so the disk never holds a file that reads as whole before
    // it is. The put-back is written the same way.
    std::string order;
    bool zeroed = false, zerosFlushed = false, restUnflushed = false;
    int headsWritten = 0;
    for (const RecordedCall& c : calls) {
      if (c.inode != info.st_ino) continue;
      if (c.kind == RecordedCall::Flush) {
        zerosFlushed = zeroed;
        restUnflushed = false;
      } else if (c.kind == RecordedCall::Write && c.offset >= static_cast<off_t>(kUnfinishedHead)) {
        if (!zerosFlushed) order += "bytes past the head were written before zeros there were flushed\n";
        restUnflushed = true;
      } else if (c.kind == RecordedCall::Write && c.zeros) {
        zeroed = true;
        zerosFlushed = false;
      } else if (c.kind == RecordedCall::Write) {
        if (!zeroed || restUnflushed) order += "the file's own head was written before all past it was flushed\n";
        zeroed = zerosFlushed = false;
        ++headsWritten;
      }
    }
    if (headsWritten != 1) order += "the file's own head was written " + std::to_string(headsWritten) + " times\n";
    // Its own head is what makes the file read as whole again: that too is flushed before the copy,
    // the user's way back, loses its name. A flush of the rest alone leaves a power cut free to keep
    // the zeros and drop the copy.
    const long headWritten = last(
        [&](const RecordedCall& c) {
          return c.kind == RecordedCall::Write && c.inode == info.st_ino && c.offset == 0 && !c.zeros;
        },
        copyRemoved);
    const long headFlushed =
        headWritten < 0 ? -1
                        : first([&](const RecordedCall& c) { return c.kind == RecordedCall::Flush && c.inode == info.st_ino; },
                                static_cast<size_t>(headWritten) + 1);
    if (headWritten < 0) order += "the file's own head was not written before the copy was removed\n";
    else if (headFlushed < 0 || headFlushed > copyRemoved)
      order += "the file was not flushed between its own head's write and the copy's removal\n";
    EXPECT_EQ(order, "") << what;
  }
}

// A copy whose folder cannot be flushed may lose its name in a crash, and then it is no way back:
// the save stops there, told in words, before the file is touched, and leaves no copy.
TEST_F(SavingTest, AFailedFlushOfTheCopysFolderStopsTheSaveBeforeTheFileIsTouched) {
  const std::string folder = PathOf("copy-folder-unflushed").bytes();
  std::filesystem::create_directories(folder);
  const std::string doc = folder + "/doc.aie";
  WriteFile(doc, kOldContent);
  std::filesystem::create_hard_link(doc, folder + "/other.aie");
  FolderFlushesFail(EIO);
  const FileResult result = WriteWholeFile(FilePath(doc), std::vector<uint8_t>(3000, 's'));
  FolderFlushesFail(0);
  EXPECT_EQ(result.error, EIO);
  EXPECT_EQ(FindText(FileErrorText(result), "代码"), -1) << "the cause is told by its number";
  EXPECT_EQ(ContentOf(doc), kOldContent) << "the file was touched";
  EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"doc.aie", "other.aie"}));
}

// A lease another program holds on the file (as a file server's oplocks) is broken, as other
// programs' opens break it, and the save in place goes on: it does not fail at once.
TEST_F(SavingTest, ALeaseOnTheFileIsWaitedForNotTakenForAFailure) {
  const std::string folder = PathOf("lease").bytes();
  std::filesystem::create_directories(folder);
  const std::string doc = folder + "/doc.aie";
  WriteFile(doc, kOldContent);
  std::filesystem::create_hard_link(doc, folder + "/other.aie");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  std::fflush(nullptr);
  const pid_t holder = fork();
  if (holder == 0) {
    // Holds a read lease and gives it up when the kernel says another open wants the file.
    static int fd = -1;
    fd = open(doc.c_str(), O_RDONLY | O_CLOEXEC);
    signal(SIGIO, [](int) { fcntl(fd, F_SETLEASE, F_UNLCK); });
    const char answer = fd >= 0 && fcntl(fd, F_SETLEASE, F_RDLCK) == 0 ? 'y' : 'n';
    if (write(ready[1], &answer, 1) != 1) _exit(1);
    for (;;) pause();
  }
  char answer = 'n';
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  close(ready[0]);
  close(ready[1]);
  if (answer != 'y') {
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    GTEST_SKIP() << "no lease can be taken here (fs.leases-enable, or the file system)";
  }
  const std::string saved(3000, 's');
  const FileResult result = WriteWholeFile(FilePath(doc), std::vector<uint8_t>(saved.begin(), saved.end()));
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(result.error, 0) << Cp936ToUtf8(FileErrorText(result.error));
  EXPECT_EQ(ContentOf(folder + "/other.aie"), saved);
}

// In a sticky folder that others (or its group) may write, like /tmp, anyone may leave a file under
// the name the user saves to, before the save or while it runs: only a file of the user's own or
// of the folder's owner is written there, whatever the machine's protected_regular setting. Another
// user's is refused in words and left as it was, by root too, whom no permission would stop; a
// teacher's file in the teacher's own sticky drop folder is still written in place, keeping its
// owner, and the user's own file is saved. Where the teacher renames a third user's file over
// their own once the save has looked at it, that file is refused as well and stays empty: what is
// written in place is checked to be the very file looked at. The user is kOtherUser; kSecondUser is
// the third party or the teacher; kClassGroup holds both where the folder is its group's.
TEST_F(SavingTest, InASharedStickyFolderOnlyTheUsersOrTheFolderOwnersFileIsWritten) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
    constexpr uid_t kThirdUser = 65532;
  struct Row {
    const char* what;
    uid_t folderOwner;
    gid_t folderGroup;
    mode_t folderMode;
    uid_t fileOwner;       // the file's owner and group (its own), 0666 and empty
    bool plantedMeanwhile;  // kSecondUser makes it once the save has walked the path, else it is there
    // Once the save has looked at the teacher's file there, the teacher (kSecondUser, who owns the
    // folder) renames a third user's 0666 file over it: the file finally under the name.
    bool byRoot;           // root saves, else kOtherUser (in kClassGroup too)
    int cause;             // 0: saved
    bool swappedAtLook = false;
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
      {"a third user's 0666 file renamed by the folder's owner over their own file once the save has looked at it",
       kSecondUser, kSecondUser, 01777, kThirdUser, false, false, kErrorForeignFile, true},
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
    if (row.swappedAtLook) {
      OwnedFile(doc, kSecondUser, 0666);
      OwnedFile(folder + "/third.aie", kThirdUser, 0666);
      truncate((folder + "/third.aie").c_str(), 0);
    } else if (!row.plantedMeanwhile) {
      plant();
    }
    struct stat old = {};
    if (!row.plantedMeanwhile) stat(doc.c_str(), &old);
    std::string report = InChild([&]() -> std::string {
      std::optional<SecondUserMeanwhile> third;
      if (row.plantedMeanwhile || row.swappedAtLook)
        third.emplace([&, done = false](SaveMoment now) mutable {
          if (now != (row.swappedAtLook ? SaveMoment::Looked : SaveMoment::Walked) || done) return;
          done = true;
          if (row.swappedAtLook) std::filesystem::rename(folder + "/third.aie", doc);
          else plant();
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
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "under AddressSanitizer the address space in use counts its shadow memory, terabytes: a limit a "
                  "little above it measures nothing";
#endif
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
  const ChildReport judged = SplitReport(report);
  if (!judged.skip.empty()) GTEST_SKIP() << judged.skip;
  EXPECT_EQ(judged.faults, "");
}

}  // namespace

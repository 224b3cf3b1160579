// Saving and opening where the file system gets in the way: links (other users' links in shared
// folders, circles of links), write-protected files, other users' files, pipes and devices, long
// names, a file-size limit, a full disk, a missing folder, files the user may not read, large
// files that are no documents, and saves killed half-way. Each case runs in a child process of
// its own, which may take another user's id, a size limit or a small disk of its own, and reports
// what it found. Saves in place, other file systems and the program's own folders have files of
// their own beside this one (saving_in_place_test.cpp, saving_file_systems_test.cpp,
// own_folders_test.cpp).

#include <linux/capability.h>
#include <sys/inotify.h>
#include <sys/syscall.h>

#include "saving_calls.h"
#include "saving_fixture.h"

namespace {

using namespace savingtest;

constexpr rlim_t kSizeLimit = 512;  // bytes, for the file-size limit

// The permissions of an ACL entry: 4 read, 2 write, 1 execute.
int PermsOf(acl_entry_t entry) {
  acl_permset_t set;
  if (acl_get_permset(entry, &set) != 0) return 0;
  return (acl_get_perm(set, ACL_READ) == 1 ? 4 : 0) | (acl_get_perm(set, ACL_WRITE) == 1 ? 2 : 0) |
         (acl_get_perm(set, ACL_EXECUTE) == 1 ? 1 : 0);
}

// What an ACL lets anyone but the file's owner do, entry by entry ("user:65533 4", say; named
// entries and the owning group's through the mask); empty when nothing.
std::string WhatOthersGet(acl_t acl) {
  int mask = 7;
  acl_entry_t entry;
  for (int at = ACL_FIRST_ENTRY; acl_get_entry(acl, at, &entry) == 1; at = ACL_NEXT_ENTRY) {
    acl_tag_t tag;
    if (acl_get_tag_type(entry, &tag) == 0 && tag == ACL_MASK) mask = PermsOf(entry);
  }
  std::string given;
  for (int at = ACL_FIRST_ENTRY; acl_get_entry(acl, at, &entry) == 1; at = ACL_NEXT_ENTRY) {
    acl_tag_t tag;
    if (acl_get_tag_type(entry, &tag) != 0 || tag == ACL_USER_OBJ || tag == ACL_MASK) continue;
    const int perms = PermsOf(entry) & (tag == ACL_OTHER ? 7 : mask);
    if (perms == 0) continue;
    std::string who = tag == ACL_USER ? "user:" : tag == ACL_GROUP ? "group:" : tag == ACL_GROUP_OBJ ? "group" : "other";
    if (tag == ACL_USER || tag == ACL_GROUP) {
      void* id = acl_get_qualifier(entry);
      if (id != nullptr) who += std::to_string(*static_cast<unsigned*>(id));
      acl_free(id);
    }
    given += (given.empty() ? "" : ", ") + who + " " + std::to_string(perms);
  }
  return given;
}

// Empty when the open file is the user's alone: mode 0600 and, where the file system keeps ACLs,
// no entry that lets anyone else do anything; else what it is.
std::string NotTheUsersAlone(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) return std::string("not to be looked at: ") + strerror(errno);
  std::string why;
  if ((info.st_mode & 07777) != 0600) {
    char mode[32];
    std::snprintf(mode, sizeof mode, "is %04o", info.st_mode & 07777);
    why = mode;
  }
  const Acl acl(acl_get_fd(fd));
  if (acl == nullptr && errno != ENOTSUP) return why + (why.empty() ? "" : ", ") + "its ACL cannot be read";
  if (acl != nullptr && !WhatOthersGet(acl.get()).empty())
    why += (why.empty() ? "" : ", ") + ("its ACL gives " + WhatOthersGet(acl.get()));
  return why;
}

// Bytes this process has read so far (rchar of /proc/self/io), or -1 when it cannot be known.
long long BytesReadSoFar() {
  std::ifstream in("/proc/self/io");
  for (std::string key; in >> key;) {
    long long value = 0;
    if (!(in >> value)) break;
    if (key == "rchar:") return value;
  }
  return -1;
}

// Two 4 MiB contents that differ in every byte, so that a file a killed save leaves is seen to be
// one of them whole.
struct TwoContents {
  std::vector<uint8_t> first, second;
  explicit TwoContents(std::mt19937& random) : first(4 << 20), second(4 << 20) {
    for (size_t i = 0; i < first.size(); ++i) first[i] = static_cast<uint8_t>(random());
    for (size_t i = 0; i < second.size(); ++i) second[i] = static_cast<uint8_t>(first[i] ^ 0x5A);
  }
  bool IsOneWhole(const std::string& text) const {
    return text == std::string(first.begin(), first.end()) || text == std::string(second.begin(), second.end());
  }
};

// A child that saves the two contents over path in turn (inChild runs in it first), killed
// somewhere in its first few saves; delay is how long it ran, in ns. Where a kill lands is left to
// chance; the saves are large, so that most kills land while data is written.
::testing::AssertionResult SaveUntilKilled(const std::string& path, const TwoContents& two, std::mt19937& random,
                                           const std::function<void()>& inChild, long& delay) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return ::testing::AssertionFailure() << "fork: " << strerror(errno);
  if (pid == 0) {
    inChild();
    for (int i = 0;; ++i) WriteWholeFile(FilePath(path), i % 2 == 0 ? two.second : two.first);
  }
  delay = std::uniform_int_distribution<long>(0, 60'000'000)(random);
  const timespec pause = {0, delay};
  nanosleep(&pause, nullptr);
  kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the saving child ended otherwise than by the kill (status " << status << ")";
}

// Where a case runs: who saves (the test's user; root, who may give files to others; root whom the
// file system does not let give a file away, as on a root-squashed share; another user than root;
// an ordinary user beside a second one, both taken by root), under which limit, on which disk.
enum class Runner { Owner, Root, RootWithoutChown, OtherUser, TwoUsers, SizeLimit, SmallDisk };

// Takes CAP_CHOWN from this process (root), so that it can no longer give a file to another user.
// Empty, or why not.
std::string DropChownCapability() {
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, data) != 0) return std::string("capget: ") + strerror(errno);
  const unsigned bit = 1u << (CAP_CHOWN % 32);
  data[CAP_CHOWN / 32].effective &= ~bit;
  data[CAP_CHOWN / 32].permitted &= ~bit;
  data[CAP_CHOWN / 32].inheritable &= ~bit;
  if (syscall(SYS_capset, &header, data) != 0) return std::string("capset: ") + strerror(errno);
  // Proved on a file of its own: the file system now refuses to give it away.
  char probe[] = "/tmp/tovelin-chown-XXXXXX";
  const int fd = mkstemp(probe);
  if (fd < 0) return std::string("no file to prove it on: ") + strerror(errno);
  const bool given = fchown(fd, kOtherUser, kOtherGroup) == 0;
  close(fd);
  unlink(probe);
  return given ? "a file can still be given away" : "";
}

struct SaveCase {
  const char* what;
  Runner runner;
  // Makes the files of the case in its folder and gives the path the user saves to.
  std::function<std::string(const std::string& folder)> prepare;
  std::string target;  // the file the save must write or leave, relative to the case's folder
  int cause;           // 0: the save succeeds; else the errno the message must name
  std::vector<std::string> links;  // relative to the case's folder: must stay these links
  // Anything more to check afterwards (empty when all is well).
  std::function<std::string(const std::string& folder)> check;
  // TwoUsers: what kSecondUser does at each moment of the save (SecondUserMeanwhile).
  std::function<void(SaveMoment, const std::string& folder)> meanwhile = {};
};

// What a case's preparation saw, for its check: both run in the case's own child process, which
// holds the one object both rows' functions share.
struct Seen {
  std::string copy;  // the name of the copy a save in place made beside the file
  ino_t inode = 0;   // the file's before the save
};

// A file holding the old content under name, with a second name (other.aie) and `earlier` copies
// an earlier save left beside it, numbered as the save numbers them. The name of the copy the save
// makes goes to seen. The path to save to.
std::string TwoNamesWithCopies(const std::string& f, const std::string& name, int earlier,
                               const std::shared_ptr<Seen>& seen) {
  WriteFile(f + "/" + name, kOldContent);
  std::filesystem::create_hard_link(f + "/" + name, f + "/other.aie");
  for (int i = 1; i <= earlier; ++i)
    WriteFile(f + "/" + name + kInPlaceCopySuffix + (i == 1 ? "" : std::to_string(i)), "an earlier copy\n");
  SetSaveMomentHookForTests([f, seen](SaveMoment now) {
    if (now != SaveMoment::CopyMade) return;
    for (const std::string& n : NamesIn(f))
      if (n.find(kInPlaceCopySuffix) != std::string::npos && ContentOf(f + "/" + n) == kOldContent) seen->copy = n;
  });
  return f + "/" + name;
}

// Empty when the copy seen fits the file system's names (255 bytes), keeps as much of the
// document's name as fits (cut between whole characters where the name is UTF-8, else byte for
// byte), left the earlier copies as they were, and both names show the saved document.
std::string CopyNameFits(const std::string& f, const std::string& name, int earlier, const Seen& seen) {
  std::string out;
  const std::string& copy = seen.copy;
  const size_t stem = copy.find(kInPlaceCopySuffix);
  if (copy.empty() || stem == std::string::npos) return "no copy was seen";
  if (copy.size() > 255) out += "the copy's name has " + std::to_string(copy.size()) + " bytes; ";
  const size_t fits = std::min(name.size(), 255 - (copy.size() - stem));
  if (PathForScreen(FilePath(name)) == name) {
    if (PathForScreen(FilePath(copy)) != copy) out += "the copy's name cuts a character; ";
    if (stem + 3 < fits) out += "the copy keeps " + std::to_string(stem) + " bytes of the name, not " + std::to_string(fits) + "; ";
  } else if (stem != fits) {
    out += "the copy keeps " + std::to_string(stem) + " bytes of a name in another encoding, not " + std::to_string(fits) + "; ";
  }
  if (stem == 0 || name.compare(0, stem, copy, 0, stem) != 0) out += "the copy is named " + copy + "; ";
  for (int i = 1; i <= earlier; ++i)
    if (ContentOf(f + "/" + name + kInPlaceCopySuffix + (i == 1 ? "" : std::to_string(i))) != "an earlier copy\n")
      out += "earlier copy " + std::to_string(i) + " changed; ";
  if (ContentOf(f + "/other.aie") != ContentOf(f + "/" + name)) out += "the other name shows other bytes";
  return out;
}

// Empty when doc.aie in f is still kOtherUser's, in their group, with mode 0640; else what changed.
std::string OtherUsersFileKept(const std::string& f) {
  struct stat s;
  if (stat((f + "/doc.aie").c_str(), &s) != 0) return "the file is gone";
  if (s.st_uid != kOtherUser || s.st_gid != kOtherGroup)
    return "owner " + std::to_string(s.st_uid) + ":" + std::to_string(s.st_gid) + " instead of 65534:65534";
  return (s.st_mode & 07777) == 0640 ? "" : "the mode changed";
}

// Runs one case in a child process; the report as InChild gives it.
std::string RunSaveCase(const SaveCase& c, const std::string& folder) {
  return InChild([&]() -> std::string {
    std::string report;
    if (c.runner == Runner::SmallDisk) {
      // A small disk of the child's own: a 64 KiB tmpfs in a mount namespace nobody else sees.
      if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
          mount("tovelin-test", folder.c_str(), "tmpfs", 0, "size=64k") == 0) {
        report += "note: " + std::string(c.what) + ": a 64 KiB tmpfs, filled up\n";
      } else {
        report += "note: " + std::string(c.what) + ": no file system could be made (" + strerror(errno) +
                  "), a write failure simulated in platform/saving instead\n";
        SimulateWriteFailureForTests(ENOSPC);
      }
    }
    std::string path;
    try {
      path = c.prepare(folder);
    } catch (const CaseCannotRun& e) {
      return report + "skip: " + c.what + ": " + e.what() + "\n";
    }
    if (c.runner == Runner::SmallDisk && report.find("tmpfs") != std::string::npos) {
      // Fills what is left of the disk.
      const std::string filler = folder + "/filler";
      const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const std::string block(4096, 'x');
      while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
      }
      if (fd >= 0) close(fd);
    }
    // What the folders and links hold before the save.
    std::map<std::string, std::set<std::string>> before;
    std::set<std::string> folders = {folder, std::filesystem::path(folder + "/" + c.target).parent_path().string()};
    for (const std::string& link : c.links)
      folders.insert(std::filesystem::path(folder + "/" + link).parent_path().string());
    for (const std::string& f : folders) before[f] = NamesIn(f);
    std::map<std::string, std::string> linkTargets;
    for (const std::string& link : c.links)
      linkTargets[link] = std::filesystem::read_symlink(folder + "/" + link).string();
    const std::string target = folder + "/" + c.target;
    std::error_code error;
    const std::string old = StateOf(target);

    std::optional<SecondUserMeanwhile> secondUser;
    if (c.meanwhile) secondUser.emplace([&](SaveMoment moment) { c.meanwhile(moment, folder); });
    if ((c.runner == Runner::OtherUser || c.runner == Runner::TwoUsers) && getuid() == 0 && !BecomeOtherUser())
      return report + "skip: " + c.what + ": could not take the id of another user (" + strerror(errno) + ")\n";
    if (c.runner == Runner::RootWithoutChown)
      if (const std::string why = DropChownCapability(); !why.empty())
        return report + "skip: " + c.what + ": CAP_CHOWN cannot be dropped (" + why + ")\n";
    if (c.runner == Runner::SizeLimit) {
      // The program's own start-up, then the limit (ulimit -f).
      char name[] = "tovelin";
      char* argv[] = {name, nullptr};
      InitialiseProgram(1, argv);
      const rlimit limit = {kSizeLimit, kSizeLimit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return report + "could not set the size limit\n";
    }

    ResetDialogs();
    const bool saved = SaveDocumentFile(kExperimentDocument, FilePath(path));
    const std::string what = std::string(c.what) + ": ";
    if (saved != (c.cause == 0)) report += what + (saved ? "saved, though it should fail\n" : "not saved\n");
    if (secondUser) {
      report += secondUser->Faults();
      secondUser.reset();
    }
    const std::vector<DialogRecord> messages = MessagesShown();
    if (c.cause == 0 && !messages.empty()) report += what + "a message: " + Cp936ToUtf8(messages[0].text) + "\n";
    if (c.cause != 0) {
      const Text expected = "无法保存文件：" + PathForDisplay(FilePath(path)) + "\r\n" + FileErrorText(c.cause);
      if (messages.size() != 1 || messages[0].text != expected)
        report += what + "the message is not \"" + Cp936ToUtf8(expected) + "\" but \"" +
                  (messages.empty() ? "" : Cp936ToUtf8(messages[0].text)) + "\"\n";
    }
    // The new file complete, or the old one byte for byte.
    if (c.cause == 0) {
      DocumentContents back;
      if (!ReadDocumentFile(kExperimentDocument, FilePath(target), back) ||
          back.parts.size() != State().Experiment.Parts().size())
        report += what + "the saved file does not read back whole\n";
    } else if (StateOf(target) != old) {
      report += what + "the old file changed: " + old + " became " + StateOf(target) + "\n";
    }
    // Links stay links to where they pointed.
    for (const auto& [link, pointed] : linkTargets) {
      if (!std::filesystem::is_symlink(folder + "/" + link, error) ||
          std::filesystem::read_symlink(folder + "/" + link, error).string() != pointed)
        report += what + link + " is no longer the link it was\n";
    }
    // No temporary file left: each folder holds what it held, and the new file if one was made.
    for (const auto& [f, names] : before) {
      std::set<std::string> expected = names;
      if (c.cause == 0 && std::filesystem::path(target).parent_path().string() == f)
        expected.insert(std::filesystem::path(target).filename().string());
      const std::set<std::string> after = NamesIn(f);
      if (after != expected)
        report += what + "the folder holds " + Listed(after) + " instead of " + Listed(expected) + "\n";
    }
    if (c.check) {
      const std::string more = c.check(folder);
      if (!more.empty()) report += what + more + "\n";
    }
    return report;
  });
}

TEST_F(SavingTest, EachCaseKeepsTheOldFileOrWritesTheNewOneWholeAndSaysWhy) {
  BuildExperiment();
  ASSERT_GT(EncipherDocument(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument))).size(),
            2 * kSizeLimit);
  const bool root = getuid() == 0;
  const std::string longName = std::string(246, 'a') + ".aie";  // 250 bytes
  std::string twoByteName = "a";  // 253 bytes: "a", 124 times "é", ".aie"
  for (int i = 0; i < 124; ++i) twoByteName += "\xC3\xA9";
  twoByteName += ".aie";
  std::string gbkName;  // 250 bytes: 123 times "啊" in GBK, which the program keeps byte for byte, ".aie"
  for (int i = 0; i < 123; ++i) gbkName += "\xB0\xA1";
  gbkName += ".aie";
  const auto oldFile = [](const std::string& path, mode_t mode = 0644) {
    WriteFile(path, kOldContent);
    chmod(path.c_str(), mode);
  };
  // Shared by a row's preparation and its check, in the row's child process.
  const auto seen = std::make_shared<Seen>();
  const auto made = [](const std::string& folder, const char* sub) {
    std::filesystem::create_directories(folder + "/" + sub);
    return folder + "/" + sub;
  };
  std::vector<SaveCase> cases = {
      {"a symbolic link to a file in another folder", Runner::Owner,
       [&](const std::string& f) {
         oldFile(made(f, "files") + "/real.aie");
         std::filesystem::create_symlink("../files/real.aie", made(f, "links") + "/doc.aie");
         return f + "/links/doc.aie";
       },
       "files/real.aie", 0, {"links/doc.aie"}, {}},
      {"a chain of two links", Runner::Owner,
       [&](const std::string& f) {
         oldFile(made(f, "files") + "/real.aie");
         std::filesystem::create_symlink(f + "/files/real.aie", made(f, "links") + "/chain.aie");
         std::filesystem::create_symlink("chain.aie", f + "/links/doc.aie");
         return f + "/links/doc.aie";
       },
       "files/real.aie", 0, {"links/doc.aie", "links/chain.aie"}, {}},
      {"a link to a file not made yet", Runner::Owner,
       [&](const std::string& f) {
         made(f, "files");
         std::filesystem::create_symlink("../files/new.aie", made(f, "links") + "/doc.aie");
         return f + "/links/doc.aie";
       },
       "files/new.aie", 0, {"links/doc.aie"}, {}},
      {"a link to a folder, then \"..\" out of the folder it points to", Runner::Owner,
       [&](const std::string& f) {
         oldFile(made(f, "files/sub") + "/../real.aie");
         std::filesystem::create_symlink("../files/sub", made(f, "links") + "/sub");
         return f + "/links/sub/../real.aie";
       },
       "files/real.aie", 0, {"links/sub"}, {}},
      {"a write-protected file in a folder the user may write", Runner::OtherUser,
       [&](const std::string& f) {
         oldFile(f + "/doc.aie", 0444);
         if (root) {
           chown(f.c_str(), kOtherUser, kOtherGroup);
           chown((f + "/doc.aie").c_str(), kOtherUser, kOtherGroup);
         }
         return f + "/doc.aie";
       },
       "doc.aie", EACCES, {},
       [](const std::string& f) -> std::string {
         struct stat s;
         return stat((f + "/doc.aie").c_str(), &s) == 0 && (s.st_mode & 07777) == 0444 ? "" : "the mode changed";
       }},
      {"another user's file keeps its owner, group and mode", Runner::Root,
       [&](const std::string& f) {
         oldFile(f + "/doc.aie", 0640);
         chown((f + "/doc.aie").c_str(), kOtherUser, kOtherGroup);
         return f + "/doc.aie";
       },
       "doc.aie", 0, {}, OtherUsersFileKept},
      // A file with a second name is written in place: both names show the new bytes.
      {"a file with a second name (hard link)", Runner::Owner,
       [&](const std::string& f) {
         oldFile(f + "/doc.aie");
         std::filesystem::create_hard_link(f + "/doc.aie", f + "/other.aie");
         return f + "/doc.aie";
       },
       "doc.aie", 0, {},
       [](const std::string& f) -> std::string {
         struct stat s;
         if (stat((f + "/doc.aie").c_str(), &s) != 0 || s.st_nlink != 2) return "the names are no longer one file";
         return ContentOf(f + "/other.aie") == ContentOf(f + "/doc.aie") ? "" : "the other name kept the old content";
       }},
      {"a file with a second name, the disk full half-way through", Runner::Owner,
       [&](const std::string& f) {
         oldFile(f + "/doc.aie");
         std::filesystem::create_hard_link(f + "/doc.aie", f + "/other.aie");
         SimulateWriteFailureForTests(ENOSPC);
         return f + "/doc.aie";
       },
       "doc.aie", ENOSPC, {},
       [](const std::string& f) -> std::string {
         return ContentOf(f + "/other.aie") == kOldContent ? "" : "the other name changed";
       }},
      {"a file with a second name on a full disk, where no copy can be made", Runner::SmallDisk,
       [&](const std::string& f) {
         oldFile(f + "/doc.aie");
         std::filesystem::create_hard_link(f + "/doc.aie", f + "/other.aie");
         return f + "/doc.aie";
       },
       "doc.aie", ENOSPC, {}, {}},
      // The document shorter than the file it is written into: the old bytes past its end go.
      {"a file with a second name, longer than the document", Runner::Owner,
       [&](const std::string& f) {
         WriteFile(f + "/doc.aie", std::string(100000, 'o'));
         std::filesystem::create_hard_link(f + "/doc.aie", f + "/other.aie");
         return f + "/doc.aie";
       },
       "doc.aie", 0, {},
       [](const std::string& f) -> std::string {
         return ContentOf(f + "/other.aie") == ContentOf(f + "/doc.aie") ? "" : "the other name shows other bytes";
       }},
      // The copy's name fits whatever the document's name, and a free one is found whatever
      // earlier saves left beside it (left as they are).
      {"a 250-byte name with a second name", Runner::Owner,
       [&, seen](const std::string& f) { return TwoNamesWithCopies(f, longName, 0, seen); }, longName, 0, {},
       [&, seen](const std::string& f) { return CopyNameFits(f, longName, 0, *seen); }},
      {"a 255-byte name with a second name", Runner::Owner,
       [&, seen](const std::string& f) { return TwoNamesWithCopies(f, std::string(251, 'c') + ".aie", 0, seen); },
       std::string(251, 'c') + ".aie", 0, {},
       [&, seen](const std::string& f) { return CopyNameFits(f, std::string(251, 'c') + ".aie", 0, *seen); }},
      {"a 253-byte name of two-byte characters with a second name", Runner::Owner,
       [&, seen](const std::string& f) { return TwoNamesWithCopies(f, twoByteName, 0, seen); }, twoByteName, 0, {},
       [&, seen](const std::string& f) { return CopyNameFits(f, twoByteName, 0, *seen); }},
      {"a 250-byte name in GBK bytes (no UTF-8) with a second name", Runner::Owner,
       [&, seen](const std::string& f) { return TwoNamesWithCopies(f, gbkName, 0, seen); }, gbkName, 0, {},
       [&, seen](const std::string& f) { return CopyNameFits(f, gbkName, 0, *seen); }},
      {"99 earlier copies beside a file with a second name", Runner::Owner,
       [&, seen](const std::string& f) { return TwoNamesWithCopies(f, "doc.aie", 99, seen); }, "doc.aie", 0, {},
       [&, seen](const std::string& f) { return CopyNameFits(f, "doc.aie", 99, *seen); }},
      {"every numbered copy's name taken beside a file with a second name", Runner::Owner,
       [&, seen](const std::string& f) { return TwoNamesWithCopies(f, "doc.aie", kMostNumberedCopies, seen); },
       "doc.aie", 0, {}, [&, seen](const std::string& f) { return CopyNameFits(f, "doc.aie", kMostNumberedCopies, *seen); }},
      // Writing clears a file's set-user-ID and set-group-ID bits; its owner gets them back.
      {"the user's own set-user-ID and set-group-ID file with a second name keeps those bits", Runner::OtherUser,
       [&](const std::string& f) {
         oldFile(f + "/doc.aie");
         std::filesystem::create_hard_link(f + "/doc.aie", f + "/other.aie");
         if (root && (chown(f.c_str(), kOtherUser, kOtherGroup) != 0 ||
                      chown((f + "/doc.aie").c_str(), kOtherUser, kOtherGroup) != 0))
           throw std::runtime_error("chown: " + std::string(strerror(errno)));
         if (chmod((f + "/doc.aie").c_str(), 06775) != 0) throw std::runtime_error("chmod 6775");
         return f + "/doc.aie";
       },
       "doc.aie", 0, {},
       [](const std::string& f) -> std::string {
         struct stat s;
         if (stat((f + "/doc.aie").c_str(), &s) != 0) return "the file is gone";
         char mode[48];
         std::snprintf(mode, sizeof mode, "saved as %04o instead of 6775", s.st_mode & 07777);
         return (s.st_mode & 07777) == 06775 ? "" : mode;
       }},
      // Where the file system does not give the new file the old one's owner after all (root
      // without CAP_CHOWN, as on a root-squashed share), the file is written in place instead.
      {"another user's file whose owner the file system will not give (root without CAP_CHOWN)",
       Runner::RootWithoutChown,
       [&, seen](const std::string& f) {
         oldFile(f + "/doc.aie", 0640);
         if (chown((f + "/doc.aie").c_str(), kOtherUser, kOtherGroup) != 0)
           throw std::runtime_error("chown: " + std::string(strerror(errno)));
         struct stat s;
         stat((f + "/doc.aie").c_str(), &s);
         seen->inode = s.st_ino;
         return f + "/doc.aie";
       },
       "doc.aie", 0, {},
       [seen](const std::string& f) -> std::string {
         if (const std::string changed = OtherUsersFileKept(f); !changed.empty()) return changed;
         struct stat s;
         stat((f + "/doc.aie").c_str(), &s);
         return s.st_ino == seen->inode ? "" : "replaced by another file, not written in place";
       }},
      {"a 250-byte name", Runner::Owner,
       [&](const std::string& f) {
         oldFile(f + "/" + longName);
         return f + "/" + longName;
       },
       longName, 0, {}, {}},
      {"a name too long", Runner::Owner, [&](const std::string& f) { return f + "/" + std::string(252, 'b') + ".aie"; },
       std::string(252, 'b') + ".aie", ENAMETOOLONG, {}, {}},
      {"a file-size limit", Runner::SizeLimit,
       [&](const std::string& f) {
         oldFile(f + "/doc.aie");
         return f + "/doc.aie";
       },
       "doc.aie", EFBIG, {}, {}},
      {"a full disk", Runner::SmallDisk,
       [&](const std::string& f) {
         oldFile(f + "/doc.aie");
         return f + "/doc.aie";
       },
       "doc.aie", ENOSPC, {}, {}},
      {"a missing folder", Runner::Owner, [&](const std::string& f) { return f + "/gone/doc.aie"; }, "gone/doc.aie",
       ENOENT, {}, {}},
      // Links in a shared folder (sticky and writable by everyone, like /tmp): the user is
      // kOtherUser, whose files are in home/; kSecondUser plants links in share/.
      {"another user's link in a shared folder, to the user's file", Runner::TwoUsers,
       [&](const std::string& f) {
         OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/precious.txt", kOtherUser);
         PlantLink("../home/precious.txt", OwnedFolder(f + "/share", 0, 01777) + "/doc.aie", kSecondUser);
         return f + "/share/doc.aie";
       },
       "home/precious.txt", kErrorForeignLink, {"share/doc.aie"}, {}},
      {"another user's link in a shared folder, to a file not there", Runner::TwoUsers,
       [&](const std::string& f) {
         OwnedFolder(f + "/home", kOtherUser, 0755);
         PlantLink("../home/.profile", OwnedFolder(f + "/share", 0, 01777) + "/doc.aie", kSecondUser);
         return f + "/share/doc.aie";
       },
       "home/.profile", kErrorForeignLink, {"share/doc.aie"}, {}},
      {"another user's link in a shared folder, as a folder on the path", Runner::TwoUsers,
       [&](const std::string& f) {
         OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/doc.aie", kOtherUser);
         PlantLink("../home", OwnedFolder(f + "/share", 0, 01777) + "/work", kSecondUser);
         return f + "/share/work/doc.aie";
       },
       "home/doc.aie", kErrorForeignLink, {"share/work"}, {}},
      {"the user's own link leading to another user's link in a shared folder", Runner::TwoUsers,
       [&](const std::string& f) {
         OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/precious.txt", kOtherUser);
         PlantLink("../home/precious.txt", OwnedFolder(f + "/share", 0, 01777) + "/planted.aie", kSecondUser);
         PlantLink("planted.aie", f + "/share/doc.aie", kOtherUser);
         return f + "/share/doc.aie";
       },
       "home/precious.txt", kErrorForeignLink, {"share/doc.aie", "share/planted.aie"}, {}},
      {"the user's own link in a shared folder", Runner::TwoUsers,
       [&](const std::string& f) {
         OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/doc.aie", kOtherUser);
         PlantLink("../home/doc.aie", OwnedFolder(f + "/share", 0, 01777) + "/doc.aie", kOtherUser);
         return f + "/share/doc.aie";
       },
       "home/doc.aie", 0, {"share/doc.aie"}, {}},
      {"a link of the shared folder's owner", Runner::TwoUsers,
       [&](const std::string& f) {
         OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/doc.aie", kOtherUser);
         PlantLink("../home/doc.aie", OwnedFolder(f + "/share", kSecondUser, 01777) + "/doc.aie", kSecondUser);
         return f + "/share/doc.aie";
       },
       "home/doc.aie", 0, {"share/doc.aie"}, {}},
      {"another user's link in a folder that is not shared", Runner::TwoUsers,
       [&](const std::string& f) {
         OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/doc.aie", kOtherUser);
         PlantLink("../home/doc.aie", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/doc.aie", kSecondUser);
         return f + "/theirs/doc.aie";
       },
       "home/doc.aie", 0, {"theirs/doc.aie"}, {}},
      // Small things on the way.
      {"a file, then \"..\" out of it (the system refuses what is not a folder)", Runner::Owner,
       [&](const std::string& f) {
         oldFile(f + "/file");
         return f + "/file/../f.aie";
       },
       "f.aie", ENOTDIR, {}, {}},
      {"naming the unnamed file fails (as without /proc): the hidden name instead", Runner::Owner,
       [&](const std::string& f) {
         oldFile(f + "/doc.aie");
         SimulateNamingFailureForTests(ENOENT);
         return f + "/doc.aie";
       },
       "doc.aie", 0, {}, {}},
      // What is no file to save to.
      {"a circle of links", Runner::Owner,
       [&](const std::string& f) {
         std::filesystem::create_symlink("b.aie", f + "/a.aie");
         std::filesystem::create_symlink("a.aie", f + "/b.aie");
         return f + "/a.aie";
       },
       "a.aie", ELOOP, {"a.aie", "b.aie"}, {}},
      {"a pipe", Runner::Owner,
       [&](const std::string& f) {
         if (mkfifo((f + "/doc.aie").c_str(), 0644) != 0) throw std::runtime_error("mkfifo");
         return f + "/doc.aie";
       },
       "doc.aie", kErrorNotAFile, {}, {}},
      {"a link to a device", Runner::Owner,
       [&](const std::string& f) {
         std::filesystem::create_symlink("/dev/null", f + "/doc.aie");
         return f + "/doc.aie";
       },
       "doc.aie", kErrorNotAFile, {"doc.aie"}, {}},
  };
  // Names that change while the save runs, at each of its moments: kSecondUser acts then, the
  // user (kOtherUser) saves into a shared folder (root's, 1777) beside home/, the user's own.
  std::deque<std::string> names;  // the rows' names, which `what` points into
  const auto precious = [](const std::string& f) -> std::string {
    if (ContentOf(f + "/home/precious.txt") != kOldContent) return "the user's file was written through the link";
    return "";
  };
  const auto nothingHidden = [](const std::string& f) -> std::string {
    const std::set<std::string> left = HiddenFilesUnder(f);
    return left.empty() ? "" : "temporary files left: " + Listed(left);
  };
  for (const SaveMoment moment : {SaveMoment::Walked, SaveMoment::MakingTemporaryFile, SaveMoment::Written,
                                  SaveMoment::Renaming}) {
    // Acts the first time the save reaches the moment (a save that walks again reaches it again).
    const auto at = [moment](const std::function<void(const std::string&)>& act) {
      return [moment, act, done = false](SaveMoment now, const std::string& f) mutable {
        if (now != moment || done) return;
        done = true;
        act(f);
      };
    };
    names.push_back(std::string("a new name in a shared folder turns into another user's link ") + MomentName(moment));
    cases.push_back(
        {names.back().c_str(), Runner::TwoUsers,
         [](const std::string& f) {
           OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/precious.txt", kOtherUser);
           OwnedFolder(f + "/share", 0, 01777);
           return f + "/share/doc.aie";
         },
         "home/precious.txt", kErrorForeignLink, {},
         [=](const std::string& f) {
           std::error_code error;
           const std::string more = precious(f) + nothingHidden(f);
           return std::filesystem::is_symlink(f + "/share/doc.aie", error) ? more : more + "the link is gone";
         },
         at([](const std::string& f) { std::filesystem::create_symlink("../home/precious.txt", f + "/share/doc.aie"); })});
    // A link the rule lets through (the shared folder's owner's) is walked again and followed, as
    // it would have been had it been there before the save.
    names.push_back(std::string("a new name in a shared folder turns into the folder owner's link ") +
                    MomentName(moment));
    cases.push_back(
        {names.back().c_str(), Runner::TwoUsers,
         [](const std::string& f) {
           OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/precious.txt", kOtherUser);
           OwnedFolder(f + "/share", kSecondUser, 01777);
           return f + "/share/doc.aie";
         },
         "home/new.aie", 0, {}, [=](const std::string& f) { return precious(f) + nothingHidden(f); },
         at([](const std::string& f) { std::filesystem::create_symlink("../home/new.aie", f + "/share/doc.aie"); })});
    // The folder that was walked is the one written: the save lands in it under its new name.
    names.push_back(std::string("a folder on the path renamed and replaced by another user's link ") +
                    MomentName(moment));
    cases.push_back(
        {names.back().c_str(), Runner::TwoUsers,
         [](const std::string& f) {
           OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/precious.txt", kOtherUser);
           OwnedFile(f + "/home/doc.aie", kOtherUser);
           OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/work", kSecondUser, 01777);
           return f + "/share/work/doc.aie";
         },
         "share/work.old/doc.aie", 0, {},
         [=](const std::string& f) {
           const std::string more = precious(f) + nothingHidden(f);
           return ContentOf(f + "/home/doc.aie") == kOldContent ? more : more + "home/doc.aie was replaced";
         },
         at([](const std::string& f) {
           std::filesystem::rename(f + "/share/work", f + "/share/work.old");
           std::filesystem::create_symlink("../home", f + "/share/work");
         })});
  }
  cases.push_back(
      {"a folder on the path renamed and replaced by another user's link before the clean-up", Runner::TwoUsers,
       [](const std::string& f) {
         OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/precious.txt", kOtherUser);
         OwnedFile(OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/work", kSecondUser, 01777) + "/doc.aie",
                   kOtherUser);
         return f + "/share/work/doc.aie";
       },
       "home/precious.txt", EPERM, {}, [=](const std::string& f) { return precious(f) + nothingHidden(f); },
       [](SaveMoment now, const std::string& f) {
         if (now == SaveMoment::Renaming) {
           // The folder's owner puts a folder of theirs under the name, which makes the rename over
           // the user's file fail (the sticky folder keeps it theirs), so the temporary file is
           // removed.
           std::filesystem::rename(f + "/share/work/doc.aie", f + "/share/work/doc.old");
           std::filesystem::create_directory(f + "/share/work/doc.aie");
         } else if (now == SaveMoment::CleaningUp) {
           std::filesystem::rename(f + "/share/work", f + "/share/work.old");
           std::filesystem::create_symlink("../home", f + "/share/work");
         }
       }});
  // A file that goes between the look at the name and the check of its permission leaves the
  // name free: the save takes it as a new file's.
  cases.push_back(
      {"another user's file removed between the look at the name and the permission check", Runner::TwoUsers,
       [](const std::string& f) {
         OwnedFile(OwnedFolder(f + "/share", 0, 01777) + "/doc.aie", kSecondUser, 0666);
         umask(022);
         return f + "/share/doc.aie";
       },
       "share/doc.aie", 0, {},
       [](const std::string& f) -> std::string {
         struct stat s;
         if (stat((f + "/share/doc.aie").c_str(), &s) != 0) return "the file is gone";
         if (s.st_uid != kOtherUser) return "the file is not the user's";
         return (s.st_mode & 07777) == 0644 ? "" : "mode " + std::to_string(s.st_mode & 07777) + " instead of 0644";
       },
       [](SaveMoment now, const std::string& f) {
         if (now == SaveMoment::Looked) std::filesystem::remove(f + "/share/doc.aie");
       }});
  // A second user who tries to open the save's new file at each of its moments: refused while its
  // bytes are written and until it is given its permissions, and all along when the document is
  // the user's alone, on every path the save may take; once they are given, opened as far as they
  // let the second user; the copy a save in place keeps beside a file of a group the user cannot
  // give is never opened. The saved file keeps the old one's permissions and ACL (and its group,
  // written in place where a new file could not be given it); a new one gets what a file made
  // there with mode 0666 gets, the kernel's own file being the oracle.
  struct PrivatePath {
    const char* what;
    std::function<void()> arrange;  // in the saving process, before the save
    bool namedFromStart;            // the hidden name is there while the bytes are written
    bool unnamedFirst = false;      // an unnamed file is written first, then again under a hidden name
  };
  const std::vector<PrivatePath> privatePaths = {
      {"an unnamed file", [] {}, false},
      {"no unnamed files (NFS, FUSE)", [] { SimulateNoUnnamedFilesForTests(EOPNOTSUPP); }, true},
      {"an unnamed file that cannot be named", [] { SimulateNamingFailureForTests(ENOENT); }, true, true},
  };
  // Rows that name an ACL run only where the file system keeps ACLs (tried in the row's folder).
  struct PrivateMode {
    const char* what;
    mode_t old;  // 0: a new file
    mode_t umask;
    mode_t saved;
    bool secondReadsOld, secondReads;  // whether the second user may read the old file, the saved one
    const char* folderDefault;  // the folder's default ACL, or null
    const char* oldAcl;         // the old file's ACL, or null
    bool oldGroupNotTheUsers;   // the old file's group is the second user's, which the user is not in:
                                // the file is written in place
    const char* savedAcl;       // the saved file's ACL where it is not the old one's, or null
  };
  const char* const kPrivateDefault = "u::rwx,g::---,o::---";
  const std::vector<PrivateMode> privateModes = {
      {"a 0600 file stays 0600", 0600, 022, 0600, false, false, nullptr, nullptr, false, nullptr},
      {"a 0644 file stays 0644", 0644, 077, 0644, true, true, nullptr, nullptr, false, nullptr},
      {"a new file under umask 022 is 0644", 0, 022, 0644, false, true, nullptr, nullptr, false, nullptr},
      {"a new file under umask 077 is 0600", 0, 077, 0600, false, false, nullptr, nullptr, false, nullptr},
      {"a new file in a folder whose default ACL keeps files private is 0600, umask 022 or not", 0, 022, 0600, false,
       false, kPrivateDefault, nullptr, false, nullptr},
      {"a new file in a folder whose default ACL gives the second user rw- gives them rw-", 0, 022, 0664, false, true,
       kSecondUsersDefault, nullptr, false, nullptr},
      {"a new file in a folder whose default ACL (no mask) gives the group rw- is 0660 under umask 077", 0, 077, 0660,
       false, false, "u::rwx,g::rwx,o::---", nullptr, false, nullptr},
      {"a replaced file keeps its ACL whole: the second user's r--, its group nothing", 0640, 022, 0640, true, true,
       nullptr, "u::rw-,u:65533:r--,g::---,m::r--,o::---", false, nullptr},
      {"a replaced 0640 file with no ACL, in a folder whose default ACL gives the second user rw-, stays so", 0640,
       022, 0640, false, false, kSecondUsersDefault, nullptr, false, nullptr},
      // A group the user cannot give: written in place, keeping group, mode and ACL.
      {"a 0640 file of a group the user is not in keeps its group and mode", 0640, 022, 0640, true, true, nullptr,
       nullptr, true, nullptr},
      {"a 0664 file of a group the user is not in keeps its group and mode", 0664, 077, 0664, true, true, nullptr,
       nullptr, true, nullptr},
      {"a 0640 file with an ACL, of a group the user is not in, keeps its ACL whole", 0640, 022, 0640, true, true,
       nullptr, "u::rw-,u:65533:r--,g::---,m::r--,o::---", true, nullptr},
  };
  struct PrivateFolder {
    const char* what;
    const char* name;
    uid_t owner;
    mode_t mode;
  };
  // Others may list either and open what it lets them.
  const PrivateFolder privateFolders[] = {{"the user's folder", "home", kOtherUser, 0755},
                                          {"a shared folder", "share", 0, 01777}};
  for (const PrivateFolder& place : privateFolders) {
    for (const PrivatePath& way : privatePaths) {
      for (const PrivateMode& mode : privateModes) {
        names.push_back(std::string("a second user opens the new file at each moment: ") + way.what + ", " + mode.what +
                        ", in " + place.what);
        const std::string in = std::string("/") + place.name;
        cases.push_back(
            {names.back().c_str(), Runner::TwoUsers,
             [way, mode, place, in](const std::string& f) {
               const std::string doc = OwnedFolder(f + in, place.owner, place.mode) + "/doc.aie";
               if (mode.old != 0) {
                 OwnedFile(doc, kOtherUser, mode.old);
                 if (mode.oldGroupNotTheUsers && (chown(doc.c_str(), kOtherUser, kSecondUser) != 0 ||
                                                  chmod(doc.c_str(), mode.old) != 0))
                   throw std::runtime_error("chown " + doc + ": " + strerror(errno));
                 if (mode.oldAcl != nullptr) SetAcl(doc, ACL_TYPE_ACCESS, mode.oldAcl);
               }
               // Only now, so that the old file has no entry of it.
               if (mode.folderDefault != nullptr) SetAcl(f + in, ACL_TYPE_DEFAULT, mode.folderDefault);
               way.arrange();
               umask(mode.umask);
               return doc;
             },
             in.substr(1) + "/doc.aie", 0, {},
             [mode, in](const std::string& f) -> std::string {
               const std::string doc = f + in + "/doc.aie";
               struct stat s;
               if (stat(doc.c_str(), &s) != 0) return "the file is gone";
               if (s.st_uid != kOtherUser) return "the file is not the user's";
               char line[96];
               std::string out;
               if ((s.st_mode & 07777) != mode.saved) {
                 std::snprintf(line, sizeof line, "mode %04o instead of %04o; ", s.st_mode & 07777, mode.saved);
                 out += line;
               }
               std::string expected;
               if (mode.old == 0) {
                 // A file the kernel makes there with mode 0666, by the same user under the same umask.
                 const std::string oracle = f + in + "/oracle";
                 const int fd = open(oracle.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                 struct stat made;
                 if (fd < 0 || fstat(fd, &made) != 0) return out + "no file to compare with: " + strerror(errno);
                 close(fd);
                 expected = AclText(acl_get_file(oracle.c_str(), ACL_TYPE_ACCESS));
                 unlink(oracle.c_str());
                 if ((made.st_mode & 07777) != (s.st_mode & 07777)) {
                   std::snprintf(line, sizeof line, "mode %04o where a file made there gets %04o; ", s.st_mode & 07777,
                                 made.st_mode & 07777);
                   out += line;
                 }
               } else {
                 const char* text = mode.savedAcl != nullptr ? mode.savedAcl : mode.oldAcl;
                 expected = AclText(text != nullptr ? acl_from_text(text) : acl_from_mode(mode.saved));
               }
               if (const std::string saved = AclText(acl_get_file(doc.c_str(), ACL_TYPE_ACCESS)); saved != expected)
                 out += "the ACL is " + saved + " instead of " + expected;
               return out;
             },
             [way, mode, in, seenWhileFilling = false, seenWhenWritten = false](SaveMoment now,
                                                                               const std::string& f) mutable {
               const bool given = now == SaveMoment::Renaming || now == SaveMoment::CleaningUp;
               const std::set<std::string> entries = NamesIn(f + in);
               const bool hidden = std::any_of(entries.begin(), entries.end(), [](const std::string& name) {
                 return name.rfind(".tovelin-", 0) == 0;
               });
               if (now == SaveMoment::Filling) seenWhileFilling = seenWhileFilling || hidden;
               if (now == SaveMoment::Written) seenWhenWritten = seenWhenWritten || hidden;
               for (const std::string& name : entries) {
                 const bool temporary = name.rfind(".tovelin-", 0) == 0;
                 const bool copy = name.find(kInPlaceCopySuffix) != std::string::npos;
                 // Once given its permissions the temporary file is the saved file; the copy a
                 // save in place keeps beside the file is the user's alone.
                 const bool mayOpen = copy        ? false
                                      : temporary ? given && mode.secondReads
                                                  : mode.secondReadsOld || mode.secondReads;
                 if (mayOpen && !(temporary && given)) continue;
                 const int fd = open((f + in + "/" + name).c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
                 if (fd >= 0) close(fd);
                 if (fd >= 0 && !mayOpen) throw std::runtime_error("opened " + name + " " + MomentName(now));
                 if (fd < 0 && (mayOpen || errno != EACCES))
                   throw std::runtime_error(name + ": " + strerror(errno) + " " + MomentName(now));
               }
               // A new file made unnamed is linked in under its name at once, with no hidden name;
               // where it cannot be, it is made again under one.
               if (now == SaveMoment::Renaming && !hidden && way.unnamedFirst && !seenWhileFilling) return;
               if (now == SaveMoment::Renaming && !hidden && (mode.old != 0 || way.namedFromStart))
                 throw std::runtime_error("no temporary file to open before the rename");
               if (now == SaveMoment::Renaming && way.namedFromStart && !seenWhileFilling)
                 throw std::runtime_error("no temporary file to open while its bytes were written");
               if (now == SaveMoment::Renaming && way.namedFromStart && !seenWhenWritten)
                 throw std::runtime_error("no temporary file to open once its bytes were written");
             }});
      }
    }
  }
  std::string skipped;
  int n = 0;
  for (const SaveCase& c : cases) {
    const std::string folder = PathOf("case" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder);
    if ((c.runner == Runner::Root || c.runner == Runner::RootWithoutChown) && !root) {
      skipped += std::string(c.what) + ": only root may give a file another owner\n";
      continue;
    }
    if (c.runner == Runner::TwoUsers && !root) {
      skipped += std::string(c.what) + ": only root may act as two ordinary users\n";
      continue;
    }
    std::string faults;
    std::istringstream lines(RunSaveCase(c, folder));
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("note: ", 0) == 0) std::printf("%s\n", line.c_str());
      else if (line.rfind("skip: ", 0) == 0) skipped += line.substr(6) + "\n";
      else faults += line + "\n";
    }
    if (c.cause != 0 && FindText(FileErrorText(c.cause), "代码") != -1) faults += "the cause is told by its number\n";
    EXPECT_EQ(faults, "") << c.what;
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every case could run:\n" << skipped;
}

// The files under folder this process holds open for writing (through /proc/self/fd), an unnamed
// one included: the save's own temporary file, seen as the save sees it. Their descriptors.
std::vector<int> FilesOpenForWritingUnder(const std::string& folder) {
  std::vector<int> held;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (error || target.rfind(folder + "/", 0) != 0) continue;
    struct stat info;
    const int fd = std::stoi(entry.path().filename().string());
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_PATH) != 0 || (flags & O_ACCMODE) == O_RDONLY) continue;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) held.push_back(fd);
  }
  return held;
}

// The save's temporary file is the user's alone (0600, and no ACL entry for anyone else) from the
// moment it exists until its bytes are written and up to the moment its permissions are given, on
// every path (unnamed too, where no other user could reach it by a name), and has the saved
// file's permissions by the time it is renamed. So too a save with a fixed mode, whose file has
// that mode and nothing else whatever the umask, the folder's default ACL and the file replaced.
TEST_F(SavingTest, TheTemporaryFileIsTheUsersAloneUntilItsBytesAreWritten) {
  if (access("/proc/self/fd", R_OK) != 0) GTEST_SKIP() << "no /proc/self/fd to see the save's file through";
  struct Path {
    const char* what;
    int noUnnamed, noNaming;  // errnos for the simulations, 0: none
  };
  const Path paths[] = {{"unnamed", 0, 0}, {"no unnamed files", EOPNOTSUPP, 0}, {"naming fails", 0, ENOENT}};
  struct Mode {
    mode_t old;  // 0: a new file
    mode_t umask, saved;
    const char* folderDefault;  // the folder's default ACL (where the file system keeps ACLs), or null
    mode_t fixed;               // WriteWholeFileWithMode's mode; 0: WriteWholeFile
  };
  const Mode modes[] = {{0640, 022, 0640, nullptr, 0},
                        {0644, 077, 0644, nullptr, 0},
                        {0, 002, 0664, nullptr, 0},
                        {0, 027, 0640, nullptr, 0},
                        {0, 022, 0664, kSecondUsersDefault, 0},
                        // A fixed 0644 over another user's 0664 file that has the default ACL's
                        // entry too: exactly 0644, the user's, no ACL entry.
                        {0664, 002, 0644, kSecondUsersDefault, 0644}};
  std::string skipped;
  int n = 0;
  for (const Path& path : paths) {
    for (const Mode& mode : modes) {
      const std::string folder = PathOf("private" + std::to_string(++n)).bytes();
      std::filesystem::create_directories(folder);
      const std::string report = InChild([&]() -> std::string {
        const std::string doc = folder + "/doc.aie";
        try {
          if (mode.folderDefault != nullptr) SetAcl(folder, ACL_TYPE_DEFAULT, mode.folderDefault);
        } catch (const CaseCannotRun& e) {
          return std::string("skip: ") + e.what() + "\n";
        }
        if (mode.old != 0) {
          WriteFile(doc, kOldContent);
          chmod(doc.c_str(), mode.old);
          if (mode.fixed != 0 && getuid() == 0 && chown(doc.c_str(), kOtherUser, kOtherGroup) != 0)
            return "could not give the old file to another user\n";
        }
        umask(mode.umask);
        SimulateNoUnnamedFilesForTests(path.noUnnamed);
        SimulateNamingFailureForTests(path.noNaming);
        std::string out;
        int filled = 0, written = 0, renamed = 0;
        SetSaveMomentHookForTests([&](SaveMoment now) {
          if (now == SaveMoment::Renaming) ++renamed;
          if (now != SaveMoment::Filling && now != SaveMoment::Written) return;
          ++(now == SaveMoment::Filling ? filled : written);
          const std::vector<int> held = FilesOpenForWritingUnder(folder);
          for (const int fd : held) {
            if (const std::string why = NotTheUsersAlone(fd); !why.empty())
              out += "the temporary file " + why + " " + MomentName(now) + "\n";
            // The moment the permissions wait for comes after the last byte.
            struct stat info;
            if (now == SaveMoment::Written && (fstat(fd, &info) != 0 || info.st_size != 1000))
              out += "the temporary file holds " + std::to_string(info.st_size) + " of 1000 bytes " +
                     MomentName(now) + "\n";
          }
          if (held.size() != 1) out += std::to_string(held.size()) + " files open " + MomentName(now) + "\n";
        });
        const std::vector<uint8_t> bytes(1000, 'x');
        if (!(mode.fixed != 0 ? WriteWholeFileWithMode(HeldFolder(), FilePath(doc), bytes, mode.fixed)
                              : WriteWholeFile(FilePath(doc), bytes)))
          out += "not saved\n";
        SetSaveMomentHookForTests({});
        if (filled == 0 || written != filled || renamed == 0) out += "the save's moments were not reached\n";
        struct stat info;
        if (stat(doc.c_str(), &info) != 0 || (info.st_mode & 07777) != mode.saved) {
          char line[64];
          std::snprintf(line, sizeof line, "saved as %04o instead of %04o\n", info.st_mode & 07777, mode.saved);
          out += line;
        }
        if (mode.fixed != 0) {
          if (info.st_uid != getuid() || info.st_gid != getgid()) out += "the saved file is not the user's\n";
          if (const std::string acl = AclText(acl_get_file(doc.c_str(), ACL_TYPE_ACCESS));
              acl != AclText(acl_from_mode(mode.fixed)) && acl != "no ACLs")
            out += "the saved file's ACL is " + acl + "\n";
        }
        return out;
      });
      if (report.rfind("skip: ", 0) == 0) {
        skipped += report.substr(6);
        continue;
      }
      EXPECT_EQ(report, "") << path.what << ", old mode " << std::oct << mode.old << ", umask " << mode.umask
                            << (mode.folderDefault != nullptr ? ", default ACL " : "")
                            << (mode.folderDefault != nullptr ? mode.folderDefault : "") << ", fixed mode " << mode.fixed;
    }
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

// The ACL of a replaced file the user may write but not read is read through /proc, not through a
// descriptor opened for writing: file watchers and sync tools would take that for a write of the
// user's file at every save.
TEST_F(SavingTest, AWriteOnlyFilesAclIsReadWithoutOpeningItForWriting) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as another user, who may not read the file";
  if (access("/proc/self/fd", R_OK) != 0) GTEST_SKIP() << "no /proc: a descriptor for writing is all there is";
  const std::string folder = OwnedFolder(PathOf("write-only").bytes(), kOtherUser, 0755);
  const std::string doc = folder + "/doc.aie";
  OwnedFile(doc, kOtherUser, 0200);
  const std::string report = InChild([&]() -> std::string {
    // Watched as root: a watch needs the right to read the file.
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0 || inotify_add_watch(watch, doc.c_str(), IN_CLOSE_WRITE) < 0)
      return "skip: no inotify watch on the file (" + std::string(strerror(errno)) + ")\n";
    if (!BecomeOtherUser()) return std::string("skip: could not take the id of another user (") + strerror(errno) + ")\n";
    std::string out;
    if (!WriteWholeFile(FilePath(doc), std::vector<uint8_t>(1000, 'x'))) out += "not saved\n";
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;)
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if ((event->mask & IN_CLOSE_WRITE) != 0) out += "the old file was opened for writing and closed\n";
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    close(watch);
    struct stat info;
    if (stat(doc.c_str(), &info) != 0 || (info.st_mode & 07777) != 0200) out += "the saved file is not 0200\n";
    return out;
  });
  if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
  EXPECT_EQ(report, "");
}

// Saves killed where the file system has no unnamed files: the document stays one content whole;
// what a kill may leave is a hidden ".tovelin-" file, which only the user may read unless it is
// complete.
TEST_F(SavingTest, KilledSavesWithoutUnnamedFilesLeaveTheDocumentWholeAndOnlyHiddenFiles) {
  const std::string folder = PathOf("killed-named").bytes();
  std::filesystem::create_directories(folder);
  std::mt19937 random(5);
  const TwoContents two(random);
  const std::string path = folder + "/doc.aie";
  ASSERT_TRUE(WriteWholeFile(FilePath(path), two.first));
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  constexpr int kRounds = 20;
  int left = 0;
  for (int round = 0; round < kRounds; ++round) {
    long delay = 0;
    ASSERT_TRUE(SaveUntilKilled(path, two, random, [] { SimulateNoUnnamedFilesForTests(EOPNOTSUPP); }, delay))
        << "round " << round;
    ASSERT_TRUE(two.IsOneWhole(ContentOf(path))) << "round " << round << ": the document is neither content whole";
    for (const std::string& name : NamesIn(folder)) {
      if (name == "doc.aie") continue;
      ASSERT_EQ(name.rfind(".tovelin-", 0), 0u) << "round " << round << ": " << name << " left";
      struct stat info;
      ASSERT_EQ(stat((folder + "/" + name).c_str(), &info), 0);
      const std::string content = ContentOf(folder + "/" + name);
      EXPECT_TRUE((info.st_mode & 07777) == 0600 || two.IsOneWhole(content))
          << "round " << round << ": " << name << " is " << std::oct << (info.st_mode & 07777) << " and half written";
      std::filesystem::remove(folder + "/" + name);
      ++left;
    }
  }
  std::printf("note: %d of %d kills left a hidden file behind\n", left, kRounds);
}

struct OpenCase {
  const char* what;
  Runner runner;  // Owner or OtherUser
  // Makes the file of the case in its folder and gives the path the user opens.
  std::function<std::string(const std::string& folder)> prepare;
  int cause;  // the cause the message names; 0: refused as no document of ours
  // Bytes the open may read at most (0: no limit), through rchar of /proc/self/io.
  long long mostRead = 0;
};

TEST_F(SavingTest, WhatCannotBeOpenedIsRefusedAtOnceWithItsCause) {
  BuildExperiment();
  const size_t parts = S().Experiment.Parts().size();
  const bool root = getuid() == 0;
  constexpr long long kLargeSize = 300ll << 20;
  const std::vector<OpenCase> cases = {
      {"a pipe with no writer", Runner::Owner,
       [](const std::string& f) {
         if (mkfifo((f + "/doc.aie").c_str(), 0644) != 0) throw std::runtime_error("mkfifo");
         return f + "/doc.aie";
       },
       kErrorNotAFile},
      {"a device that never ends", Runner::Owner, [](const std::string&) { return std::string("/dev/zero"); },
       kErrorNotAFile},
      {"a circle of links", Runner::Owner,
       [](const std::string& f) {
         std::filesystem::create_symlink("b.aie", f + "/a.aie");
         std::filesystem::create_symlink("a.aie", f + "/b.aie");
         return f + "/a.aie";
       },
       ELOOP},
      {"a file the user may not read", Runner::OtherUser,
       [](const std::string& f) {
         WriteFile(f + "/doc.aie", kOldContent);
         chmod((f + "/doc.aie").c_str(), 0200);  // its owner may write it, nobody may read it
         return f + "/doc.aie";
       },
       kErrorNoReadPermission},
      {"a folder", Runner::Owner,
       [](const std::string& f) {
         std::filesystem::create_directories(f + "/doc.aie");
         return f + "/doc.aie";
       },
       EISDIR},
      {"300 MB that are no document", Runner::Owner,
       [&](const std::string& f) {
         // Random bytes in the first megabyte, as any foreign file would hold there; the rest
         // is a hole that costs no disk.
         std::mt19937 random(22);
         std::string head(1 << 20, '\0');
         for (char& c : head) c = static_cast<char>(random());
         WriteFile(f + "/doc.aie", head);
         if (truncate((f + "/doc.aie").c_str(), kLargeSize) != 0) throw std::runtime_error("truncate");
         return f + "/doc.aie";
       },
       0, 1 << 20},
      {"300 MB whose first block fits but whose head is no document's", Runner::Owner,
       [&](const std::string& f) {
         // A crafted file: its first block holds a length that fills the file as a document's
         // would, but the text that follows begins with no document's signature line.
         const std::string text = "Tovelin is not what this file holds at all.";
         const uint32_t length = static_cast<uint32_t>(kLargeSize - 4);
         std::vector<uint8_t> plain;
         for (int i = 0; i < 4; ++i) plain.push_back(static_cast<uint8_t>(length >> (8 * i)));
         plain.insert(plain.end(), text.begin(), text.end());
         while (plain.size() % 8 != 0) plain.push_back(0);
         const std::vector<uint8_t> head = DesEncryptEcb(DocumentKey(), plain);
         WriteFile(f + "/doc.aie", std::string(head.begin(), head.end()));
         if (truncate((f + "/doc.aie").c_str(), kLargeSize) != 0) throw std::runtime_error("truncate");
         return f + "/doc.aie";
       },
       0, 1 << 20},
  };
  Watchdog watchdog(300);
  std::string skipped;
  int n = 0;
  for (const OpenCase& c : cases) {
    watchdog.Progress(std::string("opening ") + c.what);
    const std::string folder = PathOf("open" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder);
    const std::string report = InChild([&]() -> std::string {
      const std::string path = c.prepare(folder);
      const std::string what = std::string(c.what) + ": ";
      if (c.runner == Runner::OtherUser && root && !BecomeOtherUser())
        return "skip: " + what + "could not take the id of another user (" + strerror(errno) + ")\n";
      ResetDialogs();
      const long long before = BytesReadSoFar();
      const bool opened = OpenDocumentFile(kExperimentDocument, FilePath(path));
      const long long read = BytesReadSoFar() - before;
      std::string out;
      if (opened) out += what + "opened\n";
      const Text expected = "无法打开文件：" + PathForDisplay(FilePath(path)) + "\r\n" +
                            (c.cause != 0 ? FileErrorText(c.cause) : Text("它不是本程序的实验文件，或者已经损坏。"));
      const std::vector<DialogRecord> messages = Messages();
      if (messages.size() != 1 || messages[0].text != expected)
        out += what + "the message is not \"" + Cp936ToUtf8(expected) + "\" but \"" +
               (messages.empty() ? "" : Cp936ToUtf8(messages[0].text)) + "\"\n";
      if (S().Experiment.Parts().size() != parts) out += what + "the experiment changed\n";
      if (c.mostRead != 0 && before < 0) out += "skip: " + what + "/proc/self/io cannot be read, bytes read not counted\n";
      else if (c.mostRead != 0 && read > c.mostRead)
        out += what + std::to_string(read) + " bytes read, more than " + std::to_string(c.mostRead) + "\n";
      return out;
    });
    std::string faults;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("skip: ", 0) == 0) skipped += line.substr(6) + "\n";
      else faults += line + "\n";
    }
    if (c.cause != 0 && FindText(FileErrorText(c.cause), "代码") != -1) faults += "the cause is told by its number\n";
    EXPECT_EQ(faults, "") << c.what;
  }
  watchdog.Disarm();
  if (!skipped.empty()) GTEST_SKIP() << "not every case could run:\n" << skipped;
}

// Saves killed at random moments leave no temporary file, where the file system makes unnamed
// files. Where a kill lands is left to chance; the saves are large, so that most kills land
// while data is written. The one moment a kill may still leave the hidden name (between naming
// the complete file and the rename) is marked by the save itself in a word shared with this
// process, so a kill that lands there is told apart exactly, whatever the machine's speed.
TEST_F(SavingTest, KilledSavesLeaveNoTemporaryFile) {
  const std::string folder = PathOf("killed").bytes();
  std::filesystem::create_directories(folder);
  const int probe = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (probe < 0) GTEST_SKIP() << "the file system here makes no unnamed files (O_TMPFILE: " << strerror(errno) << ")";
  close(probe);
  if (access("/proc/self/fd", X_OK) != 0) GTEST_SKIP() << "no /proc/self/fd to name an unnamed file through";
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  std::atomic<int>* naming = new (shared) std::atomic<int>(0);
  std::mt19937 random(3);
  const TwoContents two(random);
  const std::string path = folder + "/doc.aie";
  ASSERT_TRUE(WriteWholeFile(FilePath(path), two.first));
  constexpr int kRounds = 40;
  int killedWhileNaming = 0;
  for (int round = 0; round < kRounds; ++round) {
    naming->store(0);
    long delay = 0;
    ASSERT_TRUE(SaveUntilKilled(path, two, random, [naming] { MarkNamingForTests(naming); }, delay))
        << "round " << round;
    std::set<std::string> names = NamesIn(folder);
    if (naming->load() != 0 && names.size() > 1) {
      // Killed in the moment between naming and renaming: the hidden file is complete.
      ++killedWhileNaming;
      for (const std::string& name : names)
        if (name != "doc.aie") std::filesystem::remove(folder + "/" + name);
      names = NamesIn(folder);
    }
    ASSERT_EQ(names, std::set<std::string>{"doc.aie"}) << "round " << round << ", killed after " << delay << " ns";
    ASSERT_TRUE(two.IsOneWhole(ContentOf(path))) << "round " << round << ": the file is neither content whole";
  }
  if (killedWhileNaming > 0)
    std::printf("note: %d of %d kills landed between naming and renaming\n", killedWhileNaming, kRounds);
  munmap(shared, sizeof(std::atomic<int>));
}

// The folder that holds the name is flushed after the name is given (a new name linked in, a
// replaced file renamed over) and before the save says it is done, so that a saved document is
// still under its name after a crash right after the save.
TEST_F(SavingTest, TheFolderIsFlushedOnceTheNameIsGivenBeforeTheSaveIsDone) {
  const std::string folder = PathOf("flushed").bytes();
  std::filesystem::create_directories(folder);
  struct stat in;
  ASSERT_EQ(stat(folder.c_str(), &in), 0);
  for (const SaveTarget target : {SaveTarget::NewName, SaveTarget::Replace}) {
    const std::string what = target == SaveTarget::NewName ? "a new name: " : "a replaced file: ";
    const std::string doc = folder + "/doc.aie";
    if (target == SaveTarget::Replace) WriteFile(doc, kOldContent);
    else std::filesystem::remove(doc);
    SetSaveMomentHookForTests(RecordMoment);
    RecordCalls(true);
    const FileResult result = WriteWholeFile(FilePath(doc), std::vector<uint8_t>(3000, 's'), target);
    const std::vector<RecordedCall> calls = RecordedCalls();
    RecordCalls(false);
    SetSaveMomentHookForTests({});
    EXPECT_EQ(result.error, 0) << what << Cp936ToUtf8(FileErrorText(result.error));
    long named = -1, flushed = -1;
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].kind == RecordedCall::Moment && calls[i].moment == SaveMoment::Renaming) named = static_cast<long>(i);
      if (calls[i].kind == RecordedCall::Flush && calls[i].folder && calls[i].inode == in.st_ino) flushed = static_cast<long>(i);
    }
    ASSERT_GE(named, 0) << what << "the name was not given";
    EXPECT_GT(flushed, named) << what << "the folder was not flushed once the name was given";
  }
}

// A hand-in folder, one the user may write and search but not read (mode 0300), cannot be opened
// to be flushed: the file system it lies on is flushed instead, so that what a save did to its
// names stays after a crash all the same. Once the name is given (a new file, a replaced one) and
// before the save is done; for a file with two names written in place, once its copy is named and
// before a byte of the file is written, and once the copy's name is removed. The user owns the
// folder and is not root, whom no permission stops from reading it.
TEST_F(SavingTest, AFolderTheUserMayWriteButNotReadIsFlushedThroughItsFileSystem) {
  struct Row {
    const char* what;
    SaveTarget target;
    bool twoNames;  // the user's file there has a second name: it is written in place
  };
  const Row rows[] = {
      {"a new file", SaveTarget::NewName, false},
      {"the user's file replaced", SaveTarget::Replace, false},
      {"the user's file with a second name, written in place", SaveTarget::Replace, true},
  };
  const bool root = getuid() == 0;
  const std::vector<uint8_t> saved(3000, 's');
  std::string skipped;
  int n = 0;
  for (const Row& row : rows) {
    const std::string folder = PathOf("hand-in" + std::to_string(++n)).bytes();
    const std::string doc = folder + "/doc.aie";
    if (root) OwnedFolder(folder, kOtherUser, 0700);
    else std::filesystem::create_directories(folder);
    if (row.target == SaveTarget::Replace) {
      if (root) OwnedFile(doc, kOtherUser);
      else WriteFile(doc, kOldContent);
    }
    if (row.twoNames) std::filesystem::create_hard_link(doc, folder + "/other.aie");
    ASSERT_EQ(chmod(folder.c_str(), 0300), 0) << strerror(errno);
    const auto save = [&]() -> std::string {
      if (const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        close(fd);
        return "skip: the folder can be read all the same\n";
      }
      struct stat in, old = {};
      if (stat(folder.c_str(), &in) != 0) return std::string("stat: ") + strerror(errno) + "\n";
      stat(doc.c_str(), &old);
      SetSaveMomentHookForTests(RecordMoment);
      RecordCalls(true);
      const FileResult result = WriteWholeFile(FilePath(doc), saved, row.target);
      const std::vector<RecordedCall> calls = RecordedCalls();
      RecordCalls(false);
      SetSaveMomentHookForTests({});
      std::string out;
      if (!result) return "not saved: " + Cp936ToUtf8(FileErrorText(result.error)) + "\n";
      // Where each step happened in the record, -1 for never.
      const auto first = [&](const std::function<bool(const RecordedCall&)>& is, long from = 0) -> long {
        for (size_t i = static_cast<size_t>(std::max(from, 0L)); i < calls.size(); ++i)
          if (is(calls[i])) return static_cast<long>(i);
        return -1;
      };
      const auto folderFlushed = [&](const RecordedCall& c) {
        return c.kind == RecordedCall::Flush &&
               ((c.folder && c.inode == in.st_ino) || (c.fileSystem && *c.fileSystem == in.st_dev));
      };
      if (!row.twoNames) {
        const long named = first([](const RecordedCall& c) {
          return c.kind == RecordedCall::Moment && c.moment == SaveMoment::Renaming;
        });
        if (named < 0) return "the name was not given\n";
        if (first(folderFlushed, named) < 0) out += "neither the folder nor its file system was flushed once the name was given\n";
      } else {
        const long writing = first([&](const RecordedCall& c) { return c.kind == RecordedCall::Write && c.inode == old.st_ino; });
        const long copyRemoved = first([](const RecordedCall& c) {
          return c.kind == RecordedCall::Remove && c.name.find(kInPlaceCopySuffix) != std::string::npos;
        });
        if (writing < 0 || copyRemoved < 0) return "the file was not written in place beside a copy\n";
        // The copy is flushed before it is named.
        long copyFlushed = -1;
        for (long i = 0; i < writing; ++i)
          if (calls[i].kind == RecordedCall::Flush && !calls[i].folder && !calls[i].fileSystem &&
              calls[i].inode != old.st_ino)
            copyFlushed = i;
        if (copyFlushed < 0) out += "the copy was not flushed before the file was written\n";
        const long afterCopy = first(folderFlushed, copyFlushed);
        if (afterCopy < 0 || afterCopy > writing)
          out += "neither the folder nor its file system was flushed once the copy was named, before the file was written\n";
        if (first(folderFlushed, copyRemoved) < 0)
          out += "neither the folder nor its file system was flushed once the copy was removed\n";
      }
      if (ContentOf(doc) != std::string(saved.begin(), saved.end())) out += "the file does not hold the document\n";
      if (row.twoNames && ContentOf(folder + "/other.aie") != ContentOf(doc)) out += "the names are two files\n";
      return out;
    };
    std::string report = root ? AsUser(kOtherUser, kOtherGroup, save) : InChild(save);
    // Looked at again as root, or as the user once the folder may be read.
    chmod(folder.c_str(), 0700);
    if (report.rfind("skip: ", 0) != 0) {
      const std::set<std::string> names =
          row.twoNames ? std::set<std::string>{"doc.aie", "other.aie"} : std::set<std::string>{"doc.aie"};
      if (NamesIn(folder) != names) report += "the folder holds " + Listed(NamesIn(folder)) + "\n";
    }
    JudgeRow(row.what, report, skipped);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

}  // namespace

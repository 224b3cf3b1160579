// Saving on file systems that differ from a local disk: without /proc, on FUSE with and without
// ACLs, and behind an automount point.

#include "saving_fixture.h"

namespace {

using namespace savingtest;

// What a file made in folder with mode 0666 gets there, by this process under its umask, as the
// shell's ": >" makes one: "mode 0644, ACL u::rw-,..." (the file is removed again).
std::string WhatANewFileGets(const std::string& folder) {
  const std::string oracle = folder + "/oracle";
  const int fd = open(oracle.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return std::string("no file to compare with: ") + strerror(errno);
  struct stat made;
  fstat(fd, &made);
  const std::string acl = AclText(acl_get_fd(fd));
  close(fd);
  unlink(oracle.c_str());
  char mode[32];
  std::snprintf(mode, sizeof mode, "mode %04o, ", made.st_mode & 07777);
  return mode + acl;
}

// Without /proc (an empty file system mounted over it, in a mount namespace of the child's own)
// nothing is read through /proc/self/fd: a replaced file's ACL is read through a descriptor of the
// file itself (opened for writing where the user may not read it) and kept whole, and a new file
// gets what the file system gives one made there.
TEST_F(SavingTest, WithoutProcTheSavedFileKeepsItsAcl) {
  if (getuid() != 0) GTEST_SKIP() << "only root may mount over /proc in a mount namespace of its own";
  const char* const kPrivateDefault = "u::rwx,g::---,o::---";
  const struct {
    const char* what;
    const char* folderDefault;  // or null
    const char* oldAcl;         // or null
    mode_t old;                 // 0: a new file
    bool asOtherUser;           // saved by kOtherUser, whose file it is
    mode_t savedMode;           // the saved file's mode and ACL; 0: what a file made there gets
    const char* savedAcl;
  } rows[] = {
      {"a replaced file with the second user's entry keeps it", nullptr, "u::rw-,u:65533:r--,g::---,m::r--,o::---",
       0640, false, 0640, "u::rw-,u:65533:r--,g::---,m::r--,o::---"},
      {"a replaced 0640 file in a folder whose default ACL gives the second user rw- stays 0640", kSecondUsersDefault,
       nullptr, 0640, false, 0640, "u::rw-,g::r--,o::---"},
      {"a new file in a folder whose default ACL keeps files private", kPrivateDefault, nullptr, 0, false, 0, nullptr},
      {"a new file in a folder whose default ACL gives the second user rw-", kSecondUsersDefault, nullptr, 0, false, 0,
       nullptr},
      {"a file the user may write but not read keeps its named reader", nullptr,
       "u::-w-,u:65533:r--,g::r--,m::r--,o::---", 0240, true, 0240, "u::-w-,u:65533:r--,g::r--,m::r--,o::---"},
  };
  std::string skipped;
  int n = 0;
  for (const auto& row : rows) {
    const std::string folder = PathOf("noproc" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder);
    const std::string report = InChild([&]() -> std::string {
      const std::string doc = folder + "/doc.aie";
      try {
        if (row.old != 0) {
          OwnedFile(doc, row.asOtherUser ? kOtherUser : getuid(), row.old);
          if (row.oldAcl != nullptr) SetAcl(doc, ACL_TYPE_ACCESS, row.oldAcl);
        }
        if (row.folderDefault != nullptr) SetAcl(folder, ACL_TYPE_DEFAULT, row.folderDefault);
        if (row.asOtherUser) OwnedFolder(folder, kOtherUser, 0755);
      } catch (const CaseCannotRun& e) {
        return std::string("skip: ") + e.what() + "\n";
      }
      umask(022);
      char mode[32];
      std::snprintf(mode, sizeof mode, "mode %04o, ", row.savedMode);
      const std::string expected =
          row.savedMode != 0 ? mode + AclText(acl_from_text(row.savedAcl)) : WhatANewFileGets(folder);
      if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("tovelin-test", "/proc", "tmpfs", 0, "size=16k") != 0)
        return std::string("skip: /proc cannot be hidden here (") + strerror(errno) + ")\n";
      if (row.asOtherUser && !BecomeOtherUser())
        return std::string("skip: could not take the id of another user (") + strerror(errno) + ")\n";
      if (!WriteWholeFile(FilePath(doc), std::vector<uint8_t>(1000, 'x'))) return "not saved\n";
      const std::string saved = WhatTheFileHas(doc);
      return saved == expected ? "" : "saved with " + saved + " instead of " + expected + "\n";
    });
    JudgeRow(row.what, report, skipped);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

// On a FUSE file system (bindfs) the kernel applies the umask before the folder's default ACL,
// unlike a local disk: a new file gets what a file made there with mode 0666 gets, whatever the
// rule. Where the file system keeps no ACLs at all (bindfs --xattr-none), the mode alone is given,
// to a new file and to a replaced one.
TEST_F(SavingTest, OnFuseASavedFileGetsWhatTheFileSystemGives) {
  if (getuid() != 0) GTEST_SKIP() << "only root may mount a file system in a mount namespace of its own";
  const struct {
    const char* what;
    bool noAcls;                // mounted with --xattr-none
    const char* folderDefault;  // or null
    mode_t umask;
    mode_t old;                 // 0: a new file
  } rows[] = {
      {"a named user's default entry, umask 077", false, "u::rwx,u:65533:rw-,g::r-x,m::rwx,o::r-x", 077, 0},
      {"a named user's default entry, umask 022", false, "u::rwx,u:65533:rw-,g::r-x,m::rwx,o::r-x", 022, 0},
      {"a named group's default entry, umask 077", false, "u::rwx,g::r-x,g:65533:rw-,m::rwx,o::---", 077, 0},
      {"a named group's default entry, umask 022", false, "u::rwx,g::r-x,g:65533:rw-,m::rwx,o::---", 022, 0},
      {"a masked default ACL, umask 077", false, "u::rwx,u:65533:rwx,g::rwx,m::r--,o::---", 077, 0},
      {"a masked default ACL, umask 022", false, "u::rwx,u:65533:rwx,g::rwx,m::r--,o::---", 022, 0},
      {"no ACLs: a new file under umask 027", true, nullptr, 027, 0},
      {"no ACLs: a replaced 0640 file", true, nullptr, 022, 0640},
  };
  std::string skipped;
  int n = 0;
  for (const auto& row : rows) {
    const std::string source = PathOf("fuse-source" + std::to_string(++n)).bytes();
    const std::string mounted = PathOf("fuse" + std::to_string(n)).bytes();
    std::filesystem::create_directories(source);
    std::filesystem::create_directories(mounted);
    const std::string report = InChild([&]() -> std::string {
      if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("skip: no mount namespace (") + strerror(errno) + ")\n";
      std::vector<std::string> command = {"bindfs"};
      if (row.noAcls) command.push_back("--xattr-none");
      command.insert(command.end(), {source, mounted});
      if (const int status = RunProgram(command); status != 0)
        return "skip: bindfs could not mount (exit status " + std::to_string(status) + ")\n";
      const std::string doc = mounted + "/doc.aie";
      std::string out;
      try {
        if (row.folderDefault != nullptr) SetAcl(mounted, ACL_TYPE_DEFAULT, row.folderDefault);
        if (row.old != 0) OwnedFile(doc, getuid(), row.old);
        umask(row.umask);
        char mode[32];
        std::snprintf(mode, sizeof mode, "mode %04o, ", row.old);
        const std::string expected = row.old != 0 ? mode + AclText(acl_from_mode(row.old)) : WhatANewFileGets(mounted);
        if (!WriteWholeFile(FilePath(doc), std::vector<uint8_t>(1000, 'x'))) out += "not saved\n";
        if (const std::string saved = WhatTheFileHas(doc); saved != expected)
          out += "saved with " + saved + " where " + expected + " is given\n";
        if (!HiddenFilesUnder(mounted).empty()) out += "left " + Listed(HiddenFilesUnder(mounted)) + "\n";
      } catch (const CaseCannotRun& e) {
        out = std::string("skip: ") + e.what() + "\n";
      }
      umount2(mounted.c_str(), MNT_DETACH);
      return out;
    });
    JudgeRow(row.what, report, skipped);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

// Whether something is mounted on path (as /proc/self/mountinfo names it) in this process's view.
bool MountedOn(const std::string& path) {
  std::ifstream in("/proc/self/mountinfo");
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string id, parent, device, root, point;
    if (fields >> id >> parent >> device >> root >> point && point == path) return true;
  }
  return false;
}

// Folders behind an automount point that is not mounted yet (autofs, a systemd automount of a
// network share) are entered, as the system's own walk enters them. debugfs's tracing folder is
// such a point: each row mounts debugfs afresh in a mount namespace of its own, so that tracing is
// not mounted when the row starts. Nothing is written there.
TEST_F(SavingTest, FoldersBehindAnAutomountPointAreEntered) {
  if (getuid() != 0) GTEST_SKIP() << "only root may mount debugfs in a mount namespace of its own";
  const auto ownFolder = [](const std::string& path, const char* inside) -> std::string {
    HeldFolder held;
    if (const FileResult opened = OpenOwnFolder(FilePath(path), false, held); !opened)
      return "refused: " + Cp936ToUtf8(FileErrorText(opened.error));
    struct stat info;
    return fstatat(held.Descriptor(), inside, &info, AT_SYMLINK_NOFOLLOW) == 0 ? "" : "the folder held is empty";
  };
  const struct {
    const char* what;
    // debug: where debugfs is mounted; folder: the case's folder. Empty when all is well.
    std::function<std::string(const std::string& debug, const std::string& folder)> act;
  } rows[] = {
      {"the program's own folder is the automount point",
       [&](const std::string& debug, const std::string&) { return ownFolder(debug + "/tracing", "README"); }},
      {"the program's own folder is behind the automount point",
       [&](const std::string& debug, const std::string&) { return ownFolder(debug + "/tracing/events", "enable"); }},
      {"the program's own folder is the user's link to a folder behind it",
       [&](const std::string& debug, const std::string& folder) {
         std::filesystem::create_symlink(debug + "/tracing/events", folder + "/own");
         return ownFolder(folder + "/own", "enable");
       }},
      {"a file behind the automount point, walked as a save walks", [](const std::string& debug, const std::string&) {
         int fd = -1;
         const FileResult opened = OpenLockFile(HeldFolder(), FilePath(debug + "/tracing/README"), fd);
         if (fd >= 0) close(fd);
         return opened ? std::string() : "refused: " + Cp936ToUtf8(FileErrorText(opened.error));
       }},
  };
  std::string skipped;
  int n = 0;
  for (const auto& row : rows) {
    const std::string folder = PathOf("automount" + std::to_string(++n)).bytes();
    const std::string debug = folder + "/debug";
    std::filesystem::create_directories(debug);
    const std::string report = InChild([&]() -> std::string {
      if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("skip: no mount namespace of its own (") + strerror(errno) + ")\n";
      if (mount("tovelin-test", debug.c_str(), "debugfs", 0, nullptr) != 0)
        return std::string("skip: debugfs cannot be mounted here (") + strerror(errno) + ")\n";
      struct statx point;
      if (statx(AT_FDCWD, (debug + "/tracing").c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS,
                &point) != 0)
        return std::string("skip: debugfs has no tracing folder here (") + strerror(errno) + ")\n";
      if ((point.stx_attributes_mask & STATX_ATTR_AUTOMOUNT) == 0 || (point.stx_attributes & STATX_ATTR_AUTOMOUNT) == 0)
        return "skip: debugfs's tracing folder is no automount point on this system\n";
      if (MountedOn(debug + "/tracing")) return "skip: tracing was mounted before the row started\n";
      std::string out = row.act(debug, folder);
      if (!out.empty()) out += "\n";
      if (!MountedOn(debug + "/tracing")) out += "tracing was not mounted\n";
      return out;
    });
    JudgeRow(row.what, report, skipped);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every row could run:\n" << skipped;
}

}  // namespace

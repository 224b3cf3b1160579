// Shared by the saving tests: child processes that may take other users' ids, files and folders
// of given owners and modes, ACLs compared as text, and the fixture.
#pragma once
#include <acl/libacl.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "app/document_cipher.h"
#include "app/documents.h"
#include "app/help_about.h"
#include "app_fixture.h"
#include "model/builder.h"
#include "platform/files.h"
#include "platform/saving.h"
#include "platform/saving_test_hooks.h"
#include "platform/program.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "watchdog.h"


namespace savingtest {

using namespace testbuild;

constexpr uid_t kOtherUser = 65534;  // nobody
constexpr gid_t kOtherGroup = 65534;
constexpr uid_t kSecondUser = 65533;  // a second ordinary user, who plants links in shared folders
// A folder's default ACL that gives kSecondUser read and write.
inline const char* const kSecondUsersDefault = "u::rwx,u:65533:rw-,g::r-x,m::rwx,o::r-x";
inline const std::string kOldContent = "the file as it was before the save\n";

// Runs body in a child process and returns its report: lines, "note: ..." or "skip: ..." for
// what the parent prints or skips on, anything else a fault. A child that dies reports that.
inline std::string InChild(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe to the child";
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return "no child process";
  if (pid == 0) {
    close(fds[0]);
    std::string report;
    try {
      report = body();
    } catch (const std::exception& e) {
      report = std::string("an exception: ") + e.what() + "\n";
    }
    for (size_t done = 0; done < report.size();) {
      const ssize_t n = write(fds[1], report.data() + done, report.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    report.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status))
    report += std::string("the program was killed by signal ") + strsignal(WTERMSIG(status)) + "\n";
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    report += "the child ended with status " + std::to_string(WEXITSTATUS(status)) + "\n";
  return report;
}

inline void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// The whole file, read at once (empty where it cannot be opened).
inline std::string ContentOf(const std::string& path) {
  std::string content;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info;
  if (fd < 0) return content;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) content.reserve(static_cast<size_t>(info.st_size));
  char buffer[1 << 16];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    content.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return content;
}

// What a path names, for a before-and-after comparison: a file's content, else its kind (never
// opened: a pipe would block).
inline std::string StateOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return errno == ENOENT ? "missing" : "unreachable: " + std::string(strerror(errno));
  if (S_ISREG(info.st_mode)) return "a file holding " + ContentOf(path);
  if (S_ISFIFO(info.st_mode)) return "a pipe";
  if (S_ISCHR(info.st_mode)) return "a device";
  return S_ISDIR(info.st_mode) ? "a folder" : "something else";
}

inline std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.insert(entry.path().filename().string());
  return names;
}

inline std::string Listed(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return "{" + out + "}";
}


// Takes the ids of the ordinary user uid, in group gid with the supplementary groups given (none
// by default), as root; false (errno set) when that cannot be.
inline bool BecomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups = {}) {
  return setgroups(groups.size(), groups.data()) == 0 && setgid(gid) == 0 && setuid(uid) == 0;
}

// Takes the id of the ordinary user kOtherUser, as root; false (errno set) when that cannot be.
inline bool BecomeOtherUser() { return BecomeUser(kOtherUser, kOtherGroup); }

// A class's group, whose members share folders (kOtherUser is in it as a login gives it,
// LogInAsOtherUser).
constexpr gid_t kClassGroup = 65529;

// Copies of /etc/passwd and /etc/group with these lines added, kept in `folder` and bind-mounted
// over the machine's in a mount namespace of this process's own (a child's, as root), so that the
// accounts a test needs exist for that process alone and the machine's lists stay as they are.
// Empty, or why not.
inline std::string WithAccounts(const std::string& folder, const std::string& users, const std::string& groups) {
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("no mount namespace of its own (") + strerror(errno) + ")";
  std::filesystem::create_directories(folder);
  WriteFile(folder + "/passwd", ContentOf("/etc/passwd") + users);
  WriteFile(folder + "/group", ContentOf("/etc/group") + groups);
  chmod((folder + "/passwd").c_str(), 0644);
  chmod((folder + "/group").c_str(), 0644);
  if (mount((folder + "/passwd").c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0 ||
      mount((folder + "/group").c_str(), "/etc/group", nullptr, MS_BIND, nullptr) != 0)
    return std::string("the lists cannot be bind-mounted (") + strerror(errno) + ")";
  return "";
}

// Takes kOtherUser's ids as a login does, as root, in this (child) process: by the user's name,
// with the groups /etc/group lists the user in (initgroups), kClassGroup ("tovelin-class") a
// supplementary one, the group added to the lists (WithAccounts, in `scratch`; the user too,
// where the machine has no account of that id). Empty, or a "skip: " line saying why not.
inline std::string LogInAsOtherUser(const std::string& scratch) {
  const passwd* account = getpwuid(kOtherUser);
  const std::string name = account != nullptr ? account->pw_name : "tovelin-pupil";
  const std::string user = account != nullptr ? "" : name + ":x:" + std::to_string(kOtherUser) + ":" +
                                                         std::to_string(kOtherGroup) + "::/nonexistent:/usr/sbin/nologin\n";
  if (const std::string why = WithAccounts(scratch, user, "tovelin-class:x:" + std::to_string(kClassGroup) + ":" + name + "\n");
      !why.empty())
    return "skip: the test's accounts cannot be made: " + why + "\n";
  if (initgroups(name.c_str(), kOtherGroup) != 0 || setgid(kOtherGroup) != 0 || setuid(kOtherUser) != 0)
    return "skip: could not log in as " + name + " (" + strerror(errno) + ")\n";
  gid_t groups[64];
  const int count = std::max(getgroups(64, groups), 0);
  if (std::find(groups, groups + count, kClassGroup) == groups + count)
    return "skip: logging in gave " + name + " no group tovelin-class: the system does not read the lists' copies\n";
  return "";
}

// A symbolic link that belongs to owner, as if that user had made it.
inline void PlantLink(const std::string& pointed, const std::string& link, uid_t owner) {
  std::filesystem::create_symlink(pointed, link);
  if (lchown(link.c_str(), owner, owner) != 0) throw std::runtime_error("lchown " + link + ": " + strerror(errno));
}

// A folder of owner's with these permissions (1777: shared, like /tmp).
inline std::string OwnedFolder(const std::string& path, uid_t owner, mode_t mode) {
  std::filesystem::create_directories(path);
  if (chown(path.c_str(), owner, owner) != 0 || chmod(path.c_str(), mode) != 0)
    throw std::runtime_error("chown " + path + ": " + strerror(errno));
  return path;
}

// A file of owner's holding the old content.
inline void OwnedFile(const std::string& path, uid_t owner, mode_t mode = 0644) {
  WriteFile(path, kOldContent);
  if (chown(path.c_str(), owner, owner) != 0 || chmod(path.c_str(), mode) != 0)
    throw std::runtime_error("chown " + path + ": " + strerror(errno));
}

// An ACL that frees itself.
struct AclFree {
  void operator()(acl_t acl) const { acl_free(acl); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

// A case that cannot run here (a file system that keeps no ACLs): skipped with the reason.
struct CaseCannotRun : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Sets an ACL given as text on path (a default one on a folder). CaseCannotRun where the file
// system keeps no ACLs.
inline void SetAcl(const std::string& path, acl_type_t type, const char* text) {
  const Acl acl(acl_from_text(text));
  if (acl == nullptr) throw std::runtime_error(std::string("no ACL in ") + text);
  if (acl_set_file(path.c_str(), type, acl.get()) == 0) return;
  if (errno == ENOTSUP) throw CaseCannotRun("the file system here keeps no ACLs (" + path + ")");
  throw std::runtime_error("acl_set_file " + path + ": " + strerror(errno));
}

// An ACL as text for a comparison ("g::---,m::r--,o::---,u::rw-,u:65533:r--": numeric ids, the
// entries sorted), or why there is none. acl is taken over.
inline std::string AclText(acl_t taken) {
  const Acl acl(taken);
  if (acl == nullptr) return errno == ENOTSUP ? "no ACLs" : std::string("no ACL: ") + strerror(errno);
  char* text = acl_to_any_text(acl.get(), nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
  if (text == nullptr) return "no text";
  std::vector<std::string> entries;
  std::istringstream in(text);
  for (std::string entry; std::getline(in, entry, ',');) entries.push_back(entry);
  acl_free(text);
  std::sort(entries.begin(), entries.end());
  std::string sorted;
  for (const std::string& entry : entries) sorted += (sorted.empty() ? "" : ",") + entry;
  return sorted;
}

// The temporary files of saves (".tovelin-" names) anywhere under folder, links not followed.
inline std::set<std::string> HiddenFilesUnder(const std::string& folder) {
  std::set<std::string> found;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(
           folder, std::filesystem::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error))
    if (it->path().filename().string().rfind(".tovelin-", 0) == 0) found.insert(it->path().string());
  return found;
}

inline const char* MomentName(SaveMoment moment) {
  switch (moment) {
    case SaveMoment::Walked: return "after the walk";
    case SaveMoment::Looked: return "after the look at the name";
    case SaveMoment::MakingTemporaryFile: return "before the temporary file";
    case SaveMoment::Filling: return "before the bytes are written";
    case SaveMoment::Written: return "once the bytes are written";
    case SaveMoment::NamingTemporaryFile: return "before naming";
    case SaveMoment::Renaming: return "before the rename";
    case SaveMoment::CleaningUp: return "before the clean-up";
    case SaveMoment::CopyHalfFilled: return "half-way through filling the copy beside the file";
    case SaveMoment::CopyMade: return "once the copy beside the file is made";
    case SaveMoment::HalfWrittenInPlace: return "half-way through writing the file in place";
    case SaveMoment::WrittenInPlace: return "once the file is written in place and flushed";
    case SaveMoment::WaitingForOtherSave: return "as it begins to wait for another save of the file";
  }
  return "?";
}

// The second user at work while a save runs: a process of kSecondUser's (or of `who`'s; root for
// what only root could do) that acts at each moment the save reaches (SaveMoment) while the save
// waits for it, so that a name changes between two steps of the save exactly, whatever the
// machine's speed. Started as root, before the saving process takes another user's id.
class SecondUserMeanwhile {
 public:
  explicit SecondUserMeanwhile(const std::function<void(SaveMoment)>& act, uid_t who = kSecondUser) {
    int ask[2], done[2];
    if (pipe(ask) != 0 || pipe(done) != 0) return;
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      close(ask[1]);
      close(done[0]);
      if (who != 0 && !BecomeUser(who, who)) _exit(1);
      for (unsigned char moment; read(ask[0], &moment, 1) == 1;) {
        unsigned char acted = 1;
        try {
          act(static_cast<SaveMoment>(moment));
        } catch (const std::exception& e) {
          std::fprintf(stderr, "second user: %s\n", e.what());
          acted = 0;
        }
        if (write(done[1], &acted, 1) != 1) break;
      }
      _exit(0);
    }
    close(ask[0]);
    close(done[1]);
    ask_ = ask[1];
    done_ = done[0];
    SetSaveMomentHookForTests([this](SaveMoment moment) {
      unsigned char byte = static_cast<unsigned char>(moment);
      if (write(ask_, &byte, 1) != 1 || read(done_, &byte, 1) != 1 || byte != 1)
        faults_ += std::string("the second user could not act ") + MomentName(moment) + "\n";
    });
  }
  ~SecondUserMeanwhile() {
    SetSaveMomentHookForTests({});
    if (ask_ >= 0) close(ask_);
    if (done_ >= 0) close(done_);
    int status = 0;
    if (pid_ > 0)
      while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
  }
  // Empty, or what the second user could not do.
  std::string Faults() const { return pid_ > 0 ? faults_ : "the second user's process did not start\n"; }

 private:
  pid_t pid_ = -1;
  int ask_ = -1, done_ = -1;
  std::string faults_;
};

// A child's report taken apart: its notes printed, the reason of its first skip, and the rest,
// its faults.
struct ChildReport {
  std::string skip, faults;
};
inline ChildReport SplitReport(const std::string& report) {
  ChildReport judged;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("note: ", 0) == 0) std::printf("%s\n", line.c_str());
    else if (line.rfind("skip: ", 0) == 0 && judged.skip.empty()) judged.skip = line.substr(6);
    else if (line.rfind("skip: ", 0) != 0) judged.faults += line + "\n";
  }
  return judged;
}

// A row's report: one that starts "skip: " adds the row and its reason to skipped; any other must
// be empty.
inline void JudgeRow(const std::string& what, const std::string& report, std::string& skipped) {
  if (report.rfind("skip: ", 0) == 0) skipped += what + ": " + report.substr(6);
  else EXPECT_EQ(report, "") << what;
}

// A file's mode and ACL, for a comparison: "mode 0644, u::rw-,...".
inline std::string WhatTheFileHas(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::string("not there: ") + strerror(errno);
  char mode[32];
  std::snprintf(mode, sizeof mode, "mode %04o, ", info.st_mode & 07777);
  return mode + AclText(acl_get_file(path.c_str(), ACL_TYPE_ACCESS));
}


// Runs body as the ordinary user uid (group gid, no other group) in a child process of its own;
// its report, "skip: ..." where the id cannot be taken.
inline std::string AsUser(uid_t uid, gid_t gid, const std::function<std::string()>& body) {
  return InChild([&]() -> std::string {
    if (!BecomeUser(uid, gid))
      return "skip: could not take the id of user " + std::to_string(uid) + " (" + strerror(errno) + ")\n";
    return body();
  });
}


// Runs a program with arguments, its output to /dev/null and no descriptor of this process but
// the standard ones (a daemon it leaves keeps none of ours open). Its exit status, or -1.
inline int RunProgram(const std::vector<std::string>& arguments) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    close_range(3, ~0U, 0);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}


// Owner, group, mode and ACL of a file, for a before-and-after comparison.
inline std::string OwnershipOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::string("not there: ") + strerror(errno);
  return std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) + ", " + WhatTheFileHas(path);
}

// Runs a save of bytes over path in a child process of its own, which `arm` (run in the child
// before the save) sets to kill itself at some point of the save, so that every such save is cut
// there whatever the machine's speed. Success when the child was killed.
inline ::testing::AssertionResult SaveCutBy(const std::function<void()>& arm, const std::string& path,
                                     const std::vector<uint8_t>& bytes) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return ::testing::AssertionFailure() << "fork: " << strerror(errno);
  if (pid == 0) {
    arm();
    WriteWholeFile(FilePath(path), bytes);
    _exit(0);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the save was not killed (status " << status << ")";
}

// A save killed at `moment` (SaveCutBy).
inline ::testing::AssertionResult SaveKilledAt(SaveMoment moment, const std::string& path, const std::vector<uint8_t>& bytes) {
  const ::testing::AssertionResult killed = SaveCutBy(
      [moment] {
        SetSaveMomentHookForTests([moment](SaveMoment now) {
          if (now == moment) kill(getpid(), SIGKILL);
        });
      },
      path, bytes);
  if (!killed) return ::testing::AssertionFailure() << killed.message() << ", " << MomentName(moment);
  return killed;
}

// The copies a save in place left beside doc in its folder.
inline std::vector<std::string> CopiesBeside(const std::string& doc) {
  std::vector<std::string> copies;
  const std::string stem = FileNameOfPath(FilePath(doc)).bytes() + kInPlaceCopySuffix;
  for (const std::string& name : NamesIn(FolderOfPath(FilePath(doc)).bytes()))
    if (name.rfind(stem, 0) == 0) copies.push_back(FolderOfPath(FilePath(doc)).bytes() + "/" + name);
  return copies;
}

// The docs' way back after a save in place was cut, as the user takes it: the document is opened
// first; where it opens, the save finished (or never began) and only the copy is removed; only
// where it is refused as damaged is the copy's content copied into it (cp, which writes the file
// in place), and then the copy removed. `opens` stands for opening it in the program. Empty, or
// what failed.
inline std::string TakeTheWayBack(const std::string& doc, const std::function<bool()>& opens) {
  const std::vector<std::string> copies = CopiesBeside(doc);
  if (!opens()) {
    if (copies.size() != 1) return "the document is damaged beside " + std::to_string(copies.size()) + " copies\n";
    if (const int status = RunProgram({"cp", copies[0], doc}); status != 0)
      return "cp ended with status " + std::to_string(status) + "\n";
  }
  for (const std::string& copy : copies)
    if (unlink(copy.c_str()) != 0) return "the copy cannot be removed: " + std::string(strerror(errno)) + "\n";
  return "";
}

class SavingTest : public AppTest {
 protected:
  // An experiment large enough to pass the file-size limit.
  void BuildExperiment() {
    Place(kKindPowerSource, 10, 10);
    for (int i = 0; i < 12; ++i) Place(kKindResistor, 100 + 60 * i, 200);
    Connect("电源1∧", "电阻1∧");
    Connect("电阻1∨", "电源1∨");
  }
};

}  // namespace savingtest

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
#include "platform/program.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "watchdog.h"


namespace savingtest {

using namespace testbuild;

constexpr uid_t kOtherUser = 65534;  // nobody
constexpr gid_t kOtherGroup = 65534;
constexpr uid_t kSecondUser = 65533;  // a second ordinary user, who plants links in shared folders
constexpr rlim_t kSizeLimit = 512;  // bytes, for the file-size limit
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

// The permissions of an ACL entry: 4 read, 2 write, 1 execute.
inline int PermsOf(acl_entry_t entry) {
  acl_permset_t set;
  if (acl_get_permset(entry, &set) != 0) return 0;
  return (acl_get_perm(set, ACL_READ) == 1 ? 4 : 0) | (acl_get_perm(set, ACL_WRITE) == 1 ? 2 : 0) |
         (acl_get_perm(set, ACL_EXECUTE) == 1 ? 1 : 0);
}

// What an ACL lets anyone but the file's owner do, entry by entry ("user:65533 4", say; named
// entries and the owning group's through the mask); empty when nothing.
inline std::string WhatOthersGet(acl_t acl) {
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
inline std::string NotTheUsersAlone(int fd) {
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

// Bytes this process has read so far (rchar of /proc/self/io), or -1 when it cannot be known.
inline long long BytesReadSoFar() {
  std::ifstream in("/proc/self/io");
  for (std::string key; in >> key;) {
    long long value = 0;
    if (!(in >> value)) break;
    if (key == "rchar:") return value;
  }
  return -1;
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

// A row's report: one that starts "skip: " adds the row and its reason to skipped; any other must
// be empty.
inline void JudgeRow(const std::string& what, const std::string& report, std::string& skipped) {
  if (report.rfind("skip: ", 0) == 0) skipped += what + ": " + report.substr(6);
  else EXPECT_EQ(report, "") << what;
}

// What a file made in folder with mode 0666 gets there, by this process under its umask, as the
// shell's ": >" makes one: "mode 0644, ACL u::rw-,..." (the file is removed again).
inline std::string WhatANewFileGets(const std::string& folder) {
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

// The same of a file there, described as WhatANewFileGets does.
inline std::string WhatTheFileHas(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::string("not there: ") + strerror(errno);
  char mode[32];
  std::snprintf(mode, sizeof mode, "mode %04o, ", info.st_mode & 07777);
  return mode + AclText(acl_get_file(path.c_str(), ACL_TYPE_ACCESS));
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
inline ::testing::AssertionResult SaveUntilKilled(const std::string& path, const TwoContents& two, std::mt19937& random,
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


// Runs body as the ordinary user uid (group gid, no other group) in a child process of its own;
// its report, "skip: ..." where the id cannot be taken.
inline std::string AsUser(uid_t uid, gid_t gid, const std::function<std::string()>& body) {
  return InChild([&]() -> std::string {
    if (!BecomeUser(uid, gid))
      return "skip: could not take the id of user " + std::to_string(uid) + " (" + strerror(errno) + ")\n";
    return body();
  });
}

// Owner, group, mode and ACL of a file, for a before-and-after comparison.
inline std::string OwnershipOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::string("not there: ") + strerror(errno);
  return std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) + ", " + WhatTheFileHas(path);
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

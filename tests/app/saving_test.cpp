// Saving and opening where the file system gets in the way: links (other users' links in shared
// folders, circles of links), write-protected files, other users' files, pipes and devices, long
// names, a file-size limit, a full disk, a missing folder, files the user may not read, large
// files that are no documents, and saves killed half-way. Each case runs in a child process of
// its own, which may take another user's id, a size limit or a small disk of its own, and reports
// what it found.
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
#include "platform/program.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "watchdog.h"

namespace {

using namespace testbuild;

constexpr uid_t kOtherUser = 65534;  // nobody
constexpr gid_t kOtherGroup = 65534;
constexpr uid_t kSecondUser = 65533;  // a second ordinary user, who plants links in shared folders
constexpr rlim_t kSizeLimit = 512;  // bytes, for the file-size limit
// A folder's default ACL that gives kSecondUser read and write.
const char* const kSecondUsersDefault = "u::rwx,u:65533:rw-,g::r-x,m::rwx,o::r-x";
const std::string kOldContent = "the file as it was before the save\n";

// Runs body in a child process and returns its report: lines, "note: ..." or "skip: ..." for
// what the parent prints or skips on, anything else a fault. A child that dies reports that.
std::string InChild(const std::function<std::string()>& body) {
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

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

std::string ContentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// What a path names, for a before-and-after comparison: a file's content, else its kind (never
// opened: a pipe would block).
std::string StateOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return errno == ENOENT ? "missing" : "unreachable: " + std::string(strerror(errno));
  if (S_ISREG(info.st_mode)) return "a file holding " + ContentOf(path);
  if (S_ISFIFO(info.st_mode)) return "a pipe";
  if (S_ISCHR(info.st_mode)) return "a device";
  return S_ISDIR(info.st_mode) ? "a folder" : "something else";
}

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.insert(entry.path().filename().string());
  return names;
}

std::string Listed(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return "{" + out + "}";
}

// Where a case runs: who saves (the test's user; root, who may give files to others; another
// user than root; an ordinary user beside a second one, both taken by root), under which limit,
// on which disk.
enum class Runner { Owner, Root, OtherUser, TwoUsers, SizeLimit, SmallDisk };

// Takes the id of the ordinary user kOtherUser, as root; false (errno set) when that cannot be.
bool BecomeOtherUser() { return setgroups(0, nullptr) == 0 && setgid(kOtherGroup) == 0 && setuid(kOtherUser) == 0; }

// A symbolic link that belongs to owner, as if that user had made it.
void PlantLink(const std::string& pointed, const std::string& link, uid_t owner) {
  std::filesystem::create_symlink(pointed, link);
  if (lchown(link.c_str(), owner, owner) != 0) throw std::runtime_error("lchown " + link + ": " + strerror(errno));
}

// A folder of owner's with these permissions (1777: shared, like /tmp).
std::string OwnedFolder(const std::string& path, uid_t owner, mode_t mode) {
  std::filesystem::create_directories(path);
  if (chown(path.c_str(), owner, owner) != 0 || chmod(path.c_str(), mode) != 0)
    throw std::runtime_error("chown " + path + ": " + strerror(errno));
  return path;
}

// A file of owner's holding the old content.
void OwnedFile(const std::string& path, uid_t owner, mode_t mode = 0644) {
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

// A case that cannot run here (a file system that keeps no ACLs): skipped with the reason.
struct CaseCannotRun : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Sets an ACL given as text on path (a default one on a folder). CaseCannotRun where the file
// system keeps no ACLs.
void SetAcl(const std::string& path, acl_type_t type, const char* text) {
  const Acl acl(acl_from_text(text));
  if (acl == nullptr) throw std::runtime_error(std::string("no ACL in ") + text);
  if (acl_set_file(path.c_str(), type, acl.get()) == 0) return;
  if (errno == ENOTSUP) throw CaseCannotRun("the file system here keeps no ACLs (" + path + ")");
  throw std::runtime_error("acl_set_file " + path + ": " + strerror(errno));
}

// An ACL as text for a comparison ("g::---,m::r--,o::---,u::rw-,u:65533:r--": numeric ids, the
// entries sorted), or why there is none. acl is taken over.
std::string AclText(acl_t taken) {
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
long long BytesReadSoFar() {
  std::ifstream in("/proc/self/io");
  for (std::string key; in >> key;) {
    long long value = 0;
    if (!(in >> value)) break;
    if (key == "rchar:") return value;
  }
  return -1;
}

// The temporary files of saves (".tovelin-" names) anywhere under folder, links not followed.
std::set<std::string> HiddenFilesUnder(const std::string& folder) {
  std::set<std::string> found;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(
           folder, std::filesystem::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error))
    if (it->path().filename().string().rfind(".tovelin-", 0) == 0) found.insert(it->path().string());
  return found;
}

const char* MomentName(SaveMoment moment) {
  switch (moment) {
    case SaveMoment::Walked: return "after the walk";
    case SaveMoment::Looked: return "after the look at the name";
    case SaveMoment::MakingTemporaryFile: return "before the temporary file";
    case SaveMoment::Filling: return "before the bytes are written";
    case SaveMoment::Written: return "once the bytes are written";
    case SaveMoment::NamingTemporaryFile: return "before naming";
    case SaveMoment::Renaming: return "before the rename";
    case SaveMoment::CleaningUp: return "before the clean-up";
    case SaveMoment::CopyMade: return "once the copy beside the file is made";
  }
  return "?";
}

// The second user at work while a save runs: a process of kSecondUser's that acts at each moment
// the save reaches (SaveMoment) while the save waits for it, so that a name changes between two
// steps of the save exactly, whatever the machine's speed. Started as root, before the saving
// process takes another user's id.
class SecondUserMeanwhile {
 public:
  explicit SecondUserMeanwhile(const std::function<void(SaveMoment)>& act) {
    int ask[2], done[2];
    if (pipe(ask) != 0 || pipe(done) != 0) return;
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      close(ask[1]);
      close(done[0]);
      if (setgroups(0, nullptr) != 0 || setgid(kSecondUser) != 0 || setuid(kSecondUser) != 0) _exit(1);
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

class SavingTest : public AppTest {
 protected:
  // An experiment large enough to pass the file-size limit.
  void BuildExperiment() {
    Place(kKindPowerSource, 10, 10);
    for (int i = 0; i < 12; ++i) Place(kKindResistor, 100 + 60 * i, 200);
    Connect("电源1∧", "电阻1∧");
    Connect("电阻1∨", "电源1∨");
  }

  // Runs one case in a child process; the report as InChild gives it.
  std::string Run(const SaveCase& c, const std::string& folder) {
    return InChild([&]() -> std::string {
      std::string report;
      if (c.runner == Runner::SmallDisk) {
        // A small disk of the child's own: a 64 KiB tmpfs in a mount namespace nobody else sees.
        if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tovelin-test", folder.c_str(), "tmpfs", 0, "size=64k") == 0) {
          report += "note: " + std::string(c.what) + ": a 64 KiB tmpfs, filled up\n";
        } else {
          report += "note: " + std::string(c.what) + ": no file system could be made (" + strerror(errno) +
                    "), a write failure simulated in platform/files instead\n";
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
      const std::vector<DialogRecord> messages = Messages();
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
            back.parts.size() != S().Experiment.Parts().size())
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
};

TEST_F(SavingTest, EachCaseKeepsTheOldFileOrWritesTheNewOneWholeAndSaysWhy) {
  BuildExperiment();
  ASSERT_GT(EncipherDocument(DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument))).size(),
            2 * kSizeLimit);
  const bool root = getuid() == 0;
  const std::string longName = std::string(246, 'a') + ".aie";  // 250 bytes
  const auto oldFile = [](const std::string& path, mode_t mode = 0644) {
    WriteFile(path, kOldContent);
    chmod(path.c_str(), mode);
  };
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
       "doc.aie", 0, {},
       [](const std::string& f) -> std::string {
         struct stat s;
         if (stat((f + "/doc.aie").c_str(), &s) != 0) return "the file is gone";
         if (s.st_uid != kOtherUser || s.st_gid != kOtherGroup)
           return "owner " + std::to_string(s.st_uid) + ":" + std::to_string(s.st_gid) + " instead of 65534:65534";
         return (s.st_mode & 07777) == 0640 ? "" : "the mode changed";
       }},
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
  for (const SaveMoment moment : {SaveMoment::Walked, SaveMoment::MakingTemporaryFile, SaveMoment::NamingTemporaryFile,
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
         OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/work", kSecondUser, 01777);
         return f + "/share/work/doc.aie";
       },
       "home/precious.txt", EPERM, {}, [=](const std::string& f) { return precious(f) + nothingHidden(f); },
       [](SaveMoment now, const std::string& f) {
         if (now == SaveMoment::Renaming) {
           // A folder of theirs under the name makes the rename fail (the sticky folder keeps it
           // theirs), so the temporary file is removed.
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
  };
  const std::vector<PrivatePath> privatePaths = {
      {"an unnamed file", [] {}, false},
      {"no unnamed files (NFS, FUSE)", [] { SimulateNoUnnamedFilesForTests(EOPNOTSUPP); }, true},
      {"an unnamed file that cannot be named", [] { SimulateNamingFailureForTests(ENOENT); }, true},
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
               if (now == SaveMoment::Renaming && !hidden)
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
    if (c.runner == Runner::Root && !root) {
      skipped += std::string(c.what) + ": only root may give a file another owner\n";
      continue;
    }
    if (c.runner == Runner::TwoUsers && !root) {
      skipped += std::string(c.what) + ": only root may act as two ordinary users\n";
      continue;
    }
    std::string faults;
    std::istringstream lines(Run(c, folder));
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
        if (filled == 0 || written != filled || renamed != 1) out += "the save's moments were not reached\n";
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

// A row's report: one that starts "skip: " adds the row and its reason to skipped; any other must
// be empty.
void JudgeRow(const std::string& what, const std::string& report, std::string& skipped) {
  if (report.rfind("skip: ", 0) == 0) skipped += what + ": " + report.substr(6);
  else EXPECT_EQ(report, "") << what;
}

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

// The same of a file there, described as WhatANewFileGets does.
std::string WhatTheFileHas(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::string("not there: ") + strerror(errno);
  char mode[32];
  std::snprintf(mode, sizeof mode, "mode %04o, ", info.st_mode & 07777);
  return mode + AclText(acl_get_file(path.c_str(), ACL_TYPE_ACCESS));
}

// Without /proc (an empty file system mounted over it, in a mount namespace of the child's own)
// nothing is read through /proc/self/fd: a replaced file's ACL is read through a descriptor of the
// file itself and kept whole, and a new file gets what the file system gives one made there. Where
// the user may not even read the old file, its ACL cannot be read at all: the group (the mask,
// behind which the named reader was) gets no more than others.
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
      {"a file the user may write but not read: its named reader loses access", nullptr,
       "u::-w-,u:65533:r--,g::r--,m::r--,o::---", 0240, true, 0200, "u::-w-,g::---,o::---"},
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

// Runs body as the ordinary user uid (group gid, no other group) in a child process of its own;
// its report, "skip: ..." where the id cannot be taken.
std::string AsUser(uid_t uid, gid_t gid, const std::function<std::string()>& body) {
  return InChild([&]() -> std::string {
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
      return "skip: could not take the id of user " + std::to_string(uid) + " (" + strerror(errno) + ")\n";
    return body();
  });
}

// Owner, group, mode and ACL of a file, for a before-and-after comparison.
std::string OwnershipOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::string("not there: ") + strerror(errno);
  return std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) + ", " + WhatTheFileHas(path);
}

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

// Runs a program with arguments, its output to /dev/null and no descriptor of this process but
// the standard ones (a daemon it leaves keeps none of ours open). Its exit status, or -1.
int RunProgram(const std::vector<std::string>& arguments) {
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

// The settings go through the same routines: a settings folder that is another user's link in a
// shared folder is not written through, neither the settings nor their lock.
TEST_F(SavingTest, SettingsAreNotWrittenThroughAnotherUsersLinkInASharedFolder) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
  const std::string folder = PathOf("settings").bytes();
  const std::string report = InChild([&]() -> std::string {
    const std::string home = OwnedFolder(folder + "/home", kOtherUser, 0755);
    OwnedFolder(home + "/config", kOtherUser, 0755);
    PlantLink("../home/config", OwnedFolder(folder + "/share", 0, 01777) + "/tovelin", kSecondUser);
    if (!BecomeOtherUser()) return std::string("skip: could not take the id of another user (") + strerror(errno) + ")\n";
    SetSettingsFolder(FilePath(folder + "/share/tovelin"));
    const FileResult written = WriteSetting("Software", "DXCX", "5");
    std::string out;
    if (written.error != kErrorForeignLink) out += "the write ended with " + std::to_string(written.error) + "\n";
    if (!NamesIn(home + "/config").empty()) out += "the folder the link points to holds " + Listed(NamesIn(home + "/config")) + "\n";
    return out;
  });
  if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
  EXPECT_EQ(report, "");
}

// The program's own folders, the settings' (XDG_CONFIG_HOME/tovelin) and the help page's
// (XDG_CACHE_HOME/tovelin), where those variables name a shared folder (root's, 1777): used only
// when the user's own and changed by nobody else, reached by no other user's link anywhere on the
// path and by at most 40 links, and no folder made beyond another user's link or inside their folder.
// The user is kOtherUser, whose files are in home/; kSecondUser made what is theirs.
struct OwnFolderCase {
  const char* what;
  bool help;  // the help page's folder, else the settings'
  // Makes the folders of the case and gives the value of XDG_CACHE_HOME or XDG_CONFIG_HOME.
  std::function<std::string(const std::string& folder)> prepare;
  int cause;  // 0: used
  // Anything more to check afterwards (empty when all is well).
  std::function<std::string(const std::string& folder)> check;
  // The settings' read, when it ends otherwise than the write: a folder not made yet holds
  // nothing to read, and the read makes none.
  std::optional<int> readCause = {};
};

TEST_F(SavingTest, TheProgramsOwnFoldersAreUsedOnlyWhenTheyAreTheUsers) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
  const FilePath helpName(Cp936ToUtf8(kHelpFileName));
  // Their file as the program writes one (backslashes in the key doubled).
  std::string key;
  for (const char c : kSettingsKey) key += c == '\\' ? std::string(2, c) : std::string(1, c);
  const std::string values = "tovelin-settings 1\n" + key + "\tDXCX\t6\n";
  const auto home = [](const std::string& f) {
    OwnedFile(OwnedFolder(f + "/home", kOtherUser, 0755) + "/precious.txt", kOtherUser);
    return f + "/home";
  };
  const auto precious = [](const std::string& f) -> std::string {
    return ContentOf(f + "/home/precious.txt") == kOldContent ? "" : "the user's file was overwritten";
  };
  // The user's own folder for the program's files, kept with their dotfiles (home/dotfiles/tovelin).
  const auto dotfiles = [](const std::string& f) {
    return OwnedFolder(OwnedFolder(f + "/home/dotfiles", kOtherUser, 0755) + "/tovelin", kOtherUser, 0700);
  };
  const auto emptyFolder = [](const std::string& path) {
    return [path](const std::string& f) -> std::string {
      return NamesIn(f + path).empty() ? "" : "made in " + path + ": " + Listed(NamesIn(f + path));
    };
  };
  // The settings reached through the user's own links, `above` of them to home/config (the value
  // of XDG_CONFIG_HOME) and `at` more from home/config/tovelin to home/dotfiles/tovelin: one path,
  // on which the kernel would follow 40.
  const auto chains = [&](int above, int at) {
    return [=](const std::string& f) {
      const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
      dotfiles(f);
      for (int k = 1; k <= above; ++k)
        PlantLink(k == 1 ? "config" : "c" + std::to_string(k - 1), f + "/home/c" + std::to_string(k), kOtherUser);
      for (int k = 1; k < at; ++k)
        PlantLink(k == 1 ? "dotfiles/tovelin" : "t" + std::to_string(k - 1), f + "/home/t" + std::to_string(k), kOtherUser);
      PlantLink(at == 1 ? "../dotfiles/tovelin" : "../t" + std::to_string(at - 1), config + "/tovelin", kOtherUser);
      return above == 0 ? config : f + "/home/c" + std::to_string(above);
    };
  };
  const auto settingsIn = [](const std::string& path) {
    return [path](const std::string& f) -> std::string {
      return NamesIn(f + path).count("settings.txt") == 1 ? "" : "no settings in " + path;
    };
  };
  const std::vector<OwnFolderCase> cases = {
      {"settings: another user's folder, holding a link to the user's file", false,
       [&](const std::string& f) {
         home(f);
         const std::string theirs = OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kSecondUser, 0755);
         PlantLink("../../home/precious.txt", theirs + "/settings.txt", kSecondUser);
         OwnedFile(theirs + "/settings.lock", kSecondUser);
         return f + "/share";
       },
       kErrorNotOwnFolder, precious},
      {"settings: another user's folder, holding their values", false,
       [&](const std::string& f) {
         home(f);
         const std::string theirs = OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kSecondUser, 0755);
         OwnedFile(theirs + "/settings.txt", kSecondUser);
         WriteFile(theirs + "/settings.txt", values);
         return f + "/share";
       },
       kErrorNotOwnFolder,
       [&](const std::string& f) -> std::string {
         return ContentOf(f + "/share/tovelin/settings.txt") == values ? "" : "their file changed";
       }},
      {"settings: the user's own folder, which others may change", false,
       [&](const std::string& f) {
         home(f);
         OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kOtherUser, 0777);
         return f + "/share";
       },
       kErrorNotOwnFolder, emptyFolder("/share/tovelin")},
      {"settings: the configuration folder is another user's link in a shared folder", false,
       [&](const std::string& f) {
         OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         PlantLink("../home/config", OwnedFolder(f + "/share", 0, 01777) + "/config", kSecondUser);
         return f + "/share/config";
       },
       kErrorForeignLink, emptyFolder("/home/config")},
      {"settings: the user's own folder in a shared folder", false,
       [&](const std::string& f) {
         home(f);
         OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kOtherUser, 0700);
         return f + "/share";
       },
       0, {}},
      {"help: another user's folder, holding a link to the user's file", true,
       [&](const std::string& f) {
         home(f);
         const std::string theirs = OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kSecondUser, 0755);
         PlantLink("../../home/precious.txt", theirs + "/" + helpName.bytes(), kSecondUser);
         return f + "/share";
       },
       kErrorNotOwnFolder, precious},
      {"help: another user's folder, holding the page as it should be", true,
       [&](const std::string& f) {
         home(f);
         const std::string theirs = OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kSecondUser, 0755);
         OwnedFile(theirs + "/" + helpName.bytes(), kSecondUser);
         WriteFile(theirs + "/" + helpName.bytes(), CarriedHelpText());
         return f + "/share";
       },
       kErrorNotOwnFolder, {}},
      {"help: the cache folder is another user's link in a shared folder", true,
       [&](const std::string& f) {
         OwnedFolder(home(f) + "/cache", kOtherUser, 0755);
         PlantLink("../home/cache", OwnedFolder(f + "/share", 0, 01777) + "/cache", kSecondUser);
         return f + "/share/cache";
       },
       kErrorForeignLink, emptyFolder("/home/cache")},
      {"help: the user's own folder in a shared folder", true,
       [&](const std::string& f) {
         home(f);
         OwnedFolder(OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kOtherUser, 0700);
         return f + "/share";
       },
       0, {}},
      // The tovelin folder as a link: the user's own (as dotfile managers make) leads to the folder
      // that is judged; another user's is never followed.
      {"settings: the user's own link to a folder of their own", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../dotfiles/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       0,
       [](const std::string& f) -> std::string {
         std::error_code error;
         if (!std::filesystem::is_symlink(f + "/home/config/tovelin", error)) return "the link is no longer a link";
         return NamesIn(f + "/home/dotfiles/tovelin").count("settings.txt") == 1 ? ""
                                                                                : "the settings are not where the link points";
       }},
      {"settings: the user's own link to a folder of theirs not made yet", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         OwnedFolder(f + "/home/dotfiles", kOtherUser, 0755);
         PlantLink("../dotfiles/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       0,
       [](const std::string& f) -> std::string {
         struct stat info;
         if (stat((f + "/home/dotfiles/tovelin").c_str(), &info) != 0 || (info.st_mode & 07777) != 0700)
           return "the folder was not made for the user alone";
         return NamesIn(f + "/home/dotfiles/tovelin").count("settings.txt") == 1 ? "" : "no settings where the link points";
       }},
      {"settings: the user's own folder that the group alone may write (0770)", false,
       [&](const std::string& f) {
         OwnedFolder(OwnedFolder(home(f) + "/config", kOtherUser, 0755) + "/tovelin", kOtherUser, 0770);
         return f + "/home/config";
       },
       kErrorNotOwnFolder, emptyFolder("/home/config/tovelin")},
      {"settings: the user's own link to their folder that the group may write (0770)", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         OwnedFolder(OwnedFolder(f + "/home/dotfiles", kOtherUser, 0755) + "/tovelin", kOtherUser, 0770);
         PlantLink("../dotfiles/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorNotOwnFolder, emptyFolder("/home/dotfiles/tovelin")},
      {"settings: the user's own link to another user's folder", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         OwnedFolder(OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/tovelin", kSecondUser, 0777);
         PlantLink("../../theirs/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorNotOwnFolder, emptyFolder("/theirs/tovelin")},
      {"settings: the user's own link to another user's link in a shared folder", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../home/dotfiles/tovelin", OwnedFolder(f + "/share", 0, 01777) + "/tovelin", kSecondUser);
         PlantLink("../../share/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorForeignLink, emptyFolder("/home/dotfiles/tovelin")},
      {"settings: another user's link, in their folder, to a folder of the user's own", false,
       [&](const std::string& f) {
         home(f);
         dotfiles(f);
         PlantLink("../home/dotfiles/tovelin", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/tovelin", kSecondUser);
         return f + "/theirs";
       },
       kErrorNotOwnFolder, emptyFolder("/home/dotfiles/tovelin")},
      // A chain of links behind the user's own: every link on it must be the user's or root's, or
      // its owner would choose which of the user's folders is used.
      {"settings: the user's own link to another user's link in their folder, to a folder of the user's own", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../home/dotfiles/tovelin", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/tovelin", kSecondUser);
         PlantLink("../../theirs/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorNotOwnFolder, emptyFolder("/home/dotfiles/tovelin")},
      {"settings: the user's own link to another user's link to a folder of the user's not made yet", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         OwnedFolder(f + "/home/dotfiles", kOtherUser, 0755);
         PlantLink("../home/dotfiles/tovelin", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/tovelin", kSecondUser);
         PlantLink("../../theirs/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorNotOwnFolder,
       [](const std::string& f) -> std::string {
         return std::filesystem::exists(f + "/home/dotfiles/tovelin") ? "a folder was made where their link points" : "";
       }},
      {"settings: the user's own link to another user's folder link on the way", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../home/dotfiles", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/dots", kSecondUser);
         PlantLink("../../theirs/dots/tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       kErrorNotOwnFolder, emptyFolder("/home/dotfiles/tovelin")},
      {"settings: a chain of the user's own links and root's to a folder of their own", false,
       [&](const std::string& f) {
         const std::string config = OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("home/dotfiles", f + "/dots", 0);
         PlantLink("../dots/tovelin", f + "/home/tovelin", kOtherUser);
         PlantLink("../tovelin", config + "/tovelin", kOtherUser);
         return config;
       },
       0,
       [](const std::string& f) -> std::string {
         return NamesIn(f + "/home/dotfiles/tovelin").count("settings.txt") == 1 ? ""
                                                                                : "the settings are not where the chain leads";
       }},
      {"help: the user's own link to another user's link in their folder, to a folder of the user's own", true,
       [&](const std::string& f) {
         const std::string cache = OwnedFolder(home(f) + "/cache", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../home/dotfiles/tovelin", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/tovelin", kSecondUser);
         PlantLink("../../theirs/tovelin", cache + "/tovelin", kOtherUser);
         return cache;
       },
       kErrorNotOwnFolder, emptyFolder("/home/dotfiles/tovelin")},
      {"help: the user's own link to a folder of their own", true,
       [&](const std::string& f) {
         const std::string cache = OwnedFolder(home(f) + "/cache", kOtherUser, 0755);
         dotfiles(f);
         PlantLink("../dotfiles/tovelin", cache + "/tovelin", kOtherUser);
         return cache;
       },
       0,
       [&](const std::string& f) -> std::string {
         return ContentOf(f + "/home/dotfiles/tovelin/" + helpName.bytes()) == CarriedHelpText()
                    ? ""
                    : "the page is not where the link points";
       }},
      // The folders above tovelin are walked as tovelin is: another user's link there would choose
      // the user's folder too, and a folder made inside another user's could be taken away.
      {"settings: the configuration folder is another user's link, in their folder, to the user's own", false,
       [&](const std::string& f) {
         OwnedFolder(OwnedFolder(home(f) + "/config", kOtherUser, 0755) + "/tovelin", kOtherUser, 0700);
         PlantLink("../home/config", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/config", kSecondUser);
         return f + "/theirs/config";
       },
       kErrorNotOwnFolder, emptyFolder("/home/config/tovelin")},
      {"help: the cache folder is another user's link, in their folder, to the user's own", true,
       [&](const std::string& f) {
         OwnedFolder(OwnedFolder(home(f) + "/cache", kOtherUser, 0755) + "/tovelin", kOtherUser, 0700);
         PlantLink("../home/cache", OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/cache", kSecondUser);
         return f + "/theirs/cache";
       },
       kErrorNotOwnFolder, emptyFolder("/home/cache/tovelin")},
      {"settings: the configuration folder is the user's own link to a folder not made yet in another user's "
       "folder that everyone may write", false,
       [&](const std::string& f) {
         home(f);
         OwnedFolder(f + "/theirs", kSecondUser, 0777);
         PlantLink("../theirs/config", f + "/home/config", kOtherUser);
         return f + "/home/config";
       },
       kErrorNotOwnFolder, emptyFolder("/theirs"), 0},
      {"help: the cache folder is the user's own link to a folder not made yet in another user's folder that "
       "everyone may write", true,
       [&](const std::string& f) {
         home(f);
         OwnedFolder(f + "/theirs", kSecondUser, 0777);
         PlantLink("../theirs/cache", f + "/home/cache", kOtherUser);
         return f + "/home/cache";
       },
       kErrorNotOwnFolder, emptyFolder("/theirs")},
      {"settings: another user's folder that everyone may write, without the program's folder yet", false,
       [&](const std::string& f) {
         home(f);
         return OwnedFolder(f + "/theirs", kSecondUser, 0777);
       },
       kErrorNotOwnFolder, emptyFolder("/theirs"), 0},
      {"settings: the program's folder not made yet in a shared folder of root's", false,
       [&](const std::string& f) {
         home(f);
         return OwnedFolder(f + "/share", 0, 01777);
       },
       0, settingsIn("/share/tovelin")},
      {"settings: the configuration folder reached through root's link", false,
       [&](const std::string& f) {
         OwnedFolder(home(f) + "/config", kOtherUser, 0755);
         PlantLink("home", f + "/homes", 0);
         return f + "/homes/config";
       },
       0, settingsIn("/home/config/tovelin")},
      // Links are counted over the whole path, the folders above tovelin and tovelin's chain.
      {"settings: 40 of the user's own links, 20 to the configuration folder and 20 from tovelin", false,
       chains(20, 20), 0, settingsIn("/home/dotfiles/tovelin")},
      {"settings: 41 of the user's own links, 21 to the configuration folder and 20 from tovelin", false,
       chains(21, 20), ELOOP, emptyFolder("/home/dotfiles/tovelin")},
      {"settings: 41 of the user's own links from tovelin", false, chains(0, 41), ELOOP,
       emptyFolder("/home/dotfiles/tovelin")},
  };
  int n = 0;
  for (const OwnFolderCase& c : cases) {
    const std::string folder = PathOf("own" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder + "/no-tmp");
    const std::string report = InChild([&]() -> std::string {
      const std::string variable = c.prepare(folder);
      if (!BecomeOtherUser()) return std::string("skip: could not take the id of another user (") + strerror(errno) + ")\n";
      setenv(c.help ? "XDG_CACHE_HOME" : "XDG_CONFIG_HOME", variable.c_str(), 1);
      // No other place of the user's alone takes the help page, so the cache folder's refusal is told.
      unsetenv("XDG_RUNTIME_DIR");
      setenv("TMPDIR", (folder + "/no-tmp").c_str(), 1);
      std::string out;
      if (c.help) {
        std::vector<std::string> opened;
        SetShellLauncher([&](const std::vector<std::string>& argv) {
          opened.push_back(argv.back());
          return true;
        });
        S().RunDirectory = FilePath(folder + "/gone");  // a program folder that cannot take the page
        ResetDialogs();
        OpenHelpFile();
        const std::vector<DialogRecord> messages = Messages();
        if (c.cause == 0 && (opened.size() != 1 || !messages.empty())) out += "the page was not opened\n";
        if (c.cause != 0) {
          const Text expected = "无法写入帮助文件：" + PathForDisplay(UserHelpFilePath()) + "\r\n" + FileErrorText(c.cause);
          if (!opened.empty()) out += "a page was opened: " + opened[0] + "\n";
          if (messages.size() != 1 || messages[0].text != expected)
            out += "the message is not \"" + Cp936ToUtf8(expected) + "\" but \"" +
                   (messages.empty() ? "" : Cp936ToUtf8(messages[0].text)) + "\"\n";
        }
        SetShellLauncher({});
      } else {
        SetSettingsFolder(FilePath());
        const Text read = ReadSetting(kSettingsKey, "DXCX");
        if (read != "") out += "a value was read from the folder: " + read + "\n";
        if (SettingsReadResult().error != c.readCause.value_or(c.cause))
          out += "the read was told as " + std::to_string(SettingsReadResult().error) + "\n";
        const FileResult written = WriteSetting(kSettingsKey, "DXCX", "5");
        if (written.error != c.cause) out += "the write ended with " + std::to_string(written.error) + "\n";
        SetSettingsFolder(FilePath());  // read afresh
        if (c.cause == 0 && ReadSetting(kSettingsKey, "DXCX") != "5") out += "the value did not come back\n";
      }
      if (c.check) out += c.check(folder).empty() ? "" : c.check(folder) + "\n";
      return out;
    });
    if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
    EXPECT_EQ(report, "") << c.what;
  }
}

// The help page is handed to the browser by its path, which the browser walks again: only when
// every folder from the root to the page is the user's or root's and changed by nobody else (a
// sticky one like /tmp excepted). The user is kOtherUser, whose files are in home/; kSecondUser
// made what is theirs.
struct HelpPathCase {
  const char* what;
  // Makes the folders of the case and gives the value of XDG_CACHE_HOME (none: unset, so
  // HOME/.cache).
  std::function<std::optional<std::string>(const std::string& folder)> prepare;
  std::string programFolder;  // relative to the case's folder
  // The page handed to the browser (a pattern of fnmatch's: the folder made in the temporary
  // folder has a random name); empty: none, the cause told.
  std::string opened;
  // Anything more to check afterwards (empty when all is well).
  std::function<std::string(const std::string& folder)> check = {};
  // Whether the system's temporary folder (TMPDIR, the case's tmp/, 1777) takes the page when no
  // other place does; else it is a folder the user may not write. There is no runtime folder.
  bool temporaryFolder = false;
  // Where nothing is opened, the cause told: the page's path others may change, or (told as a
  // page that cannot be written) a cache folder the program may not make its folder in.
  int cause = kErrorOthersMayChangePath;
};

// Who besides uid and root may change what path names, looked at by name from the root, each
// folder and the file at the end: empty when nobody may. A folder or file of anyone else's, or one
// its group or others may write (a sticky folder excepted), or a link on the way, is named.
std::string WhoElseMayChange(const std::string& path, uid_t uid) {
  std::string faults, walked;
  std::istringstream parts(path);
  std::vector<std::string> names = {"/"};
  for (std::string part; std::getline(parts, part, '/');)
    if (!part.empty()) names.push_back(part);
  for (const std::string& name : names) {
    walked = walked.empty() || walked == "/" ? walked + name : walked + "/" + name;
    struct stat info;
    if (lstat(walked.c_str(), &info) != 0) return walked + ": " + strerror(errno) + "\n";
    if (S_ISLNK(info.st_mode)) faults += walked + " is a link\n";
    if (info.st_uid != uid && info.st_uid != 0) faults += walked + " belongs to " + std::to_string(info.st_uid) + "\n";
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !(S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0)) {
      char mode[16];
      std::snprintf(mode, sizeof mode, "%04o", info.st_mode & 07777);
      faults += walked + " is " + mode + ", others may write it\n";
    }
  }
  return faults;
}

TEST_F(SavingTest, TheHelpPageIsHandedOverOnlyByAPathNoOtherUserMayChange) {
  if (getuid() != 0) GTEST_SKIP() << "only root may act as two ordinary users";
  const std::string helpName = Cp936ToUtf8(kHelpFileName);
  const auto home = [](const std::string& f) { return OwnedFolder(f + "/home", kOtherUser, 0755); };
  // A cache folder of the user's own in the real /tmp, removed afterwards.
  const std::string inTmp = "/tmp/tovelin-cache-" + std::to_string(getpid());
  std::filesystem::remove_all(inTmp);
  // A cache folder that is refused gets no page.
  const auto noPage = [](const std::string& cache) {
    return [cache](const std::string& f) -> std::string {
      const std::set<std::string> names = NamesIn(f + cache + "/tovelin");
      return names.empty() ? "" : "written in " + cache + "/tovelin: " + Listed(names);
    };
  };
  const auto emptyFolder = [](const std::string& path) {
    return [path](const std::string& f) -> std::string {
      return NamesIn(f + path).empty() ? "" : "made in " + path + ": " + Listed(NamesIn(f + path));
    };
  };
  const std::vector<HelpPathCase> cases = {
      // No folder is made inside another user's, where they could take it away.
      {"their folder that everyone may write (0777)",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(f + "/theirs", kSecondUser, 0777);
       },
       "gone", "", emptyFolder("/theirs"), false, kErrorNotOwnFolder},
      {"their sticky folder (1777)",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(f + "/theirs", kSecondUser, 01777);
       },
       "gone", "", emptyFolder("/theirs"), false, kErrorNotOwnFolder},
      {"a folder of the user's own in their folder",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/mine", kOtherUser, 0700);
       },
       "gone", "", noPage("/theirs/mine")},
      {"a folder of the user's own under root's folder that another group may write",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         const std::string group = OwnedFolder(f + "/class", 0, 0775);
         if (chown(group.c_str(), 0, kSecondUser) != 0) throw std::runtime_error("chown " + group);
         return OwnedFolder(group + "/mine", kOtherUser, 0700);
       },
       "gone", "", noPage("/class/mine")},
      {"the usual ~/.cache", [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return std::nullopt;
       },
       "gone", "home/.cache/tovelin/" + helpName},
      {"a cache folder of the user's own inside /tmp",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(inTmp, kOtherUser, 0700);
       },
       "gone", inTmp + "/tovelin/" + helpName},
      {"the user's own program folder",
       [&](const std::string& f) -> std::optional<std::string> {
         OwnedFolder(home(f) + "/program", kOtherUser, 0755);
         return f + "/home/cache";
       },
       "home/program", "home/program/" + helpName},
      {"a program folder of theirs that everyone may write: the page goes to the cache folder",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         OwnedFolder(f + "/theirs", kSecondUser, 0777);
         return f + "/home/cache";
       },
       "theirs", "home/cache/tovelin/" + helpName,
       [](const std::string& f) -> std::string {
         return NamesIn(f + "/theirs").empty() ? "" : "written in their folder: " + Listed(NamesIn(f + "/theirs"));
       }},
      // Where the temporary folder can take it, the page goes to a folder of the user's there.
      {"their folder that everyone may write (0777), a temporary folder",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(f + "/theirs", kSecondUser, 0777);
       },
       "gone", "tmp/tovelin-" + std::string(6, '?') + "/" + helpName, noPage("/theirs"), true},
      {"a folder of the user's own in their folder, a temporary folder",
       [&](const std::string& f) -> std::optional<std::string> {
         home(f);
         return OwnedFolder(OwnedFolder(f + "/theirs", kSecondUser, 0755) + "/mine", kOtherUser, 0700);
       },
       "gone", "tmp/tovelin-" + std::string(6, '?') + "/" + helpName, noPage("/theirs/mine"), true},
  };
  std::string skipped;
  int n = 0;
  for (const HelpPathCase& c : cases) {
    const std::string folder = PathOf("help" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder);
    // The test's own folders are root's and only root may write them, whatever the umask.
    chmod(folder_.c_str(), 0755);
    chmod(folder.c_str(), 0755);
    const std::string report = InChild([&]() -> std::string {
      const std::optional<std::string> cache = c.prepare(folder);
      if (c.temporaryFolder) OwnedFolder(folder + "/tmp", 0, 01777);
      else std::filesystem::create_directories(folder + "/no-tmp");
      if (!BecomeOtherUser()) return std::string("skip: could not take the id of another user (") + strerror(errno) + ")\n";
      setenv("HOME", (folder + "/home").c_str(), 1);
      if (cache) setenv("XDG_CACHE_HOME", cache->c_str(), 1);
      else unsetenv("XDG_CACHE_HOME");
      unsetenv("XDG_RUNTIME_DIR");
      setenv("TMPDIR", (folder + (c.temporaryFolder ? "/tmp" : "/no-tmp")).c_str(), 1);
      std::vector<std::string> opened;
      SetShellLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
      });
      S().RunDirectory = FilePath(folder + "/" + c.programFolder);
      ResetDialogs();
      OpenHelpFile();
      SetShellLauncher({});
      const std::vector<DialogRecord> messages = Messages();
      std::string out;
      if (c.opened.empty()) {
        const Text expected = (c.cause == kErrorOthersMayChangePath ? "无法打开帮助文件：" : "无法写入帮助文件：") +
                              PathForDisplay(UserHelpFilePath()) + "\r\n" + FileErrorText(c.cause);
        if (!opened.empty()) out += "handed to the browser: " + opened[0] + "\n";
        if (messages.size() != 1 || messages[0].text != expected)
          out += "the message is not \"" + Cp936ToUtf8(expected) + "\" but \"" +
                 (messages.empty() ? "" : Cp936ToUtf8(messages[0].text)) + "\"\n";
      } else {
        const std::string page = c.opened[0] == '/' ? c.opened : folder + "/" + c.opened;
        if (!messages.empty()) out += "a message: " + Cp936ToUtf8(messages[0].text) + "\n";
        if (opened.size() != 1 || fnmatch(page.c_str(), opened[0].c_str(), FNM_PATHNAME) != 0)
          out += "not handed " + page + " but " + (opened.empty() ? "nothing" : opened[0]) + "\n";
        else if (ContentOf(opened[0]) != CarriedHelpText())
          out += "the page handed over is not the carried one\n";
        else
          out += WhoElseMayChange(opened[0], kOtherUser);
      }
      if (c.check) out += c.check(folder).empty() ? "" : c.check(folder) + "\n";
      return out;
    });
    std::filesystem::remove_all(inTmp);
    JudgeRow(c.what, report, skipped);
  }
  EXPECT_EQ(FindText(FileErrorText(kErrorOthersMayChangePath), "代码"), -1) << "the cause is told by its number";
  if (!skipped.empty()) GTEST_SKIP() << "not every case could run:\n" << skipped;
}

// Help opens for every user, by a path nobody but the user and root may change, group bits
// included, whatever the groups are called and whoever is listed in them. The accounts live in
// copies of the user and group lists bind-mounted in a mount namespace of the case's own: pupil,
// whose group is named as the user and lists nobody, is also the primary group of another account,
// intruder; class is shared by both.
constexpr uid_t kPupil = 65530;
constexpr gid_t kPupilGroup = 65530;
constexpr uid_t kIntruder = 65531;
constexpr gid_t kClassGroup = 65529;

// The lists with the accounts added, bind-mounted over /etc/passwd and /etc/group in a mount
// namespace of this process's own. Empty, or why not.
std::string WithAccounts(const std::string& folder) {
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("no mount namespace of its own (") + strerror(errno) + ")";
  WriteFile(folder + "/passwd", ContentOf("/etc/passwd") + "pupil:x:65530:65530::" + folder +
                                    "/home:/bin/sh\nintruder:x:65531:65530::/nonexistent:/usr/sbin/nologin\n");
  WriteFile(folder + "/group", ContentOf("/etc/group") + "pupil:x:65530:\nclass:x:65529:pupil,intruder\n");
  chmod((folder + "/passwd").c_str(), 0644);
  chmod((folder + "/group").c_str(), 0644);
  if (mount((folder + "/passwd").c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0 ||
      mount((folder + "/group").c_str(), "/etc/group", nullptr, MS_BIND, nullptr) != 0)
    return std::string("the lists cannot be bind-mounted (") + strerror(errno) + ")";
  const passwd* pupil = getpwuid(kPupil);
  const group* own = getgrgid(kPupilGroup);
  if (pupil == nullptr || std::string(pupil->pw_name) != "pupil" || own == nullptr || std::string(own->gr_name) != "pupil")
    return "the system does not read the accounts from the lists' copies";
  return "";
}

struct EveryUserHelpCase {
  const char* what;
  gid_t group;  // the user's primary group
  // Makes the folders of the case (the user's home is home/, 0755); the program's folder is
  // home/program/ when the case makes one; else none is there.
  std::function<std::string(const std::string& folder)> prepare;
  bool runtimeFolder;            // XDG_RUNTIME_DIR is run/, the user's, 0700; else unset
  std::vector<mode_t> umasks;    // help is opened once under each, in turn
  std::string opened;            // relative to the case's folder, a pattern of fnmatch's
};

TEST_F(SavingTest, HelpOpensForEveryUserByAPathNobodyElseMayChange) {
  if (getuid() != 0) GTEST_SKIP() << "only root may make accounts in a mount namespace and act as them";
  const std::string helpName = Cp936ToUtf8(kHelpFileName);
  const auto folderOf = [](const std::string& path, uid_t owner, gid_t group, mode_t mode) {
    std::filesystem::create_directories(path);
    if (chown(path.c_str(), owner, group) != 0 || chmod(path.c_str(), mode) != 0)
      throw std::runtime_error("chown " + path + ": " + strerror(errno));
    return path;
  };
  const std::vector<EveryUserHelpCase> cases = {
      {"a cache folder 0775 of the group named as the user, another account's primary group, umask 002",
       kPupilGroup,
       [&](const std::string& f) {
         folderOf(folderOf(f + "/home", kPupil, kPupilGroup, 0755) + "/.cache", kPupil, kPupilGroup, 0775);
         return std::string();
       },
       true, {002}, "run/tovelin/" + helpName},
      {"a cache folder whose ACL lets another user write", kPupilGroup,
       [&](const std::string& f) -> std::string {
         const std::string cache = folderOf(folderOf(f + "/home", kPupil, kPupilGroup, 0755) + "/.cache", kPupil,
                                            kPupilGroup, 0755);
         acl_t acl = acl_from_text("u::rwx,g::r-x,o::r-x,u:65531:rwx,m::rwx");
         const int set = acl == nullptr ? -1 : acl_set_file(cache.c_str(), ACL_TYPE_ACCESS, acl);
         const int error = errno;
         if (acl != nullptr) acl_free(acl);
         if (set != 0) return std::string("no ACL can be set here (") + strerror(error) + ")";
         return "";
       },
       false, {022}, "tmp/tovelin-" + std::string(6, '?') + "/" + helpName},
      {"a user of a shared group, umask 002 then 022", kClassGroup,
       [&](const std::string& f) {
         folderOf(folderOf(f + "/home", kPupil, kClassGroup, 0755) + "/program", kPupil, kClassGroup, 0755);
         return std::string();
       },
       false, {002, 022}, "home/program/" + helpName},
      {"the page as it should be, left 0664 in the program's folder by an older run", kClassGroup,
       [&](const std::string& f) {
         const std::string program =
             folderOf(folderOf(f + "/home", kPupil, kClassGroup, 0755) + "/program", kPupil, kClassGroup, 0755);
         WriteFile(program + "/" + helpName, CarriedHelpText());
         if (chown((program + "/" + helpName).c_str(), kPupil, kClassGroup) != 0 ||
             chmod((program + "/" + helpName).c_str(), 0664) != 0)
           throw std::runtime_error("chown the page");
         return std::string();
       },
       false, {022}, "home/program/" + helpName},
      {"the user's own ~/.cache", kPupilGroup,
       [&](const std::string& f) {
         folderOf(folderOf(f + "/home", kPupil, kPupilGroup, 0755) + "/.cache", kPupil, kPupilGroup, 0755);
         return std::string();
       },
       true, {022}, "home/.cache/tovelin/" + helpName},
  };
  std::string skipped;
  int n = 0;
  for (const EveryUserHelpCase& c : cases) {
    const std::string folder = PathOf("everyone" + std::to_string(++n)).bytes();
    std::filesystem::create_directories(folder);
    chmod(folder_.c_str(), 0755);
    chmod(folder.c_str(), 0755);
    const std::string report = InChild([&]() -> std::string {
      if (const std::string why = WithAccounts(folder); !why.empty()) return "skip: " + why + "\n";
      if (const std::string why = c.prepare(folder); !why.empty()) return "skip: " + why + "\n";
      folderOf(folder + "/tmp", 0, 0, 01777);
      if (c.runtimeFolder) folderOf(folder + "/run", kPupil, c.group, 0700);
      if (setgroups(1, &c.group) != 0 || setgid(c.group) != 0 || setuid(kPupil) != 0)
        return std::string("skip: could not take the id of the account (") + strerror(errno) + ")\n";
      setenv("HOME", (folder + "/home").c_str(), 1);
      unsetenv("XDG_CACHE_HOME");
      if (c.runtimeFolder) setenv("XDG_RUNTIME_DIR", (folder + "/run").c_str(), 1);
      else unsetenv("XDG_RUNTIME_DIR");
      setenv("TMPDIR", (folder + "/tmp").c_str(), 1);
      S().RunDirectory = FilePath(folder + "/home/program");
      std::string out;
      for (const mode_t mask : c.umasks) {
        umask(mask);
        std::vector<std::string> opened;
        SetShellLauncher([&](const std::vector<std::string>& argv) {
          opened.push_back(argv.back());
          return true;
        });
        ResetDialogs();
        OpenHelpFile();
        SetShellLauncher({});
        char under[32];
        std::snprintf(under, sizeof under, "under umask %03o: ", mask);
        const std::vector<DialogRecord> messages = Messages();
        if (!messages.empty()) out += under + std::string("a message: ") + Cp936ToUtf8(messages[0].text) + "\n";
        const std::string page = folder + "/" + c.opened;
        if (opened.size() != 1 || fnmatch(page.c_str(), opened[0].c_str(), FNM_PATHNAME) != 0) {
          out += under + ("not handed " + page + " but " + (opened.empty() ? "nothing" : opened[0])) + "\n";
          if (!opened.empty()) out += WhoElseMayChange(opened[0], kPupil);
          continue;
        }
        if (ContentOf(opened[0]) != CarriedHelpText()) out += under + std::string("not the carried page\n");
        out += WhoElseMayChange(opened[0], kPupil);
      }
      return out;
    });
    JudgeRow(c.what, report, skipped);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not every case could run:\n" << skipped;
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

}  // namespace

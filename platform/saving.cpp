#include "platform/saving.h"

#include <acl/libacl.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/save_steps.h"

namespace savesteps {
namespace {

// Tests: the errno the next whole-file write fails with, half-way through its data.
int g_simulatedWriteError = 0;
// Tests: marks the moments in which a killed save leaves its hidden name behind.
std::atomic<int>* g_namingWord = nullptr;
std::function<void(SaveMoment)> g_momentHook;
int g_simulatedNamingError = 0;
int g_simulatedUnnamedError = 0;

}  // namespace

void Moment(SaveMoment moment) {
  if (g_momentHook) g_momentHook(moment);
}


int WriteAllAt(int fd, const uint8_t* data, size_t size, off_t offset) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

std::string RandomLetters(int attempt) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  uint64_t random = 0;
  if (getrandom(&random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random))
    random = static_cast<uint64_t>(getpid()) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(attempt) +
             static_cast<uint64_t>(time(nullptr));
  std::string letters;
  for (int i = 0; i < 6; ++i, random /= 62) letters += kLetters[random % 62];
  return letters;
}

namespace {

// A short hidden name of its own: ".tovelin-" and six random letters, so the name does not grow
// with the document's and the file dialogs, which hide dot names, never list it.
std::string HiddenName(int attempt) { return ".tovelin-" + RandomLetters(attempt); }

// A new file for a save in the held folder, opened with `access` (O_WRONLY, or O_RDWR for one to
// read back from). Unnamed (O_TMPFILE, name left empty) when asked and the file system allows it,
// so a program killed while writing it leaves nothing; else made under a hidden name, O_EXCL
// making sure an existing file or link is never taken. Either way only the user may open it (0600)
// until it is complete: a descriptor another user got before then would read every byte written
// after. Another mode is for a file that is never written (MeasureNewFilePermissions). The
// descriptor, or minus the errno.
int CreateTemporaryFile(int folder, bool unnamed, std::string& name, int access = O_WRONLY, mode_t mode = 0600) {
  name.clear();
  if (unnamed) {
    const int fd = g_simulatedUnnamedError != 0 ? (errno = g_simulatedUnnamedError, -1)
                                                : openat(folder, ".", O_TMPFILE | access | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    // Refused (an older kernel or a file system without it, or any other cause): the named file
    // below either works or gives the cause the user is told.
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = HiddenName(attempt);
    const int fd = openat(folder, name.c_str(), access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  name.clear();
  return -error;
}

// Gives the unnamed file held by fd the name in the held folder, never replacing anything there:
// straight from its descriptor where the system allows that (AT_EMPTY_PATH), else through /proc.
// 0, EEXIST where the name is taken, else the errno (it cannot be named here).
int LinkUnnamed(int fd, int folder, const std::string& name) {
  if (g_simulatedNamingError != 0) return g_simulatedNamingError;
  if (linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Renames `from` to `to` in the held folder without replacing anything there: by RENAME_NOREPLACE,
// else (a file system without it, as some FUSE and network ones) by a second name and the removal
// of the first, else (one without links either) by a plain rename once `to` is seen free, which in
// that instant could only replace, never follow or write into, what appeared. 0, EEXIST where `to`
// is taken, or the errno.
int RenameNoReplace(int folder, const std::string& from, const std::string& to) {
  if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  if (linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0) {
    unlinkat(folder, from.c_str(), 0);
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  struct stat there;
  if (fstatat(folder, to.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

Step MakeWholeUnderFreeName(int folder, const WholeFile& how, Descriptor& fd, MadeName& named) {
  for (const bool unnamed : {true, false}) {
    std::string hidden;
    const int made = CreateTemporaryFile(folder, unnamed, hidden, how.access);
    if (made < 0) return Step::Finish(-made);
    fd = Descriptor(made);
    MadeName temporary;
    if (!hidden.empty()) temporary.Take(folder, hidden);
    if (const Step filled = how.fill(fd.fd); filled.Ends()) return filled;
    if (!how.nameFor && !hidden.empty()) {  // named already
      temporary.Keep();
      named.Take(folder, hidden);
      return Step::Saved();
    }
    if (how.beforeNaming) how.beforeNaming();
    if (!how.nameFor) {
      for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = HiddenName(attempt);
        const int error = LinkUnnamed(fd.fd, folder, name);
        if (error == 0) {
          named.Take(folder, name);
          return Step::Saved();
        }
        if (error != EEXIST) break;
      }
      continue;  // it cannot be named: made again under a hidden name from the start
    }
    bool linkable = true;
    for (int attempt = 1; linkable; ++attempt) {
      const std::string name = how.nameFor(attempt);
      if (name.empty()) return Step::Then(Step::NamesTaken);
      const int error = hidden.empty() ? LinkUnnamed(fd.fd, folder, name) : RenameNoReplace(folder, hidden, name);
      if (error == 0) {
        temporary.Keep();
        named.Take(folder, name);
        return Step::Saved();
      }
      if (error == EEXIST) continue;
      if (!hidden.empty()) return Step::Finish(error);
      linkable = false;  // an unnamed file that cannot be named: made again under a hidden name
    }
  }
  return Step::Finish(EIO);  // not reached: the second round makes its file under a hidden name
}

Acl AclThroughProc(int fd) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  struct stat held, reached;
  if (fstat(fd, &held) != 0 || stat(self.c_str(), &reached) != 0) return nullptr;
  if (held.st_dev != reached.st_dev || held.st_ino != reached.st_ino) {
    errno = ENOENT;  // not procfs: nothing it leads to is trusted
    return nullptr;
  }
  return Acl(acl_get_file(self.c_str(), ACL_TYPE_ACCESS));
}

namespace {

// The access ACL of the file looked at (held by the O_PATH descriptor `looked`, described by
// `old`): read through a descriptor of its own, opened from the held folder for reading without
// following a link or waiting and checked to be that file, so no /proc is needed; else through
// /proc; only where neither serves (a file the user may write but not read, without /proc),
// through a descriptor opened for writing, which file watchers and sync tools see as a write.
// Null with errno as AclThroughProc.
Acl ReplacedFileAcl(int folder, const std::string& name, int looked, const struct stat& old) {
  const auto throughOpen = [&](int access, bool& opened) -> Acl {
    const Descriptor fd(openat(folder, name.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info;
    opened = fd.fd >= 0 && fstat(fd.fd, &info) == 0 && info.st_dev == old.st_dev && info.st_ino == old.st_ino;
    return opened ? Acl(acl_get_fd(fd.fd)) : nullptr;
  };
  bool opened = false;
  if (Acl acl = throughOpen(O_RDONLY, opened); opened && (acl != nullptr || errno == ENOTSUP)) return acl;
  if (Acl acl = AclThroughProc(looked); acl != nullptr || errno == ENOTSUP) return acl;
  Acl acl = throughOpen(O_WRONLY, opened);
  if (!opened) errno = EACCES;
  return acl;
}

// What a save's new file is given once its bytes are written.
struct NewFilePermissions {
  // The replaced file's owner and group; unset: the user's.
  std::optional<uid_t> owner;
  std::optional<gid_t> group;
  mode_t mode = 0600;
  // Its access ACL, where the file system keeps ACLs; null: the mode's own, with no other entry.
  Acl acl;
};

// A replaced file's owner, group, mode and whole access ACL, read from the file looked at. Where
// its ACL cannot be read at all, its mode with the group (with an ACL, the mask, behind which
// named entries were) given no more than others: never more than the old file allowed.
NewFilePermissions ReplacedFilePermissions(int folder, const std::string& name, int looked, const struct stat& old) {
  NewFilePermissions given;
  given.owner = old.st_uid;
  given.group = old.st_gid;
  given.mode = old.st_mode & 07777;
  given.acl = ReplacedFileAcl(folder, name, looked, old);
  if (given.acl == nullptr && errno != ENOTSUP) given.mode &= ~(S_IRWXG & ~(given.mode << 3));
  return given;
}

// What the file system gives a file made in the held folder with mode 0666, as every other
// program's file there gets it: measured on an empty file made for the purpose, never worked out,
// since the rule differs from one file system to another (a local disk applies the folder's
// default ACL without the umask, FUSE the umask first, a network server its own). The file is
// unnamed where the file system allows it, else made under a hidden name with O_EXCL and removed
// at once; it holds nothing. 0, or the errno.
int MeasureNewFilePermissions(int folder, NewFilePermissions& given) {
  std::string name;
  const int fd = CreateTemporaryFile(folder, true, name, O_WRONLY, 0666);
  if (fd < 0) return -fd;
  if (!name.empty()) unlinkat(folder, name.c_str(), 0);
  const Descriptor probe(fd);
  struct stat info;
  if (fstat(probe.fd, &info) != 0) return errno;
  given.mode = info.st_mode & 07777;
  given.acl = Acl(acl_get_fd(probe.fd));  // null where the file system keeps no ACLs: the mode is all
  return 0;
}

// A fixed mode alone, whoever made the folder or the file replaced (WriteWholeFileWithMode).
NewFilePermissions FixedPermissions(mode_t mode) {
  NewFilePermissions given;
  given.mode = mode & 07777;
  return given;
}

// Whether a new file can be given the replaced file's owner and group: root may give any, an
// ordinary user only their own files, in a group they are in (their own or a supplementary one).
bool MayGiveOwnerAndGroup(const struct stat& old) {
  if (geteuid() == 0) return true;
  if (old.st_uid != geteuid()) return false;
  if (old.st_gid == getegid()) return true;
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  const int got = getgroups(count, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, old.st_gid) != groups.begin() + got;
}

// Gives the new file the replaced file's owner and group (Step::OwnersNotTaken where the file
// system does not take them), then its ACL, which sets the mode's permission bits, then the rest
// of the mode; where the file system keeps no ACLs, the mode. Where a step fails the file stays
// the user's alone.
Step GivePermissions(int fd, const NewFilePermissions& given) {
  if (given.owner || given.group) {
    if (fchown(fd, given.owner.value_or(static_cast<uid_t>(-1)), given.group.value_or(static_cast<gid_t>(-1))) != 0) {
      // Checked below.
    }
    struct stat now;
    if (fstat(fd, &now) != 0 || (given.owner && now.st_uid != *given.owner) ||
        (given.group && now.st_gid != *given.group))
      return Step::Then(Step::OwnersNotTaken);
  }
  const Acl acl(given.acl != nullptr ? acl_dup(given.acl.get()) : acl_from_mode(given.mode));
  if (acl == nullptr) return Step::Saved();
  if (acl_set_fd(fd, acl.get()) == 0) {
    // The ACL set the permission bits; setuid, setgid and sticky as they were.
    struct stat now;
    if ((given.mode & 07000) != 0 && fstat(fd, &now) == 0 &&
        fchmod(fd, (now.st_mode & 0777) | (given.mode & 07000)) != 0) {
      // The permissions are given; only those bits are not.
    }
    return Step::Saved();
  }
  if (errno == ENOTSUP && fchmod(fd, given.mode) != 0) {
    // The new file stays the user's alone then.
  }
  return Step::Saved();
}

}  // namespace

int WriteDocumentBytes(int fd, const std::vector<uint8_t>& bytes, size_t from, std::optional<SaveMoment> halfWay) {
  const size_t half = std::max(from, bytes.size() / 2);
  if (const int error = WriteAllAt(fd, bytes.data() + from, half - from, static_cast<off_t>(from))) return error;
  if (halfWay) Moment(*halfWay);
  if (const int simulated = std::exchange(g_simulatedWriteError, 0)) return simulated;
  return WriteAllAt(fd, bytes.data() + half, bytes.size() - half, static_cast<off_t>(half));
}

namespace {

// The bytes, then the new file's permissions (GivePermissions), then all of it flushed to the
// disk. The file stays the user's alone until its bytes are in. 0, the errno, or
// Step::OwnersNotTaken.
Step FillTemporaryFile(int fd, const NewFilePermissions& given, const std::vector<uint8_t>& bytes) {
  Moment(SaveMoment::Filling);
  if (const int error = WriteDocumentBytes(fd, bytes)) return Step::Finish(error);
  Moment(SaveMoment::Written);
  if (const Step permitted = GivePermissions(fd, given); permitted.Ends()) return permitted;
  return Step::Finish(fsync(fd) != 0 ? errno : 0);
}

// A file made under a name that held nothing (MakeWholeUnderFreeName): it gets what the file system
// gives any file made there (or the fixed mode) and the name only once complete, and nothing that
// appeared under the name since is replaced, followed or written into (Step::NamesTaken then).
// The folder is flushed before the save counts as done.
Step MakeNewFile(int folder, const std::string& name, const SaveRequest& request) {
  NewFilePermissions given;
  if (request.fixedMode) given = FixedPermissions(*request.fixedMode);
  else if (const int error = MeasureNewFilePermissions(folder, given)) return Step::Finish(error);
  Moment(SaveMoment::MakingTemporaryFile);
  WholeFile how;
  how.fill = [&](int fd) { return FillTemporaryFile(fd, given, request.bytes); };
  how.nameFor = [&name](int attempt) { return attempt == 1 ? name : std::string(); };
  how.beforeNaming = [] { Moment(SaveMoment::Renaming); };
  Descriptor fd;
  MadeName made;
  if (const Step step = MakeWholeUnderFreeName(folder, how, fd, made); step.Ends()) return step;
  made.Keep();
  FlushFolder(folder, fd.fd);
  return Step::Saved();
}

// Replaces the file under name (looked at through the O_PATH descriptor `looked`, described by
// `old`) with a new file: made whole under a hidden name of its own, given the old file's
// permissions (or the fixed mode), then renamed over it, and the folder flushed. Where the file
// system does not give it the old file's owner or group after all (root on a network share, a
// share that takes no owner changes), nothing is replaced: Step::OwnersNotTaken goes back to the
// decision. Finished (0 or the cause), Step::WalkAgain or Step::OwnersNotTaken.
Step ReplaceByNewFile(int folder, const std::string& name, int looked, const struct stat& old,
                      const SaveRequest& request) {
  const NewFilePermissions given = request.fixedMode ? FixedPermissions(*request.fixedMode)
                                                     : ReplacedFilePermissions(folder, name, looked, old);
  Moment(SaveMoment::MakingTemporaryFile);
  WholeFile how;
  how.fill = [&](int fd) { return FillTemporaryFile(fd, given, request.bytes); };
  how.beforeNaming = [] {
    if (g_namingWord != nullptr) g_namingWord->store(1);
    Moment(SaveMoment::NamingTemporaryFile);
  };
  struct NamingEnds {
    ~NamingEnds() {
      if (g_namingWord != nullptr) g_namingWord->store(0);
    }
  } namingEnds;
  Descriptor fd;
  MadeName temporary;
  if (const Step made = MakeWholeUnderFreeName(folder, how, fd, temporary); made.Ends()) return made;
  Moment(SaveMoment::Renaming);
  if (renameat(folder, temporary.Name().c_str(), folder, name.c_str()) == 0) {
    temporary.Keep();
    FlushFolder(folder, fd.fd);
    return Step::Saved();
  }
  const int renameError = errno;
  Moment(SaveMoment::CleaningUp);
  temporary.Remove();
  // A name that turned into a link since it was looked at (another user's in a shared folder
  // cannot be renamed over) is walked again, where the rule for shared folders judges it.
  struct stat now;
  if (fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(now.st_mode))
    return Step::Then(Step::WalkAgain);
  return Step::Finish(renameError);
}

// How a save goes on from the look at the name.
enum class SaveWay { MakeNew, Replace, WriteInPlace };

// What the steps of a save learned that the look could not tell.
struct Learned {
  // A new file made here was not given the replaced file's owner or group.
  bool ownersNotTaken = false;
};

// Whether the file looked at (`old`) in the held folder may be written at all: a file the user may
// not write stays as it is, even where its folder would let a rename replace it, and in a sticky
// folder that others or its group may write only the user's or the folder owner's file is written.
// Finished with 0 to go on (`gone` set where the file went meanwhile, leaving the name free),
// else the refusal, or Step::WalkAgain for a link there since the walk.
Step MayWriteLooked(int folder, const std::string& name, const SaveRequest& request, const struct stat& old,
                    bool& gone) {
  gone = false;
  if (S_ISDIR(old.st_mode)) return Step::Finish(EISDIR);
  // A name that held nothing when the user chose it: whatever is there now appeared since, someone
  // else's doing, and nothing is written into it, through it or over it.
  if (request.target == SaveTarget::NewName) return Step::Finish(kErrorNameTaken);
  if (S_ISLNK(old.st_mode)) return Step::Then(Step::WalkAgain);  // judged by the next walk
  if (!S_ISREG(old.st_mode)) return Step::Finish(kErrorNotAFile);  // a device or a pipe is never replaced by a file
  Moment(SaveMoment::Looked);
  // One removed since the look (by its owner, say) has left the name free to take.
  if (faccessat(folder, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
    gone = errno == ENOENT;
    return Step::Finish(gone ? 0 : errno);
  }
  // Anyone may leave a file under the name in a sticky folder that others or its group may write.
  if (!TrustedInSharedFolder(old.st_uid, folder, SharedName::File)) return Step::Finish(kErrorForeignFile);
  return Step::Finish(0);
}

// Decides how the file looked at (`old`), which may be written (MayWriteLooked), is saved: by
// whose it is, the names it has, the folder and what the steps learned so far. 0 with the way, or
// the refusal.
int DecideSave(int folder, const SaveRequest& request, const struct stat& old, const Learned& learned,
               SaveWay& way) {
  way = SaveWay::Replace;
  if (request.fixedMode) return 0;
  const bool mayGive = MayGiveOwnerAndGroup(old) && !learned.ownersNotTaken;
  struct stat in;
  if (old.st_nlink > 1 && fstat(folder, &in) == 0 && OthersMayWrite(in)) {
    // Whoever may write the folder may have put this second name there, of a file of the user's kept
    // elsewhere: the name is given a new file, the other names keep theirs. Another user's file
    // (a teacher's) is theirs to have given several names, and is written in place.
    if (mayGive) return 0;
    if (old.st_uid == geteuid()) return kErrorSecondNameInSharedFolder;
    way = SaveWay::WriteInPlace;
    return 0;
  }
  if (old.st_nlink > 1 || !mayGive) way = SaveWay::WriteInPlace;
  return 0;
}

// Saves name in the held folder (WriteWholeFile), every step taken in that folder: looked at
// through a descriptor of its own, so that what is read of it is the very file's, then made new,
// replaced or written in place as DecideSave has it. A step that learns what the decision rested
// on (the file system takes no owner) hands it back, and the decision is taken again with it.
Step SaveInFolder(int folder, const std::string& name, SaveRequest& request) {
  const HeldFolder looked(openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!looked.IsHeld() && errno != ENOENT) return Step::Finish(errno);
  struct stat old;
  if (looked.IsHeld() && fstat(looked.Descriptor(), &old) != 0) return Step::Finish(errno);
  bool gone = !looked.IsHeld();
  if (!gone) {
    if (const Step may = MayWriteLooked(folder, name, request, old, gone); may.Ends()) return may;
  }
  if (gone) {
    const Step made = MakeNewFile(folder, name, request);
    if (made.way() != Step::NamesTaken) return made;
    // Something appeared under the free name: refused where the user chose a name that held
    // nothing, else walked again and judged as what it is.
    return request.target == SaveTarget::NewName ? Step::Finish(kErrorNameTaken) : Step::Then(Step::WalkAgain);
  }
  Learned learned;
  for (;;) {
    SaveWay way;
    if (const int refused = DecideSave(folder, request, old, learned, way)) return Step::Finish(refused);
    const Step step = way == SaveWay::WriteInPlace ? WriteInPlace(folder, name, old, request)
                                                   : ReplaceByNewFile(folder, name, looked.Descriptor(), old, request);
    if (step.way() != Step::OwnersNotTaken || learned.ownersNotTaken) return step;
    learned.ownersNotTaken = true;
  }
}

// A save that runs out of memory (names, an ACL) is told as such: it never ends the program.
FileResult WriteWholeFileAt(int start, const FilePath& path, const std::vector<uint8_t>& bytes,
                            const std::optional<mode_t>& fixedMode, SaveTarget target) {
  SaveRequest request{bytes, fixedMode, target, {}};
  FileResult result;
  // A name that held nothing is made new: a link put there since is never followed.
  WalkOptions options;
  options.followLastLink = target == SaveTarget::Replace;
  try {
    result.error = AtWalkedName(start, path, options, [&](int folder, const std::string& name) {
      Moment(SaveMoment::Walked);
      const Step step = SaveInFolder(folder, name, request);
      result.startedUnfinished = request.startedUnfinished;
      if (!request.keptCopy.empty()) {
        const std::string in = FolderPath(folder);
        result.keptCopy = in.empty() ? FolderOfPath(path) / FilePath(request.keptCopy)
                                     : FilePath(in) / FilePath(request.keptCopy);
      }
      // Only the walk is left to answer: the decision took every other way on.
      return step.way() == Step::WalkAgain ? kWalkAgain : step.way() == Step::Finished ? step.cause() : EIO;
    });
  } catch (const std::bad_alloc&) {
    result.error = ENOMEM;
  }
  return result;
}

}  // namespace
}  // namespace savesteps

using namespace savesteps;

std::string savesteps::FolderPath(int folder) {
  std::string path(PATH_MAX, '\0');
  const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(folder)).c_str(), path.data(), path.size());
  if (n <= 0 || static_cast<size_t>(n) >= path.size() || path[0] != '/') return {};
  path.resize(static_cast<size_t>(n));
  return path;
}

int FlushFolder(int folder, int fd) {
  const Descriptor opened(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.fd < 0) return syncfs(fd) != 0 ? errno : 0;
  // Some file systems cannot sync a folder (EINVAL): the file itself is safe then.
  if (fsync(opened.fd) != 0 && errno != EINVAL && errno != EROFS) return errno;
  return 0;
}

FileResult WriteWholeFile(const FilePath& path, const std::vector<uint8_t>& bytes, SaveTarget target) {
  return WriteWholeFileAt(AT_FDCWD, path, bytes, std::nullopt, target);
}

FileResult WriteWholeFile(const HeldFolder& folder, const FilePath& path, const std::vector<uint8_t>& bytes) {
  return WriteWholeFileAt(folder.Descriptor(), path, bytes, std::nullopt, SaveTarget::Replace);
}

FileResult WriteWholeFileWithMode(const HeldFolder& folder, const FilePath& path, const std::vector<uint8_t>& bytes,
                                  mode_t mode) {
  return WriteWholeFileAt(folder.Descriptor(), path, bytes, mode, SaveTarget::Replace);
}

FileResult OpenLockFile(const HeldFolder& start, const FilePath& path, int& fd) {
  fd = -1;
  return {AtWalkedName(start.Descriptor(), path, {}, [&](int folder, const std::string& name) {
    // O_NOFOLLOW: a link put under the name since the walk is walked again, never opened through
    // (O_CREAT would make the file it points to). O_NONBLOCK: a pipe there is never waited on.
    const int opened = openat(folder, name.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (opened < 0) return errno == ELOOP ? kWalkAgain : errno;
    struct stat info;
    if (fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
      close(opened);
      return kErrorNotAFile;
    }
    fd = opened;
    return 0;
  })};
}


void SimulateWriteFailureForTests(int error) { g_simulatedWriteError = error; }

void MarkNamingForTests(std::atomic<int>* word) { g_namingWord = word; }

void SetSaveMomentHookForTests(std::function<void(SaveMoment)> hook) { g_momentHook = std::move(hook); }

void SimulateNamingFailureForTests(int error) { g_simulatedNamingError = error; }

void SimulateNoUnnamedFilesForTests(int error) { g_simulatedUnnamedError = error; }

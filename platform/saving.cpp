#include "platform/saving.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>

namespace {

// Tests: the errno the next whole-file write fails with, half-way through its data.
int g_simulatedWriteError = 0;
// Tests: marks the moments in which a killed save leaves its hidden name behind.
std::atomic<int>* g_namingWord = nullptr;
std::function<void(SaveMoment)> g_momentHook;
int g_simulatedNamingError = 0;
int g_simulatedUnnamedError = 0;

void Moment(SaveMoment moment) {
  if (g_momentHook) g_momentHook(moment);
}

// 0, or the errno of the write that failed.
int WriteAll(int fd, const uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Six random letters, for names nobody can guess or have taken beforehand.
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

// A short hidden name of its own: ".tovelin-" and six random letters, so the name does not grow
// with the document's and the file dialogs, which hide dot names, never list it.
std::string HiddenName(int attempt) { return ".tovelin-" + RandomLetters(attempt); }

// A new file for a save in the held folder. Unnamed (O_TMPFILE, name left empty) when asked and
// the file system allows it, so a program killed while writing it leaves nothing; else made under
// a hidden name, O_EXCL making sure an existing file or link is never taken. Either way only the
// user may open it (0600) until FillTemporaryFile has written it: a descriptor another user got
// before then would read every byte written after. Another mode is for a file that is never
// written (MeasureNewFilePermissions). The descriptor, or minus the errno.
int CreateTemporaryFile(int folder, bool unnamed, std::string& name, mode_t mode = 0600) {
  name.clear();
  if (unnamed) {
    const int fd = g_simulatedUnnamedError != 0 ? (errno = g_simulatedUnnamedError, -1)
                                                : openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    // Refused (an older kernel or a file system without it, or any other cause): the named file
    // below either works or gives the cause the user is told.
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = HiddenName(attempt);
    const int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  name.clear();
  return -error;
}

// Gives an unnamed file a hidden name in the held folder, for the rename: straight from its
// descriptor where the system allows that (AT_EMPTY_PATH), else through /proc. 0, or the errno.
int NameTemporaryFile(int fd, int folder, std::string& name) {
  if (g_simulatedNamingError != 0) return g_simulatedNamingError;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = HiddenName(attempt);
    if (linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno != EEXIST && linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  name.clear();
  return error;
}

// An ACL that frees itself.
struct AclFree {
  void operator()(acl_t acl) const { acl_free(acl); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

// A descriptor that closes itself, keeping errno as it was.
struct Descriptor {
  int fd = -1;
  explicit Descriptor(int descriptor) : fd(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd < 0) return;
    const int saved = errno;
    close(fd);
    errno = saved;
  }
};

// The access ACL of the very file that the O_PATH descriptor holds, through /proc/self/fd (libacl's
// descriptor calls need one opened for reading or writing), which leads to what the descriptor
// holds and not to a name walked again (checked: the same file). Null with errno: ENOTSUP where
// the file system keeps no ACLs, another cause without /proc.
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

// The access ACL of the file looked at (held by the O_PATH descriptor `looked`, described by
// `old`): read through a descriptor of its own, opened from the held folder for reading, else (a
// file the user may write but not read) for writing, without following a link or waiting, and
// checked to be that file, so no /proc is needed; where neither open is allowed, through /proc.
// Null with errno as AclThroughProc.
Acl ReplacedFileAcl(int folder, const std::string& name, int looked, const struct stat& old) {
  for (const int access : {O_RDONLY, O_WRONLY}) {
    const Descriptor fd(openat(folder, name.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened;
    if (fd.fd < 0 || fstat(fd.fd, &opened) != 0 || opened.st_dev != old.st_dev || opened.st_ino != old.st_ino)
      continue;
    Acl acl(acl_get_fd(fd.fd));
    if (acl != nullptr || errno == ENOTSUP) return acl;
  }
  return AclThroughProc(looked);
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
  const int fd = CreateTemporaryFile(folder, true, name, 0666);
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

// ReplaceFile's answer where the replaced file's owner or group cannot be given to a new file:
// the file is written in place instead.
constexpr int kWriteInPlace = -2;

// Whether a new file can be given the replaced file's owner and group: root may give any, an
// ordinary user only their own files, in a group they are in.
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

// Gives the new file the replaced file's owner and group (kWriteInPlace where the file system
// does not take them), then its ACL, which sets the mode's permission bits, then the rest of the
// mode; where the file system keeps no ACLs, the mode. Where a step fails the file stays the
// user's alone. 0, or kWriteInPlace.
int GivePermissions(int fd, const NewFilePermissions& given) {
  if (given.owner || given.group) {
    if (fchown(fd, given.owner.value_or(static_cast<uid_t>(-1)), given.group.value_or(static_cast<gid_t>(-1))) != 0) {
      // Checked below.
    }
    struct stat now;
    if (fstat(fd, &now) != 0 || (given.owner && now.st_uid != *given.owner) ||
        (given.group && now.st_gid != *given.group))
      return kWriteInPlace;
  }
  const Acl acl(given.acl != nullptr ? acl_dup(given.acl.get()) : acl_from_mode(given.mode));
  if (acl == nullptr) return 0;
  if (acl_set_fd(fd, acl.get()) == 0) {
    // The ACL set the permission bits; setuid, setgid and sticky as they were.
    struct stat now;
    if ((given.mode & 07000) != 0 && fstat(fd, &now) == 0 &&
        fchmod(fd, (now.st_mode & 0777) | (given.mode & 07000)) != 0) {
      // The permissions are given; only those bits are not.
    }
    return 0;
  }
  if (errno == ENOTSUP && fchmod(fd, given.mode) != 0) {
    // The new file stays the user's alone then.
  }
  return 0;
}

// The errno a test asked the next save to fail with half-way through its data, taken once.
int TakeSimulatedWriteError() {
  const int error = g_simulatedWriteError;
  g_simulatedWriteError = 0;
  return error;
}

// The document's bytes written to fd from where it stands, in two halves with `halfWay` between
// them (the first half only, then the simulated error, where a test asked for one). 0, or the
// errno.
int WriteDocumentBytes(int fd, const std::vector<uint8_t>& bytes, std::optional<SaveMoment> halfWay = std::nullopt) {
  const size_t half = bytes.size() / 2;
  if (const int error = WriteAll(fd, bytes.data(), half)) return error;
  if (halfWay) Moment(*halfWay);
  if (const int simulated = TakeSimulatedWriteError()) return simulated;
  return WriteAll(fd, bytes.data() + half, bytes.size() - half);
}

// The bytes, then the new file's permissions (GivePermissions), then all of it flushed to the
// disk. The file stays the user's alone until its bytes are in. 0, the errno, or kWriteInPlace.
int FillTemporaryFile(int fd, const NewFilePermissions& given, const std::vector<uint8_t>& bytes) {
  Moment(SaveMoment::Filling);
  const int error = WriteDocumentBytes(fd, bytes);
  if (error != 0) return error;
  Moment(SaveMoment::Written);
  if (const int kept = GivePermissions(fd, given)) return kept;
  return fsync(fd) != 0 ? errno : 0;
}

// Flushes the held folder's entries to the disk, so that a file renamed or made in it stays after
// a crash. A folder that cannot be opened or a file system that cannot flush one is passed over:
// the files themselves are flushed already.
void FlushFolder(int folder) {
  const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (fsync(fd) != 0) {
    // Some file systems cannot sync a folder (EINVAL); the file itself is safe then.
  }
  close(fd);
}

// Copies the whole content of `from` to `to`, both from their start, without holding it in
// memory: by the kernel (copy_file_range) where the file system allows it, else through a bounded
// buffer. `to` is cut to the length copied. 0, or the errno.
int CopyContent(int from, int to) {
  off64_t in = 0, out = 0;
  for (;;) {
    const ssize_t n = copy_file_range(from, &in, to, &out, size_t{1} << 30, 0);
    if (n == 0) return ftruncate(to, out) != 0 ? errno : 0;
    if (n > 0) continue;
    if (errno == EINTR) continue;
    // Refused across file systems or by one that has no such copy: the buffer goes on from there.
    if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF) break;
    return errno;
  }
  std::vector<uint8_t> buffer(size_t{1} << 16);
  for (;;) {
    const ssize_t n = pread(from, buffer.data(), buffer.size(), in);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ftruncate(to, out) != 0 ? errno : 0;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = pwrite(to, buffer.data() + done, static_cast<size_t>(n - done), out);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) return errno;
      if (w == 0) return EIO;
      done += w;
      out += w;
    }
    in += n;
  }
}

// The longest name the held folder's file system takes.
size_t LongestName(int folder) {
  struct statfs info;
  return fstatfs(folder, &info) == 0 && info.f_namelen > 0 ? static_cast<size_t>(info.f_namelen) : NAME_MAX;
}

// The name of the copy of `name`, the number-th tried: the name followed by kInPlaceCopySuffix and
// the number from 2 on; past kMostNumberedCopies, "-" and six random letters. A name that would be
// too long for the file system is shortened at its end (never inside a UTF-8 character), so that
// every name the file system allows can have its copy.
std::string CopyName(const std::string& name, int number, size_t longest) {
  std::string tail = kInPlaceCopySuffix;
  if (number > kMostNumberedCopies) tail += "-" + RandomLetters(number);
  else if (number > 1) tail += std::to_string(number);
  size_t kept = std::min(name.size(), longest > tail.size() ? longest - tail.size() : 1);
  while (kept > 1 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
  return name.substr(0, kept) + tail;
}

// The copy of a file written in place, beside it (CopyName: a copy a killed save left is never
// overwritten, and a free name is always found), made so that only the user may read it, never
// through a link, holding the whole content of `fd` and flushed, with its name. copyFd gets its
// descriptor, open for reading and writing, so that the old content can be put back from it.
// 0, or the cause: kErrorNoCopyBeside where the folder may not be written, else the system's
// (a full disk, over quota, a file too large).
int MakeCopyBeside(int folder, const std::string& name, int fd, std::string& copy, int& copyFd) {
  copyFd = -1;
  const size_t longest = LongestName(folder);
  for (int number = 1; copyFd < 0 && number <= kMostNumberedCopies + 100; ++number) {
    copy = CopyName(name, number, longest);
    copyFd = openat(folder, copy.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (copyFd < 0 && errno != EEXIST) break;
  }
  const auto cause = [](int error) { return error == EACCES || error == EPERM ? kErrorNoCopyBeside : error; };
  if (copyFd < 0) {
    const int error = errno;
    copy.clear();  // the name that was taken is someone else's
    return cause(error);
  }
  int error = CopyContent(fd, copyFd);
  if (error == 0 && fsync(copyFd) != 0) error = errno;
  if (error != 0) {
    close(copyFd);
    copyFd = -1;
    unlinkat(folder, copy.c_str(), 0);
    copy.clear();
    return cause(error);
  }
  FlushFolder(folder);
  return 0;
}

// Writing clears the file's set-user-ID and set-group-ID bits (the kernel does so for anyone
// without CAP_FSETID); its owner gives them back, as a replaced file keeps them.
void GiveBackSetIdBits(int fd, const struct stat& old) {
  struct stat now;
  if ((old.st_mode & (S_ISUID | S_ISGID)) == 0 || old.st_uid != geteuid() || fstat(fd, &now) != 0 ||
      (now.st_mode & 07000) == (old.st_mode & 07000))
    return;
  if (fchmod(fd, (now.st_mode & 0777) | (old.st_mode & 07000)) != 0) {
    // The content is saved; only those bits are not (a group the user is not in keeps no set-gid).
  }
}

// The document written over the open file (described by `old`) from its start, cut to its length,
// its set-id bits given back and flushed. Tests may stop it half-way
// (SaveMoment::HalfWrittenInPlace, SimulateWriteFailureForTests). 0, or the errno.
int WriteDocumentInPlace(int fd, const std::vector<uint8_t>& bytes, const struct stat& old) {
  if (const int error = WriteDocumentBytes(fd, bytes, SaveMoment::HalfWrittenInPlace)) return error;
  if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
  GiveBackSetIdBits(fd, old);
  return fsync(fd) != 0 ? errno : 0;
}

// The old content put back into the open file from its copy, its set-id bits given back, and
// flushed. 0, or the errno.
int PutBackFromCopy(int fd, int copy, const struct stat& old) {
  const int error = CopyContent(copy, fd);
  GiveBackSetIdBits(fd, old);
  if (error != 0) return error;
  return fsync(fd) != 0 ? errno : 0;
}

// Writes the bytes into the file itself, so that it keeps its owner, group, mode, ACL and every
// name: for a file a new one could not take the place of (another user's, one of a group the user
// cannot give, one with several names). The file is opened from the held folder without following
// a link and checked to be the one looked at (`old`). Before it is touched a copy of its content
// stands whole and flushed beside it (MakeCopyBeside); then it is written from its start, cut to
// the new length and flushed, and the copy goes. A kill at any moment leaves the whole document
// under its name or its whole copy beside it. Where the write fails the old content is put back
// from the copy (it takes no more room than it had) and the copy goes once it is. Neither content
// is held in memory, whatever the file's size. 0, the cause, or kWalkAgain.
int WriteInPlace(int folder, const std::string& name, const struct stat& old, const std::vector<uint8_t>& bytes) {
  const Descriptor fd(openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.fd < 0) {
    if (errno == ELOOP) return kWalkAgain;  // a link there since the look
    if (errno == EACCES || errno == EPERM) return kErrorNoCopyBeside;  // writable, but its copy cannot be read
    return errno;
  }
  struct stat now;
  if (fstat(fd.fd, &now) != 0) return errno;
  if (now.st_dev != old.st_dev || now.st_ino != old.st_ino) return kWalkAgain;  // another file under the name
  if (!S_ISREG(now.st_mode)) return kErrorNotAFile;
  if (const int flags = fcntl(fd.fd, F_GETFL); flags < 0 || fcntl(fd.fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    return errno;
  std::string copy;
  int copyFd = -1;
  if (const int error = MakeCopyBeside(folder, name, fd.fd, copy, copyFd)) return error;
  const Descriptor copied(copyFd);
  Moment(SaveMoment::CopyMade);
  const int error = WriteDocumentInPlace(fd.fd, bytes, now);
  if (error != 0 && PutBackFromCopy(fd.fd, copied.fd, now) != 0) return error;  // the copy stays: it is whole
  if (error == 0) Moment(SaveMoment::WrittenInPlace);
  unlinkat(folder, copy.c_str(), 0);
  FlushFolder(folder);
  return error;
}

// Replaces name in the held folder with a file holding the bytes (WriteWholeFile), every step
// taken in that folder; the new file gets the fixed mode alone when one is given. A file whose
// owner and group a new file cannot be given, or that has several names, is written in place.
// 0, the errno, one of the program's causes, or kWalkAgain.
int ReplaceFile(int folder, const std::string& name, const std::vector<uint8_t>& bytes,
                const std::optional<mode_t>& fixedMode) {
  // Looked at through a descriptor of its own, so that what is read of it is the very file's.
  const HeldFolder looked(openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!looked.IsHeld() && errno != ENOENT) return errno;
  struct stat old;
  bool replacing = looked.IsHeld();
  if (replacing && fstat(looked.Descriptor(), &old) != 0) return errno;
  if (replacing) {
    if (S_ISLNK(old.st_mode)) return kWalkAgain;
    if (S_ISDIR(old.st_mode)) return EISDIR;
    if (!S_ISREG(old.st_mode)) return kErrorNotAFile;  // a device or a pipe is never replaced by a file
    Moment(SaveMoment::Looked);
    // A file the user may not write stays as it is, even where its folder would let a rename
    // replace it. One removed since the look (by its owner, say) has left the name free to take.
    if (faccessat(folder, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return errno;
      replacing = false;
    }
  }
  // Anyone may leave a file under the name in a sticky folder that others or its group may write
  // (/tmp, a class's drop folder): there only the user's own or the folder owner's is written, in
  // place or replaced, as the kernel's protected_regular rule has it; root is held to it too.
  if (replacing)
    if (const int refused = TrustedInStickyFolder(old.st_uid, folder, S_IWGRP | S_IWOTH, kErrorForeignFile))
      return refused;
  if (replacing && !fixedMode && (old.st_nlink > 1 || !MayGiveOwnerAndGroup(old)))
    return WriteInPlace(folder, name, old, bytes);
  NewFilePermissions given;
  if (fixedMode) given = FixedPermissions(*fixedMode);
  else if (replacing) given = ReplacedFilePermissions(folder, name, looked.Descriptor(), old);
  else if (const int error = MeasureNewFilePermissions(folder, given)) return error;
  Moment(SaveMoment::MakingTemporaryFile);
  std::string temporary;  // empty while the file has no name
  int fd = CreateTemporaryFile(folder, true, temporary);
  if (fd < 0) return -fd;
  int error = FillTemporaryFile(fd, given, bytes);
  // An unnamed file gets its name only now, complete, just before the rename.
  const bool naming = error == 0 && temporary.empty();
  if (naming) {
    if (g_namingWord != nullptr) g_namingWord->store(1);
    Moment(SaveMoment::NamingTemporaryFile);
    if (NameTemporaryFile(fd, folder, temporary) != 0) {
      // It cannot be named (no /proc, say): the save is made again in a file named from the start.
      close(fd);
      fd = CreateTemporaryFile(folder, false, temporary);
      error = fd < 0 ? -fd : FillTemporaryFile(fd, given, bytes);
    }
  }
  if (fd >= 0 && close(fd) != 0 && error == 0) error = errno;
  bool renameFailed = false;
  if (error == 0) {
    Moment(SaveMoment::Renaming);
    renameFailed = renameat(folder, temporary.c_str(), folder, name.c_str()) != 0;
    if (renameFailed) error = errno;
  }
  if (error != 0 && !temporary.empty()) {
    Moment(SaveMoment::CleaningUp);
    unlinkat(folder, temporary.c_str(), 0);
  }
  if (naming && g_namingWord != nullptr) g_namingWord->store(0);
  if (error == 0) {
    FlushFolder(folder);
    return 0;
  }
  // The file system did not take the old file's owner or group after all (root on a network
  // share, say): the new file would lock its owner out.
  if (error == kWriteInPlace) return WriteInPlace(folder, name, old, bytes);
  // A name that turned into a link since it was looked at (another user's in a shared folder
  // cannot be renamed over) is walked again, where the rule for shared folders judges it.
  struct stat now;
  if (renameFailed && fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(now.st_mode))
    return kWalkAgain;
  return error;
}

// A save that runs out of memory (names, an ACL) is told as such: it never ends the program.
FileResult WriteWholeFileAt(int start, const FilePath& path, const std::vector<uint8_t>& bytes,
                            const std::optional<mode_t>& fixedMode) {
  try {
    return {AtWalkedName(start, path, {}, [&](int folder, const std::string& name) {
      Moment(SaveMoment::Walked);
      return ReplaceFile(folder, name, bytes, fixedMode);
    })};
  } catch (const std::bad_alloc&) {
    return {ENOMEM};
  }
}

}  // namespace

FileResult WriteWholeFile(const FilePath& path, const std::vector<uint8_t>& bytes) {
  return WriteWholeFileAt(AT_FDCWD, path, bytes, std::nullopt);
}

FileResult WriteWholeFile(const HeldFolder& folder, const FilePath& path, const std::vector<uint8_t>& bytes) {
  return WriteWholeFileAt(folder.Descriptor(), path, bytes, std::nullopt);
}

FileResult WriteWholeFileWithMode(const HeldFolder& folder, const FilePath& path, const std::vector<uint8_t>& bytes,
                                  mode_t mode) {
  return WriteWholeFileAt(folder.Descriptor(), path, bytes, mode);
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
// The save in place: a file another file cannot take the place of is written over where it is,
// beside a whole copy of its old content, and held against other saves of it meanwhile; and the
// copies such saves leave when they are cut short, found again for the user's way back.
#include <acl/libacl.h>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <grp.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/file_lock.h"
#include "platform/save_steps.h"
#include "platform/saving.h"
#include "platform/saving_test_hooks.h"

namespace savesteps {
namespace {

// Tests: the errno the next put-back fails with.
int g_simulatedPutBackError = 0;

// Copies the bytes of `from` from `begin` up to `end` (or to where `from` ends, if sooner) to the
// same places in `to`, without holding them in memory: by the kernel (copy_file_range) where the
// file system allows it, else through a bounded buffer. The kernel's copy may answer 0 before the
// end (some file systems do, at the start or part-way, as coreutils knows): only where that lies at
// or past `from`'s length is it taken for the end, else the buffer goes on from there. `copied`
// gets the number of bytes copied. Tests may stop it half-way through `from` (halfWay). 0, or the
// errno.
int CopyBytes(int from, int to, off64_t begin, off64_t end, off64_t& copied,
              std::optional<SaveMoment> halfWay = std::nullopt) {
  copied = 0;
  struct stat info;
  if (fstat(from, &info) != 0) return errno;
  off64_t in = begin, out = begin;
  bool byKernel = true;
  std::vector<uint8_t> buffer;
  // Copies until `in` reaches stop or `from` ends.
  const auto copyUpTo = [&](off64_t stop) -> int {
    while (in < stop) {
      const size_t want = static_cast<size_t>(std::min<off64_t>(stop - in, off64_t{1} << 30));
      if (byKernel) {
        const ssize_t n = copy_file_range(from, &in, to, &out, want, 0);
        if (n > 0) continue;
        if (n == 0 && in >= info.st_size) return 0;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EBADF)
          return errno;
        byKernel = false;  // refused across file systems or by one without it, or a 0 short of the end
        continue;
      }
      if (buffer.empty()) buffer.resize(size_t{1} << 16);
      const ssize_t n = pread(from, buffer.data(), std::min(buffer.size(), want), in);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) return 0;
      if (const int error = WriteAllAt(to, buffer.data(), static_cast<size_t>(n), out)) return error;
      in += n;
      out += n;
    }
    return 0;
  };
  const auto ended = [&](int error) {
    copied = out - begin;
    return error;
  };
  if (halfWay) {
    if (const int error = copyUpTo(std::min(end, std::max(begin, info.st_size / 2)))) return ended(error);
    Moment(*halfWay);
  }
  return ended(copyUpTo(end));
}

// The longest name the held folder's file system takes.
size_t LongestName(int folder) {
  struct statfs info;
  return fstatfs(folder, &info) == 0 && info.f_namelen > 0 ? static_cast<size_t>(info.f_namelen) : NAME_MAX;
}

// Whether the bytes are UTF-8 throughout (no overlong forms, surrogates or code points past U+10FFFF).
bool IsUtf8(const std::string& bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                         : lead >= 0xF0 && lead <= 0xF4  ? 4
                                                                          : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((byte(i + k) & 0xC0) != 0x80) return false;
    if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) > 0x9F) ||
        (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) > 0x8F))
      return false;
    i += length;
  }
  return true;
}

// The name of the copy of `name`, the number-th tried: the name followed by kInPlaceCopySuffix and
// the number from 2 on; past kMostNumberedCopies, "-" and six random letters. A name that would be
// too long for the file system is shortened at its end, so that every name the file system allows
// can have its copy: never inside a character where the name is UTF-8, else (a name in another
// encoding, kept byte for byte) by as many bytes as it must.
std::string CopyName(const std::string& name, int number, size_t longest) {
  std::string tail = kInPlaceCopySuffix;
  if (number > kMostNumberedCopies) tail += "-" + RandomLetters(number);
  else if (number > 1) tail += std::to_string(number);
  size_t kept = std::min(name.size(), longest > tail.size() ? longest - tail.size() : 1);
  if (kept < name.size() && IsUtf8(name))
    while (kept > 1 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
  return name.substr(0, kept) + tail;
}

// Lets the file's owner read the copy a save of another user's file makes (an ACL entry, read
// only): the copy is the owner's way back should the save be cut, and a teacher whose document a
// pupil's save left damaged must be able to copy it back. Nobody else is given anything. Where the
// file system keeps no ACLs the copy stays the user's alone, and a refusal that names it says
// whose it is.
void LetOwnerRead(int fd, uid_t owner) {
  acl_t made = acl_init(5);
  if (made == nullptr) return;
  const Acl acl(made);
  const auto add = [&](acl_tag_t tag, const uid_t* who, bool read, bool write) {
    acl_entry_t entry;
    acl_permset_t permissions;
    if (acl_create_entry(&made, &entry) != 0 || acl_set_tag_type(entry, tag) != 0 ||
        (who != nullptr && acl_set_qualifier(entry, who) != 0) || acl_get_permset(entry, &permissions) != 0 ||
        acl_clear_perms(permissions) != 0 || (read && acl_add_perm(permissions, ACL_READ) != 0) ||
        (write && acl_add_perm(permissions, ACL_WRITE) != 0))
      return false;
    return acl_set_permset(entry, permissions) == 0;
  };
  if (!add(ACL_USER_OBJ, nullptr, true, true) || !add(ACL_USER, &owner, true, false) ||
      !add(ACL_GROUP_OBJ, nullptr, false, false) || !add(ACL_MASK, nullptr, true, false) ||
      !add(ACL_OTHER, nullptr, false, false))
    return;
  if (acl_set_fd(fd, made) != 0) {
    // No ACLs here (ENOTSUP): the copy stays the user's alone.
  }
}

// The copy of the open file that a save in place keeps beside it while it writes: made so that
// only the user may read it (and the file's owner, where that is another user: LetOwnerRead),
// filled with the whole content (copied by the kernel, never held in memory), flushed, checked to
// hold as many bytes as the file, and only then given its name (CopyName: a copy a killed save
// left is never overwritten, and a free name is always found) without replacing anything
// (MakeWholeUnderFreeName), and the folder flushed. So a copy anyone can see is always whole; a
// save killed before that leaves none, or a hidden file at most. copyFd gets its descriptor, open
// for reading and writing, so that the old content can be put back from it; copy its name. 0, or
// the cause:
// kErrorNoCopyBeside where the folder may not be written, else the system's (a full disk, over
// quota, a file too large; EIO for a copy shorter than the file).
int MakeCopyBeside(int folder, const std::string& name, int fd, Descriptor& copyFd, MadeName& copy) {
  const size_t longest = LongestName(folder);
  WholeFile how;
  how.access = O_RDWR;
  how.fill = [fd](int to) -> Step {
    off64_t copied = 0;
    if (const int error = CopyBytes(fd, to, 0, std::numeric_limits<off64_t>::max(), copied, SaveMoment::CopyHalfFilled))
      return Step::Finish(error);
    struct stat file, made;
    if (fstat(fd, &file) != 0 || fstat(to, &made) != 0) return Step::Finish(errno);
    // The copy is what the user is left with should the save be cut: never one shorter than the file.
    if (copied != file.st_size || made.st_size != file.st_size) return Step::Finish(EIO);
    if (file.st_uid != geteuid()) LetOwnerRead(to, file.st_uid);
    return Step::Finish(fsync(to) != 0 ? errno : 0);
  };
  how.nameFor = [&](int number) {
    return number <= kMostNumberedCopies + 100 ? CopyName(name, number, longest) : std::string();
  };
  const Step made = MakeWholeUnderFreeName(folder, how, copyFd, copy);
  if (made.way() == Step::NamesTaken) return EEXIST;
  if (made.cause() == EACCES || made.cause() == EPERM) return kErrorNoCopyBeside;
  if (made.cause() != 0) return made.cause();
  // A copy whose name may not survive a crash is no way back: the file is not touched.
  return FlushFolder(folder, copyFd.fd);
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

// Writes the open file (described by `old`) over in place, so that wherever the writing stops (a
// kill, a power cut, a failure) the file starts with kUnfinishedHead zero bytes until it is whole,
// and the program refuses it as damaged rather than opening a mix of two contents: the head made
// zeros and flushed; the rest written from kUnfinishedHead on (writeRest), the file cut to `size`
// and flushed; only then the head written (writeHead), the set-id bits given back, and flushed.
// 0, or the errno.
int WriteOverInPlace(int fd, off_t size, const struct stat& old, const std::function<int()>& writeRest,
                     const std::function<int()>& writeHead) {
  static constexpr std::array<uint8_t, kUnfinishedHead> kZeros{};
  if (const int error = WriteAllAt(fd, kZeros.data(), kZeros.size(), 0)) return error;
  if (fsync(fd) != 0) return errno;
  if (const int error = writeRest()) return error;
  if (ftruncate(fd, size) != 0) return errno;
  if (fsync(fd) != 0) return errno;
  if (const int error = writeHead()) return error;
  GiveBackSetIdBits(fd, old);
  return fsync(fd) != 0 ? errno : 0;
}

// The document written over the open file (described by `old`) in place (WriteOverInPlace).
// Tests may stop it half-way (SaveMoment::HalfWrittenInPlace, SimulateWriteFailureForTests).
// 0, or the errno.
int WriteDocumentInPlace(int fd, const std::vector<uint8_t>& bytes, const struct stat& old) {
  const size_t head = std::min(bytes.size(), kUnfinishedHead);
  return WriteOverInPlace(
      fd, static_cast<off_t>(bytes.size()), old,
      [&] { return WriteDocumentBytes(fd, bytes, head, SaveMoment::HalfWrittenInPlace); },
      [&] { return WriteAllAt(fd, bytes.data(), head, 0); });
}

// The old content put back into the open file from its copy, in place as the document was
// written (WriteOverInPlace), and checked to be all of it: a copy that comes back short (the
// kernel's copy or a read stopping early) is a put-back that failed. 0, or the errno.
int PutBackFromCopy(int fd, int copy, const struct stat& old) {
  if (const int simulated = std::exchange(g_simulatedPutBackError, 0)) return simulated;
  struct stat info;
  if (fstat(copy, &info) != 0) return errno;
  const off64_t head = std::min<off64_t>(info.st_size, kUnfinishedHead);
  const auto copyWhole = [&](off64_t begin, off64_t end) {
    off64_t copied = 0;
    const int error = CopyBytes(copy, fd, begin, end, copied);
    return error != 0 ? error : copied == end - begin ? 0 : EIO;
  };
  return WriteOverInPlace(
      fd, info.st_size, old, [&] { return head < info.st_size ? copyWhole(head, info.st_size) : 0; },
      [&] { return copyWhole(0, head); });
}

// Whether the open file, read from the file system (not from what this descriptor's writes left
// in memory: on FUSE each name has a cache of its own), holds the bytes. 0 where it does,
// kErrorWrittenMeanwhile where it holds others, kErrorNotReadBack where it could not be read back
// (a read error, or a read stopping short of a length that is still right).
int HoldsWhatWasWritten(int fd, const std::vector<uint8_t>& bytes) {
  if (posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0) {
    // Read through the cache then: a local file system keeps no cache apart from the file.
  }
  struct stat info;
  if (fstat(fd, &info) != 0) return errno;
  if (static_cast<uint64_t>(info.st_size) != bytes.size()) return kErrorWrittenMeanwhile;
  std::vector<uint8_t> buffer(size_t{1} << 16);
  for (size_t at = 0; at < bytes.size();) {
    const ssize_t n = pread(fd, buffer.data(), std::min(buffer.size(), bytes.size() - at), static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return kErrorNotReadBack;
    if (n == 0) return fstat(fd, &info) == 0 && static_cast<uint64_t>(info.st_size) != bytes.size()
                           ? kErrorWrittenMeanwhile
                           : kErrorNotReadBack;
    if (!std::equal(buffer.begin(), buffer.begin() + n, bytes.begin() + static_cast<ptrdiff_t>(at)))
      return kErrorWrittenMeanwhile;
    at += static_cast<size_t>(n);
  }
  return 0;
}

// The newest copy a cut save left beside the file `name` in the held folder (InPlaceCopiesOf), its
// name in that folder; empty where there is none.
std::string CopyACutSaveLeft(int folder, const std::string& name) {
  HeldFolder held(fcntl(folder, F_DUPFD_CLOEXEC, 0));
  if (!held.IsHeld()) return {};
  const std::vector<InPlaceCopy> left = InPlaceCopiesOf(held, name);
  return left.empty() ? std::string() : left[0].path.bytes();
}

}  // namespace

// Writes the bytes into the file itself, so that it keeps its owner, group, mode, ACL and every
// name: for a file a new one could not take the place of (another user's, one of a group the user
// cannot give, one with several names). The file is opened from the held folder without following
// a link and checked to be the one looked at (`old`), and held against other saves of it
// (LockWholeFile) until its copy is gone; once held, its name is checked to still lead to
// it. Before it is touched a copy of its content stands whole and flushed beside it
// (MakeCopyBeside), unless it starts unfinished (a cut save's, whose own copy stays the way back);
// then it is written over (WriteOverInPlace), and only once it is whole, flushed and read back
// holding what was written (HoldsWhatWasWritten; else kErrorWrittenMeanwhile or kErrorNotReadBack,
// the copy kept, or for a file that started unfinished the copy its cut save left named) does
// the copy go. A kill or a power cut at any moment leaves the whole document under
// its name, or a file the program refuses as damaged with its whole copy beside it (or the file
// untouched). Where the write fails the old content is put back from the copy in the same way (it
// takes no more room than it had) and the copy goes once it is flushed; where that fails too, the
// copy stays and its name is kept in the request. Neither content is held in memory, whatever the
// file's size. Finished (0 or the cause), or Step::WalkAgain.
Step WriteInPlace(int folder, const std::string& name, const struct stat& old, SaveRequest& request) {
  constexpr int kOpen = O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  Descriptor fd(openat(folder, name.c_str(), kOpen | O_NONBLOCK));
  // A lease another program holds on the file (a file server's) answers at once instead of being
  // broken; the look showed a regular file, so the open waits for it, as other programs' opens do.
  if (fd.fd < 0 && errno == EWOULDBLOCK) fd = Descriptor(openat(folder, name.c_str(), kOpen));
  if (fd.fd < 0) {
    if (errno == ELOOP) return Step::Then(Step::WalkAgain);  // a link there since the look
    // Writable, but its copy cannot be read.
    return Step::Finish(errno == EACCES || errno == EPERM ? kErrorNoCopyBeside : errno);
  }
  struct stat now;
  if (fstat(fd.fd, &now) != 0) return Step::Finish(errno);
  if (now.st_dev != old.st_dev || now.st_ino != old.st_ino) return Step::Then(Step::WalkAgain);  // another file
  if (!S_ISREG(now.st_mode)) return Step::Finish(kErrorNotAFile);
  if (const int flags = fcntl(fd.fd, F_GETFL); flags < 0 || fcntl(fd.fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    return Step::Finish(errno);
  // Held against other saves in place and readers of it, by this program or another copy of it,
  // until fd closes, after the copy is gone.
  if (const int error = LockWholeFile(fd.fd, F_WRLCK, [] { Moment(SaveMoment::WaitingForOtherSave); }))
    return Step::Finish(error);
  // The other save may have been one that replaced the file: what is written is what the name
  // holds now.
  struct stat named;
  if (fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_dev != now.st_dev ||
      named.st_ino != now.st_ino)
    return Step::Then(Step::WalkAgain);
  // A file a cut save left unfinished holds no document to go back to: it gets no copy, and the
  // whole copy that save left stays beside it as the way back.
  std::array<uint8_t, kUnfinishedHead> head{};
  ssize_t got;
  while ((got = pread(fd.fd, head.data(), head.size(), 0)) < 0 && errno == EINTR) {
  }
  if (got < 0) return Step::Finish(errno);
  const bool unfinished = StartsUnfinished(head.data(), static_cast<size_t>(got));
  Descriptor copyFd;
  MadeName copy;
  if (!unfinished) {
    if (const int error = MakeCopyBeside(folder, name, fd.fd, copyFd, copy)) return Step::Finish(error);
    Moment(SaveMoment::CopyMade);
  }
  int error = WriteDocumentInPlace(fd.fd, request.bytes, now);
  if (error != 0 && !unfinished && PutBackFromCopy(fd.fd, copyFd.fd, now) != 0) {
    // Refused as damaged now: the copy, whole, is the user's way back.
    request.keptCopy = copy.Name();
    copy.Keep();
    return Step::Finish(error);
  }
  if (error == 0) {
    Moment(SaveMoment::WrittenInPlace);
    // Another writer that keeps to no lock (one through another name on a file system that keeps
    // locks per name) may have written it meanwhile: then the save is not done, and the copy is
    // what the file held before.
    if ((error = HoldsWhatWasWritten(fd.fd, request.bytes)) != 0) {
      // A file that started unfinished got no copy: the one its cut save left is the way back.
      request.startedUnfinished = unfinished;
      request.keptCopy = unfinished ? CopyACutSaveLeft(folder, name) : copy.Name();
      copy.Keep();
      return Step::Finish(error);
    }
  }
  copy.Remove();
  if (!unfinished) FlushFolder(folder, fd.fd);
  return Step::Finish(error);
}

}  // namespace savesteps

using namespace savesteps;

namespace {

// The ids of the groups the user uid is in, as a login gives them (the account's own group and
// the lists' others); none for an id with no account.
std::vector<gid_t> GroupsOf(uid_t uid) {
  std::vector<char> buffer(16384);
  passwd account, *found = nullptr;
  if (getpwuid_r(uid, &account, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  int count = 64;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  if (getgrouplist(account.pw_name, account.pw_gid, groups.data(), &count) < 0) {
    groups.resize(static_cast<size_t>(count));
    if (getgrouplist(account.pw_name, account.pw_gid, groups.data(), &count) < 0) return {account.pw_gid};
  }
  groups.resize(static_cast<size_t>(count));
  return groups;
}

// Whether user uid could have written the file described by `file` with the access ACL `acl`
// (null: its mode alone): root, its owner (who may change its mode), or one its mode or ACL lets
// write, judged as the system judges access: a named user's entry, else the entries of the groups
// the user is in, else others; an entry under the ACL's mask.
bool CouldHaveWritten(uid_t uid, const struct stat& file, acl_t acl) {
  if (uid == 0 || uid == file.st_uid) return true;
  const std::vector<gid_t> groups = GroupsOf(uid);
  const auto inGroup = [&](gid_t gid) { return std::find(groups.begin(), groups.end(), gid) != groups.end(); };
  if (acl == nullptr) {
    if (inGroup(file.st_gid)) return (file.st_mode & S_IWGRP) != 0;
    return (file.st_mode & S_IWOTH) != 0;
  }
  bool maskWrites = true, otherWrites = false, groupMatched = false, groupWrites = false;
  std::optional<bool> userWrites;
  acl_entry_t entry;
  for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
    acl_tag_t tag;
    acl_permset_t permissions;
    if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &permissions) != 0) return false;
    const bool writes = acl_get_perm(permissions, ACL_WRITE) == 1;
    if (tag == ACL_MASK) maskWrites = writes;
    else if (tag == ACL_OTHER) otherWrites = writes;
    else if (tag == ACL_USER || tag == ACL_GROUP) {
      void* qualifier = acl_get_qualifier(entry);
      if (qualifier == nullptr) return false;
      const bool matches = tag == ACL_USER ? *static_cast<uid_t*>(qualifier) == uid
                                           : inGroup(*static_cast<gid_t*>(qualifier));
      acl_free(qualifier);
      if (matches && tag == ACL_USER) userWrites = writes;
      if (matches && tag == ACL_GROUP) {
        groupMatched = true;
        groupWrites = groupWrites || writes;
      }
    } else if (tag == ACL_GROUP_OBJ && inGroup(file.st_gid)) {
      groupMatched = true;
      groupWrites = groupWrites || writes;
    }
  }
  if (userWrites) return *userWrites && maskWrites;
  if (groupMatched) return groupWrites && maskWrites;
  return otherWrites;
}

// The copies in the listed folder of the file described by `file`, whose names in that folder are
// `names`: see InPlaceCopiesOf. `shown` is the folder as the caller named it, put in front of
// each copy's name.
std::vector<InPlaceCopy> CopiesListed(DIR* listing, const std::vector<std::string>& names, const struct stat& file,
                                      const Acl& acl, const FilePath& shown) {
  const int folder = dirfd(listing);
  const size_t longest = LongestName(folder);
  std::vector<std::pair<timespec, InPlaceCopy>> found;
  rewinddir(listing);
  while (const dirent* entry = readdir(listing)) {
    const std::string there = entry->d_name;
    const size_t suffix = there.rfind(kInPlaceCopySuffix);
    if (suffix == std::string::npos) continue;
    // The tail after the suffix tells which name CopyName gave: none for the first, a number, or
    // "-" and six letters past the numbered ones.
    const std::string tail = there.substr(suffix + sizeof kInPlaceCopySuffix - 1);
    const bool lettered = tail.size() == 7 && tail[0] == '-';
    int number = 1;
    if (!lettered && !tail.empty()) {
      if (tail.size() > 3 || tail[0] == '0' || !std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; }))
        continue;
      number = std::stoi(tail);
      if (number < 2) continue;
    }
    const size_t random = lettered ? 6 : 0;  // the letters differ from one copy to the next
    const bool named = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
      const std::string expected = CopyName(name, lettered ? kMostNumberedCopies + 1 : number, longest);
      return expected.size() == there.size() &&
             expected.compare(0, expected.size() - random, there, 0, expected.size() - random) == 0;
    });
    if (!named) continue;
    // Looked at before it is opened: a device under such a name is never opened.
    struct stat info;
    if (fstatat(folder, there.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    Descriptor copy(openat(folder, there.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Readable only where it was opened; else judged through a descriptor that reads nothing.
    const bool readable = copy.fd >= 0;
    if (!readable) copy = Descriptor(openat(folder, there.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened;
    if (copy.fd < 0 || fstat(copy.fd, &opened) != 0 || opened.st_dev != info.st_dev || opened.st_ino != info.st_ino ||
        !S_ISREG(opened.st_mode))
      continue;  // changed since the look
    // A copy a save makes has one name: a second name of another file put there is none.
    if (opened.st_nlink != 1) continue;
    // Only a user who could have written the document itself could have put its old content
    // there; anyone else's file under such a name is not the document's.
    if (opened.st_uid != geteuid() && !CouldHaveWritten(opened.st_uid, file, acl.get())) continue;
    // The copy of a file a cut save had left unfinished (made before saves stopped copying such
    // files) is no way back.
    if (readable) {
      std::array<uint8_t, kUnfinishedHead> head{};
      const ssize_t got = pread(copy.fd, head.data(), head.size(), 0);
      if (got > 0 && StartsUnfinished(head.data(), static_cast<size_t>(got))) continue;
    }
    found.emplace_back(opened.st_mtim, InPlaceCopy{shown / FilePath(there), opened.st_uid, readable});
  }
  // The newest first: the copy of the latest save that was cut short.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first.tv_sec != b.first.tv_sec) return a.first.tv_sec > b.first.tv_sec;
    if (a.first.tv_nsec != b.first.tv_nsec) return a.first.tv_nsec > b.first.tv_nsec;
    return a.second.path.bytes() > b.second.path.bytes();
  });
  std::vector<InPlaceCopy> copies;
  for (auto& [when, copy] : found) copies.push_back(std::move(copy));
  return copies;
}

// The copies beside the file `name` in the folder opened as `folderFd` (taken over), `shown` as
// InPlaceCopiesOf names them; beside its other names in that folder too, since a save through any
// of them leaves its copy there. elsewhere (where given) tells whether it has names in other
// folders.
std::vector<InPlaceCopy> CopiesBeside(int folderFd, const std::string& name, const FilePath& shown, bool* elsewhere) {
  if (elsewhere != nullptr) *elsewhere = false;
  if (folderFd < 0) return {};
  std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(folderFd), closedir);
  if (listing == nullptr) {
    close(folderFd);
    return {};
  }
  const Descriptor held(openat(folderFd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat file;
  if (name.empty() || held.fd < 0 || fstat(held.fd, &file) != 0) return {};
  std::vector<std::string> names = {name};
  if (file.st_nlink > 1) {
    while (const dirent* entry = readdir(listing.get())) {
      struct stat info;
      if (entry->d_name != name && fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
          info.st_dev == file.st_dev && info.st_ino == file.st_ino)
        names.emplace_back(entry->d_name);
    }
    if (elsewhere != nullptr) *elsewhere = names.size() < file.st_nlink;
  }
  // No ACL where the file system keeps none or it cannot be read (no /proc): the mode is judged
  // alone then, which lets no named user of the ACL write.
  return CopiesListed(listing.get(), names, file, AclThroughProc(held.fd), shown);
}

}  // namespace

bool StartsUnfinished(const uint8_t* data, size_t size) {
  const size_t head = std::min(size, kUnfinishedHead);
  return head > 0 && std::all_of(data, data + head, [](uint8_t byte) { return byte == 0; });
}

std::vector<InPlaceCopy> InPlaceCopiesOf(const FilePath& path, bool* namesElsewhere) {
  if (namesElsewhere != nullptr) *namesElsewhere = false;
  std::vector<InPlaceCopy> copies;
  // Reached as a save reaches it: a save through a link leaves its copy beside the file the link
  // leads to, and a link the save would not follow (another user's in a shared folder) leads to
  // no copy.
  AtWalkedName(AT_FDCWD, path, {}, [&](int folder, const std::string& name) {
    struct stat there;
    if (fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(there.st_mode)) return kWalkAgain;
    // The copies are named in the folder as the user named it, where the walk ended there.
    FilePath shown = FolderOfPath(path);
    struct stat held, given;
    if (fstat(folder, &held) != 0 || stat(shown.empty() ? "." : shown.c_str(), &given) != 0 ||
        held.st_dev != given.st_dev || held.st_ino != given.st_ino) {
      const std::string in = FolderPath(folder);
      if (in.empty()) return 0;  // a folder that cannot be named: no copy the user could find
      shown = FilePath(in);
    }
    copies = CopiesBeside(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC), name, shown, namesElsewhere);
    return 0;
  });
  return copies;
}

std::vector<InPlaceCopy> InPlaceCopiesOf(const HeldFolder& folder, const std::string& name) {
  return CopiesBeside(openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC), name, FilePath(),
                      nullptr);
}

void SimulatePutBackFailureForTests(int error) { g_simulatedPutBackError = error; }

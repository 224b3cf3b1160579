#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

// Tests: the errno the next whole-file write fails with, half-way through its data.
int g_simulatedWriteError = 0;
// Tests: marks the moments in which a killed save leaves its hidden name behind.
std::atomic<int>* g_namingWord = nullptr;
std::function<void(SaveMoment)> g_momentHook;
int g_simulatedNamingError = 0;

void Moment(SaveMoment moment) {
  if (g_momentHook) g_momentHook(moment);
}

// 0, or the errno of the write that failed.
int WriteAll(int fd, const uint8_t* data, size_t size) {
  size_t done = 0;
  if (g_simulatedWriteError != 0) {
    const int error = g_simulatedWriteError;
    g_simulatedWriteError = 0;
    const int written = WriteAll(fd, data, size / 2);
    return written != 0 ? written : error;
  }
  while (done < size) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(std::filesystem::path(path), error);
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs text: a double-quoted path, "$HOME" or
// "$HOME/..." or absolute, backslash taking the next character as it is. The file is read here,
// never run through a shell. Empty when there is none.
std::string DocumentsDirSetting(const std::string& file, const std::string& home) {
  std::ifstream in(file, std::ios::binary);
  std::string line, found;
  const std::string key = "XDG_DOCUMENTS_DIR";
  while (std::getline(in, line)) {
    size_t i = 0;
    auto skipBlanks = [&] {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    };
    skipBlanks();
    if (line.compare(i, key.size(), key) != 0) continue;
    i += key.size();
    skipBlanks();
    if (i >= line.size() || line[i] != '=') continue;
    ++i;
    skipBlanks();
    if (i >= line.size() || line[i] != '"') continue;
    std::string value;
    bool closed = false;
    for (++i; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        value += line[++i];
      } else if (line[i] == '"') {
        closed = true;
        break;
      } else {
        value += line[i];
      }
    }
    if (!closed) continue;
    if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
      value = home + value.substr(5);
    else if (value.empty() || value[0] != '/')
      continue;
    found = value;  // a later line wins, as it would for the shell
  }
  return found;
}

// The parts of a path between its slashes, last part first, without empty parts and ".".
std::vector<std::string> PartsLastFirst(const std::string& path) {
  std::vector<std::string> parts;
  for (size_t begin = 0; begin < path.size();) {
    size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    if (end > begin && path.compare(begin, end - begin, ".") != 0) parts.push_back(path.substr(begin, end - begin));
    begin = end + 1;
  }
  return {parts.rbegin(), parts.rend()};
}

std::string Joined(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// 0 when the link may be followed: the kernel's protected_symlinks rule, applied whatever the
// machine's setting. In a folder that is sticky and writable by everyone (/tmp, a class share)
// anyone may put a link, so only the user's own links and the folder owner's are trusted there.
int MayFollowLink(const struct stat& link, const std::string& folder) {
  struct stat info;
  if (stat(folder.empty() ? "." : folder.c_str(), &info) != 0) return errno;
  const bool shared = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
  if (shared && link.st_uid != geteuid() && link.st_uid != info.st_uid) return kErrorForeignLink;
  return 0;
}

// A short hidden name of its own in folder (empty: the current folder): ".tovelin-" and six
// random letters, so the name does not grow with the document's and the file dialogs, which hide
// dot names, never list it.
FilePath HiddenName(const FilePath& folder, int attempt) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  uint64_t random = 0;
  if (getrandom(&random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random))
    random = static_cast<uint64_t>(getpid()) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(attempt) +
             static_cast<uint64_t>(time(nullptr));
  std::string leaf = ".tovelin-";
  for (int i = 0; i < 6; ++i, random /= 62) leaf += kLetters[random % 62];
  return folder / FilePath(leaf);
}

// A new file for a save in folder. Unnamed (O_TMPFILE, name left empty) where the file system
// and /proc allow one to be named later, so a program killed while writing it leaves nothing;
// else made under a hidden name, O_EXCL making sure an existing file or link is never taken.
// The descriptor, or minus the errno.
int CreateTemporaryFile(const FilePath& folder, FilePath& name) {
  name = FilePath();
  if (access("/proc/self/fd", X_OK) == 0) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    // Refused (an older kernel or a file system without it, or any other cause): the named file
    // below either works or gives the cause the user is told.
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = HiddenName(folder, attempt);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  name = FilePath();
  return -error;
}

// Gives an unnamed file a hidden name in folder, for the rename. 0, or the errno.
int NameTemporaryFile(int fd, const FilePath& folder, FilePath& name) {
  if (g_simulatedNamingError != 0) return g_simulatedNamingError;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = HiddenName(folder, attempt);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  name = FilePath();
  return error;
}

// Length of the UTF-8 sequence starting at i, 0 when the bytes there are not one.
size_t Utf8SequenceLength(const std::string& s, size_t i) {
  const unsigned char lead = static_cast<unsigned char>(s[i]);
  size_t length = 0;
  if (lead < 0x80) length = 1;
  else if ((lead & 0xE0) == 0xC0) length = 2;
  else if ((lead & 0xF0) == 0xE0) length = 3;
  else if ((lead & 0xF8) == 0xF0) length = 4;
  if (length == 0 || i + length > s.size()) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

// The file a path names once every symbolic link on it is followed, part by part: in the folders
// of the path and at its end, a chain too (a relative link counts from its own folder), each under
// the rule for shared folders. A missing part ends the walk and the rest is kept as written: a
// link to nothing names the file it points to, which a save then makes, and a missing folder
// shows when the file is made. 0, or the cause (ELOOP for a circle of links).
int FollowLinksForWriting(const FilePath& path, FilePath& target) {
  constexpr int kMostLinks = 40;  // as the kernel allows
  const std::string& whole = path.bytes();
  const std::string trailing = whole.size() > 1 && whole.back() == '/' ? "/" : "";
  std::string done = !whole.empty() && whole[0] == '/' ? "/" : "";  // holds no link
  std::vector<std::string> todo = PartsLastFirst(whole);
  int followed = 0;
  while (!todo.empty()) {
    const std::string part = std::move(todo.back());
    todo.pop_back();
    if (part == "..") {
      // done holds no link, so ".." is simply its folder.
      const size_t slash = done.find_last_of('/');
      const std::string last = slash == std::string::npos ? done : done.substr(slash + 1);
      if (done.empty() || last == "..") done = Joined(done, "..");
      else if (done != "/") done = slash == std::string::npos ? "" : slash == 0 ? "/" : done.substr(0, slash);
      continue;
    }
    const std::string next = Joined(done, part);
    struct stat info;
    if (lstat(next.c_str(), &info) != 0) {
      if (errno != ENOENT && errno != ENOTDIR) return errno;
      std::string rest = next;
      for (; !todo.empty(); todo.pop_back()) rest = Joined(rest, todo.back());
      target = FilePath(rest + trailing);
      return 0;
    }
    if (!S_ISLNK(info.st_mode)) {
      done = next;
      continue;
    }
    if (++followed > kMostLinks) return ELOOP;
    if (const int refused = MayFollowLink(info, done)) return refused;
    std::string link(static_cast<size_t>(info.st_size) + 1, '\0');
    ssize_t n;
    while ((n = readlink(next.c_str(), link.data(), link.size())) >= static_cast<ssize_t>(link.size()))
      link.resize(link.size() * 2);  // the link changed since lstat
    if (n < 0) return errno;
    link.resize(static_cast<size_t>(n));
    if (link.empty()) return ENOENT;
    if (link[0] == '/') done = "/";
    for (std::string& p : PartsLastFirst(link)) todo.push_back(std::move(p));
  }
  target = FilePath(done.empty() ? "." : done == "/" ? done : done + trailing);
  return 0;
}

bool FileExists(const FilePath& path) {
  if (path.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(path.bytes()), error);
}

Text FileErrorText(int error) {
  switch (error) {
    case 0: return Text();
    case EACCES:
    case EPERM: return "没有权限：文件或文件夹是只读的，或者属于其他用户。";
    case EROFS: return "磁盘是只读的，不能写入。";
    case ENOSPC:
    case EDQUOT: return "磁盘空间不足。";
    case ENOENT:
    case ENOTDIR: return "文件或它所在的文件夹不存在。";
    case ENAMETOOLONG: return "文件名太长。";
    case EFBIG: return "文件太大，超过了系统允许的大小。";
    case EISDIR: return "这个名字是一个文件夹，不是文件。";
    case kErrorNotAFile: return "这个名字是设备、管道之类的特殊文件，不是普通文件。";
    case kErrorNoReadPermission: return "没有权限读取这个文件。";
    case ELOOP: return "符号链接太多，或者链接绕成了一个圈。";
    case kErrorForeignLink: return "这是其他用户在公用文件夹里建立的符号链接，为了安全，不通过它写入。";
    case kErrorRefusedByCheck: return "文件的内容不对。";
    case kErrorNotOwnFolder: return "本程序的文件夹属于其他用户、其他用户也能修改，或者是一个符号链接，为了安全，不使用它。";
    default: return "读写文件时出错（系统错误代码 " + std::to_string(error) + "）。";
  }
}

FileResult ReadWholeFile(const FilePath& path, std::vector<uint8_t>& bytes) {
  return ReadWholeFile(path, bytes, 0, {});
}

FileResult ReadWholeFile(const FilePath& path, std::vector<uint8_t>& bytes, size_t firstBlock,
                         const FirstBlockCheck& accept) {
  bytes.clear();
  if (path.empty()) return {ENOENT};
  // Opened first, without waiting (a pipe with no writer would block an ordinary open), then
  // what was opened is checked: a check of the name before the open could be about another file.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == EACCES || errno == EPERM) return {kErrorNoReadPermission};
    if (errno == ENXIO || errno == ENODEV) return {kErrorNotAFile};  // a socket, a device without a driver
    return {errno};
  }
  struct stat info;
  int error = 0;
  if (fstat(fd, &info) != 0) error = errno;
  else if (S_ISDIR(info.st_mode)) error = EISDIR;
  else if (!S_ISREG(info.st_mode)) error = kErrorNotAFile;  // a device or a pipe is never a document
  else if (const int flags = fcntl(fd, F_GETFL); flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    error = errno;
  uint8_t buffer[65536];
  bool checked = !accept;
  while (error == 0) {
    // The first block alone first, so that a refusal reads no further.
    const size_t want = checked ? sizeof buffer : std::min(sizeof buffer, firstBlock - std::min(firstBlock, bytes.size()));
    if (!checked && want == 0) {
      if (!accept(bytes, static_cast<uint64_t>(info.st_size))) error = kErrorRefusedByCheck;
      checked = true;
      continue;
    }
    const ssize_t n = read(fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno == EACCES || errno == EPERM ? kErrorNoReadPermission : errno;
    if (n == 0 && !checked) {
      firstBlock = bytes.size();  // a file shorter than the block: all of it is checked
      continue;
    }
    if (n <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  close(fd);
  if (error != 0) bytes.clear();
  return {error};
}

FileResult WriteWholeFile(const FilePath& path, const std::vector<uint8_t>& bytes) {
  if (path.empty()) return {ENOENT};
  // Through a link (or a chain of them) the file it points to is replaced, in its own folder,
  // and the link stays a link.
  FilePath target;
  if (const int error = FollowLinksForWriting(path, target)) return {error};
  Moment(SaveMoment::Walked);
  struct stat old;
  const bool replacing = lstat(target.c_str(), &old) == 0;
  if (replacing) {
    if (S_ISDIR(old.st_mode)) return {EISDIR};
    if (!S_ISREG(old.st_mode)) return {kErrorNotAFile};  // a device or a pipe is never replaced by a file
    // A file the user may not write stays as it is, even where its folder would let a rename
    // replace it.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return {errno};
  }
  const FilePath folder = FolderOfPath(target);
  FilePath temporary;  // empty while the file has no name
  Moment(SaveMoment::MakingTemporaryFile);
  const int fd = CreateTemporaryFile(folder, temporary);
  if (fd < 0) return {-fd};
  if (replacing) {
    // Owner and group as before where the user may set them (the group alone when only that is
    // allowed); then the permissions, which a change of owner may have cut.
    if (fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // The new file belongs to the user then.
    }
    if (fchmod(fd, old.st_mode & 07777) != 0) {
      // The new file keeps the default permissions then.
    }
  }
  int error = WriteAll(fd, bytes.data(), bytes.size());
  if (error == 0 && fsync(fd) != 0) error = errno;
  // An unnamed file gets its name only now, complete, just before the rename.
  const bool naming = error == 0 && temporary.empty();
  if (naming && g_namingWord != nullptr) g_namingWord->store(1);
  if (naming) Moment(SaveMoment::NamingTemporaryFile);
  if (naming) error = NameTemporaryFile(fd, folder, temporary);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0) Moment(SaveMoment::Renaming);
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0 && !temporary.empty()) Moment(SaveMoment::CleaningUp);
  if (error != 0 && !temporary.empty()) unlink(temporary.c_str());
  if (naming && g_namingWord != nullptr) g_namingWord->store(0);
  if (error != 0) return {error};
  FlushFolder(folder);
  return {};
}

void SimulateWriteFailureForTests(int error) { g_simulatedWriteError = error; }

void MarkNamingForTests(std::atomic<int>* word) { g_namingWord = word; }

void SetSaveMomentHookForTests(std::function<void(SaveMoment)> hook) { g_momentHook = std::move(hook); }

void SimulateNamingFailureForTests(int error) { g_simulatedNamingError = error; }

void FlushFolder(const FilePath& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (fsync(fd) != 0) {
    // Some file systems cannot sync a folder (EINVAL); the file itself is safe then.
  }
  close(fd);
}

FilePath FolderOfPath(const FilePath& path) {
  const std::string& bytes = path.bytes();
  const size_t slash = bytes.find_last_of('/');
  if (slash == std::string::npos) return FilePath();
  if (slash == 0) return FilePath("/");
  return FilePath(WithoutTrailingSlashes(bytes.substr(0, slash)));
}

FilePath FileNameOfPath(const FilePath& path) {
  const std::string& bytes = path.bytes();
  const size_t slash = bytes.find_last_of('/');
  return slash == std::string::npos ? path : FilePath(bytes.substr(slash + 1));
}

FileResult MakeFolders(const FilePath& folder) {
  const std::string& path = folder.bytes();
  if (path.empty()) return {ENOENT};
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    const std::string part = path.substr(0, i);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return {errno};
  }
  // Something else of that name is no folder.
  return IsFolder(path) ? FileResult{} : FileResult{ENOTDIR};
}

FilePath HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return FilePath(WithoutTrailingSlashes(home));
  const passwd* user = getpwuid(getuid());
  if (user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/')
    return FilePath(WithoutTrailingSlashes(user->pw_dir));
  return FilePath("/");
}

FilePath CacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg != nullptr && xdg[0] == '/') return FilePath(WithoutTrailingSlashes(xdg));
  return HomeFolder() / FilePath(".cache");
}

FilePath ConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return FilePath(WithoutTrailingSlashes(xdg));
  return HomeFolder() / FilePath(".config");
}

FilePath DocumentsFolder() {
  const std::string home = HomeFolder().bytes();
  const std::string homePrefix = home == "/" ? "" : home;  // "$HOME/x" must not become "//x"
  const std::string documents = WithoutTrailingSlashes(
      DocumentsDirSetting((ConfigFolder() / FilePath("user-dirs.dirs")).bytes(), homePrefix));
  return FilePath(IsFolder(documents) ? documents : home);
}

Text PathForDisplay(const FilePath& file) {
  const std::string& path = file.bytes();
  Text shown;
  for (size_t i = 0; i < path.size();) {
    const size_t length = Utf8SequenceLength(path, i);
    if (length == 1) {
      shown += path[i++];
      continue;
    }
    if (length == 0) {
      shown += '?';
      ++i;
      continue;
    }
    const Text converted = Utf8ToCp936(path.substr(i, length));
    shown += converted.find('?') == Text::npos ? converted : Text("?");
    i += length;
  }
  return shown;
}

std::string PathForScreen(const FilePath& file) {
  const std::string& path = file.bytes();
  std::string shown;
  for (size_t i = 0; i < path.size();) {
    size_t length = Utf8SequenceLength(path, i);
    if (length > 1) {
      // The screen takes only well-formed UTF-8: no overlong forms, surrogates or code points
      // beyond U+10FFFF.
      const unsigned char lead = static_cast<unsigned char>(path[i]);
      const unsigned char next = static_cast<unsigned char>(path[i + 1]);
      if (lead < 0xC2 || (lead == 0xE0 && next < 0xA0) || (lead == 0xED && next >= 0xA0) ||
          (lead == 0xF0 && next < 0x90) || (lead == 0xF4 && next >= 0x90) || lead > 0xF4)
        length = 0;
    }
    if (length == 0) {
      shown += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    shown.append(path, i, length);
    i += length;
  }
  return shown;
}

#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/file_lock.h"

namespace {

// Tests: runs after each read of a whole file's bytes, with the count of reads done.
std::function<void(int reads)> g_afterRead;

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

FileResult ReadWholeFileAt(int at, const FilePath& path, std::vector<uint8_t>& bytes, size_t firstBlock,
                           const FirstBlockCheck& accept, struct stat* seen = nullptr) {
  bytes.clear();
  if (path.empty()) return {ENOENT};
  // Opened first, without waiting (a pipe with no writer would block an ordinary open), then
  // what was opened is checked: a check of the name before the open could be about another file.
  const int fd = openat(at, path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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
  // Held until the descriptor closes: a save in place waits for the read to end, and a read never
  // takes bytes a save is writing.
  if (error == 0 && (error = LockWholeFile(fd, F_RDLCK)) == kErrorBeingSaved) error = kErrorSaveHoldsFile;
  // A save that held the file until now has most likely changed its length: what is checked and
  // told is the file as it is once held.
  if (error == 0 && fstat(fd, &info) != 0) error = errno;
  else if (error == 0 && !S_ISREG(info.st_mode)) error = kErrorNotAFile;
  uint8_t buffer[65536];
  bool checked = !accept;
  int reads = 0;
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
    if (g_afterRead) g_afterRead(++reads);
  }
  close(fd);
  if (error != 0) bytes.clear();
  if (error == 0 && seen != nullptr) *seen = info;
  return {error};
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

void AfterEachReadForTests(std::function<void(int reads)> hook) { g_afterRead = std::move(hook); }

bool FileExists(const FilePath& path) {
  if (path.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(path.bytes()), error);
}

FileResult ReadWholeFile(const FilePath& path, std::vector<uint8_t>& bytes) {
  return ReadWholeFileAt(AT_FDCWD, path, bytes, 0, {});
}

FileResult ReadWholeFile(const HeldFolder& folder, const FilePath& path, std::vector<uint8_t>& bytes) {
  return ReadWholeFileAt(folder.Descriptor(), path, bytes, 0, {});
}

FileResult ReadWholeFile(const HeldFolder& folder, const FilePath& path, std::vector<uint8_t>& bytes,
                         struct stat& info) {
  return ReadWholeFileAt(folder.Descriptor(), path, bytes, 0, {}, &info);
}

FileResult ReadWholeFile(const FilePath& path, std::vector<uint8_t>& bytes, size_t firstBlock,
                         const FirstBlockCheck& accept) {
  return ReadWholeFileAt(AT_FDCWD, path, bytes, firstBlock, accept);
}

FilePath HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return FilePath(WithoutTrailingSlashes(home));
  const passwd* user = getpwuid(getuid());
  if (user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/')
    return FilePath(WithoutTrailingSlashes(user->pw_dir));
  return FilePath("/");
}

// The folder an environment variable names when it is an absolute path, else fallback.
FilePath FolderOfVariable(const char* variable, const FilePath& fallback) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] == '/' ? FilePath(WithoutTrailingSlashes(value)) : fallback;
}

FilePath CacheFolder() { return FolderOfVariable("XDG_CACHE_HOME", HomeFolder() / FilePath(".cache")); }

FilePath ConfigFolder() { return FolderOfVariable("XDG_CONFIG_HOME", HomeFolder() / FilePath(".config")); }

FilePath RuntimeFolder() { return FolderOfVariable("XDG_RUNTIME_DIR", FilePath()); }

FilePath TemporaryFolder() { return FolderOfVariable("TMPDIR", FilePath("/tmp")); }

FilePath MakePrivateFolder(const FilePath& folder, const FilePath& prefix) {
  std::string pattern = (folder / FilePath(prefix.bytes() + "XXXXXX")).bytes();
  return mkdtemp(pattern.data()) != nullptr ? FilePath(pattern) : FilePath();
}

FilePath DocumentsFolder() {
  const std::string home = HomeFolder().bytes();
  const std::string homePrefix = home == "/" ? "" : home;  // "$HOME/x" must not become "//x"
  const std::string documents = WithoutTrailingSlashes(
      DocumentsDirSetting((ConfigFolder() / FilePath("user-dirs.dirs")).bytes(), homePrefix));
  return FilePath(IsFolder(documents) ? documents : home);
}

Text UserNameForDisplay(uid_t uid) {
  std::vector<char> buffer(16384);
  passwd account, *found = nullptr;
  if (getpwuid_r(uid, &account, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_name == nullptr || found->pw_name[0] == '\0')
    return std::to_string(uid);
  return PathForDisplay(FilePath(found->pw_name));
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

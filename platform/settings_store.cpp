#include "platform/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <sstream>
#include <vector>
#include <utility>

#include "platform/files.h"
#include "platform/saving.h"
#include "platform/path_walk.h"

namespace {

constexpr char kHeader[] = "tovelin-settings 1";

using Values = std::map<std::pair<Text, Text>, Text>;

struct Store {
  bool loaded = false;
  int loadError = 0;  // why the stored values could not be read at the first access
  FilePath readFromCopy;  // the copy they were read from instead, where the file was unfinished
  FilePath folderOverride;
  Values values;   // as last read or written, with this program's changes on top
  Values pending;  // this program's changes that are not in the file yet
};

Store& St() {
  static Store store;
  return store;
}

FilePath Folder() {
  if (!St().folderOverride.empty()) return St().folderOverride;
  return ConfigFolder() / FilePath("tovelin");
}

// One value per line: key TAB name TAB value, with backslash, tab, CR and LF escaped.
std::string Escape(const Text& t) {
  std::string out;
  for (char c : t) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

bool Unescape(const std::string& s, Text& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i == s.size()) return false;
    switch (s[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

// Fills values from the file. A line that does not read (damaged, cut short, a foreign header)
// is passed over: the values on the other lines are kept, and the next write puts them all back.
// The program escapes every CR it writes, so a CR ending a line comes from an editor that ends
// lines with CR LF.
void Parse(const std::string& content, Values& values) {
  std::istringstream in(content);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      first = false;
      if (line == kHeader) continue;
    }
    if (line.empty()) continue;
    size_t a = line.find('\t');
    size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos || line.find('\t', b + 1) != std::string::npos) continue;
    Text key, name, value;
    if (!Unescape(line.substr(0, a), key) || !Unescape(line.substr(a + 1, b - a - 1), name) ||
        !Unescape(line.substr(b + 1), value))
      continue;
    values[{key, name}] = value;
  }
}

std::string Compose(const Values& values) {
  std::string content = std::string(kHeader) + "\n";
  for (const auto& [k, v] : values) content += Escape(k.first) + "\t" + Escape(k.second) + "\t" + Escape(v) + "\n";
  return content;
}

constexpr char kFileName[] = "settings.txt";
constexpr char kLockName[] = "settings.lock";

// The file's bytes, read in the held settings folder; a missing file is an empty one. False
// (errno in error) when it exists but cannot be read.
bool ReadContent(const HeldFolder& folder, const FilePath& name, std::string& content, int& error) {
  std::vector<uint8_t> bytes;
  const FileResult read = ReadWholeFile(folder, name, bytes);
  content.assign(bytes.begin(), bytes.end());
  if (read || read.error == ENOENT) return true;
  error = read.error;
  return false;
}

// The stored values' text: the file's, or, where a save in place of it was cut short (it starts
// unfinished) or is writing it still once the read has waited for it, the whole copy beside it
// (`copy` names it), else nothing (the defaults). A file cut in place is never read: its lines
// would be a mix of the old values and the new. `unfinished` tells a cut one, `beingSaved` one
// being written. False (errno in error) where the file or its copy cannot be read.
bool ReadStored(const HeldFolder& folder, std::string& content, FilePath& copy, bool& unfinished, bool& beingSaved,
                int& error) {
  copy = FilePath();
  unfinished = beingSaved = false;
  int readError = 0;
  if (!ReadContent(folder, FilePath(kFileName), content, readError)) {
    if (readError != kErrorSaveHoldsFile) {
      error = readError;
      return false;
    }
    beingSaved = true;
  }
  unfinished = !beingSaved && StartsUnfinished(reinterpret_cast<const uint8_t*>(content.data()), content.size());
  if (!unfinished && !beingSaved) return true;
  content.clear();
  const std::vector<InPlaceCopy> copies = InPlaceCopiesOf(folder, kFileName);
  if (copies.empty()) return true;
  copy = copies[0].path;
  return ReadContent(folder, copy, content, error);
}

// A folder that is missing, or not the user's own (OpenOwnFolder), gives no values: the settings
// start from their defaults, and the cause is kept for SettingsReadResult. A file a save in place
// left unfinished is read from its copy (ReadStored), and that is told once too; one that a save
// in place (another copy of the program's) is writing right now is read from its copy, untold.
void Load() {
  Store& s = St();
  if (s.loaded) return;
  s.loaded = true;
  s.loadError = 0;
  s.readFromCopy = FilePath();
  s.values.clear();
  s.pending.clear();
  HeldFolder folder;
  if (const FileResult opened = OpenOwnFolder(Folder(), false, folder); !opened) {
    if (opened.error != ENOENT) s.loadError = opened.error;  // missing: nothing stored yet
    return;
  }
  std::string content;
  FilePath copy;
  bool unfinished = false, beingSaved = false;
  if (!ReadStored(folder, content, copy, unfinished, beingSaved, s.loadError)) return;
  Parse(content, s.values);
  if (unfinished) {
    s.loadError = kErrorUnfinishedFile;
    if (!copy.empty()) s.readFromCopy = Folder() / copy;
  }
}

// The lock every running copy of the program takes around its read, merge and replace. It is a
// file of its own: the settings file is replaced by a rename, and a lock on the replaced file
// would guard nothing. It is opened in the held settings folder, links followed as a save follows
// them (OpenLockFile).
class WriteLock {
 public:
  bool Take(const HeldFolder& folder, int& error) {
    if (const FileResult opened = OpenLockFile(folder, FilePath(kLockName), fd_); !opened) {
      error = opened.error;
      return false;
    }
    while (flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      // A file system without locks (some network mounts): the merge still keeps what the
      // others wrote before this read.
      if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) return true;
      error = errno;
      return false;
    }
    return true;
  }
  // The lock file, open in the settings folder.
  int Descriptor() const { return fd_; }
  ~WriteLock() {
    if (fd_ >= 0) close(fd_);  // releases the lock
  }

 private:
  int fd_ = -1;
};

// Under the lock: the file as it is now, this program's changes put into it, written back, all
// in the settings folder held open once it is found to be the user's own.
bool Save(int& error) {
  Store& s = St();
  HeldFolder folder;
  if (const FileResult opened = OpenOwnFolder(Folder(), true, folder); !opened) {
    error = opened.error;
    return false;
  }
  WriteLock lock;
  if (!lock.Take(folder, error)) return false;
  std::string content;
  FilePath copy;
  bool unfinished = false, beingSaved = false;
  // A file that exists but cannot be read is not replaced: its values would be lost. One another
  // save still holds is not written either (the save would wait as long again).
  if (!ReadStored(folder, content, copy, unfinished, beingSaved, error)) return false;
  if (beingSaved) {
    error = kErrorBeingSaved;
    return false;
  }
  Values merged;
  Parse(content, merged);
  for (const auto& [k, v] : s.pending) merged[k] = v;
  s.values = merged;
  const std::string composed = Compose(merged);
  const FileResult written =
      WriteWholeFile(folder, FilePath(kFileName), std::vector<uint8_t>(composed.begin(), composed.end()));
  if (!written) {
    error = written.error;
    return false;
  }
  // The file is whole again, holding what the copy held: the copies of cut saves go, for good.
  if (unfinished) {
    for (const InPlaceCopy& left : InPlaceCopiesOf(folder, kFileName))
      if (unlinkat(folder.Descriptor(), left.path.bytes().c_str(), 0) != 0) {
        // One that cannot be removed stays; the file no longer needs it.
      }
    // Where the folder cannot be flushed the copies come back after a crash at worst, beside a
    // whole file, and the next write removes them again.
    FlushFolder(folder.Descriptor(), lock.Descriptor());
  }
  s.pending.clear();
  return true;
}

}  // namespace

Text ReadSetting(const Text& key, const Text& name) {
  Load();
  auto it = St().values.find({key, name});
  return it == St().values.end() ? Text() : it->second;
}

FileResult WriteSetting(const Text& key, const Text& name, const Text& value) {
  Load();
  Store& s = St();
  const auto k = std::make_pair(key, name);
  const auto it = s.values.find(k);
  if (it != s.values.end() && it->second == value && s.pending.count(k) == 0) return {};
  s.values[k] = value;
  s.pending[k] = value;
  int error = 0;
  if (Save(error)) return {};
  return FileResult{error != 0 ? error : EIO};
}

FileResult SettingsReadResult() {
  Load();
  FileResult read(St().loadError);
  read.keptCopy = St().readFromCopy;
  return read;
}

FilePath SettingsFilePath() { return Folder() / FilePath(kFileName); }

void SetSettingsFolder(const FilePath& folder) {
  St().folderOverride = folder;
  St().loaded = false;
}

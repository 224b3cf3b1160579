#include "platform/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "platform/files.h"

namespace {

constexpr char kHeader[] = "tovelin-settings 1";

struct Store {
  bool loaded = false;
  FilePath folderOverride;
  std::map<std::pair<Text, Text>, Text> values;
};

Store& St() {
  static Store store;
  return store;
}

std::string Folder() {
  if (!St().folderOverride.empty()) return St().folderOverride.bytes();
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && home[0] ? home : ".") + "/.config";
  }
  return base + "/tovelin";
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
void Parse(const std::string& content, std::map<std::pair<Text, Text>, Text>& values) {
  std::istringstream in(content);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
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

void Load() {
  Store& s = St();
  if (s.loaded) return;
  s.loaded = true;
  s.values.clear();
  std::ifstream file(SettingsFilePath().bytes(), std::ios::binary);
  if (!file) return;
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) return;
  Parse(content.str(), s.values);
}

bool MakeFolder(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    std::string part = path.substr(0, i);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

bool Save() {
  const Store& s = St();
  std::string content = std::string(kHeader) + "\n";
  for (const auto& [k, v] : s.values)
    content += Escape(k.first) + "\t" + Escape(k.second) + "\t" + Escape(v) + "\n";
  std::string folder = Folder();
  if (!MakeFolder(folder)) return false;
  std::string path = SettingsFilePath().bytes();
  std::string temp = path + ".tmp" + std::to_string(getpid());
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bool ok = done == content.size() && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  // The rename is durable once the folder's entry is on the disk too.
  FlushFolder(FilePath(folder));
  return true;
}

}  // namespace

Text ReadSetting(const Text& key, const Text& name) {
  Load();
  auto it = St().values.find({key, name});
  return it == St().values.end() ? Text() : it->second;
}

bool WriteSetting(const Text& key, const Text& name, const Text& value) {
  Load();
  auto k = std::make_pair(key, name);
  auto it = St().values.find(k);
  if (it != St().values.end() && it->second == value) return true;
  St().values[k] = value;
  return Save();
}

FilePath SettingsFilePath() { return FilePath(Folder() + "/settings.txt"); }

void SetSettingsFolder(const FilePath& folder) {
  St().folderOverride = folder;
  St().loaded = false;
}

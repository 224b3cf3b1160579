// File-system paths: the bytes the file system names a file by (UTF-8 on the desktop), exactly
// as the user chose them in a file dialog or on the command line.
//
// A path is a type of its own, apart from the program's texts (code page 936), so that neither
// can be passed where the other is meant. It is made from bytes only on purpose (the explicit
// constructor), and becomes a text only where a message shows it (PathForDisplay, files.h).
#pragma once
#include <compare>
#include <ostream>
#include <string>
#include <utility>

class FilePath {
 public:
  FilePath() = default;
  // The file system's own bytes, never converted.
  explicit FilePath(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& bytes() const { return bytes_; }
  const char* c_str() const { return bytes_.c_str(); }
  bool empty() const { return bytes_.empty(); }

  friend bool operator==(const FilePath&, const FilePath&) = default;
  friend std::strong_ordering operator<=>(const FilePath&, const FilePath&) = default;

 private:
  std::string bytes_;
};

// folder / name, joined by one "/" (none added when the folder already ends in one; the name
// alone when the folder is empty).
inline FilePath operator/(const FilePath& folder, const FilePath& name) {
  if (folder.empty()) return name;
  if (folder.bytes().back() == '/') return FilePath(folder.bytes() + name.bytes());
  return FilePath(folder.bytes() + "/" + name.bytes());
}

// For test output and logs: the bytes as they are.
inline std::ostream& operator<<(std::ostream& out, const FilePath& path) { return out << path.bytes(); }

// The folder part of a path (no trailing slash; "/" for a file at the root), empty for a bare
// file name.
FilePath FolderOfPath(const FilePath& path);
// The last part of a path, after its last "/" (the whole path when it has none).
FilePath FileNameOfPath(const FilePath& path);

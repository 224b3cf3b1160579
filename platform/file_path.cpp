/*
 * Splits a path's bytes at the last slash into folder and name, without consulting the file
 * system.
 */
#include "platform/file_path.h"

FilePath FolderOfPath(const FilePath& path) {
  const std::string& bytes = path.bytes();
  const size_t slash = bytes.find_last_of('/');
  if (slash == std::string::npos) return FilePath();
  // A file at the root: cutting before its slash would leave an empty folder.
  if (slash == 0) return FilePath("/");
  std::string folder = bytes.substr(0, slash);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();  // "a//b" is in "a"
  return FilePath(folder);
}

FilePath FileNameOfPath(const FilePath& path) {
  const std::string& bytes = path.bytes();
  const size_t slash = bytes.find_last_of('/');
  return slash == std::string::npos ? path : FilePath(bytes.substr(slash + 1));
}

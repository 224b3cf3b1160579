#include "platform/files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

bool FileExists(const Text& path) {
  if (path.empty()) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(Cp936ToUtf8(path)), error);
}

bool ReadWholeFile(const Text& path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  if (!FileExists(path)) return false;
  std::ifstream file(Cp936ToUtf8(path), std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (file.bad()) {
    bytes.clear();
    return false;
  }
  return true;
}

bool WriteWholeFile(const Text& path, const std::vector<uint8_t>& bytes) {
  if (path.empty()) return false;
  const std::string target = Cp936ToUtf8(path);
  const std::string temporary = target + ".tmp" + std::to_string(static_cast<long>(getpid()));
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    if (!file) {
      file.close();
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

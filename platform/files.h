// Whole-file reading and writing and file existence, for paths in code page 936 (converted to
// the file system's UTF-8 here).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/text.h"

bool FileExists(const Text& path);
// The whole file; false (bytes emptied) when it cannot be read.
bool ReadWholeFile(const Text& path, std::vector<uint8_t>& bytes);
// Writes the bytes to a temporary file beside path and renames it over path, so a failed
// write leaves the old file as it was. False when the file could not be written.
bool WriteWholeFile(const Text& path, const std::vector<uint8_t>& bytes);

// Whole-file reading and writing and file existence.
//
// Paths (FilePath) are the file system's own bytes (UTF-8 on the desktop), exactly as the user
// chose them in a file dialog or on the command line: they are never converted on their way to
// the disk. Only a path shown inside a message is converted (PathForDisplay).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_path.h"
#include "platform/text.h"

// How a file operation ended: error is 0 when it worked, else the errno of the step that
// failed (FileErrorText says it in words). Tests as true when it worked.
struct FileResult {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// Why a file operation failed, as a short sentence for a message (code page 936): no
// permission or a read-only disk, a full disk, a missing folder, a name too long, a file too
// large, or a general fallback that gives the system's error number. Empty for 0.
Text FileErrorText(int error);

bool FileExists(const FilePath& path);
// The whole file (bytes emptied when it cannot be read; a folder or a device is no file).
FileResult ReadWholeFile(const FilePath& path, std::vector<uint8_t>& bytes);
// Writes the bytes whole to a temporary file beside path, flushes it to the disk, renames it
// over path and flushes the folder, so a failed write or a crash leaves the old file as it was.
// A file that is replaced keeps its permissions.
FileResult WriteWholeFile(const FilePath& path, const std::vector<uint8_t>& bytes);
// Flushes a folder's entries to the disk, so that a file renamed or made in it stays after a
// crash (empty: the current folder). A file system that cannot flush a folder is passed over:
// the files themselves are flushed already.
void FlushFolder(const FilePath& folder);

// The folder part of a path (no trailing slash; "/" for a file at the root), empty for a bare
// file name.
FilePath FolderOfPath(const FilePath& path);
// The user's home folder.
FilePath HomeFolder();
// The user's documents folder: XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs when it
// names a folder that exists, else the home folder.
FilePath DocumentsFolder();

// A path for a code-page-936 message: every character without a CP936 form shows as one "?".
Text PathForDisplay(const FilePath& path);
// A path for the screen's own text (UTF-8): the bytes as they are, each byte that is not part of
// a UTF-8 character as U+FFFD, the replacement character.
std::string PathForScreen(const FilePath& path);
// The last part of a path, after its last "/" (the whole path when it has none).
FilePath FileNameOfPath(const FilePath& path);

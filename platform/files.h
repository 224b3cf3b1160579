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
// Writes the bytes whole to a new file with a short hidden name (".tovelin-" and six letters) in
// the folder of the file, flushes it to the disk, renames it over the file and flushes the
// folder, so a failed write, a full disk, a size limit or a crash leaves the old file as it was;
// the temporary file is removed whenever the save fails.
// - A symbolic link (or a chain of them) is followed: the file it points to is replaced in its
//   own folder and the link stays a link.
// - A file the user may not write is refused (EACCES) and left byte for byte.
// - A replaced file keeps its permissions, and its owner and group where the user may set them.
// - A file with several names (hard links): this name gets a file of its own; the other names
//   keep the old content.
FileResult WriteWholeFile(const FilePath& path, const std::vector<uint8_t>& bytes);
// Tests: the next WriteWholeFile fails with this errno half-way through writing its data, as a
// disk that fills up would.
void SimulateWriteFailureForTests(int error);
// Flushes a folder's entries to the disk, so that a file renamed or made in it stays after a
// crash (empty: the current folder). A file system that cannot flush a folder is passed over:
// the files themselves are flushed already.
void FlushFolder(const FilePath& folder);

// The folder part of a path (no trailing slash; "/" for a file at the root), empty for a bare
// file name.
FilePath FolderOfPath(const FilePath& path);
// Makes a folder and the folders above it that are missing (new ones only the user may enter).
FileResult MakeFolders(const FilePath& folder);

// The user's home folder.
FilePath HomeFolder();
// The user's cache folder: $XDG_CACHE_HOME when it is an absolute path, else ~/.cache (the XDG
// base directory rules; a relative value is ignored). It need not exist yet.
FilePath CacheFolder();
// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config. It need not exist yet.
FilePath ConfigFolder();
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

// Whole-file reading and writing and file existence.
//
// Paths (FilePath) are the file system's own bytes (UTF-8 on the desktop), exactly as the user
// chose them in a file dialog or on the command line: they are never converted on their way to
// the disk. Only a path shown inside a message is converted (PathForDisplay).
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_path.h"
#include "platform/text.h"

// How a file operation ended: error is 0 when it worked, else the errno of the step that
// failed or one of the program's own causes below (FileErrorText says it in words). Tests as
// true when it worked.
struct FileResult {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// Causes of the program's own, beyond the system's errno numbers, for FileResult::error.
// A pipe, a device or a socket where a file was meant (reading or writing).
inline constexpr int kErrorNotAFile = 100001;
// No permission to read the file (EACCES or EPERM while reading: the file or its folder).
inline constexpr int kErrorNoReadPermission = 100002;
// A symbolic link another user put in a shared folder (sticky and writable by everyone, like
// /tmp), which a write does not follow.
inline constexpr int kErrorForeignLink = 100003;
// The reader's check of the first block refused the file (ReadWholeFile with a check).
inline constexpr int kErrorRefusedByCheck = 100004;
// The program's own folder (the settings', the help page's) is a link, belongs to another user or
// may be changed by others, so it is not used.
inline constexpr int kErrorNotOwnFolder = 100005;

// Why a file operation failed, as a short sentence for a message (code page 936): no
// permission or a read-only disk, no permission to read, a full disk, a missing folder, a name
// too long, a file too large, a folder or something else that is no ordinary file, too many
// links or a circle of them, another user's link in a shared folder, or a general fallback that
// gives the system's error number. Empty for 0.
Text FileErrorText(int error);

bool FileExists(const FilePath& path);
// The whole file (bytes emptied when it cannot be read). The file is opened first, without
// waiting for a writer, and what was opened is checked: a folder is EISDIR, a pipe, a device or
// a socket kErrorNotAFile (never read, so never waited on), a file the user may not read
// kErrorNoReadPermission.
FileResult ReadWholeFile(const FilePath& path, std::vector<uint8_t>& bytes);
// Reads the first `firstBlock` bytes (all of a shorter file) and hands them to `accept` with the
// file's size; only when it accepts is the rest read. A refusal is kErrorRefusedByCheck, and the
// rest of the file is never read.
using FirstBlockCheck = std::function<bool(const std::vector<uint8_t>& first, uint64_t fileSize)>;
FileResult ReadWholeFile(const FilePath& path, std::vector<uint8_t>& bytes, size_t firstBlock,
                         const FirstBlockCheck& accept);
// Writes the bytes whole to a new file in the folder of the file, flushes it to the disk,
// renames it over the file and flushes the folder, so a failed write, a full disk, a size limit
// or a crash leaves the old file as it was.
// - The new file is made unnamed (O_TMPFILE) and given a short hidden name (".tovelin-" and six
//   letters) only just before the rename, so a program killed while saving leaves nothing behind.
//   Where the file system or the system cannot make unnamed files (or /proc is missing), it is
//   made under the hidden name from the start; it is removed whenever the save fails.
// - A symbolic link (or a chain of them, or one in a folder of the path) is followed: the file it
//   points to is replaced in its own folder and the link stays a link. In a folder that is sticky
//   and writable by everyone (like /tmp), only a link of the user's own or of the folder's owner
//   is followed, as the kernel's protected_symlinks rule has it, whatever the machine's setting:
//   another user's link there is refused (kErrorForeignLink) and nothing is written.
// - A file the user may not write is refused (EACCES) and left byte for byte.
// - A replaced file keeps its permissions, and its owner and group where the user may set them.
// - A file with several names (hard links): this name gets a file of its own; the other names
//   keep the old content.
// - A folder is EISDIR; a pipe, a device or a socket is kErrorNotAFile and stays as it is.
FileResult WriteWholeFile(const FilePath& path, const std::vector<uint8_t>& bytes);
// Tests: the next WriteWholeFile fails with this errno half-way through writing its data, as a
// disk that fills up would.
void SimulateWriteFailureForTests(int error);
// Tests: *word is 1 while a save names its unnamed file and renames it over the file (the short
// moment in which a save killed can still leave the hidden name behind), else 0. The word
// may lie in memory shared with another process; null stops the marking.
void MarkNamingForTests(std::atomic<int>* word);
// Tests: the moments of a save after which the names it goes by may change under it: the path
// walked, the temporary file about to be made, named, renamed over the file, or removed after a
// failure. The hook runs at each of them (empty: none).
enum class SaveMoment { Walked, MakingTemporaryFile, NamingTemporaryFile, Renaming, CleaningUp };
void SetSaveMomentHookForTests(std::function<void(SaveMoment)> hook);
// Tests: naming an unnamed file fails with this errno (0: it works again), as it would without
// /proc.
void SimulateNamingFailureForTests(int error);
// Flushes a folder's entries to the disk, so that a file renamed or made in it stays after a
// crash (empty: the current folder). A file system that cannot flush a folder is passed over:
// the files themselves are flushed already.
void FlushFolder(const FilePath& folder);
// The path with every symbolic link on it followed as WriteWholeFile follows them (in the
// folders of the path and at its end, under the same rule for shared folders); a missing file
// or folder ends the walk, and the rest of the path is kept as it is. 0, or the cause (ELOOP,
// kErrorForeignLink, the errno of a folder that cannot be looked into).
int FollowLinksForWriting(const FilePath& path, FilePath& target);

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

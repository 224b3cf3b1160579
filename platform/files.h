// Whole-file reading, file existence, the user's folders and paths shown in messages. Saving is
// in platform/saving.h.
//
// Paths (FilePath) are the file system's own bytes (UTF-8 on the desktop), exactly as the user
// chose them in a file dialog or on the command line: they are never converted on their way to
// the disk. Only a path shown inside a message is converted (PathForDisplay).
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_errors.h"
#include "platform/file_path.h"
#include "platform/path_walk.h"  // HeldFolder, which the calls below take
#include "platform/text.h"

bool FileExists(const FilePath& path);

// The whole file (bytes emptied when it cannot be read). The file is opened first, without
// waiting for a writer, and what was opened is checked: a folder is EISDIR, a pipe, a device or
// a socket kErrorNotAFile (never read, so never waited on), a file the user may not read
// kErrorNoReadPermission. It is read whole under a shared lock of the open file (LockWholeFile,
// platform/file_lock.h), so a save in place never writes it while it is read: one holding it is
// waited for, and the file is looked at again once held; where it still holds it the read is
// kErrorSaveHoldsFile, nothing read. With a held folder, path is taken in it.
FileResult ReadWholeFile(const FilePath& path, std::vector<uint8_t>& bytes);
FileResult ReadWholeFile(const HeldFolder& folder, const FilePath& path, std::vector<uint8_t>& bytes);
// The same, with what was read as its own descriptor shows it (owner, mode), so that a judgement
// of the file is about the very bytes read.
FileResult ReadWholeFile(const HeldFolder& folder, const FilePath& path, std::vector<uint8_t>& bytes,
                         struct stat& info);
// Reads the first `firstBlock` bytes (all of a shorter file) and hands them to `accept` with the
// file's size; only when it accepts is the rest read. A refusal is kErrorRefusedByCheck, and the
// rest of the file is never read.
using FirstBlockCheck = std::function<bool(const std::vector<uint8_t>& first, uint64_t fileSize)>;
FileResult ReadWholeFile(const FilePath& path, std::vector<uint8_t>& bytes, size_t firstBlock,
                         const FirstBlockCheck& accept);
// Tests: runs after each read of a whole file's bytes, with the count of reads done so far, while
// the read holds the file; empty: nothing runs.
void AfterEachReadForTests(std::function<void(int reads)> hook);

// The user's home folder.
FilePath HomeFolder();
// The user's cache folder: $XDG_CACHE_HOME when it is an absolute path, else ~/.cache (the XDG
// base directory rules; a relative value is ignored). It need not exist yet.
FilePath CacheFolder();
// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config. It need not exist yet.
FilePath ConfigFolder();
// The user's runtime folder: $XDG_RUNTIME_DIR when it is an absolute path, else empty (none).
FilePath RuntimeFolder();
// The system's temporary folder: $TMPDIR when it is an absolute path, else /tmp.
FilePath TemporaryFolder();
// Makes a new folder in folder, named prefix and six random letters, that only the user may enter
// (0700) (mkdtemp): a name that is there already is never taken, so no other user can have made
// the folder first. Its path, or empty (errno set) when none could be made.
FilePath MakePrivateFolder(const FilePath& folder, const FilePath& prefix);
// The user's documents folder: XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs when it
// names a folder that exists, else the home folder.
FilePath DocumentsFolder();

// A path for a code-page-936 message: every character without a CP936 form shows as one "?".
Text PathForDisplay(const FilePath& path);
// A user's account name for a code-page-936 message (shown as PathForDisplay shows a path), or
// the user's number where the machine has no account of it.
Text UserNameForDisplay(uid_t uid);
// A path for the screen's own text (UTF-8): the bytes as they are, each byte that is not part of
// a UTF-8 character as U+FFFD, the replacement character.
std::string PathForScreen(const FilePath& path);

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
// The program's own folder (the settings', the help page's) is another user's link, belongs to
// another user or may be changed by others, so it is not used.
inline constexpr int kErrorNotOwnFolder = 100005;
// A folder on a path handed to another program (the help page's, to the browser), or the file at
// its end, may be changed by another user, so the path is not handed over
// (CheckPathOthersCannotChange).
inline constexpr int kErrorOthersMayChangePath = 100006;

// Why a file operation failed, as a short sentence for a message (code page 936): no
// permission or a read-only disk, no permission to read, a full disk, a missing folder, a name
// too long, a file too large, a folder or something else that is no ordinary file, too many
// links or a circle of them, another user's link in a shared folder, the program's own folder
// that is not the user's alone, a path that others may change, or a general fallback that gives the system's error number.
// Empty for 0.
Text FileErrorText(int error);

bool FileExists(const FilePath& path);

// A folder held open, so that the steps taken in it go by its descriptor: a folder on its path
// renamed or replaced (by a link, say) afterwards changes nothing. A HeldFolder that holds none
// stands for the paths as they are given (a relative one from the current folder).
class HeldFolder {
 public:
  HeldFolder() = default;
  explicit HeldFolder(int descriptor) : fd_(descriptor) {}
  HeldFolder(HeldFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  HeldFolder& operator=(HeldFolder&& other) noexcept;
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  ~HeldFolder();
  bool IsHeld() const { return fd_ >= 0; }
  // The descriptor (O_PATH), or AT_FDCWD when none is held, for the *at calls.
  int Descriptor() const;

 private:
  int fd_ = -1;
};

// The program's own folder (the settings', the help page's cache folder), held open: made where
// it is missing, with the folders above it, when `make` is set (mkdirat along the walk, new
// folders only the user may enter; nothing is made beyond a link the shared-folder rule of
// WriteWholeFile refuses). Every folder part is opened so that an automount point there is
// mounted, the folder itself included. It is used only when it is a folder that belongs to the
// user (the effective user) and may be written by neither group nor others, as the held
// descriptor shows it: the folder itself, or the folder the user's own link there reaches
// (followed as WriteWholeFile follows links, made where missing when `make` is set). Otherwise
// kErrorNotOwnFolder (kErrorForeignLink for another user's link in a shared folder; another
// user's link elsewhere is never followed either), and nothing in it is to be read or written.
FileResult OpenOwnFolder(const FilePath& folder, bool make, HeldFolder& held);
// Whether path may be handed to another program (which walks it again by its name) without
// another user being able to change what it names: walked from the root (a relative path from
// the current folder) as WalkPath walks a save's, every folder on the way must belong to the user
// or to root and be written by nobody else, unless it is sticky (like /tmp); a link in a folder
// others may write must be the user's or root's; the file at the end (which must exist) must
// belong to the user or root and be written by nobody else. A group of the user's alone (the
// group of the user's name, with no other member) counts as the user. kErrorOthersMayChangePath
// otherwise, or the errno of the walk.
FileResult CheckPathOthersCannotChange(const FilePath& path);

// The whole file (bytes emptied when it cannot be read). The file is opened first, without
// waiting for a writer, and what was opened is checked: a folder is EISDIR, a pipe, a device or
// a socket kErrorNotAFile (never read, so never waited on), a file the user may not read
// kErrorNoReadPermission. With a held folder, path is taken in it.
FileResult ReadWholeFile(const FilePath& path, std::vector<uint8_t>& bytes);
FileResult ReadWholeFile(const HeldFolder& folder, const FilePath& path, std::vector<uint8_t>& bytes);
// Reads the first `firstBlock` bytes (all of a shorter file) and hands them to `accept` with the
// file's size; only when it accepts is the rest read. A refusal is kErrorRefusedByCheck, and the
// rest of the file is never read.
using FirstBlockCheck = std::function<bool(const std::vector<uint8_t>& first, uint64_t fileSize)>;
FileResult ReadWholeFile(const FilePath& path, std::vector<uint8_t>& bytes, size_t firstBlock,
                         const FirstBlockCheck& accept);
// Writes the bytes whole to a new file in the folder of the file, flushes it to the disk,
// renames it over the file and flushes the folder, so a failed write, a full disk, a size limit
// or a crash leaves the old file as it was. With a held folder, path is taken in it.
// - The path is walked part by part through folder descriptors, and every later step (the look at
//   the file, the new file, its name, the rename, the removal after a failure, the flush) is
//   taken in the folder held at the end of the walk: a name on the path that changes during the
//   save (a folder renamed, a link put in its place) does not steer it. A last name that turns
//   into a link after the walk is walked again (at most 40 times), never written through.
// - The new file is made unnamed (O_TMPFILE) and given a short hidden name (".tovelin-" and six
//   letters) only just before the rename, so a program killed while saving leaves nothing behind.
//   Where the file system cannot make unnamed files, or the file cannot be named (no /proc), it
//   is made under the hidden name from the start; it is removed whenever the save fails.
// - A symbolic link (or a chain of them, or one in a folder of the path) is followed: the file it
//   points to is replaced in its own folder and the link stays a link. In a folder that is sticky
//   and writable by everyone (like /tmp), only a link of the user's own or of the folder's owner
//   is followed, as the kernel's protected_symlinks rule has it, whatever the machine's setting:
//   another user's link there is refused (kErrorForeignLink) and nothing is written. ".." is
//   the system's: the folder above the one reached, and after a part that is no folder ENOTDIR.
// - A file the user may not write is refused (EACCES) and left byte for byte.
// - The new file may be read and written by the user alone (0600) from the moment it exists, on
//   every path, named or unnamed: another user can never open it and read the bytes as they are
//   written. Only once its bytes are written, just before it is named and renamed, does it get the
//   replaced file's permissions, and its owner and group where the user may set them; a new file
//   gets what the user's umask leaves of 0666, as any file the user makes.
// - A file that goes between the look at the name and the check that the user may write it (its
//   owner removed it) leaves the name free: the save goes on as for a new file.
// - A file with several names (hard links): this name gets a file of its own; the other names
//   keep the old content.
// - A folder is EISDIR; a pipe, a device or a socket is kErrorNotAFile and stays as it is.
FileResult WriteWholeFile(const FilePath& path, const std::vector<uint8_t>& bytes);
FileResult WriteWholeFile(const HeldFolder& folder, const FilePath& path, const std::vector<uint8_t>& bytes);
// A file in the held folder opened for reading, to take a lock on (flock): made empty, only the
// user may read it, when it is missing; links on its path followed as WriteWholeFile follows
// them. fd gets the descriptor (the caller closes it); a pipe, a device or a socket is
// kErrorNotAFile.
FileResult OpenLockFile(const HeldFolder& folder, const FilePath& path, int& fd);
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
// Looked: the name looked at, its permission not yet checked. Filling: the temporary file made, no
// byte of it written yet.
enum class SaveMoment { Walked, Looked, MakingTemporaryFile, Filling, NamingTemporaryFile, Renaming, CleaningUp };
void SetSaveMomentHookForTests(std::function<void(SaveMoment)> hook);
// Tests: naming an unnamed file fails with this errno (0: it works again), as it would without
// /proc.
void SimulateNamingFailureForTests(int error);
// Tests: making an unnamed file fails with this errno (0: it works again), as on a file system
// without them (NFS, CIFS, FUSE): the save makes its file under the hidden name from the start.
void SimulateNoUnnamedFilesForTests(int error);

// The folder part of a path (no trailing slash; "/" for a file at the root), empty for a bare
// file name.
FilePath FolderOfPath(const FilePath& path);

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

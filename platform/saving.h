// Saving: a file written whole, so that a save that fails or is killed never leaves it half
// written, through the held walk of its path (platform/path_walk.h).
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_errors.h"
#include "platform/file_lock.h"  // kLongestWaitForOtherSaveMs, the wait a save in place may make
#include "platform/file_path.h"
#include "platform/path_walk.h"  // HeldFolder, which the calls below take

// What the user agreed to when the name was chosen (the save dialog asks before a name that holds
// something is replaced): a name that held nothing, to be made new, or what it held, to be
// replaced.
enum class SaveTarget { NewName, Replace };

// Writes the bytes whole under the path, so that a failed write, a full disk, a size limit, a kill
// or a power cut leaves the old file as it was, the new one whole, or (for a file written in place)
// a file the program refuses as damaged with a whole copy of its old content beside it. With a
// held folder, path is taken in it. What a caller needs to know (docs/documents.md, Saving, has the
// design):
// - The file keeps its owner, group, mode, ACL, set-id bits and every name; a new file gets what
//   the file system gives a file made there. A link is followed to the file it leads to, except
//   another user's link in a folder others may write (kErrorForeignLink).
// - SaveTarget::NewName replaces nothing that appeared under the name since the user chose it
//   (kErrorNameTaken).
// - A file that must be written in place (another user's, one with several names) is written
//   beside a copy of its old content ("<name>.tovelin-copy…", kInPlaceCopySuffix) that goes once
//   the file is whole; another save in place of it is waited for a few seconds at most
//   (kLongestWaitForOtherSaveMs), then refused (kErrorBeingSaved), and so are readers that hold it
//   (ReadWholeFile). Where the file, read back, does not hold what was written (another writer
//   that keeps to no lock) or cannot be read back, the save is not done (kErrorWrittenMeanwhile,
//   kErrorNotReadBack) and keptCopy names the copy (for a file that started unfinished, the copy
//   its cut save left: FileResult::startedUnfinished); where the write failed and the old content
//   could not be put back, the cause, and keptCopy names the copy.
// - Refusals and failures leave the file as it was, and nothing behind: a folder is EISDIR, a
//   pipe, a device or a socket kErrorNotAFile, another user's file in a sticky shared folder
//   kErrorForeignFile, a file whose copy cannot be made kErrorNoCopyBeside, and the system's
//   cause otherwise.
FileResult WriteWholeFile(const FilePath& path, const std::vector<uint8_t>& bytes,
                          SaveTarget target = SaveTarget::Replace);
FileResult WriteWholeFile(const HeldFolder& folder, const FilePath& path, const std::vector<uint8_t>& bytes);
// WriteWholeFile, but the new file gets exactly `mode` (as chmod sets it) and an ACL of that mode
// alone, with no named entry: neither the umask nor the folder's default ACL nor the replaced
// file's owner, group, mode or ACL count. It belongs to the user. For a file the program makes
// for others to read in a fixed way, such as the help page.
FileResult WriteWholeFileWithMode(const HeldFolder& folder, const FilePath& path, const std::vector<uint8_t>& bytes,
                                  mode_t mode);
// Flushes the held folder's entries to the disk, so that a name given, changed or removed in it
// stays after a crash; fd is a file opened in that folder. Where the folder cannot be opened to flush
// (one the user may write but not read, as a hand-in folder), the whole file system fd lies on is
// flushed instead. A file system that cannot flush a folder is passed over: the files themselves
// are flushed already. 0, or the errno of a flush that failed.
int FlushFolder(int folder, int fd);
// A file in the held folder opened for reading, to take a lock on (flock): made empty, only the
// user may read it, when it is missing; links on its path followed as WriteWholeFile follows
// them. fd gets the descriptor (the caller closes it); a pipe, a device or a socket is
// kErrorNotAFile.
FileResult OpenLockFile(const HeldFolder& folder, const FilePath& path, int& fd);
// What follows a file's name in the name of the copy a save in place keeps beside it meanwhile.
inline constexpr char kInPlaceCopySuffix[] = ".tovelin-copy";
// Copies numbered up to this ("<name>.tovelin-copy2" …); where all those names are taken, the
// copy's name ends in "-" and six random letters instead of a number.
inline constexpr int kMostNumberedCopies = 999;
// While a save writes a file in place, the file starts with this many zero bytes, from before the
// first byte of the new content is written until all the rest of it is in and flushed: a document
// so cut is refused as damaged (its first block is no document's), never opened as a mix of the
// old and the new.
inline constexpr size_t kUnfinishedHead = 8;
// Whether the bytes start as a file being written in place does until it is whole: kUnfinishedHead
// zero bytes (all of them, in a shorter file). A document so starting is refused as damaged; the
// settings so starting are read from their copy.
bool StartsUnfinished(const uint8_t* data, size_t size);
// A copy a save in place cut short left beside a file (InPlaceCopiesOf).
struct InPlaceCopy {
  FilePath path;
  uid_t owner = 0;
  // The user could open it to read; else only its owner (or one the system lets) can copy it back.
  bool readable = false;
};
// The copies that saves in place cut short left beside the file at path, the newest first, the
// path reached as a save reaches it (WalkPath: a link followed to the file it leads to, beside which
// a save through it leaves its copy; one a save would not follow leads to none): the
// names CopyName gives its copies ("<name>.tovelin-copy", "…-copy2", a name shortened at its end
// where it is long) of the file's name or of another of its names in that folder (a save through
// any of them leaves its copy beside that name). Only regular files with one name (a copy a save
// makes has one), judged on the descriptor opened, whose owner could have written the file itself
// (the user, root, its owner, or a user its mode or ACL lets write): anyone may leave a file under
// such a name in a shared folder, and nobody else could have put anything into the file. A
// readable copy that starts unfinished holds nothing to go back to and is left out. Empty where
// there are none or the folder cannot be read. namesElsewhere (where given) tells whether the
// file has names in other folders, beside which a copy of it may lie too.
std::vector<InPlaceCopy> InPlaceCopiesOf(const FilePath& path, bool* namesElsewhere = nullptr);
// The same for the file name in the held folder; the paths are the copies' names alone.
std::vector<InPlaceCopy> InPlaceCopiesOf(const HeldFolder& folder, const std::string& name);

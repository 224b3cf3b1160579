// Saving: a file written whole, so that a save that fails or is killed never leaves it half
// written, through the held walk of its path (platform/path_walk.h).
#pragma once
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/file_errors.h"
#include "platform/file_path.h"
#include "platform/path_walk.h"  // HeldFolder, which the calls below take

// What the user agreed to when the name was chosen (the save dialog asks before a name that holds
// something is replaced): a name that held nothing, to be made new, or what it held, to be
// replaced.
enum class SaveTarget { NewName, Replace };

// Writes the bytes whole to a new file in the folder of the file, flushes it to the disk, gives it
// the name and flushes the folder, so a failed write, a full disk, a size limit or a crash leaves
// the old file as it was. With a held folder, path is taken in it.
// - The path is walked part by part through folder descriptors, and every later step (the look at
//   the file, the new file, its name, the rename, the removal after a failure, the flush) is
//   taken in the folder held at the end of the walk: a name on the path that changes during the
//   save (a folder renamed, a link put in its place) does not steer it. A last name that turns
//   into a link after the walk is walked again (at most 40 times), never written through.
// - SaveTarget::NewName: the name held nothing when the user chose it. The file is made whole and
//   only then put under the name, never replacing, following or writing into anything that
//   appeared there since (a file, a link, a second name of another file, put there by anyone):
//   that is refused (kErrorNameTaken, a folder EISDIR) and left as it is.
// - SaveTarget::Replace: the file there is replaced, or written in place (below); where the name
//   is free, or goes free, the file is made as for a new name, and what appears meanwhile is
//   walked again and judged as what it is.
// - The new file is made unnamed (O_TMPFILE) and named only once complete: a new name is linked
//   in at once; a replacing file gets a short hidden name (".tovelin-" and six letters) just
//   before it is renamed over the file, so a program killed while saving leaves nothing behind.
//   Where the file system cannot make unnamed files, or the file cannot be named (no /proc), it
//   is made under a hidden name from the start and renamed (a new name without replacing); it is
//   removed whenever the save fails.
// - A symbolic link (or a chain of them, or one in a folder of the path) is followed: the file it
//   points to is replaced in its own folder and the link stays a link. In a folder that is sticky
//   and that others or its group may write (like /tmp, or a class's 1770 folder), only a link of
//   the user's own or of the folder's owner is followed, as the kernel's protected_symlinks rule
//   has it, whatever the machine's setting: another user's link there is refused
//   (kErrorForeignLink) and nothing is written. ".." is the system's: the folder above the one
//   reached, and after a part that is no folder ENOTDIR.
// - A file the user may not write is refused (EACCES) and left byte for byte.
// - In such a sticky folder, only a file of the user's own or of the folder's owner is written, as
//   the kernel's protected_regular rule has it, whatever the machine's setting: another user's
//   file there, planted under the name before the save or while it runs, is refused
//   (kErrorForeignFile) and left byte for byte. Links and files are judged by one rule
//   (TrustedInSharedFolder).
// - The new file may be read and written by the user alone (0600) from the moment it exists, on
//   every path, named or unnamed: another user can never open it and read the bytes as they are
//   written. Only once its bytes are written, just before it is named, is it given its
//   permissions. A replaced file's: its owner, group, mode and whole access ACL (named users and
//   groups, mask), the ACL read through a descriptor of the file opened for reading, else through
//   /proc, else (a file the user may write but not read, without /proc) through one opened for
//   writing; where none can be read, the mode with the group given no more than others. A new
//   file gets exactly what the file system gives any file made there with mode 0666, measured on
//   an empty file made for the purpose (unnamed where it can be, else hidden and removed at once):
//   mode and ACL, whatever rule the file system follows (default ACLs, the umask, FUSE, a network
//   server). Where the file system keeps no ACLs, the mode alone.
// - A file whose owner and group a new file cannot be given (another user's file the user may
//   write, one of a group the user is not in) or that has several names (hard links) is written in
//   place instead, so that it keeps its owner, group, mode, ACL and every name: opened from the
//   held folder without following a link (waiting for a lease another program holds to be
//   broken) and checked to be the file looked at, its content copied first (by the kernel, never
//   held in memory) into a new file beside it that only the user may read, flushed, checked to
//   hold as many bytes as the file, and only then named "<name>.tovelin-copy" (kInPlaceCopySuffix;
//   "…-copy2" and on where that name is taken, a name shortened at its end where it would be too
//   long) without replacing anything, so a copy anyone can see is always whole; then the file is
//   written from its start, cut to the new length and flushed, its set-user-ID and set-group-ID
//   bits given back where it is the user's, and the copy is removed. A kill at any moment leaves
//   the whole document under its name or its whole old content in the copy. Where no copy can be
//   made (a folder the user may not write, a file the user may not read) the save is refused with
//   kErrorNoCopyBeside, or the system's own cause (a full disk), and the file is not touched;
//   where the write fails, the old content is put back from the copy, flushed, and the copy
//   removed. Where putting it back fails too, the file is damaged: the copy stays, and the
//   result's keptCopy names it.
// - In a folder that others or its group may write, a file of the user's own with several names is
//   replaced by a new file instead, since anyone who may write there may have put that name there
//   as a second name of a file of the user's kept elsewhere, which must not receive the document;
//   where a new file cannot be given the file's group, the save is refused
//   (kErrorSecondNameInSharedFolder). In the user's own folders it is written in place.
// - A file that goes between the look at the name and the check that the user may write it (its
//   owner removed it) leaves the name free: the save goes on as for a new file.
// - A folder is EISDIR; a pipe, a device or a socket is kErrorNotAFile and stays as it is.
FileResult WriteWholeFile(const FilePath& path, const std::vector<uint8_t>& bytes,
                          SaveTarget target = SaveTarget::Replace);
FileResult WriteWholeFile(const HeldFolder& folder, const FilePath& path, const std::vector<uint8_t>& bytes);
// WriteWholeFile, but the new file gets exactly `mode` (as chmod sets it) and an ACL of that mode
// alone, with no named entry: neither the umask nor the folder's default ACL nor the replaced
// file's owner, group, mode or ACL count. It belongs to the user. For a file the program makes
// for others to read in a fixed way, such as the help page.
FileResult WriteWholeFileWithMode(const HeldFolder& folder, const FilePath& path, const std::vector<uint8_t>& bytes,
                                  mode_t mode);
// A file in the held folder opened for reading, to take a lock on (flock): made empty, only the
// user may read it, when it is missing; links on its path followed as WriteWholeFile follows
// them. fd gets the descriptor (the caller closes it); a pipe, a device or a socket is
// kErrorNotAFile.
FileResult OpenLockFile(const HeldFolder& folder, const FilePath& path, int& fd);
// Tests: the next WriteWholeFile fails with this errno half-way through writing its data, as a
// disk that fills up would.
void SimulateWriteFailureForTests(int error);
// Tests: the next save in place that puts the old content back from its copy fails to with this
// errno, as a disk that gives out would.
void SimulatePutBackFailureForTests(int error);
// Tests: *word is 1 while a save names its unnamed file and renames it over the file (the short
// moment in which a save killed can still leave the hidden name behind), else 0. The word
// may lie in memory shared with another process; null stops the marking.
void MarkNamingForTests(std::atomic<int>* word);
// Tests: the moments of a save after which the names it goes by may change under it: the path
// walked, the temporary file about to be made, named, renamed over the file, or removed after a
// failure. The hook runs at each of them (empty: none). Renaming: the complete file about to be put
// under the name (renamed over the file, or linked in under a free one).
// Looked: the name looked at, its permission not yet checked. Filling: the temporary file made, no
// byte of it written yet. Written: every byte written, its permissions not yet given. CopyMade: a
// save in place has its copy beside the file, whole and flushed, the file not yet touched.
// CopyHalfFilled: a save in place has copied half the file into its copy, which has no name
// anyone can see yet. HalfWrittenInPlace: half the document written over the file, the rest not
// yet.
// WrittenInPlace: the whole document in the file, cut and flushed, its copy not yet removed.
enum class SaveMoment {
  Walked,
  Looked,
  MakingTemporaryFile,
  Filling,
  Written,
  NamingTemporaryFile,
  Renaming,
  CleaningUp,
  CopyHalfFilled,
  CopyMade,
  HalfWrittenInPlace,
  WrittenInPlace
};
// What follows a file's name in the name of the copy a save in place keeps beside it meanwhile.
inline constexpr char kInPlaceCopySuffix[] = ".tovelin-copy";
// Copies numbered up to this ("<name>.tovelin-copy2" …); where all those names are taken, the
// copy's name ends in "-" and six random letters instead of a number.
inline constexpr int kMostNumberedCopies = 999;
void SetSaveMomentHookForTests(std::function<void(SaveMoment)> hook);
// Tests: naming an unnamed file fails with this errno (0: it works again), as it would without
// /proc.
void SimulateNamingFailureForTests(int error);
// Tests: making an unnamed file fails with this errno (0: it works again), as on a file system
// without them (NFS, CIFS, FUSE): the save makes its file under the hidden name from the start.
void SimulateNoUnnamedFilesForTests(int error);

// Saving: a file written whole, so that a save that fails or is killed never leaves it half
// written, through the held walk of its path (platform/path_walk.h).
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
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
//   points to is replaced in its own folder and the link stays a link. In a folder that others or
//   its group may write, sticky or not (like /tmp, a class's 1770 folder, a 0777 one), only a link
//   of the user's own or of the folder's owner is followed (TrustedInSharedFolder), whatever the
//   machine's setting: another user's link there is refused (kErrorForeignLink) and nothing is
//   written. ".." is the system's: the folder above the one reached, and after a part that is no
//   folder ENOTDIR.
// - A file the user may not write is refused (EACCES) and left byte for byte.
// - In a sticky folder that others or its group may write (/tmp, a class's 1770 folder), only a
//   file of the user's own or of the folder's owner is written, as the kernel's protected_regular
//   rule has it, whatever the machine's setting: another user's
//   file there, planted under the name before the save or while it runs, is refused
//   (kErrorForeignFile) and left byte for byte (TrustedInSharedFolder).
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
//   broken) and checked to be the file looked at; held with a lock of the open file (F_OFD_SETLK,
//   seen by other copies of the program and passed on by network file systems) from before its
//   copy is made until the copy is gone, another save holding it waited for up to
//   kLongestWaitForOtherSaveMs, then refused (kErrorBeingSaved), so no save copies a file another
//   is writing over; its content copied first (by the kernel, never held in memory) into a new
//   file beside it that only the user may read (and the file's owner, where that is another user,
//   through an ACL entry, read only, where the file system keeps ACLs), flushed, checked to
//   hold as many bytes as the file, and only then named "<name>.tovelin-copy" (kInPlaceCopySuffix;
//   "…-copy2" and on where that name is taken, a name shortened at its end where it would be too
//   long) without replacing anything, so a copy anyone can see is always whole. Then the file is
//   written over so that, wherever that stops, it starts with kUnfinishedHead zero bytes until it
//   is whole: those bytes written and flushed, the rest of the document written, the file cut to
//   the new length and flushed, and only then the document's own first bytes written, its
//   set-user-ID and set-group-ID bits given back where it is the user's, and flushed; then the copy
//   is removed. A kill or a power cut at any moment leaves the whole document under its name, the
//   file untouched, or a file the program refuses as damaged with its whole old content in the copy
//   beside it (InPlaceCopiesOf finds it). Where no copy can be made (a folder the user may not
//   write, a file the user may not read) the save is refused with kErrorNoCopyBeside, or the
//   system's own cause (a full disk), and the file is not touched; where the write fails, the old
//   content is put back from the copy in the same way, checked to be all of it, flushed, and the
//   copy removed. Where putting it back fails or comes back short, the file is damaged: the copy
//   stays, and the result's keptCopy names it.
// - Where a new file made to replace a file is not given its owner or group after all (root on a
//   root-squashed network share, a share that takes no owner changes), nothing is replaced, and the
//   way to save is decided again knowing it: written in place as above, or, for a second name in a
//   shared folder (below), refused.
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
// How long a save in place waits for another save in place of the same file to end before it
// refuses with kErrorBeingSaved (on a network share a save may take seconds).
inline constexpr int kLongestWaitForOtherSaveMs = 30000;
// A copy a save in place cut short left beside a file (InPlaceCopiesOf).
struct InPlaceCopy {
  FilePath path;
  uid_t owner = 0;
  // The user may read it; else only its owner (or one the system lets) can copy it back.
  bool readable = false;
};
// The copies that saves in place cut short left beside the file at path, the newest first: the
// names CopyName gives its copies ("<name>.tovelin-copy", "…-copy2", a name shortened at its end
// where it is long), regular files only, and only those whose owner could have written the file
// itself (the user, root, its owner, or a user its mode or ACL lets write): anyone may leave a
// file under such a name in a shared folder, and nobody else could have put anything into the
// file. A copy that starts unfinished (StartsUnfinished: one a save made of a file that an earlier
// cut save had left so) holds nothing to go back to and is left out. Empty where there are none
// or the folder cannot be read.
std::vector<InPlaceCopy> InPlaceCopiesOf(const FilePath& path);
// The same for the file name in the held folder; the paths are the copies' names alone.
std::vector<InPlaceCopy> InPlaceCopiesOf(const HeldFolder& folder, const std::string& name);
// Whether a save in place holds the file at path now, writing it (by this program or another copy
// of it): a file that reads as unfinished is then being saved, not damaged.
bool SavingInPlaceNow(const FilePath& path);
// The same for the file name in the held folder.
bool SavingInPlaceNow(const HeldFolder& folder, const std::string& name);

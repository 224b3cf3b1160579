// How a file operation ended, and the causes the program names beyond the system's errno numbers.
#pragma once
#include "platform/file_path.h"
#include "platform/text.h"

// How a file operation ended: error is 0 when it worked, else the errno of the step that
// failed or one of the program's own causes below (FileErrorText says it in words). Tests as
// true when it worked.
struct FileResult {
  FileResult(int cause = 0) : error(cause) {}  // NOLINT: a cause is a result, as `return {errno}` says
  int error = 0;
  // Where a save that wrote the file in place failed and the old content could not be put back
  // (the file is damaged), or found the file written by another meanwhile
  // (kErrorWrittenMeanwhile): this copy beside it holds its whole content from before the save.
  // Else empty.
  FilePath keptCopy;
  // A save in place whose read-back found other bytes or failed (kErrorWrittenMeanwhile,
  // kErrorNotReadBack) of a file that started unfinished (a save before was cut): it made no copy,
  // and keptCopy names the copy that cut save left, where there is one.
  bool startedUnfinished = false;
  explicit operator bool() const { return error == 0; }
};

// Causes of the program's own, beyond the system's errno numbers, for FileResult::error.
// A pipe, a device or a socket where a file was meant (reading or writing).
inline constexpr int kErrorNotAFile = 100001;
// No permission to read the file (EACCES or EPERM while reading: the file or its folder).
inline constexpr int kErrorNoReadPermission = 100002;
// A symbolic link another user put in a shared folder (one that others or its group may write,
// like /tmp or a 0777 folder), which a write does not follow.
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
// A file that must be written in place (another user's, or one with several names) whose content
// cannot first be copied beside it: its folder may not be written, or the file may not be read.
inline constexpr int kErrorNoCopyBeside = 100007;
// Another user's file in a folder that is sticky and that others may write (like /tmp), which a
// save does not write into: anyone may leave a file there under the name the user chose.
inline constexpr int kErrorForeignFile = 100008;
// Something appeared under a name that held nothing when the user chose it (a file, a link, a
// second name of another file): the save makes a new file only, and leaves it as it is.
inline constexpr int kErrorNameTaken = 100009;
// A file of the user's own with several names, in a folder others may write, whose group a new
// file cannot be given: it is neither written in place (the name may be a second name someone put
// there) nor replaced.
inline constexpr int kErrorSecondNameInSharedFolder = 100010;
// A file to be written in place that another held for longer than a save waits
// (kLongestWaitForOtherSaveMs): another save in place or a read (another window, another copy of
// the program, another user's), or another program's lock. Nothing is written.
inline constexpr int kErrorBeingSaved = 100011;
// A file a save in place was writing when it was cut short (a kill, a power cut): it starts
// with the zero bytes such a save writes first (StartsUnfinished) and is not read.
inline constexpr int kErrorUnfinishedFile = 100012;
// A read found a save in place holding the file (ReadWholeFile), and it still held it once the
// read had waited: the file is being written now, and nothing was read.
inline constexpr int kErrorSaveHoldsFile = 100013;
// A save in place read the file back once written and found other bytes than it wrote: another
// writer that keeps to no lock (another copy of the program through another name on a file system
// that keeps locks per name) wrote it meanwhile. The save is not done; keptCopy names the copy
// of the file's content from before the save.
inline constexpr int kErrorWrittenMeanwhile = 100014;
// A save in place wrote the file whole and flushed it, but reading it back to check it failed (a
// read error, a read that stopped short): it is not known to hold what was written, so the save is
// not done; keptCopy names the copy of its content from before the save.
inline constexpr int kErrorNotReadBack = 100015;

// Why a file operation failed, as a short sentence for a message (code page 936): no
// permission or a read-only disk, no permission to read, a full disk, a missing folder, a name
// too long, a file too large, a folder or something else that is no ordinary file, too many
// links or a circle of them, another user's link or file in a shared folder, a name taken since
// it was chosen, a second name in a shared folder, the program's own folder that is not the
// user's alone, a path that others may change, a file to be written in place whose copy cannot be
// made, a disk error, too little memory, too many open files, a program that is running, a file
// another program holds, a network file system that lost the file or the connection, a file
// system that cannot do it, and so on for every cause a save or an open may meet; a general
// fallback gives the system's error number. Empty for 0.
Text FileErrorText(int error);
// The same for a result; where the save left the file damaged, what happened to it and the copy
// that holds its old content follow on lines of their own.
Text FileErrorText(const FileResult& result);

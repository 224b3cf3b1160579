// The program's persisted settings, in place of the registry: text values under keys, kept in
// one file, $XDG_CONFIG_HOME/tovelin/settings.txt ($HOME/.config when XDG_CONFIG_HOME is unset
// or not absolute).
//
// The file is read at the first access and again at every write. A missing file gives no
// values (every reader falls back to its default); a line that cannot be read is passed over and
// the values on the other lines are kept; a line may end in LF or CR LF. The file is written
// only when a setting changes. Several copies of the program may run at once, so a write takes
// an advisory lock on settings.lock in the same folder (never on the file itself, which is
// replaced), reads the file again, puts this program's changes into what it holds and writes
// that back: a change another copy made survives, and where both changed one value the later
// write wins. Reads do not go back to the file: values another copy wrote show here after this
// program's next write, or in the next run. Writes replace the file as documents are replaced
// (WriteWholeFile), so a crash leaves either the old file or the new one, never half of one;
// where the file is written in place instead (it has a second name), a crash may leave it
// unfinished (StartsUnfinished) beside a whole copy of the old one. Such a file is never read:
// its values come from that copy, else they are the defaults, and SettingsReadResult tells it
// (kErrorUnfinishedFile, its keptCopy naming the copy the values came from). The file is read
// whole under a shared lock (ReadWholeFile), so a save in place never writes it meanwhile; one
// that still holds it once the read has waited is being written right now (by another copy of the
// program): the values come from its copy then, untold. The next write writes the values whole,
// removes the copies and flushes the folder.
//
// The folder is the program's own (OpenOwnFolder): read from and written in only when it is a real
// folder, the user's and writable by nobody else, held open for every step. Otherwise nothing is
// read there (the settings start from their defaults, SettingsReadResult giving the cause) and
// every write fails with the cause (kErrorNotOwnFolder, or kErrorForeignLink for another user's
// link on its path).
#pragma once
#include "platform/file_path.h"
#include "platform/files.h"
#include "platform/text.h"

// The key the program keeps its values under.
inline const Text kSettingsKey = "Software\\Palvenor\\mevtrasko";

// The value, or the empty text when there is none.
Text ReadSetting(const Text& key, const Text& name);
// Stores the value and writes the file when it changed. When the file could not be written the
// result holds the errno of the step that failed; the value is kept for this run all the same,
// and every later write tries again to put it into the file. A file that exists but cannot be
// read is not replaced.
FileResult WriteSetting(const Text& key, const Text& name, const Text& value);

// Why the stored values could not be read at the first access: a folder that is not the user's
// own, or a file there that cannot be read. 0 when they were read, or when none are stored yet.
FileResult SettingsReadResult();

// Where the file lives.
FilePath SettingsFilePath();
// Tests: use this folder instead of the configuration folder (empty: the configuration folder
// again) and read it afresh.
void SetSettingsFolder(const FilePath& folder);

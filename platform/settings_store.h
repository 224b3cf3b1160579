// The program's persisted settings, in place of the registry: text values under keys, kept in
// one file, $XDG_CONFIG_HOME/tovelin/settings.txt ($HOME/.config when XDG_CONFIG_HOME is unset
// or not absolute).
//
// The file is read once, at the first access. A missing file gives no values (every reader
// falls back to its default); a line that cannot be read is passed over and the values on the
// other lines are kept. The file is replaced only when a setting changes, and then holds every
// value known. Writes go to a temporary file in the same folder that is flushed to the disk and
// then renamed over the old one (the folder flushed after), so a crash leaves either the old
// file or the new one, never half of one.
#pragma once
#include "platform/file_path.h"
#include "platform/text.h"

// The key the program keeps its values under.
inline const Text kSettingsKey = "Software\\Palvenor\\mevtrasko";

// The value, or the empty text when there is none.
Text ReadSetting(const Text& key, const Text& name);
// Stores the value and writes the file when it changed. Returns false when the file could not
// be written (the value is kept for this run all the same).
bool WriteSetting(const Text& key, const Text& name, const Text& value);

// Where the file lives.
FilePath SettingsFilePath();
// Tests: use this folder instead of the configuration folder (empty: the configuration folder
// again) and read it afresh.
void SetSettingsFolder(const FilePath& folder);

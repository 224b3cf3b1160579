// The help file and the About window.
//
// The program carries its help as one HTML page (GBK-encoded, as every text of the program).
// OpenHelpFile writes it to kHelpFileName in the program's directory when the file is missing
// or its MD5 digest differs from the carried copy's, then opens it with the desktop's program
// for HTML files. The browser is handed a path only when no other user may change what it names
// (CheckPathOthersCannotChange: every folder from the root to the page, a group that may write
// counting as others). Where the program's directory cannot take the page so (an installation the
// user may not change, one others may change), it goes to a place of the user's alone, the first
// that passes: the cache folder, the runtime folder, a folder the program makes for it in the
// system's temporary folder.
#pragma once
#include "platform/file_path.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/units.h"

inline constexpr const char* kHelpFileName = "Tovelin使用帮助.html";
// The page's permissions whatever the umask: others may read it and only its owner change it, so
// that its path passes the check above.
inline constexpr mode_t kHelpFileMode = 0644;

// The carried help page.
const Text& CarriedHelpText();
// The digest of the carried page, 32 lowercase hex digits.
Text CarriedHelpDigest();
// Where the help file lives: RunDirectory (the program's directory, the file system's bytes)
// and kHelpFileName (stored under its UTF-8 name).
FilePath HelpFilePath();
// Where the help file goes when HelpFilePath cannot be written: tovelin/kHelpFileName in the
// user's cache folder (CacheFolder). The page is a copy the program can always write again, which
// is what the cache folder holds. The tovelin folder is the program's own (OpenOwnFolder): used
// only when it is the user's alone, else the page is not opened and the message says why.
FilePath UserHelpFilePath();
// Writes the carried page to path (taken in folder when one is held), kHelpFileMode whatever the
// umask, unless a file with the same digest is there that only the user or root may change; the
// result says why the file could not be written.
FileResult EnsureHelpFile(const HeldFolder& folder, const FilePath& path);
// Brings the help file up to date in the first place that takes it (the program's directory,
// the cache folder's tovelin, $XDG_RUNTIME_DIR/tovelin when that is an absolute path, a folder
// "tovelin-" and six random letters in $TMPDIR when that is an absolute path, else /tmp, made once
// a run) and opens it. Only when no place takes it is the user told, with what went wrong in the
// cache folder: "无法写入帮助文件：" when the page cannot be written there, "无法打开帮助文件："
// when another user may change its path.
void OpenHelpFile();

// AboutWindow (modal): the program's name, what it is, and an OK button.
struct AboutWindowUnits {
  int window = 0;
  int okButton = 0;
};
AboutWindowUnits& AboutWindow();
WindowDefinition AboutWindowDefinition();
void ShowAboutWindow();

// Handlers.
void OnHelpMenuItemSelected();
void OnAboutMenuItemSelected();
void OnAboutOkButtonClicked();

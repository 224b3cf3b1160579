// The help file and the About window.
//
// The program carries its help as one HTML page (GBK-encoded, as every text of the program).
// OpenHelpFile writes it to kHelpFileName in the program's directory when the file is missing
// or its MD5 digest differs from the carried copy's, then opens it with the desktop's program
// for HTML files.
#pragma once
#include "platform/file_path.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/units.h"

inline constexpr const char* kHelpFileName = "Tovelin使用帮助.html";

// The carried help page.
const Text& CarriedHelpText();
// The digest of the carried page, 32 lowercase hex digits.
Text CarriedHelpDigest();
// Where the help file lives: RunDirectory (the program's directory, the file system's bytes)
// and kHelpFileName (stored under its UTF-8 name).
FilePath HelpFilePath();
// Writes the carried page to path unless a file with the same digest is there; the result says
// why the file could not be written.
FileResult EnsureHelpFile(const FilePath& path);
// Brings the help file up to date and opens it; a failure is reported in a message box.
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

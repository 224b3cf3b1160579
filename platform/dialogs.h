// Message boxes, file dialogs, pop-up menus and modal windows.
//
// On screen the front end shows the real ones (SetDialogFrontEnd). Without a front end, as in
// tests, each answers from a script the test sets up; every question is recorded either way.
// Unscripted questions get the cautious answer: OK for a box with only OK, else Cancel (No for
// Yes/No), a cancelled file dialog, no pop-up menu choice, and a modal window closed at once.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/file_path.h"
#include "platform/saving.h"
#include "platform/text.h"

// Button sets and icons (added together), as the program's message boxes name them.
enum MessageBoxStyle : int {
  kMessageOk = 0,
  kMessageOkCancel = 1,
  kMessageYesNoCancel = 3,
  kMessageYesNo = 4,
  kMessageIconError = 16,
  kMessageIconQuestion = 32,
  kMessageIconWarning = 48,
  kMessageIconInformation = 64,
};
enum MessageBoxAnswer : int { kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };

// The caption of a message box's button (kAnswerOk: "确定", kAnswerCancel: "取消", kAnswerYes:
// "是(&Y)", kAnswerNo: "否(&N)", '&' marking the keyboard letter), whatever the desktop's language.
Text MessageBoxButtonCaption(int answer);
// Shows a message box and returns the button chosen (closing the box counts as Cancel, or as
// OK when OK is the only button, or as No for Yes/No).
int ShowMessageBox(const Text& text, const Text& title, int style = kMessageOk);
// Shows the file dialog unit (its DialogKind, DialogTitle, DialogFilter, DialogFileName and
// DialogDefaultExtension), starting in FileDialogFolder(). True when the user confirmed;
// DialogFileName then holds the chosen path as the file system names it (never converted):
// - save: with "." and the default extension appended when the name has none. When that file
//   is there already (anything but a folder; a link counts as the file it leads to), the
//   program asks ReplaceFileQuestion (是/否, title "提示") about it, once, whether the extension
//   was added or typed; 否 or closing the box ends as a cancelled dialog. The desktop's own
//   dialog asks nothing of its own. DialogReplacing then tells whether the name held something
//   the user agreed to replace, or nothing (the save must make it new, and replace nothing that
//   appears there meanwhile).
// - open: the name picked when it exists, else that name with the extension appended.
// The question is recorded after the dialog, whose record tells how it ended (a save cancelled
// at the question as cancelled); a dialog that ends cancelled leaves DialogFileName as it was.
bool ShowFileDialog(int fileDialogUnit);
// What a confirmed save dialog leaves the save to do: replace what the name held, as the user
// agreed, or make the name new (DialogReplacing).
SaveTarget DialogSaveTarget(int fileDialogUnit);
// "文件已存在：" and the path, then on a second line "是否替换它？".
Text ReplaceFileQuestion(const FilePath& path);
// Where file dialogs start: the folder of the last file opened or saved in this run (while it
// exists), else the user's documents folder. Nothing of it is kept between runs.
FilePath FileDialogFolder();
// Called once a file was opened or saved: the next file dialogs start in its folder (the current
// folder for a bare file name).
void RememberFileFolder(const FilePath& path);
// Pops up the menu items whose parent is menuUnit at the cursor. The chosen item's menu item
// selected handler runs before this returns; the result is that item's unit, 0 for none.
int ShowPopupMenu(int menuUnit);

// Used by LoadWindow for a modal window when there is no front end.
void RunScriptedModalWindow(int window);

// --- tests ---
enum class DialogKindAsked { MessageBox, FileDialog, PopupMenu, ModalWindow };
struct DialogRecord {
  DialogKindAsked kind = DialogKindAsked::MessageBox;
  Text text;   // message text; modal: window name
  Text title;  // message or file dialog title
  int style = 0;  // message box style; file dialog kind (0 open, 1 save)
  Text filter;
  Text defaultExtension;
  std::vector<Text> items;  // pop-up menu captions
  // Button, or 1/0 for a confirmed/cancelled file dialog (a save whose replace question was not
  // answered 是 counts as cancelled), item unit.
  int answer = 0;
  FilePath initialFileName;  // the file dialog's initial file name
  FilePath fileName;         // the file dialog's result, empty when it ended cancelled
  FilePath folder;           // the folder the file dialog started in
};
void ScriptMessageBoxAnswer(int button);
void ScriptFileDialogAnswer(const FilePath& fileName);  // empty: the user cancels
void ScriptPopupMenuAnswer(int position);           // 1-based among the shown items, 0: none
// What the user does while the next modal window is open (it gets the window's unit). The
// window is closed afterwards if the actions left it open.
void ScriptModalWindow(std::function<void(int window)> actions);
const std::vector<DialogRecord>& DialogLog();
void ResetDialogs();  // forgets scripts, the log and the remembered folder

// --- front end ---
struct DialogFrontEnd {
  std::function<int(const Text& text, const Text& title, int style)> messageBox;
  // kind 0 open, 1 save; folder and the names are the file system's bytes; returns false when
  // cancelled.
  std::function<bool(int kind, const Text& title, const Text& filter, const FilePath& folder,
                     const FilePath& initialName, FilePath& chosen)>
      fileDialog;
  // The chosen item among items (unit numbers), 0 for none.
  std::function<int(const std::vector<int>& items)> popupMenu;
};
void SetDialogFrontEnd(DialogFrontEnd frontEnd);
// Appends "." + extension (the program's own text, in the file system's encoding) when the file
// part of path has no extension.
FilePath WithDefaultExtension(const FilePath& path, const Text& extension);

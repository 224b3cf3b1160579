#include "platform/dialogs.h"

#include <sys/stat.h>

#include <deque>
#include <filesystem>

#include "platform/files.h"
#include "platform/units.h"

namespace {

struct DialogState {
  std::deque<int> buttons;
  std::deque<FilePath> files;
  std::deque<int> popups;
  std::deque<std::function<void(int)>> modals;
  std::vector<DialogRecord> log;
  FilePath lastFolder;
  DialogFrontEnd frontEnd;
};

DialogState& D() {
  static DialogState state;
  return state;
}

int CautiousAnswer(int style) {
  switch (style & 7) {
    case kMessageOk: return kAnswerOk;
    case kMessageYesNo: return kAnswerNo;
    default: return kAnswerCancel;
  }
}

bool AnswerFits(int style, int answer) {
  switch (style & 7) {
    case kMessageOk: return answer == kAnswerOk;
    case kMessageOkCancel: return answer == kAnswerOk || answer == kAnswerCancel;
    case kMessageYesNoCancel:
      return answer == kAnswerYes || answer == kAnswerNo || answer == kAnswerCancel;
    case kMessageYesNo: return answer == kAnswerYes || answer == kAnswerNo;
    default: return answer == kAnswerOk;
  }
}

// The name is taken in its folder (a file, a folder, a link even to nothing).
bool NameExists(const FilePath& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// A save to this name replaces something the user should be asked about: anything but a folder,
// which the save refuses on its own.
bool WouldReplaceFile(const FilePath& path) {
  struct stat info;
  if (!NameExists(path)) return false;
  return stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
}

}  // namespace

Text MessageBoxButtonCaption(int answer) {
  switch (answer) {
    case kAnswerCancel: return "取消";
    // Chinese message boxes carry the keyboard letters, so Alt+Y / Alt+N answer them.
    case kAnswerYes: return "是(&Y)";
    case kAnswerNo: return "否(&N)";
    default: return "确定";
  }
}

int ShowMessageBox(const Text& text, const Text& title, int style) {
  auto& d = D();
  int answer;
  if (d.frontEnd.messageBox) {
    answer = d.frontEnd.messageBox(text, title, style);
  } else if (!d.buttons.empty()) {
    answer = d.buttons.front();
    d.buttons.pop_front();
  } else {
    answer = CautiousAnswer(style);
  }
  if (!AnswerFits(style, answer)) answer = CautiousAnswer(style);
  DialogRecord r;
  r.kind = DialogKindAsked::MessageBox;
  r.text = text;
  r.title = title;
  r.style = style;
  r.answer = answer;
  d.log.push_back(r);
  return answer;
}

FilePath WithDefaultExtension(const FilePath& path, const Text& extension) {
  if (path.empty() || extension.empty()) return path;
  if (FileNameOfPath(path).bytes().find('.') != std::string::npos) return path;
  return FilePath(path.bytes() + "." + Cp936ToUtf8(extension));
}

bool ShowFileDialog(int unit) {
  auto& d = D();
  if (KindOfUnit(unit) != UnitKind::FileDialog || !IsUnitAlive(unit)) return false;
  FilePath chosen;
  bool ok;
  const FilePath folder = FileDialogFolder();
  const int kind = DialogKind(unit);
  if (d.frontEnd.fileDialog) {
    ok = d.frontEnd.fileDialog(kind, DialogTitle(unit), DialogFilter(unit), folder, DialogFileName(unit), chosen);
  } else if (!d.files.empty()) {
    chosen = d.files.front();
    d.files.pop_front();
    ok = !chosen.empty();
  } else {
    ok = false;
  }
  if (ok && chosen.empty()) ok = false;
  DialogRecord r;
  r.kind = DialogKindAsked::FileDialog;
  r.initialFileName = DialogFileName(unit);
  r.title = DialogTitle(unit);
  r.style = kind;
  r.filter = DialogFilter(unit);
  r.defaultExtension = DialogDefaultExtension(unit);
  r.folder = folder;
  r.answer = ok ? 1 : 0;
  if (ok) {
    // An existing file is opened as picked, even beside one with the extension.
    if (kind == 1 || !NameExists(chosen)) chosen = WithDefaultExtension(chosen, DialogDefaultExtension(unit));
    r.fileName = chosen;
  }
  const size_t recorded = d.log.size();
  d.log.push_back(r);
  if (!ok) return false;
  const bool replacing = kind == 1 && WouldReplaceFile(chosen);
  if (replacing &&
      ShowMessageBox(ReplaceFileQuestion(chosen), "提示", kMessageYesNo | kMessageIconQuestion) != kAnswerYes) {
    // The dialog ended cancelled, and its record (before the question's) says so.
    DialogRecord& dialog = d.log[recorded];
    dialog.answer = 0;
    dialog.fileName = FilePath();
    return false;
  }
  SetDialogFileName(unit, chosen);
  SetDialogReplacing(unit, replacing);
  return true;
}

SaveTarget DialogSaveTarget(int unit) { return DialogReplacing(unit) ? SaveTarget::Replace : SaveTarget::NewName; }

Text ReplaceFileQuestion(const FilePath& path) {
  return "文件已存在：" + PathForDisplay(path) + "\r\n是否替换它？";
}

FilePath FileDialogFolder() {
  const FilePath& last = D().lastFolder;
  std::error_code error;
  if (!last.empty() && std::filesystem::is_directory(std::filesystem::path(last.bytes()), error)) return last;
  return DocumentsFolder();
}

void RememberFileFolder(const FilePath& path) {
  if (path.empty()) return;
  // A bare file name lies in the current folder.
  std::string folder = FolderOfPath(path).bytes();
  if (folder.empty()) folder = ".";
  // A relative name lies in the current directory; the dialogs need the folder itself.
  std::error_code error;
  std::filesystem::path place(folder);
  if (place.is_relative()) {
    place = std::filesystem::absolute(place, error);
    if (error) return;
  }
  // ".." after a link leads where the system goes, not where the letters say ("sub/.." with sub
  // a link, from the command line); the desktop's dialog folds the letters, so it gets the
  // folder the system names. Without "..", the user's own links stay in the path as given.
  bool up = false;
  for (const std::filesystem::path& part : place) up = up || part == "..";
  if (up) {
    const std::filesystem::path real = std::filesystem::canonical(place, error);
    if (!error) place = real;
  } else {
    place = place.lexically_normal();
  }
  folder = place.string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  D().lastFolder = FilePath(folder);
}

int ShowPopupMenu(int menuUnit) {
  auto& d = D();
  int window = WindowOfUnit(menuUnit);
  std::vector<int> items;
  for (int u : UnitsOfWindow(window))
    if (u != menuUnit && UnitParent(u) == menuUnit && KindOfUnit(u) == UnitKind::MenuItem &&
        UnitVisible(u))
      items.push_back(u);
  int chosen = 0;
  if (d.frontEnd.popupMenu) {
    chosen = d.frontEnd.popupMenu(items);
  } else if (!d.popups.empty()) {
    int position = d.popups.front();
    d.popups.pop_front();
    if (position >= 1 && position <= static_cast<int>(items.size())) chosen = items[position - 1];
  }
  if (chosen && UnitDisabled(chosen)) chosen = 0;
  DialogRecord r;
  r.kind = DialogKindAsked::PopupMenu;
  for (int u : items) r.items.push_back(UnitCaption(u));
  r.answer = chosen;
  d.log.push_back(r);
  if (chosen) DeliverClick(chosen);
  return chosen;
}

void RunScriptedModalWindow(int window) {
  auto& d = D();
  DialogRecord r;
  r.kind = DialogKindAsked::ModalWindow;
  r.text = UnitName(window);
  r.title = WindowTitle(window);
  d.log.push_back(r);
  if (d.modals.empty()) return;
  auto actions = std::move(d.modals.front());
  d.modals.pop_front();
  if (actions) actions(window);
}

void ScriptMessageBoxAnswer(int button) { D().buttons.push_back(button); }
void ScriptFileDialogAnswer(const FilePath& fileName) { D().files.push_back(fileName); }
void ScriptPopupMenuAnswer(int position) { D().popups.push_back(position); }
void ScriptModalWindow(std::function<void(int)> actions) { D().modals.push_back(std::move(actions)); }
const std::vector<DialogRecord>& DialogLog() { return D().log; }

void ResetDialogs() {
  DialogFrontEnd frontEnd = std::move(D().frontEnd);
  D() = DialogState{};
  D().frontEnd = std::move(frontEnd);
}

void SetDialogFrontEnd(DialogFrontEnd frontEnd) { D().frontEnd = std::move(frontEnd); }

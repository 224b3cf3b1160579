#include "app/help_about.h"

#include <sys/stat.h>

#include "app/main_window.h"
#include "model/program_state.h"
#include "platform/crypto.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/saving.h"
#include "platform/path_walk.h"
#include "platform/program.h"
#include "platform/shell.h"

namespace {

const char* const kHelpPage = R"(<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="GBK">
<title>Tovelin 电路实验室 使用帮助</title>
<style>body{font-family:sans-serif;max-width:46em;margin:1em auto;line-height:1.6}h2{border-bottom:1px solid #999}</style>
</head>
<body>
<h1>Tovelin 电路实验室 使用帮助</h1>
<p>Tovelin 是一个虚拟的直流电路实验室：在实验区放置电源、开关、电灯、电阻、电表等元件，用导线把它们连接起来，程序会立即分析电路，像真实器材一样显示结果。</p>
<h2>放置元件</h2>
<p>单击左侧元件箱中的元件按钮，再在实验区点击，即可在点击处放置此元件。右击实验区可停止放置，并切换到选择工具。实验只能使用一套电源，最多使用一个多用表、一个变阻电灯和一个二极管。</p>
<h2>连接导线</h2>
<p>选择导线工具，在一个元件的接线柱上点击开始画导线，移动鼠标画出导线，再点击另一个接线柱结束。点击空白处可以留下一个空端头。右击可取消正在画的导线。单击右侧彩条可以选择导线颜色。</p>
<h2>选择、移动和删除</h2>
<p>用选择工具可以拖动元件（相连的导线会跟着移动），拖动导线的端头或中间的点，拖动变阻器的滑片和电阻测试台的夹子。双击开关可以闭合或断开，双击电灯可以更换烧坏的灯泡。用删除工具点击元件或导线即可删除。</p>
<h2>修改参数</h2>
<p>选中元件后，右侧“元件设置”中显示它的名称、类别和参数。双击某一项即可在对话框中修改；电阻箱的电阻值在电阻箱设置面板中转动旋钮修改。参数值不能为零。双击提示栏可以隐藏或恢复电路提示。</p>
<h2>电表</h2>
<p>右击电表可以打开放大的表盘，右击多用表可以打开多用表面板转动选择开关。在“显示”菜单中选择“手动调零”后，新放置的电表需要先转动调零螺丝调零。</p>
<h2>文件</h2>
<p>“文件”菜单可以保存和打开实验（*.aie 文件），也可以把实验区保存为图片。手绘电路图保存为 *.aip 文件。在命令行上给出一个实验文件或手绘电路图文件，程序启动时就会打开它。</p>
<h2>电路图</h2>
<p>工具栏上的“电路图”按钮把实验中的电路整理成简化的电路图，在单独的窗口中显示，并可以保存为图片。</p>
</body>
</html>
)";

// The page's name on the disk: ours, kept in CP936, stored under its UTF-8 form.
FilePath HelpFileName() { return FilePath(Cp936ToUtf8(kHelpFileName)); }

}  // namespace

const Text& CarriedHelpText() {
  static const Text text = kHelpPage;
  return text;
}

Text CarriedHelpDigest() {
  const Text& t = CarriedHelpText();
  return Md5Hex(std::vector<uint8_t>(t.begin(), t.end()));
}

FilePath HelpFilePath() {
  FilePath directory = State().RunDirectory;
  if (directory.empty()) directory = ProgramDirectory();
  return directory / HelpFileName();
}

FilePath UserHelpFilePath() { return CacheFolder() / FilePath("tovelin") / HelpFileName(); }

FileResult EnsureHelpFile(const HeldFolder& folder, const FilePath& path) {
  std::vector<uint8_t> present;
  struct stat info;
  // A page others may change (one an older run wrote under a umask that lets the group write) is
  // written again, as a wrong one is.
  if (ReadWholeFile(folder, path, present, info) && Md5Hex(present) == CarriedHelpDigest() &&
      OnlyTheUserOrRootMayChange(info))
    return {};
  const Text& t = CarriedHelpText();
  return WriteWholeFileWithMode(folder, path, std::vector<uint8_t>(t.begin(), t.end()), kHelpFileMode);
}

namespace {

// The page in a place: whether it could be written there (written), and whether its path may be
// handed over (safe); both must hold for it to be opened.
struct HelpPlace {
  FilePath page;
  FileResult written;
  FileResult safe;
  bool Works() const { return written && safe; }
};

// The page in a folder that must be the program's own (OpenOwnFolder, made where missing), judged
// before the page is written there and again once it is.
HelpPlace PageInOwnFolder(const FilePath& folder) {
  HelpPlace place{folder / HelpFileName(), {}, {}};
  HeldFolder held;
  place.written = OpenOwnFolder(folder, true, held);
  if (place.written) place.safe = CheckPathOthersCannotChange(folder);
  if (place.written && place.safe) place.written = EnsureHelpFile(held, FileNameOfPath(place.page));
  if (place.written && place.safe) place.safe = CheckPathOthersCannotChange(place.page);
  return place;
}

// A folder of the user's alone in the system's temporary folder, made under a new random name
// (MakePrivateFolder, so no other user can have made it first), kept for the rest of the run.
// Empty when none can be made.
FilePath PrivateTemporaryFolder() {
  FilePath& kept = State().HelpTemporaryFolder;
  HeldFolder held;
  if (!kept.empty() && FolderOfPath(kept) == TemporaryFolder() && OpenOwnFolder(kept, false, held)) return kept;
  const FilePath made = MakePrivateFolder(TemporaryFolder(), FilePath("tovelin-"));
  if (!made.empty()) kept = made;
  return made;
}

}  // namespace

void OpenHelpFile() {
  HelpPlace place{HelpFilePath(), {}, {}};
  // The browser finds the page again by its path: a program's folder another user may change
  // (theirs, or one others may write) is passed over, nothing written there.
  const FilePath programFolder = FolderOfPath(place.page);
  place.written = CheckPathOthersCannotChange(programFolder.empty() ? FilePath(".") : programFolder);
  if (place.written) place.written = EnsureHelpFile(HeldFolder(), place.page);
  if (place.written) place.written = CheckPathOthersCannotChange(place.page);
  if (!place.written) {
    // Then places of the user's alone: the cache folder, the runtime folder, a folder of the
    // user's in the system's temporary folder. What went wrong in the cache folder is what the
    // user is told when none of them works.
    const HelpPlace cache = PageInOwnFolder(FolderOfPath(UserHelpFilePath()));
    place = cache;
    if (!place.Works() && !RuntimeFolder().empty()) place = PageInOwnFolder(RuntimeFolder() / FilePath("tovelin"));
    if (!place.Works()) {
      const FilePath folder = PrivateTemporaryFolder();
      if (!folder.empty()) place = PageInOwnFolder(folder);
    }
    if (!place.Works()) place = cache;
  }
  if (!place.written) {
    ShowMessageBox("无法写入帮助文件：" + PathForDisplay(place.page) + "\r\n" + FileErrorText(place.written), "提示",
                   kMessageOk | kMessageIconWarning);
    return;
  }
  if (!place.safe) {
    ShowMessageBox("无法打开帮助文件：" + PathForDisplay(place.page) + "\r\n" + FileErrorText(place.safe.error), "提示",
                   kMessageOk | kMessageIconWarning);
    return;
  }
  if (!OpenWithAssociatedProgram(place.page))
    ShowMessageBox("无法打开帮助文件：" + PathForDisplay(place.page), "提示", kMessageOk | kMessageIconWarning);
}

AboutWindowUnits& AboutWindow() {
  static AboutWindowUnits units;
  return units;
}

WindowDefinition AboutWindowDefinition() {
  AboutWindowUnits& a = AboutWindow();
  WindowDefinition w;
  w.name = "AboutWindow";
  w.title = "关于 Tovelin 电路实验室";
  w.width = 360 + kFrameWidth;
  w.height = 190 + kFrameHeight;
  w.id = &a.window;
  w.resizable = false;
  // Enter is 确定; Esc, with no 取消, closes the window as its close button does.
  w.defaultButton = "AboutOkButton";
  auto label = [](const char* name, int top, int height, const char* text) {
    UnitDefinition d;
    d.name = name;
    d.kind = UnitKind::Label;
    d.left = 20;
    d.top = top;
    d.width = 320;
    d.height = height;
    d.text = text;
    return d;
  };
  w.units.push_back(label("AboutTitleLabel", 16, 24, "Tovelin 电路实验室"));
  w.units.push_back(label("AboutTextLabel", 48, 72,
                          "中学物理直流电路虚拟实验室：连接电路，观察电灯、电铃、电动机和各种电表的表现，"
                          "并可以画出简化的电路图。"));
  UnitDefinition ok;
  ok.name = "AboutOkButton";
  ok.kind = UnitKind::Button;
  ok.left = 140;
  ok.top = 140;
  ok.width = 80;
  ok.height = 28;
  ok.text = "确定";
  ok.id = &a.okButton;
  ok.on.clicked = OnAboutOkButtonClicked;
  w.units.push_back(ok);
  return w;
}

void ShowAboutWindow() {
  WindowDefinition w = AboutWindowDefinition();
  const int owner = MainWindow().window;
  // Centred over MainWindow when it is there.
  if (owner != 0 && IsUnitAlive(owner)) {
    w.left = UnitLeft(owner) + (UnitWidth(owner) - w.width) / 2;
    w.top = UnitTop(owner) + (UnitHeight(owner) - w.height) / 2;
  }
  LoadWindow(w, owner, true);
}

void OnHelpMenuItemSelected() { OpenHelpFile(); }
void OnAboutMenuItemSelected() { ShowAboutWindow(); }
void OnAboutOkButtonClicked() {
  if (AboutWindow().window != 0) CloseWindow(AboutWindow().window);
}

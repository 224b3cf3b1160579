/*
 * Builds MainWindow's menu bar as unit definitions and dispatches the experiment toolbar's open,
 * save and hand-drawing buttons. AppendMainMenuUnits pushes the 文件, 显示, 工具 and 帮助 menus in that
 * order. Each item names its parent menu by its unit name, and top-level menus have an empty
 * parent. Display settings are checkable choices, separators are items captioned "-", and every
 * recorded unit number goes into the single MainMenuUnits that MainMenus returns. The short
 * handlers at the end forward to the same commands the toolbar buttons and the close button use,
 * so both ways in behave alike.
 */
#include "app/menus.h"

#include "app/canvas_picture.h"
#include "app/display_settings.h"
#include "app/documents.h"
#include "app/experiment_commands.h"
#include "app/help_about.h"
#include "app/main_window.h"
#include "board/hand_drawing_board.h"
#include "diagram/diagram_window.h"

// One instance for the whole run; its fields stay 0 until MainWindow is loaded.
MainMenuUnits& MainMenus() {
  static MainMenuUnits units;
  return units;
}

namespace {

// A null handler suits menu headings and separators, which run nothing when chosen.
UnitDefinition MenuItem(const char* name, const char* caption, const char* parent, int* id,
                        void (*selected)() = nullptr) {
  UnitDefinition d;
  d.name = name;
  d.kind = UnitKind::MenuItem;
  d.text = caption;
  d.parent = parent;
  d.id = id;
  d.on.menuItemSelected = selected;
  return d;
}

// The caption "-" makes the item a separator, and its null id means no unit number is kept for it.
UnitDefinition Separator(const char* name, const char* parent) { return MenuItem(name, "-", parent, nullptr); }

// A display setting: one of a group of choices, the one in force carries the check mark.
UnitDefinition Choice(const char* name, const char* caption, const char* parent, int* id, void (*selected)()) {
  // Checkable, so the menu can show a check mark on the choice in force.
  UnitDefinition d = MenuItem(name, caption, parent, id, selected);
  d.checkable = true;
  return d;
}

}  // namespace

// The order fixes the button indices: 1 and 2 are handled in OnExperimentToolbarButton, and 3, 4
// and 5 match kOpenExperimentButton, kSaveExperimentButton and kHandDrawingBoardButton.
std::vector<Text> ExperimentToolbarCaptions() { return {"新实验", "电路图", "打开", "保存", "手绘"}; }

void AppendMainMenuUnits(std::vector<UnitDefinition>& u) {
  MainMenuUnits& m = MainMenus();
  // An empty parent makes this a top-level menu, and no unit number is kept for it.
  u.push_back(MenuItem("FileMenu", "文件", "", nullptr));
  u.push_back(MenuItem("NewExperimentMenuItem", kNewExperimentCaption, "FileMenu", &m.newExperiment,
                       OnNewExperimentMenuItemSelected));
  u.push_back(MenuItem("OpenExperimentMenuItem", "打开实验…", "FileMenu", &m.openExperiment,
                       OnOpenExperimentMenuItemSelected));
  u.push_back(MenuItem("SaveExperimentMenuItem", "保存实验…", "FileMenu", &m.saveExperiment,
                       OnSaveExperimentMenuItemSelected));
  u.push_back(Separator("FileSeparator1", "FileMenu"));
  u.push_back(MenuItem("SaveExperimentPictureMenuItem", "保存实验图片…", "FileMenu", &m.saveExperimentPicture,
                       OnSaveExperimentPictureMenuItemSelected));
  u.push_back(Separator("FileSeparator2", "FileMenu"));
  u.push_back(MenuItem("ExitMenuItem", "退出", "FileMenu", &m.exit, OnExitMenuItemSelected));

  u.push_back(MenuItem("DisplayMenu", "显示", "", nullptr));
  u.push_back(Choice("ShowComponentLabelsMenuItem", "显示元件标签", "DisplayMenu", &m.showLabels,
                     OnShowComponentLabelsMenuItemSelected));
  u.push_back(Choice("HideComponentLabelsMenuItem", "隐藏元件标签", "DisplayMenu", &m.hideLabels,
                     OnHideComponentLabelsMenuItemSelected));
  u.push_back(Separator("DisplaySeparator1", "DisplayMenu"));
  u.push_back(Choice("TextOnlyHintMenuItem", "短路时只显示文字", "DisplayMenu", &m.textOnlyHint,
                     OnTextOnlyHintMenuItemSelected));
  u.push_back(Choice("TextAndFireHintMenuItem", "短路时显示文字和火焰", "DisplayMenu", &m.textAndFireHint,
                     OnTextAndFireHintMenuItemSelected));
  u.push_back(Separator("DisplaySeparator2", "DisplayMenu"));
  // A submenu inside 显示; the four thickness choices below name it as their parent.
  u.push_back(MenuItem("WireThicknessMenu", "导线粗细", "DisplayMenu", nullptr));
  // The names carry the thickness values, from 6 (特粗) down to 3 (细).
  u.push_back(Choice("WireThickness6MenuItem", "特粗", "WireThicknessMenu", &m.thickness6,
                     OnWireThickness6MenuItemSelected));
  u.push_back(Choice("WireThickness5MenuItem", "粗", "WireThicknessMenu", &m.thickness5,
                     OnWireThickness5MenuItemSelected));
  u.push_back(Choice("WireThickness4MenuItem", "中", "WireThicknessMenu", &m.thickness4,
                     OnWireThickness4MenuItemSelected));
  u.push_back(Choice("WireThickness3MenuItem", "细", "WireThicknessMenu", &m.thickness3,
                     OnWireThickness3MenuItemSelected));
  u.push_back(Separator("DisplaySeparator3", "DisplayMenu"));
  u.push_back(Choice("ManualZeroingMenuItem", "手动调零", "DisplayMenu", &m.manualZeroing,
                     OnManualZeroingMenuItemSelected));
  u.push_back(Choice("PreZeroedMenuItem", "电表已调零", "DisplayMenu", &m.preZeroed, OnPreZeroedMenuItemSelected));

  u.push_back(MenuItem("ToolsMenu", "工具", "", nullptr));
  u.push_back(MenuItem("HandDrawingBoardMenuItem", "手绘电路图", "ToolsMenu", &m.handDrawingBoard,
                       OnHandDrawingBoardMenuItemSelected));
  u.push_back(MenuItem("SimplifiedDiagramMenuItem", "简化电路图", "ToolsMenu", &m.simplifiedDiagram,
                       OnSimplifiedDiagramMenuItemSelected));

  u.push_back(MenuItem("HelpMenu", "帮助", "", nullptr));
  // The help handler comes from app/help_about.h and brings the help page up to date before
  // opening it.
  u.push_back(MenuItem("HelpMenuItem", "使用帮助", "HelpMenu", &m.help, OnHelpMenuItemSelected));
  u.push_back(MenuItem("AboutMenuItem", "关于", "HelpMenu", &m.about, OnAboutMenuItemSelected));

  // At the hint box's right end; hidden until the hints are hidden.
  UnitDefinition mark;
  mark.name = "HintStateMark";
  mark.kind = UnitKind::Label;
  // 4 + 825 + 1 = 830; with a width of 12 the mark ends at 842, the client width the window is
  // laid out for.
  mark.left = kHintBoxLeft + kHintBoxWidth + 1;
  mark.top = kHintBoxTop;
  mark.width = 12;
  mark.height = kHintBoxHeight;
  mark.text = "隐";
  // Starts hidden; as the header says, it shows only while circuit hints are hidden.
  mark.visible = false;
  mark.id = &m.hintStateMark;
  u.push_back(mark);
}

// Indices other than 3, 4 and 5 do nothing here, including the exit button's.
void RunExperimentToolbarCommand(int index) {
  if (index == kOpenExperimentButton) OpenDocumentDialog(kExperimentDocument);
  else if (index == kSaveExperimentButton) SaveDocumentDialog(kExperimentDocument);
  else if (index == kHandDrawingBoardButton) OpenHandDrawingBoard();
}

void OnOpenExperimentMenuItemSelected() { OpenDocumentDialog(kExperimentDocument); }
void OnSaveExperimentMenuItemSelected() { SaveDocumentDialog(kExperimentDocument); }
// The picture saved is that of canvas 1.
void OnSaveExperimentPictureMenuItemSelected() { SaveCanvasPicture(1); }
// Goes through the close-request path, so unsaved changes are asked about just as with the exit
// button.
void OnExitMenuItemSelected() { OnMainWindowCloseRequested(); }
void OnHandDrawingBoardMenuItemSelected() { OpenHandDrawingBoard(); }
void OnSimplifiedDiagramMenuItemSelected() { OpenSimplifiedDiagram(1); }

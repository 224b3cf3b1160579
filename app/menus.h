// MainWindow's menus, the extra ExperimentToolbar commands and the hint-state mark.
//
// Menu layout:
//   文件  开始新的实验 | 打开实验… | 保存实验… | 保存实验图片… | 退出
//   显示  显示元件标签 / 隐藏元件标签 | 短路时只显示文字 / 短路时显示文字和火焰 |
//         导线粗细 ▸ 特粗 / 粗 / 中 / 细 (6, 5, 4, 3) | 手动调零 / 电表已调零
//   工具  手绘电路图 | 简化电路图
//   帮助  使用帮助 | 关于
// ExperimentToolbar: 1 新实验, 2 电路图, 3 打开, 4 保存, 5 手绘, then the exit button that
// start-up appends.
#pragma once
#include <vector>

#include "platform/units.h"

// Unit numbers while MainWindow is loaded (0 otherwise).
struct MainMenuUnits {
  int newExperiment = 0;
  int openExperiment = 0;
  int saveExperiment = 0;
  int saveExperimentPicture = 0;
  int exit = 0;
  int showLabels = 0;
  int hideLabels = 0;
  int textOnlyHint = 0;
  int textAndFireHint = 0;
  int thickness6 = 0;
  int thickness5 = 0;
  int thickness4 = 0;
  int thickness3 = 0;
  int manualZeroing = 0;
  int preZeroed = 0;
  int handDrawingBoard = 0;
  int simplifiedDiagram = 0;
  int help = 0;
  int about = 0;
  int hintStateMark = 0;  // HintStateMark: shown while circuit hints are hidden
};
MainMenuUnits& MainMenus();

// ExperimentToolbar's button captions in order (the exit button is appended at start-up).
std::vector<Text> ExperimentToolbarCaptions();
constexpr int kOpenExperimentButton = 3;
constexpr int kSaveExperimentButton = 4;
constexpr int kHandDrawingBoardButton = 5;

// Appends the menus and HintStateMark to MainWindow's definition.
void AppendMainMenuUnits(std::vector<UnitDefinition>& units);
// The toolbar buttons beyond the new-experiment and diagram buttons.
void RunExperimentToolbarCommand(int index);

// Handlers.
void OnOpenExperimentMenuItemSelected();
void OnSaveExperimentMenuItemSelected();
void OnSaveExperimentPictureMenuItemSelected();
void OnExitMenuItemSelected();
void OnHandDrawingBoardMenuItemSelected();
void OnSimplifiedDiagramMenuItemSelected();

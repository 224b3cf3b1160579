/*
 * Defines MainWindow and its window-level handlers, and runs the program's start-up when the
 * window is created. MainWindowDefinition lists the window's own controls (two toolbars, the
 * display and back canvases, the hint box, the motor timer, the file dialog), then lets the
 * toolbox, the settings group and the menus append theirs. Each definition carries a pointer into
 * the single MainWindowUnits, where the unit numbers are kept while the window is loaded.
 * OnMainWindowCreated appends the exit button and keeps its index in g_exitButton, which
 * OnExperimentToolbarButton compares against. RefreshMainWindowTitle is hooked to run after every
 * event, so it must cope with the window not being there.
 */
#include "app/main_window.h"

#include "app/display_settings.h"
#include "app/documents.h"
#include "app/experiment_commands.h"
#include "app/menus.h"
#include "diagram/diagram_window.h"
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/program_state.h"
#include "platform/files.h"
#include "platform/program.h"
#include "render/experiment_drawing.h"
#include "render/instrument_windows.h"
#include "render/motor_animation.h"
#include "render/picture_tables.h"
#include "settings/parameter_dialog.h"
#include "settings/settings_group.h"

const char* const kMainWindowCaption = "Tovelin 电路实验室";
const char* const kDefaultPlacementHint =
    "放置元件：如果该元件按钮未按下，则先单击此元件按钮， "
    "如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。\r\n"
    "停止放置：右击实验区可停止放置，并切换到选择工具。 "
    "移动元件：用选择工具将实验区某元件直接拖放到目标处。";

namespace {

// The exit button's toolbar index; 0 until OnMainWindowCreated appends the button, and
// OnExperimentToolbarButton treats 0 as "no exit button yet".
int g_exitButton = 0;

// The id pointer tells the loader where to store the unit's number, so every control is reachable
// through MainWindow() once loaded.
UnitDefinition Unit(const char* name, UnitKind kind, int left, int top, int width, int height,
                    int* id) {
  UnitDefinition d;
  d.name = name;
  d.kind = kind;
  d.left = left;
  d.top = top;
  d.width = width;
  d.height = height;
  d.id = id;
  return d;
}

}  // namespace

// One instance for the whole run; its fields stay 0 until the window is loaded.
MainWindowUnits& MainWindow() {
  static MainWindowUnits units;
  return units;
}

int ExitButtonIndex() { return g_exitButton; }

WindowDefinition MainWindowDefinition() {
  MainWindowUnits& m = MainWindow();
  WindowDefinition w;
  w.name = "MainWindow";
  w.title = kMainWindowCaption;
  w.left = 40;
  w.top = 30;
  // Client size plus frame, so the client area comes out at the 842 x 621 the layout uses;
  // OnMainWindowCreated measures any shortfall.
  w.width = kMainClientWidth + kFrameWidth;
  w.height = kMainClientHeight + kFrameHeight;
  w.id = &m.window;
  w.on.created = OnMainWindowCreated;
  w.on.sizeChanged = OnMainWindowSizeChanged;
  w.on.mouseMoved = OnMainWindowMouseMoved;
  w.on.closeRequested = OnMainWindowCloseRequested;
  // Esc never leaves the program.
  w.escapeCloses = false;

  auto& u = w.units;
  // The menu toolbar takes rows 0..27 and the experiment toolbar rows 28..59, so both end above
  // the experiment area at 68.
  u.push_back(Unit("MenuToolbar", UnitKind::Toolbar, 0, 0, kMainClientWidth, 28, &m.menuToolbar));
  UnitDefinition toolbar =
      Unit("ExperimentToolbar", UnitKind::Toolbar, 0, 28, kMainClientWidth, 32, &m.experimentToolbar);
  toolbar.on.toolbarButton = OnExperimentToolbarButton;
  toolbar.on.mouseMoved = OnExperimentToolbarMouseMoved;
  toolbar.items = ExperimentToolbarCaptions();  // 1 new experiment, 2 DiagramToolButton, 3.. app/menus.h
  u.push_back(toolbar);
  // DisplayCanvas and BackCanvas cover the same rectangle; the hidden BackCanvas is drawn on and
  // DisplayCanvas shows it.
  UnitDefinition display = Unit("DisplayCanvas", UnitKind::Canvas, kExperimentAreaLeft, kExperimentAreaTop,
                                kExperimentAreaWidth, kExperimentAreaHeight, &m.displayCanvas);
  display.on.leftPressed = OnDisplayCanvasLeftPressed;
  display.on.leftReleased = OnDisplayCanvasLeftReleased;
  display.on.rightPressed = OnDisplayCanvasRightPressed;
  // The right-click panel opens on release, while the press has its own handler.
  display.on.rightReleased = ShowComponentRightClickPanel;
  display.on.mouseMoved = OnDisplayCanvasMouseMoved;
  display.on.doubleClicked = OnDisplayCanvasDoubleClicked;
  u.push_back(display);
  UnitDefinition back = Unit("BackCanvas", UnitKind::Canvas, kExperimentAreaLeft, kExperimentAreaTop,
                             kExperimentAreaWidth, kExperimentAreaHeight, &m.backCanvas);
  back.visible = false;
  u.push_back(back);
  UnitDefinition hint = Unit("HintBox", UnitKind::RichEditBox, kHintBoxLeft, kHintBoxTop, kHintBoxWidth,
                             kHintBoxHeight, &m.hintBox);
  hint.on.mouseMoved = OnHintBoxMouseMoved;
  u.push_back(hint);
  UnitDefinition timer = Unit("MotorTimer", UnitKind::Timer, 0, 0, 0, 0, &m.motorTimer);
  timer.period = kMotorTimerPeriod;
  timer.on.timerTick = OnMotorTimerTick;
  u.push_back(timer);
  u.push_back(Unit("FileDialog", UnitKind::FileDialog, 0, 0, 0, 0, &m.fileDialog));
  // The toolbox, the settings group and the menus append their controls here.
  AppendToolboxUnits(u);
  AppendSettingsGroupUnits(u);
  AppendMainMenuUnits(u);
  AttachParameterEditorHandlers(u);
  return w;
}

int LoadMainWindow() { return LoadWindow(MainWindowDefinition()); }

// The steps run in this order; the window stays minimised from here until it is maximised below,
// while settings and pictures are loaded.
void OnMainWindowCreated() {
  ProgramState& s = State();
  MainWindowUnits& m = MainWindow();
  // The laid-out client height minus the real one: a real client height of 600 gives 21.
  s.LayoutHeightOffset = kMainClientHeight - WindowClientHeight(m.window);
  SetWindowPlacement(m.window, kPlacementMinimised);
  s.RunDirectory = ProgramDirectory();
  // Added after the five captions of ExperimentToolbarCaptions, so its index follows theirs.
  g_exitButton = ToolbarAddButton(m.experimentToolbar, "退出", "退出实验室");
  ReadDisplaySettings();
  s.WireColour = 0;
  SetWindowTitle(m.window, kMainWindowCaption);
  // Hooked only once the caption is set; from now on the title is refreshed after every event.
  SetAfterEventHook(RefreshMainWindowTitle);
  s.DefaultPlacementHint = kDefaultPlacementHint;
  SetHintBoxText(s.DefaultPlacementHint);
  SetRichEditText(m.hintBox, s.DefaultPlacementHint);
  LoadExperimentImages();
  ApplyStartUpTool();
  SetWindowPlacement(m.window, kPlacementMaximised);
  TellUnreadDisplaySettings();
  // The document named on the command line opens last, once pictures, settings and the tool are in
  // place.
  OpenCommandLineDocument(CommandLineArgument());
}

void OnMainWindowSizeChanged() { RedrawExperiment(0); }

void OnExperimentToolbarButton(int index) {
  // The exit button is tested first; indices 1 and 2 are handled here and every other index goes
  // to RunExperimentToolbarCommand.
  if (index == g_exitButton && g_exitButton != 0) OnMainWindowCloseRequested();
  else if (index == 1) StartNewExperiment();
  else if (index == 2) OpenSimplifiedDiagram(1);
  else RunExperimentToolbarCommand(index);
}

void OnMotorTimerTick() { AnimateMotorsAndBells(); }

void OnMainWindowCloseRequested() {
  // The experiment is asked about first; if the user cancels there, the hand drawing is not asked
  // about and the window stays open.
  if (!SaveChangesFirst(kExperimentDocument) || !SaveChangesFirst(kHandDrawingDocument)) return;
  CloseWindow(MainWindow().window);
}

void RefreshMainWindowTitle() {
  const int window = MainWindow().window;
  // The hook runs after every event, including events before loading and after closing, when there
  // is no live window.
  if (window == 0 || !IsUnitAlive(window)) return;
  const ProgramState& s = State();
  const Text mark = ExperimentChangedMark() ? "*" : "";
  // With no file: "*Tovelin 电路实验室" after an edit. With a file the title reads, for example,
  // "*实验1.aie - Tovelin 电路实验室".
  if (s.ExperimentFile.empty()) SetWindowTitle(window, mark + kMainWindowCaption);
  else SetWindowTitleNamingFile(window, mark, FileNameOfPath(s.ExperimentFile), Text(" - ") + kMainWindowCaption);
}

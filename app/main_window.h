// MainWindow: the experiment area's window. Its definition, the unit numbers of its own
// controls while it is loaded, and its window-level handlers.
#pragma once
#include "platform/text.h"
#include "platform/units.h"

// Unit numbers while MainWindow is loaded (0 otherwise).
struct MainWindowUnits {
  int window = 0;
  int backCanvas = 0;         // BackCanvas "后台画板": the drawing surface, never shown
  int displayCanvas = 0;      // DisplayCanvas "显示画板": shows BackCanvas, takes the mouse
  int hintBox = 0;            // HintBox "提示编辑框"
  int menuToolbar = 0;        // MenuToolbar
  int experimentToolbar = 0;  // ExperimentToolbar "实物工具条"
  int motorTimer = 0;         // MotorTimer, 100 ms
  int fileDialog = 0;         // FileDialog
};
MainWindowUnits& MainWindow();

// Places and sizes (client pixels).
constexpr int kExperimentAreaLeft = 84;
constexpr int kExperimentAreaTop = 68;
constexpr int kExperimentAreaWidth = 621;
constexpr int kExperimentAreaHeight = 502;
constexpr int kHintBoxLeft = 4;
constexpr int kHintBoxTop = 576;
constexpr int kHintBoxWidth = 825;
constexpr int kHintBoxHeight = 40;
// The client size the window is laid out for; LayoutHeightOffset is 621 minus the real one.
constexpr int kMainClientWidth = 842;
constexpr int kMainClientHeight = 621;
constexpr int kMotorTimerPeriod = 100;

// The program's name, which the window's title always ends in.
extern const char* const kMainWindowCaption;
// The hint shown while nothing is wired (DefaultPlacementHint).
extern const char* const kDefaultPlacementHint;

// The whole definition; other parts of the program append their controls where marked.
WindowDefinition MainWindowDefinition();
// Loads MainWindow (its created handler runs the start-up) and returns its unit.
int LoadMainWindow();

// Handlers.
void OnMainWindowCreated();
void OnMainWindowSizeChanged();
void OnExperimentToolbarButton(int index);
void OnMotorTimerTick();
// 退出, the exit button and the window's close button: asks about unsaved changes of the
// experiment and of the hand drawing, then closes MainWindow unless the user cancelled.
void OnMainWindowCloseRequested();
// Index of the exit button in ExperimentToolbar (0 before start-up appended it).
int ExitButtonIndex();
// The title names the experiment's file and marks unsaved changes: "*" first while the
// experiment differs from what it was when last saved, opened or started (DocumentChanged),
// then the file's name as the file system names it and " - " when the experiment has a file,
// then the program's name ("*实验1.aie - Tovelin 电路实验室"; "Tovelin 电路实验室" for a new
// experiment). It runs after every event (SetAfterEventHook), so no handler has to; the mark
// is ExperimentChangedMark, which compares the experiment with the saved one only after an edit.
void RefreshMainWindowTitle();

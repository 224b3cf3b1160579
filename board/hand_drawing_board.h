// The hand-drawing board's window: a modeless window beside MainWindow showing the board's
// elements, wires, junctions, notes and arrows on the grid, with its document and picture
// commands. Only the viewing side exists; the drawing tools are not built.
#pragma once
#include "platform/units.h"

// Unit numbers while HandDrawingBoardWindow is loaded (0 otherwise).
struct HandDrawingBoardUnits {
  int window = 0;   // HandDrawingBoardWindow
  int toolbar = 0;  // BoardToolbar
  int canvas = 0;   // BoardCanvas
};
HandDrawingBoardUnits& HandDrawingBoard();

// Grid geometry: a node (column, row) lies at margin + cell * column, margin + cell * row.
constexpr int kBoardCellSize = 30;
constexpr int kBoardMargin = 20;
// BoardToolbar buttons.
constexpr int kBoardOpenButton = 1;
constexpr int kBoardSaveButton = 2;
constexpr int kBoardPictureButton = 3;
constexpr int kBoardClearButton = 4;
constexpr int kBoardDiagramButton = 5;  // the simplified diagram of the drawing

WindowDefinition HandDrawingBoardWindowDefinition();
// Opens the window (modeless), or brings it to the front when it is open.
void OpenHandDrawingBoard();
// Draws the board's lists onto BoardCanvas (nothing while the window is closed).
void RedrawHandDrawing();
// Empties the board's lists and counters and redraws.
void ClearBoardDrawing();
// The clear button: asks about unsaved changes of the drawing first (app/documents.h).
void ClearBoardCommand();
// The board's select tool (the only tool there is).
void SelectBoardSelectTool();

// Handlers.
void OnHandDrawingBoardWindowCreated();
void OnHandDrawingBoardWindowSizeChanged();
void OnHandDrawingBoardWindowClosing();
// The window's close button: asks about unsaved changes of the drawing first; after 否 the
// board goes back to what was last saved or opened (RestoreSavedDrawing).
void OnHandDrawingBoardWindowCloseRequested();
void OnBoardToolbarButton(int index);

/*
 * Builds the hand-drawing board window and paints the program state's board lists onto its canvas.
 * The created and size handlers fit the canvas below the toolbar and repaint. ClearBoardCommand
 * and the close request go through SaveChangesFirst for the hand-drawing document first. Painting
 * turns grid nodes into pixels with NodeX and NodeY and does nothing while the canvas unit is not
 * alive, so clearing also works with the window closed.
 */
#include "board/hand_drawing_board.h"

#include <algorithm>

#include "app/canvas_picture.h"
#include "app/documents.h"
#include "diagram/diagram_window.h"
#include "model/program_state.h"
#include "platform/canvas.h"

// One instance for the whole program; the window definition hands out the addresses of its fields
// as unit ids.
HandDrawingBoardUnits& HandDrawingBoard() {
  static HandDrawingBoardUnits units;
  return units;
}

namespace {

// The canvas starts this far down and is this much shorter than the client area.
constexpr int kToolbarHeight = 32;
constexpr int kGridDotColour = 0xC0C0C0;

// 64-bit: a document may place an element at any grid node an int names.
long long NodeX(int column) { return kBoardMargin + static_cast<long long>(kBoardCellSize) * column; }
long long NodeY(int row) { return kBoardMargin + static_cast<long long>(kBoardCellSize) * row; }

// Gives the toolbar the full width and the canvas the client area below the toolbar; a client of
// 800 by 600 gives a canvas of 800 by 568. A height below the toolbar's clamps to 0.
void FitCanvas() {
  const HandDrawingBoardUnits& b = HandDrawingBoard();
  if (b.window == 0 || b.canvas == 0) return;
  const int width = std::max(0, WindowClientWidth(b.window));
  const int height = std::max(0, WindowClientHeight(b.window) - kToolbarHeight);
  SetUnitWidth(b.canvas, width);
  SetUnitHeight(b.canvas, height);
  SetUnitWidth(b.toolbar, width);
}

// A zero-length line drawn with a 5-pixel pen marks a dot; the pen colour and width stay changed
// for the caller.
void DrawDot(Canvas& c, long long x, long long y, int colour) {
  CanvasPenColour(c, colour);
  CanvasPenWidth(c, 5);
  CanvasDrawLine(c, x, y, x, y);
}

}  // namespace

WindowDefinition HandDrawingBoardWindowDefinition() {
  HandDrawingBoardUnits& b = HandDrawingBoard();
  WindowDefinition w;
  w.name = "HandDrawingBoardWindow";
  w.title = "手绘电路图";
  w.left = 80;
  w.top = 60;
  // The frame allowance is added so the client area is 800 by 600, which FitCanvas then splits
  // between toolbar and canvas.
  w.width = 800 + kFrameWidth;
  w.height = 600 + kFrameHeight;
  w.id = &b.window;
  w.on.created = OnHandDrawingBoardWindowCreated;
  w.on.sizeChanged = OnHandDrawingBoardWindowSizeChanged;
  w.on.closing = OnHandDrawingBoardWindowClosing;
  w.on.closeRequested = OnHandDrawingBoardWindowCloseRequested;
  UnitDefinition toolbar;
  toolbar.name = "BoardToolbar";
  toolbar.kind = UnitKind::Toolbar;
  toolbar.width = 800;
  toolbar.height = kToolbarHeight;
  toolbar.id = &b.toolbar;
  toolbar.items = {"打开", "保存", "保存图片", "清空", "电路图"};
  toolbar.on.toolbarButton = OnBoardToolbarButton;
  w.units.push_back(toolbar);
  UnitDefinition canvas;
  canvas.name = "BoardCanvas";
  canvas.kind = UnitKind::Canvas;
  canvas.top = kToolbarHeight;
  canvas.width = 800;
  canvas.height = 600 - kToolbarHeight;
  canvas.id = &b.canvas;
  w.units.push_back(canvas);
  return w;
}

void OpenHandDrawingBoard() {
  const HandDrawingBoardUnits& b = HandDrawingBoard();
  // A window number left over from an earlier load counts only while its unit is alive; otherwise
  // a fresh window is loaded.
  if (b.window != 0 && IsUnitAlive(b.window)) {
    SetForegroundWindow(GetWindowHandle(b.window));
    return;
  }
  LoadWindow(HandDrawingBoardWindowDefinition());
}

void RedrawHandDrawing() {
  const HandDrawingBoardUnits& b = HandDrawingBoard();
  if (b.canvas == 0 || !IsUnitAlive(b.canvas)) return;
  const ProgramState& s = State();
  Canvas& c = UnitCanvas(b.canvas);
  CanvasPenStyle(c, 1);
  CanvasClear(c);
  // Grid dots go at every node whose pixel lies inside the canvas; a canvas 100 pixels wide gets
  // dots at x = 20, 50 and 80.
  for (int y = kBoardMargin; y < c.height; y += kBoardCellSize)
    for (int x = kBoardMargin; x < c.width; x += kBoardCellSize) CanvasSetPixel(c, x, y, kGridDotColour);
  // The painting order sets the stacking: wires, then junction dots, part dots with their labels,
  // arrows, and notes on top.
  for (const Wire& wire : s.BoardWires) {
    CanvasPenColour(c, wire.colour);
    CanvasPenWidth(c, 2);
    for (size_t i = 1; i < wire.points.size(); ++i)
      CanvasDrawLine(c, NodeX(wire.points[i - 1].x), NodeY(wire.points[i - 1].y), NodeX(wire.points[i].x),
                     NodeY(wire.points[i].y));
  }
  for (const BoardJunction& j : s.BoardJunctions) DrawDot(c, NodeX(j.x), NodeY(j.y), 0);
  CanvasTextColour(c, 0);
  CanvasFont(c, "宋体", 9, false);
  for (const Component& part : s.BoardComponents) {
    DrawDot(c, NodeX(part.x), NodeY(part.y), 0x800000);
    CanvasWriteAt(c, NodeX(part.x) + 4, NodeY(part.y) + 4, part.label);
  }
  for (const BoardArrow& arrow : s.BoardArrows) {
    CanvasPenColour(c, arrow.colour);
    CanvasPenWidth(c, std::clamp(arrow.shaftThickness, 1, 9));
    CanvasDrawLine(c, NodeX(arrow.startX), NodeY(arrow.startY), NodeX(arrow.endX), NodeY(arrow.endY));
  }
  for (const BoardNote& note : s.BoardNotes) {
    CanvasTextColour(c, note.colour);
    // A note without a positive size is written at size 9.
    CanvasFont(c, note.font.face, note.font.size > 0 ? note.font.size : 9, false);
    CanvasWriteAt(c, NodeX(note.x), NodeY(note.y), note.text);
  }
  CanvasPenWidth(c, 1);
}

void ClearBoardDrawing() {
  ProgramState& s = State();
  s.BoardComponents.clear();
  s.BoardWires.clear();
  s.BoardJunctions.clear();
  s.BoardNotes.clear();
  s.BoardArrows.clear();
  // Numbering restarts from zero, and the selection is dropped because its element is gone.
  for (int32_t& counter : s.BoardPartCounters) counter = 0;
  s.BoardWireCounter = 0;
  s.SelectedBoardElement = 0;
  RedrawHandDrawing();
}

void SelectBoardSelectTool() { State().BoardCurrentTool.clear(); }

void OnHandDrawingBoardWindowCreated() {
  FitCanvas();
  SelectBoardSelectTool();
  RedrawHandDrawing();
}

void OnHandDrawingBoardWindowSizeChanged() {
  FitCanvas();
  RedrawHandDrawing();
}

void OnHandDrawingBoardWindowClosing() { State().SelectedBoardElement = 0; }

void OnHandDrawingBoardWindowCloseRequested() {
  // A false result leaves the window open with the drawing unchanged.
  if (!SaveChangesFirst(kHandDrawingDocument)) return;
  // Still changed after going on means 否: the changes are dropped as the user asked, so the
  // window opened again shows what was last saved or opened, and leaving has nothing to ask.
  if (DocumentChanged(kHandDrawingDocument)) RestoreSavedDrawing();
  CloseWindow(HandDrawingBoard().window);
}

void ClearBoardCommand() {
  // Clearing only after the question lets a cancel keep the drawing; marking it unchanged
  // afterwards makes the empty board count as saved.
  if (!SaveChangesFirst(kHandDrawingDocument)) return;
  ClearBoardDrawing();
  MarkDocumentUnchanged(kHandDrawingDocument);
}

// The 2 given to OpenSimplifiedDiagram selects the board's lists as the diagram's source; an
// unknown index does nothing.
void OnBoardToolbarButton(int index) {
  if (index == kBoardOpenButton) OpenDocumentDialog(2);
  else if (index == kBoardSaveButton) SaveDocumentDialog(2);
  else if (index == kBoardPictureButton) SaveCanvasPicture(2);
  else if (index == kBoardClearButton) ClearBoardCommand();
  else if (index == kBoardDiagramButton) OpenSimplifiedDiagram(2);
}

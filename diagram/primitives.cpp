/*
 * Routes the diagram's line, dot and pen-width primitives to one canvas that is chosen on every
 * call: the canvas set through SetDiagramDrawingCanvas, or else a lazily built static default.
 */
#include "diagram/renderer.h"

namespace {
Canvas* g_target = nullptr;
Canvas& DefaultCanvas() {
  static Canvas canvas;
  return canvas;
}
}  // namespace

Canvas& DiagramDrawingCanvas() { return g_target ? *g_target : DefaultCanvas(); }
void SetDiagramDrawingCanvas(Canvas* canvas) { g_target = canvas; }

void DiagramHLine(int x1, int x2, int y) { CanvasDrawLine(DiagramDrawingCanvas(), x1, y, x2, y); }
void DiagramVLine(int x, int y1, int y2) { CanvasDrawLine(DiagramDrawingCanvas(), x, y1, x, y2); }
void DiagramDot(int x, int y) { CanvasDrawLine(DiagramDrawingCanvas(), x, y, x, y); }
void DiagramPenWidth(int width) { CanvasPenWidth(DiagramDrawingCanvas(), width); }

Text SwapLeftRight(const Text& text) {
  if (text == "左") return "右";
  if (text == "右") return "左";
  return Text();
}

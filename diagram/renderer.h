// Drawing of the simplified diagram: the recursive element drawing, its line and dot
// primitives, and the entry into the per-kind layouts.
#pragma once
#include <vector>

#include "model/analysis_records.h"
#include "model/component.h"
#include "platform/canvas.h"
#include "platform/text.h"

// The canvas the primitives draw on: the diagram window's canvas while it is open; tests may
// point it at a canvas of their own (nullptr goes back to the default).
Canvas& DiagramDrawingCanvas();
void SetDiagramDrawingCanvas(Canvas* canvas);

// A line from (x1, y) to (x2, y) with the current pen; its end point is not painted.
void DiagramHLine(int x1, int x2, int y);
// A line from (x, y1) to (x, y2); its end point is not painted.
void DiagramVLine(int x, int y1, int y2);
// A line of length zero: with pen width 5 the filled junction dot.
void DiagramDot(int x, int y);
void DiagramPenWidth(int width);

// "左" <-> "右"; any other text gives the empty text.
Text SwapLeftRight(const Text& text);

// One element of the diagram in the box (left, top, width, height).
void DrawPseudoPart(const Text& label, NetList& floatingNets, const ComponentList& parts,
                    const PseudoPartList& pseudoParts, int left, int top, double width, double height,
                    int markStyle, int thirdSide, const Text& orientation);

// One real part's symbol and name, centred on (cx, cy).
void DrawDiagramPart(const Text& label, int cx, int cy, int thirdSide, const Text& orientation,
                     const ComponentList& parts);

// What a kind's layout receives from the element drawing: the element's own call and the
// record found for it.
struct LayoutCall {
  const Text& label;
  NetList& floatingNets;
  const ComponentList& parts;
  const PseudoPartList& pseudoParts;
  const PseudoPart& record;
  int x;
  int y;
  double width;
  double height;
  int markStyle;
  int thirdSide;
  const Text& orientation;
};

// Draws the element by the layout of its kind mark; false when no layout knows the mark
// (the box then stays empty).
bool DrawKindLayout(const LayoutCall& call);

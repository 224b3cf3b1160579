#include "platform/canvas.h"

void CanvasCreate(Canvas& canvas, int width, int height) {
  canvas = Canvas();
  canvas.width = width < 0 ? 0 : width;
  canvas.height = height < 0 ? 0 : height;
  canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height, 0xFFFFFF);
}
void CanvasResize(Canvas&, int, int) {}
void CanvasPenWidth(Canvas& canvas, int width) { canvas.penWidth = width; }
void CanvasPenColour(Canvas& canvas, int colour) { canvas.penColour = colour; }
void CanvasPenStyle(Canvas& canvas, int style) { canvas.penStyle = style; }
void CanvasTextColour(Canvas& canvas, int colour) { canvas.textColour = colour; }
void CanvasBackColour(Canvas& canvas, int colour) { canvas.backColour = colour; }
void CanvasFont(Canvas&, const Text&, int, bool) {}
void CanvasFontFace(Canvas&, const Text&) {}
void CanvasFontSize(Canvas&, int) {}
void CanvasFontBold(Canvas&, bool) {}
void CanvasClear(Canvas&) {}
void CanvasClear(Canvas&, int, int, int, int) {}
void CanvasDrawLine(Canvas&, int, int, int, int) {}
void CanvasDrawEllipse(Canvas&, int, int, int, int) {}
void CanvasDrawArc(Canvas&, int, int, int, int, int, int, int, int) {}
void CanvasDrawPolygon(Canvas&, const std::vector<CanvasPoint>&) {}
void CanvasDrawPicture(Canvas&, int, int, int, PictureMode) {}
void CanvasDrawPicture(Canvas&, int, int, int, int, int, PictureMode) {}
void CanvasDrawRaster(Canvas&, const Picture&, int, int, int, int, PictureMode) {}
void CanvasWriteAt(Canvas&, int, int, const Text&) {}
int CanvasTextWidth(const Canvas&, const Text&) { return 0; }
int CanvasTextHeight(const Canvas&, const Text&) { return 0; }
void CanvasCopy(const Canvas&, int, int, int, int, Canvas&, int, int) {}
void CanvasCopy(const Canvas&, Canvas&) {}
std::vector<unsigned char> CanvasGetImage(const Canvas&) { return {}; }
bool CanvasBackPicture(Canvas&, const std::vector<unsigned char>&) { return false; }
int CanvasPixel(const Canvas&, int, int) { return -1; }
void CanvasSetPixel(Canvas&, int, int, int) {}

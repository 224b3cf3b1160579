#include "platform/unit_canvas.h"

// Placeholder until the raster lands: canvas units have no pixels yet.
void UnitCanvasCreate(int, int, int) {}
void UnitCanvasResize(int, int, int) {}
void UnitCanvasRelease(int) {}
int UnitCanvasPixel(int, int, int) { return 0xFFFFFF; }
void UnitCanvasWriteProperty(int, UnitProperty, int) {}

// The raster behind canvas and picture-box units, kept apart from the unit table so that the
// table does not depend on the raster's layout.
#pragma once
#include "platform/units.h"

void UnitCanvasCreate(int unit, int width, int height);
void UnitCanvasResize(int unit, int width, int height);
void UnitCanvasRelease(int unit);
int UnitCanvasPixel(int unit, int x, int y);  // 0x00BBGGRR; white outside the raster
// The raster's background colour; the raster is cleared to it.
void UnitCanvasBackground(int unit, int colour);
// The raster's background picture from picture-file bytes (none: back to the plain colour).
void UnitCanvasBackPicture(int unit, const std::vector<uint8_t>& bytes);
void UnitCanvasWriteProperty(int unit, UnitProperty property, int value);

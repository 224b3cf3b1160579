/*
 * Keeps one Canvas per canvas or picture-box unit number in a map and forwards the unit-level
 * calls to the Canvas functions. A call naming a unit without a canvas does nothing, reads white,
 * or in UnitCanvas gets a shared 1 by 1 scratch canvas.
 */
#include "platform/unit_canvas.h"

#include <map>
#include <memory>

#include "platform/canvas.h"

namespace {

std::map<int, std::unique_ptr<Canvas>>& Canvases() {
  static std::map<int, std::unique_ptr<Canvas>> canvases;
  return canvases;
}

Canvas* Find(int unit) {
  auto it = Canvases().find(unit);
  return it == Canvases().end() ? nullptr : it->second.get();
}

}  // namespace

void UnitCanvasCreate(int unit, int width, int height) {
  auto canvas = std::make_unique<Canvas>();
  CanvasCreate(*canvas, width, height);
  // Creating for a unit that already has a canvas replaces it, dropping the old raster.
  Canvases()[unit] = std::move(canvas);
}

void UnitCanvasResize(int unit, int width, int height) {
  if (Canvas* c = Find(unit)) CanvasResize(*c, width, height);
}

void UnitCanvasRelease(int unit) { Canvases().erase(unit); }

int UnitCanvasPixel(int unit, int x, int y) {
  const Canvas* c = Find(unit);
  int colour = c ? CanvasPixel(*c, x, y) : -1;
  // A unit without a canvas and a negative answer from CanvasPixel both read as white, 0xFFFFFF.
  return colour < 0 ? 0xFFFFFF : colour;
}

void UnitCanvasBackground(int unit, int colour) {
  if (Canvas* c = Find(unit)) {
    CanvasBackColour(*c, colour);
    CanvasClear(*c);
  }
}

void UnitCanvasBackPicture(int unit, const std::vector<uint8_t>& bytes) {
  if (Canvas* c = Find(unit)) CanvasBackPicture(*c, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

void UnitCanvasWriteProperty(int unit, UnitProperty property, int value) {
  Canvas* c = Find(unit);
  if (!c) return;
  switch (property) {
    case UnitProperty::CanvasPenColour: CanvasPenColour(*c, value); break;
    case UnitProperty::CanvasTextColour: CanvasTextColour(*c, value); break;
    case UnitProperty::CanvasPenWidth: CanvasPenWidth(*c, value); break;
    case UnitProperty::CanvasPenStyle: CanvasPenStyle(*c, value); break;
    default: break;
  }
}

Canvas& UnitCanvas(int unit) {
  if (Canvas* c = Find(unit)) return *c;
  // Not a live canvas unit: a scratch canvas, blanked on every such call.
  static Canvas scratch;
  // The scratch canvas is shared and reset here, so a reference kept from an earlier call sees its
  // drawing wiped by the next call for any unit without a canvas.
  CanvasCreate(scratch, 1, 1);
  return scratch;
}

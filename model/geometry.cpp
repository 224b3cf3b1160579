#include "model/geometry.h"

#include <cmath>

#include "model/program_state.h"
#include "platform/numbers.h"

namespace {
struct BodyBox {
  int left, right, top, bottom;  // offsets from the part's x and y, both ends inside
};

// The body box of a part, or false when its kind (or its state, for the source and the
// resistor) has none.
bool BodyBoxOf(const Component& part, BodyBox& box) {
  const Text& kind = part.kind;
  if (kind == kKindPowerSource) {
    static const BodyBox boxes[8] = {{0, 75, 0, 110},  {0, 72, 0, 34},   {0, 144, 0, 34},
                                     {0, 216, 0, 34},  {0, 288, 0, 34},  {0, 150, 30, 200},
                                     {0, 171, 20, 200}, {0, 200, 0, 200}};
    if (part.state < 0 || part.state > 7) return false;
    box = boxes[part.state];
    return true;
  }
  if (kind == kKindSwitch) box = {0, 153, 0, 80};
  else if (kind == kKindDoubleThrow) box = {0, 206, 0, 80};
  else if (kind == kKindLamp || kind == kKindTemperatureLamp) box = {0, 153, 0, 113};
  else if (kind == kKindBell) box = {0, 154, 0, 121};
  else if (kind == kKindResistor) {
    if (part.state == 0) box = {0, 119, 0, 24};
    else if (part.state == 1) box = {0, 150, 0, 45};
    else return false;
  } else if (kind == kKindResistanceBox) box = {0, 175, 0, 112};
  else if (kind == kKindRheostat) box = {0, 208, 0, 74};
  else if (kind == kKindMotor) box = {0, 165, 0, 118};
  else if (kind == kKindDiode) box = {0, 100, 0, 158};
  else if (kind == kKindMultimeter) box = {0, 140, 0, 251};
  else if (kind == kKindGalvanometer || kind == kKindSingleAmmeter || kind == kKindSingleVoltmeter ||
           kind == kKindDualAmmeter || kind == kKindDualVoltmeter)
    box = {0, 149, 0, 180};
  else if (kind == kKindTerminalPost) box = {0, 140, 0, 75};
  else if (kind == kKindTestStand) box = {0, 578, 0, 48};
  else return false;
  return true;
}

double Resistivity(int material) {
  switch (material) {
    case 1: return 1.0e-6;
    case 2: return 5.0e-7;
    case 3: return 9.78e-8;
    case 4: return 2.83e-8;
    case 5: return 1.75e-8;
    default: return 0.0;
  }
}
}  // namespace

bool HitTestComponent(int index, int x, int y) {
  const ComponentList& parts = State().Experiment.Parts();
  if (index < 1 || index > static_cast<int>(parts.size())) return false;
  const Component& part = parts[static_cast<size_t>(index - 1)];
  BodyBox box;
  if (!BodyBoxOf(part, box)) return false;
  // Offsets in 64 bits: a part far off the canvas must not overflow the subtraction.
  long long dx = static_cast<long long>(x) - part.x;
  long long dy = static_cast<long long>(y) - part.y;
  return dx >= box.left && dx <= box.right && dy >= box.top && dy <= box.bottom;
}

double WireResistance(int material, double lengthCm, double diameterMm) {
  if (material < 1 || material > 5) return 0.0;
  double area = ((diameterMm / 1000) * (diameterMm / 1000) * 3.1415926535) / 4;
  double resistance = ((lengthCm * Resistivity(material)) / 100) / area;
  // A wire of no cross-section (diameter 0) conducts nothing: the program's infinity, never
  // IEEE inf or NaN, so the analysis treats the stand as open.
  if (!std::isfinite(resistance)) return kInfiniteValue;
  return resistance;
}

int LengthToPixels(int lengthCm) { return ToInt(RoundNumber(lengthCm * kBenchPixelsPerCm, 0)); }

int TestStandClipX(int lengthCm, int leftClipX) {
  return StoredPosition(static_cast<long long>(leftClipX) + LengthToPixels(lengthCm) + 36 - 7);
}

#include "editor/terminals.h"

#include <vector>

#include "model/component.h"
#include "model/program_state.h"

namespace {

// Every kind's terminals, each named by the end mark its label puts after the part's name. The
// hit-test rows below name a terminal by its place in this list, so a label the canvas gives
// is always one that documents and renames know.
struct KindTerminals {
  const char* kind;
  std::vector<Text> marks;
};

const std::vector<KindTerminals>& TerminalTable() {
  const Text plus = kPlusMark, minus = kMinusMark;
  const Text leftPlus = Text(kLeftHalf) + kPlusMark, leftMinus = Text(kLeftHalf) + kMinusMark;
  const Text rightPlus = Text(kRightHalf) + kPlusMark, rightMinus = Text(kRightHalf) + kMinusMark;
  static const std::vector<KindTerminals> table = {
      {kKindPowerSource, {plus, minus}},
      {kKindSwitch, {plus, minus}},
      // The pivot seen from the right half ("右∧") is no terminal of its own.
      {kKindDoubleThrow, {leftPlus, leftMinus, rightMinus}},
      {kKindLamp, {plus, minus}},
      {kKindBell, {plus, minus}},
      {kKindResistor, {plus, minus}},
      {kKindResistanceBox, {plus, minus}},
      {kKindRheostat, {leftPlus, leftMinus, rightPlus, rightMinus}},
      {kKindMotor, {plus, minus}},
      {kKindGalvanometer, {plus, minus}},
      // Both positive posts of a dual-range meter carry the one "∧" label.
      {kKindDualAmmeter, {plus, minus}},
      {kKindDualVoltmeter, {plus, minus}},
      // The multimeter has none: its probes carry labels of their own.
      {kKindMultimeter, {}},
      {kKindDiode, {plus, minus}},
      {kKindTerminalPost, {plus}},
      {kKindTemperatureLamp, {plus, minus}},
      {kKindTestStand, {plus, minus}},
      {kKindSingleAmmeter, {plus, minus}},
      {kKindSingleVoltmeter, {plus, minus}},
  };
  return table;
}

// Places in a kind's list of marks.
constexpr int kPlus = 0, kMinus = 1;                                             // "∧", "∨"
constexpr int kLeftPlus = 0, kLeftMinus = 1, kRightPlus = 2, kRightMinus = 3;  // rheostat
constexpr int kThrowRightMinus = 2;                                              // double throw

// One terminal area relative to the part's picture position; every bound is inclusive except
// where `xAbove` / `yAbove` make the lower bound strict. 64-bit: a stored position or clip
// offset may lie anywhere an int reaches, and a point's offset from it need not fit an int.
struct TerminalArea {
  int mark;  // place in the kind's list of marks
  long long xFrom, xTo, yFrom, yTo;
  long long pointX, pointY;
  int post;  // dual-range meters only; -1 elsewhere
  bool xAbove = false;
  bool yAbove = false;
};

bool Holds(const TerminalArea& a, long long dx, long long dy) {
  const bool xOk = (a.xAbove ? dx > a.xFrom : dx >= a.xFrom) && dx <= a.xTo;
  const bool yOk = (a.yAbove ? dy > a.yFrom : dy >= a.yFrom) && dy <= a.yTo;
  return xOk && yOk;
}

bool Is(const Text& kind, const char* k) { return kind == k; }

// The areas of a part in test order; the power source of state 6 is handled apart.
std::vector<TerminalArea> AreasOf(const Component& p) {
  const Text& k = p.kind;
  if (Is(k, kKindPowerSource)) {
    const int first = p.state2 == 0 ? kPlus : kMinus;
    const int second = p.state2 == 0 ? kMinus : kPlus;
    if (p.state == 0) return {{first, 1, 37, -15, 25, 21, 5, -1}, {second, 38, 74, -15, 25, 54, 5, -1}};
    if (p.state >= 1 && p.state <= 4) {
      const int far = 72 * p.state;
      return {{first, -20, 20, -3, 37, 0, 17, -1}, {second, far - 20, far + 20, -3, 37, far, 17, -1}};
    }
    if (p.state == 5 && p.state2 == 0)
      return {{kPlus, 95, 135, 40, 80, 115, 60, -1},
              {kMinus, 18, 58, 28, 68, 38, 48, -1}};
    if (p.state == 5 && p.state2 == 1)
      return {{kPlus, 19, 59, 31, 71, 39, 51, -1},
              {kMinus, 96, 136, 43, 63, 116, 63, -1}};
    if (p.state == 7 && p.state2 == 0)
      return {{kPlus, 95, 135, 40, 80, 115, 60, -1},
              {kMinus, 64, 104, 1, 41, 84, 21, -1}};
    if (p.state == 7 && p.state2 == 1)
      return {{kPlus, 65, 105, 3, 43, 85, 23, -1},
              {kMinus, 95, 135, 43, 83, 115, 63, -1}};
    return {};
  }
  if (Is(k, kKindDiode)) {
    if (p.state2 == 0) return {{kPlus, 22, 50, 138, 178, 42, 158, -1}, {kMinus, 51, 78, 123, 163, 58, 143, -1}};
    if (p.state2 == 1) return {{kMinus, 23, 51, 123, 163, 43, 143, -1}, {kPlus, 52, 80, 138, 178, 60, 158, -1}};
    return {};
  }
  if (Is(k, kKindSwitch)) return {{kPlus, 3, 43, 42, 82, 23, 62, -1}, {kMinus, 109, 149, 42, 82, 129, 62, -1}};
  if (Is(k, kKindDoubleThrow))
    return {{kLeftPlus, 3, 43, 42, 82, 23, 62, -1},
            {kLeftMinus, 74, 114, 47, 87, 94, 67, -1},
            {kThrowRightMinus, 162, 202, 42, 82, 182, 62, -1}};
  if (Is(k, kKindLamp) || Is(k, kKindTemperatureLamp))
    return {{kPlus, 2, 42, 76, 106, 22, 96, -1}, {kMinus, 108, 148, 76, 116, 128, 96, -1}};
  if (Is(k, kKindBell)) return {{kPlus, 42, 75, 85, 125, 62, 105, -1}, {kMinus, 76, 109, 85, 126, 89, 105, -1}};
  if (Is(k, kKindResistor)) {
    if (p.state == 0) return {{kPlus, -19, 21, -8, 32, 1, 12, -1}, {kMinus, 98, 138, -10, 30, 118, 10, -1}};
    if (p.state == 1) return {{kPlus, 6, 46, 2, 42, 26, 22, -1}, {kMinus, 103, 143, 2, 42, 123, 22, -1}};
    return {};
  }
  if (Is(k, kKindResistanceBox)) return {{kPlus, 0, 40, 28, 68, 20, 48, -1}, {kMinus, 134, 174, 28, 68, 154, 48, -1}};
  if (Is(k, kKindRheostat)) {
    TerminalArea rightEnd{kRightMinus, 144, 184, 20, 60, 164, 40, -1};
    rightEnd.yAbove = true;
    return {{kLeftPlus, 39, 79, 20, 60, 59, 40, -1}, {kLeftMinus, -11, 29, -8, 32, 9, 12, -1},
            {kRightPlus, 180, 220, -8, 32, 200, 12, -1}, rightEnd};
  }
  if (Is(k, kKindMotor)) return {{kMinus, 8, 48, 69, 109, 28, 89, -1}, {kPlus, 84, 124, 83, 123, 104, 103, -1}};
  if (Is(k, kKindGalvanometer) || Is(k, kKindSingleAmmeter) || Is(k, kKindSingleVoltmeter))
    return {{kMinus, 9, 49, 119, 159, 29, 139, -1}, {kPlus, 101, 141, 119, 159, 121, 139, -1}};
  if (Is(k, kKindDualAmmeter) || Is(k, kKindDualVoltmeter)) {
    TerminalArea high{kPlus, 101, 141, 119, 159, 121, 139, 2};
    high.xAbove = true;
    return {{kMinus, 9, 49, 119, 159, 29, 139, 0}, {kPlus, 54, 94, 119, 159, 74, 139, 1}, high};
  }
  if (Is(k, kKindTerminalPost)) return {{kPlus, 52, 92, 15, 55, 72, 35, -1}};
  if (Is(k, kKindTestStand)) {
    const long long left = p.state, right = p.state2;
    return {{kPlus, left - 3, left + 37, -3, 37, left + 17, 17, -1},
            {kMinus, right + 6, right + 46, -3, 37, right + 26, 17, -1}};
  }
  return {};
}

// The four triangles of the power source of state 6, cut by dy = dx - 80 (or - 77 reversed).
bool PowerSourceState6(const Component& p, long long dx, long long dy, int& mark, int& pointX, int& pointY) {
  if (p.state2 == 0) {
    if (dx >= 96 && dy <= 80 && dy >= dx - 80) { mark = kPlus; pointX = 116; pointY = 60; return true; }
    if (dx <= 158 && dy >= 27 && dy < dx - 80) { mark = kMinus; pointX = 138; pointY = 47; return true; }
    return false;
  }
  if (p.state2 == 1) {
    if (dx <= 157 && dy >= 29 && dy < dx - 77) { mark = kPlus; pointX = 137; pointY = 49; return true; }
    if (dx >= 98 && dy <= 84 && dy >= dx - 77) { mark = kMinus; pointX = 116; pointY = 64; return true; }
  }
  return false;
}

// The label of terminal `mark` of part p.
Text LabelOf(const Component& p, int mark) { return p.name + TerminalMarksOf(p.kind).at(static_cast<size_t>(mark)); }

}  // namespace

const std::vector<Text>& TerminalMarksOf(const Text& kind) {
  for (const KindTerminals& k : TerminalTable())
    if (kind == k.kind) return k.marks;
  static const std::vector<Text> none;
  return none;
}

bool FindComponentTerminalAt(int index, int px, int py, Text& terminalLabel, int& tx, int& ty, int& post) {
  const ComponentList& parts = State().Experiment.Parts();
  if (index < 1 || index > static_cast<int>(parts.size())) return false;
  const Component& p = parts[index - 1];
  const long long dx = static_cast<long long>(px) - p.x;
  const long long dy = static_cast<long long>(py) - p.y;
  // A terminal holding the point lies near it, so its point fits an int.
  if (p.kind == kKindPowerSource && p.state == 6) {
    int mark = 0, pointX = 0, pointY = 0;
    if (!PowerSourceState6(p, dx, dy, mark, pointX, pointY)) return false;
    terminalLabel = LabelOf(p, mark);
    tx = p.x + pointX;
    ty = p.y + pointY;
    return true;
  }
  for (const TerminalArea& area : AreasOf(p)) {
    if (!Holds(area, dx, dy)) continue;
    terminalLabel = LabelOf(p, area.mark);
    tx = static_cast<int>(p.x + area.pointX);
    ty = static_cast<int>(p.y + area.pointY);
    if (area.post >= 0) post = area.post;
    return true;
  }
  return false;
}

/*
 * Builds new part records from a fixed kind table and answers small queries about the experiment's
 * parts and wires. CreateComponentRecord looks the kind up, fills kind-specific defaults, picks
 * the picture for experiment or board, and numbers the label after those already in the target
 * list. Meters get a needle zero that may carry a random offset, and the test stand takes its
 * resistance and right clip from the geometry helpers. The wire helpers keep a 1-based selection
 * on the same wire across removals, and the wiring queries scan State().Experiment.
 */
#include "model/component.h"

#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/numbers.h"

const std::vector<PartKindInfo>& PartKindTable() {
  // Columns follow PartKindInfo in order. FindPartKind matches rows by kind text alone, so the two
  // slot-0 rows can be found, but CreateComponentRecord stops at them.
  static const std::vector<PartKindInfo> table = {
      {kKindPowerSource, 1, 1, "电源", "", 26, 1},
      {kKindSwitch, 2, 2, "开关", "S", 3, 5},
      {kKindDoubleThrow, 3, 12, "双掷开关", "S", 33, 9},
      {kKindLamp, 4, 3, "电灯", "L", 5, 21},
      {kKindBell, 5, 13, "电铃", "HA", 37, 23},
      {kKindResistor, 6, 4, "电阻", "R", 11, 25},
      {kKindResistanceBox, 7, 10, "电阻箱", "R", 31, 27},
      {kKindRheostat, 8, 5, "变阻器", "R", 12, 29},
      {kKindMotor, 9, 6, "电动机", "M", 14, 33},
      {kKindGalvanometer, 10, 9, "理想电流计", "G", 18, 35},
      {kKindDualAmmeter, 11, 7, "理想电流表", "A", 21, 39},
      {kKindDualVoltmeter, 12, 8, "理想电压表", "V", 22, 43},
      {kKindMultimeter, 13, 11, "多用表", "", -1, -1},
      {kKindDiode, 14, 14, "二极管", "D", 38, 47},
      {kKindTerminalPost, 15, 15, "接线柱", "", -1, -1},
      {kKindTemperatureLamp, 16, 16, "温变电灯", "L", 57, 21},
      {kKindTestStand, 17, 17, "电阻测试", "R", 63, -1},
      {kKindSingleAmmeter, 0, 7, "", "A", -1, -1},
      {kKindSingleVoltmeter, 0, 8, "", "V", -1, -1},
  };
  return table;
}

const PartKindInfo* FindPartKind(const Text& kind) {
  // Linear scan. The returned pointer points into the function-local static table, so it stays
  // valid after the call.
  for (const PartKindInfo& info : PartKindTable())
    if (kind == info.kind) return &info;
  return nullptr;
}

bool DrawingRewritesNeedleAngle(const Text& kind) {
  return kind == kKindGalvanometer || kind == kKindDualAmmeter || kind == kKindSingleAmmeter ||
         kind == kKindDualVoltmeter || kind == kKindSingleVoltmeter || kind == kKindMultimeter;
}

bool IsSingleByteText(const Text& text) {
  // Bytes are read as unsigned so the 0x80 test holds whether plain char is signed or not.
  for (unsigned char byte : text)
    if (byte >= 0x80) return false;
  return true;
}

namespace {
// Needle zero of a new meter: 230.8, with a random offset while meters are zeroed by hand.
double MeterNeedleZero() {
  // With ManualZeroing 0, every new meter starts exactly at 230.8. Otherwise one of eight offsets
  // is added: pick 3 gives 230.8 - 3.0 = 227.8.
  if (State().ManualZeroing == 0) return 230.8;
  static const double offsets[8] = {-4.2, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};
  int pick = GetRandomNumber(1, 8);
  // An out-of-range pick falls back to the first offset, so the array index stays 0..7.
  if (pick < 1 || pick > 8) pick = 1;
  return 230.8 + offsets[pick - 1];
}

// Unlike MeterNeedleZero, this ignores ManualZeroing and is always offset from 225.0: pick 5 gives
// 226.8.
double MultimeterNeedleZero() {
  static const double offsets[5] = {-2.4, -3.0, 2.4, -1.2, 1.8};
  int pick = GetRandomNumber(1, 5);
  if (pick < 1 || pick > 5) pick = 1;
  return 225.0 + offsets[pick - 1];
}

// The prefix followed by one more than the largest number any label of the list carries
// after that prefix.
Text NextLabel(const Text& prefix, const ComponentList& targetList) {
  int largest = 0;
  for (const Component& part : targetList) {
    // An empty prefix matches nothing, so its label is just "1". With prefix R and labels R1, R3,
    // L2 in the list, largest becomes 3 and the result is R4.
    if (prefix.empty() || part.label.compare(0, prefix.size(), prefix) != 0) continue;
    int number = ToInt(ToNumber(part.label.substr(prefix.size())));
    if (number > largest) largest = number;
  }
  // Widened so that a label number at the top of the int range cannot overflow.
  return prefix + ToText(static_cast<long long>(largest) + 1);
}
}  // namespace

void CreateComponentRecord(const Text& kind, const ComponentList& targetList, int mode, int serial, int x,
                           int y, Component& record) {
  // These fields and the position are reset before the lookup. For an unknown kind, name, kind,
  // label, picture and the read-out fields keep what the record already held.
  record.state = 0;
  record.state2 = 0;
  record.voltage = 0.0;
  record.resistance = 0.0;
  record.ratedCurrent = 0.0;
  record.ratedVoltage = 0.0;
  record.extraValue = 0.0;
  record.paramsHidden = 0;
  record.x = x;
  record.y = y;

  const PartKindInfo* info = FindPartKind(kind);
  // Slot 0 is what keeps the two single-range meters from being built here.
  if (info == nullptr || info->slot == 0) return;

  record.name = Text(info->nameBase) + ToText(serial);
  record.kind = info->kind;
  if (kind == kKindPowerSource) {
    record.label = "电源";
    // In HitTestComponent, source state 4 selects the fifth body box (288 by 34).
    record.state = 4;
    record.voltage = 6.0;
  } else if (kind == kKindLamp) {
    record.resistance = 10.0;
    record.ratedVoltage = 6.0;
  } else if (kind == kKindTemperatureLamp) {
    record.resistance = 10.0;
    record.ratedVoltage = 6.0;
    record.extraValue = 10.0;
    // This global flag is only ever set here, never cleared.
    State().TemperatureLampPresent = 1;
  } else if (kind == kKindResistor) {
    record.resistance = 100.0;
  } else if (kind == kKindRheostat) {
    record.state = 50;
    record.resistance = 50.0;
  } else if (kind == kKindMotor) {
    record.resistance = 18.0;
    record.ratedVoltage = 6.0;
    record.extraValue = 2.0;
  } else if (kind == kKindDualAmmeter) {
    record.state2 = 1;
    record.ratedCurrent = 3.0;
    record.voltage = MeterNeedleZero();
  } else if (kind == kKindDualVoltmeter) {
    record.state2 = 1;
    record.ratedVoltage = 15.0;
    record.voltage = MeterNeedleZero();
  } else if (kind == kKindGalvanometer) {
    record.state2 = 1;
    record.ratedCurrent = 0.003;
    record.voltage = MeterNeedleZero();
  } else if (kind == kKindResistanceBox) {
    record.resistance = 10.0;
  } else if (kind == kKindMultimeter) {
    record.label = record.name;
    record.state = 1;
    record.state2 = 1;
    record.voltage = MultimeterNeedleZero();
    record.resistance = 90.0;
    // The probe tips sit 348 px below the meter's y, plus at x - 1 and minus at x + 77.
    // OffsetPosition clamps instead of wrapping near the int32 ends.
    record.probePlusX = OffsetPosition(x, -1);
    record.probePlusY = OffsetPosition(y, 348);
    record.probeMinusX = OffsetPosition(x, 77);
    record.probeMinusY = OffsetPosition(y, 348);
    // A new multimeter reads open, the program's infinity, until an analysis writes a value.
    record.readResistance = kInfiniteValue;
  } else if (kind == kKindBell) {
    record.resistance = 5.0;
    record.ratedVoltage = 3.0;
  } else if (kind == kKindTerminalPost) {
    record.label = record.name;
  } else if (kind == kKindTestStand) {
    record.voltage = 1.0;
    record.ratedVoltage = 50.0;
    record.ratedCurrent = 0.1;
    // Material 1 is 1.0e-6, the area is 0.0001 m squared times pi over 4, about 7.854e-9 m². (50 ×
    // 1.0e-6 / 100) / 7.854e-9 gives about 63.66 ohms.
    record.resistance = WireResistance(1, 50.0, 0.1);
    record.state = 106;
    // 106 + round(50 × 5.8625) + 36 - 7 = 106 + 293 + 29 = 428.
    record.state2 = TestStandClipX(50, 106);
    record.paramsHidden = 1;
  }

  // Picture codes of -1 (multimeter, terminal post, single meters, the stand's board picture)
  // leave record.picture untouched.
  int picture = (mode == 1) ? info->experimentPicture : info->boardPicture;
  if (picture >= 0) record.picture = picture;

  // The source keeps its fixed label, and the multimeter and terminal post keep the label copied
  // from their name. Every other kind is numbered after targetList, which may be a different list
  // from the one the record joins.
  if (kind != kKindPowerSource && kind != kKindMultimeter && kind != kKindTerminalPost)
    record.label = NextLabel(info->labelPrefix, targetList);
  // This is computed last, from the final label.
  record.labelAscii = IsSingleByteText(record.label) ? 1 : 0;
}

bool IsTerminalWired(const Text& terminalLabel) {
  // Matches exact terminal labels, while IsComponentWired matches any terminal of a part.
  for (const Wire& wire : State().Experiment.Wires())
    if (wire.startLabel == terminalLabel || wire.endLabel == terminalLabel) return true;
  return false;
}

Text WithoutIdealPrefix(const Text& name) { return ReplaceText(name, kIdealPrefix, "", false); }

int32_t SelectionAfterRemoval(int32_t selected, size_t count, const WireNumberList& removed) {
  // count bounds the selection against the list as it was before removal.
  if (selected < 1 || static_cast<size_t>(selected) > count) return 0;
  int32_t before = 0;
  for (int32_t number : removed) {
    if (number == selected) return 0;
    // Only removals below the selection shift it: selected 5 with removed {2, 3} gives 3, and
    // selected 3 with removed {3} gives 0.
    if (number < selected) ++before;
  }
  return selected - before;
}

void RemoveWire(WireList& wires, int32_t& selected, int index) {
  if (index < 1 || index > static_cast<int>(wires.size())) return;
  // The size is taken before the erase because SelectionAfterRemoval checks the selection against
  // the old list.
  const size_t count = wires.size();
  wires.erase(wires.begin() + (index - 1));
  selected = SelectionAfterRemoval(selected, count, {index});
}

bool IsPartNameInUse(const Text& name) {
  for (const Component& part : State().Experiment.Parts())
    if (part.name == name) return true;
  return false;
}

bool IsKindInUse(const Text& kind) {
  for (const Component& part : State().Experiment.Parts())
    if (part.kind == kind) return true;
  return false;
}

bool NameBelongsToAnotherKind(const Text& name, const Text& kind) {
  return (name == kSourceName && kind != kKindPowerSource) || (name == kMultimeterName && kind != kKindMultimeter);
}

bool IsComponentWired(const Text& partName) {
  // Drops the last two bytes of each wire end. Ends shorter than three bytes become the empty
  // text.
  auto strip = [](const Text& label) { return label.size() < 3 ? Text() : label.substr(0, label.size() - 2); };
  for (const Wire& wire : State().Experiment.Wires())
    if (strip(wire.startLabel) == partName || strip(wire.endLabel) == partName) return true;
  return false;
}

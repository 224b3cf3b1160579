// Parts and wires of the experiment and of the hand-drawing board: the records, the kind
// table, the one constructor with logic, and the small wiring queries.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/text.h"

// One vertex of a wire: pixels on the experiment, grid column and row on the board.
struct WirePoint {
  int32_t x = 0;
  int32_t y = 0;
};

// A wire joins two terminal labels; the empty text at an end marks a free end.
struct Wire {
  int32_t number = 0;  // board wires only; 0 on the experiment
  std::vector<WirePoint> points;
  int32_t colour = 0;  // 0x00BBGGRR
  Text startLabel;
  Text endLabel;
};

// One part on the experiment area or one element on the board. Field meanings per kind are
// fixed by the part table (state words, values); the four last fields are analysis outputs.
struct Component {
  Text name;
  Text label;
  int32_t labelAscii = 0;
  Text kind;
  int32_t state = 0;
  int32_t state2 = 0;
  int32_t x = 0;
  int32_t y = 0;
  double voltage = 0.0;
  double resistance = 0.0;
  double ratedCurrent = 0.0;
  double ratedVoltage = 0.0;
  double extraValue = 0.0;
  int32_t paramsHidden = 0;
  int32_t picture = 0;
  int32_t probePlusX = 0;
  int32_t probePlusY = 0;
  int32_t probeMinusX = 0;
  int32_t probeMinusY = 0;
  double readCurrent = 0.0;
  double readVoltage = 0.0;
  double readResistance = 0.0;
  int32_t inCircuit = 0;
};

using ComponentList = std::vector<Component>;
using WireList = std::vector<Wire>;
using TextList = std::vector<Text>;

// Kind texts, compared byte for byte everywhere.
inline constexpr const char* kKindPowerSource = "电源";
inline constexpr const char* kKindSwitch = "开关";
inline constexpr const char* kKindDoubleThrow = "双掷";
inline constexpr const char* kKindLamp = "电灯";
inline constexpr const char* kKindBell = "电铃";
inline constexpr const char* kKindResistor = "电阻";
inline constexpr const char* kKindResistanceBox = "电阻箱";
inline constexpr const char* kKindRheostat = "变阻器";
inline constexpr const char* kKindMotor = "电动机";
inline constexpr const char* kKindGalvanometer = "流计单";
inline constexpr const char* kKindDualAmmeter = "流表双";
inline constexpr const char* kKindDualVoltmeter = "压表双";
inline constexpr const char* kKindMultimeter = "多用表";
inline constexpr const char* kKindDiode = "二极管";
inline constexpr const char* kKindTerminalPost = "接线柱";
inline constexpr const char* kKindTemperatureLamp = "温变电灯";
inline constexpr const char* kKindTestStand = "电阻测试";
inline constexpr const char* kKindSingleAmmeter = "流表单";
inline constexpr const char* kKindSingleVoltmeter = "压表单";

// End marks and half marks of terminal labels.
inline constexpr const char* kPlusMark = "∧";
inline constexpr const char* kMinusMark = "∨";
inline constexpr const char* kLeftHalf = "左";
inline constexpr const char* kRightHalf = "右";
// The diagram's one-character marks of three-terminal parts.
inline constexpr const char* kMarkLeftEnd = "○";   // 左∧
inline constexpr const char* kMarkMiddle = "◎";    // 左∨ and 右∧
inline constexpr const char* kMarkRightEnd = "●";  // 右∨
// What OppositeTerminalLabel gives for a text without an end mark; equals no label.
inline constexpr const char* kNoOppositeLabel = "※§※";

// Names the analysis looks parts up by.
inline constexpr const char* kSourceName = "电源1";
inline constexpr const char* kMultimeterName = "多用表1";
inline constexpr const char* kPseudoSourceName = "拟电源1";
inline constexpr const char* kPseudoPartPrefix = "拟组件";
inline constexpr const char* kPseudoSourcePrefix = "拟电源";
// Name beginnings of ideal meters (the analysis treats a meter as ideal by them).
inline constexpr const char* kIdealAmmeterPrefix = "理想电流表";
inline constexpr const char* kIdealGalvanometerPrefix = "理想电流计";
inline constexpr const char* kIdealVoltmeterPrefix = "理想电压表";

// One row of the kind table. slot 0 and counter as given for the two single-range meters,
// which CreateComponentRecord never makes; picture -1 means "left as it came".
struct PartKindInfo {
  const char* kind;
  int slot;           // toolbox slot 1..17, 0 when not in the toolbox
  int counter;        // entry of PartCounters / BoardPartCounters, 1-based
  const char* nameBase;
  const char* labelPrefix;  // empty: the label is fixed (source) or the name
  int experimentPicture;
  int boardPicture;
};

// The 19 kinds in toolbox order (slots 1..17), then the two single-range meters.
const std::vector<PartKindInfo>& PartKindTable();
// The row of a kind text, or nullptr for a text that names no kind.
const PartKindInfo* FindPartKind(const Text& kind);

// The meter kinds whose needle angle (extraValue) the drawing rewrites each time it draws them,
// so no document keeps it: the galvanometer, the ammeters and voltmeters of either range, and
// the multimeter.
bool DrawingRewritesNeedleAngle(const Text& kind);

// Fills a fresh record for a new part of one of the 17 toolbox kinds: name from the name base
// and serial, defaults, picture code (mode 1 experiment, any other value board) and the label
// with the next free number of its prefix in targetList. Writes TemperatureLampPresent, reads
// ManualZeroing and the random generator. A kind text outside the table fills nothing but
// the zeroed values and the position.
void CreateComponentRecord(const Text& kind, const ComponentList& targetList, int mode, int serial,
                           int x, int y, Component& record);

// 1 when no byte of the text is 0x80 or above (the empty text gives 1).
bool IsSingleByteText(const Text& text);

// The 1-based numbers of wires taken out of a list, ascending.
using WireNumberList = std::vector<int32_t>;

// Takes out of `wires` every wire `drop` picks, the others keeping their order; drop only
// reads. Returns the numbers the wires taken out had.
template <typename Drop>
WireNumberList TakeOutWires(WireList& wires, Drop drop) {
  WireNumberList removed;
  WireList kept;
  kept.reserve(wires.size());
  for (size_t i = 0; i < wires.size(); ++i) {
    const Wire& wire = wires[i];
    if (drop(wire)) removed.push_back(static_cast<int32_t>(i) + 1);
    else kept.push_back(std::move(wires[i]));
  }
  wires = std::move(kept);
  return removed;
}

// A wire selection (1-based, 0 for none) in a list of `count` wires once the wires of these
// numbers (ascending) left it: 0 when its own wire went (a selection left on its old number
// would name another wire) or when it named none, else its wire's new number.
int32_t SelectionAfterRemoval(int32_t selected, size_t count, const WireNumberList& removed);

// TakeOutWires, the selection staying on its own wire or becoming 0 with it.
template <typename Drop>
void RemoveWiresWhere(WireList& wires, int32_t& selected, Drop drop) {
  const size_t count = wires.size();
  selected = SelectionAfterRemoval(selected, count, TakeOutWires(wires, drop));
}

// Takes out wire `index` (1-based; nothing for an index outside the list), the selection as
// RemoveWiresWhere keeps it.
void RemoveWire(WireList& wires, int32_t& selected, int index);

// Whether some wire of Experiment.Wires() ends at this terminal label.
bool IsTerminalWired(const Text& terminalLabel);
// Whether some wire end of Experiment.Wires(), less its end mark, equals the part name.
bool IsComponentWired(const Text& partName);
// Whether some part of Experiment.Parts() is called `name`.
bool IsPartNameInUse(const Text& name);
// Whether some part of Experiment.Parts() is of this kind, whatever its name.
bool IsKindInUse(const Text& kind);
// The analysis and the editor find the power source by the name "电源1" and the multimeter's
// probes by "多用表1": those names are their kinds' own. True when `name` is one of them and
// `kind` is not the kind it belongs to.
bool NameBelongsToAnotherKind(const Text& name, const Text& kind);

// What makes a meter ideal by its name.
inline constexpr const char* kIdealPrefix = "理想";
// The name without any "理想" in it: the name a meter has as a real meter, its name base (less
// the "理想") and serial. The settings give a meter "理想" followed by this, or this alone.
Text WithoutIdealPrefix(const Text& name);

// Text begins with prefix, byte for byte.
inline bool TextStartsWith(const Text& text, const char* prefix) {
  return text.compare(0, Text(prefix).size(), prefix) == 0;
}
// A part name (or half name) that marks an ideal ammeter or galvanometer.
inline bool IsIdealAmmeterName(const Text& name) {
  return TextStartsWith(name, kIdealAmmeterPrefix) || TextStartsWith(name, kIdealGalvanometerPrefix);
}
inline bool IsIdealVoltmeterName(const Text& name) { return TextStartsWith(name, kIdealVoltmeterPrefix); }

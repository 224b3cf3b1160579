/*
 * Edits one setting of the selected part, either through a small dialog or directly.
 * Double-clicking a settings-group field calls OpenParameterEditor, which maps the part's kind and
 * the field to a mode with ParameterEditModeFor. Polarity toggles at once and a resistance box
 * opens its knob window. Every other mode is stored in ParameterEditMode before the dialog loads,
 * because the created handler and ApplyParameterEntry read it from there. OK hands the entry to
 * ApplyParameterEntry, which either writes the part or returns a refusal text; only an accepted
 * entry closes the dialog and leads to a redraw or a new analysis. The other functions rename
 * parts and carry their wire labels and window references along, convert meters between single and
 * dual range, and move test-stand clips and dual-range meter posts.
 */
#include "settings/parameter_dialog.h"

#include "model/component.h"
#include "model/geometry.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "render/experiment_drawing.h"
#include "render/reading_texts.h"
#include "render/resistance_box_window.h"
#include "settings/settings_group.h"
#include "app/main_window.h"
#include "editor/canvas_editing.h"
#include "editor/terminals.h"
#include "render/instrument_windows.h"
#include "app/menus.h"

// There is one instance for the program's life, and ParameterDialogDefinition points the units' id
// fields at its members.
ParameterDialogUnits& ParameterDialog() {
  static ParameterDialogUnits units;
  return units;
}

namespace {

const char* const kHintTitle = "提示";
// The power source's cells: 1..4 dry cells of 1.5 V, 5..7 one to three accumulators of 2 V.
constexpr int kMaxDryCells = 4;
constexpr int kMaxAccumulators = 3;
constexpr double kDryCellVoltage = 1.5;
constexpr double kAccumulatorVoltage = 2.0;
// The order matters: a test stand's voltage field holds the chosen index plus 1 (1..5). That value
// is passed to WireResistance as its first argument and read back by CurrentCategoryChoice.
const char* const kMetals[5] = {"镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"};
// Ranges of the dual-range meters: the middle post's and the right post's.
constexpr double kAmmeterLowRange = 0.6;
constexpr double kAmmeterHighRange = 3.0;
constexpr double kVoltmeterLowRange = 3.0;
constexpr double kVoltmeterHighRange = 15.0;
// The two positive posts of a dual-range meter lie this far apart (terminal points 74 and 121).
constexpr int kDualPostSpacing = 121 - 74;
// Bounds of the test stand's clips (left clip offset, right clip offset).
constexpr int kLeftClipMin = 13;
constexpr int kRightClipMax = 525;

// A wired part's terminals stay where its wires end: what would move them is refused until
// the wires are off, as a meter's type is.
const char* const kWiredSourceTypeText = "请先拆下电源上的导线，再更换电源类型。";
const char* const kWiredCellCountText = "请先拆下电源上的导线，再更改电池的数目。";
const char* const kWiredSourcePolesText = "请先拆下电源上的导线，再调换电源的极性。";
const char* const kWiredDiodePolesText = "请先拆下二极管上的导线，再调换二极管的极性。";
const char* const kWiredResistorStyleText = "请先拆下电阻上的导线，再更换电阻的画法。";

// Which box was opened; kept for the OK button (the dialog is modal, the selection stays).
SettingsField g_field = SettingsField::Name;

// Galvanometers count as ammeters for the resistance and rated-current fields. They are not
// convertible, though, so they have no category choices.
bool IsAmmeterKind(const Text& k) { return k == kKindGalvanometer || k == kKindDualAmmeter || k == kKindSingleAmmeter; }
bool IsVoltmeterKind(const Text& k) { return k == kKindDualVoltmeter || k == kKindSingleVoltmeter; }
bool IsConvertibleMeter(const Text& k) {
  return k == kKindSingleAmmeter || k == kKindDualAmmeter || k == kKindSingleVoltmeter || k == kKindDualVoltmeter;
}

bool ValidIndex(int index) {
  return index >= 1 && index <= static_cast<int>(State().Experiment.Parts().size());
}

// The name meter `index` takes as an ideal meter or as a real one: "理想" followed by its name
// less every "理想", or that alone. When that name is taken, or is "电源1" or "多用表1" (only a
// document can bring either about), the meter takes its kind's name base, with or without the
// "理想", and the next serial of its counter that gives a name no part bears: names stay unique.
Text MeterName(int index, bool ideal) {
  ProgramState& s = State();
  const Component& p = s.Experiment.Parts()[index - 1];
  const Text plain = WithoutIdealPrefix(p.name);
  const Text wanted = ideal ? kIdealPrefix + plain : plain;
  // The present name is kept as it is. So is any wanted name that is free and claimed by no other
  // kind.
  if (wanted == p.name || (!IsPartNameInUse(wanted) && !NameBelongsToAnotherKind(wanted, p.kind))) return wanted;
  // The single-range meters count with the dual-range meter of their sort, under its base.
  const int counter = FindPartKind(p.kind)->counter;
  Text base;
  for (const PartKindInfo& row : PartKindTable())
    if (row.counter == counter && row.nameBase[0] != '\0') base = WithoutIdealPrefix(row.nameBase);
  if (ideal) base = kIdealPrefix + base;
  // The counter advances for every name tried, so numbers found taken are skipped for good. With
  // the counter at 2 and serials 3 and 4 taken, the loop tries 3 and 4, returns 5 and leaves the
  // counter at 5.
  int32_t& serial = s.PartCounters[counter - 1];
  Text name;
  do name = base + ToText(static_cast<int>(++serial));
  while (IsPartNameInUse(name));
  return name;
}

// The modes in which an entry of zero means nothing sensible.
bool RefusesZero(const Text& mode) {
  // Source resistance, contact, wire length and ammeter resistance are left out, because zero is a
  // valid entry there; for the ammeter, zero makes it ideal.
  for (const char* m : {kModeSourceVoltage, kModeResistance, kModeLampBaseResistance, kModeRatedVoltage,
                        kModeRatedCurrent, kModeRatedPower, kModeDryCells, kModeAccumulators, kModeWireDiameter,
                        kModeVoltmeterResistance})
    if (mode == m) return true;
  return false;
}

// Full-width digits, signs, point, exponent letters and space (as an input method types them)
// read as their half-width forms.
Text HalfWidth(const Text& entry) {
  // Walks double-byte text byte by byte: a lead byte and the byte after it form one character.
  Text out;
  for (size_t i = 0; i < entry.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(entry[i]);
    if (IsLeadByte(b) && i + 1 < entry.size()) {
      const unsigned char t = static_cast<unsigned char>(entry[i + 1]);
      if (b == 0xA3 && t >= 0xA1 && t <= 0xFE) {
        // The trail byte less 0x80 gives the half-width character, so trail 0xB5 becomes 0x35, the
        // digit 5.
        out += static_cast<char>(t - 0x80);
        ++i;
        continue;
      }
      if (b == 0xA1 && t == 0xA1) {
        out += ' ';
        ++i;
        continue;
      }
      // Any other double-byte character is copied whole, so its trail byte is never read as a
      // digit or sign of its own.
      out += entry.substr(i, 2);
      ++i;
      continue;
    }
    // Single bytes pass through unchanged, and so does a lead byte with nothing after it.
    out += static_cast<char>(b);
  }
  return out;
}

// A number entry: blanks around an optional sign, digits with at most one point and an
// optional exponent, nothing else.
bool ReadNumberEntry(const Text& entry, double& value) {
  const Text t = HalfWidth(entry);
  // Spaces and tabs are trimmed from both ends, including those that were full-width spaces before
  // HalfWidth.
  size_t i = 0, n = t.size();
  while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  while (n > i && (t[n - 1] == ' ' || t[n - 1] == '\t')) --n;
  const Text body = t.substr(i, n - i);
  size_t k = 0;
  if (k < body.size() && (body[k] == '+' || body[k] == '-')) ++k;
  int digits = 0, points = 0;
  // Digits and one point are accepted in any order, so 5, .5 and 5. all pass. A second point ends
  // the scan, and 1.2.3 then fails the end-of-text check.
  for (; k < body.size(); ++k) {
    const char c = body[k];
    if (c >= '0' && c <= '9') ++digits;
    else if (c == '.' && points == 0) ++points;
    else break;
  }
  // An entry made only of a sign, a point or blanks has no digits and is refused.
  if (digits == 0) return false;
  if (k < body.size() && (body[k] == 'e' || body[k] == 'E')) {
    ++k;
    if (k < body.size() && (body[k] == '+' || body[k] == '-')) ++k;
    int exponentDigits = 0;
    for (; k < body.size() && body[k] >= '0' && body[k] <= '9'; ++k) ++exponentDigits;
    // An exponent letter must be followed by at least one digit, so 1e and 1e+ are refused.
    if (exponentDigits == 0) return false;
  }
  if (k != body.size()) return false;
  // A leading minus is accepted here; ApplyParameterEntry refuses negative values itself.
  value = ToNumber(body);
  // A value too large for a double is no number the program can hold.
  return value == value && value < 1e300 && value > -1e300;
}

// Rounds half up and compares with RealEqual's tolerance: 3.0 passes, while 2.5 rounds to 3 and
// fails.
bool IsWholeNumber(double v) { return RealEqual(v, static_cast<double>(FloorToInt(v + 0.5))); }

// A label is written into the documents between field marks, one record a line.
bool LabelFitsDocuments(const Text& label) {
  return !HasControlBytes(label) && FindText(label, "■") < 0;
}

// Returns void, so callers can write return Refuse(...) inside functions that return void.
void Refuse(Text& text, Text& title, const Text& message, const char* messageTitle) {
  text = message;
  title = messageTitle;
}

const char* PromptFor(const Text& mode) {
  struct Row {
    const char* mode;
    const char* prompt;
  };
  static const Row kRows[] = {
      {kModeRename, "请输入新的名称："},
      {kModeCategory, "请选择类别："},
      {kModeSourceVoltage, "请输入电源电压(V)："},
      {kModeDryCells, "请输入干电池的节数(1～4)："},
      {kModeAccumulators, "请输入蓄电池的个数(1～3)："},
      {kModeSourceResistance, "请输入电源内阻(Ω)："},
      {kModeResistance, "请输入电阻值(Ω)："},
      {kModeLampBaseResistance, "请输入变阻电灯的基础阻值(Ω)："},
      {kModeAmmeterResistance, "请输入电流表内阻(Ω)，0为理想电流表："},
      {kModeVoltmeterResistance, "请输入电压表内阻(Ω)："},
      {kModeContact, "请输入触点位置(0～100%)："},
      {kModeRatedVoltage, "请输入额定电压(V)："},
      {kModeRatedCurrent, "请输入额定电流(A)："},
      {kModeRatedPower, "请输入额定功率(W)："},
      {kModeWireDiameter, "请输入金属丝直径(mm)："},
      {kModeWireLength, "请输入金属丝长度(0～82.4cm)："},
  };
  for (const Row& r : kRows)
    if (mode == r.mode) return r.prompt;
  // A mode without a row gets an empty prompt.
  return "";
}

// The text the input box starts with: the value the mode edits.
Text CurrentEntry(const Component& p, const Text& mode) {
  // Accumulator sources store 4 plus their count in state, so state 6 shows as 2. A test stand
  // keeps its wire length in ratedVoltage and its diameter in ratedCurrent. Every mode not listed
  // shows the resistance.
  if (mode == kModeRename) return p.label;
  if (mode == kModeSourceVoltage) return ToText(p.voltage);
  if (mode == kModeDryCells) return ToText(p.state);
  if (mode == kModeAccumulators) return ToText(p.state - kMaxDryCells);
  if (mode == kModeLampBaseResistance) return ToText(p.extraValue);
  if (mode == kModeContact) return ToText(p.state);
  if (mode == kModeRatedVoltage || mode == kModeWireLength) return ToText(p.ratedVoltage);
  if (mode == kModeRatedCurrent || mode == kModeWireDiameter) return ToText(p.ratedCurrent);
  if (mode == kModeRatedPower) return ToText(p.extraValue);
  return ToText(p.resistance);
}

void ApplyCategory(int index, int choice, Text& refusal, Text& title) {
  ProgramState& s = State();
  Component& p = s.Experiment.EditParts()[index - 1];
  const std::vector<Text> choices = CategoryChoices(p.kind);
  // choice is -1 when the combo has nothing selected, so an empty choice is refused rather than
  // applied.
  if (choice < 0 || choice >= static_cast<int>(choices.size())) {
    Refuse(refusal, title, "请选择一个类别。", kHintTitle);
    return;
  }
  const Text& k = p.kind;
  if (k == kKindPowerSource) {
    // As the double-click does: six volts of the new type, poles as placed, no inner resistance.
    const int states[3] = {0, kMaxDryCells, kMaxDryCells + kMaxAccumulators};
    if (choice != CurrentCategoryChoice(k, p.state, p.voltage)) {
      // The refusal comes before any field changes, so a wired source is left as it was. Picking
      // the present type changes nothing at all.
      if (IsComponentWired(p.name)) return Refuse(refusal, title, kWiredSourceTypeText, kHintTitle);
      p.state = states[choice];
      p.voltage = 6.0;
      p.state2 = 0;
      p.resistance = 0.0;
      p.paramsHidden = 0;
    }
  } else if (k == kKindResistor) {
    if (choice != CurrentCategoryChoice(k, p.state, p.voltage) && IsComponentWired(p.name))
      return Refuse(refusal, title, kWiredResistorStyleText, kHintTitle);
    // The resistor's style is its state, 0 or 1, which CurrentCategoryChoice reads back.
    p.state = choice;
  } else if (k == kKindLamp || k == kKindTemperatureLamp) {
    // The part moves to the other kind's counter and takes the name that kind would give it.
    const bool toTemperature = choice == 1;
    const PartKindInfo& lamp = *FindPartKind(kKindLamp);
    const PartKindInfo& warm = *FindPartKind(kKindTemperatureLamp);
    int32_t& lampCounter = s.PartCounters[lamp.counter - 1];
    int32_t& warmCounter = s.PartCounters[warm.counter - 1];
    // Only a real change of kind does anything; picking the lamp's own kind falls through both
    // branches.
    if (toTemperature && k == kKindLamp) {
      // As when placing one: only one, always the first of its kind.
      const Text newName = Text(warm.nameBase) + "1";
      // Refused while any temperature lamp exists, or when another part already bears the first
      // temperature-lamp name.
      if (s.TemperatureLampPresent == 1 || (p.name != newName && IsPartNameInUse(newName))) {
        Refuse(refusal, title, "程序目前只支持一个变阻电灯的实验。", kZeroRefusedTitle);
        return;
      }
      p.kind = kKindTemperatureLamp;
      // The resistance is kept in extraValue as the base, so switching back restores it.
      p.extraValue = p.resistance;
      s.TemperatureLampPresent = 1;
      // The counter is raised to at least 1, matching the serial 1 in the name just given.
      if (warmCounter < 1) warmCounter = 1;
      RenameComponent(index, newName);
    } else if (!toTemperature && k == kKindTemperatureLamp) {
      p.kind = kKindLamp;
      p.resistance = p.extraValue;
      s.TemperatureLampPresent = 0;
      // As deleting it does, so that a temperature lamp can be placed again.
      warmCounter = 0;
      Text newName;
      do newName = Text(lamp.nameBase) + ToText(static_cast<int>(++lampCounter));
      while (IsPartNameInUse(newName));
      RenameComponent(index, newName);
    }
  } else if (IsConvertibleMeter(k)) {
    if (choice != CurrentCategoryChoice(k, p.state, p.voltage)) {
      // As on the canvas: only a meter without wires changes its type.
      if (IsComponentWired(p.name)) {
        Refuse(refusal, title, "请先拆下电表上的导线，再更换电表类型。", kHintTitle);
        return;
      }
      ConvertMeterRange(index);
    }
  } else if (k == kKindDiode) {
    // A diode's colour is its voltage field, 0..2, which CurrentCategoryChoice reads back.
    p.voltage = choice;
  } else if (k == kKindTestStand) {
    p.voltage = choice + 1;
    // A new metal changes the wire's resistance, which is recomputed from the length in
    // ratedVoltage and the diameter in ratedCurrent.
    p.resistance = WireResistance(choice + 1, p.ratedVoltage, p.ratedCurrent);
  }
}

}  // namespace

// The position in each list is the choice index that ApplyCategory and CurrentCategoryChoice use.
// An empty list means the kind has no category to edit.
std::vector<Text> CategoryChoices(const Text& k) {
  if (k == kKindPowerSource) return {"高能电池", "干电池", "蓄电池"};
  if (k == kKindResistor) return {"常规电阻", "教学电阻"};
  if (k == kKindLamp || k == kKindTemperatureLamp) return {"小灯泡", "变阻电灯"};
  if (k == kKindDiode) return {"红色", "黄色", "蓝色"};
  if (k == kKindTestStand) return std::vector<Text>(std::begin(kMetals), std::end(kMetals));
  if (k == kKindSingleAmmeter || k == kKindDualAmmeter) return {"电流表", "双量程电流表"};
  if (k == kKindSingleVoltmeter || k == kKindDualVoltmeter) return {"电压表", "双量程电压表"};
  return {};
}

int CurrentCategoryChoice(const Text& k, int state, double voltage) {
  // For a power source, state 0 is choice 0, states 1..4 are choice 1 and any state above 4 is
  // choice 2; for example, state 6 (two accumulators) gives 2.
  if (k == kKindPowerSource) return state == 0 ? 0 : (state <= kMaxDryCells ? 1 : 2);
  if (k == kKindResistor) return state == 1 ? 1 : 0;
  if (k == kKindLamp) return 0;
  if (k == kKindTemperatureLamp) return 1;
  if (k == kKindSingleAmmeter || k == kKindSingleVoltmeter) return 0;
  if (k == kKindDualAmmeter || k == kKindDualVoltmeter) return 1;
  // Diodes and test stands keep the choice in voltage; a value outside the range gives -1.
  const int v = ToInt(voltage);
  if (k == kKindDiode) return v >= 0 && v <= 2 ? v : -1;
  if (k == kKindTestStand) return v >= 1 && v <= 5 ? v - 1 : -1;
  return -1;
}

Text ParameterEditModeFor(const Text& k, const Text& name, int state, SettingsField field) {
  // Each settings field means different things for different kinds, and an empty mode means the
  // field cannot be edited for this part. The Contact field, for example, is a rheostat's contact,
  // the polarity of a source named kSourceName or of a diode, or a temperature lamp's base
  // resistance.
  switch (field) {
    case SettingsField::Name:
      return kModeRename;
    case SettingsField::Category:
      return CategoryChoices(k).empty() ? "" : kModeCategory;
    case SettingsField::Voltage:
      if (k != kKindPowerSource) return "";
      // The stored state decides the mode: state 0 takes a free voltage, 1..4 a dry-cell count and
      // anything above 4 an accumulator count.
      if (state == 0) return kModeSourceVoltage;
      return state <= kMaxDryCells ? kModeDryCells : kModeAccumulators;
    case SettingsField::Resistance:
      if (k == kKindPowerSource) return kModeSourceResistance;
      if (k == kKindResistanceBox) return kModeResistanceBox;
      if (k == kKindTemperatureLamp) return kModeLampBaseResistance;
      if (k == kKindLamp || k == kKindBell || k == kKindMotor || k == kKindResistor || k == kKindRheostat)
        return kModeResistance;
      if (IsAmmeterKind(k)) return kModeAmmeterResistance;
      if (IsVoltmeterKind(k)) return kModeVoltmeterResistance;
      return "";
    case SettingsField::Contact:
      if (k == kKindRheostat) return kModeContact;
      if (name == kSourceName || k == kKindDiode) return kModePolarity;
      if (k == kKindTemperatureLamp) return kModeLampBaseResistance;
      return "";
    case SettingsField::RatedVoltage:
      if (k == kKindLamp || k == kKindTemperatureLamp || k == kKindBell || k == kKindMotor || IsVoltmeterKind(k))
        return kModeRatedVoltage;
      if (k == kKindTestStand) return kModeWireLength;
      return "";
    case SettingsField::RatedCurrent:
      if (IsAmmeterKind(k)) return kModeRatedCurrent;
      if (k == kKindMotor) return kModeRatedPower;
      if (k == kKindTestStand) return kModeWireDiameter;
      return "";
  }
  return "";
}

WindowDefinition ParameterDialogDefinition() {
  ParameterDialogUnits& d = ParameterDialog();
  WindowDefinition w;
  w.name = "ParameterDialog";
  w.title = "修改参数";
  w.width = 300 + kFrameWidth;
  w.height = 120 + kFrameHeight;
  w.id = &d.window;
  w.resizable = false;
  w.on.created = OnParameterDialogCreated;
  w.defaultButton = "ParameterOkButton";
  w.cancelButton = "ParameterCancelButton";
  auto unit = [](const char* name, UnitKind kind, int left, int top, int width, int height, int* id) {
    UnitDefinition u;
    u.name = name;
    u.kind = kind;
    u.left = left;
    u.top = top;
    u.width = width;
    u.height = height;
    u.id = id;
    return u;
  };
  // The edit box and the combo share one place; the created handler shows one of them and hides
  // the other.
  w.units.push_back(unit("ParameterInputEdit", UnitKind::EditBox, 12, 38, 276, 22, &d.inputEdit));
  UnitDefinition combo = unit("ParameterChoiceCombo", UnitKind::ComboBox, 12, 38, 276, 22, &d.choiceCombo);
  combo.visible = false;
  w.units.push_back(combo);
  UnitDefinition ok = unit("ParameterOkButton", UnitKind::Button, 112, 78, 80, 28, &d.okButton);
  ok.text = "确定";
  ok.on.clicked = OnParameterOkButtonClicked;
  w.units.push_back(ok);
  UnitDefinition cancel = unit("ParameterCancelButton", UnitKind::Button, 208, 78, 80, 28, &d.cancelButton);
  cancel.text = "取消";
  cancel.on.clicked = OnParameterCancelButtonClicked;
  w.units.push_back(cancel);
  w.units.push_back(unit("ParameterPromptLabel", UnitKind::Label, 12, 12, 276, 20, &d.promptLabel));
  return w;
}

void OpenParameterEditor(SettingsField field) {
  ProgramState& s = State();
  if (!ValidIndex(s.SelectedComponentIndex)) return;
  const int index = s.SelectedComponentIndex;
  const Component& p = s.Experiment.Parts()[index - 1];
  const Text mode = ParameterEditModeFor(p.kind, p.name, p.state, field);
  if (mode.empty()) return;
  // Hidden parameters lock every field except name and category.
  const bool valueField = field != SettingsField::Name && field != SettingsField::Category;
  if (valueField && p.paramsHidden == 1) return;
  // Polarity needs no entry: it is toggled at once, provided the part has no wires.
  if (mode == kModePolarity) {
    if (IsComponentWired(p.name)) {
      ShowMessageBox(p.kind == kKindDiode ? kWiredDiodePolesText : kWiredSourcePolesText, kHintTitle,
                     kMessageOk | kMessageIconInformation);
      return;
    }
    TogglePolarity(index);
    return;
  }
  // A resistance box is set with its knob window rather than a typed value.
  if (mode == kModeResistanceBox) {
    ShowResistanceBoxWindow(index, p.label + "设置面板");
    return;
  }
  // Stored before LoadWindow, because the created handler and ApplyParameterEntry read the mode
  // from the program state.
  s.ParameterEditMode = mode;
  g_field = field;
  WindowDefinition w = ParameterDialogDefinition();
  // The definition's fixed title is replaced by the mode text.
  w.title = mode;
  const int owner = MainWindow().window;
  if (owner != 0 && IsUnitAlive(owner)) {
    // Centred over the main window while it is alive; otherwise the definition's default position
    // stays.
    w.left = UnitLeft(owner) + (UnitWidth(owner) - w.width) / 2;
    w.top = UnitTop(owner) + (UnitHeight(owner) - w.height) / 2;
  }
  LoadWindow(w, owner, true);
}

void OnParameterDialogCreated() {
  const ProgramState& s = State();
  const ParameterDialogUnits& d = ParameterDialog();
  if (!ValidIndex(s.SelectedComponentIndex)) return;
  const Component& p = s.Experiment.Parts()[s.SelectedComponentIndex - 1];
  const Text& mode = s.ParameterEditMode;
  SetUnitCaption(d.promptLabel, PromptFor(mode));
  if (mode == kModeCategory) {
    SetUnitVisible(d.inputEdit, false);
    SetUnitVisible(d.choiceCombo, true);
    ComboClear(d.choiceCombo);
    for (const Text& c : CategoryChoices(p.kind)) ComboAddItem(d.choiceCombo, c);
    SetComboCurrentItem(d.choiceCombo, CurrentCategoryChoice(p.kind, p.state, p.voltage));
    SetFocusToUnit(d.choiceCombo);
  } else {
    // The entry starts from the part's present value for this mode.
    SetEditText(d.inputEdit, CurrentEntry(p, mode));
    SetFocusToUnit(d.inputEdit);
  }
}

void ApplyParameterEntry(int index, const Text& entry, int choice, Text& refusal, Text& title) {
  // Cleared first, because the caller takes an empty refusal as acceptance. That includes an
  // invalid index, which changes nothing.
  refusal.clear();
  title.clear();
  ProgramState& s = State();
  if (!ValidIndex(index)) return;
  const Text mode = s.ParameterEditMode;
  // Taken before the entry is checked: a refused entry costs one comparison, never a wrong mark.
  Component& p = s.Experiment.EditParts()[index - 1];

  if (mode == kModeRename) {
    // Only the label changes here; the part's name, and with it the wire labels, stay as they
    // were.
    if (entry.empty()) return Refuse(refusal, title, "名称不能为空，请重新输入。", kHintTitle);
    if (!LabelFitsDocuments(entry))
      return Refuse(refusal, title, "名称中不能含有“■”或控制字符，请重新输入。", kHintTitle);
    p.label = entry;
    // labelAscii records whether the new label is all single-byte text.
    p.labelAscii = IsSingleByteText(entry) ? 1 : 0;
    return;
  }
  if (mode == kModeCategory) return ApplyCategory(index, choice, refusal, title);

  // Checked on the raw text first, so ≈0, which ReadNumberEntry would refuse as no number, still
  // gets the zero message.
  if (RefusesZero(mode) && (entry == "0" || entry == "≈0"))
    return Refuse(refusal, title, kZeroRefusedText, kZeroRefusedTitle);
  double v = 0.0;
  if (!ReadNumberEntry(entry, v)) return Refuse(refusal, title, "请输入一个数值。", kHintTitle);
  // "0.0" and the like are as much zero as "0".
  if (RefusesZero(mode) && RealEqual(v, 0.0)) return Refuse(refusal, title, kZeroRefusedText, kZeroRefusedTitle);
  // Negative values are refused in every mode; zero only gets this far in modes that allow it.
  if (RealLess(v, 0.0)) return Refuse(refusal, title, "参数值不能为负数，请重新输入。", kHintTitle);

  if (mode == kModeDryCells || mode == kModeAccumulators) {
    const int most = mode == kModeDryCells ? kMaxDryCells : kMaxAccumulators;
    // Examples: 3 dry cells give state 3 and 4.5 V, and 2 accumulators give state 6 and 4 V.
    // Entries of 2.5 or 5, and 4 accumulators, are refused; zero was already refused above.
    if (!IsWholeNumber(v) || FloorToInt(v + 0.5) > most)
      return Refuse(refusal, title,
                    mode == kModeDryCells ? "干电池的节数应为1～4的整数，请重新输入。"
                                          : "蓄电池的个数应为1～3的整数，请重新输入。",
                    kHintTitle);
    const int n = FloorToInt(v + 0.5);
    const int cells = mode == kModeDryCells ? n : kMaxDryCells + n;
    // A wired source is refused only when the count actually changes.
    if (cells != p.state && IsComponentWired(p.name))
      return Refuse(refusal, title, kWiredCellCountText, kHintTitle);
    p.state = cells;
    p.voltage = n * (mode == kModeDryCells ? kDryCellVoltage : kAccumulatorVoltage);
  } else if (mode == kModeContact) {
    // Contact accepts whole numbers from 0 to 100; zero is allowed.
    if (!IsWholeNumber(v) || FloorToInt(v + 0.5) > 100)
      return Refuse(refusal, title, "触点位置应为0～100的整数，请重新输入。", kHintTitle);
    p.state = FloorToInt(v + 0.5);
  } else if (mode == kModeSourceVoltage) {
    p.voltage = v;
  } else if (mode == kModeSourceResistance || mode == kModeResistance) {
    p.resistance = v;
  } else if (mode == kModeLampBaseResistance) {
    p.extraValue = v;
    // The base is written to both fields, so the lamp's present resistance starts again from the
    // new base.
    p.resistance = v;
  } else if (mode == kModeAmmeterResistance || mode == kModeVoltmeterResistance) {
    // Zero voltmeter resistance was refused above, so a voltmeter always takes the real name here.
    p.resistance = v;
    // A meter is ideal by its name: 0 ohms makes an ammeter ideal, any other value real.
    RenameComponent(index, MeterName(index, RealEqual(v, 0.0)));
  } else if ((mode == kModeRatedVoltage && p.kind == kKindDualVoltmeter) ||
             (mode == kModeRatedCurrent && p.kind == kKindDualAmmeter)) {
    // The range of a dual-range meter is the post its "∧" wire is on.
    const bool ammeter = p.kind == kKindDualAmmeter;
    const double low = ammeter ? kAmmeterLowRange : kVoltmeterLowRange;
    const double high = ammeter ? kAmmeterHighRange : kVoltmeterHighRange;
    // Only the two ranges of the meter's sort are accepted, compared with RealEqual.
    if (!RealEqual(v, low) && !RealEqual(v, high))
      return Refuse(refusal, title,
                    ammeter ? "双量程电流表的量程只能是0.6或3(A)，请重新输入。"
                            : "双量程电压表的量程只能是3或15(V)，请重新输入。",
                    kHintTitle);
    const int post = RealEqual(v, low) ? 1 : 2;
    // State 0 is a dual-range meter on no post, as ConvertMeterRange leaves it. Choosing the low
    // range from there needs a wire already on the plus terminal.
    if (p.state == 0 && post == 1 && !IsTerminalWired(p.name + kPlusMark))
      return Refuse(refusal, title, "电表还没有接上正接线柱：先把导线接到中间的正接线柱，才能用小量程。",
                    kHintTitle);
    // From state 0 the high range moves nothing. Otherwise MoveDualMeterPost runs only when the
    // post actually changes.
    if (p.state != post && !(p.state == 0 && post == 2)) MoveDualMeterPost(index, post);
  } else if (mode == kModeRatedVoltage) {
    p.ratedVoltage = v;
  } else if (mode == kModeRatedCurrent) {
    p.ratedCurrent = v;
  } else if (mode == kModeWireLength) {
    // A length over kMaxWireLength is refused. An accepted length also places the clips, through
    // SetTestStandLength.
    if (RealGreater(v, kMaxWireLength))
      return Refuse(refusal, title, "金属丝长度应在0～82.4(cm)之间，请重新输入。", kHintTitle);
    SetTestStandLength(index, v);
  } else if (mode == kModeRatedPower) {
    p.extraValue = v;
  } else if (mode == kModeWireDiameter) {
    p.ratedCurrent = v;
    // A new diameter changes the wire's resistance, with the metal read from voltage and the
    // length from ratedVoltage.
    p.resistance = WireResistance(ToInt(p.voltage), p.ratedVoltage, v);
  }
}

void OnParameterOkButtonClicked() {
  ProgramState& s = State();
  const ParameterDialogUnits& d = ParameterDialog();
  const int index = s.SelectedComponentIndex;
  if (!ValidIndex(index)) {
    CloseWindow(d.window);
    return;
  }
  const Text mode = s.ParameterEditMode;
  // A unit id of 0 reads as an empty entry and as no choice.
  const Text entry = d.inputEdit != 0 ? EditText(d.inputEdit) : Text();
  const int choice = d.choiceCombo != 0 ? ComboCurrentItem(d.choiceCombo) : -1;
  // Copied before the change, because a category change may alter the kind; only the resistor test
  // below uses it.
  const Component before = s.Experiment.Parts()[index - 1];
  Text refusal, title;
  ApplyParameterEntry(index, entry, choice, refusal, title);
  if (!refusal.empty()) {
    ShowMessageBox(refusal, title, kMessageOk | kMessageIconInformation);
    // A refusal keeps the dialog open. A typed entry is cleared so it can be typed again, while
    // the category combo keeps its choice.
    if (mode != kModeCategory) {
      SetEditText(d.inputEdit, "");
      SetFocusToUnit(d.inputEdit);
    }
    return;
  }
  CloseWindow(d.window);
  // A rename needs only RedrawExperiment(1) and a resistor style change RedrawExperiment(0). Every
  // other accepted change alters the circuit, so it is analysed again.
  if (mode == kModeRename) {
    RedrawExperiment(1);
  } else if (mode == kModeCategory && before.kind == kKindResistor) {
    RedrawExperiment(0);  // only the drawing style changed
  } else {
    AnalyzeCircuit();
  }
  // In every accepted case the settings group is shown again for the part and its locks are
  // refreshed.
  ShowComponentSettings(1, index);
  RefreshSettingsLocks();
}

void OnParameterCancelButtonClicked() { CloseWindow(ParameterDialog().window); }

// Returns false and changes nothing for an invalid index, or for a kind that is not a single- or
// dual-range ammeter or voltmeter.
bool ConvertMeterRange(int index) {
  ProgramState& s = State();
  if (!ValidIndex(index)) return false;
  const Text k = s.Experiment.Parts()[index - 1].kind;
  if (!IsConvertibleMeter(k)) return false;
  Component& meter = s.Experiment.EditParts()[index - 1];
  const Text oldName = meter.name;
  const bool toDual = k == kKindSingleAmmeter || k == kKindSingleVoltmeter;
  const bool ammeter = k == kKindSingleAmmeter || k == kKindDualAmmeter;
  // The new name is taken while the old kind is still set. The meter always takes the ideal name,
  // in keeping with the 0 ohms written below.
  const Text newName = MeterName(index, true);
  meter.kind = toDual ? (ammeter ? kKindDualAmmeter : kKindDualVoltmeter)
                      : (ammeter ? kKindSingleAmmeter : kKindSingleVoltmeter);
  meter.state2 = 1;
  // The voltage field is reset to 230.8. With manual zeroing on, a meter becoming dual-range also
  // gets one of eight offsets at random; pick 4, for example, adds 2.4.
  meter.voltage = 230.8;
  if (toDual && s.ManualZeroing == 1) {
    static const double kOffsets[8] = {-3.6, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};
    int pick = GetRandomNumber(1, 8);
    // A pick outside 1..8 falls back to the first offset.
    if (pick < 1 || pick > 8) pick = 1;
    meter.voltage += kOffsets[pick - 1];
  }
  // State 0 puts a new dual-range meter on no post, a case that ApplyParameterEntry's range check
  // and MoveDualMeterPost both handle.
  meter.state = 0;
  meter.resistance = 0.0;
  // The range is reset to 3 A or 15 V for a dual-range meter, and to 1 A or 10 V for a
  // single-range one.
  if (ammeter) meter.ratedCurrent = toDual ? kAmmeterHighRange : 1.0;
  else meter.ratedVoltage = toDual ? kVoltmeterHighRange : 10.0;
  meter.paramsHidden = 0;
  // Only a meter becoming single-range closes a close-up window that shows it, and only the first
  // such window is closed.
  if (!toDual) {
    if (s.CloseUp1Open == 1 && s.CloseUp1Meter == oldName) {
      s.CloseUp1Meter.clear();
      s.CloseUp1ScrewHover = 0;
      s.CloseUp1Open = 0;
      CloseMeterCloseUpWindow(1);
    } else if (s.CloseUp2Open == 1 && s.CloseUp2Meter == oldName) {
      s.CloseUp2Meter.clear();
      s.CloseUp2ScrewHover = 0;
      s.CloseUp2Open = 0;
      CloseMeterCloseUpWindow(2);
    }
  }
  // The meter has no wires (the caller makes sure), so renaming touches only windows naming it.
  RenameComponent(index, newName);
  return true;
}

namespace {

// Moves one clip of stand `index` (its offset field and terminal mark) to `offset`, taking the
// clip's wires along and lifting probes that touch it, as a drag of that clip does.
void MoveClip(int index, int32_t Component::*clip, const char* mark, int offset) {
  ProgramState& s = State();
  // 64-bit: a document may have put the clip anywhere an int reaches.
  const long long dx = static_cast<long long>(offset) - s.Experiment.Parts()[index - 1].*clip;
  // A clip that does not move touches no wires or probes.
  if (dx == 0) return;
  Component& stand = s.Experiment.EditParts()[index - 1];
  stand.*clip = offset;
  const Text terminal = stand.name + mark;
  s.DragWiresPending = 1;
  CollectWiresAtTerminal(terminal, s.DragWiresStartMoving, s.DragWiresEndMoving, s.DragWiresBothMoving);
  RelayoutProbeLeads(terminal, dx);
}

}  // namespace

void SetTestStandLength(int index, double lengthCm) {
  if (!ValidIndex(index)) return;
  const Component& stand = State().Experiment.Parts()[index - 1];
  if (stand.kind != kKindTestStand) return;
  // The clips clamp whole centimetres; the length itself is kept as entered.
  const int whole = ToInt(lengthCm);
  const int pixels = LengthToPixels(whole);
  int left = stand.state;
  if (left < kLeftClipMin) left = kLeftClipMin;
  // The right clip is placed from the left one for the whole length. When that would pass 525, the
  // right clip is pinned at 525 and the left one is pulled back by the length's pixels plus 29,
  // but never below 13.
  int right = TestStandClipX(whole, left);
  if (right > kRightClipMax) {
    right = kRightClipMax;
    left = kRightClipMax - pixels - 29;
    if (left < kLeftClipMin) left = kLeftClipMin;
  }
  // The left clip moves first, and each move carries its own terminal's wires and probes.
  MoveClip(index, &Component::state, kPlusMark, left);
  MoveClip(index, &Component::state2, kMinusMark, right);
  // Fetched again for writing once both clips have moved.
  Component& moved = State().Experiment.EditParts()[index - 1];
  moved.ratedVoltage = lengthCm;
  // The exact length entered, not the whole centimetres, sets the resistance.
  moved.resistance = WireResistance(ToInt(moved.voltage), lengthCm, moved.ratedCurrent);
}

void MoveDualMeterPost(int index, int post) {
  ProgramState& s = State();
  if (!ValidIndex(index) || (post != 1 && post != 2)) return;
  const Component& shown = s.Experiment.Parts()[index - 1];
  const bool ammeter = shown.kind == kKindDualAmmeter;
  // Acts only on dual-range meters, and only when the post changes.
  if ((!ammeter && shown.kind != kKindDualVoltmeter) || shown.state == post) return;
  Component& meter = s.Experiment.EditParts()[index - 1];
  const int from = meter.state;
  meter.state = post;
  // Post 1 is the low range and post 2 the high one.
  if (ammeter) meter.ratedCurrent = post == 1 ? kAmmeterLowRange : kAmmeterHighRange;
  else meter.ratedVoltage = post == 1 ? kVoltmeterLowRange : kVoltmeterHighRange;
  // A meter that was on no post (state 0) gets its post and range without any wire moving.
  if (from != 1 && from != 2) return;
  const Text terminal = meter.name + kPlusMark;
  s.DragWiresPending = 1;
  CollectWiresAtTerminal(terminal, s.DragWiresStartMoving, s.DragWiresEndMoving, s.DragWiresBothMoving);
  // Wires and probe leads at the plus terminal follow the post, +47 pixels (121 - 74) to post 2
  // and -47 to post 1.
  RelayoutProbeLeads(terminal, post == 2 ? kDualPostSpacing : -kDualPostSpacing);
}

void RenameComponent(int index, const Text& newName) {
  ProgramState& s = State();
  if (!ValidIndex(index)) return;
  const Text oldName = s.Experiment.Parts()[index - 1].name;
  // No check is made here for a name already in use; the callers choose the name.
  if (oldName == newName) return;
  Component& p = s.Experiment.EditParts()[index - 1];
  // A terminal label is the name and one of the kind's end marks.
  const std::vector<Text>& marks = TerminalMarksOf(p.kind);
  auto relabel = [&](Text& label) {
    // A label is renamed only when it is the old name followed by exactly one of the kind's end
    // marks. With old name R1 and a mark m, R1m is renamed, but R12m is not, since its ending 2m
    // is no mark.
    if (label.size() <= oldName.size() || label.compare(0, oldName.size(), oldName) != 0) return;
    const Text ending = label.substr(oldName.size());
    for (const Text& mark : marks)
      if (ending == mark) {
        label = newName + ending;
        return;
      }
  };
  for (Wire& w : s.Experiment.EditWires()) {
    relabel(w.startLabel);
    relabel(w.endLabel);
  }
  // The terminal that a wire being drawn starts from follows too, as do the close-up windows and
  // the resistance box window that refer to the part by name.
  relabel(s.WireStartTerminal);
  if (s.CloseUp1Meter == oldName) s.CloseUp1Meter = newName;
  if (s.CloseUp2Meter == oldName) s.CloseUp2Meter = newName;
  if (s.ResistanceBoxWindowPart == oldName) s.ResistanceBoxWindowPart = newName;
  // The name itself changes last, after everything that matched on the old one.
  p.name = newName;
}

void TogglePolarity(int index) {
  if (!ValidIndex(index)) return;
  Component& p = State().Experiment.EditParts()[index - 1];
  // Any value other than 0 becomes 0. Only a redraw follows, not a new analysis.
  p.state2 = p.state2 == 0 ? 1 : 0;
  RedrawExperiment(0);
  ShowComponentSettings(1, index);
}

void ToggleParametersHidden(int index) {
  if (!ValidIndex(index)) return;
  Component& p = State().Experiment.EditParts()[index - 1];
  // Any value other than 1 becomes 1.
  p.paramsHidden = p.paramsHidden == 1 ? 0 : 1;
  ShowComponentSettings(1, index);
  RefreshSettingsLocks();
}

void AttachParameterEditorHandlers(std::vector<UnitDefinition>& units) {
  struct Row {
    const char* name;
    void (*doubleClicked)(int, int);
  };
  static const Row kRows[] = {
      {"NameEdit", OnNameEditDoubleClicked},
      {"CategoryEdit", OnCategoryEditDoubleClicked},
      {"VoltageEdit", OnVoltageEditDoubleClicked},
      {"ResistanceEdit", OnResistanceEditDoubleClicked},
      {"ContactEdit", OnContactEditDoubleClicked},
      {"RatedVoltageEdit", OnRatedVoltageEditDoubleClicked},
      {"RatedCurrentEdit", OnRatedCurrentEditDoubleClicked},
      {"HintBox", OnHintBoxDoubleClicked},
  };
  // Units whose names match no row keep their handlers. The visibility mark gets a press handler
  // rather than a double-click one.
  for (UnitDefinition& u : units) {
    for (const Row& r : kRows)
      if (u.name == r.name) u.on.doubleClicked = r.doubleClicked;
    if (u.name == "ParameterVisibilityMark") u.on.leftPressed = OnParameterVisibilityMarkLeftPressed;
  }
}

void OnNameEditDoubleClicked(int, int) { OpenParameterEditor(SettingsField::Name); }
void OnCategoryEditDoubleClicked(int, int) { OpenParameterEditor(SettingsField::Category); }
void OnVoltageEditDoubleClicked(int, int) { OpenParameterEditor(SettingsField::Voltage); }
void OnResistanceEditDoubleClicked(int, int) { OpenParameterEditor(SettingsField::Resistance); }
void OnContactEditDoubleClicked(int, int) { OpenParameterEditor(SettingsField::Contact); }
void OnRatedVoltageEditDoubleClicked(int, int) { OpenParameterEditor(SettingsField::RatedVoltage); }
void OnRatedCurrentEditDoubleClicked(int, int) { OpenParameterEditor(SettingsField::RatedCurrent); }

void OnParameterVisibilityMarkLeftPressed(int, int) { ToggleParametersHidden(State().SelectedComponentIndex); }

void OnHintBoxDoubleClicked(int, int) {
  ProgramState& s = State();
  const int mark = MainMenus().hintStateMark;
  // Hiding filters the text now in the hint box. Showing restores the stored circuit hint, or the
  // placement hint when there are no wires. The mark unit is visible only while hints are hidden.
  if (s.CircuitHintsHidden == 0) {
    s.CircuitHintsHidden = 1;
    if (mark != 0) SetUnitVisible(mark, true);
    SetHintBoxText(FilterCircuitHint(1, HintBoxText()));
  } else {
    s.CircuitHintsHidden = 0;
    SetHintBoxText(s.Experiment.Wires().empty() ? s.DefaultPlacementHint : s.CircuitHintText);
    if (mark != 0) SetUnitVisible(mark, false);
  }
  // Focus returns to the display canvas whichever way the hints were toggled.
  if (MainWindow().displayCanvas != 0) SetFocusToUnit(MainWindow().displayCanvas);
}

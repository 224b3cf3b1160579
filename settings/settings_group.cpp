/*
 * Builds the settings group of the main window and fills it with the values of one part.
 * AppendSettingsGroupUnits adds the group box and its children to a window definition; each
 * child's id points at a field of the one SettingsGroupUnits that SettingsGroup() returns, and
 * every other function here reads its unit numbers from there. ShowComponentSettings fills the
 * seven edit boxes, the captions, the visibility mark and the description for a part of the
 * experiment (mode 1) or of the board, then locks the boxes whose edit would move a terminal of a
 * wired part. RefreshSettingsLocks gives unwired dual-range meters back their default range and
 * recomputes the locks. ClearSettingsGroup empties the group when no part is shown.
 */
#include "settings/settings_group.h"

#include "assets/assets.h"
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/numbers.h"

// A function-local static, so every caller shares the same unit numbers; the child definitions
// built below point their id at its fields.
SettingsGroupUnits& SettingsGroup() {
  static SettingsGroupUnits units;
  return units;
}

namespace {

const char* const kGroupName = "SettingsGroup";

// Builds a child definition of the settings group: parent is kGroupName, id points at the
// SettingsGroupUnits field for this unit, and moved, when given, becomes its mouse-moved handler;
// the default null leaves it without one.
UnitDefinition Child(const char* name, UnitKind kind, int left, int top, int width, int height,
                     const char* text, int* id, void (*moved)(int, int) = nullptr) {
  UnitDefinition d;
  d.name = name;
  d.kind = kind;
  d.left = left;
  d.top = top;
  d.width = width;
  d.height = height;
  d.text = text;
  d.id = id;
  d.parent = kGroupName;
  d.on.mouseMoved = moved;
  return d;
}

// The kind's category as the group names it; a power source by its cells, a resistor by its
// style, a test stand by its metal.
Text CategoryOf(const Component& p) {
  const Text& k = p.kind;
  // A power source is sorted by state: 0 gives the first text, 1 through 4 the second, and any
  // other state (5 or more, or a negative one) the third. For example, state 3 gives the second
  // text.
  if (k == kKindPowerSource) {
    if (p.state == 0) return "高能电池";
    if (p.state >= 1 && p.state <= 4) return "干电池";
    return "蓄电池";
  }
  // State 1 gives the first text; any other state gives the second.
  if (k == kKindResistor) return p.state == 1 ? "教学电阻" : "常规电阻";
  if (k == kKindTestStand) {
    static const char* const kMetals[5] = {"镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"};
    // The metal is held in voltage: values 1 to 5 pick kMetals[m - 1], so 3 gives the third entry,
    // and anything else gives the empty text.
    const int m = ToInt(p.voltage);
    return (m >= 1 && m <= 5) ? kMetals[m - 1] : "";
  }
  struct Row {
    const char* kind;
    const char* category;
  };
  static const Row kRows[] = {
      {kKindSwitch, "单刀开关"},       {kKindDoubleThrow, "单刀双掷开关"}, {kKindLamp, "小灯泡"},
      {kKindTemperatureLamp, "变阻电灯"}, {kKindBell, "电铃"},             {kKindResistanceBox, "电阻箱"},
      {kKindRheostat, "滑动变阻器"},   {kKindMotor, "电动机"},           {kKindGalvanometer, "电流计"},
      {kKindDualAmmeter, "双量程电流表"}, {kKindSingleAmmeter, "电流表"},  {kKindDualVoltmeter, "双量程电压表"},
      {kKindSingleVoltmeter, "电压表"}, {kKindMultimeter, "多用表"},       {kKindDiode, "发光二极管"},
      {kKindTerminalPost, "接线柱"},
  };
  // A linear search of the table; a kind found neither above nor here gets the empty text.
  for (const Row& row : kRows)
    if (k == row.kind) return row.category;
  return "";
}

// Shared by DescriptionOf and RefreshSettingsLocks, so a meter whose post is freed shows the same
// text as on selection.
const char* const kDualMeterDescription =
    "双量程电表：把导线接到中间的正接线柱用小量程，接到右边的正接线柱用大量程。";

// The two dual-range meter kinds share one text, other kinds are looked up in the table, and an
// unknown kind gets the empty text.
Text DescriptionOf(const Component& p) {
  const Text& k = p.kind;
  if (k == kKindDualAmmeter || k == kKindDualVoltmeter) return kDualMeterDescription;
  struct Row {
    const char* kind;
    const char* text;
  };
  static const Row kRows[] = {
      {kKindPowerSource, "电源：实验只用一套电源，可在此更换电源类型或修改电压。"},
      {kKindSwitch, "开关：双击开关可闭合或断开。"},
      {kKindDoubleThrow, "单刀双掷开关：双击左半边或右半边可接通相应一侧。"},
      {kKindLamp, "小灯泡：电压超过额定电压太多会烧坏，双击可更换灯泡。"},
      {kKindTemperatureLamp, "变阻电灯：灯丝电阻随温度升高而变大。"},
      {kKindBell, "电铃：通电时会响。"},
      {kKindResistor, "电阻：没接导线时双击可改变画法。"},
      {kKindResistanceBox, "电阻箱：右击可打开面板转动旋钮。"},
      {kKindRheostat, "滑动变阻器：拖动滑片可改变接入电路的电阻。"},
      {kKindMotor, "电动机：通电时转动，电流方向决定转向。"},
      {kKindGalvanometer, "电流计：测量很小的电流。"},
      {kKindSingleAmmeter, "电流表：单量程电流表。"},
      {kKindSingleVoltmeter, "电压表：单量程电压表。"},
      {kKindMultimeter, "多用表：点击表笔拿起，再点击接线柱或导线端头放下。"},
      {kKindDiode, "发光二极管：正向导通时发光。"},
      {kKindTerminalPost, "接线柱：可把多根导线接在一起。"},
      {kKindTestStand, "电阻测试：拖动夹子可改变接入电路的金属丝长度。"},
  };
  for (const Row& row : kRows)
    if (k == row.kind) return row.text;
  return "";
}

// State2 0 gives the normal text; any other value gives the reversed one.
Text PolarityText(int state2) { return state2 == 0 ? kPolarityNormalText : kPolarityReversedText; }

// These wrappers skip unit number 0, so filling or clearing the group does nothing for a unit that
// has no number yet.
void SetText(int unit, const Text& text) {
  if (unit != 0) SetEditText(unit, text);
}
void SetCaption(int unit, const Text& caption) {
  if (unit != 0) SetUnitCaption(unit, caption);
}
void SetDisabled(int unit, bool disabled) {
  if (unit != 0) SetUnitDisabled(unit, disabled);
}

// Puts back the five captions that ShowComponentSettings replaces for some kinds (polarity, base
// resistance, rated power, wire length and diameter), so a caption set for the part shown before
// does not carry over. The name and category captions are never changed.
void DefaultCaptions() {
  const SettingsGroupUnits& g = SettingsGroup();
  SetCaption(g.voltageLabel, kVoltageCaption);
  SetCaption(g.resistanceLabel, kResistanceCaption);
  SetCaption(g.contactLabel, kContactCaption);
  SetCaption(g.ratedVoltageLabel, kRatedVoltageCaption);
  SetCaption(g.ratedCurrentLabel, kRatedCurrentCaption);
}

// Locks the edits of the selected part that would move a terminal while the part is wired, and
// unlocks every such edit the part does not lock: a box locked for the part shown before must
// not stay grey for this one.
void LockSelectedPartEdits() {
  const ProgramState& s = State();
  const SettingsGroupUnits& g = SettingsGroup();
  // All three flags start false, so with no valid selection, or for a kind not matched below,
  // every box is unlocked.
  bool category = false, contact = false, voltage = false;
  const int count = static_cast<int>(s.Experiment.Parts().size());
  if (s.SelectedComponentIndex >= 1 && s.SelectedComponentIndex <= count) {
    const Component& p = s.Experiment.Parts()[s.SelectedComponentIndex - 1];
    const bool wired = IsComponentWired(p.name);
    const Text& k = p.kind;
    // The galvanometer is locked by the wire tool like the other meters, so it is unlocked here
    // like them too.
    if (k == kKindDualAmmeter || k == kKindDualVoltmeter || k == kKindSingleAmmeter || k == kKindSingleVoltmeter ||
        k == kKindResistor || k == kKindGalvanometer) {
      category = wired;
    } else if (p.name == kSourceName) {
      category = wired;
      contact = wired;
      voltage = wired && p.state > 0;
    } else if (k == kKindDiode) {
      contact = wired;
    }
  }
  // All three boxes are always set, whether to lock or to unlock.
  SetDisabled(g.categoryEdit, category);
  SetDisabled(g.contactEdit, contact);
  SetDisabled(g.voltageEdit, voltage);
}

}  // namespace

void AppendSettingsGroupUnits(std::vector<UnitDefinition>& units) {
  SettingsGroupUnits& g = SettingsGroup();
  UnitDefinition group;
  group.name = kGroupName;
  group.kind = UnitKind::GroupBox;
  group.left = kSettingsGroupLeft;
  group.top = kSettingsGroupTop;
  group.width = kSettingsGroupWidth;
  group.height = kSettingsGroupHeight;
  group.id = &g.group;
  group.on.mouseMoved = OnSettingsGroupMouseMoved;
  // The group goes in before its children, which name it as their parent.
  units.push_back(group);
  // Each caption stands on its own line above its box, so that every box is as wide as the
  // group allows: the longest category ("双量程电压表") and the poles ("左正右负") fit whole,
  // next to the edit box's own borders and padding. The captions leave the right end of their
  // line free for the visibility mark.
  constexpr int kLeft = 4;
  constexpr int kBoxWidth = 122;
  constexpr int kBoxHeight = 20;
  constexpr int kCaptionWidth = 104;
  constexpr int kCaptionHeight = 15;
  constexpr int kFirstRow = 34;
  constexpr int kRowPitch = 37;  // caption, box, and a little air
  // Rows are 37 pixels apart. For row 2 the caption top is 34 + 2 * 37 = 108 and the box top is
  // 108 + 15 = 123.
  auto captionTop = [](int row) { return kFirstRow + row * kRowPitch; };
  auto boxTop = [&](int row) { return captionTop(row) + kCaptionHeight; };
  // Edit boxes and the colour bar first: windowed controls lie above the labels.
  units.push_back(Child("NameEdit", UnitKind::EditBox, kLeft, boxTop(0), kBoxWidth, kBoxHeight, "", &g.nameEdit));
  units.push_back(
      Child("CategoryEdit", UnitKind::EditBox, kLeft, boxTop(1), kBoxWidth, kBoxHeight, "", &g.categoryEdit));
  units.push_back(
      Child("VoltageEdit", UnitKind::EditBox, kLeft, boxTop(2), kBoxWidth, kBoxHeight, "", &g.voltageEdit));
  units.push_back(
      Child("ResistanceEdit", UnitKind::EditBox, kLeft, boxTop(3), kBoxWidth, kBoxHeight, "", &g.resistanceEdit));
  units.push_back(
      Child("ContactEdit", UnitKind::EditBox, kLeft, boxTop(4), kBoxWidth, kBoxHeight, "", &g.contactEdit));
  units.push_back(Child("RatedVoltageEdit", UnitKind::EditBox, kLeft, boxTop(5), kBoxWidth, kBoxHeight, "",
                        &g.ratedVoltageEdit));
  units.push_back(Child("RatedCurrentEdit", UnitKind::EditBox, kLeft, boxTop(6), kBoxWidth, kBoxHeight, "",
                        &g.ratedCurrentEdit));
  units.push_back(ColourBarUnit(kGroupName));
  // At the right end of the rated-voltage caption's line.
  units.push_back(Child("ParameterVisibilityMark", UnitKind::PictureBox, 110, captionTop(5) - 1, 16, 16, "",
                        &g.visibilityMark));
  units.push_back(Child("SettingsTitleLabel", UnitKind::Label, 6, 14, 118, 16, "元件设置", &g.titleLabel,
                        OnSettingsTitleLabelMouseMoved));
  units.push_back(Child("NameLabel", UnitKind::Label, kLeft, captionTop(0), kCaptionWidth, kCaptionHeight, "名称：",
                        &g.nameLabel, OnNameLabelMouseMoved));
  units.push_back(Child("CategoryLabel", UnitKind::Label, kLeft, captionTop(1), kCaptionWidth, kCaptionHeight,
                        "类别：", &g.categoryLabel, OnCategoryLabelMouseMoved));
  units.push_back(Child("VoltageLabel", UnitKind::Label, kLeft, captionTop(2), kCaptionWidth, kCaptionHeight,
                        kVoltageCaption, &g.voltageLabel, OnVoltageLabelMouseMoved));
  UnitDefinition resistance = Child("ResistanceLabel", UnitKind::Label, kLeft, captionTop(3), kCaptionWidth,
                                    kCaptionHeight, kResistanceCaption, &g.resistanceLabel);
  // Child sets only a mouse-moved handler, so the right-release handler of this label is added by
  // hand, and it gets no mouse-moved one.
  resistance.on.rightReleased = OnResistanceLabelRightReleased;
  units.push_back(resistance);
  units.push_back(Child("ContactLabel", UnitKind::Label, kLeft, captionTop(4), kCaptionWidth, kCaptionHeight,
                        kContactCaption, &g.contactLabel, OnContactLabelMouseMoved));
  units.push_back(Child("RatedVoltageLabel", UnitKind::Label, kLeft, captionTop(5), kCaptionWidth, kCaptionHeight,
                        kRatedVoltageCaption, &g.ratedVoltageLabel, OnRatedVoltageLabelMouseMoved));
  units.push_back(Child("RatedCurrentLabel", UnitKind::Label, kLeft, captionTop(6), kCaptionWidth, kCaptionHeight,
                        kRatedCurrentCaption, &g.ratedCurrentLabel, OnRatedCurrentLabelMouseMoved));
  // Row 6's box ends at 34 + 6 * 37 + 15 + 20 = 291. The separator therefore sits at 299, the
  // description title at 307, and the description label at 325, with height 470 - 325 = 145.
  const int below = boxTop(6) + kBoxHeight;
  units.push_back(Child("SettingsSeparatorLabel", UnitKind::Label, kLeft, below + 8, 122, 2, "", &g.separatorLabel));
  units.push_back(Child("DescriptionTitleLabel", UnitKind::Label, kLeft, below + 16, 60, 16, "说明：",
                        &g.descriptionTitleLabel, OnDescriptionTitleLabelMouseMoved));
  units.push_back(Child("ComponentDescriptionLabel", UnitKind::Label, kLeft, below + 34, 122, 470 - (below + 34), "",
                        &g.descriptionLabel, OnComponentDescriptionLabelMouseMoved));
}

void ShowComponentSettings(int mode, int index) {
  ProgramState& s = State();
  // Mode 1 reads the experiment; any other mode reads the board's components. An index out of
  // range returns before anything is changed, including the selection.
  const ComponentList& list = mode == 1 ? s.Experiment.Parts() : s.BoardComponents;
  if (index < 1 || index > static_cast<int>(list.size())) return;
  if (mode == 1) s.SelectedComponentIndex = index;
  const Component& p = list[index - 1];
  const SettingsGroupUnits& g = SettingsGroup();
  // Captions are reset first so that the kind branches below can override them for this part.
  DefaultCaptions();
  SetText(g.nameEdit, p.label);
  SetText(g.categoryEdit, CategoryOf(p));
  SetCaption(g.descriptionLabel, DescriptionOf(p));
  if (g.visibilityMark != 0)
    SetLabelPicture(g.visibilityMark, AssetBytes(AssetTable::ParameterVisibilityMarks, p.paramsHidden == 1 ? 2 : 1));

  // The values each kind shows; the others stay empty.
  Text voltage, resistance, contact, ratedVoltage, ratedCurrent;
  const Text& k = p.kind;
  // Kinds not listed in these branches show only their name, category and description; their value
  // boxes are left empty.
  if (k == kKindPowerSource) {
    voltage = ToText(p.voltage);
    resistance = ToText(p.resistance);
    contact = PolarityText(p.state2);
    SetCaption(g.contactLabel, kPolarityCaption);
  } else if (k == kKindDiode) {
    contact = PolarityText(p.state2);
    SetCaption(g.contactLabel, kPolarityCaption);
  } else if (k == kKindLamp || k == kKindBell) {
    resistance = ToText(p.resistance);
    ratedVoltage = ToText(p.ratedVoltage);
  } else if (k == kKindTemperatureLamp) {
    // The resistance box holds the present (hot) resistance; the cold one is what is edited.
    resistance = ToText(p.resistance);
    contact = ToText(p.extraValue);
    ratedVoltage = ToText(p.ratedVoltage);
    SetCaption(g.contactLabel, kBaseResistanceCaption);
  } else if (k == kKindMotor) {
    resistance = ToText(p.resistance);
    ratedVoltage = ToText(p.ratedVoltage);
    ratedCurrent = ToText(p.extraValue);
    SetCaption(g.ratedCurrentLabel, kRatedPowerCaption);
  } else if (k == kKindResistor || k == kKindResistanceBox) {
    resistance = ToText(p.resistance);
  } else if (k == kKindRheostat) {
    resistance = ToText(p.resistance);
    contact = ToText(p.state);
  } else if (k == kKindGalvanometer || k == kKindDualAmmeter || k == kKindSingleAmmeter) {
    resistance = ToText(p.resistance);
    ratedCurrent = ToText(p.ratedCurrent);
  } else if (k == kKindDualVoltmeter || k == kKindSingleVoltmeter) {
    resistance = ToText(p.resistance);
    ratedVoltage = ToText(p.ratedVoltage);
  } else if (k == kKindTestStand) {
    resistance = ToText(p.resistance);
    ratedVoltage = ToText(p.ratedVoltage);
    ratedCurrent = ToText(p.ratedCurrent);
    SetCaption(g.ratedVoltageLabel, kWireLengthCaption);
    SetCaption(g.ratedCurrentLabel, kWireDiameterCaption);
  }
  // Only values the kind shows are replaced, so a box the kind does not use stays empty instead of
  // showing the hidden mark.
  if (p.paramsHidden == 1) {
    for (Text* value : {&voltage, &resistance, &contact, &ratedVoltage, &ratedCurrent})
      if (!value->empty()) *value = kHiddenValueText;
  }
  SetText(g.voltageEdit, voltage);
  SetText(g.resistanceEdit, resistance);
  SetText(g.contactEdit, contact);
  SetText(g.ratedVoltageEdit, ratedVoltage);
  SetText(g.ratedCurrentEdit, ratedCurrent);
  // For an experiment resistance box the resistance overwrites the hidden mark; a board part keeps
  // the mark.
  if (mode == 1 && k == kKindResistanceBox) SetText(g.resistanceEdit, ToText(p.resistance));
  // The locks follow the part shown; a meter's post is given back only by RefreshSettingsLocks,
  // since a wire may be starting on it right now.
  if (mode == 1) LockSelectedPartEdits();
}

void RefreshSettingsLocks() {
  ProgramState& s = State();
  const SettingsGroupUnits& g = SettingsGroup();
  const int count = static_cast<int>(s.Experiment.Parts().size());
  // Walks every experiment part but acts only on dual-range meters, which are checked by the
  // wiring of their plus terminal (name plus kPlusMark).
  for (int i = 1; i <= count; ++i) {
    const Component& p = s.Experiment.Parts()[i - 1];
    const bool ammeter = p.kind == kKindDualAmmeter;
    if (!ammeter && p.kind != kKindDualVoltmeter) continue;
    const Text plus = p.name + kPlusMark;
    if (IsTerminalWired(plus)) continue;
    // The wire being drawn holds the post its first press took until it is finished or dropped.
    if (s.WireDrawing == 1 && s.WireStartTerminal == plus) continue;
    // The part is read through Parts() but written through EditParts() at the same index.
    Component& freed = s.Experiment.EditParts()[i - 1];
    // The freed meter goes back to state 0 with range 3 (ammeter) or 15 (voltmeter). This runs
    // again on every call while the post stays free.
    freed.state = 0;
    if (ammeter) freed.ratedCurrent = 3.0;
    else freed.ratedVoltage = 15.0;
    // Only the selected part's box and description are rewritten; the changed record of any other
    // meter shows on its next selection.
    if (i == s.SelectedComponentIndex) {
      // A range the part hides stays hidden.
      const Text range = p.paramsHidden == 1 ? Text(kHiddenValueText) : Text(ammeter ? "3" : "15");
      SetText(ammeter ? g.ratedCurrentEdit : g.ratedVoltageEdit, range);
      SetCaption(g.descriptionLabel, kDualMeterDescription);
    }
  }
  // This runs even when no meter was freed, so a call after a wiring change also updates the locks
  // of the selected part.
  LockSelectedPartEdits();
}

void ClearSettingsGroup() {
  const SettingsGroupUnits& g = SettingsGroup();
  // The empty byte list clears the mark's picture.
  if (g.visibilityMark != 0) SetLabelPicture(g.visibilityMark, {});
  for (int unit : {g.nameEdit, g.categoryEdit, g.voltageEdit, g.resistanceEdit, g.contactEdit, g.ratedCurrentEdit,
                   g.ratedVoltageEdit})
    SetText(unit, "");
  SetCaption(g.descriptionLabel, "");
  // The resistance box's text colour is reset to 0 here; the colour is set outside this file.
  if (g.resistanceEdit != 0) SetEditTextColour(g.resistanceEdit, 0);
  DefaultCaptions();
  // No part shown, nothing locked.
  for (int unit : {g.categoryEdit, g.contactEdit, g.voltageEdit}) SetDisabled(unit, false);
}

// The settings group of MainWindow: the selected part's name, category and values, and the
// locks that keep a wired part's category (and some values) from being changed.
#pragma once
#include <vector>

#include "platform/text.h"
#include "platform/units.h"

// Unit numbers of the settings group's controls while MainWindow is loaded (0 otherwise).
struct SettingsGroupUnits {
  int group = 0;               // SettingsGroup "分组框1"
  int titleLabel = 0;          // SettingsTitleLabel "标签_设置"
  int nameLabel = 0;           // NameLabel "名称标签"
  int nameEdit = 0;            // NameEdit
  int categoryLabel = 0;       // CategoryLabel "类别标签"
  int categoryEdit = 0;        // CategoryEdit "类别编辑框"
  int voltageLabel = 0;        // VoltageLabel "电压标签"
  int voltageEdit = 0;         // VoltageEdit
  int resistanceLabel = 0;     // ResistanceLabel "电阻标签"
  int resistanceEdit = 0;      // ResistanceEdit "电阻值编辑框"
  int contactLabel = 0;        // ContactLabel "触点位标签"
  int contactEdit = 0;         // ContactEdit "触点位编辑框"
  int ratedVoltageLabel = 0;   // RatedVoltageLabel "额压标签"
  int ratedVoltageEdit = 0;    // RatedVoltageEdit
  int ratedCurrentLabel = 0;   // RatedCurrentLabel "额流标签"
  int ratedCurrentEdit = 0;    // RatedCurrentEdit
  int visibilityMark = 0;      // ParameterVisibilityMark
  int separatorLabel = 0;      // SettingsSeparatorLabel
  int descriptionTitleLabel = 0;  // DescriptionTitleLabel "标签_说明"
  int descriptionLabel = 0;    // ComponentDescriptionLabel "元件说明标签"
};
SettingsGroupUnits& SettingsGroup();

// Where the group stands in MainWindow.
constexpr int kSettingsGroupLeft = 708;
constexpr int kSettingsGroupTop = 62;
constexpr int kSettingsGroupWidth = 130;
constexpr int kSettingsGroupHeight = 508;

// Appends the group and its controls (ColourBar included) to MainWindow's definition.
void AppendSettingsGroupUnits(std::vector<UnitDefinition>& units);

// Default captions of the value labels.
inline constexpr const char* kVoltageCaption = "电压(Ⅴ)：";
inline constexpr const char* kResistanceCaption = "电阻(Ω)：";
inline constexpr const char* kContactCaption = "触点位置(%)：";
inline constexpr const char* kRatedVoltageCaption = "额定电压(V)：";
inline constexpr const char* kRatedCurrentCaption = "额定电流(A)：";
// Captions a kind puts in place of the defaults: the contact box of the power source and the
// diode shows their poles, that of the temperature lamp its cold resistance; the rated-current
// box of the motor shows its rated power, the test stand's boxes its wire.
inline constexpr const char* kPolarityCaption = "极性：";
inline constexpr const char* kBaseResistanceCaption = "基础阻值(Ω)：";
inline constexpr const char* kRatedPowerCaption = "额定功率(W)：";
inline constexpr const char* kWireLengthCaption = "金属丝长(cm)：";
inline constexpr const char* kWireDiameterCaption = "金属丝径(mm)：";
// The poles as the contact box shows them (state2 0, and anything else).
inline constexpr const char* kPolarityNormalText = "左正右负";
inline constexpr const char* kPolarityReversedText = "左负右正";
// Shown in place of a value the part hides.
inline constexpr const char* kHiddenValueText = "未知";

// Shows part `index` (1-based) of the experiment (mode 1; it becomes SelectedComponentIndex)
// or of the board (mode 2) in the group: every value the part has, with the caption of its
// kind, "未知" for each value it hides, and ParameterVisibilityMark as an open eye (values shown)
// or a struck-through eye (hidden). An index outside the list shows nothing. In mode 1 the
// edits are locked or unlocked for the part as RefreshSettingsLocks does.
void ShowComponentSettings(int mode, int index);
// Gives back the post of every dual-range meter whose "∧" is at no wire end, then locks or
// unlocks the selected part's edits by whether it is wired: a wired part keeps the edits that
// would move its terminals (a meter's or resistor's category; a source's category, poles and
// cell count; a diode's poles) grey. Every other edit, and all of them with no part selected,
// is enabled.
void RefreshSettingsLocks();
// Empties the edits and the description, removes the visibility mark's picture, makes
// ResistanceEdit's text black, puts the default captions back and unlocks the edits.
void ClearSettingsGroup();

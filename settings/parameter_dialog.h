// The parameter dialog: edits one value of the selected part of the experiment.
//
// A double-click on an edit box of the settings group opens the editor for that box (a locked,
// disabled box gets no double-click). What each box edits depends on the part's kind
// (ParameterEditModeFor); a value box of a part whose values are hidden opens nothing. The
// resistance of a resistance box is set in ResistanceBoxWindow instead, and the contact box of
// a power source or diode turns its poles round without a dialog.
//
// ParameterDialog (modal) shows the mode as its title, a prompt, and either ParameterInputEdit
// (a value or a name) or ParameterChoiceCombo (the category choices), with OK and Cancel (the
// window's default and cancel buttons: Enter confirms, Esc cancels, as the buttons do). An
// entry the mode cannot take is refused with a message box: the record stays unchanged, the
// input box is emptied and keeps the focus, and the dialog stays open. On a wired part every
// change that would move a terminal away from its wire is such an entry: a meter's type, a
// source's type and cell count, a resistor's style; the poles of a wired source or diode are
// not turned round either (a message says why).
#pragma once
#include <vector>

#include "platform/text.h"
#include "platform/units.h"

// The settings group's edit boxes.
enum class SettingsField { Name, Category, Voltage, Resistance, Contact, RatedVoltage, RatedCurrent };

// Edit modes (ParameterEditMode).
inline constexpr const char* kModeRename = "修改名称";
inline constexpr const char* kModeCategory = "修改类别";
inline constexpr const char* kModeSourceVoltage = "修改电源电压";
inline constexpr const char* kModeDryCells = "修改干电池数";
inline constexpr const char* kModeAccumulators = "修改蓄电池数";
inline constexpr const char* kModeSourceResistance = "修改电源内阻";
inline constexpr const char* kModeResistance = "修改电阻值";
inline constexpr const char* kModeLampBaseResistance = "修改变阻电灯基础阻值";
inline constexpr const char* kModeAmmeterResistance = "修改电流表内阻";
inline constexpr const char* kModeVoltmeterResistance = "修改电压表内阻";
inline constexpr const char* kModeContact = "修改触点位置";
inline constexpr const char* kModeRatedVoltage = "修改额定电压";
inline constexpr const char* kModeRatedCurrent = "修改额定电流";
inline constexpr const char* kModeRatedPower = "修改额定功率";
inline constexpr const char* kModeWireDiameter = "修改金属丝直径";
inline constexpr const char* kModeWireLength = "修改金属丝长度";
// Not a dialog: what the contact box does for a power source or a diode.
inline constexpr const char* kModePolarity = "切换极性";
// Not a dialog: the resistance box's value is set in its own window.
inline constexpr const char* kModeResistanceBox = "电阻箱面板";

// Messages.
inline constexpr const char* kZeroRefusedText = "参数值不能为零，请重新输入。";
inline constexpr const char* kZeroRefusedTitle = "提示：";

// Unit numbers while ParameterDialog is loaded (0 otherwise).
struct ParameterDialogUnits {
  int window = 0;
  int promptLabel = 0;   // ParameterPromptLabel
  int inputEdit = 0;     // ParameterInputEdit
  int choiceCombo = 0;   // ParameterChoiceCombo
  int okButton = 0;      // ParameterOkButton
  int cancelButton = 0;  // ParameterCancelButton
};
ParameterDialogUnits& ParameterDialog();
WindowDefinition ParameterDialogDefinition();

// What editing this box of this part does: a mode above, or the empty text for nothing.
Text ParameterEditModeFor(const Text& kind, const Text& name, int state, SettingsField field);
// The category choices of a kind (empty when the kind has none) and the one the part is in
// (0-based, -1 for none).
std::vector<Text> CategoryChoices(const Text& kind);
int CurrentCategoryChoice(const Text& kind, int state, double voltage);

// Opens the editor for a box of the selected part (mode 1, the experiment): the dialog, the
// resistance-box window, or the polarity switch. Nothing without a selected part.
void OpenParameterEditor(SettingsField field);

// Applies an entry of the current ParameterEditMode to experiment part `index` (1-based), as
// the OK button does, minus the dialog: empty refusalText and refusalTitle when the entry was
// taken, else the message and title to show (nothing changed).
void ApplyParameterEntry(int index, const Text& entry, int choice, Text& refusalText, Text& refusalTitle);

// Turns experiment meter `index` from single into dual range or back, as a double-click on
// the canvas does: "理想" name, needle at zero, no post in use, the kind's default range, values
// shown; the close-up of a meter made single-range is closed. False for another kind. A
// meter's name never becomes one in use: when "理想" and its name less every "理想" is taken
// (only a document can bring that about), it takes its kind's next free serial, as setting a
// meter's resistance does.
bool ConvertMeterRange(int index);
// Moves the clips of test stand `index` so that they clamp `lengthCm` (0..kMaxWireLength),
// keeping the left clip where it can stay; the clips' wires follow and probes on a moved clip
// are lifted. Sets the length and the wire's resistance.
void SetTestStandLength(int index, double lengthCm);
// The longest wire the bench clamps: clips at 13 and 525.
inline constexpr double kMaxWireLength = 82.4;
// Puts the wires and probes of a wired dual-range meter's "∧" on the post of the other range
// (1 the middle, low-range post; 2 the right, high-range post) and sets the range.
void MoveDualMeterPost(int index, int post);

// Renames experiment part `index` and every wire end, close-up and box window naming it.
void RenameComponent(int index, const Text& newName);
// Turns the poles of a power source or diode round (state2 0 <-> 1) and redraws.
void TogglePolarity(int index);
// Hides or shows the part's values in the settings group.
void ToggleParametersHidden(int index);

// Gives the settings group's edit boxes, ParameterVisibilityMark and HintBox of MainWindow's
// definition their handlers here.
void AttachParameterEditorHandlers(std::vector<UnitDefinition>& units);

// Handlers.
void OnParameterDialogCreated();
void OnParameterOkButtonClicked();
void OnParameterCancelButtonClicked();
void OnNameEditDoubleClicked(int x, int y);
void OnCategoryEditDoubleClicked(int x, int y);
void OnVoltageEditDoubleClicked(int x, int y);
void OnResistanceEditDoubleClicked(int x, int y);
void OnContactEditDoubleClicked(int x, int y);
void OnRatedVoltageEditDoubleClicked(int x, int y);
void OnRatedCurrentEditDoubleClicked(int x, int y);
void OnParameterVisibilityMarkLeftPressed(int x, int y);
void OnHintBoxDoubleClicked(int x, int y);

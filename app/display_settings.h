// The display settings kept between runs (wire thickness, part labels, the short-circuit hint,
// meter zeroing) and their menu items.
//
// Stored as text values under kSettingsKey: "DXCX" the wire thickness "3".."6" (anything else,
// the empty value included, gives 4); "XSYJBQ", "BXSZH" and "SDTL" hold "1" or "0" for
// ShowPartLabels, ShortHintTextOnly and ManualZeroing (anything but "1" gives 0).
#pragma once
#include "platform/file_errors.h"
#include "platform/text.h"

inline constexpr const char* kWireThicknessSetting = "DXCX";
inline constexpr const char* kShowPartLabelsSetting = "XSYJBQ";
inline constexpr const char* kShortHintSetting = "BXSZH";
inline constexpr const char* kManualZeroingSetting = "SDTL";

// Reads the four settings into WireThickness, ShowPartLabels, ShortHintTextOnly and
// ManualZeroing, and checks the menu items that show them.
void ReadDisplaySettings();
// Checks each group's menu item for the current values and unchecks the others.
void ShowDisplaySettingsInMenus();

// The message telling that the settings file could not be written, with the cause (errno).
// Shown once a run, at the first choice that could not be stored.
Text SettingsWriteFailureMessage(int error);
// The message telling that the stored settings could not be read (a settings folder that is not
// the user's own, a file there that cannot be read, one a save cut short left unfinished), with
// the cause and, where the values were read from the copy that save left, the copy, and
// TellUnreadDisplaySettings that shows it at start-up. It counts as the run's one telling: the
// writes that fail for the same cause afterwards are not told again.
Text SettingsReadFailureMessage(const FileResult& read);
void TellUnreadDisplaySettings();

// Menu handlers: set, check, persist, redraw without readings.
void OnShowComponentLabelsMenuItemSelected();
void OnHideComponentLabelsMenuItemSelected();
void OnTextOnlyHintMenuItemSelected();
void OnTextAndFireHintMenuItemSelected();
void OnWireThickness6MenuItemSelected();
void OnWireThickness5MenuItemSelected();
void OnWireThickness4MenuItemSelected();
void OnWireThickness3MenuItemSelected();
// Manual zeroing: the close-ups get their zero screws. Pre-zeroed: every galvanometer and
// dual-range meter goes back to true zero (230.8, screw frame 1) and the screws go away.
void OnManualZeroingMenuItemSelected();
void OnPreZeroedMenuItemSelected();

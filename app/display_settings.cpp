/*
 * Keeps the display settings in ProgramState, mirrors them in the main menus' check marks and
 * stores them through the settings store. Each menu handler follows one order: change State, check
 * the menus, store the value, then redraw the experiment with argument 0. The two zeroing handlers
 * then also fit the meter close-ups. State().SettingsFailureReported is shared by the read and the
 * write failure paths, so whichever message is shown first silences both for the rest of the run.
 */
#include "app/display_settings.h"

#include "app/menus.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/units.h"
#include "render/experiment_drawing.h"
#include "render/instrument_windows.h"

namespace {

int ReadFlag(const char* name) { return ReadSetting(kSettingsKey, name) == "1" ? 1 : 0; }

// The choice holds for this run whatever happens to the file. A file that cannot be written is
// told once: the next choices would only repeat it, and each is written again with the next.
void StoreSetting(const char* name, const Text& value) {
  const FileResult written = WriteSetting(kSettingsKey, name, value);
  if (written || State().SettingsFailureReported != 0) return;
  State().SettingsFailureReported = 1;
  ShowMessageBox(SettingsWriteFailureMessage(written.error), "提示", kMessageOk | kMessageIconWarning);
}

void WriteFlag(const char* name, int value) { StoreSetting(name, value == 1 ? "1" : "0"); }

void Check(int unit, bool checked) {
  // A menu item numbered 0 or no longer alive is skipped rather than touched.
  if (unit != 0 && IsUnitAlive(unit)) SetMenuItemChecked(unit, checked);
}

void SetWireThickness(int thickness) {
  State().WireThickness = thickness;
  // The menus are checked before the value is stored, so the check marks follow the choice even
  // when the write fails and its message box is shown.
  ShowDisplaySettingsInMenus();
  StoreSetting(kWireThicknessSetting, std::to_string(thickness));
  RedrawExperiment(0);
}

void SetShowPartLabels(int value) {
  State().ShowPartLabels = value;
  ShowDisplaySettingsInMenus();
  WriteFlag(kShowPartLabelsSetting, value);
  RedrawExperiment(0);
}

void SetShortHintTextOnly(int value) {
  State().ShortHintTextOnly = value;
  ShowDisplaySettingsInMenus();
  WriteFlag(kShortHintSetting, value);
  RedrawExperiment(0);
}

}  // namespace

Text SettingsWriteFailureMessage(int error) {
  return "无法保存显示设置：" + PathForDisplay(SettingsFilePath()) + "\r\n" + FileErrorText(error) +
         "\r\n所选的设置在本次运行中仍然有效，但可能不会保留到下次启动。本次运行中不再提示。";
}

Text SettingsReadFailureMessage(const FileResult& read) {
  const Text told = "无法读取显示设置：" + PathForDisplay(SettingsFilePath()) + "\r\n" + FileErrorText(read.error);
  // A kept copy wins over the unfinished-file case: the message then names the copy the values
  // were read from.
  if (!read.keptCopy.empty())
    return told + "\r\n本次运行使用它保存前的显示设置，取自旁边的副本：\r\n" + PathForDisplay(read.keptCopy) +
           "\r\n下次更改显示设置时，设置会完整地写回这个文件，副本随后删除。本次运行中不再提示。";
  // Without a copy, an unfinished file gets its own wording because the next change rewrites it
  // whole; any other error warns that choices may not last past this run.
  if (read.error == kErrorUnfinishedFile)
    return told + "\r\n本次运行使用默认的显示设置；下次更改显示设置时，设置会完整地写回这个文件。本次运行中不再提示。";
  return told + "\r\n本次运行使用默认的显示设置，所选的设置可能不会保留到下次启动。本次运行中不再提示。";
}

void TellUnreadDisplaySettings() {
  const FileResult read = SettingsReadResult();
  // A good read shows nothing, and so does any failure already told by StoreSetting.
  if (read || State().SettingsFailureReported != 0) return;
  State().SettingsFailureReported = 1;
  ShowMessageBox(SettingsReadFailureMessage(read), "提示", kMessageOk | kMessageIconWarning);
}

void ReadDisplaySettings() {
  ProgramState& s = State();
  const Text thickness = ReadSetting(kSettingsKey, kWireThicknessSetting);
  // Only "3", "5" and "6" are taken from the store, turned into a number by subtracting '0' from
  // the single digit ("5" gives 5); "4" and every other text fall to the default 4.
  s.WireThickness = (thickness == "3" || thickness == "5" || thickness == "6") ? thickness[0] - '0' : 4;
  s.ShowPartLabels = ReadFlag(kShowPartLabelsSetting);
  s.ShortHintTextOnly = ReadFlag(kShortHintSetting);
  s.ManualZeroing = ReadFlag(kManualZeroingSetting);
  // Nothing is written back here, so an unknown stored value stays in the file until a menu choice
  // replaces it.
  ShowDisplaySettingsInMenus();
}

void ShowDisplaySettingsInMenus() {
  const ProgramState& s = State();
  const MainMenuUnits& m = MainMenus();
  Check(m.showLabels, s.ShowPartLabels == 1);
  // Each pair is set from one test and its negation, so one item of each pair is always checked;
  // each thickness item tests its own value, so one is checked while WireThickness is 3 to 6.
  Check(m.hideLabels, s.ShowPartLabels != 1);
  Check(m.textOnlyHint, s.ShortHintTextOnly == 1);
  Check(m.textAndFireHint, s.ShortHintTextOnly != 1);
  Check(m.thickness6, s.WireThickness == 6);
  Check(m.thickness5, s.WireThickness == 5);
  Check(m.thickness4, s.WireThickness == 4);
  Check(m.thickness3, s.WireThickness == 3);
  Check(m.manualZeroing, s.ManualZeroing == 1);
  Check(m.preZeroed, s.ManualZeroing != 1);
}

void OnShowComponentLabelsMenuItemSelected() { SetShowPartLabels(1); }
void OnHideComponentLabelsMenuItemSelected() { SetShowPartLabels(0); }
void OnTextOnlyHintMenuItemSelected() { SetShortHintTextOnly(1); }
void OnTextAndFireHintMenuItemSelected() { SetShortHintTextOnly(0); }
void OnWireThickness6MenuItemSelected() { SetWireThickness(6); }
void OnWireThickness5MenuItemSelected() { SetWireThickness(5); }
void OnWireThickness4MenuItemSelected() { SetWireThickness(4); }
void OnWireThickness3MenuItemSelected() { SetWireThickness(3); }

void OnManualZeroingMenuItemSelected() {
  State().ManualZeroing = 1;
  ShowDisplaySettingsInMenus();
  WriteFlag(kManualZeroingSetting, 1);
  RedrawExperiment(0);
  FitMeterCloseUpsToZeroing();
}

void OnPreZeroedMenuItemSelected() {
  ProgramState& s = State();
  s.ManualZeroing = 0;
  ShowDisplaySettingsInMenus();
  WriteFlag(kManualZeroingSetting, 0);
  // Only galvanometers and the two dual-range meter kinds are reset; every other part keeps its
  // voltage and state2.
  for (Component& p : s.Experiment.EditParts()) {
    if (p.kind != kKindGalvanometer && p.kind != kKindDualAmmeter && p.kind != kKindDualVoltmeter) continue;
    p.voltage = 230.8;
    p.state2 = 1;
  }
  // The meters are reset before the redraw, so the first drawing after leaving manual zeroing
  // already shows them at zero.
  RedrawExperiment(0);
  FitMeterCloseUpsToZeroing();
}

/*
 * Builds the toolbox and parts-box controls and keeps the current tool, the canvas and colour-bar
 * pointers, the radio checks and the hint text in step. AppendToolboxUnits and ColourBarUnit
 * describe the units, pointing each id at a field of the Toolbox() record, and later calls skip
 * any of those fields still 0. The tool handlers and ChooseSlot set State().CurrentTool, then
 * pointers and hint. Each slot shows the caption picked by ToolboxPage (0 or 3) plus its number.
 * The colour bar sets the wire colour and can switch to recolouring wires.
 */
#include "editor/toolbox.h"

#include "assets/assets.h"
#include "app/main_window.h"
#include "editor/canvas_editing.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "render/experiment_drawing.h"
#include "render/reading_texts.h"

// Hint-box texts for the select, delete and wire tools and for the colour bar with and without the
// wire tool checked. Each \r\n starts a second line.
const char* const kSelectToolHint =
    "选择工具用途：用于在实验区选择元件、操作元件、移动元件或导线及实验区等。\r\n"
    "快速切换到选择工具：在实验区空白处右击鼠标可切换到选择工具并同时终止放置元件、连导线、删除等状态。";
const char* const kDeleteToolHint =
    "删除工具用法：点击工具箱中的删除工具，在某元件上点击，可删除此元件及与之相连的导线。在导线上点击则只删除该导线。\r\n"
    "取消删除工具：在实验区空白处右击鼠标可切换到选择工具。";
const char* const kWireToolHint =
    "连接导线：点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击完成导线连接。在连线途中单击空白区可生成游离导线。\r\n"
    "取消连接：在连线途中右击鼠标可取消连线，非连线时右击鼠标可切换到选择工具。   导线颜色：连线前先点击右下角彩条可预设导线颜色。";
const char* const kColourBarWireHint =
    "导线工具选中状态下点击右下角彩条可画相应色彩导线。导线工具未选中状态下点击彩条再点击现有导线可修改此导线颜色。";
const char* const kColourBarBrushHint =
    "颜料刷子用法：导线工具未选中状态下用刷子尖点击彩条取色，再用颜料刷子点击现有的导线可更改导线的色彩。\r\n"
    "取消颜料刷子：在实验区右击鼠标可切换到选择工具。";
// One record for the whole program, built on first use; its unit fields stay 0 until the units
// exist.
ToolboxUnits& Toolbox() {
  static ToolboxUnits units;
  return units;
}

namespace {

// A 0 unit is skipped. CrossHair and Hand are stock pointers, while Brush and Eraser load a cursor
// from entry 1 of their asset table.
void ApplyPointer(int unit, ToolPointer pointer) {
  if (unit == 0) return;
  switch (pointer) {
    case ToolPointer::CrossHair:
      SetUnitMousePointer(unit, kPointerCrossHair);
      break;
    case ToolPointer::Hand:
      SetUnitMousePointer(unit, kPointerHand);
      break;
    case ToolPointer::Brush:
      SetUnitCursor(unit, AssetBytes(AssetTable::BrushCursor, 1));
      break;
    case ToolPointer::Eraser:
      SetUnitCursor(unit, AssetBytes(AssetTable::EraserCursor, 1));
      break;
  }
}

void Check(int unit, bool checked) {
  if (unit != 0) SetRadioChecked(unit, checked);
}

// Unchecks select, delete, wire and the slots, except the slot `keepSlot` (1..14, 0 none).
void UncheckToolButtons(bool select, bool erase, bool wire, int keepSlot) {
  // Callers pass false for a button they have just checked, so only its rivals are cleared.
  ToolboxUnits& t = Toolbox();
  if (select) Check(t.selectTool, false);
  if (erase) Check(t.deleteTool, false);
  if (wire) Check(t.wireTool, false);
  for (int k = 1; k <= 14; ++k)
    if (k != keepSlot) Check(t.slots[k - 1], false);
}

// The slot maps to the 1-based entry ToolboxPage + slot, so on page 3 slot 2 picks
// ToolboxKindNames[4], the fifth name. An entry past the list leaves CurrentTool unchanged, yet
// the placement pointers and hint are still applied.
void ChooseSlot(int slot) {
  ProgramState& s = State();
  const int entry = s.ToolboxPage + slot;
  if (entry >= 1 && entry <= static_cast<int>(s.ToolboxKindNames.size())) s.CurrentTool = s.ToolboxKindNames[entry - 1];
  ApplyPlacementToolCursor();
}

UnitDefinition Label(const char* name, int left, int top, int width, int height, const char* caption,
                     int* id) {
  UnitDefinition d;
  d.name = name;
  d.kind = UnitKind::Label;
  d.left = left;
  d.top = top;
  d.width = width;
  d.height = height;
  d.text = caption;
  d.id = id;
  return d;
}

// Every radio is 77 by 24, the same as the 24-pixel slot spacing, so the slots stack without gaps.
UnitDefinition Radio(const char* name, int left, int top, const char* tag, int* id, void (*clicked)(),
                     void (*moved)(int, int)) {
  UnitDefinition d;
  d.name = name;
  d.kind = UnitKind::RadioButton;
  d.left = left;
  d.top = top;
  d.width = 77;
  d.height = 24;
  d.tag = tag;
  d.id = id;
  d.on.clicked = clicked;
  d.on.mouseMoved = moved;
  return d;
}

struct SlotButton {
  const char* name;
  void (*clicked)();
  void (*moved)(int, int);  // only ten of the fourteen cancel gestures
};

// Index k-1 is slot k. The ChooseSlot numbers in the click handlers and the tags below follow the
// same order.
const SlotButton kSlotButtons[14] = {
    {"PowerSourceButton", OnPowerSourceButtonClicked, OnPowerSourceButtonMouseMoved},
    {"SwitchButton", OnSwitchButtonClicked, OnSwitchButtonMouseMoved},
    {"DoubleThrowSwitchButton", OnDoubleThrowSwitchButtonClicked, nullptr},
    {"LampButton", OnLampButtonClicked, OnLampButtonMouseMoved},
    {"BellButton", OnBellButtonClicked, nullptr},
    {"ResistorButton", OnResistorButtonClicked, OnResistorButtonMouseMoved},
    {"ResistanceBoxButton", OnResistanceBoxButtonClicked, OnResistanceBoxButtonMouseMoved},
    {"RheostatButton", OnRheostatButtonClicked, OnRheostatButtonMouseMoved},
    {"MotorButton", OnMotorButtonClicked, OnMotorButtonMouseMoved},
    {"GalvanometerButton", OnGalvanometerButtonClicked, OnGalvanometerButtonMouseMoved},
    {"AmmeterButton", OnAmmeterButtonClicked, OnAmmeterButtonMouseMoved},
    {"VoltmeterButton", OnVoltmeterButtonClicked, OnVoltmeterButtonMouseMoved},
    {"MultimeterButton", OnMultimeterButtonClicked, nullptr},
    {"DiodeButton", OnDiodeButtonClicked, nullptr},
};

// ShowToolboxPage finds each slot's unit in the window by these tags.
const char* const kSlotTags[14] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};

}  // namespace

void AppendToolboxUnits(std::vector<UnitDefinition>& units) {
  ToolboxUnits& t = Toolbox();
  // Radio buttons first: windowed controls lie above the labels behind them anyway, and the
  // title labels are defined before the back labels so they lie on top.
  units.push_back(Radio("SelectToolButton", 5, 98, "", &t.selectTool, OnSelectToolButtonClicked,
                        OnSelectToolButtonMouseMoved));
  units.push_back(Radio("DeleteToolButton", 5, 122, "", &t.deleteTool, OnDeleteToolButtonClicked,
                        OnDeleteToolButtonMouseMoved));
  units.push_back(Radio("WireToolButton", 5, 146, "", &t.wireTool, SelectWireTool, OnWireToolButtonMouseMoved));
  // Slot k sits at y = 220 + 24(k-1): slot 1 at 220 and slot 14 at 532, inside the parts back
  // label that spans 192 to 564.
  for (int k = 1; k <= 14; ++k) {
    const SlotButton& b = kSlotButtons[k - 1];
    units.push_back(Radio(b.name, 5, 220 + 24 * (k - 1), kSlotTags[k - 1], &t.slots[k - 1], b.clicked, b.moved));
  }
  // This 30-by-2 strip shows the current wire colour, and pressing it selects the wire tool.
  UnitDefinition strip = Label("WireColourStrip", 14, 156, 30, 2, "", &t.wireColourStrip);
  strip.on.leftPressed = OnWireColourStripLeftPressed;
  units.push_back(strip);
  UnitDefinition toggle = Label("PartsBoxPageToggle", 62, 194, 23, 24, "", &t.pageToggle);
  toggle.on.leftPressed = OnPartsBoxPageToggleLeftPressed;
  units.push_back(toggle);
  UnitDefinition title = Label("ToolboxTitleLabel", 8, 70, 72, 24, "工具箱", &t.titleLabel);
  title.on.mouseMoved = OnToolboxTitleLabelMouseMoved;
  units.push_back(title);
  UnitDefinition partsTitle = Label("PartsBoxTitleLabel", 4, 193, 75, 24, "\r\n元件箱", &t.partsTitleLabel);
  partsTitle.on.mouseMoved = OnPartsBoxTitleLabelMouseMoved;
  units.push_back(partsTitle);
  UnitDefinition back = Label("ToolboxBackLabel", 0, 69, 85, 109, "", &t.backLabel);
  back.on.mouseMoved = OnToolboxBackLabelMouseMoved;
  units.push_back(back);
  UnitDefinition partsBack = Label("PartsBoxBackLabel", 0, 192, 87, 372, "", &t.partsBackLabel);
  partsBack.on.mouseMoved = OnPartsBoxBackLabelMouseMoved;
  units.push_back(partsBack);
}

// The colour bar is a picture box at (0, 482) in the group named groupName. Its id goes to
// Toolbox().colourBar so the pointer and picture calls can reach it.
UnitDefinition ColourBarUnit(const Text& groupName) {
  UnitDefinition d;
  d.name = "ColourBar";
  d.kind = UnitKind::PictureBox;
  d.left = 0;
  d.top = 482;
  d.width = 130;
  d.height = 24;
  d.parent = groupName;
  d.id = &Toolbox().colourBar;
  d.on.leftPressed = OnColourBarLeftPressed;
  d.on.mouseMoved = OnColourBarMouseMoved;
  return d;
}

int DisplayCanvasUnit() { return MainWindow().displayCanvas; }

// Both setters go through ApplyPointer, so they do nothing while their unit is 0.
void SetCanvasPointer(ToolPointer pointer) { ApplyPointer(DisplayCanvasUnit(), pointer); }
void SetColourBarPointer(ToolPointer pointer) { ApplyPointer(Toolbox().colourBar, pointer); }

// The select and delete handlers and SelectWireTool set CurrentTool, the pointers and the hint,
// but change no radio checks.
void OnSelectToolButtonClicked() {
  State().CurrentTool = kToolSelect;
  SetCanvasPointer(ToolPointer::Hand);
  SetColourBarPointer(ToolPointer::Brush);
  SetHintBoxText(kSelectToolHint);
}

void OnDeleteToolButtonClicked() {
  State().CurrentTool = kToolDelete;
  SetCanvasPointer(ToolPointer::Eraser);
  SetColourBarPointer(ToolPointer::Brush);
  SetHintBoxText(kDeleteToolHint);
}

// This is also the wire radio's click handler. It is the only tool here that gives the colour bar
// a crosshair; the others give it the brush.
void SelectWireTool() {
  State().CurrentTool = kToolWire;
  SetCanvasPointer(ToolPointer::CrossHair);
  SetColourBarPointer(ToolPointer::CrossHair);
  SetHintBoxText(kWireToolHint);
}

void ApplyPlacementToolCursor() {
  SetHintBoxText(State().DefaultPlacementHint);
  SetColourBarPointer(ToolPointer::Brush);
  SetCanvasPointer(ToolPointer::CrossHair);
}

void OnPowerSourceButtonClicked() { ChooseSlot(1); }
void OnSwitchButtonClicked() { ChooseSlot(2); }
void OnDoubleThrowSwitchButtonClicked() { ChooseSlot(3); }
void OnLampButtonClicked() { ChooseSlot(4); }
void OnBellButtonClicked() { ChooseSlot(5); }
void OnResistorButtonClicked() { ChooseSlot(6); }
void OnResistanceBoxButtonClicked() { ChooseSlot(7); }
void OnRheostatButtonClicked() { ChooseSlot(8); }
void OnMotorButtonClicked() { ChooseSlot(9); }
void OnGalvanometerButtonClicked() { ChooseSlot(10); }
void OnAmmeterButtonClicked() { ChooseSlot(11); }
void OnVoltmeterButtonClicked() { ChooseSlot(12); }
void OnMultimeterButtonClicked() { ChooseSlot(13); }
void OnDiodeButtonClicked() { ChooseSlot(14); }

// The wire radio is checked first, then select, delete and every slot are cleared, so only the
// wire tool stays checked.
void OnWireColourStripLeftPressed(int, int) {
  Check(Toolbox().wireTool, true);
  UncheckToolButtons(true, true, false, 0);
  SelectWireTool();
}

// Called by the page toggle. The select tool becomes current and checked, delete, wire and all
// slots are cleared, and the hint is the circuit hint filtered by CircuitHintsHidden.
void SelectMainSelectTool() {
  ProgramState& s = State();
  SetCanvasPointer(ToolPointer::Hand);
  SetColourBarPointer(ToolPointer::Brush);
  Check(Toolbox().selectTool, true);
  s.CurrentTool = kToolSelect;
  UncheckToolButtons(false, true, true, 0);
  SetHintBoxText(FilterCircuitHint(s.CircuitHintsHidden, s.CircuitHintText));
}

// Page 0 shows the first arrow picture; any other page shows the second.
void ShowPageArrow(int page) {
  const int unit = Toolbox().pageToggle;
  if (unit != 0) SetLabelPicture(unit, State().PageArrowPictures[page == 0 ? 0 : 1]);
}

void ResetToolbox() {
  ProgramState& s = State();
  ShowPageArrow(0);
  s.ToolboxPage = 0;
  // ShowToolboxPage reads ToolboxPage, so the page has to be reset before this call.
  ShowToolboxPage();
  SetCanvasPointer(ToolPointer::CrossHair);
  SetColourBarPointer(ToolPointer::Brush);
  // CurrentTool holds a part kind here, as after ChooseSlot, rather than a tool constant.
  s.CurrentTool = kKindPowerSource;
  Check(Toolbox().slots[0], true);
  UncheckToolButtons(true, true, true, 1);
  SetHintBoxText(s.DefaultPlacementHint);
}

void ShowToolboxPage() {
  const ProgramState& s = State();
  // Slots are found by tag in the window that holds the select tool, so nothing is shown before
  // that unit exists.
  const int window = WindowOfUnit(Toolbox().selectTool);
  if (window == 0) return;
  for (int t = 1; t <= 14; ++t) {
    const int unit = FindUnitByTag(window, kSlotTags[t - 1]);
    // Slot t shows caption picture ToolboxPage + t, so on page 3 slot 1 shows the fourth. A slot
    // whose entry is past the list keeps its old picture.
    const int entry = s.ToolboxPage + t;
    if (unit != 0 && entry >= 1 && entry <= static_cast<int>(s.ToolboxCaptionPictures.size()))
      SetLabelPicture(unit, s.ToolboxCaptionPictures[entry - 1]);
  }
}

// Startup counterpart of ResetToolbox. It loads the button, colour-bar and strip pictures, then
// sets page 0 and the power-source tool and checks slot 1 without clearing the other buttons.
void ApplyStartUpTool() {
  ProgramState& s = State();
  ToolboxUnits& t = Toolbox();
  // Pictures kept with the window in the form: the three tool buttons and the colour strip.
  if (t.selectTool != 0) SetLabelPicture(t.selectTool, AssetBytes(AssetTable::ToolButtonPictures, 1));
  if (t.deleteTool != 0) SetLabelPicture(t.deleteTool, AssetBytes(AssetTable::ToolButtonPictures, 2));
  if (t.wireTool != 0) SetLabelPicture(t.wireTool, AssetBytes(AssetTable::ToolButtonPictures, 3));
  if (t.colourBar != 0) CanvasBackPicture(UnitCanvas(t.colourBar), AssetBytes(AssetTable::ColourBar, 1));
  if (t.wireColourStrip != 0) SetUnitBackColour(t.wireColourStrip, s.WireColour);
  s.ToolboxPage = 0;
  ShowToolboxPage();
  ShowPageArrow(0);
  Check(t.slots[0], true);
  s.CurrentTool = kKindPowerSource;
  // The pointers the power-source tool has everywhere else (ResetToolbox).
  SetCanvasPointer(ToolPointer::CrossHair);
  SetColourBarPointer(ToolPointer::Brush);
}

void OnPartsBoxPageToggleLeftPressed(int, int) {
  ProgramState& s = State();
  if (DisplayCanvasUnit() != 0) SetFocusToUnit(DisplayCanvasUnit());
  SelectMainSelectTool();
  if (s.ToolboxPage == 0) {
    // Page 3 shifts every slot by three entries, for both its caption and the kind it picks.
    s.ToolboxPage = 3;
    ShowPageArrow(3);
  } else {
    s.ToolboxPage = 0;
    ShowPageArrow(0);
  }
  ShowToolboxPage();
}

void OnColourBarLeftPressed(int, int) {
  ProgramState& s = State();
  ToolboxUnits& t = Toolbox();
  // The colour is read from the screen under the pointer, so it is whatever the bar's picture
  // shows where it was pressed.
  s.WireColour = ScreenColourUnderCursor();
  if (t.wireColourStrip != 0) SetUnitBackColour(t.wireColourStrip, s.WireColour);
  const bool wireChecked = t.wireTool != 0 && RadioChecked(t.wireTool);
  // With the wire tool checked, only the colour changes, for wires drawn next. Otherwise, if wires
  // exist, the brush becomes the recolour tool and every tool button and slot is cleared. With no
  // wires the tool stays as it was.
  if (!wireChecked && !s.Experiment.Wires().empty()) {
    s.CurrentTool = kToolRecolour;
    SetCanvasPointer(ToolPointer::Brush);
    UncheckToolButtons(true, true, true, 0);
  }
}

void OnColourBarMouseMoved(int, int) {
  const int wire = Toolbox().wireTool;
  // The hint follows the same wire-tool check as the press handler.
  SetHintBoxText(wire != 0 && RadioChecked(wire) ? kColourBarWireHint : kColourBarBrushHint);
}

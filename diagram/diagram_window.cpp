/*
 * Defines the simplified-diagram window and handlers that keep the program state's diagram fields
 * in step with it. OpenSimplifiedDiagram records the source, then either loads the window or
 * regenerates the open one. The created handler loads the symbol pictures and generates the
 * diagram, and refresh and the direction combo regenerate it. The moved handler tracks minimising
 * so the stored picture can be put back. Closing clears the open flag, the picture, the cases and
 * the symbol pictures.
 */
#include "diagram/diagram_window.h"

#include "app/canvas_picture.h"
#include "assets/assets.h"
#include "diagram/generator.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/picture.h"

namespace {

UnitDefinition Unit(const char* name, const char* tag, UnitKind kind, int left, int top, int width, int height,
                    int* id) {
  UnitDefinition d;
  d.name = name;
  d.tag = tag;
  d.kind = kind;
  d.left = left;
  d.top = top;
  d.width = width;
  d.height = height;
  d.id = id;
  return d;
}

// GenerateSimplifiedDiagram returns 0 when it drew; on failure it closes the window itself, and
// the open flag becomes 0 to match.
void Regenerate() {
  ProgramState& s = State();
  s.DiagramWindowOpen = GenerateSimplifiedDiagram(s.DiagramSource) == 0 ? 1 : 0;
}

}  // namespace

DiagramWindowUnits& SimplifiedDiagramWindow() {
  static DiagramWindowUnits units;
  return units;
}

WindowDefinition SimplifiedDiagramWindowDefinition() {
  DiagramWindowUnits& m = SimplifiedDiagramWindow();
  WindowDefinition w;
  w.name = "SimplifiedDiagramWindow";
  w.title = "简化电路图";
  w.left = 50;
  w.top = 50;
  w.width = 447;
  w.height = 381;
  w.id = &m.window;
  w.on.created = OnSimplifiedDiagramWindowCreated;
  w.on.sizeChanged = OnSimplifiedDiagramWindowSizeChanged;
  w.on.moved = OnSimplifiedDiagramWindowMoved;
  w.on.closing = OnSimplifiedDiagramWindowClosing;
  auto& u = w.units;
  u.push_back(Unit("DiagramCanvas", "电路图画板", UnitKind::Canvas, 4, 4, 432, 304, &m.canvas));
  UnitDefinition label =
      Unit("PowerDirectionLabel", "电源方向标签", UnitKind::Label, 8, 318, 80, 24, &m.directionLabel);
  label.text = "电源正极指向：";
  u.push_back(label);
  UnitDefinition combo =
      Unit("PowerDirectionCombo", "电源方向组合框", UnitKind::ComboBox, 88, 320, 56, 20, &m.directionCombo);
  combo.items = {"左侧", "右侧"};
  combo.on.listItemSelected = OnPowerDirectionComboItemSelected;
  u.push_back(combo);
  UnitDefinition refresh = Unit("RefreshButton", "刷新按钮", UnitKind::Button, 268, 316, 64, 27, &m.refreshButton);
  refresh.text = "刷 新";
  refresh.on.clicked = OnRefreshButtonClicked;
  u.push_back(refresh);
  UnitDefinition save = Unit("SaveDiagramButton", "保存按钮", UnitKind::Button, 350, 316, 64, 27, &m.saveButton);
  save.text = "保 存";
  save.on.clicked = OnSaveDiagramButtonClicked;
  u.push_back(save);
  return w;
}

void OpenSimplifiedDiagram(int source) {
  ProgramState& s = State();
  DiagramWindowUnits& m = SimplifiedDiagramWindow();
  // Stored before loading, because the created handler reads it both to generate and to pick the
  // title.
  s.DiagramSource = source;
  // A window that is gone although the flag says open is loaded afresh.
  if (s.DiagramWindowOpen == 0 || m.window == 0 || !IsUnitAlive(m.window)) {
    LoadWindow(SimplifiedDiagramWindowDefinition(), 0, false);
    return;
  }
  if (WindowPlacement(m.window) == kPlacementMinimised) SetWindowPlacement(m.window, kPlacementNormal);
  SetForegroundWindow(GetWindowHandle(m.window));
  GenerateSimplifiedDiagram(s.DiagramSource);
}

void OnSimplifiedDiagramWindowCreated() {
  ProgramState& s = State();
  DiagramWindowUnits& m = SimplifiedDiagramWindow();
  s.DiagramSourcePlusSide = 0;
  // Slots 0 to 58 take asset entries 1 to 59; the closing handler unloads them.
  for (int i = 1; i <= 59; ++i)
    s.DiagramSymbolPictures[i - 1] = LoadPicture(AssetBytes(AssetTable::DiagramSymbolPictures, i));
  // Pixels per layout unit; the generator falls back to the same 96 by 56 when these are not
  // positive.
  s.DiagramCellWidth = 96;
  s.DiagramCellHeight = 56;
  SetComboCurrentItem(m.directionCombo, s.DiagramSourcePlusSide);
  Regenerate();
  // Any other source keeps the title from the definition.
  if (s.DiagramSource == 1) SetWindowTitle(m.window, "实物图生成简化电路图");
  else if (s.DiagramSource == 2) SetWindowTitle(m.window, "手绘图生成简化电路图");
}

void OnRefreshButtonClicked() { Regenerate(); }

void OnPowerDirectionComboItemSelected() {
  ProgramState& s = State();
  const int item = ComboCurrentItem(SimplifiedDiagramWindow().directionCombo);
  // Only items 0 and 1 change the side; any other index keeps it, but the diagram is still
  // regenerated.
  if (item == 0) s.DiagramSourcePlusSide = 0;
  else if (item == 1) s.DiagramSourcePlusSide = 1;
  Regenerate();
}

// Keeps the canvas 15 by 77 pixels smaller than the window, and the controls at a fixed distance
// from the bottom, the buttons also from the right. At 447 by 381 this gives a canvas of 432 by
// 304, with refresh at 268, 316 and save at 350, 316, as in the definition.
void OnSimplifiedDiagramWindowSizeChanged() {
  const DiagramWindowUnits& m = SimplifiedDiagramWindow();
  const int w = UnitWidth(m.window);
  const int h = UnitHeight(m.window);
  SetUnitWidth(m.canvas, w - 15);
  SetUnitHeight(m.canvas, h - 77);
  SetUnitTop(m.refreshButton, h - 65);
  SetUnitLeft(m.refreshButton, w - 179);
  SetUnitTop(m.saveButton, h - 65);
  SetUnitLeft(m.saveButton, w - 97);
  SetUnitTop(m.directionLabel, h - 63);
  SetUnitTop(m.directionCombo, h - 61);
}

void OnSimplifiedDiagramWindowMoved() {
  ProgramState& s = State();
  const DiagramWindowUnits& m = SimplifiedDiagramWindow();
  const int placement = WindowPlacement(m.window);
  // Coming back from a minimise puts the stored picture back as the canvas background; a move
  // while normal, with the flag clear, changes nothing.
  if (s.DiagramWindowMinimised == 1 && placement == kPlacementNormal) {
    CanvasBackPicture(UnitCanvas(m.canvas), s.DiagramPicture);
    s.DiagramWindowMinimised = 0;
  } else if (placement == kPlacementMinimised) {
    s.DiagramWindowMinimised = 1;
  }
}

void OnSaveDiagramButtonClicked() { SaveCanvasPicture(3); }

void OnSimplifiedDiagramWindowClosing() {
  ProgramState& s = State();
  s.DiagramWindowOpen = 0;
  s.DiagramPicture.clear();
  s.DiagramPartCases.clear();
  for (int& picture : s.DiagramSymbolPictures) {
    UnloadPicture(picture);
    picture = 0;
  }
}

// The toolbox beside the experiment canvas: select, delete and wire tools, the fourteen slot
// buttons over two pages of part kinds, the colour bar, and the routines that switch tools.
#pragma once
#include <array>
#include <vector>

#include "platform/text.h"
#include "platform/units.h"

// Unit numbers of the toolbox controls while MainWindow is loaded (0 otherwise).
struct ToolboxUnits {
  int titleLabel = 0;     // ToolboxTitleLabel "工具箱顶标签"
  int backLabel = 0;      // ToolboxBackLabel "工具箱底标签"
  int selectTool = 0;     // SelectToolButton "实物_选择"
  int deleteTool = 0;     // DeleteToolButton "实物_删除"
  int wireTool = 0;       // WireToolButton "实物_导线"
  int wireColourStrip = 0;  // WireColourStrip "实物导线标签"
  int partsTitleLabel = 0;  // PartsBoxTitleLabel "元件箱顶标签"
  int partsBackLabel = 0;   // PartsBoxBackLabel "元件箱底标签"
  int pageToggle = 0;       // PartsBoxPageToggle "实物上下标签"
  std::array<int, 14> slots{};  // slot buttons 1..14 (tags "1".."14")
  int colourBar = 0;        // ColourBar "实物彩条框", inside SettingsGroup
};
ToolboxUnits& Toolbox();

// Appends the toolbox controls (everything but ColourBar) to MainWindow's definition.
void AppendToolboxUnits(std::vector<UnitDefinition>& units);
// The ColourBar definition, placed inside the settings group named `groupName`.
UnitDefinition ColourBarUnit(const Text& groupName);

// Tool texts of CurrentTool.
inline constexpr const char* kToolSelect = "";
inline constexpr const char* kToolWire = "导线";
inline constexpr const char* kToolDelete = "删除元件及导线";
inline constexpr const char* kToolRecolour = "染色";

// The standard pointers the experiment canvas uses.
constexpr int kPointerCrossHair = 2;
constexpr int kPointerHand = 14;

// Hints the toolbox writes into HintBox.
extern const char* const kSelectToolHint;
extern const char* const kDeleteToolHint;
extern const char* const kWireToolHint;
extern const char* const kColourBarWireHint;
extern const char* const kColourBarBrushHint;

// Switches to the select tool from code (no redraw, no gesture state touched).
void SelectMainSelectTool();
// Page 0 and the power-source tool.
void ResetToolbox();
// Gives the fourteen slot buttons the pictures of the current page.
void ShowToolboxPage();
// Shows the page arrow of `page` (0 down, 3 up) on PartsBoxPageToggle.
void ShowPageArrow(int page);
// The start-up tool: page 0 captions and arrow, PowerSourceButton checked, CurrentTool "电源",
// the canvas pointer the cross-hair and ColourBar's the brush.
void ApplyStartUpTool();
void SelectWireTool();
void ApplyPlacementToolCursor();

// Pointer of DisplayCanvas and ColourBar: a standard pointer number, or the brush / eraser.
enum class ToolPointer { CrossHair, Hand, Brush, Eraser };
void SetCanvasPointer(ToolPointer pointer);
void SetColourBarPointer(ToolPointer pointer);

// Handlers.
void OnSelectToolButtonClicked();
void OnDeleteToolButtonClicked();
void OnPowerSourceButtonClicked();
void OnSwitchButtonClicked();
void OnDoubleThrowSwitchButtonClicked();
void OnLampButtonClicked();
void OnBellButtonClicked();
void OnResistorButtonClicked();
void OnResistanceBoxButtonClicked();
void OnRheostatButtonClicked();
void OnMotorButtonClicked();
void OnGalvanometerButtonClicked();
void OnAmmeterButtonClicked();
void OnVoltmeterButtonClicked();
void OnMultimeterButtonClicked();
void OnDiodeButtonClicked();
void OnWireColourStripLeftPressed(int x, int y);
void OnPartsBoxPageToggleLeftPressed(int x, int y);
void OnColourBarLeftPressed(int x, int y);
void OnColourBarMouseMoved(int x, int y);

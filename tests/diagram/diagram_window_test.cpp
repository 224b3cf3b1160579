// SimplifiedDiagramWindow driven through its events: opening from the experiment, the drawn
// diagram of series, parallel, bridge and rheostat circuits (pixel probes; each picture is also
// written to test_output/), the power direction, resizing, minimise and restore, the two
// refusals, closing and reopening, and saving the picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_window.h"
#include "diagram/diagram_window.h"
#include "diagram/generator.h"
#include "diagram_fixture.h"
#include "mesh_circuit.h"
#include "model/builder.h"
#include "platform/dialogs.h"
#include "platform/units.h"

namespace {

using testbuild::Connect;
using testbuild::Place;

class DiagramWindow : public DiagramCanvasTest {
 protected:
  void SetUp() override {
    ResetUnits();
    ResetDialogs();
    DiagramCanvasTest::SetUp();
    SetDiagramDrawingCanvas(nullptr);
    // The window loads its own symbols.
    for (int& picture : State().DiagramSymbolPictures) UnloadPicture(picture), picture = 0;
  }
  void TearDown() override {
    ResetUnits();
    DiagramCanvasTest::TearDown();
  }

  const DiagramWindowUnits& W() const { return SimplifiedDiagramWindow(); }
  // The opening command as the toolbar runs it: one event.
  void Open(int source = 1) {
    RunAsEvent([source] { OpenSimplifiedDiagram(source); });
  }
  // Makes the window's canvas the one the probes read.
  void Probe() { canvas = UnitCanvas(W().canvas); }
  bool Dot(int x, int y) const { return Black(x, y) && Black(x - 2, y) && Black(x + 2, y) && Black(x, y - 2); }

  void SeriesLampAndResistor() {
    Place(kKindPowerSource);
    Place(kKindLamp);
    Place(kKindResistor);
    Connect("电源1∧", "电灯1∧");
    Connect("电灯1∨", "电阻1∧");
    Connect("电阻1∨", "电源1∨");
  }
};

TEST_F(DiagramWindow, SeriesCircuitFromTheExperiment) {
  SeriesLampAndResistor();
  Open();
  ASSERT_NE(W().window, 0);
  EXPECT_TRUE(IsUnitAlive(W().window));
  EXPECT_EQ(State().DiagramWindowOpen, 1);
  EXPECT_EQ(WindowTitle(W().window), "实物图生成简化电路图");
  EXPECT_TRUE(UnitVisible(W().window));
  EXPECT_EQ(State().DiagramCellWidth, 96);
  EXPECT_EQ(State().DiagramCellHeight, 56);
  ASSERT_GE(State().DiagramPicture.size(), 2u);
  EXPECT_EQ(State().DiagramPicture[0], 'B');
  // The canvas follows the window: never smaller than the form.
  EXPECT_EQ(UnitWidth(W().canvas), UnitWidth(W().window) - 15);
  EXPECT_EQ(UnitHeight(W().canvas), UnitHeight(W().window) - 77);
  Probe();
  WriteBmp(canvas, "diagram_series.bmp");
  // Lamp and resistor side by side on the top wire (y 58), the source below (wire y 134).
  EXPECT_EQ(SymbolAt(61, 46, 8), 32);
  EXPECT_EQ(SymbolAt(157, 46, 8), 34);
  EXPECT_EQ(SymbolAt(109, 122), 1);
  // The return lines at both ends.
  for (int y : {58, 100, 134}) {
    EXPECT_TRUE(Black(30, y)) << y;
    EXPECT_TRUE(Black(222, y)) << y;
  }
  EXPECT_TRUE(White(226, 100));
}

TEST_F(DiagramWindow, ParallelBridgeAndRheostatCircuits) {
  Place(kKindPowerSource);
  Place(kKindLamp);
  Place(kKindResistor);
  Connect("电源1∧", "电灯1∧");
  Connect("电源1∧", "电阻1∧");
  Connect("电灯1∨", "电源1∨");
  Connect("电阻1∨", "电源1∨");
  Open();
  Probe();
  WriteBmp(canvas, "diagram_parallel.bmp");
  // The parallel pass lists the resistor first.
  EXPECT_EQ(SymbolAt(85, 46, 8), 34);
  EXPECT_EQ(SymbolAt(85, 102, 8), 32);
  EXPECT_TRUE(Dot(54, 86));
  EXPECT_TRUE(Dot(150, 86));
  EXPECT_TRUE(Black(54, 100));
  EXPECT_TRUE(Black(30, 150));
  EXPECT_TRUE(Black(174, 150));
  RunAsEvent([] { CloseWindow(SimplifiedDiagramWindow().window); });

  ResetProgramState();
  Place(kKindPowerSource);
  for (int i = 0; i < 5; ++i) Place(kKindResistor);
  Connect("电源1∧", "电阻1∧");
  Connect("电源1∧", "电阻2∧");
  Connect("电阻1∨", "电阻3∧");
  Connect("电阻1∨", "电阻4∧");
  Connect("电阻2∨", "电阻3∨");
  Connect("电阻2∨", "电阻5∧");
  Connect("电阻4∨", "电源1∨");
  Connect("电阻5∨", "电源1∨");
  Open();
  Probe();
  WriteBmp(canvas, "diagram_bridge.bmp");
  // The bridge in (30, 30), 384 by 168: its four junction dots.
  EXPECT_TRUE(Dot(54, 114));
  EXPECT_TRUE(Dot(390, 114));
  EXPECT_TRUE(Dot(174, 58));
  EXPECT_TRUE(Dot(270, 170));
  EXPECT_EQ(SymbolAt(85, 46, 8), 34);
  RunAsEvent([] { CloseWindow(SimplifiedDiagramWindow().window); });

  // A rheostat used as a variable resistor (slider and left end) in series with a lamp.
  ResetProgramState();
  Place(kKindPowerSource);
  Place(kKindRheostat);
  Place(kKindLamp);
  Connect("电源1∧", "变阻器1左∧");
  Connect("变阻器1右∧", "电灯1∧");
  Connect("电灯1∨", "电源1∨");
  Open();
  Probe();
  WriteBmp(canvas, "diagram_rheostat.bmp");
  EXPECT_EQ(State().DiagramWindowOpen, 1);
  EXPECT_EQ(SymbolAt(61, 46, 8), 44);
  EXPECT_EQ(SymbolAt(157, 46, 8), 32);
  RunAsEvent([] { CloseWindow(SimplifiedDiagramWindow().window); });

  // The same rheostat wired at all three ends as a potentiometer feeding the lamp.
  Connect("变阻器1右∨", "电源1∨");
  Open();
  Probe();
  WriteBmp(canvas, "diagram_potentiometer.bmp");
  EXPECT_EQ(State().DiagramWindowOpen, 1);
  EXPECT_GT(CountColour(0, 0, canvas.width, canvas.height, 0), 200);
  RunAsEvent([] { CloseWindow(SimplifiedDiagramWindow().window); });

  // Wired at all three ends, but the slider only to a bell that hangs: once the bell drops
  // out the rheostat is a whole winding in series with the lamp, its slider free.
  ResetProgramState();
  Place(kKindPowerSource);
  Place(kKindRheostat);
  Place(kKindLamp);
  Place(kKindBell);
  Connect("电源1∧", "变阻器1左∧");
  Connect("变阻器1右∨", "电灯1∧");
  Connect("电灯1∨", "电源1∨");
  Connect("变阻器1右∧", "电铃1∧");
  Open();
  Probe();
  WriteBmp(canvas, "diagram_rheostat_hanging_slider.bmp");
  EXPECT_EQ(State().DiagramWindowOpen, 1);
  EXPECT_EQ(SymbolAt(61, 46, 8), 36);
  EXPECT_EQ(SymbolAt(157, 46, 8), 32);
  EXPECT_EQ(SymbolAt(71, 220, 8), 33);  // the bell as floating piece 1
}

TEST_F(DiagramWindow, FloatingPiecesAndTheSourceAlone) {
  // A switch at the positive pole and a lamp; a bell hangs from the lamp, a resistor is
  // shorted by a wire at the negative pole.
  Place(kKindPowerSource);
  Place(kKindSwitch);
  Place(kKindLamp);
  Place(kKindBell);
  Place(kKindResistor);
  Connect("电源1∧", "开关1∧");
  Connect("开关1∨", "电灯1∧");
  Connect("电灯1∨", "电源1∨");
  Connect("电灯1∨", "电铃1∧");
  Connect("电源1∨", "电阻1∧");
  Connect("电阻1∧", "电阻1∨");
  Open();
  Probe();
  WriteBmp(canvas, "diagram_floating.bmp");
  // Main row: the lamp alone, stretched over the two columns of the source row below it
  // (switch, then source).
  EXPECT_EQ(SymbolAt(109, 46, 8), 32);
  EXPECT_EQ(SymbolAt(61, 122, 8), 3);
  EXPECT_EQ(SymbolAt(157, 122, 8), 1);
  // Two floating pieces below the rows, drawn at x = 40 with their numbers at the left.
  EXPECT_EQ(SymbolAt(71, 220, 8), 33);
  EXPECT_GT(CountColour(0, 170, 30, 150, 0), 0);
  // Both pieces hang at the lamp's "∨" net: grey flags 3/8 of the box right of its centre.
  EXPECT_EQ(Pixel(198, 52), 0xC0C0C0);
  RunAsEvent([] { CloseWindow(SimplifiedDiagramWindow().window); });

  // The lamp's wire to the negative pole removed: the lamp and bell hang, the pole is open.
  State().Experiment.EditWires().erase(State().Experiment.EditWires().begin() + 2);
  Open();
  Probe();
  WriteBmp(canvas, "diagram_open_pole.bmp");
  EXPECT_EQ(State().DiagramWindowOpen, 1);
  EXPECT_EQ(SymbolAt(61, 46, 8), 3);
  EXPECT_EQ(SymbolAt(157, 46, 8), 1);
  // Black dots with numbers at the row's ends instead of grey flags.
  EXPECT_TRUE(Black(30, 58));
  EXPECT_GT(CountColour(28, 40, 12, 14, 0), 0);
}

TEST_F(DiagramWindow, PowerDirectionAndReopening) {
  SeriesLampAndResistor();
  Open();
  RunAsEvent([this] { DeliverComboSelection(W().directionCombo, 1); });
  EXPECT_EQ(State().DiagramSourcePlusSide, 1);
  Probe();
  WriteBmp(canvas, "diagram_series_right.bmp");
  // Seen from its other end: the resistor first, the source entered at "∨".
  EXPECT_EQ(SymbolAt(61, 46, 8), 34);
  EXPECT_EQ(SymbolAt(109, 122), 2);

  const int loaded = LoadedPictureCount();
  RunAsEvent([this] { DeliverCloseRequest(W().window); });
  EXPECT_FALSE(IsUnitAlive(W().window));
  EXPECT_EQ(State().DiagramWindowOpen, 0);
  EXPECT_TRUE(State().DiagramPicture.empty());
  EXPECT_TRUE(State().DiagramPartCases.empty());
  EXPECT_EQ(LoadedPictureCount(), loaded - 59);

  Open();
  EXPECT_EQ(State().DiagramSourcePlusSide, 0);
  EXPECT_EQ(ComboCurrentItem(W().directionCombo), 0);
  Probe();
  EXPECT_EQ(SymbolAt(109, 122), 1);
}

TEST_F(DiagramWindow, ResizingLaysTheControlsOut) {
  SeriesLampAndResistor();
  Open();
  RunAsEvent([this] { DeliverWindowResized(W().window, 600, 500); });
  EXPECT_EQ(UnitWidth(W().canvas), 585);
  EXPECT_EQ(UnitHeight(W().canvas), 423);
  EXPECT_EQ(UnitTop(W().refreshButton), 435);
  EXPECT_EQ(UnitLeft(W().refreshButton), 421);
  EXPECT_EQ(UnitTop(W().saveButton), 435);
  EXPECT_EQ(UnitLeft(W().saveButton), 503);
  EXPECT_EQ(UnitTop(W().directionLabel), 437);
  EXPECT_EQ(UnitTop(W().directionCombo), 439);
  EXPECT_EQ(UnitLeft(W().directionCombo), 88);
}

TEST_F(DiagramWindow, MinimiseRestoreAndReopenWhileMinimised) {
  SeriesLampAndResistor();
  Open();
  RunAsEvent([this] { DeliverWindowPlacement(W().window, kPlacementMinimised); });
  EXPECT_EQ(State().DiagramWindowMinimised, 1);
  CanvasClear(UnitCanvas(W().canvas));  // the drawing is lost while minimised
  RunAsEvent([this] { DeliverWindowPlacement(W().window, kPlacementNormal); });
  EXPECT_EQ(State().DiagramWindowMinimised, 0);
  Probe();
  EXPECT_TRUE(Black(30, 100));
  EXPECT_EQ(SymbolAt(109, 122), 1);

  // The opening command on a minimised window restores, raises and draws again; a drawing
  // after the restore does not show the old picture underneath.
  RunAsEvent([this] { DeliverWindowPlacement(W().window, kPlacementMinimised); });
  Open();
  EXPECT_EQ(WindowPlacement(W().window), kPlacementNormal);
  EXPECT_EQ(ForegroundWindow(), GetWindowHandle(W().window));
  State().Experiment.EditWires().clear();
  Connect("电源1∧", "电阻1∧");
  Connect("电阻1∨", "电源1∨");
  RunAsEvent([this] { DeliverClick(W().refreshButton); });
  Probe();
  EXPECT_EQ(SymbolAt(61, 46, 8), 34);
  EXPECT_EQ(SymbolAt(157, 46, 8), 0);
}

// 刷新 in a maximised window fits the window to the drawing: restored, the window stands where
// the user left it, at the size the drawing asked for (what 刷新 gives a normal window).
TEST_F(DiagramWindow, ARefreshWhileMaximisedSizesTheRestoredWindow) {
  SeriesLampAndResistor();
  Open();
  RunAsEvent([this] {
    DeliverWindowMoved(W().window, 300, 200);
    DeliverWindowResized(W().window, 700, 500);
    DeliverWindowPlacement(W().window, kPlacementMaximised);
  });
  RunAsEvent([this] { DeliverClick(W().refreshButton); });
  EXPECT_EQ(WindowPlacement(W().window), kPlacementMaximised);
  RunAsEvent([this] { DeliverWindowPlacement(W().window, kPlacementNormal); });
  const int width = UnitWidth(W().window), height = UnitHeight(W().window);
  EXPECT_EQ(UnitLeft(W().window), 300);
  EXPECT_EQ(UnitTop(W().window), 200);
  EXPECT_NE(width, 700);
  EXPECT_NE(height, 500);
  // The size is the drawing's: a refresh of the normal window keeps it.
  RunAsEvent([this] { DeliverClick(W().refreshButton); });
  EXPECT_EQ(UnitWidth(W().window), width);
  EXPECT_EQ(UnitHeight(W().window), height);
  EXPECT_EQ(UnitWidth(W().canvas), width - 15);
}

TEST_F(DiagramWindow, RefusalsShowTheirMessageAndCloseTheWindow) {
  Place(kKindPowerSource);
  Place(kKindLamp);
  Open();
  ASSERT_FALSE(DialogLog().empty());
  EXPECT_EQ(DialogLog().back().text, kNoPartAtSourceText);
  EXPECT_EQ(DialogLog().back().title, "提示：");
  EXPECT_EQ(State().DiagramWindowOpen, 0);
  EXPECT_FALSE(IsUnitAlive(W().window));
  EXPECT_EQ(LoadedPictureCount(), 0);

  // The next command opens a new window; a circuit too complex for the passes closes it.
  Connect("电源1∧", "电灯1∧");
  Connect("电灯1∨", "电源1∨");
  Open();
  EXPECT_EQ(State().DiagramWindowOpen, 1);
  State().Experiment.EditWires().clear();
  testbuild::BuildUnreducibleMesh();
  RunAsEvent([this] { DeliverClick(W().refreshButton); });
  EXPECT_EQ(DialogLog().back().text, kTooComplexText);
  EXPECT_EQ(DialogLog().back().title, "提示");
  EXPECT_TRUE(State().DiagramPicture.empty());
  EXPECT_EQ(State().DiagramWindowOpen, 0);
  EXPECT_FALSE(IsUnitAlive(W().window));
}

TEST_F(DiagramWindow, BoardSourceTitleIsWrittenEvenAfterARefusal) {
  RunAsEvent([this] {
    OpenSimplifiedDiagram(2);
    EXPECT_EQ(WindowTitle(W().window), "手绘图生成简化电路图");
  });
  EXPECT_EQ(DialogLog().back().text, kNoPartAtSourceText);
  EXPECT_FALSE(IsUnitAlive(W().window));
}

TEST_F(DiagramWindow, SavingWritesTheCanvasAsBmp) {
  LoadMainWindow();
  SeriesLampAndResistor();
  Open();
  std::filesystem::create_directories("test_output");
  const std::string path = (std::filesystem::current_path() / "test_output" / "diagram_saved").string();
  std::filesystem::remove(path + ".BMP");
  ScriptFileDialogAnswer(FilePath(path));
  ScriptMessageBoxAnswer(kAnswerNo);
  RunAsEvent([this] { DeliverClick(W().saveButton); });
  const std::vector<DialogRecord>& log = DialogLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2].kind, DialogKindAsked::FileDialog);
  EXPECT_EQ(log[log.size() - 2].title, "保存电路图图片：");
  EXPECT_EQ(log.back().text, "成功保存电路图片，是否查看？");
  ASSERT_TRUE(std::filesystem::exists(path + ".BMP"));
  EXPECT_EQ(std::filesystem::file_size(path + ".BMP"), CanvasGetImage(UnitCanvas(W().canvas)).size());
}

}  // namespace

// The hand-drawing board window: opened once and brought forward, drawn from the board's
// lists on the grid, cleared, resized and saved as a picture.
#include <gtest/gtest.h>

#include "app/canvas_picture.h"
#include "app/documents.h"
#include "app/main_window.h"
#include "board/hand_drawing_board.h"
#include "diagram/diagram_window.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/units.h"

namespace {

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFolder(::testing::TempDir() + "/tovelin_board");
    ResetUnits();
    ResetDialogs();
    ResetProgramState();
    LoadMainWindow();
  }
  void TearDown() override {
    ResetUnits();
    ResetDialogs();
    SetSettingsFolder("");
  }
  ProgramState& S() { return State(); }
  Canvas& C() { return UnitCanvas(HandDrawingBoard().canvas); }
  static int X(int column) { return kBoardMargin + kBoardCellSize * column; }
  static int Y(int row) { return kBoardMargin + kBoardCellSize * row; }
};

TEST_F(BoardTest, OpensModelessOnceAndComesForwardWhenAskedAgain) {
  OpenHandDrawingBoard();
  const int board = HandDrawingBoard().window;
  ASSERT_NE(board, 0);
  EXPECT_TRUE(WindowShown(board));
  EXPECT_FALSE(WindowIsModal(board));
  SetForegroundWindow(GetWindowHandle(MainWindow().window));
  OpenHandDrawingBoard();
  EXPECT_EQ(HandDrawingBoard().window, board);
  EXPECT_EQ(ForegroundWindow(), GetWindowHandle(board));
  CloseWindow(board);
  EXPECT_EQ(HandDrawingBoard().window, 0);
  RedrawHandDrawing();  // closed: nothing to draw on, nothing happens
}

TEST_F(BoardTest, DrawsWiresJunctionsAndArrowsOnTheGridAndFollowsTheWindowSize) {
  Wire wire;
  wire.colour = 0x0000FF;
  wire.points = {WirePoint{1, 1}, WirePoint{4, 1}};
  S().BoardWires.push_back(wire);
  S().BoardJunctions.push_back(BoardJunction{2, 3});
  S().BoardArrows.push_back(BoardArrow{1, 0x00FF00, 10, 1, 5, 5, 5, 7});
  OpenHandDrawingBoard();
  EXPECT_EQ(CanvasPixel(C(), X(2), Y(1)), 0x0000FF) << "on the wire";
  EXPECT_EQ(CanvasPixel(C(), X(2), Y(1) + 6), 0xFFFFFF) << "beside it";
  EXPECT_EQ(CanvasPixel(C(), X(2), Y(3)), 0x000000) << "a junction dot";
  EXPECT_EQ(CanvasPixel(C(), X(5), Y(6)), 0x00FF00) << "on the arrow";
  EXPECT_EQ(CanvasPixel(C(), X(8), Y(8)), 0xC0C0C0) << "a grid node";
  const int window = HandDrawingBoard().window;
  SetUnitWidth(window, 500);
  SetUnitHeight(window, 400);
  EXPECT_EQ(C().width, WindowClientWidth(window));
  EXPECT_EQ(CanvasPixel(C(), X(2), Y(1)), 0x0000FF) << "redrawn after the resize";
}

TEST_F(BoardTest, ClearEmptiesTheListsAndCountersAndTheCanvas) {
  S().BoardJunctions.push_back(BoardJunction{2, 3});
  S().BoardWireCounter = 5;
  S().BoardPartCounters[3] = 2;
  MarkDocumentUnchanged(kHandDrawingDocument);  // as opened from a file: clearing asks nothing
  OpenHandDrawingBoard();
  DeliverToolbarButton(HandDrawingBoard().toolbar, kBoardClearButton);
  EXPECT_TRUE(S().BoardJunctions.empty());
  EXPECT_EQ(S().BoardWireCounter, 0);
  EXPECT_EQ(S().BoardPartCounters[3], 0);
  EXPECT_EQ(CanvasPixel(C(), X(2), Y(3)), 0xC0C0C0);
}

TEST_F(BoardTest, ThePictureButtonSavesTheBoardCanvas) {
  OpenHandDrawingBoard();
  const std::string path = ::testing::TempDir() + "/tovelin_board_picture.bmp";
  ScriptFileDialogAnswer(path);
  DeliverToolbarButton(HandDrawingBoard().toolbar, kBoardPictureButton);
  ASSERT_GE(DialogLog().size(), 1u);
  EXPECT_EQ(DialogLog()[0].title, CanvasPictureDialogTitle(2));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  const std::vector<unsigned char> image = CanvasGetImage(C());
  EXPECT_EQ(bytes, std::vector<uint8_t>(image.begin(), image.end()));
  std::remove(path.c_str());
}

TEST_F(BoardTest, TheDiagramButtonSimplifiesTheDrawing) {
  for (const char* kind : {kKindPowerSource, kKindLamp}) {
    Component part;
    CreateComponentRecord(kind, S().BoardComponents, 0, 1, 2, 2, part);
    S().BoardComponents.push_back(part);
  }
  Wire a, b;
  a.startLabel = "电源1∧";
  a.endLabel = "电灯1∧";
  b.startLabel = "电灯1∨";
  b.endLabel = "电源1∨";
  S().BoardWires = {a, b};
  OpenHandDrawingBoard();
  DeliverToolbarButton(HandDrawingBoard().toolbar, kBoardDiagramButton);
  EXPECT_TRUE(DialogLog().empty()) << "no refusal";
  EXPECT_NE(SimplifiedDiagramWindow().window, 0);
  EXPECT_FALSE(S().DiagramPicture.empty());
}

}  // namespace

// The hand-drawing board window: opened once and brought forward, drawn from the board's
// lists on the grid, cleared, resized and saved as a picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <string>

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

// Each test starts from a reset program state, reset units and dialogs, and a loaded main window.
// The settings folder is pointed at a temporary folder before the main window loads, so that load
// runs against it. Teardown resets units and dialogs again and clears the settings folder.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFolder(FilePath(::testing::TempDir() + "/tovelin_board"));
    ResetUnits();
    ResetDialogs();
    ResetProgramState();
    LoadMainWindow();
  }
  void TearDown() override {
    ResetUnits();
    ResetDialogs();
    SetSettingsFolder(FilePath());
  }
  ProgramState& S() { return State(); }
  // The board is looked up again on every call. After a reopen or a resize, the probes therefore
  // read the board's current canvas and never a stale one.
  Canvas& C() { return UnitCanvas(HandDrawingBoard().canvas); }
  // Maps a grid column to its pixel: the margin plus one cell size per column. X(0) is
  // kBoardMargin, and Y maps rows the same way.
  static int X(int column) { return kBoardMargin + kBoardCellSize * column; }
  static int Y(int row) { return kBoardMargin + kBoardCellSize * row; }
};

// A second open must keep the same window handle and raise it. Closing sets the stored handle back
// to 0.
TEST_F(BoardTest, OpensModelessOnceAndComesForwardWhenAskedAgain) {
  OpenHandDrawingBoard();
  const int board = HandDrawingBoard().window;
  ASSERT_NE(board, 0);
  EXPECT_TRUE(WindowShown(board));
  EXPECT_FALSE(WindowIsModal(board));
  // The main window is made foreground first, so the later check proves that the second open
  // raised the board itself.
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
  // Column 2 lies between the wire's end columns 1 and 4 on row 1, so this probe is on the wire.
  EXPECT_EQ(CanvasPixel(C(), X(2), Y(1)), 0x0000FF) << "on the wire";
  EXPECT_EQ(CanvasPixel(C(), X(2), Y(1) + 6), 0xFFFFFF) << "beside it";
  EXPECT_EQ(CanvasPixel(C(), X(2), Y(3)), 0x000000) << "a junction dot";
  // Column 5, row 6 lies between the last two pairs of the arrow record, 5,5 and 5,7.
  EXPECT_EQ(CanvasPixel(C(), X(5), Y(6)), 0x00FF00) << "on the arrow";
  // Node 8,8 is away from every element, so only the grey grid colour shows there.
  EXPECT_EQ(CanvasPixel(C(), X(8), Y(8)), 0xC0C0C0) << "a grid node";
  const int window = HandDrawingBoard().window;
  // After the resize, the canvas must match the new client width, and the wire must be drawn again
  // on it.
  SetUnitWidth(window, 500);
  SetUnitHeight(window, 400);
  EXPECT_EQ(C().width, WindowClientWidth(window));
  EXPECT_EQ(CanvasPixel(C(), X(2), Y(1)), 0x0000FF) << "redrawn after the resize";
}

// A document may place board elements at any grid node an int names. Those far off leave only
// the grid (143165576 columns are 2^32 - 16 pixels: a 32-bit sum would bring them back in);
// lines towards far nodes keep their course across the board.
TEST_F(BoardTest, ElementsAtFarNodesStayOffTheBoardAndLinesToThemKeepTheirCourse) {
  // Every pair of these values except 3,3 places one component, one junction and one note. That
  // gives 7 times 7 minus 1, or 48 spots.
  const int nodes[] = {INT_MIN, -143165576, -1000000000, 3, 1000000000, 143165576, INT_MAX};
  for (int column : nodes) {
    for (int row : nodes) {
      // Node 3,3 lies on the board and would draw, so it is skipped.
      if (column == 3 && row == 3) continue;
      Component part;
      part.label = "R1";
      part.x = column;
      part.y = row;
      S().BoardComponents.push_back(part);
      S().BoardJunctions.push_back(BoardJunction{column, row});
      BoardNote note;
      note.x = column;
      note.y = row;
      note.colour = 0x00AA00;
      note.font.size = 12;
      // The CRLF makes each note two lines long.
      note.text = "note\r\nnote";
      S().BoardNotes.push_back(note);
    }
  }
  OpenHandDrawingBoard();
  int stray = 0;
  // Counts pixels that are neither white background nor grey grid. Any mark from a far element
  // makes the count nonzero.
  for (uint32_t p : C().pixels) stray += p != 0xFFFFFFu && p != 0xC0C0C0u;
  EXPECT_EQ(stray, 0);

  Wire wire;
  wire.colour = 0x0000FF;
  // This wire's end lies at INT_MAX, so it must run right to the canvas edge without wrapping.
  wire.points = {WirePoint{1, 1}, WirePoint{INT_MAX, 1}};
  S().BoardWires.push_back(wire);
  // One arrow heads down to row INT_MAX and the other heads up to a far negative row.
  S().BoardArrows.push_back(BoardArrow{1, 0x00FF00, 10, 1, 3, 2, 3, INT_MAX});
  S().BoardArrows.push_back(BoardArrow{1, 0xFF0000, 10, 1, 5, 2, 5, -143165576});
  RedrawHandDrawing();
  // Left of the start node the canvas stays white, so the line did not turn back leftwards.
  EXPECT_EQ(CanvasPixel(C(), X(1) - 10, Y(1)), 0xFFFFFF) << "the wire runs right";
  EXPECT_EQ(CanvasPixel(C(), X(20), Y(1)), 0x0000FF);
  EXPECT_EQ(CanvasPixel(C(), C().width - 1, Y(1)), 0x0000FF);
  EXPECT_EQ(CanvasPixel(C(), X(3), Y(2) - 10), 0xFFFFFF) << "the arrow runs down";
  EXPECT_EQ(CanvasPixel(C(), X(3), Y(12)), 0x00FF00);
  EXPECT_EQ(CanvasPixel(C(), X(5), Y(2) + 10), 0xFFFFFF) << "the arrow runs up";
  // Row 1 is near the top edge, so the upward arrow reached it.
  EXPECT_EQ(CanvasPixel(C(), X(5), 1), 0xFF0000);
}

TEST_F(BoardTest, ClearEmptiesTheListsAndCountersAndTheCanvas) {
  S().BoardJunctions.push_back(BoardJunction{2, 3});
  S().BoardWireCounter = 5;
  S().BoardPartCounters[3] = 2;
  MarkDocumentUnchanged(kHandDrawingDocument);  // as opened from a file: clearing asks nothing
  OpenHandDrawingBoard();
  // Clearing must empty the junction list and zero the wire counter and part counters.
  DeliverToolbarButton(HandDrawingBoard().toolbar, kBoardClearButton);
  EXPECT_TRUE(S().BoardJunctions.empty());
  EXPECT_EQ(S().BoardWireCounter, 0);
  EXPECT_EQ(S().BoardPartCounters[3], 0);
  // The junction's spot now shows only the grey grid node.
  EXPECT_EQ(CanvasPixel(C(), X(2), Y(3)), 0xC0C0C0);
}

TEST_F(BoardTest, ThePictureButtonSavesTheBoardCanvas) {
  OpenHandDrawingBoard();
  // A name of this run's own: a file left there would be asked about before it is replaced.
  const FilePath path(::testing::TempDir() + "/tovelin_board_picture_" + std::to_string(getpid()) + ".bmp");
  // The answer is scripted before the button is pressed, and the file dialog takes it when the
  // button runs.
  ScriptFileDialogAnswer(path);
  DeliverToolbarButton(HandDrawingBoard().toolbar, kBoardPictureButton);
  ASSERT_GE(DialogLog().size(), 1u);
  EXPECT_EQ(DialogLog()[0].title, CanvasPictureDialogTitle(2));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  const std::vector<unsigned char> image = CanvasGetImage(C());
  // The saved file must match, byte for byte, the image CanvasGetImage gives for the board canvas.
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
  // The two wires close a loop through the source and the lamp, so the diagram button gets a
  // circuit it can draw.
  S().BoardWires = {a, b};
  OpenHandDrawingBoard();
  DeliverToolbarButton(HandDrawingBoard().toolbar, kBoardDiagramButton);
  // No dialog may appear; an entry in the log would be a refusal message.
  EXPECT_TRUE(DialogLog().empty()) << "no refusal";
  EXPECT_NE(SimplifiedDiagramWindow().window, 0);
  EXPECT_FALSE(S().DiagramPicture.empty());
}

}  // namespace

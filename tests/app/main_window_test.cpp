// MainWindow's start-up as the platform sees it: loaded headless with its created handler.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/units.h"

namespace {

class MainWindowStartUpTest : public ::testing::Test {
 protected:
  // Clears units and dialogs left by an earlier test, fixes the screen at 1280 by 1024, then
  // initialises globals and loads the main window, so every test starts from the same start-up.
  void SetUp() override {
    ResetUnits();
    ResetDialogs();
    SetScreenSize(1280, 1024);
    InitGlobals();
    LoadMainWindow();
  }
  // Resets units and dialogs again so that nothing this test loaded or showed carries into the
  // next one.
  void TearDown() override {
    ResetUnits();
    ResetDialogs();
  }
};

TEST_F(MainWindowStartUpTest, StartsUpMaximisedWithItsControlsInPlace) {
  const MainWindowUnits& m = MainWindow();
  ASSERT_NE(m.window, 0);
  EXPECT_EQ(State().LayoutHeightOffset, 0);
  EXPECT_EQ(WindowTitle(m.window), kMainWindowCaption);
  EXPECT_EQ(WindowPlacement(m.window), kPlacementMaximised);
  EXPECT_TRUE(WindowShown(m.window));
  struct Place {
    int unit, left, top, width, height;
    bool visible;
  };
  // The back canvas and the display canvas share one rectangle (84, 68, 621 by 502), and only the
  // display canvas is visible.
  const Place places[] = {
      {m.backCanvas, 84, 68, 621, 502, false},
      {m.displayCanvas, 84, 68, 621, 502, true},
      {m.hintBox, 4, 576, 825, 40, true},
  };
  // Each check streams the unit's name, so a failure names the control that is out of place.
  for (const Place& p : places) {
    EXPECT_EQ(UnitLeft(p.unit), p.left) << UnitName(p.unit);
    EXPECT_EQ(UnitTop(p.unit), p.top) << UnitName(p.unit);
    EXPECT_EQ(UnitWidth(p.unit), p.width) << UnitName(p.unit);
    EXPECT_EQ(UnitHeight(p.unit), p.height) << UnitName(p.unit);
    EXPECT_EQ(UnitVisible(p.unit), p.visible) << UnitName(p.unit);
  }
  // The canvases' own sizes must match their units' width and height.
  EXPECT_EQ(UnitCanvas(m.displayCanvas).width, 621);
  EXPECT_EQ(UnitCanvas(m.backCanvas).height, 502);
  EXPECT_EQ(RichEditText(m.hintBox), State().DefaultPlacementHint);
  EXPECT_EQ(State().DefaultPlacementHint, kDefaultPlacementHint);
  EXPECT_EQ(TimerPeriod(m.motorTimer), 100);
  EXPECT_EQ(State().WireColour, 0);
  // Stops the test if the exit index differs from the toolbar's button count, before that index is
  // used to read a button.
  int exit = ExitButtonIndex();
  ASSERT_EQ(exit, ToolbarButtonCount(m.experimentToolbar));
  EXPECT_EQ(ToolbarButton(m.experimentToolbar, exit).caption, "退出");
  EXPECT_EQ(ToolbarButton(m.experimentToolbar, exit).tip, "退出实验室");
}

TEST_F(MainWindowStartUpTest, EveryControlFitsTheClientAreaItIsLaidOutFor) {
  const int window = MainWindow().window;
  for (int u : UnitsOfWindow(window)) {
    UnitKind k = KindOfUnit(u);
    // The window itself, menu items, timers and file dialogs are skipped. Every other unit must
    // lie within the client area, measured from its client origin.
    if (u == window || k == UnitKind::MenuItem || k == UnitKind::Timer || k == UnitKind::FileDialog)
      continue;
    int x, y;
    UnitClientOrigin(u, x, y);
    EXPECT_GE(x, 0) << UnitName(u);
    EXPECT_GE(y, 0) << UnitName(u);
    EXPECT_LE(x + UnitWidth(u), kMainClientWidth) << UnitName(u);
    // The status bar is exempt only from the height bound; its width is still checked.
    if (k != UnitKind::StatusBar) { EXPECT_LE(y + UnitHeight(u), kMainClientHeight) << UnitName(u); }
  }
}

// Delivering the exit button unloads the window, so its handle reads 0 and no windows stay loaded.
TEST_F(MainWindowStartUpTest, TheExitButtonClosesTheWindow) {
  const MainWindowUnits& m = MainWindow();
  DeliverToolbarButton(m.experimentToolbar, ExitButtonIndex());
  EXPECT_EQ(MainWindow().window, 0);
  EXPECT_TRUE(LoadedWindows().empty());
}

}  // namespace

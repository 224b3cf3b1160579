// The unit model's handler semantics, driven headless as the program's tests drive it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/units.h"

namespace {

std::vector<std::string> g_log;
// What the next handler of each kind does besides logging.
std::function<void()> g_onCreated, g_onClicked, g_onSize, g_onClosing, g_onOtherClicked;

int g_window = 0, g_button = 0, g_other = 0, g_canvas = 0, g_status = 0, g_timer = 0;
int g_radioA = 0, g_radioB = 0, g_radioC = 0, g_group = 0, g_radioInGroup = 0, g_edit = 0;
int g_second = 0, g_dialog = 0, g_menu = 0, g_item1 = 0, g_item2 = 0, g_fileDialog = 0;

void Run(std::function<void()>& f) {
  if (f) f();
}

void OnCreated() {
  g_log.push_back("created");
  Run(g_onCreated);
}
void OnSize() {
  g_log.push_back("size " + std::to_string(UnitWidth(g_window)) + "x" +
                  std::to_string(UnitHeight(g_window)));
  Run(g_onSize);
}
void OnMoved() { g_log.push_back("moved " + std::to_string(WindowPlacement(g_window))); }
void OnClosing() {
  g_log.push_back("closing");
  Run(g_onClosing);
}
void OnClicked() {
  g_log.push_back("clicked begin");
  Run(g_onClicked);
  g_log.push_back("clicked end");
}
void OnOtherClicked() {
  g_log.push_back("other clicked");
  Run(g_onOtherClicked);
}
void OnRadioA() { g_log.push_back("radio A"); }
void OnRadioB() { g_log.push_back("radio B"); }
void OnPressed(int x, int y) { g_log.push_back("pressed " + std::to_string(x) + "," + std::to_string(y)); }
void OnGotFocus() { g_log.push_back("got focus"); }
void OnLostFocus() { g_log.push_back("lost focus"); }
void OnTick() { g_log.push_back("tick"); }
void OnTextChanged() { g_log.push_back("text changed"); }
void OnToolbar(int index) { g_log.push_back("toolbar " + std::to_string(index)); }
void OnMenu1() { g_log.push_back("menu 1"); }
void OnSecondClosing() { g_log.push_back("second closing"); }
void OnDialogClosing() { g_log.push_back("dialog closing"); }
void OnDialogCreated() { g_log.push_back("dialog created"); }

WindowDefinition TestWindow() {
  WindowDefinition w;
  w.name = "TestWindow";
  w.title = "Test";
  w.left = 50;
  w.top = 50;
  w.width = 447;
  w.height = 381;
  w.id = &g_window;
  w.on.created = OnCreated;
  w.on.sizeChanged = OnSize;
  w.on.moved = OnMoved;
  w.on.closing = OnClosing;
  auto add = [&](UnitDefinition d) { w.units.push_back(std::move(d)); };
  UnitDefinition d;
  d = {};
  d.name = "Canvas", d.kind = UnitKind::Canvas, d.left = 4, d.top = 4, d.width = 432, d.height = 304;
  d.id = &g_canvas, d.on.leftPressed = OnPressed;
  add(d);
  d = {};
  d.name = "Button", d.kind = UnitKind::Button, d.left = 268, d.top = 316, d.width = 64, d.height = 27;
  d.text = "OK", d.tag = "7", d.id = &g_button, d.on.clicked = OnClicked, d.on.gotFocus = OnGotFocus;
  d.on.lostFocus = OnLostFocus;
  add(d);
  d = {};
  d.name = "Other", d.kind = UnitKind::Button, d.left = 350, d.top = 316, d.width = 64, d.height = 27;
  d.id = &g_other, d.on.clicked = OnOtherClicked, d.on.gotFocus = OnGotFocus;
  add(d);
  for (int i = 0; i < 3; ++i) {
    d = {};
    d.name = "Radio" + std::to_string(i), d.kind = UnitKind::RadioButton;
    d.left = 5, d.top = 320 + 0 * i, d.width = 10, d.height = 10;
    d.id = i == 0 ? &g_radioA : i == 1 ? &g_radioB : &g_radioC;
    d.on.clicked = i == 0 ? OnRadioA : i == 1 ? OnRadioB : nullptr;
    add(d);
  }
  d = {};
  d.name = "Group", d.kind = UnitKind::GroupBox, d.left = 100, d.top = 310, d.width = 150, d.height = 40;
  d.id = &g_group;
  add(d);
  d = {};
  d.name = "GroupRadio", d.kind = UnitKind::RadioButton, d.parent = "Group", d.left = 10, d.top = 20;
  d.width = 30, d.height = 10, d.id = &g_radioInGroup;
  add(d);
  d = {};
  d.name = "Edit", d.kind = UnitKind::EditBox, d.left = 8, d.top = 340, d.width = 50, d.height = 20;
  d.id = &g_edit, d.on.textChanged = OnTextChanged;
  add(d);
  d = {};
  d.name = "Status", d.kind = UnitKind::StatusBar, d.height = 20, d.id = &g_status;
  add(d);
  d = {};
  d.name = "Timer", d.kind = UnitKind::Timer, d.period = 100, d.id = &g_timer, d.on.timerTick = OnTick;
  add(d);
  d = {};
  d.name = "Toolbar", d.kind = UnitKind::Toolbar, d.width = 200, d.height = 24;
  d.items = {"New"}, d.on.toolbarButton = OnToolbar;
  add(d);
  d = {};
  d.name = "Menu", d.kind = UnitKind::MenuItem, d.text = "menu", d.id = &g_menu;
  add(d);
  d = {};
  d.name = "Item1", d.kind = UnitKind::MenuItem, d.parent = "Menu", d.text = "one", d.id = &g_item1;
  d.on.menuItemSelected = OnMenu1;
  add(d);
  d = {};
  d.name = "Item2", d.kind = UnitKind::MenuItem, d.parent = "Menu", d.text = "two", d.id = &g_item2;
  add(d);
  d = {};
  d.name = "FileDialog", d.kind = UnitKind::FileDialog, d.id = &g_fileDialog;
  add(d);
  return w;
}

WindowDefinition SecondWindow() {
  WindowDefinition w;
  w.name = "SecondWindow";
  w.width = 200;
  w.height = 100;
  w.id = &g_second;
  w.on.closing = OnSecondClosing;
  return w;
}

WindowDefinition ModalDialog() {
  WindowDefinition w;
  w.name = "Dialog";
  w.width = 200;
  w.height = 100;
  w.id = &g_dialog;
  w.on.created = OnDialogCreated;
  w.on.closing = OnDialogClosing;
  return w;
}

class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetUnits();
    ResetDialogs();
    g_log.clear();
    g_onCreated = g_onClicked = g_onSize = g_onClosing = g_onOtherClicked = nullptr;
    SetScreenSize(1024, 768);
  }
  void TearDown() override {
    ResetUnits();
    ResetDialogs();
  }
  void Load() {
    LoadWindow(TestWindow());
    g_log.clear();
  }
};

using Log = std::vector<std::string>;

TEST_F(UnitsTest, CreatedHandlerRunsBeforeLoadWindowReturnsWithControlsInPlace) {
  int seenButton = -1;
  bool shownDuringCreated = true;
  g_onCreated = [&] {
    seenButton = g_button;
    shownDuringCreated = false;  // the window is shown only after the handler
  };
  int w = LoadWindow(TestWindow());
  EXPECT_EQ(w, g_window);
  EXPECT_EQ(g_log, Log{"created"});
  EXPECT_NE(seenButton, 0);
  EXPECT_EQ(seenButton, FindUnitByName(w, "Button"));
  EXPECT_TRUE(UnitVisible(w));
  // A second load of a loaded window returns it without a second created handler.
  EXPECT_EQ(LoadWindow(TestWindow()), w);
  EXPECT_EQ(g_log, Log{"created"});
  (void)shownDuringCreated;
}

TEST_F(UnitsTest, ClosesTakeEffectAfterTheOutermostHandler) {
  struct Case {
    const char* name;
    std::function<void()> act;  // run at top level, outside any handler
    Log expected;
    int* closed = &g_window;
  };
  std::vector<Case> cases = {
      {"close from code outside any handler runs the closing handler at once",
       [] { CloseWindow(g_window); g_log.push_back("after close"); },
       {"closing", "after close"}},
      {"close inside a click handler waits for the handler to end",
       [] {
         g_onClicked = [] { CloseWindow(g_window); g_log.push_back("still open " + std::to_string(IsUnitAlive(g_window))); };
         DeliverClick(g_button);
       },
       {"clicked begin", "still open 1", "clicked end", "closing"}},
      {"a nested size handler does not count as outermost",
       [] {
         g_onSize = [] { CloseWindow(g_window); };
         g_onClicked = [] { SetUnitWidth(g_window, 500); g_log.push_back("after resize"); };
         DeliverClick(g_button);
       },
       {"clicked begin", "size 500x381", "after resize", "clicked end", "closing"}},
      {"a close inside a created handler nested in a click waits for the click",
       [] {
         g_onClicked = [] {
           LoadWindow(SecondWindow());
           CloseWindow(g_second);
           g_log.push_back("second alive " + std::to_string(IsUnitAlive(g_second)));
         };
         DeliverClick(g_button);
       },
       {"clicked begin", "second alive 1", "clicked end", "second closing"},
       &g_second},
      {"a close asked for twice closes once",
       [] {
         g_onClicked = [] { CloseWindow(g_window); CloseWindow(g_window); };
         DeliverClick(g_button);
       },
       {"clicked begin", "clicked end", "closing"}},
      {"the user's close runs the closing handler",
       [] { DeliverCloseRequest(g_window); },
       {"closing"}},
  };
  for (auto& c : cases) {
    SetUp();
    Load();
    c.act();
    EXPECT_EQ(g_log, c.expected) << c.name;
    EXPECT_EQ(*c.closed, 0) << c.name << ": the id slot is cleared";
  }
}

TEST_F(UnitsTest, ClosingDuringLoadInsideAHandlerLetsTheCreatedHandlerFinish) {
  // The diagram window's way: its created handler refuses and closes, then still sets its title.
  Load();
  g_onClicked = [] {
    WindowDefinition w = SecondWindow();
    w.on.created = [] {
      CloseWindow(g_second);
      SetWindowTitle(g_second, "after refusal");
      g_log.push_back("created end");
    };
    LoadWindow(w);
    g_log.push_back("title " + WindowTitle(g_second));
  };
  DeliverClick(g_button);
  EXPECT_EQ(g_log, (Log{"clicked begin", "created end", "title after refusal", "clicked end",
                        "second closing"}));
  EXPECT_EQ(g_second, 0);
}

TEST_F(UnitsTest, SizeWritesRunTheSizeHandlerAtOnce) {
  Load();
  // A handler laying out the diagram window: canvas w - 15 x h - 77.
  g_onSize = [] {
    SetUnitWidth(g_canvas, UnitWidth(g_window) - 15);
    SetUnitHeight(g_canvas, UnitHeight(g_window) - 77);
  };
  SetUnitWidth(g_window, 600);
  SetUnitHeight(g_window, 500);
  EXPECT_EQ(g_log, (Log{"size 600x381", "size 600x500"}));
  EXPECT_EQ(UnitWidth(g_canvas), 585);
  EXPECT_EQ(UnitHeight(g_canvas), 423);
  EXPECT_EQ(UnitCanvas(g_canvas).width, 585);
  EXPECT_EQ(UnitCanvas(g_canvas).height, 423);
  // Writing the same size again changes nothing and runs nothing.
  g_log.clear();
  SetUnitWidth(g_window, 600);
  EXPECT_TRUE(g_log.empty());
  // Left and top run the moved handler.
  SetUnitLeft(g_window, 10);
  EXPECT_EQ(g_log, Log{"moved 0"});
}

// A window whose layout is fixed tells the front end so (the user may not resize it), yet the sizes
// the program writes apply to it as to any window, handler and view included: the zeroing menu
// items resize the meters' close-ups.
TEST_F(UnitsTest, AFixedWindowStillTakesTheSizesTheProgramWrites) {
  static std::vector<int> geometry;
  geometry.clear();
  UnitViewHooks hooks;
  hooks.unitChanged = [](int u, UnitChange change) {
    if (change == UnitChange::Geometry) geometry.push_back(u);
  };
  SetUnitViewHooks(hooks);
  WindowDefinition fixed = TestWindow();
  fixed.resizable = false;
  LoadWindow(fixed);
  LoadWindow(SecondWindow());
  EXPECT_FALSE(WindowResizable(g_window));
  EXPECT_TRUE(WindowResizable(g_second));
  g_log.clear();
  geometry.clear();
  SetUnitHeight(g_window, 459);
  EXPECT_EQ(g_log, Log{"size 447x459"});
  EXPECT_EQ(WindowClientHeight(g_window), 459 - kFrameHeight);
  EXPECT_EQ(std::count(geometry.begin(), geometry.end(), g_window), 1);  // the status bar moves too
  SetUnitViewHooks({});
}

TEST_F(UnitsTest, PlacementWritesRunMovedAndSizeHandlers) {
  Load();
  struct Step {
    int placement;
    Log expected;
    int width, height;
  };
  std::vector<Step> steps = {
      {2, {"moved 2"}, 447, 381},                       // minimise: moved only
      {0, {"moved 0"}, 447, 381},                       // restore
      {3, {"moved 3", "size 1024x768"}, 1024, 768},     // maximise: moved, then size
      {3, {}, 1024, 768},                               // no change, nothing runs
      {2, {"moved 2"}, 1024, 768},
      {0, {"moved 0", "size 447x381"}, 447, 381},       // back to the normal rectangle
      {7, {}, 447, 381},                                // not a placement
  };
  for (const Step& s : steps) {
    g_log.clear();
    SetWindowPlacement(g_window, s.placement);
    EXPECT_EQ(g_log, s.expected) << "placement " << s.placement;
    EXPECT_EQ(UnitWidth(g_window), s.width);
    EXPECT_EQ(UnitHeight(g_window), s.height);
  }
  // While maximised a size write goes to the normal rectangle and runs nothing.
  SetWindowPlacement(g_window, 3);
  g_log.clear();
  SetUnitWidth(g_window, 300);
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(UnitWidth(g_window), 1024);
  SetWindowPlacement(g_window, 0);
  EXPECT_EQ(UnitWidth(g_window), 300);
}

// Geometry written one field at a time in every placement: the restored window has each field
// written and keeps the others of its normal rectangle; a window not normal shows no change and
// runs no handler until it is restored.
TEST_F(UnitsTest, AFieldWrittenOutsideTheNormalPlacementChangesThatFieldAlone) {
  struct Placement {
    const char* what;
    std::vector<int> steps;
  };
  const std::vector<Placement> placements = {
      {"normal", {}},
      {"minimised", {kPlacementMinimised}},
      {"maximised", {kPlacementMaximised}},
      {"minimised from maximised", {kPlacementMaximised, kPlacementMinimised}},
  };
  enum Field { kLeft, kTop, kWidth, kHeight };
  const char* names[] = {"left", "top", "width", "height"};
  void (*const setters[])(int, int) = {SetUnitLeft, SetUnitTop, SetUnitWidth, SetUnitHeight};
  const int start[] = {300, 200, 700, 500};
  const int written[] = {120, 90, 456, 381};
  const std::vector<std::vector<Field>> writes = {
      {kLeft},          {kTop},           {kWidth},          {kHeight},         {kLeft, kTop},
      {kWidth, kHeight}, {kLeft, kWidth}, {kTop, kHeight},   {kLeft, kHeight},  {kTop, kWidth},
      {kHeight, kWidth}, {kTop, kLeft},
  };
  auto rect = [] {
    return std::vector<int>{UnitLeft(g_window), UnitTop(g_window), UnitWidth(g_window), UnitHeight(g_window)};
  };
  for (const Placement& p : placements) {
    for (const std::vector<Field>& fields : writes) {
      std::string what = std::string(p.what) + ":";
      for (Field f : fields) what += std::string(" ") + names[f];
      ResetUnits();
      Load();
      for (int f = kLeft; f <= kHeight; ++f) setters[f](g_window, start[f]);
      for (int step : p.steps) SetWindowPlacement(g_window, step);
      const std::vector<int> before = rect();
      std::vector<int> expected(start, start + 4);
      g_log.clear();
      for (Field f : fields) {
        setters[f](g_window, written[f]);
        expected[f] = written[f];
      }
      if (!p.steps.empty()) {
        EXPECT_EQ(rect(), before) << what << ": nothing visible moves";
        EXPECT_TRUE(g_log.empty()) << what;
      }
      SetWindowPlacement(g_window, kPlacementNormal);
      EXPECT_EQ(rect(), expected) << what;
      // The size handler, last to run, sees the size the window takes.
      if (expected[kWidth] != before[kWidth] || expected[kHeight] != before[kHeight]) {
        ASSERT_FALSE(g_log.empty()) << what;
        EXPECT_EQ(g_log.back(), "size " + std::to_string(expected[kWidth]) + "x" + std::to_string(expected[kHeight]))
            << what;
      }
    }
  }
}

// The user restores a window the program wrote geometry to while it was minimised or maximised:
// the window manager puts it back where it remembers it, so the screen is asked for the model's
// normal rectangle even when its size is the one the window had (a written place alone).
TEST_F(UnitsTest, AUserRestoreAsksTheScreenForTheNormalRectangle) {
  static std::vector<std::vector<int>> asked;
  UnitViewHooks hooks;
  hooks.unitChanged = [](int u, UnitChange change) {
    if (u == g_window && change == UnitChange::Geometry)
      asked.push_back({UnitLeft(u), UnitTop(u), UnitWidth(u), UnitHeight(u)});
  };
  struct Case {
    const char* what;
    int placement;
    std::vector<int> start;  // left, top, width, height before
    int left, top, width, height;  // written while not normal; -1: not written
  } cases[] = {
      {"minimised, a place written", kPlacementMinimised, {300, 200, 700, 500}, 120, 90, -1, -1},
      {"minimised, a left written", kPlacementMinimised, {300, 200, 700, 500}, 120, -1, -1, -1},
      {"minimised, a size written", kPlacementMinimised, {300, 200, 700, 500}, -1, -1, 456, 381},
      {"maximised, a place written", kPlacementMaximised, {300, 200, 700, 500}, 120, 90, -1, -1},
      {"maximised, a size written", kPlacementMaximised, {300, 200, 700, 500}, -1, -1, 456, 381},
      {"maximised, a place written, the normal size the screen's", kPlacementMaximised, {300, 200, 1024, 768},
       120, -1, -1, -1},
  };
  for (const Case& c : cases) {
    ResetUnits();
    SetUnitViewHooks(hooks);
    Load();
    SetUnitLeft(g_window, c.start[0]);
    SetUnitTop(g_window, c.start[1]);
    SetUnitWidth(g_window, c.start[2]);
    SetUnitHeight(g_window, c.start[3]);
    DeliverWindowPlacement(g_window, c.placement);
    if (c.left >= 0) SetUnitLeft(g_window, c.left);
    if (c.top >= 0) SetUnitTop(g_window, c.top);
    if (c.width >= 0) SetUnitWidth(g_window, c.width);
    if (c.height >= 0) SetUnitHeight(g_window, c.height);
    const std::vector<int> expected = {c.left >= 0 ? c.left : c.start[0], c.top >= 0 ? c.top : c.start[1],
                                       c.width >= 0 ? c.width : c.start[2], c.height >= 0 ? c.height : c.start[3]};
    asked.clear();
    DeliverWindowPlacement(g_window, kPlacementNormal);
    EXPECT_EQ(asked.empty() ? std::vector<int>{} : asked.back(), expected) << c.what << ": asked of the screen";
    EXPECT_EQ((std::vector<int>{UnitLeft(g_window), UnitTop(g_window), UnitWidth(g_window), UnitHeight(g_window)}),
              expected)
        << c.what;
  }
  SetUnitViewHooks({});
}

TEST_F(UnitsTest, FrameAllowanceDocksStatusBarsAndPlacesControlsOnScreen) {
  Load();
  EXPECT_EQ(WindowClientWidth(g_window), 447 - kFrameWidth);
  EXPECT_EQ(WindowClientHeight(g_window), 381 - kFrameHeight);
  EXPECT_EQ(UnitTop(g_status), 381 - kFrameHeight - 20);
  EXPECT_EQ(UnitWidth(g_status), 447 - kFrameWidth);
  SetUnitHeight(g_window, 481);
  EXPECT_EQ(UnitTop(g_status), 481 - kFrameHeight - 20);
  ScreenRect canvas = GetWindowRect(GetWindowHandle(g_canvas));
  EXPECT_EQ(canvas.left, 50 + kFrameLeft + 4);
  EXPECT_EQ(canvas.top, 50 + kFrameTop + 4);
  EXPECT_EQ(canvas.right - canvas.left, 432);
  ScreenRect inGroup = GetWindowRect(GetWindowHandle(g_radioInGroup));
  EXPECT_EQ(inGroup.left, 50 + kFrameLeft + 110);
  EXPECT_EQ(inGroup.top, 50 + kFrameTop + 330);
  ScreenRect window = GetWindowRect(g_window);
  EXPECT_EQ(window.left, 50);
  EXPECT_EQ(window.bottom, 50 + 481);
  EXPECT_EQ(GetWindowHandle(12345), 0);
}

TEST_F(UnitsTest, RadioGroupsFollowTheUserAndIgnoreCodeWrites) {
  Load();
  SetRadioChecked(g_radioInGroup, true);
  // Code writes: only that button, no handler, none checked is fine.
  SetRadioChecked(g_radioA, true);
  SetRadioChecked(g_radioB, true);
  EXPECT_TRUE(RadioChecked(g_radioA));
  EXPECT_TRUE(RadioChecked(g_radioB));
  SetRadioChecked(g_radioA, false);
  SetRadioChecked(g_radioB, false);
  EXPECT_TRUE(g_log.empty());
  // The user's click checks one, unchecks the rest of the window's group, then runs the handler.
  SetRadioChecked(g_radioA, true);
  DeliverClick(g_radioB);
  EXPECT_EQ(g_log, Log{"radio B"});
  EXPECT_FALSE(RadioChecked(g_radioA));
  EXPECT_TRUE(RadioChecked(g_radioB));
  EXPECT_FALSE(RadioChecked(g_radioC));
  // The group box's radio button is a group of its own.
  EXPECT_TRUE(RadioChecked(g_radioInGroup));
  // A button without a click handler still takes the check.
  g_log.clear();
  DeliverClick(g_radioC);
  EXPECT_TRUE(g_log.empty());
  EXPECT_TRUE(RadioChecked(g_radioC));
  EXPECT_FALSE(RadioChecked(g_radioB));
}

TEST_F(UnitsTest, EventsReachOnlyLiveEnabledVisibleUnitsWithHandlers) {
  Load();
  DeliverMouse(g_canvas, MouseAction::LeftPressed, 3, 4);
  DeliverMouse(g_canvas, MouseAction::RightPressed, 3, 4);  // no handler: ignored
  SetUnitDisabled(g_canvas, true);
  DeliverMouse(g_canvas, MouseAction::LeftPressed, 5, 6);
  SetUnitDisabled(g_canvas, false);
  SetUnitVisible(g_canvas, false);
  DeliverMouse(g_canvas, MouseAction::LeftPressed, 7, 8);
  SetUnitVisible(g_canvas, true);
  SetUnitVisible(g_group, false);
  DeliverClick(g_radioInGroup);  // inside a hidden group box
  DeliverMouse(987, MouseAction::LeftPressed, 0, 0);  // no such unit
  EXPECT_EQ(g_log, Log{"pressed 3,4"});
  EXPECT_FALSE(RadioChecked(g_radioInGroup));
  // The cursor position follows mouse events in screen pixels.
  int x, y;
  GetCursorPosition(x, y);
  EXPECT_EQ(x, 50 + kFrameLeft + 4 + 7);
  EXPECT_EQ(y, 50 + kFrameTop + 4 + 8);
}

TEST_F(UnitsTest, TimerToolbarMenuAndTextEvents) {
  Load();
  DeliverTimerTick(g_timer);
  SetTimerPeriod(g_timer, 0);
  DeliverTimerTick(g_timer);  // stopped
  int tb = FindUnitByName(g_window, "Toolbar");
  EXPECT_EQ(ToolbarAddButton(tb, "\xCD\xCB\xB3\xF6", "\xCD\xCB\xB3\xF6\xCA\xB5\xD1\xE9\xCA\xD2"), 2);
  DeliverToolbarButton(tb, 2);
  DeliverToolbarButton(tb, 3);  // no such button
  DeliverClick(g_item1);
  DeliverClick(g_item2);  // no handler
  SetEditText(g_edit, "code");  // code writes run nothing
  DeliverTextEdited(g_edit, "user");
  EXPECT_EQ(g_log, (Log{"tick", "toolbar 2", "menu 1", "text changed"}));
  EXPECT_EQ(EditText(g_edit), "user");
  EXPECT_EQ(ToolbarButton(tb, 2).tip, "\xCD\xCB\xB3\xF6\xCA\xB5\xD1\xE9\xCA\xD2");
  StatusBarSetText(g_status, 1, "12");
  EXPECT_EQ(StatusBarText(g_status, 1), "12");
  EXPECT_EQ(StatusBarText(g_status, 2), "");
}

TEST_F(UnitsTest, UserResizesMovesAndPlacementsReachTheModelBeforeTheHandlers) {
  Load();
  DeliverWindowResized(g_window, 500, 400);
  DeliverWindowResized(g_window, 500, 400);  // the size it already has: nothing
  DeliverWindowMoved(g_window, 70, 80);
  DeliverWindowPlacement(g_window, kPlacementMaximised);
  DeliverWindowPlacement(g_window, kPlacementNormal);
  EXPECT_EQ(g_log, (Log{"size 500x400", "moved 0", "moved 3", "size 1024x768", "moved 0",
                        "size 500x400"}));
  EXPECT_EQ(UnitLeft(g_window), 70);
  EXPECT_EQ(UnitTop(g_status), 400 - kFrameHeight - 20);
}

TEST_F(UnitsTest, GenericPropertyWritesReachTheCanvasAndTheControls) {
  Load();
  WriteUnitProperty(g_canvas, UnitProperty::CanvasPenColour, 0xC0C0C0);
  WriteUnitProperty(g_canvas, UnitProperty::CanvasTextColour, 0x0000FF);
  WriteUnitProperty(g_canvas, UnitProperty::CanvasPenWidth, 5);
  EXPECT_EQ(UnitCanvas(g_canvas).penColour, 0xC0C0C0);
  EXPECT_EQ(UnitCanvas(g_canvas).textColour, 0x0000FF);
  EXPECT_EQ(UnitCanvas(g_canvas).penWidth, 5);
  WriteUnitProperty(g_button, UnitProperty::CanvasPenColour, 1);  // not a canvas: ignored
  WriteUnitProperty(g_button, UnitProperty::Caption, "\xC8\xB7\xB6\xA8");
  EXPECT_EQ(UnitCaption(g_button), "\xC8\xB7\xB6\xA8");
  WriteUnitProperty(g_button, UnitProperty::Left, 12);
  WriteUnitProperty(g_button, UnitProperty::Width, "40");
  EXPECT_EQ(UnitLeft(g_button), 12);
  EXPECT_EQ(UnitWidth(g_button), 40);
  WriteUnitProperty(g_edit, UnitProperty::EditText, "x");
  EXPECT_EQ(EditText(g_edit), "x");
  EXPECT_TRUE(g_log.empty());
  // A canvas keeps its top-left content when it grows.
  CanvasSetPixel(UnitCanvas(g_canvas), 1, 1, 0x00FF00);
  SetUnitWidth(g_canvas, 500);
  EXPECT_EQ(UnitCanvas(g_canvas).width, 500);
  EXPECT_EQ(CanvasPixel(UnitCanvas(g_canvas), 1, 1), 0x00FF00);
  EXPECT_EQ(&UnitCanvas(g_button), &UnitCanvas(9999));  // no raster: the scratch canvas
}

// What is on screen of a picture box is its raster: a picture given to it must be there, and
// where it has none (all of an empty box, the part a smaller picture leaves free) it shows its
// container's background, as the group box around it does, never a white patch.
TEST_F(UnitsTest, APictureBoxShowsItsPictureAndElseItsContainersBackground) {
  int box = 0, grouped = 0, group = 0, label = 0;
  WindowDefinition w;
  w.name = "PictureWindow";
  w.left = 100;
  w.top = 100;
  w.width = 200;
  w.height = 200;
  UnitDefinition d;
  d.name = "Box", d.kind = UnitKind::PictureBox, d.width = 4, d.height = 3, d.id = &box;
  w.units.push_back(d);
  d = {};
  d.name = "Grouped", d.kind = UnitKind::PictureBox, d.left = 10, d.top = 20, d.width = 16, d.height = 16;
  d.parent = "Group", d.id = &grouped;
  w.units.push_back(d);
  d = {};
  d.name = "Label", d.kind = UnitKind::Label, d.top = 10, d.width = 4, d.height = 3, d.id = &label;
  w.units.push_back(d);
  d = {};
  d.name = "Group", d.kind = UnitKind::GroupBox, d.left = 50, d.top = 50, d.width = 100, d.height = 100, d.id = &group;
  w.units.push_back(d);
  const int window = LoadWindow(w);
  // Screen points: of the grouped box's pixel (x, y), and of the group beside the box.
  auto atBox = [](int x, int y) { return ScreenColourAt(100 + kFrameLeft + 60 + x, 100 + kFrameTop + 70 + y); };
  int ux = 0, uy = 0;
  ASSERT_EQ(UnitAtClientPoint(window, 55, 95, &ux, &uy), group);
  const int groupFace = ScreenColourAt(100 + kFrameLeft + 55, 100 + kFrameTop + 95);
  ASSERT_NE(groupFace, 0xFFFFFF);

  // Empty: the group's background, all over.
  EXPECT_EQ(atBox(0, 0), groupFace);
  EXPECT_EQ(atBox(15, 15), groupFace);
  EXPECT_NE(atBox(8, 8), 0xFFFFFF);

  Canvas source;
  CanvasCreate(source, 4, 3);
  CanvasSetPixel(source, 0, 0, 0x0000FF);
  CanvasSetPixel(source, 3, 2, 0x00FF00);
  const std::vector<unsigned char> image = CanvasGetImage(source);
  const std::vector<uint8_t> bytes(image.begin(), image.end());

  SetLabelPicture(box, bytes);
  EXPECT_EQ(LabelPicture(box), bytes);
  EXPECT_EQ(CanvasPixel(UnitCanvas(box), 0, 0), 0x0000FF);
  EXPECT_EQ(CanvasPixel(UnitCanvas(box), 3, 2), 0x00FF00);
  EXPECT_EQ(CanvasPixel(UnitCanvas(box), 1, 1), 0xFFFFFF);  // the picture's own white
  CanvasClear(UnitCanvas(box));  // a clear shows the picture again
  EXPECT_EQ(CanvasPixel(UnitCanvas(box), 0, 0), 0x0000FF);
  SetLabelPicture(box, {});
  EXPECT_EQ(CanvasPixel(UnitCanvas(box), 0, 0), kFaceColour);

  // A picture smaller than the box: the picture where it is, the group's background beside it.
  SetLabelPicture(grouped, bytes);
  EXPECT_EQ(atBox(0, 0), 0x0000FF);
  EXPECT_EQ(atBox(1, 1), 0xFFFFFF);
  EXPECT_EQ(atBox(4, 0), groupFace);
  EXPECT_EQ(atBox(0, 3), groupFace);
  SetLabelPicture(grouped, {});
  EXPECT_EQ(atBox(0, 0), groupFace);

  // A label keeps its picture as bytes for the screen to draw; it has no raster.
  SetLabelPicture(label, bytes);
  EXPECT_EQ(LabelPicture(label), bytes);
  EXPECT_EQ(&UnitCanvas(label), &UnitCanvas(9999));
}

// Enter and Esc: the focused button, else the default one, for Enter; the cancel button, else
// the close button's way, for Esc; a button that cannot be pressed is not, and a window that
// keeps Esc does nothing with it.
TEST_F(UnitsTest, EnterAndEscPressTheWindowsButtonsOrCloseIt) {
  struct Case {
    const char* name;
    const char* defaultButton;
    const char* cancelButton;
    bool escapeCloses;
    std::function<void()> before;
    WindowKey key;
    bool done;
    Log log;
    bool open;
  };
  const std::vector<Case> cases = {
      {"Enter: default", "Button", "Other", true, nullptr, WindowKey::Enter, true, {"clicked begin", "clicked end"}, true},
      {"Enter: focused button first", "Button", "Other", true, [] { DeliverFocus(g_other); }, WindowKey::Enter, true,
       {"other clicked"}, true},
      {"Enter: focus elsewhere", "Button", "", true, [] { DeliverFocus(g_edit); }, WindowKey::Enter, true,
       {"clicked begin", "clicked end"}, true},
      {"Enter: no default", "", "Other", true, nullptr, WindowKey::Enter, false, {}, true},
      {"Enter: default disabled", "Button", "", true, [] { SetUnitDisabled(g_button, true); }, WindowKey::Enter, false,
       {}, true},
      {"Esc: cancel", "Button", "Other", true, nullptr, WindowKey::Escape, true, {"other clicked"}, true},
      {"Esc: cancel hidden", "Button", "Other", true, [] { SetUnitVisible(g_other, false); }, WindowKey::Escape, false,
       {}, true},
      {"Esc: no cancel, closes", "Button", "", true, nullptr, WindowKey::Escape, true, {"closing"}, false},
      {"Esc: kept", "Button", "", false, nullptr, WindowKey::Escape, false, {}, true},
      {"a name that is no button", "Canvas", "Edit", true, nullptr, WindowKey::Escape, true, {"closing"}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    WindowDefinition w = TestWindow();
    w.defaultButton = c.defaultButton;
    w.cancelButton = c.cancelButton;
    w.escapeCloses = c.escapeCloses;
    LoadWindow(w);
    if (c.before) c.before();
    g_log.clear();
    EXPECT_EQ(DeliverWindowKey(g_window, c.key), c.done) << c.name;
    EXPECT_EQ(g_log, c.log) << c.name;
    EXPECT_EQ(IsUnitAlive(g_window), c.open) << c.name;
  }
  // A hidden window takes no keys.
  SetUp();
  WindowDefinition w = TestWindow();
  w.defaultButton = "Button";
  LoadWindow(w);
  SetUnitVisible(g_window, false);
  g_log.clear();
  EXPECT_FALSE(DeliverWindowKey(g_window, WindowKey::Enter));
  EXPECT_FALSE(DeliverWindowKey(g_window, WindowKey::Escape));
  EXPECT_TRUE(g_log.empty());
}

TEST_F(UnitsTest, FindByTagAndName) {
  Load();
  EXPECT_EQ(FindUnitByTag(g_window, "7"), g_button);
  EXPECT_EQ(FindUnitByTag(g_window, "8"), 0);
  EXPECT_EQ(FindUnitByTag(g_window, ""), 0);
  SetUnitTag(g_other, "8");
  EXPECT_EQ(FindUnitByTag(g_window, "8"), g_other);
  EXPECT_EQ(FindUnitByName(g_window, "Canvas"), g_canvas);
  EXPECT_EQ(FindWindowByName("TestWindow"), g_window);
  EXPECT_EQ(UnitParent(g_radioInGroup), g_group);
}

TEST_F(UnitsTest, FocusRunsLostThenGotAndSkipsUnitsThatCannotTakeIt) {
  Load();
  SetFocusToUnit(g_button);
  SetFocusToUnit(g_other);
  EXPECT_EQ(g_log, (Log{"got focus", "lost focus", "got focus"}));
  EXPECT_EQ(FocusedUnit(), g_other);
  SetUnitDisabled(g_button, true);
  SetFocusToUnit(g_button);
  SetFocusToUnit(g_status);  // a status bar takes no focus
  EXPECT_EQ(FocusedUnit(), g_other);
  SetFocusToUnit(g_canvas);
  EXPECT_EQ(FocusedUnit(), g_canvas);
}

std::vector<uint8_t> CursorFile(int width, int height, int hotX, int hotY) {
  std::vector<uint8_t> b = {0, 0, 2, 0, 1, 0, static_cast<uint8_t>(width), static_cast<uint8_t>(height),
                            0, 0, static_cast<uint8_t>(hotX), 0, static_cast<uint8_t>(hotY), 0,
                            40, 0, 0, 0, 22, 0, 0, 0};
  b.resize(22 + 40, 0);
  return b;
}

TEST_F(UnitsTest, MousePointersAndCursorFiles) {
  Load();
  SetUnitMousePointer(g_canvas, 2);
  EXPECT_EQ(UnitMousePointer(g_canvas), 2);
  SetUnitMousePointer(g_canvas, 15);
  SetUnitMousePointer(g_canvas, -1);
  EXPECT_EQ(UnitMousePointer(g_canvas), 2);
  struct Case {
    std::vector<uint8_t> bytes;
    bool ok;
    int x, y;
  };
  std::vector<uint8_t> icon = CursorFile(32, 32, 11, 26);
  icon[2] = 1;  // an icon, not a cursor
  std::vector<uint8_t> truncated = CursorFile(32, 32, 6, 13);
  truncated.resize(40);
  std::vector<Case> cases = {
      {CursorFile(32, 32, 11, 26), true, 11, 26},
      {CursorFile(32, 32, 6, 13), true, 6, 13},
      {CursorFile(32, 32, 40, 1), false, 0, 0},  // hot spot outside the image
      {icon, false, 0, 0},
      {truncated, false, 0, 0},
      {{}, false, 0, 0},
  };
  for (const Case& c : cases) {
    CursorHotSpot hot;
    EXPECT_EQ(ReadCursorHotSpot(c.bytes, hot), c.ok);
    if (c.ok) {
      EXPECT_EQ(hot.x, c.x);
      EXPECT_EQ(hot.y, c.y);
    }
    SetUnitMousePointer(g_canvas, 14);
    EXPECT_EQ(SetUnitCursor(g_canvas, c.bytes), c.ok);
    EXPECT_EQ(UnitMousePointer(g_canvas), c.ok ? kCustomPointer : 14);
  }
}

TEST_F(UnitsTest, ScreenColourComesFromTheCanvasUnderThePoint) {
  Load();
  CanvasSetPixel(UnitCanvas(g_canvas), 10, 20, 0x123456);
  int sx = 50 + kFrameLeft + 4 + 10, sy = 50 + kFrameTop + 4 + 20;
  EXPECT_EQ(ScreenColourAt(sx, sy), 0x123456);
  SetCursorPosition(sx, sy);
  EXPECT_EQ(ScreenColourUnderCursor(), 0x123456);
  EXPECT_EQ(ScreenColourAt(5000, 5000), 0xFFFFFF);
  int ux, uy;
  EXPECT_EQ(UnitAtClientPoint(g_window, 14, 24, &ux, &uy), g_canvas);
  EXPECT_EQ(ux, 10);
  EXPECT_EQ(UnitAtClientPoint(g_window, 115, 335, &ux, &uy), g_radioInGroup);
  EXPECT_EQ(ux, 5);
  EXPECT_EQ(uy, 5);
  EXPECT_EQ(UnitAtClientPoint(g_window, 105, 315, &ux, &uy), g_group);
  EXPECT_EQ(UnitAtClientPoint(g_window, 440, 2, &ux, &uy), g_window);
}

TEST_F(UnitsTest, MessageBoxesAnswerFromTheScriptAndRecordTheQuestion) {
  struct Case {
    int style;
    int scripted;  // 0: none
    int expected;
  };
  std::vector<Case> cases = {
      {kMessageOk, 0, kAnswerOk},
      {kMessageOk | kMessageIconInformation, 0, kAnswerOk},
      {kMessageYesNo, 0, kAnswerNo},
      {kMessageYesNo, kAnswerYes, kAnswerYes},
      {kMessageYesNoCancel, 0, kAnswerCancel},
      {kMessageOkCancel, kAnswerOk, kAnswerOk},
      {kMessageOk, kAnswerYes, kAnswerOk},  // an answer the box cannot give
  };
  for (const Case& c : cases) {
    ResetDialogs();
    if (c.scripted) ScriptMessageBoxAnswer(c.scripted);
    EXPECT_EQ(ShowMessageBox("\xCC\xE1\xCA\xBE", "t", c.style), c.expected);
    ASSERT_EQ(DialogLog().size(), 1u);
    EXPECT_EQ(DialogLog()[0].kind, DialogKindAsked::MessageBox);
    EXPECT_EQ(DialogLog()[0].text, "\xCC\xE1\xCA\xBE");
    EXPECT_EQ(DialogLog()[0].style, c.style);
    EXPECT_EQ(DialogLog()[0].answer, c.expected);
  }
}

TEST_F(UnitsTest, FileDialogAppendsTheDefaultExtensionOnlyWhenNoneIsGiven) {
  Load();
  SetDialogKind(g_fileDialog, 1);
  SetDialogDefaultExtension(g_fileDialog, "BMP");
  SetDialogFilter(g_fileDialog, "a|*.BMP|b|*.*");
  SetDialogTitle(g_fileDialog, "save");
  struct Case {
    std::string answer;
    bool ok;
    std::string name;
  };
  // A folder that is not there: no name in it exists, so nothing is asked.
  std::vector<Case> cases = {
      {"/nonexistent-tovelin/x", true, "/nonexistent-tovelin/x.BMP"},
      {"/nonexistent-tovelin/x.jpg", true, "/nonexistent-tovelin/x.jpg"},
      {"/nonexistent-tovelin/dir.d/x", true, "/nonexistent-tovelin/dir.d/x.BMP"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    ResetDialogs();
    SetDialogFileName(g_fileDialog, FilePath());
    ScriptFileDialogAnswer(FilePath(c.answer));
    EXPECT_EQ(ShowFileDialog(g_fileDialog), c.ok) << c.answer;
    EXPECT_EQ(DialogFileName(g_fileDialog), FilePath(c.name));
    ASSERT_EQ(DialogLog().size(), 1u);
    EXPECT_EQ(DialogLog()[0].title, "save");
    EXPECT_EQ(DialogLog()[0].filter, "a|*.BMP|b|*.*");
    EXPECT_EQ(DialogLog()[0].style, 1);
  }
  ResetDialogs();
  EXPECT_FALSE(ShowFileDialog(g_fileDialog));  // unscripted: cancelled
}

// The question before a save replaces a file is about the file that will be written (the name
// with the default extension), asked once; an open takes the name picked when it exists.
TEST_F(UnitsTest, FileDialogAsksAboutTheFileItWillWriteAndOpensTheFilePicked) {
  Load();
  char pattern[] = "/tmp/tovelin_dialog_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  const auto make = [&](const std::string& name) { std::ofstream(folder + "/" + name) << name; };
  make("lesson.aie");
  make("plain");  // a name without an extension, and no "plain.aie"
  std::filesystem::create_directory(folder + "/box.aie");
  std::filesystem::create_symlink(folder + "/lesson.aie", folder + "/linked.aie");
  const auto question = [&](const std::string& name) {
    return Text("文件已存在：") + folder + "/" + name + "\r\n是否替换它？";
  };
  struct Case {
    int kind;             // 0 open, 1 save
    std::string picked;   // in the folder
    int answer;           // scripted answer to a question, 0 for none
    bool asked;           // the question was shown (about `written`)
    bool ok;
    std::string written;  // the dialog's file name afterwards, "" when unchanged
  };
  const std::vector<Case> cases = {
      {1, "lesson", kAnswerNo, true, false, ""},
      {1, "lesson", kAnswerYes, true, true, "lesson.aie"},
      {1, "lesson", 0, true, false, ""},  // the box closed: No
      {1, "lesson.aie", kAnswerYes, true, true, "lesson.aie"},
      {1, "lesson.aie", kAnswerNo, true, false, ""},
      {1, "linked", kAnswerNo, true, false, ""},  // a link to a file: the file it replaces
      {1, "plain", 0, false, true, "plain.aie"},  // "plain" itself is not written
      {1, "fresh", 0, false, true, "fresh.aie"},
      {1, "box", 0, false, true, "box.aie"},  // a folder: the save says so, no question
      {0, "plain", 0, false, true, "plain"},
      {0, "lesson", 0, false, true, "lesson.aie"},
      {0, "lesson.aie", 0, false, true, "lesson.aie"},
      {0, "missing", 0, false, true, "missing.aie"},  // the open reports the missing file
  };
  SetDialogDefaultExtension(g_fileDialog, "aie");
  for (const Case& c : cases) {
    const std::string what = (c.kind ? "save " : "open ") + c.picked + " answered " + std::to_string(c.answer);
    ResetDialogs();
    SetDialogKind(g_fileDialog, c.kind);
    SetDialogFileName(g_fileDialog, FilePath("unchanged"));
    ScriptFileDialogAnswer(FilePath(folder + "/" + c.picked));
    if (c.answer) ScriptMessageBoxAnswer(c.answer);
    EXPECT_EQ(ShowFileDialog(g_fileDialog), c.ok) << what;
    EXPECT_EQ(DialogFileName(g_fileDialog), FilePath(c.written.empty() ? "unchanged" : folder + "/" + c.written))
        << what;
    ASSERT_EQ(DialogLog().size(), c.asked ? 2u : 1u) << what;
    EXPECT_EQ(DialogLog()[0].kind, DialogKindAsked::FileDialog) << what;
    // The dialog's record tells how it ended: a save whose question was answered 否 was cancelled.
    EXPECT_EQ(DialogLog()[0].answer, c.ok ? 1 : 0) << what;
    EXPECT_EQ(DialogLog()[0].fileName, c.ok ? FilePath(folder + "/" + c.written) : FilePath()) << what;
    if (!c.asked) continue;
    const DialogRecord& asked = DialogLog()[1];
    EXPECT_EQ(asked.kind, DialogKindAsked::MessageBox) << what;
    const std::string about = c.picked.find('.') == std::string::npos ? c.picked + ".aie" : c.picked;
    EXPECT_EQ(asked.text, question(about)) << what;
    EXPECT_EQ(asked.title, "提示") << what;
    EXPECT_EQ(asked.style, kMessageYesNo | kMessageIconQuestion) << what;
  }
  std::filesystem::remove_all(folder);
}

TEST_F(UnitsTest, PopupMenuRunsTheChosenItemsHandler) {
  Load();
  ScriptPopupMenuAnswer(1);
  EXPECT_EQ(ShowPopupMenu(g_menu), g_item1);
  EXPECT_EQ(g_log, Log{"menu 1"});
  EXPECT_EQ(DialogLog().back().items, (std::vector<Text>{"one", "two"}));
  EXPECT_EQ(ShowPopupMenu(g_menu), 0);  // unscripted: dismissed
  ScriptPopupMenuAnswer(5);
  EXPECT_EQ(ShowPopupMenu(g_menu), 0);
  EXPECT_EQ(g_log, Log{"menu 1"});
}

TEST_F(UnitsTest, ModalWindowsRunTheirScriptAndAreClosedBeforeLoadWindowReturns) {
  Load();
  // The dialog's button closes it from its own handler while the opening click still runs.
  ScriptModalWindow([](int window) {
    g_log.push_back("user acts");
    EXPECT_EQ(window, g_dialog);
    CloseWindow(window);
    g_log.push_back("after close " + std::to_string(IsUnitAlive(window)));
  });
  g_onClicked = [] {
    LoadWindow(ModalDialog(), g_window, true);
    g_log.push_back("dialog alive " + std::to_string(IsUnitAlive(g_dialog)));
  };
  DeliverClick(g_button);
  // Inside the modal loop the script's close is outermost again: it takes effect at once.
  EXPECT_EQ(g_log, (Log{"clicked begin", "dialog created", "user acts", "dialog closing",
                        "after close 0", "dialog alive 0", "clicked end"}));
  // Unscripted: shown, recorded, closed at once.
  g_log.clear();
  g_onClicked = nullptr;
  LoadWindow(ModalDialog(), g_window, true);
  EXPECT_EQ(g_log, (Log{"dialog created", "dialog closing"}));
  EXPECT_EQ(DialogLog().back().kind, DialogKindAsked::ModalWindow);
  EXPECT_EQ(DialogLog().back().text, "Dialog");
}

TEST_F(UnitsTest, ClosingAnOwnerTakesItsOwnedWindowsAlong) {
  Load();
  WindowDefinition owned = SecondWindow();
  LoadWindow(owned, g_window, false);
  ASSERT_NE(g_second, 0);
  CloseWindow(g_window);
  EXPECT_EQ(g_second, 0);
  EXPECT_TRUE(LoadedWindows().empty());
}

TEST_F(UnitsTest, ForegroundAndFontFamilies) {
  Load();
  LoadWindow(SecondWindow());
  SetForegroundWindow(GetWindowHandle(g_canvas));
  EXPECT_EQ(ForegroundWindow(), g_window);
  SetForegroundWindow(GetWindowHandle(g_second));
  EXPECT_EQ(ForegroundWindow(), g_second);
  std::vector<Text> families = InstalledFontFamilies();
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
  EXPECT_EQ(std::adjacent_find(families.begin(), families.end()), families.end());
}

}  // namespace

// The screen builds a window's menus when the window is announced, before its created handler
// runs; from then on it knows only what the change notifications tell it. A view replica that
// starts from the announced state and re-reads each notified unit must end equal to the model,
// whether the writes come from the created handler, a menu handler or a generic property write.
struct MenuView {
  bool checked = false, disabled = false, visible = true;
  Text caption;
  bool operator==(const MenuView&) const = default;
};

std::map<int, MenuView> g_menuView;

MenuView ReadMenuView(int u) { return {MenuItemChecked(u), UnitDisabled(u), UnitVisible(u), UnitCaption(u)}; }

TEST_F(UnitsTest, EveryMenuItemWriteReachesTheViewBuiltBeforeTheCreatedHandler) {
  g_menuView.clear();
  UnitViewHooks hooks;
  hooks.windowCreated = [](int window) {
    for (int u : UnitsOfWindow(window))
      if (KindOfUnit(u) == UnitKind::MenuItem) g_menuView[u] = ReadMenuView(u);
  };
  hooks.unitChanged = [](int u, UnitChange) {
    if (g_menuView.count(u)) g_menuView[u] = ReadMenuView(u);
  };
  SetUnitViewHooks(hooks);
  g_onCreated = [] {
    SetMenuItemChecked(g_item2, true);  // a start-up check mark
    SetUnitCaption(g_item1, "uno");
    SetUnitDisabled(g_menu, true);
    SetUnitDisabled(g_menu, false);
    SetUnitDisabled(g_item1, true);
  };
  LoadWindow(TestWindow());
  std::map<int, MenuView> announced = g_menuView;
  EXPECT_TRUE(announced.count(g_item1) && announced.count(g_item2) && announced.count(g_menu));

  // A menu handler moving the check mark within its group.
  SetUnitDisabled(g_item1, false);
  RunAsEvent([] {
    SetMenuItemChecked(g_item2, false);
    SetMenuItemChecked(g_item1, true);
  });
  WriteUnitProperty(g_item2, UnitProperty::MenuItemChecked, 1);
  WriteUnitProperty(g_item2, UnitProperty::Caption, "dos");
  WriteUnitProperty(g_menu, UnitProperty::Visible, 0);
  for (auto& [u, view] : g_menuView) EXPECT_EQ(view, ReadMenuView(u)) << UnitName(u);
  EXPECT_TRUE(g_menuView[g_item1].checked && g_menuView[g_item2].checked);
  EXPECT_FALSE(g_menuView[g_menu].visible);
  SetUnitViewHooks({});
}

// A box's text reaches the screen when it changes: writing the text the box holds (the hint box
// gets its text again on every pointer move) asks nothing of the screen, while a code write after
// the user's own edit puts the code's text back.
TEST_F(UnitsTest, ATextReachesTheViewOnlyWhenItChanges) {
  static std::vector<Text> shown;
  shown.clear();
  UnitViewHooks hooks;
  hooks.unitChanged = [](int u, UnitChange change) {
    if (u == g_edit && change == UnitChange::Text) shown.push_back(EditText(u));
  };
  SetUnitViewHooks(hooks);
  Load();
  shown.clear();
  SetEditText(g_edit, "a");
  SetEditText(g_edit, "a");
  DeliverTextEdited(g_edit, "ab");  // the screen shows the user's text already
  SetEditText(g_edit, "ab");
  SetEditText(g_edit, "a");
  SetRichEditText(g_edit, "a");
  EXPECT_EQ(shown, (std::vector<Text>{"a", "a"}));
  SetUnitViewHooks({});
}

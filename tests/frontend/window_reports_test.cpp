// What the toolkit's reports of a top-level window tell the model (platform/wx/window_reports.h):
// sizes and places that differ from the model's, and states the screen changes to, as GTK reports
// them under a window manager, with no display needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/units.h"
#include "platform/wx/window_reports.h"

namespace {

using window_reports::Screen;

constexpr int N = kPlacementNormal, Min = kPlacementMinimised, Max = kPlacementMaximised;

Screen Reported(int placement, int clientWidth = 0, int clientHeight = 0, int left = 0, int top = 0) {
  Screen s;
  s.minimised = placement == Min;
  s.maximised = placement == Max;
  s.clientWidth = clientWidth;
  s.clientHeight = clientHeight;
  s.left = left;
  s.top = top;
  return s;
}

TEST(WindowReports, SizeAndPlaceAreNewsWhenTheyDifferFromTheModel) {
  struct Case {
    const char* what;
    Screen screen;
    bool shown;
    bool size, move;
  } cases[] = {
      {"the echo of the program's own request", Reported(N, 842, 621, 40, 30), true, false, false},
      {"a size the user gave", Reported(N, 700, 621, 40, 30), true, true, false},
      {"a place the user gave", Reported(N, 842, 621, 41, 30), true, false, true},
      {"both", Reported(N, 842, 500, 40, 0), true, true, true},
      {"a window not yet shown", Reported(N, 100, 100, 0, 0), false, false, false},
      {"a minimised window", Reported(Min, 100, 100, 0, 0), true, false, false},
      {"a maximised window: its size, not its place", Reported(Max, 1274, 974, 0, 20), true, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window_reports::SizeNews(c.screen, c.shown, 842, 621), c.size) << c.what;
    EXPECT_EQ(window_reports::MoveNews(c.screen, c.shown, 40, 30), c.move) << c.what;
  }
}

// A run of states the screen reports, the model's placement at each, and what is delivered.
TEST(WindowReports, APlacementIsNewsWhenTheScreenChangesToIt) {
  struct Step {
    int screen, model;
    bool shown;
    int delivered;  // -1: nothing
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"maximised before it was shown: GTK reports the normal size first, then the maximised",
       {{N, Max, false, -1}, {N, Max, true, -1}, {Max, Max, true, -1}}},
      {"then the user restores it and maximises it again",
       {{N, Max, true, -1}, {Max, Max, true, -1}, {N, Max, true, N}, {Max, N, true, Max}}},
      {"the user minimises and restores a normal window",
       {{N, N, true, -1}, {Min, N, true, Min}, {Min, Min, true, -1}, {N, Min, true, N}}},
      {"the program maximises a shown window: sizes before the window manager takes it up",
       {{N, N, true, -1}, {N, Max, true, -1}, {N, Max, true, -1}, {Max, Max, true, -1}}},
      {"the program restores a maximised window",
       {{Max, Max, true, -1}, {Max, N, true, -1}, {N, N, true, -1}}},
      {"the window manager never takes a request up: a later change of the user's still counts",
       {{N, Max, true, -1}, {N, Max, true, -1}, {Min, Max, true, Min}}},
      {"the late echo of a maximise the program has since replaced, then the echo of the restore",
       {{N, N, true, -1}, {Max, N, true, Max}, {N, Max, true, N}}},
  };
  for (const Case& c : cases) {
    window_reports::Book book;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      EXPECT_EQ(window_reports::PlacementNews(book, Reported(s.screen), s.shown, s.model), s.delivered)
          << c.what << ", report " << i + 1;
    }
  }
}

// The model's side: a window that maximises itself as it is created, as the main window does, and
// the reports GTK sends under a window manager as it shows the window and as the user restores it.
struct Seen {
  int placement, width, height;
  bool operator==(const Seen&) const = default;
  friend void PrintTo(const Seen& s, std::ostream* os) {
    *os << "placement " << s.placement << ", " << s.width << "x" << s.height;
  }
};
std::vector<Seen> g_sizes;
std::vector<int> g_moves;
int g_window = 0;

void RecordSize() {
  g_sizes.push_back({WindowPlacement(g_window), UnitWidth(g_window), UnitHeight(g_window)});
}
void RecordMove() { g_moves.push_back(WindowPlacement(g_window)); }

// A window of that client size at that place, whose size handler records what it sees.
WindowDefinition RecordingWindow(const char* name, int left, int top, int clientWidth, int clientHeight) {
  WindowDefinition w;
  w.name = name;
  w.left = left;
  w.top = top;
  w.width = clientWidth + kFrameWidth;
  w.height = clientHeight + kFrameHeight;
  w.id = &g_window;
  w.on.sizeChanged = RecordSize;
  return w;
}

class WindowReportsModel : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetUnits();
    SetScreenSize(1280, 1024);
    g_sizes.clear();
    g_moves.clear();
  }
  void TearDown() override {
    SetUnitViewHooks({});  // a fake screen of a test that stopped early goes with it
    ResetUnits();
  }

  // Loads a 842 x 621 (client) window at (40, 30) that maximises itself in its created handler.
  void LoadMaximised() {
    WindowDefinition w = RecordingWindow("Frame", 40, 30, 842, 621);
    w.on.created = [] { SetWindowPlacement(g_window, kPlacementMaximised); };
    w.on.moved = RecordMove;
    LoadWindow(w);
    g_sizes.clear();
    g_moves.clear();
  }
};

TEST_F(WindowReportsModel, AWindowMaximisedAsItIsCreatedStaysSoAndRestoresToItsNormalRectangle) {
  LoadMaximised();
  window_reports::Book book;
  // GTK reports the size the window had before it was mapped, then the window manager's maximum.
  window_reports::ReportSize(book, g_window, Reported(N, 842, 621, 40, 30));
  EXPECT_EQ(WindowPlacement(g_window), kPlacementMaximised);
  window_reports::ReportState(book, g_window, Reported(Max, 1280, 955, 0, 0));
  window_reports::ReportSize(book, g_window, Reported(Max, 1280, 955, 0, 0));
  window_reports::ReportMove(g_window, Reported(Max, 1280, 955, 0, 0));
  EXPECT_EQ(WindowPlacement(g_window), kPlacementMaximised);
  EXPECT_EQ(WindowClientWidth(g_window), 1280);
  EXPECT_EQ(WindowClientHeight(g_window), 955);
  // The window was never taken for a normal one: no handler saw it so.
  for (const Seen& s : g_sizes) EXPECT_EQ(s.placement, kPlacementMaximised);
  for (int p : g_moves) EXPECT_EQ(p, kPlacementMaximised);

  // The user restores it: the window manager gives it back its normal rectangle, which the model
  // has already, so one size handler runs for the placement and nothing more.
  g_sizes.clear();
  window_reports::ReportSize(book, g_window, Reported(N, 842, 621, 40, 30));
  window_reports::ReportMove(g_window, Reported(N, 842, 621, 40, 30));
  EXPECT_EQ(WindowPlacement(g_window), kPlacementNormal);
  EXPECT_EQ(UnitLeft(g_window), 40);
  EXPECT_EQ(UnitTop(g_window), 30);
  EXPECT_EQ(WindowClientWidth(g_window), 842);
  EXPECT_EQ(WindowClientHeight(g_window), 621);
  EXPECT_EQ(g_sizes, (std::vector<Seen>{{kPlacementNormal, 842 + kFrameWidth, 621 + kFrameHeight}}));
}

TEST_F(WindowReportsModel, AUserMinimiseAndRestoreOfTheMaximisedWindowKeepItsRectangles) {
  LoadMaximised();
  window_reports::Book book;
  window_reports::ReportSize(book, g_window, Reported(Max, 1280, 955, 0, 0));
  window_reports::ReportState(book, g_window, Reported(Min, 1280, 955, 0, 0));
  EXPECT_EQ(WindowPlacement(g_window), kPlacementMinimised);
  // GTK's sizes while the window is minimised say nothing.
  window_reports::ReportSize(book, g_window, Reported(Min, 1, 1, 0, 0));
  window_reports::ReportState(book, g_window, Reported(Max, 1280, 955, 0, 0));
  EXPECT_EQ(WindowPlacement(g_window), kPlacementMaximised);
  window_reports::ReportSize(book, g_window, Reported(N, 842, 621, 40, 30));
  EXPECT_EQ(WindowPlacement(g_window), kPlacementNormal);
  EXPECT_EQ(UnitLeft(g_window), 40);
  EXPECT_EQ(UnitWidth(g_window), 842 + kFrameWidth);
  EXPECT_EQ(UnitHeight(g_window), 621 + kFrameHeight);
}

// A screen under a window manager, as the front end drives it: a window the model holds normal is
// asked for the model's rectangle whenever the model notes a geometry change, and the toolkit
// reports the size and place it then has, inside the request (as wxGTK does) or later.
struct FakeScreen {
  window_reports::Book book;
  Screen now;
  bool echoInside = true;
  bool echoDue = false;
  std::vector<std::vector<int>> asked;  // client left, top, width, height
};
FakeScreen* g_screen = nullptr;

void OnScreenAsked(int unit, UnitChange change) {
  FakeScreen& f = *g_screen;
  if (unit != g_window || change != UnitChange::Geometry || WindowPlacement(g_window) != kPlacementNormal ||
      f.now.maximised || f.now.minimised)
    return;
  f.now.clientWidth = WindowClientWidth(g_window);
  f.now.clientHeight = WindowClientHeight(g_window);
  f.now.left = UnitLeft(g_window);
  f.now.top = UnitTop(g_window);
  f.asked.push_back({f.now.left, f.now.top, f.now.clientWidth, f.now.clientHeight});
  if (!f.echoInside) {
    f.echoDue = true;
    return;
  }
  window_reports::ReportSize(f.book, g_window, f.now);
  window_reports::ReportMove(g_window, f.now);
}

// Loads a 700 x 500 (client) window at (300, 200) shown on the fake screen, which the user then
// minimises or maximises.
void LoadOnFakeScreen(FakeScreen& screen, int placement) {
  ResetUnits();
  g_screen = &screen;
  UnitViewHooks hooks;
  hooks.unitChanged = OnScreenAsked;
  SetUnitViewHooks(hooks);
  LoadWindow(RecordingWindow("Diagram", 300, 200, 700, 500));
  screen.now = Reported(N, 700, 500, 300, 200);
  window_reports::ReportSize(screen.book, g_window, screen.now);
  if (placement == Min) {
    screen.now = Reported(Min, 700, 500, 300, 200);
    window_reports::ReportState(screen.book, g_window, screen.now);
    return;
  }
  screen.now = Reported(Max, 700, 500, 300, 200);
  window_reports::ReportState(screen.book, g_window, screen.now);
  screen.now = Reported(Max, 1280, 1005, -1, -1);
  window_reports::ReportMove(g_window, screen.now);
  window_reports::ReportSize(screen.book, g_window, screen.now);
}

// The user maximises a window the program has sized, the program gives it the size of its
// contents (and here and there a place) while it is maximised, and the user restores it: the window
// manager restores it to the rectangle it remembers and reports that, with the window's place or
// its size first. The window takes the program's rectangle, on the screen too, and no handler
// sees the window manager's old size.
TEST_F(WindowReportsModel, AUserRestoreGivesTheWindowTheRectangleTheProgramWroteWhileItWasMaximised) {
  struct Case {
    const char* what;
    bool echoInside, moveFirst;
    int left, top;  // written while maximised; -1: not written
  } cases[] = {
      {"the place reported first, the request echoed inside it", true, true, -1, -1},
      {"the place reported first, the request echoed later", false, true, -1, -1},
      {"the size reported first, the request echoed inside it", true, false, -1, -1},
      {"the size reported first, the request echoed later", false, false, -1, -1},
      {"a place written too, the request echoed inside it", true, true, 120, 90},
      {"a place written too, the request echoed later", false, false, 120, 90},
  };
  for (const Case& c : cases) {
    FakeScreen screen;
    screen.echoInside = c.echoInside;
    LoadOnFakeScreen(screen, Max);
    ASSERT_EQ(WindowPlacement(g_window), kPlacementMaximised) << c.what;
    // The program sizes it for its contents, a field at a time.
    if (c.left >= 0) SetUnitLeft(g_window, c.left);
    if (c.top >= 0) SetUnitTop(g_window, c.top);
    SetUnitWidth(g_window, 441 + kFrameWidth);
    SetUnitHeight(g_window, 351 + kFrameHeight);
    g_sizes.clear();
    screen.asked.clear();
    // The user restores it: the screen shows the window manager's rectangle, and the first report
    // tells the state (a place comes with the size the toolkit had before). A report after a
    // request echoed inside it reads what the screen was asked for.
    const Screen remembered = Reported(N, 700, 500, 300, 200);
    screen.now = remembered;
    if (c.moveFirst) window_reports::ReportMove(g_window, Reported(N, 1280, 1005, 300, 200));
    else window_reports::ReportSize(screen.book, g_window, remembered);
    const Screen second = c.echoInside && !screen.asked.empty() ? screen.now : remembered;
    if (c.moveFirst) window_reports::ReportSize(screen.book, g_window, second);
    else window_reports::ReportMove(g_window, second);
    if (screen.echoDue) {
      window_reports::ReportSize(screen.book, g_window, screen.now);
      window_reports::ReportMove(g_window, screen.now);
    }

    const int left = c.left >= 0 ? c.left : 300, top = c.top >= 0 ? c.top : 200;
    EXPECT_EQ(WindowPlacement(g_window), kPlacementNormal) << c.what;
    EXPECT_EQ((std::vector<int>{UnitLeft(g_window), UnitTop(g_window), WindowClientWidth(g_window),
                                WindowClientHeight(g_window)}),
              (std::vector<int>{left, top, 441, 351}))
        << c.what;
    EXPECT_EQ((std::vector<int>{screen.now.left, screen.now.top, screen.now.clientWidth, screen.now.clientHeight}),
              (std::vector<int>{left, top, 441, 351}))
        << c.what << ": on the screen";
    EXPECT_FALSE(g_sizes.empty()) << c.what;
    for (const Seen& s : g_sizes)
      EXPECT_EQ(s, (Seen{kPlacementNormal, 441 + kFrameWidth, 351 + kFrameHeight})) << c.what << ": a size handler";
  }
  SetUnitViewHooks({});
  g_screen = nullptr;
}

// The program restores a window the user minimised or maximised and sizes it for its contents at
// once (电路图 again, for a minimised diagram), before the window manager has taken the restore
// up: the screen cannot be asked while it still shows the old state, and restores the window to
// the rectangle the window manager remembers. Once it shows the window normal, it is asked for
// the program's rectangle, and the size the restore reports is not taken for the user's.
TEST_F(WindowReportsModel, AProgramRestoreGivesTheWindowTheRectangleTheProgramWroteOnTheScreenToo) {
  struct Case {
    const char* what;
    int placement;
    bool stateFirst;  // the toolkit's state event before the size report
    bool echoInside;
  } cases[] = {
      {"minimised, the state reported first, the request echoed inside it", Min, true, true},
      {"minimised, the state reported first, the request echoed later", Min, true, false},
      {"minimised, the size reported first, the request echoed inside it", Min, false, true},
      {"minimised, the size reported first, the request echoed later", Min, false, false},
      {"maximised, the size reported first, the request echoed inside it", Max, false, true},
      {"maximised, the size reported first, the request echoed later", Max, false, false},
  };
  for (const Case& c : cases) {
    FakeScreen screen;
    screen.echoInside = c.echoInside;
    LoadOnFakeScreen(screen, c.placement);
    SetWindowPlacement(g_window, kPlacementNormal);
    SetUnitLeft(g_window, 120);
    SetUnitWidth(g_window, 441 + kFrameWidth);
    SetUnitHeight(g_window, 351 + kFrameHeight);
    EXPECT_TRUE(screen.asked.empty()) << c.what << ": asked while the screen still showed the old state";
    g_sizes.clear();
    // The window manager restores it to the rectangle it remembers.
    const Screen remembered = Reported(N, 700, 500, 300, 200);
    screen.now = remembered;
    if (c.stateFirst) {
      // The toolkit's own size is the one the window had: no size report but the request's echo.
      window_reports::ReportState(screen.book, g_window, remembered);
    } else {
      window_reports::ReportSize(screen.book, g_window, remembered);
      window_reports::ReportMove(g_window, c.echoInside && !screen.asked.empty() ? screen.now : remembered);
    }
    if (screen.echoDue) {
      window_reports::ReportSize(screen.book, g_window, screen.now);
      window_reports::ReportMove(g_window, screen.now);
    }

    EXPECT_EQ(WindowPlacement(g_window), kPlacementNormal) << c.what;
    EXPECT_EQ((std::vector<int>{UnitLeft(g_window), UnitTop(g_window), WindowClientWidth(g_window),
                                WindowClientHeight(g_window)}),
              (std::vector<int>{120, 200, 441, 351}))
        << c.what;
    EXPECT_EQ((std::vector<int>{screen.now.left, screen.now.top, screen.now.clientWidth, screen.now.clientHeight}),
              (std::vector<int>{120, 200, 441, 351}))
        << c.what << ": on the screen";
    for (const Seen& s : g_sizes)
      EXPECT_EQ(s, (Seen{kPlacementNormal, 441 + kFrameWidth, 351 + kFrameHeight})) << c.what << ": a size handler";
  }
  SetUnitViewHooks({});
  g_screen = nullptr;
}

}  // namespace

// The title's unsaved mark follows every kind of change the save question sees, each made as the
// user makes it (events on the headless windows, so that the title is worked out after each one
// as on screen), on an experiment just saved; where the same gesture can take the change back,
// the mark goes again. What the drawing, the animation and a hovering pointer rewrite or read
// is no change: no mark, and no edit counted (the title then costs nothing to work out).
#include <functional>
#include <set>

#include "app/documents.h"
#include "app/menus.h"
#include "app_fixture.h"
#include "editor/canvas_editing.h"
#include "editor/editor_fixture.h"
#include "editor/terminals.h"
#include "editor/toolbox.h"
#include "model/builder.h"
#include "model/geometry.h"
#include "platform/canvas.h"
#include "render/instrument_windows.h"
#include "render/multimeter_window.h"
#include "render/resistance_box_window.h"
#include "settings/parameter_dialog.h"
#include "settings/settings_group.h"

namespace {

using namespace testbuild;

// A point in the main window's display-canvas coordinates; the search helpers below return the
// default (0,0) after reporting a failure, so later events then land at the canvas corner.
struct Pt {
  int x = 0, y = 0;
};

// Gestures are delivered as the mouse events a user makes, and the points for them are found by
// hit-testing the model's parts rather than by fixed offsets, so a changed drawing moves the
// points with it.
class UnsavedMarkTest : public AppTest {
 protected:
  // Looked up on every call, so the gestures follow the main window that each case reloads after
  // ResetUnits.
  int Canvas() { return MainWindow().displayCanvas; }
  void Press(Pt p) { DeliverMouse(Canvas(), MouseAction::LeftPressed, p.x, p.y); }
  void Release(Pt p) { DeliverMouse(Canvas(), MouseAction::LeftReleased, p.x, p.y); }
  void Move(Pt p) { DeliverMouse(Canvas(), MouseAction::Moved, p.x, p.y); }
  // A press and a release at the same point, with no move between them.
  void Click(Pt p) {
    Press(p);
    Release(p);
  }
  // What the user's double-click delivers: press, release, double-click, release.
  void DoubleClick(Pt p) {
    // The first Click already gives the handlers a single press and release before the
    // double-click event arrives.
    Click(p);
    DeliverMouse(Canvas(), MouseAction::DoubleClicked, p.x, p.y);
    Release(p);
  }
  void RightClick(Pt p) {
    DeliverMouse(Canvas(), MouseAction::RightPressed, p.x, p.y);
    DeliverMouse(Canvas(), MouseAction::RightReleased, p.x, p.y);
  }
  // A press, four moves on the way and the release at the end.
  void Drag(Pt from, Pt to) {
    Press(from);
    // Integer steps, truncated: from (100,100) to (140,130) the moves land at (110,107),
    // (120,115), (130,122) and (140,130), so the last move is always on `to`.
    for (int step = 1; step <= 4; ++step)
      Move({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
    Release(to);
  }
  static Pt Shifted(Pt p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

  void ChooseSelectTool() { DeliverClick(Toolbox().selectTool); }
  void ChooseDeleteTool() { DeliverClick(Toolbox().deleteTool); }
  void ChooseWireTool() { DeliverClick(Toolbox().wireTool); }
  // The slot showing the kind, turning the page when it is on the other one.
  void ChooseKind(const Text& kind) {
    // A missing slot records a failure, but the case carries on.
    if (!ClickToolboxKind(kind)) ADD_FAILURE() << "no slot for the kind";
  }
  // The colour bar pressed where it shows this colour: the wire colour, and the brush.
  void PickWireColour(int colour) {
    ::Canvas& bar = UnitCanvas(Toolbox().colourBar);
    // The pixel is painted before the press, and the screen cursor is put on the same spot as the
    // press's local (5,5), worked out from the bar's window rectangle.
    CanvasSetPixel(bar, 5, 5, colour);
    const ScreenRect r = GetWindowRect(Toolbox().colourBar);
    SetCursorPosition(r.left + 5, r.top + 5);
    DeliverMouse(Toolbox().colourBar, MouseAction::LeftPressed, 5, 5);
  }

  // A point of part `index` that finds the terminal `label`, and where the terminal is.
  Pt TerminalPress(int index, const Text& label, Pt* terminal = nullptr) {
    // `index` is 1-based, like the terminal and hit-test calls. The scan runs in 2-pixel steps,
    // row by row, from 30 above and to the left of the part's origin to 400 below and 300 to the
    // right; the first matching point wins.
    const Component& p = S().Experiment.Parts()[index - 1];
    for (int y = p.y - 30; y <= p.y + 400; y += 2)
      for (int x = p.x - 30; x <= p.x + 300; x += 2) {
        Text found;
        int tx = 0, ty = 0, post = 0;
        // Only an exact label match counts, so a point on another terminal of the same part is
        // passed over; the post output is not used.
        if (FindComponentTerminalAt(index, x, y, found, tx, ty, post) && found == label) {
          if (terminal != nullptr) *terminal = {tx, ty};
          return {x, y};
        }
      }
    // Reached only when the whole grid misses the label.
    ADD_FAILURE() << "no point on the terminal";
    return {};
  }
  // A point of part `index`'s body that is none of its terminals.
  Pt BodyPoint(int index) {
    // Unlike TerminalPress, this scan starts at the origin itself: the first point that hits the
    // part but finds no terminal.
    const Component& p = S().Experiment.Parts()[index - 1];
    for (int y = p.y; y <= p.y + 300; y += 2)
      for (int x = p.x; x <= p.x + 300; x += 2) {
        Text found;
        int tx = 0, ty = 0, post = 0;
        if (HitTestComponent(index, x, y) && !FindComponentTerminalAt(index, x, y, found, tx, ty, post)) return {x, y};
      }
    ADD_FAILURE() << "no point on the body";
    return {};
  }
  // A point on the head of the multimeter's probe 1 ("∧") or 2.
  Pt ProbeHead(int probe) {
    // MultimeterIndex is 1-based. Probe 1 starts from the plus coordinates and any other number
    // from the minus ones. The scan runs pixel by pixel over a band 201 wide, from 100 above the
    // recorded point down to it, and stops at the first point HitMultimeterProbe reports as that
    // probe.
    const Component& m = S().Experiment.Parts()[S().MultimeterIndex - 1];
    const int x0 = probe == 1 ? m.probePlusX : m.probeMinusX, y0 = probe == 1 ? m.probePlusY : m.probeMinusY;
    for (int y = y0 - 100; y <= y0; ++y)
      for (int x = x0 - 100; x <= x0 + 100; ++x)
        if (HitMultimeterProbe(S().MultimeterIndex, x, y) == probe) return {x, y};
    ADD_FAILURE() << "no point on the probe";
    return {};
  }
  // A wire of `points` points on the straight line between two canvas points.
  static Wire& StraightWire(const Text& from, const Text& to, Pt a, Pt b, int points) {
    // The points Connect gives are replaced by `points` evenly spaced ones, with the ends exactly
    // a and b. With 9 points from (0,0) to (80,40), k=4 gives (40,20). `points` must be at least
    // 2, since the divisor is points - 1.
    Wire& w = Connect(from, to);
    w.points.clear();
    for (int k = 0; k < points; ++k)
      w.points.push_back({a.x + (b.x - a.x) * k / (points - 1), a.y + (b.y - a.y) * k / (points - 1)});
    return w;
  }
  // Part `index` shown in the settings group (as a click on it does), then the edit box
  // double-clicked and the entry, or the category choice, confirmed in the parameter dialog.
  void EditInDialog(int index, int editUnit, const Text& entry, int choice = -1) {
    // The modal script is set before the double-click because the dialog opens within that event's
    // delivery. It is captured by value, so it outlives this call. A choice of 0 or more selects a
    // combo entry, and `entry` is then not typed.
    ShowComponentSettings(1, index);
    ScriptModalWindow([entry, choice](int) {
      const ParameterDialogUnits& d = ParameterDialog();
      if (choice >= 0) DeliverComboSelection(d.choiceCombo, choice);
      else DeliverTextEdited(d.inputEdit, entry);
      DeliverClick(d.okButton);
    });
    DeliverMouse(editUnit, MouseAction::DoubleClicked, 5, 5);
  }
  // Two points on the same knob of the resistance box's window, at different digits.
  void KnobTurn(Pt& from, Pt& to) {
    // The scan runs over the window's canvas on a 3-pixel grid. The first point on any knob with a
    // digit of 0 or more sets `from`, and the next point on that same knob showing a different
    // digit sets `to`. With no such pair, `to` is left as it was.
    const int canvas = InstrumentWindows().resistanceBoxCanvas;
    Text firstKnob;
    int firstDigit = -1;
    for (int y = 0; y < UnitHeight(canvas); y += 3)
      for (int x = 0; x < UnitWidth(canvas); x += 3) {
        Text knob;
        int digit = -1;
        HitResistanceBoxKnob(x, y, knob, digit);
        if (knob.empty() || digit < 0) continue;
        if (firstKnob.empty()) {
          firstKnob = knob;
          firstDigit = digit;
          from = {x, y};
        } else if (knob == firstKnob && digit != firstDigit) {
          to = {x, y};
          return;
        }
      }
    ADD_FAILURE() << "no knob to turn";
  }
  void PressOn(int unit, int x, int y) {
    // The pointer is moved over the point before the press and release, as a real click on that
    // unit would do.
    DeliverMouse(unit, MouseAction::Moved, x, y);
    DeliverMouse(unit, MouseAction::LeftPressed, x, y);
    DeliverMouse(unit, MouseAction::LeftReleased, x, y);
  }
  Text Title() { return WindowTitle(MainWindow().window); }
};

// One scene, one user change and, where there is one, the gesture that takes it back; every case
// starts from a fresh program state.
struct MarkCase {
  const char* what;
  std::function<void()> scene;   // built directly, then saved
  std::function<void()> change;  // as the user makes it
  std::function<void()> undo;    // the same gesture back to the saved experiment; empty: none
  bool edit = true;              // false: a rewrite the document leaves out, counted as no edit
};

TEST_F(UnsavedMarkTest, TheMarkFollowsEveryKindOfChangeAndItsUndoing) {
  const int mark = SettingsGroup().visibilityMark;
  // Looks the item up by name on every call, so it finds it in the main window that each case
  // reloads.
  const auto menu = [](const char* name) { DeliverClick(FindUnitByName(MainWindow().window, name)); };
  // Two terminal posts; in the cases that use them they are parts 1 and 2.
  const auto posts = [] {
    Place(kKindTerminalPost, 40, 60);
    Place(kKindTerminalPost, 420, 300);
  };
  // The two posts' terminals, and a wire of 9 points between them.
  Pt t1, t2;
  // Fills the shared t1 and t2 with the terminals' own coordinates. The colour lets the
  // recolouring case start from a known one.
  const auto postsWired = [&, posts](int colour) {
    posts();
    TerminalPress(1, "接线柱1∧", &t1);
    TerminalPress(2, "接线柱2∧", &t2);
    StraightWire("接线柱1∧", "接线柱2∧", t1, t2, 9).colour = colour;
  };
  // Point 4 of the 9 (k = 4 of 0..8) lies midway between the posts. It is read afresh on every
  // call, so it follows a moved point.
  const auto wireMiddle = [this] {
    const WirePoint& p = S().Experiment.Wires()[0].points[4];
    return Pt{p.x, p.y};
  };
  // Captured by reference in both the change and the undo, so the undo reverses exactly the points
  // the change used.
  Pt from, to;  // the gesture's points, where the undoing needs them again
  const MarkCase cases[] = {
      {"a part placed",
       [] { Place(kKindResistor, 40, 40); },
       [&] {
         // The lamp becomes part 2 after the scene's resistor, which is why the undo deletes
         // BodyPoint(2).
         ChooseKind(kKindLamp);
         Click({350, 300});
       },
       [&] {
         ChooseDeleteTool();
         Click(BodyPoint(2));
       }},
      {"a part deleted",
       [] {
         Place(kKindResistor, 40, 40);
         Place(kKindLamp, 300, 250);
       },
       [&] {
         // No undo: the same tool cannot bring the part back.
         ChooseDeleteTool();
         Click(BodyPoint(2));
       },
       nullptr},
      {"a part moved",
       [] { Place(kKindResistor, 100, 100); },
       [&] {
         ChooseSelectTool();
         from = BodyPoint(1);
         // The drag moves the body by (40,30); the undo drags from `to` back to `from`.
         to = Shifted(from, 40, 30);
         Drag(from, to);
       },
       [&] { Drag(to, from); }},
      {"a wire drawn",
       posts,
       [&] {
         ChooseWireTool();
         // The wire is begun on post 1's terminal, led through four moves and ended on post 2's
         // terminal.
         Click(TerminalPress(1, "接线柱1∧"));
         for (int step = 1; step <= 4; ++step) Move({100 + step * 60, 100 + step * 40});
         Click(TerminalPress(2, "接线柱2∧"));
       },
       [&] {
         ChooseDeleteTool();
         // at(0) rather than [0]: if the gesture made no wire, it throws instead of reading past
         // the end. With 5 points, points.size()/2 picks index 2.
         const std::vector<WirePoint>& points = S().Experiment.Wires().at(0).points;
         Click({points[points.size() / 2].x, points[points.size() / 2].y});
       }},
      {"a wire deleted",
       [&] { postsWired(0); },
       [&] {
         ChooseDeleteTool();
         Click(wireMiddle());
       },
       nullptr},
      {"a wire recoloured",
       [&] { postsWired(0x123456); },
       [&] {
         ChooseSelectTool();
         // The undo picks the scene's own colour, 0x123456, and clicks the wire again, which
         // brings back the saved value.
         PickWireColour(0x00FF00);
         Click(wireMiddle());
       },
       [&] {
         PickWireColour(0x123456);
         Click(wireMiddle());
       }},
      {"a wire reshaped by a vertex",
       [&] { postsWired(0); },
       [&] {
         ChooseSelectTool();
         // The drag below starts from the selected wire's middle point and moves that vertex.
         Click(wireMiddle());  // selects the wire
         Drag(wireMiddle(), Shifted(wireMiddle(), 30, -40));
       },
       nullptr},
      {"a wire's free end dragged",
       [&] {
         posts();
         TerminalPress(1, "接线柱1∧", &t1);
         // An empty second terminal leaves the wire's last point, 240 right of and 200 below post
         // 1's terminal, free.
         StraightWire("接线柱1∧", "", t1, {t1.x + 240, t1.y + 200}, 9);
       },
       [&] {
         ChooseSelectTool();
         Click(wireMiddle());
         // The wire's last point is copied before the drag moves it.
         const WirePoint end = S().Experiment.Wires()[0].points.back();
         Drag({end.x, end.y}, {end.x + 30, end.y + 20});
       },
       nullptr},
      {"the whole experiment panned",
       [] { Place(kKindResistor, 100, 100); },
       [&] {
         ChooseSelectTool();
         // The drag starts on empty canvas. The undo starts at the same point with the opposite
         // offset, (-20,-10) against (20,10).
         Drag({520, 420}, {540, 430});
       },
       [&] { Drag({520, 420}, {500, 410}); }},
      {"a part renamed in the parameter dialog",
       [] { Place(kKindResistor, 100, 100); },
       [&] { EditInDialog(1, SettingsGroup().nameEdit, "R9"); },
       [&] { EditInDialog(1, SettingsGroup().nameEdit, "R1"); }},
      {"a value set in the parameter dialog",
       [] { Place(kKindResistor, 100, 100); },
       [&] { EditInDialog(1, SettingsGroup().resistanceEdit, "220"); },
       [&] { EditInDialog(1, SettingsGroup().resistanceEdit, "100"); }},
      {"a category chosen in the parameter dialog",
       [] { Place(kKindResistor, 100, 100); },
       [&] { EditInDialog(1, SettingsGroup().categoryEdit, "", 1); },
       [&] { EditInDialog(1, SettingsGroup().categoryEdit, "", 0); }},
      {"a lamp switched to a temperature lamp in the parameter dialog",
       [] { Place(kKindLamp, 100, 100); },
       [&] { EditInDialog(1, SettingsGroup().categoryEdit, "", 1); },
       nullptr},
      {"a meter given a resistance in the parameter dialog (no longer ideal: renamed)",
       [] { Place(kKindDualAmmeter, 100, 100); },
       [&] {
         // After the rename that the case's description names, the part's name is checked against
         // the one expected.
         EditInDialog(1, SettingsGroup().resistanceEdit, "5");
         EXPECT_EQ(S().Experiment.Parts()[0].name, "电流表1");
       },
       [&] { EditInDialog(1, SettingsGroup().resistanceEdit, "0"); }},
      {"a dual-range meter's range set in the parameter dialog (its wire moves)",
       [&] {
         Component& m = Place(kKindDualAmmeter, 100, 60);
         // The state and the wire from the meter's ∧ terminal are set directly, so that the range
         // edit has a wire to move.
         m.state = 2;
         TerminalPress(1, m.name + "∧", &t1);
         StraightWire(m.name + "∧", "", t1, {t1.x + 200, t1.y + 150}, 5);
       },
       [&] { EditInDialog(1, SettingsGroup().ratedCurrentEdit, "0.6"); },
       [&] { EditInDialog(1, SettingsGroup().ratedCurrentEdit, "3"); }},
      {"a test stand's wire length set in the parameter dialog",
       [] { Place(kKindTestStand, 20, 100).paramsHidden = 0; },
       [&] { EditInDialog(1, SettingsGroup().ratedVoltageEdit, "30"); },
       [&] { EditInDialog(1, SettingsGroup().ratedVoltageEdit, "50"); }},
      {"the values hidden by the visibility mark",
       [] { Place(kKindResistor, 100, 100); },
       [&] {
         ShowComponentSettings(1, 1);
         // A second press on the same mark is the undo, so the mark toggles.
         DeliverMouse(mark, MouseAction::LeftPressed, 3, 3);
       },
       [&] { DeliverMouse(mark, MouseAction::LeftPressed, 3, 3); }},
      {"a diode's poles turned",
       [] { Place(kKindDiode, 100, 100); },
       [&] {
         ShowComponentSettings(1, 1);
         // Double-clicked a second time, the poles are back as saved.
         DeliverMouse(SettingsGroup().contactEdit, MouseAction::DoubleClicked, 5, 5);
       },
       [&] { DeliverMouse(SettingsGroup().contactEdit, MouseAction::DoubleClicked, 5, 5); }},
      {"a switch closed by a double-click",
       [] { Place(kKindSwitch, 100, 100); },
       [&] {
         ChooseSelectTool();
         // A second double-click opens the switch again.
         DoubleClick(BodyPoint(1));
       },
       [&] { DoubleClick(BodyPoint(1)); }},
      {"a source's type changed by a double-click",
       [] { Place(kKindPowerSource, 100, 100); },
       [&] {
         ChooseSelectTool();
         DoubleClick(BodyPoint(1));
       },
       nullptr},
      {"a meter converted by a double-click",
       [] { Place(kKindDualVoltmeter, 100, 100); },
       [&] {
         ChooseSelectTool();
         DoubleClick(BodyPoint(1));
       },
       nullptr},
      {"a lamp burnt out when the switch closes",
       [] {
         Place(kKindPowerSource, 10, 10);
         Place(kKindSwitch, 300, 10);
         // The lamp's low rating lets the closing switch burn it out; parts 1 to 3 are the source,
         // the switch and the lamp, hence Parts()[2].
         Place(kKindLamp, 300, 250).ratedVoltage = 1.0;
         ConnectAll({{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
       },
       [&] {
         ChooseSelectTool();
         DoubleClick(BodyPoint(2));
         EXPECT_EQ(S().Experiment.Parts()[2].state, 5) << "burnt out";
       },
       nullptr},
      {"the rheostat's slider dragged",
       [] { Place(kKindRheostat, 100, 100); },
       [&] {
         ChooseSelectTool();
         // The slider point is an offset from the part's origin. The expected state after a
         // 20-pixel drag is exact, so a changed slider geometry fails here.
         from = {100 + 50 + 50, 100 + 10};
         to = Shifted(from, 20, 0);
         Drag(from, to);
         EXPECT_EQ(S().Experiment.Parts()[0].state, 70);
       },
       [&] { Drag(to, from); }},
      {"a test stand's clip dragged",
       [] { Place(kKindTestStand, 20, 100); },
       [&] {
         ChooseSelectTool();
         // The clip point is an offset from the stand's origin; the state is checked exactly after
         // the 20-pixel drag.
         Drag({20 + 106 + 18, 100 + 24}, {20 + 106 + 18 + 20, 100 + 24});
         EXPECT_EQ(S().Experiment.Parts()[0].state, 126);
       },
       nullptr},
      {"a multimeter probe put down elsewhere",
       [] { Place(kKindMultimeter, 300, 20); },
       [&] {
         ChooseSelectTool();
         const Component& m = S().Experiment.Parts()[0];
         // The probe's recorded point before the move; the undo puts the head down there again.
         from = {m.probePlusX, m.probePlusY};
         Click(ProbeHead(1));
         Click({60, 450});
       },
       [&] {
         Click(ProbeHead(1));
         Click(from);
       }},
      {"the multimeter's dial turned in its window",
       [] { Place(kKindMultimeter, 300, 20); },
       [&] {
         // The right-click opens the instrument's window, whose front is pressed next.
         RightClick(BodyPoint(1));
         // The undo presses at the mirror offset below the same centre; the knob and screw cases
         // below do the same.
         PressOn(InstrumentWindows().multimeterFront, kPanelDialCentreX, kPanelDialLowerFrom + 30);
       },
       [&] { PressOn(InstrumentWindows().multimeterFront, kPanelDialCentreX, kPanelDialLowerFrom - 30); }},
      {"the multimeter's ohm-zero knob turned",
       [] { Place(kKindMultimeter, 300, 20); },
       [&] {
         RightClick(BodyPoint(1));
         PressOn(InstrumentWindows().multimeterFront, kPanelKnobCentreX, kPanelKnobLowerFrom + 15);
       },
       [&] { PressOn(InstrumentWindows().multimeterFront, kPanelKnobCentreX, kPanelKnobLowerFrom - 15); }},
      {"the multimeter's zero screw turned",
       [] { Place(kKindMultimeter, 300, 20); },
       [&] {
         RightClick(BodyPoint(1));
         PressOn(InstrumentWindows().multimeterFront, kPanelScrewCentreX, kPanelScrewLowerFrom + 10);
       },
       [&] { PressOn(InstrumentWindows().multimeterFront, kPanelScrewCentreX, kPanelScrewLowerFrom - 10); }},
      {"the resistance box's knob turned in its window",
       [] { Place(kKindResistanceBox, 100, 100); },
       [&] {
         RightClick(BodyPoint(1));
         KnobTurn(from, to);
         const int canvas = InstrumentWindows().resistanceBoxCanvas;
         // Pressed on one digit and released on another of the same knob; the undo swaps the two
         // points.
         DeliverMouse(canvas, MouseAction::LeftPressed, from.x, from.y);
         DeliverMouse(canvas, MouseAction::LeftReleased, to.x, to.y);
       },
       [&] {
         const int canvas = InstrumentWindows().resistanceBoxCanvas;
         DeliverMouse(canvas, MouseAction::LeftPressed, to.x, to.y);
         DeliverMouse(canvas, MouseAction::LeftReleased, from.x, from.y);
       }},
      {"a meter's zero screw turned in its close-up",
       [] { Place(kKindGalvanometer, 100, 100); },
       [&] {
         // Manual zeroing is chosen first, then the close-up is opened with the right-click. The
         // undo presses 10 to the other side of the screw centre.
         menu("ManualZeroingMenuItem");
         RightClick(BodyPoint(1));
         PressOn(InstrumentWindows().closeUpFront1, kCloseUpScrewCentreX - 10, kCloseUpScrewCentreY);
       },
       [&] { PressOn(InstrumentWindows().closeUpFront1, kCloseUpScrewCentreX + 10, kCloseUpScrewCentreY); }},
      // The post a wire begun on a dual-range meter takes is freed when the wire is dropped,
      // which is the only change the dropping makes.
      {"a dual-range meter's post freed by a right click that drops the wire begun on it",
       [] { Place(kKindDualAmmeter, 100, 60); },
       [&] {
         ChooseWireTool();
         Click(TerminalPress(1, S().Experiment.Parts()[0].name + "∧"));
         // ASSERT inside a lambda returns only from the lambda, so the loop goes on to check the
         // mark.
         ASSERT_NE(S().Experiment.Parts()[0].state, 0) << "the post taken";
       },
       [&] {
         // A right-click at a free spot of the canvas drops the wire being drawn.
         RightClick({600, 480});
         EXPECT_EQ(S().Experiment.Parts()[0].state, 0) << "the post freed";
       }},
      {"a dual-range meter's post freed when the pointer leaves the canvas with the wire begun on it",
       [] { Place(kKindDualVoltmeter, 100, 60); },
       [&] {
         ChooseWireTool();
         Click(TerminalPress(1, S().Experiment.Parts()[0].name + "∧"));
         ASSERT_NE(S().Experiment.Parts()[0].state, 0) << "the post taken";
       },
       [&] {
         // A move delivered to the main window itself, not the canvas, is the pointer leaving the
         // canvas.
         DeliverMouse(MainWindow().window, MouseAction::Moved, 3, 3);
         EXPECT_EQ(S().Experiment.Parts()[0].state, 0) << "the post freed";
       }},
      {"the meters zeroed from the menu",
       [&] {
         menu("ManualZeroingMenuItem");
         Component& g = Place(kKindGalvanometer, 100, 100);
         // Off-zero readings set under manual zeroing, which the pre-zeroed choice then puts back.
         g.voltage = 232.6;
         g.state2 = 4;
       },
       [&] { menu("PreZeroedMenuItem"); },
       nullptr},
      // Rewrites that are no edit.
      {"needles, readings and an unlit lamp redrawn (labels hidden from the menu)",
       [] {
         // Each value is set so that the redraw visibly rewrites it; the checks below prove the
         // rewrite happened, yet counts as no edit.
         Place(kKindGalvanometer, 40, 40).extraValue = 1.25;
         Place(kKindDualVoltmeter, 250, 40).readVoltage = 2.0;
         Place(kKindLamp, 100, 250).state = 3;  // lit, though in no circuit
         Place(kKindMultimeter, 400, 20).extraValue = 1.25;
       },
       [&] {
         // Choosing the item causes the redraw that rewrites the values.
         menu("HideComponentLabelsMenuItem");
         EXPECT_NE(S().Experiment.Parts()[0].extraValue, 1.25) << "the needle redrawn";
         EXPECT_EQ(S().Experiment.Parts()[1].readVoltage, 0.0) << "the reading cleared";
         EXPECT_EQ(S().Experiment.Parts()[2].state, 0) << "the lamp drawn unlit";
         EXPECT_NE(S().Experiment.Parts()[3].extraValue, 1.25) << "the multimeter's needle redrawn";
       },
       nullptr, false},
      {"a running motor turned by the timer",
       [] {
         Component& motor = Place(kKindMotor, 100, 100);
         motor.state = 1;  // fast, forward: as an analysis leaves it
         motor.state2 = 1;
       },
       [&] {
         const int picture = S().Experiment.Parts()[0].picture;
         // Three ticks of the motor timer are enough to change the frame.
         for (int tick = 0; tick < 3; ++tick) DeliverTimerTick(MainWindow().motorTimer);
         EXPECT_NE(S().Experiment.Parts()[0].picture, picture) << "turned";
       },
       nullptr, false},
      {"the pointer hovering over parts, wires and probes",
       [&] {
         postsWired(0);
         Place(kKindMultimeter, 300, 20);
       },
       [&] {
         // Moves only, with no press, over a body, a wire, a probe head and a terminal.
         ChooseSelectTool();
         Move(BodyPoint(1));
         Move(wireMiddle());
         Move(ProbeHead(1));
         Move(TerminalPress(2, "接线柱2∧"));
       },
       nullptr, false},
  };
  for (const MarkCase& c : cases) {
    // Units, dialogs, program state and main window are all rebuilt, so no case sees another's
    // parts, tools or open windows.
    ResetUnits();
    ResetDialogs();
    ResetProgramState();
    LoadMainWindow();
    c.scene();
    // Saving after the directly built scene makes the scene the saved experiment; a failed save
    // stops the whole test.
    ASSERT_TRUE(SaveDocumentFile(kExperimentDocument, PathOf("scene.aie"))) << c.what;
    Move({600, 490});  // any event: the title catches up with the save
    ASSERT_EQ(Title(), "scene.aie - Tovelin 电路实验室") << c.what;

    // Taken before the change, so that a non-edit case can show that nothing was counted.
    const int64_t edits = S().Experiment.Edits();
    c.change();
    // For a rewrite, all three must stay put: the changed flag, the plain title and the edit
    // count. No undo is run.
    if (!c.edit) {
      EXPECT_FALSE(DocumentChanged(kExperimentDocument)) << c.what << ": no change the save question sees";
      EXPECT_EQ(Title(), "scene.aie - Tovelin 电路实验室") << c.what;
      EXPECT_EQ(S().Experiment.Edits(), edits) << c.what << ": no edit counted";
      continue;
    }
    EXPECT_TRUE(DocumentChanged(kExperimentDocument)) << c.what << ": a change the save question sees";
    EXPECT_EQ(Title(), "*scene.aie - Tovelin 电路实验室") << c.what;
    // Cases whose undo is nullptr end at the asterisk check.
    if (!c.undo) continue;
    c.undo();
    EXPECT_FALSE(DocumentChanged(kExperimentDocument)) << c.what << ": undone";
    EXPECT_EQ(Title(), "scene.aie - Tovelin 电路实验室") << c.what << ": undone";
  }
}

// The setters the drawing and the animation write through are no edit for a part of any kind a
// document holds, burnt-out lamps included: they write only what the document leaves out, each
// for the kinds it is for, and leave the other kinds as they were.
TEST_F(UnsavedMarkTest, TheDrawingsSettersChangeNothingADocumentHolds) {
  // The kinds with a needle the drawing turns, written out here rather than read from the model.
  const std::set<Text> needles = {kKindGalvanometer,  kKindDualAmmeter,     kKindSingleAmmeter,
                                  kKindDualVoltmeter, kKindSingleVoltmeter, kKindMultimeter};
  // Every kind in the table, placed in state 3 and then in state 5. Each pass resets the program
  // state, so the part is always part 1, at Parts()[0].
  for (const PartKindInfo& info : PartKindTable()) {
    for (const int state : {3, 5}) {
      ResetProgramState();
      Component& placed = PlaceAnyKind(info.kind, 100, 100);
      placed.state = state;
      // From here on, DocumentChanged reflects only the four setters below.
      MarkDocumentUnchanged(kExperimentDocument);
      const int64_t edits = S().Experiment.Edits();
      S().Experiment.SetNeedleAngle(1, 1.75);
      S().Experiment.SetReadings(1, 2.5, -3.5);
      S().Experiment.ShowLampUnlit(1);
      S().Experiment.SetMotorTurn(1, 9.0, 15);
      const std::string what = std::string(Cp936ToUtf8(info.kind)) + ", state " + std::to_string(state);
      EXPECT_FALSE(DocumentChanged(kExperimentDocument)) << what;
      EXPECT_EQ(S().Experiment.Edits(), edits) << what;
      const Component& p = S().Experiment.Parts()[0];
      // The needle angle lands in extraValue only for the kinds listed in `needles`.
      EXPECT_EQ(p.extraValue == 1.75, needles.count(p.kind) == 1) << what << ": the needle";
      // Readings are written for every kind.
      EXPECT_EQ(p.readCurrent, 2.5) << what;
      EXPECT_EQ(p.readVoltage, -3.5) << what;
      // Only lamps and temperature lamps not in state 5 end at 0; every other part keeps its
      // nonzero placed state.
      EXPECT_EQ(p.state == 0, (p.kind == kKindLamp || p.kind == kKindTemperatureLamp) && state != 5) << what;
      // Frame 15 is written only to a motor.
      EXPECT_EQ(p.picture == 15, p.kind == kKindMotor) << what << ": the motor's frame";
    }
  }
}

}  // namespace

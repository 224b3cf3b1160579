// The resistance-box window: the digits a value shows, the ring positions of the knobs, the
// turn of a dragged digit, the release that writes the value and analyses, the partial
// redraw of changed knobs, and opening, placing and closing the window.
#include <array>
#include <cmath>
#include <utility>

#include "instrument_fixture.h"
#include "model/component.h"

namespace {

const char* const kNotAnalysed = "not analysed";

// A point on the ring of the knob centred at (cx, cy), at ring position p (radius 45).
std::pair<int, int> RingPoint(int cx, int cy, int p, double radius = 45) {
  const double a = p * 36.0 * 3.14159265358979 / 180.0;
  return {cx + static_cast<int>(std::lround(radius * std::sin(a))), cy + static_cast<int>(std::lround(radius * std::cos(a)))};
}

struct KnobPlace {
  const char* name;
  int cx, cy;
};
const KnobPlace kTenths{"小数钮", 165, 238};
const KnobPlace kUnits{"个位钮", 331, 238};
const KnobPlace kTens{"十位钮", 82, 74};
const KnobPlace kHundreds{"百位钮", 248, 74};
const KnobPlace kThousands{"千位钮", 416, 74};

class ResistanceBoxTest : public InstrumentTest {
 protected:
  void SetUp() override {
    InstrumentTest::SetUp();
    Place(kKindResistanceBox, 100, 100).resistance = 5;
  }
  Component& Box() { return S().Experiment.EditParts()[0]; }
  void OpenWindow() { RightRelease(150, 150); }
  int BoxCanvas() { return W().resistanceBoxCanvas; }
  Text Status() { return StatusBarText(W().resistanceBoxStatusBar, 1); }
  // Drags the digit at ring position `from` of a knob to position `to`.
  void Turn(const KnobPlace& knob, int from, int to) {
    const auto a = RingPoint(knob.cx, knob.cy, from);
    const auto b = RingPoint(knob.cx, knob.cy, to);
    Press(BoxCanvas(), a.first, a.second);
    Release(BoxCanvas(), b.first, b.second);
  }
};

}  // namespace

TEST(ResistanceBoxKnobs, TurnedDigit) {
  struct Case {
    int digit, from, to, result;
  };
  const Case cases[] = {
      {4, 3, 2, 5}, {4, 0, 9, 5}, {4, 9, 0, 3},  // one step clockwise raises, one back lowers
      {9, 3, 2, 0}, {0, 2, 3, 9},                // round past 9 and 0
      {0, 3, 6, 7}, {7, 0, 0, 7}, {2, 9, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TurnedKnobDigit(c.digit, c.from, c.to), c.result) << c.digit << " " << c.from << "->" << c.to;
}

TEST(ResistanceBoxKnobs, RingPositionsAndBand) {
  for (const KnobPlace& knob : {kTenths, kUnits, kTens, kHundreds, kThousands}) {
    for (int p = 0; p <= 9; ++p) {
      const auto point = RingPoint(knob.cx, knob.cy, p);
      Text name;
      int position = 7;
      HitResistanceBoxKnob(point.first, point.second, name, position);
      EXPECT_EQ(name, knob.name) << p;
      EXPECT_EQ(position, p) << Cp936ToUtf8(knob.name);
    }
  }
  struct Case {
    int dx, dy;
    int position;  // -1: no ring
  };
  const Case cases[] = {
      {0, 40, 0},  {0, -40, 5}, {40, 0, 2},  {-40, 0, 8},   // straight down, up, right, left
      {0, 33, 0},  {0, 56, 0},  {0, 32, -1}, {0, 57, -1},   // both bounds of the band count
      {0, 0, -1},  {40, 39, 1}, {-40, 39, 9}, {-40, -39, 6}, {40, -39, 4},
      {12, 40, 0}, {13, 40, 1},                                // tan 72 lies between the two
  };
  for (const Case& c : cases) {
    Text name;
    int position = 7;
    HitResistanceBoxKnob(kUnits.cx + c.dx, kUnits.cy + c.dy, name, position);
    EXPECT_EQ(position, c.position) << c.dx << "," << c.dy;
    EXPECT_EQ(name, c.position == -1 ? Text() : Text(kUnits.name)) << c.dx << "," << c.dy;
  }
}

TEST(ResistanceBoxKnobs, DigitsOfAValue) {
  struct Case {
    double value;
    int tenths, units, tens, hundreds, thousands;
  };
  const Case cases[] = {
      {123.46, 4, 3, 2, 1, 0},   // the second decimal is dropped, not rounded
      {0.1, 1, 0, 0, 0, 0},      {5, 0, 5, 0, 0, 0},      {9999.9, 9, 9, 9, 9, 9},
      {12345, 0, 5, 4, 3, 2},    // five whole digits: the last four
      {2.25, 2, 2, 0, 0, 0},     {0, 0, 0, 0, 0, 0},
      {0.00001, 0, 5, 0, 0, 0},  // "1e-005": the text's last characters
      {-7, 0, 7, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int d[5] = {-1, -1, -1, -1, -1};
    ResistanceBoxDigits(c.value, d);
    EXPECT_EQ(d[0], c.tenths) << c.value;
    EXPECT_EQ(d[1], c.units) << c.value;
    EXPECT_EQ(d[2], c.tens) << c.value;
    EXPECT_EQ(d[3], c.hundreds) << c.value;
    EXPECT_EQ(d[4], c.thousands) << c.value;
  }
}

TEST_F(ResistanceBoxTest, OpensAtTheCanvasCornerWithTheBoxValue) {
  S().LayoutHeightOffset = 10;
  const int pictures = LoadedPictureCount();
  OpenWindow();
  const int window = W().resistanceBox;
  ASSERT_TRUE(Open(window));
  EXPECT_EQ(S().ResistanceBoxWindowOpen, 1);
  EXPECT_EQ(S().ResistanceBoxWindowPart, Box().name);
  EXPECT_EQ(WindowTitle(window), "电阻箱设置面板—" + Box().label);
  EXPECT_EQ(UnitHeight(window), 370);
  const ScreenRect area = GetWindowRect(MainWindow().displayCanvas);
  EXPECT_EQ(UnitLeft(window), area.right - 506);
  EXPECT_EQ(UnitTop(window), area.bottom - 370);
  EXPECT_EQ(LoadedPictureCount(), pictures + 10);
  EXPECT_EQ(S().ResistanceBoxKnobsDrawn, 1);
  EXPECT_EQ(S().ResistanceBoxKnobDigits, (std::array<int32_t, 5>{0, 5, 0, 0, 0}));
  EXPECT_EQ(Status(), "当前阻值为：5Ω， 把旋钮数字拖转到另一位置可改变电阻值。");

  DeliverCloseRequest(window);
  EXPECT_EQ(S().ResistanceBoxWindowOpen, 0);
  EXPECT_EQ(S().ResistanceBoxWindowPart, Box().name);
  EXPECT_EQ(LoadedPictureCount(), pictures);

  // A window that would stand off the screen's left edge goes to x 0.
  SetWindowPlacement(MainWindow().window, kPlacementNormal);
  SetUnitLeft(MainWindow().window, -600);
  SetUnitTop(MainWindow().window, -500);
  OpenWindow();
  EXPECT_EQ(UnitLeft(W().resistanceBox), 0);
  EXPECT_EQ(UnitTop(W().resistanceBox), 0);
}

TEST_F(ResistanceBoxTest, TurningAKnobWritesTheValueAndAnalyses) {
  OpenWindow();
  SetEditTextColour(SettingsGroup().resistanceEdit, 0x0000FF);
  S().AnalysisStatus = kNotAnalysed;
  Turn(kTenths, 3, 6);  // tenths from 0 to 7
  EXPECT_DOUBLE_EQ(Box().resistance, 5.7);
  EXPECT_NE(S().AnalysisStatus, kNotAnalysed);
  EXPECT_EQ(Status(), "当前阻值为：5.7Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
  EXPECT_EQ(EditText(SettingsGroup().resistanceEdit), "5.7");
  EXPECT_EQ(EditTextColour(SettingsGroup().resistanceEdit), 0);
  Turn(kThousands, 2, 1);  // one step clockwise: thousands 1
  EXPECT_DOUBLE_EQ(Box().resistance, 1005.7);
  Turn(kUnits, 0, 1);  // one step back: units 4
  EXPECT_DOUBLE_EQ(Box().resistance, 1004.7);

  // With another part selected the settings group is left alone.
  Place(kKindResistor, 400, 400);
  ShowComponentSettings(1, 2);
  const Text shown = EditText(SettingsGroup().resistanceEdit);
  Turn(kTens, 5, 4);
  EXPECT_DOUBLE_EQ(S().Experiment.Parts()[0].resistance, 1014.7);
  EXPECT_EQ(EditText(SettingsGroup().resistanceEdit), shown);
}

TEST_F(ResistanceBoxTest, ReleasesThatTurnNothing) {
  OpenWindow();
  const auto unitsAt3 = RingPoint(kUnits.cx, kUnits.cy, 3);
  const std::pair<int, int> releases[] = {
      unitsAt3,                                   // the same position
      RingPoint(kTens.cx, kTens.cy, 1),           // another knob's ring
      {kUnits.cx + 5, kUnits.cy + 5},             // the knob's centre
      {480, 320},                                 // outside every ring
  };
  for (const auto& r : releases) {
    S().AnalysisStatus = kNotAnalysed;
    Press(BoxCanvas(), unitsAt3.first, unitsAt3.second);
    Release(BoxCanvas(), r.first, r.second);
    EXPECT_EQ(Box().resistance, 5);
    EXPECT_EQ(S().AnalysisStatus, kNotAnalysed);
  }
  // A press off the rings arms nothing, wherever the release lands.
  Press(BoxCanvas(), 480, 320);
  EXPECT_EQ(S().ResistanceBoxPressedKnob, "");
  EXPECT_EQ(S().ResistanceBoxPressedDigit, -1);
  Release(BoxCanvas(), unitsAt3.first, unitsAt3.second);
  EXPECT_EQ(Box().resistance, 5);
}

TEST_F(ResistanceBoxTest, ValuesTheKnobsCannotShow) {
  Box().resistance = 12345;
  OpenWindow();
  EXPECT_EQ(S().ResistanceBoxKnobDigits, (std::array<int32_t, 5>{0, 5, 4, 3, 2}));
  Turn(kUnits, 1, 0);  // units 5 -> 6: the value the knobs show
  EXPECT_EQ(Box().resistance, 2346);

  // Another box while the window is open: renamed and redrawn for the new value.
  Component& second = Place(kKindResistanceBox, 350, 300);
  second.resistance = 2.25;
  const Text secondName = second.name;
  RightRelease(400, 350);
  EXPECT_EQ(S().ResistanceBoxWindowPart, secondName);
  EXPECT_EQ(S().ResistanceBoxKnobDigits, (std::array<int32_t, 5>{2, 2, 0, 0, 0}));
  EXPECT_EQ(FocusedUnit(), W().resistanceBox);
  Turn(kUnits, 1, 0);  // the second decimal goes
  EXPECT_DOUBLE_EQ(S().Experiment.Parts()[1].resistance, 3.2);
  EXPECT_EQ(S().Experiment.Parts()[0].resistance, 2346);
}

TEST_F(ResistanceBoxTest, RedrawingOnlyChangedKnobsMatchesAFreshDrawing) {
  OpenWindow();
  for (double value : {5.0, 1234.5, 1239.5, 9999.9, 0.0, 407.3, 12345.6}) {
    DrawResistanceBoxPanel(value);
    const Canvas redrawn = UnitCanvas(BoxCanvas());
    CloseResistanceBoxWindow();
    SetEditText(SettingsGroup().resistanceEdit, ToText(value));
    LoadWindow(ResistanceBoxWindowDefinition());
    EXPECT_EQ(S().ResistanceBoxKnobsDrawn, 1);
    EXPECT_TRUE(SameCanvas(redrawn, UnitCanvas(BoxCanvas()))) << value;
  }
  SaveCanvas(UnitCanvas(BoxCanvas()), "instrument_resistance_box.bmp");
}

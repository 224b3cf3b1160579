// The multimeter window: opening and placing it, the range dial through all its positions with
// the analysis and the random ohm-zero offsets, the ohm-zero knob and the zero screw running
// round, the half each press counts as, the turning arrows and closing.
#include <algorithm>
#include <tuple>
#include <utility>

#include "editor/canvas_editing.h"
#include "instrument_fixture.h"
#include "model/component.h"
#include "render/picture_tables.h"

namespace {

constexpr int kEmphasised = 0xFF8800;
constexpr int kPlain = 0xC06000;
const char* const kNotAnalysed = "not analysed";

class MultimeterWindowTest : public InstrumentTest {
 protected:
  void SetUp() override {
    InstrumentTest::SetUp();
    Place(kKindMultimeter, 400, 100);
  }
  Component& Meter() { return S().Experiment.EditParts()[S().MultimeterIndex - 1]; }
  void OpenWindow() { RightRelease(450, 150); }
  int Front() { return W().multimeterFront; }
  void PressPanel(int x, int y) { Press(Front(), x, y); }
  // Pixels of a colour that the front canvas shows over the panel in a band of rows.
  int Arrows(int colour, int x1, int y1, int x2, int y2) {
    return CountColour(Front(), colour, x1, y1, x2, y2) - CountColour(W().multimeterBack, colour, x1, y1, x2, y2);
  }
};

}  // namespace

TEST_F(MultimeterWindowTest, OpensBesideTheCanvasWithCopiesOfTheRecord) {
  Meter().state = 15;
  Meter().state2 = 4;
  Meter().voltage = 226.2;
  Meter().resistance = 91.2;
  S().LayoutHeightOffset = 10;
  const int picturesBefore = LoadedPictureCount();
  OpenWindow();
  const int window = W().multimeter;
  ASSERT_TRUE(Open(window));
  EXPECT_EQ(S().MultimeterWindowOpen, 1);
  EXPECT_EQ(S().SelectedComponentIndex, S().MultimeterIndex);
  EXPECT_EQ(LoadedPictureCount(), picturesBefore + 31);
  EXPECT_EQ(UnitHeight(window), 654);
  EXPECT_EQ(WindowTitle(window), Meter().label + "设置面板");
  const ScreenRect area = GetWindowRect(MainWindow().displayCanvas);
  EXPECT_EQ(UnitLeft(window), area.right - 427);
  EXPECT_EQ(UnitTop(window), UnitTop(MainWindow().window));
  EXPECT_EQ(S().PanelDialPosition, 15);
  EXPECT_EQ(S().PanelScrewFrame, 4);
  EXPECT_EQ(S().PanelZeroAngle, 226.2);
  EXPECT_EQ(S().PanelOhmAdjust, 91.2);

  // Opening again only focuses it.
  OpenWindow();
  EXPECT_EQ(W().multimeter, window);
  EXPECT_EQ(LoadedPictureCount(), picturesBefore + 31);

  DeliverCloseRequest(window);
  EXPECT_EQ(S().MultimeterWindowOpen, 0);
  EXPECT_EQ(LoadedPictureCount(), picturesBefore);
  EXPECT_EQ(Meter().state, 15);

  // A main window pushed off the screen's top left puts the window at 0, 0.
  SetWindowPlacement(MainWindow().window, kPlacementNormal);
  SetUnitLeft(MainWindow().window, -600);
  SetUnitTop(MainWindow().window, -30);
  OpenWindow();
  EXPECT_EQ(UnitLeft(W().multimeter), 0);
  EXPECT_EQ(UnitTop(W().multimeter), 0);
}

TEST_F(MultimeterWindowTest, DialTurnsThroughAllTwentyPositionsAndAnalysesEachTime) {
  std::vector<std::pair<int, int>> asked;
  int lastChoice = 0;
  SetRandomSource([&](int lo, int hi) {
    asked.emplace_back(lo, hi);
    lastChoice = lastChoice % 8 + 1;
    return lastChoice;
  });
  Meter().state = 1;
  Meter().resistance = 90;
  OpenWindow();
  for (int step = 1; step <= 20; ++step) {
    const int expected = step == 20 ? 1 : step + 1;
    const double knobBefore = Meter().resistance;
    const int draws = static_cast<int>(asked.size());
    S().AnalysisStatus = kNotAnalysed;
    PressPanel(210, 420);  // upper half: one step clockwise
    EXPECT_EQ(S().PanelDialPosition, expected);
    EXPECT_EQ(Meter().state, expected);
    EXPECT_NE(S().AnalysisStatus, kNotAnalysed) << expected;
    if (expected >= 2 && expected <= 6) {
      ASSERT_EQ(static_cast<int>(asked.size()), draws + 1);
      EXPECT_EQ(asked.back(), std::make_pair(1, 8));
      EXPECT_EQ(Meter().resistance, 90 + OhmZeroOffset(lastChoice));
      EXPECT_EQ(S().PanelOhmAdjust, Meter().resistance);
    } else {
      EXPECT_EQ(static_cast<int>(asked.size()), draws);
      EXPECT_EQ(Meter().resistance, knobBefore);
    }
  }
  // Back to off: the needle rests at its zero, on the experiment and in the window.
  EXPECT_NEAR(Meter().extraValue, Meter().voltage * kDegreesToRadians, 1e-12);
  // Lower half: one step back, 1 wrapping to 20.
  PressPanel(210, 520);
  EXPECT_EQ(Meter().state, 20);
  PressPanel(210, 520);
  EXPECT_EQ(Meter().state, 19);
}

TEST_F(MultimeterWindowTest, OhmZeroOffsetsWhenTheDialEntersAnOhmRange) {
  const double expected[8] = {91.8, 87.0, 91.2, 87.6, 92.4, 88.2, 88.8, 90.6};
  OpenWindow();
  for (int choice = 1; choice <= 8; ++choice) {
    SetRandomSource([choice](int, int) { return choice; });
    S().PanelDialPosition = 7;
    PressPanel(210, 520);  // 7 -> 6, ohms x1
    EXPECT_EQ(Meter().state, 6);
    EXPECT_NEAR(Meter().resistance, expected[choice - 1], 1e-12) << choice;
  }
  // From one ohm range to the next a new offset is drawn too.
  SetRandomSource([](int, int) { return 2; });
  PressPanel(210, 520);  // 6 -> 5
  EXPECT_NEAR(Meter().resistance, 87.0, 1e-12);
  EXPECT_EQ(OhmZeroOffset(0), 0.0);
  EXPECT_EQ(OhmZeroOffset(9), 0.0);
}

// The dial's analysis lifts the probes off a network holding the source: the wire selection
// stays on its own wire and the dual-range meter's post the probe held is given back, as after
// any other change that takes a probe off a post.
TEST_F(MultimeterWindowTest, AnOhmRangeLiftingTheProbesKeepsTheSelectionAndGivesThePostBack) {
  SetRandomSource([](int, int) { return 1; });
  Place(kKindPowerSource, 100, 400);
  Component& ammeter = Place(kKindDualAmmeter, 100, 100);
  ammeter.state = 1;  // the middle post, 0.6 A, held by the "∧" probe
  ammeter.ratedCurrent = 0.6;
  S().Experiment.EditWires() = {Wire{0, {{10, 10}, {20, 10}}, 0, "", ""},
                         Wire{0, {}, 0, "多用表1∧", "理想电流表1∧"},
                         Wire{0, {{30, 30}, {40, 30}}, 0, "理想电流表1∨", "电源1∧"},
                         Wire{0, {}, 0, "多用表1∨", "电源1∨"}};
  S().SelectedWireIndex = 3;
  const int probeY = Meter().probePlusY;
  OpenWindow();
  S().PanelDialPosition = 7;
  PressPanel(210, 520);  // 7 -> 6, ohms x1
  ASSERT_EQ(Meter().state, 6);
  EXPECT_EQ(Meter().probePlusY, probeY - 25);
  ASSERT_EQ(S().Experiment.Wires().size(), 2u);
  EXPECT_EQ(S().SelectedWireIndex, 2);
  EXPECT_EQ(S().Experiment.Wires()[1].startLabel, "理想电流表1∨");
  const Component& meter = *testbuild::Part("理想电流表1");
  EXPECT_EQ(meter.state, 0);
  EXPECT_DOUBLE_EQ(meter.ratedCurrent, 3.0);
}

TEST_F(MultimeterWindowTest, KnobAndScrewRunRoundWithoutAnalysing) {
  Meter().state = 6;  // ohms x1
  OpenWindow();
  Meter().readResistance = 0;  // full deflection: the needle stands at zero + knob angle
  struct KnobCase {
    double from;
    int y;
    double to;
  };
  const KnobCase knob[] = {{95.4, 350, 96.0}, {96.0, 350, 84.0}, {84.0, 390, 96.0}, {90.0, 390, 89.4},
                           {84.6, 390, 84.0}};
  for (const KnobCase& c : knob) {
    S().PanelOhmAdjust = c.from;
    S().AnalysisStatus = kNotAnalysed;
    PressPanel(335, c.y);
    EXPECT_NEAR(S().PanelOhmAdjust, c.to, 1e-9) << c.from;
    EXPECT_EQ(Meter().resistance, S().PanelOhmAdjust);
    EXPECT_EQ(S().AnalysisStatus, kNotAnalysed);
    // The experiment was redrawn: the needle stands at zero + knob angle.
    const double degrees = std::min(321.0, Meter().voltage + Meter().resistance);
    EXPECT_NEAR(Meter().extraValue, degrees * kDegreesToRadians, 1e-9) << c.from;
  }

  struct ScrewCase {
    double from;
    int frame;
    int y;
    double to;
    int toFrame;
  };
  const ScrewCase screw[] = {
      {219.0, 1, 300, 231.0, 10}, {230.8, 10, 275, 231.4, 1}, {231.4, 3, 275, 219.0, 4}, {225.0, 5, 300, 224.4, 4},
  };
  Meter().state = 1;
  for (const ScrewCase& c : screw) {
    S().PanelZeroAngle = c.from;
    S().PanelScrewFrame = c.frame;
    S().AnalysisStatus = kNotAnalysed;
    PressPanel(207, c.y);
    EXPECT_NEAR(S().PanelZeroAngle, c.to, 1e-9) << c.from;
    EXPECT_EQ(S().PanelScrewFrame, c.toFrame) << c.from;
    EXPECT_EQ(Meter().voltage, S().PanelZeroAngle);
    EXPECT_EQ(Meter().state2, S().PanelScrewFrame);
    EXPECT_EQ(S().AnalysisStatus, kNotAnalysed);
    EXPECT_NEAR(Meter().extraValue, Meter().voltage * kDegreesToRadians, 1e-9);
  }
}

TEST_F(MultimeterWindowTest, CentreRowsAndEdgesOfTheThreeControls) {
  OpenWindow();
  S().PanelDialPosition = 12;
  PressPanel(210, 476);  // the dial's centre row is its upper half
  EXPECT_EQ(Meter().state, 13);
  EXPECT_EQ(S().PanelDialHoverUpper, 1);
  PressPanel(210, 569);  // on the circle's lower edge
  EXPECT_EQ(Meter().state, 12);
  S().PanelOhmAdjust = 90;
  PressPanel(335, 371);  // the knob's centre row is its lower half
  EXPECT_NEAR(Meter().resistance, 89.4, 1e-9);
  EXPECT_EQ(S().PanelOhmKnobHover, 1);
  EXPECT_EQ(S().PanelDialHover, 0);
  S().PanelZeroAngle = 225;
  PressPanel(207, 287);  // the screw's centre row is its lower half
  EXPECT_NEAR(Meter().voltage, 224.4, 1e-9);
  EXPECT_EQ(S().PanelScrewHover, 1);
  EXPECT_EQ(S().PanelOhmKnobHover, 0);

  // Outside every circle nothing changes, and the hover flags are cleared.
  const Component before = Meter();
  const ProgramState& s = S();
  const auto panel = std::make_tuple(s.PanelDialPosition, s.PanelScrewFrame, s.PanelZeroAngle, s.PanelOhmAdjust);
  for (auto [x, y] : {std::pair{210, 570}, std::pair{10, 10}, std::pair{335, 407}, std::pair{231, 287}}) {
    PressPanel(x, y);
    EXPECT_EQ(Meter().state, before.state);
    EXPECT_EQ(Meter().state2, before.state2);
    EXPECT_EQ(Meter().voltage, before.voltage);
    EXPECT_EQ(Meter().resistance, before.resistance);
    EXPECT_EQ(std::make_tuple(s.PanelDialPosition, s.PanelScrewFrame, s.PanelZeroAngle, s.PanelOhmAdjust), panel);
  }
  EXPECT_EQ(s.PanelScrewHover + s.PanelScrewHoverUpper + s.PanelDialHover + s.PanelOhmKnobHover, 0);
}

TEST_F(MultimeterWindowTest, ArrowsShowTheHoveredHalfAndRedrawOnlyOnChange) {
  OpenWindow();
  Move(Front(), 210, 420);  // the dial's upper half
  EXPECT_EQ(S().PanelDialHover, 1);
  EXPECT_EQ(S().PanelDialHoverUpper, 1);
  EXPECT_GT(Arrows(kEmphasised, 140, 400, 280, 470), 100);
  EXPECT_EQ(Arrows(kEmphasised, 140, 480, 280, 550), 0);
  EXPECT_GT(Arrows(kPlain, 140, 480, 280, 550), 20);

  // Within the same half nothing is drawn; into the other half the panel is redrawn once.
  CanvasSetPixel(UnitCanvas(Front()), 5, 5, 0x123456);
  Move(Front(), 230, 430);
  EXPECT_EQ(Pixel(Front(), 5, 5), 0x123456);
  Move(Front(), 210, 520);
  EXPECT_NE(Pixel(Front(), 5, 5), 0x123456);
  EXPECT_EQ(S().PanelDialHoverUpper, 0);
  EXPECT_EQ(Arrows(kEmphasised, 140, 400, 280, 470), 0);
  EXPECT_GT(Arrows(kEmphasised, 140, 480, 280, 550), 100);

  // The knob and the screw have arrows of their own.
  Move(Front(), 335, 360);
  EXPECT_EQ(S().PanelDialHover, 0);
  EXPECT_EQ(S().PanelOhmKnobHover, 1);
  EXPECT_GT(Arrows(kEmphasised, 305, 340, 365, 370), 20);
  EXPECT_EQ(Arrows(kEmphasised, 140, 480, 280, 550), 0);
  Move(Front(), 207, 295);
  EXPECT_EQ(S().PanelScrewHover, 1);
  EXPECT_EQ(S().PanelScrewHoverUpper, 0);
  EXPECT_GT(Arrows(kEmphasised, 185, 288, 228, 306), 10);

  // Leaving all controls removes the arrows; moving on outside draws nothing.
  Move(Front(), 20, 20);
  EXPECT_TRUE(SameCanvas(UnitCanvas(Front()), UnitCanvas(W().multimeterBack)));
  EXPECT_EQ(S().PanelScrewHover, 0);
  CanvasSetPixel(UnitCanvas(Front()), 5, 5, 0x123456);
  Move(Front(), 30, 30);
  EXPECT_EQ(Pixel(Front(), 5, 5), 0x123456);
}

TEST_F(MultimeterWindowTest, PanelNeedleAndRealPicturesToLookAt) {
  Meter().state = 14;
  OpenWindow();
  Meter().extraValue = 225.0 * kDegreesToRadians;
  DrawMultimeterPanel();
  // The needle starts where it crosses y 218: 209 - 38 / tan(225 degrees), truncated.
  EXPECT_EQ(Pixel(Front(), 170, 218), 0x0000FF);
  EXPECT_GT(CountColour(Front(), 0x0000FF, 60, 110, 175, 219), 80);
  Move(Front(), 210, 520);
  SaveCanvas(UnitCanvas(Front()), "instrument_multimeter_window.bmp");
  // Deleting the multimeter closes its window.
  DeleteComponentWithWires(S().MultimeterIndex);
  EXPECT_FALSE(Open(W().multimeter));
  EXPECT_EQ(S().MultimeterWindowOpen, 0);
}

// A single-range meter's face reads 0 to the meter's range, whatever the range is set to.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/builder.h"
#include "model/component.h"
#include "render/meter_drawing.h"
#include "render/picture_tables.h"
#include "render_fixture.h"

namespace {

using renderfixture::RenderTest;

TEST(ScaleNumbers, ShortTextWithAtMostThreeSignificantDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},        {1.0, "1"},          {0.2, "0.2"},        {0.1 + 0.2, "0.3"},     {10.0, "10"},
      {0.74, "0.74"},    {2.96, "2.96"},      {1.0 / 3, "0.333"},  {200.0 / 3, "66.7"},    {9.996, "10"},
      {1500.0, "1500"},  {123456.0, "123456"}, {0.00012345, "0.000123"}, {1e-5, "1e-5"}, {2.5e7, "2.5e7"},
      {-0.5, "-0.5"},    {-1e-14, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleNumberText(c.value), c.text) << c.value;
}

TEST(ScaleNumbers, SixNumbersFromZeroToTheRange) {
  using Texts = std::vector<Text>;
  const struct {
    double range;
    Texts texts;
  } cases[] = {
      {1.0, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
      {0.5, {"0", "0.1", "0.2", "0.3", "0.4", "0.5"}},
      {10.0, {"0", "2", "4", "6", "8", "10"}},
      {15.0, {"0", "3", "6", "9", "12", "15"}},
      {3.7, {"0", "0.74", "1.48", "2.22", "2.96", "3.7"}},
      {0.0, {}},
      {-2.0, {}},
      {std::nan(""), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SingleRangeScaleTexts(c.range), c.texts) << c.range;
}

// Dark pixels, as a reader's eye picks out printed numbers from the face (the red needle is
// not dark).
bool Dark(int colour) {
  const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  return std::max(r, std::max(g, b)) < 128;
}

// Whether `text`, written in the face's number font on a clean canvas, appears on the
// experiment within a few pixels of (cx, cy): every dark pixel of it dark there, and every
// light pixel of it light.
bool ShowsTextNear(const Text& text, int cx, int cy) {
  Canvas t;
  CanvasCreate(t, 60, 20);
  CanvasFont(t, "Arial", 6, false);
  CanvasTextColour(t, 0x202020);
  CanvasWriteAt(t, 10, 4, text);
  int x0 = t.width, y0 = t.height, x1 = -1, y1 = -1;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      if (Dark(CanvasPixel(t, x, y))) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) return false;
  const Canvas& shown = ExperimentBackCanvas();
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  for (int dy = -8; dy <= 8; ++dy)
    for (int dx = -8; dx <= 8; ++dx) {
      const int left = cx - w / 2 + dx, top = cy - h / 2 + dy;
      // One pixel of clear face round the text, so "1" is not found inside "10"; a pixel or
      // two of the smoothed edges may fall the other way on the tinted face.
      int differ = 0;
      for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= w; ++x)
          differ += Dark(CanvasPixel(t, x0 + x, y0 + y)) != Dark(CanvasPixel(shown, left + x, top + y));
      if (differ <= 1) return true;
    }
  return false;
}

// Single-range meters come only from converting a dual-range one (or from a document).
Component& PlaceSingleRange(const Text& kind, int x, int y, double range) {
  const bool ammeter = kind == kKindSingleAmmeter;
  Component& m = testbuild::Place(ammeter ? kKindDualAmmeter : kKindDualVoltmeter, x, y);
  m.kind = kind;
  m.state = 0;
  if (ammeter) m.ratedCurrent = range;
  else m.ratedVoltage = range;
  return m;
}

class SingleRangeFaceTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    LoadExperimentImages();
  }
};

TEST_F(SingleRangeFaceTest, TheFaceReadsZeroToTheRangeAtTheLongMarks) {
  const struct {
    const char* kind;
    double range;
  } cases[] = {
      {kKindSingleAmmeter, 1.0}, {kKindSingleAmmeter, 0.5}, {kKindSingleVoltmeter, 10.0}, {kKindSingleVoltmeter, 3.7},
  };
  for (const auto& c : cases) {
    ResetProgramState();
    LoadExperimentImages();
    CanvasCreate(ExperimentBackCanvas(), kExperimentCanvasWidth, kExperimentCanvasHeight);
    PlaceSingleRange(c.kind, 200, 150, c.range);
    DrawMeter(1);
    const std::vector<Text> texts = SingleRangeScaleTexts(c.range);
    ASSERT_EQ(texts.size(), 6u);
    for (int mark = 0; mark <= 5; ++mark) {
      const ScalePoint p = SingleRangeScalePoint(mark);
      const int x = 200 + static_cast<int>(std::lround(p.x)), y = 150 + static_cast<int>(std::lround(p.y));
      EXPECT_TRUE(ShowsTextNear(texts[mark], x, y)) << c.kind << " " << c.range << ": " << texts[mark];
      // The numbers a fixed 0-5 face would show there are gone.
      if (FindText(texts[mark], ToText(mark)) < 0) {
        EXPECT_FALSE(ShowsTextNear(ToText(mark), x, y)) << c.kind << " " << c.range << ": " << mark;
      }
    }
  }
}

TEST_F(SingleRangeFaceTest, NumbersTooLongForTheScaleLeaveTheTwoEnds) {
  const Component& m = PlaceSingleRange(kKindSingleVoltmeter, 100, 100, 123456.0);
  DrawMeter(1);
  const std::vector<Text> texts = SingleRangeScaleTexts(m.ratedVoltage);
  auto near = [&](int mark) {
    const ScalePoint p = SingleRangeScalePoint(mark);
    return ShowsTextNear(texts[mark], 100 + static_cast<int>(std::lround(p.x)), 100 + static_cast<int>(std::lround(p.y)));
  };
  EXPECT_TRUE(near(0));
  EXPECT_TRUE(near(5));
  for (int mark = 1; mark <= 4; ++mark) EXPECT_FALSE(near(mark)) << texts[mark];
  // The canvas font is the caller's again.
  EXPECT_EQ(ExperimentBackCanvas().fontSize, 9);
  EXPECT_EQ(ExperimentBackCanvas().textColour, 0);
}

}  // namespace

// The carried pictures as the program sees them: decoded through LoadPicture, at the sizes the
// tables give, with posts, needles, dials and probes where the drawing code expects them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "assets/assets.h"
#include "platform/picture.h"

namespace {

// A copy of the decoded picture (the store may move its pictures when it grows).
struct Decoded {
  int handle = 0;
  Picture pic;
  int w() const { return pic.width; }
  int h() const { return pic.height; }
  // 0x00BBGGRR
  uint32_t at(int x, int y) const { return pic.pixels.at(y * pic.width + x); }
};

Decoded Load(AssetTable t, int i) {
  Decoded d;
  d.handle = LoadPicture(AssetBytes(t, i));
  if (const Picture* p = FindPicture(d.handle)) d.pic = *p;
  return d;
}

std::string Name(AssetTable t, int i) { return std::string(AssetTableName(t)) + " " + std::to_string(i); }

int R(uint32_t c) { return c & 0xFF; }
int G(uint32_t c) { return (c >> 8) & 0xFF; }
int B(uint32_t c) { return (c >> 16) & 0xFF; }
// Colours below are written 0xRRGGBB, as a person reads them.
bool Near(uint32_t bgr, uint32_t rgb, int tolerance) {
  return std::abs(R(bgr) - int((rgb >> 16) & 0xFF)) <= tolerance &&
         std::abs(G(bgr) - int((rgb >> 8) & 0xFF)) <= tolerance &&
         std::abs(B(bgr) - int(rgb & 0xFF)) <= tolerance;
}
bool Light(uint32_t c) { return R(c) >= 0xC0 && G(c) >= 0xC0 && B(c) >= 0xC0; }
bool Dark(uint32_t c) { return R(c) < 0x80 && G(c) < 0x80 && B(c) < 0x80; }

enum Kind { kBmp, kGif, kJpeg };
Kind Signature(const std::vector<unsigned char>& b) {
  if (b.size() > 2 && b[0] == 'B' && b[1] == 'M') return kBmp;
  if (b.size() > 4 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F') return kGif;
  EXPECT_TRUE(b.size() > 2 && b[0] == 0xFF && b[1] == 0xD8);
  return kJpeg;
}

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override { ResetPictureStore(); }
  void TearDown() override { ResetPictureStore(); }
};

// --- every entry decodes to its stated size and format ---------------------------------------

TEST_F(Pictures, EveryTableEntryDecodesToItsSizeAndFormat) {
  struct Table { AssetTable t; int count; Kind kind; int w, h; };
  const Table tables[] = {
      {AssetTable::MultimeterDialPictures, 20, kGif, 65, 64},
      {AssetTable::MultimeterScrewPictures, 10, kGif, 17, 16},
      {AssetTable::MeterScrewPictures, 10, kBmp, 13, 13},
      {AssetTable::CloseUpScrewPictures, 10, kGif, 47, 47},
      {AssetTable::ScrewHoverPictures, 2, kGif, 87, 77},
      {AssetTable::CloseUpFacePictures, 3, kJpeg, 441, 232},
      {AssetTable::ProbePictures, 2, kBmp, 81, 81},
      {AssetTable::FlamePicture, 1, kBmp, 35, 57},
      {AssetTable::ManualZeroMarker, 1, kBmp, 5, 5},
      {AssetTable::ToolboxCaptionPictures, 17, kGif, 71, 23},
      {AssetTable::PageArrowPictures, 2, kBmp, 23, 24},
      {AssetTable::ToolButtonPictures, 3, kGif, 71, 23},
      {AssetTable::ColourBar, 1, kBmp, 130, 24},
      {AssetTable::MultimeterPanelBackground, 1, kJpeg, 420, 612},
      {AssetTable::PanelDialImages, 20, kGif, 186, 186},
      {AssetTable::PanelScrewImages, 10, kGif, 50, 50},
      {AssetTable::ResistanceBoxFace, 1, kBmp, 500, 330},
      {AssetTable::BoxDigitImages, 10, kGif, 100, 100},
      {AssetTable::DiagramSymbolPictures, 59, kBmp, 34, 24},
  };
  for (const Table& t : tables) {
    EXPECT_EQ(AssetCount(t.t), t.count) << AssetTableName(t.t);
    for (int i = 1; i <= t.count; i++) {
      EXPECT_EQ(Signature(AssetBytes(t.t, i)), t.kind) << Name(t.t, i);
      Decoded d = Load(t.t, i);
      ASSERT_NE(d.handle, 0) << Name(t.t, i);
      EXPECT_EQ(d.w(), t.w) << Name(t.t, i);
      EXPECT_EQ(d.h(), t.h) << Name(t.t, i);
    }
  }
}

TEST_F(Pictures, EveryComponentSlotDecodesToItsSizeAndFormat) {
  struct Slots { int from, to; Kind kind; int w, h; };
  const Slots slots[] = {
      {1, 2, kGif, 75, 110},   {3, 4, kGif, 153, 80},    {5, 10, kJpeg, 153, 113},
      {11, 11, kGif, 119, 24}, {12, 12, kGif, 208, 73},  {13, 13, kGif, 33, 32},
      {14, 17, kGif, 165, 118}, {18, 22, kBmp, 149, 180}, {23, 23, kGif, 72, 34},
      {24, 24, kGif, 144, 34}, {25, 25, kGif, 216, 34},  {26, 26, kGif, 288, 34},
      {27, 27, kGif, 72, 34},  {28, 28, kGif, 144, 34},  {29, 29, kGif, 216, 34},
      {30, 30, kGif, 288, 34}, {31, 31, kGif, 175, 112}, {32, 32, kJpeg, 140, 251},
      {33, 36, kGif, 206, 80}, {37, 37, kJpeg, 154, 121}, {38, 49, kJpeg, 100, 158},
      {50, 55, kJpeg, 200, 200}, {56, 56, kJpeg, 140, 75}, {57, 62, kGif, 153, 113},
      {63, 63, kBmp, 578, 48}, {64, 64, kBmp, 36, 48},   {65, 65, kBmp, 40, 48},
      {66, 66, kBmp, 150, 45}};
  EXPECT_EQ(AssetCount(AssetTable::ComponentPictures), 66);
  for (const Slots& s : slots)
    for (int slot = s.from; slot <= s.to; slot++) {
      EXPECT_EQ(Signature(AssetBytes(AssetTable::ComponentPictures, slot)), s.kind) << slot;
      Decoded d = Load(AssetTable::ComponentPictures, slot);
      ASSERT_NE(d.handle, 0) << slot;
      EXPECT_EQ(d.w(), s.w) << slot;
      EXPECT_EQ(d.h(), s.h) << slot;
    }
}

// Start-up loads the carried pictures deferred: the size read from each header must be the
// decoded size, and the first use must give the very pixels LoadPicture gives.
TEST_F(Pictures, EveryPictureEntryLoadsDeferredWithItsDecodedSize) {
  int entries = 0;
  for (int t = 0; t < kAssetTableCount; t++) {
    const AssetTable table = static_cast<AssetTable>(t);
    if (table == AssetTable::BrushCursor || table == AssetTable::EraserCursor ||
        table == AssetTable::BellSound) {
      continue;
    }
    for (int i = 1; i <= AssetCount(table); i++) {
      Decoded d = Load(table, i);
      ASSERT_NE(d.handle, 0) << Name(table, i);
      const int deferred = LoadPictureDeferred(AssetBytes(table, i));
      ASSERT_NE(deferred, 0) << Name(table, i);
      EXPECT_EQ(PictureWidth(deferred), d.w()) << Name(table, i);
      EXPECT_EQ(PictureHeight(deferred), d.h()) << Name(table, i);
      const Picture* p = FindPicture(deferred);
      ASSERT_NE(p, nullptr) << Name(table, i);
      EXPECT_TRUE(p->pixels == d.pic.pixels) << Name(table, i);
      UnloadPicture(deferred);
      UnloadPicture(d.handle);
      entries++;
    }
  }
  EXPECT_EQ(LoadedPictureCount(), 0);
  EXPECT_GT(entries, 250);
}

TEST_F(Pictures, IndexesOutsideATableGiveEmptyBytesAndNoPicture) {
  EXPECT_TRUE(AssetBytes(AssetTable::ComponentPictures, 0).empty());
  EXPECT_TRUE(AssetBytes(AssetTable::ComponentPictures, 67).empty());
  EXPECT_TRUE(AssetBytes(AssetTable::FlamePicture, -1).empty());
  EXPECT_TRUE(AssetBytes(static_cast<AssetTable>(999), 1).empty());
  EXPECT_EQ(LoadPicture(AssetBytes(AssetTable::ComponentPictures, 67)), 0);
  EXPECT_STREQ(AssetTableName(AssetTable::MultimeterPanelBackground), "MultimeterPanelBackground");
}

// --- backgrounds ------------------------------------------------------------------------------

// A block of 8 x 8 that decodes to nothing but near-white must be exactly white: a JPEG that
// leaves 254s there would put specks over earlier parts when drawn white-transparent.
TEST_F(Pictures, WhiteTransparentJpegsKeepUntouchedBlocksExactlyWhite) {
  for (int slot = 50; slot <= 55; slot++) {
    Decoded d = Load(AssetTable::ComponentPictures, slot);
    ASSERT_NE(d.handle, 0);
    int whiteBlocks = 0;
    for (int by = 0; by + 8 <= d.h(); by += 8)
      for (int bx = 0; bx + 8 <= d.w(); bx += 8) {
        bool nearWhite = true, exact = true;
        for (int y = by; y < by + 8; y++)
          for (int x = bx; x < bx + 8; x++) {
            uint32_t c = d.at(x, y);
            if (R(c) < 250 || G(c) < 250 || B(c) < 250) nearWhite = false;
            if (c != 0xFFFFFF) exact = false;
          }
        if (nearWhite) {
          EXPECT_TRUE(exact) << "slot " << slot << " block " << bx << "," << by;
          whiteBlocks++;
        }
      }
    EXPECT_GT(whiteBlocks, 20) << slot;  // the pictures do have background round them
    EXPECT_EQ(d.at(0, 0), 0xFFFFFFu) << slot;
  }
}

TEST_F(Pictures, WhiteTransparentPicturesHaveExactWhiteBackgrounds) {
  struct Where { AssetTable t; int from, to; std::vector<std::pair<int, int>> points; };
  const std::vector<Where> cases = {
      {AssetTable::ComponentPictures, 13, 13, {{0, 31}, {32, 31}}},
      {AssetTable::ComponentPictures, 23, 30, {{0, 0}, {0, 33}, {36, 33}}},
      {AssetTable::ComponentPictures, 50, 50, {{199, 0}, {190, 10}}},
      {AssetTable::ComponentPictures, 63, 63, {{0, 0}, {577, 0}, {300, 2}}},
      {AssetTable::ComponentPictures, 64, 64, {{0, 0}, {35, 47}}},
      {AssetTable::ComponentPictures, 65, 65, {{0, 0}, {39, 47}}},
      {AssetTable::ProbePictures, 1, 2, {{80, 0}, {0, 0}, {40, 78}}},
      {AssetTable::FlamePicture, 1, 1, {{0, 0}, {34, 0}, {0, 56}}},
      {AssetTable::ManualZeroMarker, 1, 1, {{0, 0}, {4, 4}}},
      {AssetTable::ScrewHoverPictures, 1, 2, {{43, 38}, {0, 0}, {86, 76}}},
      {AssetTable::DiagramSymbolPictures, 1, 59, {{0, 23}, {33, 23}}},
  };
  for (const Where& w : cases)
    for (int i = w.from; i <= w.to; i++) {
      Decoded d = Load(w.t, i);
      ASSERT_NE(d.handle, 0);
      for (auto [x, y] : w.points) EXPECT_EQ(d.at(x, y), 0xFFFFFFu) << Name(w.t, i) << " " << x << "," << y;
    }
  // The marker is a red dot on white.
  Decoded m = Load(AssetTable::ManualZeroMarker, 1);
  EXPECT_EQ(m.at(2, 2), 0x0000FFu);
}

// The knob pictures are ORed onto the face: black wherever no digit is printed, digits light,
// the digit d at the bottom of entry d + 1.
TEST_F(Pictures, BoxDigitPicturesAreBlackButForTheirDigits) {
  for (int i = 1; i <= 10; i++) {
    Decoded d = Load(AssetTable::BoxDigitImages, i);
    ASSERT_NE(d.handle, 0);
    int lit = 0;
    for (int y = 0; y < 100; y++)
      for (int x = 0; x < 100; x++) {
        const double r = std::hypot(x + 0.5 - 49, y + 0.5 - 51.5);
        if (r < 30 || r > 54) {
          EXPECT_EQ(d.at(x, y), 0u) << i << " " << x << "," << y;
        }
        if (Light(d.at(x, y))) lit++;
      }
    EXPECT_GT(lit, 100) << i;
    // Something printed in the bottom sector, nothing between sectors 0 and 1.
    bool bottom = false;
    for (int y = 88; y <= 100 - 1; y++)
      for (int x = 44; x <= 54; x++) bottom |= R(d.at(x, y)) > 0xC0 && G(d.at(x, y)) > 0xC0;
    EXPECT_TRUE(bottom) << i;
  }
}

// --- geometry ---------------------------------------------------------------------------------

// The pixel at each terminal point (or the nearest inside where the point lies on the edge)
// belongs to a drawn post, lead end or cell cap.
TEST_F(Pictures, TerminalPointsLieOnDrawnPosts) {
  const uint32_t postColours[] = {0xD9AE48, 0xD02A20, 0x2A2A2E, 0x9A9EA6};
  struct Slot { int from, to; std::vector<std::pair<int, int>> points; };
  const std::vector<Slot> slots = {
      {1, 2, {{21, 5}, {54, 5}}},
      {3, 4, {{23, 62}, {129, 62}}},
      {5, 10, {{22, 96}, {128, 96}}},
      {57, 62, {{22, 96}, {128, 96}}},
      {11, 11, {{1, 12}, {118, 10}}},
      {12, 12, {{59, 40}, {9, 12}, {200, 12}, {164, 40}}},
      {14, 17, {{28, 89}, {104, 103}}},
      {18, 20, {{29, 139}, {121, 139}}},
      {21, 22, {{29, 139}, {74, 139}, {121, 139}}},
      {23, 23, {{0, 17}, {71, 17}}}, {24, 24, {{0, 17}, {143, 17}}},
      {25, 25, {{0, 17}, {215, 17}}}, {26, 26, {{0, 17}, {287, 17}}},
      {27, 27, {{0, 17}, {71, 17}}}, {28, 28, {{0, 17}, {143, 17}}},
      {29, 29, {{0, 17}, {215, 17}}}, {30, 30, {{0, 17}, {287, 17}}},
      {31, 31, {{20, 48}, {154, 48}}},
      {33, 36, {{23, 62}, {94, 67}, {182, 62}}},
      {37, 37, {{62, 105}, {89, 105}}},
      {38, 39, {{42, 157}, {58, 143}}}, {40, 41, {{43, 143}, {60, 157}}},
      {42, 43, {{42, 157}, {58, 143}}}, {44, 45, {{43, 143}, {60, 157}}},
      {46, 47, {{42, 157}, {58, 143}}}, {48, 49, {{43, 143}, {60, 157}}},
      {50, 50, {{115, 60}, {38, 48}}},
      {51, 51, {{116, 60}, {138, 47}}},
      {52, 52, {{115, 60}, {84, 21}}},
      {53, 53, {{39, 51}, {116, 63}}},
      {54, 54, {{137, 49}, {116, 64}}},
      {55, 55, {{85, 23}, {115, 63}}},
      {56, 56, {{72, 35}}},
      {64, 64, {{17, 17}}},
      {65, 65, {{26, 17}}},
      {66, 66, {{26, 22}, {123, 22}}},
  };
  for (const Slot& s : slots)
    for (int slot = s.from; slot <= s.to; slot++) {
      Decoded d = Load(AssetTable::ComponentPictures, slot);
      ASSERT_NE(d.handle, 0);
      const bool jpeg = Signature(AssetBytes(AssetTable::ComponentPictures, slot)) == kJpeg;
      for (auto [x, y] : s.points) {
        bool onPost = false;
        for (uint32_t c : postColours) onPost |= Near(d.at(x, y), c, jpeg ? 40 : 24);
        EXPECT_TRUE(onPost) << "slot " << slot << " point " << x << "," << y << " colour "
                            << std::hex << d.at(x, y);
      }
    }
}

struct NeedleFace {
  AssetTable t;
  int index;
  double px, py, length, visibleY;  // pivot, needle length, needle shown above this row
  double from, to;                  // sweep with the stops, degrees
  std::vector<double> marks;        // angles where a scale mark must lie
  double markR0, markR1;            // radii searched for the marks
  uint32_t caseColour;              // the body round the scale window (0xRRGGBB)
};

// Along the needle's visible part the face is the scale card, never the case round it (marks
// and numbers lie here and there); at the zero and full-scale angles a scale mark lies under
// the needle.
void CheckNeedleFace(const NeedleFace& f) {
  Decoded d = Load(f.t, f.index);
  ASSERT_NE(d.handle, 0);
  for (double deg = f.from; deg <= f.to + 1e-9; deg += 0.5) {
    const double a = deg * 0.01745329251944;
    int samples = 0, light = 0, onCase = 0;
    for (double r = 0; r <= f.length; r += 1.0) {
      const double x = f.px + std::cos(a) * r, y = f.py + std::sin(a) * r;
      if (y >= f.visibleY) continue;
      ASSERT_GE(x, 0) << Name(f.t, f.index) << " " << deg;
      ASSERT_LT(x, d.w()) << Name(f.t, f.index) << " " << deg;
      ASSERT_GE(y, 0) << Name(f.t, f.index) << " " << deg;
      samples++;
      light += Light(d.at(int(x), int(y)));
      onCase += Near(d.at(int(x), int(y)), f.caseColour, 8);
    }
    EXPECT_GT(samples, 5);
    EXPECT_GE(light, samples * 0.5) << Name(f.t, f.index) << " needle at " << deg;
    EXPECT_LE(onCase, samples * 0.05) << Name(f.t, f.index) << " needle at " << deg;
  }
  for (double deg : f.marks) {
    bool mark = false;
    for (double dd = -0.8; dd <= 0.8; dd += 0.2) {
      const double a = (deg + dd) * 0.01745329251944;
      for (double r = f.markR0; r <= f.markR1; r += 0.5)
        mark |= Dark(d.at(int(f.px + std::cos(a) * r), int(f.py + std::sin(a) * r)));
    }
    EXPECT_TRUE(mark) << Name(f.t, f.index) << " scale mark at " << deg;
  }
}

TEST_F(Pictures, NeedlesSweepTheirScalesBetweenTheStops) {
  const AssetTable C = AssetTable::ComponentPictures;
  // Meters: pivot (73, 95), 76 long, shown above y 68, zero 230.8, full 308.5, stops 7 beyond.
  for (int slot = 18; slot <= 22; slot++) {
    std::vector<double> marks = {230.8, 308.5};
    if (slot == 18) marks.push_back(269.65);
    CheckNeedleFace({C, slot, 73, 95, 76, 68, 223.8, 315.5, marks, 58, 67, 0x3C4650});
  }
  // Close-ups: pivot (222, 273) below the face, 223 long, shown above y 232.
  for (int i = 1; i <= 3; i++)
    CheckNeedleFace({AssetTable::CloseUpFacePictures, i, 222, 273, 223, 232, 223.8, 315.5,
                     {230.8, 308.5}, 175, 197, 0x56606A});
  // Multimeter body: pivot (69, 85), 65 long, shown above y 73, 219..321, zero 225, full 315.
  CheckNeedleFace({C, 32, 69, 85, 65, 73, 219, 321, {225, 315}, 41, 47, 0x2E3236});
  // Multimeter panel: pivot (209, 256), 200 long, shown above y 218.
  CheckNeedleFace({AssetTable::MultimeterPanelBackground, 1, 209, 256, 200, 218, 219, 321,
                   {225, 315}, 133, 150, 0x2E3236});
}

// Dial pointers: the white arrow of position p points at 15 (p - 1) degrees, the angle of the
// ring's mark p on the multimeter body, and the ring marks lie outside the dial's square.
TEST_F(Pictures, DialPointersAndRingMarksShareOneAngleTable) {
  Decoded body = Load(AssetTable::ComponentPictures, 32);
  for (int p = 1; p <= 20; p++) {
    const double a = 15.0 * (p - 1) * 0.01745329251944;
    Decoded small = Load(AssetTable::MultimeterDialPictures, p);
    EXPECT_TRUE(Light(small.at(int(32.5 + 22 * std::cos(a)), int(32.5 + 22 * std::sin(a))))) << p;
    EXPECT_FALSE(Light(small.at(int(32.5 - 22 * std::cos(a)), int(32.5 - 22 * std::sin(a))))) << p;
    Decoded big = Load(AssetTable::PanelDialImages, p);
    EXPECT_TRUE(Light(big.at(int(93.5 + 68 * std::cos(a)), int(93.5 + 68 * std::sin(a))))) << p;
    const int mx = int(69.5 + 49 * std::cos(a)), my = int(158.5 + 49 * std::sin(a));
    EXPECT_FALSE(mx >= 36 && mx <= 103 && my >= 125 && my <= 191) << p;
    int brightest = 0;
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++) {
        const uint32_t c = body.at(mx + dx, my + dy);
        brightest = std::max({brightest, R(c), G(c), B(c)});
      }
    EXPECT_GT(brightest, 0xA0) << "ring mark " << p;
  }
}

// The screw frames turn: no two neighbouring frames are the same picture.
TEST_F(Pictures, ScrewFramesTurnFromFrameToFrame) {
  for (AssetTable t : {AssetTable::MeterScrewPictures, AssetTable::MultimeterScrewPictures,
                       AssetTable::CloseUpScrewPictures, AssetTable::PanelScrewImages})
    for (int i = 1; i < 10; i++) EXPECT_NE(AssetBytes(t, i), AssetBytes(t, i + 1)) << Name(t, i);
}

// Probe tips at the corners, cords entering at (4, 4) and (76, 4), the handle along the pick-up
// band.
TEST_F(Pictures, ProbesLieOnTheirDiagonals) {
  Decoded black = Load(AssetTable::ProbePictures, 1), red = Load(AssetTable::ProbePictures, 2);
  EXPECT_NE(black.at(80, 80), 0xFFFFFFu);
  EXPECT_NE(red.at(0, 80), 0xFFFFFFu);
  EXPECT_NE(black.at(4, 4), 0xFFFFFFu);
  EXPECT_NE(red.at(76, 4), 0xFFFFFFu);
  for (int t = 8; t <= 56; t += 2) {
    EXPECT_TRUE(Dark(black.at(t, t))) << t;
    const uint32_t c = red.at(80 - t, t);
    EXPECT_TRUE(R(c) > 0x90 && G(c) < 0x70) << t;
  }
}

// Diagram symbols: black on white, leads at both edges of row 12, the middle leads of the
// three-terminal symbols in column 17 to the top or the bottom row.
TEST_F(Pictures, DiagramSymbolLeadsMeetTheRendererOnRow12) {
  for (int n = 1; n <= 59; n++) {
    Decoded d = Load(AssetTable::DiagramSymbolPictures, n);
    ASSERT_NE(d.handle, 0);
    EXPECT_EQ(d.at(0, 12), 0u) << n;
    EXPECT_EQ(d.at(33, 12), 0u) << n;
    EXPECT_EQ(d.at(0, 11), 0xFFFFFFu) << n;
    EXPECT_EQ(d.at(0, 13), 0xFFFFFFu) << n;
  }
  for (int n : {5, 6, 7, 36}) {
    Decoded d = Load(AssetTable::DiagramSymbolPictures, n);
    for (int y = 0; y <= 3; y++) EXPECT_EQ(d.at(17, y), 0u) << n << " row " << y;
  }
  for (int n : {8, 9, 10, 37}) {
    Decoded d = Load(AssetTable::DiagramSymbolPictures, n);
    for (int y = 20; y <= 23; y++) EXPECT_EQ(d.at(17, y), 0u) << n << " row " << y;
  }
  // The other symbols leave the top and bottom rows of column 17 free, so no stray lead shows.
  for (int n : {1, 3, 32, 34, 45, 46, 58}) {
    Decoded d = Load(AssetTable::DiagramSymbolPictures, n);
    EXPECT_EQ(d.at(17, 0), 0xFFFFFFu) << n;
    EXPECT_EQ(d.at(17, 23), 0xFFFFFFu) << n;
  }
}

// The lamp's levels are plainly different: more light round the bulb at each level, and the
// burnt lamp darker than the dark one.
TEST_F(Pictures, LampLevelsGrowBrighter) {
  for (int first : {5, 57}) {
    double previous = -1;
    double glow[6];
    for (int level = 0; level <= 5; level++) {
      Decoded d = Load(AssetTable::ComponentPictures, first + level);
      double sum = 0;
      // Warmth round the bulb: red + green - 2 blue over the upper half.
      for (int y = 0; y < 60; y++)
        for (int x = 20; x < 133; x++) {
          const uint32_t c = d.at(x, y);
          sum += R(c) + G(c) - 2.0 * B(c);
        }
      glow[level] = sum;
    }
    for (int level = 1; level <= 4; level++) {
      EXPECT_GT(glow[level], glow[level - 1] * 1.1 + 1000) << first << " level " << level;
      previous = glow[level];
    }
    (void)previous;
    EXPECT_LT(glow[5], glow[1]) << first;
    EXPECT_NE(AssetBytes(AssetTable::ComponentPictures, first),
              AssetBytes(AssetTable::ComponentPictures, first + 5));
  }
}

}  // namespace

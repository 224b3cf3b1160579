// The carried files that are not pictures: probe cords, cursors and the bell sound.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/assets.h"

namespace {

unsigned U16(const std::vector<unsigned char>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
  return U16(b, at) | (uint32_t(U16(b, at + 2)) << 16);
}

TEST(ProbeLeadShapes, CordsKeepTheirCountsEndsSamplesAndBounds) {
  struct Cord {
    int probe, points, endX, endY, minX, maxX, minY, maxY;
    std::vector<std::array<int, 3>> samples;  // point number (1-based), x, y
  };
  const Cord cords[] = {
      {1, 295, -40, 83, -74, 0, -3, 83,
       {{21, -33, 7}, {61, -43, 21}, {101, -48, 34}, {141, -47, 39}, {181, -53, 43},
        {221, -62, 51}, {261, -69, 67}, {281, -54, 79}}},
      {2, 285, -23, 86, -23, 45, -1, 86,
       {{21, 25, 10}, {61, 32, 23}, {101, 26, 33}, {141, 30, 37}, {181, 29, 48},
        {221, 20, 62}, {261, 5, 77}, {281, -21, 84}}},
  };
  for (const Cord& c : cords) {
    const std::vector<int32_t>& p = ProbeLeadShapes(c.probe);
    ASSERT_EQ(p.size(), size_t(2 * c.points)) << c.probe;
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2 * c.points - 2], c.endX);
    EXPECT_EQ(p[2 * c.points - 1], c.endY);
    for (auto [n, x, y] : c.samples) {
      EXPECT_EQ(p[2 * (n - 1)], x) << c.probe << " point " << n;
      EXPECT_EQ(p[2 * (n - 1) + 1], y) << c.probe << " point " << n;
    }
    int turns = 0;
    for (int i = 0; i < c.points; i++) {
      EXPECT_GE(p[2 * i], c.minX);
      EXPECT_LE(p[2 * i], c.maxX);
      EXPECT_GE(p[2 * i + 1], c.minY);
      EXPECT_LE(p[2 * i + 1], c.maxY);
      if (i > 0) {
        EXPECT_LE(std::abs(p[2 * i] - p[2 * i - 2]), 3) << c.probe << " point " << i + 1;
        EXPECT_LE(std::abs(p[2 * i + 1] - p[2 * i - 1]), 3) << c.probe << " point " << i + 1;
      }
      // A curly cord: its y runs back up again and again.
      if (i > 1 && p[2 * i + 1] < p[2 * i - 1] && p[2 * i - 1] >= p[2 * i - 3]) turns++;
    }
    EXPECT_GT(turns, 8) << c.probe;
  }
  EXPECT_TRUE(ProbeLeadShapes(0).empty());
  EXPECT_TRUE(ProbeLeadShapes(3).empty());
}

TEST(Cursors, AreThirtyTwoBitCurFilesWithTheirHotSpots) {
  struct Cur { AssetTable t; unsigned hx, hy; };
  for (const Cur& c : {Cur{AssetTable::BrushCursor, 11, 26}, Cur{AssetTable::EraserCursor, 6, 13}}) {
    const std::vector<unsigned char>& b = AssetBytes(c.t, 1);
    ASSERT_EQ(b.size(), 4286u) << AssetTableName(c.t);
    EXPECT_EQ(U16(b, 0), 0u);
    EXPECT_EQ(U16(b, 2), 2u);  // cursor
    EXPECT_EQ(U16(b, 4), 1u);
    EXPECT_EQ(b[6], 32);
    EXPECT_EQ(b[7], 32);
    EXPECT_EQ(U16(b, 10), c.hx);
    EXPECT_EQ(U16(b, 12), c.hy);
    EXPECT_EQ(U32(b, 18), 22u);
    EXPECT_EQ(U32(b, 22), 40u);       // BITMAPINFOHEADER
    EXPECT_EQ(U32(b, 30), 64u);       // colour and mask
    EXPECT_EQ(U16(b, 36), 32u);       // bits per pixel
    // The hot spot is on the drawing: its pixel is opaque (rows are stored bottom-up).
    const size_t pixel = 62 + ((31 - c.hy) * 32 + c.hx) * 4;
    EXPECT_GT(b[pixel + 3], 0) << AssetTableName(c.t);
    // A corner far from the drawing is transparent in the mask.
    EXPECT_EQ(b[62 + 4096 + 31 * 4 + 3] & 0x01, 0x01) << AssetTableName(c.t);
  }
}

TEST(BellSound, IsALoopingStereoWaveOfTheStatedLength) {
  const std::vector<unsigned char>& b = AssetBytes(AssetTable::BellSound, 1);
  ASSERT_EQ(b.size(), 44u + 527200u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(U16(b, 20), 1u);      // PCM
  EXPECT_EQ(U16(b, 22), 2u);      // channels
  EXPECT_EQ(U32(b, 24), 44100u);
  EXPECT_EQ(U16(b, 34), 16u);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(U32(b, 40), 527200u);
  auto sample = [&](size_t frame, int ch) {
    return static_cast<int16_t>(U16(b, 44 + frame * 4 + ch * 2));
  };
  const size_t frames = 527200 / 4;
  // It rings: loud enough, and the largest step between neighbouring samples also bounds the
  // step from the last frame back to the first, so the loop has no click.
  for (int ch = 0; ch < 2; ch++) {
    int peak = 0, maxStep = 0;
    for (size_t i = 0; i < frames; i++) {
      peak = std::max(peak, std::abs(int(sample(i, ch))));
      if (i) maxStep = std::max(maxStep, std::abs(sample(i, ch) - sample(i - 1, ch)));
    }
    EXPECT_GT(peak, 8000);
    EXPECT_LE(std::abs(sample(0, ch) - sample(frames - 1, ch)), maxStep / 2) << ch;
  }
}

}  // namespace

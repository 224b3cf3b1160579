// Shared set-up for the drawing tests: a fresh program state, and picture tables filled with
// plain pictures of the stated sizes, each of its own colour, so that probes can tell which
// picture lies where.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "model/program_state.h"
#include "platform/bmp.h"
#include "platform/numbers.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "render/experiment_drawing.h"
#include "render/picture_tables.h"

namespace renderfixture {

// A solid picture; white, when asked, in its left column (to see white transparency).
inline int SolidPicture(int width, int height, uint32_t colour, bool whiteLeftColumn = false) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, colour);
  if (whiteLeftColumn) {
    for (int y = 0; y < height; ++y) pixels[static_cast<size_t>(y) * width] = 0xFFFFFF;
  }
  return LoadPicture(EncodeBmp(width, height, pixels.data()));
}

// The colour of ComponentPictures slot n in the fixture.
inline uint32_t SlotColour(int slot) { return 0x010000u * static_cast<uint32_t>(slot) + 0x000100u * 3 + 7; }
inline uint32_t DialColour(int position) { return 0x200000u + static_cast<uint32_t>(position); }
inline uint32_t MultimeterScrewColour(int frame) { return 0x300000u + static_cast<uint32_t>(frame); }
inline uint32_t MeterScrewColour(int frame) { return 0x400000u + static_cast<uint32_t>(frame); }
constexpr uint32_t kFlameColour = 0x0080FF;
constexpr uint32_t kMarkerColour = 0x1010F0;
constexpr uint32_t kBlackProbeColour = 0x505050;
constexpr uint32_t kRedProbeColour = 0x6060C0;

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPictureStore();
    ResetProgramState();
    CanvasCreate(ExperimentBackCanvas(), kExperimentCanvasWidth, kExperimentCanvasHeight);
    CanvasCreate(ExperimentDisplayCanvas(), kExperimentCanvasWidth, kExperimentCanvasHeight);
    SetHintBoxText("");
  }

  // Fills the tables with the plain pictures above; lines a cord as a straight run down.
  void UsePlainPictures() {
    ProgramState& s = State();
    for (int slot = 1; slot <= 66; ++slot) {
      int w = 0, h = 0;
      ComponentPictureSize(slot, w, h);
      s.ComponentPictures[slot - 1] = SolidPicture(w, h, SlotColour(slot));
    }
    for (int i = 1; i <= 20; ++i) s.MultimeterDialPictures[i - 1] = SolidPicture(65, 64, DialColour(i));
    for (int i = 1; i <= 10; ++i) {
      s.MultimeterScrewPictures[i - 1] = SolidPicture(17, 16, MultimeterScrewColour(i));
      s.MeterScrewPictures[i - 1] = SolidPicture(13, 13, MeterScrewColour(i));
    }
    s.FlamePicture = SolidPicture(35, 57, kFlameColour, true);
    s.ManualZeroMarker = SolidPicture(5, 5, kMarkerColour, true);
    s.ProbePictures[0] = SolidPicture(81, 81, kBlackProbeColour, true);
    s.ProbePictures[1] = SolidPicture(81, 81, kRedProbeColour, true);
    s.DegreesToRadians = kDegreesToRadians;
  }

  static int Pixel(int x, int y) { return CanvasPixel(ExperimentDisplayCanvas(), x, y); }
};

}  // namespace renderfixture

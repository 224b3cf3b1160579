// Set-up for the diagram drawing tests: a fresh program state, the 59 symbols loaded as the
// diagram window loads them, and a white test canvas the primitives draw on.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "assets/assets.h"
#include "diagram/renderer.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/picture.h"

class DiagramCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    ResetPictureStore();
    for (int i = 1; i <= 59; ++i)
      State().DiagramSymbolPictures[i - 1] = LoadPicture(AssetBytes(AssetTable::DiagramSymbolPictures, i));
    State().DiagramSource = 1;
    CanvasCreate(canvas, 640, 480);
    SetDiagramDrawingCanvas(&canvas);
  }
  void TearDown() override { SetDiagramDrawingCanvas(nullptr); }

  int Pixel(int x, int y) const { return CanvasPixel(canvas, x, y); }
  bool Black(int x, int y) const { return Pixel(x, y) == 0; }
  bool White(int x, int y) const { return Pixel(x, y) == 0xFFFFFF; }

  // The symbol drawn with its top-left at (left, top): the number (1..59) whose picture, laid
  // white-transparent on white, gives exactly the canvas's pixels there in rows from firstRow
  // on; 0 when none does (nothing drawn, or something else).
  int SymbolAt(int left, int top, int firstRow = 0) const {
    for (int n = 1; n <= 59; ++n) {
      const Picture* picture = FindPicture(State().DiagramSymbolPictures[n - 1]);
      if (picture == nullptr) continue;
      bool same = true;
      for (int y = firstRow; y < 24 && same; ++y)
        for (int x = 0; x < 34 && same; ++x)
          same = Pixel(left + x, top + y) == static_cast<int>(picture->pixels[y * picture->width + x]);
      if (same) return n;
    }
    return 0;
  }

  // Number of pixels of a colour in a rectangle.
  int CountColour(int left, int top, int width, int height, int colour) const {
    int count = 0;
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x) count += Pixel(x, y) == colour;
    return count;
  }

  bool AllWhite(int left, int top, int width, int height) const {
    return CountColour(left, top, width, height, 0xFFFFFF) == width * height;
  }

  // Writes the canvas to test_output/ (in the working folder) to be looked at.
  static void WriteBmp(const Canvas& c, const std::string& name) {
    std::filesystem::create_directories("test_output");
    const std::vector<unsigned char> bytes = CanvasGetImage(c);
    std::ofstream(std::string("test_output/") + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  Canvas canvas;
};

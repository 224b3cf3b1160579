// Set-up for the instrument-window tests: MainWindow loaded headless as start-up leaves it (the
// picture tables decoded from the carried assets), the select tool chosen, a known screen, and
// helpers to open the windows as the user does, by a right-button release on a part.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "editor/toolbox.h"
#include "model/builder.h"
#include "model/program_state.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/units.h"
#include "render/instrument_windows.h"
#include "render/multimeter_window.h"
#include "render/resistance_box_window.h"
#include "settings/settings_group.h"

class InstrumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetUnits();
    ResetDialogs();
    ResetRandomGenerator();
    ResetProgramState();
    SetScreenSize(1280, 1024);
    LoadMainWindow();
    DeliverClick(Toolbox().selectTool);
  }
  void TearDown() override {
    SetRandomSource({});
    ResetUnits();
  }

  ProgramState& S() { return State(); }
  InstrumentWindowUnits& W() { return InstrumentWindows(); }

  // A part placed with its picture's top-left at (x, y).
  Component& Place(const Text& kind, int x, int y) { return testbuild::Place(kind, x, y); }
  // The user's right-button release on the experiment canvas.
  void RightRelease(int x, int y) { DeliverMouse(MainWindow().displayCanvas, MouseAction::RightReleased, x, y); }
  void Move(int unit, int x, int y) { DeliverMouse(unit, MouseAction::Moved, x, y); }
  void Press(int unit, int x, int y) { DeliverMouse(unit, MouseAction::LeftPressed, x, y); }
  void Release(int unit, int x, int y) { DeliverMouse(unit, MouseAction::LeftReleased, x, y); }

  static bool Open(int unit) { return unit != 0 && IsUnitAlive(unit); }
  static int Pixel(int unit, int x, int y) { return CanvasPixel(UnitCanvas(unit), x, y); }
  static int CountColour(int unit, int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) n += Pixel(unit, x, y) == colour ? 1 : 0;
    return n;
  }
  static bool SameCanvas(const Canvas& a, const Canvas& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
  }

  // Writes a canvas to test_output/ (in the working folder) to be looked at.
  static void SaveCanvas(const Canvas& canvas, const std::string& name) {
    std::filesystem::create_directories("test_output");
    const std::vector<unsigned char> bytes = CanvasGetImage(canvas);
    std::ofstream(std::string("test_output/") + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

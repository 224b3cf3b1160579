// Whole experiments, analysed and drawn headless on MainWindow with the program's own
// pictures; each scene is also written to a BMP file (test_output/ in the working folder) to
// be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/main_window.h"
#include "editor/canvas_editing.h"
#include "model/analysis.h"
#include "model/builder.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/units.h"
#include "render/experiment_drawing.h"

namespace {

class SceneTest : public ::testing::Test {
 protected:
  // Each test starts from fresh units, pictures and program state before the main window is
  // loaded, then turns part labels on, sets wire thickness 4 and chooses no tool, so every scene
  // is drawn from the same settings whatever ran before.
  void SetUp() override {
    ResetUnits();
    ResetPictureStore();
    ResetProgramState();
    LoadMainWindow();
    State().ShowPartLabels = 1;
    State().WireThickness = 4;
    State().CurrentTool = "";
  }
  // Units are reset again so nothing a test made carries into the next one.
  void TearDown() override { ResetUnits(); }

  // Creates test_output if needed and writes the display canvas's image bytes there unchanged; no
  // test checks the file.
  static void Save(const char* name) {
    std::filesystem::create_directories("test_output");
    const std::vector<unsigned char> bytes = CanvasGetImage(UnitCanvas(MainWindow().displayCanvas));
    std::ofstream(std::string("test_output/") + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Reads from the display canvas, the one the scenes are drawn on, so the colours compared are
  // what is on screen.
  static int Pixel(int x, int y) { return CanvasPixel(UnitCanvas(MainWindow().displayCanvas), x, y); }
};

// A wire between two terminals with a bend at (bx, by).
void Wire3(const Text& from, int x1, int y1, int bx, int by, const Text& to, int x2, int y2, int colour = 0) {
  // Connect returns the new wire by reference; its points become exactly start, bend and end, and
  // the colour defaults to 0.
  Wire& w = testbuild::Connect(from, to);
  w.points = {{x1, y1}, {bx, by}, {x2, y2}};
  w.colour = colour;
}

}  // namespace

TEST_F(SceneTest, SeriesCircuitWithMeters) {
  using testbuild::Place;
  Component& source = Place("电源", 20, 60);  // four dry cells, 6 V
  source.state = 4;
  Place("开关", 340, 10).state = 1;
  Place("电灯", 440, 150);
  Component& ammeter = Place("流表双", 250, 190);
  ammeter.state = 2;
  Place("变阻器", 20, 380).state = 10;
  Place("压表双", 440, 300);
  // The names the placed ammeter and voltmeter carry; a terminal is the name plus ∧ or ∨.
  const Text A = "理想电流表1", V = "理想电压表1";
  // One loop runs battery, switch, lamp, ammeter, rheostat and back to the battery; the
  // voltmeter's two red wires go across the lamp's terminals.
  Wire3("电源1∧", 20, 77, 20, 40, "开关1∧", 363, 72, 0x0000C0);
  Wire3("开关1∨", 469, 72, 520, 72, "电灯1∧", 462, 246, 0x0000C0);
  Wire3("电灯1∨", 568, 246, 600, 290, A + "∧", 371, 329);
  Wire3(A + "∨", 279, 329, 260, 392, "变阻器1右∧", 220, 392);
  Wire3("变阻器1左∧", 79, 420, 10, 300, "电源1∨", 308, 77);
  Wire3(V + "∧", 561, 439, 610, 300, "电灯1∧", 462, 246, 0xC00000);
  Wire3(V + "∨", 469, 439, 430, 300, "电灯1∨", 568, 246, 0xC00000);

  // Analysis runs before saving so the picture and hint show the readings.
  AnalyzeCircuit();
  Save("series_circuit.bmp");

  const ProgramState& s = State();
  EXPECT_EQ(s.AnalysisStatus, Text("提示：电路畅通。"));
  const Component& lamp = *testbuild::Part("电灯1");
  const Component& a = *testbuild::Part(A);
  const Component& v = *testbuild::Part(V);
  EXPECT_GT(lamp.state, 0) << Cp936ToUtf8(State().CircuitHintText) << " " << lamp.readCurrent << " " << lamp.inCircuit;
  EXPECT_GT(a.readCurrent, 0.0);
  // Built from the meters' own readings through ToText, so only the wording and order of the hint
  // are checked, not the values.
  const Text expected = "提示：电路畅通。   V1两端实际电压为" + ToText(v.readVoltage) + "伏特   A1实际电流为" +
                        ToText(a.readCurrent) + "安培";
  EXPECT_EQ(Cp936ToUtf8(RichEditText(MainWindow().hintBox)), Cp936ToUtf8(expected));
  // After analysis the back canvas holds exactly what is shown.
  EXPECT_EQ(UnitCanvas(MainWindow().backCanvas).pixels, UnitCanvas(MainWindow().displayCanvas).pixels);
  EXPECT_EQ(Pixel(20, 50), 0x0000C0);  // a wire over everything
  // 0.01745329251944 turns degrees into radians: the needle must lie past 230.8 degrees.
  EXPECT_GT(a.extraValue, 230.8 * 0.01745329251944);
}

TEST_F(SceneTest, MultimeterMotorBellDiode) {
  using testbuild::Place;
  Component& source = Place("电源", 20, 250);  // two accumulators, 4 V
  source.state = 6;
  source.voltage = 4;
  Place("电动机", 230, 10);
  Place("电铃", 30, 20);
  Place("二极管", 430, 20).voltage = 1;
  Place("电阻", 270, 330);
  Place("接线柱", 440, 230);
  Component& mm = Place("多用表", 460, 120);
  mm.state = 4;  // ohms x100
  mm.voltage = 225;
  Wire3("电源1∧", 136, 310, 150, 200, "电动机1∧", 334, 113);
  Wire3("电动机1∨", 258, 99, 200, 140, "电铃1∧", 92, 125, 0x008000);
  Wire3("电铃1∨", 119, 125, 230, 170, "二极管1∧", 472, 178, 0x008000);
  Wire3("二极管1∨", 488, 163, 600, 240, "电源1∨", 158, 298, 0x800080);
  Wire3("电阻1∧", 271, 342, 240, 300, "接线柱1∧", 512, 265);
  // The multimeter's probes on the resistor's ends.
  Component& meter = *testbuild::Part("多用表1");
  meter.probePlusX = 271;
  meter.probePlusY = 342;
  meter.probeMinusX = 388;
  meter.probeMinusY = 340;
  // Empty point lists join the probes to the resistor's ends without a drawn path.
  testbuild::Connect("多用表1∧", "电阻1∧").points.clear();
  testbuild::Connect("多用表1∨", "电阻1∨").points.clear();

  AnalyzeCircuit();
  Save("multimeter_motor_bell.bmp");
  const Component& m = *testbuild::Part("多用表1");
  // FindText gives -1 when the text is absent.
  EXPECT_NE(FindText(State().CircuitHintText, "多用表1两表笔之间元件的实际电阻为100欧姆"), -1)
      << Cp936ToUtf8(State().CircuitHintText);
  // 100 ohms on x100 (centre 2000): 90 x 2000/2100 degrees beyond the zero.
  EXPECT_NEAR(m.extraValue, (225 + 90.0 * 2000 / 2100) * 0.01745329251944, 1e-12);
}

TEST_F(SceneTest, ShortCircuitFlamesAndTestStand) {
  using testbuild::Place;
  Place("电源", 40, 120);  // high-energy battery
  // Index 0 is the battery, the first part placed.
  State().Experiment.EditParts()[0].state = 0;
  Place("电阻测试", 20, 400);
  Place("电阻箱", 300, 150);
  Place("温变电灯", 150, 230);
  Place("双掷", 380, 10).state = 1;
  // Joins the battery's own two terminals.
  Wire3("电源1∧", 61, 125, 61, 80, "电源1∨", 94, 125, 0x0000FF);
  AnalyzeCircuit();
  Save("short_circuit.bmp");
  EXPECT_EQ(State().ShortCircuit, 1);
  EXPECT_EQ(RichEditText(MainWindow().hintBox), Text("错误：电源正负极短接！"));
  // Flame above the battery's posts.
  int flame = 0;
  // Scans column x = 40 + 4 + 17 = 61 from y 68 to 124, 57 rows, counting every pixel that is not
  // white.
  for (int y = 68; y < 125; ++y) flame += Pixel(40 + 4 + 17, y) != 0xFFFFFF ? 1 : 0;
  EXPECT_GT(flame, 20);

  // Redrawn with the text-only short-circuit hint for a second picture; nothing is asserted on it.
  State().ShortHintTextOnly = 1;
  RedrawExperiment(0);
  Save("short_circuit_text_only.bmp");
}

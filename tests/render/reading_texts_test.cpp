// Reading sentences, their order, the "提示：" prefix, the hint-box refresh and the filter.
#include <gtest/gtest.h>

#include "model/builder.h"
#include "render/reading_texts.h"
#include "render_fixture.h"

using renderfixture::RenderTest;

namespace {

// The analysis status of a working circuit, which every composed hint in these tests starts with.
const Text kRuns = "提示：电路畅通。";

// Single-range kinds are placed as their dual-range kind and then retyped, so the part gets the
// dual-range meter's other fields. Label and circuit flag are set afterwards.
Component& Meter(const Text& kind, const Text& label, int inCircuit) {
  Component& m = testbuild::Place(kind == kKindSingleAmmeter ? kKindDualAmmeter
                                  : kind == kKindSingleVoltmeter ? kKindDualVoltmeter
                                                                 : kind);
  m.kind = kind;
  m.label = label;
  m.inCircuit = inCircuit;
  return m;
}

// Wires the meter's terminals to something so that it counts as wired.
void WireUp(const Component& part) { testbuild::Connect(part.name + "∧", ""); }

}  // namespace

// Worked edges from the table: a galvanometer below minus its range and one above its range get
// two different sentences. A dual ammeter at -0.5 reports the reversed direction, yet at -1e-8 it
// still prints the value. 3.00000005 is within the tolerance of a range of 3, while 3.0000002 is
// over. Values print with 13 significant digits and three-digit exponents. A kind that is no meter
// gives an empty text.
TEST(ReadingMessages, TablesOfEveryMeterKind) {
  struct Case {
    const char* kind;
    double current, voltage, range;
    const char* message;
  };
  const Case cases[] = {
      {"流计单", -0.004, 0, 0.003, "实际电流超出测量范围！"},
      {"流计单", -kInfiniteValue, 0, 0.003, "实际电流超出测量范围！"},
      {"流计单", 0.004, 0, 0.003, "实际电流超出了测量范围！"},
      {"流计单", kInfiniteValue, 0, 1e12, "实际电流超出了测量范围！"},
      {"流计单", -0.002, 0, 0.003, "实际电流为-0.002安培"},
      {"流表双", -0.5, 0, 3, "的电流方向与默认方向相反，无法测出电流值！"},
      {"流表双", -1e-8, 0, 3, "实际电流为-1e-008安培"},
      {"流表单", 3.00000005, 0, 3, "实际电流为3.00000005安培"},
      {"流表单", 3.0000002, 0, 3, "实际电流超出了测量范围！"},
      {"流表双", 1.0 / 3, 0, 3, "实际电流为0.3333333333333安培"},
      {"流表双", 0.00002, 0, 3, "实际电流为2e-005安培"},
      {"压表双", 0, -1, 15, "负极电势大于正极电势，无法测出电压值！"},
      {"压表单", 0, 16, 15, "两端电压超出了测量范围！"},
      {"压表双", 0, 3, 15, "两端实际电压为3伏特"},
      {"电阻", 1, 1, 1, ""},
  };
  // Kinds are code-page 936 text, converted to UTF-8 only so that failure messages are readable.
  for (const Case& c : cases) {
    EXPECT_EQ(MeterReadingMessage(c.kind, c.current, c.voltage, c.range), Text(c.message))
        << Cp936ToUtf8(c.kind) << " " << c.current << " " << c.voltage;
  }
}

// The dial position picks the sentence. Positions 1 and 9, and the out-of-table 0 and 21, give no
// sentence. Volt and ampere positions speak of the current range ("当前档位") when the reading is over
// it.
TEST(ReadingMessages, MultimeterByDial) {
  struct Case {
    int dial;
    double current, voltage, resistance;
    const char* message;
  };
  const Case cases[] = {
      {14, 0, 60, 0, "两端电压超出了当前档位测量范围！"},
      {16, 0, 2.5, 0, "两端实际电压为2.5伏特"},
      {12, 0, -3, 0, "负极电势大于正极电势，无法测出电压值！"},
      {17, 0.002, 0, 0, "实际电流超出了当前档位测量范围！"},
      {20, kInfiniteValue, 0, 0, "实际电流超出了当前档位测量范围！"},
      {18, -0.001, 0, 0, "的电流方向与默认方向相反，无法测出电流值！"},
      {19, 0.05, 0, 0, "实际电流为0.05安培"},
      {4, 0, 0, kInfiniteValue, "两表笔之间元件的实际电阻为无穷大"},
      {6, 0, 0, 150, "两表笔之间元件的实际电阻为150欧姆"},
      {1, 1, 1, 1, ""},
      {9, 1, 1, 1, ""},
      {0, 1, 1, 1, ""},
      {21, 1, 1, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MultimeterReadingMessage(c.dial, c.current, c.voltage, c.resistance), Text(c.message)) << c.dial;
  }
}

TEST(ReadingMessages, FilterAndPrefix) {
  const Text hidden = "已隐藏电路提示，双击提示栏恢复显示。";
  // With the flag at 1, any hint, whether status, error or reading, becomes the hidden notice.
  EXPECT_EQ(FilterCircuitHint(1, kRuns + "   A1实际电流为0.5安培"), hidden);
  EXPECT_EQ(FilterCircuitHint(1, "错误：电源正负极短接！"), hidden);
  EXPECT_EQ(FilterCircuitHint(1, "提示：电源没有形成回路。"), hidden);
  const Text limit = "提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。";
  // The sentence about the program's computing limit is the one hint that passes the hidden filter
  // unchanged.
  EXPECT_EQ(FilterCircuitHint(1, limit), limit);
  // Flag values 0 and 2 leave the text as it is.
  EXPECT_EQ(FilterCircuitHint(0, kRuns), kRuns);
  EXPECT_EQ(FilterCircuitHint(2, kRuns), kRuns);
  // "回路" must be found on character boundaries only: "电回" + "路" split differently is no match.
  EXPECT_EQ(FilterCircuitHint(1, "\xBB\xD8\xC2\xB7"), hidden);
  // A one-byte ASCII character keeps the two-byte pairs aligned, so the match is still found.
  EXPECT_EQ(FilterCircuitHint(1, "a\xBB\xD8\xC2\xB7"), hidden);
  // The extra leading byte shifts how the pairs fall, so the same bytes are no match and the text
  // is returned unchanged.
  EXPECT_EQ(FilterCircuitHint(1, "\xB0\xBB\xD8\xC2\xB7"), Text("\xB0\xBB\xD8\xC2\xB7"));

  // The "提示：" prefix is added only when there is something to say: with every argument empty the
  // result is empty.
  EXPECT_EQ(ComposeCircuitHint("", "   V1两端实际电压为3伏特", "", "", ""), Text("提示：   V1两端实际电压为3伏特"));
  EXPECT_EQ(ComposeCircuitHint("", "", "", "", ""), Text(""));
  // A sentence that already starts with an error comes back without the prefix.
  EXPECT_EQ(ComposeCircuitHint("", "", "", "   A1错误：x", ""), Text("   A1错误：x"));
  // A non-empty first argument is returned on its own.
  EXPECT_EQ(ComposeCircuitHint("错误：电源正负极短接！", "", "", "", ""), Text("错误：电源正负极短接！"));
}

// Sentences come in groups: voltmeters (V1, then V2), galvanometers, ammeters, then the
// multimeter. Placement order does not decide it. The single Connect gives the bench a wire, so
// the hint box shows the circuit hint instead of the placement hint.
TEST_F(RenderTest, SentencesGroupedVoltmetersGalvanometersAmmetersMultimeter) {
  State().AnalysisStatus = kRuns;
  Component& a = Meter(kKindDualAmmeter, "A1", 1);
  a.readCurrent = 0.5;
  Component& g = Meter(kKindGalvanometer, "G1", 1);
  g.readCurrent = 0.001;
  Component& v = Meter(kKindDualVoltmeter, "V1", 1);
  v.readVoltage = 3;
  Component& mm = testbuild::Place(kKindMultimeter, 300, 0);
  mm.state = 14;
  mm.inCircuit = 1;
  mm.readVoltage = 60;
  Component& v2 = Meter(kKindSingleVoltmeter, "V2", 1);
  v2.ratedVoltage = 3;
  v2.readVoltage = 1.5;
  testbuild::Connect("x", "y");

  // Passing 1 composes the reading text. Passing 0 redraws without composing, as the last test
  // below shows.
  RedrawExperiment(1);
  const Text expected = kRuns + "   V1两端实际电压为3伏特" + "   V2两端实际电压为1.5伏特" + "   G1实际电流为0.001安培" +
                        "   A1实际电流为0.5安培" + "   多用表1两端电压超出了当前档位测量范围！";
  EXPECT_EQ(Cp936ToUtf8(State().CircuitHintText), Cp936ToUtf8(expected));
  EXPECT_EQ(HintBoxText(), expected);

  // Hidden messages: the status word swallows the readings behind it.
  State().CircuitHintsHidden = 1;
  // Hiding changes only what the hint box shows. The stored hint text keeps the full sentences.
  RedrawExperiment(0);
  EXPECT_EQ(HintBoxText(), Text("已隐藏电路提示，双击提示栏恢复显示。"));
  EXPECT_EQ(State().CircuitHintText, expected);
}

// The ammeter has a wire and is outside the circuit, so it gets the longer sentence. The voltmeter
// has no wire and gets none, but its reading is still reset. The multimeter is wired to the
// ammeter's terminal.
TEST_F(RenderTest, MetersOutsideTheCircuit) {
  Component& wired = Meter(kKindDualAmmeter, "A1", 0);
  wired.readCurrent = 2;
  WireUp(wired);
  Component& loose = Meter(kKindDualVoltmeter, "V1", 0);
  loose.readVoltage = 7;
  Component& mm = testbuild::Place(kKindMultimeter, 300, 0);
  // State 4 is an ohm position, which takes the shorter "某端空接" sentence.
  mm.state = 4;
  mm.inCircuit = 0;
  mm.readResistance = 12;
  testbuild::Connect("多用表1∨", "理想电流表1∨");

  RedrawExperiment(1);
  EXPECT_EQ(Cp936ToUtf8(State().CircuitHintText),
            Cp936ToUtf8("提示：   A1某端空接或者与无效电路连接。   多用表1某端空接。"));
  EXPECT_EQ(State().Experiment.Parts()[0].readCurrent, 0.0);
  EXPECT_EQ(State().Experiment.Parts()[1].readVoltage, 0.0);
  // The multimeter's reading is not reset by the drawing.
  EXPECT_EQ(State().Experiment.Parts()[2].readResistance, 12.0);

  // Volt and ampere modes say the longer sentence; no mode says nothing.
  State().Experiment.EditParts()[2].state = 15;
  RedrawExperiment(1);
  // FindText returns -1 when the text is absent.
  EXPECT_NE(FindText(State().CircuitHintText, "多用表1某端空接或者与无效电路连接。"), -1);
  State().Experiment.EditParts()[2].state = 9;
  RedrawExperiment(1);
  EXPECT_EQ(FindText(State().CircuitHintText, "多用表1"), -1);

  // Without readings a meter outside the circuit is still reset, but no text is composed.
  State().Experiment.EditParts()[0].readCurrent = 5;
  State().CircuitHintText = "提示：old";
  // Redrawing with 0 still zeroes the reading of the meter outside the circuit, but leaves the
  // stored hint text as it was.
  RedrawExperiment(0);
  EXPECT_EQ(State().Experiment.Parts()[0].readCurrent, 0.0);
  EXPECT_EQ(State().CircuitHintText, Text("提示：old"));
}

TEST_F(RenderTest, HintBoxWithoutWiresOrParts) {
  State().DefaultPlacementHint = "放置元件：hint";
  State().AnalysisStatus = kRuns;
  SetHintBoxText("before");
  // With no part at all, the redraw neither composes a hint nor touches the hint box.
  RedrawExperiment(1);  // no part: neither the hint box nor the text changes
  EXPECT_EQ(HintBoxText(), Text("before"));
  EXPECT_EQ(State().CircuitHintText, Text(""));

  testbuild::Place(kKindLamp, 10, 10);
  // Parts but no wire: the box shows the placement hint even though an analysis status exists. The
  // stored text is still set to that status.
  RedrawExperiment(1);  // parts, no wire: the placement hint, even after an analysis
  EXPECT_EQ(HintBoxText(), Text("放置元件：hint"));
  EXPECT_EQ(State().CircuitHintText, kRuns);

  testbuild::Connect("电灯1∧", "");
  RedrawExperiment(0);
  // With one wire, the stored status reaches the box even on a redraw that composes nothing.
  EXPECT_EQ(HintBoxText(), kRuns);
}

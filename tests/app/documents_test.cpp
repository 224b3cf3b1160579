// Experiment and hand-drawing documents: every field through a file and back, the records a
// reader skips or refuses, the dialogs, and the document named on the command line.
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "app/canvas_picture.h"
#include "app/document_cipher.h"
#include "app/documents.h"
#include "app_fixture.h"
#include "board/hand_drawing_board.h"
#include "diagram/diagram_window.h"
#include "diagram/generator.h"
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/analysis.h"
#include "model/builder.h"
#include "render/experiment_drawing.h"
#include "platform/files.h"
#include "platform/saving.h"
#include "settings/parameter_dialog.h"
#include "settings/settings_group.h"

namespace {

// A part with every stored field set to something of its own (a "field index" pattern), so
// a field that is dropped or read into its neighbour shows.
Component FullPart(const Text& name, const Text& label, const Text& kind, int seed) {
  Component p;
  p.name = name;
  p.label = label;
  p.kind = kind;
  p.labelAscii = IsSingleByteText(label) ? 1 : 0;
  p.state = seed + 1;
  p.state2 = -(seed + 2);
  p.x = seed + 3;
  p.y = -(seed + 4);
  p.voltage = 230.8 + seed;
  p.resistance = 1e-5 * (seed + 1);  // an exponent form
  p.ratedCurrent = 0.003;
  p.ratedVoltage = 12345678901.5;
  p.extraValue = -2.25;
  p.paramsHidden = 1;
  p.picture = seed + 57;
  p.probePlusX = 2147483647;
  p.probePlusY = -2147483647 - 1;
  p.probeMinusX = seed + 8;
  p.probeMinusY = seed + 9;
  return p;
}

Wire FullWire(int number, const Text& from, const Text& to, int points) {
  Wire w;
  w.number = number;
  w.colour = 0x00C08040 + number;
  w.startLabel = from;
  w.endLabel = to;
  for (int i = 0; i < points; ++i) w.points.push_back(WirePoint{i * 7 - 3, -i * 5});
  return w;
}

void ExpectSameStoredFields(const Component& a, const Component& b) {
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.label, b.label);
  EXPECT_EQ(a.labelAscii, b.labelAscii);
  EXPECT_EQ(a.kind, b.kind);
  EXPECT_EQ(a.state, b.state);
  EXPECT_EQ(a.state2, b.state2);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_DOUBLE_EQ(a.voltage, b.voltage);
  EXPECT_DOUBLE_EQ(a.resistance, b.resistance);
  EXPECT_DOUBLE_EQ(a.ratedCurrent, b.ratedCurrent);
  EXPECT_DOUBLE_EQ(a.ratedVoltage, b.ratedVoltage);
  EXPECT_DOUBLE_EQ(a.extraValue, b.extraValue);
  EXPECT_EQ(a.paramsHidden, b.paramsHidden);
  EXPECT_EQ(a.picture, b.picture);
  EXPECT_EQ(a.probePlusX, b.probePlusX);
  EXPECT_EQ(a.probePlusY, b.probePlusY);
  EXPECT_EQ(a.probeMinusX, b.probeMinusX);
  EXPECT_EQ(a.probeMinusY, b.probeMinusY);
}

void ExpectSameWire(const Wire& a, const Wire& b) {
  EXPECT_EQ(a.number, b.number);
  EXPECT_EQ(a.colour, b.colour);
  EXPECT_EQ(a.startLabel, b.startLabel);
  EXPECT_EQ(a.endLabel, b.endLabel);
  ASSERT_EQ(a.points.size(), b.points.size());
  for (size_t i = 0; i < a.points.size(); ++i) {
    EXPECT_EQ(a.points[i].x, b.points[i].x);
    EXPECT_EQ(a.points[i].y, b.points[i].y);
  }
}

DocumentContents SampleExperiment() {
  DocumentContents c;
  c.parts.push_back(FullPart("电源1", "电源", kKindPowerSource, 0));
  c.parts.push_back(FullPart("理想电压表2", "My V", kKindDualVoltmeter, 10));
  c.parts.push_back(FullPart("变阻器3", "", kKindRheostat, 20));  // an empty label
  c.wires.push_back(FullWire(0, "电源1∧", "变阻器3左∧", 5));
  c.wires.push_back(FullWire(0, "变阻器3右∨", "", 1));  // a free end, one point
  c.wires.push_back(FullWire(0, "", "理想电压表2∨", 0));   // no points
  return c;
}

// A document file holding exactly this text.
void WriteRawDocument(const FilePath& path, const Text& text) {
  ASSERT_TRUE(WriteWholeFile(path, EncipherDocument(text)));
}

class DocumentsTest : public AppTest {};

TEST_F(DocumentsTest, ExperimentKeepsEveryStoredFieldThroughAFile) {
  const DocumentContents c = SampleExperiment();
  const FilePath path = PathOf("实验一.aie");
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, c));
  DocumentContents back;
  ASSERT_TRUE(ReadDocumentFile(kExperimentDocument, path, back));
  ASSERT_EQ(back.parts.size(), c.parts.size());
  for (size_t i = 0; i < c.parts.size(); ++i) ExpectSameStoredFields(back.parts[i], c.parts[i]);
  ASSERT_EQ(back.wires.size(), c.wires.size());
  for (size_t i = 0; i < c.wires.size(); ++i) ExpectSameWire(back.wires[i], c.wires[i]);
  // The analysis outputs are not stored.
  DocumentContents withOutputs = c;
  withOutputs.parts[0].readCurrent = 1.5;
  withOutputs.parts[0].inCircuit = 1;
  EXPECT_EQ(DocumentText(kExperimentDocument, withOutputs), DocumentText(kExperimentDocument, c));
}

DocumentContents SampleDrawing() {
  DocumentContents c;
  c.parts.push_back(FullPart("电阻1", "R1", kKindResistor, 1));
  c.parts.push_back(FullPart("电灯2", "L2", kKindLamp, 2));
  c.wires.push_back(FullWire(7, "电阻1∧", "电灯2∨", 3));
  c.junctions = {BoardJunction{3, 4}, BoardJunction{-1, 0}};
  BoardNote note;
  note.font = NoteFont{"宋体", 12};
  note.x = 5;
  note.y = 6;
  note.colour = 0xFF;
  note.text = "第一行\r\n■second■\r\n";  // line breaks and field marks inside
  c.notes.push_back(note);
  BoardNote empty;  // empty text and face
  c.notes.push_back(empty);
  c.arrows.push_back(BoardArrow{2, 0x00FF00, 12, 3, 1, 2, 8, 9});
  c.wireCounter = 9;
  return c;
}

TEST_F(DocumentsTest, HandDrawingKeepsEveryRecordThroughAFile) {
  const DocumentContents c = SampleDrawing();
  const BoardNote& note = c.notes[0];
  const FilePath path = PathOf("board.aip");
  ASSERT_TRUE(WriteDocumentFile(kHandDrawingDocument, path, c));
  DocumentContents back;
  ASSERT_TRUE(ReadDocumentFile(kHandDrawingDocument, path, back));
  ASSERT_EQ(back.parts.size(), 2u);
  for (size_t i = 0; i < 2; ++i) ExpectSameStoredFields(back.parts[i], c.parts[i]);
  ASSERT_EQ(back.wires.size(), 1u);
  ExpectSameWire(back.wires[0], c.wires[0]);
  ASSERT_EQ(back.junctions.size(), 2u);
  EXPECT_EQ(back.junctions[1].x, -1);
  EXPECT_EQ(back.junctions[0].y, 4);
  ASSERT_EQ(back.notes.size(), 2u);
  EXPECT_EQ(back.notes[0].text, note.text);
  EXPECT_EQ(back.notes[0].font.face, "宋体");
  EXPECT_EQ(back.notes[0].font.size, 12);
  EXPECT_EQ(back.notes[0].colour, 0xFF);
  EXPECT_EQ(back.notes[0].x, 5);
  EXPECT_EQ(back.notes[1].text, "");
  EXPECT_EQ(back.notes[1].font.face, "");
  ASSERT_EQ(back.arrows.size(), 1u);
  const BoardArrow& a = back.arrows[0];
  EXPECT_EQ(std::vector<int>({a.type, a.colour, a.bladeLength, a.shaftThickness, a.startX, a.startY, a.endX, a.endY}),
            std::vector<int>({2, 0x00FF00, 12, 3, 1, 2, 8, 9}));
  EXPECT_EQ(back.wireCounter, 9);
  // The two kinds of document are not taken for each other.
  EXPECT_FALSE(ReadDocumentFile(kExperimentDocument, path, back));
}

// The bytes of the text, record by record, so that a faster writer cannot drift from what the
// files already on disk hold.
TEST_F(DocumentsTest, TheTextIsWrittenByteForByteAsEver) {
  const auto joined = [](std::initializer_list<const char*> lines) {
    Text text;
    for (const char* line : lines) text += Text(line) + "\r\n";
    return text;
  };
  EXPECT_EQ(DocumentText(kExperimentDocument, SampleExperiment()), joined({
      "Tovelin实验文档■1■",
      "元件■电源1■电源■电源■1■-2■3■-4■230.8■1e-005■0.003■12345678901.5■-2.25■1■57■2147483647■-2147483648■8■9■",
      "元件■理想电压表2■My V■压表双■11■-12■13■-14■240.8■0.00011■0.003■12345678901.5■-2.25■1■67■2147483647■-2147483648■18■19■",
      "元件■变阻器3■■变阻器■21■-22■23■-24■250.8■0.00021■0.003■12345678901.5■-2.25■1■77■2147483647■-2147483648■28■29■",
      "导线■0■12615744■电源1∧■变阻器3左∧■5■-3■0■4■-5■11■-10■18■-15■25■-20■",
      "导线■0■12615744■变阻器3右∨■■1■-3■0■",
      "导线■0■12615744■■理想电压表2∨■0■",
      "结束■3■3■",
  }));
  EXPECT_EQ(DocumentText(kHandDrawingDocument, SampleDrawing()), joined({
      "Tovelin手绘文档■1■",
      "元件■电阻1■R1■电阻■2■-3■4■-5■231.8■2e-005■0.003■12345678901.5■-2.25■1■58■2147483647■-2147483648■9■10■",
      "元件■电灯2■L2■电灯■3■-4■5■-6■232.8■3e-005■0.003■12345678901.5■-2.25■1■59■2147483647■-2147483648■10■11■",
      "导线■7■12615751■电阻1∧■电灯2∨■3■-3■0■4■-5■11■-10■",
      "节点■3■4■",
      "节点■-1■0■",
      "注释■5■6■255■12■宋体■B5DAD2BBD0D00D0AA1F67365636F6E64A1F60D0A■",
      "注释■0■0■0■0■■■",
      "箭头■2■65280■12■3■1■2■8■9■",
      "计数■9■",
      "结束■2■1■2■2■1■",
  }));
  EXPECT_EQ(DocumentText(kExperimentDocument, DocumentContents{}), joined({"Tovelin实验文档■1■", "结束■0■0■"}));
}

// The comparison that stops at the first differing record answers as comparing the whole
// texts would, wherever the difference lies: in the first or last record, in a record's length,
// in a record more or less, or in the text's last bytes.
TEST_F(DocumentsTest, ComparingRecordByRecordAnswersAsTheWholeTextWould) {
  const DocumentContents sample = SampleExperiment();
  const Text text = DocumentText(kExperimentDocument, sample);
  const Text drawing = DocumentText(kHandDrawingDocument, SampleDrawing());
  struct Case {
    const char* what;
    int kind;
    DocumentContents contents;
    Text against;
  };
  DocumentContents firstPartMoved = sample;
  firstPartMoved.parts[0].x += 1;
  DocumentContents lastPointMoved = sample;
  lastPointMoved.wires[0].points.back().y += 1;
  DocumentContents pointAdded = sample;
  pointAdded.wires[0].points.push_back(pointAdded.wires[0].points.back());
  DocumentContents wireLess = sample;
  wireLess.wires.pop_back();
  DocumentContents wireMore = sample;
  wireMore.wires.push_back(sample.wires.back());
  DocumentContents longerName = sample;
  longerName.parts[2].label = "■";  // the field mark inside a field: the same bytes, shifted
  DocumentContents drawingMoved = SampleDrawing();
  drawingMoved.arrows[0].endY += 1;
  const std::vector<Case> cases = {
      {"the same text", kExperimentDocument, sample, text},
      {"the first part moved", kExperimentDocument, firstPartMoved, text},
      {"the last point moved", kExperimentDocument, lastPointMoved, text},
      {"a point more", kExperimentDocument, pointAdded, text},
      {"a wire less", kExperimentDocument, wireLess, text},
      {"a wire more", kExperimentDocument, wireMore, text},
      {"a label holding the field mark", kExperimentDocument, longerName, text},
      {"against the text less its last byte", kExperimentDocument, sample, text.substr(0, text.size() - 1)},
      {"against the text and one byte more", kExperimentDocument, sample, text + "x"},
      {"against an empty text", kExperimentDocument, sample, Text()},
      {"an empty document against its own text", kExperimentDocument, DocumentContents{},
       DocumentText(kExperimentDocument, DocumentContents{})},
      {"a drawing as saved", kHandDrawingDocument, SampleDrawing(), drawing},
      {"a drawing's last arrow moved", kHandDrawingDocument, drawingMoved, drawing},
      {"a drawing against an experiment's text", kHandDrawingDocument, SampleDrawing(), text},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DocumentTextDiffers(c.kind, c.contents, c.against), DocumentText(c.kind, c.contents) != c.against)
        << c.what;
  }
}

// A long freehand wire, every coordinate of its own, from the extremes of a stored position
// through zero, comes back point for point.
TEST_F(DocumentsTest, AWireOfManyPointsReadsBackPointForPoint) {
  DocumentContents c = SampleExperiment();
  Wire& w = c.wires[0];
  w.points.clear();
  for (int i = 0; i < 60000; ++i)
    w.points.push_back(WirePoint{i % 3 == 0 ? 2147483647 - i : -i * 35791, i % 5 == 0 ? -2147483647 - 1 + i : i});
  DocumentContents back;
  ASSERT_TRUE(ReadDocumentText(kExperimentDocument, DocumentText(kExperimentDocument, c), back));
  ASSERT_EQ(back.wires.size(), c.wires.size());
  for (size_t i = 0; i < c.wires.size(); ++i) ExpectSameWire(back.wires[i], c.wires[i]);
}

TEST_F(DocumentsTest, ARecordOfAnUnknownKindIsSkippedAndTheRestRead) {
  DocumentContents c = SampleExperiment();
  c.parts.insert(c.parts.begin(), FullPart("飞船1", "X1", "飞船", 5));
  DocumentContents back;
  ASSERT_TRUE(ReadDocumentText(kExperimentDocument, DocumentText(kExperimentDocument, c), back));
  ASSERT_EQ(back.parts.size(), 3u);
  EXPECT_EQ(back.parts[0].name, "电源1");
  EXPECT_EQ(back.wires.size(), 3u);
}

TEST_F(DocumentsTest, BrokenTextsAreRefusedWhole) {
  const Text good = DocumentText(kExperimentDocument, SampleExperiment());
  const std::vector<Text> lines = SplitText(good, "\r\n");
  auto join = [](const std::vector<Text>& ls) {
    Text t;
    for (const Text& l : ls) t += l + "\r\n";
    return t;
  };
  std::vector<Text> noEnd(lines.begin(), lines.end() - 1);
  std::vector<Text> lostWire = lines;
  lostWire.erase(lostWire.begin() + 5);
  std::vector<Text> twoSources = lines;
  twoSources.insert(twoSources.begin() + 1, ReplaceText(lines[1], "电源1■", "电源7■", false));
  const struct {
    const char* what;
    Text text;
  } cases[] = {
      {"empty", ""},
      {"another program's text", "hello\r\n"},
      {"newer format", ReplaceText(good, "Tovelin实验文档■1■", "Tovelin实验文档■2■", false)},
      {"no end record", join(noEnd)},
      {"a record lost", join(lostWire)},
      {"a letter in a number", ReplaceText(good, "■230.8■", "■230.8x■", false)},
      {"a whole number too large", ReplaceText(good, "■2147483647■", "■2147483648■", false)},
      {"a field missing", ReplaceText(good, "■" + ToText(1e-5) + "■", "■", false)},
      {"point count wrong", ReplaceText(good, "■5■", "■6■", false)},
      {"an unknown record", good + "伪造■1■\r\n"},
      {"records after the end", good + lines[1] + "\r\n"},
      {"a second power source", join(twoSources)},
  };
  for (const auto& c : cases) {
    DocumentContents back;
    back.parts.push_back(Component{});
    ASSERT_NE(c.text, good) << c.what << ": the case must change the text";
    EXPECT_FALSE(ReadDocumentText(kExperimentDocument, c.text, back)) << c.what;
    EXPECT_EQ(back.parts.size(), 1u) << c.what << ": the result is left alone";
  }
  DocumentContents back;
  EXPECT_TRUE(ReadDocumentText(kExperimentDocument, good, back));
}

TEST_F(DocumentsTest, OpeningAnExperimentClearsReadsCountsAndAnalyses) {
  using namespace testbuild;
  // Something to be replaced: a part, a selection, a bell ringing.
  Place(kKindBell);
  S().SelectedComponentIndex = 1;
  DocumentContents c;
  c.parts.push_back(FullPart("电源1", "电源", kKindPowerSource, 0));
  c.parts[0] = Component{};
  CreateComponentRecord(kKindPowerSource, c.parts, 1, 1, 10, 10, c.parts[0]);
  Component lamp, meter, tlamp;
  CreateComponentRecord(kKindLamp, c.parts, 1, 12, 200, 10, lamp);
  c.parts.push_back(lamp);
  CreateComponentRecord(kKindMultimeter, c.parts, 1, 1, 300, 10, meter);
  c.parts.push_back(meter);
  CreateComponentRecord(kKindTemperatureLamp, c.parts, 1, 3, 100, 200, tlamp);
  c.parts.push_back(tlamp);
  c.wires.push_back(FullWire(0, "电源1∧", "电灯12∧", 2));
  c.wires.push_back(FullWire(0, "电灯12∨", "电源1∨", 2));
  ResetProgramState();
  ResetUnits();
  LoadMainWindow();
  Place(kKindBell);
  S().TemperatureLampPresent = 0;
  const FilePath path = PathOf("lamp.aie");
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, c));
  DeliverClick(Toolbox().wireTool);
  ASSERT_TRUE(OpenDocumentFile(kExperimentDocument, path));
  ASSERT_EQ(S().Experiment.Parts().size(), 4u);
  EXPECT_EQ(S().Experiment.Parts()[1].name, "电灯12");
  EXPECT_EQ(S().Experiment.Wires().size(), 2u);
  EXPECT_EQ(S().PartCounters[3 - 1], 12);   // lamps
  EXPECT_EQ(S().PartCounters[1 - 1], 1);    // power source
  EXPECT_EQ(S().PartCounters[11 - 1], 1);   // multimeter
  EXPECT_EQ(S().PartCounters[16 - 1], 3);   // temperature lamp
  EXPECT_EQ(S().PartCounters[13 - 1], 0);   // the bell that was there is gone
  EXPECT_EQ(S().MultimeterIndex, 3);
  EXPECT_EQ(S().TemperatureLampPresent, 1);
  EXPECT_EQ(S().SelectedComponentIndex, 0);
  EXPECT_EQ(S().CurrentTool, kToolSelect);
  EXPECT_EQ(S().AnalysisStatus, kStatusSolved);
  EXPECT_EQ(S().Experiment.Parts()[1].inCircuit, 1);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DocumentsTest, AFileThatCannotBeUsedIsReportedAndChangesNothing) {
  using namespace testbuild;
  Place(kKindPowerSource);
  Place(kKindLamp);
  Connect("电源1∧", "电灯1∧");
  S().SelectedComponentIndex = 2;
  const FilePath broken = PathOf("broken.aie");
  WriteRawDocument(broken, "Tovelin实验文档■1■\r\n元件■电源1■\r\n");
  std::ofstream(PathOf("plain.aie").bytes(), std::ios::binary) << "not enciphered at all";
  WriteRawDocument(PathOf("board.aip"), DocumentText(kHandDrawingDocument, DocumentContents{}));
  for (const FilePath& path : {broken, PathOf("plain.aie"), PathOf("missing.aie"), PathOf("board.aip")}) {
    ResetDialogs();
    EXPECT_FALSE(OpenDocumentFile(kExperimentDocument, path)) << path;
    ASSERT_EQ(Messages().size(), 1u) << path;
    EXPECT_NE(FindText(Messages()[0].text, PathForDisplay(path)), -1) << "the message names the file";
    EXPECT_EQ(S().Experiment.Parts().size(), 2u);
    EXPECT_EQ(S().Experiment.Wires().size(), 1u);
    EXPECT_EQ(S().SelectedComponentIndex, 2);
    EXPECT_EQ(S().PartCounters[0], 1);
  }
}

// A file holding exactly these bytes, last changed `age` seconds before the other files of the test.
void WriteBytesAged(const FilePath& path, const std::vector<uint8_t>& bytes, int age) {
  std::ofstream(path.bytes(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
  const timespec when[2] = {{1000000 - age, 0}, {1000000 - age, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.bytes().c_str(), when, 0), 0) << path;
}

// While a save writes a document in place, its first bytes are zeros until all the rest is in: a
// document of either kind that starts so is refused as damaged, whatever the rest holds, so that a
// save cut there is never opened as a mix of the old and the new. The refusal is where the user
// learns of the copy the cut save left beside it, whole, and so names it exactly; a newer copy that
// itself starts with zeros (left by a second save of the damaged file, cut too) is no way back,
// and is neither named nor counted.
TEST_F(DocumentsTest, ADocumentWhoseHeadASaveInPlaceMadeZerosIsRefusedAsDamaged) {
  using namespace testbuild;
  for (int i = 0; i < 20; ++i) Place(kKindLamp, 100 + 60 * i, 200);
  for (const int kind : {kExperimentDocument, kHandDrawingDocument}) {
    const std::vector<uint8_t> whole = EncipherDocument(DocumentText(kind, CurrentDocument(kind)));
    std::vector<uint8_t> bytes = whole;
    std::fill(bytes.begin(), bytes.begin() + kUnfinishedHead, 0);
    const FilePath path = PathOf(kind == kExperimentDocument ? "cut.aie" : "cut.aip");
    std::ofstream(path.bytes(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<std::streamsize>(bytes.size()));
    DocumentContents read;
    DocumentRefusal why = DocumentRefusal::None;
    EXPECT_FALSE(ReadDocumentFile(kind, path, read, &why)) << path;
    EXPECT_EQ(why, DocumentRefusal::Damaged) << path;

    const FilePath copy(path.bytes() + kInPlaceCopySuffix);
    WriteBytesAged(copy, whole, 20);
    const Text what = kind == kHandDrawingDocument ? "手绘电路图文件" : "实验文件";
    const Text expected = "无法打开文件：" + PathForDisplay(path) + "\r\n它不是本程序的" + what +
                          "，或者已经损坏。\r\n在原处保存它时被中断了，它保存前的全部内容在旁边的这个副本里：\r\n" +
                          PathForDisplay(copy) + "\r\n把副本的内容复制回这个文件，再删除副本，就能找回原来的文档。";
    for (const bool unfinishedNewer : {false, true}) {
      const std::string beside = unfinishedNewer ? "beside a whole copy and a newer one that starts with zeros: "
                                                 : "beside a whole copy: ";
      if (unfinishedNewer) WriteBytesAged(FilePath(copy.bytes() + "2"), bytes, 10);
      ResetDialogs();
      EXPECT_FALSE(OpenDocumentFile(kind, path)) << beside << path;
      ASSERT_EQ(Messages().size(), 1u) << beside << path;
      EXPECT_EQ(Cp936ToUtf8(Messages()[0].text), Cp936ToUtf8(expected)) << beside << path;
    }
  }
}

TEST_F(DocumentsTest, SaveAndOpenThroughTheDialogs) {
  using namespace testbuild;
  Place(kKindPowerSource, 10, 20);
  Place(kKindResistor, 100, 20);
  Connect("电源1∧", "电阻1∧");
  const FilePath path = PathOf("saved.aie");
  ScriptFileDialogAnswer(PathOf("saved"));  // the dialog adds the extension
  SaveDocumentDialog(kExperimentDocument);
  ASSERT_EQ(DialogLog().size(), 1u);
  EXPECT_EQ(DialogLog()[0].kind, DialogKindAsked::FileDialog);
  EXPECT_EQ(DialogLog()[0].style, 1);
  EXPECT_EQ(DialogLog()[0].filter, kExperimentFilter);
  EXPECT_EQ(DialogLog()[0].defaultExtension, "aie");
  EXPECT_TRUE(FileExists(path));

  // A cancelled open dialog leaves everything; a confirmed one replaces the experiment (the
  // bell placed since the save is given up).
  Place(kKindBell);
  ScriptMessageBoxAnswer(kAnswerNo);
  OpenDocumentDialog(kExperimentDocument);
  EXPECT_EQ(S().Experiment.Parts().size(), 3u);
  ScriptMessageBoxAnswer(kAnswerNo);
  ScriptFileDialogAnswer(path);
  OpenDocumentDialog(kExperimentDocument);
  ASSERT_EQ(S().Experiment.Parts().size(), 2u);
  EXPECT_EQ(S().Experiment.Parts()[1].x, 100);
  EXPECT_EQ(S().Experiment.Wires()[0].endLabel, "电阻1∧");
  EXPECT_EQ(DialogLog().back().style, 0);

  // A file that cannot be written is reported.
  ResetDialogs();
  ScriptFileDialogAnswer(PathOf("no/such/folder/x.aie"));
  SaveDocumentDialog(kExperimentDocument);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(FindText(Messages()[0].text, "无法保存"), -1);
}

// Every save dialog asks before replacing the file it will write, the name with the extension
// added included, once; 否 (or closing the box) keeps the file and saves nothing.
TEST_F(DocumentsTest, EverySaveAsksAboutTheFileItWillWriteOnce) {
  using namespace testbuild;
  Place(kKindPowerSource);
  Place(kKindLamp);
  Place(kKindResistor);
  ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"电阻1∨", "电源1∨"}});
  RedrawExperiment(0);
  OpenHandDrawingBoard();
  RunAsEvent([] { OpenSimplifiedDiagram(1); });
  ASSERT_NE(FindWindowByName("SimplifiedDiagramWindow"), 0);
  const auto question = [&](const FilePath& path) {
    return "文件已存在：" + PathForDisplay(path) + "\r\n是否替换它？";
  };
  const auto bytesOf = [](const FilePath& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
  };
  struct Case {
    const char* what;
    std::function<void()> save;
    std::string typed, written;
  };
  const std::vector<Case> cases = {
      {"experiment", [] { SaveDocumentDialog(kExperimentDocument); }, "lesson", "lesson.aie"},
      {"experiment typed whole", [] { SaveDocumentDialog(kExperimentDocument); }, "lesson.aie", "lesson.aie"},
      {"hand drawing", [] { SaveDocumentDialog(kHandDrawingDocument); }, "drawing", "drawing.aip"},
      {"experiment picture", [] { SaveCanvasPicture(1); }, "picture", "picture.BMP"},
      {"board picture", [] { SaveCanvasPicture(2); }, "board", "board.BMP"},
      {"diagram picture", [] { SaveCanvasPicture(3); }, "diagram", "diagram.BMP"},
  };
  for (const Case& c : cases) {
    const FilePath written = PathOf(c.written);
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    ASSERT_TRUE(WriteWholeFile(written, old));
    for (const int answer : {int{kAnswerNo}, 0, int{kAnswerYes}}) {
      const std::string what = std::string(c.what) + " answered " + std::to_string(answer);
      ResetDialogs();
      ScriptFileDialogAnswer(PathOf(c.typed));
      if (answer) ScriptMessageBoxAnswer(answer);
      ScriptMessageBoxAnswer(kAnswerNo);  // a picture's "是否查看"
      c.save();
      ASSERT_GE(Messages().size(), 1u) << what;
      EXPECT_EQ(Messages()[0].text, question(written)) << what;
      EXPECT_EQ(Messages()[0].style, kMessageYesNo | kMessageIconQuestion) << what;
      if (c.typed != c.written) {
        EXPECT_FALSE(FileExists(PathOf(c.typed))) << what;
      }
      if (answer == kAnswerYes) {
        EXPECT_NE(bytesOf(written), old) << what;
        // Nothing else asks about the name: at most a picture's question follows.
        for (size_t i = 1; i < Messages().size(); ++i) EXPECT_NE(Messages()[i].text, question(written)) << what;
      } else {
        EXPECT_EQ(bytesOf(written), old) << what << ": the file stays";
        EXPECT_EQ(Messages().size(), 1u) << what << ": nothing more is said";
      }
    }
  }

  // The question that follows "实验已修改，是否保存？": 否 keeps the file and the command stops,
  // so the experiment is not lost.
  Place(kKindBell);
  const std::vector<uint8_t> saved = bytesOf(PathOf("lesson.aie"));
  ResetDialogs();
  ScriptMessageBoxAnswer(kAnswerYes);
  ScriptFileDialogAnswer(PathOf("lesson"));
  ScriptMessageBoxAnswer(kAnswerNo);
  DeliverClick(MenuItem("NewExperimentMenuItem"));
  EXPECT_EQ(S().Experiment.Parts().size(), 4u);
  EXPECT_EQ(bytesOf(PathOf("lesson.aie")), saved);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].text, question(PathOf("lesson.aie")));
}

// The open dialog opens the file picked; the extension is added only to a name that is not there.
TEST_F(DocumentsTest, TheOpenDialogOpensTheFilePicked) {
  using namespace testbuild;
  Place(kKindPowerSource);
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, PathOf("lesson"), CurrentDocument(kExperimentDocument)));
  Place(kKindLamp);
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, PathOf("lesson.aie"), CurrentDocument(kExperimentDocument)));
  Place(kKindResistor);
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, PathOf("only.aie"), CurrentDocument(kExperimentDocument)));
  MarkDocumentUnchanged(kExperimentDocument);
  struct Case {
    std::string picked, opened;
    size_t parts;
  };
  const std::vector<Case> cases = {{"lesson", "lesson", 1}, {"lesson.aie", "lesson.aie", 2}, {"only", "only.aie", 3}};
  for (const Case& c : cases) {
    ResetDialogs();
    ScriptFileDialogAnswer(PathOf(c.picked));
    OpenDocumentDialog(kExperimentDocument);
    EXPECT_EQ(S().Experiment.Parts().size(), c.parts) << c.picked;
    EXPECT_EQ(S().ExperimentFile, PathOf(c.opened)) << c.picked;
    EXPECT_TRUE(Messages().empty()) << c.picked;
  }
}

TEST_F(DocumentsTest, AHandDrawingOpensInTheBoardWindowWithItsCounters) {
  DocumentContents c;
  Component r;
  CreateComponentRecord(kKindResistor, c.parts, 0, 4, 2, 3, r);
  c.parts.push_back(r);
  c.wires.push_back(FullWire(12, "电阻4∧", "", 2));
  c.wireCounter = 3;  // smaller than a wire's number: the wire's number wins
  const FilePath path = PathOf("b.aip");
  ASSERT_TRUE(WriteDocumentFile(kHandDrawingDocument, path, c));
  ASSERT_TRUE(OpenDocumentFile(kHandDrawingDocument, path));
  EXPECT_NE(HandDrawingBoard().window, 0);
  EXPECT_TRUE(WindowShown(HandDrawingBoard().window));
  EXPECT_EQ(S().BoardComponents.size(), 1u);
  EXPECT_EQ(S().BoardWireCounter, 12);
  EXPECT_EQ(S().BoardPartCounters[4 - 1], 4);
  EXPECT_TRUE(S().Experiment.Parts().empty());
  // Saved from the board's own toolbar, it comes back the same.
  ScriptFileDialogAnswer(PathOf("again.aip"));
  DeliverToolbarButton(HandDrawingBoard().toolbar, kBoardSaveButton);
  DocumentContents back;
  ASSERT_TRUE(ReadDocumentFile(kHandDrawingDocument, PathOf("again.aip"), back));
  EXPECT_EQ(back.parts[0].name, "电阻4");
  EXPECT_EQ(back.wireCounter, 12);
}

// The user's own hands: parts placed with the toolbox, categories switched in the dialog.
class EditedDocumentsTest : public DocumentsTest {
 protected:
  // Chooses the kind's slot (turning the toolbox page when needed) and presses the canvas.
  void PlaceWithTool(const Text& kind, int x, int y) {
    ProgramState& s = S();
    for (int page : {s.ToolboxPage, s.ToolboxPage == 0 ? 3 : 0}) {
      for (int k = 1; k <= 14; ++k) {
        if (s.ToolboxKindNames[page + k - 1] != kind) continue;
        if (page != s.ToolboxPage) DeliverMouse(Toolbox().pageToggle, MouseAction::LeftPressed, 1, 1);
        DeliverClick(Toolbox().slots[k - 1]);
        DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftPressed, x, y);
        DeliverMouse(MainWindow().displayCanvas, MouseAction::LeftReleased, x, y);
        return;
      }
    }
    FAIL() << "no slot for the kind";
  }
  // Picks category `choice` for part `index` in the parameter dialog and confirms it.
  void SwitchCategory(int index, int choice) {
    ShowComponentSettings(1, index);
    ScriptModalWindow([choice](int) {
      DeliverComboSelection(ParameterDialog().choiceCombo, choice);
      DeliverClick(ParameterDialog().okButton);
    });
    DeliverMouse(SettingsGroup().categoryEdit, MouseAction::DoubleClicked, 5, 5);
  }
  std::set<Text> Names() {
    std::set<Text> names;
    for (const Component& p : S().Experiment.Parts()) EXPECT_TRUE(names.insert(p.name).second) << p.name;
    return names;
  }
  size_t Count() { return S().Experiment.Parts().size(); }
  int Counter(int number) { return S().PartCounters[number - 1]; }
  const Component& Last() { return S().Experiment.Parts().back(); }
};

TEST_F(EditedDocumentsTest, ALampSwitchedToATemperatureLampMovesToItsCounterAndName) {
  PlaceWithTool(kKindPowerSource, 300, 60);
  PlaceWithTool(kKindLamp, 150, 250);
  PlaceWithTool(kKindLamp, 450, 250);
  testbuild::ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
  ASSERT_EQ(S().Experiment.Parts()[1].name, "电灯1");
  SwitchCategory(2, 1);
  const Component& warm = S().Experiment.Parts()[1];
  EXPECT_EQ(warm.kind, kKindTemperatureLamp);
  EXPECT_EQ(warm.name, "温变电灯1");
  EXPECT_EQ(warm.label, "L1");
  EXPECT_EQ(S().Experiment.Wires()[0].endLabel, "温变电灯1∧");
  EXPECT_EQ(S().Experiment.Wires()[1].startLabel, "温变电灯1∨");
  EXPECT_EQ(Counter(16), 1);
  EXPECT_EQ(S().AnalysisStatus, kStatusSolved);
  EXPECT_EQ(warm.inCircuit, 1);

  // Placing a temperature lamp now meets the one-lamp limit.
  ResetDialogs();
  PlaceWithTool(kKindTemperatureLamp, 300, 400);
  EXPECT_EQ(Count(), 3u);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, kOneTemperatureLampMessage);

  // Saved, opened again and given a new lamp, the experiment saves and opens once more.
  const FilePath path = PathOf("warm.aie");
  ASSERT_TRUE(SaveDocumentFile(kExperimentDocument, path));
  ASSERT_TRUE(OpenDocumentFile(kExperimentDocument, path));
  PlaceWithTool(kKindLamp, 450, 400);
  EXPECT_EQ(Last().name, "电灯3");
  EXPECT_EQ(Names().size(), 4u);
  ResetDialogs();
  ASSERT_TRUE(SaveDocumentFile(kExperimentDocument, path));
  ASSERT_TRUE(OpenDocumentFile(kExperimentDocument, path));
  EXPECT_EQ(Count(), 4u);
  EXPECT_TRUE(Messages().empty());

  // Switched back, it is the next lamp; the temperature lamp's counter is free again.
  SwitchCategory(2, 0);
  EXPECT_EQ(S().Experiment.Parts()[1].name, "电灯4");
  EXPECT_EQ(S().Experiment.Parts()[1].label, "L1");
  EXPECT_EQ(S().Experiment.Wires()[0].endLabel, "电灯4∧");
  EXPECT_EQ(Counter(3), 4);
  EXPECT_EQ(Counter(16), 0);
  EXPECT_EQ(S().TemperatureLampPresent, 0);
  PlaceWithTool(kKindTemperatureLamp, 300, 400);
  EXPECT_EQ(Count(), 5u);
  EXPECT_EQ(Last().name, "温变电灯1");
  EXPECT_EQ(Names().size(), 5u);
  EXPECT_TRUE(Messages().empty());
}

// Older documents hold parts whose names do not follow their kinds; the counters take every
// name under its name base, so that nothing placed afterwards repeats a name.
TEST_F(EditedDocumentsTest, OpeningCountsEveryNameUnderItsNameBase) {
  const struct {
    const char* what;
    Text name;
    const char* kind;
    int counter;
    int serial;
    const char* placed;  // the kind placed afterwards
    const char* expectedName;
  } cases[] = {
      {"temperature lamp named as a lamp", "电灯4", kKindTemperatureLamp, 3, 4, kKindLamp, "电灯5"},
      {"lamp named as a temperature lamp", "温变电灯1", kKindLamp, 16, 1, kKindLamp, "电灯2"},
      {"ammeter given a resistance", "电流表6", kKindDualAmmeter, 7, 6, kKindDualAmmeter, "理想电流表7"},
      // A meter of that name made ideal would be called 理想电流表3: every "理想" goes, as the
      // settings take it.
      {"named with \"理想\" twice", "理想理想电流表3", kKindResistor, 7, 3, kKindDualAmmeter, "理想电流表4"},
  };
  for (const auto& c : cases) {
    ResetProgramState();
    ResetUnits();
    ResetDialogs();
    LoadMainWindow();
    DocumentContents d;
    Component p;
    CreateComponentRecord(c.kind, d.parts, 1, 1, 200, 200, p);
    p.name = c.name;
    d.parts.push_back(p);
    const FilePath path = PathOf("old.aie");
    ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, d));
    ASSERT_TRUE(OpenDocumentFile(kExperimentDocument, path)) << c.what;
    EXPECT_EQ(Counter(c.counter), c.serial) << c.what;
    PlaceWithTool(c.placed, 400, 300);
    ASSERT_EQ(Count(), 2u) << c.what;
    EXPECT_EQ(Last().name, c.expectedName) << c.what;
    EXPECT_TRUE(SaveDocumentFile(kExperimentDocument, path)) << c.what;
    EXPECT_TRUE(OpenDocumentFile(kExperimentDocument, path)) << c.what;
    EXPECT_TRUE(Messages().empty()) << c.what;
  }
}

// An older document: a lamp kept the temperature lamp's name 温变电灯1 and the temperature lamp
// a lamp's name. Switched back to a lamp, the temperature lamp frees its counter; the next
// one placed takes the next serial no part carries, and the experiment still saves.
TEST_F(EditedDocumentsTest, APlacedPartNeverTakesANameInUse) {
  DocumentContents d;
  Component lamp, warm;
  CreateComponentRecord(kKindLamp, d.parts, 1, 1, 100, 100, lamp);
  lamp.name = "温变电灯1";
  d.parts.push_back(lamp);
  CreateComponentRecord(kKindTemperatureLamp, d.parts, 1, 1, 300, 100, warm);
  warm.name = "电灯5";
  d.parts.push_back(warm);
  const FilePath path = PathOf("older.aie");
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, d));
  ASSERT_TRUE(OpenDocumentFile(kExperimentDocument, path));
  SwitchCategory(2, 0);
  ASSERT_EQ(S().Experiment.Parts()[1].kind, kKindLamp);
  EXPECT_EQ(S().Experiment.Parts()[1].name, "电灯6");
  ResetDialogs();
  PlaceWithTool(kKindTemperatureLamp, 300, 400);
  ASSERT_EQ(Count(), 3u);
  EXPECT_EQ(Last().kind, kKindTemperatureLamp);
  EXPECT_EQ(Last().name, "温变电灯2");
  EXPECT_EQ(Names().size(), 3u);
  EXPECT_TRUE(SaveDocumentFile(kExperimentDocument, path));
  EXPECT_TRUE(Messages().empty());
  // Deleted, the temperature lamp frees its counter again, and the next one skips the name
  // the old lamp still carries as before.
  DeleteComponentWithWires(3);
  PlaceWithTool(kKindTemperatureLamp, 300, 400);
  EXPECT_EQ(Last().name, "温变电灯2");
  EXPECT_EQ(Names().size(), 3u);
}

// A document may hold a one-of-a-kind part under any name: its name base alone or a name of
// no kind. The limit holds for the part all the same: the toolbox refuses a second one with its
// message and the experiment still saves; with the part deleted, the next one placed is the
// first of its kind.
TEST_F(EditedDocumentsTest, TheOneOfAKindLimitsHoldWhateverADocumentNamedThePart) {
  const struct {
    const char* kind;
    const char* message;
  } kinds[] = {{kKindPowerSource, kOneSourceMessage},
               {kKindTemperatureLamp, kOneTemperatureLampMessage},
               {kKindMultimeter, kOneMultimeterMessage},
               {kKindDiode, kOneDiodeMessage}};
  for (const auto& k : kinds) {
    const Text base = FindPartKind(k.kind)->nameBase;
    for (const Text& name : {base, Text("XYZ")}) {
      SCOPED_TRACE(Cp936ToUtf8(name));
      ResetProgramState();
      ResetUnits();
      ResetDialogs();
      LoadMainWindow();
      DocumentContents d;
      Component p;
      CreateComponentRecord(k.kind, d.parts, 1, 1, 100, 100, p);
      p.name = name;
      d.parts.push_back(p);
      const FilePath path = PathOf("one.aie");
      ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, d));
      ASSERT_TRUE(OpenDocumentFile(kExperimentDocument, path));
      PlaceWithTool(k.kind, 500, 450);
      EXPECT_EQ(Count(), 1u);
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0].text, k.message);
      EXPECT_TRUE(S().CurrentTool.empty());
      EXPECT_TRUE(SaveDocumentFile(kExperimentDocument, path));
      EXPECT_EQ(Messages().size(), 1u);
      DeleteComponentWithWires(1);
      PlaceWithTool(k.kind, 500, 450);
      ASSERT_EQ(Count(), 1u);
      EXPECT_EQ(Last().name, base + "1");
    }
  }
}

// The program finds the power source by "电源1" and the multimeter by "多用表1": opened under
// other names, they take those, their wire ends following and their labels kept, so the source
// drives its circuit and deleting the multimeter takes its probes' wires with it.
TEST_F(EditedDocumentsTest, OpeningGivesTheSourceAndTheMultimeterTheirOwnNames) {
  DocumentContents d;
  const std::pair<const char*, const char*> parts[] = {
      {"XYZ", kKindPowerSource}, {"电灯1", kKindLamp}, {"多用表", kKindMultimeter}};
  for (const auto& [name, kind] : parts) {
    Component p;
    CreateComponentRecord(kind, d.parts, 1, 1, 100 + 200 * static_cast<int>(d.parts.size()), 100, p);
    p.name = name;
    d.parts.push_back(p);
  }
  d.parts[2].state = 12;  // a voltage range
  d.wires = {FullWire(0, "XYZ∧", "电灯1∧", 2), FullWire(0, "电灯1∨", "XYZ∨", 2), FullWire(0, "多用表1∧", "电灯1∧", 0),
             FullWire(0, "多用表1∨", "电灯1∨", 0)};
  const FilePath path = PathOf("named.aie");
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, d));
  ASSERT_TRUE(OpenDocumentFile(kExperimentDocument, path));
  const ComponentList& opened = S().Experiment.Parts();
  EXPECT_EQ(opened[0].name, "电源1");
  EXPECT_EQ(opened[0].label, d.parts[0].label);
  EXPECT_EQ(opened[2].name, "多用表1");
  EXPECT_EQ(S().Experiment.Wires()[0].startLabel, "电源1∧");
  EXPECT_EQ(S().Experiment.Wires()[1].endLabel, "电源1∨");
  EXPECT_EQ(S().AnalysisStatus, kStatusSolved);
  EXPECT_EQ(opened[1].inCircuit, 1);
  EXPECT_NEAR(opened[2].readVoltage, opened[0].voltage, 1e-9);
  DeleteComponentWithWires(3);
  EXPECT_EQ(S().Experiment.Wires().size(), 2u);
  EXPECT_TRUE(SaveDocumentFile(kExperimentDocument, path));
  EXPECT_TRUE(Messages().empty());
}

// Parts of other kinds under names built on a one-of-a-kind kind's base raise its counter; they
// do not count against its limit, and the part placed is still the first of its kind, which is
// how the power source and the multimeter are found.
TEST_F(EditedDocumentsTest, NamesOfOtherKindsNeitherBlockNorRenumberTheOneOfAKindParts) {
  DocumentContents d;
  const std::pair<const char*, const char*> others[] = {
      {"电源3", kKindLamp}, {"温变电灯2", kKindLamp}, {"多用表2", kKindResistor}, {"二极管1", kKindResistor}};
  for (const auto& [name, kind] : others) {
    Component p;
    CreateComponentRecord(kind, d.parts, 1, 1, 100, 100, p);
    p.name = name;
    d.parts.push_back(p);
  }
  const FilePath path = PathOf("others.aie");
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, d));
  ASSERT_TRUE(OpenDocumentFile(kExperimentDocument, path));
  const std::pair<const char*, const char*> placed[] = {{kKindPowerSource, "电源1"},
                                                        {kKindTemperatureLamp, "温变电灯1"},
                                                        {kKindMultimeter, "多用表1"},
                                                        {kKindDiode, "二极管2"}};
  for (const auto& [kind, name] : placed) {
    PlaceWithTool(kind, 500, 450);
    EXPECT_EQ(Last().kind, kind);
    EXPECT_EQ(Last().name, name);
  }
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Names().size(), 8u);
  EXPECT_TRUE(SaveDocumentFile(kExperimentDocument, path));
  EXPECT_TRUE(Messages().empty());
}

// Renaming a meter into a name in use (a document may hold any names) gives it the next free
// serial of its kind instead, with or without "理想" as the rename asked; "电源1" and "多用表1"
// stay with their kinds. Its wire ends follow and the experiment still saves.
TEST_F(EditedDocumentsTest, AMeterIsNeverRenamedIntoANameInUse) {
  enum class How { Convert, Resistance };
  const struct {
    const char* what;
    const char* name;       // the meter renamed, part 1
    const char* kind;
    double resistance;
    const char* other;      // the name part 2, a dual-range ammeter, already bears
    How how;
    const char* entry;      // the resistance entered
    const char* expected;
  } cases[] = {
      {"a real single-range ammeter converted", "电流表1", kKindSingleAmmeter, 0.1, "理想电流表1", How::Convert, "",
       "理想电流表2"},
      {"a real ammeter made ideal", "电流表1", kKindSingleAmmeter, 0.1, "理想电流表1", How::Resistance, "0",
       "理想电流表2"},
      {"an ideal ammeter made real", "理想电流表1", kKindDualAmmeter, 0.0, "电流表1", How::Resistance, "0.5",
       "电流表2"},
      {"an ideal voltmeter made real", "理想电压表1", kKindDualVoltmeter, 0.0, "电压表1", How::Resistance, "100",
       "电压表2"},
      {"a galvanometer made real", "理想电流计1", kKindGalvanometer, 0.0, "电流计1", How::Resistance, "10",
       "电流计2"},
      {"a meter that would take the source's name", "理想电源1", kKindDualAmmeter, 0.0, "电流表5", How::Resistance,
       "0.5", "电流表6"},
      {"a meter that would take the multimeter's name", "理想多用表1", kKindDualVoltmeter, 0.0, "电压表1",
       How::Resistance, "100", "电压表2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramState();
    ResetUnits();
    ResetDialogs();
    LoadMainWindow();
    DocumentContents d;
    Component meter, other;
    CreateComponentRecord(c.kind == Text(kKindSingleAmmeter) ? kKindDualAmmeter : c.kind, d.parts, 1, 1, 100, 100,
                          meter);
    meter.kind = c.kind;
    meter.name = c.name;
    meter.resistance = c.resistance;
    d.parts.push_back(meter);
    CreateComponentRecord(kKindDualAmmeter, d.parts, 1, 1, 400, 100, other);
    other.name = c.other;
    d.parts.push_back(other);
    d.wires.push_back(FullWire(0, Text(c.name) + "∨", "", 2));
    const FilePath path = PathOf("meters.aie");
    ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, d));
    ASSERT_TRUE(OpenDocumentFile(kExperimentDocument, path));
    if (c.how == How::Convert) {
      S().Experiment.EditWires().clear();  // only a meter without wires changes its type
      ASSERT_TRUE(ConvertMeterRange(1));
    } else {
      S().ParameterEditMode = c.kind == Text(kKindDualVoltmeter) ? kModeVoltmeterResistance : kModeAmmeterResistance;
      Text refusal, title;
      ApplyParameterEntry(1, c.entry, -1, refusal, title);
      ASSERT_TRUE(refusal.empty()) << Cp936ToUtf8(refusal);
      EXPECT_EQ(S().Experiment.Wires()[0].startLabel, Text(c.expected) + "∨");
    }
    EXPECT_EQ(S().Experiment.Parts()[0].name, c.expected);
    EXPECT_EQ(S().Experiment.Parts()[1].name, c.other);
    EXPECT_TRUE(SaveDocumentFile(kExperimentDocument, path));
    EXPECT_TRUE(Messages().empty());
    // A meter placed afterwards takes a name of its own too.
    PlaceWithTool(kKindDualAmmeter, 500, 450);
    EXPECT_EQ(Names().size(), 3u);
  }
  // Without a name in the way, the renames are the plain ones and leave the counters alone.
  ResetProgramState();
  ResetUnits();
  LoadMainWindow();
  PlaceWithTool(kKindDualAmmeter, 200, 200);
  ASSERT_EQ(Last().name, "理想电流表1");
  S().ParameterEditMode = kModeAmmeterResistance;
  Text refusal, title;
  ApplyParameterEntry(1, "0.5", -1, refusal, title);
  EXPECT_EQ(Last().name, "电流表1");
  ASSERT_TRUE(ConvertMeterRange(1));
  EXPECT_EQ(Last().name, "理想电流表1");
  EXPECT_EQ(Counter(7), 1);
}

TEST_F(DocumentsTest, ASaveTheReaderWouldRefuseIsNotWrittenAndTheOldFileStays) {
  using namespace testbuild;
  Place(kKindPowerSource);
  Place(kKindLamp);
  Connect("电源1∧", "电灯1∧");
  const FilePath path = PathOf("kept.aie");
  ASSERT_TRUE(SaveDocumentFile(kExperimentDocument, path));
  std::vector<uint8_t> before;
  ASSERT_TRUE(ReadWholeFile(path, before));
  // The message names what blocks the read-back, so the user can mend it.
  const struct {
    const char* what;
    void (*spoil)(ProgramState&);
    Text blocked;
  } cases[] = {
      {"a value beyond every number", [](ProgramState& s) { s.Experiment.EditParts()[1].resistance = 1e308 * 10; },
       "元件“电灯1”的某个数值太大或不是一个数。"},
      {"two parts of one name",
       [](ProgramState& s) {
         ComponentList& parts = s.Experiment.EditParts();
         parts.push_back(parts[1]);
       },
       "有两个元件都叫“电灯1”。"},
      {"a second power source",
       [](ProgramState& s) {
         s.Experiment.EditParts().push_back(s.Experiment.EditParts()[0]);
         s.Experiment.EditParts().back().name = "电源2";
       },
       "实验中有不止一个电源。"},
      {"a wire from a terminal to itself", [](ProgramState& s) { s.Experiment.EditWires()[0].endLabel = "电源1∧"; },
       "有一根导线的两端接在同一个接线柱“电源1∧”上。"},
  };
  for (const auto& c : cases) {
    // Each spoil changes the lists alone; they are put back through the counted way in.
    const ComponentList parts = S().Experiment.Parts();
    const WireList wires = S().Experiment.Wires();
    c.spoil(S());
    ResetDialogs();
    EXPECT_FALSE(SaveDocumentFile(kExperimentDocument, path)) << c.what;
    ASSERT_EQ(Messages().size(), 1u) << c.what;
    EXPECT_EQ(Messages()[0].text, "无法保存文件：" + PathForDisplay(path) + "\r\n实验中有本程序无法再读回的内容：" +
                                      c.blocked + "\r\n文件没有保存，原有的文件保持不变。")
        << c.what;
    std::vector<uint8_t> after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    EXPECT_EQ(after, before) << c.what;
    S().Experiment.EditParts() = parts;
    S().Experiment.EditWires() = wires;
  }
  // A new file is not made either.
  S().Experiment.EditParts()[1].voltage = -1e308 * 10;
  EXPECT_FALSE(SaveDocumentFile(kExperimentDocument, PathOf("new.aie")));
  EXPECT_FALSE(FileExists(PathOf("new.aie")));
}

// The power source is found by the name "电源1" and the multimeter's probes are "多用表1∧" and
// "多用表1∨": a document giving either name to a part of another kind is refused with the
// reason, as one with two parts of a name is.
TEST_F(DocumentsTest, TheSourceAndMultimeterNamesAreTheirKindsOwn) {
  const struct {
    const char* name;
    const char* kind;
    const char* refusal;  // empty: read
  } cases[] = {
      {"电源1", kKindPowerSource, ""},
      {"多用表1", kKindMultimeter, ""},
      {"电源1", kKindResistor, "元件“电源1”不是电源。"},
      {"电源1", kKindMultimeter, "元件“电源1”不是电源。"},
      {"多用表1", kKindLamp, "元件“多用表1”不是多用表。"},
      {"多用表1", kKindPowerSource, "元件“多用表1”不是多用表。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Cp936ToUtf8(Text(c.name) + " " + c.kind));
    DocumentContents d;
    Component p;
    CreateComponentRecord(c.kind, d.parts, 1, 1, 100, 100, p);
    p.name = c.name;
    d.parts.push_back(p);
    DocumentContents back;
    Text detail;
    EXPECT_EQ(ReadDocumentText(kExperimentDocument, DocumentText(kExperimentDocument, d), back, nullptr, &detail),
              Text(c.refusal).empty());
    EXPECT_EQ(detail, c.refusal);
    // A hand drawing has no analysis to find them by.
    EXPECT_TRUE(ReadDocumentText(kHandDrawingDocument, DocumentText(kHandDrawingDocument, d), back));
  }
}

// What a document holds must fit together: wire ends at terminals of its parts, names without
// control bytes, finite numbers.
TEST_F(DocumentsTest, WireEndsNamesAndNumbersThatCannotBeAreRefused) {
  DocumentContents c;
  for (const char* kind : {kKindPowerSource, kKindRheostat, kKindDoubleThrow, kKindDualAmmeter, kKindTerminalPost,
                           kKindMultimeter}) {
    Component p;
    CreateComponentRecord(kind, c.parts, 1, 1, 10, 10, p);
    c.parts.push_back(p);
  }
  c.parts[0].resistance = 0.125;  // a real that stands once in the text
  // Every terminal each kind has, the multimeter's probes and a free end.
  for (const char* end : {"电源1∨", "变阻器1左∧", "变阻器1左∨", "变阻器1右∧", "变阻器1右∨", "双掷开关1左∧",
                          "双掷开关1左∨", "双掷开关1右∨", "理想电流表1∧", "理想电流表1∨", "接线柱1∧",
                          "多用表1∧", "多用表1∨", ""})
    c.wires.push_back(FullWire(0, "电源1∧", end, 2));
  const Text good = DocumentText(kExperimentDocument, c);
  DocumentContents back;
  ASSERT_TRUE(ReadDocumentText(kExperimentDocument, good, back));
  ASSERT_EQ(back.wires.size(), c.wires.size());
  for (size_t i = 0; i < c.wires.size(); ++i) EXPECT_EQ(back.wires[i].endLabel, c.wires[i].endLabel);

  auto withEnd = [&c](const Text& end) {
    DocumentContents d = c;
    d.wires.push_back(FullWire(0, end, "电源1∨", 2));
    return DocumentText(kExperimentDocument, d);
  };
  auto withPart = [&c](const Text& name, const Text& label) {
    DocumentContents d = c;
    d.parts.push_back(FullPart(name, label, kKindResistor, 1));
    return DocumentText(kExperimentDocument, d);
  };
  const Text inner = "■" + ToText(0.125) + "■";
  ASSERT_EQ(SplitText(good, inner).size(), 2u);
  const struct {
    const char* what;
    Text text;
  } cases[] = {
      {"an end at no part", withEnd("电阻9∧")},
      {"an end mark of no terminal", withEnd("接线柱1∨")},
      {"the pivot seen from the right", withEnd("双掷开关1右∧")},
      {"a half of a two-terminal part", withEnd("电源1左∧")},
      {"a name cut short", withEnd("电源∧")},
      {"a probe of a multimeter not there", withEnd("多用表2∧")},
      {"a wire from a terminal to itself", withEnd("电源1∨")},
      {"a tab in a name", withPart("电阻\t1", "R1")},
      {"a line feed in a name", withPart("电阻1\n", "R1")},
      {"a delete byte in a label", withPart("电阻1", "R\x7F")},
      {"a number beyond a double", ReplaceText(good, inner, "■1e999■", false)},
      {"infinity", ReplaceText(good, inner, "■Infinity■", false)},
      {"not a number", ReplaceText(good, inner, "■NaN■", false)},
  };
  for (const auto& k : cases) {
    ASSERT_NE(k.text, good) << k.what;
    DocumentContents result;
    DocumentRefusal why = DocumentRefusal::None;
    EXPECT_FALSE(ReadDocumentText(kExperimentDocument, k.text, result, &why)) << k.what;
    EXPECT_EQ(why, DocumentRefusal::Damaged) << k.what;
  }
  // The same checks hold for a hand drawing.
  DocumentContents board;
  board.parts.push_back(FullPart("电阻1", "R1", kKindResistor, 1));
  board.wires.push_back(FullWire(1, "电阻1∧", "电阻1∧", 2));
  EXPECT_FALSE(ReadDocumentText(kHandDrawingDocument, DocumentText(kHandDrawingDocument, board), back));
  board.wires[0].endLabel = "电阻2∨";
  EXPECT_FALSE(ReadDocumentText(kHandDrawingDocument, DocumentText(kHandDrawingDocument, board), back));
  board.wires[0].endLabel = "电阻1∨";
  EXPECT_TRUE(ReadDocumentText(kHandDrawingDocument, DocumentText(kHandDrawingDocument, board), back));

  // The probes carry their own labels whatever the multimeter is called; the multimeter's name
  // with an end mark is no terminal.
  DocumentContents renamed = c;
  ASSERT_EQ(renamed.parts[5].kind, kKindMultimeter);
  renamed.parts[5].name = "电动机2";
  EXPECT_TRUE(ReadDocumentText(kExperimentDocument, DocumentText(kExperimentDocument, renamed), back));
  renamed.wires.push_back(FullWire(0, "电动机2∧", "电源1∨", 2));
  EXPECT_FALSE(ReadDocumentText(kExperimentDocument, DocumentText(kExperimentDocument, renamed), back));
}

TEST_F(DocumentsTest, WireEndsAtASkippedPartBecomeFreeEnds) {
  DocumentContents c = SampleExperiment();
  c.parts.push_back(FullPart("飞船1", "X1", "飞船", 5));
  c.wires.push_back(FullWire(0, "飞船1∧", "电源1∨", 2));
  c.wires.push_back(FullWire(0, "变阻器3右∧", "飞船1左∨", 2));
  DocumentContents back;
  ASSERT_TRUE(ReadDocumentText(kExperimentDocument, DocumentText(kExperimentDocument, c), back));
  ASSERT_EQ(back.parts.size(), 3u);
  ASSERT_EQ(back.wires.size(), 5u);
  EXPECT_EQ(back.wires[3].startLabel, "");
  EXPECT_EQ(back.wires[3].endLabel, "电源1∨");
  EXPECT_EQ(back.wires[4].startLabel, "变阻器3右∧");
  EXPECT_EQ(back.wires[4].endLabel, "");
}

// The wires 电源1∧-电阻2∨, 电源1∧-电阻5∧, 电阻2∧-电阻2∧, 电阻2∧-电阻6∧, 电阻5∨-电源1∨, 电阻6∨-电源1∨.
TEST_F(DocumentsTest, AWireFromATerminalToItselfIsRefusedAndTheCircuitStillEnds) {
  DocumentContents c;
  for (int serial : {1, 2, 5, 6}) {
    Component p;
    CreateComponentRecord(serial == 1 ? kKindPowerSource : kKindResistor, c.parts, 1, serial, 100 * serial, 50, p);
    c.parts.push_back(p);
  }
  for (const auto& [from, to] : std::vector<std::pair<Text, Text>>{{"电源1∧", "电阻2∨"},
                                                                   {"电源1∧", "电阻5∧"},
                                                                   {"电阻2∧", "电阻2∧"},
                                                                   {"电阻2∧", "电阻6∧"},
                                                                   {"电阻5∨", "电源1∨"},
                                                                   {"电阻6∨", "电源1∨"}})
    c.wires.push_back(FullWire(0, from, to, 2));
  const FilePath path = PathOf("loop.aie");
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, c));
  EXPECT_FALSE(OpenDocumentFile(kExperimentDocument, path));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(FindText(Messages()[0].text, PathForDisplay(path)), -1);
  EXPECT_TRUE(S().Experiment.Parts().empty());

  // Should such wires reach the analysis or the diagram anyway, both come to an end.
  S().Experiment.EditParts() = c.parts;
  S().Experiment.EditWires() = c.wires;
  AnalyzeCircuit();
  EXPECT_FALSE(S().AnalysisStatus.empty());
  const DiagramReduction reduction = ReduceForDiagram(c.parts, c.wires);
  EXPECT_FALSE(reduction.pseudoParts.empty());
}

TEST_F(DocumentsTest, ADocumentOfANewerLayoutSaysSo) {
  const Text good = DocumentText(kExperimentDocument, SampleExperiment());
  const struct {
    const char* what;
    Text text;
    DocumentRefusal why;
  } cases[] = {
      {"next version", ReplaceText(good, "Tovelin实验文档■1■", "Tovelin实验文档■2■", false), DocumentRefusal::NewerLayout},
      {"a later version with more on the first line",
       ReplaceText(good, "Tovelin实验文档■1■", "Tovelin实验文档■17■utf-8■", false), DocumentRefusal::NewerLayout},
      {"an older version", ReplaceText(good, "Tovelin实验文档■1■", "Tovelin实验文档■0■", false),
       DocumentRefusal::Damaged},
      {"no version", ReplaceText(good, "Tovelin实验文档■1■", "Tovelin实验文档■x■", false), DocumentRefusal::Damaged},
      {"the other kind's signature", ReplaceText(good, "Tovelin实验文档■1■", "Tovelin手绘文档■2■", false),
       DocumentRefusal::Damaged},
  };
  for (const auto& c : cases) {
    const FilePath path = PathOf("newer.aie");
    WriteRawDocument(path, c.text);
    ResetDialogs();
    EXPECT_FALSE(OpenDocumentFile(kExperimentDocument, path)) << c.what;
    ASSERT_EQ(Messages().size(), 1u) << c.what;
    const Text text = Messages()[0].text;
    EXPECT_NE(FindText(text, PathForDisplay(path)), -1) << c.what;
    const bool newer = FindText(text, "较新版本") >= 0;
    EXPECT_EQ(newer, c.why == DocumentRefusal::NewerLayout) << c.what;
    EXPECT_EQ(FindText(text, "损坏") >= 0, !newer) << c.what;
  }
  // A hand drawing of a newer layout says the same of itself.
  const FilePath path = PathOf("newer.aip");
  WriteRawDocument(path, ReplaceText(DocumentText(kHandDrawingDocument, DocumentContents{}), "Tovelin手绘文档■1■",
                                     "Tovelin手绘文档■2■", false));
  ResetDialogs();
  EXPECT_FALSE(OpenDocumentFile(kHandDrawingDocument, path));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(FindText(Messages()[0].text, "较新版本的本程序保存的手绘电路图文件"), -1);
}

class CommandLineTest : public AppTest {
 protected:
  bool LoadMainOnSetUp() override { return false; }
};

TEST_F(CommandLineTest, AnExperimentIsAnalysedAndTheSelectToolChosen) {
  using namespace testbuild;
  Place(kKindPowerSource);
  Place(kKindLamp);
  ConnectAll({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}});
  const FilePath path = PathOf("start.aie");
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, CurrentDocument(kExperimentDocument)));
  ResetProgramState();
  LoadMainWindow();
  OpenCommandLineDocument(path);
  EXPECT_EQ(S().Experiment.Parts().size(), 2u);
  EXPECT_EQ(S().AnalysisStatus, kStatusSolved);
  EXPECT_EQ(S().CurrentTool, kToolSelect);
  EXPECT_TRUE(RadioChecked(Toolbox().selectTool));
  EXPECT_EQ(S().RaiseBoardRequest, 0);
}

TEST_F(CommandLineTest, AHandDrawingAsksTheTimerToRaiseTheBoardOnce) {
  const FilePath path = PathOf("start.aip");
  ASSERT_TRUE(WriteDocumentFile(kHandDrawingDocument, path, DocumentContents{}));
  LoadMainWindow();
  OpenCommandLineDocument(path);
  EXPECT_EQ(S().RaiseBoardRequest, 1);
  ASSERT_NE(HandDrawingBoard().window, 0);
  SetForegroundWindow(GetWindowHandle(MainWindow().window));
  DeliverTimerTick(MainWindow().motorTimer);
  EXPECT_EQ(S().RaiseBoardRequest, 0);
  EXPECT_EQ(ForegroundWindow(), GetWindowHandle(HandDrawingBoard().window));
}

TEST_F(CommandLineTest, OnlyTheExactEndingsOpenAnything) {
  LoadMainWindow();
  const FilePath path = PathOf("x.aie");
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, path, DocumentContents{}));
  std::filesystem::copy_file(path.bytes(), PathOf("x.AIE").bytes());
  std::filesystem::copy_file(path.bytes(), PathOf("x.aiex").bytes());
  for (const FilePath& argument : {PathOf("x.AIE"), PathOf("x.aiex"), FilePath(), FilePath("ai")}) {
    OpenCommandLineDocument(argument);
    EXPECT_TRUE(DialogLog().empty()) << argument;
  }
  // A named document that is missing is reported, nothing more.
  OpenCommandLineDocument(PathOf("gone.aip"));
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(S().RaiseBoardRequest, 0);
  EXPECT_EQ(HandDrawingBoard().window, 0);
}

}  // namespace

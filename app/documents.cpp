#include "app/documents.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <new>
#include <set>
#include <string_view>

#include "app/document_cipher.h"
#include "app/experiment_commands.h"
#include "app/main_window.h"
#include "editor/canvas_editing.h"
#include "editor/terminals.h"
#include "board/hand_drawing_board.h"
#include "editor/toolbox.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/saving.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "settings/settings_group.h"

namespace {

// Record layout: fields joined by kFieldMark, every record closed by one more kFieldMark (so an
// empty last field survives the split), records separated by CR LF.
const char* const kFieldMark = "■";
const char* const kRecordEnd = "\r\n";
constexpr int32_t kFormatVersion = 1;
const char* const kExperimentSignature = "Tovelin实验文档";
const char* const kHandDrawingSignature = "Tovelin手绘文档";
const char* const kComponentRecord = "元件";
const char* const kWireRecord = "导线";
const char* const kJunctionRecord = "节点";
const char* const kNoteRecord = "注释";
const char* const kArrowRecord = "箭头";
const char* const kCounterRecord = "计数";
const char* const kEndRecord = "结束";
constexpr size_t kComponentFields = 19;

// The fields of one record as read: views into the document text.
using Fields = std::vector<std::string_view>;

// Appends the records to one text as they are written: every field is followed by its
// kFieldMark and End closes the record. Nothing is built per field, so writing a record of any
// length (a long wire) takes time in proportion to its bytes. Given a reference text, it keeps
// no more than the record at hand: End compares it with the reference's bytes at the same place
// and notes the first record that differs, after which the rest need not be written.
struct RecordWriter {
  Text out;
  const Text* reference = nullptr;
  size_t matched = 0;  // bytes of the reference the records so far match
  bool differs = false;
  RecordWriter& Add(std::string_view field) {
    out.append(field);
    out.append(kFieldMark);
    return *this;
  }
  RecordWriter& Add(const char* field) { return Add(std::string_view(field)); }
  RecordWriter& Add(const Text& field) { return Add(std::string_view(field)); }
  // The digits as ToText writes them.
  RecordWriter& Add(int32_t value) {
    char digits[16];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    return Add(std::string_view(digits, static_cast<size_t>(r.ptr - digits)));
  }
  RecordWriter& Add(double value) { return Add(ToText(value)); }
  void End() {
    out.append(kRecordEnd);
    if (reference == nullptr) return;
    if (differs || reference->compare(matched, out.size(), out) != 0) differs = true;
    else matched += out.size();
    out.clear();
  }
};

// Note texts may hold line breaks and any character, so they are stored as hex digits.
Text HexOf(const Text& text) {
  static const char* const kDigits = "0123456789ABCDEF";
  Text hex;
  for (unsigned char b : text) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

bool FromHex(std::string_view hex, Text& text) {
  text.clear();
  if (hex.size() % 2 != 0) return false;
  text.reserve(hex.size() / 2);
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    text += static_cast<char>(high * 16 + low);
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number as the documents write it: an optional minus and decimal digits, in range.
bool ReadInt(std::string_view field, int32_t& value) {
  size_t i = field.size() > 0 && field[0] == '-' ? 1 : 0;
  if (i == field.size() || field.size() - i > 10) return false;
  for (size_t k = i; k < field.size(); ++k)
    if (!IsDigit(field[k])) return false;
  long long v = 0;
  std::from_chars(field.data(), field.data() + field.size(), v);  // at most 10 digits: always fits
  if (v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

// A real as ToText writes it: sign, digits, an optional fraction and an optional exponent.
bool ReadReal(std::string_view field, double& value) {
  size_t i = 0;
  const size_t n = field.size();
  if (i < n && field[i] == '-') ++i;
  const size_t digitsStart = i;
  while (i < n && IsDigit(field[i])) ++i;
  if (i == digitsStart) return false;
  if (i < n && field[i] == '.') {
    ++i;
    const size_t fraction = i;
    while (i < n && IsDigit(field[i])) ++i;
    if (i == fraction) return false;
  }
  if (i < n && (field[i] == 'e' || field[i] == 'E')) {
    ++i;
    if (i < n && (field[i] == '+' || field[i] == '-')) ++i;
    const size_t exponent = i;
    while (i < n && IsDigit(field[i])) ++i;
    if (i == exponent) return false;
  }
  if (i != n) return false;
  value = ToNumber(Text(field));
  // An exponent beyond the range of a double reads as infinity, which no part holds.
  return std::isfinite(value);
}


void WriteComponent(RecordWriter& w, const Component& p) {
  w.Add(kComponentRecord).Add(p.name).Add(p.label).Add(p.kind).Add(p.state).Add(p.state2).Add(p.x).Add(p.y);
  w.Add(p.voltage).Add(p.resistance).Add(p.ratedCurrent).Add(p.ratedVoltage).Add(p.extraValue);
  w.Add(p.paramsHidden).Add(p.picture).Add(p.probePlusX).Add(p.probePlusY).Add(p.probeMinusX).Add(p.probeMinusY);
  w.End();
}

// A part or terminal name in quotes, for a reason.
Text Quoted(const Text& name) { return "“" + name + "”"; }

// Empty when the record reads, else what is wrong with it.
Text ReadComponent(const Fields& f, Component& p) {
  if (f.size() != kComponentFields) return "有一个元件的记录不完整。";
  p = Component{};
  p.name = f[1];
  p.label = f[2];
  p.kind = f[3];
  p.labelAscii = IsSingleByteText(p.label) ? 1 : 0;
  // Control bytes never belong in a name or label: the settings refuse them when typed.
  if (HasControlBytes(p.name) || HasControlBytes(p.label)) return "有一个元件的名称或标签中有控制字符。";
  if (p.name.empty()) return "有一个元件没有名称。";
  const bool read = ReadInt(f[4], p.state) && ReadInt(f[5], p.state2) && ReadInt(f[6], p.x) && ReadInt(f[7], p.y) &&
                    ReadReal(f[8], p.voltage) && ReadReal(f[9], p.resistance) && ReadReal(f[10], p.ratedCurrent) &&
                    ReadReal(f[11], p.ratedVoltage) && ReadReal(f[12], p.extraValue) &&
                    ReadInt(f[13], p.paramsHidden) && ReadInt(f[14], p.picture) && ReadInt(f[15], p.probePlusX) &&
                    ReadInt(f[16], p.probePlusY) && ReadInt(f[17], p.probeMinusX) && ReadInt(f[18], p.probeMinusY);
  return read ? Text() : "元件" + Quoted(p.name) + "的某个数值太大或不是一个数。";
}

void WriteWire(RecordWriter& w, const Wire& wire) {
  w.Add(kWireRecord).Add(wire.number).Add(wire.colour).Add(wire.startLabel).Add(wire.endLabel);
  w.Add(static_cast<int32_t>(wire.points.size()));
  for (const WirePoint& p : wire.points) w.Add(p.x).Add(p.y);
  w.End();
}

bool ReadWire(const Fields& f, Wire& wire) {
  wire = Wire{};
  int32_t count = 0;
  if (f.size() < 6 || !ReadInt(f[1], wire.number) || !ReadInt(f[2], wire.colour) || !ReadInt(f[5], count))
    return false;
  if (count < 0 || f.size() - 6 != 2 * static_cast<size_t>(count)) return false;
  wire.startLabel = f[3];
  wire.endLabel = f[4];
  wire.points.resize(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i)
    if (!ReadInt(f[6 + 2 * i], wire.points[i].x) || !ReadInt(f[7 + 2 * i], wire.points[i].y)) return false;
  return true;
}

bool ReadJunction(const Fields& f, BoardJunction& j) {
  return f.size() == 3 && ReadInt(f[1], j.x) && ReadInt(f[2], j.y);
}

bool ReadNote(const Fields& f, BoardNote& note) {
  note = BoardNote{};
  if (f.size() != 7) return false;
  note.font.face = f[5];
  return ReadInt(f[1], note.x) && ReadInt(f[2], note.y) && ReadInt(f[3], note.colour) &&
         ReadInt(f[4], note.font.size) && FromHex(f[6], note.text);
}

bool ReadArrow(const Fields& f, BoardArrow& a) {
  return f.size() == 9 && ReadInt(f[1], a.type) && ReadInt(f[2], a.colour) && ReadInt(f[3], a.bladeLength) &&
         ReadInt(f[4], a.shaftThickness) && ReadInt(f[5], a.startX) && ReadInt(f[6], a.startY) &&
         ReadInt(f[7], a.endX) && ReadInt(f[8], a.endY);
}

const char* SignatureOf(int kind) { return kind == kHandDrawingDocument ? kHandDrawingSignature : kExperimentSignature; }

// Every label a wire may end at on this part: the part's terminals, or for the multimeter its
// two probes, whose labels are the same whatever the multimeter is called.
std::vector<Text> TerminalLabelsOf(const Component& p) {
  if (p.kind == kKindMultimeter) return {kProbePlusLabel, kProbeMinusLabel};
  std::vector<Text> labels;
  for (const Text& mark : TerminalMarksOf(p.kind)) labels.push_back(p.name + mark);
  return labels;
}

// Wire ends must name a terminal of a part that was read. An end at a part that was skipped
// (a kind this program does not know) becomes a free end; any other end, or a wire from a
// terminal to itself, is damage: empty when they fit, else what is wrong.
Text WireEndsFit(const ComponentList& parts, const std::set<Text>& skippedNames, WireList& wires) {
  std::set<Text> terminals;
  for (const Component& p : parts)
    for (Text& label : TerminalLabelsOf(p)) terminals.insert(std::move(label));
  auto namesSkippedPart = [&skippedNames](const Text& label) {
    // Name and end mark, or name, half mark and end mark.
    for (size_t cut : {size_t{2}, size_t{4}})
      if (label.size() > cut && skippedNames.count(label.substr(0, label.size() - cut)) > 0) return true;
    return false;
  };
  for (Wire& w : wires) {
    if (!w.startLabel.empty() && w.startLabel == w.endLabel)
      return "有一根导线的两端接在同一个接线柱" + Quoted(w.startLabel) + "上。";
    for (Text* end : {&w.startLabel, &w.endLabel}) {
      if (end->empty() || terminals.count(*end) > 0) continue;
      if (!namesSkippedPart(*end)) return "有一根导线接在不存在的接线柱" + Quoted(*end) + "上。";
      end->clear();
    }
  }
  return Text();
}

// The limits the analysis relies on: one power source, and at most one multimeter, one
// temperature-dependent lamp and one diode; names are unique, and "电源1" and "多用表1" name
// no part of another kind. Empty when they hold, else which does not.
Text PartsWithinLimits(const ComponentList& parts) {
  std::set<Text> names;
  int source = 0, multimeter = 0, temperatureLamp = 0, diode = 0;
  for (const Component& p : parts) {
    if (!names.insert(p.name).second) return "有两个元件都叫" + Quoted(p.name) + "。";
    if (NameBelongsToAnotherKind(p.name, p.kind))
      return "元件" + Quoted(p.name) + "不是" + (p.name == kSourceName ? kKindPowerSource : kKindMultimeter) + "。";
    source += p.kind == kKindPowerSource;
    multimeter += p.kind == kKindMultimeter;
    temperatureLamp += p.kind == kKindTemperatureLamp;
    diode += p.kind == kKindDiode;
  }
  if (source > 1) return "实验中有不止一个电源。";
  if (multimeter > 1) return "实验中有不止一个多用表。";
  if (temperatureLamp > 1) return "实验中有不止一个变阻电灯。";
  if (diode > 1) return "实验中有不止一个二极管。";
  return Text();
}

// Where the serial a name ends in begins (the name's size when it ends in no digit).
size_t SerialStart(const Text& name) {
  size_t i = name.size();
  while (i > 0 && IsDigit(name[i - 1]) && name.size() - i < 9) --i;
  return i;
}

// The serial a name ends in (0 when it ends in no digit).
int SerialOf(const Text& name) {
  const size_t i = SerialStart(name);
  return i == name.size() ? 0 : ToInt(ToNumber(name.substr(i)));
}

// The counter whose name base a name is built on (0 for none). A meter counts under its base
// without any "理想": the settings take it off a meter given a resistance and put it back in
// front of whatever is left, so every such name can become one built on the base.
int CounterOfName(const Text& name) {
  const Text stem = WithoutIdealPrefix(name.substr(0, SerialStart(name)));
  if (stem.empty() || SerialStart(name) == name.size()) return 0;
  for (const PartKindInfo& info : PartKindTable())
    if (info.nameBase[0] != '\0' && stem == WithoutIdealPrefix(info.nameBase)) return info.counter;
  return 0;
}

// Each counter becomes the largest serial among the parts of its kinds and among the names
// built on its name base, whatever the part's kind now (a lamp switched to a temperature lamp
// in an older document kept its lamp name), so that no new part takes a name in use.
void CountersFromParts(const ComponentList& parts, std::vector<int32_t>& counters) {
  for (int32_t& c : counters) c = 0;
  auto raise = [&counters](int counter, int serial) {
    if (counter < 1 || counter > static_cast<int>(counters.size())) return;
    if (serial > counters[counter - 1]) counters[counter - 1] = serial;
  };
  for (const Component& p : parts) {
    const int serial = SerialOf(p.name);
    const PartKindInfo* info = FindPartKind(p.kind);
    if (info != nullptr) raise(info->counter, serial);
    raise(CounterOfName(p.name), serial);
  }
}

// Where a damaged document has the copy of a save in place that was cut short beside it (or beside
// another of its names in its folder, or beside the file a link to it leads to), the refusal names
// the copy: the open dialog lists documents only, so the user would never see it. The newest whole
// copy is named, and only one whose owner could have written the document (InPlaceCopiesOf);
// where the user cannot read it, whose it is. Where the document has names in other folders, a
// copy may lie beside one of them.
Text CopyBesideDamaged(const FilePath& path) {
  bool namesElsewhere = false;
  const std::vector<InPlaceCopy> copies = InPlaceCopiesOf(path, &namesElsewhere);
  Text told;
  if (!copies.empty()) {
    told = "\r\n在原处保存它时被中断了，它保存前的全部内容在旁边的这个副本里：\r\n" + PathForDisplay(copies[0].path) +
           "\r\n把副本的内容复制回这个文件，再删除副本，就能找回原来的文档。";
    if (!copies[0].readable)
      told += "\r\n这个副本属于用户 " + UserNameForDisplay(copies[0].owner) +
              "，你没有权限读取它：请这个用户或者管理员把它复制回来。";
    if (copies.size() > 1) told += "\r\n（旁边还有 " + ToText(static_cast<int>(copies.size() - 1)) + " 份更早留下的副本。）";
  }
  if (namesElsewhere)
    told += "\r\n这个文件在别的文件夹里还有名字（硬链接）：如果是通过那个名字保存时被中断的，它保存前的内容在那个名字旁边的副本（名字后面加 .tovelin-copy）里。";
  return told;
}

void ReportUnreadable(int kind, const FilePath& path, DocumentRefusal why, int fileError) {
  const Text what = kind == kHandDrawingDocument ? "手绘电路图文件" : "实验文件";
  // A save in place that held it through the read (kErrorSaveHoldsFile) is told by the read's own
  // answer: the file is whole again once that save ends, and its copy is no way back then.
  const Text reason = why == DocumentRefusal::NewerLayout
                          ? "\r\n它是由较新版本的本程序保存的" + what + "，本版本无法读取，请用新版本打开。"
                      : why == DocumentRefusal::CannotRead ? "\r\n" + FileErrorText(fileError)
                                                           : "\r\n它不是本程序的" + what + "，或者已经损坏。" + CopyBesideDamaged(path);
  ShowMessageBox("无法打开文件：" + PathForDisplay(path) + reason, "提示", kMessageOk | kMessageIconWarning);
}

// A part without the fields the analysis, the drawing and the animation rewrite.
void ForgetRewrittenFields(Component& p) {
  if (p.kind == kKindLamp || p.kind == kKindTemperatureLamp) {
    if (p.state != 5) p.state = 0;  // brightness; a burnt-out lamp stays as the user left it
    if (p.kind == kKindTemperatureLamp) p.resistance = 0;
  } else if (p.kind == kKindBell || p.kind == kKindDiode) {
    p.state = 0;
  } else if (p.kind == kKindMotor) {
    p.state = p.state2 = p.picture = 0;
    p.voltage = 0;
  } else if (DrawingRewritesNeedleAngle(p.kind)) {
    p.extraValue = 0;
  }
}

Text& SavedContent(int kind) {
  return kind == kHandDrawingDocument ? State().BoardAsSaved : State().ExperimentAsSaved;
}

void PrepareFileDialog(int dialog, int kind, int dialogKind) {
  const bool board = kind == kHandDrawingDocument;
  SetDialogKind(dialog, dialogKind);
  SetDialogFileName(dialog, FilePath());
  SetDialogDefaultExtension(dialog, board ? "aip" : "aie");
  SetDialogFilter(dialog, board ? kHandDrawingFilter : kExperimentFilter);
  if (dialogKind == 0) SetDialogTitle(dialog, board ? "打开手绘电路图：" : "打开实验：");
  else SetDialogTitle(dialog, board ? "保存手绘电路图：" : "保存实验：");
}

// The records of a document in order; a comparing writer stops at the first that differs.
void WriteRecords(RecordWriter& w, int kind, const DocumentContents& c) {
  w.Add(SignatureOf(kind)).Add(kFormatVersion).End();
  for (const Component& p : c.parts) {
    if (w.differs) return;
    WriteComponent(w, p);
  }
  for (const Wire& wire : c.wires) {
    if (w.differs) return;
    WriteWire(w, wire);
  }
  if (kind == kHandDrawingDocument) {
    for (const BoardJunction& j : c.junctions) w.Add(kJunctionRecord).Add(j.x).Add(j.y).End();
    for (const BoardNote& n : c.notes)
      w.Add(kNoteRecord).Add(n.x).Add(n.y).Add(n.colour).Add(n.font.size).Add(n.font.face).Add(HexOf(n.text)).End();
    for (const BoardArrow& a : c.arrows) {
      w.Add(kArrowRecord).Add(a.type).Add(a.colour).Add(a.bladeLength).Add(a.shaftThickness);
      w.Add(a.startX).Add(a.startY).Add(a.endX).Add(a.endY).End();
    }
    w.Add(kCounterRecord).Add(c.wireCounter).End();
    w.Add(kEndRecord).Add(static_cast<int32_t>(c.parts.size())).Add(static_cast<int32_t>(c.wires.size()));
    w.Add(static_cast<int32_t>(c.junctions.size())).Add(static_cast<int32_t>(c.notes.size()));
    w.Add(static_cast<int32_t>(c.arrows.size())).End();
  } else {
    w.Add(kEndRecord).Add(static_cast<int32_t>(c.parts.size())).Add(static_cast<int32_t>(c.wires.size())).End();
  }
}

}  // namespace

Text DocumentText(int kind, const DocumentContents& c) {
  RecordWriter w;
  // Room for the usual record sizes, so that a long wire is not copied as the text grows.
  size_t points = 0;
  for (const Wire& wire : c.wires) points += wire.points.size();
  w.out.reserve(256 + 256 * (c.parts.size() + c.wires.size()) + 16 * points);
  WriteRecords(w, kind, c);
  return std::move(w.out);
}

bool DocumentTextDiffers(int kind, const DocumentContents& c, const Text& text) {
  RecordWriter w;
  w.reference = &text;
  WriteRecords(w, kind, c);
  return w.differs || w.matched != text.size();
}

bool ReadDocumentText(int kind, const Text& text, DocumentContents& result, DocumentRefusal* why, Text* detail) {
  if (why != nullptr) *why = DocumentRefusal::Damaged;
  if (detail != nullptr) detail->clear();
  const auto refuse = [detail](const Text& problem) {
    if (detail != nullptr) *detail = problem;
    return false;
  };
  const Text unreadableRecord = "文档中有一条读不出来的记录。";
  const bool board = kind == kHandDrawingDocument;
  DocumentContents c;
  const Fields lines = SplitTextViews(text, kRecordEnd);
  const Text notADocument = board ? "它不是手绘电路图文档。" : "它不是实验文档。";
  if (lines.empty()) return refuse(notADocument);
  const Fields header = SplitTextViews(lines[0], kFieldMark);
  if (header.size() < 2 || header[0] != SignatureOf(kind)) return refuse(notADocument);
  if (header.size() != 2 || header[1] != ToText(static_cast<int>(kFormatVersion))) {
    // A later layout may add to the first line, but keeps the signature and the version first.
    int32_t version = 0;
    if (why != nullptr && ReadInt(header[1], version) && version > kFormatVersion) *why = DocumentRefusal::NewerLayout;
    return refuse("文档的格式版本不对。");
  }
  std::set<Text> skippedNames;
  int componentRecords = 0;
  bool ended = false, counted = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // Each record ends with its field mark.
    if (ended || !line.ends_with(kFieldMark)) return refuse(unreadableRecord);
    const Fields f = SplitTextViews(line, kFieldMark);
    if (f.empty()) return refuse(unreadableRecord);
    const std::string_view record = f[0];
    if (record == kComponentRecord) {
      Component p;
      const Text problem = ReadComponent(f, p);
      if (!problem.empty()) return refuse(problem);
      ++componentRecords;
      // A record of a kind the program does not know is left out.
      if (FindPartKind(p.kind) != nullptr) c.parts.push_back(std::move(p));
      else skippedNames.insert(p.name);
    } else if (record == kWireRecord) {
      Wire wire;
      if (!ReadWire(f, wire)) return refuse("有一根导线的记录读不出来。");
      c.wires.push_back(std::move(wire));
    } else if (board && record == kJunctionRecord) {
      BoardJunction j;
      if (!ReadJunction(f, j)) return refuse(unreadableRecord);
      c.junctions.push_back(j);
    } else if (board && record == kNoteRecord) {
      BoardNote n;
      if (!ReadNote(f, n)) return refuse(unreadableRecord);
      c.notes.push_back(std::move(n));
    } else if (board && record == kArrowRecord) {
      BoardArrow a;
      if (!ReadArrow(f, a)) return refuse(unreadableRecord);
      c.arrows.push_back(a);
    } else if (board && record == kCounterRecord) {
      if (counted || f.size() != 2 || !ReadInt(f[1], c.wireCounter)) return refuse(unreadableRecord);
      counted = true;
    } else if (record == kEndRecord) {
      // The counts guard against a text cut short or pieced together.
      std::vector<int32_t> counts(f.size() - 1);
      for (size_t k = 1; k < f.size(); ++k)
        if (!ReadInt(f[k], counts[k - 1])) return refuse(unreadableRecord);
      const std::vector<int32_t> expected =
          board ? std::vector<int32_t>{componentRecords, static_cast<int32_t>(c.wires.size()),
                                       static_cast<int32_t>(c.junctions.size()),
                                       static_cast<int32_t>(c.notes.size()), static_cast<int32_t>(c.arrows.size())}
                : std::vector<int32_t>{componentRecords, static_cast<int32_t>(c.wires.size())};
      if (counts != expected) return refuse("文档不完整。");
      ended = true;
    } else {
      return refuse(unreadableRecord);
    }
  }
  if (!ended || (board && !counted)) return refuse("文档不完整。");
  if (!board) {
    const Text problem = PartsWithinLimits(c.parts);
    if (!problem.empty()) return refuse(problem);
  }
  const Text problem = WireEndsFit(c.parts, skippedNames, c.wires);
  if (!problem.empty()) return refuse(problem);
  result = std::move(c);
  if (why != nullptr) *why = DocumentRefusal::None;
  return true;
}

FileResult WriteDocumentFile(int kind, const FilePath& path, const DocumentContents& contents, SaveTarget target) {
  return WriteWholeFile(path, EncipherDocument(DocumentText(kind, contents)), target);
}

bool ReadDocumentFile(int kind, const FilePath& path, DocumentContents& contents, DocumentRefusal* why,
                      int* fileError) {
  std::vector<uint8_t> bytes;
  // The first blocks tell whether the file can be a document of ours: its length and the head of
  // its signature line, the part every layout keeps. A foreign or crafted file, however large, is
  // refused without reading the rest.
  const Text head = Text(SignatureOf(kind)) + kFieldMark;
  const FileResult read = ReadWholeFile(path, bytes, kDocumentFirstBlock, [&head](const auto& first, uint64_t size) {
    return DocumentFrameFits(first, size, head);
  });
  if (read.error == kErrorRefusedByCheck) {
    if (fileError != nullptr) *fileError = 0;
    if (why != nullptr) *why = DocumentRefusal::Damaged;
    return false;
  }
  if (fileError != nullptr) *fileError = read.error;
  if (!read) {
    if (why != nullptr) *why = DocumentRefusal::CannotRead;
    return false;
  }
  if (why != nullptr) *why = DocumentRefusal::Damaged;
  Text text;
  return DecipherDocument(bytes, text) && ReadDocumentText(kind, text, contents, why);
}

DocumentContents CurrentDocument(int kind) {
  const ProgramState& s = State();
  DocumentContents c;
  if (kind == kHandDrawingDocument) {
    c.parts = s.BoardComponents;
    c.wires = s.BoardWires;
    c.junctions = s.BoardJunctions;
    c.notes = s.BoardNotes;
    c.arrows = s.BoardArrows;
    c.wireCounter = s.BoardWireCounter;
  } else {
    c.parts = s.Experiment.Parts();
    c.wires = s.Experiment.Wires();
  }
  return c;
}

namespace {

void SetBoardLists(DocumentContents c) {
  ProgramState& s = State();
  ClearBoardDrawing();
  s.BoardComponents = std::move(c.parts);
  s.BoardWires = std::move(c.wires);
  s.BoardJunctions = std::move(c.junctions);
  s.BoardNotes = std::move(c.notes);
  s.BoardArrows = std::move(c.arrows);
  // A new wire must never reuse a number that is in the document.
  s.BoardWireCounter = c.wireCounter;
  for (const Wire& w : s.BoardWires) s.BoardWireCounter = std::max(s.BoardWireCounter, w.number);
  CountersFromParts(s.BoardComponents, s.BoardPartCounters);
}

// The analysis finds the power source by "电源1" and the editor the multimeter by "多用表1"
// (dragging it brings its probes home, deleting it takes their wires): one that a document calls
// otherwise takes that name, its wire ends following. The reader keeps both names off other
// kinds and allows one part of each kind at most, so the name is free.
void GiveOwnName(DocumentContents& c, const char* kind, const char* name) {
  for (Component& p : c.parts) {
    if (p.kind != kind || p.name == name) continue;
    for (Wire& w : c.wires)
      for (Text* end : {&w.startLabel, &w.endLabel})
        for (const Text& mark : TerminalMarksOf(p.kind))
          if (*end == p.name + mark) *end = name + mark;
    p.name = name;
  }
}

}  // namespace

void ApplyDocument(int kind, DocumentContents c) {
  ProgramState& s = State();
  if (kind == kHandDrawingDocument) {
    SetBoardLists(std::move(c));
    OpenHandDrawingBoard();
    SelectBoardSelectTool();
    RedrawHandDrawing();
    return;
  }
  GiveOwnName(c, kKindPowerSource, kSourceName);
  GiveOwnName(c, kKindMultimeter, kMultimeterName);
  ClearExperiment();
  SelectMainSelectTool();
  s.Experiment.EditParts() = std::move(c.parts);
  s.Experiment.EditWires() = std::move(c.wires);
  CountersFromParts(s.Experiment.Parts(), s.PartCounters);
  for (size_t i = 0; i < s.Experiment.Parts().size(); ++i) {
    const Component& p = s.Experiment.Parts()[i];
    if (p.kind == kKindMultimeter) s.MultimeterIndex = static_cast<int32_t>(i + 1);
    if (p.kind == kKindTemperatureLamp) s.TemperatureLampPresent = 1;
  }
  // The locks and the dual-range meters' posts follow the wires read.
  RefreshSettingsLocks();
  AnalyzeCircuit();
}

bool OpenDocumentFile(int kind, const FilePath& path) {
  DocumentContents c;
  DocumentRefusal why = DocumentRefusal::None;
  int fileError = 0;
  if (!ReadDocumentFile(kind, path, c, &why, &fileError)) {
    ReportUnreadable(kind, path, why, fileError);
    return false;
  }
  ApplyDocument(kind, std::move(c));
  MarkDocumentUnchanged(kind);
  if (kind == kExperimentDocument) State().ExperimentFile = path;
  RememberFileFolder(path);
  return true;
}

bool SaveDocumentFile(int kind, const FilePath& path, SaveTarget target) {
  FileResult written;
  // A document too large for the memory left is a save that fails with its cause, never the end
  // of the program with the work in it.
  try {
    const DocumentContents contents = CurrentDocument(kind);
    // Never put a file on disk that the program would refuse to open again.
    DocumentContents readBack;
    Text problem;
    if (!ReadDocumentText(kind, DocumentText(kind, contents), readBack, nullptr, &problem)) {
      const Text what = kind == kHandDrawingDocument ? "手绘电路图" : "实验";
      // What blocks the read-back is named, so the user can mend it.
      const Text blocked = problem.empty() ? Text("，") : "：" + problem + "\r\n";
      ShowMessageBox("无法保存文件：" + PathForDisplay(path) + "\r\n" + what + "中有本程序无法再读回的内容" +
                         blocked + "文件没有保存，原有的文件保持不变。",
                     "提示", kMessageOk | kMessageIconWarning);
      return false;
    }
    written = WriteDocumentFile(kind, path, contents, target);
  } catch (const std::bad_alloc&) {
    written = {ENOMEM};
  }
  if (written) {
    MarkDocumentUnchanged(kind);
    if (kind == kExperimentDocument) State().ExperimentFile = path;
    RememberFileFolder(path);
    return true;
  }
  ShowMessageBox("无法保存文件：" + PathForDisplay(path) + "\r\n" + FileErrorText(written), "提示",
                 kMessageOk | kMessageIconWarning);
  return false;
}

void OpenDocumentDialog(int kind) {
  const int dialog = MainWindow().fileDialog;
  if (dialog == 0 || !SaveChangesFirst(kind)) return;
  PrepareFileDialog(dialog, kind, 0);
  if (!ShowFileDialog(dialog)) return;
  OpenDocumentFile(kind, DialogFileName(dialog));
}

bool SaveDocumentDialog(int kind) {
  const int dialog = MainWindow().fileDialog;
  if (dialog == 0) return false;
  PrepareFileDialog(dialog, kind, 1);
  if (!ShowFileDialog(dialog)) return false;
  return SaveDocumentFile(kind, DialogFileName(dialog), DialogSaveTarget(dialog));
}

namespace {

// The lists as the user made them (see UserContent); false for an empty document.
bool UserDocument(int kind, DocumentContents& c) {
  c = CurrentDocument(kind);
  if (c.parts.empty() && c.wires.empty() && c.junctions.empty() && c.notes.empty() && c.arrows.empty()) return false;
  if (kind != kHandDrawingDocument)
    for (Component& p : c.parts) ForgetRewrittenFields(p);
  return true;
}

}  // namespace

Text UserContent(int kind) {
  DocumentContents c;
  return UserDocument(kind, c) ? DocumentText(kind, c) : Text();
}

// Compared record by record: a drag step differs from the saved text in its first moved part,
// so it need not write the long wires after it.
bool DocumentChanged(int kind) {
  DocumentContents c;
  const Text& saved = SavedContent(kind);
  return UserDocument(kind, c) ? DocumentTextDiffers(kind, c, saved) : !saved.empty();
}

bool ExperimentChangedMark() {
  ProgramState& s = State();
  if (s.ExperimentEditsAtMark != s.Experiment.Edits()) {
    s.ExperimentChangedAtMark = DocumentChanged(kExperimentDocument) ? 1 : 0;
    s.ExperimentEditsAtMark = s.Experiment.Edits();
  }
  return s.ExperimentChangedAtMark == 1;
}

void MarkDocumentUnchanged(int kind) {
  SavedContent(kind) = UserContent(kind);
  if (kind == kHandDrawingDocument) return;
  ProgramState& s = State();
  s.ExperimentChangedAtMark = 0;
  s.ExperimentEditsAtMark = s.Experiment.Edits();
}

void RestoreSavedDrawing() {
  const Text& saved = SavedContent(kHandDrawingDocument);
  DocumentContents c;
  // The text was read back before it was saved, or read when it was opened; should it fail all
  // the same, the drawing stays and keeps counting as changed.
  if (!saved.empty() && !ReadDocumentText(kHandDrawingDocument, saved, c)) return;
  SetBoardLists(std::move(c));
  RedrawHandDrawing();
  MarkDocumentUnchanged(kHandDrawingDocument);
}

bool SaveChangesFirst(int kind) {
  if (!DocumentChanged(kind)) return true;
  const char* question = kind == kHandDrawingDocument ? kHandDrawingChangedQuestion : kExperimentChangedQuestion;
  switch (ShowMessageBox(question, "提示", kMessageYesNoCancel | kMessageIconQuestion)) {
    case kAnswerYes: return SaveDocumentDialog(kind);
    case kAnswerNo: return true;
    default: return false;
  }
}

void OpenCommandLineDocument(const FilePath& argument) {
  const std::string& bytes = argument.bytes();
  const std::string ending = bytes.size() < 3 ? bytes : bytes.substr(bytes.size() - 3);
  if (ending == "aie") {
    if (OpenDocumentFile(kExperimentDocument, argument)) SelectMainSelectTool();
  } else if (ending == "aip") {
    if (OpenDocumentFile(kHandDrawingDocument, argument)) State().RaiseBoardRequest = 1;
  }
}

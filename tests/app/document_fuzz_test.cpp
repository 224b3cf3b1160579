// Damaged documents: experiments and hand drawings written by the program, then changed by a
// seeded mutation (bit flips, cuts, insertions, swapped blocks, huge counts and numbers, on the
// enciphered file or on its text enciphered again). Each either opens to an experiment or
// drawing that keeps the invariants (experiment_invariants.h) or is refused with a message,
// the experiment and drawing that were there untouched.
//
// Replay one case: TOVELIN_FUZZ_SEED=<seed> TOVELIN_FUZZ_COUNT=1 test_app --gtest_filter='DocumentFuzz*'
// TOVELIN_FUZZ_TRACE=1 names each case before it is opened (a sanitizer report ends the program without naming it).
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "app/document_cipher.h"
#include "app/documents.h"
#include "app_fixture.h"
#include "board/hand_drawing_board.h"
#include "experiment_invariants.h"
#include "platform/files.h"
#include "random_use.h"
#include "watchdog.h"

namespace {

using Bytes = std::vector<uint8_t>;

class Rng {
 public:
  explicit Rng(uint64_t seed) : engine_(seed) {}
  int U(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_) < p; }
  template <class T>
  const T& Pick(const std::vector<T>& v) { return v[U(0, static_cast<int>(v.size()) - 1)]; }

 private:
  std::mt19937_64 engine_;
};

// A wire between two labels (either may be empty, a free end) through a few points.
Wire MakeWire(Rng& r, int number, const Text& from, const Text& to, bool board) {
  Wire w;
  w.number = number;
  w.colour = r.U(0, 0xFFFFFF);
  w.startLabel = from;
  w.endLabel = to;
  const int n = r.U(2, 7);
  for (int k = 0; k < n; ++k)
    w.points.push_back(board ? WirePoint{r.U(0, 30), r.U(0, 20)} : WirePoint{r.U(-50, 650), r.U(-50, 550)});
  return w;
}

// A document of the program's own making: parts of every kind a document can hold (the
// single-range meters converted from dual-range ones, as the program makes them) with their
// defaults (the one-of-a-kind limits kept), some values changed as the settings would, and
// wires between their terminals, some with a free end. With everyKind each kind is there at
// least once. A hand drawing adds junctions, notes with line breaks and arrows.
DocumentContents MakeDocument(Rng& r, int kind, bool everyKind = false) {
  const bool board = kind == kHandDrawingDocument;
  DocumentContents c;
  std::vector<const PartKindInfo*> kinds;
  for (const PartKindInfo& info : PartKindTable()) kinds.push_back(&info);
  std::map<int, int> serials;
  std::set<Text> single;
  const int parts = r.U(1, 12) + (everyKind ? static_cast<int>(kinds.size()) : 0);
  for (int i = 0; i < parts; ++i) {
    const PartKindInfo& info = everyKind && i < static_cast<int>(kinds.size()) ? *kinds[i] : *r.Pick(kinds);
    const Text k = info.kind;
    if (k == kKindPowerSource || k == kKindMultimeter || k == kKindTemperatureLamp || k == kKindDiode) {
      if (!single.insert(k).second) continue;
    }
    Component p;
    const int x = board ? r.U(0, 30) : r.U(-20, 600), y = board ? r.U(0, 20) : r.U(-20, 480);
    const bool singleRange = k == kKindSingleAmmeter || k == kKindSingleVoltmeter;
    const Text made = !singleRange ? k : k == kKindSingleAmmeter ? kKindDualAmmeter : kKindDualVoltmeter;
    CreateComponentRecord(made, c.parts, board ? 2 : 1, ++serials[info.counter], x, y, p);
    if (singleRange) {
      // As the double-click converts a meter.
      p.kind = k;
      p.state = 0;
      p.state2 = 1;
      p.voltage = 230.8;
      if (k == kKindSingleAmmeter) p.ratedCurrent = 1.0;
      else p.ratedVoltage = 10.0;
    }
    if (r.Chance(0.3)) p.resistance = r.U(1, 100000) / 10.0;
    if (r.Chance(0.2)) p.voltage = r.U(1, 240) / 4.0;
    if (r.Chance(0.1)) p.paramsHidden = 1;
    c.parts.push_back(p);
  }
  std::vector<Text> labels;
  for (const Text& label : invariants::TerminalLabels(c.parts)) labels.push_back(label);
  const int wires = labels.empty() ? 0 : r.U(0, 14);
  for (int i = 0; i < wires; ++i) {
    Text a = r.Pick(labels), b = r.Pick(labels);
    if (a == b) b.clear();
    if (r.Chance(0.1)) a.clear();
    c.wires.push_back(MakeWire(r, board ? i + 1 : 0, a, b, board));
  }
  if (board) {
    for (int i = r.U(0, 4); i > 0; --i) c.junctions.push_back({r.U(0, 30), r.U(0, 20)});
    for (int i = r.U(0, 3); i > 0; --i)
      c.notes.push_back({NoteFont{"宋体", r.U(8, 20)}, r.U(0, 30), r.U(0, 20), r.U(0, 0xFFFFFF), "注释\r\n第二行■"});
    for (int i = r.U(0, 3); i > 0; --i)
      c.arrows.push_back({r.U(0, 3), r.U(0, 0xFFFFFF), r.U(5, 20), r.U(1, 5), r.U(0, 30), r.U(0, 20), r.U(0, 30), r.U(0, 20)});
    c.wireCounter = static_cast<int32_t>(c.wires.size()) + r.U(0, 3);
  }
  return c;
}

// Numbers a damaged or crafted document may hold in place of another.
const std::vector<Text>& OddNumbers() {
  static const std::vector<Text> numbers = {
      "2147483647", "-2147483648", "2147483648", "99999999999", "0",        "-1",     "1e308",
      "1e999",      "-1e999",      "1e-320",     "4294967296",  "100000000", "-999999", "65536",
      "1.5",        "nan",         "1e+013",     "00000000001", "-0",       "9e18"};
  return numbers;
}

bool IsNumberStart(char c) { return (c >= '0' && c <= '9') || c == '-'; }

// One mutation of the text; `what` says which.
Text MutateText(Rng& r, Text text, std::string& what) {
  const int n = static_cast<int>(text.size());
  switch (r.U(0, 9)) {
    case 0: {
      const int flips = r.U(1, 3);
      what = "text: " + std::to_string(flips) + " bit flips";
      for (int i = 0; i < flips && n > 0; ++i) text[r.U(0, n - 1)] ^= static_cast<char>(1 << r.U(0, 7));
      return text;
    }
    case 1: {
      const int at = r.U(0, n);
      what = "text: cut at " + std::to_string(at);
      return text.substr(0, at);
    }
    case 2: {
      const int at = r.U(0, n);
      Text inserted;
      if (r.Chance(0.5) && n > 0) {
        const int from = r.U(0, n - 1);
        inserted = text.substr(from, r.U(1, 80));
      } else {
        for (int i = r.U(1, 40); i > 0; --i) inserted += static_cast<char>(r.U(0, 255));
      }
      what = "text: " + std::to_string(inserted.size()) + " bytes inserted at " + std::to_string(at);
      return text.insert(at, inserted);
    }
    case 3: {
      if (n < 4) return text;
      const int len = r.U(1, std::max(1, n / 4));
      const int a = r.U(0, n - 2 * len), b = r.U(a + len, n - len);
      what = "text: blocks of " + std::to_string(len) + " swapped at " + std::to_string(a) + " and " + std::to_string(b);
      const Text first = text.substr(a, len), second = text.substr(b, len);
      text.replace(b, len, first);
      text.replace(a, len, second);
      return text;
    }
    case 4:
    case 5: {
      // A number field replaced by an odd one.
      std::vector<std::pair<size_t, size_t>> fields;
      size_t start = 0;
      for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text.compare(i, 2, "■") == 0 || text.compare(i, 2, "\r\n") == 0) {
          if (i > start && (IsNumberStart(text[start]))) fields.emplace_back(start, i - start);
          start = i + 2;
          ++i;
        }
      }
      if (fields.empty()) return text;
      const auto [at, len] = r.Pick(fields);
      const Text number = r.Pick(OddNumbers());
      what = "text: number " + text.substr(at, len) + " at " + std::to_string(at) + " made " + number;
      return text.replace(at, len, number);
    }
    case 6: {
      std::vector<Text> lines = SplitText(text, "\r\n");
      if (lines.size() < 3) return text;
      const int a = r.U(1, static_cast<int>(lines.size()) - 2), b = r.U(1, static_cast<int>(lines.size()) - 2);
      const int op = r.U(0, 2);
      if (op == 0) lines.insert(lines.begin() + a, lines[b]);
      else if (op == 1) lines.erase(lines.begin() + a);
      else std::swap(lines[a], lines[b]);
      what = std::string("text: line ") + std::to_string(a) + (op == 0 ? " duplicated from " : op == 1 ? " deleted " : " swapped with ") +
             std::to_string(b);
      Text out;
      for (size_t i = 0; i < lines.size(); ++i) out += lines[i] + (i + 1 < lines.size() ? "\r\n" : "");
      return out;
    }
    case 7: {
      // A part of a kind the program does not know, or of another kind.
      static const std::vector<Text> kinds = {"未知元件", "电灯", "温变电灯", "多用表", "变阻器", "接线柱", "流表单", "压表单", ""};
      // The kind is the fourth field of a part record: find a record and its third mark.
      const size_t record = text.find("元件■", r.U(0, n));
      if (record == Text::npos) return text;
      size_t mark = record;
      for (int k = 0; k < 3 && mark != Text::npos; ++k) mark = text.find("■", mark + 2);
      const size_t next = mark == Text::npos ? Text::npos : text.find("■", mark + 2);
      if (next == Text::npos) return text;
      const Text kind = r.Pick(kinds);
      what = "text: a part's kind made " + invariants::Quote(kind);
      return text.replace(mark + 2, next - mark - 2, kind);
    }
    case 8: {
      // A terminal mark turned round (one bit apart in the code page), which may wire a
      // terminal to itself.
      std::vector<size_t> marks;
      for (const char* m : {"∧", "∨"})
        for (size_t i = text.find(m, 0); i != Text::npos; i = text.find(m, i + 2)) marks.push_back(i);
      if (marks.empty()) return text;
      const size_t at = marks[r.U(0, static_cast<int>(marks.size()) - 1)];
      what = "text: terminal mark at " + std::to_string(at) + " turned";
      text[at + 1] ^= 1;
      return text;
    }
    default: {
      // A field given control bytes or a field mark.
      static const std::vector<Text> odd = {"\t", "\x01", "\x7f", "■", "\r", "\n", "\r\n"};
      const int at = n > 0 ? r.U(0, n - 1) : 0;
      const Text inserted = r.Pick(odd);
      what = "text: " + invariants::Quote(inserted) + " inserted at " + std::to_string(at);
      return text.insert(at, inserted);
    }
  }
}

Bytes MutateBytes(Rng& r, Bytes bytes, std::string& what) {
  const int n = static_cast<int>(bytes.size());
  switch (r.U(0, 5)) {
    case 0: {
      const int flips = r.U(1, 4);
      what = "file: " + std::to_string(flips) + " bit flips";
      for (int i = 0; i < flips && n > 0; ++i) bytes[r.U(0, n - 1)] ^= static_cast<uint8_t>(1 << r.U(0, 7));
      return bytes;
    }
    case 1: {
      const int at = r.Chance(0.5) ? r.U(0, n / 8) * 8 : r.U(0, n);
      what = "file: cut at " + std::to_string(at);
      bytes.resize(at);
      return bytes;
    }
    case 2: {
      const int at = r.U(0, n / 8) * 8;
      Bytes inserted(static_cast<size_t>(r.U(1, 4)) * 8);
      const bool copied = r.Chance(0.5) && n >= 8;
      for (size_t i = 0; i < inserted.size(); ++i) inserted[i] = static_cast<uint8_t>(r.U(0, 255));
      if (copied) {
        const int from = r.U(0, n / 8 - 1) * 8;
        inserted.assign(bytes.begin() + from, bytes.begin() + from + 8);
      }
      what = "file: " + std::to_string(inserted.size()) + (copied ? " copied" : " random") + " bytes inserted at " +
             std::to_string(at);
      bytes.insert(bytes.begin() + at, inserted.begin(), inserted.end());
      return bytes;
    }
    case 3: {
      const int blocks = n / 8;
      if (blocks < 2) return bytes;
      const int a = r.U(0, blocks - 1), b = r.U(0, blocks - 1);
      what = "file: blocks " + std::to_string(a) + " and " + std::to_string(b) + " swapped";
      std::swap_ranges(bytes.begin() + a * 8, bytes.begin() + a * 8 + 8, bytes.begin() + b * 8);
      return bytes;
    }
    case 4: {
      const int at = r.U(0, n);
      Bytes inserted(static_cast<size_t>(r.U(1, 13)));
      for (uint8_t& b : inserted) b = static_cast<uint8_t>(r.U(0, 255));
      what = "file: " + std::to_string(inserted.size()) + " random bytes inserted at " + std::to_string(at);
      bytes.insert(bytes.begin() + at, inserted.begin(), inserted.end());
      return bytes;
    }
    default: {
      // The last block repeated many times: a long file of the right framing size.
      if (n < 8) return bytes;
      const int times = r.U(1, 500);
      what = "file: last block repeated " + std::to_string(times) + " times";
      const Bytes last(bytes.end() - 8, bytes.end());
      for (int i = 0; i < times; ++i) bytes.insert(bytes.end(), last.begin(), last.end());
      return bytes;
    }
  }
}

bool WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// What the user has on screen: both documents' texts (every stored field) and the readings.
std::string Snapshot() {
  std::ostringstream out;
  out << DocumentText(kExperimentDocument, CurrentDocument(kExperimentDocument))
      << DocumentText(kHandDrawingDocument, CurrentDocument(kHandDrawingDocument));
  for (const Component& p : State().Experiment.Parts())
    out << ToText(p.readCurrent) << ToText(p.readVoltage) << ToText(p.readResistance) << p.inCircuit;
  return out.str();
}

class DocumentFuzzTest : public AppTest {};

TEST_F(DocumentFuzzTest, DamagedDocumentsOpenSoundOrAreRefusedLeavingTheExperimentAsItWas) {
  const bool sanitizer = SanitizerBuild();
  const uint64_t firstSeed = EnvNumber("TOVELIN_FUZZ_SEED", 1);
  const uint64_t count = EnvNumber("TOVELIN_FUZZ_COUNT", sanitizer ? 150 : 600);
  const int maxFailures = static_cast<int>(EnvNumber("TOVELIN_FUZZ_MAX_FAILURES", 5));
  const bool trace = EnvNumber("TOVELIN_FUZZ_TRACE", 0) != 0;
  std::printf("document fuzz: seeds %llu to %llu\n", static_cast<unsigned long long>(firstSeed),
              static_cast<unsigned long long>(firstSeed + count - 1));
  Watchdog watchdog(static_cast<int>(EnvNumber("TOVELIN_WATCHDOG_SECONDS", 300)));

  // The experiment and drawing on screen while the damaged documents are tried.
  Rng baseRng(0);
  const std::filesystem::path baseExperiment = folder_ / "base.aie", baseBoard = folder_ / "base.aip";
  ASSERT_TRUE(WriteDocumentFile(kExperimentDocument, PathOf("base.aie"), MakeDocument(baseRng, kExperimentDocument, true)));
  ASSERT_TRUE(WriteDocumentFile(kHandDrawingDocument, PathOf("base.aip"), MakeDocument(baseRng, kHandDrawingDocument, true)));
  auto openBase = [&] {
    ResetDialogs();
    return OpenDocumentFile(kExperimentDocument, PathOf("base.aie")) &&
           OpenDocumentFile(kHandDrawingDocument, PathOf("base.aip"));
  };
  ASSERT_TRUE(openBase());
  ASSERT_EQ(invariants::ExperimentFaults(), "");
  // Every kind a document can hold is on screen, in the experiment and in the drawing.
  for (const PartKindInfo& info : PartKindTable()) {
    const ComponentList* const lists[] = {&State().Experiment.Parts(), &State().BoardComponents};
    for (const ComponentList* parts : lists) {
      bool present = false;
      for (const Component& p : *parts) present = present || p.kind == info.kind;
      EXPECT_TRUE(present) << info.kind << (parts == &State().BoardComponents ? " in the drawing" : "");
    }
  }

  int failures = 0, opened = 0, refused = 0;
  for (uint64_t seed = firstSeed; seed < firstSeed + count && failures < maxFailures; ++seed) {
    Rng r(seed);
    const int kind = r.Chance(0.7) ? kExperimentDocument : kHandDrawingDocument;
    const Text text = DocumentText(kind, MakeDocument(r, kind));
    std::string what;
    const Bytes bytes = r.Chance(0.5) ? EncipherDocument(MutateText(r, text, what)) : MutateBytes(r, EncipherDocument(text), what);
    const std::string name = std::string("case") + (kind == kExperimentDocument ? ".aie" : ".aip");
    ASSERT_TRUE(WriteBytes(folder_ / name, bytes));
    const std::string replay = "TOVELIN_FUZZ_SEED=" + std::to_string(seed) + " TOVELIN_FUZZ_COUNT=1";
    const std::string label = "seed " + std::to_string(seed) + " (replay: " + replay + "), " + what;
    watchdog.Progress("document fuzz, " + label);

    if (trace) std::fprintf(stderr, "opening %s\n", label.c_str());
    const std::string before = Snapshot();
    ResetDialogs();
    const bool ok = OpenDocumentFile(kind, PathOf(name));
    int messages = 0;
    for (const DialogRecord& d : DialogLog()) messages += d.kind == DialogKindAsked::MessageBox;
    if (!ok) {
      ++refused;
      if (messages != 1 || Snapshot() != before) {
        ++failures;
        ADD_FAILURE() << label << ": refused with " << messages << " messages, the experiment "
                      << (Snapshot() == before ? "untouched" : "changed");
      }
      continue;
    }
    ++opened;
    const std::string faults = (kind == kExperimentDocument ? invariants::ExperimentFaults() : invariants::BoardFaults()) +
                               invariants::TextRoundTripFaults(kind);
    if (!faults.empty()) {
      ++failures;
      ADD_FAILURE() << label << ": opened with faults\n" << faults << "experiment:\n" << invariants::DescribeExperiment();
    }
    ASSERT_TRUE(openBase()) << "the base documents no longer open after " << label;
  }
  watchdog.Disarm();
  std::printf("document fuzz: %llu cases, %d refused, %d opened, %d failed\n", static_cast<unsigned long long>(count),
              refused, opened, failures);
}

}  // namespace

// What must hold of the experiment (and of an opened hand drawing) whatever the user did or
// whatever document was opened: finite numbers, wire ends that are free or name a terminal that
// exists (the wire being drawn too), the one-of-a-kind limits, unique and printable names,
// "电源1" and "多用表1" on their own kinds only, the next placed names within an int's serials,
// dual-range meter posts in use only while something is on them, indexes that point where they
// say (the wire selection on the wire that was selected), a document that reads back as it was
// written, and a title whose unsaved mark is right. Each check returns the faults found, one
// line each and tagged by their sort, so the callers can print and classify them.
#pragma once
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/documents.h"
#include "app/main_window.h"
#include "editor/canvas_editing.h"
#include "editor/terminals.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/units.h"

namespace invariants {

// Fault sorts, the tag that begins each fault line.
inline constexpr const char* kNonFinite = "[non-finite]";
inline constexpr const char* kLooseEnd = "[loose-end]";
inline constexpr const char* kSelfWire = "[self-wire]";
inline constexpr const char* kLimit = "[limit]";
inline constexpr const char* kDuplicateName = "[duplicate-name]";
inline constexpr const char* kBadName = "[bad-name]";
inline constexpr const char* kIndex = "[index]";
inline constexpr const char* kRoundTrip = "[round-trip]";
inline constexpr const char* kRefusedOwn = "[refused-own-document]";
inline constexpr const char* kNextName = "[next-name]";
inline constexpr const char* kKeptName = "[kept-name]";
inline constexpr const char* kPost = "[post]";
inline constexpr const char* kSelection = "[selection]";
inline constexpr const char* kUnsavedMark = "[unsaved-mark]";
inline constexpr const char* kUncountedEdit = "[uncounted-edit]";

inline bool HasFault(const std::string& faults, const char* tag) { return faults.find(tag) != std::string::npos; }

// Every label a wire end may carry among these parts: their terminals (TerminalMarksOf), and the
// probes' "多用表1∧" and "多用表1∨" when there is a multimeter.
inline std::set<Text> TerminalLabels(const ComponentList& parts) {
  std::set<Text> labels;
  bool multimeter = false;
  for (const Component& p : parts) {
    for (const Text& mark : TerminalMarksOf(p.kind)) labels.insert(p.name + mark);
    multimeter = multimeter || p.kind == kKindMultimeter;
  }
  if (multimeter) {
    labels.insert(kProbePlusLabel);
    labels.insert(kProbeMinusLabel);
  }
  return labels;
}

inline bool PrintableName(const Text& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return false;
  // "■" as a character: its two bytes may also stand across two other characters.
  return FindText(text, "■") < 0;
}

inline std::string Quote(const Text& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F || c >= 0x80) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Finite numbers and good wire ends in a list of parts and wires.
inline void CheckPartsAndWires(const ComponentList& parts, const WireList& wires, std::ostringstream& out) {
  for (const Component& p : parts) {
    const double values[] = {p.voltage, p.resistance, p.ratedCurrent, p.ratedVoltage,
                             p.extraValue, p.readCurrent, p.readVoltage, p.readResistance};
    static const char* const names[] = {"voltage", "resistance", "ratedCurrent", "ratedVoltage",
                                        "extraValue", "readCurrent", "readVoltage", "readResistance"};
    for (size_t k = 0; k < std::size(values); ++k)
      if (!std::isfinite(values[k])) out << kNonFinite << " part " << Quote(p.name) << " " << names[k] << "\n";
    if (p.name.empty() || !PrintableName(p.name)) out << kBadName << " part name " << Quote(p.name) << "\n";
    if (!PrintableName(p.label)) out << kBadName << " label " << Quote(p.label) << " of " << Quote(p.name) << "\n";
  }
  const std::set<Text> labels = TerminalLabels(parts);
  for (size_t i = 0; i < wires.size(); ++i) {
    const Wire& w = wires[i];
    for (const Text* end : {&w.startLabel, &w.endLabel})
      if (!end->empty() && labels.count(*end) == 0)
        out << kLooseEnd << " wire " << i + 1 << " end " << Quote(*end) << " names no terminal\n";
    if (!w.startLabel.empty() && w.startLabel == w.endLabel)
      out << kSelfWire << " wire " << i + 1 << " runs from " << Quote(w.startLabel) << " to itself\n";
  }
}

// The experiment in the program state.
inline std::string ExperimentFaults() {
  const ProgramState& s = State();
  std::ostringstream out;
  const ComponentList& parts = s.Experiment.Parts();
  CheckPartsAndWires(parts, s.Experiment.Wires(), out);
  std::map<Text, int> perKind;
  std::set<Text> names;
  for (const Component& p : parts) {
    ++perKind[p.kind];
    if (!names.insert(p.name).second) out << kDuplicateName << " two parts named " << Quote(p.name) << "\n";
  }
  const char* const limited[] = {kKindPowerSource, kKindMultimeter, kKindTemperatureLamp, kKindDiode};
  for (const char* kind : limited)
    if (perKind[kind] > 1) out << kLimit << " " << perKind[kind] << " parts of kind " << Quote(kind) << "\n";
  // The name the next placement gives, as PlacementPress picks it: for every kind the toolbox
  // places, its base and the first serial above its counter that no part carries. The counters
  // read no more than nine digits of a serial (a document may hold longer ones), so a counter
  // may stand right below a name in use; the placement skips it, and so does this. What must
  // hold: the serial stays within the int the program counts in (worked out here in 64 bits),
  // and a one-of-a-kind kind, placed only while none of it is there, whatever its name, and then
  // from serial 1, gets "电源1" or "多用表1": the names the power source and the multimeter are
  // found by.
  for (const PartKindInfo& info : PartKindTable()) {
    if (info.slot == 0) continue;
    bool oneOnly = false;
    for (const char* kind : limited) oneOnly = oneOnly || info.kind == Text(kind);
    const Text first = Text(info.nameBase) + "1";
    if (oneOnly && (perKind[info.kind] > 0 || (first != kSourceName && first != kMultimeterName))) continue;
    long long serial = oneOnly ? 0 : s.PartCounters[info.counter - 1];
    Text next;
    do next = Text(info.nameBase) + ToText(++serial);
    while (names.count(next) > 0 && serial <= INT32_MAX);
    if (serial > INT32_MAX)
      out << kNextName << " placing a " << Quote(info.kind) << " would take a serial past " << INT32_MAX << "\n";
    else if (oneOnly && next != first)
      out << kNextName << " placing a " << Quote(info.kind) << " would name it " << Quote(next) << ", as "
          << Quote(first) << " is in use\n";
  }
  for (const Component& p : parts)
    if (NameBelongsToAnotherKind(p.name, p.kind))
      out << kKeptName << " a part of kind " << Quote(p.kind) << " is named " << Quote(p.name) << "\n";
  // A dual-range meter's post is in use only while a wire or probe is on it, or the wire being
  // drawn starts there.
  for (const Component& p : parts) {
    if ((p.kind != kKindDualAmmeter && p.kind != kKindDualVoltmeter) || p.state == 0) continue;
    const Text plus = p.name + kPlusMark;
    if (IsTerminalWired(plus) || (s.WireDrawing == 1 && s.WireStartTerminal == plus)) continue;
    out << kPost << " " << Quote(p.name) << " keeps post " << p.state << " with nothing on it\n";
  }
  if (s.WireDrawing == 1 && TerminalLabels(parts).count(s.WireStartTerminal) == 0)
    out << kLooseEnd << " the wire being drawn starts at " << Quote(s.WireStartTerminal) << ", no terminal\n";
  const int count = static_cast<int>(parts.size());
  if (s.MultimeterIndex < 0 || s.MultimeterIndex > count ||
      (s.MultimeterIndex > 0 && parts[s.MultimeterIndex - 1].kind != kKindMultimeter) ||
      (s.MultimeterIndex == 0 && perKind[kKindMultimeter] > 0))
    out << kIndex << " MultimeterIndex " << s.MultimeterIndex << " does not point at the multimeter\n";
  if (s.SelectedComponentIndex < 0 || s.SelectedComponentIndex > count)
    out << kIndex << " SelectedComponentIndex " << s.SelectedComponentIndex << " of " << count << " parts\n";
  if (s.SelectedWireIndex < 0 || s.SelectedWireIndex > static_cast<int>(s.Experiment.Wires().size()))
    out << kIndex << " SelectedWireIndex " << s.SelectedWireIndex << "\n";
  return out.str();
}

// Follows the selected wire through one event. While a wire is selected, Before() marks every
// wire of the experiment with its place in `number` (a field the experiment does not use;
// After() puts the old values back); After() says whether SelectedWireIndex still names the wire
// that was selected, or 0. With none selected, any wire selected after is wrong, whichever it
// is, and nothing is marked. Only a select-tool press may select another wire
// (selectionMayChange). Nothing that reads documents may run in between: they carry `number`.
// Marking and unmarking go through the experiment's counting accessor like any change: OwnEdits()
// says how many edits they counted, which are not the program's (see UnsavedMarkWatch).
class SelectedWireWatch {
 public:
  void Before() {
    ProgramState& s = State();
    saved_.clear();
    ownEdits_ = 0;
    const int selected = s.SelectedWireIndex;
    selected_ = selected >= 1 && selected <= static_cast<int>(s.Experiment.Wires().size()) ? selected : 0;
    if (selected_ == 0) return;
    const int64_t edits = s.Experiment.Edits();
    WireList& wires = s.Experiment.EditWires();
    for (size_t i = 0; i < wires.size(); ++i) {
      saved_.push_back(wires[i].number);
      wires[i].number = static_cast<int32_t>(i) + 1;
    }
    ownEdits_ += s.Experiment.Edits() - edits;
  }
  std::string After(bool selectionMayChange) {
    ProgramState& s = State();
    std::ostringstream out;
    const int selected = s.SelectedWireIndex;
    if (!selectionMayChange && selected >= 1 && selected <= static_cast<int>(s.Experiment.Wires().size())) {
      const int was = s.Experiment.Wires()[selected - 1].number;
      if (selected_ == 0) {
        out << kSelection << " SelectedWireIndex " << selected << " names a wire where none was selected\n";
      } else if (was == 0 || was != selected_) {
        out << kSelection << " SelectedWireIndex " << selected << " names ";
        if (was == 0) out << "a new wire";
        else out << "the wire that was " << was;
        out << ", the selected wire was " << selected_ << "\n";
      }
    }
    if (selected_ != 0) {
      const int64_t edits = s.Experiment.Edits();
      for (Wire& w : s.Experiment.EditWires())
        if (w.number >= 1 && w.number <= static_cast<int>(saved_.size())) w.number = saved_[w.number - 1];
      ownEdits_ += s.Experiment.Edits() - edits;
    }
    return out.str();
  }
  // The edits Before() and After() counted themselves.
  int64_t OwnEdits() const { return ownEdits_; }

 private:
  std::vector<int32_t> saved_;
  int selected_ = 0;
  int64_t ownEdits_ = 0;
};

// Follows MainWindow's unsaved mark from event to event; Look() runs after every event, once the
// title is refreshed, while the wires carry their own numbers (not a SelectedWireWatch's). The
// title must mark unsaved changes exactly when the save question would ask (DocumentChanged,
// the whole experiment compared with the saved one), and the experiment's document may differ
// from what it was at the last look only if the program counted an edit in between
// (Experiment.Edits(), less the edits the test's own marking counted: Discount): an edit
// nobody counted leaves the mark stale as soon as it flips it, which this sees whether or not
// it flipped.
class UnsavedMarkWatch {
 public:
  void Reset() {
    edits_ = -1;
    discounted_ = 0;
  }
  // Edits counted by the test's own writes, not by the program.
  void Discount(int64_t edits) { discounted_ += edits; }
  std::string Look() {
    const ProgramState& s = State();
    std::ostringstream out;
    const int window = MainWindow().window;
    if (window != 0 && IsUnitAlive(window)) {
      const bool marked = WindowTitle(window).starts_with("*");
      if (marked != DocumentChanged(kExperimentDocument))
        out << kUnsavedMark << " the title " << (marked ? "marks unsaved changes" : "marks no unsaved change")
            << " but the experiment " << (marked ? "is as saved" : "differs from the saved one") << "\n";
    }
    Text content = UserContent(kExperimentDocument);
    const int64_t edits = s.Experiment.Edits() - discounted_;
    if (edits == edits_ && content != content_)
      out << kUncountedEdit << " the experiment's document changed while no edit was counted\n";
    edits_ = edits;
    content_ = std::move(content);
    return out.str();
  }

 private:
  int64_t edits_ = -1;
  int64_t discounted_ = 0;
  Text content_;
};

// The hand drawing in the program state: finite numbers and good wire ends.
inline std::string BoardFaults() {
  const ProgramState& s = State();
  std::ostringstream out;
  CheckPartsAndWires(s.BoardComponents, s.BoardWires, out);
  return out.str();
}

// Every stored field of two documents, reals by the text a document holds (13 digits).
inline std::string CompareDocuments(const DocumentContents& written, const DocumentContents& read) {
  std::ostringstream out;
  auto num = [&](const char* what, size_t i, double a, double b) {
    if (ToText(a) != ToText(b)) out << kRoundTrip << " part " << i + 1 << " " << what << " " << ToText(a) << " read as " << ToText(b) << "\n";
  };
  auto whole = [&](const char* what, size_t i, long long a, long long b) {
    if (a != b) out << kRoundTrip << " " << what << " " << i + 1 << ": " << a << " read as " << b << "\n";
  };
  auto text = [&](const char* what, size_t i, const Text& a, const Text& b) {
    if (a != b) out << kRoundTrip << " " << what << " " << i + 1 << ": " << Quote(a) << " read as " << Quote(b) << "\n";
  };
  if (written.parts.size() != read.parts.size())
    out << kRoundTrip << " " << written.parts.size() << " parts read as " << read.parts.size() << "\n";
  for (size_t i = 0; i < std::min(written.parts.size(), read.parts.size()); ++i) {
    const Component& a = written.parts[i];
    const Component& b = read.parts[i];
    text("part name", i, a.name, b.name);
    text("part label", i, a.label, b.label);
    text("part kind", i, a.kind, b.kind);
    whole("part state", i, a.state, b.state);
    whole("part state2", i, a.state2, b.state2);
    whole("part x", i, a.x, b.x);
    whole("part y", i, a.y, b.y);
    num("voltage", i, a.voltage, b.voltage);
    num("resistance", i, a.resistance, b.resistance);
    num("ratedCurrent", i, a.ratedCurrent, b.ratedCurrent);
    num("ratedVoltage", i, a.ratedVoltage, b.ratedVoltage);
    num("extraValue", i, a.extraValue, b.extraValue);
    whole("part paramsHidden", i, a.paramsHidden, b.paramsHidden);
    whole("part picture", i, a.picture, b.picture);
    whole("part probePlusX", i, a.probePlusX, b.probePlusX);
    whole("part probePlusY", i, a.probePlusY, b.probePlusY);
    whole("part probeMinusX", i, a.probeMinusX, b.probeMinusX);
    whole("part probeMinusY", i, a.probeMinusY, b.probeMinusY);
  }
  if (written.wires.size() != read.wires.size())
    out << kRoundTrip << " " << written.wires.size() << " wires read as " << read.wires.size() << "\n";
  for (size_t i = 0; i < std::min(written.wires.size(), read.wires.size()); ++i) {
    const Wire& a = written.wires[i];
    const Wire& b = read.wires[i];
    whole("wire number", i, a.number, b.number);
    whole("wire colour", i, a.colour, b.colour);
    text("wire start", i, a.startLabel, b.startLabel);
    text("wire end", i, a.endLabel, b.endLabel);
    whole("wire point count", i, static_cast<long long>(a.points.size()), static_cast<long long>(b.points.size()));
    for (size_t k = 0; k < std::min(a.points.size(), b.points.size()); ++k)
      if (a.points[k].x != b.points[k].x || a.points[k].y != b.points[k].y)
        out << kRoundTrip << " wire " << i + 1 << " point " << k + 1 << "\n";
  }
  whole("junction count", 0, static_cast<long long>(written.junctions.size()), static_cast<long long>(read.junctions.size()));
  for (size_t i = 0; i < std::min(written.junctions.size(), read.junctions.size()); ++i) {
    whole("junction x", i, written.junctions[i].x, read.junctions[i].x);
    whole("junction y", i, written.junctions[i].y, read.junctions[i].y);
  }
  whole("note count", 0, static_cast<long long>(written.notes.size()), static_cast<long long>(read.notes.size()));
  for (size_t i = 0; i < std::min(written.notes.size(), read.notes.size()); ++i) {
    const BoardNote& a = written.notes[i];
    const BoardNote& b = read.notes[i];
    whole("note x", i, a.x, b.x);
    whole("note y", i, a.y, b.y);
    whole("note colour", i, a.colour, b.colour);
    whole("note font size", i, a.font.size, b.font.size);
    text("note font", i, a.font.face, b.font.face);
    text("note text", i, a.text, b.text);
  }
  whole("arrow count", 0, static_cast<long long>(written.arrows.size()), static_cast<long long>(read.arrows.size()));
  for (size_t i = 0; i < std::min(written.arrows.size(), read.arrows.size()); ++i) {
    const BoardArrow& a = written.arrows[i];
    const BoardArrow& b = read.arrows[i];
    const long long fa[] = {a.type, a.colour, a.bladeLength, a.shaftThickness, a.startX, a.startY, a.endX, a.endY};
    const long long fb[] = {b.type, b.colour, b.bladeLength, b.shaftThickness, b.startX, b.startY, b.endX, b.endY};
    for (size_t k = 0; k < std::size(fa); ++k) whole("arrow field", i, fa[k], fb[k]);
  }
  whole("wire counter", 0, written.wireCounter, read.wireCounter);
  return out.str();
}

// The document of the program state through its text and back (the text, not the file: the
// cipher has its own tests), without opening it.
inline std::string TextRoundTripFaults(int kind) {
  const DocumentContents written = CurrentDocument(kind);
  DocumentContents read;
  if (!ReadDocumentText(kind, DocumentText(kind, written), read))
    return std::string(kRefusedOwn) + " the reader refuses the document of the current state\n";
  return CompareDocuments(written, read);
}

// The experiment as a few readable lines, for failure messages.
inline std::string DescribeExperiment() {
  const ProgramState& s = State();
  std::ostringstream out;
  for (const Component& p : s.Experiment.Parts())
    out << "  part " << Quote(p.name) << " kind " << Quote(p.kind) << " state " << p.state << "/" << p.state2
        << " at " << p.x << "," << p.y << "\n";
  for (const Wire& w : s.Experiment.Wires())
    out << "  wire " << Quote(w.startLabel) << " - " << Quote(w.endLabel) << ", " << w.points.size() << " points\n";
  out << "  tool " << Quote(s.CurrentTool) << ", wire drawing " << s.WireDrawing << " from "
      << Quote(s.WireStartTerminal) << " with " << s.WireInProgressPoints.size() << " points\n";
  return out.str();
}

}  // namespace invariants

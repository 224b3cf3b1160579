// Records shared by the analysis and the simplified-diagram generator, and the label and list
// helpers they call. The diagram's rule tables are written against the exact behaviour here:
// argument order, empty texts, duplicates and not-found cases matter.
#pragma once
#include <vector>

#include "model/component.h"

// One node of the circuit: the terminal labels joined together (never empty texts; a label
// may occur twice after rewriting).
struct Net {
  TextList labels;
};

// A reduced group of parts. Record N of a pseudo-part list is the one named "拟组件"N.
struct PseudoPart {
  Text name;
  Text kindMark;  // "-" series, "|" parallel, "#" bridge, others from the diagram generator
  TextList members;
  TextList orientation;
  double resistance = 0.0;  // modes 1 and 2
  double width = 0.0;       // mode 4
  double height = 0.0;      // mode 4
};

// Per part or half: potentials of the "∧" and "∨" ends, current from "∧" to "∨".
struct AnalysisResult {
  Text name;
  double plusPotential = 0.0;
  double minusPotential = 0.0;
  double current = 0.0;
  int32_t origin = 0;  // 0 power-source analysis, 1 ohmmeter analysis
};

// A part the dangling pass took off in diagram mode: its name and the mark of the end that
// still hung in a net, and its size on the diagram grid.
struct DanglingPiece {
  Text label;
  double width = 0.0;
  double height = 0.0;
};

// What an analysis did to the experiment's wires, for whoever runs it to follow: the ohmmeter
// found the power source between its probes and lifted them, and their wires left the list.
struct ProbeLift {
  bool lifted = false;
  WireNumberList removedWires;  // the numbers the wires had, ascending
};

// What an analysis leaves for whoever runs it (AnalyzeCircuit, on the editing side) to do: follow
// the probe lift, and show `hint` in the hint box until the drawing composes the new readings.
// The model shows nothing itself.
struct AnalysisOutcome {
  ProbeLift lift;
  Text hint;  // empty: the last analysis's readings no longer hold
};

using NetList = std::vector<Net>;
using PseudoPartList = std::vector<PseudoPart>;
using AnalysisResultList = std::vector<AnalysisResult>;
using DanglingPieceList = std::vector<DanglingPiece>;

// The label less its last two bytes; a text of fewer than three bytes gives the empty text.
Text StripTerminalSuffix(const Text& label);
// Swaps the final end mark ("∧" <-> "∨"); any other text gives "※§※".
Text OppositeTerminalLabel(const Text& label);
// Holds "○", "●" or "◎" anywhere (stepping over whole characters).
bool IsThreeTerminalLabel(const Text& label);
bool NetHasThreeTerminalLabel(const Net& net);

// Rebuilds the net's labels: each label is replaced by the new text of the first pair whose
// old text equals it (an empty new text drops it; pairs after the first need a non-empty old
// text), or kept. A replaced label is not tried against later pairs.
void ReplaceNetLabels(Net& net, const Text& old1, const Text& new1, const Text& old2 = Text(),
                      const Text& new2 = Text(), const Text& old3 = Text(), const Text& new3 = Text(),
                      const Text& old4 = Text(), const Text& new4 = Text(), const Text& old5 = Text(),
                      const Text& new5 = Text());
// Empties the list, then appends t1, t2, ... stopping before the first empty text.
void SetTextList(TextList& list, const Text& t1 = Text(), const Text& t2 = Text(), const Text& t3 = Text(),
                 const Text& t4 = Text(), const Text& t5 = Text(), const Text& t6 = Text(),
                 const Text& t7 = Text());
// Width (height) of the pseudo part a name refers to ("拟组件"N or "拟电源"N, end mark allowed:
// record N of the list), or 1.0 for a real part. A number that names no record gives 1.0.
double LayoutWidthOf(const Text& name, const PseudoPartList& pseudoParts);
double LayoutHeightOf(const Text& name, const PseudoPartList& pseudoParts);
// b when a - b < -1e-7, else a (a wins ties).
double MaxWithTolerance(double a, double b);
// The distinct part names (labels less their end marks) of all nets, in order of first appearance.
void ListPartNames(const NetList& nets, TextList& names);
// Some element equals the text byte for byte.
bool TextListContains(const TextList& list, const Text& text);

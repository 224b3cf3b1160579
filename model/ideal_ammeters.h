// Current through ideal ammeters and galvanometers and the multimeter on a current range:
// they are mere joins in the solution, so their current is recovered afterwards by summing
// the solved currents at one of their ends.
#pragma once
#include "model/analysis_records.h"
#include "model/component.h"

// One real zero-resistance meter reached by FindBranchCurrent and its current from "∧" to "∨"
// (±91929394959 stands for an infinite current).
struct BranchCurrent {
  Text name;
  double current = 0.0;
};
using BranchCurrentList = std::vector<BranchCurrent>;

// nets: the second net list of BuildCircuitNets (without the meters' joins); not changed.
// Writes readCurrent and inCircuit of the meters reached. An empty result list does nothing.
void AnalyzeIdealAmmeters(const NetList& nets, ComponentList& parts, const AnalysisResultList& results);

// out := a copy of the nets in which every listed name other than `name` is shorted (its two
// labels joined, merged, then dropped).
void ShortPartsInNets(const Text& name, const TextList& names, const NetList& nets, NetList& out);

// Hands the current of a meter or a group of meters down to its real members.
void FindBranchCurrent(const Text& name, double current, const PseudoPartList& pseudoParts, BranchCurrentList& out);

// Nets of the experiment: wires and the zero-resistance groups of parts, merged until no two
// nets share a label. The order of nets and labels is fixed; the passes rely on it.
#pragma once
#include "model/analysis_records.h"
#include "model/component.h"

// Appends [startLabel, endLabel] for every wire whose two ends are both set, in wire order.
// Does not empty the list first.
void BuildNetsFromWires(const WireList& wires, NetList& nets);
// Merges the first pair of nets (I < J) that share a label into net I, J's missing labels
// appended in J's order, and starts over until no pair shares a label.
void MergeNetsSharingLabels(NetList& nets);
// The labels a part's present state joins into one node, in table order; empty when none.
TextList ZeroResistanceGroup(const Component& part);
// Builds the nets of Experiment.Wires() and Experiment.Parts(). With secondSetFlag 1 also a
// second set without the shorts of ideal ammeters, galvanometers and a multimeter on a
// current range; otherwise secondNets stays empty.
void BuildCircuitNets(int secondSetFlag, NetList& secondNets, NetList& nets);

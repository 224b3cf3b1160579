// The reduction passes that turn a net list step by step into one element between two nets,
// and the resistance queries they share. The analysis loop and the simplified-diagram
// generator drive them; each pass orders its searches so that its first match is fixed.
#pragma once
#include "model/analysis_records.h"
#include "model/component.h"
#include "model/nets.h"

// Analysis modes passed to the passes.
inline constexpr int kModePowerSource = 1;   // source "电源1"
inline constexpr int kModeOhmmeter = 2;      // source "多用表1" on an ohm range
inline constexpr int kModeIdealAmmeters = 3; // only ideal meters, pseudo parts (and flagged multimeter)
inline constexpr int kModeDiagram = 4;       // pseudo source "拟电源1"; layout sizes

// Removes from every net the labels of the parts that carry no current in this mode (open
// switch, burnt lamp, ideal voltmeter, blocking diode, multimeter off its ranges, the open
// halves of a double-throw switch). Used in modes 1 to 3.
void RemoveOpenPartLabels(int mode, const ComponentList& parts, NetList& nets);
// Whether the series and parallel passes may take this label's part into a group.
bool IsMergeableInMode(const Text& terminalLabel, int mode, int multimeterFlag);
// Removes every net without labels, keeping the order; true when it removed one.
bool DropEmptyNets(NetList& nets);

// Takes out parts (or halves) whose two ends share a net (modes 1 to 3; mode 4 removes
// nothing). Returns 1 at once when the measured source is shorted (mode 1 "电源1", mode 2
// "多用表1"); sets changed to 1 whenever it removed labels, never back to 0.
int RemoveShortedParts(NetList& nets, int mode, int& changed);

// Each returns 1 when it made at least one pseudo part during the call. The counter is shared
// by all passes of one reduction; each raises it, then appends exactly one record.
int MergeSeriesChains(NetList& nets, int mode, int multimeterFlag, const ComponentList& parts,
                      PseudoPartList& pseudoParts, int& counter);
int MergeParallelGroups(NetList& nets, int mode, int multimeterFlag, const ComponentList& parts,
                        PseudoPartList& pseudoParts, int& counter);
// Modes 1, 2 and 4; the multimeter flag is not consulted.
int ReplaceBridge(NetList& nets, int mode, int multimeterFlag, const ComponentList& parts,
                  PseudoPartList& pseudoParts, int& counter);
// Removes parts hanging by one end (and, in modes 1 to 3, parts with an end alone in a net),
// then empty nets. In mode 4 every removed part is recorded in pieces. The multimeter flag,
// the counter and the list flag are not read.
int RemoveDanglingParts(NetList& nets, int mode, int multimeterFlag, const PseudoPartList& pseudoParts,
                        int& counter, DanglingPieceList& pieces, int listFlag);

// Resistance of a pseudo part (result: its 1-based record position), or of part j or one of
// its halves name+"左"/name+"右" (result: -j); 0 and resistance 0 when the name is unknown.
int ResistanceOfElement(const ComponentList& parts, const PseudoPartList& pseudoParts, const Text& name,
                        double& resistance);
// Equivalent resistance of members (terminal labels) for kind mark "-", "|" or "#"; -1.0 for
// any other mark.
double EquivalentResistance(const ComponentList& parts, const PseudoPartList& pseudoParts,
                            const TextList& members, const Text& kindMark);
// The bridge X-P (r1), P-Y (r2), P-Q (r3), X-Q (r4), Q-Y (r5) with voltage u from X to Y: the
// five branch voltages (first node minus second) and the equivalent resistance.
double SolveBridge(double r1, double r2, double r3, double r4, double r5, double u, double& v1, double& v2,
                   double& v3, double& v4, double& v5);

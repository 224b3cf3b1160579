// The multimeter on an ohm range: its own small source drives a current through what lies
// between its probes; the reduction in ohmmeter mode gives the resistance between them.
#pragma once
#include "model/analysis_records.h"
#include "model/component.h"

// Solves the circuit between the probes on a copy of the nets and writes readResistance and
// inCircuit of the multimeter (found through MultimeterIndex, see ResolveMultimeterIndex).
// results is emptied and receives only origin-1 records. Probes across a network holding the
// power source are lifted 25 pixels and their wires taken out of wires, which the result
// reports; the wire selection is the caller's to follow.
ProbeLift AnalyzeOhmmeterCircuit(const NetList& nets, ComponentList& parts, WireList& wires,
                            AnalysisResultList& results);

// Sets found to 1 when the element is "电源1" or a pseudo part holding it; never back to 0.
void ElementContainsSource(const Text& element, const ComponentList& parts, const PseudoPartList& pseudoParts,
                           int& found);

// EMF and internal resistance of the ohm ranges (dial 2..6); false for any other dial.
bool OhmRangeSource(int dial, double& emf, double& internalResistance);

// The 1-based index of the multimeter: MultimeterIndex when it points at a 多用表 inside the
// list; otherwise (a stale index, e.g. from a document) the first 多用表 of the list; 0 when
// there is none. Nothing is ever read outside the list.
int ResolveMultimeterIndex(const ComponentList& parts);

// Whether some wire of the list has this label at either end.
bool LabelAtWireEnd(const WireList& wires, const Text& label);

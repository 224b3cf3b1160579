// Readings of parts that take no current (ideal voltmeters, the multimeter on a volt range)
// and the diode's decision, from the potentials of the nodes their ends touch.
#pragma once
#include "model/analysis_records.h"
#include "model/component.h"

// groups := the nets, widened so that the two ends of every resistive part without a result
// (no current, so no voltage across it) share one group.
void BuildEquipotentialGroups(const AnalysisResultList& results, const ComponentList& parts, const NetList& nets,
                              NetList& groups);

// Voltmeter mode (diodesOnly 0): writes readVoltage and inCircuit of every ideal voltmeter and
// of the multimeter on a volt range; returns 0. Diode mode (diodesOnly 1): decides every
// diode (conducting when its "∧" end lies more than 1e-7 V above its "∨" end) and returns 1
// when at least one was set conducting.
int UpdateDiodesAndVoltmeters(const NetList& groups, ComponentList& parts, const AnalysisResultList& results,
                              int diodesOnly);

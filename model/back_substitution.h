// The descent from the element left between the source's two nets down through every pseudo
// part to per-part results.
#pragma once
#include "model/analysis_records.h"
#include "model/component.h"

// Appends one result per real part or half inside the element (depth first, members in list
// order): potentials of its two ends and its current from "∧" to "∨".
void BackSubstitute(const ComponentList& parts, const PseudoPartList& pseudoParts, const Text& element,
                    double plusPotential, double minusPotential, int origin, AnalysisResultList& results);

// The same, for an element whose current is already known from outside (the source current,
// or the share its group hands down). The current is used only where the element's resistance
// is zero (a part set to 0 ohms outside the joins), where the potentials alone cannot give it.
void BackSubstituteWithCurrent(const ComponentList& parts, const PseudoPartList& pseudoParts,
                               const Text& element, double plusPotential, double minusPotential, double current,
                               int origin, AnalysisResultList& results);

// Replaces IEEE NaN by 0 and an IEEE infinity by the program's own (91929394959) with its sign,
// in every potential and current of the results, so that no reading, level or potential
// derived from them can carry a non-number.
void SanitizeResults(AnalysisResultList& results);
double SanitizeValue(double value);

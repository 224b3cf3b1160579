// Turning the results of an analysis into what the parts show: lamp levels and burn-out,
// bells, motors, real meters' readings and the in-circuit flag.
#pragma once
#include "model/analysis_records.h"
#include "model/component.h"

// Writes every result into the parts of the same name (all of them, in list order), then
// gives the parts without a result their zero-voltage state. An empty result list touches
// nothing.
void ApplyResultsToComponents(const AnalysisResultList& results, ComponentList& parts);

// Level 0..5 of a lamp rated ratedVoltage with these end potentials; a burnt lamp (state 5)
// stays 5.
int LampBrightnessLevel(double ratedVoltage, double plusPotential, double minusPotential, int state);
// Rings (state 1) when |Va - Vb| >= 2/3 of the rated voltage. index counts from 1.
void SetBellState(int index, ComponentList& parts, double plusPotential, double minusPotential);
// Speed (state 0, 6, 3, 1) and direction (state2 0, 1, 2). index counts from 1.
void SetMotorState(int index, ComponentList& parts, double plusPotential, double minusPotential);

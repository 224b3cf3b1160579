// The circuit analysis: turns the experiment's parts and wires into currents, potentials,
// readings and part states. Every change calls it through AnalyzeCircuit (editor/canvas_editing.h).
#pragma once
#include "model/analysis_records.h"
#include "model/component.h"

// The analysis of Experiment.Parts() and Experiment.Wires(): resets, solves (diode, temperature
// lamp and burn-out re-solutions included) and writes the parts. Beyond the plain rules: the
// ohmmeter runs in a solution only while both probes stand on terminals (a measurement that
// lifted them is not repeated by a re-solution of the same analysis); every diode is reset and
// decided, not only one; the multimeter is found through ResolveMultimeterIndex, so a stale
// MultimeterIndex never reads outside the list. finalResults receives the result list of the
// last solution. AnalysisRunning is left at 1 for the caller to clear. The outcome says whether
// the ohmmeter lifted its probes and which wires went with them, and what the hint box shows
// now: the wire selection, the settings locks and the hint box are the caller's to follow
// (AnalyzeCircuit, on the editing side, does).
AnalysisOutcome RunCircuitAnalysis(AnalysisResultList& finalResults);

// Reduces a copy of the nets between the poles of "电源1" and leaves one origin-0 result per
// solved part, the source's first. Writes AnalysisStatus and, on a short, ShortCircuit; reads
// SourceEmf and SourceInternalResistance. When the internal resistance and the element left
// between the poles add up to zero (within 1e-7; a part set to 0 ohms outside the joins), the
// source is shorted as surely as by a wire: the short-circuit outcome, not a division by zero.
// Results never hold IEEE NaN or infinity (see SanitizeResults).
void SolvePowerCircuit(const NetList& nets, const ComponentList& parts, AnalysisResultList& results);

// The short-circuit outcome: ShortCircuit 1, the status text, and only the source's result
// with the short-circuit current (-EMF/r, or -91929394959 when r is 0).
void SetShortCircuitOutcome(AnalysisResultList& results);

// The status texts of an analysis.
inline constexpr const char* kStatusSolved = "提示：电路畅通。";
inline constexpr const char* kStatusShorted = "错误：电源正负极短接！";
inline constexpr const char* kStatusOpenLoop = "提示：电源没有形成回路。";
inline constexpr const char* kStatusBeyondCapacity =
    "提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。";
inline constexpr const char* kStatusOhmmeterBeyondCapacity =
    "提示：多用表两表笔间电路超出程序目前的运算能力，计划以后升级支持更多的电路运算。";

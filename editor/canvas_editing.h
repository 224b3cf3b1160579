// Mouse editing of the experiment canvas: the press, move, release, right press and
// double-click handlers of DisplayCanvas, and the routines behind them (placing, deleting,
// recolouring, wires, wire ends and vertices, part drags, probes, sliders and clips).
//
// Every drag recomputes its shapes from values taken at the press (PressX/PressY, the press
// snapshots, GrabbedWirePoints, the drag lists) and the total offset since the press; only the
// wire being drawn advances point by point.
#pragma once
#include <vector>

#include "model/component.h"
#include "model/program_state.h"
#include "platform/text.h"

// DisplayCanvas of MainWindow (0 while the window is not loaded).
int DisplayCanvasUnit();

// --- handlers of DisplayCanvas ---
void OnDisplayCanvasLeftPressed(int x, int y);
void OnDisplayCanvasMouseMoved(int x, int y);
void OnDisplayCanvasLeftReleased(int x, int y);
void OnDisplayCanvasRightPressed(int x, int y);
void OnDisplayCanvasDoubleClicked(int x, int y);

// --- analysing ---
// The one entry to the circuit analysis for every change: RunCircuitAnalysis, then what the
// analysis did to the wires followed here (the ohmmeter's lift: the wire selection stays on its
// own wire or goes with it, and the settings locks give back a dual-range meter's post a probe
// held), then RedrawExperiment(1); AnalysisRunning is 0 again at the end.
void AnalyzeCircuit();

// --- placing parts ---
// Message box (information icon, OK, title "提示："), then the select tool.
void ShowInfoThenSelectTool(const Text& message);
// The limit messages of the kinds of which one at most may be placed.
extern const char* const kOneSourceMessage;
extern const char* const kOneTemperatureLampMessage;
extern const char* const kOneMultimeterMessage;
extern const char* const kOneDiodeMessage;

// --- deleting and recolouring ---
// A label without its end mark and without every "左" and "右": the name of its part.
Text TerminalToComponentName(const Text& label);
void DeleteComponentWithWires(int index);
void DeleteWireAt(int x, int y);
void RecolourWireAt(int x, int y);

// --- cancelling ---
void CancelPendingCanvasAction();
void OnMainWindowMouseMoved(int x, int y);
void OnExperimentToolbarMouseMoved(int x, int y);
void OnHintBoxMouseMoved(int x, int y);
void OnToolboxTitleLabelMouseMoved(int x, int y);
void OnToolboxBackLabelMouseMoved(int x, int y);
void OnSelectToolButtonMouseMoved(int x, int y);
void OnDeleteToolButtonMouseMoved(int x, int y);
void OnWireToolButtonMouseMoved(int x, int y);
void OnPartsBoxTitleLabelMouseMoved(int x, int y);
void OnPartsBoxBackLabelMouseMoved(int x, int y);
void OnPowerSourceButtonMouseMoved(int x, int y);
void OnSwitchButtonMouseMoved(int x, int y);
void OnLampButtonMouseMoved(int x, int y);
void OnResistorButtonMouseMoved(int x, int y);
void OnResistanceBoxButtonMouseMoved(int x, int y);
void OnRheostatButtonMouseMoved(int x, int y);
void OnMotorButtonMouseMoved(int x, int y);
void OnGalvanometerButtonMouseMoved(int x, int y);
void OnAmmeterButtonMouseMoved(int x, int y);
void OnVoltmeterButtonMouseMoved(int x, int y);
void OnSettingsGroupMouseMoved(int x, int y);
void OnSettingsTitleLabelMouseMoved(int x, int y);
void OnNameLabelMouseMoved(int x, int y);
void OnCategoryLabelMouseMoved(int x, int y);
void OnVoltageLabelMouseMoved(int x, int y);
void OnContactLabelMouseMoved(int x, int y);
void OnRatedVoltageLabelMouseMoved(int x, int y);
void OnRatedCurrentLabelMouseMoved(int x, int y);
void OnDescriptionTitleLabelMouseMoved(int x, int y);
void OnComponentDescriptionLabelMouseMoved(int x, int y);
void OnResistanceLabelRightReleased(int x, int y);

// --- drawing wires ---
void FinishWireAtTerminal(const Text& endLabel, int x, int y);
void CancelWireDrawing();
void GetWireEndpoints(const std::vector<WirePoint>& points, int& firstX, int& firstY, int& lastX, int& lastY);
bool WireExistsBetween(const Text& a, const Text& b);
// The probe message of the wire tool (title "提示").
extern const char* const kWireOntoProbeMessage;
// The probe message of a dropped wire end (title "提示：").
extern const char* const kWireEndOntoProbeMessage;

// --- grabbing and reshaping wires ---
void GrabWireAt(int x, int y);
void DropPolylinePointsNear(std::vector<WirePoint>& points, int x, int y, int tolerance);
// ⌊d·m/(n−1)⌋ with the platform's rounding down: the proportional share of a drag offset.
// Offsets and shares are 64-bit: a clip brought back from far out moves by more than an int.
long long ProportionalOffset(long long offset, int factor, int divisor);

// --- dragging parts with their wires ---
void CollectPartWires(const Text& partName, std::vector<DragWireEntry>& startMoving,
                      std::vector<DragWireEntry>& endMoving, std::vector<DragWireEntry>& bothMoving);
void CollectWiresAtTerminal(const Text& terminalLabel, std::vector<DragWireEntry>& startMoving,
                            std::vector<DragWireEntry>& endMoving, std::vector<DragWireEntry>& bothMoving);
void ReshapeDraggedWires(long long dx, long long dy);

// --- multimeter probes ---
int HitMultimeterProbe(int multimeterIndex, int x, int y);
void LiftProbeOfWire(int wireIndex, int& plusFlag, int& minusFlag);
void RemoveLiftedProbeWires(int plusFlag, int minusFlag);
void RelayoutProbeLeads(const Text& terminalLabel, long long dx);
inline constexpr const char* kProbePlusLabel = "多用表1∧";
inline constexpr const char* kProbeMinusLabel = "多用表1∨";

// --- sliders, clips and meter posts ---
double PixelToScaleReading(int leftClip, int rightClip);

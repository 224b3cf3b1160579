// The one program state shared by every subsystem: lists, tables and scalars that live from
// start-up to exit. Read and written only on the program's one thread.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "model/component.h"
#include "platform/file_path.h"

using ImageBytes = std::vector<unsigned char>;

// One wire that follows a drag (part drag, test-stand clips, the settings' clip edit).
struct DragWireEntry {
  int32_t wireIndex = 0;  // 1-based into the experiment's wires
  std::vector<WirePoint> savedPoints;
  Text savedStartLabel;
  Text savedEndLabel;
};

// Per rheostat or double-throw switch of a simplified diagram: how its three terminals share
// nets (case 0 to 6; 0 = three different nets) and two flags. Filled by the diagram generator.
struct ThreeTerminalCase {
  Text partName;
  int32_t caseNumber = 0;
  int32_t flagA = 0;
  int32_t flagB = 0;
};

// Board records: the hand-drawing board defines their contents (positions are grid nodes,
// colours 0x00BBGGRR); the hand-drawing documents store every field.
struct NoteFont {
  Text face;
  int32_t size = 0;
};
struct BoardJunction {
  int32_t x = 0;
  int32_t y = 0;
};
struct BoardNote {
  NoteFont font;
  int32_t x = 0;
  int32_t y = 0;
  int32_t colour = 0;
  Text text{};  // may hold line breaks
};
struct BoardArrow {
  int32_t type = 0;
  int32_t colour = 0;
  int32_t bladeLength = 0;
  int32_t shaftThickness = 0;
  int32_t startX = 0;
  int32_t startY = 0;
  int32_t endX = 0;
  int32_t endY = 0;
};

// The black and the red probe lead of the multimeter: point counts and x, y pairs.
struct ProbeLeadShapeSet {
  int32_t blackCount = 0;
  int32_t redCount = 0;
  std::vector<int32_t> blackPoints;
  std::vector<int32_t> redPoints;
};

// The experiment's parts and wires, and the edits counted on them. MainWindow's title compares
// the experiment with the saved one only after an edit was counted (ExperimentChangedMark,
// app/documents.h), so the lists are private: readers get them const, and the one way to a
// writable list is EditParts or EditWires, which count. Take them only to change something: a
// caller that then changes nothing costs a comparison; a hovering pointer must cost none. The
// analysis takes them so (a lamp may burn out, the ohmmeter may lift its probes). The drawing
// and the animation write through the setters below, no edit: each writes only a field the
// document leaves out for the kinds it is written for (UserContent, app/documents.h). The saved
// side, ExperimentAsSaved, changes only in MarkDocumentUnchanged, which sets the mark itself.
class ExperimentLists {
 public:
  ExperimentLists() = default;
  ExperimentLists(const ExperimentLists&) = default;
  ExperimentLists(ExperimentLists&&) noexcept = default;
  // Assigned lists would take the other's count, and the title could take an edited experiment
  // for the saved one: the count grows only through EditParts and EditWires.
  ExperimentLists& operator=(const ExperimentLists&) = delete;
  ExperimentLists& operator=(ExperimentLists&&) = delete;

  const ComponentList& Parts() const { return parts_; }
  const WireList& Wires() const { return wires_; }
  // The lists to change, with an edit counted.
  ComponentList& EditParts() {
    CountEdit();
    return parts_;
  }
  WireList& EditWires() {
    CountEdit();
    return wires_;
  }
  // Edits counted since start-up.
  int64_t Edits() const { return edits_; }

  // What the drawing and the animation rewrite; no edit. index counts from 1; an index outside
  // the list, or a part of a kind the setter is not for, is left as it is.
  // The needle angle (extraValue) of a needle meter or the multimeter, as last drawn.
  void SetNeedleAngle(int index, double radians);
  // The readings (readCurrent, readVoltage) of any part: no document holds them.
  void SetReadings(int index, double current, double voltage);
  // A lamp of either kind drawn unlit (state 0) outside the circuit; a burnt-out lamp (state 5)
  // stays burnt out, as the document keeps it.
  void ShowLampUnlit(int index);
  // A motor's turning: the ticks toward its next frame (voltage) and the frame shown (picture).
  void SetMotorTurn(int index, double ticks, int32_t frame);

 private:
  void CountEdit() { ++edits_; }
  ComponentList parts_;
  WireList wires_;
  int64_t edits_ = 0;
};

struct ProgramState {
  // Experiment model.
  ExperimentLists Experiment;
  std::vector<int32_t> PartCounters = std::vector<int32_t>(17, 0);
  int32_t SelectedComponentIndex = 0;
  int32_t MultimeterIndex = 0;
  int32_t TemperatureLampPresent = 0;

  // Analysis.
  int32_t AnalysisRunning = 0;
  Text AnalysisStatus;
  int32_t ShortCircuit = 0;
  double SourceEmf = 0.0;
  double SourceInternalResistance = 0.0;
  Text CircuitHintText;

  // Experiment canvas gestures.
  Text CurrentTool;
  int32_t ToolboxPage = 0;
  int32_t SelectButtonHeld = 0;
  int32_t PickedProbe = 0;
  int32_t WireDrawing = 0;
  Text WireStartTerminal;
  std::vector<WirePoint> WireInProgressPoints;
  int32_t ComponentDragging = 0;
  int32_t WireEndDragging = 0;
  int32_t GrabbedWireVertex = 0;
  int32_t WireVertexMoved = 0;
  int32_t SelectedWireIndex = 0;
  std::vector<WirePoint> GrabbedWirePoints;
  int32_t DragWiresPending = 0;
  std::vector<DragWireEntry> DragWiresStartMoving;
  std::vector<DragWireEntry> DragWiresEndMoving;
  std::vector<DragWireEntry> DragWiresBothMoving;
  int32_t RheostatSliderDragging = 0;
  int32_t TestStandLeftClipDragging = 0;
  int32_t TestStandRightClipDragging = 0;
  int32_t PressX = 0;
  int32_t PressY = 0;
  int32_t DragStartValue = 0;
  int32_t DragOffsetX = 0;
  int32_t DragOffsetY = 0;
  ComponentList PressPartsSnapshot;
  WireList PressWiresSnapshot;

  // Settings, hints and layout.
  int32_t WireColour = 0;
  int32_t WireThickness = 0;
  int32_t ShowPartLabels = 0;
  int32_t ShortHintTextOnly = 0;
  int32_t ManualZeroing = 0;
  int32_t SettingsFailureReported = 0;  // settings not read or not written: told once a run
  int32_t CircuitHintsHidden = 0;
  Text DefaultPlacementHint;
  int32_t LayoutHeightOffset = 0;
  int32_t RaiseBoardRequest = 0;
  int32_t BellSoundPlaying = 0;

  // Instrument windows.
  int32_t CloseUp1Open = 0;
  int32_t CloseUp2Open = 0;
  Text CloseUp1Meter;
  Text CloseUp2Meter;
  int32_t LastCloseUpPanel = 0;
  int32_t CloseUp1ScrewHover = 0;
  int32_t CloseUp2ScrewHover = 0;
  int32_t MultimeterWindowOpen = 0;
  int32_t PanelDialPosition = 0;
  int32_t PanelScrewFrame = 0;
  double PanelZeroAngle = 0.0;
  double PanelOhmAdjust = 0.0;
  int32_t PanelOhmKnobHover = 0;
  int32_t PanelOhmKnobHoverUpper = 0;
  int32_t PanelScrewHover = 0;
  int32_t PanelScrewHoverUpper = 0;
  int32_t PanelDialHover = 0;
  int32_t PanelDialHoverUpper = 0;
  int32_t ResistanceBoxWindowOpen = 0;
  Text ResistanceBoxWindowPart;
  int32_t ResistanceBoxKnobsDrawn = 0;
  std::array<int32_t, 5> ResistanceBoxKnobDigits{};  // 小数钮, 个位钮, 十位钮, 百位钮, 千位钮
  Text ResistanceBoxPressedKnob;
  int32_t ResistanceBoxPressedDigit = 0;

  // Pictures (platform handles, 0 = none) and picture-file bytes.
  std::vector<Text> ToolboxKindNames = std::vector<Text>(17);
  std::vector<ImageBytes> ToolboxCaptionPictures = std::vector<ImageBytes>(17);
  // Page arrows of PartsBoxPageToggle: 1 pointing down (page 0), 2 pointing up (page 3).
  std::vector<ImageBytes> PageArrowPictures = std::vector<ImageBytes>(2);
  std::vector<int32_t> ComponentPictures = std::vector<int32_t>(66, 0);
  std::vector<int32_t> MeterScrewPictures = std::vector<int32_t>(10, 0);
  std::vector<int32_t> CloseUpScrewPictures = std::vector<int32_t>(10, 0);
  std::vector<int32_t> MultimeterDialPictures = std::vector<int32_t>(20, 0);
  std::vector<int32_t> MultimeterScrewPictures = std::vector<int32_t>(10, 0);
  std::vector<int32_t> PanelScrewPictures = std::vector<int32_t>(10, 0);
  std::vector<int32_t> PanelDialPictures = std::vector<int32_t>(20, 0);
  std::vector<ImageBytes> PanelDialImages = std::vector<ImageBytes>(20);
  std::vector<ImageBytes> PanelScrewImages = std::vector<ImageBytes>(10);
  std::vector<int32_t> BoxDigitPictures = std::vector<int32_t>(10, 0);
  std::vector<ImageBytes> BoxDigitImages = std::vector<ImageBytes>(10);
  int32_t ManualZeroMarker = 0;
  int32_t FlamePicture = 0;
  int32_t MultimeterPanelBackground = 0;
  std::array<int32_t, 3> CloseUpFacePictures{};  // galvanometer, dual ammeter, dual voltmeter
  std::array<int32_t, 2> ScrewHoverPictures{};
  std::array<int32_t, 2> ProbePictures{};  // black probe, red probe
  ProbeLeadShapeSet ProbeLeadShapes;
  double DegreesToRadians = 0.0;

  // Members of the other subsystems.
  FilePath RunDirectory;  // the file system's bytes
  // The folder of the user's alone made for the help page in the system's temporary folder this
  // run, when no other place could take it (app/help_about.h); empty until then.
  FilePath HelpTemporaryFolder;
  Text BoardElementHelpText;
  Text ParameterEditMode;
  Text BoardCurrentTool;
  // The experiment and the hand drawing as they were last saved, opened or started, as the
  // documents compare them to ask before unsaved work is dropped (app/documents.h).
  Text ExperimentAsSaved;
  Text BoardAsSaved;
  // Whether the experiment differed from ExperimentAsSaved when MainWindow's title last asked
  // (ExperimentChangedMark, app/documents.h), and Experiment.Edits() then; -1: not asked since
  // start-up.
  int32_t ExperimentChangedAtMark = 0;
  int64_t ExperimentEditsAtMark = -1;
  // The file the experiment was last opened from or saved to; empty for a new experiment.
  FilePath ExperimentFile;
  ComponentList BoardComponents;
  WireList BoardWires;
  std::vector<BoardJunction> BoardJunctions;
  std::vector<BoardNote> BoardNotes;
  std::vector<BoardArrow> BoardArrows;
  Wire BoardWireInProgress = Wire{0, {WirePoint{}}, 0, Text(), Text()};
  WirePoint BoardWireLastPoint;
  BoardNote PendingBoardNote = BoardNote{NoteFont{"宋体", 9}};
  std::vector<int32_t> BoardPartCounters = std::vector<int32_t>(15, 0);
  std::vector<int32_t> BoardElementPictures;
  std::vector<Text> BoardToolboxKindNames;
  std::vector<ImageBytes> BoardToolboxCaptionPictures;
  std::vector<ThreeTerminalCase> DiagramPartCases;
  ImageBytes DiagramPicture;
  std::array<int32_t, 59> DiagramSymbolPictures{};
  int32_t LayoutWidthOffset = 0;
  int32_t SelectedBoardElement = 0;
  int32_t BoardGridRows = 0;
  int32_t BoardGridColumns = 0;
  int32_t BoardGridMargin = 0;
  int32_t BoardCellWidth = 0;
  int32_t BoardCellHeight = 0;
  int32_t BoardOriginX = 0;
  int32_t BoardOriginY = 0;
  int32_t BoardPanX = 0;
  int32_t BoardPanY = 0;
  int32_t BoardGrabOriginX = 0;
  int32_t BoardGrabOriginY = 0;
  int32_t BoardPressX = 0;
  int32_t BoardPressY = 0;
  int32_t BoardDragX = 0;
  int32_t BoardDragY = 0;
  int32_t GrabbedBoardElement = 0;
  int32_t GrabbedBoardArrow = 0;
  int32_t GrabbedBoardNote = 0;
  int32_t ArrowType = 0;
  int32_t ArrowColour = 0;
  int32_t ArrowBladeLength = 0;
  int32_t ArrowShaftThickness = 0;
  int32_t ArrowEndX = 0;
  int32_t ArrowEndY = 0;
  int32_t BoardWireCounter = 0;
  int32_t BoardToolboxPage = 0;
  int32_t NoteCharWidth = 0;
  int32_t NoteLineHeight = 0;
  int32_t NoteEditWidth = 0;
  int32_t NoteEditHeight = 0;
  int32_t NoteEditLineCount = 0;
  int32_t DiagramSource = 0;
  int32_t DiagramCellWidth = 0;
  int32_t DiagramCellHeight = 0;
  int32_t BoardGridVisible = 0;
  int32_t BoardElementDragging = 0;
  int32_t BoardArrowDragging = 0;
  int32_t BoardNoteDragging = 0;
  int32_t ArrowRubberBand = 0;
  int32_t BoardShowNames = 0;
  int32_t BoardNameInCircle = 0;
  int32_t BoardShowPolarity = 0;
  int32_t BoardWireDrawing = 0;
  int32_t BoardButtonHeld = 0;
  int32_t BoardPanning = 0;
  int32_t BoardDragPrepared = 0;
  int32_t DiagramWindowOpen = 0;
  int32_t DiagramSourcePlusSide = 0;
  int32_t DiagramWindowMinimised = 0;
};

// The one instance.
ProgramState& State();

// Creates every member with its declared size and starting value (what start-up makes), in
// the place of the old state, so that State() stays the same object. Called once at start-up
// before MainWindow loads; tests call it to start afresh.
void InitGlobals();
inline void ResetProgramState() { InitGlobals(); }
// Releases every list, text and table; registered for exit.
void ReleaseGlobals();

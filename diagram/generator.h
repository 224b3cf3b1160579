// The simplified-diagram generator: from the experiment's (or the board's) parts and wires to
// one pseudo source "拟电源1" with one element between its poles, the floating pieces that
// dropped out on the way, and the drawing of all of it on the diagram canvas.
//
// The reduction, in order:
//  1. Nets from the wires (BuildNetsFromWires), merged (MergeNetsSharingLabels).
//  2. The halves of rheostats and double-throw switches are folded to three ends: "左∧" -> "○",
//     "左∨" and "右∧" -> "◎", "右∨" -> "●"; nets that now share a label are merged and a label
//     repeated inside one net is kept once.
//  3. Each such part gets its ThreeTerminalCase from how its ends share nets. Only a part with
//     its three ends in three different nets stays three-ended (case 0); every other part
//     becomes a two-ended element whose "∧" end is drawn on the left of its symbol:
//       case 1  ○ and ● wired into one net, ◎ there too or free (shorted): "∧" = ○, "∨" = ●
//       case 2  ◎ shares a net with one outer end, the other outer end elsewhere: "∧" = the
//               joined pair, "∨" = the lone outer end; flagA 1 when ○ is the joined one
//       case 3  ○ and ● share a net, ◎ elsewhere: "∧" = ○●, "∨" = ◎
//       case 4  ◎ free, ○ and ● wired apart: "∧" = ○, "∨" = ●; flagA 1 (○ on the left);
//               also a part wired at ○ or ● alone (then flagA 1 for ○, 0 for ●)
//       case 5  one outer end free, ◎ and the other wired apart: "∧" = ◎, "∨" = the wired outer
//               end; flagB 1 when that is ○; also a part wired at ◎ alone
//       case 6  one outer end free, ◎ and the other in one net (shorted): as case 5
//     These are the end arrangements the symbol pictures of each case show. An end counts as
//     free when it is in no net or alone in its net (a wire from one end of the slider rod to
//     the other leaves "◎" alone): such an end joins the part to nothing.
//  4. Only the nets that the source "电源1" reaches through parts are kept; when they hold no
//     label of another part the generator refuses (no part connected).
//  5. The source's labels become "拟电源1∧" / "拟电源1∨" (record 1, kind "*"), and a switch
//     wired alone to a pole (its pole net holds just the two labels, its other end is wired) is
//     folded into the source's row: at "∧" entered from its far end, at "∨" from its pole end.
//  6. The loop, in the order of the analysis's reduction loop, each pass in diagram mode:
//     first the parts step 3 left three-ended are classified again as step 3 does (a pass
//     that took away the only part at one of their ends leaves that end alone, so free), and
//     each that is no longer case 0 gets its new case and is folded to two ends in the working
//     nets and in the piece nets; then shorted parts ("@", a two-ended element whose both ends
//     share a net; it keeps only its "∧" end in the nets and so hangs there), series chains,
//     parallel groups, the single and then the pair three-terminal rule tables (every cycle),
//     the bridge only in a cycle that changed nothing so far, and dangling parts (recorded as
//     floating pieces) only when the bridge changed nothing either. A cycle that changed nothing ends the loop. Three-ended
//     pseudo parts of the pair table keep their three ends: they have no case record.
//  7. More than two non-empty nets left: refusal (too complex to draw).
//
// The drawing (cells of 96 by 56 pixels): the element between the poles is the first other
// label in the net of the pole on the left ("拟电源1∧" for "左侧", "拟电源1∨" for "右侧"); it is
// drawn at (30, 30) over D - 60 pixels, D = 96 x the wider of it and the source's row, plus 60,
// and the source's row 20 pixels below it, joined by the two return lines at x = 30 and
// x = D - 30. When both poles share a net, a pole hangs alone, or nothing else is left, the
// source's row is drawn alone at (30, 30) (with a closing wire 14 pixels under it when the
// poles share a net, else with black end dots for the piece numbers). The floating pieces
// follow under the caption, one row each at x = 40, numbered at the left margin. The window
// is sized to the canvas plus its frame and controls, never smaller than its form (447 x 381),
// so the controls keep their places.
#pragma once
#include <vector>

#include "model/analysis_records.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/canvas.h"

// Texts and titles of the two refusals.
inline constexpr const char* kNoPartAtSourceText = "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";
inline constexpr const char* kNoPartAtSourceTitle = "提示：";
inline constexpr const char* kTooComplexText = "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";
inline constexpr const char* kTooComplexTitle = "提示";
// Written above the floating pieces.
inline constexpr const char* kFloatingPiecesCaption = "相关编号游离电路：";

enum class DiagramOutcome { Drawable, NoPartAtSource, TooComplex };

// What the reduction leaves for the drawing.
struct DiagramReduction {
  DiagramOutcome outcome = DiagramOutcome::NoPartAtSource;
  ComponentList parts;                  // the copy of the part records
  NetList pieceNets;                    // nets after steps 1 to 4 (and the loop's re-folded
                                        // parts): real labels, where pieces hang
  NetList nets;                         // the non-empty nets the loop left
  PseudoPartList pseudoParts;           // record 1 is "拟电源1"
  DanglingPieceList pieces;             // floating pieces in the order they dropped out
  std::vector<ThreeTerminalCase> cases;  // one per rheostat and double-throw switch in the nets,
                                         // as last classified
};

// Steps 1 to 7 on copies of the given lists.
DiagramReduction ReduceForDiagram(const ComponentList& parts, const WireList& wires);

// For each floating piece in order, the first net holding the real label at the piece's end
// (ResolvePseudoPartEnd). A piece that hangs at no net gets an empty net, so that net i always
// belongs to piece i and the numbers drawn at the parts stay right.
NetList CollectFloatingNets(const TextList& pieceLabels, const NetList& nets, const PseudoPartList& pseudoParts);

// Placement of the drawing: the diagram width D, the canvas size it needs, and the element
// drawn between the poles (empty when the source is drawn alone).
struct DiagramPlacement {
  int diagramWidth = 0;
  int canvasWidth = 0;
  int canvasHeight = 0;
  Text mainLabel;
  int mainHeight = 0;         // pixels
  bool sourceAlone = false;
  bool polesJoined = false;   // the source alone with both poles in one net: closing wire
  std::vector<int> pieceTops;  // top of each floating piece's row
};
DiagramPlacement PlaceDiagram(const DiagramReduction& reduction, int plusSide, int cellWidth, int cellHeight);

// Draws the diagram onto DiagramDrawingCanvas() (cleared first): the main element and the
// source's row with the return lines, or the source alone, then the floating pieces.
void DrawSimplifiedDiagram(const DiagramReduction& reduction, const DiagramPlacement& placement, int cellWidth,
                           int cellHeight);

// The generator as the diagram window calls it: source 1 experiment, 2 hand-drawing board.
// Returns 0 after drawing (window sized to fit, DiagramPicture taken, window visible), 1 after
// a refusal (message shown, window closed once the running event ends). Rebuilds
// DiagramPartCases on every run.
int GenerateSimplifiedDiagram(int source);

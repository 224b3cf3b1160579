#include "diagram/generator.h"

#include <algorithm>

#include "diagram/diagram_helpers.h"
#include "diagram/diagram_window.h"
#include "diagram/end_resolver.h"
#include "diagram/renderer.h"
#include "diagram/rules/three_terminal_passes.h"
#include "model/nets.h"
#include "model/reduction.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/units.h"

namespace {

const Text kSourcePlus = Text(kSourceName) + kPlusMark;
const Text kSourceMinus = Text(kSourceName) + kMinusMark;
const Text kPseudoPlus = Text(kPseudoSourceName) + kPlusMark;
const Text kPseudoMinus = Text(kPseudoSourceName) + kMinusMark;

// Left and top margin of the drawing, gap above the source's row, left edge of the pieces.
constexpr int kMargin = 30;
constexpr int kRowGap = 20;
constexpr int kPieceLeft = 40;
// The form's own size: the window never shrinks below it, so its controls keep their places.
constexpr int kFormWidth = 447;
constexpr int kFormHeight = 381;
// Window size minus canvas size (the size handler's allowance).
constexpr int kCanvasAllowanceWidth = 15;
constexpr int kCanvasAllowanceHeight = 77;

void DropRepeatedLabels(Net& net) {
  TextList kept;
  for (const Text& label : net.labels)
    if (!TextListContains(kept, label)) kept.push_back(label);
  net.labels = std::move(kept);
}

// "左∧" -> "○", "左∨" and "右∧" -> "◎", "右∨" -> "●".
void FoldHalves(NetList& nets) {
  const Text leftPlus = Text(kLeftHalf) + kPlusMark, leftMinus = Text(kLeftHalf) + kMinusMark;
  const Text rightPlus = Text(kRightHalf) + kPlusMark, rightMinus = Text(kRightHalf) + kMinusMark;
  bool folded = false;
  for (Net& net : nets) {
    for (Text& label : net.labels) {
      if (TextLength(label) < 4) continue;
      const Text tail = TextRight(label, 4);
      const Text part = TextLeft(label, TextLength(label) - 4);
      if (tail == leftPlus) label = part + kMarkLeftEnd;
      else if (tail == leftMinus || tail == rightPlus) label = part + kMarkMiddle;
      else if (tail == rightMinus) label = part + kMarkRightEnd;
      else continue;
      folded = true;
    }
  }
  if (!folded) return;
  MergeNetsSharingLabels(nets);
  for (Net& net : nets) DropRepeatedLabels(net);
}

// 1-based position of the first net holding the label, 0 for none.
int NetOf(const NetList& nets, const Text& label) {
  for (size_t i = 0; i < nets.size(); ++i)
    if (TextListContains(nets[i].labels, label)) return static_cast<int>(i) + 1;
  return 0;
}

// As NetOf, but an end whose net holds nothing besides it counts as free: it joins the part to
// nothing. Such ends are left when a pass takes away the only other part at them, or by a wire
// between the two ends of the slider rod (both fold to "◎").
int WiredNetOf(const NetList& nets, const Text& label) {
  const int at = NetOf(nets, label);
  if (at == 0) return 0;
  for (const Text& other : nets[at - 1].labels)
    if (other != label) return at;
  return 0;
}

// The case of one three-ended part from how its ends share nets (see generator.h, step 3), and
// what each of its ends becomes: the two-ended label, or empty when the end is dropped.
ThreeTerminalCase ClassifyThreeTerminalPart(const NetList& nets, const Text& name, Text& newLeft, Text& newMiddle,
                                            Text& newRight) {
  const Text plus = name + kPlusMark, minus = name + kMinusMark;
  const int a = WiredNetOf(nets, name + kMarkLeftEnd);
  const int b = WiredNetOf(nets, name + kMarkMiddle);
  const int c = WiredNetOf(nets, name + kMarkRightEnd);
  ThreeTerminalCase record;
  record.partName = name;
  newLeft.clear(), newMiddle.clear(), newRight.clear();
  if (a && b && c && a != b && b != c && a != c) {
    record.caseNumber = 0;
  } else if (a && c && a == c && (!b || b == a)) {
    record.caseNumber = 1;
    newLeft = plus, newRight = minus;
  } else if (a && b && c && a == c) {
    record.caseNumber = 3;
    newLeft = plus, newMiddle = minus;
  } else if (a && b && c && a == b) {
    record.caseNumber = 2, record.flagA = 1;
    newLeft = plus, newRight = minus;
  } else if (a && b && c && b == c) {
    record.caseNumber = 2, record.flagA = 0;
    newRight = plus, newLeft = minus;
  } else if (!b && (a || c)) {
    record.caseNumber = 4, record.flagA = a ? 1 : 0;
    if (a) newLeft = plus, newRight = minus;
    else newRight = plus;
  } else if (b && (a || c)) {
    record.caseNumber = a ? (a == b ? 6 : 5) : (c == b ? 6 : 5);
    record.flagB = a ? 1 : 0;
    newMiddle = plus;
    (a ? newLeft : newRight) = minus;
  } else {
    record.caseNumber = 5, record.flagB = 0;
    newMiddle = plus;
  }
  return record;
}

void FoldThreeTerminalPart(NetList& nets, const Text& name, const Text& newLeft, const Text& newMiddle,
                           const Text& newRight) {
  for (Net& net : nets)
    ReplaceNetLabels(net, name + kMarkLeftEnd, newLeft, name + kMarkMiddle, newMiddle, name + kMarkRightEnd, newRight);
}

// Step 3 of the reduction (see generator.h): the case of each three-ended part, and the
// two-ended labels of every part that is not case 0.
std::vector<ThreeTerminalCase> ClassifyThreeTerminalParts(NetList& nets) {
  TextList names;
  ListThreeTerminalParts(nets, names);
  std::vector<ThreeTerminalCase> cases;
  for (const Text& name : names) {
    Text newLeft, newMiddle, newRight;
    cases.push_back(ClassifyThreeTerminalPart(nets, name, newLeft, newMiddle, newRight));
    if (cases.back().caseNumber != 0) FoldThreeTerminalPart(nets, name, newLeft, newMiddle, newRight);
  }
  return cases;
}

// The loop's pass for the parts step 3 left three-ended: once a pass has taken away what was
// wired at one of their ends, the part is classified again as step 3 would, and folded to two
// ends in both the working nets and the piece nets (so floating-piece marks find its new
// labels). Its case record is updated; three-ended pseudo parts have none and stay as they
// are. 1 when it folded a part.
int ReclassifyThreeTerminalParts(NetList& nets, NetList& pieceNets, std::vector<ThreeTerminalCase>& cases) {
  TextList names;
  ListThreeTerminalParts(nets, names);
  int result = 0;
  for (const Text& name : names) {
    auto record = std::find_if(cases.begin(), cases.end(),
                               [&name](const ThreeTerminalCase& c) { return c.partName == name; });
    if (record == cases.end() || record->caseNumber != 0) continue;
    Text newLeft, newMiddle, newRight;
    const ThreeTerminalCase now = ClassifyThreeTerminalPart(nets, name, newLeft, newMiddle, newRight);
    if (now.caseNumber == 0) continue;
    *record = now;
    FoldThreeTerminalPart(nets, name, newLeft, newMiddle, newRight);
    FoldThreeTerminalPart(pieceNets, name, newLeft, newMiddle, newRight);
    result = 1;
  }
  if (result) DropEmptyNets(nets);
  return result;
}

// Keeps the nets that the source reaches through parts (in their order); false when the
// source is in no net or reaches no other part.
bool KeepNetsAtSource(NetList& nets) {
  std::vector<bool> reached(nets.size(), false);
  TextList partsSeen;
  std::vector<size_t> queue;
  for (size_t i = 0; i < nets.size(); ++i)
    if (TextListContains(nets[i].labels, kSourcePlus) || TextListContains(nets[i].labels, kSourceMinus)) {
      reached[i] = true;
      queue.push_back(i);
    }
  bool otherPart = false;
  while (!queue.empty()) {
    const size_t i = queue.back();
    queue.pop_back();
    for (const Text& label : nets[i].labels) {
      const Text part = StripTerminalSuffix(label);
      if (part != kSourceName) otherPart = true;
      if (TextListContains(partsSeen, part)) continue;
      partsSeen.push_back(part);
      for (size_t j = 0; j < nets.size(); ++j) {
        if (reached[j]) continue;
        for (const Text& other : nets[j].labels)
          if (StripTerminalSuffix(other) == part) {
            reached[j] = true;
            queue.push_back(j);
            break;
          }
      }
    }
  }
  if (!otherPart) return false;
  NetList kept;
  for (size_t i = 0; i < nets.size(); ++i)
    if (reached[i]) kept.push_back(nets[i]);
  nets = std::move(kept);
  return true;
}

bool IsSwitchLabel(const Text& label, const ComponentList& parts) {
  const Text end = TextRight(label, 2);
  if (end != kPlusMark && end != kMinusMark) return false;
  const Text name = StripTerminalSuffix(label);
  for (const Component& part : parts)
    if (part.name == name) return part.kind == kKindSwitch;
  return false;
}

// The switch wired alone to a pole: the other label of the pole's net when that net holds
// exactly the two and the switch's other end is wired; else the empty text.
Text SwitchAtPole(const NetList& nets, const Text& pole, const ComponentList& parts) {
  for (const Net& net : nets) {
    if (!TextListContains(net.labels, pole)) continue;
    if (net.labels.size() != 2) return Text();
    const Text other = OtherOfPair(pole, net.labels);
    if (!IsSwitchLabel(other, parts) || NetOf(nets, OppositeTerminalLabel(other)) == 0) return Text();
    return other;
  }
  return Text();
}

// Step 5: record 1 "拟电源1" with the switches folded at its poles.
PseudoPart EnterPseudoSource(NetList& nets, const ComponentList& parts) {
  for (Net& net : nets) ReplaceNetLabels(net, kSourcePlus, kPseudoPlus, kSourceMinus, kPseudoMinus);
  Text atPlus, atMinus;
  const Text plusSwitch = SwitchAtPole(nets, kPseudoPlus, parts);
  if (!plusSwitch.empty()) {
    atPlus = OppositeTerminalLabel(plusSwitch);
    for (Net& net : nets) ReplaceNetLabels(net, kPseudoPlus, Text(), plusSwitch, Text(), atPlus, kPseudoPlus);
  }
  const Text minusSwitch = SwitchAtPole(nets, kPseudoMinus, parts);
  if (!minusSwitch.empty() && StripTerminalSuffix(minusSwitch) != StripTerminalSuffix(plusSwitch)) {
    atMinus = minusSwitch;
    const Text far = OppositeTerminalLabel(minusSwitch);
    for (Net& net : nets) ReplaceNetLabels(net, kPseudoMinus, Text(), minusSwitch, Text(), far, kPseudoMinus);
  }
  PseudoPart source;
  source.name = kPseudoSourceName;
  source.kindMark = "*";
  source.members = {atPlus, kSourcePlus, atMinus};
  source.width = 1.0 + (atPlus.empty() ? 0 : 1) + (atMinus.empty() ? 0 : 1);
  source.height = 1.0;
  return source;
}

// Shorted elements: a two-ended part or pseudo part with both ends in one net becomes an "@"
// element that keeps only its "∧" end in the nets (so it hangs and drops out as a floating
// piece). 1 when it made one.
int MarkShortedParts(NetList& nets, PseudoPartList& pseudoParts, int& counter) {
  int result = 0;
  for (;;) {
    Text shorted;
    for (const Net& net : nets) {
      for (const Text& label : net.labels) {
        if (TextRight(label, 2) != kPlusMark) continue;
        if (StripTerminalSuffix(label) == kPseudoSourceName) continue;
        if (TextListContains(net.labels, OppositeTerminalLabel(label))) {
          shorted = label;
          break;
        }
      }
      if (!shorted.empty()) break;
    }
    if (shorted.empty()) return result;
    const Text name = StripTerminalSuffix(shorted);
    ++counter;
    PseudoPart record;
    record.name = Text(kPseudoPartPrefix) + ToText(counter);
    record.kindMark = "@";
    record.members = {shorted};
    record.width = LayoutWidthOf(name, pseudoParts) + 0.25;
    record.height = LayoutHeightOf(name, pseudoParts) + 0.125;
    pseudoParts.push_back(record);
    for (Net& net : nets) ReplaceNetLabels(net, shorted, record.name + kPlusMark, name + kMinusMark, Text());
    result = 1;
  }
}

int CellOr(int value, int fallback) { return value > 0 ? value : fallback; }

}  // namespace

DiagramReduction ReduceForDiagram(const ComponentList& parts, const WireList& wires) {
  DiagramReduction r;
  r.parts = parts;
  NetList nets;
  BuildNetsFromWires(wires, nets);
  MergeNetsSharingLabels(nets);
  FoldHalves(nets);
  r.cases = ClassifyThreeTerminalParts(nets);
  if (!KeepNetsAtSource(nets)) {
    r.outcome = DiagramOutcome::NoPartAtSource;
    return r;
  }
  r.pieceNets = nets;
  r.pseudoParts.push_back(EnterPseudoSource(nets, r.parts));
  int counter = 1;
  for (;;) {
    int changed = 0;
    if (ReclassifyThreeTerminalParts(nets, r.pieceNets, r.cases)) changed = 1;
    if (MarkShortedParts(nets, r.pseudoParts, counter)) changed = 1;
    if (MergeSeriesChains(nets, kModeDiagram, 0, r.parts, r.pseudoParts, counter)) changed = 1;
    if (MergeParallelGroups(nets, kModeDiagram, 0, r.parts, r.pseudoParts, counter)) changed = 1;
    if (ReduceSingleThreeTerminal(nets, r.pseudoParts, counter)) changed = 1;
    if (ReduceThreeTerminalPair(nets, r.pseudoParts, counter)) changed = 1;
    if (!changed && ReplaceBridge(nets, kModeDiagram, 0, r.parts, r.pseudoParts, counter)) changed = 1;
    if (!changed && RemoveDanglingParts(nets, kModeDiagram, 0, r.pseudoParts, counter, r.pieces, 1)) changed = 1;
    if (!changed) break;
  }
  DropEmptyNets(nets);
  r.nets = std::move(nets);
  r.outcome = r.nets.size() > 2 ? DiagramOutcome::TooComplex : DiagramOutcome::Drawable;
  return r;
}

NetList CollectFloatingNets(const TextList& pieceLabels, const NetList& nets, const PseudoPartList& pseudoParts) {
  NetList result;
  for (const Text& piece : pieceLabels) {
    const Text end = ResolvePseudoPartEnd(piece, pseudoParts);
    const int at = end.empty() ? 0 : NetOf(nets, end);
    result.push_back(at ? nets[at - 1] : Net{});
  }
  return result;
}

DiagramPlacement PlaceDiagram(const DiagramReduction& reduction, int plusSide, int cellWidth, int cellHeight) {
  DiagramPlacement p;
  const NetList& nets = reduction.nets;
  const int plusNet = NetOf(nets, kPseudoPlus);
  const int minusNet = NetOf(nets, kPseudoMinus);
  p.polesJoined = plusNet != 0 && plusNet == minusNet;
  if (!p.polesJoined && !IsSourcePoleOpen(nets)) {
    const Text& pole = plusSide == 1 ? kPseudoMinus : kPseudoPlus;
    const int at = plusSide == 1 ? minusNet : plusNet;
    if (at)
      for (const Text& label : nets[at - 1].labels)
        if (label != pole) {
          p.mainLabel = label;
          break;
        }
  }
  p.sourceAlone = p.mainLabel.empty();
  const double sourceWidth = reduction.pseudoParts.empty() ? 1.0 : reduction.pseudoParts.front().width;
  double width = sourceWidth;
  int bottom;  // of the main drawing
  if (p.sourceAlone) {
    bottom = kMargin + cellHeight + (p.polesJoined ? 14 : 0);
  } else {
    const Text name = StripTerminalSuffix(p.mainLabel);
    width = MaxWithTolerance(LayoutWidthOf(name, reduction.pseudoParts), sourceWidth);
    p.mainHeight = ToInt(LayoutHeightOf(name, reduction.pseudoParts) * cellHeight);
    bottom = kMargin + p.mainHeight + kRowGap + cellHeight;
  }
  p.diagramWidth = ToInt(width * cellWidth) + 2 * kMargin;
  p.canvasWidth = p.diagramWidth;
  int y = bottom + kRowGap;
  if (!reduction.pieces.empty()) y += 22;  // the caption line
  for (const DanglingPiece& piece : reduction.pieces) {
    p.pieceTops.push_back(y);
    y += ToInt(piece.height * cellHeight) + 10;
    p.canvasWidth = std::max(p.canvasWidth, kPieceLeft + ToInt(piece.width * cellWidth) + kMargin);
  }
  p.canvasHeight = y + (reduction.pieces.empty() ? kMargin - kRowGap : kMargin);
  return p;
}

void DrawSimplifiedDiagram(const DiagramReduction& r, const DiagramPlacement& p, int cellWidth, int cellHeight) {
  Canvas& canvas = DiagramDrawingCanvas();
  CanvasClear(canvas);
  CanvasPenColour(canvas, 0);
  CanvasTextColour(canvas, 0);
  CanvasPenWidth(canvas, 0);
  TextList pieceLabels;
  for (const DanglingPiece& piece : r.pieces) pieceLabels.push_back(piece.label);
  NetList floating = CollectFloatingNets(pieceLabels, r.pieceNets, r.pseudoParts);
  const double W = p.diagramWidth - 2 * kMargin;
  const Text source = State().DiagramSourcePlusSide == 1 ? kPseudoMinus : kPseudoPlus;
  if (!p.sourceAlone) {
    DrawPseudoPart(p.mainLabel, floating, r.parts, r.pseudoParts, kMargin, kMargin, W, p.mainHeight, 0, 0, Text());
    const int rowTop = p.mainHeight + kMargin + kRowGap;
    DrawPseudoPart(source, floating, r.parts, r.pseudoParts, kMargin, rowTop, W, cellHeight, 0, 0, Text());
    // The return lines from the ends of the main circuit's wire down to the ends of the row.
    CanvasPenColour(canvas, 0);
    CanvasPenWidth(canvas, 0);
    const int mainWire = ToInt(kMargin + p.mainHeight / 2.0);
    const int rowWire = ToInt(rowTop + cellHeight / 2.0);
    DiagramVLine(kMargin, mainWire, rowWire + 1);
    DiagramVLine(ToInt(kMargin + W), mainWire, rowWire + 1);
  } else {
    DrawPseudoPart(source, floating, r.parts, r.pseudoParts, kMargin, kMargin, W, cellHeight, p.polesJoined ? 0 : 1, 0,
                   Text());
    if (p.polesJoined) {
      // The closing wire under the row, from its left end round to its right end.
      CanvasPenColour(canvas, 0);
      CanvasPenWidth(canvas, 0);
      const int rowWire = ToInt(kMargin + cellHeight / 2.0);
      const int closing = kMargin + cellHeight + 14;
      DiagramVLine(kMargin, rowWire, closing);
      DiagramHLine(kMargin, ToInt(kMargin + W + 1), closing);
      DiagramVLine(ToInt(kMargin + W), rowWire, closing);
    }
  }
  if (r.pieces.empty()) return;
  CanvasPenColour(canvas, 0);
  CanvasTextColour(canvas, 0);
  CanvasPenWidth(canvas, 0);
  CanvasFontFace(canvas, "宋体");
  CanvasFontSize(canvas, 9);
  CanvasWriteAt(canvas, 10, p.pieceTops.front() - 22, kFloatingPiecesCaption);
  for (size_t i = 0; i < r.pieces.size(); ++i) {
    const DanglingPiece& piece = r.pieces[i];
    const double h = piece.height * cellHeight;
    const int wire = ToInt(p.pieceTops[i] + h / 2);
    CanvasPenColour(canvas, 0);
    CanvasTextColour(canvas, 0);
    CanvasPenWidth(canvas, 0);
    CanvasFontFace(canvas, "Arial");
    CanvasFontSize(canvas, 9);
    CanvasWriteAt(canvas, 14, wire - 7, ToText(static_cast<int>(i) + 1));
    CanvasDrawEllipse(canvas, 30, wire - 2, 35, wire + 3);
    DiagramHLine(33, kPieceLeft, wire);
    DrawPseudoPart(piece.label, floating, r.parts, r.pseudoParts, kPieceLeft, p.pieceTops[i], piece.width * cellWidth,
                   h, 0, 0, Text());
  }
}

int GenerateSimplifiedDiagram(int source) {
  ProgramState& s = State();
  const ComponentList& parts = source == 2 ? s.BoardComponents : s.Experiment.Parts();
  const WireList& wires = source == 2 ? s.BoardWires : s.Experiment.Wires();
  DiagramReduction r = ReduceForDiagram(parts, wires);
  s.DiagramPartCases = r.cases;
  const DiagramWindowUnits& w = SimplifiedDiagramWindow();
  const bool windowAlive = w.window != 0 && IsUnitAlive(w.window);
  if (r.outcome != DiagramOutcome::Drawable) {
    if (r.outcome == DiagramOutcome::TooComplex) {
      s.DiagramPicture.clear();
      ShowMessageBox(kTooComplexText, kTooComplexTitle, kMessageOk);
    } else {
      ShowMessageBox(kNoPartAtSourceText, kNoPartAtSourceTitle, kMessageOk);
    }
    if (windowAlive) CloseWindow(w.window);
    return 1;
  }
  const int cellWidth = CellOr(s.DiagramCellWidth, 96);
  const int cellHeight = CellOr(s.DiagramCellHeight, 56);
  const DiagramPlacement placement = PlaceDiagram(r, s.DiagramSourcePlusSide, cellWidth, cellHeight);
  Canvas& previous = DiagramDrawingCanvas();
  if (windowAlive) {
    // A picture put back after a minimise is the canvas's background: drop it, or it would
    // show through the new drawing.
    CanvasBackPicture(UnitCanvas(w.canvas), {});
    CanvasClear(UnitCanvas(w.canvas));
    SetUnitWidth(w.window, std::max(placement.canvasWidth + kCanvasAllowanceWidth, kFormWidth));
    SetUnitHeight(w.window, std::max(placement.canvasHeight + kCanvasAllowanceHeight, kFormHeight));
    SetDiagramDrawingCanvas(&UnitCanvas(w.canvas));
  } else {
    CanvasResize(previous, placement.canvasWidth, placement.canvasHeight);
  }
  DrawSimplifiedDiagram(r, placement, cellWidth, cellHeight);
  s.DiagramPicture = CanvasGetImage(DiagramDrawingCanvas());
  SetDiagramDrawingCanvas(&previous);
  if (windowAlive) SetUnitVisible(w.window, true);
  return 0;
}

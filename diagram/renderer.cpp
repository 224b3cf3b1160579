// The element drawing of the simplified diagram: lookup, dispatch to the kind layouts, and the
// real parts with their leads, symbols, names and floating-piece marks.
#include "diagram/renderer.h"

#include "model/component.h"
#include "model/program_state.h"
#include "platform/numbers.h"

namespace {

// Pen and text colour of the grey floating-piece flags; each routine that paints in it sets both
// colours back to 0 before returning true.
constexpr int kMarkGrey = 0xC0C0C0;

// Linear search that returns the first case whose partName matches, or nullptr. DrawRealPart reads
// nullptr as "not a true three-terminal part"; DrawDiagramPart falls back to a default-built case.
const ThreeTerminalCase* FindPartCase(const Text& partName) {
  for (const ThreeTerminalCase& c : State().DiagramPartCases)
    if (c.partName == partName) return &c;
  return nullptr;
}

// Both colours are set together so that a mark's lines, ellipse and number come out in one colour.
void PenAndTextColour(Canvas& canvas, int colour) {
  CanvasPenColour(canvas, colour);
  CanvasTextColour(canvas, colour);
}

// Ellipse and number of one floating-piece mark.
void MarkEllipse(int x1, int y1, int x2, int y2) { CanvasDrawEllipse(DiagramDrawingCanvas(), x1, y1, x2, y2); }
// The number written is the floating net's 1-based position in the list, as computed by
// DrawRealPart.
void MarkNumber(int x, int y, int number) { CanvasWriteAt(DiagramDrawingCanvas(), x, y, ToText(number)); }

// Mark of a two-terminal part at end m; false when this mark style draws none.
bool DrawTwoTerminalMark(const Text& m, const Text& entering, int cx, int cy, double W, int markStyle,
                         int number) {
  Canvas& canvas = DiagramDrawingCanvas();
  // The mark goes toward the left when the end mark equals the label's last two bytes, which
  // DrawRealPart passes in as the entering end.
  const bool enteringSide = m == entering;
  // Style 0 is a grey flag standing above the lead, 3/8 of the box width from the centre. With cx
  // 100 and W 80 on the entering side, X is 70: a stem from cy up to cy-10, a 5-pixel ellipse from
  // (68, cy-13) to (73, cy-8), and the number at (68, cy-25).
  if (markStyle == 0) {
    CanvasPenWidth(canvas, 0);
    PenAndTextColour(canvas, kMarkGrey);
    const double X = enteringSide ? cx - 3 * (W / 8) : cx + 3 * (W / 8);
    DiagramVLine(FloorToInt(X), cy, cy - 10);
    MarkEllipse(FloorToInt(X - 2), cy - 13, FloorToInt(X + 3), cy - 8);
    MarkNumber(FloorToInt(X - 2), cy - 25, number);
    PenAndTextColour(canvas, 0);
    return true;
  }
  // Style 1 is a black dot at the box edge itself, X = cx ∓ W/2 (60 or 140 in the example above),
  // with the number 12 pixels above it. Any other style returns false, so the caller leaves the
  // net's labels in place.
  if (markStyle == 1) {
    PenAndTextColour(canvas, 0);
    const double X = enteringSide ? cx - W / 2 : cx + W / 2;
    CanvasPenWidth(canvas, 0);
    MarkEllipse(FloorToInt(X - 2), cy - 2, FloorToInt(X + 3), cy + 3);
    MarkNumber(FloorToInt(X - 2), cy - 14, number);
    return true;
  }
  return false;
}

// Mark of a true three-terminal part at end m (always a grey flag); false when none is drawn.
bool DrawThreeTerminalMark(const Text& m, int cx, int cy, double W, double H, int thirdSide,
                           const Text& orientation, int number) {
  Canvas& canvas = DiagramDrawingCanvas();
  // The middle end's flag points right from the centre lead, a third of the box height above the
  // centre when thirdSide is 0 and below it when thirdSide is 1. With H 60 and thirdSide 0, Y is
  // cy-20. Any other side draws nothing.
  if (m == kMarkMiddle) {
    if (thirdSide != 0 && thirdSide != 1) return false;
    const double Yr = thirdSide == 0 ? cy - H / 3 : cy + H / 3;
    const int Y = FloorToInt(Yr);
    CanvasPenWidth(canvas, 0);
    PenAndTextColour(canvas, kMarkGrey);
    DiagramHLine(cx, cx + 10, Y);
    MarkEllipse(cx + 8, FloorToInt(Yr - 2), cx + 13, FloorToInt(Yr + 3));
    MarkNumber(cx + 15, Y, number);
    PenAndTextColour(canvas, 0);
    return true;
  }
  bool leftSide;
  // With the left-half orientation, the left-end mark sits on the left (flag below the lead); with
  // the right-half orientation, the sides are swapped. Any other orientation draws nothing.
  if (orientation == kLeftHalf) leftSide = m == kMarkLeftEnd;
  else if (orientation == kRightHalf) leftSide = m != kMarkLeftEnd;
  else return false;
  CanvasPenWidth(canvas, 0);
  PenAndTextColour(canvas, kMarkGrey);
  if (leftSide) {
    const double X = cx - 3 * (W / 8);
    DiagramVLine(FloorToInt(X), cy, cy + 10);
    MarkEllipse(FloorToInt(X - 2), cy + 13, FloorToInt(X + 3), cy + 8);
    MarkNumber(FloorToInt(X + 4), cy + 2, number);
  } else {
    const double X = cx + 3 * (W / 8);
    DiagramVLine(FloorToInt(X), cy, cy - 10);
    MarkEllipse(FloorToInt(X - 2), cy - 13, FloorToInt(X + 3), cy - 8);
    MarkNumber(FloorToInt(X + 4), cy - 16, number);
  }
  PenAndTextColour(canvas, 0);
  return true;
}

// Draws the horizontal leads, the third lead of a true three-terminal part, and the symbol and
// name through DrawDiagramPart. It then places at most one numbered mark per floating net that
// holds one of this part's ends.
void DrawRealPart(const Text& label, const Text& partName, NetList& floatingNets, const ComponentList& parts,
                  int x, int y, double W, double H, int markStyle, int thirdSide, const Text& orientation) {
  const ThreeTerminalCase* partCase = FindPartCase(partName);
  // Only case number 0 counts as a true three-terminal part; parts with any other case, or with no
  // case, are drawn and marked as two-ended.
  const bool trueThreeTerminal = partCase != nullptr && partCase->caseNumber == 0;
  // The last two bytes of the label, which is the end this element is entered by;
  // DrawTwoTerminalMark compares each end mark with it.
  const Text entering = TextRight(label, 2);
  const int cx = FloorToInt(x + W / 2);
  const int cy = FloorToInt(y + H / 2);
  Canvas& canvas = DiagramDrawingCanvas();
  CanvasPenColour(canvas, 0);
  CanvasPenWidth(canvas, 0);
  // The leads stop 15 pixels short of the centre on each side, leaving a 30-pixel gap for the
  // symbol.
  DiagramHLine(x, cx - 15, cy);
  // The +1 reaches the box's right edge, because a line's end point is not painted.
  DiagramHLine(cx + 15, ToInt(x + W + 1), cy);
  if (trueThreeTerminal) {
    // The third lead runs from the box's top edge down to cy-10, or from its bottom edge up to
    // cy+10; other sides get none.
    if (thirdSide == 0) DiagramVLine(cx, y, cy - 10);
    else if (thirdSide == 1) DiagramVLine(cx, ToInt(y + H), cy + 10);
  }
  DrawDiagramPart(label, cx, cy, thirdSide, orientation, parts);

  static const char* const kTwoEnds[] = {kPlusMark, kMinusMark};
  static const char* const kThreeEnds[] = {kMarkMiddle, kMarkLeftEnd, kMarkRightEnd};
  // For each net, the first label that names an end of this part and actually gets a mark clears
  // the net's labels. No later element can then mark the same net again.
  for (size_t i = 0; i < floatingNets.size(); ++i) {
    // The labels are copied so that clearing the net's own list inside the loop does not disturb
    // the iteration.
    const TextList labels = floatingNets[i].labels;
    const int number = static_cast<int>(i) + 1;
    for (const Text& l : labels) {
      bool drawn = false;
      if (trueThreeTerminal) {
        // Three-terminal parts are matched only against the middle, left and right end marks;
        // two-ended parts only against plus and minus.
        for (const char* m : kThreeEnds)
          if (l == partName + m) {
            drawn = DrawThreeTerminalMark(m, cx, cy, W, H, thirdSide, orientation, number);
            break;
          }
      } else {
        for (const char* m : kTwoEnds)
          if (l == partName + m) {
            drawn = DrawTwoTerminalMark(m, entering, cx, cy, W, markStyle, number);
            break;
          }
      }
      if (drawn) {
        floatingNets[i].labels.clear();
        break;
      }
    }
  }
}

// Kinds of real parts, told by the first bytes of the label.
enum class SymbolKind { None, Source, Switch, DoubleThrow, Lamp, Bell, Resistor, ResistanceBox, Rheostat,
                        Motor, Galvanometer, Ammeter, Voltmeter, Multimeter, Diode };

// Tests the label's leading bytes (4, 6 or 10 bytes) in a fixed order, and the first match wins.
// The resistor test excludes the resistance-box prefix because that prefix starts with the
// resistor's.
SymbolKind KindOfLabel(const Text& label) {
  const Text first4 = TextLeft(label, 4);
  const Text first6 = TextLeft(label, 6);
  const Text first10 = TextLeft(label, 10);
  if (first4 == "电源") return SymbolKind::Source;
  if (first4 == "开关") return SymbolKind::Switch;
  if (first4 == "双掷") return SymbolKind::DoubleThrow;
  if (first4 == "电灯" || first4 == "温变") return SymbolKind::Lamp;
  if (first4 == "电铃") return SymbolKind::Bell;
  if (first4 == "电阻" && first6 != "电阻箱") return SymbolKind::Resistor;
  if (first6 == "电阻箱") return SymbolKind::ResistanceBox;
  if (first6 == "变阻器") return SymbolKind::Rheostat;
  if (first6 == "电动机") return SymbolKind::Motor;
  if (first6 == "电流计" || first10 == "理想电流计") return SymbolKind::Galvanometer;
  if (first6 == "电流表" || first10 == "理想电流表") return SymbolKind::Ammeter;
  if (first6 == "电压表" || first10 == "理想电压表") return SymbolKind::Voltmeter;
  if (first6 == "多用表") return SymbolKind::Multimeter;
  if (first6 == "二极管") return SymbolKind::Diode;
  return SymbolKind::None;
}

// Symbol number for a pair of pictures told apart by the end mark; 0 for another mark.
int ByEnd(const Text& end, int atPlus, int atMinus) {
  if (end == kPlusMark) return atPlus;
  if (end == kMinusMark) return atMinus;
  return 0;
}

// The double-throw switch's picture from its open / first / second columns; 0 for none.
int DoubleThrowSymbol(const ThreeTerminalCase& c, int state, const Text& end, int thirdSide,
                      const Text& orientation) {
  // States 0 and 2 give the open picture, and states 1 and 3 choose the first or second picture.
  // In case 0 the lead side chooses the column set and the orientation swaps states 1 and 3; for
  // example, case 0, thirdSide 1, state 3 with the left-half orientation gives 10. Cases 2 and 4
  // decide by flagA and case 5 by flagB. Cases 3 and 6 have first equal to second, so any state
  // other than 0 or 2 gives first. Any state not handled gives 0.
  int open = 0, first = 0, second = 0;
  bool isFirst = false, isSecond = false;
  const bool left = orientation == kLeftHalf, right = orientation == kRightHalf;
  switch (c.caseNumber) {
    case 0:
      if (thirdSide == 0) open = 5, first = 6, second = 7;
      else if (thirdSide == 1) open = 8, first = 9, second = 10;
      else return 0;
      isFirst = (state == 1 && left) || (state == 3 && right);
      isSecond = (state == 1 && right) || (state == 3 && left);
      break;
    case 1:
      open = 11, first = 12, second = 13;
      isFirst = state == 1;
      isSecond = state == 3;
      break;
    case 2:
    case 4:
      // Case 4 uses case 0's upper column set regardless of the end; case 2 picks its set by the
      // plus or minus end.
      if (c.caseNumber == 4) open = 5, first = 6, second = 7;
      else if (end == kPlusMark) open = 14, first = 15, second = 16;
      else if (end == kMinusMark) open = 17, first = 18, second = 19;
      else return 0;
      isFirst = (state == 1 && c.flagA == 1) || (state == 3 && c.flagA == 0);
      isSecond = (state == 1 && c.flagA == 0) || (state == 3 && c.flagA == 1);
      break;
    case 3:
      if (end == kPlusMark) open = 20, first = 21, second = 21;
      else if (end == kMinusMark) open = 22, first = 23, second = 23;
      else return 0;
      isFirst = state != 0 && state != 2;
      break;
    case 5:
      if (end == kPlusMark) open = 24, first = 25, second = 26;
      else if (end == kMinusMark) open = 27, first = 28, second = 29;
      else return 0;
      isFirst = (state == 1 && c.flagB == 0) || (state == 3 && c.flagB == 1);
      isSecond = (state == 1 && c.flagB == 1) || (state == 3 && c.flagB == 0);
      break;
    case 6:
      open = 30, first = 31, second = 31;
      isFirst = state != 0 && state != 2;
      break;
    default: return 0;
  }
  if (state == 0 || state == 2) return open;
  if (isFirst) return first;
  if (isSecond) return second;
  return 0;
}

// Case 0 picks the picture by the lead side; cases 1 and 4 have one picture each; the other cases
// pick by the end. For example, case 6 at the minus end gives 44. An unknown case gives 0.
int RheostatSymbol(const ThreeTerminalCase& c, const Text& end, int thirdSide) {
  switch (c.caseNumber) {
    case 0: return thirdSide == 0 ? 36 : thirdSide == 1 ? 37 : 0;
    case 1: return 38;
    case 2: return ByEnd(end, 39, 40);
    case 3: return ByEnd(end, 41, 42);
    case 4: return 36;
    case 5:
    case 6: return ByEnd(end, 43, 44);
    default: return 0;
  }
}

// The multimeter's symbol by the experiment multimeter's dial. Without a multimeter on the
// experiment (a board diagram may still hold one) it shows the empty meter circle of dial 1.
int MultimeterSymbol(const Text& end) {
  // MultimeterIndex is a 1-based index into the experiment's parts, and that part's state is the
  // dial. For example, dial 9 at the plus end gives 50. A dial outside 1..20 gives 0, so nothing
  // is drawn.
  const ProgramState& s = State();
  int dial = 1;
  if (s.MultimeterIndex >= 1 && s.MultimeterIndex <= static_cast<int>(s.Experiment.Parts().size()))
    dial = s.Experiment.Parts()[s.MultimeterIndex - 1].state;
  if (dial == 1) return ByEnd(end, 52, 53);
  if (dial >= 2 && dial <= 6) return ByEnd(end, 54, 55);
  if (dial >= 7 && dial <= 16) return ByEnd(end, 50, 51);
  if (dial >= 17 && dial <= 20) return ByEnd(end, 48, 49);
  return 0;
}

}  // namespace

// Looks for a pseudo-part record whose name is the label without its terminal suffix. The first
// match is drawn by its kind's layout; a label with no record is drawn as a real part. The
// LayoutCall only holds references to this call's arguments.
void DrawPseudoPart(const Text& label, NetList& floatingNets, const ComponentList& parts,
                    const PseudoPartList& pseudoParts, int left, int top, double width, double height,
                    int markStyle, int thirdSide, const Text& orientation) {
  const Text partName = StripTerminalSuffix(label);
  for (const PseudoPart& record : pseudoParts) {
    if (record.name != partName) continue;
    const LayoutCall call{label, floatingNets, parts, pseudoParts, record, left, top, width, height,
                          markStyle, thirdSide, orientation};
    DrawKindLayout(call);
    return;
  }
  DrawRealPart(label, partName, floatingNets, parts, left, top, width, height, markStyle, thirdSide, orientation);
}

// Takes the shown name, ASCII flag and state from the first component with the stripped name. A
// label with no component gets an empty name, flag 0 and state 0. The font is set before the kind
// check, so it stays set even when nothing is drawn.
void DrawDiagramPart(const Text& label, int cx, int cy, int thirdSide, const Text& orientation,
                     const ComponentList& parts) {
  const Text partName = StripTerminalSuffix(label);
  Text shown;
  int labelAscii = 0;
  int state = 0;
  for (const Component& part : parts)
    if (part.name == partName) {
      shown = part.label;
      labelAscii = part.labelAscii;
      state = part.state;
      break;
    }
  const Text end = TextRight(label, 2);
  Canvas& canvas = DiagramDrawingCanvas();
  PenAndTextColour(canvas, 0);
  CanvasFontFace(canvas, "Arial");
  // Labels with labelAscii 0 are written at size 9 and the others at size 11.
  CanvasFontSize(canvas, labelAscii == 0 ? 9 : 11);

  const SymbolKind kind = KindOfLabel(label);
  if (kind == SymbolKind::None) return;
  ThreeTerminalCase partCase;
  // When the part has no case, the default-built case is used unchanged.
  if (const ThreeTerminalCase* found = FindPartCase(partName)) partCase = *found;
  const bool threeEnded = kind == SymbolKind::DoubleThrow || kind == SymbolKind::Rheostat;
  // In case 0 the lead side picks the picture; any other side draws nothing, name included.
  if (threeEnded && partCase.caseNumber == 0 && thirdSide != 0 && thirdSide != 1) return;

  // The name is right-aligned against the centre, at 3.5 pixels per unit of text length. A name of
  // length 6 gives width 21, so it starts at cx-21, 26 pixels above the centre. Double throws and
  // case-0 rheostats shift it to clear their third lead.
  const int nameWidth = ToInt(TextLength(shown) * 3.5);
  int nameX = cx - nameWidth;
  if (kind == SymbolKind::DoubleThrow) {
    if (partCase.caseNumber == 0 && thirdSide == 0) nameX = cx + 4;
    else if ((partCase.caseNumber == 0 && thirdSide == 1) || partCase.caseNumber == 4) nameX = cx - 10 - nameWidth;
  } else if (kind == SymbolKind::Rheostat && partCase.caseNumber == 0) {
    nameX = thirdSide == 0 ? cx - 14 - nameWidth : cx - 2 - nameWidth;
  }
  // Sources get no written name, only their symbol.
  if (kind != SymbolKind::Source) CanvasWriteAt(canvas, nameX, cy - 26, shown);

  int symbol = 0;
  switch (kind) {
    case SymbolKind::Source: symbol = ByEnd(end, 1, 2); break;
    // A switch has pictures only for states 0 and 1; any other state draws no symbol.
    case SymbolKind::Switch: symbol = state == 0 ? 3 : state == 1 ? 4 : 0; break;
    case SymbolKind::DoubleThrow: symbol = DoubleThrowSymbol(partCase, state, end, thirdSide, orientation); break;
    case SymbolKind::Lamp: symbol = 32; break;
    case SymbolKind::Bell: symbol = 33; break;
    case SymbolKind::Resistor: symbol = 34; break;
    case SymbolKind::ResistanceBox: symbol = 35; break;
    case SymbolKind::Rheostat: symbol = RheostatSymbol(partCase, end, thirdSide); break;
    case SymbolKind::Motor: symbol = 45; break;
    case SymbolKind::Galvanometer: symbol = ByEnd(end, 46, 47); break;
    case SymbolKind::Ammeter: symbol = ByEnd(end, 48, 49); break;
    case SymbolKind::Voltmeter: symbol = ByEnd(end, 50, 51); break;
    case SymbolKind::Multimeter: symbol = MultimeterSymbol(end); break;
    case SymbolKind::Diode:
      // The diode's picture pair depends on DiagramSource; values other than 1 or 2 draw no
      // symbol.
      if (State().DiagramSource == 1) symbol = ByEnd(end, 56, 57);
      else if (State().DiagramSource == 2) symbol = ByEnd(end, 58, 59);
      break;
    case SymbolKind::None: break;
  }
  // Symbol numbers run from 1 to 59 and index the picture list from 0, and 0 means "draw nothing".
  // The picture is 34 by 24 pixels, centred on (cx, cy).
  if (symbol < 1 || symbol > 59) return;
  CanvasDrawPicture(canvas, State().DiagramSymbolPictures[symbol - 1], cx - 17, cy - 12, 34, 24,
                    PictureMode::WhiteTransparent);
}

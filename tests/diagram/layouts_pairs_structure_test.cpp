// Structure of every pair, junction and three-ended pair layout held in the layout tables:
// each kind reads, draws each member once by the member rule of its group, keeps the pen
// discipline, draws only its stubs for an end it does not know, and its picture closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "diagram/layout_bench.h"
#include "diagram/layout_closing.h"
#include "diagram/renderer.h"
#include "platform/numbers.h"

namespace {

enum class MemberRule {
  kPair,            // ∧: own labels, O1 and O2; ∨: opp of the two-terminal members, swapped texts
  kBlock,           // both ends: own labels, O1 and O2
  kJunction,        // M1 gets the call's orientation; "右" enters the other members from their far end
  kThreeEndedPair,  // "〓": both members three-ended, by the call's orientation
};

struct KindCase {
  const char* mark;
  int n;
  int aSide;  // third side of A = M1 (-1: the member at the row's left end leads down)
  int bSide;  // third side of B = Mn
  MemberRule rule;
};

// Copied as bytes from the layout tables' own marks: look-alike letters are other kinds.
const KindCase kKinds[] = {
    {"т", 4, 0, 0, MemberRule::kPair},
    {"ф", 4, 0, 0, MemberRule::kPair},
    {"ц", 4, 0, 0, MemberRule::kPair},
    {"ч", 5, 0, 0, MemberRule::kPair},
    {"щ", 5, 0, 0, MemberRule::kPair},
    {"ъ", 5, 0, 0, MemberRule::kPair},
    {"ы", 6, 0, 0, MemberRule::kPair},
    {"я", 4, 0, 0, MemberRule::kPair},
    {"ˇ", 5, 0, 0, MemberRule::kPair},
    {"ㄓ", 5, 0, 0, MemberRule::kPair},
    {"˙", 5, 0, 0, MemberRule::kPair},
    {"ㄚ", 6, 0, 0, MemberRule::kPair},
    {"ㄢ", 6, 0, 0, MemberRule::kPair},
    {"у", 4, 0, 0, MemberRule::kPair},
    {"х", 4, 0, 0, MemberRule::kPair},
    {"ш", 5, 0, 0, MemberRule::kPair},
    {"ь", 3, 0, 0, MemberRule::kPair},
    {"э", 4, 0, 0, MemberRule::kPair},
    {"ю", 4, 0, 0, MemberRule::kPair},
    {"ㄅ", 4, 0, 0, MemberRule::kPair},
    {"ㄉ", 5, 0, 0, MemberRule::kPair},
    {"ˋ", 5, 0, 0, MemberRule::kPair},
    {"ˊ", 5, 0, 0, MemberRule::kPair},
    {"ㄞ", 6, 0, 0, MemberRule::kPair},
    {"ㄦ", 6, 0, 0, MemberRule::kPair},
    {"ㄆ", 7, 0, 0, MemberRule::kPair},
    {"ㄗ", 4, 1, 0, MemberRule::kPair},
    {"ㄛ", 4, 1, 0, MemberRule::kPair},
    {"ㄣ", 5, 1, 0, MemberRule::kPair},
    {"ㄐ", 3, 1, 0, MemberRule::kPair},
    {"ㄔ", 4, 1, 0, MemberRule::kPair},
    {"ㄇ", 5, 1, 0, MemberRule::kPair},
    {"ㄘ", 4, 1, 0, MemberRule::kPair},
    {"ㄨ", 5, 1, 0, MemberRule::kPair},
    {"ㄌ", 6, 1, 0, MemberRule::kPair},
    {"ㄋ", 6, 1, 0, MemberRule::kPair},
    {"ㄜ", 5, 1, 0, MemberRule::kPair},
    {"ㄤ", 5, 1, 0, MemberRule::kPair},
    {"ㄈ", 6, 1, 0, MemberRule::kPair},
    {"ㄏ", 7, 1, 0, MemberRule::kPair},
    {"ㄒ", 3, 0, 1, MemberRule::kPair},
    {"ㄖ", 3, 0, 1, MemberRule::kPair},
    {"ㄙ", 4, 0, 1, MemberRule::kPair},
    {"ㄍ", 3, 1, 0, MemberRule::kPair},
    {"ㄧ", 4, 1, 0, MemberRule::kPair},
    {"ㄕ", 4, 1, 0, MemberRule::kPair},
    {"ㄠ", 5, 1, 0, MemberRule::kPair},
    {"ㄊ", 2, 1, 0, MemberRule::kPair},
    {"ㄑ", 3, -1, 0, MemberRule::kPair},
    {"┿", 2, 0, 0, MemberRule::kJunction},
    {"┾", 2, 0, 0, MemberRule::kJunction},
    {"╆", 2, 0, 0, MemberRule::kJunction},
    {"╀", 3, 0, 0, MemberRule::kJunction},
    {"╁", 3, 0, 0, MemberRule::kJunction},
    {"╉", 3, 0, 0, MemberRule::kJunction},
    {"╂", 4, 0, 0, MemberRule::kJunction},
    {"〓", 2, 0, 0, MemberRule::kThreeEndedPair},
    {"ㄩ", 4, 0, 1, MemberRule::kPair},
    {"ㄥ", 5, 0, 1, MemberRule::kPair},
    {"ψ", 6, 0, 1, MemberRule::kPair},
    {"┍", 5, 0, 1, MemberRule::kPair},
    {"┗", 6, 0, 1, MemberRule::kPair},
    {"┘", 7, 0, 1, MemberRule::kPair},
    {"ㄝ", 4, 0, 1, MemberRule::kPair},
    {"φ", 5, 0, 1, MemberRule::kPair},
    {"└", 4, 0, 1, MemberRule::kPair},
    {"┕", 5, 0, 1, MemberRule::kPair},
    {"┖", 5, 0, 1, MemberRule::kPair},
    {"┏", 6, 0, 1, MemberRule::kPair},
    {"ㄡ", 4, 0, 1, MemberRule::kPair},
    {"┌", 4, 0, 1, MemberRule::kPair},
    {"┎", 5, 0, 1, MemberRule::kPair},
    {"ω", 3, 0, 1, MemberRule::kPair},
    {"┐", 3, 0, 1, MemberRule::kBlock},
    {"┙", 4, 0, 1, MemberRule::kBlock},
    {"┑", 5, 0, 1, MemberRule::kBlock},
    {"┛", 6, 0, 1, MemberRule::kBlock},
    {"┓", 7, 0, 1, MemberRule::kBlock},
    {"┤", 3, 0, 0, MemberRule::kPair},
    {"├", 4, 0, 0, MemberRule::kPair},
    {"┥", 4, 0, 0, MemberRule::kPair},
    {"┝", 4, 0, 0, MemberRule::kPair},
    {"┦", 4, 0, 0, MemberRule::kPair},
    {"┞", 5, 0, 0, MemberRule::kPair},
    {"┧", 5, 0, 0, MemberRule::kPair},
    {"┟", 5, 0, 0, MemberRule::kPair},
    {"┨", 5, 0, 0, MemberRule::kPair},
    {"┠", 5, 0, 0, MemberRule::kPair},
    {"┩", 5, 0, 0, MemberRule::kPair},
    {"┡", 6, 0, 0, MemberRule::kPair},
    {"┪", 6, 0, 0, MemberRule::kPair},
    {"┢", 6, 0, 0, MemberRule::kPair},
    {"┫", 6, 0, 0, MemberRule::kPair},
    {"┣", 7, 0, 0, MemberRule::kPair},
    {"┴", 3, 0, 0, MemberRule::kPair},
    {"┬", 4, 0, 0, MemberRule::kPair},
    {"┵", 4, 0, 0, MemberRule::kPair},
    {"┭", 5, 0, 0, MemberRule::kPair},
    {"┶", 5, 0, 0, MemberRule::kPair},
    {"┮", 5, 0, 0, MemberRule::kPair},
    {"┷", 5, 0, 0, MemberRule::kPair},
    {"┯", 6, 0, 0, MemberRule::kPair},
    {"┸", 6, 0, 0, MemberRule::kPair},
    {"┰", 7, 0, 0, MemberRule::kPair},
    {"┹", 3, 1, 0, MemberRule::kPair},
    {"┱", 4, 1, 0, MemberRule::kPair},
    {"┺", 4, 1, 0, MemberRule::kPair},
    {"┲", 5, 1, 0, MemberRule::kPair},
    {"┻", 5, 1, 0, MemberRule::kPair},
    {"┳", 5, 1, 0, MemberRule::kPair},
    {"╄", 5, 1, 0, MemberRule::kPair},
    {"┼", 6, 1, 0, MemberRule::kPair},
    {"╅", 6, 1, 0, MemberRule::kPair},
    {"┽", 7, 1, 0, MemberRule::kPair},
};

const Text kUp = "∧";
const Text kDown = "∨";
const Text kLeft = "左";
const Text kRight = "右";

bool ThreeEnded(const KindCase& kind, int k) {
  switch (kind.rule) {
    case MemberRule::kJunction: return k == 1;
    case MemberRule::kThreeEndedPair: return true;
    default: return k == 1 || k == kind.n;
  }
}

std::vector<Text> EndMarksOf(const KindCase& kind) {
  std::vector<Text> marks;
  for (int k = 1; k <= kind.n; ++k) marks.push_back(!ThreeEnded(kind, k) ? kUp : (k == 1 ? Text("○") : Text("●")));
  return marks;
}

TextList OrientationTextsOf(const KindCase& kind) {
  if (kind.rule == MemberRule::kJunction) return {kLeft};
  return {kLeft, kRight};
}

// The branches a kind draws: its entering ends, or for the three-ended kinds the pairs of
// third side and orientation.
struct Branch {
  Text end;
  int thirdSide;
  Text orientation;
};

std::vector<Branch> BranchesOf(const KindCase& kind) {
  if (kind.rule == MemberRule::kJunction || kind.rule == MemberRule::kThreeEndedPair)
    return {{kUp, 0, kLeft}, {kUp, 0, kRight}, {kUp, 1, kLeft}, {kUp, 1, kRight}};
  return {{kUp, 0, Text()}, {kDown, 0, Text()}};
}

std::string BranchName(const Branch& b) {
  if (!b.orientation.empty()) return "side " + std::to_string(b.thirdSide) + " " + Cp936ToUtf8(b.orientation);
  return Cp936ToUtf8(b.end);
}

std::vector<double> Ones(int n) { return std::vector<double>(n, 1.0); }

LayoutElement ElementOf(const KindCase& kind, const std::vector<double>& us, const std::vector<double>& vs, double U,
                        double V) {
  return MakeLayoutElement(kind.mark, EndMarksOf(kind), us, vs, OrientationTextsOf(kind), U, V);
}

// Member number of a drawn label ("拟组件(k+1)" followed by an end mark), 0 for anything else.
int MemberOf(const Text& label) {
  Text name = StripTerminalSuffix(label);
  const Text prefix = "拟组件";
  if (TextLeft(name, 6) != prefix) return 0;
  return ToInt(ToNumber(TextMid(name, 7, name.size() - 6))) - 1;
}

struct Expected {
  Text label;
  Text orientation;
  int thirdSide;
};

Expected ExpectedDraw(const KindCase& kind, const LayoutElement& element, const Branch& branch, int k) {
  const Text& own = element.records[0].members[k - 1];
  const TextList& o = element.records[0].orientation;
  bool reversed = branch.end == kDown || branch.orientation == kRight;
  switch (kind.rule) {
    case MemberRule::kPair:
    case MemberRule::kBlock: {
      bool swaps = kind.rule == MemberRule::kPair && reversed;
      if (!ThreeEnded(kind, k)) return {swaps ? OppositeTerminalLabel(own) : own, Text(), 0};
      Text text = k == 1 ? o[0] : o[1];
      int side = k == 1 ? kind.aSide : kind.bSide;
      if (kind.aSide < 0) side = (k == kind.n) == !reversed ? 1 : 0;  // the left end of the row
      return {own, swaps ? SwapLeftRight(text) : text, side};
    }
    case MemberRule::kJunction:
      if (k == 1) return {own, branch.orientation, branch.thirdSide};
      return {reversed ? OppositeTerminalLabel(own) : own, Text(), 0};
    case MemberRule::kThreeEndedPair: {
      Text text = o[k - 1];
      int side = (k == 2) == (branch.thirdSide == 0) ? 1 : 0;
      return {own, reversed ? SwapLeftRight(text) : text, side};
    }
  }
  return {};
}

TEST(PairLayoutTables, EveryKindIsHeldAndReads) {
  std::vector<Text> held = LayoutTextKinds();
  std::vector<std::string> errors = LayoutTextErrors();
  for (const KindCase& kind : kKinds) {
    std::string name = Cp936ToUtf8(kind.mark);
    EXPECT_EQ(std::count(held.begin(), held.end(), Text(kind.mark)), 1) << name;
    for (const std::string& error : errors) EXPECT_NE(error.rfind(name + ":", 0), 0u) << error;
  }
}

// Each member drawn once per branch, under the label, orientation and third side of its
// group's member rule; lines at pen width 0, dots at 5, and the pen left at 0.
TEST(PairLayoutTables, MemberRuleAndPenInEveryBranch) {
  for (const KindCase& kind : kKinds)
    for (bool otherTexts : {false, true}) {
      LayoutElement element = ElementOf(kind, Ones(kind.n), Ones(kind.n), 4.0, 4.0);
      // An empty text stays empty and any text but "左" and "右" becomes empty when swapped.
      if (otherTexts && kind.rule != MemberRule::kJunction) element.records[0].orientation = {Text(), "上"};
      for (const Branch& branch : BranchesOf(kind)) {
        SCOPED_TRACE(Cp936ToUtf8(kind.mark) + " " + BranchName(branch) + (otherTexts ? Cp936ToUtf8(" with texts \"\" and 上") : std::string()));
        std::vector<LayoutStep> steps =
            RecordLayout(element, branch.end, 30, 30, 384.0, 224.0, branch.thirdSide, branch.orientation);
        ASSERT_GE(steps.size(), 3u);
        EXPECT_EQ(StepText(steps[0]), "pen 0");
        EXPECT_EQ(StepText(steps[1]), "HL 30 54 142");
        EXPECT_EQ(StepText(steps[2]), "HL 414 390 142");
        std::map<int, int> drawn;
        int pen = 0;
        for (const LayoutStep& s : steps) {
          switch (s.kind) {
            case LayoutStepKind::kPenWidth: pen = s.a; break;
            case LayoutStepKind::kDot: EXPECT_EQ(pen, 5) << Cp936ToUtf8(StepText(s)); break;
            case LayoutStepKind::kHLine:
            case LayoutStepKind::kVLine: EXPECT_EQ(pen, 0) << Cp936ToUtf8(StepText(s)); break;
            case LayoutStepKind::kDraw: {
              EXPECT_EQ(pen, 0) << Cp936ToUtf8(StepText(s));
              int k = MemberOf(s.label);
              if (k < 1) k = MemberOf(OppositeTerminalLabel(s.label));
              ASSERT_GE(k, 1) << Cp936ToUtf8(StepText(s));
              ASSERT_LE(k, kind.n) << Cp936ToUtf8(StepText(s));
              ++drawn[k];
              Expected want = ExpectedDraw(kind, element, branch, k);
              EXPECT_EQ(Cp936ToUtf8(s.label), Cp936ToUtf8(want.label)) << Cp936ToUtf8(StepText(s));
              EXPECT_EQ(Cp936ToUtf8(s.orientation), Cp936ToUtf8(want.orientation)) << Cp936ToUtf8(StepText(s));
              EXPECT_EQ(s.thirdSide, want.thirdSide) << Cp936ToUtf8(StepText(s));
              break;
            }
          }
        }
        EXPECT_EQ(pen, 0);
        for (int k = 1; k <= kind.n; ++k) EXPECT_EQ(drawn[k], 1) << "member " << k;
      }
    }
}

// An end mark the kind does not branch on, or for the three-ended kinds a third side or an
// orientation they do not know, leaves the pen width 0 and the two stubs.
TEST(PairLayoutTables, UnknownBranchDrawsTheStubsOnly) {
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(Cp936ToUtf8(kind.mark));
    LayoutElement element = ElementOf(kind, Ones(kind.n), Ones(kind.n), 4.0, 4.0);
    std::vector<Text> stubs = {"pen 0", "HL 30 54 142", "HL 414 390 142"};
    if (kind.rule == MemberRule::kJunction || kind.rule == MemberRule::kThreeEndedPair) {
      EXPECT_EQ(StepTexts(RecordLayout(element, kUp, 30, 30, 384.0, 224.0, 0, Text())), stubs);
      EXPECT_EQ(StepTexts(RecordLayout(element, kDown, 30, 30, 384.0, 224.0, 1, "上")), stubs);
      EXPECT_EQ(StepTexts(RecordLayout(element, kUp, 30, 30, 384.0, 224.0, 2, kLeft)), stubs);
    } else {
      EXPECT_EQ(StepTexts(RecordLayout(element, "○", 30, 30, 384.0, 224.0)), stubs);
      EXPECT_EQ(StepTexts(RecordLayout(element, "", 30, 30, 384.0, 224.0)), stubs);
    }
  }
}

// A record with fewer members or orientation texts than its kind reads: the layout reads
// nothing past its lists and draws only the members it has.
TEST(PairLayoutTables, ShortRecordsDrawTheMembersTheyHave) {
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(Cp936ToUtf8(kind.mark));
    LayoutElement element = ElementOf(kind, Ones(kind.n), Ones(kind.n), 4.0, 4.0);
    element.records[0].members.resize(1);
    element.records[0].orientation.clear();
    for (const Branch& branch : BranchesOf(kind)) {
      int draws = 0;
      for (const LayoutStep& s :
           RecordLayout(element, branch.end, 30, 30, 384.0, 224.0, branch.thirdSide, branch.orientation))
        if (s.kind == LayoutStepKind::kDraw) {
          ++draws;
          EXPECT_EQ(MemberOf(s.label) == 1 || MemberOf(OppositeTerminalLabel(s.label)) == 1, true) << Cp936ToUtf8(StepText(s));
        }
      EXPECT_EQ(draws, 1);
    }
  }
}

// --- closing pictures ---------------------------------------------------------------------

// What does not meet anything in a drawing of the element at (x, y), W by H: a line end that
// meets no member end, element end or other line; a member end that meets no line or other
// member; an element end that meets nothing; a wire through a member's box; a dot on fewer
// than two strokes or ends.
std::vector<std::string> LooseEnds(const std::vector<LayoutStep>& steps, int x, int y, double W, double H,
                                   bool threeEnded, int thirdSide) {
  ClosingRules rules;
  rules.thirdEnd = threeEnded;
  rules.thirdSide = thirdSide;
  rules.wiresClearOfMembers = true;
  return FindLooseEnds(steps, x, y, W, H, rules);
}

// The picture of every branch closes in a box as large as its rows and columns. That box is
// found from the members' extent in a large box: the rails stand a quarter or half cell
// outside the members, and a margin of 0 or ch/8 lies below them.
void ExpectClosing(const KindCase& kind, const std::vector<double>& us, const std::vector<double>& vs,
                   const char* sizesName) {
  SCOPED_TRACE(Cp936ToUtf8(kind.mark) + " with " + sizesName);
  const int x = 30, y = 40;
  const double cw = 96.0, ch = 56.0;
  std::vector<Branch> branches = BranchesOf(kind);
  LayoutElement big = ElementOf(kind, us, vs, 20.0, 20.0);
  int right = 0, bottom = 0;
  MembersExtent(
      RecordLayout(big, branches[0].end, x, y, 20.0 * cw, 20.0 * ch, branches[0].thirdSide, branches[0].orientation),
      x, y, right, bottom);
  ExpectSomeBoxCloses({right + cw / 4, right + cw / 2}, {bottom + 0.0, bottom + ch / 8}, cw, ch, [&](double W, double H) {
    LayoutElement element = ElementOf(kind, us, vs, W / cw, H / ch);
    std::vector<std::string> failures;
    for (const Branch& branch : branches) {
      std::vector<LayoutStep> steps = RecordLayout(element, branch.end, x, y, W, H, branch.thirdSide, branch.orientation);
      for (const std::string& f :
           LooseEnds(steps, x, y, W, H, kind.rule == MemberRule::kJunction || kind.rule == MemberRule::kThreeEndedPair,
                     branch.thirdSide))
        failures.push_back(BranchName(branch) + ": " + f);
    }
    return failures;
  });
}

TEST(PairLayoutTables, PicturesCloseWithEqualMembers) {
  for (const KindCase& kind : kKinds) ExpectClosing(kind, Ones(kind.n), Ones(kind.n), "unit members");
}

TEST(PairLayoutTables, PicturesCloseWithMembersOfMixedSizes) {
  for (const KindCase& kind : kKinds) {
    std::vector<double> u1, v1, u2, v2, u3, v3;
    for (int k = 1; k <= kind.n; ++k) {
      u1.push_back(1 + k % 2);
      v1.push_back(1 + (k / 2) % 2);
      u2.push_back(1 + (k + 1) % 2);
      v2.push_back(1 + ((k + 1) / 2) % 2);
      u3.push_back(1 + 0.5 * (k % 3));
      v3.push_back(1 + 0.5 * ((k + 1) % 3));
    }
    ExpectClosing(kind, u1, v1, "odd members wide, members 2, 3, 6, 7 tall");
    ExpectClosing(kind, u2, v2, "even members wide, members 1, 2, 5, 6 tall");
    ExpectClosing(kind, u3, v3, "half-cell sizes");
  }
}

// The check itself: the same picture in a box a quarter cell too wide or too tall shows
// loose ends (the right rail leaves B's end; the rails and rows no longer meet).
TEST(PairLayoutTables, LooseEndsFoundInAWrongBox) {
  const KindCase& kind = kKinds[0];  // "т": closes at U = 3.5, V = 3 with equal members
  ASSERT_EQ(Text(kind.mark), "т");
  LayoutElement exact = ElementOf(kind, Ones(4), Ones(4), 3.5, 3.0);
  EXPECT_TRUE(LooseEnds(RecordLayout(exact, kUp, 30, 30, 336, 168), 30, 30, 336, 168, false, 0).empty());
  LayoutElement wide = ElementOf(kind, Ones(4), Ones(4), 3.75, 3.0);
  EXPECT_FALSE(LooseEnds(RecordLayout(wide, kUp, 30, 30, 360, 168), 30, 30, 360, 168, false, 0).empty());
  LayoutElement tall = ElementOf(kind, Ones(4), Ones(4), 3.5, 3.125);
  EXPECT_FALSE(LooseEnds(RecordLayout(tall, kDown, 30, 30, 336, 175), 30, 30, 336, 175, false, 0).empty());
}

// One member at a time much larger than the others moves the rows' centre lines across the
// element's centre line, so the rails and dots chosen by a comparison are drawn both ways.
TEST(PairLayoutTables, PicturesCloseWithOneLargeMember) {
  for (const KindCase& kind : kKinds)
    for (int big = 1; big <= kind.n; ++big) {
      std::vector<double> us = Ones(kind.n), vs = Ones(kind.n), tall = Ones(kind.n);
      us[big - 1] = 2.0;
      vs[big - 1] = 3.0;
      tall[big - 1] = 3.0;
      std::string name = "member " + std::to_string(big) + " large";
      ExpectClosing(kind, us, vs, (name + ", 2 by 3").c_str());
      ExpectClosing(kind, Ones(kind.n), tall, (name + ", 1 by 3").c_str());
    }
}

}  // namespace

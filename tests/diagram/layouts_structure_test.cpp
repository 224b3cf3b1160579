// Properties every kind of the single three-terminal, pair, bridge and hanging-branch tables
// keeps: it is dispatched, draws with the member rule and the pen rule in each branch, reads
// no member its record lacks, and its picture closes in the box its rows and columns need.
#include <gtest/gtest.h>

#include <algorithm>

#include "layout_bench.h"
#include "layout_closing.h"
#include "platform/numbers.h"

namespace {

enum class Rule {
  kSingle,   // M1 three-terminal; entered at "∨" M1 keeps its label with swap(O1), others opp
  kLadder,   // as kSingle, but M2 keeps its own label at "∨" ("★", "▲", "◆")
  kPair,     // M1 and Mn three-terminal, keep their labels; swap at "∨"; others opp
  kHanging,  // M1 three-terminal; the hanging members keep their labels; ends may hang free
  kBridge,   // five two-terminal branches
};

struct KindCase {
  const char* mark;
  int n;
  Rule rule;
  int aSide = 0;  // third side of M1
};

// Copied as bytes from the tables' own marks: look-alike letters are other kinds.
const KindCase kKinds[] = {
    {"α", 2, Rule::kSingle}, {"γ", 2, Rule::kSingle}, {"β", 3, Rule::kSingle}, {"ε", 2, Rule::kSingle},
    {"ζ", 3, Rule::kSingle}, {"☆", 3, Rule::kSingle}, {"△", 4, Rule::kSingle}, {"◇", 5, Rule::kSingle},
    {"★", 4, Rule::kLadder}, {"▲", 5, Rule::kLadder}, {"◆", 6, Rule::kLadder}, {"≮", 3, Rule::kSingle},
    {"∪", 4, Rule::kSingle}, {"≯", 4, Rule::kSingle}, {"∩", 5, Rule::kSingle}, {"∝", 4, Rule::kSingle},
    {"≌", 5, Rule::kSingle}, {"∞", 5, Rule::kSingle}, {"∽", 6, Rule::kSingle},
    {"θ", 2, Rule::kPair},   {"μ", 3, Rule::kPair},   {"ν", 3, Rule::kPair},   {"σ", 4, Rule::kPair},
    {"ι", 2, Rule::kPair, 1}, {"ξ", 3, Rule::kPair, 1}, {"τ", 4, Rule::kPair, 1},
    {"η", 2, Rule::kPair},   {"λ", 3, Rule::kPair},   {"ρ", 4, Rule::kPair},   {"κ", 2, Rule::kPair},
    {"π", 3, Rule::kPair},   {"ο", 3, Rule::kPair},   {"υ", 4, Rule::kPair},
    {"а", 3, Rule::kPair, 1}, {"б", 4, Rule::kPair, 1}, {"в", 4, Rule::kPair, 1}, {"г", 4, Rule::kPair, 1},
    {"д", 5, Rule::kPair, 1}, {"е", 6, Rule::kPair, 1},
    {"ё", 3, Rule::kPair, 1}, {"ж", 4, Rule::kPair, 1}, {"з", 5, Rule::kPair, 1}, {"и", 5, Rule::kPair, 1},
    {"й", 5, Rule::kPair, 1}, {"к", 6, Rule::kPair, 1}, {"л", 7, Rule::kPair, 1},
    {"м", 2, Rule::kPair},   {"н", 3, Rule::kPair},   {"о", 3, Rule::kPair},   {"п", 3, Rule::kPair},
    {"р", 3, Rule::kPair},   {"с", 4, Rule::kPair},
    {"#", 5, Rule::kBridge}, {"$", 2, Rule::kHanging}, {"!", 2, Rule::kHanging}, {"^", 3, Rule::kHanging},
    {"~", 3, Rule::kHanging},
};

bool ThreeTerminal(const KindCase& kind, int k) {
  if (kind.rule == Rule::kBridge) return false;
  return k == 1 || (kind.rule == Rule::kPair && k == kind.n);
}

// An element of the kind whose member k is a stand-in of us[k-1] by vs[k-1] grid units.
struct Element {
  LayoutBench bench;
  Text name;
};

Element Build(const KindCase& kind, const std::vector<double>& us, const std::vector<double>& vs, double U, double V,
              int members) {
  Element e;
  TextList labels;
  for (int k = 1; k <= members; ++k) {
    Text mark = !ThreeTerminal(kind, k) ? Text("∧") : (k == 1 ? Text("○") : Text("●"));
    labels.push_back(e.bench.Sized(us[k - 1], vs[k - 1]) + mark);
  }
  e.name = e.bench.Add(kind.mark, labels, U, V, {"左", "右"});
  return e;
}

std::vector<double> Ones(int n) { return std::vector<double>(n, 1.0); }

TEST(LayoutKinds, EveryKindIsDispatched) {
  LayoutBench bench;
  std::vector<Text> kinds = LayoutTextKinds();
  for (const Text& coded : CodedLayoutKinds()) kinds.push_back(coded);
  for (const KindCase& kind : kKinds)
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), Text(kind.mark)), kinds.end()) << kind.mark;
  for (const Text& kind : kinds) {
    Text name = bench.Add(kind, {"R1∧"}, 1.0, 1.0);
    bool known = false;
    bench.Record(name + "∧", 0, 0, 96, 56, 0, "左", &known);
    EXPECT_TRUE(known) << Cp936ToUtf8(kind);
  }
  Text unknown = bench.Add("？", {"R1∧"}, 1.0, 1.0);
  bool known = true;
  EXPECT_TRUE(bench.Record(unknown + "∧", 0, 0, 96, 56, 0, "", &known).empty());
  EXPECT_FALSE(known);
}

TEST(LayoutKinds, MemberRuleAndPenRuleInBothBranches) {
  for (const KindCase& kind : kKinds) {
    Element e = Build(kind, Ones(kind.n), Ones(kind.n), 8.0, 8.0, kind.n);
    const PseudoPart& record = e.bench.RecordOf(e.name + "∧");
    for (const Text& end : {Text("∧"), Text("∨")}) {
      SCOPED_TRACE(std::string(kind.mark) + " " + Cp936ToUtf8(end));
      std::vector<LayoutStep> steps = e.bench.Record(e.name + end, 0, 0, 768, 448);
      bool down = end == "∨";
      int pen = 0, drawn = 0;
      std::vector<int> seen(kind.n + 1, 0);
      for (const LayoutStep& s : steps) {
        switch (s.kind) {
          case LayoutStepKind::kPenWidth: pen = s.a; break;
          case LayoutStepKind::kDot: EXPECT_EQ(pen, 5); break;
          case LayoutStepKind::kHLine:
          case LayoutStepKind::kVLine: EXPECT_EQ(pen, 0); break;
          case LayoutStepKind::kDraw: {
            ++drawn;
            int k = 0;
            for (int i = 1; i <= kind.n; ++i)
              if (StripTerminalSuffix(record.members[i - 1]) == StripTerminalSuffix(s.label)) k = i;
            ASSERT_GT(k, 0) << Cp936ToUtf8(s.label);
            ++seen[k];
            const Text& own = record.members[k - 1];
            bool keeps = ThreeTerminal(kind, k) || kind.rule == Rule::kHanging || (kind.rule == Rule::kLadder && k == 2) ||
                         (kind.rule == Rule::kBridge && k == 3);
            EXPECT_EQ(s.label, down && !keeps ? OppositeTerminalLabel(own) : own) << k;
            Text o;
            if (ThreeTerminal(kind, k)) o = k == 1 ? record.orientation[0] : record.orientation[1];
            EXPECT_EQ(s.orientation, down ? SwapLeftRight(o) : o) << k;
            EXPECT_EQ(s.thirdSide, k == 1 ? kind.aSide : 0) << k;
            break;
          }
        }
      }
      EXPECT_EQ(pen, 0);
      // Every member once, except those that draw only from "∧".
      bool upOnly = std::string(kind.mark) == "^" || std::string(kind.mark) == "~";
      if (!(down && upOnly)) {
        EXPECT_EQ(drawn, kind.n);
        for (int k = 1; k <= kind.n; ++k) EXPECT_EQ(seen[k], 1) << k;
      }
    }
  }
}

TEST(LayoutKinds, ShortRecordsDrawOnlyTheMembersTheyHave) {
  for (const KindCase& kind : kKinds) {
    Element e = Build(kind, Ones(kind.n), Ones(kind.n), 8.0, 8.0, kind.n - 1);
    const PseudoPart& record = e.bench.RecordOf(e.name + "∧");
    for (const Text& end : {Text("∧"), Text("∨")})
      for (const LayoutStep& s : e.bench.Record(e.name + end, 0, 0, 768, 448))
        if (s.kind == LayoutStepKind::kDraw) {
          bool member = false;
          for (const Text& m : record.members) member = member || s.label == m || s.label == OppositeTerminalLabel(m);
          EXPECT_TRUE(member) << kind.mark << " drew " << Cp936ToUtf8(s.label);
        }
  }
}

// --- closing pictures ---------------------------------------------------------------------

// Loose ends of a drawing in the box (x, y) W by H: line ends meeting no line, member end or
// element end; member ends meeting no line or other member (unless ends may hang free);
// element ends meeting nothing; dots on fewer than two strokes or ends; member boxes outside
// the element's box.
std::vector<std::string> LooseEnds(const std::vector<LayoutStep>& steps, int x, int y, double W, double H,
                                   bool freeEnds, bool rightEnd = true) {
  ClosingRules rules;
  rules.rightEnd = rightEnd;
  rules.memberEndsMayHang = freeEnds;
  rules.membersInsideBox = true;
  rules.skipEmptyHLines = true;
  return FindLooseEnds(steps, x, y, W, H, rules);
}

// The box the rows and columns need: measured from the members' extent in a large box (every
// kind but "#" and "й" places its "∧" members from the left and top), plus the right and
// bottom margin that closes the picture; the kind's own sizes are the U and V of the record.
void ExpectClosing(const KindCase& kind, const std::vector<double>& us, const std::vector<double>& vs,
                   const std::string& sizes) {
  SCOPED_TRACE(std::string(kind.mark) + " with " + sizes);
  const int x = 30, y = 40;
  const double cw = 96.0, ch = 56.0;
  std::vector<double> widths, heights;
  std::string mark = kind.mark;
  if (mark == "#") {
    // Rows of M1, M2 and of M4, M5, the cross branch between them.
    widths = {cw * (0.75 + std::max(us[0], us[3]) + us[2] + std::max(us[1], us[4]))};
    heights = {ch * (std::max(vs[0], vs[1]) / 2 + 0.5 + vs[2] + std::max(vs[3], vs[4]) / 2)};
  } else if (mark == "й") {
    widths = {cw * (0.5 + us[2] + us[0] + us[1] + us[4] + us[3])};
  }
  if (widths.empty() || heights.empty()) {
    Element big = Build(kind, us, vs, 40.0, 40.0, kind.n);
    int right = 0, bottom = 0;
    MembersExtent(big.bench.Record(big.name + "∧", x, y, 40.0 * cw, 40.0 * ch), x, y, right, bottom);
    if (widths.empty()) widths = {right + cw / 4, right + cw / 2, right + 0.0};
    if (heights.empty()) heights = {bottom + 0.0, bottom + ch / 16, bottom + ch / 8};
  }
  ExpectSomeBoxCloses(widths, heights, cw, ch, [&](double W, double H) {
    Element e = Build(kind, us, vs, W / cw, H / ch, kind.n);
    std::vector<std::string> failures;
    for (const Text& end : {Text("∧"), Text("∨")}) {
      if (end == "∨" && (mark == "^" || mark == "~")) continue;
      for (const std::string& f : LooseEnds(e.bench.Record(e.name + end, x, y, W, H), x, y, W, H,
                                            kind.rule == Rule::kHanging, mark != "^" && mark != "~"))
        failures.push_back(Cp936ToUtf8(end) + ": " + f);
    }
    return failures;
  });
}

TEST(LayoutKinds, PicturesCloseWithEqualMembers) {
  for (const KindCase& kind : kKinds) ExpectClosing(kind, Ones(kind.n), Ones(kind.n), "unit members");
}

TEST(LayoutKinds, PicturesCloseWithMembersOfMixedSizes) {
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
    ExpectClosing(kind, u1, v1, "odd members wide");
    ExpectClosing(kind, u2, v2, "even members wide");
    ExpectClosing(kind, u3, v3, "half-cell sizes");
  }
}

TEST(LayoutKinds, TheClosingCheckFindsAWrongBox) {
  // "☆" in a box a quarter cell too wide: the right rail leaves M3's far end.
  const KindCase star{"☆", 3, Rule::kSingle};
  Element e = Build(star, Ones(3), Ones(3), 3.75, 2.0, 3);
  EXPECT_FALSE(LooseEnds(e.bench.Record(e.name + "∧", 30, 30, 360, 112), 30, 30, 360, 112, false).empty());
  Element fits = Build(star, Ones(3), Ones(3), 3.5, 2.0, 3);
  EXPECT_TRUE(LooseEnds(fits.bench.Record(fits.name + "∧", 30, 30, 336, 112), 30, 30, 336, 112, false).empty());
}

}  // namespace

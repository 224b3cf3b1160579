// Bridge replacement ("#") and the bridge's closed-form solution.
#include <algorithm>
#include <array>
#include <cmath>

#include "model/reduction.h"
#include "platform/numbers.h"

namespace {
// A bridge with a member of no resistance (or a value the closed form cannot take): members at
// or below 1e-7 join their two nodes, the rest is solved by node potentials. Nodes X=0, P=1,
// Q=2, Y=3; members run X-P, P-Y, P-Q, X-Q, Q-Y.
double SolveBridgeWithJoins(std::array<double, 5> r, double u, std::array<double, 5>& v) {
  for (double& value : r)
    if (!std::isfinite(value)) value = kInfiniteValue;
  static const int from[5] = {0, 1, 1, 0, 2};
  static const int to[5] = {1, 3, 2, 2, 3};
  std::array<int, 4> group = {0, 1, 2, 3};
  auto find = [&group](int node) {
    while (group[static_cast<size_t>(node)] != node) node = group[static_cast<size_t>(node)];
    return node;
  };
  for (int k = 0; k < 5; ++k)
    if (!RealGreater(r[static_cast<size_t>(k)], 0.0)) group[static_cast<size_t>(find(to[k]))] = find(from[k]);
  v.fill(0.0);
  const int x = find(0), y = find(3);
  if (x == y) return 0.0;  // the joins short the bridge

  // Potentials at 1 V across the bridge; the network is linear, so U scales them.
  std::array<double, 4> potential = {0, 0, 0, 0};
  std::vector<int> unknown;
  for (int node = 0; node < 4; ++node)
    if (find(node) == node && node != x && node != y) unknown.push_back(node);
  auto conductance = [&](int a, int b) {
    double g = 0.0;
    for (int k = 0; k < 5; ++k) {
      double rk = r[static_cast<size_t>(k)];
      if (!RealGreater(rk, 0.0)) continue;
      int f = find(from[k]), t = find(to[k]);
      if ((f == a && t == b) || (f == b && t == a)) g += 1 / rk;
    }
    return g;
  };
  // At most two unknown nodes; each free node is tied to X and to Y through members of
  // positive resistance, so the system is never singular.
  double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
  if (!unknown.empty()) {
    int p = unknown[0];
    a11 = conductance(p, x) + conductance(p, y);
    b1 = conductance(p, x);
    if (unknown.size() == 2) {
      int q = unknown[1];
      double gpq = conductance(p, q);
      a11 += gpq;
      a12 = -gpq;
      a22 = conductance(q, x) + conductance(q, y) + gpq;
      b2 = conductance(q, x);
      double det = a11 * a22 - a12 * a12;
      potential[static_cast<size_t>(p)] = (b1 * a22 - a12 * b2) / det;
      potential[static_cast<size_t>(q)] = (a11 * b2 - a12 * b1) / det;
    } else {
      potential[static_cast<size_t>(p)] = b1 / a11;
    }
  }
  potential[static_cast<size_t>(x)] = 1.0;
  potential[static_cast<size_t>(y)] = 0.0;
  double current = 0.0;  // out of X at 1 V
  for (int node = 0; node < 4; ++node)
    if (find(node) == node && node != x) current += conductance(x, node) * (1.0 - potential[static_cast<size_t>(node)]);
  for (int k = 0; k < 5; ++k)
    v[static_cast<size_t>(k)] =
        u * (potential[static_cast<size_t>(find(from[k]))] - potential[static_cast<size_t>(find(to[k]))]);
  return 1 / current;
}
}  // namespace

double SolveBridge(double r1, double r2, double r3, double r4, double r5, double u, double& v1, double& v2,
                   double& v3, double& v4, double& v5) {
  const std::array<double, 5> r = {r1, r2, r3, r4, r5};
  bool positive = std::all_of(r.begin(), r.end(), [](double value) { return std::isfinite(value) && RealGreater(value, 0.0); });
  if (!positive) {
    std::array<double, 5> v{};
    double equivalent = SolveBridgeWithJoins(r, u, v);
    v1 = v[0];
    v2 = v[1];
    v3 = v[2];
    v4 = v[3];
    v5 = v[4];
    return equivalent;
  }
  const double n1 = r4 * r4 * (r2 + r5 + r3) + r5 * r5 * (r4 + r3) + 2 * r4 * r5 * r3 + r2 * r4 * r5;
  const double n2 = r5 * r5 * (r1 + r4 + r3) + r4 * r4 * (r5 + r3) + 2 * r4 * r5 * r3 + r1 * r4 * r5;
  const double d1 = r4 * r4 * (r1 * r2 + r1 * r5 + r1 * r3 + r2 * r5 + r2 * r3) +
                    r5 * r5 * (r1 * r2 + r1 * r4 + r1 * r3 + r2 * r4 + r2 * r3) +
                    2 * (r1 * r2 * r4 * r5 + r2 * r4 * r5 * r3 + r1 * r4 * r5 * r3);
  const double n4 = r1 * r1 * (r5 + r2 + r3) + r2 * r2 * (r1 + r3) + 2 * r1 * r2 * r3 + r5 * r1 * r2;
  const double n5 = r2 * r2 * (r4 + r1 + r3) + r1 * r1 * (r2 + r3) + 2 * r1 * r2 * r3 + r4 * r1 * r2;
  const double d4 = r1 * r1 * (r4 * r5 + r4 * r2 + r4 * r3 + r5 * r2 + r5 * r3) +
                    r2 * r2 * (r4 * r5 + r4 * r1 + r4 * r3 + r5 * r1 + r5 * r3) +
                    2 * (r4 * r5 * r1 * r2 + r5 * r1 * r2 * r3 + r4 * r1 * r2 * r3);
  const double i1 = u * n1 / d1;
  const double i2 = u * n2 / d1;
  const double i4 = u * n4 / d4;
  const double i5 = u * n5 / d4;
  v1 = r1 * i1;
  v2 = r2 * i2;
  v3 = r3 * (i1 - i2);
  v4 = r4 * i4;
  v5 = r5 * i5;
  return 1 / (n1 / d1 + n4 / d4);
}

namespace {
// A net of exactly three labels, with the part names its labels count for in the search
// (in the diagram mode a three-terminal label counts for none).
struct ThreeLabelNet {
  size_t index;
  std::array<Text, 3> names;
};

// A part's label in a three-label net, or empty.
const Text* LabelOfPart(const Net& net, const ThreeLabelNet& info, const Text& name) {
  for (size_t k = 0; k < 3; ++k)
    if (!info.names[k].empty() && info.names[k] == name) return &net.labels[k];
  return nullptr;
}

bool HoldsParts(const ThreeLabelNet& info, const Text& a, const Text& b) {
  bool hasA = false, hasB = false;
  for (const Text& name : info.names) {
    hasA = hasA || (!name.empty() && name == a);
    hasB = hasB || (!name.empty() && name == b);
  }
  return hasA && hasB;
}

// One side of the bridge around i: a net holding i's end label and two other parts, first and
// second in the order of the search (positions in the names list).
struct SideChoice {
  int first;
  int second;
  size_t net;  // index into the three-label nets
};

struct BridgeMatch {
  Text i, j, k, l, m;
  Text jP, kP, lQ, mQ;
};

// Finds the first (i, j, k, l, m) in the order of five nested loops over the names list (i
// outermost), without trying every choice: P and Q must be three-label nets holding i's two
// end labels, so j, k and l, m come from those nets; the candidates are visited in the same
// lexicographic order the loops would reach them. Should two three-label nets both qualify as
// P (or Q) for one choice, which only a label standing in two nets could cause, the earlier
// net gives the labels jP, kP (lQ, mQ).
bool FindBridge(const NetList& nets, const TextList& names, int mode, BridgeMatch& match) {
  const bool layout = mode == kModeDiagram;
  const char* excludedText = mode == kModePowerSource ? kSourceName
                             : mode == kModeOhmmeter ? kMultimeterName
                             : mode == kModeDiagram  ? kPseudoSourceName
                                                     : nullptr;
  std::vector<ThreeLabelNet> threes;
  for (size_t index = 0; index < nets.size(); ++index) {
    if (nets[index].labels.size() != 3) continue;
    ThreeLabelNet info{index, {}};
    for (size_t k = 0; k < 3; ++k) {
      const Text& label = nets[index].labels[k];
      if (layout && IsThreeTerminalLabel(label)) continue;
      info.names[k] = StripTerminalSuffix(label);
    }
    threes.push_back(info);
  }
  if (threes.empty()) return false;
  auto position = [&names](const Text& name) {
    for (size_t n = 0; n < names.size(); ++n)
      if (names[n] == name) return static_cast<int>(n);
    return -1;
  };
  auto allowed = [&](const Text& name) { return excludedText == nullptr || name != excludedText; };

  // Sides around i: for every three-label net holding endLabel, the two ordered choices of its
  // other two parts; sorted as the loops would meet them.
  auto sides = [&](const Text& i, const Text& endLabel) {
    std::vector<SideChoice> result;
    for (size_t t = 0; t < threes.size(); ++t) {
      const Net& net = nets[threes[t].index];
      if (!TextListContains(net.labels, endLabel)) continue;
      // The two labels that are not the end label count for the two other parts.
      std::vector<int> others;
      bool skippedEnd = false;
      for (size_t k = 0; k < 3; ++k) {
        if (!skippedEnd && net.labels[k] == endLabel) {
          skippedEnd = true;
          continue;
        }
        const Text& name = threes[t].names[k];
        if (name.empty() || name == i || !allowed(name)) continue;
        int pos = position(name);
        if (pos >= 0) others.push_back(pos);
      }
      if (others.size() != 2 || others[0] == others[1]) continue;
      result.push_back(SideChoice{others[0], others[1], t});
      result.push_back(SideChoice{others[1], others[0], t});
    }
    std::stable_sort(result.begin(), result.end(), [](const SideChoice& a, const SideChoice& b) {
      return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    return result;
  };

  for (const Text& i : names) {
    if (!allowed(i)) continue;
    const Text iPlus = i + kPlusMark, iMinus = i + kMinusMark;
    std::vector<SideChoice> pSides = sides(i, iPlus);
    if (pSides.empty()) continue;
    std::vector<SideChoice> qSides = sides(i, iMinus);
    if (qSides.empty()) continue;
    for (const SideChoice& p : pSides) {
      const Text& j = names[static_cast<size_t>(p.first)];
      const Text& k = names[static_cast<size_t>(p.second)];
      for (const SideChoice& q : qSides) {
        if (q.first == p.first || q.first == p.second || q.second == p.first || q.second == p.second) continue;
        const Text& l = names[static_cast<size_t>(q.first)];
        const Text& m = names[static_cast<size_t>(q.second)];
        bool haveX = false, haveY = false;
        for (const ThreeLabelNet& info : threes) {
          haveX = haveX || HoldsParts(info, j, l);
          haveY = haveY || HoldsParts(info, k, m);
        }
        if (!haveX || !haveY) continue;
        const Net& netP = nets[threes[p.net].index];
        const Net& netQ = nets[threes[q.net].index];
        match = BridgeMatch{i, j, k, l, m,
                            *LabelOfPart(netP, threes[p.net], j), *LabelOfPart(netP, threes[p.net], k),
                            *LabelOfPart(netQ, threes[q.net], l), *LabelOfPart(netQ, threes[q.net], m)};
        return true;
      }
    }
  }
  return false;
}
}  // namespace

int ReplaceBridge(NetList& nets, int mode, int /*multimeterFlag*/, const ComponentList& parts,
                  PseudoPartList& pseudoParts, int& counter) {
  int replaced = 0;
  for (;;) {
    if (nets.size() < 4) return replaced;
    TextList names;
    ListPartNames(nets, names);
    BridgeMatch b;
    if (!FindBridge(nets, names, mode, b)) return replaced;

    ++counter;
    const Text name = Text(kPseudoPartPrefix) + ToText(counter);
    const Text iPlus = b.i + kPlusMark, iMinus = b.i + kMinusMark;
    TextList members = {OppositeTerminalLabel(b.jP), b.kP, iPlus, OppositeTerminalLabel(b.lQ), b.mQ};
    double resistance = 0.0, width = 0.0, height = 0.0;
    if (mode == kModePowerSource || mode == kModeOhmmeter)
      resistance = EquivalentResistance(parts, pseudoParts, members, "#");
    if (mode == kModeDiagram) {
      auto w = [&](const Text& part) { return LayoutWidthOf(part, pseudoParts); };
      auto h = [&](const Text& part) { return LayoutHeightOf(part, pseudoParts); };
      width = MaxWithTolerance(w(b.j), w(b.l)) + w(b.i) + MaxWithTolerance(w(b.k), w(b.m)) + 1;
      double a = MaxWithTolerance(h(b.j), h(b.k));
      double c = MaxWithTolerance(h(b.l), h(b.m));
      if (RealGreaterEq((a + c) / 2, h(b.i) + 1)) height = a + c;
      else height = a / 2 + h(b.i) + c / 2 + 1;
    }
    pseudoParts.push_back(PseudoPart{name, "#", members, TextList(), resistance, width, height});
    for (Net& net : nets) {
      ReplaceNetLabels(net, OppositeTerminalLabel(b.jP), name + kPlusMark, OppositeTerminalLabel(b.kP),
                       name + kMinusMark, b.jP, Text(), b.kP, Text(), iPlus, Text());
      ReplaceNetLabels(net, b.lQ, Text(), b.mQ, Text(), OppositeTerminalLabel(b.lQ), Text(),
                       OppositeTerminalLabel(b.mQ), Text(), iMinus, Text());
    }
    DropEmptyNets(nets);
    replaced = 1;
  }
}

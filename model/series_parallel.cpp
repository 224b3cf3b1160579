// Series chains ("-") and parallel groups ("|").
#include <algorithm>

#include "model/reduction.h"
#include "platform/numbers.h"

namespace {
// Pseudo parts take their number from the shared counter, which each pass raises before naming, so
// the first one made in a reduction is numbered 1.
Text PseudoName(int number) { return Text(kPseudoPartPrefix) + ToText(number); }

// A label's part name is the label without its terminal suffix, and the layout size is looked up
// under that name in the pseudo-part records.
double WidthOfLabel(const Text& label, const PseudoPartList& pseudoParts) {
  return LayoutWidthOf(StripTerminalSuffix(label), pseudoParts);
}
double HeightOfLabel(const Text& label, const PseudoPartList& pseudoParts) {
  return LayoutHeightOf(StripTerminalSuffix(label), pseudoParts);
}
}  // namespace

int MergeSeriesChains(NetList& nets, int mode, int multimeterFlag, const ComponentList& parts,
                      PseudoPartList& pseudoParts, int& counter) {
  const bool layout = mode == kModeDiagram;
  auto mergeable = [&](const Text& label) { return IsMergeableInMode(label, mode, multimeterFlag); };
  int merged = 0;
  // Each round makes one pseudo part from one chain, then searches again on the changed nets. The
  // loop ends only when no seed is left, and it returns 1 if any round ran.
  for (;;) {
    double width = 0.0, height = 0.0;
    // The seed: the first net of two mergeable labels of different parts.
    size_t seed = nets.size();
    for (size_t index = 0; index < nets.size(); ++index) {
      const TextList& labels = nets[index].labels;
      if (labels.size() != 2) continue;
      if (StripTerminalSuffix(labels[0]) == StripTerminalSuffix(labels[1])) continue;
      if (!mergeable(labels[0]) || !mergeable(labels[1])) continue;
      // In the diagram mode a net holding a three-terminal label is never a seed or a link, so
      // such parts stay outside chains.
      if (layout && NetHasThreeTerminalLabel(nets[index])) continue;
      seed = index;
      break;
    }
    if (seed == nets.size()) return merged;

    const Text l1 = nets[seed].labels[0], l2 = nets[seed].labels[1];
    // Each member is the terminal of its part that faces the chain's start. The seed's first part
    // enters through its end away from the junction, and the second through the junction itself,
    // so the chain ends at the opposite of the last member.
    TextList members = {OppositeTerminalLabel(l1), l2};
    if (layout) {
      // A chain is laid out with its parts side by side: widths add and the height is the tallest.
      width = WidthOfLabel(l1, pseudoParts) + WidthOfLabel(l2, pseudoParts);
      height = MaxWithTolerance(HeightOfLabel(l1, pseudoParts), HeightOfLabel(l2, pseudoParts));
    }
    // The seed junction now lies inside the pseudo part, so its net leaves the list.
    nets.erase(nets.begin() + static_cast<std::ptrdiff_t>(seed));

    // One pass, never going back: a net that could only join after a later one stays.
    NetList staying;
    staying.reserve(nets.size());
    for (Net& net : nets) {
      if ((layout && NetHasThreeTerminalLabel(net)) || net.labels.size() != 2) {
        staying.push_back(std::move(net));
        continue;
      }
      const Text& m1 = net.labels[0];
      const Text& m2 = net.labels[1];
      // These are copies because members grows within this loop.
      const Text first = members.front();
      const Text lastOpposite = OppositeTerminalLabel(members.back());
      Text added;
      // A junction joins at the start when one of its labels is the current start terminal, and
      // the new part's far terminal becomes the start. Start checks come before end checks, so a
      // net touching both ends extends the start.
      if (m1 == first && mergeable(m2)) {
        added = OppositeTerminalLabel(m2);
        members.insert(members.begin(), added);
      } else if (m2 == first && mergeable(m1)) {
        added = OppositeTerminalLabel(m1);
        members.insert(members.begin(), added);
      } else if (m1 == lastOpposite && mergeable(m2)) {
        // At the end, the net holds the terminal opposite the last member; the other label already
        // faces the start, so it is appended unchanged.
        added = m2;
        members.push_back(added);
      } else if (m2 == lastOpposite && mergeable(m1)) {
        added = m1;
        members.push_back(added);
      } else {
        staying.push_back(std::move(net));
        continue;
      }
      if (layout) {
        width += WidthOfLabel(added, pseudoParts);
        height = MaxWithTolerance(height, HeightOfLabel(added, pseudoParts));
      }
    }

    const Text startLabel = members.front();
    const Text endLabel = OppositeTerminalLabel(members.back());
    double resistance = 0.0;
    // Resistance is computed only in modes 1 and 2; the ideal-meter and diagram modes keep 0.
    if (mode == kModePowerSource || mode == kModeOhmmeter)
      resistance = EquivalentResistance(parts, pseudoParts, members, "-");
    ++counter;
    const Text name = PseudoName(counter);
    pseudoParts.push_back(PseudoPart{name, "-", members, TextList(), resistance, width, height});
    // Absorbed junction nets were never moved into staying, so they vanish. In the kept nets, the
    // chain's two outer terminals become the pseudo part's plus and minus ends.
    for (Net& net : staying) ReplaceNetLabels(net, startLabel, name + kPlusMark, endLabel, name + kMinusMark);
    nets = std::move(staying);
    merged = 1;
  }
}

int MergeParallelGroups(NetList& nets, int mode, int multimeterFlag, const ComponentList& parts,
                        PseudoPartList& pseudoParts, int& counter) {
  const bool layout = mode == kModeDiagram;
  int merged = 0;
  for (;;) {
    TextList members;
    double resistance = 0.0, width = 0.0, height = 0.0;
    // The first pair of nets (A before B, both of more than two labels) joined by two parts.
    std::vector<std::pair<Text, Text>> pairs;
    size_t netA = 0, netB = 0;
    bool found = false;
    for (size_t a = 0; a < nets.size() && !found; ++a) {
      // Nets of two labels or fewer belong to the series pass, so only larger nets are searched.
      if (nets[a].labels.size() <= 2) continue;
      // A's usable labels with their opposites, worked out once for every B.
      std::vector<std::pair<const Text*, Text>> candidates;
      for (const Text& labelA : nets[a].labels) {
        if (labelA.empty() || IsThreeTerminalLabel(labelA)) continue;
        candidates.emplace_back(&labelA, OppositeTerminalLabel(labelA));
      }
      for (size_t b = a + 1; b < nets.size(); ++b) {
        if (nets[b].labels.size() <= 2) continue;
        // Clearing pairs for each B means that, on a match, it holds exactly the branches between
        // A and B.
        pairs.clear();
        for (const auto& [labelAPointer, opposite] : candidates) {
          const Text& labelA = *labelAPointer;
          for (const Text& labelB : nets[b].labels) {
            // The cheap comparison first: the three-terminal test steps through characters.
            if (labelB != opposite || labelB.empty() || IsThreeTerminalLabel(labelB)) continue;
            // Only A's label is tested for mergeability; its partner is the other end of the same
            // part.
            if (!IsMergeableInMode(labelA, mode, multimeterFlag)) continue;
            // A label standing twice in a net (a wire from a terminal to itself) is still one
            // part: counting it twice would merge it with itself in every cycle, forever.
            if (std::find(pairs.begin(), pairs.end(), std::make_pair(labelA, labelB)) != pairs.end()) continue;
            pairs.emplace_back(labelA, labelB);
          }
        }
        // Two or more distinct parts between the same two nets form the group, and the loops stop
        // at the first such A and B.
        if (pairs.size() >= 2) {
          netA = a;
          netB = b;
          found = true;
          break;
        }
      }
    }
    if (!found) return merged;

    ++counter;
    const Text name = PseudoName(counter);
    for (size_t k = 0; k < pairs.size(); ++k) {
      const Text& labelA = pairs[k].first;
      const Text& labelB = pairs[k].second;
      // Inserting at the front leaves members in the reverse of the pairs' order.
      members.insert(members.begin(), labelA);
      if (layout) {
        width = MaxWithTolerance(WidthOfLabel(labelA, pseudoParts), width);
        // Branches are stacked in the layout: the group is as wide as its widest branch and as
        // tall as all branches together, plus half a unit of width added below.
        height += HeightOfLabel(labelA, pseudoParts);
      }
      // Only the first branch's terminals are renamed to the pseudo part's ends. The other
      // branches' labels are given an empty Text, which these searches skip, so the group appears
      // as one part between A and B.
      if (k == 0) {
        ReplaceNetLabels(nets[netA], labelA, name + kPlusMark);
        ReplaceNetLabels(nets[netB], labelB, name + kMinusMark);
      } else {
        ReplaceNetLabels(nets[netA], labelA, Text());
        ReplaceNetLabels(nets[netB], labelB, Text());
      }
    }
    if (mode == kModePowerSource || mode == kModeOhmmeter)
      resistance = EquivalentResistance(parts, pseudoParts, members, "|");
    if (layout) width += 0.5;
    pseudoParts.push_back(PseudoPart{name, "|", members, TextList(), resistance, width, height});
    merged = 1;
  }
}

// Editing beside parts, probes and wires that lie as far out as a stored position reaches (a
// document or a long pan puts them there): every gesture on the area stays defined, finds
// nothing out there, and leaves the far records where they are.
#include <climits>

#include <algorithm>
#include <map>
#include <vector>

#include "editor/smoothing.h"
#include "editor_fixture.h"
#include "model/document_kinds.h"

namespace {

using FarPositionsTest = EditorTest;

// Every kind a document can hold, in each state that draws or hits differently, in experiments
// that a document could hold: each has every kind, and one source, multimeter, temperature lamp
// and diode, whose states take turns.
std::vector<std::vector<testbuild::KindCase>> KindExperiments() {
  std::vector<testbuild::KindCase> common;
  std::map<Text, std::vector<testbuild::KindCase>> once;
  for (const testbuild::KindCase& k : testbuild::DocumentKindCases()) {
    const Text kind = k.kind;
    if (kind == kKindPowerSource || kind == kKindMultimeter || kind == kKindTemperatureLamp || kind == kKindDiode)
      once[kind].push_back(k);
    else
      common.push_back(k);
  }
  size_t turns = 1;
  for (const auto& [kind, states] : once) turns = std::max(turns, states.size());
  std::vector<std::vector<testbuild::KindCase>> experiments(turns, common);
  for (size_t e = 0; e < turns; ++e)
    for (const auto& [kind, states] : once) experiments[e].push_back(states[e % states.size()]);
  return experiments;
}

}  // namespace

TEST_F(FarPositionsTest, GesturesOnTheAreaFindNothingFarOff) {
  ASSERT_EQ(testbuild::MissingDocumentKinds(), "");
  const struct {
    int x, y;
  } places[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN},
                {100, INT_MAX},     {INT_MAX, 100},     {INT_MIN, 100},     {100, INT_MIN}};
  const std::vector<std::vector<testbuild::KindCase>> experiments = KindExperiments();
  for (size_t e = 0; e < experiments.size(); ++e)
  for (const auto& place : places) {
    TearDown();
    SetUp();
    ProgramState& s = S();
    for (const testbuild::KindCase& kind : experiments[e]) {
      Component& part = testbuild::PlaceKindCase(kind);
      part.x = place.x;
      part.y = place.y;
      const int away = place.x < 0 ? INT_MIN : INT_MAX;
      if (part.kind == kKindTestStand) {
        part.state = away;
        part.state2 = away;
      }
      if (part.kind == kKindRheostat) part.state = away;
      if (part.kind == kKindMultimeter) {
        part.probePlusX = part.probeMinusX = place.x;
        part.probePlusY = part.probeMinusY = place.y;
      }
    }
    Wire far;
    far.startLabel = "电阻1∧";
    far.points = {{place.x, place.y}, {place.x, place.y}};
    s.Experiment.EditWires().push_back(far);
    // A loose wire from far out onto the area.
    Wire loose;
    loose.points = {{place.x, place.y}, {300, 100}};
    s.Experiment.EditWires().push_back(loose);
    const ComponentList before = s.Experiment.Parts();
    auto unchanged = [&] {
      if (s.Experiment.Parts().size() != before.size()) return false;
      for (size_t i = 0; i < before.size(); ++i) {
        const Component& a = before[i];
        const Component& b = s.Experiment.Parts()[i];
        if (a.x != b.x || a.y != b.y || a.probePlusX != b.probePlusX || a.probeMinusY != b.probeMinusY) return false;
      }
      return true;
    };
    const Text where = "experiment " + std::to_string(e + 1) + " at " + std::to_string(place.x) + ", " +
                       std::to_string(place.y);

    ChooseSelectTool();
    Press(300, 250);
    EXPECT_EQ(s.SelectedComponentIndex, 0) << where;
    EXPECT_EQ(s.ComponentDragging, 0) << where;
    Release(300, 250);
    DoubleClick(300, 250);
    RightPress(300, 250);
    Release(300, 250);
    Move(310, 260);
    EXPECT_TRUE(unchanged()) << where;

    ChooseDeleteTool();
    Click(300, 250);
    EXPECT_EQ(s.Experiment.Parts().size(), before.size()) << where;

    // A wire drawn across the area ends free at both ends.
    DrawWire(200, 200, 400, 300);
    RightPress(400, 300);
    EXPECT_EQ(s.WireDrawing, 0) << where;
    EXPECT_TRUE(unchanged()) << where;

    // A part placed on the area, then dragged: the far ones stay.
    Component& placed = Place("电阻", 300, 400);
    const int placedX = placed.x;
    // Wired from its terminal far out: the drag bends the wire point by point.
    Wire reach;
    reach.startLabel = placed.name + "∧";
    reach.points = {{placed.x + 1, placed.y + 12}, {place.x, place.y}, {place.x, place.y}};
    s.Experiment.EditWires().push_back(reach);
    ChooseSelectTool();
    Drag(300, 400, {{320, 410}, {340, 420}});
    EXPECT_EQ(s.Experiment.Parts().back().x, placedX + 40) << where;
    s.Experiment.EditParts().pop_back();
    EXPECT_TRUE(unchanged()) << where;
  }
}

// A clip dragged towards the other one, which a document put at the end of the int range: the
// dragged clip is held short of it as ever, at the end of the range, and its wire follows.
TEST_F(FarPositionsTest, AClipDraggedTowardsAFarClipStopsAtTheEndOfTheRange) {
  ProgramState& s = S();
  Place("电阻测试", 300, 100);  // at (11, 76): left clip 117..153, its terminal at (134, 93)
  Part(1).state2 = INT_MIN;
  Wire lead;
  lead.startLabel = "电阻测试1∧";
  lead.points = {{134, 93}, {200, 40}};
  s.Experiment.EditWires().push_back(lead);
  ChooseSelectTool();
  Press(130, 100);
  ASSERT_EQ(s.TestStandLeftClipDragging, 1);
  Move(150, 100);
  EXPECT_EQ(Part(1).state, INT_MIN);
  EXPECT_LT(WireAt(1).points.front().x, -2000000000);  // moved with the clip, whole
  Release(150, 100);

  Part(1).state = INT_MAX;
  Part(1).state2 = 428;  // right clip 443..479
  Press(460, 100);
  ASSERT_EQ(s.TestStandRightClipDragging, 1);
  Move(450, 100);
  EXPECT_EQ(Part(1).state2, INT_MAX);
  Release(450, 100);
}

// A part wired to one that a document put far out: dragging it reshapes the wire with a bounded
// number of points, both ends staying on their terminals. One every 5 pixels would be 28 million
// for the one straight segment, and 199 times 100,000 if each segment had its own budget for
// the wire that zigzags 200 times across two thousand million pixels.
TEST_F(FarPositionsTest, DraggingAPartWiredToAFarOneKeepsTheWireBounded) {
  const struct {
    const char* what;
    int farX, farY;  // the far part's top-left; its ∧ terminal is 1 right and 12 down
    int zigzags;     // inner points alternating between x = 0 and the far terminal's x
  } cases[] = {{"one far segment", 100000000, 100000000, 0},
               {"200 knots, 2,000,000,000 apart", 1999999999, 588, 198}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    ProgramState& s = S();
    Place("电阻", 300, 400);  // at (240, 388), its ∧ terminal at (241, 400)
    Component& far = testbuild::Place("电阻", 0, 0);
    far.x = c.farX;
    far.y = c.farY;
    const WirePoint farEnd{c.farX + 1, c.farY + 12};
    Wire lead;
    lead.startLabel = "电阻1∧";
    lead.endLabel = "电阻2∧";
    lead.points.push_back({241, 400});
    for (int k = 1; k <= c.zigzags; ++k) lead.points.push_back({k % 2 == 1 ? farEnd.x : 0, 400 + (k % 3) * 50});
    lead.points.push_back(farEnd);
    s.Experiment.EditWires().push_back(lead);
    ChooseSelectTool();
    Drag(300, 400, {{320, 410}, {340, 420}});
    const std::vector<WirePoint>& points = WireAt(1).points;
    EXPECT_LE(points.size(), static_cast<size_t>(kMostSamplesPerWire) + 1) << c.what;
    EXPECT_EQ(points.front().x, 281) << c.what;
    EXPECT_EQ(points.front().y, 420) << c.what;
    EXPECT_EQ(points.back().x, farEnd.x) << c.what;
    EXPECT_EQ(points.back().y, farEnd.y) << c.what;
  }
}

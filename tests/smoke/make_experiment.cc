// Writes the experiments the end-to-end tests and the drag measurement open from the command
// line, built by the headless program and saved by the program's own save routine:
//
//   make_experiment <file.aie>         a pack of dry cells wired to a lamp
//   make_experiment <file.aie> loop    the pack, a lamp and a switch in one loop
//   make_experiment <file.aie> large   that loop and 37 terminal posts, 100 wires in all (8 at
//                                      the pack's poles)
//
// Exit 0 once the file is written and the parts are wired as planned.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/documents.h"
#include "app/main_window.h"
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
#include "model/component.h"
#include "model/program_state.h"
#include "platform/units.h"

namespace {

void Click(int x, int y) {
  const int canvas = MainWindow().displayCanvas;
  DeliverMouse(canvas, MouseAction::Moved, x, y);
  DeliverMouse(canvas, MouseAction::LeftPressed, x, y);
  DeliverMouse(canvas, MouseAction::LeftReleased, x, y);
}

void DrawWire(int x1, int y1, int x2, int y2) {
  Click(x1, y1);
  for (int k = 1; k < 7; ++k)
    DeliverMouse(MainWindow().displayCanvas, MouseAction::Moved, x1 + (x2 - x1) * k / 7, y1 + (y2 - y1) * k / 7);
  Click(x2, y2);
}

// A freehand-looking wire, a point about every 6 pixels, between two terminals.
void AddWire(const Text& from, int x1, int y1, const Text& to, int x2, int y2) {
  Wire wire;
  wire.startLabel = from;
  wire.endLabel = to;
  wire.colour = State().WireColour;
  const int steps = std::max(2, (std::abs(x2 - x1) + std::abs(y2 - y1)) / 6);
  for (int k = 0; k <= steps; ++k) {
    const int wobble = k == 0 || k == steps ? 0 : (k % 5) - 2;
    wire.points.push_back({x1 + (x2 - x1) * k / steps + wobble, y1 + (y2 - y1) * k / steps - wobble});
  }
  State().Experiment.EditWires().push_back(wire);
}

// 37 terminal posts clear of the lamp and the switch (a post's picture spans x + 30 .. x + 92),
// and wires among them and to the pack's poles: the posts of even and of odd number form two
// nets, one at each pole, so the pack is not short-circuited.
void AddPostsAndWires() {
  ProgramState& s = State();
  struct Post {
    Text label;
    int x, y;  // its terminal
  };
  std::vector<Post> posts;
  auto add = [&](int x, int y) {
    Component part;
    CreateComponentRecord(kKindTerminalPost, s.Experiment.Parts(), 1, static_cast<int>(posts.size()) + 1, x, y, part);
    s.Experiment.EditParts().push_back(part);
    posts.push_back({part.name + kPlusMark, x + 72, y + 35});
  };
  for (int row = 0; row < 7; ++row)
    for (int x : {-25, 40, 360, 425, 490}) add(x, 150 + row * 50);
  add(140, 150);
  add(260, 150);
  // The pack's poles: the first wire of the loop starts at one, the last ends at the other.
  const Wire& first = s.Experiment.Wires().front();
  const Wire& last = s.Experiment.Wires().back();
  const Text poles[2] = {first.startLabel, last.endLabel};
  const WirePoint poleAt[2] = {first.points.front(), last.points.back()};
  for (int i = 0; i < 6; ++i) {
    const Post& p = posts[i % 2 == 0 ? i * 4 : i * 4 + 1];
    AddWire(poles[i % 2], poleAt[i % 2].x, poleAt[i % 2].y, p.label, p.x, p.y);
  }
  const int n = static_cast<int>(posts.size());
  for (int i = 0; s.Experiment.Wires().size() < 100; ++i) {
    const Post& a = posts[i % n];
    const Post& b = posts[(i % n + 2 * (1 + i / n + i % 5)) % n];
    if ((i % n) % 2 != ((i % n + 2 * (1 + i / n + i % 5)) % n) % 2 || &a == &b) continue;
    AddWire(a.label, a.x, a.y, b.label, b.x, b.y);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc == 3 ? argv[2] : "";
  if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(mode, "loop") != 0 && std::strcmp(mode, "large") != 0)) {
    std::fprintf(stderr, "usage: make_experiment <file.aie> [loop|large]\n");
    return 2;
  }
  const bool loop = argc == 3;
  LoadMainWindow();
  // The start-up tool places the power source: a pack of dry cells, poles at (190, 100) and
  // (478, 100); the lamp's terminals are at (245, 339) and (351, 339), the switch's at
  // (246, 472) and (352, 472).
  Click(300, 100);
  DeliverClick(Toolbox().slots[3]);
  Click(300, 300);
  if (loop) {
    DeliverClick(Toolbox().slots[1]);
    Click(300, 450);
  }
  DeliverClick(Toolbox().wireTool);
  DrawWire(190, 100, 245, 339);
  if (loop) {
    DrawWire(351, 339, 246, 472);
    DrawWire(352, 472, 478, 100);
  } else {
    DrawWire(351, 339, 478, 100);
  }
  DeliverClick(Toolbox().selectTool);
  const ProgramState& s = State();
  const size_t parts = loop ? 3 : 2;
  if (s.Experiment.Parts().size() != parts || s.Experiment.Wires().size() != parts ||
      !IsComponentWired(s.Experiment.Parts()[0].name)) {
    std::fprintf(stderr, "make_experiment: the circuit did not come out as planned\n");
    return 1;
  }
  if (std::strcmp(mode, "large") == 0) AddPostsAndWires();
  if (!SaveDocumentFile(kExperimentDocument, FilePath(argv[1]))) return 1;
  ResetUnits();
  return 0;
}

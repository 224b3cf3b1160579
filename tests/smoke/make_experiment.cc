// Writes the experiment the end-to-end tests open from the command line: a pack of dry cells
// wired to a lamp, built by the headless program from the same clicks a user would make on the
// canvas, and saved by the program's own save routine.
//
//   make_experiment <file.aie>     exit 0 once the file is written and the pack is wired
#include <cstdio>

#include "app/documents.h"
#include "app/main_window.h"
#include "editor/canvas_editing.h"
#include "editor/toolbox.h"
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_experiment <file.aie>\n");
    return 2;
  }
  LoadMainWindow();
  // The start-up tool places the power source: a pack of dry cells, poles at (190, 100) and
  // (478, 100); the lamp's terminals are at (245, 339) and (351, 339).
  Click(300, 100);
  DeliverClick(Toolbox().slots[3]);
  Click(300, 300);
  DeliverClick(Toolbox().wireTool);
  DrawWire(190, 100, 245, 339);
  DrawWire(351, 339, 478, 100);
  DeliverClick(Toolbox().selectTool);
  const ProgramState& s = State();
  if (s.ExperimentComponents.size() != 2 || s.ExperimentWires.size() != 2 ||
      !IsComponentWired(s.ExperimentComponents[0].name)) {
    std::fprintf(stderr, "make_experiment: the circuit did not come out as planned\n");
    return 1;
  }
  if (!SaveDocumentFile(kExperimentDocument, FilePath(argv[1]))) return 1;
  ResetUnits();
  return 0;
}

// Which terminal of a part lies under a point of the experiment canvas.
#pragma once
#include <vector>

#include "platform/text.h"

// Whether (px, py) lies on a terminal of part `index` (1-based, Experiment.Parts(); callers
// pass valid indexes). On a hit: terminalLabel := name + mark, (tx, ty) := the terminal point
// on the canvas, and for the dual-range meters post := 0 ("∨"), 1 (middle "∧") or 2 (right "∧").
// On a miss the outputs keep what the caller put there. Terminals of one part are tested in a
// fixed order and the first area holding the point decides.
bool FindComponentTerminalAt(int index, int px, int py, Text& terminalLabel, int& tx, int& ty, int& post);

// The end marks of the terminals a part of this kind has, in the order its hit test names them:
// its terminal labels are its name followed by each. The multimeter has none (its probes carry
// "多用表1∧" and "多用表1∨"), nor has a kind the program does not know.
const std::vector<Text>& TerminalMarksOf(const Text& kind);

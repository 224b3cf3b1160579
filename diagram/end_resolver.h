// Which real part stands at an end of a (nested) pseudo part of the simplified diagram, and
// whether a pole of the pseudo source hangs alone.
#pragma once
#include "model/analysis_records.h"

// A label ending in "○" gets "●" in place of that last "○", one ending in "●" gets "○"; any
// other label comes back unchanged.
Text SwapEndMark(const Text& label);

// The terminal label of the real part at the given end of a pseudo part ("拟组件"N followed by
// "∧", "∨", "◎", "○" or "●"), following nested pseudo parts down to a real part. A label that
// does not begin with "拟组件" comes back unchanged. The empty text when the end cannot be
// resolved: no record of that name, a kind without an entry for that end (also "┢", "/" and
// "\", which have none at any end), an orientation other than "左"/"右" where one is needed, or
// a record with fewer members than the entry names.
Text ResolvePseudoPartEnd(const Text& label, const PseudoPartList& pseudoParts);

// 1 when some net holds nothing but "拟电源1∧" or nothing but "拟电源1∨", else 0.
int IsSourcePoleOpen(const NetList& nets);

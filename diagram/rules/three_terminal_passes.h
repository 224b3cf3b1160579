// The two rule-table passes of the simplified-diagram generator's reduction loop. Each works
// on the generator's working nets, pseudo-part list and counter (which must equal the list's
// length, record 1 being "拟电源1"), and returns 1 when it made at least one pseudo part.
#pragma once
#include "model/analysis_records.h"

// Replaces one rheostat, double-throw switch or three-ended pseudo part, with the parts that
// close loops between its terminals, by one two-ended pseudo part; repeats until no row fires.
int ReduceSingleThreeTerminal(NetList& nets, PseudoPartList& pseudoParts, int& counter);
// Replaces two such parts wired to each other, with the series and third parts around them,
// by one pseudo part; repeats until no row fires for any ordered pair.
int ReduceThreeTerminalPair(NetList& nets, PseudoPartList& pseudoParts, int& counter);

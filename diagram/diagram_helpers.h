// Small helpers of the simplified-diagram generator that its passes and both three-terminal
// rule tables share.
#pragma once
#include "model/analysis_records.h"

// Appends to list, without emptying it first, the part name of every three-terminal label of
// the nets (nets in order, labels in order), each name once.
void ListThreeTerminalParts(const NetList& nets, TextList& list);
// The first element of a two-element list when it differs from label, else the second.
Text OtherOfPair(const Text& label, const TextList& twoLabels);
// Some label of the net is part followed by "◎", "○" or "●".
bool NetHoldsPartEnd(const Net& net, const Text& part);
// When the list holds u and v: its last non-empty element equal to neither; else the empty
// text. Symmetric in u and v.
Text ThirdLabelOfNet(const Text& u, const Text& v, const TextList& list);
// Starting from a, each later value more than 1e-7 above the running result replaces it, so
// of near-equal values the earliest stays. Values not given count as 0.0 and take part.
double MaxOfFive(double a, double b, double c = 0.0, double d = 0.0, double e = 0.0);

#include "diagram/renderer.h"

// Filled in with the element drawing.
void DrawPseudoPart(const Text&, NetList&, const ComponentList&, const PseudoPartList&, int, int, double,
                    double, int, int, const Text&) {}
void DrawDiagramPart(const Text&, int, int, int, const Text&, const ComponentList&) {}

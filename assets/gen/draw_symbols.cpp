#include "gen.h"

namespace gen {
void DrawDiagramSymbols() {}
}  // namespace gen

#include "gen.h"

namespace gen {
void DrawMultimeterPictures() {}
}  // namespace gen

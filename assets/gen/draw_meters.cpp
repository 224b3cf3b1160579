#include "gen.h"

namespace gen {
void DrawMeterPictures() {}
}  // namespace gen

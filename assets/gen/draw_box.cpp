#include "gen.h"

namespace gen {
void DrawBoxPictures() {}
}  // namespace gen

#include "gen.h"

namespace gen {
void DrawSmallPictures() {}
}  // namespace gen

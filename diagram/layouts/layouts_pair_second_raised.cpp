#include "diagram/layouts/layout_notation.h"

std::span<const LayoutText> PairSecondRaisedLayoutTexts() { return {}; }

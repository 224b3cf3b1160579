#include "diagram/renderer.h"

// Filled in with the layouts of the kind marks.
bool DrawKindLayout(const LayoutCall&) { return false; }

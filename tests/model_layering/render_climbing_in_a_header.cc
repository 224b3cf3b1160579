// A model source whose own includes stay in the model: the climb to the drawing is in the header
// beside it.
#include "render_climbing_in_a_header.h"

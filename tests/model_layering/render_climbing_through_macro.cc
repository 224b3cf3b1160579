// A model source that climbs out of its folder to the drawing through a macro: from where this
// file lies in the source tree, the name reaches render/.
#define DRAWING "../../render/experiment_drawing.h"
#include DRAWING

// A model source that reaches the drawing through a macro.
#define DRAWING "render/experiment_drawing.h"
#include DRAWING

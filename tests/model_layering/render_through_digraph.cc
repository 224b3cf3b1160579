// A model source that reaches the drawing with the digraph spelling of the include.
%:include "render/experiment_drawing.h"

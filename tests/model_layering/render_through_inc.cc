// A model source that reaches the drawing through a file beside it that is neither a header nor a
// source.
#include "render_through_inc.inc"

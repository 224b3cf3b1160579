// A model source that reaches a library the platform draws with.
#include <ft2build.h>

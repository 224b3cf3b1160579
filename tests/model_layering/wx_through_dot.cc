// A model source that reaches the front end through a folder named with a dot.
#include "platform/./wx/window_reports.h"

// A model source with what the model may include: it must compile with the model's flags, or the
// sources beside it could fail to compile for some other reason than reaching above the model.
#include <vector>

#include "model/component.h"
#include "model/program_state.h"
#include "platform/numbers.h"
#include "platform/text.h"

int TouchTheModel() { return static_cast<int>(PartKindTable().size()); }

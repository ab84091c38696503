#include "devtools/DevtoolsTypes.h"

#include "devtools/DebugController.h"
#include "platform/data/TypeRegistry.h"

namespace shamble {

// The commands are class-wide objects with no text form; the console has no scene fields.
void RegisterDevtoolsTypes(TypeRegistry& registry) { registry.Add<DebugController>("DebugController"); }

}  // namespace shamble

/*
 * Registers the pause screen component under the name "PauseScreen".
 */
#include "pause/PauseTypes.h"

#include "pause/PauseScreen.h"
#include "platform/data/TypeRegistry.h"

namespace shamble {

void RegisterPauseTypes(TypeRegistry& r) { r.Add<PauseScreen>("PauseScreen"); }

}  // namespace shamble

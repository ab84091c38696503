#include "state/ProgramState.h"

#include <cstdint>

#include "app/GameTypes.h"
#include "state/DebugControllerState.h"
#include "state/EnemyState.h"
#include "state/GameState.h"
#include "state/LastLevelOutcomeState.h"
#include "state/LastLevelState.h"
#include "state/SceneControllerState.h"
#include "state/TextMeshManagerState.h"

namespace shamble {

void ResetProgramState() { Game() = GameState{}; }

}  // namespace shamble

#include "level/LeaveLevel.h"

#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "state/LastLevelState.h"
#include "state/MainMenuState.h"

namespace shamble {

void LeaveLevel(World& world) {
  LastLevelState::End(LevelOutcome::Escaped, world.activeScene().index, MainMenuState::MONEY, false);
  world.LoadScene(0);
}

}  // namespace shamble

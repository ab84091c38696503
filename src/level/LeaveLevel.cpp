/*
 * Records the run as escaped, with no unlock, before asking the world to load scene 0.
 */
#include "level/LeaveLevel.h"

#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "state/GameState.h"

namespace shamble {

void LeaveLevel(World& world) {
  Game().lastLevel.End(LevelOutcome::Escaped, world.activeScene().index, Game().mainMenu.MONEY, false,
                       Game().lastLevelOutcome);
  world.LoadScene(0);
}

}  // namespace shamble

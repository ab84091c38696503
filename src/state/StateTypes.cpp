/*
 * Registers class-wide fields with the type registry under text names, each tied to the address of
 * the live variable.
 */
#include "state/StateTypes.h"

#include "platform/data/TypeRegistry.h"
#include "state/GameManagerState.h"
#include "state/SceneControllerState.h"

namespace shamble {

// SceneController.instance has no text form; it is not listed.
void RegisterStateTypes(TypeRegistry& registry) {
  // An enum is registered with a name for each value, so a new Difficulty needs its own row here.
  registry.StaticEnum(
      "GameManager.CurrentDifficulty", &GameManagerState::CurrentDifficulty,
      {{"Easy", Difficulty::Easy}, {"Normal", Difficulty::Normal}, {"Hard", Difficulty::Hard}});
  registry.Static("GameManager.DamageMultiplier", &GameManagerState::DamageMultiplier);
  registry.Static("SceneController.hasVisitedLanguages", &SceneControllerState::hasVisitedLanguages);
}

}  // namespace shamble

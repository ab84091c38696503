/*
 * Keeps one controller alive across scene loads and has it open the language screen the first time
 * it starts in the main menu.
 */
#include "menus/SceneController.h"

#include "platform/core/World.h"
#include "state/GameState.h"
#include "state/SceneNames.h"

namespace shamble {

void SceneController::OnCreate() {
  if (Game().sceneController.instance) {
    world().Destroy(&gameObject());
    return;
  }
  Game().sceneController.instance = this;
  world().KeepAcrossScenes(gameObject());
}

void SceneController::OnStart() {
  // A duplicate that still gets here stops, leaving the redirect to the registered instance.
  if (Game().sceneController.instance.Get() != this) return;
  if (world().activeScene().name == SceneNames::kMainMenu && !Game().sceneController.hasVisitedLanguages) {
    world().LoadScene(SceneNames::kLanguages);
    Game().sceneController.hasVisitedLanguages = true;
  }
}

}  // namespace shamble

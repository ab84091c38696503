#include "menus/SceneController.h"

#include "platform/core/World.h"
#include "state/GameState.h"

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
  if (Game().sceneController.instance.Get() != this) return;
  if (world().activeScene().name == "MainMenu" && !Game().sceneController.hasVisitedLanguages) {
    world().LoadScene("Languages");
    Game().sceneController.hasVisitedLanguages = true;
  }
}

}  // namespace shamble

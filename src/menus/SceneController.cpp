#include "menus/SceneController.h"

#include "platform/core/World.h"
#include "state/SceneNames.h"

namespace shamble {

void SceneController::OnCreate() {
  if (instance) {
    world().Destroy(&gameObject());
    return;
  }
  instance = this;
  world().KeepAcrossScenes(gameObject());
}

void SceneController::OnStart() {
  if (instance.Get() != this) return;
  if (world().activeScene().name == SceneNames::kMainMenu && !hasVisitedLanguages) {
    world().LoadScene(SceneNames::kLanguages);
    hasVisitedLanguages = true;
  }
}

}  // namespace shamble

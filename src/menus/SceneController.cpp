/*
 * Keeps one controller across scene loads and uses a class-wide flag to send the player to the
 * language screen only once.
 */
#include "menus/SceneController.h"

#include "platform/core/World.h"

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
  // A duplicate must not redirect.
  if (instance.Get() != this) return;
  if (world().activeScene().name == "MainMenu" && !hasVisitedLanguages) {
    world().LoadScene("Languages");
    hasVisitedLanguages = true;
  }
}

}  // namespace shamble

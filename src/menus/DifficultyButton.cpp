/*
 * Hooks the button on its own object so that a click hands this component's difficulty to the
 * first GameManager found in the scene, which is looked up at each click rather than kept.
 */
#include "menus/DifficultyButton.h"

#include <string>

#include "menus/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace shamble {

void DifficultyButton::OnCreate() {
  if (Button* button = Get<Button>()) button->onClick.Add([this] { Choose(); });
}

void DifficultyButton::Choose() {
  GameManager* manager = world().FindFirst<GameManager>();
  if (!manager) {
    Log::Error("DifficultyButton \"" + gameObject().name() + "\": no GameManager in the scene");
    return;
  }
  manager->SetDifficulty(difficulty);
}

}  // namespace shamble

/*
 * Loads the main menu on a button click or on Escape.
 */
#include "settings/ReturnToMainMenu.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "state/SceneNames.h"

namespace shamble {

void ReturnToMainMenu::OnCreate() {
  // An assigned button wins; with none found, Escape still works.
  if (!button.Get()) button = gameObject().Get<Button>();
  if (Button* b = button.Get()) {
    // The click handler does nothing once this component is gone.
    Ref<ReturnToMainMenu> self(this);
    b->onClick.Add([self] {
      if (ReturnToMainMenu* me = self.Get()) me->world().LoadScene(SceneNames::kMainMenuIndex);
    });
  }
}

void ReturnToMainMenu::Tick() {
  if (Input::Pressed(Key::Escape)) world().LoadScene(SceneNames::kMainMenuIndex);
}

}  // namespace shamble

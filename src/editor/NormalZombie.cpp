/*
 * Removes a placed item on a right click or when RemoveEditorItemAt asks for it, and raises the
 * stock of the palette button whose kind is ID.
 */
#include "editor/NormalZombie.h"

#include <string>

#include "editor/ItemController.h"
#include "editor/LevelEditorManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "state/Tags.h"

namespace shamble {

void NormalZombie::OnCreate() {
  if (GameObject* manager = world().FindTagged(Tags::kLevelEditorManager)) {
    editor = manager->Get<LevelEditorManager>();
  }
}

void NormalZombie::OnPointerOver() {
  if (Input::ButtonPressed(1)) Remove();
}

void NormalZombie::Remove() {
  if (gameObject().IsDestroying()) return;  // a second press in the same frame gives nothing back
  world().Destroy(&gameObject());
  LevelEditorManager* manager = editor.Get();
  if (!manager) {
    Log::Error("NormalZombie " + gameObject().name() + ": no LevelEditorManager to give the item back to");
    return;
  }
  // ButtonOf logs a kind that has no button; the item is gone by then, and no stock rises.
  if (ItemController* button = manager->ButtonOf(ID)) {
    ++button->quantity;
    button->ShowQuantity();
  }
}

}  // namespace shamble

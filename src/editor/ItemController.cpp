/*
 * Turns a click on a palette button into a preview in the world and one item less in the stock.
 * The button's listener finds the click's screen point, ButtonClickedAt maps it to the play plane,
 * and the raised Clicked flag lets LevelEditorManager::Place spawn the real item later and lower
 * the flag again. The stock is paid at the click, not at the placing; NormalZombie::Remove pays it
 * back.
 */
#include "editor/ItemController.h"

#include <string>

#include "editor/LevelEditorManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/Tags.h"

namespace shamble {

namespace {

// A finger lifted in this frame clicked the button; otherwise the mouse did.
Vector2 ClickPoint() {
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::TouchAt(i);
    if (touch.phase == TouchPhase::Ended) return touch.position;
  }
  return Input::MousePosition();
}

}  // namespace

void ItemController::OnCreate() {
  if (GameObject* manager = world().FindTagged(Tags::kLevelEditorManager)) {
    editor = manager->Get<LevelEditorManager>();
  }
  if (!editor) Log::Error("ItemController " + gameObject().name() + ": no LevelEditorManager in the scene");
  if (Button* button = Get<Button>()) {
    button_ = button;
    clickListener_ = button->onClick.Add([this] { ButtonClicked(); });
  }
  ShowQuantity();
}

void ItemController::OnDestroy() {
  // The button may outlive this component (a component can be removed on its own).
  if (Button* button = button_.Get()) button->onClick.Remove(clickListener_);
}

void ItemController::ButtonClicked() { ButtonClickedAt(ClickPoint()); }

// The checks come before the first change, so a click that fails one costs no stock. With quantity
// 1, a good click leaves 0 and the next returns at once.
void ItemController::ButtonClickedAt(Vector2 screen) {
  if (quantity <= 0) return;
  LevelEditorManager* manager = editor.Get();
  if (!manager) return;  // reported at creation
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (ID < 0 || static_cast<size_t>(ID) >= manager->ItemImage.size() || !manager->ItemImage[ID]) {
    Log::Error("ItemController " + gameObject().name() + ": ID " + std::to_string(ID) +
               " has no preview in LevelEditorManager.ItemImage (" +
               std::to_string(manager->ItemImage.size()) + " entries)");
    return;
  }
  const std::optional<Vector2> point = EditorWorldPoint(world(), screen);
  if (!point) {
    Log::Error("ItemController " + gameObject().name() + ": no main camera to place the preview with");
    return;
  }
  Clicked = true;
  world().Spawn(*manager->ItemImage[ID].Get(), Vector3{point->x, point->y, 0.0f}, Quaternion::Identity());
  --quantity;
  ShowQuantity();
  manager->CurrentButtonPressed = ID;
  // Marks this frame so that the manager's Tick does not also place the item with the same press.
  manager->NotePaletteClick();
}

void ItemController::ShowQuantity() {
  if (Label* label = quantityText.Get()) label->text = std::to_string(quantity);
}

}  // namespace shamble

#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace shamble {

class Button;
class Label;
class LevelEditorManager;

// One palette button: a stock of one kind of item, taken one at a time by a click.
class ItemController : public Component {
 public:
  int32_t ID = 0;
  int32_t quantity = 0;
  Ref<Label> quantityText;
  bool Clicked = false;

  void OnCreate() override;
  void OnDestroy() override;

  // Bound to the button's click: takes one item from the stock and shows its preview under the
  // pointer.
  void ButtonClicked();
  // The same at a given screen point (a touch's, the gamepad cursor's).
  void ButtonClickedAt(Vector2 screen);
  // Shows `quantity` in `quantityText`.
  void ShowQuantity();

 private:
  Ref<LevelEditorManager> editor;
  Ref<Button> button_;
  int clickListener_ = 0;
};

}  // namespace shamble

#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace shamble {

class LevelEditorManager;

// On a placeable item: a right click over it removes it and gives it back to its stock.
class NormalZombie : public Component {
 public:
  int32_t ID = 0;

  void OnCreate() override;
  void OnPointerOver() override;

  // Removes the item and raises its button's stock by one.
  void Remove();

 private:
  Ref<LevelEditorManager> editor;
};

}  // namespace shamble

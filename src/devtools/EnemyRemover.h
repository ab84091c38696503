#pragma once

#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace shamble {

// The "\" key clears the scene of chosen kinds of enemies. Each slot is an example, a template
// or an object of the scene, and stands for every active object with its tag whose name
// contains its name: a template's copies start with the template's name. They are destroyed,
// not killed, so no money and no kill comes of it.
class EnemyRemover : public Component {
 public:
  static constexpr int kSlots = 30;

  std::vector<TemplateOrObject> enemiesToRemove = std::vector<TemplateOrObject>(kSlots);

  void Tick() override;
  void RemoveEnemies();
};

}  // namespace shamble

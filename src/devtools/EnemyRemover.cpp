/*
 * Checks one key every tick and, on a press, destroys the objects that match the filled slots.
 */
#include "devtools/EnemyRemover.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace shamble {

void EnemyRemover::Tick() {
  if (Input::Pressed(Key::Backslash)) RemoveEnemies();
}

void EnemyRemover::RemoveEnemies() {
  for (const TemplateOrObject& slot : enemiesToRemove) {
    if (slot.empty()) continue;
    // Copied: the slot's own object may be among those destroyed.
    const std::string tag = slot.tag();
    const std::string name = slot.name();
    for (GameObject* object : world().FindAllTagged(tag)) {
      // A plain substring test: a slot named Rat takes "Rat 2" and also "BigRat", if the tag is
      // the same.
      if (object->name().find(name) != std::string::npos) world().Destroy(object);
    }
  }
}

}  // namespace shamble

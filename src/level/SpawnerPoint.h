#pragma once

#include <cstdint>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace shamble {

// Creates `limit` enemies from the `Enemy` template, one every `spawn_time` seconds, once its
// trigger object is gone and `delay` has run out. Its object is tagged "SpawnerPoint", so the
// level exit can count what it will still bring.
class SpawnerPoint : public Component {
 public:
  float delay = 0.0f;
  float spawn_time = 0.0f;
  int32_t limit = 0;
  Ref<GameObject> trigger;  // waits while this object exists; unset: no wait
  TemplateRef Enemy;

  void OnCreate() override;
  void Tick() override;

  float timeToNext() const { return timer; }

 private:
  float timer = 0.0f;
};

}  // namespace shamble

#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace shamble {

class Collider;

// The first time the player enters this trigger, a wall appears at `wallSpawnLocation`: a way
// back that closes behind the player.
class InvisibleWallTrigger : public Component {
 public:
  TemplateRef invisibleWallTemplate;
  Ref<GameObject> wallSpawnLocation;

  void OnCreate() override;
  void OnOverlapBegin(Collider& other) override;

  bool created() const { return wallCreated; }

 private:
  bool wallCreated = false;
};

}  // namespace shamble

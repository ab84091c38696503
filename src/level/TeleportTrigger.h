#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace shamble {

class Collider;

// Sends whatever enters this trigger on the layer named `playerLayerName` to
// `teleportDestination`; the visitor's tag does not matter.
class TeleportTrigger : public Component {
 public:
  Ref<GameObject> teleportDestination;
  std::string playerLayerName = "Player";

  void OnCreate() override;
  void OnOverlapBegin(Collider& other) override;
};

}  // namespace shamble

#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace shamble {

class Collider;

// A land mine the player places: an enemy's touch turns it into a blast. A range of 0 or less
// leaves it inert.
class Mine : public Component {
 public:
  float damage = 0.0f;
  float explosionRange = 0.0f;
  float repulsion = 0.0f;
  TemplateRef Explosion;

  void OnOverlapBegin(Collider& other) override;
  void EXPLOSION();
};

}  // namespace shamble

#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace shamble {

class Collider;

// A projectile of the player, a turret or a rifleman: flies straight along its heading, lives a
// fixed time and ends by the tag of what it touches; an explosive one turns into a blast. What
// an ordinary hit does to an enemy is the enemy's decision, to the player the player's.
class Bullet : public Component {
 public:
  float damage = 0.0f;
  float bleeding = 0.0f;  // an enemy that survives gains damage x 0.1 x bleeding
  float speed = 0.0f;
  float repulsion = 0.0f;
  float lifetime = 0.0f;
  float explosionRange = 0.0f;  // above 0: explosive
  TemplateRef DestroyParticle;  // where it strikes a wall
  TemplateRef Explosion;        // its blast

  void OnCreate() override;
  void Tick() override;
  void OnOverlapBegin(Collider& other) override;

  // An explosive projectile becomes its blast, turned the inverse way, and goes; an ordinary one
  // does nothing.
  void EXPLOSION();
};

}  // namespace shamble

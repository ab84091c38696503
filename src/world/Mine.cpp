#include "world/Mine.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "state/Tags.h"
#include "world/Explosion.h"

namespace shamble {

// Only enemies set it off: the player, projectiles and anything else walk over it.
void Mine::OnOverlapBegin(Collider& other) {
  if (other.gameObject().HasTag(Tags::kEnemy)) EXPLOSION();
}

void Mine::EXPLOSION() {
  if (!(explosionRange > 0.0f)) return;  // stays armed
  const Vector3 p = transform().position();
  if (!shamble::Explosion::Detonate(world(), Explosion, {p.x, p.y, 0.0f}, transform().rotation().Inverse(),
                                    damage, explosionRange, repulsion,
                                    "Mine \"" + gameObject().name() + "\"")) {
    return;
  }
  world().Destroy(&gameObject());
}

}  // namespace shamble

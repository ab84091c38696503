#include "world/Explosion.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/physics/Body.h"
#include "state/GameState.h"
#include "state/PlayerState.h"
#include "state/Tags.h"
#include "world/Enemy.h"

namespace shamble {

void Explosion::OnStart() {
  const float R = explosionRange;
  const float D = damage;
  const float P = repulsion;
  const Vector2 c = transform().position().XY();
  // Every enemy is measured, not queried from the physics: one pass per blast.
  for (GameObject* object : world().FindAllTagged(Tags::kEnemy)) {
    const Vector2 e = object->transform().position().XY();
    const float d = Vector2::Distance(c, e);
    if (!(d < R)) continue;
    auto* enemy = object->Get<Enemy>();
    if (!enemy) {
      Log::Error("Explosion: \"" + object->name() + "\" is tagged Enemy but has no Enemy component");
      continue;
    }
    const float f = (R - d) / R;
    // At the very centre there is no direction to push in: the enemy only takes the damage.
    if (d > 0.0f) {
      if (shamble::Body* body = enemy->Body.Get()) body->AddForce((e - c) / d * P * f);
    }
    enemy->curHP -= D * f;
    enemy->Death();
    enemy->HPcolor();
  }
  if (GameObject* player = world().FindTagged(Tags::kPlayer)) {
    const float d = Vector2::Distance(c, player->transform().position().XY());
    // The divisor is R, not R / 10: at the centre the player loses D / 10 of the maximum.
    if (d < R / 10.0f) ThePlayer().HP -= D * (R / 10.0f - d) / R;
  }
}

bool Explosion::Detonate(World& world, const TemplateRef& blast, Vector3 at, Quaternion rotation,
                         float damage, float explosionRange, float repulsion, const std::string& owner) {
  if (!blast) {
    Log::Error(owner + ": Explosion is not set; nothing blows up");
    return false;
  }
  GameObject* made = world.Spawn(*blast.Get(), at, rotation);
  auto* explosion = made ? made->Get<Explosion>() : nullptr;
  if (!explosion) {
    Log::Error(owner + ": the blast template \"" + blast.Get()->name() + "\" has no Explosion component");
    return false;
  }
  explosion->damage = damage;
  explosion->explosionRange = explosionRange;
  explosion->repulsion = repulsion;
  return true;
}

}  // namespace shamble

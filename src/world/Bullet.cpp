#include "world/Bullet.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "state/Tags.h"
#include "world/Explosion.h"

namespace shamble {

namespace {

Vector3 OnPlane(Vector3 p) { return {p.x, p.y, 0.0f}; }

}  // namespace

void Bullet::OnCreate() { world().Destroy(&gameObject(), lifetime); }

// By position, not by a velocity in the physics: it meets things only through trigger contacts.
void Bullet::Tick() { transform().Translate(transform().right() * (speed * Time::FrameSeconds())); }

void Bullet::OnOverlapBegin(Collider& other) {
  const GameObject& object = other.gameObject();
  // All three tests run even after the first has removed the projectile: removal takes effect
  // at the end of the frame.
  if (object.HasTag(Tags::kPlayer)) {
    EXPLOSION();
    world().Destroy(&gameObject());
  }
  if (object.HasTag(Tags::kWall)) {
    EXPLOSION();
    world().Destroy(&gameObject());
    if (DestroyParticle) {
      world().Spawn(*DestroyParticle.Get(), OnPlane(transform().position()), Quaternion::Identity());
    } else {
      Log::Error("Bullet \"" + gameObject().name() + "\": DestroyParticle is not set");
    }
  }
  // An ordinary projectile goes on: the enemy's own rule takes its damage.
  if (object.HasTag(Tags::kEnemy)) EXPLOSION();
}

void Bullet::EXPLOSION() {
  if (!(explosionRange > 0.0f)) return;
  if (!shamble::Explosion::Detonate(world(), Explosion, OnPlane(transform().position()),
                                    transform().rotation().Inverse(), damage, explosionRange, repulsion,
                                    "Bullet \"" + gameObject().name() + "\"")) {
    return;
  }
  world().Destroy(&gameObject());
}

}  // namespace shamble

#include "level/SpawnerPoint.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace shamble {

namespace {

// Enemies land a little apart, so two made in one place do not start inside each other.
constexpr float kScatter = 0.1f;

}  // namespace

void SpawnerPoint::OnCreate() {
  if (!Enemy && limit > 0) {
    Log::Error("SpawnerPoint \"" + gameObject().name() + "\": Enemy is not set; it spawns nothing");
  }
}

void SpawnerPoint::Tick() {
  if (trigger) return;
  const float dt = Time::FrameSeconds();
  if (delay > 0.0f) {
    delay -= dt;
    return;
  }
  if (timer > 0.0f) {
    timer -= dt;
    return;
  }
  if (limit <= 0 || !Enemy) return;
  const Vector3 at = transform().position();
  const float dx = Random::Between(-kScatter, kScatter);
  const float dy = Random::Between(-kScatter, kScatter);
  world().Spawn(*Enemy.Get(), {at.x + dx, at.y + dy, 0.0f}, transform().rotation());
  timer = spawn_time;
  limit -= 1;
}

}  // namespace shamble

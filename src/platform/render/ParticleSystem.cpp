/*
 * Runs particle effects on the CPU. Play, Stop and Clear walk the object's tree and change each
 * system's state, while Simulate advances one system: it ages, moves and removes the live
 * particles, then works out how many new ones its rate and bursts owe and creates them through
 * Spawn.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace shamble {

namespace {

// Takes the ends in either order. Equal ends return without calling Random.
float Pick(Vector2 range) {
  return range.x == range.y ? range.x
                            : Random::Between(std::min(range.x, range.y), std::max(range.x, range.y));
}

// This system and every system below it, inactive children included: Play reaches a muzzle
// flash's parts even while they wait switched off.
template <class F>
void ForTree(GameObject& object, F&& action) {
  for (ParticleSystem* system : object.GetAll<ParticleSystem>()) action(*system);
  for (Transform* child : object.transform().children()) ForTree(child->gameObject(), action);
}

}  // namespace

void ParticleSystem::OnEnable() {
  // The check matters for the children: Play skips a system that is emitting but would still
  // restart stopped ones below it.
  if (playOnAwake && !emitting_) Play();
}

void ParticleSystem::Play() {
  ForTree(gameObject(), [](ParticleSystem& system) {
    // Leaves only this system alone; the walk goes on to its children.
    if (system.emitting_) return;
    system.emitting_ = true;
    system.time_ = 0.0f;
    system.emitDebt_ = 0.0f;
    system.nextBurst_ = 0;
  });
}

void ParticleSystem::Stop() {
  ForTree(gameObject(), [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear() {
  ForTree(gameObject(), [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // At the cap a particle is dropped, not postponed: Simulate has already taken it off the debt.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle& p = particles_.emplace_back();
  const float heading = Random::Between(-coneAngle, coneAngle) * kDegToRad;
  const float speed = Pick(startSpeed);
  const float angle = Random::Between(0.0f, 360.0f) * kDegToRad;
  // The square root spreads particles evenly over the area: a draw of 0.25 lands at half the
  // radius, which encloses a quarter of the disc.
  const float distance = radius > 0.0f ? radius * std::sqrt(Random::Value()) : 0.0f;
  Vector3 position{distance * std::cos(angle), distance * std::sin(angle), 0.0f};
  Vector3 velocity{speed * std::cos(heading), speed * std::sin(heading), 0.0f};
  // World space fixes the placement at birth, so moving the object later does not drag these
  // particles along.
  if (simulationSpace == SimulationSpace::World) {
    const Transform& t = transform();
    position = t.position() + t.rotation().Rotate(position);
    velocity = t.rotation().Rotate(velocity);
  }
  p.position = position;
  p.velocity = velocity.XY();
  p.lifetime = std::max(Pick(startLifetime), 1e-4f);
  p.size = Pick(startSize);
  p.color = startColor;
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0.0f) dt = 0.0f;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position.x += p.velocity.x * dt;
    p.position.y += p.velocity.y * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  // Comes after the ageing so that a stopped system's particles still move and die.
  if (!emitting_) return;

  // One step may cross the end of a cycle (and, looping, the start of the next).
  float left = dt;
  while (emitting_) {
    // With duration 1, time_ 0.9 and dt 0.25, a looping system takes 0.1 here and the other 0.15
    // in the next pass.
    const float step = std::min(left, std::max(duration - time_, 0.0f));
    emitDebt_ += rateOverTime * step;
    time_ += step;
    left -= step;
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_)
      Emit(bursts[nextBurst_].count);
    // At 10 a second, a step of 0.25 owes 2.5: two are born and 0.5 carries over.
    const int owed = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(owed);
    Emit(owed);
    if (time_ < duration) break;
    if (!looping || duration <= 0.0f) {
      emitting_ = false;
    } else {
      // The next cycle begins now: its bursts at 0 fire in this step.
      time_ = 0.0f;
      nextBurst_ = 0;
    }
  }
}

}  // namespace shamble

/*
 * Gathers the enemies in range into a reused heap, then casts one sight ray at a time, nearest
 * first, until one meets something other than a wall. A search that finds nobody returns a null
 * target, with the last ray if one was cast.
 */
#include "world/TargetSearch.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "state/Tags.h"

namespace shamble {

TargetSearch::Result TargetSearch::Find(const World& world, Vector3 from, float range, float rayLength,
                                        uint32_t mask) {
  Result result;
  candidates.clear();
  uint32_t order = 0;
  for (GameObject* enemy : world.FindAllTagged(Tags::kEnemy)) {
    const float d = (enemy->transform().position() - from).Length();
    if (d < kNoTarget && d < range) candidates.push_back({d, order, enemy});
    ++order;
  }
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (!physics) return result;
  // A min-heap by distance, then by list order: the same sequence a stable sort would give.
  const auto farther = [](const Candidate& a, const Candidate& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.order > b.order;
  };
  std::make_heap(candidates.begin(), candidates.end(), farther);
  // Each pop moves the nearest remaining candidate to end - 1 and leaves a valid heap before it,
  // so end steps back by one.
  for (auto end = candidates.end(); end != candidates.begin(); --end) {
    std::pop_heap(candidates.begin(), end, farther);
    const Candidate& c = *(end - 1);
    const Vector2 toward = c.enemy->transform().position().XY() - from.XY();
    result.lastRay = physics->CastRay(from.XY(), toward, rayLength, mask);
    // The hit need not be the candidate itself: another enemy standing in front of it counts as
    // well.
    if (!result.lastRay || !result.lastRay->gameObject || result.lastRay->gameObject->HasTag(Tags::kWall))
      continue;
    result.target = c.enemy;
    result.distance = c.distance;
    break;
  }
  return result;
}

}  // namespace shamble

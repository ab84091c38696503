/*
 * Searches in two steps: it gathers the enemies in range and sorts them by distance, then casts
 * rays in that order and stops at the first enemy seen. The candidate list is a member refilled by
 * each call, so one object cannot run two searches at once.
 */
#include "world/TargetSearch.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace shamble {

TargetSearch::Result TargetSearch::Find(const World& world, Vector3 from, float range, float rayLength,
                                        uint32_t mask) {
  Result result;
  candidates.clear();
  for (GameObject* enemy : world.FindAllWithTag("Enemy")) {
    // Distance counts z, while the ray below runs in the XY plane.
    const float d = (enemy->transform().position() - from).Length();
    if (d < kNoTarget && d < range) candidates.push_back({d, enemy});
  }
  // Stable: of equal distances the one listed first stays first.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });

  PhysicsWorld* physics = PhysicsWorld::Current();
  if (!physics) return result;
  for (const Candidate& c : candidates) {
    const Vector2 toward = c.enemy->transform().position().XY() - from.XY();
    result.lastRay = physics->Raycast(from.XY(), toward, rayLength, mask);
    // Meeting another enemy first still counts as seeing this one.
    if (!result.lastRay || !result.lastRay->gameObject || result.lastRay->gameObject->CompareTag("Wall"))
      continue;
    result.target = c.enemy;
    result.distance = c.distance;
    break;
  }
  return result;
}

}  // namespace shamble

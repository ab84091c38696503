#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RayHit.h"
#include "state/Layers.h"

namespace shamble {

class GameObject;
class World;

// "The nearest enemy that no wall hides", as the aim and the turrets pick it: among the active
// objects tagged "Enemy" closer than the range (and than 100), the nearest whose sight ray does
// not meet a wall first; a ray that meets nothing hides the enemy too. Ties go to the one the
// tag list names first.
//
// Only the range decides who can win, so the candidates are taken nearest first (a heap: most
// searches end at the first, so sorting them all would be wasted) and rays are cast until one sees: usually
// one or two rays instead of one per enemy. Candidates come from the tag list, not from the physics' broad
// phase: an enemy without an enabled collider can still be picked (its ray passes it and meets something
// else), and the tag list also gives the tie order; walking it costs a few nanoseconds an enemy, a ray a
// microsecond or more.
class TargetSearch {
 public:
  static constexpr uint32_t kSightMask = layer::kWallsAndEnemies;
  static constexpr float kRayLength = 20.0f;
  static constexpr float kNoTarget = 100.0f;  // the starting minimum: nothing at or past it wins

  struct Result {
    GameObject* target = nullptr;
    float distance = kNoTarget;     // to the target; kNoTarget without one
    std::optional<RayHit> lastRay;  // the last sight ray cast
  };

  Result Find(const World& world, Vector3 from, float range, float rayLength = kRayLength,
              uint32_t mask = kSightMask);

 private:
  struct Candidate {
    float distance;
    uint32_t order;  // in the tag list: ties go to the earlier
    GameObject* enemy;
  };
  std::vector<Candidate> candidates;  // kept between searches so a frame allocates nothing
};

}  // namespace shamble

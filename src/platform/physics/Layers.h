#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/Layers.h"

namespace shamble {

// The 32 named physics layers and which pairs of them collide. Box2D's own filter has only 16
// bits, so this table is consulted by our contact filter instead.
class PhysicsLayers {
 public:
  static constexpr int kCount = 32;

  // Layer 0 is "Default" and layer 2 "See Through"; every pair collides.
  PhysicsLayers();

  const std::string& Name(int layer) const;
  void SetName(int layer, std::string name);
  // -1 for a name no layer carries.
  int LayerByName(std::string_view name) const;

  bool Collides(int a, int b) const;
  void SetCollides(int a, int b, bool collide);

  // Every layer but the one named "See Through".
  uint32_t DefaultRaycastMask() const;

  // Takes the names and the matrix that data/project.json gives.
  void Assign(const LayerNames& layerNames, const CollisionMatrix& collision);

 private:
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> matrix_;
};

}  // namespace shamble

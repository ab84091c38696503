#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace shamble {

// The 32 named physics layers and which pairs of them collide. Box2D's own filter has only 16
// bits, so this table is consulted by our contact filter instead.
class PhysicsLayers {
 public:
  static constexpr int kCount = 32;

  // Layer 0 is "Default" and layer 2 "Ignore Raycast"; every pair collides.
  PhysicsLayers();

  const std::string& Name(int layer) const;
  void SetName(int layer, std::string name);
  // -1 for a name no layer carries.
  int NameToLayer(std::string_view name) const;

  bool Collides(int a, int b) const;
  void SetCollides(int a, int b, bool collide);

  // Every layer but the one named "Ignore Raycast".
  uint32_t DefaultRaycastMask() const;

  // Reads "layers" (names by index) and "ignoredCollisions" (pairs of names) from the project
  // file; a wrong entry is an error line naming `file` and the place, and is skipped.
  bool Read(const nlohmann::json& project, std::string_view file);

 private:
  std::array<std::string, kCount> names;
  std::array<uint32_t, kCount> matrix;
};

}  // namespace shamble

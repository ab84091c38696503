#include "platform/physics/Layers.h"

#include "platform/core/Log.h"

namespace shamble {

namespace {

bool Valid(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }

}  // namespace

PhysicsLayers::PhysicsLayers() {
  names[0] = "Default";
  names[2] = "Ignore Raycast";
  matrix.fill(0xFFFFFFFFu);
}

const std::string& PhysicsLayers::Name(int layer) const {
  static const std::string none;
  return Valid(layer) ? names[static_cast<size_t>(layer)] : none;
}

void PhysicsLayers::SetName(int layer, std::string name) {
  if (Valid(layer)) names[static_cast<size_t>(layer)] = std::move(name);
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

bool PhysicsLayers::Collides(int a, int b) const {
  if (!Valid(a) || !Valid(b)) return false;
  return (matrix[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsLayers::SetCollides(int a, int b, bool collide) {
  if (!Valid(a) || !Valid(b)) return;
  uint32_t bitA = 1u << a;
  uint32_t bitB = 1u << b;
  auto& rowA = matrix[static_cast<size_t>(a)];
  auto& rowB = matrix[static_cast<size_t>(b)];
  rowA = collide ? (rowA | bitB) : (rowA & ~bitB);
  rowB = collide ? (rowB | bitA) : (rowB & ~bitA);
}

uint32_t PhysicsLayers::DefaultRaycastMask() const {
  int ignored = NameToLayer("Ignore Raycast");
  return ignored < 0 ? 0xFFFFFFFFu : ~(1u << ignored);
}

bool PhysicsLayers::Read(const nlohmann::json& project, std::string_view file) {
  const std::string where(file);
  bool ok = true;
  if (project.contains("layers")) {
    const nlohmann::json& layers = project["layers"];
    if (!layers.is_array() || layers.size() > kCount) {
      Log::Error(where + ": \"layers\" must be an array of at most 32 names");
      ok = false;
    } else {
      for (size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].is_string()) {
          Log::Error(where + ": layers[" + std::to_string(i) + "] is not a string");
          ok = false;
          continue;
        }
        names[i] = layers[i].get<std::string>();
      }
    }
  }
  if (project.contains("ignoredCollisions")) {
    const nlohmann::json& pairs = project["ignoredCollisions"];
    if (!pairs.is_array()) {
      Log::Error(where + ": \"ignoredCollisions\" must be an array of name pairs");
      return false;
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
      const nlohmann::json& pair = pairs[i];
      const std::string place = where + ": ignoredCollisions[" + std::to_string(i) + "]";
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        Log::Error(place + " is not a pair of layer names");
        ok = false;
        continue;
      }
      int a = NameToLayer(pair[0].get<std::string>());
      int b = NameToLayer(pair[1].get<std::string>());
      if (a < 0 || b < 0) {
        Log::Error(place + " names a layer that does not exist");
        ok = false;
        continue;
      }
      SetCollides(a, b, false);
    }
  }
  return ok;
}

}  // namespace shamble

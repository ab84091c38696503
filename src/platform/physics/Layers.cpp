/*
 * Keeps layer names and, per layer, a row of 32 bits in which bit b of row a says whether a
 * collides with b. Layer numbers outside 0 to 31 read as an empty name or false, and writes to
 * them do nothing.
 */
#include "platform/physics/Layers.h"

#include "platform/core/Log.h"

namespace shamble {

namespace {

bool Valid(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }

}  // namespace

PhysicsLayers::PhysicsLayers() {
  names_[0] = "Default";
  names_[2] = "See Through";
  matrix_.fill(0xFFFFFFFFu);
}

const std::string& PhysicsLayers::Name(int layer) const {
  static const std::string none;
  return Valid(layer) ? names_[static_cast<size_t>(layer)] : none;
}

void PhysicsLayers::SetName(int layer, std::string name) {
  if (Valid(layer)) names_[static_cast<size_t>(layer)] = std::move(name);
}

int PhysicsLayers::LayerByName(std::string_view name) const {
  // Unnamed layers hold an empty string, so an empty search would match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (names_[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

bool PhysicsLayers::Collides(int a, int b) const {
  if (!Valid(a) || !Valid(b)) return false;
  return (matrix_[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsLayers::SetCollides(int a, int b, bool collide) {
  if (!Valid(a) || !Valid(b)) return;
  uint32_t bitA = 1u << a;
  uint32_t bitB = 1u << b;
  // Collides reads only the row of its first argument, so both rows change: (1, 3, false) clears
  // bit 3 of row 1 and bit 1 of row 3.
  auto& rowA = matrix_[static_cast<size_t>(a)];
  auto& rowB = matrix_[static_cast<size_t>(b)];
  rowA = collide ? (rowA | bitB) : (rowA & ~bitB);
  rowB = collide ? (rowB | bitA) : (rowB & ~bitA);
}

uint32_t PhysicsLayers::DefaultRaycastMask() const {
  int ignored = LayerByName("See Through");
  // With the name on layer 2 the mask is 0xFFFFFFFB.
  return ignored < 0 ? 0xFFFFFFFFu : ~(1u << ignored);
}

void PhysicsLayers::Assign(const LayerNames& layerNames, const CollisionMatrix& collision) {
  for (size_t i = 0; i < kCount; ++i) {
    names_[i] = layerNames.names[i];
    matrix_[i] = collision.masks[i];
  }
}

}  // namespace shamble

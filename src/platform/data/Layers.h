#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shamble {

constexpr int kLayerCount = 32;

// The project's names for the 32 physics layers; unnamed layers have an empty name.
struct LayerNames {
  std::array<std::string, kLayerCount> names;

  // -1 when no layer has the name.
  int IndexOf(std::string_view name) const {
    for (int i = 0; i < kLayerCount; ++i) {
      if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
  }
};

// Which layers collide: symmetric, bit j of masks[i] set when layers i and j do.
struct CollisionMatrix {
  std::array<uint32_t, kLayerCount> masks{};

  bool Collides(int a, int b) const { return (masks[static_cast<size_t>(a)] >> b) & 1u; }
  void Set(int a, int b, bool collide) {
    const uint32_t bitA = 1u << a;
    const uint32_t bitB = 1u << b;
    masks[static_cast<size_t>(a)] =
        collide ? (masks[static_cast<size_t>(a)] | bitB) : (masks[static_cast<size_t>(a)] & ~bitB);
    masks[static_cast<size_t>(b)] =
        collide ? (masks[static_cast<size_t>(b)] | bitA) : (masks[static_cast<size_t>(b)] & ~bitA);
  }
};

}  // namespace shamble

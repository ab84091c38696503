#pragma once

// Box2D's side of the ray casts' per-layer index: only the physics module's sources include this.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/Layers.h"

namespace shamble {

// A leaf of the index: one child shape of a fixture.
struct LayerIndexLeaf {
  b2Fixture* fixture = nullptr;
  int32 child = 0;
};

// One broad-phase tree per layer, mirroring Box2D's own: a ray walks only the trees of the
// layers its mask names, so a sight ray that looks for walls and the player never visits the
// crowd of enemies around it. The trees hold the same AABBs Box2D's tree does (fattened the
// same way), so a ray shape-tests every fixture of its layers that Box2D's walk would, and finds
// the same closest hit.
class LayerIndex {
 public:
  using LayerOf = int (*)(const void* context, b2Fixture* fixture);  // -1: not indexed

  // Something that can move, add, remove or re-layer a fixture happened: the next ray resyncs.
  void MarkStale() { stale_ = true; }
  // Brings every tree up to the world, if anything changed since the last time.
  void Sync(b2World& world, LayerOf layerOf, const void* context);

  // Box2D's b2World::RayCast over the trees of `mask`'s layers; `callback` is a
  // b2RayCastCallback whose returned fraction clips the rest of the walk.
  void RayCast(uint32_t mask, b2RayCastCallback& callback, const b2Vec2& from, const b2Vec2& to) const;

  int ProxyCount() const;

 private:
  // A fixture's proxies in its layer's tree; `leaves` is sized once, so the trees may point
  // into it.
  struct Entry {
    int layer = -1;
    std::vector<LayerIndexLeaf> leaves;
    std::vector<int32> proxies;
    uint32_t pass = 0;
  };
  void Drop(Entry& entry);

  std::array<b2DynamicTree, PhysicsLayers::kCount> trees_;
  std::unordered_map<b2Fixture*, Entry> entries_;
  uint32_t pass_ = 0;
  uint64_t layerEpoch_ = ~uint64_t{0};
  bool stale_ = true;
};

}  // namespace shamble

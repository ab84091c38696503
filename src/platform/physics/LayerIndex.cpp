/*
 * Casts rays through one tree per layer, so that only the trees named by the mask are walked. Sync
 * must run before RayCast: it marks the fixtures it finds in the world with the current pass,
 * moves or recreates their proxies, then sweeps out the entries that pass did not reach. Proxies
 * point at leaves owned by the entries, so both are dropped together.
 */
#include "platform/physics/LayerIndex.h"

#include "platform/core/GameObject.h"

namespace shamble {

namespace {

// The per-leaf step of b2World::RayCast: the shape test, then the caller's verdict.
class TreeRay {
 public:
  TreeRay(const b2DynamicTree& tree, b2RayCastCallback& callback) : tree_(tree), callback_(callback) {}
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    const auto* leaf = static_cast<const LayerIndexLeaf*>(tree_.GetUserData(proxyId));
    b2RayCastOutput output;
    // A miss returns the current limit, which leaves the tree's walk as it was; 0 would end it.
    if (!leaf->fixture->RayCast(&output, input, leaf->child)) return input.maxFraction;
    const float fraction = output.fraction;
    const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
    const float verdict = callback_.ReportFixture(leaf->fixture, point, output.normal, fraction);
    // The tree keeps its clipped limit to itself, so it is noted here for the next layer's tree. A
    // verdict of -1 passes over the fixture and clips nothing.
    if (verdict >= 0.0f && verdict < best) best = verdict;
    return verdict;
  }
  float best = 1.0f;

 private:
  const b2DynamicTree& tree_;
  b2RayCastCallback& callback_;
};

}  // namespace

void LayerIndex::Drop(Entry& entry) {
  if (entry.layer >= 0) {
    for (int32 proxy : entry.proxies) trees_[entry.layer].DestroyProxy(proxy);
  }
  entry.proxies.clear();
  entry.leaves.clear();
  entry.layer = -1;
}

void LayerIndex::Sync(b2World& world, LayerOf layerOf, const void* context) {
  if (!stale_ && layerEpoch_ == GameObject::LayerChanges()) return;
  stale_ = false;
  layerEpoch_ = GameObject::LayerChanges();
  ++pass_;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    const int32 children = body->IsEnabled() ? 1 : 0;  // disabled bodies have no proxies
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      Entry& entry = entries_[fixture];
      entry.pass = pass_;
      const int layer = children ? layerOf(context, fixture) : -1;
      const auto count = static_cast<size_t>(layer < 0 ? 0 : fixture->GetShape()->GetChildCount());
      if (layer != entry.layer || count != entry.leaves.size()) {
        // New, re-layered, or a fixture Box2D gave the address of one that has gone.
        Drop(entry);
        // A fixture on no layer keeps an empty entry, so the sweep below lets it stay.
        if (layer < 0) continue;
        entry.layer = layer;
        entry.leaves.resize(count);
        for (size_t i = 0; i < count; ++i) {
          entry.leaves[i] = {fixture, static_cast<int32>(i)};
          entry.proxies.push_back(
              trees_[layer].CreateProxy(fixture->GetAABB(static_cast<int32>(i)), &entry.leaves[i]));
        }
        continue;
      }
      for (size_t i = 0; i < count; ++i) {
        entry.leaves[i].fixture = fixture;
        trees_[layer].MoveProxy(entry.proxies[i], fixture->GetAABB(static_cast<int32>(i)), b2Vec2_zero);
      }
    }
  }
  // An unreached entry's key may point to a destroyed fixture; it is not dereferenced, only the
  // pass is compared.
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.pass == pass_) {
      ++it;
      continue;
    }
    Drop(it->second);
    it = entries_.erase(it);
  }
}

void LayerIndex::RayCast(uint32_t mask, b2RayCastCallback& callback, const b2Vec2& from,
                         const b2Vec2& to) const {
  b2RayCastInput input;
  input.p1 = from;
  input.p2 = to;
  input.maxFraction = 1.0f;
  for (int layer = 0; layer < PhysicsLayers::kCount; ++layer) {
    if (!((mask >> layer) & 1u)) continue;
    TreeRay ray(trees_[layer], callback);
    ray.best = input.maxFraction;
    trees_[layer].RayCast(&ray, input);
    // A hit at 0.4 in layer 0 makes layer 3 start with a limit of 0.4; fractions stay comparable
    // because p1 and p2 do not change.
    input.maxFraction = ray.best;
    if (input.maxFraction <= 0.0f) return;
  }
}

int LayerIndex::ProxyCount() const {
  int count = 0;
  for (const auto& [fixture, entry] : entries_) count += static_cast<int>(entry.proxies.size());
  return count;
}

}  // namespace shamble

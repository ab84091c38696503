#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "PhysicsFixture.h"

namespace shamble::test {
namespace {

// Random scenes of boxes and balls on four layers, on a half-unit grid so that shapes side by
// side give rays equal hits. Between batches of rays, things teleport, are pushed, change layer,
// become triggers, are switched off and on, come and go, and the physics steps or only syncs:
// every ray must meet exactly what Box2D's own tree walk meets.
class RayIndexTest : public PhysicsTest {
 protected:
  static constexpr int kLayers[] = {0, 3, 9, 10};

  float Grid(int half) {
    return static_cast<float>(std::uniform_int_distribution<int>(-2 * half, 2 * half)(rng)) * 0.5f;
  }
  int Roll() { return std::uniform_int_distribution<int>(0, 99)(rng); }
  int AnyLayer() { return kLayers[Roll() % 4]; }

  void Add() {
    GameObject& thing =
        Roll() < 50 ? Wall("Box", {Grid(10), Grid(10)}, {0.5f + 0.5f * static_cast<float>(Roll() % 4), 0.5f})
                    : Ball("Ball", {Grid(10), Grid(10)}, 0.25f + 0.05f * static_cast<float>(Roll() % 5));
    thing.SetLayer(AnyLayer());
    if (Body* body = thing.Get<Body>()) body->SetGravityScale(0.0f);
    things.push_back(&thing);
  }

  void Stir() {
    for (size_t i = 0; i < things.size(); ++i) {
      GameObject& thing = *things[i];
      const int roll = Roll();
      if (roll < 10) {
        thing.transform().SetPosition({Grid(10), Grid(10), 0.0f});
      } else if (roll < 20) {
        if (Body* body = thing.Get<Body>()) body->AddForce({Grid(10), Grid(10)});
      } else if (roll < 25) {
        thing.SetLayer(AnyLayer());
      } else if (roll < 28) {
        thing.SetActive(!thing.ownActive());
      } else if (roll < 30) {
        for (Collider* c : thing.GetAll<Collider>()) c->SetIsTrigger(!c->isTrigger());
      } else if (roll < 32) {
        world().Destroy(&thing);
        things.erase(things.begin() + static_cast<std::ptrdiff_t>(i--));
      }
    }
    if (Roll() < 20) Add();
  }

  std::mt19937 rng;
  std::vector<GameObject*> things;
};

TEST_F(RayIndexTest, MeetsWhatBox2DsOwnWalkMeetsOnRandomScenes) {
  int hits = 0;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    rng.seed(seed);
    for (int i = 0; i < 40; ++i) Add();
    Frames(1);
    for (int batch = 0; batch < 15; ++batch) {
      Stir();
      if (batch % 3 == 0) {
        physics.SyncTransforms();  // moved, not stepped: the trees must follow a sync too
      } else {
        Frames(1);
      }
      for (int ray = 0; ray < 60; ++ray) {
        const Vector2 from{Grid(12), Grid(12)};
        const Vector2 direction{Grid(4), Grid(4)};
        const float length =
            ray % 5 == 0 ? PhysicsWorld::kInfinity : 0.5f * static_cast<float>(1 + Roll() % 30);
        uint32_t mask = 0;
        for (int layer : kLayers) mask |= Roll() < 50 ? 1u << layer : 0u;
        if (ray % 7 == 0) mask = PhysicsWorld::kUseDefaultMask;
        // A layer changed by game code counts at once, before any sync or step.
        if (ray % 10 == 9 && !things.empty())
          things[static_cast<size_t>(Roll()) % things.size()]->SetLayer(AnyLayer());
        SCOPED_TRACE(testing::Message() << "seed " << seed << " batch " << batch << " ray " << ray);
        physics.SetIndexedRays(false);
        const auto plain = physics.CastRay(from, direction, length, mask);
        physics.SetIndexedRays(true);
        const auto indexed = physics.CastRay(from, direction, length, mask);
        ASSERT_EQ(indexed.has_value(), plain.has_value());
        if (!plain) continue;
        ++hits;
        EXPECT_EQ(indexed->collider, plain->collider);
        EXPECT_EQ(indexed->fraction, plain->fraction);
        EXPECT_EQ(indexed->point.x, plain->point.x);
        EXPECT_EQ(indexed->point.y, plain->point.y);
        EXPECT_EQ(indexed->normal.x, plain->normal.x);
        EXPECT_EQ(indexed->normal.y, plain->normal.y);
      }
    }
    for (GameObject* thing : things) world().Destroy(thing);
    things.clear();
    Frames(1);
    EXPECT_FALSE(physics.CastRay({0.0f, 0.0f}, {1.0f, 0.0f}));  // the trees catch up at a ray
    EXPECT_EQ(physics.IndexedRayShapes(), 0) << "the trees let go of what went";
  }
  EXPECT_GT(hits, 2000);
}

// Boxes side by side meet a ray along their seam at the same point: both walks name the same
// one, whichever was made first and whichever tree holds it.
TEST_F(RayIndexTest, ShapesMetAtTheSamePointGiveOneWinnerEitherWay) {
  for (int order = 0; order < 2; ++order) {
    GameObject& upper = Wall("Upper", {2.0f, order ? 0.5f : -0.5f}, {1.0f, 1.0f}, 0);
    GameObject& lower = Wall("Lower", {2.0f, order ? -0.5f : 0.5f}, {1.0f, 1.0f}, order ? 3 : 0);
    Frames(1);
    physics.SetIndexedRays(false);
    const auto plain = physics.CastRay({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f, (1u << 0) | (1u << 3));
    physics.SetIndexedRays(true);
    const auto indexed = physics.CastRay({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f, (1u << 0) | (1u << 3));
    ASSERT_TRUE(plain && indexed);
    EXPECT_FLOAT_EQ(plain->distance, 1.5f);
    EXPECT_EQ(indexed->collider, plain->collider);
    world().Destroy(&upper);
    world().Destroy(&lower);
    Frames(1);
  }
}

}  // namespace
}  // namespace shamble::test

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "CombatFixture.h"
#include "platform/core/Transform.h"
#include "state/Layers.h"
#include "support/Need.h"
#include "world/TargetSearch.h"

namespace shamble::test {
namespace {

// Scenes of walls, non-wall boxes and enemies on a half-unit grid (so equal distances happen),
// some enemies without an enabled collider, some inactive, some lifted off the plane, some past
// the ray's reach. Every frame some enemies teleport (their shapes lag until the next step), some
// are pushed, switched off and on; the shared search must name the same target as one ray per
// enemy, every time.
class TargetSearchTest : public CombatTest {
 protected:
  // The aim's and the turret's rule word for word: one ray per enemy in the tag list's order.
  GameObject* PlainLoop(Vector3 from, float maxdist) {
    GameObject* nearest = nullptr;
    float mindist = 100.0f;
    for (GameObject* enemy : world().FindAllTagged("Enemy")) {
      const Vector3 at = enemy->transform().position();
      const auto hit = physics.CastRay(from.XY(), at.XY() - from.XY(), 20.0f, layer::kWallsAndEnemies);
      if (!hit || hit->gameObject->HasTag("Wall")) continue;
      const float d = (at - from).Length();
      if (d < mindist && d < maxdist) {
        mindist = d;
        nearest = enemy;
      }
    }
    return nearest;
  }

  float Grid(int half) {
    return static_cast<float>(std::uniform_int_distribution<int>(-2 * half, 2 * half)(rng)) * 0.5f;
  }
  int Roll() { return std::uniform_int_distribution<int>(0, 99)(rng); }

  GameObject& Foe(Vector2 at) {
    GameObject& enemy = world().CreateObject("Enemy");
    enemy.SetTag("Enemy");
    enemy.SetLayer(kEnemyLayer);
    enemy.transform().SetPosition({at.x, at.y, Roll() < 10 ? 1.0f : 0.0f});
    const int kind = Roll();
    if (kind < 80) {
      enemy.Add<Body>().SetFreezeRotation(true);
      enemy.Add<CircleCollider>().SetRadius(0.3f);
    }
    if (kind >= 70 && kind < 80) Need<CircleCollider>(enemy).SetEnabled(false);
    if (Roll() < 10) enemy.SetActive(false);
    return enemy;
  }

  void Build() {
    for (int i = 0; i < 6; ++i) {
      const float length = 1.0f + static_cast<float>(Roll() % 6);
      MakeWall({Grid(12), Grid(12)}, Roll() < 50 ? Vector2{length, 0.5f} : Vector2{0.5f, length});
    }
    for (int i = 0; i < 4; ++i) Thing("Box", "Box", false, {Grid(12), Grid(12)});
    for (int i = 0; i < 50; ++i) enemies.push_back(&Foe({Grid(22), Grid(22)}));
  }

  void Stir() {
    for (GameObject* enemy : enemies) {
      const int roll = Roll();
      if (roll < 15) {
        enemy->transform().SetPosition({Grid(22), Grid(22), enemy->transform().position().z});
      } else if (roll < 30) {
        if (Body* body = enemy->Get<Body>()) body->AddForce({Grid(20), Grid(20)});
      } else if (roll < 33) {
        enemy->SetActive(!enemy->ownActive());
      } else if (roll < 36) {
        if (auto* circle = enemy->Get<CircleCollider>()) circle->SetEnabled(!circle->enabled());
      }
    }
  }

  bool TiedWithAnotherVisible(GameObject& target, Vector3 from) {
    const float d = (target.transform().position() - from).Length();
    for (GameObject* enemy : world().FindAllTagged("Enemy")) {
      const Vector3 at = enemy->transform().position();
      if (enemy == &target || (at - from).Length() != d) continue;
      const auto hit = physics.CastRay(from.XY(), at.XY() - from.XY(), 20.0f, layer::kWallsAndEnemies);
      if (hit && !hit->gameObject->HasTag("Wall")) return true;
    }
    return false;
  }

  std::mt19937 rng;
  std::vector<GameObject*> enemies;
  TargetSearch search;
  int targets = 0;
  int unseenTargets = 0;    // picked although no ray can meet them
  int screenedTargets = 0;  // picked although their ray first met something else
  int ties = 0;             // another visible enemy stood at exactly the same distance
};

TEST_F(TargetSearchTest, NamesTheSameTargetAsOneRayPerEnemyOnRandomScenes) {
  const float ranges[] = {10.0f, 4.5f, 30.0f, 150.0f};
  for (unsigned seed = 1; seed <= 30; ++seed) {
    rng.seed(seed);
    Build();
    Frames(1);
    for (int frame = 0; frame < 12; ++frame) {
      Stir();
      if (frame % 3 != 0) Frames(1);  // otherwise the teleports are not in the physics yet
      for (int origin = 0; origin < 3; ++origin) {
        const Vector3 from{Grid(8), Grid(8), 0.0f};
        for (float range : ranges) {
          SCOPED_TRACE(testing::Message() << "seed " << seed << " frame " << frame << " from " << from.x
                                          << "," << from.y << " range " << range);
          GameObject* expected = PlainLoop(from, range);
          const TargetSearch::Result found = search.Find(world(), from, range);
          ASSERT_EQ(found.target, expected);
          if (!expected) continue;
          ++targets;
          EXPECT_EQ(found.distance, (expected->transform().position() - from).Length());
          auto* circle = expected->Get<CircleCollider>();
          if (!circle || !circle->enabled()) ++unseenTargets;
          const auto ray = physics.CastRay(from.XY(), (expected->transform().position() - from).XY(), 20.0f,
                                           layer::kWallsAndEnemies);
          if (ray && ray->gameObject != expected) ++screenedTargets;
          if (TiedWithAnotherVisible(*expected, from)) ++ties;
        }
      }
    }
    for (GameObject* enemy : enemies) world().Destroy(enemy);
    enemies.clear();
    for (const auto& object : world().objects()) {
      if (object->HasTag("Wall") || object->HasTag("Box")) world().Destroy(object.get());
    }
    Frames(1);
  }
  // The corners the comparison is about did come up.
  EXPECT_GT(targets, 1000);
  EXPECT_GT(unseenTargets, 0);
  EXPECT_GT(screenedTargets, 0);
  EXPECT_GT(ties, 0);
}

}  // namespace
}  // namespace shamble::test

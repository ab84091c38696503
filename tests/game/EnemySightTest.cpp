#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "platform/core/Transform.h"
#include "state/GameState.h"

namespace shamble::test {
namespace {

// A horde in a room of walls and supply boxes (layer 0 but not walls: an enemy whose ray meets
// one turns to the player all the same), the player walking a circle through it. The same scene
// runs twice, each in an engine of its own, once with the rays' per-layer trees and once with
// Box2D's tree of everything: every enemy's pose, heading, chase and last sight must agree in
// every frame.
class SightRun : public CombatTest {
 public:
  void TestBody() override {}
  float Grid(int half) {
    return static_cast<float>(std::uniform_int_distribution<int>(-2 * half, 2 * half)(rng)) * 0.5f;
  }

  std::vector<std::string> Run(unsigned seed, bool indexed) {
    rng.seed(seed);
    physics.SetIndexedRays(indexed);
    for (int i = 0; i < 8; ++i) {
      const float length = 1.0f + static_cast<float>(i % 4);
      built.push_back(&MakeWall({Grid(10), Grid(10)}, i % 2 ? Vector2{length, 0.5f} : Vector2{0.5f, length}));
    }
    for (int i = 0; i < 4; ++i) built.push_back(&Thing("Box HP", "Box", false, {Grid(10), Grid(10)}));
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 60; ++i) enemies.push_back(&MakeEnemy({Grid(14), Grid(14)}, 1e6f));
    GameObject& player = Make("Player", [](GameObject& root) {
      root.SetTag("Player");
      root.SetLayer(kPlayerLayer);
      root.Add<Body>().SetMovedByPosition(true);
      root.Add<CircleCollider>().SetRadius(0.3f);
    });
    std::vector<std::string> trace;
    for (int frame = 0; frame < 240; ++frame) {
      const float a = 0.02f * static_cast<float>(frame);
      const Vector2 at{9.0f * std::cos(a), 9.0f * std::sin(a)};
      player.transform().SetPosition(at);
      ThePlayer().Player_Pos = at;
      if (frame % 40 == 39)
        built[static_cast<size_t>(frame / 40) % built.size()]->SetLayer(frame % 80 ? 3 : 0);
      Frames(1);
      std::ostringstream line;
      line.precision(9);
      for (Enemy* enemy : enemies) {
        const Vector3 p = enemy->transform().position();
        const GameObject* seen = enemy->sightHit();
        line << p.x << ',' << p.y << ',' << enemy->transform().eulerZ() << ',' << enemy->following() << ','
             << enemy->lastSeenPlayer().x << ',' << enemy->lastSeenPlayer().y << ','
             << (seen ? seen->name() : "-") << ';';
      }
      trace.push_back(line.str());
    }
    for (Enemy* enemy : enemies) world().Destroy(&enemy->gameObject());
    for (GameObject* object : built) world().Destroy(object);
    world().Destroy(&player);
    built.clear();
    return trace;
  }

 private:
  std::mt19937 rng;
  std::vector<GameObject*> built;
};

std::vector<std::string> Sights(unsigned seed, bool indexed) { return SightRun().Run(seed, indexed); }

TEST(EnemySightTest, EveryEnemyDecidesAsWithOneTreeOfEverything) {
  int chasing = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    const std::vector<std::string> plain = Sights(seed, false);
    const std::vector<std::string> indexed = Sights(seed, true);
    ASSERT_EQ(plain.size(), indexed.size());
    for (size_t frame = 0; frame < plain.size(); ++frame) {
      ASSERT_EQ(indexed[frame], plain[frame]) << "seed " << seed << " frame " << frame;
      for (size_t at = plain[frame].find(",1,"); at != std::string::npos;
           at = plain[frame].find(",1,", at + 1))
        ++chasing;
    }
  }
  EXPECT_GT(chasing, 1000);  // the horde did see and chase the player
}

}  // namespace
}  // namespace shamble::test

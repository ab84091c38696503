#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/render/Sprite.h"
#include "state/Layers.h"
#include "support/Need.h"
#include "world/Bullet.h"
#include "world/Enemy.h"
#include "world/Explosion.h"

namespace shamble::test {

// The game's engine with enemies, projectiles and walls as the combat templates build them:
// enemies on layer 9, the player on 10, walls on 0, player projectiles on 11 (which does not
// meet the player).
class CombatTest : public GameTest {
 protected:
  static constexpr int kEnemyLayer = layer::kEnemy;
  static constexpr int kPlayerLayer = layer::kPlayer;
  static constexpr int kBulletLayer = layer::kBullet;

  CombatTest() {
    physics.layers().SetCollides(kBulletLayer, kPlayerLayer, false);
    physics.layers().SetCollides(kBulletLayer, kBulletLayer, false);
  }

  // A template whose instances only carry its name, to count what a step leaves behind.
  TemplateRef Named(const std::string& name, const std::function<void(GameObject&)>& fill = {}) {
    templates.push_back(std::make_unique<CodeTemplate>(name, fill));
    return TemplateRef{templates.back().get()};
  }

  // An enemy as the templates have it: a free body (mass 1, no damping, so a force shows as
  // velocity exactly), a circle, a sound source, its markers and decals.
  Enemy& MakeEnemy(Vector2 at, float hp, const std::function<void(GameObject&, Enemy&)>& extra = {}) {
    const TemplateRef small = Named("Small"), large = Named("Large"), corpse = Named("Corpse"),
                      burst = Named("Burst");
    GameObject& object = Make(
        "Enemy",
        [&](GameObject& root) {
          root.SetTag("Enemy");
          root.SetLayer(kEnemyLayer);
          Body& body = root.Add<Body>();
          body.SetMass(1.0f);
          body.SetFreezeRotation(true);
          root.Add<CircleCollider>().SetRadius(0.3f);
          root.Add<SoundSource>();
          Enemy& enemy = root.Add<Enemy>();
          enemy.Body = &body;
          enemy.HP = hp;
          enemy.Speed = 2.0f;
          enemy.reward = 15;
          enemy.Blood1 = small;
          enemy.Blood2 = large;
          enemy.BloodDead = corpse;
          enemy.BloodParticle = burst;
          GameObject& marker = world().CreateObject("HPMarker", &root.transform());
          Sprite& sprite = marker.Add<Sprite>();
          sprite.color = {0, 1, 0, 0};
          enemy.HPMarker = &sprite;
          GameObject& bleed = world().CreateObject("BleedMarker", &root.transform());
          bleed.SetActive(false);
          enemy.BleedMarker = &bleed;
          if (extra) extra(root, enemy);
        },
        at);
    return Need<Enemy>(object);
  }

  // A projectile moved by position with a small trigger circle.
  Bullet& MakeBullet(Vector2 at, float degrees, const std::function<void(Bullet&)>& setup = {},
                     const std::string& tag = "Bullet") {
    GameObject& object = Make(
        "bullet",
        [&](GameObject& root) {
          root.SetTag(tag);
          root.SetLayer(kBulletLayer);
          root.Add<Body>().SetMovedByPosition(true);
          CircleCollider& circle = root.Add<CircleCollider>();
          circle.SetRadius(0.05f);
          circle.SetIsTrigger(true);
          Bullet& bullet = root.Add<Bullet>();
          bullet.lifetime = 10.0f;
          if (setup) setup(bullet);
        },
        at);
    object.transform().SetEulerZ(degrees);
    return Need<Bullet>(object);
  }

  GameObject& MakeWall(Vector2 at, Vector2 size) {
    GameObject& wall = world().CreateObject("Wall");
    wall.SetTag("Wall");
    wall.transform().SetPosition(at);
    wall.Add<BoxCollider>().SetSize(size);
    return wall;
  }

  // A blast as a creator makes it: instantiated, then its three values copied in.
  void Blast(Vector2 at, float damage, float range, float repulsion) {
    const TemplateRef blast = Named("Blast", [](GameObject& root) { root.Add<Explosion>(); });
    ASSERT_TRUE(
        Explosion::Detonate(world(), blast, at, Quaternion::Identity(), damage, range, repulsion, "test"));
  }

  // Frames until the next physics tick has run (5 ticks in 6 frames at 60 frames a second).
  void PhysicsFrames(int ticks) { Frames(ticks * 6 / 5 + 1); }

  // Degrees between two headings, whichever way round.
  static float Apart(float a, float b) {
    const float d = NormalizeDegrees(a - b);
    return d > 180.0f ? 360.0f - d : d;
  }

  // What a searcher (the aim, a turret) looks out on: enemies, walls and boxes around it.
  struct SightScene {
    const char* name;
    std::vector<Vector3> enemies;
    std::vector<Vector2> walls;  // 0.5-unit blocks tagged "Wall"
    std::vector<Vector2> boxes;  // the same, tagged "Box"
    float maxdist;
    int expected;  // index into enemies, -1 for none
  };
  struct Placed {
    std::vector<GameObject*> foes;  // in the scene's order
    std::vector<GameObject*> others;
  };
  Placed Place(const SightScene& scene, const std::function<GameObject&(Vector3)>& foe) {
    Placed placed;
    for (Vector3 at : scene.enemies) placed.foes.push_back(&foe(at));
    for (Vector2 at : scene.walls) placed.others.push_back(&MakeWall(at, {0.5f, 0.5f}));
    for (Vector2 at : scene.boxes) {
      placed.others.push_back(&MakeWall(at, {0.5f, 0.5f}));
      placed.others.back()->SetTag("Box");
    }
    return placed;
  }
  // Takes a scene's objects away again, before the next one is placed.
  void Clear(const Placed& placed) {
    for (GameObject* object : placed.foes) world().Destroy(object);
    for (GameObject* object : placed.others) world().Destroy(object);
    Frames(1);
  }
};

}  // namespace shamble::test

/*
 * Builds a walled arena with an orbiting player, a horde, turrets and projectiles in the engine's
 * world, then turns each frame's results into counters. The constructor does all the building, in
 * an order that matters: the shared templates come first because other templates refer to them,
 * and the player comes before the projectiles that start at its position. The templates hold
 * references to the scenario, so it must outlive the level. During a frame the components move,
 * spawn and search by themselves; CountFrame has to run once after each frame, as it works from
 * the change in the ray count.
 */
#include "HordeLevel.h"

#include <cmath>
#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Engine.h"
#include "player/PlayerAIM.h"
#include "state/GameState.h"
#include "state/Layers.h"
#include "state/PlayerState.h"
#include "world/Bullet.h"
#include "world/Delete.h"
#include "world/Enemy.h"
#include "world/Turret.h"

namespace shamble::bench {

namespace {

constexpr int kWallLayer = layer::kScenery;
constexpr int kEnemyLayer = layer::kEnemy;
constexpr int kPlayerLayer = layer::kPlayer;
constexpr int kBulletLayer = layer::kBullet;
constexpr float kGoldenAngle = 2.399963229728653f;  // radians
constexpr float kEnemyHP = 100.0f;

// The player's path: teleported every frame tick onto its circle, published as the game's player
// position for the enemies' sight rays.
class Orbit : public Component {
 public:
  float radius = 0.0f;
  float speed = 0.0f;
  double frameDt = 0.0;
  int64_t frame = 0;
  void Tick() override {
    // Time comes from the frame number and not from adding up steps, so rounding errors do not
    // pile up. Frame 0 gives the point (radius, 0), where BuildPlayer spawns the player.
    const float t = static_cast<float>(static_cast<double>(frame++) * frameDt);
    const Vector2 p{radius * std::cos(speed * t), radius * std::sin(speed * t)};
    transform().SetPosition(p);
    ThePlayer().Player_Pos = p;
  }
};

// Keeps the projectiles at their number: each one that has gone is replaced at the player,
// heading along the next multiple of the golden angle.
class BulletFeeder : public Component {
 public:
  const Template* bullet = nullptr;
  GameObject* player = nullptr;
  std::vector<Ref<GameObject>> slots;
  int64_t spawns = 0;

  void Spawn(const Template& tmpl, size_t slot) {
    const Vector3 at = player->transform().position();
    // The count runs on over first and replacement spawns alike: numbers 0, 1, 2 and 3 head along
    // about 0, 137.5, 275 and 52.5 degrees, the last one after wrapping.
    const float degrees = std::fmod(static_cast<float>(spawns++) * kGoldenAngle, 2.0f * kPi) * kRadToDeg;
    slots[slot] = world().Spawn(tmpl, {at.x, at.y, 0.0f}, Quaternion::EulerZ(degrees));
  }
  void Tick() override {
    for (size_t i = 0; i < slots.size(); ++i) {
      if (!slots[i]) Spawn(*bullet, i);
    }
  }
};

// The scenario is captured by reference and read whenever the template builds an object, while
// lifetime and spark are copied into it.
std::unique_ptr<CodeTemplate> Projectile(const HordeScenario& s, float lifetime, TemplateRef spark) {
  return std::make_unique<CodeTemplate>("Bullet", [&s, lifetime, spark](GameObject& root) {
    root.SetTag("Bullet");
    root.SetLayer(kBulletLayer);
    root.Add<Body>().SetMovedByPosition(true);
    CircleCollider& circle = root.Add<CircleCollider>();
    circle.SetRadius(s.bulletRadius);
    circle.SetIsTrigger(true);
    Bullet& bullet = root.Add<Bullet>();
    bullet.speed = s.bulletSpeed;
    bullet.lifetime = lifetime;  // damage 0: enemies take the hit and stay, so the horde keeps its size
    bullet.DestroyParticle = spark;
  });
}

}  // namespace

// The aim's and the turrets' rule as they word it: one ray per enemy, every frame.
class PlainSearch : public Component {
 public:
  float maxdist = 10.0f;
  Ref<GameObject> nearest;
  void Tick() override {
    // Cleared on every tick, so a target that moved out of sight or range does not linger.
    nearest = nullptr;
    float mindist = 100.0f;
    const Vector3 from = transform().position();
    PhysicsWorld& physics = *PhysicsWorld::Current();
    for (GameObject* enemy : world().FindAllTagged("Enemy")) {
      const Vector3 at = enemy->transform().position();
      const auto hit = physics.CastRay(from.XY(), at.XY() - from.XY(), 20.0f, layer::kWallsAndEnemies);
      // The hit is not compared with the enemy aimed at: another enemy standing in front still
      // counts as a clear view, and only a wall or no hit at all rules it out.
      if (!hit || hit->gameObject->HasTag("Wall")) continue;
      const float d = (at - from).Length();
      // With maxdist 10 and enemies at 7, 4 and 12, the first two are taken in turn and the third
      // is refused. At equal distances the one met first stays.
      if (d < mindist && d < maxdist) {
        mindist = d;
        nearest = enemy;
      }
    }
  }
};

HordeLevel::HordeLevel(Engine& e, PhysicsWorld& p, const HordeScenario& s, int n, bool plain)
    : engine(e), physics(p), scenario(s) {
  engine.SetPhysicsRate(scenario.physicsHz);
  physics.SetIterations(scenario.velocityIterations, scenario.positionIterations);
  // Walls meet everything; the player walls and enemies; enemies everything; projectiles (all
  // triggers) walls and enemies.
  PhysicsLayers& layers = physics.layers();
  layers.SetName(kEnemyLayer, "Enemy");
  layers.SetName(kPlayerLayer, "Player");
  layers.SetName(kBulletLayer, "Bullet");
  layers.SetCollides(kPlayerLayer, kPlayerLayer, false);
  layers.SetCollides(kPlayerLayer, kBulletLayer, false);
  layers.SetCollides(kBulletLayer, kBulletLayer, false);

  decal = &Keep(
      std::make_unique<CodeTemplate>("Decal", [](GameObject& root) { root.Add<Delete>().timer = 0.5f; }));
  // Has to follow the line that sets decal, since the reference to it is made here and not when a
  // projectile spawns.
  bullet = &Keep(Projectile(scenario, scenario.bulletLifetime, TemplateRef{decal}));
  BuildWalls();
  BuildPlayer(plain);
  BuildEnemies(n);
  BuildTurrets(plain);
  BuildBullets();
  // Taken last, so that rays cast during building are not charged to the first frame.
  raysBefore = physics.RayCount();
}

HordeLevel::~HordeLevel() = default;

// Owns the templates for the level's lifetime. Growing the vector moves the pointers and not the
// templates, so references returned earlier, such as decal and bullet, stay valid.
const Template& HordeLevel::Keep(std::unique_ptr<CodeTemplate> tmpl) {
  templates.push_back(std::move(tmpl));
  return *templates.back();
}

void HordeLevel::BuildWalls() {
  World& world = engine.world();
  auto wall = [&](Vector2 at, Vector2 size) {
    GameObject& o = world.CreateObject("Wall");
    o.SetTag("Wall");
    o.SetLayer(kWallLayer);
    o.transform().SetPosition(at);
    o.Add<BoxCollider>().SetSize(size);
  };
  const float half = scenario.arenaHalf;
  const float thick = scenario.wallThickness;
  // Long enough to close the corners: with half 10 and thick 1 the span is 22 and each wall's
  // centre lies 10.5 out, which puts its inner face exactly at 10.
  const float span = 2.0f * half + 2.0f * thick;
  wall({-half - thick / 2, 0}, {thick, span});
  wall({half + thick / 2, 0}, {thick, span});
  wall({0, -half - thick / 2}, {span, thick});
  wall({0, half + thick / 2}, {span, thick});
  for (const HordeScenario::Box& w : scenario.walls) wall(w.center, w.size);
}

void HordeLevel::BuildPlayer(bool plain) {
  const HordeScenario& s = scenario;
  const Template& tmpl = Keep(std::make_unique<CodeTemplate>("Player", [&s, plain](GameObject& root) {
    root.SetTag("Player");
    root.SetLayer(kPlayerLayer);
    root.Add<Body>().SetType(BodyType::Kinematic);
    root.Add<CircleCollider>().SetRadius(s.playerRadius);
    Orbit& orbit = root.Add<Orbit>();
    orbit.radius = s.orbitRadius;
    orbit.speed = s.orbitSpeed;
    orbit.frameDt = s.frameDt;
    // Both searches get the same objects, so the physics (which meets bodies in the order of
    // their objects) runs the same frames and the targets can be compared.
    GameObject& pivot = root.world().CreateObject("AimPivot", &root.transform());
    GameObject& marker = root.world().CreateObject("TargetMarker", &root.transform());
    if (plain) {
      pivot.Add<PlainSearch>().maxdist = s.aimRange;
      return;
    }
    PlayerAIM& aim = pivot.Add<PlayerAIM>();
    aim.maxdist = s.aimRange;
    aim.Marker = &marker;
  }));
  player = engine.world().Spawn(tmpl, {s.orbitRadius, 0.0f, 0.0f}, Quaternion::Identity());
  // Relies on the pivot being created before the marker, which makes it the first child.
  searchers.push_back(&player->transform().children().front()->gameObject());
}

void HordeLevel::BuildEnemies(int n) {
  const HordeScenario& s = scenario;
  const TemplateRef decalRef{decal};
  // The area of the disc times its density. Example for the force below: mass 2, damping 5 and
  // walking speed 3 give Speed 20, and 1.5 x 20 = 30 is the push that balances the damping at
  // speed 3.
  const float mass = s.enemyDensity * kPi * s.enemyRadius * s.enemyRadius;
  // The game's enemy pushes with 1.5 x Speed while it sees the player at full health: that force
  // is the file's mass x damping x walking speed.
  const float speed = mass * s.enemyDamping * s.enemySpeed / 1.5f;
  const Template& tmpl =
      Keep(std::make_unique<CodeTemplate>("Enemy", [&s, mass, speed, decalRef](GameObject& root) {
        root.SetTag("Enemy");
        root.SetLayer(kEnemyLayer);
        Body& body = root.Add<Body>();
        body.SetMass(mass);
        body.SetLinearDamping(s.enemyDamping);
        body.SetFreezeRotation(true);
        CircleCollider& circle = root.Add<CircleCollider>();
        circle.SetRadius(s.enemyRadius);
        circle.SetDensity(s.enemyDensity);
        circle.SetFriction(s.enemyFriction);
        Enemy& enemy = root.Add<Enemy>();
        enemy.Body = &body;
        enemy.HP = kEnemyHP;
        enemy.Speed = speed;
        enemy.Blood1 = enemy.Blood2 = enemy.BloodDead = enemy.BloodParticle = decalRef;
        GameObject& marker = root.world().CreateObject("HPMarker", &root.transform());
        enemy.HPMarker = &marker.Add<Sprite>();
        GameObject& bleed = root.world().CreateObject("BleedMarker", &root.transform());
        bleed.SetActive(false);
        enemy.BleedMarker = &bleed;
      }));
  for (Vector2 p : HordeSpawnPoints(s, n)) {
    const Vector2 facing = Vector2{} - p;
    // Turns the enemy towards the arena's centre: from (0, -4) the way there is (0, 4), which is
    // 90 degrees.
    const float degrees = std::atan2(facing.y, facing.x) * kRadToDeg;
    GameObject* object = engine.world().Spawn(tmpl, p, Quaternion::EulerZ(degrees));
    // Numbers start at 1, so that the first enemy also changes the checksum. The map and the list
    // keep plain pointers and count on the enemies surviving the run.
    spawnNumber[object] = static_cast<int64_t>(enemyObjects.size()) + 1;
    enemyObjects.push_back(object->Get<Enemy>());
  }
}

void HordeLevel::BuildTurrets(bool plain) {
  const HordeScenario& s = scenario;
  const TemplateRef projectile{bullet};  // without ammunition they never fire it
  const Template& tmpl =
      Keep(std::make_unique<CodeTemplate>("Turret", [&s, plain, projectile](GameObject& root) {
        root.Add<SoundSource>();
        GameObject& marker = root.world().CreateObject("TurretMarker", &root.transform());
        if (plain) {
          root.Add<PlainSearch>().maxdist = s.aimRange;
          return;
        }
        Turret& turret = root.Add<Turret>();
        turret.maxdist = s.aimRange;
        turret.Marker = &marker;
        turret.Bullet = projectile;
      }));
  for (Vector2 at : s.turrets) searchers.push_back(engine.world().Spawn(tmpl, at, Quaternion::Identity()));
}

void HordeLevel::BuildBullets() {
  const HordeScenario& s = scenario;
  GameObject& feederObject = engine.world().CreateObject("BulletFeeder");
  BulletFeeder& feeder = feederObject.Add<BulletFeeder>();
  feeder.player = player;
  feeder.bullet = bullet;
  feeder.slots.resize(static_cast<size_t>(s.bulletCount));
  for (size_t i = 0; i < feeder.slots.size(); ++i) {
    // The first ones start part-way through their lives, so they do not all expire together.
    const float age = s.bulletLifetime * static_cast<float>(i) / static_cast<float>(s.bulletCount);
    // The lifetime is fixed in the template, so each first projectile needs one of its own: with
    // lifetime 2 and 4 slots they last 2, 1.5, 1 and 0.5. Replacements share the full-lifetime
    // template.
    feeder.Spawn(Keep(Projectile(s, s.bulletLifetime - age, TemplateRef{decal})), i);
  }
}

// Gives one entry per searcher, in their order, and null where the search found nothing. Which
// component an object carries depends on the plain flag it was built with.
std::vector<GameObject*> HordeLevel::Targets() const {
  std::vector<GameObject*> found;
  for (GameObject* searcher : searchers) {
    if (const auto* aim = searcher->Get<PlayerAIM>()) {
      found.push_back(aim->target());
    } else if (const auto* turret = searcher->Get<Turret>()) {
      found.push_back(turret->target());
    } else if (const auto* plainSearch = searcher->Get<PlainSearch>()) {
      found.push_back(plainSearch->nearest.Get());
    }
  }
  return found;
}

void HordeLevel::CountFrame(HordeCounters& counters) {
  const int64_t rays = physics.RayCount() - raysBefore;
  raysBefore = physics.RayCount();
  // Every enemy casts its one sight ray a frame; the rest are the searches'.
  const auto enemyRays = static_cast<int64_t>(enemyObjects.size());
  counters.enemyRays += enemyRays;
  // Holds as long as every enemy is alive and casts its ray: 3000 rays with 500 enemies leave 2500
  // for the searches.
  counters.aimRays += rays - enemyRays;
  for (const Enemy* enemy : enemyObjects) {
    if (enemy->sightHit() == player) ++counters.enemySeesPlayer;
  }
  for (GameObject* target : Targets()) {
    if (!target) continue;
    ++counters.aimVisible;
    // Two searchers on the same enemy count twice: targets 3, 3 and 7 add 13. The lookup throws
    // for an object that BuildEnemies did not number.
    counters.targetChecksum += spawnNumber.at(target);
  }
}

}  // namespace shamble::bench

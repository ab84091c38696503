// The horde benchmark: the shooter's per-frame hot loop (enemies seeing and chasing the player,
// the player and the turrets picking targets, bullets flying) through our engine and physics.
//   horde_bench [PATH_TO_horde.ini] [--n=N]
// Without --n it runs N = 100, 1000 and 5000. It reports; it does not pass or fail.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"

namespace shamble {
namespace {

// "key = value   # comment"; repeated keys keep every value.
using Ini = std::map<std::string, std::vector<std::string>>;

bool ReadIni(const std::string& path, Ini& ini) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(" \t\r"));
      s.erase(s.find_last_not_of(" \t\r") + 1);
      return s;
    };
    ini[trim(line.substr(0, eq))].push_back(trim(line.substr(eq + 1)));
  }
  return true;
}

double Num(const Ini& ini, const std::string& key) {
  auto it = ini.find(key);
  if (it == ini.end() || it->second.empty()) {
    std::fprintf(stderr, "horde.ini: missing key \"%s\"\n", key.c_str());
    std::exit(2);
  }
  return std::strtod(it->second.front().c_str(), nullptr);
}

std::vector<std::vector<float>> Rows(const Ini& ini, const std::string& key) {
  std::vector<std::vector<float>> rows;
  auto it = ini.find(key);
  if (it == ini.end()) return rows;
  for (const std::string& value : it->second) {
    std::istringstream in(value);
    std::vector<float> row;
    float v = 0.0f;
    while (in >> v) row.push_back(v);
    rows.push_back(row);
  }
  return rows;
}

struct Counters {
  long enemyRays = 0;
  long enemySeesPlayer = 0;
  long aimRays = 0;
  long aimVisible = 0;
};

struct Setup {
  PhysicsWorld* physics = nullptr;
  Counters* counters = nullptr;
  uint32_t wallBit = 1, playerBit = 2, enemyBit = 4;
  int wallLayer = 0, enemyLayer = 2;
  float frameDt = 0, orbitRadius = 0, orbitSpeed = 0;
  float enemyRayLength = 0, enemyForce = 0, aimRayLength = 0, aimRange = 0;
  float bulletSpeed = 0, bulletLifetime = 0;
  bool expireOnHit = true;
  std::vector<Vector2> turrets;
  std::vector<GameObject*> enemies;
  GameObject* player = nullptr;
  long bulletSpawns = 0;
};

Vector2 Pos(const GameObject& o) { return o.transform().position().XY(); }

class Enemy : public Component {
 public:
  Setup* setup = nullptr;
  Vector2 facing{};
  void Tick() override {
    const Vector2 from = Pos(gameObject());
    ++setup->counters->enemyRays;
    auto hit = setup->physics->Raycast(from, Pos(*setup->player) - from, setup->enemyRayLength,
                                       setup->wallBit | setup->playerBit);
    if (hit && hit->gameObject == setup->player) {
      facing = (Pos(*setup->player) - from).Normalized();
      ++setup->counters->enemySeesPlayer;
    }
  }
  void PhysicsTick() override { GetComponent<Body>()->AddForce(facing * setup->enemyForce); }
};

// The player orbits (moved before any ray of the frame) and, with the turrets, picks a target
// after the enemies have moved.
class PlayerRig : public Component {
 public:
  Setup* setup = nullptr;
  long frame = 0;
  GameObject* target = nullptr;
  void Tick() override {
    const float t = static_cast<float>(frame++) * setup->frameDt;
    const float w = setup->orbitSpeed;
    transform().SetPosition({setup->orbitRadius * std::cos(w * t), setup->orbitRadius * std::sin(w * t), 0.0f});
    setup->physics->SyncTransforms();  // the rays of this frame see the player where it is now
  }
  void LateTick() override {
    std::vector<Vector2> searchers{Pos(gameObject())};
    searchers.insert(searchers.end(), setup->turrets.begin(), setup->turrets.end());
    for (Vector2 s : searchers) {
      float best = setup->aimRange;
      target = nullptr;
      for (GameObject* enemy : setup->enemies) {
        const Vector2 e = Pos(*enemy);
        ++setup->counters->aimRays;
        auto hit = setup->physics->Raycast(s, e - s, setup->aimRayLength, setup->wallBit | setup->enemyBit);
        if (!hit || hit->gameObject != enemy) continue;
        ++setup->counters->aimVisible;
        const float d = Vector2::Distance(s, e);
        if (d <= best) {
          best = d;
          target = enemy;
        }
      }
    }
  }
};

class Bullet : public Component {
 public:
  Setup* setup = nullptr;
  Vector2 direction{};
  float age = 0.0f;
  bool hit = false;
  void Spawn(float startAge) {
    const float angle = static_cast<float>(setup->bulletSpawns++) * 2.399963229728653f;
    direction = {std::cos(angle), std::sin(angle)};
    age = startAge;
    hit = false;
    transform().SetPosition(Pos(*setup->player));
  }
  void Tick() override {
    age += setup->frameDt;
    if (age >= setup->bulletLifetime || hit) {
      Spawn(0.0f);
      return;
    }
    transform().Translate(direction * (setup->bulletSpeed * setup->frameDt));
  }
  void OnTriggerEnter(Collider& other) override {
    const int layer = other.gameObject().layer();
    if (setup->expireOnHit && (layer == setup->wallLayer || layer == setup->enemyLayer)) hit = true;
  }
};

std::vector<Vector2> SpawnPoints(const Ini& ini, int n) {
  const float half = static_cast<float>(Num(ini, "enemy_spawn_half"));
  const float clear = static_cast<float>(Num(ini, "enemy_spawn_clear_radius"));
  const float margin = static_cast<float>(Num(ini, "enemy_spawn_wall_margin"));
  const auto walls = Rows(ini, "wall");
  for (int cols = 2;; ++cols) {
    const float s = 2.0f * half / static_cast<float>(cols - 1);
    std::vector<Vector2> valid;
    for (int j = 0; j < cols; ++j) {
      for (int i = 0; i < cols; ++i) {
        Vector2 p{-half + static_cast<float>(i) * s, -half + static_cast<float>(j) * s};
        if (p.Length() < clear) continue;
        bool nearWall = false;
        for (const auto& w : walls) {
          nearWall |= std::fabs(p.x - w[0]) <= w[2] / 2 + margin && std::fabs(p.y - w[1]) <= w[3] / 2 + margin;
        }
        if (!nearWall) valid.push_back(p);
      }
    }
    if (static_cast<int>(valid.size()) < n) continue;
    std::vector<Vector2> chosen;
    const long v = static_cast<long>(valid.size());
    for (long k = 0; k < n; ++k) chosen.push_back(valid[static_cast<size_t>((k * v) / n)]);
    return chosen;
  }
}

void Run(const Ini& ini, int n) {
  Counters counters;
  Setup setup;
  Engine engine;
  PhysicsWorld physics;
  engine.SetPhysics(&physics);
  engine.SetPhysicsRate(static_cast<int>(Num(ini, "physics_hz")));
  physics.SetIterations(static_cast<int>(Num(ini, "velocity_iterations")),
                        static_cast<int>(Num(ini, "position_iterations")));
  // Layers by the bit values of the ini: 0 walls, 1 player, 2 enemies, 3 bullets.
  PhysicsLayers& layers = physics.layers();
  const char* names[] = {"Wall", "Player", "Enemy", "Bullet"};
  for (int i = 0; i < 4; ++i) layers.SetName(i, names[i]);
  layers.SetCollides(1, 1, false);
  layers.SetCollides(1, 3, false);
  layers.SetCollides(3, 3, false);
  setup.wallBit = static_cast<uint32_t>(Num(ini, "layer_wall"));
  setup.playerBit = static_cast<uint32_t>(Num(ini, "layer_player"));
  setup.enemyBit = static_cast<uint32_t>(Num(ini, "layer_enemy"));
  setup.physics = &physics;
  setup.counters = &counters;
  setup.frameDt = static_cast<float>(Num(ini, "frame_dt"));
  setup.orbitRadius = static_cast<float>(Num(ini, "player_orbit_radius"));
  setup.orbitSpeed = static_cast<float>(Num(ini, "player_orbit_speed"));
  setup.enemyRayLength = static_cast<float>(Num(ini, "enemy_ray_length"));
  setup.aimRayLength = static_cast<float>(Num(ini, "aim_ray_length"));
  setup.aimRange = static_cast<float>(Num(ini, "aim_range"));
  setup.bulletSpeed = static_cast<float>(Num(ini, "bullet_speed"));
  setup.bulletLifetime = static_cast<float>(Num(ini, "bullet_lifetime"));
  setup.expireOnHit = Num(ini, "bullet_expire_on_hit") != 0.0;
  for (const auto& t : Rows(ini, "turret")) setup.turrets.push_back({t[0], t[1]});

  World& world = engine.world();
  auto wall = [&](float x, float y, float w, float h) {
    GameObject& o = world.CreateObject("Wall");
    o.SetLayer(0);
    o.transform().SetPosition({x, y, 0});
    o.AddComponent<BoxCollider>().SetSize({w, h});
  };
  const float half = static_cast<float>(Num(ini, "arena_half"));
  const float thick = static_cast<float>(Num(ini, "wall_thickness"));
  const float span = 2 * half + 2 * thick;
  wall(-half - thick / 2, 0, thick, span);
  wall(half + thick / 2, 0, thick, span);
  wall(0, -half - thick / 2, span, thick);
  wall(0, half + thick / 2, span, thick);
  for (const auto& w : Rows(ini, "wall")) wall(w[0], w[1], w[2], w[3]);

  GameObject& player = world.CreateObject("Player");
  player.SetLayer(1);
  player.transform().SetPosition({setup.orbitRadius, 0, 0});
  player.AddComponent<Body>().SetType(BodyType::Kinematic);
  player.AddComponent<CircleCollider>().SetRadius(static_cast<float>(Num(ini, "player_radius")));
  player.AddComponent<PlayerRig>().setup = &setup;
  setup.player = &player;

  const float radius = static_cast<float>(Num(ini, "enemy_radius"));
  const float density = static_cast<float>(Num(ini, "enemy_density"));
  const float mass = density * kPi * radius * radius;
  const float damping = static_cast<float>(Num(ini, "enemy_linear_damping"));
  setup.enemyForce = mass * damping * static_cast<float>(Num(ini, "enemy_speed"));
  for (Vector2 p : SpawnPoints(ini, n)) {
    GameObject& o = world.CreateObject("Enemy");
    o.SetLayer(2);
    o.transform().SetPosition(p);
    Body& body = o.AddComponent<Body>();
    body.SetMass(mass);
    body.SetLinearDamping(damping);
    body.SetFreezeRotation(true);
    CircleCollider& c = o.AddComponent<CircleCollider>();
    c.SetRadius(radius);
    c.SetDensity(density);
    c.SetFriction(static_cast<float>(Num(ini, "enemy_friction")));
    Enemy& enemy = o.AddComponent<Enemy>();
    enemy.setup = &setup;
    enemy.facing = (Vector2{} - p).Normalized();
    setup.enemies.push_back(&o);
  }

  const int bullets = static_cast<int>(Num(ini, "bullet_count"));
  for (int i = 0; i < bullets; ++i) {
    GameObject& o = world.CreateObject("Bullet");
    o.SetLayer(3);
    Body& body = o.AddComponent<Body>();
    body.SetMovedByPosition(true);
    CircleCollider& c = o.AddComponent<CircleCollider>();
    c.SetRadius(static_cast<float>(Num(ini, "bullet_radius")));
    c.SetIsTrigger(true);
    Bullet& bullet = o.AddComponent<Bullet>();
    bullet.setup = &setup;
    bullet.Spawn(setup.bulletLifetime * static_cast<float>(i) / static_cast<float>(bullets));
  }

  const int frames = static_cast<int>(Num(ini, "frames"));
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(frames));
  for (int f = 0; f < frames; ++f) {
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame(setup.frameDt);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  double mean = 0.0;
  for (double m : ms) mean += m;
  mean /= static_cast<double>(ms.size());
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  const size_t count = sorted.size();
  const double median = count % 2 ? sorted[count / 2] : (sorted[count / 2 - 1] + sorted[count / 2]) / 2;
  const double p95 = sorted[std::min(count - 1, static_cast<size_t>(std::ceil(0.95 * static_cast<double>(count))) - 1)];
  std::printf("RESULT impl=shamble n=%d frames=%d mean_ms=%.3f median_ms=%.3f p95_ms=%.3f max_ms=%.3f\n", n, frames,
              mean, median, p95, sorted.back());
  std::printf("COUNTERS physics_ticks=%lld enemy_rays=%ld enemy_sees_player=%ld aim_rays=%ld aim_visible=%ld\n",
              static_cast<long long>(engine.physicsTicks()), counters.enemyRays, counters.enemySeesPlayer,
              counters.aimRays, counters.aimVisible);
  std::fflush(stdout);
}

}  // namespace
}  // namespace shamble

int main(int argc, char** argv) {
  std::string path = "../shared/bench/horde.ini";
  std::vector<int> sizes{100, 1000, 5000};
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--n=", 0) == 0) {
      sizes = {std::atoi(arg.c_str() + 4)};
    } else {
      path = arg;
    }
  }
  shamble::Ini ini;
  if (!shamble::ReadIni(path, ini)) {
    std::fprintf(stderr, "horde_bench: cannot read %s (give the path of horde.ini)\n", path.c_str());
    return 2;
  }
  for (int n : sizes) shamble::Run(ini, n);
  return 0;
}

#include "bot/PlaythroughBot.h"

#include <utility>
#include <vector>

#include "bot/Steering.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/data/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "state/FinishState.h"
#include "state/GameState.h"
#include "state/Layers.h"
#include "state/PlayerState.h"
#include "state/Tags.h"

namespace shamble {

namespace {

// Walls, doors and boxes: what the player's body bumps into.
constexpr uint32_t kSolidMask = layer::Bit(layer::kScenery);
// Frames between two taps of the bot, and how far it may drift from a waypoint it has reached
// (backing away from an enemy) before it walks back.
constexpr int kTapSpacing = 6;
// An action that many taps have not brought about is given up, so a level without the piece
// (no turret to place) is still played to its end.
constexpr int kTapsBeforeGivingUp = 10;
// Likewise an object to be gone that stays this long under the player.
constexpr int kStandBeforeGivingUp = 3;
constexpr float kDriftFactor = 2.5f;
// With nothing in sight and the magazine below this share, it reloads as a player would.
constexpr float kTopUpShare = 0.5f;
// Seconds of waiting for enemies with no kill before it goes after them, and how near it goes.
constexpr double kHuntAfter = 5.0;
constexpr float kHuntDistance = 2.5f;

bool Blocked(Vector2 from, Vector2 direction, float length) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  return physics && physics->CastRay(from, direction, length, kSolidMask).has_value();
}

std::vector<Vector2> EnemyPositions(const World& world) {
  std::vector<Vector2> positions;
  for (GameObject* enemy : world.FindAllTagged(Tags::kEnemy))
    positions.push_back(enemy->transform().position().XY());
  return positions;
}

}  // namespace

PlaythroughBot::PlaythroughBot(Engine& engine, Route route, std::unique_ptr<BotControls> controls)
    : engine_(engine),
      world_(engine.world()),
      route_(std::move(route)),
      controls_(std::move(controls)),
      level_(engine.world().activeScene().index) {}

void PlaythroughBot::BeginFrame(int64_t, double frameStartTime, InputState& state) {
  if (outcome_ != Outcome::Playing) return;
  if (world_.activeScene().index != level_) {
    LevelOver(frameStartTime, state);
    return;
  }
  GameObject* player = world_.FindTagged(Tags::kPlayer);
  if (!player) return;
  if (lastHealth_ && ThePlayer().curHP < *lastHealth_) healthLost_ += *lastHealth_ - ThePlayer().curHP;
  lastHealth_ = ThePlayer().curHP;
  kills_ = Game().finish.currentKills;
  const Vector2 at = player->transform().position().XY();
  presses_ = {};
  hasTarget_ = controls_->SeesTarget(state);
  FollowRoute(at, frameStartTime);

  SteeringInput steering;
  steering.player = at;
  steering.enemies = EnemyPositions(world_);
  // With the gun dry there is nothing to stand and fire for: it walks on, as a player goes for
  // the next ammunition.
  const bool dry = ThePlayer().weapon.curMagazine < 1 && ThePlayer().weapon.curAmmo < 1;
  steering.hasTarget = hasTarget_ && !dry;
  if (next_ < route_.waypoints.size()) {
    const Waypoint& point = route_.waypoints[next_];
    steering.goal = Goal(point);
    steering.radius = arrived_ ? point.radius * kDriftFactor : point.radius;
    // Enemies that neither come nor die (out of sight, out of the gun's reach) are gone after,
    // rather than waited for or shot at for ever: a spread gun's pellets miss from afar.
    const bool waiting = arrived_ && acted_ && point.until == WaitFor::Enemies;
    const bool fighting = waiting || steering.hasTarget;
    if (!fighting || Game().finish.currentKills != killsSeen_) huntFrom_ = frameStartTime + kHuntAfter;
    killsSeen_ = Game().finish.currentKills;
    if (const std::optional<Vector2> prey = NearestEnemy(at, waiting ? point.range : kStandRange);
        fighting && prey && frameStartTime > huntFrom_) {
      steering.goal = prey;
      steering.radius = kHuntDistance;
      steering.hasTarget = false;  // walk up to it even while aiming at it
    }
  }
  presses_.walk = SteerDirection(steering, Blocked);
  Fire();
  Reload(at);
  controls_->Apply(presses_, state);
  if (tapWait_ > 0) --tapWait_;
}

void PlaythroughBot::LevelOver(double time, InputState& state) {
  // Death loads scene 0 with no health left; the exit loads it with health to spare. The health
  // is class-wide, so it still reads as the level left it.
  outcome_ = ThePlayer().curHP > 0.0f ? Outcome::Finished : Outcome::Died;
  if (lastHealth_ && ThePlayer().curHP < *lastHealth_) healthLost_ += *lastHealth_ - ThePlayer().curHP;
  endTime_ = time;
  controls_->Apply({}, state);
  if (quitWhenOver_) engine_.RequestQuit();
}

void PlaythroughBot::FollowRoute(Vector2 player, double time) {
  while (next_ < route_.waypoints.size()) {
    const Waypoint& point = route_.waypoints[next_];
    if (!arrived_) {
      arrived_ = Arrived(point, player) || GaveUpWaiting(point, player, time);
      if (!arrived_) return;
      minesOnArrival_ = ThePlayer().weapon.curmines;
    }
    acted_ = acted_ || Acted(point);
    if (!acted_ || !ConditionHolds(point, player)) return;
    ++next_;
    arrived_ = acted_ = false;
    tapsTried_ = 0;
  }
}

bool PlaythroughBot::Arrived(const Waypoint& point, Vector2 player) const {
  if (point.until == WaitFor::Gone) return !world_.Find(point.object);
  const std::optional<Vector2> goal = Goal(point);
  return !goal || Vector2::Distance(*goal, player) <= point.radius;
}

bool PlaythroughBot::GaveUpWaiting(const Waypoint& point, Vector2 player, double time) {
  // A pick-up the player stands on and does not take is one it cannot use (a full supply).
  const GameObject* object = point.until == WaitFor::Gone ? world_.Find(point.object) : nullptr;
  if (!object || Vector2::Distance(object->transform().position().XY(), player) > point.radius) {
    standingSince_.reset();
    return false;
  }
  if (!standingSince_) standingSince_ = time;
  if (time - *standingSince_ < kStandBeforeGivingUp) return false;
  Log::Warning("shamble-bot: \"" + point.object + "\" is still there after " +
               std::to_string(kStandBeforeGivingUp) + " s on it, at waypoint " + std::to_string(next_) +
               "; going on");
  standingSince_.reset();
  return true;
}

bool PlaythroughBot::Acted(const Waypoint& point) {
  if (point.action != BotAction::None && tapsTried_ >= kTapsBeforeGivingUp) {
    Log::Warning("shamble-bot: " + std::to_string(tapsTried_) + " taps did nothing at waypoint " +
                 std::to_string(next_) + " \"" + point.name + "\"; going on");
    return true;
  }
  switch (point.action) {
    case BotAction::None:
      return true;
    case BotAction::Reload:
      if (ThePlayer().weapon.curReload > 0.0f || ThePlayer().weapon.curAmmo < 1 ||
          ThePlayer().weapon.curMagazine >= ThePlayer().weapon.Magazine)
        return true;
      tapsTried_ += Tap(BotButton::Reload) ? 1 : 0;
      return false;
    case BotAction::Turret:
      if (!ThePlayer().weapon.turret) return true;
      tapsTried_ += Tap(BotButton::Turret) ? 1 : 0;
      return false;
    case BotAction::Mine:
      if (minesOnArrival_ < 1 || ThePlayer().weapon.curmines < minesOnArrival_) return true;
      tapsTried_ += Tap(BotButton::Mine) ? 1 : 0;
      return false;
  }
  return true;
}

bool PlaythroughBot::ConditionHolds(const Waypoint& point, Vector2 player) const {
  switch (point.until) {
    case WaitFor::Arrival:
    case WaitFor::Gone:
      return true;
    case WaitFor::Clear: {
      if (next_ + 1 >= route_.waypoints.size()) return true;
      const std::optional<Vector2> ahead = Goal(route_.waypoints[next_ + 1]);
      if (!ahead) return true;
      const Vector2 way = *ahead - player;
      return !Blocked(player, way.Normalized(), way.Length());
    }
    case WaitFor::Enemies:
      return !EnemiesNear(player, point.range) && !SpawnerUnspentNear(player, point.range);
  }
  return true;
}

std::optional<Vector2> PlaythroughBot::Goal(const Waypoint& point) const {
  if (point.object.empty()) return point.at;
  if (GameObject* object = world_.Find(point.object)) return object->transform().position().XY();
  return point.until == WaitFor::Gone ? std::nullopt : std::optional<Vector2>(point.at);
}

std::optional<Vector2> PlaythroughBot::NearestEnemy(Vector2 player, float range) const {
  std::optional<Vector2> nearest;
  float best = range;
  for (const Vector2& enemy : EnemyPositions(world_)) {
    const float d = Vector2::Distance(enemy, player);
    if (d < best) {
      best = d;
      nearest = enemy;
    }
  }
  return nearest;
}

bool PlaythroughBot::EnemiesNear(Vector2 player, float range) const {
  return NearestEnemy(player, range).has_value();
}

bool PlaythroughBot::SpawnerUnspentNear(Vector2 player, float range) const {
  // Read through the declared fields, so the bot needs nothing of the spawner but its data.
  const TypeRegistry& types = Types();
  for (GameObject* spawner : world_.FindAllTagged(Tags::kSpawnerPoint)) {
    if (Vector2::Distance(spawner->transform().position().XY(), player) >= range) continue;
    for (const auto& component : spawner->components()) {
      const char* type = types.TypeName(*component);
      if (!type || std::string(type) != "SpawnerPoint") continue;
      const auto fields = types.DumpFields(*component);
      if (fields.contains("limit") && fields["limit"].is_number() && fields["limit"].get<int>() > 0)
        return true;
    }
  }
  return false;
}

void PlaythroughBot::Fire() {
  // A burst gun fires once per press: let go when the burst is over, press again next frame.
  const bool burstOver = ThePlayer().weapon.BurstFire >= 1 && ThePlayer().weapon.curBurstFire <= 0 &&
                         ThePlayer().weapon.curRateOfFire <= 0.0f;
  fireHeld_ = hasTarget_ && !(fireHeld_ && burstOver);
  presses_.fire = fireHeld_;
}

void PlaythroughBot::Reload(Vector2 player) {
  if (ThePlayer().weapon.curReload > 0.0f || ThePlayer().weapon.curAmmo < 1) return;
  const int32_t magazine = ThePlayer().weapon.curMagazine;
  const bool empty = magazine <= 0;
  const bool quiet = !hasTarget_ && !EnemiesNear(player, kStandRange) &&
                     magazine < ThePlayer().weapon.Magazine * kTopUpShare;
  if (empty || quiet) Tap(BotButton::Reload);
}

bool PlaythroughBot::Tap(BotButton button) {
  if (tapWait_ > 0) return false;
  presses_.tap = button;
  tapWait_ = kTapSpacing;
  return true;
}

std::string PlaythroughBot::Progress() const {
  if (next_ >= route_.waypoints.size()) return "past the end of its route";
  const Waypoint& point = route_.waypoints[next_];
  std::string doing = "on its way";
  if (point.until == WaitFor::Gone) {
    doing = "waiting for \"" + point.object + "\" to be gone";
  } else if (arrived_ && !acted_) {
    doing = "trying its action";
  } else if (arrived_ && point.until == WaitFor::Clear) {
    doing = "waiting for the way to the next waypoint to be clear";
  } else if (arrived_ && point.until == WaitFor::Enemies) {
    doing = "waiting for the enemies near it to be dead";
  }
  return "at waypoint " + std::to_string(next_) + " \"" + point.name + "\", " + doing;
}

}  // namespace shamble

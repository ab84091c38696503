#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bot/BotControls.h"
#include "bot/Route.h"
#include "platform/input/InputSource.h"

namespace shamble {

class Engine;
class World;

// Plays a level like a player, from what it reads of the game each frame: it walks the route,
// fires while it has a target, reloads, places the turret and mines where the route says, and
// waits at waypoints until their condition holds. It stops the run when the level is over. What
// it does is the same with every control; `controls` only press it.
class PlaythroughBot : public InputSource {
 public:
  enum class Outcome { Playing, Finished, Died };

  PlaythroughBot(Engine& engine, Route route, std::unique_ptr<BotControls> controls);

  void BeginFrame(int64_t frameIndex, double frameStartTime, InputState& state) override;

  Outcome outcome() const { return outcome_; }
  // A campaign goes on in the next scene; a single level's run ends with it.
  void KeepRunningAfterTheLevel() { quitWhenOver_ = false; }
  double endTime() const { return endTime_; }
  // Health the player lost over the level (regeneration and pick-ups not counted against it),
  // and the kills when the level ended: what the difficulty of a level is read from.
  float healthLost() const { return healthLost_; }
  int32_t kills() const { return kills_; }
  // The waypoint it was on and what it was waiting for, for the line of a run that timed out.
  std::string Progress() const;

 private:
  void LevelOver(double time, InputState& state);
  void FollowRoute(Vector2 player, double time);
  bool Arrived(const Waypoint& point, Vector2 player) const;
  bool GaveUpWaiting(const Waypoint& point, Vector2 player, double time);
  bool Acted(const Waypoint& point);
  bool ConditionHolds(const Waypoint& point, Vector2 player) const;
  std::optional<Vector2> Goal(const Waypoint& point) const;
  std::optional<Vector2> NearestEnemy(Vector2 player, float range) const;
  bool EnemiesNear(Vector2 player, float range) const;
  bool SpawnerUnspentNear(Vector2 player, float range) const;
  void Fire();
  void Reload(Vector2 player);
  // False when the last tap is too recent to tap again.
  bool Tap(BotButton button);

  Engine& engine_;
  World& world_;
  Route route_;
  std::unique_ptr<BotControls> controls_;
  BotPresses presses_;  // this frame's
  bool hasTarget_ = false;
  int level_ = 0;
  size_t next_ = 0;       // the waypoint it is on
  bool arrived_ = false;  // at `next_`: it has got there (kept while it fights nearby)
  bool acted_ = false;    // and done its action
  int32_t minesOnArrival_ = 0;
  double huntFrom_ = 0.0;  // when waiting for enemies turns into going after them
  int32_t killsSeen_ = 0;
  int tapWait_ = 0;                      // frames until the next tap, so the game sees each one on its own
  int tapsTried_ = 0;                    // taps for the action of `next_`
  std::optional<double> standingSince_;  // on an object that was to be gone
  bool fireHeld_ = false;
  Outcome outcome_ = Outcome::Playing;
  bool quitWhenOver_ = true;
  double endTime_ = 0.0;
  std::optional<float> lastHealth_;
  float healthLost_ = 0.0f;
  int32_t kills_ = 0;
};

}  // namespace shamble

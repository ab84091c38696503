#pragma once

#include <optional>

#include "bot/BotControls.h"
#include "platform/core/Object.h"
#include "player/PlayerAIM.h"
#include "world/TargetSearch.h"

namespace shamble {

class Camera;
enum class Key;

// The W/A/S/D keys held in a frame.
struct WalkKeys {
  bool w = false;
  bool a = false;
  bool s = false;
  bool d = false;
  bool operator==(const WalkKeys&) const = default;
};

// Walks any way with the eight the keys give: the key of the direction's larger part is held,
// the key of its smaller part in the share of frames that makes the mean walk point the way (a
// diagonal pushes along both axes, each as hard as one key alone), so a long walk keeps to its
// line instead of drifting off it by up to 22.5 degrees.
class KeyboardWalk {
 public:
  WalkKeys Next(std::optional<Vector2> direction);

 private:
  float owed_ = 0.0f;  // frames of the smaller part's key still owed (or given too many)
};

// The pixel to put the cursor on so that the game's mouse aim turns to `target`, a point at the
// aim's depth: its place on the screen through `camera`. Nothing when that is off the screen or
// behind the camera: a player cannot point there.
std::optional<Vector2> CursorOn(const Camera& camera, Vector3 target, Vector2 screenSize);

// A mouse-and-keyboard player ("Mouse" control mode): walks with W/A/S/D, keeps the cursor on the
// nearest enemy no wall hides that is on the screen, holds the left button while the laser sight
// points at it, and reloads, places the turret and lays mines with R, E and Q.
class MouseControls final : public BotControls {
 public:
  explicit MouseControls(World& world) : world_(world) {}

  bool SeesTarget(const InputState& state) override;
  void Apply(const BotPresses& presses, InputState& state) override;

 private:
  PlayerAIM* Aim();
  bool AimIsOnTarget();

  World& world_;
  Ref<PlayerAIM> aim_;
  TargetSearch search_;
  std::optional<Vector2> cursor_;  // on this frame's target; none without one
  Vector2 target_;
  KeyboardWalk walk_;
};

}  // namespace shamble

/*
 * Plays with keys and mouse: the walk becomes held keys, the target a cursor position, and the
 * one-off actions key taps. SeesTarget must run before Apply in each frame, since it sets cursor_
 * and target_, which Apply uses to move the mouse and to decide whether to fire. KeyboardWalk
 * carries a remainder from frame to frame, so its result depends on the frames before.
 */
#include "bot/MouseControls.h"

#include <cmath>

#include "controls/KeyBindings.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "platform/render/Camera.h"

namespace shamble {

namespace {

// The weapon fires along the aim of the frame before, so it waits until that aim lies this near
// the target (in degrees): the laser is on the enemy.
constexpr float kOnTarget = 5.0f;

void Hold(InputState& state, Key key, bool held) {
  if (held) {
    state.PressKey(key);
  } else {
    state.ReleaseKey(key);
  }
}

// Both events fall in the same frame, so no key is left down to be released later.
void Tap(InputState& state, Key key) {
  state.PressKey(key);
  state.ReleaseKey(key);
}

}  // namespace

WalkKeys KeyboardWalk::Next(std::optional<Vector2> direction) {
  WalkKeys keys;
  if (!direction || direction->SqrLength() == 0.0f) {
    owed_ = 0.0f;
    return keys;
  }
  const Vector2 d = *direction;
  const bool alongX = std::fabs(d.x) >= std::fabs(d.y);
  const float major = alongX ? d.x : d.y;
  const float minor = alongX ? d.y : d.x;
  // The major part cannot be zero here, as a zero direction has returned above. For the direction
  // (2, 1) each frame adds 0.5: the first reaches 0.5, holds the minor key and leaves -0.5, the
  // second reaches 0 and does not, so the key is held every other frame. A diagonal adds 1 and
  // holds it in every frame.
  owed_ += std::fabs(minor) / std::fabs(major);
  const bool minorHeld = owed_ >= 0.5f;
  if (minorHeld) owed_ -= 1.0f;
  const float x = alongX ? major : (minorHeld ? minor : 0.0f);
  const float y = alongX ? (minorHeld ? minor : 0.0f) : major;
  keys.d = x > 0.0f;
  keys.a = x < 0.0f;
  keys.w = y > 0.0f;
  keys.s = y < 0.0f;
  return keys;
}

std::optional<Vector2> CursorOn(const Camera& camera, Vector3 target, Vector2 screenSize) {
  const Vector3 screen = camera.WorldToScreen(target, screenSize);
  const PixelRect view = camera.PixelViewport(screenSize);
  const bool inside = screen.x >= view.x && screen.x <= view.x + view.width && screen.y >= view.y &&
                      screen.y <= view.y + view.height;
  // The depth check is needed besides the rectangle, because a point behind the camera can still
  // project to a pixel inside it.
  if (screen.z <= 0.0f || !inside) return std::nullopt;
  return Vector2{screen.x, screen.y};
}

PlayerAIM* MouseControls::Aim() {
  if (!aim_.Get()) aim_ = Ref<PlayerAIM>(world_.FindFirst<PlayerAIM>());
  return aim_.Get();
}

bool MouseControls::SeesTarget(const InputState& state) {
  // Cleared first, so that each early return leaves no cursor from an earlier frame for Apply to
  // aim or fire at.
  cursor_.reset();
  PlayerAIM* aim = Aim();
  const Camera* camera = Camera::Main(world_);
  if (!aim || !camera) return false;
  const Vector3 pivot = aim->transform().position();
  const GameObject* enemy = search_.Find(world_, pivot, aim->maxdist).target;
  if (!enemy) return false;
  // The game turns the cursor back into a point at the pivot's depth.
  target_ = enemy->transform().position().XY();
  const Vector2 screen{static_cast<float>(state.screenWidth()), static_cast<float>(state.screenHeight())};
  cursor_ = CursorOn(*camera, {target_.x, target_.y, pivot.z}, screen);
  return cursor_.has_value();
}

bool MouseControls::AimIsOnTarget() {
  PlayerAIM* aim = Aim();
  if (!aim || !cursor_) return false;
  const Vector2 heading = aim->transform().right().XY().Normalized();
  const Vector2 toTarget = (target_ - aim->transform().position().XY()).Normalized();
  // Both vectors have unit length, so the dot product is the cosine of the angle between them: 3
  // degrees off gives about 0.999 and passes the limit of about 0.996, 8 degrees gives 0.990 and
  // fails.
  return Vector2::Dot(heading, toTarget) >= std::cos(kOnTarget * kDegToRad);
}

void MouseControls::Apply(const BotPresses& presses, InputState& state) {
  const WalkKeys keys = walk_.Next(presses.walk);
  Hold(state, bindings::kWalkUp, keys.w);
  Hold(state, bindings::kWalkLeft, keys.a);
  Hold(state, bindings::kWalkDown, keys.s);
  Hold(state, bindings::kWalkRight, keys.d);
  if (cursor_) state.MoveMouse(*cursor_);
  // While the aim is still turning the button is let go, even though the bot asks for fire.
  if (presses.fire && AimIsOnTarget()) {
    state.PressButton(bindings::kFireButton);
  } else {
    state.ReleaseButton(bindings::kFireButton);
  }
  if (!presses.tap) return;
  switch (*presses.tap) {
    case BotButton::Reload:
      Tap(state, bindings::kReload);
      break;
    case BotButton::Turret:
      Tap(state, bindings::kTurret);
      break;
    case BotButton::Mine:
      Tap(state, bindings::kMine);
      break;
  }
}

}  // namespace shamble

// The weapon's frame: the steps run in a fixed order, so a reload that ends in this frame already
// feeds the burst, the automatic reload and the inputs that follow it.
#include <algorithm>

#include "game/Layers.h"
#include "pause/PauseScreen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/KeyBindings.h"
#include "player/PlayerShooting.h"
#include "player/ShootingZones.h"
#include "state/MainMenuState.h"
#include "state/PlayerState.h"
#include "state/Tags.h"

namespace shamble {

namespace {

constexpr uint32_t kPointBlankMask = layer::kWallsAndEnemies;

// A click on the HUD's pause button pauses; it does not also fire.
bool OnPauseButton() { return PauseScreen::ButtonRect().Contains(Input::MousePosition()); }

bool FireHeld() {
  for (Key key : bindings::kFire) {
    if (Input::GetKey(key)) return true;
  }
  return Input::GetMouseButton(bindings::kFireButton) && !OnPauseButton();
}

bool FirePressed() {
  for (Key key : bindings::kFire) {
    if (Input::GetKeyDown(key)) return true;
  }
  return Input::GetMouseButtonDown(bindings::kFireButton) && !OnPauseButton();
}

}  // namespace

void PlayerShooting::Tick() {
  const float dt = Time::DeltaTime();
  ProbePointBlank();
  Steady(dt);
  if (curRateOfFire > 0.0f) curRateOfFire -= dt;
  if (curReload > 0.0f) ReloadStep(dt);
  if (curBurstFire >= 1) Shoot();
  if (Range > accuracy + curStabil) {
    Range -= dt * aiming;
  } else {
    Range = accuracy + curStabil;
  }
  if (curMagazine <= 0 && curAmmo >= 1) Rld();
  // The pause's clicks and taps are not shots; nor is a press of the pause button.
  if (!PauseScreen::IsOpen()) {
    if (MainMenuState::ControlMode == ControlMode::Mouse) KeyboardAndMouse();
    Touches();
  }
  TurnRangeLines();
}

// What stands between the player's centre and the muzzle decides whether the casing may bounce
// and, with the mouse, whether a shot would leave the barrel inside a wall.
void PlayerShooting::ProbePointBlank() {
  const Vector3 muzzle = transform().position();
  const Vector2 from = PlayerState::Player_Pos;
  const float length = (muzzle - Vector3{from.x, from.y, 0.0f}).Length();
  PhysicsWorld* physics = PhysicsWorld::Current();
  const auto hit = physics ? physics->Raycast(from, muzzle.XY() - from, length, kPointBlankMask)
                           : std::optional<RaycastHit>{};
  if (!hit || !hit->gameObject) {
    PointBlank = "";
  } else if (hit->gameObject->CompareTag(Tags::kWall)) {
    PointBlank = Tags::kWall;
  } else if (hit->gameObject->CompareTag(Tags::kEnemy)) {
    PointBlank = Tags::kEnemy;
  }
}

// Walking shakes the aim up to `destabilization` in two thirds of a second; standing still
// steadies it at once.
void PlayerShooting::Steady(float dt) {
  if (!PlayerState::go) {
    curStabil = 0.0f;
  } else if (curStabil < destabilization) {
    curStabil += destabilization * dt * 1.5f;
  } else {
    curStabil = destabilization;
  }
}

void PlayerShooting::ReloadStep(float dt) {
  curReload -= dt;
  if (ReloadType == "one" && curReload <= 0.0f && curMagazine < Magazine && curAmmo >= 1) {
    curMagazine += 1;
    curAmmo -= 1;
    PlayOnce(OneReload);
    if (curMagazine < Magazine && curAmmo >= 1) curReload = Reload;
  }
  if (ReloadType == "all" && curReload <= 0.0f) {
    const int32_t n = std::min(Magazine - curMagazine, curAmmo);
    curMagazine += n;
    curAmmo -= n;
  }
}

bool PlayerShooting::CanStartBurst() const {
  return BurstFire >= 1 && curBurstFire <= 0 && curRateOfFire <= 0.0f &&
         (curReload <= 0.0f || ReloadType == "one");
}

void PlayerShooting::StartBurst() {
  curBurstFire = BurstFire;
  Shoot();
}

void PlayerShooting::KeyboardAndMouse() {
  if (BurstFire == 0 && FireHeld()) {
    Shoot();
  } else if (CanStartBurst() && FirePressed()) {
    StartBurst();
  }
  if (Input::GetKeyDown(bindings::kReload)) Rld();
  if (Input::GetKeyDown(bindings::kTurret) && turret) PlaceTurret();
  if (Input::GetKeyDown(bindings::kMine) && curmines >= 1) PlaceMine();
}

// Every finger counts, in index order; only the automatic fire reacts to a finger that stays, so
// holding a button reloads or places at most once.
void PlayerShooting::Touches() {
  const auto width = static_cast<float>(Input::ScreenWidth());
  const auto height = static_cast<float>(Input::ScreenHeight());
  if (width <= 0.0f || height <= 0.0f) return;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    const bool began = touch.phase == TouchPhase::Began;
    switch (ShootingZoneAt(touch.position.x / width, touch.position.y / height)) {
      case ShootingZone::Fire:
        if (BurstFire == 0) {
          Shoot();
        } else if (began && CanStartBurst()) {
          StartBurst();
        }
        break;
      case ShootingZone::Reload:
        if (began) Rld();
        break;
      case ShootingZone::Turret:
        if (began && turret) PlaceTurret();
        break;
      case ShootingZone::Mine:
        if (began && curmines >= 1) PlaceMine();
        break;
      case ShootingZone::None:
        break;
    }
  }
}

void PlayerShooting::TurnRangeLines() {
  if (GameObject* left = RangeLineLeft.Get()) left->transform().SetLocalEulerZ(Range);
  if (GameObject* right = RangeLineRight.Get()) right->transform().SetLocalEulerZ(-Range);
}

}  // namespace shamble

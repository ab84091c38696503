// The weapon's frame: the steps run in a fixed order, so a reload that ends in this frame already
// feeds the burst, the automatic reload and the inputs that follow it.
#include <algorithm>

#include "controls/KeyBindings.h"
#include "controls/ShootingZones.h"
#include "pause/PauseScreen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/PlayerShooting.h"
#include "state/GameState.h"
#include "state/Layers.h"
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
    if (Input::Held(key)) return true;
  }
  return Input::ButtonHeld(bindings::kFireButton) && !OnPauseButton();
}

bool FirePressed() {
  for (Key key : bindings::kFire) {
    if (Input::Pressed(key)) return true;
  }
  return Input::ButtonPressed(bindings::kFireButton) && !OnPauseButton();
}

}  // namespace

void PlayerShooting::Tick() {
  WeaponState& weapon = ThePlayer().weapon;
  const float dt = Time::FrameSeconds();
  ProbePointBlank();
  Steady(dt);
  if (weapon.curRateOfFire > 0.0f) weapon.curRateOfFire -= dt;
  if (weapon.curReload > 0.0f) ReloadStep(dt);
  if (weapon.curBurstFire >= 1) Shoot();
  if (Range > accuracy + curStabil) {
    Range -= dt * aiming;
  } else {
    Range = accuracy + curStabil;
  }
  if (weapon.curMagazine <= 0 && weapon.curAmmo >= 1) Rld();
  // The pause's clicks and taps are not shots; nor is a press of the pause button.
  if (!PauseScreen::IsOpen()) {
    if (Game().mainMenu.ControlMode == ControlMode::Mouse) KeyboardAndMouse();
    Touches();
  }
  TurnRangeLines();
}

// What stands between the player's centre and the muzzle decides whether the casing may bounce
// and, with the mouse, whether a shot would leave the barrel inside a wall.
void PlayerShooting::ProbePointBlank() {
  WeaponState& weapon = ThePlayer().weapon;
  const Vector3 muzzle = transform().position();
  const Vector2 from = ThePlayer().Player_Pos;
  const float length = (muzzle - Vector3{from.x, from.y, 0.0f}).Length();
  PhysicsWorld* physics = PhysicsWorld::Current();
  const auto hit =
      physics ? physics->CastRay(from, muzzle.XY() - from, length, kPointBlankMask) : std::optional<RayHit>{};
  if (!hit || !hit->gameObject) {
    weapon.PointBlank = "";
  } else if (hit->gameObject->HasTag(Tags::kWall)) {
    weapon.PointBlank = Tags::kWall;
  } else if (hit->gameObject->HasTag(Tags::kEnemy)) {
    weapon.PointBlank = Tags::kEnemy;
  }
}

// Walking shakes the aim up to `destabilization` in two thirds of a second; standing still
// steadies it at once.
void PlayerShooting::Steady(float dt) {
  if (!ThePlayer().go) {
    curStabil = 0.0f;
  } else if (curStabil < destabilization) {
    curStabil += destabilization * dt * 1.5f;
  } else {
    curStabil = destabilization;
  }
}

void PlayerShooting::ReloadStep(float dt) {
  WeaponState& weapon = ThePlayer().weapon;
  weapon.curReload -= dt;
  if (ReloadType == "one" && weapon.curReload <= 0.0f && weapon.curMagazine < weapon.Magazine &&
      weapon.curAmmo >= 1) {
    weapon.curMagazine += 1;
    weapon.curAmmo -= 1;
    PlayOnce(OneReload);
    if (weapon.curMagazine < weapon.Magazine && weapon.curAmmo >= 1) weapon.curReload = weapon.Reload;
  }
  if (ReloadType == "all" && weapon.curReload <= 0.0f) {
    const int32_t n = std::min(weapon.Magazine - weapon.curMagazine, weapon.curAmmo);
    weapon.curMagazine += n;
    weapon.curAmmo -= n;
  }
}

bool PlayerShooting::CanStartBurst() const {
  WeaponState& weapon = ThePlayer().weapon;
  return weapon.BurstFire >= 1 && weapon.curBurstFire <= 0 && weapon.curRateOfFire <= 0.0f &&
         (weapon.curReload <= 0.0f || ReloadType == "one");
}

void PlayerShooting::StartBurst() {
  ThePlayer().weapon.curBurstFire = ThePlayer().weapon.BurstFire;
  Shoot();
}

void PlayerShooting::KeyboardAndMouse() {
  WeaponState& weapon = ThePlayer().weapon;
  if (weapon.BurstFire == 0 && FireHeld()) {
    Shoot();
  } else if (CanStartBurst() && FirePressed()) {
    StartBurst();
  }
  if (Input::Pressed(bindings::kReload)) Rld();
  if (Input::Pressed(bindings::kTurret) && weapon.turret) PlaceTurret();
  if (Input::Pressed(bindings::kMine) && weapon.curmines >= 1) PlaceMine();
}

// Every finger counts, in index order; only the automatic fire reacts to a finger that stays, so
// holding a button reloads or places at most once.
void PlayerShooting::Touches() {
  WeaponState& weapon = ThePlayer().weapon;
  const auto width = static_cast<float>(Input::ScreenWidth());
  const auto height = static_cast<float>(Input::ScreenHeight());
  if (width <= 0.0f || height <= 0.0f) return;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::TouchAt(i);
    const bool began = touch.phase == TouchPhase::Began;
    switch (ShootingZoneAt(touch.position.x / width, touch.position.y / height)) {
      case ShootingZone::Fire:
        if (weapon.BurstFire == 0) {
          Shoot();
        } else if (began && CanStartBurst()) {
          StartBurst();
        }
        break;
      case ShootingZone::Reload:
        if (began) Rld();
        break;
      case ShootingZone::Turret:
        if (began && weapon.turret) PlaceTurret();
        break;
      case ShootingZone::Mine:
        if (began && weapon.curmines >= 1) PlaceMine();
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

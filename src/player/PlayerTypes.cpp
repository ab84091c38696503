/*
 * Ties the text names of the player's data to the C++ members that hold it, so that a TypeRegistry
 * can know them by name. RegisterPlayerTypes is the way in: it hands one registry to a helper for
 * each group and adds PassIcons itself. Two kinds of entry result. Static entries lead into the
 * shared PlayerState, while Field entries belong to a component type and lead into its instances.
 * The compiler checks the member pointers but not the strings beside them, so a mistyped name
 * still builds.
 */
#include "player/PlayerTypes.h"

#include "platform/data/TypeRegistry.h"
#include "player/CameraShake.h"
#include "player/FollowScript.h"
#include "player/PassIcons.h"
#include "player/Player.h"
#include "player/PlayerAIM.h"
#include "player/PlayerShooting.h"
#include "player/weaponSkin.h"
#include "state/GameState.h"

namespace shamble {

namespace {

// The prefix of a name is the class it is published under, not the place where the value lives:
// the "PlayerShooting." values sit in WeaponState and the "PlayerAIM." ones in AimState, both
// inside PlayerState. That is why these entries take two member pointers, while the "Player." ones
// need a single step.
void RegisterStatics(TypeRegistry& r) {
  r.Static("PlayerShooting.GUN", PlayerField(&PlayerState::weapon, &WeaponState::GUN));
  // This is text, not a flag. ProbePointBlank sets it early in Tick: empty when the ray from the
  // player's centre to the muzzle hits nothing, otherwise the tag of the wall or enemy it met.
  r.Static("PlayerShooting.PointBlank", PlayerField(&PlayerState::weapon, &WeaponState::PointBlank));
  r.Static("PlayerShooting.Damage", PlayerField(&PlayerState::weapon, &WeaponState::Damage));
  r.Static("PlayerShooting.ExplosionRange", PlayerField(&PlayerState::weapon, &WeaponState::ExplosionRange));
  r.Static("PlayerShooting.Bleeding", PlayerField(&PlayerState::weapon, &WeaponState::Bleeding));
  r.Static("PlayerShooting.BulletSpeed", PlayerField(&PlayerState::weapon, &WeaponState::BulletSpeed));
  r.Static("PlayerShooting.RateOfFire", PlayerField(&PlayerState::weapon, &WeaponState::RateOfFire));
  r.Static("PlayerShooting.Magazine", PlayerField(&PlayerState::weapon, &WeaponState::Magazine));
  // 0 means automatic fire, which shoots for as long as the input is held. From 1 upwards a fresh
  // press is needed, and it starts a burst of that many.
  r.Static("PlayerShooting.BurstFire", PlayerField(&PlayerState::weapon, &WeaponState::BurstFire));
  r.Static("PlayerShooting.Ammo", PlayerField(&PlayerState::weapon, &WeaponState::Ammo));
  r.Static("PlayerShooting.Reload", PlayerField(&PlayerState::weapon, &WeaponState::Reload));
  r.Static("PlayerShooting.weight", PlayerField(&PlayerState::weapon, &WeaponState::weight));
  r.Static("PlayerShooting.repulsion", PlayerField(&PlayerState::weapon, &WeaponState::repulsion));
  // The cur... entries are the running side of the settings above. This one and curReload are
  // countdowns in seconds that Tick lowers by the frame time, and a burst can start only once this
  // one is at 0 or below.
  r.Static("PlayerShooting.curRateOfFire", PlayerField(&PlayerState::weapon, &WeaponState::curRateOfFire));
  r.Static("PlayerShooting.curMagazine", PlayerField(&PlayerState::weapon, &WeaponState::curMagazine));
  // StartBurst fills this from BurstFire, and Tick calls Shoot in each frame that finds it at 1 or
  // more. A new burst has to wait until it is back at 0.
  r.Static("PlayerShooting.curBurstFire", PlayerField(&PlayerState::weapon, &WeaponState::curBurstFire));
  // Rounds outside the magazine. An "all" reload moves the smaller of the free room and this
  // reserve: with Magazine 12, curMagazine 5 and curAmmo 150 it moves 7, leaving 12 and 143. With
  // curAmmo 3 it moves 3, leaving 8 and 0.
  r.Static("PlayerShooting.curAmmo", PlayerField(&PlayerState::weapon, &WeaponState::curAmmo));
  r.Static("PlayerShooting.curReload", PlayerField(&PlayerState::weapon, &WeaponState::curReload));
  // Tested as a plain yes or no before a turret is placed, whereas a mine needs curmines to be at
  // least 1.
  r.Static("PlayerShooting.turret", PlayerField(&PlayerState::weapon, &WeaponState::turret));
  r.Static("PlayerShooting.mines", PlayerField(&PlayerState::weapon, &WeaponState::mines));
  r.Static("PlayerShooting.curmines", PlayerField(&PlayerState::weapon, &WeaponState::curmines));

  r.Static("Player.Player_Pos", PlayerField(&PlayerState::Player_Pos));
  // Steady reads this every frame: false drops the walking sway to 0 at once, true lets it build
  // up.
  r.Static("Player.go", PlayerField(&PlayerState::go));
  r.Static("Player.PassCards", PlayerField(&PlayerState::PassCards));
  r.Static("Player.Move_Angle", PlayerField(&PlayerState::Move_Angle));
  r.Static("Player.speed", PlayerField(&PlayerState::speed));
  r.Static("Player.HP", PlayerField(&PlayerState::HP));
  r.Static("Player.delay", PlayerField(&PlayerState::delay));
  r.Static("Player.curHP", PlayerField(&PlayerState::curHP));
  r.Static("Player.delayTimer", PlayerField(&PlayerState::delayTimer));
  r.Static("Player.maxMines", PlayerField(&PlayerState::maxMines));
  r.Static("Player.maxTurrets", PlayerField(&PlayerState::maxTurrets));
  r.Static("Player.remainingMines", PlayerField(&PlayerState::remainingMines));
  r.Static("Player.remainingTurrets", PlayerField(&PlayerState::remainingTurrets));

  r.Static("PlayerAIM.CamZoom", PlayerField(&PlayerState::aim, &AimState::CamZoom));
  r.Static("PlayerAIM.HasTarget", PlayerField(&PlayerState::aim, &AimState::HasTarget));
}

// Pass1, Pass2 and Pass3 are also field names of PassIcons. The two sets are added under different
// type names and point to members of different classes.
void RegisterPlayer(TypeRegistry& r) {
  r.Add<Player>("Player")
      .Field("backgroundMusic1", &Player::backgroundMusic1)
      .Field("backgroundMusic2", &Player::backgroundMusic2)
      .Field("backgroundMusic3", &Player::backgroundMusic3)
      .Field("Body", &Player::Body)
      .Field("Blood1", &Player::Blood1)
      .Field("BloodParticle", &Player::BloodParticle)
      .Field("bonus", &Player::bonus)
      .Field("Pass1", &Player::Pass1)
      .Field("Pass2", &Player::Pass2)
      .Field("Pass3", &Player::Pass3)
      .Field("Move_Arrow", &Player::Move_Arrow)
      .Field("regen", &Player::regen);
}

// Covers the aim together with the two camera components, each added as a type of its own.
void RegisterAim(TypeRegistry& r) {
  r.Add<PlayerAIM>("PlayerAIM")
      .Field("Camera", &PlayerAIM::Camera)
      .Field("Marker", &PlayerAIM::Marker)
      .Field("maxdist", &PlayerAIM::maxdist)
      .Field("Laser", &PlayerAIM::Laser)
      .Field("LaserDirection", &PlayerAIM::LaserDirection)
      .Field("Point", &PlayerAIM::Point)
      .Field("mindist", &PlayerAIM::mindist);
  r.Add<CameraShake>("CameraShake")
      .Field("cameraTransform", &CameraShake::cameraTransform)
      .Field("shakeDuration", &CameraShake::shakeDuration)
      .Field("shakeAmount", &CameraShake::shakeAmount)
      .Field("decreaseFactor", &CameraShake::decreaseFactor);
  // Added by name alone, with no field entries.
  r.Add<FollowScript>("FollowScript");
}

// The fields here are the component's own values; the gun's class-wide numbers are the Static
// entries. Range and curStabil, which Tick recomputes while running, are not among them.
void RegisterWeapon(TypeRegistry& r) {
  // ReloadType must be exactly "one" or "all", since ReloadStep compares the text and moves no
  // round for anything else. The lower limit of the aim is accuracy plus the current sway, and
  // aiming is how fast it closes per second: with accuracy 5, full sway 3 and aiming 15, a Range
  // of 12 falls to 8 in a little over a quarter of a second.
  r.Add<PlayerShooting>("PlayerShooting")
      .Field("bullet_1", &PlayerShooting::bullet_1)
      .Field("bolt_1", &PlayerShooting::bolt_1)
      .Field("shot_1", &PlayerShooting::shot_1)
      .Field("Case_1", &PlayerShooting::Case_1)
      .Field("Case_2", &PlayerShooting::Case_2)
      .Field("Turret_1", &PlayerShooting::Turret_1)
      .Field("Turret_2", &PlayerShooting::Turret_2)
      .Field("Turret_3", &PlayerShooting::Turret_3)
      .Field("Mine", &PlayerShooting::Mine)
      .Field("RangeLineLeft", &PlayerShooting::RangeLineLeft)
      .Field("RangeLineRight", &PlayerShooting::RangeLineRight)
      .Field("Flash", &PlayerShooting::Flash)
      .Field("ExtractorPoint", &PlayerShooting::ExtractorPoint)
      .Field("reload", &PlayerShooting::reload)
      .Field("OneReload", &PlayerShooting::OneReload)
      .Field("shoot1", &PlayerShooting::shoot1)
      .Field("shoot2", &PlayerShooting::shoot2)
      .Field("shoot3", &PlayerShooting::shoot3)
      .Field("shoot4", &PlayerShooting::shoot4)
      .Field("shoot5", &PlayerShooting::shoot5)
      .Field("shoot6", &PlayerShooting::shoot6)
      .Field("shoot7", &PlayerShooting::shoot7)
      .Field("shoot8", &PlayerShooting::shoot8)
      .Field("SelectedShoot", &PlayerShooting::SelectedShoot)
      .Field("SelectedBullet", &PlayerShooting::SelectedBullet)
      .Field("SelectedCase", &PlayerShooting::SelectedCase)
      .Field("Volley", &PlayerShooting::Volley)
      .Field("ReloadType", &PlayerShooting::ReloadType)
      .Field("accuracy", &PlayerShooting::accuracy)
      .Field("shoot_range", &PlayerShooting::shoot_range)
      .Field("destabilization", &PlayerShooting::destabilization)
      .Field("aiming", &PlayerShooting::aiming)
      .Field("max_range", &PlayerShooting::max_range);
  // Each name is bound to its own member, so the order of these lines does not choose the picture;
  // the array in weaponSkin::OnCreate does.
  r.Add<weaponSkin>("weaponSkin")
      .Field("Pistol", &weaponSkin::Pistol)
      .Field("AK", &weaponSkin::AK)
      .Field("MG", &weaponSkin::MG)
      .Field("Snipe", &weaponSkin::Snipe)
      .Field("Shotgun", &weaponSkin::Shotgun)
      .Field("Crossbow", &weaponSkin::Crossbow)
      .Field("Shotgun2", &weaponSkin::Shotgun2)
      .Field("Uzi", &weaponSkin::Uzi)
      .Field("Famas", &weaponSkin::Famas)
      .Field("Rifle", &weaponSkin::Rifle)
      .Field("RPG", &weaponSkin::RPG)
      .Field("Launcher", &weaponSkin::Launcher)
      .Field("VSS", &weaponSkin::VSS)
      .Field("USAS", &weaponSkin::USAS)
      .Field("ASh", &weaponSkin::ASh);
}

}  // namespace

void RegisterPlayerTypes(TypeRegistry& registry) {
  RegisterStatics(registry);
  RegisterPlayer(registry);
  RegisterAim(registry);
  RegisterWeapon(registry);
  registry.Add<PassIcons>("PassIcons")
      .Field("Pass1", &PassIcons::Pass1)
      .Field("Pass2", &PassIcons::Pass2)
      .Field("Pass3", &PassIcons::Pass3);
}

}  // namespace shamble

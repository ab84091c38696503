#include "player/PlayerTypes.h"

#include "platform/data/TypeRegistry.h"
#include "player/CameraShake.h"
#include "player/FollowScript.h"
#include "player/PassIcons.h"
#include "player/Player.h"
#include "player/PlayerAIM.h"
#include "player/PlayerShooting.h"
#include "player/weaponSkin.h"
#include "state/PlayerAIMState.h"
#include "state/PlayerShootingState.h"
#include "state/PlayerState.h"

namespace shamble {

namespace {

void RegisterStatics(TypeRegistry& r) {
  r.Static("PlayerShooting.GUN", &PlayerShootingState::GUN);
  r.Static("PlayerShooting.PointBlank", &PlayerShootingState::PointBlank);
  r.Static("PlayerShooting.Damage", &PlayerShootingState::Damage);
  r.Static("PlayerShooting.ExplosionRange", &PlayerShootingState::ExplosionRange);
  r.Static("PlayerShooting.Bleeding", &PlayerShootingState::Bleeding);
  r.Static("PlayerShooting.BulletSpeed", &PlayerShootingState::BulletSpeed);
  r.Static("PlayerShooting.RateOfFire", &PlayerShootingState::RateOfFire);
  r.Static("PlayerShooting.Magazine", &PlayerShootingState::Magazine);
  r.Static("PlayerShooting.BurstFire", &PlayerShootingState::BurstFire);
  r.Static("PlayerShooting.Ammo", &PlayerShootingState::Ammo);
  r.Static("PlayerShooting.Reload", &PlayerShootingState::Reload);
  r.Static("PlayerShooting.weight", &PlayerShootingState::weight);
  r.Static("PlayerShooting.repulsion", &PlayerShootingState::repulsion);
  r.Static("PlayerShooting.curRateOfFire", &PlayerShootingState::curRateOfFire);
  r.Static("PlayerShooting.curMagazine", &PlayerShootingState::curMagazine);
  r.Static("PlayerShooting.curBurstFire", &PlayerShootingState::curBurstFire);
  r.Static("PlayerShooting.curAmmo", &PlayerShootingState::curAmmo);
  r.Static("PlayerShooting.curReload", &PlayerShootingState::curReload);
  r.Static("PlayerShooting.turret", &PlayerShootingState::turret);
  r.Static("PlayerShooting.mines", &PlayerShootingState::mines);
  r.Static("PlayerShooting.curmines", &PlayerShootingState::curmines);

  r.Static("Player.Player_Pos", &PlayerState::Player_Pos);
  r.Static("Player.go", &PlayerState::go);
  r.Static("Player.PassCards", &PlayerState::PassCards);
  r.Static("Player.Move_Angle", &PlayerState::Move_Angle);
  r.Static("Player.speed", &PlayerState::speed);
  r.Static("Player.HP", &PlayerState::HP);
  r.Static("Player.delay", &PlayerState::delay);
  r.Static("Player.curHP", &PlayerState::curHP);
  r.Static("Player.delayTimer", &PlayerState::delayTimer);
  r.Static("Player.maxMines", &PlayerState::maxMines);
  r.Static("Player.maxTurrets", &PlayerState::maxTurrets);
  r.Static("Player.remainingMines", &PlayerState::remainingMines);
  r.Static("Player.remainingTurrets", &PlayerState::remainingTurrets);

  r.Static("PlayerAIM.CamZoom", &PlayerAIMState::CamZoom);
  r.Static("PlayerAIM.HasTarget", &PlayerAIMState::HasTarget);
}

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
  r.Add<FollowScript>("FollowScript");
}

void RegisterWeapon(TypeRegistry& r) {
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

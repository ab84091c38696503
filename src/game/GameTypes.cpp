/*
 * Ties text names to the C++ members behind them, so that values and component fields can be
 * reached by name through the TypeRegistry. RegisterGameTypes is the one entry point: it hands the
 * same registry to the local functions, one per group of types, and then to those of the other
 * areas. Static entries stand for shared game state under a dotted name, while Add and its chained
 * Field calls describe a component type and the members each instance holds. The compiler checks
 * the member pointers but not the strings, so a mistyped name still builds.
 */
#include "game/GameTypes.h"

#include "ads/AdsTypes.h"
#include "devtools/DevtoolsTypes.h"
#include "devtools/HotkeyTypes.h"
#include "editor/EditorTypes.h"
#include "hud/HudTypes.h"
#include "level/LevelTypes.h"
#include "menus/MenuTypes.h"
#include "platform/data/TypeRegistry.h"
#include "player/CameraShake.h"
#include "player/FollowScript.h"
#include "player/Player.h"
#include "player/PlayerAIM.h"
#include "player/PlayerShooting.h"
#include "player/weaponSkin.h"
#include "settings/SettingsTypes.h"
#include "state/EnemyState.h"
#include "state/FinishState.h"
#include "state/GameManagerState.h"
#include "state/MainMenuState.h"
#include "state/PlayerAIMState.h"
#include "state/PlayerShootingState.h"
#include "state/PlayerState.h"
#include "state/SceneControllerState.h"
#include "ui/UiUtilTypes.h"
#include "world/Blinking.h"
#include "world/Bullet.h"
#include "world/Case.h"
#include "world/Delete.h"
#include "world/DeviceBoxManager.h"
#include "world/Enemy.h"
#include "world/Explosion.h"
#include "world/Fade.h"
#include "world/Mine.h"
#include "world/PassCard.h"
#include "world/Turret.h"

namespace shamble {

namespace {

// References to surviving objects and console commands (SceneController.instance,
// TextMeshManager.Instance, DebugController.QUZM/MARBLEKNOT) have no text form, so only the
// plain values are listed.
void RegisterStatics(TypeRegistry& r) {
  // The part before the dot is not the C++ type: MainMenu stands for MainMenuState, and the other
  // prefixes drop State in the same way. Renaming a struct or member therefore leaves the text
  // name alone, and data that uses the name keeps its meaning only while the string stays as it
  // is.
  r.Static("MainMenu.MONEY", &MainMenuState::MONEY);
  r.Static("MainMenu.LEVELS", &MainMenuState::LEVELS);
  r.Static("MainMenu.volume", &MainMenuState::volume);
  // A fraction of the screen, not pixels. The level editor's touch check takes x below this value
  // and y below 1.5 times it as the player's own controls, so 0.2 covers a fifth of the width and
  // 0.3 of the height.
  r.Static("MainMenu.joystickSize", &MainMenuState::joystickSize);
  r.Static("MainMenu.ControlMode", &MainMenuState::ControlMode);
  r.Static("MainMenu.SelectedLevel", &MainMenuState::SelectedLevel);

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
  // RateOfFire, Magazine, BurstFire, Ammo, Reload and mines each have a cur partner. The two are
  // separate members with separate names, so a change to one does not carry over to the other.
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
  // In degrees, counter-clockwise from up. The level editor's gamepad cursor is built from it and
  // Player_Pos: 0 puts the cursor 1.5 units above the player, 90 puts it 1.5 units to the left.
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
  r.Static("Enemy.playerDetected", &EnemyState::playerDetected);
  r.Static("Finish.currentKills", &FinishState::currentKills);
  // An enum goes in with a table of its names, so its text form is a word and not a number. A
  // value added to Difficulty needs its own pair here, or it has no name.
  r.StaticEnum("GameManager.CurrentDifficulty", &GameManagerState::CurrentDifficulty,
               {{"Easy", Difficulty::Easy}, {"Normal", Difficulty::Normal}, {"Hard", Difficulty::Hard}});
  r.Static("GameManager.DamageMultiplier", &GameManagerState::DamageMultiplier);
  r.Static("SceneController.hasVisitedLanguages", &SceneControllerState::hasVisitedLanguages);
}

// Player is both a type name here and a prefix among the statics. HP, speed and the position are
// listed there as members of PlayerState; the component itself lists only what one instance holds.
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

// PlayerAIM is split in the same way: CamZoom and HasTarget are statics, and the fields here
// belong to the component.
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
  // Listed without fields: the type gets its name in the registry, but none of its members can be
  // reached by name.
  r.Add<FollowScript>("FollowScript");
}

// Some names here differ from a static's by case alone: the field reload and the static
// PlayerShooting.Reload are different members, so the spelling has to be kept exactly.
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
  // The name keeps the small first letter of the class, unlike the other types registered here.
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

void RegisterWorld(TypeRegistry& r) {
  r.Add<PassCard>("PassCard").Field("Pass", &PassCard::Pass);
  // These four names also exist as Player statics. Here they belong to one DeviceBoxManager, there
  // to PlayerState, and registering both does not link them.
  r.Add<DeviceBoxManager>("DeviceBoxManager")
      .Field("maxMines", &DeviceBoxManager::maxMines)
      .Field("maxTurrets", &DeviceBoxManager::maxTurrets)
      .Field("remainingMines", &DeviceBoxManager::remainingMines)
      .Field("remainingTurrets", &DeviceBoxManager::remainingTurrets);
}

// Field names follow the members exactly, and their case is not uniform across types: Bullet has
// damage, speed and repulsion, while Turret has Damage, Speed and Repulsion. Copying a line from
// one type to the other needs both the string and the member changed.
void RegisterCombat(TypeRegistry& r) {
  r.Add<Bullet>("Bullet")
      .Field("damage", &Bullet::damage)
      .Field("bleeding", &Bullet::bleeding)
      .Field("speed", &Bullet::speed)
      .Field("repulsion", &Bullet::repulsion)
      .Field("lifetime", &Bullet::lifetime)
      .Field("explosionRange", &Bullet::explosionRange)
      .Field("DestroyParticle", &Bullet::DestroyParticle)
      .Field("Explosion", &Bullet::Explosion);
  r.Add<Explosion>("Explosion")
      .Field("damage", &Explosion::damage)
      .Field("explosionRange", &Explosion::explosionRange)
      .Field("repulsion", &Explosion::repulsion);
  // The field Explosion shares its name with the type registered just above. The two do not clash
  // in C++, because the member is always written with its class, as in &Mine::Explosion; Bullet
  // does the same.
  r.Add<Mine>("Mine")
      .Field("damage", &Mine::damage)
      .Field("explosionRange", &Mine::explosionRange)
      .Field("repulsion", &Mine::repulsion)
      .Field("Explosion", &Mine::Explosion);
  // Both HP and curHP are fields here, so each enemy has its own pair, unlike the player's, which
  // are statics. What all enemies share, playerDetected, is listed among the statics as
  // Enemy.playerDetected.
  r.Add<Enemy>("Enemy")
      .Field("Body", &Enemy::Body)
      .Field("HP", &Enemy::HP)
      .Field("Speed", &Enemy::Speed)
      .Field("reward", &Enemy::reward)
      .Field("rifleman", &Enemy::rifleman)
      .Field("bullet", &Enemy::bullet)
      .Field("ShootPoint", &Enemy::ShootPoint)
      .Field("RateOfFire", &Enemy::RateOfFire)
      .Field("Magazine", &Enemy::Magazine)
      .Field("Reload", &Enemy::Reload)
      .Field("shoot", &Enemy::shoot)
      .Field("Blood1", &Enemy::Blood1)
      .Field("Blood2", &Enemy::Blood2)
      .Field("BloodDead", &Enemy::BloodDead)
      .Field("BleedMarker", &Enemy::BleedMarker)
      .Field("HPMarker", &Enemy::HPMarker)
      .Field("BloodParticle", &Enemy::BloodParticle)
      .Field("curHP", &Enemy::curHP);
  r.Add<Turret>("Turret")
      .Field("maxdist", &Turret::maxdist)
      .Field("Marker", &Turret::Marker)
      .Field("cooldown", &Turret::cooldown)
      .Field("ammo", &Turret::ammo)
      .Field("accuracy", &Turret::accuracy)
      .Field("shoot", &Turret::shoot)
      .Field("shootpoint_1", &Turret::shootpoint_1)
      .Field("shootpoint_2", &Turret::shootpoint_2)
      .Field("Bullet", &Turret::Bullet)
      .Field("Damage", &Turret::Damage)
      .Field("Bleeding", &Turret::Bleeding)
      .Field("Speed", &Turret::Speed)
      .Field("Repulsion", &Turret::Repulsion);
}

// Field returns something that takes a further Field, so a type with one or two members fits on a
// line. A new member is added to the chain before its closing semicolon.
void RegisterEffects(TypeRegistry& r) {
  r.Add<Case>("Case")
      .Field("lifetime", &Case::lifetime)
      .Field("flytime", &Case::flytime)
      .Field("speed", &Case::speed);
  r.Add<Delete>("Delete").Field("timer", &Delete::timer);
  r.Add<Fade>("Fade")
      .Field("sprite", &Fade::sprite)
      .Field("speed", &Fade::speed)
      .Field("wait", &Fade::wait)
      .Field("destroy", &Fade::destroy);
  r.Add<Blinking>("Blinking").Field("go", &Blinking::go).Field("time", &Blinking::time);
}

}  // namespace

// A type needs a line in one of these functions to be known by name. One that belongs to a group
// above goes into that group's function; a new area needs its own function and a call here, since
// nothing registers itself.
void RegisterGameTypes(TypeRegistry& registry) {
  RegisterStatics(registry);
  RegisterPlayer(registry);
  RegisterAim(registry);
  RegisterWeapon(registry);
  RegisterWorld(registry);
  RegisterCombat(registry);
  RegisterEffects(registry);
  // From here on the functions come from the areas' own headers, those ending in Types.h, so a
  // change to a menu, HUD or editor type's fields does not touch this list.
  RegisterMenuTypes(registry);
  RegisterHudTypes(registry);
  RegisterLevelTypes(registry);
  RegisterDevtoolsTypes(registry);
  RegisterAdsTypes(registry);
  RegisterEditorTypes(registry);
  RegisterSettingsTypes(registry);
  RegisterHotkeyTypes(registry);
  RegisterUiUtilityTypes(registry);
}

}  // namespace shamble

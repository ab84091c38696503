/*
 * Prepares the selected gun: the catalogue row is written first, then scaled by the multipliers,
 * then magazine, ammunition and mines are filled from the result. Damage, supplies and timing go
 * into the shared weapon state, while spread, volley, templates and sounds stay in this component.
 * The firing code reads both.
 */
#include "player/PlayerShooting.h"

#include "platform/core/Log.h"
#include "player/WeaponCatalogue.h"
#include "state/GameState.h"

namespace shamble {

void PlayerShooting::OnCreate() {
  WeaponState& weapon = ThePlayer().weapon;
  weapon.BurstFire = 0;
  weapon.ExplosionRange = 0.0f;
  Volley = 1;
  ReloadType = "all";
  SelectedCase = {};
  // A number without a row keeps the previous statistics, and the multipliers below apply to
  // them once more: the shop never produces such a number.
  if (const GunRow* row = FindGun(weapon.GUN)) WriteRow(*row);
  // This must follow WriteRow, which overwrites these values: a row weight of 4 becomes 2 with the
  // multiplier 0.5.
  weapon.Reload *= GlobalReload;
  weapon.weight *= GlobalWeight;
  weapon.repulsion *= GlobalRepulsion;
  accuracy *= GlobalAccuracy;
  shoot_range *= GlobalShoot_range;
  destabilization *= GlobalDestabilization;
  aiming *= GlobalAiming;
  max_range *= GlobalMax_range;
  audio = Get<SoundSource>();
  weapon.turret = true;
  weapon.curMagazine = weapon.Magazine;
  weapon.curAmmo = weapon.Ammo;
  weapon.curReload = 0.0f;
  weapon.curmines = weapon.mines;
  // Comes last because it checks the sound source, projectile and casing chosen above.
  ReportMissingParts();
}

// Once here rather than at every shot: the steps that need a missing part skip it quietly.
void PlayerShooting::ReportMissingParts() {
  const std::string who = "PlayerShooting \"" + gameObject().name() + "\": ";
  if (!audio) Log::Error(who + "no sound source on its object; the weapon is silent");
  if (!SelectedBullet)
    Log::Error(who + "gun " + std::to_string(ThePlayer().weapon.GUN) +
               " has no projectile template; it fires nothing");
  // A gun without casings needs no extractor, so nothing is reported for it.
  if (SelectedCase && !ExtractorPoint) Log::Error(who + "ExtractorPoint is not set; no casings are ejected");
}

void PlayerShooting::WriteRow(const GunRow& row) {
  WeaponState& weapon = ThePlayer().weapon;
  weapon.Damage = row.Damage;
  weapon.ExplosionRange = row.ExplosionRange;
  weapon.Bleeding = row.Bleeding;
  weapon.BulletSpeed = row.BulletSpeed;
  weapon.RateOfFire = row.RateOfFire;
  weapon.Magazine = row.Magazine;
  weapon.BurstFire = row.BurstFire;
  weapon.Ammo = row.Ammo;
  weapon.Reload = row.Reload;
  weapon.weight = row.weight;
  weapon.repulsion = row.repulsion;
  Volley = row.Volley;
  ReloadType = row.ReloadType;
  accuracy = row.accuracy;
  shoot_range = row.shoot_range;
  destabilization = row.destabilization;
  aiming = row.aiming;
  max_range = row.max_range;
  switch (row.bullet) {
    case GunProjectile::bullet_1:
      SelectedBullet = bullet_1;
      break;
    case GunProjectile::bolt_1:
      SelectedBullet = bolt_1;
      break;
    case GunProjectile::shot_1:
      SelectedBullet = shot_1;
      break;
  }
  // Sounds are numbered from 1 in the row, so 3 picks shoot3 at index 2. The number must lie
  // between 1 and 8, as the index is not checked.
  const SoundRef* shots[] = {&shoot1, &shoot2, &shoot3, &shoot4, &shoot5, &shoot6, &shoot7, &shoot8};
  SelectedShoot = *shots[row.shoot - 1];
  switch (row.casing) {
    case GunCasing::None:
      // Clears the casing of an earlier gun, so that EjectCase returns at once.
      SelectedCase = {};
      break;
    case GunCasing::Case_1:
      SelectedCase = Case_1;
      break;
    case GunCasing::Case_2:
      SelectedCase = Case_2;
      break;
  }
}

}  // namespace shamble

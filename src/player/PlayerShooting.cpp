/*
 * Prepares the weapon when its component is created. Defaults come first, then the selected gun's
 * catalogue row, then the multipliers, and last the current supply and the check for missing
 * parts. The order matters because these steps write or read the same values, part of them
 * class-wide and part owned by the component.
 */
#include "player/PlayerShooting.h"

#include "platform/core/Log.h"
#include "player/WeaponCatalogue.h"

namespace shamble {

void PlayerShooting::OnCreate() {
  // A found row overwrites these five again, so the defaults last only when the gun number has no
  // row.
  BurstFire = 0;
  ExplosionRange = 0.0f;
  Volley = 1;
  ReloadType = "all";
  SelectedCase = {};
  // A number without a row keeps the previous statistics, and the multipliers below apply to
  // them once more: the shop never produces such a number.
  if (const GunRow* row = FindGun(GUN)) WriteRow(*row);
  // Scaling follows the row's fresh values, so repeated creations do not compound it: an accuracy
  // of 4 in the row becomes 2 each time.
  Reload *= GlobalReload;
  weight *= GlobalWeight;
  repulsion *= GlobalRepulsion;
  accuracy *= GlobalAccuracy;
  shoot_range *= GlobalShoot_range;
  destabilization *= GlobalDestabilization;
  aiming *= GlobalAiming;
  max_range *= GlobalMax_range;
  audio = GetComponent<SoundSource>();
  turret = true;
  curMagazine = Magazine;
  curAmmo = Ammo;
  curReload = 0.0f;
  curmines = mines;
  // Must come last, as it tests the sound source and the templates chosen above.
  ReportMissingParts();
}

// Once here rather than at every shot: the steps that need a missing part skip it quietly.
void PlayerShooting::ReportMissingParts() {
  const std::string who = "PlayerShooting \"" + gameObject().name() + "\": ";
  if (!audio) Log::Error(who + "no sound source on its object; the weapon is silent");
  if (!SelectedBullet)
    Log::Error(who + "gun " + std::to_string(GUN) + " has no projectile template; it fires nothing");
  if (SelectedCase && !ExtractorPoint) Log::Error(who + "ExtractorPoint is not set; no casings are ejected");
}

// The values from Damage to repulsion are class-wide; those from Volley on belong to this
// component.
void PlayerShooting::WriteRow(const GunRow& row) {
  Damage = row.Damage;
  ExplosionRange = row.ExplosionRange;
  Bleeding = row.Bleeding;
  BulletSpeed = row.BulletSpeed;
  RateOfFire = row.RateOfFire;
  Magazine = row.Magazine;
  BurstFire = row.BurstFire;
  Ammo = row.Ammo;
  Reload = row.Reload;
  weight = row.weight;
  repulsion = row.repulsion;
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
  const SoundRef* shots[] = {&shoot1, &shoot2, &shoot3, &shoot4, &shoot5, &shoot6, &shoot7, &shoot8};
  // The row counts sounds from 1, so 3 reads index 2, which is shoot3. The number must lie in 1 to
  // 8.
  SelectedShoot = *shots[row.shoot - 1];
  switch (row.casing) {
    case GunCasing::None:
      // An empty template makes EjectCase return without a casing.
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

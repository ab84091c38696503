/*
 * Looks up the selected gun's row on creation and switches on the one sprite object it names,
 * leaving the others untouched.
 */
#include "player/weaponSkin.h"

#include <string>

#include "platform/core/Log.h"
#include "player/WeaponCatalogue.h"
#include "state/GameState.h"

namespace shamble {

void weaponSkin::OnCreate() {
  const GunRow* row = FindGun(ThePlayer().weapon.GUN);
  if (!row) return;  // no such gun: nothing to show
  // The order must match GunSprite, whose value is the index: gun 1 has GunSprite::Uzi, value 7,
  // hence &Uzi.
  const Ref<GameObject>* sprites[] = {&Pistol, &AK,    &MG,  &Snipe,    &Shotgun, &Crossbow, &Shotgun2, &Uzi,
                                      &Famas,  &Rifle, &RPG, &Launcher, &VSS,     &USAS,     &ASh};
  GameObject* sprite = sprites[static_cast<int>(row->sprite)]->Get();
  if (!sprite) {
    Log::Error("weaponSkin on \"" + gameObject().name() + "\": no sprite object for gun " +
               std::to_string(row->number) + " (" + row->name + ")");
    return;
  }
  sprite->SetActive(true);
}

}  // namespace shamble

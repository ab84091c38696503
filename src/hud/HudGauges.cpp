#include "hud/HudGauges.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/GameState.h"

namespace shamble {

namespace {

// A stock the weapon does not have (a gun without a magazine, no mines at all) reads as an
// empty gauge rather than as 0 / 0.
float Ratio(float part, float whole) { return whole != 0.0f ? part / whole : 0.0f; }

void Fill(const Ref<Image>& image, float fraction) {
  if (Image* shown = image.Get()) shown->SetFillAmount(fraction);
}

}  // namespace

// Checked once here, so a missing gauge is one line rather than one a frame.
void HudGauges::OnCreate() {
  const struct {
    const Ref<Image>* image;
    const char* field;
  } gauges[] = {{&cooldown, "cooldown"}, {&reload, "reload"}, {&magazine, "magazine"}, {&HP, "HP"},
                {&Ammo, "Ammo"},         {&Turret, "Turret"}, {&Mine, "Mine"}};
  for (const auto& gauge : gauges) {
    if (!*gauge.image) {
      Log::Error("UI on \"" + gameObject().name() + "\": " + gauge.field +
                 " is not set; that gauge stays as it is");
    }
  }
}

void HudGauges::Tick() {
  WeaponState& weapon = ThePlayer().weapon;
  const float magazineLevel =
      Ratio(static_cast<float>(weapon.curMagazine), static_cast<float>(weapon.Magazine));
  Fill(cooldown, weapon.curRateOfFire <= 0.0f
                     ? 1.0f
                     : Ratio(weapon.RateOfFire - weapon.curRateOfFire, weapon.RateOfFire));
  // A one-by-one reload starts with Reload + RateOfFire to go, so its gauge stays empty (below
  // zero, clamped) until the remaining time falls below Reload.
  Fill(reload,
       weapon.curReload > 0.0f ? Ratio(weapon.Reload - weapon.curReload, weapon.Reload) : magazineLevel);
  Fill(magazine, magazineLevel);
  Fill(HP, Ratio(ThePlayer().curHP, ThePlayer().HP));
  Fill(Ammo, Ratio(static_cast<float>(weapon.curAmmo), static_cast<float>(weapon.Ammo)));
  Fill(Turret, weapon.turret ? 1.0f : 0.0f);
  Fill(Mine, Ratio(static_cast<float>(weapon.curmines), static_cast<float>(weapon.mines)));
}

}  // namespace shamble

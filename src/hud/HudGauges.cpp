#include "hud/HudGauges.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/PlayerShootingState.h"
#include "state/PlayerState.h"

namespace shamble {

namespace {

using Shooting = PlayerShootingState;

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
  const float magazineLevel =
      Ratio(static_cast<float>(Shooting::curMagazine), static_cast<float>(Shooting::Magazine));
  Fill(cooldown, Shooting::curRateOfFire <= 0.0f
                     ? 1.0f
                     : Ratio(Shooting::RateOfFire - Shooting::curRateOfFire, Shooting::RateOfFire));
  // A one-by-one reload starts with Reload + RateOfFire to go, so its gauge stays empty (below
  // zero, clamped) until the remaining time falls below Reload.
  Fill(reload, Shooting::curReload > 0.0f ? Ratio(Shooting::Reload - Shooting::curReload, Shooting::Reload)
                                          : magazineLevel);
  Fill(magazine, magazineLevel);
  Fill(HP, Ratio(PlayerState::curHP, PlayerState::HP));
  Fill(Ammo, Ratio(static_cast<float>(Shooting::curAmmo), static_cast<float>(Shooting::Ammo)));
  Fill(Turret, Shooting::turret ? 1.0f : 0.0f);
  Fill(Mine, Ratio(static_cast<float>(Shooting::curmines), static_cast<float>(Shooting::mines)));
}

}  // namespace shamble

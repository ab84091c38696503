#include "hud/UI.h"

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
void UI::OnCreate() {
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

void UI::Tick() {
  const float magazineLevel = Ratio(static_cast<float>(ThePlayer().weapon.curMagazine),
                                    static_cast<float>(ThePlayer().weapon.Magazine));
  Fill(cooldown, ThePlayer().weapon.curRateOfFire <= 0.0f
                     ? 1.0f
                     : Ratio(ThePlayer().weapon.RateOfFire - ThePlayer().weapon.curRateOfFire,
                             ThePlayer().weapon.RateOfFire));
  // A one-by-one reload starts with Reload + RateOfFire to go, so its gauge stays empty (below
  // zero, clamped) until the remaining time falls below Reload.
  Fill(reload,
       ThePlayer().weapon.curReload > 0.0f
           ? Ratio(ThePlayer().weapon.Reload - ThePlayer().weapon.curReload, ThePlayer().weapon.Reload)
           : magazineLevel);
  Fill(magazine, magazineLevel);
  Fill(HP, Ratio(ThePlayer().curHP, ThePlayer().HP));
  Fill(Ammo,
       Ratio(static_cast<float>(ThePlayer().weapon.curAmmo), static_cast<float>(ThePlayer().weapon.Ammo)));
  Fill(Turret, ThePlayer().weapon.turret ? 1.0f : 0.0f);
  Fill(Mine,
       Ratio(static_cast<float>(ThePlayer().weapon.curmines), static_cast<float>(ThePlayer().weapon.mines)));
}

}  // namespace shamble

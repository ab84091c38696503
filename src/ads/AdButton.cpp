/*
 * Wires the button's click to whichever ads the scene has bound, each looked up at the click, so
 * one left unset is skipped.
 */
#include "ads/AdButton.h"

#include "ads/AdmobRewardedAds.h"
#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace shamble {

void AdButton::OnCreate() {
  Button* button = Get<Button>();
  if (!button) {
    Log::Error("AdButton on " + gameObject().name() + " has no Button to listen to");
    return;
  }
  // A handle, so a click after this component has gone does nothing.
  const Ref<AdButton> self(this);
  button->onClick.Add([self] {
    if (!self) return;
    if (AdmobRewardedAds* ads = self->rewarded.Get()) ads->ShowRewardedAd();
    if (AdsManager* ads = self->interstitial.Get()) ads->ShowInterstitialAd();
  });
}

}  // namespace shamble

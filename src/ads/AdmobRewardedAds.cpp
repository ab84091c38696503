/*
 * Runs a cycle in which closing one ad starts the load of the next. OnCreate starts the service,
 * whose answer triggers LoadRewardedAd; the result arrives in OnLoaded, which keeps the handle in
 * rewardedAd and hooks its events. ShowRewardedAd shows that ad or, with none showable, puts up
 * the message and loads again. At most one handle is held, and each path that replaces or drops it
 * releases it first.
 */
#include "ads/AdmobRewardedAds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ads/MoneyDisplayScene.h"
#include "platform/adservice/AdService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "state/GameState.h"

namespace shamble {

// Raises the precision until the text reads back as the same value, then raises it again if whole
// digits would fall into exponent form. For 680, one digit gives 7e+02, which is 700; two give
// 6.8e+02, which matches; floor(log10(680)) + 1 then asks for 3 digits, and the result is 680.
std::string ShortestDouble(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[40];
  int precision = 1;
  // Ends at 17 untested when nothing shorter matches: 17 significant digits identify any double.
  for (; precision < 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  // Whole digits are written out below 1e15 (680, not 6.8e+02).
  const double magnitude = std::fabs(value);
  // The lower bound also keeps zero away from log10; a fraction such as 0.1 keeps the precision
  // found above.
  if (magnitude >= 1.0 && magnitude < 1e15) {
    precision = std::max(precision, static_cast<int>(std::floor(std::log10(magnitude))) + 1);
  }
  std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
  return buffer;
}

AdmobRewardedAds::AdmobRewardedAds() : rewardedID(Game().config.rewardedUnitId) {}

void AdmobRewardedAds::OnCreate() {
  moneyDisplayScene = world().FindFirst<MoneyDisplayScene>();
  const Ref<AdmobRewardedAds> self(this);
  AdService::Client().Initialize([self](const InitializationStatus&) {
    if (self) self->LoadRewardedAd();
  });
  if (adUnavailableText) adUnavailableText->gameObject().SetActive(false);
}

void AdmobRewardedAds::OnDestroy() {
  // Nobody would ever show or release it after this.
  if (rewardedAd) AdService::Client().Release(rewardedAd);
  rewardedAd = {};
}

void AdmobRewardedAds::LoadRewardedAd() {
  AdClient& client = AdService::Client();
  // The held ad goes before the request is sent, so until OnLoaded delivers the next one
  // ShowRewardedAd can only show the message.
  if (rewardedAd) {
    client.Release(rewardedAd);
    rewardedAd = {};
  }
  Log::Info("Loading the rewarded ad.");
  const Ref<AdmobRewardedAds> self(this);
  client.Load(AdFormat::Rewarded, rewardedID, AdRequest{},
              [self](AdHandle ad, const std::optional<AdError>& error) {
                if (self) {
                  self->OnLoaded(ad, error);
                } else if (ad) {
                  AdService::Client().Release(ad);  // its scene is gone: nobody holds it
                }
              });
}

void AdmobRewardedAds::OnLoaded(AdHandle ad, const std::optional<AdError>& error) {
  // No retry here: the player's next ShowRewardedAd asks again.
  if (!ad || error) {
    Log::Error("Rewarded ad failed to load with error: " + (error ? error->ToString() : std::string()));
    ShowAdUnavailableMessage();
    return;
  }
  const std::optional<ResponseInfo> info = AdService::Client().GetResponseInfo(ad);
  Log::Info("Rewarded ad loaded with response: " + (info ? info->ToString() : std::string()));
  // Overlapping requests each bring an ad; the last one kept, the older one let go.
  if (rewardedAd && rewardedAd != ad) AdService::Client().Release(rewardedAd);
  rewardedAd = ad;
  RegisterEventHandlers(ad);
}

void AdmobRewardedAds::RegisterEventHandlers(AdHandle ad) {
  AdEvents* events = AdService::Client().Events(ad);
  if (!events) return;
  events->OnAdPaid = [](int64_t value, const std::string& currencyCode) {
    Log::Info("Rewarded ad paid " + std::to_string(value) + " " + currencyCode + ".");
  };
  events->OnAdImpressionRecorded = [] { Log::Info("Rewarded ad recorded an impression."); };
  events->OnAdClicked = [] { Log::Info("Rewarded ad was clicked."); };
  events->OnAdFullScreenContentOpened = [] { Log::Info("Rewarded ad full screen content opened."); };
  const Ref<AdmobRewardedAds> self(this);
  // Closing fetches the next ad whether or not a reward was earned; LoadRewardedAd releases the
  // one just shown.
  events->OnAdFullScreenContentClosed = [self] {
    Log::Info("Rewarded ad full screen content closed.");
    if (self) self->LoadRewardedAd();
  };
  events->OnAdFullScreenContentFailed = [](const AdError& error) {
    Log::Error("Rewarded ad failed to open full screen content with error: " + error.ToString());
  };
}

void AdmobRewardedAds::ShowRewardedAd() {
  AdClient& client = AdService::Client();
  if (rewardedAd && client.CanShowAd(rewardedAd)) {
    const Ref<AdmobRewardedAds> self(this);
    client.Show(rewardedAd, [self](const Reward& reward) {
      if (!self) return;
      Log::Info("Rewarded ad rewarded the user. Amount: " + ShortestDouble(reward.Amount) + ".");
      // The amount the ad reports is only logged; the player gets kReward whatever it says.
      self->GiveRewardToPlayer(kReward);
    });
    return;
  }
  Log::Info("Rewarded ad is not ready to be shown.");
  ShowAdUnavailableMessage();
  LoadRewardedAd();
}

void AdmobRewardedAds::GiveRewardToPlayer(int32_t amount) {
  MoneyDisplayScene* display = moneyDisplayScene.Get();
  // The display is looked up once, in OnCreate, so with none in the scene then, or with it
  // destroyed since, nothing is paid.
  if (!display) {
    Log::Error("MoneyDisplayScene script not found, cannot reward player!");
    return;
  }
  display->AddMoney(amount);
  Log::Info("Player rewarded with: " + std::to_string(amount) + " money.");
}

void AdmobRewardedAds::ShowAdUnavailableMessage() {
  if (!adUnavailableText) return;
  adUnavailableText->gameObject().SetActive(true);
  // Bound on the first showing only; later calls keep that binding and just refresh the text.
  if (!unavailableBinding_.bound()) {
    const Ref<AdmobRewardedAds> self(this);
    unavailableBinding_ = adsLoadingLocalizedString.Bind([self](const std::string& text) {
      if (self) self->UpdateAdUnavailableText(text);
    });
  }
  adsLoadingLocalizedString.Refresh();
  StartSequence(HideAdUnavailableMessage());
}

void AdmobRewardedAds::UpdateAdUnavailableText(const std::string& localizedText) {
  if (adUnavailableText) adUnavailableText->text = localizedText;
}

Sequence AdmobRewardedAds::HideAdUnavailableMessage() {
  // The label is tested again after the wait, since it may have been destroyed meanwhile.
  co_await Seconds(kMessageSeconds);
  if (adUnavailableText) adUnavailableText->gameObject().SetActive(false);
}

}  // namespace shamble

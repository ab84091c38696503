#pragma once

#include <cstdint>
#include <string>

#include "platform/adservice/AdClient.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/locale/LocalizedString.h"
#include "platform/ui/Label.h"

namespace shamble {

class MoneyDisplayScene;

// One rewarded ad's life: the service started, an ad loaded, shown on the player's request, 680
// money paid when it is earned, the next one loaded; and a short message when none is there.
// The client's callbacks hold a handle to this component, never a pointer, so one that arrives
// after the scene has gone does nothing.
class AdmobRewardedAds : public Component {
 public:
  static constexpr int32_t kReward = 680;
  static constexpr double kMessageSeconds = 2.0;

  AdmobRewardedAds();

  std::string rewardedID;  // defaults to the configured unit identifier
  Ref<Label> adUnavailableText;
  LocalizedString adsLoadingLocalizedString;

  void OnCreate() override;
  void OnDestroy() override;

  // Bound in the scene to the control with which the player asks for an ad.
  void ShowRewardedAd();
  void LoadRewardedAd();
  void GiveRewardToPlayer(int32_t amount);
  void ShowAdUnavailableMessage();
  void UpdateAdUnavailableText(const std::string& localizedText);
  Sequence HideAdUnavailableMessage();
  void RegisterEventHandlers(AdHandle ad);

  AdHandle heldAd() const { return rewardedAd; }

 private:
  void OnLoaded(AdHandle ad, const std::optional<AdError>& error);

  AdHandle rewardedAd;
  Ref<MoneyDisplayScene> moneyDisplayScene;
  StringBinding unavailableBinding_;
};

// The reward's amount as the log writes it: the shortest text that reads back as the same double
// (10 -> "10", 0.1 -> "0.1").
std::string ShortestDouble(double value);

}  // namespace shamble

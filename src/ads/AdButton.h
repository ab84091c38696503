#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace shamble {

class AdmobRewardedAds;
class AdsManager;

// Put on a Button's object: its click asks for a rewarded ad, an interstitial, or both, so a
// scene binds its ad controls in data alone.
class AdButton : public Component {
 public:
  Ref<AdmobRewardedAds> rewarded;
  Ref<AdsManager> interstitial;

  void OnCreate() override;
};

}  // namespace shamble

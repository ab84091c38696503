#pragma once

#include <string>

namespace shamble {

// What data/config.json configures (see docs/ads.md): the ad account's unit identifiers, the house
// ad client's behaviour and the community forum's address. The values here are what the game
// uses when the file says nothing.
struct ConfigState {
  std::string rewardedUnitId = "shamble-rewarded-shop";
  std::string interstitialUnitId = "shamble-interstitial-level-end";
  float houseAdLoadSeconds = 0.5f;   // real time a load takes
  float houseAdFailureShare = 0.0f;  // 0..1 of loads that fail
  std::string communityUrl = "https://forum.shamble.game/";
  bool operator==(const ConfigState&) const = default;
};

}  // namespace shamble

/*
 * Tells the registry which ad components exist and which of their fields and statics can be
 * reached by name. The text names stand apart from the C++ members: a member can be renamed
 * freely, while a changed string no longer matches the data that uses it.
 */
#include "ads/AdsTypes.h"

#include "ads/AdButton.h"
#include "ads/AdmobRewardedAds.h"
#include "ads/AdsManager.h"
#include "ads/AdsTest.h"
#include "ads/MoneyDisplayScene.h"
#include "platform/data/TypeRegistry.h"
#include "state/GameState.h"

namespace shamble {

void RegisterAdsTypes(TypeRegistry& r) {
  // Both values live in GameState::ads, not in AdsManager, so GameField is given two steps: the
  // part of the state, then the field inside it.
  r.Static("AdsManager.lastLevelAdTime", GameField(&GameState::ads, &AdsManagerState::lastLevelAdTime));
  r.Static("AdsManager.answeredLevelEnd", GameField(&GameState::ads, &AdsManagerState::answeredLevelEnd));

  r.Add<MoneyDisplayScene>("MoneyDisplayScene").Field("moneyText", &MoneyDisplayScene::moneyText);
  r.Add<AdmobRewardedAds>("AdmobRewardedAds")
      .Field("rewardedID", &AdmobRewardedAds::rewardedID)
      .Field("adUnavailableText", &AdmobRewardedAds::adUnavailableText)
      .Field("adsLoadingLocalizedString", &AdmobRewardedAds::adsLoadingLocalizedString);
  r.Add<AdsManager>("AdsManager")
      .Field("interstitialAdUnitId", &AdsManager::interstitialAdUnitId)
      .Field("showAfterFinishedLevel", &AdsManager::showAfterFinishedLevel)
      .Field("minSecondsBetween", &AdsManager::minSecondsBetween)
      .Field("maxWaitSeconds", &AdsManager::maxWaitSeconds);
  r.Add<AdButton>("AdButton")
      .Field("rewarded", &AdButton::rewarded)
      .Field("interstitial", &AdButton::interstitial);
  r.Add<AdsTest>("AdsTest").Field("finishLevel", &AdsTest::finishLevel);
}

}  // namespace shamble

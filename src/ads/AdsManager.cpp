/*
 * Loads an interstitial ahead of need and decides whether this visit shows one unasked. OnCreate
 * settles that from the level outcome and ad times kept in Game(), shared between visits, and sets
 * waitUntil_; Tick then shows the ad once it is ready or gives up at that deadline. Direct
 * requests go straight to ShowInterstitialAd, and closing an ad loads the next.
 */
#include "ads/AdsManager.h"

#include "platform/adservice/AdService.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "state/GameState.h"

namespace shamble {

AdsManager::AdsManager() : interstitialAdUnitId(Game().config.interstitialUnitId) {}

void AdsManager::OnCreate() {
  const Ref<AdsManager> self(this);
  AdService::Client().Initialize([self](const InitializationStatus&) {
    if (self) self->LoadInterstitialAd();
  });
  if (!showAfterFinishedLevel) return;
  // Each level end is answered once, by the first visit after it, whatever it decides.
  const bool newEnd = Game().lastLevelOutcome.serial != Game().ads.answeredLevelEnd;
  // Recorded before the timing test, so an end turned down for coming too soon is not offered
  // again on a later visit.
  Game().ads.answeredLevelEnd = Game().lastLevelOutcome.serial;
  const bool finished = newEnd && Game().lastLevelOutcome.outcome == LevelOutcome::Finished;
  const double now = Time::Now();
  // With the last ad at 100 s and minSecondsBetween at 180, a visit at 250 s is refused (150 <
  // 180) and one at 300 s is due; a maxWaitSeconds of 4 then puts the deadline at 304. A negative
  // last time is due at once.
  const bool due = Game().ads.lastLevelAdTime < 0.0 || now - Game().ads.lastLevelAdTime >= minSecondsBetween;
  if (finished && due) waitUntil_ = now + maxWaitSeconds;
}

void AdsManager::Tick() {
  if (!waitingForLevelAd()) return;
  // Readiness is tested before the deadline, so an ad that is showable on the last tick is still
  // shown.
  if (interstitialAd && AdService::Client().CanShowAd(interstitialAd)) {
    // Ends the wait, or the next Tick would try to show another.
    waitUntil_ = -1.0;
    Game().ads.lastLevelAdTime = Time::Now();
    ShowInterstitialAd();
  } else if (Time::Now() >= waitUntil_) {
    waitUntil_ = -1.0;  // skipped for this visit
    Log::Info("Interstitial ad skipped: none loaded in time.");
  }
}

void AdsManager::OnDestroy() {
  if (interstitialAd) AdService::Client().Release(interstitialAd);
  interstitialAd = {};
}

void AdsManager::LoadInterstitialAd() {
  AdClient& client = AdService::Client();
  if (interstitialAd) {
    client.Release(interstitialAd);
    interstitialAd = {};
  }
  Log::Info("Loading the interstitial ad.");
  const Ref<AdsManager> self(this);
  client.Load(AdFormat::Interstitial, interstitialAdUnitId, AdRequest{},
              [self](AdHandle ad, const std::optional<AdError>& error) {
                if (self) {
                  self->OnLoaded(ad, error);
                } else if (ad) {
                  AdService::Client().Release(ad);  // its scene is gone: nobody holds it
                }
              });
}

void AdsManager::OnLoaded(AdHandle ad, const std::optional<AdError>& error) {
  if (!ad || error) {
    Log::Error("Interstitial ad failed to load with error: " + (error ? error->ToString() : std::string()));
    return;
  }
  const std::optional<ResponseInfo> info = AdService::Client().GetResponseInfo(ad);
  Log::Info("Interstitial ad loaded with response: " + (info ? info->ToString() : std::string()));
  // A request made while another is in flight brings a second ad here; the later arrival replaces
  // the earlier, and the test for the same handle keeps the ad being stored from being released.
  if (interstitialAd && interstitialAd != ad) AdService::Client().Release(interstitialAd);
  interstitialAd = ad;
  RegisterEventHandlers(ad);
}

void AdsManager::RegisterEventHandlers(AdHandle ad) {
  AdEvents* events = AdService::Client().Events(ad);
  if (!events) return;
  events->OnAdImpressionRecorded = [] { Log::Info("Interstitial ad recorded an impression."); };
  events->OnAdClicked = [] { Log::Info("Interstitial ad was clicked."); };
  events->OnAdFullScreenContentOpened = [] { Log::Info("Interstitial ad full screen content opened."); };
  const Ref<AdsManager> self(this);
  events->OnAdFullScreenContentClosed = [self] {
    Log::Info("Interstitial ad full screen content closed.");
    if (!self) return;
    self->showing_ = false;
    self->LoadInterstitialAd();
  };
  events->OnAdFullScreenContentFailed = [self](const AdError& error) {
    Log::Error("Interstitial ad failed to open full screen content with error: " + error.ToString());
    if (self) self->showing_ = false;
  };
}

void AdsManager::ShowInterstitialAd() {
  AdClient& client = AdService::Client();
  if (interstitialAd && client.CanShowAd(interstitialAd)) {
    // Set before Show, so a close or failure reported during that call is not overwritten.
    showing_ = true;
    client.Show(interstitialAd);
    Log::Info("Interstitial ad shown.");
    return;
  }
  Log::Info("Interstitial ad is not ready to be shown.");
  LoadInterstitialAd();
}

}  // namespace shamble

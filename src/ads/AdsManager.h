#pragma once

#include <string>

#include "platform/adservice/AdClient.h"
#include "platform/core/Component.h"
#include "state/AdsManagerState.h"

namespace shamble {

// Keeps one interstitial ad ready and shows it on request; it pays nothing and, with none ready,
// only logs. A scene may also let it show one by itself when the player comes back from a
// finished level (showAfterFinishedLevel): at most once every minSecondsBetween seconds of game
// time, as soon as it has loaded, but never after waiting more than maxWaitSeconds, so a slow
// network costs the player no more than that.
class AdsManager : public Component {
 public:
  AdsManager();

  std::string interstitialAdUnitId;  // defaults to the configured unit identifier
  bool showAfterFinishedLevel = false;
  float minSecondsBetween = 180.0f;
  float maxWaitSeconds = 4.0f;

  void OnCreate() override;
  void Tick() override;
  void OnDestroy() override;

  // Bound in the scenes to the control or event that is to show an ad.
  void ShowInterstitialAd();
  void LoadInterstitialAd();
  void RegisterEventHandlers(AdHandle ad);

  AdHandle heldAd() const { return interstitialAd; }
  // True while this visit still waits to show its after-level ad.
  bool waitingForLevelAd() const { return waitUntil_ >= 0.0; }
  // An interstitial it showed is on the screen (from the show until it closes or fails).
  bool showingAd() const { return showing_; }

 private:
  void OnLoaded(AdHandle ad, const std::optional<AdError>& error);

  AdHandle interstitialAd;
  double waitUntil_ = -1.0;  // game time; below zero: not waiting
  bool showing_ = false;
};

}  // namespace shamble

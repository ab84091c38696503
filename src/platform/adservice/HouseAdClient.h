#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/adservice/HouseAdCard.h"
#include "platform/adservice/QueuedAdClient.h"
#include "platform/ui/UiRect.h"

namespace shamble {

// Where the parts of a card sit on a screen of a given size (pixels from the bottom-left): the
// card keeps a phone's proportions and fits a phone held upright as well as a desktop window.
struct HouseAdLayout {
  UiRect screen;
  UiRect panel;
  UiRect header;  // the "Ad" badge and the countdown
  UiRect close;   // top right
  UiRect title;
  UiRect picture;  // square
  UiRect text;
  UiRect button;  // the card's own button
  float fontScale = 1.0f;

  static HouseAdLayout For(float width, float height);
};

// The game's own ad network, the default in every build: it serves the cards of data/ads/ full
// screen, drawn over everything and taking all input while one shows. A load takes a while in
// real time, as a network's would, and a share of them fails, so the game lives with its failure
// paths. A rewarded card counts down and earns its reward when the count ends (closing it early
// earns nothing); an interstitial's close button comes after a shorter count. Mouse, touch,
// keyboard (Escape, Return or Space close) and gamepad (A closes, X presses the card's button).
// A card's button goes where it says: to its place in the game (the card closes first, count or
// not, and a rewarded card earns nothing then), or to its link, over which the card stays.
class HouseAdClient final : public QueuedAdClient {
 public:
  struct Settings {
    float loadSeconds = 0.5f;
    float failureShare = 0.0f;  // 0..1
    float rewardSeconds = 5.0f;
    float interstitialCloseSeconds = 3.0f;
    std::string table = "HouseAds";  // the string table of the card's own words
    // Seconds of real time; empty: the steady clock.
    std::function<double()> clock;
    // Opens a card's link outside the game; empty: links open nothing.
    std::function<void(const std::string&)> openLink;
    // Goes to the place in the game a card's action names; empty: actions do nothing.
    std::function<void(const std::string&)> doAction;
    uint32_t seed = 1;
    // Paid events: what a show earns, in micro-units of the currency.
    int64_t paidValue = 12500;
    std::string currency = "EUR";
  };

  HouseAdClient(Settings settings, std::vector<HouseAdCard> cards);

  void Initialize(InitializationCallback done) override;
  void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) override;
  void Show(AdHandle ad, RewardCallback onReward = {}) override;
  // A released ad's card goes, from the screen too.
  void Release(AdHandle ad) override;
  const std::vector<UiCanvasDraw>* Overlay() const override;
  bool CaptureInput(const InputState& state) override;

  // The card on screen, if any.
  const HouseAdCard* shownCard() const;
  bool rewardEarned() const { return shown_ && shown_->earned; }
  bool closeAvailable() const;
  const HouseAdLayout& layout() const { return layout_; }
  // What the controls do, also for the keys and the pad.
  void PressClose();
  void PressButton();

 private:
  struct Shown {
    AdHandle ad;
    AdFormat format;
    size_t card;
    double since;
    RewardCallback onReward;
    bool earned = false;
  };
  struct PendingLoad {
    double readyAt;
    std::function<void()> finish;
  };

  double Now() const;
  // The card goes, whatever its count says.
  void Close();
  void Advance() override;
  void Rebuild();
  // The header's countdown ("Reward in 3 s", "Close in 2 s", or nothing) and its colour.
  std::string Countdown(Color& color) const;
  std::string Word(const char* entry) const;

  Settings settings_;
  std::vector<HouseAdCard> cards_;
  std::vector<PendingLoad> loads_;
  std::vector<std::pair<AdHandle, size_t>> cardOf_;  // which card each loaded ad shows
  std::optional<Shown> shown_;
  std::vector<UiCanvasDraw> overlay_;
  HouseAdLayout layout_;
  std::minstd_rand random_;
  size_t nextCard_ = 0;
};

}  // namespace shamble

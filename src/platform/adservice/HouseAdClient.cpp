/*
 * Serves the cards as ads and draws the shown one as a canvas overlay. Load puts a
 * finished-or-failed result in loads_ with a due time; Advance moves due ones into the base
 * class's queue, and the ad created there is tied to a card index in cardOf_. Show turns that
 * entry into shown_, the state that input, countdown and drawing all read. Callbacks and ad events
 * go through Post or PostEvent, while the link and action hooks in settings_ are called directly.
 * Whatever changes shown_ calls Rebuild afterwards, so the overlay matches it.
 */
#include "platform/adservice/HouseAdClient.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/input/GamepadTouches.h"
#include "platform/input/InputState.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Canvas.h"

namespace shamble {

namespace {

// The game's palette, as the menus use it.
constexpr Color kBackdrop{0.02f, 0.02f, 0.03f, 0.92f};
constexpr Color kInk{0.91f, 0.86f, 0.75f, 1.0f};
constexpr Color kDim{0.54f, 0.56f, 0.60f, 1.0f};
constexpr Color kButton{0.23f, 0.43f, 0.65f, 1.0f};
constexpr Color kClose{0.17f, 0.20f, 0.25f, 1.0f};
constexpr Color kEarned{0.37f, 0.72f, 0.38f, 1.0f};

// A negative `by` grows the rectangle on all sides, which is how Rebuild gets the frame around the
// picture.
UiRect Inset(const UiRect& r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

// Puts the count in place of the first "{0}"; a text without that mark comes back unchanged.
std::string Replace(std::string text, const std::string& count) {
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, count);
  return text;
}

}  // namespace

HouseAdLayout HouseAdLayout::For(float width, float height) {
  HouseAdLayout l;
  l.screen = {0, 0, width, height};
  const float margin = std::max(8.0f, std::min(width, height) * 0.03f);
  // The width is held to 0.8 of the free height, the height to 1.3 of the width. A 400x800 screen
  // has a margin of 12 and gives a panel of 376 by 488.8, bound by its width; 1920x1080 has a
  // margin of 32.4 and gives about 812 by 1015, bound by its height.
  const float panelW = std::min(width - 2 * margin, (height - 2 * margin) * 0.8f);
  const float panelH = std::min(height - 2 * margin, panelW * 1.3f);
  l.panel = {(width - panelW) * 0.5f, (height - panelH) * 0.5f, panelW, panelH};
  l.fontScale = panelW / 400.0f;
  const float pad = panelW * 0.05f;
  // The controls stay a finger's size on a small screen, as far as the card has room.
  const float headerH = std::max(panelH * 0.09f, std::min(44.0f, panelH * 0.12f));
  // With y growing upwards, header and title are stacked down from the panel's top, button and
  // text up from its bottom. The picture takes what is left between them, so it must be computed
  // last.
  l.header = {l.panel.x + pad, l.panel.yMax() - pad - headerH, panelW - 2 * pad, headerH};
  const float closeW = std::max(panelW * 0.3f, 88.0f * l.fontScale);
  l.close = {l.panel.xMax() - pad - closeW, l.header.y, closeW, headerH};
  const float titleH = panelH * 0.14f;  // room for two lines
  l.title = {l.panel.x + pad, l.header.y - pad * 0.5f - titleH, panelW - 2 * pad, titleH};
  const float buttonH = std::max(panelH * 0.11f, std::min(48.0f, panelH * 0.15f));
  l.button = {l.panel.x + pad, l.panel.y + pad, panelW - 2 * pad, buttonH};
  const float textH = panelH * 0.16f;
  l.text = {l.panel.x + pad, l.button.yMax() + pad * 0.5f, panelW - 2 * pad, textH};
  const float room = l.title.y - l.text.yMax() - pad;
  // The largest square that fits the gap, with at least two pads free on either side; it shrinks
  // to nothing rather than going negative.
  const float side = std::max(0.0f, std::min(room, panelW - 4 * pad));
  l.picture = {l.panel.x + (panelW - side) * 0.5f, l.text.yMax() + pad * 0.5f + (room - side) * 0.5f, side,
               side};
  return l;
}

// The seed is read from settings_, not from the moved parameter, so settings_ must stay declared
// before random_.
HouseAdClient::HouseAdClient(Settings settings, std::vector<HouseAdCard> cards)
    : settings_(std::move(settings)), cards_(std::move(cards)), random_(settings_.seed) {}

// Only differences between two readings are used, so the clock may start anywhere, but it must
// count in seconds.
double HouseAdClient::Now() const {
  if (settings_.clock) return settings_.clock();
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void HouseAdClient::Initialize(InitializationCallback done) {
  Post([done = std::move(done)] {
    if (done) done(InitializationStatus{});
  });
}

void HouseAdClient::Load(AdFormat format, const std::string& unitId, const AdRequest&, LoadCallback done) {
  // The outcome is drawn when the load is asked for, so with one seed it depends on the order of
  // the Load calls, not on when they finish. With a share of 0 no random number is used up.
  const bool fails = settings_.failureShare > 0.0f &&
                     std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < settings_.failureShare;
  auto finish = [this, format, unitId, fails, done = std::move(done)] {
    // Checked before AddAd: with nobody to receive the handle, the ad would stay in the table
    // unreleased.
    if (!done) return;
    if (cards_.empty()) {
      done(AdHandle{}, AdError{3, "No fill: there are no house ads."});
    } else if (fails) {
      done(AdHandle{}, AdError{2, "Network error: the house ad did not load."});
    } else {
      // Cards take turns by successful load: with three cards the loads get 0, 1, 2, 0. A failed
      // load does not use up a turn.
      const size_t card = nextCard_++ % cards_.size();
      const AdHandle ad = AddAd(format, unitId, ResponseInfo{"house-" + cards_[card].name, "HouseAdClient"});
      cardOf_.emplace_back(ad, card);
      done(ad, std::nullopt);
    }
  };
  loads_.push_back({Now() + settings_.loadSeconds, std::move(finish)});
}

// An unknown or released handle is ignored without an event. Any other refusal is reported through
// the ad's failed event, and the ad counts as used either way, so each needs a fresh load.
void HouseAdClient::Show(AdHandle ad, RewardCallback onReward) {
  Ad* found = Find(ad);
  if (!found) return;
  auto card =
      std::find_if(cardOf_.begin(), cardOf_.end(), [ad](const auto& entry) { return entry.first == ad; });
  std::optional<AdError> error;
  // Later checks overwrite earlier ones: a missing card is reported before a busy screen, and a
  // busy screen before a used ad.
  if (found->used) error = AdError{1, "The ad was already shown."};
  if (shown_) error = AdError{4, "Another ad is on screen."};
  if (card == cardOf_.end()) error = AdError{0, "The ad has no card."};
  found->used = true;
  if (error) {
    PostEvent(ad, [error = *error](const AdEvents& e) {
      if (e.OnAdFullScreenContentFailed) e.OnAdFullScreenContentFailed(error);
    });
    return;
  }
  shown_ = Shown{ad, found->format, card->second, Now(), std::move(onReward)};
  PostEvent(ad, [](const AdEvents& e) {
    if (e.OnAdFullScreenContentOpened) e.OnAdFullScreenContentOpened();
  });
  PostEvent(ad, [](const AdEvents& e) {
    if (e.OnAdImpressionRecorded) e.OnAdImpressionRecorded();
  });
  PostEvent(ad, [value = settings_.paidValue, currency = settings_.currency](const AdEvents& e) {
    if (e.OnAdPaid) e.OnAdPaid(value, currency);
  });
  Rebuild();
}

// Taking a shown ad off the screen here posts no closed event, as its handlers go with it. The
// base call comes last and removes the ad from the table.
void HouseAdClient::Release(AdHandle ad) {
  cardOf_.erase(std::remove_if(cardOf_.begin(), cardOf_.end(), [ad](const auto& e) { return e.first == ad; }),
                cardOf_.end());
  if (shown_ && shown_->ad == ad) {
    shown_.reset();
    Rebuild();
  }
  QueuedAdClient::Release(ad);
}

// Points into cards_, which is not changed after construction, so it outlives the show itself.
const HouseAdCard* HouseAdClient::shownCard() const { return shown_ ? &cards_[shown_->card] : nullptr; }

// A rewarded card can be closed from its first moment, at the cost of the reward; an interstitial
// has to wait out its seconds.
bool HouseAdClient::closeAvailable() const {
  if (!shown_) return false;
  return shown_->format == AdFormat::Rewarded || Now() - shown_->since >= settings_.interstitialCloseSeconds;
}

void HouseAdClient::PressClose() {
  if (!closeAvailable()) return;
  Close();
}

// Needs a card on screen, since shown_ is read without a check. The handle is copied before the
// reset destroys it. The ad itself stays in the base table until its holder releases it, so the
// closed event can still find its handlers.
void HouseAdClient::Close() {
  const AdHandle ad = shown_->ad;
  shown_.reset();
  cardOf_.erase(std::remove_if(cardOf_.begin(), cardOf_.end(), [ad](const auto& e) { return e.first == ad; }),
                cardOf_.end());
  PostEvent(ad, [](const AdEvents& e) {
    if (e.OnAdFullScreenContentClosed) e.OnAdFullScreenContentClosed();
  });
  Rebuild();
}

void HouseAdClient::PressButton() {
  if (!shown_) return;
  // Posted before Close, so the holder hears of the click first and of the closing second.
  PostEvent(shown_->ad, [](const AdEvents& e) {
    if (e.OnAdClicked) e.OnAdClicked();
  });
  const HouseAdCard& card = cards_[shown_->card];
  // An action wins over a link. The card is closed before the hook runs, so the game changes place
  // with no ad on screen; it closes even when no hook is set.
  if (!card.action.empty()) {
    const std::string action = card.action;
    Close();
    if (settings_.doAction) settings_.doAction(action);
    return;
  }
  if (!card.link.empty() && settings_.openLink) settings_.openLink(card.link);
}

// Returns true for the frame that closes the card as well, so the same press does not reach the
// game beneath.
bool HouseAdClient::CaptureInput(const InputState& state) {
  if (!shown_) return false;
  layout_ =
      HouseAdLayout::For(static_cast<float>(state.screenWidth()), static_cast<float>(state.screenHeight()));
  // One press a frame: a mouse that also reads as a touch must not close and click at once.
  bool close =
      state.KeyWentDown(Key::Escape) || state.KeyWentDown(Key::Return) || state.KeyWentDown(Key::Space);
  bool button = false;
  auto press = [&](Vector2 at) {
    if (layout_.close.Contains(at))
      close = true;
    else if (layout_.button.Contains(at))
      button = true;
  };
  if (state.ButtonWentDown(0)) press(state.mousePosition());
  for (int i = 0; i < state.TouchCount(); ++i) {
    const Touch& touch = state.TouchAt(i);
    if (touch.phase != TouchPhase::Began) continue;
    // A slot of -1 is a real finger and is tested by its position; the pad's slots stand for a
    // button wherever they lie.
    switch (GamepadTouches::SlotOf(touch.fingerId)) {
      case -1:
        press(touch.position);
        break;
      case GamepadTouches::kFireSlot:
        close = true;
        break;
      case GamepadTouches::kReloadSlot:
        button = true;
        break;
      default:
        break;
    }
  }
  // Close wins when both were pressed. While it is not yet available, a close press is swallowed
  // and a button press in the same frame still counts.
  if (close && closeAvailable()) {
    PressClose();
  } else if (button) {
    PressButton();
  }
  return true;
}

// Runs before the queue in the same Deliver, so a load or reward that falls due here reaches its
// callback in that Deliver.
void HouseAdClient::Advance() {
  const double now = Now();
  std::vector<PendingLoad> waiting;
  for (PendingLoad& load : loads_) {
    if (load.readyAt <= now) {
      Post(std::move(load.finish));
    } else {
      waiting.push_back(std::move(load));
    }
  }
  loads_ = std::move(waiting);
  if (shown_ && shown_->format == AdFormat::Rewarded && !shown_->earned &&
      now - shown_->since >= settings_.rewardSeconds) {
    // Set before posting, so the reward is queued once per show. The callback is copied because
    // shown_ may be gone when the queue runs, and the Find drops the reward of an ad released by
    // then.
    shown_->earned = true;
    if (RewardCallback onReward = shown_->onReward) {
      const AdHandle ad = shown_->ad;
      Post([this, ad, onReward] {
        if (Find(ad)) onReward(Reward{"coins", 680.0});
      });
    }
  }
  // Done on each Deliver, even with no change of state, because the countdown moves with time.
  Rebuild();
}

std::string HouseAdClient::Word(const char* entry) const {
  return Localization::Text(StringRef{settings_.table, entry});
}

const std::vector<UiCanvasDraw>* HouseAdClient::Overlay() const { return shown_ ? &overlay_ : nullptr; }

namespace {

// Draws the card's quads and texts into one canvas, at the layout's font scale.
struct CardPainter {
  UiCanvasDraw& canvas;
  float fontScale;

  void Quad(const UiRect& r, Color c, SpriteRef sprite = {}) const {
    UiQuad q;
    q.rect = r;
    q.color = c;
    q.sprite = std::move(sprite);
    canvas.items.emplace_back(std::move(q));
  }
  void Text(const UiRect& r, std::string s, float size, Color c, TextAnchor a, bool wrap = false) const {
    UiText t;
    t.rect = r;
    t.text = std::move(s);
    t.fontSize = size * fontScale;
    t.color = c;
    t.alignment = a;
    t.wrap = wrap;
    canvas.items.emplace_back(std::move(t));
  }
};

}  // namespace

// Needs a card on screen. Seconds are rounded up: 5 to wait with 2.3 gone leaves 2.7 and shows 3.
// The floor of 1 keeps a 0 from showing between the end of the time and the next Advance.
std::string HouseAdClient::Countdown(Color& color) const {
  const double elapsed = Now() - shown_->since;
  color = kInk;
  if (shown_->format == AdFormat::Rewarded) {
    if (shown_->earned) {
      color = kEarned;
      return Word("reward_earned");
    }
    const int left = static_cast<int>(std::ceil(settings_.rewardSeconds - elapsed));
    return Replace(Word("reward_in"), std::to_string(std::max(left, 1)));
  }
  if (!closeAvailable()) {
    const int left = static_cast<int>(std::ceil(settings_.interstitialCloseSeconds - elapsed));
    return Replace(Word("close_in"), std::to_string(std::max(left, 1)));
  }
  return {};
}

void HouseAdClient::Rebuild() {
  overlay_.clear();
  if (!shown_) return;
  const Vector2 screen = Canvas::ScreenSize();
  layout_ = HouseAdLayout::For(screen.x, screen.y);
  const HouseAdLayout& l = layout_;
  const HouseAdCard& card = cards_[shown_->card];
  const float f = l.fontScale;
  UiCanvasDraw canvas;
  canvas.sortOrder = UiCanvasDraw::kOverlaySortOrder;
  // The painter holds a reference to `canvas`, so the canvas is moved into overlay_ after the last
  // paint call.
  const CardPainter paint{canvas, f};
  paint.Quad(l.screen, kBackdrop);
  paint.Quad(l.panel, card.color);
  paint.Text(l.header, Word("badge"), 16, kDim, TextAnchor::MiddleLeft);
  Color countColor;
  const std::string count = Countdown(countColor);
  // Ends at the close button's place even while the button is hidden, so the countdown does not
  // jump when it appears.
  const UiRect countRect{l.header.x, l.header.y, l.close.x - l.header.x - 8 * f, l.header.height};
  // Against the close button, so the badge at the left keeps its room in every language.
  paint.Text(countRect, count, 16, countColor, TextAnchor::MiddleRight);
  if (closeAvailable()) {
    paint.Quad(l.close, kClose);
    paint.Text(l.close, Word("close"), 17, kInk, TextAnchor::MiddleCenter);
  }
  paint.Text(l.title, Localization::Text(card.title), 26, kInk, TextAnchor::MiddleCenter, true);
  paint.Quad(Inset(l.picture, -6 * f), Color{0, 0, 0, 0.35f});
  if (!card.picture.empty()) {
    // Kept to its own proportions, as wide or as high as the square allows.
    const float aspect = card.pictureAspect;
    // In a square of 200, an aspect of 1.6 gives 200 by 125 and an aspect of 0.5 gives 100 by 200.
    const float w = aspect >= 1.0f ? l.picture.width : l.picture.width * aspect;
    const float h = aspect >= 1.0f ? l.picture.height / aspect : l.picture.height;
    paint.Quad({l.picture.center().x - w * 0.5f, l.picture.center().y - h * 0.5f, w, h}, Color::White(),
               card.picture);
  }
  paint.Text(l.text, Localization::Text(card.text), 19, kInk, TextAnchor::MiddleCenter, true);
  paint.Quad(l.button, kButton);
  paint.Text(l.button, Localization::Text(card.button), 22, Color::White(), TextAnchor::MiddleCenter);
  overlay_.push_back(std::move(canvas));
}

}  // namespace shamble

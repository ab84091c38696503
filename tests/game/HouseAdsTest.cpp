/*
 * Takes rewarded and interstitial cards through HouseAdClient, mostly as the game does: an ad
 * component made in a scene loads an ad from the client and shows it, and the test presses and
 * waits its way to the end. HouseAdsTest ties the pieces together. Its client reads the engine's
 * time, so running frames both loads ads and runs their counts down. OnePress supplies the input,
 * Shown reads the words drawn on the overlay, and the went list records where card buttons led. An
 * ad needs its loading time before it can be shown. The last tests use the client, the layout and
 * the card reader without an engine.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/AdsFixture.h"
#include "menus/HouseAdActions.h"
#include "platform/adservice/HouseAdClient.h"
#include "platform/input/GamepadTouches.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectFrame.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "support/Need.h"

namespace shamble::test {
namespace {

// One press in the next frame, let go in the one after.
class OnePress final : public InputSource {
 public:
  enum class How { Mouse, Touch, Escape, GamepadA, GamepadX };
  // Only one press is kept. Calling this again before the release frame starts over with the new
  // kind, and a finger of another kind would stay down, so let two frames pass between calls.
  void Press(How how, Vector2 at = {}) {
    how_ = how;
    at_ = at;
    step_ = 1;
  }
  void BeginFrame(int64_t, double, InputState& state) override {
    // Worked out from how_ in both steps, so the release names the same finger as the press. A
    // gamepad button arrives as a touch whose id lies in the gamepad's range; a plain touch is
    // finger 3.
    const int finger = how_ == How::GamepadA ? GamepadTouches::kFirstGamepadFinger + GamepadTouches::kFireSlot
                       : how_ == How::GamepadX
                           ? GamepadTouches::kFirstGamepadFinger + GamepadTouches::kReloadSlot
                           : 3;
    if (step_ == 1) {
      state.MoveMouse(at_);
      if (how_ == How::Mouse) state.PressButton(0);
      if (how_ == How::Escape) state.PressKey(Key::Escape);
      if (how_ == How::Touch || how_ == How::GamepadA || how_ == How::GamepadX) state.BeginTouch(finger, at_);
      step_ = 2;
    } else if (step_ == 2) {
      // Button, key and finger are all let go whatever was pressed, so this step needs no choice
      // by kind.
      state.ReleaseButton(0);
      state.ReleaseKey(Key::Escape);
      state.EndTouch(finger);
      step_ = 0;
    }
  }

 private:
  How how_ = How::Mouse;
  Vector2 at_;
  // 0 is idle, 1 means a press is due in the next frame, 2 a release in the one after.
  int step_ = 0;
};

// The game's own cards and words, on the house client, with its clock on game time.
class HouseAdsTest : public AdsGameTest {
 protected:
  HouseAdsTest() {
    const std::string data = JoinPath(SHAMBLE_SOURCE_DIR, "data");
    Localization::Load(JoinPath(data, "locale"));
    engine->SetInputSource(&input);
  }
  // The engine belongs to the base fixture and outlives this class's members, so it must let go of
  // the input before that member is destroyed.
  ~HouseAdsTest() override { engine->SetInputSource(nullptr); }

  // The places the cards' buttons went to and the links they opened, in order.
  HouseAdClient::Settings Settings(Engine& running) {
    // Runs while the members are still being initialised, so it only captures references here. The
    // callbacks touch the went list later, when a card's button is pressed.
    HouseAdClient::Settings settings;
    settings.clock = [&running] { return running.time(); };
    settings.doAction = [this](const std::string& action) { went.push_back(action); };
    settings.openLink = [this](const std::string& link) { went.push_back(link); };
    return settings;
  }
  // A menu button filling the screen under any card, counting its clicks.
  int& MakeButtonUnderneath() {
    GameObject& canvas = world().CreateObject("Menu");
    canvas.Add<Canvas>();
    GameObject& object = world().CreateObject("Under", &canvas.transform());
    RectFrame& frame = object.Add<RectFrame>();
    // Anchors from corner to corner with no extra size stretch the button over the whole canvas,
    // so a press that gets past a card hits it wherever it lands.
    frame.SetAnchors({0, 0}, {1, 1});
    frame.sizeDelta = {};
    object.Add<Image>();
    object.Add<Button>().onClick.Add([this] { ++underneathClicks; });
    return underneathClicks;
  }
  void Press(OnePress::How how, Vector2 at = {}) {
    // The first frame presses, the second lets go and the third gives the result time to show. A
    // press therefore also uses up three frames of a card's count.
    input.Press(how, at);
    Frames(3);
  }
  // Gives the whole text of the first item containing the fragment, so a test can look for "Reward
  // in" and compare the full line with its seconds. The result is empty when no card is up or no
  // text matches.
  std::string Shown(const std::string& fragment) const {
    const std::vector<UiCanvasDraw>* overlay = house.Overlay();
    if (!overlay) return "";
    for (const UiDrawItem& item : overlay->front().items) {
      if (const UiText* text = std::get_if<UiText>(&item);
          text && text->text.find(fragment) != std::string::npos)
        return text->text;
    }
    return "";
  }

  std::vector<std::string> went;
  // The order of the members matters: the client needs the engine, and the scope below needs the
  // client. Destruction runs backwards, so the scope ends while its client still exists.
  HouseAdClient house{Settings(*engine),
                      LoadHouseAdCards(JoinPath(JoinPath(SHAMBLE_SOURCE_DIR, "data"), "ads"))};
  AdServiceScope houseScope{*engine, house};
  OnePress input;
  int underneathClicks = 0;
};

// The whole way: a card shown, its countdown run out, closed, money paid; every way of closing
// works, and no press reaches the menu under the card.
TEST_F(HouseAdsTest, ARewardedCardCountsDownPaysAndClosesByEveryInput) {
  Game().mainMenu.MONEY = 100;
  int& under = MakeButtonUnderneath();
  AdmobRewardedAds& ads = MakeShop();
  // The mouse and touch cases aim by this layout, so its size has to be that of the engine's
  // screen.
  const HouseAdLayout layout = HouseAdLayout::For(1920, 1080);
  struct Case {
    const char* name;
    OnePress::How how;
    Vector2 at;
  };
  const Case cases[] = {
      {"mouse", OnePress::How::Mouse, layout.close.center()},
      {"touch", OnePress::How::Touch, layout.close.center()},
      {"Escape", OnePress::How::Escape, {}},
      {"gamepad A", OnePress::How::GamepadA, {}},
  };
  // Each round adds 680 to the starting 100: 780, 1460, 2140 and 2820 after the four ways of
  // closing.
  int32_t expected = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // From the second round on, this waits for the replacement that the shop loads by itself after
    // a card was used.
    Seconds(0.6);  // the load takes half a second of the clock
    ASSERT_TRUE(ads.heldAd());
    ads.ShowRewardedAd();
    Frames(1);
    ASSERT_NE(house.shownCard(), nullptr);
    EXPECT_EQ(Shown("Reward in"), "Reward in 5 s");
    Press(OnePress::How::Touch, layout.panel.center());  // a tap on the card's picture: nothing
    Seconds(5.0);
    EXPECT_TRUE(house.rewardEarned());
    EXPECT_EQ(Shown("Reward"), "Reward earned!");
    expected += 680;
    // Checked before the closing press: the money arrives when the count ends, with the card still
    // up, and closing adds nothing to it.
    EXPECT_EQ(Game().mainMenu.MONEY, expected);
    EXPECT_EQ(money->text, std::to_string(expected));
    Press(c.how, c.at);
    EXPECT_EQ(house.shownCard(), nullptr);
    EXPECT_EQ(house.Overlay(), nullptr);
  }
  EXPECT_EQ(under, 0) << "the menu under the card saw none of the presses";
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Rewarded ad rewarded the user. Amount: 680."));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Rewarded ad paid 12500 EUR."));
  Seconds(0.6);
  EXPECT_EQ(house.liveAds(), 1u) << "the next one is loaded, the used ones released";
  // With the card gone, the same press reaches the menu again.
  Press(OnePress::How::Touch, layout.panel.center());
  // This also proves that the button could be clicked all along, so the zero above was the card's
  // doing.
  EXPECT_EQ(under, 1);
}

// Escape comes after 2 of the 5 seconds and does close the card. The 5 seconds that follow go past
// the moment the reward would have been due, so a count still running behind a closed card would
// show up as money.
TEST_F(HouseAdsTest, ClosingARewardedCardEarlyEarnsNothing) {
  AdmobRewardedAds& ads = MakeShop();
  Seconds(0.6);
  ads.ShowRewardedAd();
  Seconds(2.0);
  Press(OnePress::How::Escape);
  Seconds(5.0);
  EXPECT_EQ(Game().mainMenu.MONEY, 0);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Rewarded ad full screen content closed."));
  EXPECT_FALSE(Log::Contains(LogLevel::Info, "Rewarded ad rewarded the user."));
}

// Unlike a rewarded card, which may be left early without pay, an interstitial ignores Escape
// until its 3 seconds are over. The early press falls within the first few frames; after 3 more
// seconds the count has surely ended.
TEST_F(HouseAdsTest, AnInterstitialClosesOnlyAfterItsCount) {
  GameObject& object = Make("AdsManager", [](GameObject& root) { root.Add<AdsManager>(); });
  AdsManager& ads = Need<AdsManager>(object);
  Seconds(0.6);
  ads.ShowInterstitialAd();
  Frames(1);
  EXPECT_EQ(Shown("Close in"), "Close in 3 s");
  EXPECT_FALSE(house.closeAvailable());
  Press(OnePress::How::Escape);
  EXPECT_NE(house.shownCard(), nullptr) << "no close before the count ends";
  Seconds(3.0);
  ASSERT_TRUE(house.closeAvailable());
  Press(OnePress::How::Mouse, house.layout().close.center());
  EXPECT_EQ(house.shownCard(), nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Interstitial ad full screen content closed."));
}

// A card's button does what it says: the game's own cards go to their place in the game (the
// card closes first, whatever its count), a card with a link opens it and stays.
TEST_F(HouseAdsTest, ACardsButtonGoesWhereItSays) {
  GameObject& object = Make("AdsManager", [](GameObject& root) { root.Add<AdsManager>(); });
  AdsManager& ads = Need<AdsManager>(object);
  // The cards come in turn, in their files' order.
  const struct {
    const char* card;
    const char* goesTo;
    OnePress::How how;
  } cases[] = {{"colours", "customise", OnePress::How::Mouse},
               {"gun", "shop", OnePress::How::GamepadX},
               {"level", "play", OnePress::How::Touch}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    // Emptied in each round, so the comparison below demands exactly one action and not merely the
    // right one among several.
    went.clear();
    Seconds(0.6);
    ads.ShowInterstitialAd();
    Frames(1);
    ASSERT_NE(house.shownCard(), nullptr);
    ASSERT_EQ(house.shownCard()->name, c.card);
    // Pressed only a few frames after the card appeared, well inside its 3-second count. The
    // gamepad case touches with the reload slot's finger.
    Press(c.how, house.layout().button.center());
    EXPECT_EQ(went, std::vector<std::string>{c.goesTo});
    EXPECT_EQ(house.shownCard(), nullptr) << "the card makes way";
  }
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Interstitial ad was clicked."));

  // A card of a link keeps the game where it is.
  HouseAdCard linked = LoadHouseAdCards(JoinPath(JoinPath(SHAMBLE_SOURCE_DIR, "data"), "ads")).front();
  // A copy of the first card with its action swapped for a link, so the button has only the link
  // to follow.
  linked.action.clear();
  linked.link = "https://forum.shamble.game/";
  HouseAdClient withLink(Settings(*engine), {linked});
  // Must stand before the second AdsManager is made, so that this manager's ads come from the
  // client with the link card and not from the fixture's.
  AdServiceScope linkScope{*engine, withLink};
  GameObject& second = Make("More ads", [](GameObject& root) { root.Add<AdsManager>(); });
  went.clear();
  Seconds(0.6);
  Need<AdsManager>(second).ShowInterstitialAd();
  Frames(1);
  ASSERT_NE(withLink.shownCard(), nullptr);
  Press(OnePress::How::Mouse, withLink.layout().button.center());
  EXPECT_EQ(went, std::vector<std::string>{"https://forum.shamble.game/"});
  EXPECT_NE(withLink.shownCard(), nullptr);
}

// The places the game's cards name, in the game: Customise, the menu's Play, the menu's shop.
TEST_F(HouseAdsTest, TheGameFollowsTheCardsActions) {
  // Index 1 matters: "play" goes to the scene whose index is SelectedLevel, set to 1 below. Both
  // scenes load nothing, as only the active scene's name is checked.
  world().scenes().Set(1, "Tutorial", CodeSceneLoader([](World&) {}));
  AddScene("Customise", [](World&) {});
  // True means that the action is known. The scene itself changes in the following frame, hence
  // the Frames(1) before each check of the name.
  EXPECT_TRUE(FollowHouseAdAction(world(), "customise"));
  Frames(1);
  EXPECT_EQ(world().activeScene().name, "Customise");
  Game().mainMenu.SelectedLevel = 1;
  EXPECT_TRUE(FollowHouseAdAction(world(), "play"));  // no menu here: the selected level at once
  Frames(1);
  EXPECT_EQ(world().activeScene().name, "Tutorial");
  EXPECT_FALSE(FollowHouseAdAction(world(), "moon"));
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "House ad: the button's action \"moon\" goes nowhere"));
}

TEST_F(HouseAdsTest, ACardWhoseSceneGoesLeavesTheScreenAndPaysNothing) {
  AdmobRewardedAds& ads = MakeShop();
  Seconds(0.6);
  ads.ShowRewardedAd();
  Seconds(1.0);
  ASSERT_NE(house.shownCard(), nullptr);
  world().LoadSceneNow(0);
  EXPECT_EQ(house.shownCard(), nullptr) << "its holder released it";
  EXPECT_EQ(house.Overlay(), nullptr);
  // One second had passed before the scene went, so the 5-second count would have ended in this
  // time. No ad is left alive either, as the component that would load the next one is gone too.
  Seconds(6.0);
  EXPECT_EQ(Game().mainMenu.MONEY, 0);
  EXPECT_EQ(house.liveAds(), 0u);
}

TEST_F(HouseAdsTest, TheCardsAreLocalizedAndFollowTheLanguage) {
  AdmobRewardedAds& ads = MakeShop();
  Localization::SelectLocale("de");
  Seconds(0.6);
  ads.ShowRewardedAd();
  Frames(1);
  EXPECT_EQ(Shown("Belohnung"), "Belohnung in 5 s");
  EXPECT_NE(Shown("Schließen"), "");
}

// Loads take their time on the client's clock, and the configured share of them fails.
TEST(HouseAdLoads, TakeTheirTimeAndFailByTheirShare) {
  std::vector<HouseAdCard> cards(1);
  cards[0].name = "one";
  struct Case {
    float share;
    int fewestFailed, mostFailed;  // of 200
  };
  // Shares of 0 and 1 must be exact. A half should fail about 100 of 200 loads; for independent
  // draws the usual spread is about 7, so 40 either way leaves ample room for chance.
  for (const Case& c : {Case{0.0f, 0, 0}, Case{0.5f, 60, 140}, Case{1.0f, 200, 200}}) {
    SCOPED_TRACE(c.share);
    double now = 0.0;
    HouseAdClient::Settings settings;
    settings.clock = [&now] { return now; };
    settings.failureShare = c.share;
    settings.loadSeconds = 0.5f;
    HouseAdClient client(settings, cards);
    int loaded = 0, failed = 0;
    for (int i = 0; i < 200; ++i) {
      client.Load(AdFormat::Rewarded, "u", AdRequest{},
                  [&](AdHandle ad, const std::optional<AdError>& error) {
                    // A load must give either an ad or an error with code 2. An answer with both
                    // or neither is counted nowhere and makes the sum below fall short of 200.
                    if (ad && !error) ++loaded;
                    if (!ad && error && error->code == 2) ++failed;
                  });
    }
    now = 0.49;
    client.Deliver();
    EXPECT_EQ(loaded + failed, 0) << "not before half a second";
    // Exactly half a second is enough: a load is due at its time, not only after it. Time moves
    // only through this variable, and answers are asked for with Deliver.
    now = 0.5;
    client.Deliver();
    EXPECT_EQ(loaded + failed, 200);
    EXPECT_GE(failed, c.fewestFailed);
    EXPECT_LE(failed, c.mostFailed);
  }
  // With no loading time and a clock standing at zero, a single Deliver brings the answer. Code 3
  // tells an empty set of cards from the code 2 of a failed load.
  HouseAdClient::Settings instant;
  instant.loadSeconds = 0.0f;
  instant.clock = [] { return 0.0; };
  HouseAdClient empty(instant, {});
  std::optional<AdError> none;
  empty.Load(AdFormat::Interstitial, "u", AdRequest{},
             [&](AdHandle, const std::optional<AdError>& e) { none = e; });
  empty.Deliver();
  ASSERT_TRUE(none);
  EXPECT_EQ(none->code, 3) << "no cards: no fill";
}

TEST(HouseAdLayout, EveryPartFitsItsPanelAndThePanelTheScreen) {
  const Vector2 sizes[] = {{412, 915}, {1280, 720}, {1920, 1080}, {320, 480}, {2560, 600}};
  for (const Vector2 size : sizes) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    const HouseAdLayout l = HouseAdLayout::For(size.x, size.y);
    // The hundredth of a pixel allows for float rounding. A part must also have a size, or one
    // squeezed to nothing would count as fitting.
    auto inside = [](const UiRect& inner, const UiRect& outer) {
      return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f &&
             inner.xMax() <= outer.xMax() + 0.01f && inner.yMax() <= outer.yMax() + 0.01f &&
             inner.width > 0 && inner.height > 0;
    };
    EXPECT_TRUE(inside(l.panel, l.screen));
    for (const UiRect* part : {&l.header, &l.close, &l.title, &l.picture, &l.text, &l.button})
      EXPECT_TRUE(inside(*part, l.panel));
    // Top to bottom without overlaps: header, title, picture, text, button.
    EXPECT_LE(l.title.yMax(), l.header.y);
    // Here y grows upwards, so a part lies beneath another when its yMax is no higher than the
    // other's y.
    EXPECT_LE(l.picture.yMax(), l.title.y);
    EXPECT_LE(l.text.yMax(), l.picture.y);
    EXPECT_LE(l.button.yMax(), l.text.y);
    EXPECT_GE(l.button.height, 44.0f) << "a finger's size";
    EXPECT_GE(l.close.height, 40.0f);
  }
}

TEST(HouseAdCards, ABrokenCardNamesItsFileAndPlace) {
  std::vector<std::string> errors;
  EXPECT_FALSE(ReadHouseAdCard(R"({"version": 1, "title": "string:A/b", "text": 3, "button": "string:A/c",
                                   "picture": "sprite:gun_ak", "sound": 1})",
                               "data/ads/x.json", errors));
  // Both faults are reported in one reading: the unknown member and the number given where text
  // belongs. The reader does not stop at the first.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "data/ads/x.json: sound: unknown member");
  // Finding the prefix at position 0 means the message starts with it; the wording after it is
  // left open.
  EXPECT_EQ(errors[1].rfind("data/ads/x.json: text: ", 0), 0u) << errors[1];
  errors.clear();
  EXPECT_FALSE(ReadHouseAdCard(R"({"version": 1})", "y.json", errors));
  EXPECT_EQ(errors.size(), 4u) << "title, text, button and picture are missing";
}

}  // namespace
}  // namespace shamble::test

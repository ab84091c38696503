/*
 * Drives a shop's rewarded ad against a scripted ad client, so each answer of the network comes at
 * a chosen point. A test queues the load outcomes, builds the shop, runs the first frames, which
 * initialise and send the first request, and then triggers events such as a reward or a close.
 * Results are read from the log, the message label, the money in the game state and the client's
 * own counts of loads, shows and live ads. The outcomes have to be queued before the request they
 * are meant for goes out.
 */
#include <gtest/gtest.h>

#include "game/AdsFixture.h"
#include "platform/store/Files.h"
#include "state/GameState.h"
#include "support/Need.h"

namespace shamble::test {
namespace {

using Outcome = ScriptedAdClient::LoadOutcome;

class RewardedAdsTest : public AdsGameTest {};

TEST_F(RewardedAdsTest, AFailedFirstLoadShowsTheMessageForTwoSecondsWithoutAClick) {
  client.QueueLoad(Outcome::Failing(AdError{2, "Network error."}));
  MakeShop();
  EXPECT_FALSE(MessageShown()) << "hidden at creation";
  Frames(2);  // initialised, then the load fails
  // The pattern leaves out the first letter so that it matches both "rewarded ad" and "Rewarded
  // ad".
  EXPECT_EQ(Lines("ewarded ad"),
            (std::vector<std::string>{
                "info: Loading the rewarded ad.",
                "error: Rewarded ad failed to load with error: Code: 2, Message: Network error.",
            }));
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(message->text, "No ad@en");
  // 1.9 s and then 2.1 s in total bracket the two-second display time from either side.
  Seconds(1.9);
  EXPECT_TRUE(MessageShown());
  Seconds(0.2);
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(client.loads().size(), 1u) << "a failed load is not retried by itself";
}

TEST_F(RewardedAdsTest, ShowingWithNothingLoadedSaysSoShowsTheMessageAndAsksAgainButPaysNothing) {
  // This load is still unanswered after the two frames below, so the show request finds no ad
  // held. It does not cancel the outstanding load but adds a second one, hence the count of two.
  client.QueueLoad(Outcome::After(100));
  AdmobRewardedAds& ads = MakeShop();
  Frames(2);
  ads.ShowRewardedAd();
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Rewarded ad is not ready to be shown."));
  EXPECT_TRUE(MessageShown());
  ASSERT_EQ(client.loads().size(), 2u) << "overlapping requests are allowed";
  EXPECT_EQ(client.loads()[1].unitId, "shamble-rewarded-shop");
  EXPECT_TRUE(client.loads()[1].emptyRequest);
  EXPECT_EQ(client.shows(), 0);
  EXPECT_EQ(Game().mainMenu.MONEY, 0);
  EXPECT_EQ(money->text, "0");
}

TEST_F(RewardedAdsTest, AnEarnedRewardPays680StoresItAndTheCloseStartsTheNextLoad) {
  Game().mainMenu.MONEY = 120;
  AdmobRewardedAds& ads = MakeShop();
  EXPECT_EQ(money->text, "120");
  Frames(2);
  ASSERT_TRUE(ads.heldAd());
  ads.ShowRewardedAd();
  Frames(1);
  // Neither the 1200 paid nor the reported amount of 10 enters the balance: 120 + 680 = 800.
  client.Pay(1200, "EUR");
  client.Click();
  client.EarnReward(10.0);
  Frames(1);
  EXPECT_EQ(Game().mainMenu.MONEY, 800) << "680 whatever the network reports";
  EXPECT_EQ(money->text, "800");
  std::string error;
  const std::string stored = ReadTextFile(folder / "preferences.json", &error).value_or("");
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_NE(stored.find("\"money\""), std::string::npos) << stored;
  EXPECT_NE(stored.find("800"), std::string::npos) << stored;
  // The reward alone starts no load. The second request appears only after the close, so an ad
  // still on screen is not replaced under the player.
  EXPECT_EQ(client.loads().size(), 1u) << "still showing";
  client.Close();
  Frames(1);
  EXPECT_EQ(client.loads().size(), 2u);
  // The second load has been requested by now but has not delivered, so a count of zero can only
  // mean that the shown ad was let go.
  EXPECT_EQ(client.liveAds(), 0u) << "the used ad is released";
  EXPECT_EQ(Lines("ewarded ad"), (std::vector<std::string>{
                                     "info: Loading the rewarded ad.",
                                     "info: Rewarded ad loaded with response: Response ID: scripted, "
                                     "Adapter: ScriptedAdapter",
                                     "info: Rewarded ad full screen content opened.",
                                     "info: Rewarded ad recorded an impression.",
                                     "info: Rewarded ad paid 1200 EUR.",
                                     "info: Rewarded ad was clicked.",
                                     "info: Rewarded ad rewarded the user. Amount: 10.",
                                     "info: Rewarded ad full screen content closed.",
                                     "info: Loading the rewarded ad.",
                                 }));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Player rewarded with: 680 money."));
}

TEST_F(RewardedAdsTest, TwoMessagesASecondApartHideTwoSecondsAfterTheFirst) {
  AdmobRewardedAds& ads = MakeShop();
  ads.ShowAdUnavailableMessage();
  Seconds(1.0);
  ads.ShowAdUnavailableMessage();
  // The first message hides at 2.0 s and the second would at 3.0 s. The checks fall at 1.95 s
  // (shown), 2.05 s (hidden) and 3.05 s, where the second sequence ends without bringing the label
  // back.
  Seconds(0.95);
  EXPECT_TRUE(MessageShown());
  Seconds(0.1);
  EXPECT_FALSE(MessageShown()) << "the first sequence hides it";
  Seconds(1.0);
  EXPECT_FALSE(MessageShown());
}

TEST_F(RewardedAdsTest, ALanguageChangeWhileTheMessageShowsReachesTheLabel) {
  AdmobRewardedAds& ads = MakeShop();
  ads.ShowAdUnavailableMessage();
  EXPECT_EQ(message->text, "No ad@en");
  // No frame runs between the change and the check, so the label has to follow the locale at once,
  // without the message being shown anew.
  Localization::SelectLocale("de");
  EXPECT_EQ(message->text, "No ad@de");
}

TEST_F(RewardedAdsTest, AShowFailureIsOnlyLoggedAndTheAdStaysHeld) {
  AdmobRewardedAds& ads = MakeShop();
  Frames(2);
  // Copied before the failure, to tell the same ad still being held from a new one that took its
  // place.
  const AdHandle held = ads.heldAd();
  client.QueueShowFailure(AdError{4, "Expired."});
  ads.ShowRewardedAd();
  Frames(1);
  EXPECT_TRUE(
      Log::Contains(LogLevel::Error,
                    "Rewarded ad failed to open full screen content with error: Code: 4, Message: Expired."));
  EXPECT_EQ(ads.heldAd(), held);
  // The failed show starts neither a load nor the message. Both belong to the path taken when
  // nothing is showable, which the second request below goes down.
  EXPECT_EQ(client.loads().size(), 1u);
  EXPECT_FALSE(MessageShown());
  // The next request asks the client again, which no longer calls it showable.
  ads.ShowRewardedAd();
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Rewarded ad is not ready to be shown."));
  EXPECT_EQ(client.loads().size(), 2u);
}

TEST_F(RewardedAdsTest, OverlappingLoadsKeepTheLastAdAndReleaseTheOlderOne) {
  // Outcomes are used in the order of the requests: the first belongs to the shop's own load, the
  // second to the one started by the show request. Both arrive within the three frames that
  // follow, the later ad replacing the earlier.
  client.QueueLoad(Outcome::After(0));
  client.QueueLoad(Outcome::After(1));
  AdmobRewardedAds& ads = MakeShop();
  Frames(1);             // initialised: the first request goes out
  ads.ShowRewardedAd();  // nothing yet: a second one
  Frames(3);
  EXPECT_EQ(client.loads().size(), 2u);
  EXPECT_EQ(client.liveAds(), 1u) << "the first ad is not left behind";
  // One live ad is not enough by itself: the survivor must also be the one held, not the replaced
  // one.
  EXPECT_TRUE(client.CanShowAd(ads.heldAd()));
}

TEST_F(RewardedAdsTest, WithoutADisplayOrLabelsTheCycleGoesOnAndNothingIsPaid) {
  AdmobRewardedAds& ads = MakeShop(/*withDisplay=*/false, /*withMessage=*/false);
  Frames(2);
  ads.ShowRewardedAd();
  Frames(1);
  // With no money display the reward is logged and then dropped with an error, yet the close that
  // follows still leads to the second load.
  client.EarnReward(5.5);
  client.Close();
  Frames(1);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Rewarded ad rewarded the user. Amount: 5.5."));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "MoneyDisplayScene script not found, cannot reward player!"));
  EXPECT_EQ(Game().mainMenu.MONEY, 0);
  EXPECT_EQ(client.loads().size(), 2u);
  ads.ShowAdUnavailableMessage();  // no label: nothing, silently
}

TEST_F(RewardedAdsTest, MoneyWithoutItsLabelIsStillAddedAndStored) {
  GameObject& object = Make("Money", [](GameObject& root) { root.Add<MoneyDisplayScene>(); });
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "MoneyText is not assigned!"));
  Need<MoneyDisplayScene>(object).AddMoney(680);
  EXPECT_EQ(Game().mainMenu.MONEY, 680);
  EXPECT_EQ(Preferences::ReadInt("money"), 680);
  // 2147483000 + 680 would be 2147483680, which is 33 above the largest 32-bit int, so the sum has
  // to be capped.
  Game().mainMenu.MONEY = 2147483000;
  Need<MoneyDisplayScene>(object).AddMoney(680);
  EXPECT_EQ(Game().mainMenu.MONEY, 2147483647) << "saturates rather than wrapping round";
}

// Handles, never pointers: whatever the network says after the scene has gone does nothing (and
// ASan sees no freed component touched).
TEST_F(RewardedAdsTest, ASceneChangeWhileALoadIsOutstandingOrAnAdShowsLeavesNothingBehind) {
  // showing picks the moment of the scene change: false while the load is unanswered, true with a
  // reward and a close already triggered but not yet delivered.
  struct Case {
    const char* name;
    bool showing;
  };
  for (const Case& c : {Case{"load outstanding", false}, Case{"ad showing", true}}) {
    SCOPED_TRACE(c.name);
    world().LoadSceneNow(1);
    Game().mainMenu.MONEY = 0;
    // Delay 0 has the ad ready within the two frames below. Delay 5 outlasts them but ends within
    // the eight frames after the scene change, so the answer does arrive with its requester gone.
    client.QueueLoad(Outcome::After(c.showing ? 0 : 5));
    AdmobRewardedAds& ads = MakeShop();
    Frames(2);
    if (c.showing) {
      ads.ShowRewardedAd();
      Frames(1);
      client.EarnReward(1.0);
      client.Close();
    }
    world().LoadSceneNow(0);  // before the network's answers come in
    // Counted after the scene change, so any growth during the next frames would come from a late
    // callback.
    const size_t loads = client.loads().size();
    Frames(8);
    EXPECT_EQ(Game().mainMenu.MONEY, 0);
    EXPECT_EQ(client.loads().size(), loads) << "no load from a component that is gone";
    EXPECT_EQ(client.liveAds(), 0u) << "held or arriving late, the ad is released";
  }
}

TEST(ShortestDouble, ReadsBackToTheSameDouble) {
  const std::pair<double, const char*> cases[] = {
      {10.0, "10"},          {0.1, "0.1"},     {680.0, "680"},
      {1.5e300, "1.5e+300"}, {-2.25, "-2.25"}, {1.0 / 3.0, "0.3333333333333333"},
      {100000.0, "100000"},  {1e-7, "1e-07"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ShortestDouble(value), text) << value;
}

}  // namespace
}  // namespace shamble::test

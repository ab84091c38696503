#include <gtest/gtest.h>

#include "game/AdsFixture.h"
#include "menus/LevelOutcomeBanner.h"
#include "state/GameState.h"
#include "state/LastLevelOutcomeState.h"
#include "state/LastLevelState.h"
#include "support/Need.h"

namespace shamble::test {
namespace {

using Outcome = ScriptedAdClient::LoadOutcome;

class InterstitialAdsTest : public AdsGameTest {
 protected:
  AdsManager& MakeManager(bool afterLevel = false) {
    GameObject& object = Make("AdsManager", [afterLevel](GameObject& root) {
      root.Add<AdsManager>().showAfterFinishedLevel = afterLevel;
    });
    return Need<AdsManager>(object);
  }
};

// The menu's word on a finished level waits for the interstitial shown after it: hidden while
// the ad loads and while it covers the menu, then shown for its whole time (not beneath the ad).
TEST_F(InterstitialAdsTest, TheLevelCompleteBannerShowsAfterTheInterstitialCloses) {
  Game().lastLevelOutcome.Record(LevelOutcome::Finished, 1);
  Game().lastLevel.outcome = LevelOutcome::Finished;
  Game().lastLevel.level = 1;
  client.QueueLoad(Outcome::After(30));  // half a second
  MakeManager(true);
  GameObject* shown = nullptr;
  Make("Banner", [&](GameObject& root) {
    shown = &world().CreateObject("Shown", &root.transform());
    LevelOutcomeBanner& banner = root.Add<LevelOutcomeBanner>();
    banner.banner = shown;
    banner.text = &shown->Add<Label>();
    banner.seconds = 1.0f;
  });
  Frames(10);
  EXPECT_FALSE(shown->ownActive()) << "the ad is on its way";
  Frames(30);
  ASSERT_EQ(client.shows(), 1);
  Seconds(3);
  EXPECT_FALSE(shown->ownActive()) << "the ad covers the menu";
  client.Close();
  Frames(2);
  EXPECT_TRUE(shown->ownActive());
  Seconds(0.8);
  EXPECT_TRUE(shown->ownActive()) << "its whole time, after the ad";
  Seconds(0.4);
  EXPECT_FALSE(shown->ownActive());
}

TEST_F(InterstitialAdsTest, TheFourStatesAndTheirLines) {
  // Holds the first load back by a frame, which leaves room to ask for the ad while it is still
  // loading.
  client.QueueLoad(Outcome::After(1));
  AdsManager& ads = MakeManager();
  EXPECT_EQ(client.initializeCalls(), 1);
  EXPECT_TRUE(client.loads().empty()) << "Idle until the service is initialised";
  Frames(1);
  // Loading: asking now only starts a second request.
  ads.ShowInterstitialAd();
  EXPECT_EQ(client.shows(), 0);
  // One request came from the initialisation and one from asking too early. Closing and a second
  // early call add two more, hence the four loads further down.
  EXPECT_EQ(client.loads().size(), 2u);
  Frames(2);
  ASSERT_TRUE(ads.heldAd());  // Loaded
  ads.ShowInterstitialAd();   // Showing
  EXPECT_EQ(client.shows(), 1);
  Frames(1);
  client.Click();
  client.Close();  // -> Loading, and nothing ready until that load is in
  Frames(1);
  ads.ShowInterstitialAd();
  EXPECT_EQ(client.shows(), 1);
  EXPECT_EQ(client.loads().size(), 4u);
  EXPECT_EQ(client.loads()[0].format, AdFormat::Interstitial);
  EXPECT_EQ(client.loads()[0].unitId, "shamble-interstitial-level-end");
  // The first letter is left out on purpose: the filter then matches both "Interstitial ad" and
  // "the interstitial ad".
  EXPECT_EQ(Lines("nterstitial ad"),
            (std::vector<std::string>{
                "info: Loading the interstitial ad.",
                "info: Interstitial ad is not ready to be shown.",
                "info: Loading the interstitial ad.",
                "info: Interstitial ad loaded with response: Response ID: scripted, Adapter: ScriptedAdapter",
                "info: Interstitial ad loaded with response: Response ID: scripted, Adapter: ScriptedAdapter",
                "info: Interstitial ad shown.",
                "info: Interstitial ad full screen content opened.",
                "info: Interstitial ad recorded an impression.",
                "info: Interstitial ad was clicked.",
                "info: Interstitial ad full screen content closed.",
                "info: Loading the interstitial ad.",
                "info: Interstitial ad is not ready to be shown.",
                "info: Loading the interstitial ad.",
            }));
  // Two loads have come in by now, so the second ad must have taken the place of the first and not
  // been kept beside it.
  EXPECT_LE(client.liveAds(), 1u);
}

TEST_F(InterstitialAdsTest, FailuresAreLoggedOnlyAndAFailedShowKeepsTheAd) {
  client.QueueLoad(Outcome::Failing(AdError{3, "No fill."}));
  AdsManager& ads = MakeManager();
  Frames(3);
  EXPECT_TRUE(Log::Contains(LogLevel::Error,
                            "Interstitial ad failed to load with error: Code: 3, Message: No fill."));
  EXPECT_EQ(client.loads().size(), 1u) << "Idle: no new request by itself";
  // With nothing loaded this call shows no ad; it starts the second request, which the next two
  // frames bring in.
  ads.ShowInterstitialAd();
  Frames(2);
  const AdHandle held = ads.heldAd();
  ASSERT_TRUE(held);
  client.QueueShowFailure(AdError{5, "Busy."});
  ads.ShowInterstitialAd();
  Frames(1);
  EXPECT_TRUE(Log::Contains(
      LogLevel::Error,
      "Interstitial ad failed to open full screen content with error: Code: 5, Message: Busy."));
  // The same handle and still two loads: a failed show neither drops the ad nor fetches another,
  // unlike closing one.
  EXPECT_EQ(ads.heldAd(), held);
  EXPECT_EQ(client.loads().size(), 2u);
}

// Coming back to the menu: a finished level earns an interstitial (at most one in three minutes),
// shown once loaded if that takes no longer than the wait; dying or leaving with Escape earns none.
TEST_F(InterstitialAdsTest, TheMenuShowsOneAfterAFinishedLevelNowAndThen) {
  struct Case {
    const char* name;
    LevelOutcome outcome;
    float lastAdSecondsAgo;  // below zero: none yet
    int loadFrames;
    bool shown;
  };
  const Case cases[] = {
      {"finished, first time", LevelOutcome::Finished, -1.0f, 0, true},
      {"finished, slow but in time", LevelOutcome::Finished, -1.0f, 200, true},
      {"finished, too slow", LevelOutcome::Finished, -1.0f, 300, false},
      {"finished, one a minute ago", LevelOutcome::Finished, 60.0f, 0, false},
      {"finished, one four minutes ago", LevelOutcome::Finished, 240.0f, 0, true},
      {"died", LevelOutcome::Died, -1.0f, 0, false},
      {"escaped", LevelOutcome::Escaped, -1.0f, 0, false},
  };
  Frames(15000);  // game time to count back from
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world().LoadSceneNow(1);
    const int shows = client.shows();
    Game().lastLevelOutcome.Record(c.outcome, 2);
    Game().ads.lastLevelAdTime =
        c.lastAdSecondsAgo < 0.0f ? -1.0f : static_cast<float>(Time::Now()) - c.lastAdSecondsAgo;
    client.QueueLoad(Outcome::After(c.loadFrames));
    AdsManager& ads = MakeManager(/*afterLevel=*/true);
    Frames(320);
    EXPECT_EQ(client.shows() - shows, c.shown ? 1 : 0);
    EXPECT_FALSE(ads.waitingForLevelAd());
    if (client.showing()) client.Close();
    // The same level end is answered once: the menu loaded again shows nothing more.
    const int after = client.shows();
    world().LoadSceneNow(1);
    client.QueueLoad(Outcome::After(0));
    MakeManager(/*afterLevel=*/true);
    Frames(10);
    EXPECT_EQ(client.shows(), after);
  }
}

TEST_F(InterstitialAdsTest, ASceneChangeWhileShowingLeavesNothingBehind) {
  AdsManager& ads = MakeManager();
  Frames(2);
  ads.ShowInterstitialAd();
  Frames(1);
  // The change is carried out in the next frame, so the close below arrives when the manager's
  // scene has already gone. No request may follow in later frames.
  world().LoadScene(0);
  Frames(1);
  client.Close();
  const size_t loads = client.loads().size();
  Frames(3);
  EXPECT_EQ(client.loads().size(), loads);
  EXPECT_EQ(client.liveAds(), 0u);
}

}  // namespace
}  // namespace shamble::test

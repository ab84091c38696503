#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/adservice/AdService.h"
#include "platform/adservice/ScriptedAdClient.h"
#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace shamble::test {
namespace {

class AdServiceTest : public EngineTest {
 protected:
  AdServiceTest() {
    AddScene("Empty", [](World&) {});
    engine->Start(0);
  }
  ScriptedAdClient client;
  AdServiceScope scope{*engine, client};
};

TEST_F(AdServiceTest, CallbacksWaitForTheFrameStartAfterTheirCallAndLoadsTakeTheirFrames) {
  std::vector<std::string> said;
  client.QueueLoad(ScriptedAdClient::LoadOutcome::After(2));
  AdService::Client().Initialize([&](const InitializationStatus&) { said.push_back("init"); });
  AdService::Client().Load(AdFormat::Rewarded, "unit", AdRequest{}, [&](AdHandle ad, const auto& error) {
    said.push_back(ad && !error ? "loaded" : "failed");
  });
  EXPECT_TRUE(said.empty()) << "nothing inside the caller's own call";
  Frames(1);
  EXPECT_EQ(said, (std::vector<std::string>{"init"}));
  Frames(1);
  EXPECT_EQ(said, (std::vector<std::string>{"init"}));
  Frames(1);  // two frames after the first
  EXPECT_EQ(said, (std::vector<std::string>{"init", "loaded"}));
  ASSERT_EQ(client.loads().size(), 1u);
  EXPECT_EQ(client.loads()[0].unitId, "unit");
}

TEST_F(AdServiceTest, AFailedLoadBringsItsErrorAndNoAd) {
  client.QueueLoad(ScriptedAdClient::LoadOutcome::Failing(AdError{3, "No fill."}));
  std::string text = "none";
  bool gotAd = true;
  client.Load(AdFormat::Interstitial, "i", AdRequest{},
              [&](AdHandle ad, const std::optional<AdError>& error) {
                gotAd = static_cast<bool>(ad);
                text = error ? error->ToString() : "";
              });
  Frames(1);
  EXPECT_FALSE(gotAd);
  EXPECT_EQ(text, "Code: 3, Message: No fill.");
  EXPECT_EQ(client.liveAds(), 0u);
}

// A closed handler that releases its own ad and loads the next one (what the game's components
// do) must not run freed code, and a released ad's events never run.
TEST_F(AdServiceTest, AReleasedAdsEventsAreDroppedEvenFromInsideItsOwnHandler) {
  AdHandle ad;
  client.Load(AdFormat::Rewarded, "r", AdRequest{}, [&](AdHandle loaded, const auto&) { ad = loaded; });
  Frames(1);
  ASSERT_TRUE(ad);
  std::vector<std::string> said;
  std::string big(256, 'x');  // makes the handler's capture live on the heap, where ASan sees it
  client.Events(ad)->OnAdFullScreenContentClosed = [&, big] {
    client.Release(ad);
    said.push_back("closed " + std::to_string(big.size()));
  };
  client.Events(ad)->OnAdClicked = [&] { said.push_back("clicked"); };
  client.Show(ad, [&](const Reward& r) { said.push_back("reward " + r.Type); });
  EXPECT_FALSE(client.CanShowAd(ad)) << "a shown ad is used";
  client.EarnReward(10.0);
  client.Close();
  client.Click();  // after the close: the ad is released by then
  Frames(2);
  EXPECT_EQ(said, (std::vector<std::string>{"reward coins", "closed 256"}));
  EXPECT_EQ(client.Events(ad), nullptr);
  EXPECT_FALSE(client.GetResponseInfo(ad));
}

TEST_F(AdServiceTest, AShowFailureComesBackAsTheAdsFailedEvent) {
  AdHandle ad;
  client.Load(AdFormat::Interstitial, "i", AdRequest{}, [&](AdHandle loaded, const auto&) { ad = loaded; });
  Frames(1);
  client.QueueShowFailure(AdError{7, "Gone."});
  std::string failed;
  bool opened = false;
  client.Events(ad)->OnAdFullScreenContentFailed = [&](const AdError& e) { failed = e.ToString(); };
  client.Events(ad)->OnAdFullScreenContentOpened = [&] { opened = true; };
  client.Show(ad);
  Frames(1);
  EXPECT_EQ(failed, "Code: 7, Message: Gone.");
  EXPECT_FALSE(opened);
  EXPECT_FALSE(client.showing());
}

// A client that shows full-screen content takes the frame's input before the game sees it.
class CapturingClient final : public QueuedAdClient {
 public:
  void Initialize(InitializationCallback) override {}
  void Load(AdFormat, const std::string&, const AdRequest&, LoadCallback) override {}
  void Show(AdHandle, RewardCallback) override {}
  bool CaptureInput(const InputState& state) override {
    sawSpace = sawSpace || state.KeyWentDown(Key::Space);
    return capturing;
  }
  bool capturing = true;
  bool sawSpace = false;
};

class PressSpace final : public InputSource {
 public:
  void BeginFrame(int64_t, double, InputState& state) override {
    if (press) state.PressKey(Key::Space);
    if (release) state.ReleaseKey(Key::Space);
    if (press) state.BeginTouch(1, {10, 10});
  }
  bool press = false;
  bool release = false;
};

TEST_F(AdServiceTest, ContentOnScreenTakesTheInputAndItsReleaseLeavesNoTrace) {
  CapturingClient capturing;
  AdServiceScope inner(*engine, capturing);
  PressSpace source;
  engine->SetInputSource(&source);
  source.press = true;
  Frames(1);
  EXPECT_TRUE(capturing.sawSpace);
  EXPECT_FALSE(Input::Held(Key::Space));
  EXPECT_EQ(Input::TouchCount(), 0);
  // Let go after the content has gone: the game sees no release of a key it never saw pressed.
  capturing.capturing = false;
  source.press = false;
  source.release = true;
  Frames(1);
  EXPECT_FALSE(Input::Released(Key::Space));
  EXPECT_FALSE(Input::Held(Key::Space));
  engine->SetInputSource(nullptr);
}

}  // namespace
}  // namespace shamble::test

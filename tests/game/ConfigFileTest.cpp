/*
 * Runs JSON configuration text through ReadConfigText and compares the GameConfig and the error
 * lines that come out of it. One test also reads the file in the data folder and applies an
 * altered copy, because newly built ad components take their unit identifiers from the applied
 * configuration. That applied state is shared by the whole process, so the fixture snapshots it
 * before each test and applies the snapshot afterwards. The remaining tests use a local GameConfig
 * and never call Apply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdmobRewardedAds.h"
#include "ads/AdsManager.h"
#include "platform/store/Files.h"
#include "state/ConfigFile.h"
#include "state/ConfigState.h"

namespace shamble::test {
namespace {

// Puts the configuration back as it was, whatever a test applied.
class ConfigFileTest : public ::testing::Test {
 protected:
  // Restoring in the destructor also covers a test that a failed ASSERT leaves early.
  ~ConfigFileTest() override { saved.Apply(); }
  GameConfig saved = GameConfig::Current();
};

// Holds only while no earlier test in the process has left its own values applied, which is what
// the fixture's restore ensures.
TEST_F(ConfigFileTest, TheDefaultsAreTheProgramStartValues) {
  const GameConfig start = GameConfig::Current();
  const GameConfig defaults = GameConfig::Defaults();
  EXPECT_EQ(defaults.rewardedUnitId, start.rewardedUnitId);
  EXPECT_EQ(defaults.interstitialUnitId, start.interstitialUnitId);
  EXPECT_EQ(defaults.communityUrl, start.communityUrl);
  EXPECT_EQ(defaults.houseAdLoadSeconds, start.houseAdLoadSeconds);
  EXPECT_EQ(defaults.houseAdFailureShare, start.houseAdFailureShare);
}

TEST_F(ConfigFileTest, TheShippedFileReadsCleanAndTheComponentsTakeTheirDefaultsFromIt) {
  const std::string path = JoinPath(JoinPath(SHAMBLE_SOURCE_DIR, "data"), "config.json");
  const std::string text = ReadTextFile(path).value_or("");
  GameConfig config;
  std::vector<std::string> errors;
  // The streamed message is evaluated only when the read fails, so front() is not called on the
  // empty list of a good read.
  ASSERT_TRUE(ReadConfigText(text, path, config, errors)) << errors.front();
  EXPECT_FALSE(config.rewardedUnitId.empty());
  EXPECT_NE(config.rewardedUnitId, config.interstitialUnitId);
  EXPECT_EQ(config.communityUrl.rfind("https://", 0), 0u);

  // Values that differ from the file's own prove that the components below read the applied
  // configuration.
  config.rewardedUnitId = "r-from-file";
  config.interstitialUnitId = "i-from-file";
  config.Apply();
  EXPECT_EQ(AdmobRewardedAds().rewardedID, "r-from-file");
  EXPECT_EQ(AdsManager().interstitialAdUnitId, "i-from-file");
}

TEST_F(ConfigFileTest, EachWrongMemberIsAnErrorLineAndKeepsOnlyItsOwnOldValue) {
  struct Case {
    const char* text;
    const char* error;  // the whole line
  };
  // The first text is 22 characters long, so its error is at column 23, just past the end.
  const Case cases[] = {
      {"{\"version\": 1, \"ads\": ", "config.json: line 1, column 23: "},
      {"[]", "config.json: expected an object at the top, got []"},
      {"{\"ads\": {}}", "config.json: version: missing; this program reads version 1"},
      {"{\"version\": 2}", "config.json: version: this program reads version 1, got 2"},
      {R"({"version": 1, "colour": 3})", "config.json: colour: unknown member"},
      {R"({"version": 1, "ads": []})", "config.json: ads: expected an object, got []"},
      {R"({"version": 1, "ads": {"rewardedUnitId": ""}})",
       "config.json: ads.rewardedUnitId: a unit identifier cannot be empty"},
      {R"({"version": 1, "ads": {"interstitialUnitId": 7}})", "config.json: ads.interstitialUnitId: "},
      {R"({"version": 1, "ads": {"houseAds": {"failureShare": 1.5}}})",
       "config.json: ads.houseAds.failureShare: expected a number from 0 to 1, got 1.5"},
      {R"({"version": 1, "ads": {"houseAds": {"loadSeconds": -1}}})",
       "config.json: ads.houseAds.loadSeconds: expected a number from 0 to 60 (seconds), got -1"},
      {R"x({"version": 1, "communityUrl": "javascript:alert(1)"})x",
       "config.json: communityUrl: expected an http:// or https:// address, got \"javascript:alert(1)\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GameConfig config;
    // Every member gets a recognisable value first, so one that a failed read overwrote or reset
    // would show below.
    config.rewardedUnitId = "kept-r";
    config.interstitialUnitId = "kept-i";
    config.communityUrl = "https://kept/";
    config.houseAdFailureShare = 0.25f;
    config.houseAdLoadSeconds = 2.0f;
    std::vector<std::string> errors;
    EXPECT_FALSE(ReadConfigText(c.text, "config.json", config, errors));
    ASSERT_EQ(errors.size(), 1u);
    // This is a prefix comparison: the two entries that end in a colon and a space leave the rest
    // of the message open.
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    EXPECT_EQ(config.rewardedUnitId, "kept-r");
    EXPECT_EQ(config.interstitialUnitId, "kept-i");
    EXPECT_EQ(config.communityUrl, "https://kept/");
    EXPECT_EQ(config.houseAdFailureShare, 0.25f);
    EXPECT_EQ(config.houseAdLoadSeconds, 2.0f);
  }
}

TEST_F(ConfigFileTest, GoodMembersBesideABadOneStillCount) {
  GameConfig config;
  std::vector<std::string> errors;
  EXPECT_FALSE(ReadConfigText(
      R"({"version": 1, "ads": {"rewardedUnitId": "new", "houseAds": {"loadSeconds": 2, "failureShare": "all"}}})",
      "c.json", config, errors));
  // Only failureShare is wrong; loadSeconds in the same nested object is still taken over.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(config.rewardedUnitId, "new");
  EXPECT_EQ(config.houseAdLoadSeconds, 2.0f);
}

}  // namespace
}  // namespace shamble::test

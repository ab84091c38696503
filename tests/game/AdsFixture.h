#pragma once

#include <string>
#include <vector>

#include "ads/AdmobRewardedAds.h"
#include "ads/AdsManager.h"
#include "ads/MoneyDisplayScene.h"
#include "game/GameFixture.h"
#include "platform/adservice/AdService.h"
#include "platform/adservice/ScriptedAdClient.h"
#include "platform/locale/Localization.h"
#include "platform/store/Files.h"
#include "platform/ui/Label.h"
#include "support/Need.h"
#include "support/TempFolder.h"

namespace shamble::test {

// The game on a scripted ad network, with the unavailable message in English and German and the
// store in a file of its own, so a test sees what is flushed.
class AdsGameTest : public GameTest {
 protected:
  AdsGameTest() {
    for (const char* code : {"en", "de"}) {
      std::string error;
      EXPECT_TRUE(WriteFileAtomic(
          folder / (std::string(code) + ".po"),
          "msgctxt \"Ads\"\nmsgid \"unavailable\"\nmsgstr \"No ad@" + std::string(code) + "\"\n", &error))
          << error;
    }
    Localization::Load(folder.path, {{"en", "English"}, {"de", "Deutsch"}});
    Preferences::Open(folder / "preferences.json");
  }
  ~AdsGameTest() override {
    Preferences::Close();
    Localization::Reset();
  }

  // The shop as the main menu has it: the money label and its display, the message label and the
  // rewarded ads' component (found by type, so the display comes first).
  AdmobRewardedAds& MakeShop(bool withDisplay = true, bool withMessage = true) {
    if (withDisplay) {
      Make("Money", [this](GameObject& root) {
        money = &root.Add<Label>();
        root.Add<MoneyDisplayScene>().moneyText = money.Get();
      });
    }
    if (withMessage) Make("Unavailable", [this](GameObject& root) { message = &root.Add<Label>(); });
    GameObject& object = Make("Ads", [this](GameObject& root) {
      AdmobRewardedAds& ads = root.Add<AdmobRewardedAds>();
      ads.adUnavailableText = message;
      ads.adsLoadingLocalizedString.SetRef(StringRef{"Ads", "unavailable"});
    });
    return Need<AdmobRewardedAds>(object);
  }
  bool MessageShown() const { return message && message->gameObject().ownActive(); }
  // Runs frames until `seconds` of game time have passed.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  // The info and error lines that mention `fragment`, in order.
  static std::vector<std::string> Lines(const std::string& fragment) {
    std::vector<std::string> lines;
    for (const LogEntry& entry : Log::Entries()) {
      if (entry.level != LogLevel::Warning && entry.text.find(fragment) != std::string::npos)
        lines.push_back(std::string(LogLevelName(entry.level)) + ": " + entry.text);
    }
    return lines;
  }

  TempFolder folder;
  ScriptedAdClient client;
  AdServiceScope scope{*engine, client};
  Ref<Label> money;
  Ref<Label> message;
};

}  // namespace shamble::test

/*
 * Reads the JSON configuration over a GameConfig and copies the result into the program's
 * ConfigState. LoadConfigFile starts from the current values, ReadConfigText walks the object
 * through nested Members calls, and Apply stores the outcome. Each reader writes its target only
 * after its checks pass, so a refused value leaves the old one.
 */
#include "state/ConfigFile.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/data/DataFile.h"
#include "platform/data/FieldCodecs.h"
#include "platform/data/ReadContext.h"
#include "platform/store/Files.h"
#include "state/GameState.h"

namespace shamble {

namespace {

using Json = nlohmann::json;

// Calls `read` for each member of the object `value` (reporting unknown ones) after checking
// that it is an object.
template <class F>
void Members(const Json& value, std::initializer_list<const char*> known, ReadContext& context, F read) {
  if (!value.is_object()) {
    context.Error("expected an object, got " + Describe(value));
    return;
  }
  for (const auto& [key, member] : value.items()) {
    // Stays in force while `read` runs, so errors from nested members carry the full path.
    ReadContext::Scope at(context, key);
    bool isKnown = false;
    for (const char* name : known) isKnown = isKnown || key == name;
    if (!isKnown) {
      context.Error("unknown member");
      // An unknown member is an error but does not stop the loop; its siblings are still read.
      continue;
    }
    read(key, member);
  }
}

void ReadUnitId(const Json& value, std::string& out, ReadContext& context) {
  std::string text;
  if (!ReadString(value, text, context)) return;
  if (text.empty()) {
    context.Error("a unit identifier cannot be empty");
    return;
  }
  out = text;
}

// `range` says it for the error line: "from 0 to 1".
void ReadRange(const Json& value, float low, float high, const char* range, float& out,
               ReadContext& context) {
  float number = 0.0f;
  if (!ReadFloat(value, number, context)) return;
  // Both bounds are allowed: for 0 to 60, 60 passes and 60.5 does not. The finite test is needed
  // because NaN compares false with both bounds and would slip through.
  if (!std::isfinite(number) || number < low || number > high) {
    context.Error(std::string("expected a number ") + range + ", got " + Describe(value));
    return;
  }
  out = number;
}

}  // namespace

GameConfig GameConfig::Current() {
  GameConfig config;
  config.rewardedUnitId = Game().config.rewardedUnitId;
  config.interstitialUnitId = Game().config.interstitialUnitId;
  config.houseAdLoadSeconds = Game().config.houseAdLoadSeconds;
  config.houseAdFailureShare = Game().config.houseAdFailureShare;
  config.communityUrl = Game().config.communityUrl;
  return config;
}

GameConfig GameConfig::Defaults() {
  GameConfig config;
  config.rewardedUnitId = "shamble-rewarded-shop";
  config.interstitialUnitId = "shamble-interstitial-level-end";
  config.communityUrl = "https://forum.shamble.game/";
  return config;
}

void GameConfig::Apply() const {
  Game().config.rewardedUnitId = rewardedUnitId;
  Game().config.interstitialUnitId = interstitialUnitId;
  Game().config.houseAdLoadSeconds = houseAdLoadSeconds;
  Game().config.houseAdFailureShare = houseAdFailureShare;
  Game().config.communityUrl = communityUrl;
}

bool ReadConfigText(std::string_view text, const std::string& file, GameConfig& config,
                    std::vector<std::string>& errors) {
  // The caller's list may already hold lines, so success is judged by growth: 2 before and 3 after
  // gives false.
  const size_t before = errors.size();
  std::string error;
  const Json root = ParseDataText(text, file, error);
  if (!error.empty()) {
    errors.push_back(error);
    return false;
  }
  ReadContext context(file, errors);
  if (!CheckVersion(root, context)) return false;
  // "version" is listed only so that it is not reported as unknown; CheckVersion has dealt with
  // it.
  Members(root, {"version", "ads", "communityUrl"}, context, [&](const std::string& key, const Json& value) {
    if (key == "communityUrl") {
      std::string url;
      if (!ReadString(value, url, context)) return;
      if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        context.Error("expected an http:// or https:// address, got " + Describe(value));
        return;
      }
      config.communityUrl = url;
    } else if (key == "ads") {
      Members(value, {"rewardedUnitId", "interstitialUnitId", "houseAds"}, context,
              [&](const std::string& name, const Json& member) {
                if (name == "rewardedUnitId") ReadUnitId(member, config.rewardedUnitId, context);
                if (name == "interstitialUnitId") ReadUnitId(member, config.interstitialUnitId, context);
                if (name != "houseAds") return;
                Members(member, {"loadSeconds", "failureShare"}, context,
                        [&](const std::string& setting, const Json& number) {
                          if (setting == "loadSeconds")
                            ReadRange(number, 0.0f, 60.0f, "from 0 to 60 (seconds)",
                                      config.houseAdLoadSeconds, context);
                          if (setting == "failureShare")
                            ReadRange(number, 0.0f, 1.0f, "from 0 to 1", config.houseAdFailureShare, context);
                        });
              });
    }
  });
  return errors.size() == before;
}

bool LoadConfigFile(const std::string& path) {
  std::string error;
  const std::optional<std::string> text = ReadTextFile(path, &error);
  if (!text) {
    Log::Error(path + ": " + error + "; the built-in configuration stays");
    return false;
  }
  // Starting from the current values means that a member absent from the file keeps its setting.
  GameConfig config = GameConfig::Current();
  std::vector<std::string> errors;
  const bool ok = ReadConfigText(*text, path, config, errors);
  for (const std::string& line : errors) Log::Error(line);
  // Applied even after errors: with loadSeconds 2 and failureShare 1.5, the 2 takes effect, the
  // share stays as it was and the result is false.
  config.Apply();
  return ok;
}

}  // namespace shamble

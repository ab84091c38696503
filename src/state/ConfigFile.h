#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shamble {

// data/config.json: the ad account's unit identifiers, the house ad client's behaviour and the
// community forum's address (docs/ads.md).
struct GameConfig {
  std::string rewardedUnitId;
  std::string interstitialUnitId;
  float houseAdLoadSeconds = 0.5f;
  float houseAdFailureShare = 0.0f;
  std::string communityUrl;

  // The values ConfigState holds now, and those it holds at program start.
  static GameConfig Current();
  static GameConfig Defaults();
  // Into ConfigState, where the components take their defaults from.
  void Apply() const;
};

// Reads the text of a config file over `config`: every member it gets right replaces the value
// there, every wrong one is an error line "<file>: <path>: <what>" and keeps the old value, so a
// broken member costs only itself. False when there were errors.
bool ReadConfigText(std::string_view text, const std::string& file, GameConfig& config,
                    std::vector<std::string>& errors);
// The same for a file on disk (a missing file is an error), applied to ConfigState; the errors go
// to the log.
bool LoadConfigFile(const std::string& path);

}  // namespace shamble

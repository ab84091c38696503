#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bot/BotControls.h"
#include "bot/PlaythroughBot.h"
#include "menus/MainMenu.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/GamepadPointer.h"
#include "platform/input/InputSource.h"

namespace shamble {

class Engine;

// Plays the campaign as a player does from the program's start: through the language screen,
// in the main menu the best gun its money reaches and the next level, Play, the level along its
// route, back to the menu, until every level is finished or one of them has no scene yet.
class CampaignBot : public InputSource {
 public:
  enum class Result { Playing, Done, Died, Stuck };
  struct LevelLine {
    int level = 0;
    std::string name;
    double seconds = 0.0;
    int32_t kills = 0;
    int32_t money = 0;
  };

  CampaignBot(Engine& engine, ControlScheme scheme, std::string dataFolder, GamepadZones zones);

  void BeginFrame(int64_t frameIndex, double frameStartTime, InputState& state) override;

  Result result() const { return result_; }
  const std::vector<LevelLine>& finished() const { return finished_; }
  const std::string& why() const { return why_; }

 private:
  // One step of the menu: a point to click (fractions from the bottom-left) or a key to tap.
  struct Step {
    std::optional<Vector2> point;
    std::optional<int> key;  // a Key, as an int
  };
  void InMenu(MainMenu& menu);
  void StartLevel(double time);
  void EndLevel(double time);
  void Stop(Result result, std::string why);
  // Presses of the current step; true when it is done.
  bool Press(const Step& step, double time, InputState& state);

  Engine& engine_;
  ControlScheme scheme_;
  std::string data_;
  GamepadZones zones_;
  std::unique_ptr<PlaythroughBot> level_;
  std::string levelName_;
  int levelIndex_ = 0;
  double levelStart_ = 0.0;
  std::deque<Step> steps_;
  int phase_ = 0;  // frames into the current step
  int settle_ = 0;
  int adPhase_ = 0;  // frames an advertisement has been showing over the menu
  bool languageChosen_ = false;
  Ref<MainMenu> plannedMenu_;
  int planned_ = 0;  // the level the menu's plan plays
  GamepadPointer pointer_;
  Result result_ = Result::Playing;
  std::string why_;
  std::vector<LevelLine> finished_;
};

}  // namespace shamble

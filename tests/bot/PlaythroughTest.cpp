#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/Files.h"
#include "support/TempFolder.h"

namespace shamble {

namespace {

// The real shamble-bot on the project's data, as CI and a developer run it.
class Playthrough : public ::testing::Test {
 protected:
  int Bot(const std::string& args) {
    const std::string command = std::string(SHAMBLE_BOT) + " --data " + SHAMBLE_SOURCE_DIR + "/data --home " +
                                home->path + " --dump " + (*home / "dump.json") + " " + args + " 2>" +
                                (*home / "bot.log");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() { return ReadTextFile(*home / "bot.log").value_or(""); }
  nlohmann::json Dump() {
    return nlohmann::json::parse(ReadTextFile(*home / "dump.json").value_or(""), nullptr, false);
  }
  // Each run's store, dump and log; a fresh one for a run that must not see another's.
  std::unique_ptr<TempFolder> home = std::make_unique<TempFolder>();
};

}  // namespace

// Asked what it is, the bot answers on stdout and plays nothing (it used to play scene 0).
TEST_F(Playthrough, HelpAndVersionAnswerAndPlayNothing) {
  const struct {
    const char* args;
    const char* says;
  } cases[] = {{"--help", "usage: shamble-bot --scene N|NAME"},
               {"-h", "usage: shamble-bot --scene N|NAME"},
               {"--scene 1 --version", "shamble-bot "},
               {"--campaign --help", "usage: shamble-bot"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    home = std::make_unique<TempFolder>();
    const std::string command = std::string(SHAMBLE_BOT) + " --home " + home->path + " " + c.args + " >" +
                                (*home / "out.txt") + " 2>" + (*home / "bot.log");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string out = ReadTextFile(*home / "out.txt").value_or("");
    EXPECT_EQ(out.rfind(c.says, 0), 0u) << out;
    EXPECT_EQ(Log(), "") << "nothing ran";
    EXPECT_FALSE(FileExists(*home / "preferences.json"));
  }
}

TEST_F(Playthrough, TheBotFinishesTheTutorialThroughItsExitWithEachControl) {
  // What each control must be seen to press, and what it must leave alone.
  const struct {
    const char* controls;
    std::vector<const char*> pressed;
    std::vector<const char*> untouched;
    const char* storedMode;  // as the menu's control-mode button leaves it; null: never switched
  } cases[] = {
      {"touch", {"touch"}, {"key", "mouse", "button"}, nullptr},
      {"mouse", {"key", "mouse", "button"}, {"touch"}, "Mouse"},
      {"gamepad", {"touch"}, {"key", "mouse", "button"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.controls);
    home = std::make_unique<TempFolder>();
    const std::string recording = *home / (std::string(c.controls) + ".input.json");
    ASSERT_EQ(Bot("--scene 1 --controls " + std::string(c.controls) + " --record " + recording), 0) << Log();
    EXPECT_NE(Log().find("shamble-bot: left \"Tutorial\" through its exit"), std::string::npos) << Log();
    const nlohmann::json dump = Dump();
    ASSERT_TRUE(dump.is_object());
    // Back through the main menu, which sends a run that began in a level to the language screen.
    EXPECT_EQ(dump["scene"]["name"], "Languages");
    EXPECT_EQ(dump["statics"]["LastLevel.outcome"], "Finished");
    EXPECT_EQ(dump["statics"]["LastLevel.levelUnlocked"], true);
    // Level 1 finished: level 2 unlocked, the money of its kills stored and read back.
    EXPECT_EQ(dump["statics"]["MainMenu.LEVELS"], 2);
    EXPECT_EQ(dump["preferences"]["levels"], 2);
    EXPECT_GT(dump["preferences"]["money"].get<int>(), 0);
    EXPECT_EQ(dump["preferences"]["money"], dump["statics"]["MainMenu.MONEY"]);
    EXPECT_TRUE(dump["statics"]["Player.PassCards"].empty());
    if (c.storedMode) {
      EXPECT_EQ(dump["preferences"]["ControlMode"], c.storedMode);
    } else {
      EXPECT_FALSE(dump["preferences"].contains("ControlMode"));
    }
    // Played as laid out: nothing broken, and no step the bot had to give up (a turret that would
    // not place, a pick-up it could not take).
    for (const auto& line : dump["log"]) EXPECT_EQ(line["level"], "info") << line["text"];
    const nlohmann::json script = nlohmann::json::parse(ReadTextFile(recording).value_or(""), nullptr, false);
    ASSERT_TRUE(script.is_object() && script.contains("events") && script["events"].is_array());
    const nlohmann::json& events = script["events"];
    const auto count = [&events](const char* kind) {
      int n = 0;
      for (const auto& event : events) n += event.contains(kind) ? 1 : 0;
      return n;
    };
    for (const char* kind : c.pressed) EXPECT_GT(count(kind), 0) << kind;
    for (const char* kind : c.untouched) EXPECT_EQ(count(kind), 0) << kind;
  }
}

// The five levels after the tutorial, each played through by the bot along its route on Normal
// with gun 0: one case per level and control, so ctest runs them side by side.
struct LevelRun {
  int index;
  const char* scene;
  const char* controls;
};

class LevelPlaythrough : public Playthrough, public ::testing::WithParamInterface<LevelRun> {};

TEST_P(LevelPlaythrough, TheBotFinishesTheLevelCleanlyAndItUnlocksTheNextAndPays) {
  const LevelRun& run = GetParam();
  ASSERT_EQ(Bot("--scene " + std::to_string(run.index) + " --controls " + run.controls), 0) << Log();
  EXPECT_NE(Log().find(std::string("shamble-bot: left \"") + run.scene + "\" through its exit"),
            std::string::npos)
      << Log();
  const nlohmann::json dump = Dump();
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["statics"]["MainMenu.LEVELS"], run.index + 1);
  EXPECT_EQ(dump["preferences"]["levels"], run.index + 1);
  // From an empty store: each level pays enough on its own that the cheaper guns come within
  // reach over the campaign.
  EXPECT_GE(dump["preferences"]["money"].get<int>(), 400);
  EXPECT_EQ(dump["preferences"]["money"], dump["statics"]["MainMenu.MONEY"]);
  EXPECT_TRUE(dump["statics"]["Player.PassCards"].empty());
  // Laid out so that nothing is broken and the bot gives up on nothing.
  for (const auto& line : dump["log"]) EXPECT_EQ(line["level"], "info") << line["text"];
}

std::vector<LevelRun> LevelRuns() {
  const LevelRun levels[] = {{2, "KillFrenzy", ""},
                             {3, "WalkTheDark", ""},
                             {4, "FearfulFray", ""},
                             {5, "StillCare", ""},
                             {6, "LostByTurns", ""}};
#ifdef SHAMBLE_SANITIZED
  // Several times slower under the sanitizers: one control each, a different one per level.
  const char* controls[] = {"touch", "mouse", "gamepad"};
  std::vector<LevelRun> runs;
  for (size_t i = 0; i < std::size(levels); ++i)
    runs.push_back({levels[i].index, levels[i].scene, controls[i % 3]});
#else
  std::vector<LevelRun> runs;
  for (const LevelRun& level : levels) {
    for (const char* controls : {"touch", "mouse", "gamepad"})
      runs.push_back({level.index, level.scene, controls});
  }
#endif
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPlaythrough, ::testing::ValuesIn(LevelRuns()),
                         [](const ::testing::TestParamInfo<LevelRun>& param) {
                           return std::string(param.param.scene) + "_" + param.param.controls;
                         });

TEST_F(Playthrough, ARunThatCannotFinishSaysWhyWithItsOwnExitCode) {
  const struct {
    const char* args;
    int code;
    const char* line;
  } cases[] = {
      {"--scene 1 --seconds 3", 3, "shamble-bot: timed out in \"Tutorial\" after 3.0 s, at waypoint"},
      {"--scene 1 --set Player.HP=0", 4, "shamble-bot: the player died in \"Tutorial\""},
      {"--scene CombatTest", 1, "shamble-bot: the route"},
      {"--scene 1 --frames 10", 2, "the bot plays the level itself"},
      {"--scene 1 --controls joystick", 2, "--controls: expected touch, mouse or gamepad"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Bot(c.args), c.code) << c.args << "\n" << Log();
    EXPECT_NE(Log().find(c.line), std::string::npos) << c.args << "\n" << Log();
  }
}

}  // namespace shamble

namespace shamble {

// From the program's start like a player with an empty store: the language screen, the menu's
// dearest gun the money of the levels before reaches, the next level, back to the menu, on to the
// end. The money of a first campaign buys a new gun after each level from the second on; the
// last one chosen, the AK47 (gun 5), sits on the shop's second page. One case per control, so
// ctest runs them side by side.
class CampaignPlaythrough : public Playthrough, public ::testing::WithParamInterface<const char*> {};

TEST_P(CampaignPlaythrough, AnEmptyStoreFinishesEveryLevelAndBuysAGunPerLevel) {
  // Six levels take some 20 minutes of game time; the menu's interstitials after finished levels
  // are closed on the way, as a player closes them.
  ASSERT_EQ(Bot(std::string("--campaign --controls ") + GetParam() + " --seconds 3000"), 0) << Log();
  const char* levels[] = {"Tutorial", "KillFrenzy", "WalkTheDark", "FearfulFray", "StillCare", "LostByTurns"};
  // What the money must reach after each level: the price of the gun the next level is for.
  const int reach[] = {0, 400, 1100, 1800, 2700, 5200};
  const std::string log = Log();
  int money = 0;
  for (int i = 0; i < 6; ++i) {
    const std::string line = "shamble-bot: level " + std::to_string(i + 1) + " \"" + levels[i] + "\": ";
    const size_t at = log.find(line);
    ASSERT_NE(at, std::string::npos) << log;
    const size_t end = log.find(" money", at);
    const size_t from = log.rfind(", ", end);
    ASSERT_TRUE(end != std::string::npos && from != std::string::npos && from > at) << log.substr(at, 120);
    money += std::stoi(log.substr(from + 2, end - from - 2));
    EXPECT_GE(money, reach[i]) << "after level " << i + 1;
  }
  EXPECT_NE(log.find("shamble-bot: campaign over after 6 levels: every level finished"), std::string::npos)
      << log;
  EXPECT_NE(log.find("Interstitial ad"), std::string::npos) << "no interstitial came up on the way: " << log;
  const nlohmann::json dump = Dump();
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "MainMenu");
  EXPECT_EQ(dump["statics"]["PlayerShooting.GUN"], 5);
  EXPECT_EQ(dump["statics"]["MainMenu.LEVELS"], 7);
  EXPECT_EQ(dump["statics"]["LastLevel.outcome"], "Finished");
  EXPECT_EQ(dump["preferences"]["money"], money);
  for (const auto& line : dump["log"]) EXPECT_EQ(line["level"], "info") << line["text"];
}

std::vector<const char*> CampaignControls() {
#ifdef SHAMBLE_SANITIZED
  return {"touch"};  // several times slower under the sanitizers: one control
#else
  return {"touch", "mouse", "gamepad"};
#endif
}

INSTANTIATE_TEST_SUITE_P(Controls, CampaignPlaythrough, ::testing::ValuesIn(CampaignControls()),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           return std::string(param.param);
                         });

TEST_F(Playthrough, TheCampaignRefusesALevelOnTheCommandLine) { EXPECT_EQ(Bot("--campaign --scene 1"), 2); }

}  // namespace shamble

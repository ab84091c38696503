#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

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
                                home.path + " --dump " + (home / "dump.json") + " " + args + " 2>" +
                                (home / "bot.log");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() { return ReadTextFile(home / "bot.log").value_or(""); }
  nlohmann::json Dump() {
    return nlohmann::json::parse(ReadTextFile(home / "dump.json").value_or(""), nullptr, false);
  }
  TempFolder home;
};

}  // namespace

TEST_F(Playthrough, TheBotFinishesTheTutorialThroughItsExit) {
  ASSERT_EQ(Bot("--scene 1"), 0) << Log();
  EXPECT_NE(Log().find("shamble-bot: left \"Tutorial\" through its exit"), std::string::npos) << Log();
  const nlohmann::json dump = Dump();
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["index"], 0);
  // Level 1 finished: level 2 unlocked, the money of its kills stored and read back.
  EXPECT_EQ(dump["statics"]["MainMenu.LEVELS"], 2);
  EXPECT_EQ(dump["preferences"]["levels"], 2);
  EXPECT_GT(dump["preferences"]["money"].get<int>(), 0);
  EXPECT_EQ(dump["preferences"]["money"], dump["statics"]["MainMenu.MONEY"]);
  EXPECT_TRUE(dump["statics"]["Player.PassCards"].empty());
  // Played as laid out: nothing broken, and no step the bot had to give up (a turret that would
  // not place, a pick-up it could not take).
  for (const auto& line : dump["log"]) EXPECT_EQ(line["level"], "info") << line["text"];
}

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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Bot(c.args), c.code) << c.args << "\n" << Log();
    EXPECT_NE(Log().find(c.line), std::string::npos) << c.args << "\n" << Log();
  }
}

}  // namespace shamble

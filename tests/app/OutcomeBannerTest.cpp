#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunnerFixture.h"

namespace shamble {

namespace {

// The main menu of the project's data, entered as the level's end leaves it: the class-wide
// record of how the last level ended, as the exit (Finish) and the player's death write it.
class OutcomeBanner : public test::RunnerTest {
 protected:
  struct Shown {
    bool active = false;
    std::string text;
  };
  Shown Menu(const std::string& outcome, bool unlocked, const std::string& seconds = "0.1",
             const std::string& serial = "4", const std::string& told = "3") {
    const nlohmann::json dump =
        Run({"--scene", "MainMenu", "--seconds", seconds, "--set", "SceneController.hasVisitedLanguages=true",
             "--set", "LastLevel.outcome=" + outcome, "--set", "LastLevel.level=1", "--set",
             "LastLevel.moneyGained=135", "--set",
             std::string("LastLevel.levelUnlocked=") + (unlocked ? "true" : "false"), "--set",
             "LastLevelOutcome.serial=" + serial, "--set", "LevelOutcomeBanner.told=" + told});
    Shown shown;
    EXPECT_EQ(dump["scene"]["name"], "MainMenu");
    if (const nlohmann::json* banner = Object(dump, "Banner")) shown.active = (*banner)["active"];
    for (const auto& o : dump["objects"]) {
      if (o["name"] != "Text" || o["parent"] != "Banner") continue;
      for (const auto& c : o["components"]) {
        if (c["type"] == "Label") shown.text = c["fields"]["text"];
      }
    }
    return shown;
  }
};

}  // namespace

TEST_F(OutcomeBanner, TheMenuSaysHowTheLastLevelEndedAfterTheExitAndAfterADeath) {
  const struct {
    const char* outcome;
    bool unlocked;
    const char* says;  // empty: no banner
  } cases[] = {
      {"Finished", true, "Level complete: +135, Kill Frenzy unlocked"},
      {"Finished", false, "Level complete: +135"},  // an exit of a level already unlocked
      {"Died", false, "You died in Tutorial. Money kept: 135"},
      {"Escaped", false, ""},  // the player's own choice: nothing to remark on
      {"None", false, ""},     // the program's first visit
  };
  for (const auto& c : cases) {
    const Shown shown = Menu(c.outcome, c.unlocked);
    EXPECT_EQ(shown.active, *c.says != '\0') << c.outcome;
    EXPECT_EQ(shown.text, c.says) << c.outcome;
  }
}

TEST_F(OutcomeBanner, ItShowsForAFewSecondsAndOncePerLevelEnd) {
  EXPECT_TRUE(Menu("Died", false, "3.5").active);
  EXPECT_FALSE(Menu("Died", false, "4.5").active);
  // Back in the menu from another screen, the same end is not told again.
  EXPECT_FALSE(Menu("Died", false, "0.1", "4", "4").active);
}

}  // namespace shamble

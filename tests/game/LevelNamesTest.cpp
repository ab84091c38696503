/*
 * Checks how a level's name reaches the player in the chosen language. The menu's English name is
 * turned into a key, the key is looked up in the level-name table of the selected locale, and the
 * result appears alone or inside the banner about the last level. The selected locale and the last
 * level's outcome are shared state, so each test sets them before it reads a text.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "menus/LevelNames.h"
#include "menus/LevelOutcomeBanner.h"
#include "menus/MainMenu.h"
#include "platform/locale/Localization.h"
#include "state/GameState.h"

namespace shamble::test {

namespace {

// The project's own string tables: a level's name is read as the players read it.
class LevelNamesTest : public GameTest {
 protected:
  LevelNamesTest() { Localization::Load(std::string(SHAMBLE_SOURCE_DIR) + "/data/locale"); }
  // The tables and the selected locale are reached through static calls, not through the fixture,
  // so without this reset a later test could start in the language chosen here.
  ~LevelNamesTest() override { Localization::Reset(); }
};

}  // namespace

TEST_F(LevelNamesTest, EveryLevelOfTheTableHasItsNameInEveryLanguage) {
  for (const Locale& locale : Localization::AvailableLocales()) {
    Localization::SelectLocale(locale.code);
    for (int32_t number = 1; number <= MainMenu::kLevels; ++number) {
      const std::string english = MainMenu::LevelName(number);
      const auto shown = Localization::FindText({kLevelNamesTable, LevelNameKey(english)});
      // ASSERT, because the lines below dereference the result, which is empty when the table
      // lacks the key.
      ASSERT_TRUE(shown) << locale.code << " has no name for " << english;
      EXPECT_FALSE(shown->empty()) << locale.code << ": " << english;
      // English sentences name a level as the level list does.
      if (locale.code == "en") {
        EXPECT_EQ(*shown, english);
      }
    }
  }
}

TEST_F(LevelNamesTest, TheBannersNameTheLevelInTheSelectedLanguage) {
  const struct {
    const char* locale;
    LevelOutcome outcome;
    int32_t level;
    bool unlocked;
    const char* says;
  } cases[] = {
      {"en", LevelOutcome::Died, 1, false, "You died in Tutorial. Money kept: 135"},
      {"de", LevelOutcome::Died, 2, false, "Du bist im Level „Blutrausch“ gestorben. Geld behalten: 135"},
      {"fr", LevelOutcome::Died, 6, false,
       "Tu es mort au niveau «\u00A0Détours\u00A0». Argent conservé\u00A0: 135"},
      {"ru", LevelOutcome::Finished, 1, true, "Уровень пройден: +135, открыт уровень «Бойня»"},
      {"es", LevelOutcome::Finished, 4, true, "Nivel completado: +135, nivel «Sangre fría» desbloqueado"},
      {"pt_BR", LevelOutcome::Finished, 6, false, "Nível concluído: +135"},  // the last level unlocks none
  };
  for (const auto& c : cases) {
    Localization::SelectLocale(c.locale);
    ASSERT_EQ(Localization::SelectedLocale()->code, c.locale);
    // The banner takes no arguments and reads the last level from the game state, so all four
    // fields are written for each row; one left out would carry over from the row before.
    Game().lastLevel.outcome = c.outcome;
    Game().lastLevel.level = c.level;
    Game().lastLevel.moneyGained = 135;
    Game().lastLevel.levelUnlocked = c.unlocked;
    EXPECT_EQ(LevelOutcomeBanner::Message(), c.says) << c.locale;
  }
}

TEST_F(LevelNamesTest, ANameTheTablesDoNotHoldShowsAsItIs) {
  // A place added to the game before its name reaches the string tables (a survival arena).
  EXPECT_EQ(LevelNameKey("Kill Frenzy"), "kill_frenzy");
  // Hyphen and space both become an underscore, so the name cannot be rebuilt from its key; the
  // fallback has to show the name it was given.
  EXPECT_EQ(LevelNameKey("Last-Stand Yard"), "last_stand_yard");
  Localization::SelectLocale("de");
  EXPECT_EQ(ShownLevelName("Last-Stand Yard"), "Last-Stand Yard");
  EXPECT_EQ(ShownLevelName("Kill Frenzy"), "Blutrausch");
}

}  // namespace shamble::test

/*
 * Loads small PO files from a temporary folder into Localization and checks which locale is
 * selected, which text a table and entry give, and what is logged when something is missing.
 * Lookups fall back in two steps: a language whose file cannot be used shows the English texts,
 * and an entry with no text at all shows its own key. Listeners hear of each real change of
 * language. Localization is shared by the whole process, so LocaleTest resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocaleFixture.h"
#include "platform/core/Log.h"
#include "platform/locale/Localization.h"

namespace shamble::test {
namespace {

using LocalizationTest = LocaleTest;

TEST_F(LocalizationTest, LoadOffersTheLocalesInOrderAndSelectsEnglish) {
  // English stands second on purpose: it must be selected by its code and not for being first,
  // hence index 1 below.
  LoadSmall({{"de", "Deutsch"}, {"en", "English"}, {"ru", "Русский"}});
  const std::vector<Locale>& locales = Localization::AvailableLocales();
  ASSERT_EQ(locales.size(), 3u);
  EXPECT_EQ(locales[0].code, "de");
  EXPECT_EQ(locales[2].name, "Русский");
  ASSERT_NE(Localization::SelectedLocale(), nullptr);
  EXPECT_EQ(Localization::SelectedLocale()->code, "en");
  EXPECT_EQ(Localization::SelectedIndex(), 1);
  EXPECT_EQ(Localization::Text({"UI Feedback", "difficulty_easy"}), "Easy@en");
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(LocalizationTest, SelectingNotifiesEveryListenerOnceUntilRemoved) {
  LoadSmall();
  std::vector<std::string> first;
  std::vector<std::string> second;
  const int a = Localization::AddLocaleListener([&](const Locale& l) { first.push_back(l.code); });
  const int b = Localization::AddLocaleListener([&](const Locale& l) { second.push_back(l.code); });
  EXPECT_NE(a, b);

  EXPECT_TRUE(Localization::SelectLocale("de"));
  EXPECT_TRUE(Localization::SelectLocale("de"));  // already selected: no news
  EXPECT_EQ(Localization::Text({"UI Feedback", "difficulty_hard"}), "Hard@de");
  // From here only the second listener is told, so `first` ends with "de" while `second` also gets
  // "ru".
  Localization::RemoveLocaleListener(a);
  EXPECT_TRUE(Localization::SelectLocale("ru"));
  // An unknown code returns false, warns and leaves the selection on "ru"; the listeners hear
  // nothing.
  EXPECT_FALSE(Localization::SelectLocale("xx"));

  EXPECT_EQ(first, (std::vector<std::string>{"de"}));
  EXPECT_EQ(second, (std::vector<std::string>{"de", "ru"}));
  EXPECT_EQ(Localization::SelectedLocale()->code, "ru");
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no locale \"xx\""));
  // The listeners hold references to this test's local vectors, so they must not stay registered
  // once it returns.
  Localization::RemoveLocaleListener(b);
}

TEST_F(LocalizationTest, AListenerRemovedByAnEarlierOneIsNotCalled) {
  LoadSmall();
  int laterCalls = 0;
  // Declared before the first listener, which captures it by reference: the id is only known after
  // the second listener has been added.
  int later = 0;
  const int earlier =
      Localization::AddLocaleListener([&](const Locale&) { Localization::RemoveLocaleListener(later); });
  later = Localization::AddLocaleListener([&](const Locale&) { ++laterCalls; });
  Localization::SelectLocale("de");
  EXPECT_EQ(laterCalls, 0);
  Localization::RemoveLocaleListener(earlier);
}

TEST_F(LocalizationTest, AMissingTableOrEntryWarnsAndGivesTheKey) {
  LoadSmall();
  Localization::SelectLocale("de");
  // What comes back is the entry's name without its table, so a missing text is visible on screen
  // but does no harm.
  EXPECT_EQ(Localization::Text({"Nope", "title"}), "title");
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no string table \"Nope\" (language de)"));
  EXPECT_EQ(Localization::Text({"UI Feedback", "difficulty_normal"}), "difficulty_normal");
  EXPECT_TRUE(
      Log::Contains(LogLevel::Warning, "no entry \"difficulty_normal\" in string table \"UI Feedback\""));
  EXPECT_EQ(Localization::Text({}), "");
}

TEST_F(LocalizationTest, ALanguageWithoutAReadableFileShowsEnglish) {
  Write("de.po", "msgctxt \"UI Feedback\"\nmsgid \"difficulty_easy\"\nmsgstr \"Leicht\n");  // unterminated
  // The files are written one by one because LoadSmall would create the missing ru.po.
  Write("en.po", SmallPo("en"));  // ru.po is missing
  Localization::Load(dir.path, kTestLocales);

  EXPECT_TRUE(Log::Contains(LogLevel::Error,
                            dir / "de.po" + ":3: unterminated string; Deutsch (de) shows the English texts"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "cannot open " + dir / "ru.po"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Русский (ru) shows the English texts"));
  // Both kinds of failure, a file that does not parse and one that is not there, end in the same
  // English texts.
  for (const char* code : {"de", "ru"}) {
    Localization::SelectLocale(code);
    EXPECT_EQ(Localization::Text({"UI Feedback", "difficulty_easy"}), "Easy@en") << code;
  }
  EXPECT_EQ(Localization::AvailableLocales().size(), 3u);  // still offered
}

// An empty de.po, or one that a full disk cut inside its last message, loaded without a word and
// showed every entry's key ("difficulty_easy") instead of the English text.
TEST_F(LocalizationTest, AnEmptyOrCutLanguageFileIsAnErrorLineAndShowsEnglish) {
  const struct {
    std::string text;
    std::string line;
  } cases[] = {
      {"", ":1: no translated message in the file; is it empty or cut short?"},
      {"# only a comment\nmsgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n",
       ":4: no translated message in the file"},
      {"msgctxt \"UI Feedback\"\nmsgid \"difficulty_easy\"\nmsgstr \"\"",
       ":3: the file ends inside a message"},
      {"msgctxt \"UI Feedback\"\nmsgid \"difficulty_hard\"\nmsgstr \"Schwer\"\n\nmsgctxt \"UI Feedback\"",
       ":5: the file ends inside a message"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case logs the same "shows the English texts" line, so one left over from the case
    // before would hide a missing one.
    Log::Clear();
    Write("de.po", c.text);
    Write("en.po", SmallPo("en"));
    Localization::Load(dir.path, kTestLocales);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, dir / "de.po" + c.line));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "; Deutsch (de) shows the English texts"));
    Localization::SelectLocale("de");
    EXPECT_EQ(Localization::Text({"UI Feedback", "difficulty_easy"}), "Easy@en");
  }
}

// English is selected but has no texts, so there is nothing to fall back on and the key is shown.
// German has its own file and is not affected.
TEST_F(LocalizationTest, WithoutEnglishEveryTextIsItsKey) {
  Write("de.po", SmallPo("de"));
  Localization::Load(dir.path, {{"en", "English"}, {"de", "Deutsch"}});
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "the English texts are missing"));
  EXPECT_EQ(Localization::Text({"UI Feedback", "difficulty_easy"}), "difficulty_easy");
  Localization::SelectLocale("de");
  EXPECT_EQ(Localization::Text({"UI Feedback", "difficulty_easy"}), "Easy@de");
}

TEST_F(LocalizationTest, NoLocalesMeansNothingSelected) {
  // An empty list is valid: the selected locale is then null and its index -1, which callers have
  // to expect, while Text still answers with the key.
  Localization::Load(dir.path, {});
  EXPECT_TRUE(Localization::AvailableLocales().empty());
  EXPECT_EQ(Localization::SelectedLocale(), nullptr);
  EXPECT_EQ(Localization::SelectedIndex(), -1);
  EXPECT_EQ(Localization::Text({"UI Feedback", "difficulty_easy"}), "difficulty_easy");
}

}  // namespace
}  // namespace shamble::test

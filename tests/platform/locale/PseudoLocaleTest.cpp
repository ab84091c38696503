/*
 * Checks PseudoLocalize first as a plain string function, then as the source of a locale that
 * Localization offers. The first test measures length, brackets, line breaks and placeholders on
 * sample texts. The second needs its order: load the tables, add the pseudo locale, select it,
 * then read texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/locale/LocaleFixture.h"
#include "platform/locale/PseudoLocale.h"

namespace shamble {
namespace {

using test::LocaleTest;

// Characters as the layout counts them: UTF-8 code points.
size_t Characters(const std::string& text) {
  // Continuation bytes have the form 10xxxxxx and are skipped, so "é", two bytes in UTF-8, counts
  // as one.
  return static_cast<size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

size_t Count(const std::string& text, char c) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

TEST(PseudoLocale, LengthensAndAccentsEveryLetterButKeepsLinesAndPlaceholders) {
  const char* texts[] = {
      "Shoot the zombie",
      "No ad available right now.\nPlease try again later.",
      "Reward in {0} s",
      "Hmm... 680!",  // few vowels
      "Tap",
  };
  for (const char* english : texts) {
    const std::string source = english;
    const std::string pseudo = PseudoLocalize(source);
    const size_t length = Characters(source);
    const size_t pseudoLength = Characters(pseudo);
    // Both sides are scaled by ten to stay in whole numbers. "Tap" has 3 characters: 42 to 62
    // allows a result of 5 or 6, brackets included.
    EXPECT_GE(pseudoLength * 10, length * 14) << pseudo;
    EXPECT_LE(pseudoLength * 10, length * 14 + 20) << pseudo;  // about 40 %, not more
    EXPECT_EQ(pseudo.front(), '[') << pseudo;
    EXPECT_EQ(pseudo.back(), ']') << pseudo;
    EXPECT_EQ(Count(pseudo, '\n'), Count(source, '\n')) << pseudo;
    EXPECT_EQ(pseudo.find("{0}") != std::string::npos, source.find("{0}") != std::string::npos) << pseudo;
    // No plain ASCII letter is left outside the placeholder: a text that reads as plain English
    // in this language never went through the tables.
    const std::string outside =
        pseudo.substr(0, pseudo.find('{')) +
        (pseudo.find('}') != std::string::npos ? pseudo.substr(pseudo.find('}')) : "");
    // Without a placeholder, find gives npos and the first substr takes the whole text, so every
    // character is checked.
    EXPECT_TRUE(std::none_of(outside.begin(), outside.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    })) << pseudo;
  }
  // An empty text stays empty and gets no brackets.
  EXPECT_EQ(PseudoLocalize(""), "");
}

TEST_F(LocaleTest, ThePseudoLocaleIsMadeFromTheEnglishTextsOnRequestOnly) {
  LoadSmall();
  EXPECT_FALSE(Localization::SelectLocale(kPseudoLocale));  // not there by default
  Localization::AddPseudoLocale();
  Localization::AddPseudoLocale();  // once is enough
  // Two calls above, yet the list grows by one entry.
  ASSERT_EQ(Localization::AvailableLocales().size(), test::kTestLocales.size() + 1);
  EXPECT_EQ(Localization::AvailableLocales().back().code, kPseudoLocale);
  ASSERT_TRUE(Localization::SelectLocale(kPseudoLocale));
  // The expected value is computed from the English text, so this checks the lookup and not the
  // accents. The next line does the same for a second table.
  EXPECT_EQ(Localization::Text({"UI Feedback", "difficulty_easy"}), PseudoLocalize("Easy@en"));
  EXPECT_EQ(Localization::Text({"StringExampleTable", "exampleKey"}), PseudoLocalize("Example@en"));
}

}  // namespace
}  // namespace shamble

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/locale/Locale.h"
#include "platform/locale/PoReader.h"
#include "platform/store/Files.h"

namespace shamble {
namespace {

// The game's own translation files (not found from __FILE__: a compiler cache may hand the
// compiler relative paths).
std::string LocaleFolder() { return std::string(SHAMBLE_SOURCE_DIR) + "/data/locale"; }

using Texts = std::map<std::string, std::string>;  // "table/entry" -> text

Texts ReadLanguage(const std::string& code) {
  std::string error;
  const auto entries = ReadPoFile(JoinPath(LocaleFolder(), code + ".po"), error);
  EXPECT_TRUE(entries) << error;
  Texts texts;
  for (const PoEntry& entry : entries.value_or(std::vector<PoEntry>{})) {
    texts[entry.context + "/" + entry.id] = entry.text;
  }
  return texts;
}

TEST(LocaleData, EveryLanguageHasExactlyTheEntriesOfEnglish) {
  const Texts english = ReadLanguage(kFallbackLocale);
  ASSERT_FALSE(english.empty());
  for (const Locale& locale : GameLocales()) {
    const Texts texts = ReadLanguage(locale.code);
    for (const auto& [key, text] : english) {
      const auto found = texts.find(key);
      EXPECT_TRUE(found != texts.end() && !found->second.empty()) << locale.code << " lacks " << key;
    }
    for (const auto& [key, text] : texts)
      EXPECT_TRUE(english.count(key)) << locale.code << " has extra " << key;
  }
}

TEST(LocaleData, TheEntriesTheGameNamesExist) {
  const Texts english = ReadLanguage(kFallbackLocale);
  // The code looks these up and falls back on its English words without a word of warning, so a
  // lost entry would go unseen in every other language.
  for (const char* key :
       {"StringExampleTable/exampleKey", "UI Feedback/difficulty_easy", "UI Feedback/difficulty_normal",
        "UI Feedback/difficulty_hard", "Story/remaining_enemies", "Settings/pack_equipped",
        "Settings/flash_selected", "Settings/colour_default", "Settings/colour_safety_orange",
        "Settings/colour_chartreuse_yellow", "Settings/colour_gold", "Settings/colour_violet",
        "Settings/colour_unknown", "Menu/gun_sawed_off", "Menu/gun_crossbow", "Menu/gun_launcher",
        "Menu/controls_touch", "Menu/controls_mouse"}) {
    EXPECT_TRUE(english.count(key)) << key;
  }
}

// French sets a space before ! ? : and ; and the line must not break there: a no-break space.
TEST(LocaleData, FrenchPunctuationKeepsItsSpaceUnbroken) {
  for (const auto& [key, text] : ReadLanguage("fr")) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
      const char next = text[i + 1];
      EXPECT_FALSE(text[i] == ' ' && (next == '!' || next == '?' || next == ':' || next == ';'))
          << key << ": a plain space before '" << next << "' in \"" << text << "\"";
    }
  }
}

TEST(LocaleData, TheLanguagesHaveDistinctCodesAndNames) {
  std::set<std::string> codes;
  std::set<std::string> names;
  for (const Locale& locale : GameLocales()) {
    EXPECT_TRUE(codes.insert(locale.code).second) << locale.code;
    EXPECT_TRUE(names.insert(locale.name).second) << locale.name;
    EXPECT_TRUE(FileExists(JoinPath(LocaleFolder(), locale.code + ".po"))) << locale.code;
  }
  EXPECT_TRUE(codes.count(kFallbackLocale));
}

}  // namespace
}  // namespace shamble

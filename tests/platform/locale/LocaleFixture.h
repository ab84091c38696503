#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/locale/Localization.h"
#include "platform/store/Files.h"
#include "support/TempFolder.h"

namespace shamble::test {

// One small PO file per language: `table`/`entry` pairs with texts that say which language
// delivered them ("Easy@de").
inline std::string SmallPo(const std::string& code) {
  return "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
         "msgctxt \"UI Feedback\"\nmsgid \"difficulty_easy\"\nmsgstr \"Easy@" +
         code +
         "\"\n\n"
         "msgctxt \"UI Feedback\"\nmsgid \"difficulty_hard\"\nmsgstr \"Hard@" +
         code +
         "\"\n\n"
         "msgctxt \"StringExampleTable\"\nmsgid \"exampleKey\"\nmsgstr \"Example@" +
         code + "\"\n";
}

inline const std::vector<Locale> kTestLocales = {{"en", "English"}, {"de", "Deutsch"}, {"ru", "Русский"}};

// A locale folder in /tmp with English, German and Russian, loaded into the package; the package
// is emptied again afterwards so no test sees another's languages.
class LocaleTest : public ::testing::Test {
 protected:
  LocaleTest() {
    Log::Clear();
    Localization::Reset();
  }
  ~LocaleTest() override { Localization::Reset(); }

  void Write(const std::string& name, const std::string& text) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(dir / name, text, &error)) << error;
  }
  void LoadSmall(const std::vector<Locale>& locales = kTestLocales) {
    for (const Locale& locale : locales) {
      if (!FileExists(dir / (locale.code + ".po"))) Write(locale.code + ".po", SmallPo(locale.code));
    }
    Localization::Load(dir.path, locales);
  }

  TempFolder dir;
};

// Every text a receiver got, in order.
struct Received {
  std::vector<std::string> texts;
  auto Receiver() {
    return [this](const std::string& text) { texts.push_back(text); };
  }
};

}  // namespace shamble::test

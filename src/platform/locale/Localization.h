#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/locale/Locale.h"

namespace shamble {

// The game's localization package, one per program: the languages, the one selected, and the
// texts of every string table in each of them. It lives on the frame thread.
class Localization {
 public:
  // Reads <folder>/<code>.po for every locale. A file that is missing or broken is an error line,
  // and that language shows the English texts. Selects English (or the first locale when English
  // is not among them) and tells the listeners.
  static void Load(const std::string& folder, const std::vector<Locale>& locales = GameLocales());
  // Adds the development language (PseudoLocale.h), made from the English texts, at the end of
  // the list; once is enough, a second call changes nothing. Without English texts it is a
  // warning line and nothing is added.
  static void AddPseudoLocale();
  // No locales, no texts, nothing selected; the listeners stay with their owners. For tests.
  static void Reset();

  static const std::vector<Locale>& AvailableLocales();
  // Null before Load and when there are no locales.
  static const Locale* SelectedLocale();
  // The selected locale's index in AvailableLocales(), -1 when none is.
  static int SelectedIndex();
  // Selects the locale with `code` and tells the listeners, unless it is already selected (then
  // nothing happens). An unknown code is a warning line, and the selection stays.
  static bool SelectLocale(std::string_view code);

  // Called with the newly selected locale after every change, in the order they were added. A
  // listener may add or remove listeners; one removed during a notification is not called.
  static int AddLocaleListener(std::function<void(const Locale&)> listener);
  static void RemoveLocaleListener(int id);

  // The entry's text in the selected language. A missing table or entry is a warning line naming
  // it, and the text is the entry key. An empty reference is an empty text.
  static std::string Text(const StringRef& ref);
  // The entry's text in the selected language, or nothing (and no warning) when the selected
  // language's tables lack it or no language is loaded: for code that has a text of its own to
  // fall back on.
  static std::optional<std::string> FindText(const StringRef& ref);
};

}  // namespace shamble

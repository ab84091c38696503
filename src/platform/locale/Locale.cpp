/*
 * Holds the list of languages on offer, built on the first call and shared by later ones.
 */
#include "platform/locale/Locale.h"

namespace shamble {

const std::vector<Locale>& GameLocales() {
  static const std::vector<Locale> locales = {
      {"en", "English"},
      {"de", "Deutsch"},
      {"fr", "Français"},
      {"es", "Español"},
      {"pt_BR", "Português (Brasil)"},
      {"ru", "Русский"},
  };
  return locales;
}

}  // namespace shamble

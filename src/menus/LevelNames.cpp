/*
 * Looks up a level's shown name under a key made from its English name.
 */
#include "menus/LevelNames.h"

#include <cctype>

#include "platform/locale/Localization.h"

namespace shamble {

std::string LevelNameKey(std::string_view name) {
  std::string key;
  // std::tolower is undefined for negative char values, hence the cast to unsigned char.
  for (char c : name)
    key += c == ' ' || c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

std::string ShownLevelName(std::string_view name) {
  return Localization::FindText({kLevelNamesTable, LevelNameKey(name)}).value_or(std::string(name));
}

}  // namespace shamble

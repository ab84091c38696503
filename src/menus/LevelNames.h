#pragma once

#include <string>
#include <string_view>

namespace shamble {

// The names of levels (and of any other place the player is told about, such as a survival
// arena) as our own texts say them: the level table keeps the English name, which scenes are
// matched by and the level slots show; a sentence about the level shows the name in the selected
// language. Each name has an entry in the string table "LevelNames", keyed by the English name
// in lower case with spaces and hyphens as underscores ("Kill Frenzy" is "kill_frenzy").
inline constexpr const char* kLevelNamesTable = "LevelNames";

std::string LevelNameKey(std::string_view name);

// The name in the selected language; the English name itself where the tables have no entry
// for it (or no language is loaded).
std::string ShownLevelName(std::string_view name);

}  // namespace shamble

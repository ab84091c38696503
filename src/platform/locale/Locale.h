#pragma once

#include <string>
#include <vector>

namespace shamble {

// A language the player can choose: its code names the PO file (data/locale/<code>.po), its
// name is written in the language itself, as the language screen shows it.
struct Locale {
  std::string code;
  std::string name;
  bool operator==(const Locale&) const = default;
};

// The code of the language whose texts stand in when another language's file cannot be read.
inline constexpr const char* kFallbackLocale = "en";

// The game's languages in the order the language screen steps through them.
const std::vector<Locale>& GameLocales();

}  // namespace shamble

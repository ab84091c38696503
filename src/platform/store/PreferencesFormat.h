#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace shamble {

// A key holds exactly one typed value; setting another type replaces it.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

// The preferences file, version 1:
//   {"version": 1, "entries": {"money": {"int": 5}, "sound": {"float": 0.5},
//                              "SelectedColor": {"string": "#FFFFFF"}}}
// A float is written with the fewest digits that read back to the same 32-bit value; the
// values JSON has no number for are the strings "nan", "inf" and "-inf".
inline constexpr int kPreferencesVersion = 1;

std::string EncodePreferences(const PreferenceEntries& entries);

struct DecodedPreferences {
  PreferenceEntries entries;
  // Set when nothing can be used: "<place>: <what is wrong>", the place being a line and column
  // for broken JSON or a JSON pointer such as "/version".
  std::string fileError;
  // One "<JSON pointer>: <what is wrong>" for every entry left out; the others are in `entries`.
  std::vector<std::string> entryErrors;
};

DecodedPreferences DecodePreferences(std::string_view text);

// The value as a plain JSON value, for the state dump.
nlohmann::ordered_json PreferenceValueToJson(const PreferenceValue& value);

}  // namespace shamble

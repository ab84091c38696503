/*
 * Converts preference entries to and from the versioned JSON text of the preferences file.
 * Decoding works in two stages: a problem with the syntax, the version or the outer shape ends it
 * with `fileError`, while a bad entry only adds to `entryErrors` and the rest are kept. Each entry
 * names its type, and both directions must agree on those names and on the strings that stand for
 * non-finite floats. Floats pass through one range-checked conversion when read and when their
 * shortest form is chosen for writing.
 */
#include "platform/store/PreferencesFormat.h"

#include "platform/store/JsonText.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace shamble {

namespace {

using nlohmann::json;

// Doubles up to half a step above FLT_MAX still round to it; only beyond that is a double out of
// a float's range, and converting it would be undefined.
std::optional<float> ToFloat(double number) {
  // Halfway between FLT_MAX (0x1.fffffep+127) and 2^128. The comparison below is strict because a
  // tie would round to infinity. NaN fails both comparisons and yields nothing.
  constexpr double kOverflow = 0x1.ffffffp+127;
  if (std::fabs(number) <= static_cast<double>(FLT_MAX)) return static_cast<float>(number);
  if (std::fabs(number) < kOverflow) return number > 0 ? FLT_MAX : -FLT_MAX;
  return std::nullopt;
}

// The shortest decimal that reads back as `value`; checked here with the same conversion the
// reader uses, so the round trip is exact whatever the C library's locale.
double ShortestDouble(float value) {
  // Nine significant digits are enough to identify any finite 32-bit float. 0.1f matches at six
  // digits as 0.1, while 16777216 becomes 16777200 at six and 16777220 at seven, and first matches
  // at eight. NaN and infinities are handled by the caller and don't get here.
  for (int digits = 6; digits <= 9; ++digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    const double candidate = std::strtod(text, nullptr);
    if (ToFloat(candidate) == value) return candidate;
  }
  return static_cast<double>(value);
}

const char* TypeName(const PreferenceValue& value) {
  // The index follows the order of alternatives in PreferenceValue, so reordering the variant
  // means changing these cases too. DecodeEntry compares against the same names.
  switch (value.index()) {
    case 0:
      return "int";
    case 1:
      return "float";
    default:
      return "string";
  }
}

std::optional<float> NonFiniteFloat(const std::string& text) {
  if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
  if (text == "inf") return std::numeric_limits<float>::infinity();
  if (text == "-inf") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

std::optional<PreferenceValue> DecodeInt(const json& value) {
  // Tested first because is_number_integer is also true for unsigned values. Read as signed
  // 64-bit, 18446744073709551615 would turn into -1 and pass the range check. 2147483647 is
  // accepted and 2147483648 refused; a number written as 5.0 is neither kind and is refused as
  // well.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return static_cast<std::int32_t>(number);
    }
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(number);
    }
  }
  return std::nullopt;
}

std::optional<PreferenceValue> DecodeFloat(const json& value) {
  // Integers are accepted too, so {"float": 1} reads as 1.0. A number such as 1e39 is beyond a
  // float's range and makes the entry unreadable rather than infinite.
  if (value.is_number()) {
    if (std::optional<float> number = ToFloat(value.get<double>())) return *number;
  } else if (value.is_string()) {
    if (std::optional<float> special = NonFiniteFloat(value.get<std::string>())) return *special;
  }
  return std::nullopt;
}

// One entry: an object with a single member named after its type.
std::optional<PreferenceValue> DecodeEntry(const json& entry, const json::json_pointer& where,
                                           std::string& problem) {
  // The size check also protects the begin() calls below, which need a member to exist.
  if (!entry.is_object() || entry.size() != 1) {
    problem = where.to_string() + ": expected an object with one member, \"int\", \"float\" or \"string\"";
    return std::nullopt;
  }
  const std::string& type = entry.begin().key();
  const json& value = entry.begin().value();
  std::optional<PreferenceValue> decoded;
  std::string expected;
  if (type == "int") {
    decoded = DecodeInt(value);
    expected = "a 32-bit signed integer";
  } else if (type == "float") {
    decoded = DecodeFloat(value);
    expected = "a 32-bit float or \"nan\", \"inf\", \"-inf\"";
  } else if (type == "string") {
    if (value.is_string()) decoded = value.get<std::string>();
    expected = "a string";
  } else {
    problem = (where / type).to_string() + ": unknown type, expected \"int\", \"float\" or \"string\"";
    return std::nullopt;
  }
  if (!decoded)
    problem = (where / type).to_string() + ": expected " + expected + ", found " + SummarizeJson(value);
  return decoded;
}

}  // namespace

std::string EncodePreferences(const PreferenceEntries& entries) {
  // One entry a line keeps the file easy to read and to compare. Strings are UTF-8; a stray
  // invalid byte becomes U+FFFD rather than failing the whole write.
  const auto dump = [](const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
  };
  std::string text = "{\n  \"version\": " + std::to_string(kPreferencesVersion) + ",\n  \"entries\": {";
  // The first entry gets no comma; the separator changes after it. An empty store never uses it
  // and ends up as "entries": {} on one line.
  const char* separator = "\n    ";
  for (const auto& [key, value] : entries) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    entry[TypeName(value)] = PreferenceValueToJson(value);
    text += separator + dump(key) + ": " + dump(entry);
    separator = ",\n    ";
  }
  text += entries.empty() ? "}\n}\n" : "\n  }\n}\n";
  return text;
}

DecodedPreferences DecodePreferences(std::string_view text) {
  DecodedPreferences decoded;
  std::string syntax;
  const json file = ParseJsonText(text, syntax);
  if (file.is_discarded()) {
    decoded.fileError = syntax;
    return decoded;
  }
  if (!file.is_object()) {
    decoded.fileError = "top level: expected an object";
    return decoded;
  }
  // `file` is const, and operator[] on a const object requires the key to exist, so presence is
  // checked before the lookup.
  if (!file.contains("version")) {
    decoded.fileError = "/version: missing";
    return decoded;
  }
  const json& version = file["version"];
  // A version written as 1.0 is a float to the parser and is refused like any other mismatch.
  if (!version.is_number_integer() || version.get<std::int64_t>() != kPreferencesVersion) {
    decoded.fileError =
        "/version: expected " + std::to_string(kPreferencesVersion) + ", found " + SummarizeJson(version);
    return decoded;
  }
  if (!file.contains("entries") || !file["entries"].is_object()) {
    decoded.fileError = "/entries: expected an object";
    return decoded;
  }
  // Building the place as a JSON pointer escapes special characters in keys: a bad entry "a/b" is
  // reported under /entries/a~1b.
  const json::json_pointer entriesPointer("/entries");
  for (const auto& [key, entry] : file["entries"].items()) {
    std::string problem;
    if (std::optional<PreferenceValue> value = DecodeEntry(entry, entriesPointer / key, problem)) {
      decoded.entries.insert_or_assign(key, std::move(*value));
    } else {
      decoded.entryErrors.push_back(problem);
    }
  }
  return decoded;
}

nlohmann::ordered_json PreferenceValueToJson(const PreferenceValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  const float number = std::get<float>(value);
  if (std::isnan(number)) return "nan";
  if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
  // Widening 0.1f directly would print as 0.10000000149011612; the shortened double prints as 0.1
  // and still reads back to the same float.
  return ShortestDouble(number);
}

}  // namespace shamble

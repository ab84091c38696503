/*
 * Reads the windowed run's settings from a JSON file, starting from the defaults and overwriting
 * them member by member. Any fault ends the read with a message and no settings, so a caller never
 * gets a half-applied file.
 */
#include "app/WindowSettingsFile.h"

#include <nlohmann/json.hpp>

#include "platform/store/Files.h"
#include "platform/store/JsonText.h"

namespace shamble {

// A missing file is no error and gives the defaults; an empty result means the file was there but
// was refused, with the reason in `error`.
std::optional<WindowedSettings> ReadWindowedSettings(const std::string& path, std::string& error) {
  WindowedSettings settings;
  if (!FileExists(path)) return settings;
  std::optional<std::string> text = ReadTextFile(path, &error);
  if (!text) return std::nullopt;
  std::string syntax;
  const nlohmann::json root = ParseJsonText(*text, syntax);
  auto fail = [&](const std::string& why) {
    error = path + ": " + why;
    return std::nullopt;
  };
  if (root.is_discarded()) return fail(syntax);
  if (!root.is_object()) return fail("top level: expected an object, got " + SummarizeJson(root));
  if (!root.contains("version") || root["version"] != 1) return fail("version: this program reads version 1");
  // Walking the members, not asking for known ones, is what lets a misspelt name be reported. An
  // absent member keeps its default.
  for (const auto& [key, value] : root.items()) {
    if (key == "version") continue;
    if (key == "targetFrameRate") {
      if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 1000)
        return fail("targetFrameRate: expected a whole number from 0 (unlimited) to 1000, got " +
                    SummarizeJson(value));
      settings.targetFrameRate = static_cast<int>(value.get<int64_t>());
    } else if (key == "vsync" || key == "mouseAsTouch") {
      if (!value.is_boolean()) return fail(key + ": expected true or false");
      (key == "vsync" ? settings.vsync : settings.mouseAsTouch) = value.get<bool>();
    } else if (key == "gamepad") {
      // The zones' reader fills `error` itself, so it gets the path as a prefix and `fail` is not
      // used.
      std::optional<GamepadZones> zones = GamepadZones::FromJson(value, path + ": gamepad", error);
      if (!zones) return std::nullopt;
      settings.gamepad = *zones;
    } else {
      return fail(key + ": unknown member (targetFrameRate, vsync, mouseAsTouch, gamepad)");
    }
  }
  return settings;
}

}  // namespace shamble

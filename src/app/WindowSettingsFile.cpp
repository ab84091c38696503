/*
 * Turns window.json into settings by starting from the defaults and overwriting only the members
 * present, so {"version": 1, "vsync": false} keeps a frame rate of 75. The first bad member ends
 * the read, and no partly filled settings are returned.
 */
#include "app/WindowSettingsFile.h"

#include <nlohmann/json.hpp>

#include "app/VersionOneJson.h"
#include "platform/store/Files.h"
#include "platform/store/JsonText.h"

namespace shamble {

std::optional<WindowedSettings> ReadWindowedSettings(const std::string& path, std::string& error) {
  WindowedSettings settings;
  if (!FileExists(path)) return settings;
  std::optional<std::string> text = ReadTextFile(path, &error);
  if (!text) return std::nullopt;
  const std::optional<nlohmann::json> parsed = ParseVersionOneObject(
      path, *text,
      [](const nlohmann::json& top) { return "top level: expected an object, got " + SummarizeJson(top); },
      error);
  if (!parsed) return std::nullopt;
  const nlohmann::json& root = *parsed;
  auto fail = [&](const std::string& why) {
    error = path + ": " + why;
    return std::nullopt;
  };
  for (const auto& [key, value] : root.items()) {
    // Already checked by ParseVersionOneObject; without this skip it would be refused as unknown.
    if (key == "version") continue;
    if (key == "targetFrameRate") {
      // The range is tested in 64 bits, so the cast to int below cannot change the number.
      if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 1000)
        return fail("targetFrameRate: expected a whole number from 0 (unlimited) to 1000, got " +
                    SummarizeJson(value));
      settings.targetFrameRate = static_cast<int>(value.get<int64_t>());
    } else if (key == "vsync" || key == "mouseAsTouch") {
      if (!value.is_boolean()) return fail(key + ": expected true or false");
      (key == "vsync" ? settings.vsync : settings.mouseAsTouch) = value.get<bool>();
    } else if (key == "gamepad") {
      std::optional<GamepadZones> zones = GamepadZones::FromJson(value, path + ": gamepad", error);
      // FromJson receives error and the path prefix directly, so this return does not go through
      // fail.
      if (!zones) return std::nullopt;
      settings.gamepad = *zones;
    } else {
      // A misspelt name is an error here rather than a silently kept default.
      return fail(key + ": unknown member (targetFrameRate, vsync, mouseAsTouch, gamepad)");
    }
  }
  return settings;
}

}  // namespace shamble

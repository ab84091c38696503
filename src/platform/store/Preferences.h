#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/store/PreferenceStore.h"

namespace shamble {

// The process-wide preferences store the game calls (Preferences::GetInt("money")). Until Open
// it is a store in memory only. The engine flushes unsaved changes at every scene load and at a
// normal quit (FlushIfDirty / Close), so a killed process loses at most the current scene's.
class Preferences {
 public:
  // Closes the store in use (flushing it) and loads `path` in its place.
  static void Open(std::string path);
  // Flushes unsaved changes and goes back to a store in memory only.
  static void Close();

  static bool HasKey(std::string_view key);
  static std::int32_t GetInt(std::string_view key, std::int32_t def = 0);
  static float GetFloat(std::string_view key, float def = 0.0f);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteAll();
  static bool Flush();
  static bool FlushIfDirty();

  // Key -> value in key order, for the state dump.
  static nlohmann::ordered_json ToJson();
  static PreferenceStore& Store();
};

}  // namespace shamble

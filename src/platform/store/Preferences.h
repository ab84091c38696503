#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/store/PreferenceStore.h"

namespace shamble {

// The process-wide preferences store the game calls (Preferences::ReadInt("money")). Until Open
// it is a store in memory only. The engine flushes unsaved changes at every scene load and at a
// normal quit (FlushIfDirty / Close), so a killed process loses at most the current scene's.
class Preferences {
 public:
  // Closes the store in use (flushing it) and loads `path` in its place.
  static void Open(std::string path);
  // Flushes unsaved changes and goes back to a store in memory only.
  static void Close();

  static bool Has(std::string_view key);
  static std::int32_t ReadInt(std::string_view key, std::int32_t def = 0);
  static float ReadFloat(std::string_view key, float def = 0.0f);
  static std::string ReadString(std::string_view key, std::string_view def = "");
  static void WriteInt(std::string_view key, std::int32_t value);
  static void WriteFloat(std::string_view key, float value);
  static void WriteString(std::string_view key, std::string_view value);
  static void EraseAll();
  static bool Flush();
  static bool FlushIfDirty();

  // Key -> value in key order, for the state dump.
  static nlohmann::ordered_json ToJson();
  static PreferenceStore& Store();
};

}  // namespace shamble

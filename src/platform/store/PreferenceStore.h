#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/PreferencesFormat.h"

namespace shamble {

// The game's persistent key-value store. Setting changes memory only; Flush writes the whole
// store at once (old file or new file on disk, never a mix). A getter for a key that is absent
// or holds another type returns the default.
class PreferenceStore {
 public:
  // Bound to no file: values live in memory only and Flush reports that it cannot write.
  PreferenceStore() = default;
  // Loads `path`. A missing file is an empty store. An unreadable file is reported, kept aside as
  // "<path>.unreadable-N" and the store starts empty; entries that alone are unreadable are
  // reported and skipped, the file is kept aside the same way and the rest written in its place
  // at once. Temporaries that killed runs left beside the file are removed.
  explicit PreferenceStore(std::string path);

  const std::string& Path() const { return path_; }

  bool Has(std::string_view key) const;
  std::int32_t ReadInt(std::string_view key, std::int32_t def = 0) const;
  float ReadFloat(std::string_view key, float def = 0.0f) const;
  std::string ReadString(std::string_view key, std::string_view def = "") const;

  void WriteInt(std::string_view key, std::int32_t value);
  void WriteFloat(std::string_view key, float value);
  void WriteString(std::string_view key, std::string_view value);
  void EraseAll();

  // Writes now. On failure an error line is logged and the values stay in memory, still unsaved.
  bool Flush();
  // Writes only when something changed since the last successful flush.
  bool FlushIfDirty();
  bool Dirty() const { return dirty_; }

  const PreferenceEntries& Entries() const { return entries_; }
  // Key -> plain value in key order, for the state dump.
  nlohmann::ordered_json ToJson() const;

 private:
  void Load();
  // Moves the file on disk out of the way, or with a `replacement` keeps it under a second name
  // and writes the replacement in its place; false (and the file is left alone) when it cannot.
  bool KeepUnreadableAside(const std::string& problem, std::string_view outcome,
                           LogLevel level = LogLevel::Error, const std::string* replacement = nullptr);
  void Set(std::string_view key, PreferenceValue value);
  template <class T>
  const T* Find(std::string_view key) const;

  std::string path_;
  PreferenceEntries entries_;
  bool dirty_ = false;
  // False while the file on disk holds data we could not read nor move aside: writing would lose it.
  bool mayWrite_ = true;
};

}  // namespace shamble

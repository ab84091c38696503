/*
 * Forwards static calls to a single PreferenceStore shared by the whole process. Opening and
 * closing assign a new store over the old one, so references to the store stay valid while its
 * contents change.
 */
#include "platform/store/Preferences.h"

namespace shamble {

PreferenceStore& Preferences::Store() {
  static PreferenceStore store;
  return store;
}

void Preferences::Open(std::string path) {
  // Closing first puts unsaved values on disk before the load, so reopening the same path reads
  // them back.
  Close();
  Store() = PreferenceStore(std::move(path));
}

void Preferences::Close() {
  PreferenceStore& store = Store();
  // A store without a file is skipped here, because flushing it would only log an error.
  if (!store.Path().empty()) store.FlushIfDirty();
  store = PreferenceStore();
}

bool Preferences::HasKey(std::string_view key) { return Store().HasKey(key); }
std::int32_t Preferences::GetInt(std::string_view key, std::int32_t def) { return Store().GetInt(key, def); }
float Preferences::GetFloat(std::string_view key, float def) { return Store().GetFloat(key, def); }
std::string Preferences::GetString(std::string_view key, std::string_view def) {
  return Store().GetString(key, def);
}
void Preferences::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void Preferences::DeleteAll() { Store().DeleteAll(); }
bool Preferences::Flush() { return Store().Flush(); }
bool Preferences::FlushIfDirty() { return Store().FlushIfDirty(); }
nlohmann::ordered_json Preferences::ToJson() { return Store().ToJson(); }

}  // namespace shamble

/*
 * Forwards static calls to one shared store, which Open and Close replace as a whole.
 */
#include "platform/store/Preferences.h"

namespace shamble {

PreferenceStore& Preferences::Store() {
  // Built on the first call, so it is ready however early that comes.
  static PreferenceStore store;
  return store;
}

void Preferences::Open(std::string path) {
  // Must come before the load: reopening the same path then reads the values just flushed.
  Close();
  Store() = PreferenceStore(std::move(path));
}

void Preferences::Close() {
  PreferenceStore& store = Store();
  // A store without a file is skipped, since Flush would log an error for it; its values are
  // dropped by the assignment below.
  if (!store.Path().empty()) store.FlushIfDirty();
  store = PreferenceStore();
}

bool Preferences::Has(std::string_view key) { return Store().Has(key); }
std::int32_t Preferences::ReadInt(std::string_view key, std::int32_t def) {
  return Store().ReadInt(key, def);
}
float Preferences::ReadFloat(std::string_view key, float def) { return Store().ReadFloat(key, def); }
std::string Preferences::ReadString(std::string_view key, std::string_view def) {
  return Store().ReadString(key, def);
}
void Preferences::WriteInt(std::string_view key, std::int32_t value) { Store().WriteInt(key, value); }
void Preferences::WriteFloat(std::string_view key, float value) { Store().WriteFloat(key, value); }
void Preferences::WriteString(std::string_view key, std::string_view value) {
  Store().WriteString(key, value);
}
void Preferences::EraseAll() { Store().EraseAll(); }
bool Preferences::Flush() { return Store().Flush(); }
bool Preferences::FlushIfDirty() { return Store().FlushIfDirty(); }
nlohmann::ordered_json Preferences::ToJson() { return Store().ToJson(); }

}  // namespace shamble

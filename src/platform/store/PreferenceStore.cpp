/*
 * Loads the preferences file into a sorted map, answers typed reads from it and writes the whole
 * map back on request. Loading happens once, in the constructor, and whatever goes wrong there
 * ends in a usable store, if need be an empty one. Two flags link loading, setting and flushing:
 * dirty_ says memory has changes the disk lacks, and mayWrite_ goes false when a file that could
 * not be read also could not be moved away. After that, Flush refuses for as long as this store
 * lives.
 */
#include "platform/store/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace shamble {

PreferenceStore::PreferenceStore(std::string file) : path_(std::move(file)) { Load(); }

void PreferenceStore::Load() {
  for (const std::string& stale : RemoveStaleTemporaries(path_)) {
    Log::Info("Preferences: removed " + stale + ", left half-written by a run that was stopped");
  }
  std::string linkError;
  // Once the broken link is out of the way mayWrite_ stays true, so a later Flush can create a
  // file at this path.
  if (const std::optional<std::string> broken = SetAsideBrokenLink(path_, &linkError)) {
    Log::Error("Preferences: " + *broken + ", starting from defaults");
    return;
  }
  if (!linkError.empty()) {
    // The link stays where it is, and nothing is written in its place.
    mayWrite_ = false;
    Log::Error("Preferences: " + linkError + ", so nothing will be written over it; starting from defaults");
    return;
  }
  if (!FileExists(path_)) {
    Log::Info("Preferences: no " + path_ + " yet, starting from defaults");
    return;
  }
  std::string readError;
  const std::optional<std::string> text = ReadTextFile(path_, &readError);
  if (!text) {
    KeepUnreadableAside("is unreadable (" + readError + ")", "starting from defaults");
    return;
  }
  DecodedPreferences decoded = DecodePreferences(*text);
  if (!decoded.fileError.empty()) {
    KeepUnreadableAside("at " + decoded.fileError, "starting from defaults");
    return;
  }
  // Assigned directly, not through Set, so dirty_ stays false: a store that was loaded but never
  // changed is not rewritten by FlushIfDirty.
  entries_ = std::move(decoded.entries);
  if (decoded.entryErrors.empty()) return;
  for (const std::string& problem : decoded.entryErrors) {
    Log::Error("Preferences: " + path_ + " at " + problem + "; skipped that entry");
  }
  // The original keeps the skipped values for whoever wants them back; the readable rest takes
  // its place on disk in the same step, so neither a crash nor a full disk can leave the player
  // with no store at all.
  const std::string readable = EncodePreferences(entries_);
  KeepUnreadableAside("has unreadable entries", "using the readable ones", LogLevel::Warning, &readable);
}

bool PreferenceStore::KeepUnreadableAside(const std::string& problem, std::string_view outcome,
                                          LogLevel level, const std::string* replacement) {
  std::string moveError;
  const std::optional<std::string> aside =
      replacement ? ReplaceKeepingAside(path_, *replacement, "unreadable", &moveError)
                  : KeepAside(path_, "unreadable", &moveError);
  if (aside) {
    Log::Write(level, "Preferences: " + path_ + " " + problem + "; kept it as " + *aside + ", " +
                          std::string(outcome));
    return true;
  }
  // Entries already decoded stay readable in memory; only writing is blocked.
  mayWrite_ = false;
  Log::Error("Preferences: " + path_ + " " + problem + "; could not keep it aside (" + moveError +
             "), so nothing will be written over it; " + std::string(outcome));
  return false;
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  // The type must match exactly, with no conversion: if "money" holds the int 5, Find<float> gives
  // null and ReadFloat its default. The pointer leads into the map, so it is good only until that
  // entry changes.
  return found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool PreferenceStore::Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

std::int32_t PreferenceStore::ReadInt(std::string_view key, std::int32_t def) const {
  const std::int32_t* value = Find<std::int32_t>(key);
  return value ? *value : def;
}

float PreferenceStore::ReadFloat(std::string_view key, float def) const {
  const float* value = Find<float>(key);
  return value ? *value : def;
}

std::string PreferenceStore::ReadString(std::string_view key, std::string_view def) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(def);
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  const auto found = entries_.find(key);
  // Storing an equal value leaves the store clean and saves a write. The type counts too: float 5
  // over int 5 is a change. A NaN equals nothing, so setting it again marks the store dirty.
  if (found != entries_.end() && found->second == value) return;
  entries_.insert_or_assign(std::string(key), std::move(value));
  dirty_ = true;
}

void PreferenceStore::WriteInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PreferenceStore::WriteFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::WriteString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void PreferenceStore::EraseAll() {
  entries_.clear();
  // Only memory is emptied here; the old file keeps its values until the next successful flush.
  dirty_ = true;
}

bool PreferenceStore::Flush() {
  if (path_.empty()) {
    Log::Error("Preferences: no preferences file is open; the values stay in memory only");
    return false;
  }
  if (!mayWrite_) {
    Log::Error("Preferences: not writing " + path_ +
               ": it holds a store that could not be read nor kept aside");
    return false;
  }
  std::string writeError;
  if (!WriteFileAtomic(path_, EncodePreferences(entries_), &writeError)) {
    Log::Error("Preferences: could not write " + path_ + ": " + writeError + "; the values stay in memory");
    return false;
  }
  // Reached only after a successful write, so after a failure FlushIfDirty tries again.
  dirty_ = false;
  return true;
}

// True means nothing is left unsaved, so an unchanged store returns true even where Flush would
// refuse to write.
bool PreferenceStore::FlushIfDirty() { return !dirty_ || Flush(); }

nlohmann::ordered_json PreferenceStore::ToJson() const {
  nlohmann::ordered_json dump = nlohmann::ordered_json::object();
  for (const auto& [key, value] : entries_) dump[key] = PreferenceValueToJson(value);
  return dump;
}

}  // namespace shamble

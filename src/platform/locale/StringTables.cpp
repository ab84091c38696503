/*
 * Groups the flat list of entries into one map per table, with Set as the way in and FindTable as
 * the lookup.
 */
#include "platform/locale/StringTables.h"

namespace shamble {

StringTables::StringTables(const std::vector<PoEntry>& entries) {
  for (const PoEntry& entry : entries) Set(entry.context, entry.id, entry.text);
}

void StringTables::Set(std::string_view table, std::string_view entry, std::string text) {
  // Looks up by view first, so a table name is copied just when its table is new.
  auto found = tables_.find(table);
  if (found == tables_.end()) found = tables_.emplace(std::string(table), Table{}).first;
  // A repeated key replaces the earlier text.
  found->second.insert_or_assign(std::string(entry), std::move(text));
}

const StringTables::Table* StringTables::FindTable(std::string_view table) const {
  const auto found = tables_.find(table);
  return found == tables_.end() ? nullptr : &found->second;
}

}  // namespace shamble

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/PoReader.h"

namespace shamble {

// The texts of one language: table name -> entry key -> text.
class StringTables {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  StringTables() = default;
  explicit StringTables(const std::vector<PoEntry>& entries);

  void Set(std::string_view table, std::string_view entry, std::string text);
  // Null when there is no such table.
  const Table* FindTable(std::string_view table) const;
  const std::map<std::string, Table, std::less<>>& tables() const { return tables_; }

 private:
  std::map<std::string, Table, std::less<>> tables_;
};

}  // namespace shamble

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shamble {

// One translated message of a gettext PO file: the context names the string table, the id is
// the entry's key and the text is what the player reads.
struct PoEntry {
  std::string context;
  std::string id;
  std::string text;
  int line = 0;  // where its msgid stands, for messages about it
};

// The messages of a PO file in file order. The header (the msgid "" without a context) is
// checked and left out; so are fuzzy and untranslated messages, which gettext itself skips.
// Plural messages are refused: the game has no text that varies with a count. On the first
// problem: nothing, and `error` is one line "<fileName>:<line>: <what>".
std::optional<std::vector<PoEntry>> ParsePo(std::string_view text, const std::string& fileName,
                                            std::string& error);

// ParsePo of the file at `path`; a missing or unreadable file is an error line naming it.
std::optional<std::vector<PoEntry>> ReadPoFile(const std::string& path, std::string& error);

}  // namespace shamble

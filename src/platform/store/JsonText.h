#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace shamble {

// No file the game reads nests deeper than a few dozen levels. The limit keeps everything that
// walks a value by recursion (writing, comparing, copying, the readers) far from the stack's end.
inline constexpr int kMaxJsonDepth = 256;

// Parses without exceptions (the web build has none). On broken text the result is discarded
// and `error` says where it breaks: "line 3, column 5: syntax error ...", or that the text nests
// deeper than kMaxJsonDepth, or that an object repeats a key ("line 3, column 5: duplicate key
// \"entries\""; the parser alone would keep the last without a word). Strings must be UTF-8.
// Bytes quoted from the text are cut after about 40 and escaped where they are not UTF-8.
// Every file the game and the bot read goes through here: tools/check-json-readers.py finds
// any other call of the parser.
nlohmann::json ParseJsonText(std::string_view text, std::string& error);

// A value as compact JSON for an error line, cut after about `longest` bytes ("...") and built
// without recursion, whatever its size and depth. Bytes that are not UTF-8 become U+FFFD.
std::string SummarizeJson(const nlohmann::json& value, std::size_t longest = 40);

}  // namespace shamble

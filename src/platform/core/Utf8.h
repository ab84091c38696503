#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace shamble {

// Where the first byte that does not belong to well-formed UTF-8 sits (an overlong form, a
// surrogate, a code point above U+10FFFF, a cut sequence), or npos when all of `text` is valid.
// The JSON writer throws on exactly these, and the web build cannot catch.
std::size_t FindInvalidUtf8(std::string_view text);
inline bool IsValidUtf8(std::string_view text) { return FindInvalidUtf8(text) == std::string_view::npos; }

// `text` with every byte of a broken sequence written as "\xNN", so a line quoting what a file
// held is valid UTF-8 and still shows the bytes.
std::string EscapeInvalidUtf8(std::string_view text);

}  // namespace shamble

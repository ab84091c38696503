/*
 * Checks UTF-8 one sequence at a time and either reports the first bad position or rewrites bad
 * bytes as visible text. Both public functions step through the input with SequenceAt, whose
 * result is the distance to advance, or 0 for a byte that needs special handling.
 */
#include "platform/core/Utf8.h"

#include <cstdio>

namespace shamble {

namespace {

// The length of the well-formed sequence at `at`, or 0 when its first byte starts none.
std::size_t SequenceAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range the second byte must lie in
  unsigned char high = 0xBF;
  // C0 and C1 are left out because they could only start overlong two-byte forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // This check comes before any continuation byte is read, so a sequence cut off by the end of the
  // text is rejected without reading past it.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::size_t FindInvalidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceAt(text, at);
    if (length == 0) return at;
    at += length;
  }
  return std::string_view::npos;
}

std::string EscapeInvalidUtf8(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceAt(text, at);
    if (length > 0) {
      escaped.append(text.substr(at, length));
      at += length;
      continue;
    }
    char hex[5];
    // Four characters and the terminator fill `hex` exactly.
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[at]));
    escaped += hex;
    // Advances one byte only, so valid text right after a bad byte is kept: FF 41 becomes "\xFF"
    // followed by "A".
    ++at;
  }
  return escaped;
}

}  // namespace shamble

#include "platform/locale/PseudoLocale.h"

#include <cstdint>
#include <vector>

namespace shamble {
namespace {

// Every letter has an accented look-alike that the game's fonts (and the web's cut-down fonts,
// which keep Latin and Cyrillic) can draw.
constexpr const char* kLower[26] = {"å", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "î", "ĵ", "ķ", "ļ", "ɱ",
                                    "ñ", "ö", "þ", "ǫ", "ŕ", "š", "ţ", "û", "ʋ", "ŵ", "ӿ", "ý", "ž"};
constexpr const char* kUpper[26] = {"Å", "Ɓ", "Ç", "Ð", "É", "Ƒ", "Ĝ", "Ĥ", "Î", "Ĵ", "Ķ", "Ļ", "Ӎ",
                                    "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Û", "Ʋ", "Ŵ", "Ӿ", "Ý", "Ž"};

bool IsVowel(char c) {
  switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
      return true;
    default:
      return false;
  }
}

// The characters of the text, as the layout counts them (one per UTF-8 code point).
size_t CodePoints(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string PseudoLocalize(std::string_view text) {
  if (text.empty()) return {};
  // The vowels outside placeholders carry the extra length, spread evenly over them.
  size_t vowels = 0;
  int depth = 0;
  for (char c : text) {
    if (c == '{') ++depth;
    if (c == '}' && depth > 0) --depth;
    if (depth == 0 && IsVowel(c)) ++vowels;
  }
  const size_t length = CodePoints(text);
  const size_t target = (length * 14 + 9) / 10;                        // 1.4 times, rounded up
  const size_t extra = target > length + 2 ? target - length - 2 : 0;  // the brackets count

  std::string out = "[";
  size_t vowelIndex = 0;
  size_t given = 0;
  depth = 0;
  for (char c : text) {
    if (c == '{') ++depth;
    const bool inPlaceholder = depth > 0;
    if (c == '}' && depth > 0) --depth;
    const bool lower = c >= 'a' && c <= 'z';
    const bool upper = c >= 'A' && c <= 'Z';
    if (inPlaceholder || (!lower && !upper)) {
      out += c;
      continue;
    }
    const char* accented = lower ? kLower[c - 'a'] : kUpper[c - 'A'];
    out += accented;
    if (IsVowel(c) && vowels > 0) {
      ++vowelIndex;
      // How many repeats the vowels so far should have had in all: extra * i / vowels.
      const size_t due = extra * vowelIndex / vowels;
      const char* repeat = kLower[(c | 0x20) - 'a'];
      for (; given < due; ++given) out += repeat;
    }
  }
  for (; given < extra; ++given) out += "~";  // a text without vowels still grows
  out += "]";
  return out;
}

}  // namespace shamble

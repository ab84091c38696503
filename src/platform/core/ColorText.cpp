/*
 * Turns colours into hex text and back, and floats into short decimal text, without keeping any
 * state. Parsing reads pairs of digits through HexDigit; writing rounds each component with
 * ColorByte and appends two digits, the RGBA form extending the RGB one. Rounding to nearest
 * brings each parsed byte back unchanged.
 */
#include "platform/core/ColorText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace shamble {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendByte(std::string& out, int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[(value >> 4) & 0xF];
  out += kDigits[value & 0xF];
}

}  // namespace

bool ParseColorString(std::string_view text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float parts[4] = {0, 0, 0, 1};
  // Pair i sits at characters 1 + 2i and 2 + 2i, which the two accepted lengths keep in range.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int high = HexDigit(text[1 + i * 2]);
    const int low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return false;
    parts[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

int ColorByte(float component) {
  const float scaled = component * 255.0f;
  if (!(scaled > 0.0f)) return 0;  // NaN too
  // Clamped before the cast, since converting a float beyond int's range is undefined.
  if (scaled >= 255.0f) return 255;
  // The default rounding mode is to nearest, ties to even.
  return static_cast<int>(std::nearbyint(scaled));
}

std::string ColorToHexRGB(Color color) {
  std::string out;
  out.reserve(6);
  AppendByte(out, ColorByte(color.r));
  AppendByte(out, ColorByte(color.g));
  AppendByte(out, ColorByte(color.b));
  return out;
}

std::string ColorToHexRGBA(Color color) {
  std::string out = ColorToHexRGB(color);
  AppendByte(out, ColorByte(color.a));
  return out;
}

std::string FormatShortestFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char text[32];
  // Nine significant digits are enough for any float, so a match comes by then; 0.25 fails as
  // "0.2" and stops at two digits.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

}  // namespace shamble

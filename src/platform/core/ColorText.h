#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace shamble {

// Colours as text: "#RRGGBB" or "#RRGGBBAA", hex digits of either case, each pair a component
// of value / 255 (alpha 1 with six digits). The scenes, the templates and the stored colour
// preferences all go through these, so a colour reads the same wherever it was written.

// False, and `out` untouched, for anything else (no other lengths, no names, no spaces).
bool ParseColorString(std::string_view text, Color& out);

// One component to a byte: times 255 in single precision, nearest with ties to even, clamped.
int ColorByte(float component);

// "RRGGBB" and "RRGGBBAA", upper case, without the "#".
std::string ColorToHexRGB(Color color);
std::string ColorToHexRGBA(Color color);

// The shortest decimal text that reads back as the same float ("0.4509804" for 115 / 255);
// "NaN", "Infinity" and "-Infinity" for those.
std::string FormatShortestFloat(float value);

}  // namespace shamble

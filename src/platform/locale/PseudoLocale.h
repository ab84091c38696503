#pragma once

#include <string>
#include <string_view>

namespace shamble {

// The development language: every English text about 40 % longer, its letters accented and the
// whole bracketed ("Shoot the zombie" -> "[Šĥöööţ ţĥéé žööɱƀîîéé]"), so a cut-off text, a box
// too small for a longer language and a text that never went through the tables (plain English)
// all show at a glance. Never on the language screen's list unless a run asks for it.
inline constexpr const char* kPseudoLocale = "pseudo";

// Accents the letters and repeats vowels until the text is about 1.4 times as long; line breaks,
// digits, punctuation and placeholders ("{0}") stay as they are, so the text keeps its lines and
// its formatting.
std::string PseudoLocalize(std::string_view text);

}  // namespace shamble

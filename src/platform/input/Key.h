#pragma once

#include <optional>
#include <string_view>

namespace shamble {

// The keys the engine knows, named as the game writes them ("W", "Keypad Enter", "Left Bracket").
// A backend maps its own codes onto these; keys outside the list are not reported.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Escape, Return, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown, CapsLock,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
};
// clang-format on

constexpr int kKeyCount = static_cast<int>(Key::KeypadEnter) + 1;

// "A", "1", "Escape", "Keypad Enter", "\\" ...
const char* KeyName(Key key);
// Names are matched exactly, case included: "w" is not a key.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace shamble

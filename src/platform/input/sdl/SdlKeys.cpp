/*
 * Translates SDL key codes into the engine's Key values. Runs of consecutive codes are mapped by
 * their offset from the first one, and the rest are looked up in a table. A code found in neither
 * gives nullopt, and SdlInput then drops the key event.
 */
#include "platform/input/sdl/SdlKeys.h"

#include <iterator>

namespace shamble {

std::optional<Key> KeyFromSdl(SDL_Keycode code) {
  // The offset carries over, so Key::A and the 25 values after it must stay consecutive and in
  // order: SDLK_c is 2 past SDLK_a and gives Key::A + 2. The digit, function key and keypad ranges
  // below rely on the same rule.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  // SDL places keypad 0 after keypad 9, not before 1, so it is left to the table.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
    return static_cast<Key>(static_cast<int>(Key::Keypad1) + (code - SDLK_KP_1));
  }
  static const struct {
    SDL_Keycode sdl;
    Key key;
  } kTable[] = {
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_RETURN, Key::Return},
      {SDLK_SPACE, Key::Space},
      {SDLK_TAB, Key::Tab},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete},
      {SDLK_INSERT, Key::Insert},
      {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},
      {SDLK_PAGEUP, Key::PageUp},
      {SDLK_PAGEDOWN, Key::PageDown},
      {SDLK_CAPSLOCK, Key::CapsLock},
      {SDLK_LEFT, Key::LeftArrow},
      {SDLK_RIGHT, Key::RightArrow},
      {SDLK_UP, Key::UpArrow},
      {SDLK_DOWN, Key::DownArrow},
      {SDLK_LSHIFT, Key::LeftShift},
      {SDLK_RSHIFT, Key::RightShift},
      {SDLK_LCTRL, Key::LeftControl},
      {SDLK_RCTRL, Key::RightControl},
      {SDLK_LALT, Key::LeftAlt},
      {SDLK_RALT, Key::RightAlt},
      {SDLK_MINUS, Key::Minus},
      {SDLK_EQUALS, Key::Equals},
      {SDLK_LEFTBRACKET, Key::LeftBracket},
      {SDLK_RIGHTBRACKET, Key::RightBracket},
      {SDLK_BACKSLASH, Key::Backslash},
      {SDLK_SEMICOLON, Key::Semicolon},
      {SDLK_QUOTE, Key::Quote},
      {SDLK_BACKQUOTE, Key::BackQuote},
      {SDLK_COMMA, Key::Comma},
      {SDLK_PERIOD, Key::Period},
      {SDLK_SLASH, Key::Slash},
      {SDLK_KP_0, Key::Keypad0},
      {SDLK_KP_PERIOD, Key::KeypadPeriod},
      {SDLK_KP_DIVIDE, Key::KeypadDivide},
      {SDLK_KP_MULTIPLY, Key::KeypadMultiply},
      {SDLK_KP_MINUS, Key::KeypadMinus},
      {SDLK_KP_PLUS, Key::KeypadPlus},
      {SDLK_KP_ENTER, Key::KeypadEnter},
  };
  // Each code appears once in the table, so the order of its rows does not matter.
  for (const auto& entry : kTable) {
    if (entry.sdl == code) return entry.key;
  }
  return std::nullopt;
}

}  // namespace shamble

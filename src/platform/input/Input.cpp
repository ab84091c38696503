/*
 * Answers queries by key name or touch index from the one process-wide InputState. A name is
 * resolved to a Key first, then the matching InputState query runs unless the keys are taken.
 * Reset clears the state, the names already reported and the taken flag together.
 */
#include "platform/input/Input.h"

#include <set>

#include "platform/core/Log.h"

namespace shamble {

namespace {

std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}

// Asked every frame, so a misspelt name is reported once, not sixty times a second.
void ReportOnce(std::string_view what, std::string_view name) {
  std::string entry = std::string(what) + "\n" + std::string(name);
  if (!Reported().insert(std::move(entry)).second) return;
  Log::Error("Input: unknown " + std::string(what) + " \"" + std::string(name) + "\"");
}

// `query` is a pointer to an InputState member function, so held, pressed and released share one
// lookup.
template <class Query>
bool ByName(std::string_view name, Query query) {
  // The lookup comes before the keysTaken test, so a misspelt name is reported even while a text
  // field holds the keyboard.
  const auto key = KeyFromName(name);
  if (!key) {
    ReportOnce("key", name);
    return false;
  }
  return !Input::keysTaken() && (Input::State().*query)(*key);
}

}  // namespace

InputState& Input::State() {
  static InputState state;
  return state;
}

bool Input::Held(std::string_view name) { return ByName(name, &InputState::KeyHeld); }
bool Input::Pressed(std::string_view name) { return ByName(name, &InputState::KeyWentDown); }
bool Input::Released(std::string_view name) { return ByName(name, &InputState::KeyWentUp); }

Touch Input::TouchAt(int index) {
  if (index < 0 || index >= State().TouchCount()) {
    Log::Error("Input: no touch " + std::to_string(index) + " (" + std::to_string(State().TouchCount()) +
               " touches)");
    return {};
  }
  return State().TouchAt(index);
}

const std::string& Input::TypedText() {
  // Static because the function returns a reference, which has to outlive the call.
  static const std::string kNone;
  return keysTaken_ ? kNone : State().text();
}

void Input::Reset() {
  State().Reset();
  Reported().clear();
  keysTaken_ = false;
}

}  // namespace shamble

/*
 * Lets a web page read the running game and change its preferences through two C functions. While
 * a scope object lives, a file-wide pointer names the engine; the state function turns that
 * engine's header, frame count and the preferences into JSON text. The setter goes to the
 * preference store without looking at the pointer.
 */
#include "app/WebState.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#define SHAMBLE_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define SHAMBLE_EXPORT
#endif

#include <string>

#include "app/Runner.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/data/TypeRegistry.h"
#include "platform/runtime/Engine.h"
#include "platform/store/JsonText.h"
#include "platform/store/Preferences.h"

namespace shamble {

namespace {

// Not owned. One scope at a time: the end of any scope sets this to null, whichever engine it
// named.
Engine* running = nullptr;

}  // namespace

WebStateScope::WebStateScope(Engine& engine) { running = &engine; }
WebStateScope::~WebStateScope() { running = nullptr; }

nlohmann::ordered_json WebState(Engine& engine, const TypeRegistry& types) {
  nlohmann::ordered_json state = DumpHeader(engine.world(), types);
  state["frame"] = engine.frame();
  state["paused"] = Time::paused();
  state["preferences"] = Preferences::ToJson();
  return state;
}

}  // namespace shamble

extern "C" SHAMBLE_EXPORT const char* shamble_state() {
  // Static, so that the returned pointer outlives the call; the next call overwrites the text.
  static std::string text;
  // The page's build has no exceptions: a stray byte that is not UTF-8 becomes U+FFFD, not an abort.
  text = shamble::running ? shamble::WebState(*shamble::running, shamble::Types())
                                .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                          : "null";
  return text.c_str();
}

extern "C" SHAMBLE_EXPORT int shamble_set_preference(const char* key, const char* value) {
  using shamble::Log;
  // A null pointer becomes empty text, since a std::string cannot be made from null.
  const std::string name = key ? key : "";
  std::string syntax;
  const nlohmann::json parsed = shamble::ParseJsonText(value ? value : "", syntax);
  if (name.empty() || parsed.is_discarded() || !shamble::SetPreferenceFromJson(name, parsed)) {
    Log::Error(std::string("shamble_set_preference ") + (name.empty() ? "(no key)" : name) +
               ": the value must be JSON text of an integer, a number or a string, not " +
               (value ? value : "nothing"));
    return 0;
  }
  // The value is already set at this point, so a 0 from here means that the flush failed.
  return shamble::Preferences::Flush() ? 1 : 0;
}

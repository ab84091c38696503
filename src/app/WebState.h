#pragma once

#include <nlohmann/json.hpp>

namespace shamble {

class Engine;
class TypeRegistry;

// The running game names its engine here for as long as it plays, so the page can read it.
class WebStateScope {
 public:
  explicit WebStateScope(Engine& engine);
  ~WebStateScope();
  WebStateScope(const WebStateScope&) = delete;
  WebStateScope& operator=(const WebStateScope&) = delete;
};

// What a browser test reads of the game: the state dump's header (scene, class-wide state), the
// engine's frame count and the preferences.
nlohmann::ordered_json WebState(Engine& engine, const TypeRegistry& types);

}  // namespace shamble

// For the page, through Module.ccall. The state above as JSON text, valid until the next call;
// "null" while no game runs.
extern "C" const char* shamble_state();
// Stores one preference through the game's store and flushes it (on the web the flush reaches
// IndexedDB). `value` is JSON text: an integer, another number or a string. 1 when stored, 0
// otherwise, with an error line saying why.
extern "C" int shamble_set_preference(const char* key, const char* value);

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Key.h"

namespace shamble {

// Named input actions ("Submit"): an action fires when one of its keys goes down or when a script
// triggers it by name; its handlers run in the input phase, after the frame's input is in.
class InputActions {
 public:
  using Handler = std::function<void()>;

  // Replaces the action's keys.
  void Bind(const std::string& action, std::vector<Key> keys);
  // Returns an id for RemoveHandler; ids are never 0.
  int AddHandler(std::string action, Handler handler);
  // Safe from inside a handler; a removed handler is not called again, even later in this frame.
  void RemoveHandler(int id);

  void Trigger(std::string_view action);
  void KeyWentDown(Key key);
  // Runs the handlers of every trigger since the last dispatch, in trigger order.
  void Dispatch();
  // Forgets triggers not yet dispatched.
  void DropTriggers() { triggered_.clear(); }
  void Clear();

 private:
  struct Binding {
    std::string action;
    std::vector<Key> keys;
  };
  struct Entry {
    int id;
    std::string action;
    Handler handler;
  };

  std::vector<Binding> bindings_;
  std::vector<Entry> handlers_;
  std::vector<std::string> triggered_;
  int nextId_ = 1;
};

}  // namespace shamble

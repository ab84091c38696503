/*
 * Collects triggered action names during the input phase and runs their handlers when Dispatch is
 * called. KeyWentDown adds a trigger for each binding that holds the key, so two keys of one
 * action going down give two triggers.
 */
#include "platform/input/InputActions.h"

#include <algorithm>

namespace shamble {

void InputActions::Bind(const std::string& action, std::vector<Key> keys) {
  for (Binding& binding : bindings_) {
    if (binding.action == action) {
      binding.keys = std::move(keys);
      return;
    }
  }
  bindings_.push_back({action, std::move(keys)});
}

int InputActions::AddHandler(std::string action, Handler handler) {
  handlers_.push_back({nextId_, std::move(action), std::move(handler)});
  // Clear doesn't restart the count, so an id kept from before it can't remove a newer handler.
  return nextId_++;
}

void InputActions::RemoveHandler(int id) {
  handlers_.erase(
      std::remove_if(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; }),
      handlers_.end());
}

void InputActions::Trigger(std::string_view action) { triggered_.emplace_back(action); }

void InputActions::KeyWentDown(Key key) {
  for (const Binding& binding : bindings_) {
    if (std::find(binding.keys.begin(), binding.keys.end(), key) != binding.keys.end())
      triggered_.push_back(binding.action);
  }
}

void InputActions::Dispatch() {
  // Taking the list out first means that an action triggered by a handler waits for the next
  // Dispatch instead of growing the list being walked.
  const std::vector<std::string> triggered = std::move(triggered_);
  triggered_.clear();
  for (const std::string& action : triggered) {
    // Handlers may add or remove handlers: walk the ids present now and look each one up again.
    std::vector<int> ids;
    for (const Entry& entry : handlers_) {
      if (entry.action == action) ids.push_back(entry.id);
    }
    for (int id : ids) {
      auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
      // Removed by an earlier handler in this pass.
      if (it == handlers_.end()) continue;
      const Handler handler = it->handler;  // a copy: the list may change under the call
      handler();
    }
  }
}

void InputActions::Clear() {
  bindings_.clear();
  handlers_.clear();
  triggered_.clear();
}

}  // namespace shamble

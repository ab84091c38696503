#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace shamble {

// The click listeners a component added to buttons, taken off again when the component goes, so
// a button that outlives it never calls into a destroyed component.
class ButtonBindings {
 public:
  void Add(Button& button, std::function<void()> action) {
    bound_.emplace_back(Ref<Button>(button), button.onClick.Add(std::move(action)));
  }
  void RemoveAll() {
    for (auto& [button, id] : bound_) {
      if (Button* b = button.Get()) b->onClick.Remove(id);
    }
    bound_.clear();
  }

 private:
  std::vector<std::pair<Ref<Button>, int>> bound_;
};

}  // namespace shamble

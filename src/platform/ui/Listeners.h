#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace shamble {

// The listeners of one widget event (a click, a value change). A listener added while the event
// is being delivered hears the next one; a listener removed meanwhile is not called any more.
template <class... Args>
class Listeners {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for Remove.
  int Add(Listener listener) {
    entries_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void Remove(int id) {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
        entries_.end());
  }
  void RemoveAll() { entries_.clear(); }
  size_t size() const { return entries_.size(); }

  void Invoke(Args... args) const {
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) ids.push_back(e.id);
    for (int id : ids) {
      auto found =
          std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
      if (found == entries_.end()) continue;
      Listener call = found->listener;  // the listener may remove itself while it runs
      call(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace shamble

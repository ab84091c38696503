/*
 * Keeps an ordered list of named scene loaders and wraps plain build functions as loaders. A
 * scene's index is its position, which Add returns and At and Set accept.
 */
#include "platform/core/Scene.h"

namespace shamble {

SceneBuild CodeSceneLoader(std::function<void(World&)> build) {
  // The loader keeps its own build function, so it can be called repeatedly.
  return [build = std::move(build)](std::string&) -> std::unique_ptr<SceneContent> {
    return std::make_unique<CodeScene>(build);
  };
}

int SceneList::Add(std::string name, SceneBuild loader) {
  entries_.push_back({std::move(name), std::move(loader)});
  return size() - 1;
}

void SceneList::Set(int index, std::string name, SceneBuild loader) {
  // An index equal to the size appends: with three entries, 3 adds one and 4 is ignored.
  if (index < 0 || index > size()) return;
  if (index == size()) {
    Add(std::move(name), std::move(loader));
  } else {
    entries_[static_cast<size_t>(index)] = {std::move(name), std::move(loader)};
  }
}

// With duplicate names the first entry wins.
int SceneList::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const SceneList::Entry* SceneList::At(int index) const {
  if (index < 0 || index >= size()) return nullptr;
  return &entries_[static_cast<size_t>(index)];
}

}  // namespace shamble

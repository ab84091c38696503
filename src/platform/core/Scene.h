#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shamble {

class World;

struct SceneInfo {
  std::string name;
  int index = -1;  // -1 before the first scene is loaded
};

// A scene checked and ready to build. Loading a scene first produces one of these, so a broken
// scene file is refused before the current scene is torn down.
class SceneContent {
 public:
  virtual ~SceneContent() = default;
  virtual void Build(World& world) const = 0;
};

// Produces a scene's content, or null with `error` saying what is wrong.
using SceneBuild = std::function<std::unique_ptr<SceneContent>(std::string& error)>;

// A scene written in code.
class CodeScene final : public SceneContent {
 public:
  explicit CodeScene(std::function<void(World&)> build) : build_(std::move(build)) {}
  void Build(World& world) const override { build_(world); }

 private:
  std::function<void(World&)> build_;
};

SceneBuild CodeSceneLoader(std::function<void(World&)> build);

// The scenes the game knows, by index and by name.
class SceneList {
 public:
  struct Entry {
    std::string name;
    SceneBuild loader;
  };

  // Appends a scene and returns its index.
  int Add(std::string name, SceneBuild loader);
  // Replaces the scene at `index` (index == size() appends).
  void Set(int index, std::string name, SceneBuild loader);
  void Clear() { entries_.clear(); }
  int IndexOf(std::string_view name) const;  // -1 when absent
  const Entry* At(int index) const;
  int size() const { return static_cast<int>(entries_.size()); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace shamble

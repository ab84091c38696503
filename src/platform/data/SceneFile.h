#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"
#include "platform/data/ObjectTree.h"

namespace shamble {

class TemplateLibrary;

// A scene read from a file, checked and ready to build.
class DataScene final : public SceneContent {
 public:
  explicit DataScene(ObjectTree tree) : tree_(std::move(tree)) {}
  void Build(World& world) const override { tree_.Build(world); }

 private:
  ObjectTree tree_;
};

// The scene in `path`, or null with every error line found (none of it is built).
std::unique_ptr<SceneContent> ReadSceneFile(const std::string& path, TemplateLibrary& library,
                                            std::string& error);
// The same for a file's text already read, or its JSON; `file` names it in the error lines.
std::unique_ptr<SceneContent> ReadSceneText(std::string_view text, const std::string& file,
                                            TemplateLibrary& library, std::string& error);
std::unique_ptr<SceneContent> ReadScene(const nlohmann::json& root, const std::string& file,
                                        TemplateLibrary& library, std::string& error);
// A scene list's loader for the file; it reads the file at every load, so an edited scene shows
// the next time it loads. `library` must outlive the loader.
SceneBuild SceneFileLoader(std::string path, TemplateLibrary& library);

}  // namespace shamble

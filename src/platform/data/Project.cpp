/*
 * Loads the project file into a Project and fills the scene list from it. ReadProjectFile goes
 * through the required members in a fixed order and passes the larger ones to their own readers,
 * which report to a shared ReadContext and carry on after a bad entry. The errors are joined at
 * the end, and a single one is enough for no project to be returned, so callers never see a
 * half-read one.
 */
#include "platform/data/Project.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/data/DataFile.h"
#include "platform/data/FieldCodecs.h"
#include "platform/data/ReadContext.h"
#include "platform/data/SceneFile.h"
#include "platform/store/Files.h"

namespace shamble {

namespace {

// Serves both as the list of known members and as the order they are read in. Each one is
// required, and "layers" has to stay ahead of "collision".
constexpr const char* kMembers[] = {"version",   "scenes",      "layers",
                                    "collision", "physicsRate", "pixelsPerUnit"};

void ReadScenes(const nlohmann::json& value, Project& project, ReadContext& context) {
  if (!value.is_array() || value.empty()) {
    context.Error("expected an array of scene names (at least one), got " + Describe(value));
    return;
  }
  for (size_t i = 0; i < value.size(); ++i) {
    ReadContext::Scope at(context, i);
    std::string name;
    if (!ReadString(value[i], name, context)) continue;
    // The name becomes part of a file name in AddProjectScenes, where a slash would lead into
    // another folder.
    if (name.empty() || name.find('/') != std::string::npos) {
      context.Error("\"" + name + "\" is not a scene name");
    } else if (std::find(project.scenes.begin(), project.scenes.end(), name) != project.scenes.end()) {
      context.Error("the scene \"" + name + "\" is listed twice");
    } else {
      project.scenes.push_back(name);
    }
  }
}

// {"0": "Default", "9": "Enemy", ...}: unnamed layers are left out.
void ReadLayers(const nlohmann::json& value, Project& project, ReadContext& context) {
  if (!value.is_object()) {
    context.Error("expected an object of layer numbers and names, got " + Describe(value));
    return;
  }
  for (const auto& [key, name] : value.items()) {
    ReadContext::Scope at(context, key);
    int index = -1;
    for (int i = 0; i < kLayerCount; ++i) {
      // Comparing with the number's own text accepts just one spelling for each layer: "9" is
      // layer 9, while "09", "+9" and "9 " are refused.
      if (key == std::to_string(i)) index = i;
    }
    if (index < 0) {
      context.Error("layers are numbered 0 to 31");
      continue;
    }
    std::string text;
    if (!ReadString(name, text, context)) continue;
    if (text.empty()) {
      context.Error("a layer name cannot be empty");
    } else if (project.layers.IndexOf(text) >= 0) {
      context.Error("the layer name \"" + text + "\" is given twice");
    } else {
      project.layers.names[static_cast<size_t>(index)] = text;
    }
  }
}

// {"Default": ["Default", "Player"], ...}: a pair listed either way round collides.
void ReadCollision(const nlohmann::json& value, Project& project, ReadContext& context) {
  if (!value.is_object()) {
    context.Error("expected an object of layer names and the layers each collides with, got " +
                  Describe(value));
    return;
  }
  for (const auto& [key, others] : value.items()) {
    ReadContext::Scope at(context, key);
    // Looks only at names ReadLayers has stored, so a layer it refused is reported as unknown here
    // too.
    const int layer = project.layers.IndexOf(key);
    if (layer < 0) {
      context.Error("no layer named \"" + key + "\"");
      continue;
    }
    if (!others.is_array()) {
      context.Error("expected an array of layer names, got " + Describe(others));
      continue;
    }
    for (size_t i = 0; i < others.size(); ++i) {
      ReadContext::Scope item(context, i);
      // A value that is not a string becomes -1, so it shares the error for an unknown name.
      const int other =
          others[i].is_string() ? project.layers.IndexOf(others[i].get_ref<const std::string&>()) : -1;
      if (other < 0) {
        context.Error("expected a layer name, got " + Describe(others[i]));
      } else {
        // Pairs are only ever switched on, so listing one twice, or from both sides, does no harm.
        project.collision.Set(layer, other, true);
      }
    }
  }
}

}  // namespace

std::optional<Project> ReadProjectFile(const std::string& path, std::string& error) {
  const nlohmann::json root = ReadDataFile(path, error);
  // `error` is passed on as ReadDataFile left it.
  if (root.is_discarded()) return std::nullopt;
  std::vector<std::string> errors;
  ReadContext context(path, errors);
  // A failed version check ends the reading at once, as the members of a file in another format
  // would only add misleading errors.
  if (!CheckVersion(root, context)) {
    error = JoinErrors(errors);
    return std::nullopt;
  }
  // Needs a pass of its own: the loop below asks only for known members and would not notice a
  // misspelt one.
  for (const auto& [key, member] : root.items()) {
    if (std::find(std::begin(kMembers), std::end(kMembers), key) == std::end(kMembers)) {
      ReadContext::Scope at(context, key);
      context.Error(
          "unknown member; a project has version, scenes, layers, collision, physicsRate and pixelsPerUnit");
    }
  }
  Project project;
  // Layers before the collision lists, which name them.
  for (const char* key : kMembers) {
    const auto member = root.find(key);
    ReadContext::Scope at(context, key);
    // The Scope is already open, so "missing" is reported under the member's own name. "version"
    // has no branch below because CheckVersion has dealt with it.
    if (member == root.end()) {
      context.Error("missing");
      continue;
    }
    const std::string_view name = key;
    if (name == "scenes") {
      ReadScenes(*member, project, context);
    } else if (name == "layers") {
      ReadLayers(*member, project, context);
    } else if (name == "collision") {
      ReadCollision(*member, project, context);
    } else if (name == "physicsRate") {
      // The range is tested only after a successful read, so a value of the wrong type is not
      // reported a second time. Both 1 and 1000 are allowed. An out-of-range rate does get stored,
      // but the error keeps the project from being returned.
      if (ReadInt(*member, project.physicsRate, context) &&
          (project.physicsRate < 1 || project.physicsRate > 1000)) {
        context.Error("expected a rate from 1 to 1000 ticks a second, got " + Describe(*member));
      }
    } else if (name == "pixelsPerUnit") {
      // Zero is refused along with negative numbers.
      if (ReadFloat(*member, project.pixelsPerUnit, context) && project.pixelsPerUnit <= 0.0f) {
        context.Error("expected a positive number, got " + Describe(*member));
      }
    }
  }
  if (!errors.empty()) {
    error = JoinErrors(errors);
    return std::nullopt;
  }
  return project;
}

void AddProjectScenes(SceneList& list, const Project& project, const std::string& sceneFolder,
                      TemplateLibrary& library) {
  // Without this, a second call would add the scenes again behind the old ones.
  list.Clear();
  for (const std::string& name : project.scenes) {
    list.Add(name, SceneFileLoader(JoinPath(sceneFolder, name + ".json"), library));
  }
}

}  // namespace shamble

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Layers.h"

namespace shamble {

class SceneList;
class TemplateLibrary;

// data/project.json: the scene list, the layers, which layers collide, the physics rate and
// the size of a world unit on screen.
struct Project {
  std::vector<std::string> scenes;  // index order
  LayerNames layers;
  CollisionMatrix collision;
  int physicsRate = 50;       // ticks per second
  float pixelsPerUnit = 100;  // of the reference screen
};

// The project in `path`, or nothing with every error line found.
std::optional<Project> ReadProjectFile(const std::string& path, std::string& error);

// Replaces the list with the project's scenes, in order: scene "Name" reads <sceneFolder>/Name.json.
void AddProjectScenes(SceneList& list, const Project& project, const std::string& sceneFolder,
                      TemplateLibrary& library);

}  // namespace shamble

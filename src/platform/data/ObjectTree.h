#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Field.h"

namespace shamble {

class ComponentType;
class GameObject;
class World;

struct ComponentSpec {
  const ComponentType* type = nullptr;
  bool enabled = true;
  std::vector<std::unique_ptr<FieldValue>> fields;
};

struct ObjectSpec {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vector3 position{};
  float rotation = 0.0f;  // degrees about z
  Vector3 scale{1.0f, 1.0f, 1.0f};
  int parent = -1;  // index in the tree; -1 for a root
  std::vector<ComponentSpec> components;
};

// The objects of a scene or template file as read and checked, in file order (each object
// before its children). Built as many times as needed; each build is one instance whose
// references point among its own objects.
class ObjectTree {
 public:
  std::vector<ObjectSpec> objects;

  // The one object a path names ("Door/Leaf", starting at a root object), or -1 with `error`.
  // With `root` set, the path starts at that object instead, whose name there is `rootName`
  // (a template's own references, inside an instance that has a name of its own).
  int FindPath(std::string_view path, std::string& error, int root = -1,
               std::string_view rootName = {}) const;
  // Creates every object, then every component, then sets the fields; returns the first root.
  // Runs inside the world's build batch, so no component hears OnCreate before all stand.
  GameObject* Build(World& world) const;

 private:
  void IndexChildren() const;

  // Each object's children by index (a root's under slot 0, object i's under i + 1), kept up to
  // date as objects are appended, so a path costs what its objects' children do, not the file.
  mutable std::vector<std::vector<int>> children_;
  mutable size_t indexed_ = 0;
};

}  // namespace shamble

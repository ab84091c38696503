#include "platform/data/ObjectTree.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/data/ComponentType.h"

namespace shamble {

// A negative object index is the null reference and gives nullptr; a negative component index
// means the object itself. Other indices must come from the tree that this instance was built
// from.
Object* Instance::Resolve(const ObjectLink& link) const {
  if (link.object < 0) return nullptr;
  const auto object = static_cast<size_t>(link.object);
  if (link.component < 0) return objects[object];
  return components[object][static_cast<size_t>(link.component)];
}

void ObjectTree::IndexChildren() const {
  // Objects are only ever appended while a file is read; a tree emptied by a move starts over.
  if (indexed_ > objects.size()) {
    children_.clear();
    indexed_ = 0;
  }
  children_.resize(objects.size() + 1);
  for (; indexed_ < objects.size(); ++indexed_) {
    children_[static_cast<size_t>(objects[indexed_].parent + 1)].push_back(static_cast<int>(indexed_));
  }
}

int ObjectTree::FindPath(std::string_view path, std::string& error, int root,
                         std::string_view rootName) const {
  IndexChildren();
  // Every object matching the path so far, in file order; a path that names several objects is
  // refused, since which one a file meant cannot be told.
  std::vector<int> matches{-1};
  size_t start = 0;
  if (root >= 0) {
    const size_t slash = path.find('/');
    matches.clear();
    if (path.substr(0, slash) == rootName) matches.push_back(root);
    start = slash == std::string_view::npos ? path.npos : slash + 1;
  }
  while (start != path.npos && !matches.empty()) {
    const size_t slash = path.find('/', start);
    const std::string_view part =
        path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    std::vector<int> next;
    for (int parent : matches) {
      for (int child : children_[static_cast<size_t>(parent + 1)]) {
        if (objects[static_cast<size_t>(child)].name == part) next.push_back(child);
      }
    }
    std::sort(next.begin(), next.end());
    matches = std::move(next);
    start = slash == std::string_view::npos ? path.npos : slash + 1;
  }
  if (matches.size() == 1) return matches[0];
  error = matches.empty() ? "no object \"" + std::string(path) + "\" in this file"
                          : "\"" + std::string(path) + "\" names " + std::to_string(matches.size()) +
                                " objects in this file";
  return -1;
}

GameObject* ObjectTree::Build(World& world) const {
  Instance instance;
  instance.objects.reserve(objects.size());
  instance.components.resize(objects.size());
  for (const ObjectSpec& node : objects) {
    // Parents stand before their children in the tree, so the parent's object has already been
    // created.
    Transform* parent =
        node.parent >= 0 ? &instance.objects[static_cast<size_t>(node.parent)]->transform() : nullptr;
    GameObject& object = world.CreateObject(node.name, parent);
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    object.transform().SetLocalPosition(node.position);
    object.transform().SetLocalRotation(Quaternion::EulerZ(node.rotation));
    object.transform().SetLocalScale(node.scale);
    instance.objects.push_back(&object);
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    for (const ComponentSpec& node : objects[i].components) {
      Component& component = node.type->CreateOn(*instance.objects[i]);
      component.SetEnabled(node.enabled);
      // Pushed in the order of the specs, so that component k here is component k of the tree, as
      // links and the field loop below expect.
      instance.components[i].push_back(&component);
    }
  }
  // References may point forwards in the file, so fields are set once everything exists.
  for (size_t i = 0; i < objects.size(); ++i) {
    for (size_t k = 0; k < objects[i].components.size(); ++k) {
      for (const auto& field : objects[i].components[k].fields)
        field->Apply(*instance.components[i][k], instance);
    }
  }
  // Deactivated last: nothing is created yet, so this only marks the objects.
  for (size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i].active) instance.objects[i]->SetActive(false);
  }
  // A tree without objects gives nullptr.
  return instance.objects.empty() ? nullptr : instance.objects.front();
}

}  // namespace shamble

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace shamble {

class World;

// An entity of a scene: name, tag, layer, an own active flag, a transform and the components
// it owns. Objects are made and removed only through their World.
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Counts every layer change in the program, so an index by layer knows when to look again.
  static uint64_t LayerChanges() { return layerChanges_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }

  bool ownActive() const { return ownActive_; }
  bool activeInTree() const { return activeInTree_; }
  // Activating or deactivating calls OnEnable / OnDisable on the components whose state changes,
  // in this object and below it.
  void SetActive(bool active);
  // Destroyed and waiting for the end of the frame: no more ticks or contacts.
  bool IsDestroying() const { return destroying_; }

  // Adds a component; outside a scene load or instantiation it gets OnCreate (and OnEnable when
  // active) before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), HooksOf<T>());
    return ref;
  }

  template <class T>
  T* Get() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->removed_) return typed;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->removed_) found.push_back(typed);
    }
    return found;
  }

  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* FindInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInTree_) return nullptr;
    if (T* own = Get<T>()) return own;
    for (Transform* child : transform_.children()) {
      if (T* found = child->gameObject().FindInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  T* FindInParents() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* found = t->gameObject().Get<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component, uint32_t hooks);
  void RefreshActiveInHierarchy();

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline uint64_t layerChanges_ = 0;
  bool ownActive_ = true;
  bool activeInTree_ = true;
  bool destroying_ = false;
  bool persistent_ = false;  // survives scene loads
  bool reaped_ = false;      // its farewell calls are done; deleted in this destruction round
  uint32_t objectSlot_ = 0;  // its place in the world's objects and in its tag's list
  uint32_t tagSlot_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::Get() const {
  return owner_->Get<T>();
}

}  // namespace shamble

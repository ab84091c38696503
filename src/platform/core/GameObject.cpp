/*
 * Setters ignore unchanged values, so the World is told only of real changes to tags and running
 * state. SetActive alters the object's own flag. RefreshActiveInHierarchy combines that flag with
 * the parent's tree state and recurses down the children, stopping where the result stays the
 * same.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

namespace shamble {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  // Retag runs once tag_ holds the new value, so the old one is saved for it here.
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  world_->Retag(*this, old);
}

void GameObject::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  ++layerChanges_;
}

void GameObject::SetActive(bool active) {
  if (ownActive_ == active) return;
  ownActive_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now = ownActive_ && (!parent || parent->gameObject().activeInTree_);
  if (now == activeInTree_) return;
  // Stored before the loops because each child reads its parent's activeInTree_ when it refreshes.
  activeInTree_ = now;
  for (size_t i = 0; i < components_.size(); ++i) world_->UpdateRunning(components_[i].get());
  for (size_t i = 0; i < transform_.children().size(); ++i) {
    transform_.children()[i]->gameObject().RefreshActiveInHierarchy();
  }
}

void GameObject::Attach(std::unique_ptr<Component> component, uint32_t hooks) {
  Component* c = component.get();
  c->owner_ = this;
  c->hooks_ = hooks;
  components_.push_back(std::move(component));
  world_->Register(c);
}

}  // namespace shamble

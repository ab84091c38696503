/*
 * Keeps placements local to the parent and derives world values by recursing up the parent chain,
 * so nothing cached can go stale. World setters convert through the parent's inverse and end in
 * the local setters, which store the value and bump the move stamps of the whole subtree.
 * SetParent relinks both sides of the tree and recomputes the local values when the world
 * placement is to be kept.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace shamble {

namespace {

Vector3 SafeDivide(Vector3 v, Vector3 s) {
  // An axis scaled to zero cannot be inverted; it yields 0 instead of an infinity or NaN.
  auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

void Transform::MarkMoved() {
  // Children move with their parent, so their stamps change too. Only a difference matters, not
  // its size: SetPositionAndRotation adds 2.
  ++moveStamp_;
  for (Transform* child : children_) child->MarkMoved();
}

void Transform::SetLocalPosition(Vector3 position) {
  localPosition_ = position;
  MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  localRotation_ = rotation.Normalized();
  MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
  localScale_ = scale;
  MarkMoved();
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then translate: local (1,0,0) with scale 2, a 90 degree turn and position
  // (10,0,0) becomes (2,0,0), (0,2,0), then (10,2,0). InverseTransformPoint undoes these steps in
  // reverse order.
  Vector3 p = rotation().Rotate(Vector3::Scale(lossyScale(), local));
  return position() + p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 d = rotation().Inverse().Rotate(world - position());
  return SafeDivide(d, lossyScale());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

bool Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return true;
  // A cycle would make the recursive world getters and MarkMoved run without end.
  if (parent && parent->IsChildOf(*this)) return false;
  // Read before relinking, since these values are composed through the old parent.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    SetRotation(worldRotation);
    SetPosition(worldPosition);
  }
  MarkMoved();
  owner_->RefreshActiveInHierarchy();
  return true;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      // The first child with a matching name is taken for good; a later sibling of the same name
      // is not tried if the rest of the path fails. An empty path returns this transform.
      if (child->owner_->name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

}  // namespace shamble

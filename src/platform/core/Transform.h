#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace shamble {

class GameObject;

// An object's placement: local position, rotation and scale under its parent, and its children.
// World values are composed from the parent chain on demand.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalScale(Vector3 scale);

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  // The heading in degrees about z, in [0, 360).
  float eulerZ() const { return rotation().EulerZ(); }
  float localEulerZ() const { return localRotation_.EulerZ(); }
  void SetEulerZ(float degrees) { SetRotation(Quaternion::EulerZ(degrees)); }
  void SetLocalEulerZ(float degrees) { SetLocalRotation(Quaternion::EulerZ(degrees)); }
  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  void RotateZ(float degrees) { SetLocalRotation(localRotation_ * Quaternion::EulerZ(degrees)); }

  // The local axes in world space: right is the heading (+x), up is +y.
  Vector3 right() const { return rotation().Rotate({1, 0, 0}); }
  Vector3 up() const { return rotation().Rotate({0, 1, 0}); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  // Keeps the world placement unless `keepWorld` is false. A parent that is this transform or one
  // of its descendants is refused.
  bool SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  Transform* root();
  // A descendant by name or by a path of names ("Door/Leaf").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  // Bumped whenever game code moves this transform or an ancestor, so the physics can tell
  // which bodies to push.
  uint32_t moveStamp() const { return moveStamp_; }

 private:
  friend class World;
  void MarkMoved();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
  uint32_t moveStamp_ = 0;
};

}  // namespace shamble

#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;

namespace shamble {

class TypeRegistry;

class PhysicsWorld;

// A shape of its object in the physics. It takes part in contacts and rays only while enabled
// on an active object; the object's Body carries it, or, without one, a body that follows the
// transform.
class Collider : public Component {
 public:
  ~Collider() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // In the object's local units, before its scale.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  // A trigger reports overlaps and is passed through; it can change at any time.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  float density() const { return density_; }
  void SetDensity(float density);

  // Whether a world point lies inside (false while the collider takes no part).
  bool OverlapPoint(Vector2 point) const;

 protected:
  // Rebuilds the shapes after a change of size or form.
  void Rebuild();
  // For AddShapes: one Box2D shape of this collider.
  void AddShape(b2Body& body, const b2FixtureDef& def, const b2Shape& shape);

 private:
  friend void RegisterPhysicsTypes(TypeRegistry& registry);  // scene files set the settings
  friend class PhysicsWorld;
  // Makes the shapes on `body`, scaled by the object's scale, offset included.
  virtual void AddShapes(b2Body& body, const b2FixtureDef& def, Vector2 scale) = 0;
  void Detach();

  Vector2 offset_{};
  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  float density_ = 1.0f;

  PhysicsWorld* physics_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
};

}  // namespace shamble

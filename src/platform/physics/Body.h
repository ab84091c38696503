#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace shamble {

class TypeRegistry;

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
// Forces in world axes, or in the object's own (turning with it).
enum class ForceSpace { World, Local };

// A 2D rigid body for its object's colliders. Settings may be made before or after the body
// exists (it exists while the component is enabled on an active object).
class Body : public Component {
 public:
  ~Body() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  BodyType type() const { return type_; }
  void SetType(BodyType type);
  float mass() const { return mass_; }
  void SetMass(float mass);
  float linearDamping() const { return linearDamping_; }
  void SetLinearDamping(float damping);
  float angularDamping() const { return angularDamping_; }
  void SetAngularDamping(float damping);
  // 0 by default: the game is seen from above.
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // For objects that game code moves by setting their position (projectiles, carried things):
  // the body is dynamic, never sleeps, has no velocity of its own and takes its pose from the
  // transform before every step, so it keeps meeting walls and dynamic bodies.
  bool movedByPosition() const { return movedByPosition_; }
  void SetMovedByPosition(bool moved);

  // Adds to the force of the next physics step (continuous force: summed over every call until
  // that step, applied for the whole step, then cleared). Wakes the body.
  void AddForce(Vector2 force, ForceSpace space = ForceSpace::World);
  void AddTorque(float torque);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

 private:
  friend void RegisterPhysicsTypes(TypeRegistry& registry);  // scene files set the settings
  friend class PhysicsWorld;
  void Detach();
  void ApplySettings();

  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1.0f;
  float linearDamping_ = 0.0f;
  float angularDamping_ = 0.05f;
  float gravityScale_ = 0.0f;
  bool freezeRotation_ = false;
  bool movedByPosition_ = false;
  Vector2 velocity_{};
  float angularVelocity_ = 0.0f;

  PhysicsWorld* physics_ = nullptr;
  b2Body* body_ = nullptr;
};

}  // namespace shamble

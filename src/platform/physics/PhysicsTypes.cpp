/*
 * Lists for the type registry which scene file keys belong to which private members of Body and
 * the three collider types. The fields are given as member pointers, so values reach them without
 * passing through the setters.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/data/FieldCodecs.h"
#include "platform/data/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"

namespace shamble {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  // A lambda here shares this function's access to the colliders' settings.
  auto colliderFields = [](auto builder) {
    // The pointers name members of the base class, so one list serves all three colliders; the
    // builder's type stays open to fit each registration.
    builder.Field("offset", &Collider::offset_, WorldVector2Codec{})
        .Field("isTrigger", &Collider::isTrigger_)
        .Field("friction", &Collider::friction_)
        .Field("bounciness", &Collider::bounciness_)
        .Field("density", &Collider::density_);
  };
  // The velocities are not listed, so a body starts with the zeros from its class.
  registry.Add<Body>("Body")
      .Enum(
          "bodyType", &Body::type_,
          {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}})
      .Field("mass", &Body::mass_)
      .Field("linearDamping", &Body::linearDamping_)
      .Field("angularDamping", &Body::angularDamping_)
      .Field("gravityScale", &Body::gravityScale_)
      .Field("freezeRotation", &Body::freezeRotation_)
      .Field("movedByPosition", &Body::movedByPosition_);
  // The type's own field is added first, then the builder goes on to receive the shared ones.
  colliderFields(
      registry.Add<BoxCollider>("BoxCollider").Field("size", &BoxCollider::size_, WorldVector2Codec{}));
  colliderFields(registry.Add<CircleCollider>("CircleCollider")
                     .Field("radius", &CircleCollider::radius_, WorldLengthCodec{}));
  colliderFields(registry.Add<PolygonCollider>("PolygonCollider")
                     .Field("points", &PolygonCollider::points_, VectorCodec<Vector2, WorldVector2Codec>{}));
}

}  // namespace shamble

#pragma once

#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace shamble {

class World;

// A blast: once, when it starts, it damages and pushes every enemy within its radius with a
// linear fall-off, and lowers the player's maximum health within a tenth of that radius. Its
// look, sound and removal belong to its template.
class Explosion : public Component {
 public:
  float damage = 0.0f;          // at the centre
  float explosionRange = 0.0f;  // for enemies; the player's radius is a tenth of it
  float repulsion = 0.0f;       // push at the centre

  // At the start, not at creation: the creator copies the three values in after instantiating.
  void OnStart() override;

  // Instantiates `blast` at `at` turned by `rotation` and copies the three values in; what
  // detonates projectiles and mines. A missing template or one without an Explosion is an error
  // line naming `owner` and `field`; false then.
  static bool Detonate(World& world, const TemplateRef& blast, Vector3 at, Quaternion rotation, float damage,
                       float explosionRange, float repulsion, const std::string& owner);
};

}  // namespace shamble

#pragma once

#include "platform/core/Component.h"

namespace shamble {

// An ejected shell casing: thrown sideways with a spin, at rest after a randomised flight time,
// gone after its lifetime. Its object carries a Body and a BoxCollider.
class Case : public Component {
 public:
  float lifetime = 0.0f;
  float flytime = 0.0f;  // the template's base; at the start raised by up to itself, then counts down
  float speed = 0.0f;    // ejection force along the casing's heading

  // At its start rather than at creation: the body exists only once the object is enabled, and
  // the weapon adjusts the casing right after making it.
  void OnStart() override;
  void Tick() override;
};

}  // namespace shamble

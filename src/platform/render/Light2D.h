#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace shamble {

enum class LightKind {
  Global,  // the scene's ambient level: lights everything by its colour times its intensity
  Point,   // a disc of light around the object
  Cone,    // a spot light along the object's +x (its heading), like a flashlight
};

// A 2D light. Once a scene has any active light, lit sprites show only as much as the lights
// give them (the Global lights' sum everywhere, plus the point and cone lights around them);
// a scene without lights is drawn at full brightness. Switched with the component's enabled
// flag. Plain data: the renderer reads it.
class Light2D : public Component {
 public:
  LightKind kind = LightKind::Point;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 5.0f;        // outer radius in world units: no light beyond it
  float innerRadius = 0.0f;  // full intensity inside it, fading to nothing at the range
  float innerAngle = 30.0f;  // cone: full width in degrees lit at full intensity
  float outerAngle = 50.0f;  // cone: full width in degrees beyond which nothing is lit

  // The light's colour times its intensity (alpha ignored).
  Color Radiance() const { return {color.r * intensity, color.g * intensity, color.b * intensity, 1.0f}; }
};

}  // namespace shamble

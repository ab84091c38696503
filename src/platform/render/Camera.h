#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Matrix4.h"

namespace shamble {

class World;
class TypeRegistry;

enum class Projection { Perspective, Orthographic };

// A rectangle in pixels from the bottom-left corner of the screen.
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// A view of the scene. The camera looks along its own +z with +x to the right of the screen and
// +y up; a 2D scene lies in the plane z = 0 and the camera stands at negative z. The viewport is
// a part of the screen in fractions from the bottom-left corner, so a minimap can draw in a
// corner. Plain data: the renderer reads it, the game sets it.
class Camera : public Component {
 public:
  Projection projection = Projection::Perspective;
  // Both measure the view's narrower side: its height on a landscape screen, its width on a
  // portrait one, so a phone held upright sees as far sideways as one held across sees up.
  float fieldOfView = 60.0f;      // degrees (perspective)
  float orthographicSize = 5.0f;  // half that side in world units (orthographic)
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Vector2 viewportPosition{0.0f, 0.0f};
  Vector2 viewportSize{1.0f, 1.0f};
  float depth = 0.0f;  // cameras draw in increasing depth
  bool clear = true;   // fill the viewport with the background before drawing
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
  bool isMain = false;

  bool orthographic() const { return projection == Projection::Orthographic; }
  void SetOrthographic(bool orthographic) {
    projection = orthographic ? Projection::Orthographic : Projection::Perspective;
  }

  // The first active, enabled camera marked main; null when the scene has none.
  static Camera* Main(const World& world);

  PixelRect PixelViewport(Vector2 screenSize) const;
  float Aspect(Vector2 screenSize) const;
  // World to view space (GL's: looking along -z); the view's x stays the world's x.
  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix(float aspect) const;
  Matrix4 ViewProjection(Vector2 screenSize) const {
    return ProjectionMatrix(Aspect(screenSize)) * ViewMatrix();
  }

  // Screen pixels (from the bottom-left) and a distance in front of the camera, along its view
  // axis, to a world point; and back (the result's z is that distance).
  Vector3 ScreenToWorld(Vector3 screen, Vector2 screenSize) const;
  Vector3 WorldToScreen(Vector3 world, Vector2 screenSize) const;
  // The same on the screen the input reports (Input::ScreenWidth/Height).
  Vector3 ScreenToWorld(Vector3 screen) const;
  Vector3 WorldToScreen(Vector3 world) const;

 private:
  // Half the view's width and height at distance 1 (perspective) or in all (orthographic).
  Vector2 HalfExtents(float aspect) const;
};

// Where the mouse points on the plane z = 0, through the world's main camera; nothing without
// one. The engine's pointer source, so colliders hear that the pointer is over them.
std::optional<Vector2> PointerOnPlane(const World& world);

}  // namespace shamble

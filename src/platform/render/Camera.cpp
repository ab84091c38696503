#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace shamble {

namespace {

Vector2 InputScreen() {
  return {static_cast<float>(Input::ScreenWidth()), static_cast<float>(Input::ScreenHeight())};
}

}  // namespace

Camera* Camera::Main(const World& world) {
  for (Camera* camera : world.FindAll<Camera>()) {
    if (camera->isMain) return camera;
  }
  return nullptr;
}

PixelRect Camera::PixelViewport(Vector2 screenSize) const {
  return {viewportPosition.x * screenSize.x, viewportPosition.y * screenSize.y, viewportSize.x * screenSize.x,
          viewportSize.y * screenSize.y};
}

float Camera::Aspect(Vector2 screenSize) const {
  const PixelRect rect = PixelViewport(screenSize);
  return rect.height > 0.0f ? rect.width / rect.height : 1.0f;
}

Vector2 Camera::HalfExtents(float aspect) const {
  const float halfNarrow = orthographic() ? orthographicSize : std::tan(fieldOfView * kDegToRad * 0.5f);
  if (aspect < 1.0f) return {halfNarrow, halfNarrow / aspect};
  return {halfNarrow * aspect, halfNarrow};
}

Matrix4 Camera::ViewMatrix() const {
  // The camera's own frame looks along +z; GL's view space looks along -z with the same x and y,
  // so the inverse placement is followed by a flip of z alone. Flipping x instead (a plain
  // right-handed look-at from -z) would mirror the picture.
  const Transform& t = transform();
  const Matrix4 inverseRotation = Matrix4::Rotation(t.rotation().Inverse());
  const Matrix4 flipZ = Matrix4::Scale({1.0f, 1.0f, -1.0f});
  return flipZ * inverseRotation * Matrix4::Translation(-t.position());
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
  // The matrices take the height; on a portrait screen it is the longer side.
  const float halfHeight = HalfExtents(aspect).y;
  if (orthographic()) return Matrix4::Orthographic(halfHeight, aspect, nearClip, farClip);
  return Matrix4::Perspective(2.0f * std::atan(halfHeight) * kRadToDeg, aspect, nearClip, farClip);
}

Vector3 Camera::ScreenToWorld(Vector3 screen, Vector2 screenSize) const {
  const PixelRect rect = PixelViewport(screenSize);
  if (rect.width <= 0.0f || rect.height <= 0.0f) return transform().position();
  const float ndcX = 2.0f * (screen.x - rect.x) / rect.width - 1.0f;
  const float ndcY = 2.0f * (screen.y - rect.y) / rect.height - 1.0f;
  const Vector2 half = HalfExtents(rect.width / rect.height);
  const float spread = orthographic() ? 1.0f : screen.z;
  const Vector3 local{ndcX * half.x * spread, ndcY * half.y * spread, screen.z};
  const Transform& t = transform();
  return t.position() + t.rotation().Rotate(local);
}

Vector3 Camera::WorldToScreen(Vector3 world, Vector2 screenSize) const {
  const PixelRect rect = PixelViewport(screenSize);
  const Transform& t = transform();
  const Vector3 local = t.rotation().Inverse().Rotate(world - t.position());
  if (rect.width <= 0.0f || rect.height <= 0.0f) return {rect.x, rect.y, local.z};
  const Vector2 half = HalfExtents(rect.width / rect.height);
  // A point level with a perspective camera has no place on the screen; it goes to the centre.
  const float spread = orthographic() ? 1.0f : (std::fabs(local.z) > 1e-6f ? local.z : 0.0f);
  const float ndcX = spread != 0.0f ? local.x / (half.x * spread) : 0.0f;
  const float ndcY = spread != 0.0f ? local.y / (half.y * spread) : 0.0f;
  return {rect.x + (ndcX + 1.0f) * 0.5f * rect.width, rect.y + (ndcY + 1.0f) * 0.5f * rect.height, local.z};
}

std::optional<Vector2> PointerOnPlane(const World& world) {
  const Camera* camera = Camera::Main(world);
  if (!camera) return std::nullopt;
  const Vector2 mouse = Input::MousePosition();
  return camera->ScreenToWorld({mouse.x, mouse.y, -camera->transform().position().z}).XY();
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const { return ScreenToWorld(screen, InputScreen()); }
Vector3 Camera::WorldToScreen(Vector3 world) const { return WorldToScreen(world, InputScreen()); }

}  // namespace shamble

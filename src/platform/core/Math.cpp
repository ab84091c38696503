/*
 * Builds, combines and applies the rotations declared in the header, and wraps angles. AngleAxis
 * is the base for every constructed rotation, and FromEuler multiplies three of them. EulerZ goes
 * the other way: it rotates the x axis and measures where it lands.
 */
#include "platform/core/Math.h"

namespace shamble {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::FromEuler(Vector3 degrees) {
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::Rotate(Vector3 v) const {
  Vector3 q{x, y, z};
  // Shortcut for q * v * inverse(q), valid only for a unit quaternion. For 90 degrees about z, (1,
  // 0, 0) gives t = (0, 1.414, 0) and the result (0, 1, 0).
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

Quaternion Quaternion::Normalized() const {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len < 1e-12f) return Identity();
  return {x / len, y / len, z / len, w / len};
}

float Quaternion::EulerZ() const {
  Vector3 right = Rotate({1.0f, 0.0f, 0.0f});
  return NormalizeDegrees(std::atan2(right.y, right.x) * kRadToDeg);
}

float NormalizeDegrees(float degrees) {
  if (!std::isfinite(degrees)) return 0.0f;
  float r = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input: -450 leaves -90, which becomes 270 here.
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f || r == 0.0f) r = 0.0f;  // -1e-9 + 360 rounds to 360; -0 reads as 0
  return r;
}

}  // namespace shamble

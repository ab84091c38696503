/*
 * Small value types for vectors, rotations and colours, with the scalar helpers that go with them.
 * Angles are in degrees at every function that takes or returns one, and the conversion to radians
 * happens inside the quaternion code. A rotation is built by AngleAxis, EulerZ or FromEuler,
 * combined with operator* and applied to a vector with Rotate. Those steps expect unit
 * quaternions, and Normalized brings a drifted one back to unit length.
 */
#pragma once

#include <cmath>

namespace shamble {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact comparison of the components with no tolerance, so two results computed by different
  // routes can differ in the last bit and compare unequal.
  constexpr bool operator==(const Vector2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Skips the square root, which is enough for comparing distances as long as the limit is squared
  // too.
  constexpr float SqrLength() const { return x * x + y * y; }
  // A vector too short to have a direction normalises to zero rather than to NaN.
  Vector2 Normalized() const {
    float len = Length();
    return len > 1e-5f ? Vector2{x / len, y / len} : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
  // Implicit in this direction only, with z set to 0. Going back drops z, so it has to be asked
  // for with XY().
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: 2D code passes planar points freely

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;

  constexpr Vector2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vector3 Normalized() const {
    float len = Length();
    // The same cutoff as in Vector2. AngleAxis passes its axis through here, so callers may give
    // an axis of any length above 1e-5.
    return len > 1e-5f ? Vector3{x / len, y / len, z / len} : Vector3{};
  }
  // Multiplies component by component, unlike Dot and Cross: (1, 2, 3) and (2, 2, 2) give (2, 4,
  // 6).
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
  // The order of the arguments matters: x cross y is +z, and y cross x is -z.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Rotations are quaternions so parents and children compose exactly; 2D code turns about z
// and reads the angle back with EulerZ().
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  // Identity() returns a default-made value, so it relies on w starting at 1 and the rest at 0.
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // With an argument EulerZ builds a rotation, without one it reads the angle back. The reading is
  // wrapped, so EulerZ(-90).EulerZ() comes out near 270.
  static Quaternion EulerZ(float degrees) { return AngleAxis(degrees, {0.0f, 0.0f, 1.0f}); }
  static Quaternion FromEuler(Vector3 degrees);  // applied z, then x, then y

  // In a * b the right-hand rotation is applied first, so a child's world rotation is parent *
  // local.
  Quaternion operator*(const Quaternion& o) const;
  Vector3 Rotate(Vector3 v) const;
  // This is the conjugate, which equals the inverse only at unit length.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;
  // The angle about z in [0, 360) for a rotation about z; for a tilted rotation, the angle of
  // the rotated x axis in the plane.
  float EulerZ() const;
  // Compares components, not rotations: q and -q turn a vector the same way but are unequal here.
  bool operator==(const Quaternion&) const = default;
};

// Wraps an angle into [0, 360), with -0 and values that round up to 360 read as 0.
float NormalizeDegrees(float degrees);

// The default is opaque white. Channels are stored as given, with no clamping to [0, 1].
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  constexpr bool operator==(const Color&) const = default;
};

// Both comparisons are false for NaN, so a NaN passes through unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t is clamped, so this never extrapolates: Lerp(10, 20, 1.5) gives 20.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

}  // namespace shamble

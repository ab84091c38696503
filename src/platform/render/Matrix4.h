#pragma once

#include "platform/core/Math.h"

namespace shamble {

// A 4x4 matrix in column-major order, as GL's uniforms take it: m[column * 4 + row].
struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 Identity() { return {}; }
  static Matrix4 Translation(Vector3 t);
  static Matrix4 Rotation(Quaternion q);
  static Matrix4 Scale(Vector3 s);
  static Matrix4 TRS(Vector3 t, Quaternion r, Vector3 s);
  // GL's clip conventions (x, y, z in -1..1 after the divide), for a view space looking along -z.
  static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip);
  static Matrix4 Orthographic(float halfHeight, float aspect, float nearClip, float farClip);

  float& At(int row, int column) { return m[column * 4 + row]; }
  float At(int row, int column) const { return m[column * 4 + row]; }
  Matrix4 operator*(const Matrix4& o) const;
  // The point with w = 1, divided by the resulting w.
  Vector3 TransformPoint(Vector3 p) const;
  // The point with w = 1, without the divide: for clip space.
  void TransformHomogeneous(Vector3 p, float out[4]) const;
};

}  // namespace shamble

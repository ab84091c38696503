/*
 * Builds and applies 4x4 transforms for column vectors, with translation in the fourth column. In
 * a product the right-hand factor acts on the point first. The builders write only the cells they
 * change, so they depend on a new matrix being the identity.
 */
#include "platform/render/Matrix4.h"

#include <cmath>

namespace shamble {

Matrix4 Matrix4::Translation(Vector3 t) {
  Matrix4 r;
  r.At(0, 3) = t.x;
  r.At(1, 3) = t.y;
  r.At(2, 3) = t.z;
  return r;
}

Matrix4 Matrix4::Rotation(Quaternion q) {
  Matrix4 r;
  // A rotation's columns are the turned unit axes.
  const Vector3 axes[3] = {q.Rotate({1, 0, 0}), q.Rotate({0, 1, 0}), q.Rotate({0, 0, 1})};
  for (int c = 0; c < 3; ++c) {
    r.At(0, c) = axes[c].x;
    r.At(1, c) = axes[c].y;
    r.At(2, c) = axes[c].z;
  }
  return r;
}

Matrix4 Matrix4::Scale(Vector3 s) {
  Matrix4 r;
  r.At(0, 0) = s.x;
  r.At(1, 1) = s.y;
  r.At(2, 2) = s.z;
  return r;
}

Matrix4 Matrix4::TRS(Vector3 t, Quaternion q, Vector3 s) { return Translation(t) * Rotation(q) * Scale(s); }

Matrix4 Matrix4::Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip) {
  const float f = 1.0f / std::tan(verticalFovDegrees * kDegToRad * 0.5f);
  Matrix4 r;
  r.At(0, 0) = f / aspect;
  r.At(1, 1) = f;
  // Maps depth to -1..1 after the divide by w: with near 1 and far 3, z = -1 gives -1 / 1 and z =
  // -3 gives 3 / 3.
  r.At(2, 2) = (farClip + nearClip) / (nearClip - farClip);
  r.At(2, 3) = 2.0f * farClip * nearClip / (nearClip - farClip);
  r.At(3, 2) = -1.0f;
  // Clears the identity's 1, leaving w equal to -z.
  r.At(3, 3) = 0.0f;
  return r;
}

Matrix4 Matrix4::Orthographic(float halfHeight, float aspect, float nearClip, float farClip) {
  Matrix4 r;
  r.At(0, 0) = 1.0f / (halfHeight * aspect);
  r.At(1, 1) = 1.0f / halfHeight;
  r.At(2, 2) = -2.0f / (farClip - nearClip);
  r.At(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
  return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, col);
      r.At(row, col) = sum;
    }
  }
  return r;
}

void Matrix4::TransformHomogeneous(Vector3 p, float out[4]) const {
  for (int row = 0; row < 4; ++row)
    out[row] = At(row, 0) * p.x + At(row, 1) * p.y + At(row, 2) * p.z + At(row, 3);
}

Vector3 Matrix4::TransformPoint(Vector3 p) const {
  float h[4];
  TransformHomogeneous(p, h);
  // A w of zero has no finite point; dividing by 1 keeps infinities out of the result.
  const float w = h[3] != 0.0f ? h[3] : 1.0f;
  return {h[0] / w, h[1] / w, h[2] / w};
}

}  // namespace shamble

#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace shamble {

// One corner of a quad as the GPU takes it: world position, texture coordinates, tint.
struct DrawVertex {
  float x, y, z;
  float u, v;
  uint8_t r, g, b, a;
};

// How a quad meets what is drawn before it: covering it by its opacity, or adding its light
// (particles that glow).
enum class BlendMode : uint8_t { Alpha, Additive };

// Quads that share a texture and a blend and lie next to each other in drawing order: one draw
// call.
struct DrawBatch {
  int texture = -1;
  BlendMode blend = BlendMode::Alpha;
  uint32_t firstQuad = 0;
  uint32_t quadCount = 0;
};

// Texture coordinates of a quad: (u0, v0) at its top-left corner, (u1, v1) at its bottom-right.
struct UvRect {
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 1.0f;
  float v1 = 1.0f;
};

// The quads of a frame in drawing order, cut into batches. Quads are sorted by order, then the
// farther (larger z) first, then as they were added, so the quads of one text stay together.
class DrawList {
 public:
  void Clear();
  // Corners bottom-left, bottom-right, top-right, top-left.
  void AddQuad(const Vector3 corners[4], UvRect uv, Color color, int texture, int32_t order, float z,
               BlendMode blend = BlendMode::Alpha);
  // Sorts and batches; after it the vertices (4 per quad) and batches can be read.
  void Finish();

  size_t quadCount() const { return quads_.size(); }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<DrawBatch>& batches() const { return batches_; }

 private:
  struct Quad {
    DrawVertex corners[4];
    int texture;
    int32_t order;
    float z;
    BlendMode blend;
  };
  std::vector<Quad> quads_;
  std::vector<uint32_t> sorted_;
  std::vector<DrawVertex> vertices_;
  std::vector<DrawBatch> batches_;
};

}  // namespace shamble

/*
 * Collects quads, then sorts a list of indexes to them and copies their corners out in that order,
 * opening a batch wherever the texture or blend changes. The quads themselves stay in the order
 * added. Quads added after a finish reach the vertices only through another one.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace shamble {

namespace {

// Clamped first, since a value beyond 0..1 would wrap in the byte; 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

void DrawList::Clear() {
  quads_.clear();
  sorted_.clear();
  vertices_.clear();
  batches_.clear();
}

void DrawList::AddQuad(const Vector3 corners[4], UvRect uv, Color color, int texture, int32_t order, float z,
                       BlendMode blend) {
  Quad& q = quads_.emplace_back();
  const float us[4] = {uv.u0, uv.u1, uv.u1, uv.u0};
  const float vs[4] = {uv.v1, uv.v1, uv.v0, uv.v0};
  const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  for (int i = 0; i < 4; ++i)
    q.corners[i] = {corners[i].x, corners[i].y, corners[i].z, us[i], vs[i], r, g, b, a};
  q.texture = texture;
  q.order = order;
  q.z = z;
  q.blend = blend;
}

void DrawList::Finish() {
  sorted_.resize(quads_.size());
  for (uint32_t i = 0; i < sorted_.size(); ++i) sorted_[i] = i;
  std::stable_sort(sorted_.begin(), sorted_.end(), [this](uint32_t a, uint32_t b) {
    const Quad& qa = quads_[a];
    const Quad& qb = quads_[b];
    if (qa.order != qb.order) return qa.order < qb.order;
    return qa.z > qb.z;
  });
  vertices_.clear();
  vertices_.reserve(quads_.size() * 4);
  batches_.clear();
  for (uint32_t index : sorted_) {
    const Quad& q = quads_[index];
    // Counted in quads, not vertices. Textures 0, 0, 1, 0 make three batches starting at 0, 2 and
    // 3: joining the last to the first would break the drawing order.
    const uint32_t place = static_cast<uint32_t>(vertices_.size() / 4);
    if (batches_.empty() || batches_.back().texture != q.texture || batches_.back().blend != q.blend) {
      batches_.push_back({q.texture, q.blend, place, 0});
    }
    ++batches_.back().quadCount;
    vertices_.insert(vertices_.end(), q.corners, q.corners + 4);
  }
}

}  // namespace shamble

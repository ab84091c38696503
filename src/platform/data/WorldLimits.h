#pragma once

#include <cstddef>

namespace shamble {

// How far from the origin a file may put anything, in world units, along each axis, and how
// large it may make it. The levels reach about 65 units from their centre; the margin leaves
// room for bigger maps. Beyond a few thousand units a float's step grows past a millimetre,
// and far enough out (about 1e8) a short ray's end rounds back to its start.
inline constexpr float kWorldExtent = 4096.0f;

// What one template may hold: a body of that many colliders still steps at full frame rate,
// far above the few dozen any template uses, while a hundred thousand crash the release build.
inline constexpr std::size_t kMaxTemplateComponents = 2000;
inline constexpr std::size_t kMaxTemplateObjects = 2000;

// Whether `value` lies within the world's extent (and is a number at all: NaN does not).
inline bool WithinWorld(float value) { return value >= -kWorldExtent && value <= kWorldExtent; }

}  // namespace shamble

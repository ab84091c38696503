/*
 * Holds one program-wide flag for half resolution, false until something sets it.
 */
#pragma once

namespace shamble {

struct RenderResolutionManagerState {
  static inline bool isHalfResolution = false;
};

}  // namespace shamble

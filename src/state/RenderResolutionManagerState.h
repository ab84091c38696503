/*
 * Holds one flag, off by default, that compares by value.
 */
#pragma once

namespace shamble {

struct RenderResolutionManagerState {
  bool isHalfResolution = false;
  bool operator==(const RenderResolutionManagerState&) const = default;
};

}  // namespace shamble

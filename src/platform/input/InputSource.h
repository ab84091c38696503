#pragma once

#include <cstdint>

namespace shamble {

class InputState;

// Where a frame's input comes from: the window's events, a script, a test.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Called in the input phase of every frame, after the state has let go of the last frame's
  // edges (went down, went up, wheel, text, began and ended touches) and before actions fire.
  virtual void BeginFrame(int64_t frameIndex, double frameStartTime, InputState& state) = 0;
};

}  // namespace shamble

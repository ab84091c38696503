#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace shamble {

// Writes the frame time and rate into a label, smoothed over about half a second so the digits
// can be read: the overlay that the "1" key shows.
class FrameTimeLabel : public Component {
 public:
  Ref<Label> label;

  void Tick() override;

 private:
  float averageSeconds = 0.0f;
};

}  // namespace shamble

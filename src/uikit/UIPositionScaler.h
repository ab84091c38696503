#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/RectFrame.h"

namespace shamble {

// Scales a UI element laid out for `referenceResolution` to the real screen: its size by the
// smaller of the two factors (it keeps its shape), its anchored position by each axis's own.
// Every call scales from the position the element had at creation, so a second size change does
// not move it a second time. Keep it off elements that must line up with GUI-pass rectangles.
class UIPositionScaler : public Component {
 public:
  Vector2 referenceResolution{1980.0f, 1080.0f};  // 1980, not 1920: the layouts were made so

  void OnCreate() override;
  void OnDestroy() override;
  void ScalePositionAndSize();

 private:
  Ref<RectFrame> rectFrame;
  Vector2 designPosition;
  int listener = -1;
};

}  // namespace shamble

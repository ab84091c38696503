#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/UiRect.h"

namespace shamble {

class TypeRegistry;
class UiSystem;

// Where a widget sits inside its parent frame (the nearest ancestor with a RectFrame, or the
// canvas, which covers the screen). Anchors are fractions of the parent from its bottom-left
// corner; the anchored position places the pivot relative to the point the anchors and the pivot
// pick out; sizeDelta is what the frame is larger than the span of its anchors. The scale is the
// object's local transform scale, applied about the pivot to the frame and everything below it.
class RectFrame : public Component {
 public:
  RectFrame();
  ~RectFrame() override;
  RectFrame(const RectFrame&) = delete;
  RectFrame& operator=(const RectFrame&) = delete;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 pivot{0.5f, 0.5f};

  // Called by the UI pass when a layout finds the frame's size (in its own, unscaled units)
  // different from the last layout's. The first layout sets the size without a notification;
  // scaling or moving the frame is not a change of size.
  Listeners<> onSizeChanged;

  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  Vector2 scale() const;
  void SetScale(Vector2 scale);

  // Computed now from the current fields and the parents', not from the last layout.
  Vector2 size() const;
  // Changes sizeDelta so that the size becomes `size` under the current anchors and parent.
  void SetSize(Vector2 size);
  UiRect ScreenRect() const;

 private:
  friend class UiSystem;
  // Every frame in the program, oldest first: the layout walks these instead of searching every
  // object for them each frame.
  static std::vector<RectFrame*>& All();
  Vector2 laidOutSize_;
  bool laidOut_ = false;
};

}  // namespace shamble

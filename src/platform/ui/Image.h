#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace shamble {

class TypeRegistry;

// How much of an image a fill fraction shows. None draws it whole whatever the fraction.
enum class FillMethod { None, Horizontal, Vertical, Radial };

// A sprite (or, without one, a plain rectangle) tinted by a colour, filling its frame.
class Image : public Component {
 public:
  SpriteRef sprite;
  Color color;
  FillMethod fillMethod = FillMethod::None;
  // Where the filled part starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial: 0 bottom, 1 right, 2 top, 3 left of the centre.
  int32_t fillOrigin = 0;
  bool fillClockwise = true;  // radial fills only
  // Catches pointer events: widgets beneath it under the pointer get none.
  bool raycastTarget = true;

  // Read back clamped to 0..1 (NaN as 0), however it was set: by code or by a scene file.
  float fillAmount() const { return fillAmount_ > 0.0f ? (fillAmount_ < 1.0f ? fillAmount_ : 1.0f) : 0.0f; }
  void SetFillAmount(float amount) { fillAmount_ = amount; }

 private:
  friend void RegisterUiTypes(TypeRegistry& registry);
  float fillAmount_ = 1.0f;
};

}  // namespace shamble

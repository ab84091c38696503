#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace shamble {

class RectFrame;

// Places the editor's palette below the top edge: a fixed distance on a landscape screen, under
// the health bar and the pass icons; a fraction of the height on a portrait one, where the
// minimap and the zoom buttons fill the top corners across the narrow width. There the legend
// also keeps clear of the weapon's gauges on the right.
class PaletteLayout : public Component {
 public:
  float landscapeTop = 92.0f;         // pixels
  float portraitTopFraction = 0.31f;  // of the screen's height
  Ref<RectFrame> legend;
  float portraitLegendRight = 0.8f;  // the legend's right anchor on a portrait screen

  void OnCreate() override;
  void LateTick() override;

 private:
  void Fit() const;
  Vector2 legendAnchorMax_;
};

}  // namespace shamble

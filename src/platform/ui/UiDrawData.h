#pragma once

#include <climits>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace shamble {

// A radial fill still to be cut by the renderer: keep the part of the quad whose angle about the
// quad's centre lies within `amount` * 360 degrees from the origin's direction (0 down, 1 right,
// 2 up, 3 left), turning clockwise or counter-clockwise. Amount 1 keeps everything.
struct RadialCut {
  float amount = 1.0f;
  int origin = 0;
  bool clockwise = true;
};

// A sprite (or a plain rectangle when `sprite` is empty) over `rect`, showing the part `uv` of it
// (0..1 from its bottom-left corner) tinted by `color`. Linear fills are already applied: `rect`
// and `uv` are cut to the filled part.
struct UiQuad {
  UiRect rect;
  UiRect uv{0.0f, 0.0f, 1.0f, 1.0f};
  Color color;
  SpriteRef sprite;
  RadialCut radial;
};

// A label's text to shape and draw in `rect`; `fontSize` in pixels, the frames' scale included.
struct UiText {
  UiRect rect;
  std::string text;
  FontRef font;
  float fontSize = 14.0f;
  Color color;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
};

using UiDrawItem = std::variant<UiQuad, UiText>;

// One canvas's items, back to front. An open dropdown's list comes as a canvas of its own, last.
struct UiCanvasDraw {
  static constexpr int kOverlaySortOrder = INT_MAX;
  int sortOrder = 0;
  std::vector<UiDrawItem> items;
};

}  // namespace shamble

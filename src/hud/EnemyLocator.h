#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/UiRect.h"

namespace shamble {

class Camera;
class Finish;

// The level's last enemies, found for the player: the exit's count of the enemies left, shown
// on the HUD where nothing covers it, and once `revealAt` or fewer remain a mark on the minimap
// for each (pinned to the map's rim when it lies beyond) and an arrow at the screen's edge
// towards each one out of view. Spawners that still owe enemies are marked as they are.
class EnemyLocator : public Component {
 public:
  static constexpr int kMarks = 3;

  Ref<Label> label;
  Ref<Camera> minimap;
  Ref<RectFrame> mark1, mark2, mark3;
  Ref<Image> arrow1, arrow2, arrow3;
  int32_t revealAt = 3;
  float markSize = 14.0f;     // pixels
  float arrowSize = 44.0f;    // pixels
  float arrowMargin = 40.0f;  // from the screen's edges to the arrow's centre

  void LateTick() override;

 private:
  void Hide(size_t from);
  // The target's mark on the minimap, kept inside the map's square.
  void PlaceMark(RectFrame* mark, const Camera& map, Vector2 target);
  // The arrow at the screen's edge towards a target out of view; false when the target is in view.
  bool PlaceArrow(Image& arrow, const Camera* view, Vector2 player, Vector2 target, const UiRect& inner,
                  const std::vector<UiRect>& hudParts, UiRect& placed);

  Ref<Finish> exit_;
  float lookAgain_ = 0.0f;
};

// Which of the eight arrow pictures ("hud_arrow_0" right, then every 45 degrees counter-clockwise)
// points along a direction on the screen (pixels, y up).
int ArrowOctant(Vector2 direction);

// Where an arrow from `origin` towards `target` leaves the rectangle `inner`; `target` outside it.
Vector2 EdgePoint(Vector2 origin, Vector2 target, const UiRect& inner);
// Where the arrow's square of `side` goes: at that edge point, or drawn back along the line
// towards `origin` until it covers none of the `hud` rectangles (at `origin` if nowhere).
Vector2 ArrowPoint(Vector2 origin, Vector2 target, const UiRect& inner, float side,
                   const std::vector<UiRect>& hud);

}  // namespace shamble

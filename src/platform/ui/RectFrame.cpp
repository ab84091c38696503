/*
 * Keeps every live frame in one list, and works out size and screen rectangle afresh through
 * PlaceOnScreen on each call.
 */
#include "platform/ui/RectFrame.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiLayout.h"

namespace shamble {

std::vector<RectFrame*>& RectFrame::All() {
  static std::vector<RectFrame*> frames;
  return frames;
}

RectFrame::RectFrame() { All().push_back(this); }

RectFrame::~RectFrame() { std::erase(All(), this); }

Vector2 RectFrame::scale() const { return transform().localScale().XY(); }

void RectFrame::SetScale(Vector2 scale) {
  transform().SetLocalScale({scale.x, scale.y, transform().localScale().z});
}

Vector2 RectFrame::size() const { return PlaceOnScreen(gameObject()).size; }

// Size is anchor span plus sizeDelta: at size 300 with delta 100, asking for 250 makes the delta
// 50.
void RectFrame::SetSize(Vector2 size) { sizeDelta += size - this->size(); }

UiRect RectFrame::ScreenRect() const { return PlaceOnScreen(gameObject()).Rect(); }

}  // namespace shamble

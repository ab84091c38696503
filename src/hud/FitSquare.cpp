#include "hud/FitSquare.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/UiLayout.h"

namespace shamble {

void FitSquare::OnCreate() {
  if (!Get<RectFrame>()) {
    Log::Error("FitSquare on \"" + gameObject().name() + "\": no RectFrame on its object; nothing is fitted");
    return;
  }
  Fit();
}

// Every frame, after the ticks and before the UI is drawn, so a resized screen is followed at once.
void FitSquare::LateTick() { Fit(); }

void FitSquare::Fit() const {
  RectFrame* frame = Get<RectFrame>();
  Transform* parent = transform().parent();
  if (!frame || !parent) return;
  const Vector2 room = PlaceOnScreen(parent->gameObject()).size;
  const float side = fraction * std::min(room.x, room.y);
  frame->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  frame->sizeDelta = {side, side};
}

}  // namespace shamble

#include "hud/JSize.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectFrame.h"
#include "state/GameState.h"

namespace shamble {

void JSize::OnCreate() {
  I = Get<Image>();
  // The anchors belong to the image's frame; without one it would fill its parent.
  RectFrame* frame = Get<RectFrame>();
  if (!I || !frame) {
    Log::Error("JSize on \"" + gameObject().name() +
               "\": needs an Image and a RectFrame on its object; the joystick image keeps its size");
    return;
  }
  const float size = Game().mainMenu.joystickSize;
  frame->anchorMax = {size, 1.5f * size};
}

}  // namespace shamble

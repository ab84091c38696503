#include "uikit/UIAnimationScript.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace shamble {

void UIAnimationScript::OnCreate() {
  rectFrame = Get<RectFrame>();
  StartSequence(BounceAnimation());
}

Sequence UIAnimationScript::BounceAnimation() {
  if (!rectFrame) {
    Log::Error("UIAnimationScript on " + gameObject().name() + ": no RectFrame; the bobbing stops");
    co_return;
  }
  // The element bobs about where it stood when it began; later moves by others are undone.
  const Vector2 start = rectFrame->anchoredPosition;
  float t = 0.0f;
  for (;;) {
    RectFrame* frame = rectFrame.Get();
    if (!frame) co_return;
    t += Time::FrameSeconds() * bounceSpeed;
    frame->anchoredPosition = {start.x, start.y + std::sin(t) * bounceHeight};
    co_await NextFrame();
  }
}

}  // namespace shamble

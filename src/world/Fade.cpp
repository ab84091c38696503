/*
 * Counts a wait down frame by frame, then lowers a sprite's alpha to zero and may destroy its
 * object; enabling resets both.
 */
#include "world/Fade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace shamble {

void Fade::OnEnable() {
  Sprite* faded = sprite.Get();
  if (!faded) {
    Log::Error("Fade on \"" + gameObject().name() + "\": sprite is not set; nothing fades");
    return;
  }
  faded->color.a = 1.0f;
  waittimer = wait * 3.0f;
}

void Fade::Tick() {
  Sprite* faded = sprite.Get();
  if (!faded) return;  // reported when enabled
  waittimer -= Time::FrameSeconds();
  if (waittimer > 0.0f) return;
  // At speed 1 the alpha loses a third a second, so an opaque sprite is clear after three seconds.
  const float alpha = Clamp01(faded->color.a - (speed / 3.0f) * Time::FrameSeconds());
  faded->color.a = alpha;
  if (alpha <= 0.0f && destroy) world().Destroy(&gameObject());
}

}  // namespace shamble

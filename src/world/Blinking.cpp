#include "world/Blinking.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace shamble {

// Checked once here, so a scene error is one line rather than one a frame.
void Blinking::OnCreate() {
  if (!go) Log::Error("Blinking on \"" + gameObject().name() + "\": go is not set; nothing blinks");
}

void Blinking::Tick() {
  GameObject* target = go.Get();
  if (!target) return;
  timer -= Time::FrameSeconds();
  if (timer > 0.0f) return;
  // Its state in the scene counts, so a target under a hidden parent is switched on.
  target->SetActive(!target->activeInTree());
  timer = time;
}

}  // namespace shamble

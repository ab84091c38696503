#include "hud/HealthFeedback.h"

#include <algorithm>

#include "platform/audio/SoundSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "state/GameState.h"

namespace shamble {

void HealthFeedback::OnCreate() {
  if (Image* image = bar.Get()) barColor_ = image->color;
  Show();
}

void HealthFeedback::Tick() {
  const float dt = Time::FrameSeconds();
  const float hp = ThePlayer().curHP;
  // Health that falls between two frames is a hit; regeneration and a new level's full health
  // are not.
  if (primed_ && hp < lastHP_ - 1e-4f) pulse_ = 1.0f;
  lastHP_ = hp;
  primed_ = true;
  pulse_ = std::max(0.0f, pulse_ - dt / std::max(pulseSeconds, 1e-3f));

  const bool low = ThePlayer().HP > 0.0f && hp > 0.0f && hp <= lowFraction * ThePlayer().HP;
  if (low && !low_) untilBeat_ = 0.0f;  // the first beat at once
  low_ = low;
  beat_ = std::max(0.0f, beat_ - dt / std::max(0.25f * beatInterval, 1e-3f));
  if (low_) {
    untilBeat_ -= dt;
    if (untilBeat_ <= 0.0f) {
      untilBeat_ += std::max(beatInterval, 0.05f);
      beat_ = 1.0f;
      if (SoundSource* source = Get<SoundSource>()) source->PlayOneShot(heartbeat, Game().mainMenu.volume);
    }
  } else {
    beat_ = 0.0f;
  }
  Show();
}

void HealthFeedback::Show() {
  if (RectFrame* edges = hurtEdges.Get()) {
    // Eased out, so the flash is strong at the hit and gone without a tail.
    const float alpha = edgeAlpha * pulse_ * pulse_;
    for (Transform* child : edges->transform().children()) {
      if (Image* strip = child->gameObject().Get<Image>()) strip->color.a = alpha;
    }
  }
  if (RectFrame* icon = heart.Get()) {
    const float s = 1.0f + 0.35f * beat_;
    icon->SetScale({s, s});
  }
  if (Image* image = bar.Get()) {
    const Color flash{1.0f, 0.85f, 0.85f, barColor_.a};
    image->color =
        Color{barColor_.r + (flash.r - barColor_.r) * beat_, barColor_.g + (flash.g - barColor_.g) * beat_,
              barColor_.b + (flash.b - barColor_.b) * beat_, barColor_.a};
  }
}

}  // namespace shamble

#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectFrame.h"

namespace shamble {

// Makes falling health felt whatever the graphics settings (the vignette may be off): a red
// pulse along the screen's edges at every hit, and below `lowFraction` of the health a warning
// of its own, a heartbeat heard every `beatInterval` seconds with the heart icon swelling and
// the health bar flashing on each beat.
class HealthFeedback : public Component {
 public:
  Ref<RectFrame> hurtEdges;  // its child images are the edges' strips
  Ref<RectFrame> heart;
  Ref<Image> bar;
  SoundRef heartbeat;
  float lowFraction = 0.3f;
  float pulseSeconds = 0.45f;
  float beatInterval = 0.8f;
  float edgeAlpha = 0.55f;  // the strips' opacity right after a hit

  void OnCreate() override;
  void Tick() override;

  float pulse() const { return pulse_; }
  bool lowHealth() const { return low_; }

 private:
  void Show();

  float pulse_ = 0.0f;  // 1 at a hit, down to 0 over pulseSeconds
  float beat_ = 0.0f;   // 1 at a heartbeat, down to 0 over a quarter of beatInterval
  float untilBeat_ = 0.0f;
  float lastHP_ = 0.0f;
  bool primed_ = false;
  bool low_ = false;
  Color barColor_;
};

}  // namespace shamble

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace shamble {

// The levels are played across the screen: the touch zones are fractions of it and are too thin
// on a phone held upright. While a handheld device is upright the level waits (paused) under a
// card that asks the player to turn it; turned, the card goes and the level plays on. The card
// is a canvas of its own, so it shows even with the HUD hidden.
class TurnPhoneCard : public Component {
 public:
  Ref<Canvas> card;
  Ref<Label> message;

  void OnCreate() override;
  void Tick() override;
  void OnDisable() override;

  static bool Upright();
  bool shown() const { return shown_; }

 private:
  void Show(bool shown);
  bool shown_ = false;
};

}  // namespace shamble

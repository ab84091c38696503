#include "hud/TurnPhoneCard.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/locale/Localization.h"
#include "platform/render/Screen.h"

namespace shamble {

bool TurnPhoneCard::Upright() { return Display::handheld() && Input::ScreenHeight() > Input::ScreenWidth(); }

void TurnPhoneCard::OnCreate() {
  if (Label* label = message.Get()) {
    if (Localization::SelectedLocale()) label->text = Localization::Text({"HUD", "turn_phone"});
  }
  shown_ = true;  // so that the first Show sets the card either way
  Show(Upright());
}

void TurnPhoneCard::Tick() {
  if (Upright() != shown_) Show(Upright());
}

void TurnPhoneCard::OnDisable() {
  // Leaving the level (Escape, death, the exit) must not leave the next scene paused.
  if (shown_) Time::SetPaused(false);
  shown_ = false;
}

void TurnPhoneCard::Show(bool shown) {
  const bool was = shown_;
  shown_ = shown;
  if (Canvas* canvas = card.Get()) canvas->SetEnabled(shown);
  if (shown != was || shown) Time::SetPaused(shown);
}

}  // namespace shamble
